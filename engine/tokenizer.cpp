// Sentence translation: the tokenizer turns a sentence text into the word
// queue between two '*' bounds, the translation engine works on it, and the
// output text is assembled before the records are freed.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kernel/byte_class.h"
#include "kernel/change_table.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/compare.h"
#include "kernel/dic_system.h"
#include "kernel/findbuffer.h"
#include "kernel/translit.h"
#include "kernel/word.h"
#include "translation/de_en_engine.h"

namespace {

constexpr size_t kMaxChangedToken = 79;  // longer tokens skip umlauts and changes

unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The lexer's default delimiters, and the bytes that end a token: the
// delimiters and the terminator. One look-up a byte.
constexpr std::array<bool, 256> kBlank = [] {
  std::array<bool, 256> blank{};
  for (unsigned c = 0; c < 256; ++c) blank[c] = qx::IsWhite(static_cast<unsigned char>(c));
  return blank;
}();
constexpr std::array<bool, 256> kTokenEnd = [] {
  std::array<bool, 256> ends = kBlank;
  ends[0] = true;
  return ends;
}();

// Whether the queue holds n records that a word array keeps: records tagged
// ' ' are left out when the array is built.
bool HoldsKeptRecords(const QUE_HEAD* queue, short n) {
  if (n <= 0) return true;
  if (queue->head == nullptr || queue->tail->seq < n) return false;
  short kept = 0;
  for (QUE* p = queue->head; p != nullptr; p = p->next) {
    if (wrd_from_que(p)->tag != ' ' && ++kept >= n) return true;
  }
  return false;
}

// The records after the first of a token too long for one record (spacing
// ' ': the tokenizer attaches no other word), held out of the sentence while
// it is translated. The finder, the rules and the generator see such a
// token as the one untranslated word that its first record is; the rest is
// put back behind that record for the output.
struct HeldRest {
  in_word* head;
  char text[sizeof(in_word::text)];
  QUE* first;
  QUE* last;
};

bool IsTokenRest(const in_word* w) { return w->kind == 'W' && w->spacing == ' '; }

std::vector<HeldRest> HoldTokenRestsAside(QUE_HEAD* queue) {
  std::vector<HeldRest> held;
  if (queue->head == nullptr) return held;
  QUE* prev = queue->head;
  while (prev->next != nullptr) {
    QUE* first = prev->next;
    if (!IsTokenRest(wrd_from_que(first))) {
      prev = first;
      continue;
    }
    QUE* last = first;
    while (last->next != nullptr && IsTokenRest(wrd_from_que(last->next))) last = last->next;
    HeldRest rest{wrd_from_que(prev), {}, first, last};
    std::memcpy(rest.text, rest.head->text, sizeof(rest.text));
    held.push_back(rest);
    prev->next = last->next;
    if (queue->tail == last) queue->tail = prev;
    last->next = nullptr;
  }
  return held;
}

// Each held rest goes back behind its first record, wherever the rules have
// moved it. A first record that the rules deleted takes its rest with it.
// The record is recognised by its address and its text (the rules may
// change the case of its first letter): a record freed on the way leaves
// its block to the next one made.
void PutTokenRestsBack(QUE_HEAD* queue, const std::vector<HeldRest>& held) {
  for (const HeldRest& rest : held) {
    QUE* at = queue->head;
    while (at != nullptr && !(at == &rest.head->que && rest.head->kind == 'W' &&
                              stroemnicmp(rest.head->text, rest.text, sizeof(rest.text)) == 0)) {
      at = at->next;
    }
    if (at == nullptr) {
      for (QUE* p = rest.first; p != nullptr;) {
        QUE* next = p->next;
        qx::free_word_record(wrd_from_que(p));
        p = next;
      }
      continue;
    }
    rest.last->next = at->next;
    at->next = rest.first;
    if (queue->tail == at) queue->tail = rest.last;
  }
}

}  // namespace

// A stretch of text that is not terminated: a token or a part of one.
struct CEngine::TokenSpan {
  const char* p;
  size_t n;

