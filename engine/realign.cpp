// The output layout (option -F): the sentence's output text is laid over
// the rows of its source lines, each row keeping the line's prefix and
// filled up to the right margin, and further rows taking what is left.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/text_util.h"

namespace {

// One row being filled: its text, the next write index and the column.
struct RowWriter {
  char* row;
  size_t start;  // where the layout began in this row
  size_t index;
  int column;
  size_t capacity;  // bytes of the row

  // Copies from p while the column stays below limit, finishes the word
  // when the margin allows, moves a cut word to the next row, and ends the
  // row with '\n'. Returns the index of that '\n'. When the row already
  // holds text before start (the sentence began in the middle of its first
  // line), a first word that does not fit moves whole to the next row too;
  // otherwise a word longer than the row (a long address, a rule of dashes)
  // is written whole past the margin: cut, it would come back as two words.
  // Only a word longer than the row's buffer is cut.
  size_t Fill(const char*& p, int limit, int margin, bool text_before = false) {
    const size_t max_index = capacity - 2;  // room for '\n' and NUL
    while (*p != '\0' && column < limit && index < max_index) Put(*p++);
    while (*p != '\0' && *p != ' ' && column < margin && index < max_index) Put(*p++);
    if (*p != '\0' && *p != ' ') {
      size_t k = index;
      while (k > start && row[k - 1] != ' ') --k;
      // The blank before the word goes with it (the next row skips it).
      if (k > start + 1 && row[k - 1] == ' ') --k;
      if (k > start || (k == start && text_before)) {
        p -= index - k;
        column -= static_cast<int>(index - k);
        index = k;
      } else {
        while (*p != '\0' && *p != ' ' && index < max_index) Put(*p++);
      }
    }
    row[index] = '\n';
    row[index + 1] = '\0';
    return index;
  }

  void Put(char c) {
    row[index++] = c;
    ++column;
  }
};

// Whether the first n characters of a row hold more than blanks.
bool HoldsText(const char* row, size_t n) {
  for (size_t i = 0; i < n && row[i] != '\0'; ++i) {
    if (row[i] != ' ' && row[i] != '\t') return true;
  }
  return false;
}

// Characters of a line without its line end.
int VisibleLength(const char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) --n;
  return static_cast<int>(n);
}

}  // namespace

short CEngine::RealignOutput(char* out, const char* end_text, short line_count) {
  const ENGINE_SETTINGS& s = *settings;
  const short rows = UsableLines();
  const size_t row_size = static_cast<size_t>(line_row_size_allocated);
  const int margin = s.right_margin > 0 ? s.right_margin : 1;
  if (line_count > line_rows_allocated - 1) line_count = static_cast<short>(line_rows_allocated - 1);
  layout_rest.clear();
  const bool was_empty = out[0] == '\0';
  const char* p = out;
  short filled = 0;
  char* last_row = nullptr;
  size_t last_end = 0;

  // The sentence's own lines.
  for (short i = 0; i < line_count && *p != '\0'; ++i) {
    if (*p == ' ') ++p;
    LINE_ITEM& item = line_table[i];
    if (item.text == nullptr) item.text = LineRow(i);
    size_t start = std::min(static_cast<size_t>(item.current), std::strlen(item.text));
    int column = static_cast<int>(start);
    if (i == 0 && continuation) column += layout_column;
    int limit = margin;
    if (line_count > 1) {
      const LINE_ITEM& measure = i == line_count - 1 ? line_table[i - 1] : item;
      // The source length (the row before may already hold its layout).
      limit = std::min(limit, column - static_cast<int>(start) + std::max(0, measure.length - 1));
    }
    RowWriter writer{item.text, start, start, column, row_size};
    // A sentence that begins in the middle of its first line (after the
    // text of the sentence before, on this row or, continued, before it).
    const bool text_before = i == 0 && (HoldsText(item.text, start) || (continuation && layout_column > 0));
    last_end = writer.Fill(p, limit, margin, text_before);
    last_row = item.text;
    filled = static_cast<short>(i + 1);
  }

  // Further rows for the text left, behind the last line's prefix: its
  // indentation, and blanks where its label or number stands ("4.", "d)"),
  // so that the rows go on under the line's text. The prefix up to the text
  // repeated the label on every row, characters that were never typed
  // there, in any language.
  if (*p != '\0' && line_count > 0) {
    std::string prefix;
    if (continuation && line_count == 1) {
      prefix = prev_line_prefix;
    } else {
      const LINE_ITEM& last = line_table[line_count - 1];
      prefix = engine::RowPrefix(last.text, static_cast<size_t>(std::min(last.first_token, last.current)),
                                 static_cast<size_t>(last.current));
    }
    if (prefix.size() > row_size / 2) prefix.resize(row_size / 2);
    for (short i = line_count; i < rows && *p != '\0'; ++i) {
      if (*p == ' ') ++p;
      LINE_ITEM& item = line_table[i];
      item.text = LineRow(i);
      std::memcpy(item.text, prefix.data(), prefix.size());
      int limit = margin;
      if (i > line_count) limit = std::min(limit, VisibleLength(line_table[i - 1].text));
      RowWriter writer{item.text, prefix.size(), prefix.size(), static_cast<int>(prefix.size()), row_size};
      const char* before = p;
      last_end = writer.Fill(p, limit, margin);
      last_row = item.text;
      filled = static_cast<short>(i + 1);
      if (p == before) break;  // the prefix leaves no room
    }
  }
  // What the rows cannot take is written after them, never dropped.
  if (*p != '\0') {
    if (*p == ' ') ++p;
    layout_rest = std::string(p) + "\n";
  }

  // The sentence end replaces the last line end written.
  const bool ends_line = std::strcmp(end_text, "\n") == 0;
  if (!layout_rest.empty()) {
    if (!ends_line) {
      layout_rest.pop_back();
      layout_rest += end_text;
    }
    layout_column = layout_rest.back() == '\n' ? 0 : static_cast<short>(layout_rest.size());
  } else if (last_row != nullptr) {
    if (!ends_line) {
      last_row[last_end] = '\0';
      engine::AppendText(last_row, row_size, end_text);
    }
    size_t n = std::strlen(last_row);
    layout_column = n > 0 && last_row[n - 1] == '\n' ? 0 : static_cast<short>(n);
  }
  return was_empty ? 1 : filled;
}
