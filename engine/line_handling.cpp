// Line handling: every input line arrives here. Marker lines switch the
// no-translate block, the one-line mode or apply options; other lines are
// collected in the line table until a sentence end, and each sentence is
// joined, translated and written.
#include <cstring>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/sentence_ends.h"
#include "engine/text_util.h"
#include "kernel/byte_class.h"
#include "kernel/change_table.h"
#include "kernel/charclass.h"
#include "kernel/findbuffer.h"
#include "kernel/translit.h"
#include "kernel/word.h"
#include "translation/de_en_engine.h"
#include "translation/parser/bullet_tables.h"

namespace {

bool IsLineEnd(char c) { return qx::IsLineEnd(static_cast<unsigned char>(c)); }

// The two-character marker at the start of text (a marker may be shorter
// when an option gave only one character; an empty one never matches).
size_t MarkerAt(const char* text, const char* marker) {
  size_t n = strnlen(marker, 2);
  return n > 0 && std::strncmp(text, marker, n) == 0 ? n : 0;
}

// Marker followed by the given characters and a line end.
bool IsMarkerLine(const char* line, const char* marker, const char* tail) {
  size_t n = MarkerAt(line, marker);
  if (n == 0) return false;
  const char* p = line + n;
  size_t t = std::strlen(tail);
  return std::strncmp(p, tail, t) == 0 && IsLineEnd(p[t]);
}

constexpr char kLexerDelimiters[] = " \t\f\v\n";

// Offset of the first token of text, or -1 when it has none.
short FirstTokenOffset(const char* text) {
  CStrLex lexer(kLexerDelimiters);
  const char* token = lexer.First(text, nullptr, 0);
  return token == nullptr ? -1 : static_cast<short>(token - text);
}

}  // namespace

short CEngine::UsableLines() const {
  short rows = settings->max_lines;
  if (rows >= line_rows_allocated) rows = static_cast<short>(line_rows_allocated - 1);
  return rows < 1 ? 1 : rows;
}

char* CEngine::LineRow(short index) const {
  return line_texts + static_cast<size_t>(index) * static_cast<size_t>(line_row_size_allocated);
}

