// The dispatch of the sentence rules: for a row of the word, phrase or clause
// rule table that matched, what its action code does in that table.
//
// Every action group's rows are collected once into one lookup by (table,
// code). A code takes the generic replacement when it is 0 or one of the
// codes that have no action in their table; every other code that a row
// carries has its action in a group (DispatchFaults names any that has not).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/driver/rule_action.h"

namespace qx::rules {

enum class DispatchKind : std::uint8_t {
  kGeneric,  // the row's replacement (code 0 and the codes without an action)
  kAction,   // an action of a group
};

struct DispatchEntry {
  DispatchKind kind;
  const char* name;   // the action's name, or "generic replacement"
  RuleAction action;  // NULL for kGeneric
};

// What a code does in a table. Built from the groups at the first call.
const DispatchEntry& DispatchFor(RuleTable table, std::uint8_t code);

// Whether the code is one that has no action in the table (and so takes
// the generic replacement).
bool IsCodeWithoutAction(RuleTable table, std::uint8_t code);

// The rows of a table (ended by a row with a NULL pattern) and its name.
const PATTERN_RULE* RowsOf(RuleTable table);
const char* NameOf(RuleTable table);

// What is wrong with the groups' rows, one line each: a (table, code) given
// twice, an action for a code that has none in its table, an action for a
// code that no row of its table carries, or a code that a row carries with
// neither an action nor a place among the codes without one. Empty when the
// rows are sound (the dispatch then uses the first row given for a code).
std::vector<std::string> DispatchFaults();

}  // namespace qx::rules
