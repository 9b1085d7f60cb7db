// The translate target on the small lexicon compiled for another target
// language: the rows and the generator as written for such a language
// (words left out, moved, or put into a prefix text), which English output
// never runs.
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qxfuzz::UseLexiconOfAnotherLanguage();
  qxfuzz::TranslateInput(data, size);
  return 0;
}