short CEngine::HandleLine(char* line, short length, short mode) {
  ENGINE_SETTINGS& s = *settings;
  if (line == nullptr || line_table == nullptr) return 0;
  const char* begin = s.begin_marker;
  const char* end = s.end_marker;

  // Marker and option lines.
  if (IsMarkerLine(line, begin, "") || IsMarkerLine(line, begin, "=")) {
    no_translate = block_seen = 1;
    if (line[MarkerAt(line, begin)] == '=') transliterate_block = 1;
    return 0;
  }
  if (IsMarkerLine(line, end, "")) {
    no_translate = block_seen = transliterate_block = tokenizer_state = 0;
    return 0;
  }
  if (IsMarkerLine(line, begin, "\\n") || IsMarkerLine(line, begin, "\\N")) {
    s.line_mode = 1;
    return 0;
  }
  if (IsMarkerLine(line, begin, "\\.")) {
    s.line_mode = 0;
    return 0;
  }
  size_t marker = MarkerAt(line, begin);
  if (marker > 0 && (line[marker] == '/' || line[marker] == '-')) {
    // Options from the input text may not name files or directories. They
    // may change what the tokenizer makes of the buffered last line, whose
    // count a later line may read: it is counted under the options it was
    // read with.
    if (line_count > 0) FinishTokenCount(line_table[line_count - 1]);
    ApplyInputOptionText(line + marker);
    return 0;
  }

  // A no-translate block is written as it stands, or transliterated.
  if (no_translate) {
    if (transliterate_block) {
      xliterate(output_text, line, 1, kTextBufferSize);
      PutText(output_text);
    } else {
      PutText(line);
    }
    return 2;
  }

  // A table made smaller by an option line is flushed, never cut.
  const short rows = UsableLines();
  short rc = CheckLineStart(length, line);
  short status = 0;

  // The line joins the buffered ones unless it starts a new paragraph or the
  // joined sentence text would no longer fit its buffer.
  bool append = false;
  if (rc == 0 && line_count < rows && s.line_mode == 0) {
    if (continuation || mode == 1 || line_count == 0) {
      append = true;
    } else {
      LINE_ITEM& last = line_table[line_count - 1];
      if (s.indent_limit != 0) FinishTokenCount(last);
      append = length <= 2 * last.length && (s.indent_limit == 0 || last.token_count > s.indent_limit);
    }
    if (append && line_count > 0) {
      size_t joined = std::strlen(line_table[0].text + line_table[0].current);
      for (short i = 1; i < line_count; ++i) joined += std::strlen(line_table[i].text);
      // Only the new line's text up to its first sentence end joins the
      // sentence text; its rest begins the next sentence. So a long line
      // (handed on in pieces) finishes the sentence that the piece before it
      // began instead of cutting it in two. That part is looked for only
      // when the whole line would not fit.
      const size_t whole = std::strlen(line);
      if (joined + whole >= kTextBufferSize) {
        char end_text[kPrefixBufferSize];
        const char* end = FindSentenceEnd(line + line_table[line_count].current, end_text);
        const size_t part = end != nullptr ? static_cast<size_t>(end - line) : whole;
        if (joined + part >= kTextBufferSize) append = false;
      }
    }
  }

  if (!append) {
    if (line_count > 0) {
      short count = line_count;
      sentence_lines = count;
      status = TranslateLines(mode, count, '\n');
      // Lines that end in a piece of a longer input line end in no line end:
      // the text goes on after a blank, on the same output line ("heavily-"
      // is not written before a line end, where it would join the next
      // piece's first word).
      WriteSentence(mode, 0, line_table[count - 1].goes_on ? " " : "\n", count);
      // The new line's offsets and token count move with it to entry 0.
      if (rc != -1) {
        line_table[0].first_token = line_table[count].first_token;
        line_table[0].current = line_table[count].current;
        line_table[0].token_count = line_table[count].token_count;
        line_table[0].count_cut = line_table[count].count_cut;
      }
      line_count = 0;
      continuation = 0;
    }
    if (rc == -1) {
      PutText(line);
      return status != 0 ? status : 2;
    }
    if (s.line_mode) {
      LINE_ITEM& item = line_table[0];
      item.text = LineRow(0);
      engine::CopyText(item.text, static_cast<size_t>(line_row_size_allocated), line);
      size_t n = std::strlen(item.text);
      if (n >= 2 && item.text[n - 1] == '\n' && item.text[n - 2] == '.') {
        engine::CopyText(sentence_end_text, kPrefixBufferSize, ".\n");
        item.text[n - 2] = '\n';
        item.text[n - 1] = '\0';
      } else {
        engine::CopyText(sentence_end_text, kPrefixBufferSize, "\n");
      }
      item.length = static_cast<short>(std::strlen(item.text));
      item.goes_on = false;
      line_count = 1;
      sentence_lines = 1;
      status = TranslateLines(mode, 1, '\n');
      WriteSentence(mode, 1, sentence_end_text, 1);
      if (sentence_end_text[0] == '.') PutText("\n");
      line_count = 0;
      return status;
    }
  }

  // Append and split at sentence ends.
  LINE_ITEM& item = line_table[line_count];
  item.text = LineRow(line_count);
  engine::CopyText(item.text, static_cast<size_t>(line_row_size_allocated), line);
  item.length = length;
  item.goes_on = line_goes_on;
  return SplitSentences(line, mode, status);
}

bool CEngine::DetectsBullets() const {
  return settings->article_text_off != 'S' && settings->article_text_off != 'M';
}