  // Markers are one or two bytes: they are compared in place, without a
  // library call for every token.
  bool StartsWith(const char* marker, size_t length) const {
    return length > 0 && n >= length && Same(p, marker, length);
  }
  bool EndsWith(const char* marker, size_t length) const {
    return length > 0 && n >= length && Same(p + n - length, marker, length);
  }
  static bool Same(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  void DropFront(size_t k) {
    p += k;
    n -= k;
  }
  unsigned char operator[](size_t i) const { return static_cast<unsigned char>(p[i]); }
};

namespace {

// The Latin letters of no punctuation class at the start of a token, and
// the capitals among them in *upper. A token of these alone is its own
// word part: SplitToken cuts nothing off.
size_t PlainLetters(const unsigned char* token, size_t n, short* upper = nullptr) {
  const unsigned char* classes = qx::SourceClasses();
  size_t letters = 0;
  short capitals = 0;
  while (letters < n) {
    const unsigned char c = token[letters];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || classes[c] != 0) break;
    if (c <= 'Z') ++capitals;
    ++letters;
  }
  if (upper != nullptr) *upper = capitals;
  return letters;
}

// The records that a plain token makes, known without making them: Latin
// letters alone make one word (an untranslated one when the not-words
// buffer holds it); letters and a '.' make one word with its period;
// letters and one punctuation mark other than a dash make the word and a
// delimiter. A word longer than a record's text makes one record for each
// 79 characters of it. 0 for every other token.
short PlainTokenRecords(const unsigned char* token, size_t n) {
  const unsigned char* classes = qx::SourceClasses();
  const size_t letters = PlainLetters(token, n);
  auto word_records = [](size_t length) {
    constexpr size_t kPiece = sizeof(in_word::text) - 1;
    return static_cast<short>((length + kPiece - 1) / kPiece);
  };
  if (letters == 0) return 0;
  if (letters == n) return word_records(n);
  if (letters + 1 != n) return 0;
  const unsigned char last = token[letters];
  if (last == '.') return word_records(n);
  const bool mark = (classes[last] & qx::kSourcePunct) != 0 && (classes[last] & qx::kSourceDash) == 0;
  return mark && last != '_' ? static_cast<short>(word_records(letters) + 1) : 0;
}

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
    s.run_counters.words = qx::CountedUp(s.run_counters.words, n);
    ResetLabelTable(1);
    if (g_de_en_engine != nullptr) {
      const std::vector<HeldRest> held = HoldTokenRestsAside(queue);
      g_de_en_engine->Translate(static_cast<unsigned char>(final_char), 0);
      PutTokenRestsBack(queue, held);
    }
  }
  if (output_text != nullptr) {
    output_text[0] = '\0';
    AssembleOutput(queue, output_text, mode);
  }
  s.run_counters.sentences = qx::CountedUp(s.run_counters.sentences, 1);
  if (unknown_flag) s.run_counters.unknown_sentences = qx::CountedUp(s.run_counters.unknown_sentences, 1);
  clrtrans(queue);
  return 2;
}

bool CEngine::StartsWithPunct(unsigned char c, unsigned char next) {
  if (c == '\0' || !IsSourcePunct(c) || c == '.' || c == '_' || c == '?') return false;
  return !((c == '#' || c == '/') && IsSourceAlpha(next));
}

