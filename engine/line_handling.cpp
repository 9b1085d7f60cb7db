// Line handling: input lines are collected into sentences here.
//
// The sentence assembly (marker lines, bullet check, sentence ends) joins
// here; until then every line is taken and nothing is buffered, so no
// sentence reaches the translation.
#include <cstring>

#include "engine/engine.h"
#include "engine/text_util.h"

short CEngine::HandleLine(char* /*line*/, short /*length*/, short /*mode*/) { return 0; }

short CEngine::TranslateLines(short /*mode*/, short /*count*/, char /*final_char*/) { return 2; }

void CEngine::ResetLines() {
  // Every usable entry points at its row; the entry after them ends the
  // table with a NULL text.
  short rows = settings->max_lines;
  if (rows >= line_rows_allocated) rows = static_cast<short>(line_rows_allocated - 1);
  for (short i = 0; line_table != nullptr && i < line_rows_allocated; ++i) {
    LINE_ITEM& item = line_table[i];
    item.length = item.first_token = item.current = item.token_count = 0;
    item.text = i < rows ? line_texts + static_cast<size_t>(i) * static_cast<size_t>(line_row_size_allocated)
                         : nullptr;
    if (item.text != nullptr) item.text[0] = '\0';
  }
  line_count = sentence_lines = continuation = 0;
  if (rest_of_line != nullptr) rest_of_line[0] = '\0';
  if (prev_line_prefix != nullptr) prev_line_prefix[0] = '\0';
  if (sentence_end_text != nullptr) engine::CopyText(sentence_end_text, kPrefixBufferSize, "\n");
  no_translate = block_seen = marker_flag = 0;
  transliterate_block = settings->keep_line_layout;
  tokenizer_state = unknown_flag = 0;
  settings->line_mode = 0;
  ResetLabelTable(0);
  std::memset(scratch1, 0, sizeof(scratch1));
  std::memset(scratch2, 0, sizeof(scratch2));
  std::memset(held_back, 0, sizeof(held_back));
}
