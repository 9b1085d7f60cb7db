/*
 * Builds, on first use, a table indexed by late table and action code that points to each row the
 * action families list, and answers lookups of actions, names and clashes from it. RunLateAction
 * turns a pattern match into roles and runs the action found for its code. When a code is
 * registered twice, the first row stays and the clash is kept as a fault.
 */
#include "translation/parser/late_action.h"

#include <array>

namespace qx::parser {

namespace {

struct Registry {
  // Entries start null, so a code no family lists reads as having no action.
  std::array<std::array<const LateActionRow*, 256>, kLateTables> rows{};
  std::vector<std::string> faults;

  Registry() {
    for (auto group : LateActionGroups()) {
      for (const LateActionRow& row : group()) {
        const LateActionRow*& at = rows[static_cast<int>(row.table)][row.code];
        if (at != nullptr) {
          // For example, table 1 code 7 listed twice gives "1 7: first name / second name".
          faults.push_back(std::to_string(static_cast<int>(row.table)) + " " + std::to_string(row.code) +
                           ": " + at->name + " / " + row.name);
          continue;
        }
        at = &row;
      }
    }
  }
};

const Registry& TheRegistry() {
  // A function-local static is built once, on the first lookup, and the language makes that
  // start-up thread-safe.
  static const Registry kRegistry;
  return kRegistry;
}

}  // namespace

std::span<std::span<const LateActionRow> (*const)()> LateActionGroups() {
  static constexpr std::span<const LateActionRow> (*const kGroups[])() = {
      CorrectionTable1Actions,
      CorrectionTable2VerbActions,
      CorrectionTable2WordActions,
      CorrectionTable3Actions,
      FinalWordActions,
      FinalVerbActions,
      FinalSegmentActions,
  };
  return kGroups;
}

LateAction LateActionFor(LateTable table, std::uint8_t code) {
  const LateActionRow* row = TheRegistry().rows[static_cast<int>(table)][code];
  return row != nullptr ? row->action : nullptr;
}

const char* LateActionName(LateTable table, std::uint8_t code) {
  const LateActionRow* row = TheRegistry().rows[static_cast<int>(table)][code];
  return row != nullptr ? row->name : nullptr;
}

const std::vector<std::string>& LateActionFaults() { return TheRegistry().faults; }

RuleNext RunLateAction(LateTable table, CParser& parser, const PassMatch& m, bool words_current,
                       bool& leaves_current) {
  const LateAction action = LateActionFor(table, m.row->action);
  // A code with no registered action falls back to the generic replacement.
  if (action == nullptr) return RuleNext::Generic();
  kit::Roles r(parser, m.start, m.end, m.first_word, m.last_word, m.prev_word, leaves_current, words_current);
  r.pattern = m.row->pattern;
  r.replacement = m.row->ReplacementFor(parser.dicsys);
  return action(r);
}

}  // namespace qx::parser
