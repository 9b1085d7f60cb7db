// Word edits shared by the phrase and clause actions: bounded translation
// writes, the prefix translation, the entries of the word array read as
// "no word" beyond its ends, and the small tests and edits in which the
// actions of each family are written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kernel/word.h"
#include "rules/answer_output.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "translation/parser/parser.h"

namespace qx::rules {

// Copies text into the word's own translation buffer (cut at its size) and
// points tran there, wherever tran pointed before.
void SetTran(in_word* w, std::string_view text);
// Puts text and a blank in front of the word's prefix translation; the result
// is cut to the 59 characters the field holds.
void PrependPrefixTran(in_word* w, std::string_view text);
// Entry k of the parser's word array, or nullptr outside 0 .. count - 1.
in_word* Entry(CParser& parser, int k);

namespace phrase_clause {

// Bit b of word n of the word's egram record (a missing word has none).
inline bool E(const in_word* w, int n, int b) { return w != nullptr && ((w->egram.w[n] >> b) & 1u) != 0; }
inline void SetE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] |= 1u << b;
}
inline void ClearE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] &= ~(1u << b);
}
inline void SetBit(in_word* w, ClassBit c) {
  if (w != nullptr) Set(w->egram, c);
}
inline void ClearBit(in_word* w, ClassBit c) {
  if (w != nullptr) Clear(w->egram, c);
}
// Bits 0-5 of egram word 7 := value.
inline void SetE7Low(in_word* w, unsigned value) {
  if (w != nullptr) w->egram.w[7] = (w->egram.w[7] & ~0x3Fu) | (value & 0x3Fu);
}

inline unsigned char Tag(const in_word* w) { return w != nullptr ? w->tag : 0; }
inline void SetTag(in_word* w, unsigned char tag) {
  if (w != nullptr) w->tag = tag;
}
// "X.tag a becomes b".
inline void Retag(in_word* w, unsigned char from, unsigned char to) {
  if (w != nullptr && w->tag == from) w->tag = to;
}

bool TranHas(const in_word* w, char c);
// The first 'A' or 'N' of the word's translation, 0 when it holds neither.
unsigned char FirstAN(const in_word* w);
std::string_view TranText(const in_word* w);
// An adverb or preposition whose text goes in front of the next word: its
// English reading moves into that word's prefix, where it is written, and
// the word itself writes nothing, so that it appears once.
void MoveIntoPrefix(in_word* from, in_word* to);

// The word after w in the queue; nullptr past the end of the sentence.
inline in_word* Follower(in_word* w) {
  return w != nullptr && w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
}
inline bool Capitalised(const in_word* w) { return w != nullptr && w->text[0] >= 'A' && w->text[0] <= 'Z'; }
// The word heads a clause (its segment head tag is 'T' or 'O').
inline bool HeadsClause(const in_word* w) {
  return w != nullptr && (w->head_tag == 'T' || w->head_tag == 'O');
}
// The sentence was ended by a line end or a blank, not by '?', '!' or '.'.
inline bool LineEnd(const CParser& p) { return p.final_char == '\n' || p.final_char == ' '; }
// Swaps entries i and j of the array (and so of the sentence) when both lie
// inside it, i before j.
void SwapEntries(CParser& p, int i, int j);

// The pieces of a match that the actions read.
struct Ctx {
  explicit Ctx(RuleMatch& m)
      : m(m),
        p(m.parser),
        s(m.start_index),
        e(m.end_index),
        F(m.first_word),
        L(m.last_word),
        P(m.prev_word) {}
  in_word* W(int k) const { return Entry(p, k); }
  // k := first entry from j tagged c, stopping at e.
  int FirstFrom(int j, unsigned char c) const {
    int k = j;
    while (k < e && Tag(W(k)) != c) ++k;
    return k;
  }
  void Rebuild() const { p.RebuildWords(); }
  ActionResult ToEnd() const {
    m.start_index = e;
    return ActionResult::kContinue;
  }
  ActionResult ToStart() const { return ActionResult::kContinue; }
  ActionResult ToNext() const {
    m.start_index = s + 1;
    return ActionResult::kContinue;
  }
  ActionResult ToCount() const {
    m.start_index = p.count;
    return ActionResult::kContinue;
  }
  RuleMatch& m;
  CParser& p;
  int s;
  int e;
  in_word* F;
  in_word* L;
  in_word* P;
};

inline constexpr ActionResult kGeneric = ActionResult::kGeneric;

// The actions of each family, with their rows.
std::span<const ActionRow> VerbReadingRows();   // tense, voice, participles, agreement
std::span<const ActionRow> WordClassRows();     // noun, adjective or verb by translation and number
std::span<const ActionRow> FunctionWordRows();  // conjunctions, prepositions, pronouns, order, text
std::span<const ActionRow> ClauseRows();        // the clause actions, on segment heads

}  // namespace phrase_clause

}  // namespace qx::rules
