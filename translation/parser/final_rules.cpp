// The final pass: table 1 over the words, table 2 over the segment heads of
// the final grouping (each row's scan may be stopped by an action), the 'g'
// tags made 'G', and the agreement of label digits. The actions live in
// their groups (final_actions.h); this file looks them up by table and code.
#include "translation/parser/final_rules.h"

#include <array>
#include <cctype>

#include "translation/parser/final_actions.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

using namespace qx::parser;

namespace {

// The actions of both tables by code, collected once from the groups.
using ActionsByCode = std::array<FinalActionFn, 256>;
struct FinalDispatch {
  ActionsByCode words{};
  ActionsByCode heads{};
};

const FinalDispatch& Dispatch() {
  static const FinalDispatch dispatch = [] {
    FinalDispatch d;
    for (auto group : {FinalWordActions, FinalVerbActions, FinalSegmentActions})
      for (const FinalActionRow& row : group()) (row.table == 1 ? d.words : d.heads)[row.code] = row.action;
    return d;
  }();
  return dispatch;
}

// The action of a code, or the generic replacement for a code without one.
RuleNext Run(const ActionsByCode& actions, Act& a, std::uint8_t code) {
  const FinalActionFn action = actions[code];
  return action != nullptr ? action(a) : RuleNext::Generic();
}

// A word's label letter, or 0.
char LabelLetter(const in_word* w) { return w != nullptr ? w->label[0] : '\0'; }

void Join(in_word* word, in_word* from) {
  word->label[1] = from->label[1];
  word->sem2 |= 2u;
  from->sem2 |= 2u;
}

}  // namespace

RuleNext qx::parser::FinalAction(int table, CParser& parser, const RuleMatch& m, CurrentWords* current) {
  Act a(parser, m);
  if (table != 1) return Run(Dispatch().heads, a, m.row->action);
  if (current != nullptr) a.words_current = current->At(m);
  const RuleNext next = Run(Dispatch().words, a, m.row->action);
  if (current != nullptr) current->After(m, a.leaves_current, next);
  return next;
}

void qx::parser::AgreeLabels(CParser& p) {
  for (short i = 1; i < p.count - 1; ++i) {
    in_word* w = p.words[i];
    const unsigned char up = static_cast<unsigned char>(LabelLetter(w));
    if (up < 'A' || up > 'Z') continue;
    const char c = static_cast<char>(std::tolower(up));
    short d = 1;
    for (;; ++d) {
      if (i - d < 1 || i + d >= p.count) break;
      const bool below = LabelLetter(p.words[i - d]) == c;
      if (below || LabelLetter(p.words[i + d]) == c) {
        Join(w, below ? p.words[i - d] : p.words[i + d]);
        break;
      }
    }
    if (i - d >= 1) {
      for (short k = static_cast<short>(i - d); k >= 1; --k) {
        if (LabelLetter(p.words[k]) == c) {
          Join(w, p.words[k]);
          break;
        }
      }
    } else if (i + d < p.count) {
      for (short k = static_cast<short>(i + d); k < p.count; ++k) {
        if (LabelLetter(p.words[k]) == c) {
          Join(w, p.words[k]);
          break;
        }
      }
    }
  }
}

short CEnRuleParser::ApplyFinalRules() {
  RebuildWords();
  const RuleScan words_scan{0, -1};
  CurrentWords current;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules1), words_scan,
              [this, &current](const RuleMatch& m) { return FinalAction(1, *this, m, &current); });
  if (changed) RebuildWords();
  count = GroupSegments(queue, words, tags);
  RuleScan heads_scan{0, -1};
  heads_scan.in_place = true;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules2), heads_scan,
              [this](const RuleMatch& m) { return FinalAction(2, *this, m); });
  UnmergeList(queue);
  RebuildWords();
  for (short i = 1; i < count; ++i)
    if (tags[i] == 'g') {
      words[i]->tag = 'G';
      tags[i] = 'G';
    }
  RebuildWords();
  AgreeLabels(*this);
  return changed;
}