bool CEngine::IsTrailingPunct(unsigned char before, unsigned char c) {
  if (c == '\0' || c == '_' || !IsSourcePunct(c)) return false;
  return c != '.' || !IsSourceAlpha(before);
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

in_word* CEngine::CountRecord(uint8_t kind, uint8_t tag) {
  ++counting_.counted;
  in_word* record = counting_.spare;
  record->kind = kind;
  record->tag = tag;
  return record;
}

in_word* CEngine::NewDelimiterRecord(QUE_HEAD* queue, unsigned char c, unsigned char spacing) {
  return counting_.on ? CountRecord('D', c) : enque_dlm(queue, c, spacing);
}

in_word* CEngine::MakeDelimiter(QUE_HEAD* queue, unsigned char c, unsigned char spacing, short pos,
                                bool edge) {
  in_word* record = NewDelimiterRecord(queue, c, spacing);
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

// The state of one Tokenize call: the settings it reads, the words counted,
// a word held over a line end, and the work buffers of the token changes.
// The buffers are left uninitialised: every use writes them first.
struct CEngine::TokenRun {
  TokenRun(const ENGINE_SETTINGS& s, QUE_HEAD* q, char m, CFindBuffer* changes)
      : settings(s),
        queue(q),
        mode(m),
        begin_length(strnlen(s.begin_marker, 2)),
        end_length(strnlen(s.end_marker, 2)),
        ansi_input(s.input_code_page == 1),
        changing(changes != nullptr && changes->GetBuffer() != nullptr),
        // The changes buffer stays as it is while a text is cut into
        // tokens, so its compiled table is looked up once.
        change_table(changing ? changes->CompiledChanges() : nullptr) {}

  const ENGINE_SETTINGS& settings;
  QUE_HEAD* const queue;
  const char mode;
  const size_t begin_length;
  const size_t end_length;
  const bool ansi_input;
  const bool changing;
  const qx::ChangeTable* const change_table;
  short words = 0;
  // A word split by a dash at a line end, waiting for its continuation.
  std::string carry;
  short carry_pos = 0;
  bool carry_pending = false;
  // Tokens are looked at in place; a token of word size is copied before
  // the umlauts and the changes buffer rewrite it.
  char copied[kMaxChangedToken + 1];
  char umlauts[kMaxChangedToken + 1];
  char changed[kTextBufferSize];
  // The token as typed, while the changes buffer has respelt it.
  TokenSpan typed{nullptr, 0};
};

short CEngine::Tokenize(char* text, QUE_HEAD* queue, char mode) {
  // Nothing writes the not-words text while a sentence is cut into words.
  const qx::BufferWordSet::Held not_words_held(not_word_set_);
  TokenRun run(*settings, queue, mode, changes);
  // The tokens are cut at the lexer's default delimiters (blank, CR, LF,
  // TAB, FF, VT), each scanned when its turn comes, as the lexer does, in
  // place.
  const char* scan = text;
  for (;;) {
    while (kBlank[Byte(*scan)]) ++scan;
    if (*scan == '\0') break;
    const char* start = scan;
    while (!kTokenEnd[Byte(*scan)]) ++scan;
    const size_t length = static_cast<size_t>(scan - start);
    const short offset = static_cast<short>(start - text);
    const bool ends_line = *scan == '\r' || *scan == '\n';
    TokenSpan token{start, length};

    if (mode == '=') {
      // Held-back characters of ANSI input go into the last record, so then
      // every record is made.
      if (counting_.spare != nullptr && !counting_.on && !run.ansi_input &&
          HoldsKeptRecords(queue, counting_.queue_first)) {
        counting_.on = true;
      }
      // What is left would only be counted: when the count is not needed,
      // the rest of the line is not looked at.
      if (counting_.on && counting_.may_stop && (queue->head != nullptr || counting_.counted > 0)) {
        counting_.cut = true;
        return run.words;
      }
      NoteBulletMarkers(run, token);
    } else {
      const TokenStep step = TakeBlockToken(run, token, offset);
      if (step == TokenStep::kFailed) return run.words;
      if (step == TokenStep::kTaken) continue;
    }
    const TokenSpan typed = token;
    ChangeToken(run, token);
    const bool respelt = token.n != typed.n || std::memcmp(token.p, typed.p, typed.n) != 0;
    run.typed = respelt ? typed : TokenSpan{nullptr, 0};
    if (token.n == 0) continue;
    if (counting_.on && !run.carry_pending) {
      const short records = PlainTokenRecords(reinterpret_cast<const unsigned char*>(token.p), token.n);
      if (records > 0) {
        counting_.counted += records;
        continue;
      }
    }
    short upper = 0;
    if (!counting_.on && !run.carry_pending &&
        PlainLetters(reinterpret_cast<const unsigned char*>(token.p), token.n, &upper) == token.n) {
      // Plain letters alone: no punctuation to cut off and no dash to hold
      // over a line end; the whole token is the word part.
      in_word* last = CreatePlainWord(queue, token.p, token.n, upper, &run.words, offset);
      if (last == nullptr) return run.words;
      KeepTypedSpelling(run, token, last);
      continue;
    }
    if (!QueueToken(run, token, offset, ends_line)) return run.words;
  }
  // A split word at the very end of the text keeps its dash.
  if (run.carry_pending) CreateWord(queue, run.carry.data(), run.carry.size(), &run.words, run.carry_pos);
  return run.words;
}

// The bullet check's mode: markers of no-translate stretches are noted and
// cut off.
inline void CEngine::NoteBulletMarkers(TokenRun& run, TokenSpan& token) {
  const ENGINE_SETTINGS& s = run.settings;
  if (token.StartsWith(s.begin_marker, run.begin_length)) {
    marker_flag = 1;
    token.DropFront(run.begin_length);
  }
  if (token.n > 1 && token.EndsWith(s.end_marker, run.end_length)) {
    token.n -= run.end_length;
    marker_flag = 1;
  }
  if (token.StartsWith(s.end_marker, run.end_length)) {
    marker_flag = 1;
    token.DropFront(run.end_length);
  }
}

// The translation mode: a token inside a no-translate stretch becomes an
// untranslated record of its own (transliterated in a '=' stretch); the
// markers are cut off.
inline CEngine::TokenStep CEngine::TakeBlockToken(TokenRun& run, TokenSpan& token, short offset) {
  const ENGINE_SETTINGS& s = run.settings;
  if (token.StartsWith(s.begin_marker, run.begin_length)) {
    block_seen = 1;
    token.DropFront(run.begin_length);
    if (token.n > 0 && token[0] == '=') {
      token.DropFront(1);
      tokenizer_state = 1;
    }
  }
  const bool closes = token.EndsWith(s.end_marker, run.end_length);
  if (block_seen || closes) {
    if (closes) {
      block_seen = 0;
      token.n -= run.end_length;
      if (tokenizer_state == 1) tokenizer_state = 2;
    }
    if (token.n > 0) {
      in_word* first = nullptr;
      in_word* last = MakeTextRecords(run.queue, token.p, token.n, '#', offset, &first);
      if (last == nullptr) return TokenStep::kFailed;
      TakeHeldBack(first);
      // Each record of a long token is transliterated on its own.
      for (in_word* record = first; tokenizer_state != 0; record = wrd_from_que(record->que.next)) {
        xliterate(record->tran_buf, record->text, 1, sizeof(record->tran_buf));
        record->status = 3;
        record->mark = '=';
        if (record == last) break;
      }
    }
    if (tokenizer_state == 2) tokenizer_state = 0;
    return TokenStep::kTaken;
  }
  if (token.StartsWith(s.end_marker, run.end_length)) {
    block_seen = 0;
    tokenizer_state = 0;
    token.DropFront(run.end_length);
  }
  return TokenStep::kGoOn;
}

// Typed umlauts and the changes buffer, for tokens of word size.
inline void CEngine::ChangeToken(TokenRun& run, TokenSpan& token) {
  const ENGINE_SETTINGS& s = run.settings;
  if (token.n == 0 || token.n > kMaxChangedToken || !(s.paragraph_mode || run.changing)) return;
  // Most tokens hold no key of the changes: they stay where they are.
  if (!s.paragraph_mode && run.change_table != nullptr && !run.change_table->MayChange(token.p, token.n))
    return;
  std::memcpy(run.copied, token.p, token.n);
  run.copied[token.n] = '\0';
  const char* current = run.copied;
  if (s.paragraph_mode && qx_codr_create_spec_chars(run.umlauts, run.copied, s.language_pair) != nullptr) {
    current = run.umlauts;
  }
  if (run.changing) {
    if (run.change_table != nullptr) {
      run.change_table->Apply(current, run.changed, sizeof(run.changed));
    } else {
      ChangeWord(changes, current, run.changed, sizeof(run.changed));
    }
    current = run.changed;
  }
  token = TokenSpan{current, std::strlen(current)};
}

// A token cut into its leading punctuation, the word part and the trailing
// punctuation.
struct CEngine::TokenParts {
  size_t lead;     // leading punctuation characters
  char set_aside;  // a closing apostrophe matching an opening one, or NUL
  TokenSpan word;  // the word part
  TokenSpan trailing;
};

inline CEngine::TokenParts CEngine::SplitToken(const TokenSpan& token) {
  size_t lead = 0;
  if (StartsWithPunct(token[0], token.n > 1 ? token[1] : 0)) {
    while (lead < token.n && token[lead] != '_' && IsSourcePunct(token[lead])) ++lead;
  }
  TokenSpan rest{token.p + lead, token.n - lead};
  // A closing apostrophe that matches an opening one is set aside.
  char set_aside = '\0';
  if (lead > 0 && IsSourceApostrophe(token[0]) && rest.n > 1 && IsSourceApostrophe(rest[rest.n - 1])) {
    set_aside = rest.p[rest.n - 1];
    --rest.n;
  }
  // Trailing punctuation comes off the end. The first character has nothing
  // before it: a blank stands in, so a '.' there counts as trailing.
  size_t keep = rest.n;
  while (keep > 0 && IsTrailingPunct(keep >= 2 ? rest[keep - 2] : ' ', rest[keep - 1])) --keep;
  return {lead, set_aside, TokenSpan{rest.p, keep}, TokenSpan{rest.p + keep, rest.n - keep}};
}

// One token: leading punctuation, the word part and trailing punctuation.
// False when a record could not be made.
inline bool CEngine::QueueToken(TokenRun& run, const TokenSpan& token, short offset, bool ends_line) {
  TokenParts parts = SplitToken(token);
  const size_t lead = parts.lead;
  // Leading punctuation.
  in_word* last_lead = nullptr;
  for (size_t i = 0; i < lead; ++i) {
    const unsigned char c = token[i];
    if (run.ansi_input && c == 0x1F && HoldBack(run.queue, c)) continue;
    in_word* record = MakeDelimiter(run.queue, c, i == 0 ? ' ' : 0, static_cast<short>(offset + i), i == 0);
    if (record == nullptr) return false;
    last_lead = record;
  }
  if (token.n == lead) return true;
  if (last_lead != nullptr && !run.carry_pending) last_lead->mark = ' ';

  const TokenSpan& word = parts.word;
  TokenSpan& trailing = parts.trailing;
  const short word_pos = static_cast<short>(offset + lead);
  // A word split at the line end has the dash as the token's last character.
  if (!QueueWordPart(run, word, trailing, word_pos, ends_line && parts.set_aside == '\0')) return false;

  // Trailing punctuation as delimiters. A '.' after a letter already
  // belongs to the word. After a closing bracket, a quote or a slash, the
  // token's last '.' ends it without the marks before it in the bullet
  // check, which writes nothing and reads the line's tokens as the text
  // counts them. A sentence keeps them ("(big). maybe", "\"notices\". c)"):
  // dropped there, they were typed characters lost in any language. Each
  // '.' kept there is a delimiter tagged with its own character, as the
  // rules know a full stop: the tag of a '.' after a digit ("3.,") is the
  // unknown word's, and the rules would report it and count it as one.
  const bool after_mark =
      word.n > 0 && token[token.n - 1] == '.' && token.n >= 2 && !qx::IsDigit(token[token.n - 2]);
  if (after_mark && run.mode == '=') return true;
  // A token of these marks alone ("find . -name", "implied . and ..")
  // keeps the blank typed before it, as leading marks do.
  const size_t trailing_count = trailing.n + (parts.set_aside != '\0' ? 1 : 0);
  const bool marks_only = lead == 0 && word.n == 0;
  for (size_t i = 0; i < trailing_count; ++i) {
    const unsigned char c = i < trailing.n ? trailing[i] : Byte(parts.set_aside);
    if (run.ansi_input && c == 0x1F && HoldBack(run.queue, c)) continue;
    const short pos = static_cast<short>(word_pos + word.n + i);
    const unsigned char spacing = marks_only && i == 0 ? ' ' : 0;
    in_word* record = MakeDelimiter(run.queue, c, spacing, pos, i + 1 == trailing_count);
    if (record == nullptr) return false;
    if (after_mark && c == '.') record->tag = '.';
  }
  return true;
}

// A word that the changes buffer respelt for the lookup keeps the spelling
// typed: the record made of the whole word part gets the word part of the
// token as typed. (A token that became several records keeps the respelt
// parts.)
inline void CEngine::KeepTypedSpelling(const TokenRun& run, const TokenSpan& word, in_word* record) {
  if (run.typed.p == nullptr || record == nullptr || record->kind != 'W' || counting_.on) return;
  if (strnlen(record->text, sizeof record->text) != word.n || std::memcmp(record->text, word.p, word.n) != 0)
    return;
  const TokenSpan typed = SplitToken(run.typed).word;
  if (typed.n == 0 || typed.n >= sizeof record->typed) return;
  std::memcpy(record->typed, typed.p, typed.n);
  record->typed[typed.n] = '\0';
}

// The word part of a token. A word that a dash splits at a line end is held
// until the next line's first word, and a held word that is split again
// keeps growing; the dash stays when the joined word is not in the
// dictionary. A dash taken into the held word leaves the trailing part.
// Only a dash that ends the token splits a word: one with a quote or a
// bracket after it ("`land-on-`") ends a word that was typed whole, and
// held, it would lose its place before what closes it.
inline bool CEngine::QueueWordPart(TokenRun& run, const TokenSpan& word, TokenSpan& trailing, short word_pos,
                                   bool ends_line) {
  if (word.n > 0 && trailing.n == 1 && IsSourceDash(trailing[0]) && ends_line) {
    if (!run.carry_pending) run.carry_pos = word_pos;
    run.carry.append(word.p, word.n);
    run.carry += trailing.p[0];
    run.carry_pending = true;
    trailing.DropFront(1);
    return true;
  }
  if (run.carry_pending) {
    std::string joined = run.carry;
    joined.append(word.p, word.n);
    // The lexicon's headwords are in small letters.
    auto in_lexicon = [this](std::string text) {
      if (dic_system == nullptr || text.empty()) return false;
      SourceStrLwr(text.data());
      dic_system->search_c = DIC_CURSOR{};
      return dic_find(dic_system, &dic_system->kind_c, text.c_str(), 0) != nullptr;
    };
    const size_t dash = run.carry.size() - 1;
    std::string without = joined;
    without.erase(dash, 1);
    if (qx::dic::LexiconsTranslateEnglishIntoEnglish(dic_system)) {
      // English: the dash goes only where it split one English word
      // ("commu-" and "nication"): the word joined without it is one, and
      // the word joined with it is none. Any other dash joined two words
      // or names ("dist-" and "packages", "git-" and "config", "python-dev-
      // is-" and "python2"). A carry of several parts is judged as a whole
      // and by its last part ("non-inter-" and "active").
      const size_t part = run.carry.find_last_of('-', dash > 0 ? dash - 1 : 0);
      const bool several = part != std::string::npos && part < dash;
      auto found = [&](const std::string& text) {
        return in_lexicon(text) || (several && in_lexicon(text.substr(part + 1)));
      };
      if (found(without) && !found(joined)) joined = std::move(without);
    } else if (!in_lexicon(joined)) {
      // The dash goes when the word joined with it is not a headword, unless
      // the word joined without it is none either while the next line's
      // part is a word of its own: then the dash joined two words ("system-"
      // and "wide"), it did not split one ("fine-" and "ly").
      const bool keeps_dash = word.n > 0 && !in_lexicon(without) && in_lexicon(std::string(word.p, word.n));
      if (!keeps_dash) joined = std::move(without);
    }
    run.carry.clear();
    run.carry_pending = false;
    return CreateWord(run.queue, joined.data(), joined.size(), &run.words, run.carry_pos) != nullptr;
  }
  if (word.n == 0) return true;
  in_word* last = CreateWord(run.queue, word.p, word.n, &run.words, word_pos);
  KeepTypedSpelling(run, word, last);
  return last != nullptr;
}
