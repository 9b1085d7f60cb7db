// The tokenizer on a sentence text: the first byte chooses the final
// character (the translation's line end, a sentence end, or the bullet
// check's '='), the rest is the text, at most what the sentence text holds.
#include <string>

#include "engine/engine.h"
#include "kernel/queue.h"
#include "kernel/word.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char kFinal[] = {'\n', '.', '?', '!', '=', ':', ';', '\t'};
  const char final_char = kFinal[data[0] % sizeof(kFinal)];
  std::string text = qxfuzz::Text(data + 1, size - 1, kTextBufferSize - 1);
  CEngine& e = qxfuzz::Engine();
  // Settings the tokenizer reads: umlaut spellings, input code page,
  // the literal and bullet modes.
  e.settings->paragraph_mode = data[0] & 0x10 ? 1 : 0;
  e.settings->input_code_page = data[0] & 0x20 ? 1 : 0;
  e.settings->article_text_off = data[0] & 0x40 ? 'S' : 0;
  QUE_HEAD queue;
  initque(&queue);
  e.Tokenize(text.data(), &queue, final_char);
  clrtrans(&queue);
  return 0;
}
