// Sentence translation: the tokenizer turns a sentence text into the word
// queue between two '*' bounds, the translation engine works on it, and the
// output text is assembled before the records are freed.
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/dic_system.h"
#include "kernel/findbuffer.h"
#include "kernel/translit.h"
#include "kernel/word.h"
#include "translation/de_en_engine.h"

namespace {

constexpr size_t kMaxChangedToken = 79;  // longer tokens skip umlauts and changes

bool StartsWith(const std::string& text, const char* marker, size_t n) {
  return n > 0 && text.size() >= n && text.compare(0, n, marker, n) == 0;
}

bool EndsWith(const std::string& text, const char* marker, size_t n) {
  return n > 0 && text.size() >= n && text.compare(text.size() - n, n, marker, n) == 0;
}

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

}  // namespace

short CEngine::TranslateSentence(char* text, QUE_HEAD* queue, char final_char, short mode) {
  ENGINE_SETTINGS& s = *settings;
  enque_dlm(queue, '*', '*');
  short n = Tokenize(text, queue, final_char);
  if (enque_dlm(queue, '*', '*') == nullptr && queue->head != nullptr) {
    in_word* last = wrd_from_que(queue->tail);
    last->tag = '*';
    last->spacing = '*';
    last->kind = 'D';
  }
  if (n != 0) {
    s.run_counters.words += n;
    ResetLabelTable(1);
    if (g_de_en_engine != nullptr) g_de_en_engine->Translate(static_cast<unsigned char>(final_char), 0);
  }
  if (output_text != nullptr) {
    output_text[0] = '\0';
    AssembleOutput(queue, output_text, mode);
  }
  ++s.run_counters.sentences;
  if (unknown_flag) ++s.run_counters.unknown_sentences;
  clrtrans(queue);
  return 2;
}