short CEngine::CheckLineStart(short length, char* line) {
  if (line[0] == '\n' || line[0] == '\r') return -1;
  LINE_ITEM& item = line_table[line_count];
  const char* token = lexer.First(line, nullptr, 0);
  if (token == nullptr) {
    item.first_token = item.current = 0;
    return -1;
  }
  item.first_token = item.current = static_cast<short>(token - line);
  marker_flag = 0;
  item.token_count = 0;
  item.count_cut = false;
  if (length > 80) return 0;
  // Without an indent limit the count is not read yet: a line that begins
  // with a plain word is known to hold a record and no bullet without being
  // cut into tokens. The count is left cut, so a reader makes it whole.
  if (settings->indent_limit == 0 && BeginsWithPlainWord(token)) {
    item.count_cut = true;
    return 0;
  }

  // The count is read only with an indent limit set; without one the check
  // stops once it has queued what the bullet detection reads.
  const LineRecords made = TokenizeLineStart(line, settings->indent_limit == 0);
  item.token_count = static_cast<short>(made.records);
  item.count_cut = made.cut;
  if (made.records == 0 && !marker_flag) {
    clrtrans(&token_queue);
    return -1;
  }
  short rc = 0;
  if (DetectsBullets()) {
    short current = item.current;
    rc = ParseBullets(reinterpret_cast<QUE**>(&token_queue), &current);
    // The bullet detection may move the start past the bullet, never out of
    // the line.
    if (current >= item.first_token && current <= length) item.current = current;
  }
  clrtrans(&token_queue);
  return rc;
}

bool CEngine::BeginsWithPlainWord(const char* token) {
  const ENGINE_SETTINGS& s = *settings;
  if (s.paragraph_mode) return false;
  size_t n = 0;
  while (token[n] != '\0' && !qx::IsWhite(static_cast<unsigned char>(token[n]))) ++n;
  // The markers of no-translate stretches are cut off the token first.
  const size_t begin_length = strnlen(s.begin_marker, 2);
  const size_t end_length = strnlen(s.end_marker, 2);
  auto starts = [&](const char* marker, size_t k) {
    return k > 0 && n >= k && std::memcmp(token, marker, k) == 0;
  };
  if (starts(s.begin_marker, begin_length) || starts(s.end_marker, end_length)) return false;
  if (end_length > 0 && n > 1 && n >= end_length &&
      std::memcmp(token + n - end_length, s.end_marker, end_length) == 0)
    return false;
  // Two Latin letters or more, alone, with a '.' (which the word keeps) or
  // with one punctuation mark after them that is no dash (a dash at the
  // line end may join the word to the next line's).
  const unsigned char* classes = qx::SourceClasses();
  size_t letters = 0;
  short upper = 0;
  for (; letters < n; ++letters) {
    const unsigned char c = static_cast<unsigned char>(token[letters]);
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || classes[c] != 0) break;
    if (c <= 'Z') ++upper;
  }
  if (letters < 2 || letters + 1 < n) return false;
  size_t word = letters;
  if (letters < n) {
    const unsigned char last = static_cast<unsigned char>(token[letters]);
    if (last == '.') {
      word = n;
    } else if ((classes[last] & qx::kSourcePunct) == 0 || (classes[last] & qx::kSourceDash) != 0 ||
               last == '_' || last < 0x21 || last > 0x7E) {
      return false;
    }
  }
  // The word fits one record; it stays an unknown word when the changes
  // buffer leaves the token alone, the capitals do not make it
  // untranslated and the not-words buffer does not hold it.
  if (word >= sizeof(in_word::text) - 1) return false;
  if (changes != nullptr && changes->GetBuffer() != nullptr) {
    const qx::ChangeTable* table = changes->CompiledChanges();
    if (table == nullptr || table->MayChange(token, n)) return false;
  }
  if (s.caps_untranslated && upper > 1) return false;
  char text[sizeof(in_word::text)];
  std::memcpy(text, token, word);
  text[word] = '\0';
  return IsNotWord(text) == 0;
}

