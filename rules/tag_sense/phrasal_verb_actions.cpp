// Actions of the sentence rules: phrasal-verb senses. A verb followed by a
// particle or a fixed object (pull down, give up, keep an eye) gets the class
// bits of its phrasal reading. On a match every entry of the action's list is
// tested in list order, and each that holds applies its change, so a later
// entry sees what an earlier one changed. Then the array is rebuilt (a
// particle tagged blank by its entry goes there).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/answers/answer_output.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/phrasal_verb_data.h"
#include "rules/tag_sense/sense_effects.h"
#include "rules/tag_sense/word_action_util.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

using phrasal::Cond;
using phrasal::Entry;
using sense::After;
using sense::TextIn;

bool CondHolds(Cond cond, const in_word* f, const in_word* l) {
  const in_word* next = Next(f, 1);
  const in_word* next2 = Next(f, 2);
  switch (cond) {
    case Cond::kNone:
      return true;
    case Cond::kNextBuilding:
      return Has(next, classes::kBuilding) || Has(next, classes::kConstruction) ||
             Has(next2, classes::kBuilding) || Has(next2, classes::kConstruction);
    case Cond::kNextClothes:
      return Has(next, classes::kClothes) || Has(next, classes::kCover) || Has(next2, classes::kClothes) ||
             Has(next2, classes::kCover);
    case Cond::kNextIsThe:
      return TextIs(next, "the");
    case Cond::kNextTime:
      return Has(next, classes::kTime);
    case Cond::kNextNotM:
      return next != nullptr && next->tag != 'M';
    case Cond::kLastRaised:
      return Has(l, classes::kHelp) || Has(l, classes::kMeasure) || Has(l, classes::kMoney);
    case Cond::kLastOrgan:
      return Has(l, classes::kOrgan);
    case Cond::kLastTree:
      return Has(l, classes::kTree);
    case Cond::kLastAwayOrNextDown:
      return TextIs(l, "away") || TextIs(next, "down");
    case Cond::kLastAwayOrNextOffOut:
      return TextIs(l, "away") || TextIn(next, "off|out");
  }
  return false;
}

}  // namespace

namespace {

// Tests one row on f and l and applies its change when it holds.
void ApplyEntry(const Entry& e, phrasal::Lists list, in_word* f, in_word* l, sense::Drop drop) {
  if ((e.lists & list) == 0) return;
  if (!TextIn(f, e.verbs)) return;
  if (e.words != nullptr && !TextIn(l, e.words)) return;
  if (!CondHolds(e.cond, f, l)) return;
  const char* change = list == phrasal::kB && e.change_b != nullptr ? e.change_b : e.change;
  sense::ApplyChange(change, f, After(f), l, drop);
}

// The rows of the table by the verb texts they name (in lower case, as the
// text test ignores ASCII case): for each text its rows in row order. A
// change never touches F's text, so the rows that name it stay the same
// while they run.
const std::unordered_map<std::string, std::vector<std::uint16_t>>& VerbIndex() {
  static const auto index = [] {
    std::unordered_map<std::string, std::vector<std::uint16_t>> built;
    const auto entries = phrasal::Entries();
    for (std::size_t r = 0; r < entries.size(); ++r) {
      sense::ForEachAlternative(entries[r].verbs, [&](std::string_view alt) {
        std::vector<std::uint16_t>& rows = built[sense::LowerAscii(alt)];
        if (rows.empty() || rows.back() != r) rows.push_back(static_cast<std::uint16_t>(r));
      });
    }
    return built;
  }();
  return index;
}

}  // namespace

void phrasal::ApplyEntries(std::span<const Entry> entries, Lists list, in_word* f, in_word* l,
                           sense::Drop drop) {
  // The table's own rows are found through the index; any other set of rows
  // is tested row by row.
  const auto table = Entries();
  if (entries.data() != table.data() || entries.size() != table.size()) {
    for (const Entry& e : entries) ApplyEntry(e, list, f, l, drop);
    return;
  }
  if (f == nullptr) return;
  const auto& index = VerbIndex();
  const auto found = index.find(sense::LowerAscii(WordText(*f)));
  if (found == index.end()) return;
  for (std::uint16_t r : found->second) ApplyEntry(table[r], list, f, l, drop);
}

namespace {

// Code 6: the particle after the object (pull the house down). The scan goes
// on after the match.
ActionResult ParticleAfterObject(RuleMatch& m) {
  word_actions::MatchRoles r(m);
  // The changes write only fields of F, the word after it and L.
  kit::FinalRebuild rebuild(r, {r.F, r.F1, r.L});
  phrasal::ApplyEntries(phrasal::Entries(), phrasal::kA, r.F, r.L, sense::DropFor(m.parser));
  rebuild.Finish();
  return word_actions::ToEnd(m);
}

// Code 209: the particle right after the verb or after a longer gap (pull
// down the house). The scan goes on at the match's second word, so the words
// inside the match are tried again as verbs.
ActionResult ParticleAfterVerb(RuleMatch& m) {
  word_actions::MatchRoles r(m);
  // The changes write only fields of F, the word after it and L.
  kit::FinalRebuild rebuild(r, {r.F, r.F1, r.L});
  phrasal::ApplyEntries(phrasal::Entries(), phrasal::kB, r.F, r.L, sense::DropFor(m.parser));
  rebuild.Finish();
  return ActionResult::kContinue;
}

constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 6, "phrasal verb, particle after the object", ParticleAfterObject},
    {RuleTable::kWord, 209, "phrasal verb, particle after the verb", ParticleAfterVerb},
};

}  // namespace

std::span<const ActionRow> PhrasalVerbActions() { return kRows; }

}  // namespace qx::rules
