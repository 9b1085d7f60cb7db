// The dispatch of the sentence rules by (table, code).
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "rules/driver/action_dispatch.h"
#include "rules/tables/sentence_tables.h"

namespace {

using qx::rules::DispatchFor;
using qx::rules::DispatchKind;
using qx::rules::IsCodeWithoutAction;
using qx::rules::RuleTable;

// "32, 44, 94-96, 238+" as a set of codes.
std::set<int> CodeList(const std::string& text) {
  std::set<int> codes;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const int lo = std::stoi(item);
    int hi = lo;
    if (item.find('+') != std::string::npos) hi = 255;
    if (const std::size_t dash = item.find('-'); dash != std::string::npos)
      hi = std::stoi(item.substr(dash + 1));
    for (int c = lo; c <= hi; ++c) codes.insert(c);
  }
  return codes;
}

TEST(Dispatch, TheCodesWithoutAnActionAreExactlyTheListedOnes) {
  const struct {
    RuleTable table;
    const char* codes;
  } kLists[] = {
      {RuleTable::kWord, "32, 44, 51, 73, 94-96, 106, 107, 114, 121-127, 131-135, 173, 217, 218, 245-254"},
      {RuleTable::kPhrase,
       "17, 36, 54, 56, 59, 60, 64, 65, 67, 70, 74, 75, 81, 83, 88, 89, 92, 93, 100-107, 112, 113, 115-117, "
       "119, 123, 124, 188-190, 192-203, 205-218, 220-226, 228-232, 235, 236, 238+"},
      {RuleTable::kClause, "4, 5, 12, 17, 21, 37-39, 41-47, 49, 52, 53, 57, 58, 60-70, 72, 78+"},
  };
  for (const auto& list : kLists) {
    const std::set<int> expected = CodeList(list.codes);
    std::set<int> carried;
    for (const PATTERN_RULE* r = qx::rules::RowsOf(list.table); r->pattern != nullptr; ++r)
      carried.insert(r->action);
    for (int code = 0; code < 256; ++code) {
      SCOPED_TRACE(std::string(qx::rules::NameOf(list.table)) + " code " + std::to_string(code));
      const auto c = static_cast<std::uint8_t>(code);
      EXPECT_EQ(IsCodeWithoutAction(list.table, c), expected.count(code) == 1);
      // Code 0 and the listed codes take the generic replacement; every
      // other code that a row carries runs its action.
      const DispatchKind kind = DispatchFor(list.table, c).kind;
      if (code == 0 || expected.count(code) == 1) {
        EXPECT_EQ(kind, DispatchKind::kGeneric);
      } else if (carried.count(code) == 1) {
        EXPECT_EQ(kind, DispatchKind::kAction);
        EXPECT_NE(DispatchFor(list.table, c).action, nullptr);
      }
    }
  }
}

TEST(Dispatch, NoCodeHasTwoActionsInOneTableAndEveryActionHasItsRows) {
  // A code given twice, an action for a code without one, or an action that
  // no row of its table can reach.
  for (const std::string& fault : qx::rules::DispatchFaults()) ADD_FAILURE() << fault;
  std::set<std::pair<int, int>> seen;
  for (auto group : qx::rules::ActionGroups()) {
    for (const qx::rules::ActionRow& row : group()) {
      EXPECT_TRUE(seen.insert({static_cast<int>(row.table), row.code}).second)
          << qx::rules::NameOf(row.table) << " code " << int{row.code};
      EXPECT_EQ(DispatchFor(row.table, row.code).action, row.action);
    }
  }
}

TEST(Dispatch, TheWordAndPhraseTablesKeepTheirSharedCodesApart) {
  // The word and phrase tables share these codes with different actions.
  for (int code : {204, 219, 227, 233, 234, 237}) {
    const auto c = static_cast<std::uint8_t>(code);
    const qx::rules::DispatchEntry& word = DispatchFor(RuleTable::kWord, c);
    const qx::rules::DispatchEntry& phrase = DispatchFor(RuleTable::kPhrase, c);
    EXPECT_EQ(word.kind, DispatchKind::kAction) << code;
    EXPECT_EQ(phrase.kind, DispatchKind::kAction) << code;
    EXPECT_NE(word.action, phrase.action) << code;
  }
}

}  // namespace