bool CEngine::StartsWithPunct(const char* text) {
  const unsigned char c = Byte(text[0]);
  if (c == '\0' || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return false;
  return !((c == '#' || c == '/') && IsSourceAlpha(Byte(text[1])));
}

bool CEngine::IsTrailingPunct(const char* p) {
  const unsigned char c = Byte(p[1]);
  if (c == '\0' || c == '_' || !IsSourcePunct(c)) return false;
  return c != '.' || !IsSourceAlpha(Byte(p[0]));
}

bool CEngine::HoldBack(QUE_HEAD* queue, unsigned char c) {
  size_t held = strnlen(held_back, sizeof(held_back) - 1);
  if (held < sizeof(held_back) - 1) {
    held_back[held] = static_cast<char>(c);
    held_back[held + 1] = '\0';
    return true;
  }
  if (queue->head != nullptr) {
    in_word* last = wrd_from_que(queue->tail);
    size_t used = strnlen(last->post_out, sizeof(last->post_out) - 1);
    if (used < sizeof(last->post_out) - 1) {
      last->post_out[used] = static_cast<char>(c);
      last->post_out[used + 1] = '\0';
      return true;
    }
  }
  return false;
}

void CEngine::TakeHeldBack(in_word* record) {
  if (record == nullptr || held_back[0] == '\0') return;
  std::memcpy(record->pre_out, held_back, sizeof(record->pre_out));
  record->pre_out[sizeof(record->pre_out) - 1] = '\0';
  std::memset(held_back, 0, sizeof(held_back));
}

in_word* CEngine::MakeDelimiter(QUE_HEAD* queue, unsigned char c, unsigned char spacing, short pos,
                                bool edge) {
  in_word* record = enque_dlm(queue, c, spacing);
  if (record == nullptr) return nullptr;
  record->pos = pos;
  if (c == '.') {
    record->tag = '#';
  } else if (edge && IsSourceQmark(c)) {
    record->tag = '"';
  } else if (edge && IsSourceApostrophe(c)) {
    record->tag = '\'';
  }
  TakeHeldBack(record);
  return record;
}

short CEngine::Tokenize(char* text, QUE_HEAD* queue, char mode) {
  const ENGINE_SETTINGS& s = *settings;
  const size_t begin_length = strnlen(s.begin_marker, 2);
  const size_t end_length = strnlen(s.end_marker, 2);
  const bool ansi_input = s.input_code_page == 1;
  short words = 0;
  // A word split by a dash at a line end, waiting for its continuation.
  std::string carry;
  short carry_pos = 0;
  bool carry_pending = false;

  CStrLex lexer;
  for (const char* start = lexer.First(text, nullptr, 0); start != nullptr; start = lexer.Next(nullptr, 0)) {
    const char* stop = lexer.LastEnd();
    const size_t length = stop != nullptr ? static_cast<size_t>(stop - start) : std::strlen(start);
    const short offset = static_cast<short>(start - text);
    const bool ends_line = stop != nullptr && (*stop == '\r' || *stop == '\n');
    std::string token(start, length);

    // 1. Markers of no-translate stretches.
    if (mode == '=') {
      if (StartsWith(token, s.begin_marker, begin_length)) {
        marker_flag = 1;
        token.erase(0, begin_length);
      }
      if (token.size() > 1 && EndsWith(token, s.end_marker, end_length)) {
        token.erase(token.size() - end_length);
        marker_flag = 1;
      }
      if (StartsWith(token, s.end_marker, end_length)) {
        marker_flag = 1;
        token.erase(0, end_length);
      }
    } else {
      if (StartsWith(token, s.begin_marker, begin_length)) {
        block_seen = 1;
        token.erase(0, begin_length);
        if (!token.empty() && token[0] == '=') {
          token.erase(0, 1);
          tokenizer_state = 1;
        }
      }
      const bool closes = EndsWith(token, s.end_marker, end_length);
      if (block_seen || closes) {
        if (closes) {
          block_seen = 0;
          token.erase(token.size() - end_length);
          if (tokenizer_state == 1) tokenizer_state = 2;
        }
        if (!token.empty()) {
          in_word* record = enque_word(queue, '#', token.c_str());
          if (record == nullptr) return words;
          record->gender = 1;
          record->person = 3;
          record->pos = offset;
          TakeHeldBack(record);
          if (tokenizer_state != 0) {
            xliterate(record->tran_buf, token.c_str(), 1, sizeof(record->tran_buf));
            record->status = 3;
            record->mark = '=';
          }
        }
        if (tokenizer_state == 2) tokenizer_state = 0;
        continue;
      }
      if (StartsWith(token, s.end_marker, end_length)) {
        block_seen = 0;
        tokenizer_state = 0;
        token.erase(0, end_length);
      }
    }

    // 2. Typed umlauts and the changes buffer, for tokens of word size.
    std::memset(scratch1, 0, sizeof(scratch1));
    std::memset(scratch2, 0, sizeof(scratch2));
    if (!token.empty() && token.size() <= kMaxChangedToken) {
      if (s.paragraph_mode) {
        char umlauts[kMaxChangedToken + 1];
        if (qx_codr_create_spec_chars(umlauts, token.c_str(), s.language_pair) != nullptr) token = umlauts;
      }
      if (changes != nullptr && changes->GetBuffer() != nullptr) {
        char changed[kTextBufferSize];
        ChangeWord(changes, token.c_str(), changed, sizeof(changed));
        token = changed;
      }
    }
    if (token.empty()) continue;

    // 3. Leading punctuation.
    size_t lead = 0;
    in_word* last_lead = nullptr;
    if (StartsWithPunct(token.c_str())) {
      while (lead < token.size() && token[lead] != '_' && IsSourcePunct(Byte(token[lead]))) {
        const unsigned char c = Byte(token[lead]);
        if (!(ansi_input && c == 0x1F && HoldBack(queue, c))) {
          in_word* record =
              MakeDelimiter(queue, c, lead == 0 ? ' ' : 0, static_cast<short>(offset + lead), lead == 0);
          if (record == nullptr) return words;
          last_lead = record;
        }
        ++lead;
      }
    }
    std::string rest = token.substr(lead);

    // 4. A closing apostrophe that matches an opening one is set aside.
    if (rest.empty()) continue;
    char set_aside = '\0';
    if (lead > 0 && IsSourceApostrophe(Byte(token[0])) && rest.size() > 1 &&
        IsSourceApostrophe(Byte(rest.back()))) {
      set_aside = rest.back();
      rest.pop_back();
    }
    if (last_lead != nullptr && !carry_pending) last_lead->mark = ' ';

    // 5. Trailing punctuation comes off the end.
    // The first character has nothing before it: a blank stands in, so a
    // '.' there counts as trailing.
    rest.insert(rest.begin(), ' ');
    size_t keep = rest.size() - 1;
    while (keep > 0 && IsTrailingPunct(&rest[keep - 1])) --keep;
    rest.erase(rest.begin());
    std::string word = rest.substr(0, keep);
    std::string trailing = rest.substr(keep);
    const short word_pos = static_cast<short>(offset + lead);

    // 6. The word part.
    if (!word.empty() && !trailing.empty() && IsSourceDash(Byte(trailing[0])) && ends_line) {
      // Held until the next line's first word; a held word that is split
      // again keeps growing.
      if (!carry_pending) carry_pos = word_pos;
      carry += word;
      carry += trailing[0];
      carry_pending = true;
      trailing.erase(0, 1);
    } else if (carry_pending) {
      std::string joined = carry + word;
      bool found = false;
      if (dic_system != nullptr) {
        dic_system->search_c = DIC_CURSOR{};
        found = dic_find(dic_system, &dic_system->kind_c, joined.c_str(), 0) != nullptr;
      }
      if (!found) joined.erase(carry.size() - 1, 1);
      carry.clear();
      carry_pending = false;
      if (CreateWord(queue, joined.data(), &words, carry_pos) == nullptr) return words;
    } else if (!word.empty()) {
      if (CreateWord(queue, word.data(), &words, word_pos) == nullptr) return words;
    }

    // 7. Trailing punctuation as delimiters. A '.' after a letter already
    // belongs to the word.
    if (set_aside != '\0') trailing += set_aside;
    if (!word.empty() && token.back() == '.' && token.size() >= 2 &&
        !(token[token.size() - 2] >= '0' && token[token.size() - 2] <= '9')) {
      continue;
    }
    for (size_t i = 0; i < trailing.size(); ++i) {
      const unsigned char c = Byte(trailing[i]);
      if (ansi_input && c == 0x1F && HoldBack(queue, c)) continue;
      const short pos = static_cast<short>(word_pos + word.size() + i);
      if (MakeDelimiter(queue, c, 0, pos, i + 1 == trailing.size()) == nullptr) return words;
    }
  }
  // A split word at the very end of the text keeps its dash.
  if (carry_pending) CreateWord(queue, carry.data(), &words, carry_pos);
  return words;
}
