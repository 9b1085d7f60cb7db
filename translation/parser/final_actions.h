// The actions of the final pass, grouped by what they do. Each group lists
// its rows (table, code, name, action); the pass looks an action up by table
// and code, and a code without a row takes the table's generic replacement.
#pragma once

#include <cstdint>
#include <span>

#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

using FinalActionFn = RuleNext (*)(Act&);

// One row of a group's action list: table 1 (the words) or 2 (the segment
// heads), the action code of the table's rows, the action's name.
struct FinalActionRow {
  std::uint8_t table;
  std::uint8_t code;
  const char* name;
  FinalActionFn action;
};

// The action groups.
std::span<const FinalActionRow> FinalWordActions();     // table 1: tags, verb marks, word order
std::span<const FinalActionRow> FinalVerbActions();     // table 2: tense, participles, negation
std::span<const FinalActionRow> FinalSegmentActions();  // table 2: tags, prepositions, meanings, order

// The generic replacement of table 2 (only where the row has one, then a
// rebuild when something changed), followed by the end of the row's scan.
inline RuleNext ReplaceAndStop(Act& a) {
  a.Replace();
  if (a.p.changed) a.Rebuild();
  return RuleNext::EndRow();
}

}  // namespace qx::parser