CEngine::LineRecords CEngine::TokenizeLineStart(char* line, bool may_stop) {
  // The bullet check leaves the sentence's held-back characters alone.
  char held[sizeof(held_back)];
  std::memcpy(held, held_back, sizeof(held));
  // Only the records that the bullet detection reads are made; the others
  // are counted, since the line's token count counts them all. A line end
  // inside the line can join a word across it, which looks the joined word
  // up: such a line is counted to its end.
  const char* line_end = std::strpbrk(line, "\r\n");
  if (line_end != nullptr && line_end[std::strspn(line_end, "\r\n")] != '\0') may_stop = false;
  in_word spare;
  counting_ =
      RecordCounting{DetectsBullets() ? kBulletEntriesRead : short{0}, &spare, false, 0, may_stop, false};
  Tokenize(line, &token_queue, '=');
  const int32_t counted = counting_.counted;
  const bool cut = counting_.cut;
  counting_ = RecordCounting{};
  std::memcpy(held_back, held, sizeof(held));
  const int32_t queued = token_queue.head != nullptr ? token_queue.tail->seq : 0;
  return LineRecords{queued + counted, cut};
}

void CEngine::FinishTokenCount(LINE_ITEM& item) {
  if (!item.count_cut || item.text == nullptr) return;
  // The line's row holds it as it was checked: a line is only written over
  // once its sentence is translated, and then it is counted anew.
  const short marker = marker_flag;
  item.token_count = static_cast<short>(TokenizeLineStart(item.text, false).records);
  item.count_cut = false;
  marker_flag = marker;
  clrtrans(&token_queue);
}

short CEngine::SplitSentences(char* /*line*/, short mode, short status) {
  const size_t row_size = static_cast<size_t>(line_row_size_allocated);
  for (;;) {
    LINE_ITEM& item = line_table[line_count];
    char* pos = FindSentenceEnd(item.text + item.current, sentence_end_text);
    sentence_end_pos = pos;
    if (pos == nullptr) {
      ++line_count;
      return status;
    }
    // The rest after the sentence-end characters starts the next sentence.
    engine::CopyText(rest_of_line, row_size, pos + std::strlen(sentence_end_text));
    // A blank typed before the end characters ("the &&, ||, and !") is
    // written before them: the text glued them to the last word, a typed
    // character lost in any language. A gap, which is blanks itself, or a
    // TAB that ends the sentence takes none.
    const char* searched = item.text + item.current;
    const bool blank_before_end = pos > searched && (pos[-1] == ' ' || pos[-1] == '\t') &&
                                  !engine::IsWhite(static_cast<unsigned char>(sentence_end_text[0])) &&
                                  FirstTokenOffset(searched) >= 0 &&
                                  searched + FirstTokenOffset(searched) < pos;
    *pos = '\0';
    // The prefix of the rows that a sentence continued on this line wraps
    // to: the line's indentation. The rest of a line that a sentence began
    // on is no line of its own: it keeps the prefix of that line, not the
    // blanks after the sentence end before it.
    if (line_count > 0 || !continuation) {
      size_t prefix = static_cast<size_t>(item.first_token);
      if (prefix >= kTextBufferSize) prefix = kTextBufferSize - 1;
      std::memcpy(line_prefix, item.text, prefix);
      line_prefix[prefix] = '\0';
    } else {
      engine::CopyText(line_prefix, kTextBufferSize, prev_line_prefix);
    }

    short count = static_cast<short>(line_count + 1);
    sentence_lines = count;
    status = TranslateLines(mode, count, sentence_end_text[0]);
    if (blank_before_end) {
      const std::string spaced = std::string(" ") + sentence_end_text;
      WriteSentence(mode, 1, spaced.c_str(), count);
    } else {
      WriteSentence(mode, 1, sentence_end_text, count);
    }
    line_count = 0;

    short first = FirstTokenOffset(rest_of_line);
    if (rest_of_line[0] == '\0' || IsLineEnd(rest_of_line[0]) || first < 0 ||
        IsMarkerLine(rest_of_line, settings->end_marker, "")) {
      continuation = 0;
      return status;
    }
    LINE_ITEM& head = line_table[0];
    head.text = LineRow(0);
    engine::CopyText(head.text, row_size, rest_of_line);
    head.first_token = head.current = first;
    head.token_count = 0;
    head.count_cut = false;
    head.goes_on = item.goes_on;
    head.length = static_cast<short>(std::strlen(head.text));
    // The previous line prefix holds 512 bytes; a longer prefix is cut.
    engine::CopyText(prev_line_prefix, kPrefixBufferSize, line_prefix);
    continuation = 1;
  }
}

