// The answer tables and rows of the fact, persona and phrase answer groups,
// and a stored answer file larger than any buffer a reader might give it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "rules/driver/rule_action.h"
#include "rules/tables/fact_tables.h"
#include "tests/rules/answer_case_runner.h"

namespace {

using qx::rules::ActionRow;
using qx::rules::RuleTable;

// Transcription guard: the fact tables hold the rows written down for them.
TEST(AnswerTables, HaveTheirRows) {
  EXPECT_EQ(qx::rules::facts::PlaceRows().size(), 39u);
  EXPECT_EQ(qx::rules::facts::CurrencyRows().size(), 12u);
  EXPECT_EQ(qx::rules::facts::HeadsOfState().size(), 10u);
}

TEST(AnswerRows, EachGroupHasItsCodesOnceInItsTable) {
  struct Group {
    std::span<const ActionRow> rows;
    RuleTable table;
    std::size_t count;
    int code_sum;
  } groups[] = {
      // 210, 211, 212, 216, 219, 221, 222, 223, 226, 227, 234, 236
      {qx::rules::FactActions(), RuleTable::kWord, 12, 2657},
      // 213, 215, 224, 225, 235, 237, 238, 242, 243
      {qx::rules::PersonaActions(), RuleTable::kWord, 9, 2072},
      // 125-140, 141-159, 160-187 without 188-190, and 191, 204, 219, 227, 233, 234, 237
      {qx::rules::PhraseAnswerActions(), RuleTable::kPhrase, 70, 2120 + 2850 + 4858 + 1545},
  };
  for (const Group& g : groups) {
    std::set<int> codes;
    int sum = 0;
    for (const ActionRow& row : g.rows) {
      EXPECT_EQ(row.table, g.table) << row.code;
      EXPECT_TRUE(codes.insert(row.code).second) << "code " << int(row.code) << " twice";
      EXPECT_NE(row.action, nullptr);
      sum += row.code;
    }
    EXPECT_EQ(g.rows.size(), g.count);
    EXPECT_EQ(sum, g.code_sum);
  }
}

TEST(AnswerRows, NoTwoGroupsClaimOneCodeOfOneTable) {
  std::set<std::pair<int, int>> seen;
  for (auto group : qx::rules::ActionGroups()) {
    for (const ActionRow& row : group()) {
      EXPECT_TRUE(seen.insert({static_cast<int>(row.table), row.code}).second) << int(row.code);
    }
  }
}

TEST(StoredUserData, AFileLargerThanAnyBufferIsPrintedWhole) {
  std::string big;
  for (int i = 0; big.size() < 200000; ++i) big += "line " + std::to_string(i) + " with %s and %n\n";
  qx::test::AnswerCase c;
  c.table = RuleTable::kWord;
  c.code = 210;
  c.ask = "Who is my father?";
  c.files = {{"father.txt", big}};
  auto o = qx::test::RunAnswerCase(c);
  ASSERT_TRUE(o.ok) << o.error;
  EXPECT_TRUE(o.fired) << o.codes;
  EXPECT_EQ(o.out, "You told me that saying: " + big + "\n");
}

}  // namespace

namespace {

// The rules of these codes consume their words: no answer, no file, and the
// scan goes on after the match.
TEST(PhraseAnswers, CodesWithoutAnAnswerOnlyConsumeTheMatch) {
  for (int code : {170, 173, 176, 179, 180, 182, 183, 184, 185, 186}) {
    qx::test::AnswerCase c;
    c.table = RuleTable::kPhrase;
    c.code = code;
    c.sentence = "* [ do/U you/R like/V me/M ] *";
    auto o = qx::test::RunAnswerCase(c);
    ASSERT_TRUE(o.ok) << code << ": " << o.error;
    EXPECT_EQ(o.out, "") << code;
    EXPECT_TRUE(o.voices.empty()) << code;
    EXPECT_FALSE(o.log_created) << code;
    EXPECT_EQ(o.result, "after") << code;
  }
}

// The same codes on the real questions that reach them on the shipped
// lexicon (the others no real question reaches): they fire and say nothing.
TEST(PhraseAnswers, CodesWithoutAnAnswerSayNothingOnRealQuestions) {
  const std::pair<int, const char*> asked[] = {{170, "Where is my key?"},
                                               {173, "What colour is the water?"},
                                               {176, "Where do you usually sleep?"},
                                               {179, "What do you want to read?"}};
  for (const auto& [code, question] : asked) {
    qx::test::AnswerCase c;
    c.table = RuleTable::kPhrase;
    c.code = code;
    c.ask = question;
    auto o = qx::test::RunAnswerCase(c);
    ASSERT_TRUE(o.ok) << code << ": " << o.error;
    EXPECT_TRUE(o.fired) << code << ": " << o.codes;
    EXPECT_EQ(o.out, "") << code;
    EXPECT_TRUE(o.voices.empty()) << code;
    EXPECT_FALSE(o.log_created) << code;
  }
}

}  // namespace
