// The late passes' side of the action toolkit (action_kit.h): the tracking
// of a current word array, and the preposition case.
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
    if (!Has(F, ClassBit{row.word, row.bit})) continue;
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
