// Small helpers in which the word-rule actions state their tests and edits:
// the matched words and their neighbours, tag and text tests, class bits by
// word and bit, the bounded writes of a word's texts and the ways the scan
// goes on. A neighbour beyond the sentence is "no word" (nullptr): every test
// on it is false, negated tests included, and every write to it is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "kernel/word.h"
#include "rules/answer_output.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "translation/parser/parser.h"

namespace qx::rules::word_actions {

using Word = in_word*;

// Entry k of the word array, nullptr outside the sentence's entries.
inline Word At(const RuleMatch& m, int k) {
  return k >= 0 && k < m.parser.count ? m.parser.words[k] : nullptr;
}
// The word n places after w in the word queue (delimiters count).
inline Word After(const in_word* w, int n = 1) { return const_cast<Word>(Next(w, n)); }

inline bool IsQuestion(const RuleMatch& m) { return m.parser.final_char == '?'; }

// Tag tests. `set` lists tag bytes (octal escapes for bytes from 0x80).
inline bool TagIn(const in_word* w, const char* set) {
  if (w == nullptr || w->tag == 0) return false;
  for (const char* p = set; *p != '\0'; ++p) {
    if (static_cast<unsigned char>(*p) == w->tag) return true;
  }
  return false;
}
inline bool TagNot(const in_word* w, unsigned char tag) { return w != nullptr && w->tag != tag; }
inline void SetTag(in_word* w, unsigned char tag) {
  if (w != nullptr) w->tag = tag;
}
inline void SetTags(in_word* a, unsigned char tag_a, in_word* b, unsigned char tag_b) {
  SetTag(a, tag_a);
  SetTag(b, tag_b);
}

// Text tests: whole words ignoring case, endings exactly.
inline bool Is(const in_word* w, const char* text) { return TextIs(w, text); }
inline bool IsNot(const in_word* w, const char* text) { return w != nullptr && !TextIs(w, text); }
inline bool In(const in_word* w, std::initializer_list<const char*> texts) {
  for (const char* t : texts) {
    if (TextIs(w, t)) return true;
  }
  return false;
}
inline bool Ends(const in_word* w, const char* ending) { return TextEndsWith(w, ending); }
// The text that w's tran points at (empty when there is none).
std::string_view TranText(const in_word* w);
// The text that w's tran points at holds the character c (for a dictionary
// word: it may have the tag c).
bool TranHas(const in_word* w, char c);
inline bool TranLacks(const in_word* w, char c) { return w != nullptr && !TranHas(w, c); }
// The first character of the text is an upper-case letter; the second one is
// upper or lower case.
bool Upper(const in_word* w);
bool SecondUpper(const in_word* w);
bool SecondLower(const in_word* w);

// Class bits: bit `bit` of word `word` of egram (words 0 to 10).
constexpr ClassBit E(int word, int bit) {
  return ClassBit{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(bit)};
}
inline bool Lacks(const in_word* w, ClassBit c) { return w != nullptr && !Has(w, c); }
inline void SetBit(in_word* w, ClassBit c) {
  if (w != nullptr) Set(w->egram, c);
}
inline void ClearBit(in_word* w, ClassBit c) {
  if (w != nullptr) Clear(w->egram, c);
}
inline bool Sem(const in_word* w, int bit) { return w != nullptr && ((w->sem >> bit) & 1u) != 0; }
// The grammar letter held in bits 15 to 22 of egram word 9.
inline unsigned E9Letter(const in_word* w) { return w == nullptr ? 0u : (w->egram.w[9] >> 15) & 0xFFu; }
// The grammatical person field, word 1 bits 8-9.
inline bool PersonFieldIs(const in_word* w, unsigned value) {
  return w != nullptr && FieldValue(w->egram, classes::kGrammaticalPerson) == value;
}

// Rule flags.
inline bool FlagSet(const in_word* w, int flag) { return w != nullptr && RuleFlag(*w, flag) != 0; }
inline void SetFlag(in_word* w, int flag) {
  if (w != nullptr) RuleFlag(*w, flag) = 1;
}

// Bounded text writes. prefix_tran holds at most 59 characters; a text put
// in front of it pushes the old text back and the whole is cut there.
void PrependPrefixTran(in_word* w, const char* text);
// Writes text as w's translation: into the record's own tran_buf (at most
// 254 characters), with tran pointed there.
void WriteTran(in_word* w, const char* text);
// Cuts w's translation after its first n characters: a shorter text stays as
// it is; the result lives in the record's own tran_buf.
void CutTran(in_word* w, std::size_t n);

// The tag of a word left untranslated.
constexpr unsigned char kUnknown = 0211;

// The roles of one match: F, L, P are the first, last and previous-to-last
// matched words, s and e the start and end entries; F1, F2 (L1) are the
// words that follow F (L) in the queue. The tests of an action run in the
// order written, each on what the tests before it left.
struct Roles {
  explicit Roles(RuleMatch& m)
      : F(m.first_word),
        L(m.last_word),
        P(m.prev_word),
        F1(After(m.first_word)),
        F2(After(m.first_word, 2)),
        L1(After(m.last_word)),
        s(m.start_index),
        e(m.end_index) {}
  Word F, L, P, F1, F2, L1;
  int s, e;
};

// The first entry k from j on (k < e) whose word has the tag; e when none.
inline int FirstFrom(const RuleMatch& m, unsigned char tag, int j) {
  int k = j;
  while (k < m.end_index && At(m, k) != nullptr && At(m, k)->tag != tag) ++k;
  return k;
}

// The ways the scan goes on.
inline ActionResult ToEnd(RuleMatch& m) {
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
inline ActionResult ToStart(RuleMatch&) { return ActionResult::kContinue; }
inline ActionResult ToNextStart(RuleMatch& m) {
  m.start_index += 1;
  return ActionResult::kContinue;
}
inline ActionResult ToCount(RuleMatch& m) {
  m.start_index = m.parser.count;
  return ActionResult::kContinue;
}
inline void Rebuild(RuleMatch& m) { m.parser.RebuildWords(); }
// The rebuild that is an action's last step: the array is current as the
// action returns.
inline void RebuildLast(RuleMatch& m) {
  m.parser.RebuildWords();
  m.leaves_words_current = true;
}

// The rebuild that ends an action which writes, if anything, only fields of
// the words it names when it begins: never a link of the queue, the array,
// the tags or the count. When the array was current as the action began and
// none of those words changed anything a build reads, a rebuild would make
// the same array, so it is left out. Either way the array is current when
// the action returns, which nothing may change after Finish.
class FinalRebuild {
 public:
  FinalRebuild(RuleMatch& m, std::initializer_list<const in_word*> words) : m_(m) {
    if (!m.words_current) return;
    for (const in_word* w : words) {
      if (n_ == before_.size()) {
        n_ = 0;
        m.words_current = false;  // more words than it keeps: always rebuild
        return;
      }
      before_[n_++] = WordBuildInputs::Of(w);
    }
  }
  // wrote_elsewhere: the action may have written more than the named words.
  void Finish(bool wrote_elsewhere = false) {
    m_.parser.RebuildUnlessUnchanged(m_.words_current && !wrote_elsewhere, std::span(before_.data(), n_));
    m_.leaves_words_current = true;
  }

 private:
  RuleMatch& m_;
  std::array<WordBuildInputs, 4> before_{};
  std::size_t n_ = 0;
};

// The word-tag actions by what they look at (word_tag_*.cpp); WordTagActions
// lists them all as one group.
std::span<const ActionRow> ReadingActions();    // noun, verb or adjective by the neighbours
std::span<const ActionRow> NameActions();       // capitals, names and unknown words
std::span<const ActionRow> SenseActions();      // class bits and rule flags of a reading
std::span<const ActionRow> CompoundActions();   // hyphenated words, pairs, brackets
std::span<const ActionRow> AgreementActions();  // number, person and tense

}  // namespace qx::rules::word_actions
