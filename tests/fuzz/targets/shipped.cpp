// The translate target on the shipped lexicon: the real tags and class bits
// let the answer rules fire that the small lexicon seldom reaches. The
// answers are printed nowhere and their pauses do not wait.
#include <unistd.h>

#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qxfuzz::UseShippedLexicon();
  qxfuzz::TranslateInput(data, size);
  unlink("output.txt");  // the answer log of the scratch directory
  return 0;
}
