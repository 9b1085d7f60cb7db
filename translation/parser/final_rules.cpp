// The final pass: table 1 over the words, table 2 over the segment heads of
// the final grouping (each row's scan may be stopped by an action), the 'g'
// tags made 'G', and the agreement of label digits. The actions are
// registered by table and code (late_action.h).
#include "translation/parser/final_rules.h"

#include <cctype>

#include "translation/parser/action_kit.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/late_action.h"
#include "translation/parser/parser.h"
#include "translation/parser/question_negation.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

using namespace qx::parser;

namespace {

// A word's label letter, or 0.
char LabelLetter(const in_word* w) { return w != nullptr ? w->label[0] : '\0'; }

// Copies the label digit of `from` into `word` and sets sem2 bit 1 (value 2) on both; the letters
// stay as they are.
void Join(in_word* word, in_word* from) {
  word->label[1] = from->label[1];
  word->sem2 |= 2u;
  from->sem2 |= 2u;
}

}  // namespace

// For table 1 the tracker reports before the action whether the words are current for this match,
// and learns afterwards whether the action left them current; table 2 runs untracked.
RuleNext qx::parser::FinalAction(int table, CParser& parser, const PassMatch& m, CurrentWords* current) {
  bool leaves_current = false;
  if (table != 1) return RunLateAction(LateTable::kFinal2, parser, m, false, leaves_current);
  const bool words_current = current != nullptr && current->At(m);
  const RuleNext next = RunLateAction(LateTable::kFinal1, parser, m, words_current, leaves_current);
  if (current != nullptr) current->After(m, leaves_current, next);
  return next;
}

void qx::parser::AgreeLabels(CParser& p) {
  for (short i = 1; i < p.count - 1; ++i) {
    in_word* w = p.words[i];
    const unsigned char up = static_cast<unsigned char>(LabelLetter(w));
    if (up < 'A' || up > 'Z') continue;
    const char c = static_cast<char>(std::tolower(up));
    short d = 1;
    // d grows until one side of i holds the lower-case letter, the side below tried first, or one
    // side leaves the array; entries 0 and count-1 are never the word that takes a digit.
    for (;; ++d) {
      if (i - d < 1 || i + d >= p.count) break;
      const bool below = LabelLetter(p.words[i - d]) == c;
      if (below || LabelLetter(p.words[i + d]) == c) {
        Join(w, below ? p.words[i - d] : p.words[i + d]);
        break;
      }
    }
    // The scan then goes on from i-d downward while that entry is in range, else from i+d upward:
    // with count 6 and i 4, d stops at 2 because entry 6 is out, and entries 2 then 1 are
    // searched.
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

// Table 1 runs over the words with one CurrentWords tracker; GroupSegments then sets count to the
// segment heads that table 2 scans in place, before the list is unmerged and the words rebuilt.
short CEnRuleParser::ApplyFinalRules() {
  RebuildWords();
  const RuleScan words_scan{0, -1};
  CurrentWords current;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules1), words_scan,
              [this, &current](const PassMatch& m) { return FinalAction(1, *this, m, &current); });
  if (changed) RebuildWords();
  count = GroupSegments(queue, words, tags);
  RuleScan heads_scan{0, -1};
  heads_scan.in_place = true;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules2), heads_scan,
              [this](const PassMatch& m) { return FinalAction(2, *this, m); });
  UnmergeList(queue);
  RebuildWords();
  for (short i = 1; i < count; ++i)
    if (tags[i] == 'g') {
      words[i]->tag = 'G';
      tags[i] = 'G';
    }
  RebuildWords();
  AgreeLabels(*this);
  if (qx::kit::EnglishOutput(*this)) PlaceQuestionNegations(*this);
  return changed;
}
