// The late passes' side of the action toolkit (action_kit.h): the match as
// their actions see it, the tracking of a current word array, and the
// preposition case.
//
// A neighbour that does not exist (before the first entry, at or after the
// count, or a missing key word) is "no word": every test on it fails and
// every write to it is skipped.
#pragma once

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <span>

#include "kernel/word.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"
#include "translation/parser/preposition_case.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

inline bool Bit(std::uint32_t word, int bit) { return (word & (1u << bit)) != 0; }

// Bit b of egram word n (En:b) and of rgram word n (Rn:b), by number: the
// final actions still state their bits so; new code names them (gram_bits.h).
inline bool E(const in_word* w, int n, int b) { return w != nullptr && Bit(w->egram.w[n], b); }
inline bool R(const in_word* w, int n, int b) { return w != nullptr && Bit(w->rgram.w[n], b); }
inline void SetE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] |= 1u << b;
}
inline void ClearE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] &= ~(1u << b);
}

// The tests and writes of the toolkit, under the names the passes use.
using kit::EmptyTran;
using kit::Key;
using kit::Letter;
using kit::PrependPrefixTran;
using kit::Sem;
using kit::Sem2;
using kit::SetTran;
using kit::TagIs;
using kit::TextIs;
using kit::TranHas;

// The older name of PrependPrefixTran.
inline void PrefixInFront(in_word* w, const char* text) { kit::PrependPrefixTran(w, text); }

// One match as an action sees it: the roles F, L, P, the entries and the
// parser whose arrays they index.
struct Act {
  CParser& p;
  short s;
  short e;
  in_word* F;
  in_word* L;
  in_word* P;
  const CompiledRuleTable::Row* row;

  // The array was current (what a rebuild would make of the queue) as the
  // action began; false is always safe.
  bool words_current = false;
  // Set by an action whose last step left the array current.
  bool leaves_current = false;

  Act(CParser& parser, const PassMatch& m)
      : p(parser), s(m.start), e(m.end), F(m.first_word), L(m.last_word), P(m.prev_word), row(m.row) {}

  // W[k], or no word outside the array.
  in_word* W(int k) const { return k >= 0 && k < p.count ? p.words[k] : nullptr; }
  char T(int k) const { return k >= 0 && k < p.count ? p.tags[k] : '\0'; }
  // The word after w in its queue (F+, L+).
  static in_word* Next(const in_word* w) {
    return w != nullptr && w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
  }
  // k := first c from j (e when none before e).
  short First(short j, char c) const {
    short k = j;
    while (k < e && T(k) != c) ++k;
    return k;
  }
  // Sets a word's tag and its byte of the tag string.
  void Tag(in_word* w, unsigned char c) {
    if (w == nullptr) return;
    w->tag = c;
    for (short k = 0; k < p.count; ++k)
      if (p.words[k] == w) p.tags[k] = static_cast<char>(c);
  }
  void Rebuild() { p.RebuildWords(); }
  // What a rebuild reads of w, taken as the action begins where it can
  // matter (only while the array is current).
  WordBuildInputs Inputs(const in_word* w) const {
    return words_current ? WordBuildInputs::Of(w) : WordBuildInputs{};
  }
  // The closing rebuild of an action that wrote, if anything, only fields of
  // the word whose inputs it took (and its bytes of the tag string): left out
  // when the array was current and the word's inputs are unchanged. Either
  // way the array is current afterwards.
  void FinalRebuild(const WordBuildInputs& before = {}) {
    p.RebuildUnlessUnchanged(words_current, std::span(&before, 1));
    leaves_current = true;
  }
  // The row's replacement on the matched entries, where the row has one.
  void Replace() {
    if (row->replacement != nullptr)
      p.ApplyReplacement(p.words, p.tags, s, e, row->pattern, row->replacement);
  }
  RuleNext ToE() const { return RuleNext::Resume(e); }
  RuleNext ToS() const { return RuleNext::Resume(s); }
  RuleNext ToS1() const { return RuleNext::Resume(static_cast<short>(s + 1)); }
  // move_seg on the primary array; count takes its result.
  void MoveSeg(short i, short j, short n) {
    const short c = p.MoveSegPrimary(i, j, n);
    if (c > 0) p.count = c;
  }
};

// Whether the word array is current as an action of one run of a rule
// table begins. Between matches the scan only reads the words, and at a
// row's end it rebuilds when a change is pending; what writes without an
// action is the generic replacement, of a match handed back to it or of a
// row without an action code. So the array is current when the last action
// of the run left it current, went on with the scan, and no row without an
// action code lies between its row and this one.
class CurrentWords {
 public:
  bool At(const PassMatch& m) const {
    if (!set_ || m.table == nullptr || m.row_index < row_) return false;
    return m.row_index == row_ ||
           m.table->RowsWithoutActionBefore(m.row_index) == m.table->RowsWithoutActionBefore(row_ + 1);
  }
  void After(const PassMatch& m, bool left_current, const RuleNext& next) {
    set_ = left_current && next.kind == RuleNext::kResume;
    row_ = m.row_index;
  }

 private:
  bool set_ = false;
  std::size_t row_ = 0;
};

// The preposition case: F the preposition, L the word it governs. Returns
// whether a branch applied. In the correction pass F's tag 'd' becomes 'A'
// first; in the final pass L must have no sub-code yet.
enum class CaseOf { kCorrection, kFinal };
// (Match: the late passes' Act or the toolkit's Roles.)
template <typename Match>
bool ApplyPrepositionCase(Match& a, const std::array<PrepositionCase, kPrepositionCaseRows>& cases,
                          CaseOf pass) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F == nullptr || L == nullptr || L->mark == 'w') return false;
  if (pass == CaseOf::kFinal && L->subcode != 0) return false;
  const bool retag_d = pass == CaseOf::kCorrection;
  const unsigned fl = Letter(F);
  const unsigned ll = Letter(L);
  if (!((L->prev_tag == 'B' && fl == 0xA0) || (ll == fl && ll > 0xA0 && ll < 0xAA))) return false;
  if (retag_d && F->tag == 'd') a.Tag(F, 'A');
  for (const PrepositionCase& row : cases) {
    if (!E(F, row.word, row.bit)) continue;
    F->subcode = row.subcode;
    L->case_bits = row.case_bits;
    const char* text = PrepositionTranslation(row, kit::FieldOf(F, gram::kVariantNumber));
    if (text != nullptr) {
      SetTran(L, text);
    } else {
      EmptyTran(L);
    }
    L->mark = 'P';
    return true;
  }
  return false;
}

}  // namespace qx::parser