short CEngine::TranslateLines(short mode, short count, char final_char) {
  if (line_table == nullptr || sentence_text == nullptr) return 2;
  if (count > line_rows_allocated - 1) count = static_cast<short>(line_rows_allocated - 1);
  if (count < 1) count = 1;
  const LINE_ITEM& first = line_table[0];
  first_line_offset = first.current;
  output_overflow.clear();
  sentence_text[0] = '\0';
  // A line that is a piece of a longer input line ends in no line end of
  // the input: the blank that ended the piece stands there again, so a word
  // before it ("heavily-") is not joined to the next piece's first word.
  auto append_line = [this](const LINE_ITEM& item, const char* text) {
    engine::AppendText(sentence_text, kTextBufferSize, text);
    if (!item.goes_on) return;
    const size_t n = std::strlen(sentence_text);
    if (n > 0 && sentence_text[n - 1] == '\n') sentence_text[n - 1] = ' ';
  };
  if (first.text != nullptr) append_line(first, first.text + first.current);
  for (short i = 1; i < count; ++i) {
    if (line_table[i].text != nullptr) append_line(line_table[i], line_table[i].text);
  }
  if (std::strlen(sentence_text) < 2) {
    engine::CopyText(output_text, kTextBufferSize, sentence_text);
    return 2;
  }
  short status = TranslateSentence(sentence_text, &word_queue, final_char, mode);
  ENGINE_SETTINGS& s = *settings;
  int32_t now = static_cast<int32_t>(engine::Now());
  s.translation_time += static_cast<double>(now - s.last_translation_time);
  s.last_translation_time = now;
  return status;
}

void CEngine::ResetLines() {
  // Every usable entry points at its row; the entry after them ends the
  // table with a NULL text.
  short rows = settings->max_lines;
  if (rows >= line_rows_allocated) rows = static_cast<short>(line_rows_allocated - 1);
  for (short i = 0; line_table != nullptr && i < line_rows_allocated; ++i) {
    LINE_ITEM& item = line_table[i];
    item.length = item.first_token = item.current = item.token_count = 0;
    item.count_cut = false;
    item.text = i < rows ? LineRow(i) : nullptr;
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
  layout_column = 0;
  layout_rest.clear();
  ResetLabelTable(0);
  std::memset(held_back, 0, sizeof(held_back));
}

short CEngine::GetTabEndsSentence() const { return settings->tab_ends_sentence; }

void CEngine::SetTabEndsSentence(short on) {
  settings->tab_ends_sentence = on;
  g_sentence_ends[kSentenceEndTabIndex] = on ? '\t' : '\0';
}

short CEngine::ParseBullets(QUE** queue, short* pos) {
  return g_de_en_engine != nullptr ? g_de_en_engine->_ParseBullets(queue, pos) : 0;
}

short CEngine::GetParadigm(short a, short b, const char* text, short c, short d, char* out) {
  return g_de_en_engine != nullptr ? g_de_en_engine->_GetParadigm(a, b, text, c, d, out) : -1;
}

void CEngine::SetCurrentDicHandler(DIC_HANDLE* dic) {
  if (g_de_en_engine != nullptr) g_de_en_engine->SetCurrentDicHandler(dic);
}

short CEngine::ConvertAccent(const char* word, char* out) {
  return g_de_en_engine != nullptr ? g_de_en_engine->ConvertAccent(word, out) : 0;
}
