// The actions of the late passes (the correction tables 1 to 3 and the final
// tables 1 and 2) in registry shape: one named function per (table, code).
//
// Usage: an action family lists its rows,
//   RuleNext ReadAfterArticleAsNoun(kit::Roles& r) { ...; return r.ToE(); }
//   std::span<const LateActionRow> CorrectionWordActions() {
//     static constexpr LateActionRow kRows[] = {
//         {LateTable::kCorrection1, 7, "read after article as noun", ReadAfterArticleAsNoun}, ...};
//     return kRows;
//   }
// and is named once in LateActionGroups (late_action.cpp). RunLateAction
// builds the roles of a match and runs the action registered for its table
// and code; a code that has none takes the generic replacement.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

enum class LateTable : std::uint8_t { kCorrection1, kCorrection2, kCorrection3, kFinal1, kFinal2 };
inline constexpr int kLateTables = 5;

using LateAction = RuleNext (*)(kit::Roles&);

struct LateActionRow {
  LateTable table;
  std::uint8_t code;
  const char* name;  // what the action does
  LateAction action;
};

// The action registered for a code of a table; NULL when it has none.
LateAction LateActionFor(LateTable table, std::uint8_t code);
// Its name; NULL when it has none.
const char* LateActionName(LateTable table, std::uint8_t code);
// Codes registered twice in a table, as "table code: name / name"; none in
// a sound registry.
const std::vector<std::string>& LateActionFaults();

// Whether the table has an action for the code.
inline bool HasLateAction(LateTable table, std::uint8_t code) {
  return LateActionFor(table, code) != nullptr;
}

// Runs the registered action of the match's code with its roles; the generic
// replacement when the code has none. words_current: the array was current
// as the match was made; leaves_current is set when the action left it so.
RuleNext RunLateAction(LateTable table, CParser& parser, const PassMatch& m, bool words_current,
                       bool& leaves_current);

// The action families, each listing its rows (possibly none yet): the
// correction tables 1, 2 (its clause verbs and its words) and 3.
std::span<const LateActionRow> CorrectionTable1Actions();
std::span<const LateActionRow> CorrectionTable2VerbActions();
std::span<const LateActionRow> CorrectionTable2WordActions();
std::span<const LateActionRow> CorrectionTable3Actions();
std::span<const LateActionRow> FinalWordActions();     // final table 1: tags, verb marks, word order
std::span<const LateActionRow> FinalVerbActions();     // final table 2: tense, participles, negation
std::span<const LateActionRow> FinalSegmentActions();  // final table 2: tags, prepositions, meanings, order
// Every family.
std::span<std::span<const LateActionRow> (*const)()> LateActionGroups();

}  // namespace qx::parser
