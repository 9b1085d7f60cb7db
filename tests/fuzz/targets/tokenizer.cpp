// The tokenizer on a sentence text: the first byte chooses the final
// character (the translation's line end, a sentence end, or the bullet
// check's '='), the rest is the text, at most what the sentence text holds.
// In the bullet check's mode the text is also checked as a line: the check
// must give what the detection gives on every record of the line.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/line_item.h"
#include "kernel/queue.h"
#include "kernel/word.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A line of at most 80 bytes (a longer one is not checked), checked as the
// line handling checks it and tokenized whole.
void CompareBulletCheck(CEngine& e, std::string line) {
  if (line.size() > 80) line.resize(80);
  const short length = static_cast<short>(line.size());
  e.line_count = 0;
  std::string checked = line;
  const short rc = e.CheckLineStart(length, checked.data());
  const LINE_ITEM item = e.line_table[0];
  if (e.token_queue.head != nullptr) std::abort();
  if (line.empty() || line[0] == '\n' || line[0] == '\r') return;

  QUE_HEAD queue;
  initque(&queue);
  char held[sizeof(e.held_back)];
  std::memcpy(held, e.held_back, sizeof(held));
  e.marker_flag = 0;
  e.Tokenize(line.data(), &queue, '=');
  std::memcpy(e.held_back, held, sizeof(held));
  short whole_rc = 0;
  short current = item.first_token;
  if (queue.head == nullptr && e.marker_flag == 0) {
    whole_rc = -1;
  } else if (e.DetectsBullets()) {
    short moved = current;
    whole_rc = e.ParseBullets(reinterpret_cast<QUE**>(&queue), &moved);
    if (moved >= item.first_token && moved <= length) current = moved;
  }
  clrtrans(&queue);
  if (rc != whole_rc || (rc != -1 && item.current != current)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char kFinal[] = {'\n', '.', '?', '!', '=', ':', ';', '\t'};
  const char final_char = kFinal[data[0] % sizeof(kFinal)];
  std::string text = qxfuzz::Text(data + 1, size - 1, kTextBufferSize - 1);
  CEngine& e = qxfuzz::Engine();
  // Settings the tokenizer reads: umlaut spellings, input code page,
  // the literal and bullet modes, capitals left untranslated.
  e.settings->paragraph_mode = data[0] & 0x10 ? 1 : 0;
  e.settings->input_code_page = data[0] & 0x20 ? 1 : 0;
  e.settings->article_text_off = data[0] & 0x40 ? 'S' : 0;
  e.settings->caps_untranslated = data[0] & 0x80 ? 1 : 0;
  e.settings->indent_limit = 0;
  QUE_HEAD queue;
  initque(&queue);
  e.Tokenize(text.data(), &queue, final_char);
  clrtrans(&queue);
  if (final_char == '=' && e.line_table != nullptr) CompareBulletCheck(e, text.c_str());
  return 0;
}
