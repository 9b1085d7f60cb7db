// The replies and the yes/no answers on sentences whose words carry the
// shipped lexicon's classes, with the tags the earlier rules leave them, where
// a case file cannot say it: several sentences in a row, the fields an action
// sets, words beyond the sentence. The printed answers of single sentences are
// in data/answers/replies.cases and yes_no_classes.cases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/driver/class_bits.h"
#include "rules/tables/reply_tables.h"
#include "rules/tables/yes_no_tables.h"
#include "tests/rules/phrase_clause_fixture.h"

namespace {

using qx::rules::RuleTable;
using qxtest::ActionTest;

// Transcription guard: the auxiliary table, the size table and the situation
// tables are complete.
TEST(AnswerTables, RowCounts) {
  EXPECT_EQ(qx::rules::kTagQuestionRows.size(), 20u);
  int first_person = 0;
  for (const auto& row : qx::rules::kTagQuestionRows) first_person += row.first_person ? 1 : 0;
  EXPECT_EQ(first_person, 8);
  EXPECT_EQ(qx::rules::kSizeRows.size(), 8u);
  int no = 0;
  for (const auto& row : qx::rules::kSizeRows) no += row.no ? 1 : 0;
  EXPECT_EQ(no, 4);
  EXPECT_EQ(qx::rules::SituationRowCount(195), 3u);
  EXPECT_EQ(qx::rules::SituationRowCount(196), 9u);
  EXPECT_EQ(qx::rules::SituationRowCount(197), 8u);
}

// Every reply and yes/no code has its action, in the word table only.
TEST(AnswerTables, CodesHaveActions) {
  const int reply_codes[] = {20,  31,  40,  137, 152, 172, 182, 192, 195, 196,
                             197, 198, 199, 200, 201, 202, 203, 204, 205, 208};
  const int yes_no_codes[] = {214, 228, 229, 230, 231, 232, 233, 239, 240, 241};
  ASSERT_EQ(qx::rules::ReplyActions().size(), std::size(reply_codes));
  ASSERT_EQ(qx::rules::YesNoActions().size(), std::size(yes_no_codes));
  for (std::size_t i = 0; i < std::size(reply_codes); ++i) {
    EXPECT_EQ(qx::rules::ReplyActions()[i].code, reply_codes[i]);
    EXPECT_EQ(qx::rules::ReplyActions()[i].table, RuleTable::kWord);
  }
  for (std::size_t i = 0; i < std::size(yes_no_codes); ++i) {
    EXPECT_EQ(qx::rules::YesNoActions()[i].code, yes_no_codes[i]);
    EXPECT_EQ(qx::rules::YesNoActions()[i].table, RuleTable::kWord);
  }
}

// The nouns of a yes/no question get the flags that the size and class
// answers read, by the classes of their articles in the shipped lexicon.
TEST_F(ActionTest, NounsGetTheFlagsOfTheirClasses) {
  namespace flags = qx::rules::flags;
  const struct {
    const char* noun;
    std::vector<int> flags;
  } cases[] = {
      {"ant", {flags::kAnimateNoun, flags::kInsectNoun, flags::kLivingBeingNoun}},
      {"dog", {flags::kAnimateNoun, flags::kLivingBeingNoun}},
      {"teacher", {flags::kAnimateNoun, flags::kLivingBeingNoun}},
      {"kitchen", {flags::kShipRoomOrBuildingNoun}},
      {"table", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noun);
    Sentence(std::string(c.noun) + "/N", '?');
    Run(RuleTable::kWord, 187, 1);
    std::vector<int> set;
    for (int flag = 1; flag <= 32; ++flag) {
      if (qx::rules::RuleFlag(*W(1), flag) != 0) set.push_back(flag);
    }
    EXPECT_EQ(set, c.flags);
  }
}

// A short dialogue appends one topic line per logged situation, in order.
TEST_F(ActionTest, AnswerLogAfterADialogue) {
  Sentence("is/X the/T door/N closed/E");
  Run(RuleTable::kWord, 197, 1);
  Sentence("is/X the/T man/N without/P work/N");
  Run(RuleTable::kWord, 195, 1);
  Sentence("can/U birds/N fly/V");
  Run(RuleTable::kWord, 240, 1);
  Sentence("has/Y the/T man/N drunk/F wine/N");
  Run(RuleTable::kWord, 200, 1);
  EXPECT_EQ(Log(), "closure of building or entrance\nProbably unemployed\ndrinking alcohol\n");
  EXPECT_EQ(g_output_file, nullptr) << "no stream stays open between actions";
}

// Let's: the word after it was first read as a verb.
TEST_F(ActionTest, LetsGo) {
  Sentence("let's/I go/V", '\n');
  W(2)->prev_tag = 'V';
  Run(RuleTable::kWord, 40, 1);
  EXPECT_EQ(Events(), "text:OK, let's go.");
}

// We, you and they make the verb after them plural, of their person.
TEST_F(ActionTest, PluralSubjects) {
  for (auto [subject, person] : {std::pair{"we", 1}, std::pair{"you", 2}, std::pair{"they", 3}}) {
    Sentence(std::string(subject) + "/R walk/V", '.');
    Run(RuleTable::kWord, 137, 1);
    EXPECT_EQ(W(2)->number, 1) << subject;
    EXPECT_EQ(W(2)->person, person) << subject;
  }
}

// A mountain stream is a river, a mountain pass a road.
TEST_F(ActionTest, MountainStreamAndPass) {
  Sentence("the/T mountain/N stream/Z", '.');
  Run(RuleTable::kWord, 192, 1);
  EXPECT_EQ(W(2)->tag, 'A');
  EXPECT_EQ(W(3)->tag, 'N');
  EXPECT_TRUE(qx::rules::Has(W(3)->egram, qx::rules::classes::kRiver));
  EXPECT_FALSE(qx::rules::Has(W(3)->egram, qx::rules::classes::kMovement));
}

// The answers that reach far beyond the match find no word there: nothing
// prints and nothing is read past the sentence.
TEST_F(ActionTest, NeighboursBeyondTheSentenceAreNoWord) {
  Sentence("john/N lives/V in/P london/N");
  Force(RuleTable::kWord, 208, 1, 4);
  Force(RuleTable::kWord, 203, 1, 4);
  Force(RuleTable::kWord, 205, 1, 4);
  EXPECT_EQ(Events(), "");
}

}  // namespace
