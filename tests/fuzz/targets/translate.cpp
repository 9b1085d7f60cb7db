// Text through the line handler and the whole translation: tokenizer,
// finder, the rule passes, output assembly and, with -F, the layout, on the
// small lexicon. The first byte chooses output settings; the rest is lines
// of text (several KB: tools/fuzz.sh gives this target a large maximum
// length).
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qxfuzz::TranslateInput(data, size);
  return 0;
}
