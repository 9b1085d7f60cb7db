/*
 * Builds a lookup per rule table that gives each of the 256 action codes either the generic
 * replacement or an action function taken from the action groups, and records every fault it finds
 * while building it. DispatchFor and DispatchFaults both read the same function-local static
 * Dispatch, so the groups are walked only once, on whichever of the two is called first.
 * IsCodeWithoutAction reads a fixed list, per table, of codes that take the generic replacement.
 * The Dispatch constructor checks each group row against that list, against rows accepted earlier
 * and against the codes the table's own rows carry, then reports carried codes that were left
 * without an action.
 */
#include "rules/driver/action_dispatch.h"

#include <array>
#include <bitset>
#include <initializer_list>

#include "rules/tables/sentence_tables.h"

namespace qx::rules {

namespace {

// Three slots, indexed through Index by RuleTable kWord, kPhrase and kClause (0, 1, 2); kCodes
// gives every std::uint8_t code a slot.
constexpr int kTables = 3;
constexpr int kCodes = 256;

int Index(RuleTable table) { return static_cast<int>(table); }

// A list of codes and code ranges; `open_from` marks every code from there up.
std::bitset<kCodes> Codes(std::initializer_list<std::array<int, 2>> ranges, int open_from = kCodes) {
  std::bitset<kCodes> bits;
  // Each pair is inclusive at both ends, so {94, 96} sets 94, 95 and 96.
  for (const auto& [lo, hi] : ranges)
    for (int c = lo; c <= hi; ++c) bits.set(c);
  // With the default open_from of kCodes this loop sets nothing; the phrase list's 238 sets 238
  // through 255, and the clause list's 78 sets 78 through 255.
  for (int c = open_from; c < kCodes; ++c) bits.set(c);
  return bits;
}

// The codes that have no action in each table: their rows take the generic
// replacement (or, without a replacement, have no effect).
const std::array<std::bitset<kCodes>, kTables>& CodesWithoutAction() {
  // Built once, on the first call; the array order must follow the RuleTable values, because Index
  // uses them as positions.
  static const std::array<std::bitset<kCodes>, kTables> kLists = {
      Codes({{32, 32},
             {44, 44},
             {51, 51},
             {73, 73},
             {94, 96},
             {106, 107},
             {114, 114},
             {121, 127},
             {131, 135},
             {173, 173},
             {217, 218},
             {245, 254}}),
      Codes({{17, 17},   {36, 36},   {54, 54},   {56, 56},   {59, 60},   {64, 65},   {67, 67},   {70, 70},
             {74, 75},   {81, 81},   {83, 83},   {88, 89},   {92, 93},   {100, 107}, {112, 113}, {115, 117},
             {119, 119}, {123, 124}, {188, 190}, {192, 203}, {205, 218}, {220, 226}, {228, 232}, {235, 236}},
            238),
      Codes({{4, 5},
             {12, 12},
             {17, 17},
             {21, 21},
             {37, 39},
             {41, 47},
             {49, 49},
             {52, 53},
             {57, 58},
             {60, 70},
             {72, 72}},
            78),
  };
  return kLists;
}

// Every slot starts as this entry, so a code with no accepted group row resolves to the generic
// replacement.
constexpr DispatchEntry kGenericEntry{DispatchKind::kGeneric, "generic replacement", nullptr};

std::bitset<kCodes> UsedCodes(RuleTable table) {
  std::bitset<kCodes> used;
  // Walks the rows up to the one with a NULL pattern; a code carried by several rows is marked
  // once.
  for (const PATTERN_RULE* r = RowsOf(table); r->pattern != nullptr; ++r) used.set(r->action);
  return used;
}

struct Dispatch {
  std::array<std::array<DispatchEntry, kCodes>, kTables> entries;
  std::vector<std::string> faults;

  Dispatch() {
    std::array<std::bitset<kCodes>, kTables> given{};
    // Fill first, so that codes skipped below keep the generic entry.
    for (auto& table_entries : entries) table_entries.fill(kGenericEntry);
    std::array<std::bitset<kCodes>, kTables> used{UsedCodes(RuleTable::kWord), UsedCodes(RuleTable::kPhrase),
                                                  UsedCodes(RuleTable::kClause)};
    // Groups run in ActionGroups order and rows in list order, so the first accepted row for a
    // (table, code) wins; later duplicates are only recorded as faults.
    for (auto group : ActionGroups()) {
      for (const ActionRow& row : group()) {
        const int t = Index(row.table);
        const std::string where = std::string(NameOf(row.table)) + " code " + std::to_string(row.code) +
                                  " (" + (row.name != nullptr ? row.name : "?") + ")";
        // Code 0 always takes the generic replacement, so a row for it is rejected even though 0
        // is in none of the lists.
        if (row.code == 0 || IsCodeWithoutAction(row.table, row.code)) {
          faults.push_back(where + ": the code has no action in its table");
          continue;
        }
        if (given[t].test(row.code)) {
          faults.push_back(where + ": the code has an action already");
          continue;
        }
        // No continue here: an action for a code that no row carries is still installed, and only
        // reported.
        if (!used[t].test(row.code)) faults.push_back(where + ": no row of the table carries the code");
        // A row without a function leaves the code unset in given, so the loop below also reports
        // the code if a row carries it.
        if (row.action == nullptr) {
          faults.push_back(where + ": no function");
          continue;
        }
        given[t].set(row.code);
        entries[t][row.code] = DispatchEntry{DispatchKind::kAction, row.name, row.action};
      }
    }
    // Starts at code 1 because code 0 never needs an action.
    for (int t = 0; t < kTables; ++t) {
      const auto table = static_cast<RuleTable>(t);
      for (int c = 1; c < kCodes; ++c) {
        if (used[t].test(c) && !given[t].test(c) && !IsCodeWithoutAction(table, static_cast<std::uint8_t>(c)))
          faults.push_back(std::string(NameOf(table)) + " code " + std::to_string(c) +
                           ": a row carries it, and it has no action");
      }
    }
  }
};

// Function-local static: built on the first call, and the faults are collected whether or not
// anyone asks for them.
const Dispatch& TheDispatch() {
  static const Dispatch dispatch;
  return dispatch;
}

}  // namespace

// A std::uint8_t code always lies within the 256 slots.
const DispatchEntry& DispatchFor(RuleTable table, std::uint8_t code) {
  return TheDispatch().entries[Index(table)][code];
}

bool IsCodeWithoutAction(RuleTable table, std::uint8_t code) {
  return CodesWithoutAction()[Index(table)].test(code);
}

// Any value other than kWord or kPhrase falls through to the clause rows.
const PATTERN_RULE* RowsOf(RuleTable table) {
  switch (table) {
    case RuleTable::kWord:
      return g_word_rules;
    case RuleTable::kPhrase:
      return g_phrase_rules;
    case RuleTable::kClause:
      break;
  }
  return g_clause_rules;
}

const char* NameOf(RuleTable table) {
  switch (table) {
    case RuleTable::kWord:
      return "word rules";
    case RuleTable::kPhrase:
      return "phrase rules";
    case RuleTable::kClause:
      break;
  }
  return "clause rules";
}

// Returns a copy of the stored list.
std::vector<std::string> DispatchFaults() { return TheDispatch().faults; }

}  // namespace qx::rules
