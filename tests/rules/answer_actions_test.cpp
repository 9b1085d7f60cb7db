// The replies and the yes/no answers on sentences whose words carry the
// shipped lexicon's classes, with the tags the earlier rules leave them:
// exact printed text, voice files with their pauses, and the answer log.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/class_bits.h"
#include "rules/reply_tables.h"
#include "rules/yes_no_tables.h"
#include "tests/rules/phrase_clause_fixture.h"

namespace {

using qx::rules::RuleTable;
using qxtest::ActionTest;
using qxtest::Wd;
namespace flags = qx::rules::flags;

const std::string kFollowUp(const std::string& word) {
  return "If you have another question or comment about " + word +
         ", \nI will answer it later, if you ask me.\n";
}

struct AnswerCase {
  const char* name;
  std::vector<Wd> words;
  int code;
  int start;                                         // entry where the row matches
  std::string events;                                // what the console saw, joined by '|'
  std::string log;                                   // the answer log afterwards ("<none>": not created)
  short final = '?';                                 // the sentence's final character
  std::vector<std::pair<int, int>> rule_flags = {};  // (entry, flag) set before the match
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerCases : public ActionTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerCases, PrintsPlaysAndLogs) {
  const AnswerCase& c = GetParam();
  Sentence(c.words, c.final);
  for (auto [entry, flag] : c.rule_flags) qx::rules::RuleFlag(*W(entry), flag) = 1;
  EXPECT_EQ(Run(RuleTable::kWord, c.code, c.start), qx::rules::ActionResult::kContinue);
  EXPECT_EQ(start_, end_) << "the scan goes on after the match";
  EXPECT_EQ(Events(), c.events);
  EXPECT_EQ(Log(), c.log);
}

std::string Name(const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; }

// Tag questions, one-line replies, the situation log and the earlier clause.
INSTANTIATE_TEST_SUITE_P(
    Replies, AnswerCases,
    ::testing::Values(
        AnswerCase{"AreYouHappy",
                   {{"you", 'R'}, {"are", 'X'}, {"happy", 'A'}, {",", ','}, {"aren't", 'X'}, {"you", 'R'}},
                   20,
                   3,
                   "text:Yes, I am  happy.\n|voice:yes.mp3|pause:1300",
                   "<none>"},
        AnswerCase{"CanHeSwim",
                   {{"he", 'R'}, {"can", 'U'}, {"swim", 'V'}, {",", ','}, {"can", 'U'}, {"he", 'R'}},
                   20,
                   3,
                   "text:No,  he can't.\n|voice:no.mp3|pause:1300",
                   "<none>"},
        AnswerCase{"CanTIAnswersYou",
                   {{"i", 'R'}, {"can", 'U'}, {"swim", 'V'}, {",", ','}, {"can't", 'U'}, {"i", 'R'}},
                   20,
                   3,
                   "text:Yes, you can.\n|voice:yes.mp3|pause:1300",
                   "<none>"},
        AnswerCase{"IsntItNotAQuestion",
                   {{"it", 'R'}, {"is", 'X'}, {"cold", 'A'}, {",", ','}, {"isn't", 'X'}, {"it", 'R'}},
                   20,
                   3,
                   "",
                   "<none>",
                   '.'},
        AnswerCase{"HowDoWe",
                   {{"how", 'Q'}, {"can", 'U'}, {"we", 'R'}, {"help", 'V'}, {"you", 'R'}},
                   31,
                   1,
                   "text:I have not decided yet how you can help.\n",
                   "<none>"},
        AnswerCase{"HowDoTheyHelpHim",
                   {{"how", 'Q'}, {"can", 'U'}, {"they", 'R'}, {"help", 'V'}, {"him", 'O'}},
                   31,
                   1,
                   "text:I must think how they can help him.\n",
                   "<none>"},
        AnswerCase{"ItRains",
                   {{"it", 'R'}, {"rains", 'V'}},
                   137,
                   1,
                   "text:Do you have an umbrella?\n",
                   "<none>",
                   '.'},
        AnswerCase{"ItNeverRains",
                   {{"it", 'R'}, {"never", 'D'}, {"rains", 'V'}},
                   137,
                   1,
                   "text:From where do you get water when it is so dry?\n",
                   "<none>",
                   '.'},
        AnswerCase{
            "ItSnows", {{"it", 'R'}, {"snows", 'V'}}, 137, 1, "text:Are you going skiing?\n", "<none>", '.'},
        AnswerCase{"ItNeverSnows",
                   {{"it", 'R'}, {"never", 'D'}, {"snows", 'V'}},
                   137,
                   1,
                   "text:Are you living in the warm south?\n",
                   "<none>",
                   '.'},
        AnswerCase{"DidMarySing",
                   {{"did", 'h'}, {"mary", 'N'}, {"sing", 'V'}},
                   152,
                   1,
                   "text:I don't know for sure.\n|voice:dontknow.mp3|pause:2500",
                   "<none>"},
        AnswerCase{"IAmYourTeacher",
                   {{"i", 'R'}, {"am", 'X'}, {"your", 'M'}, {"teacher", 'N'}},
                   172,
                   1,
                   "text:You are your teacher indeed.\n",
                   "<none>",
                   '.'},
        AnswerCase{"SheIsMyTeacher",
                   {{"she", 'R'}, {"is", 'X'}, {"my", 'M'}, {"teacher", 'N'}},
                   172,
                   1,
                   "text:she  is my teacher indeed.\n",
                   "<none>",
                   '.'},
        AnswerCase{"YesToAnAdverb",
                   {{"quite", 'D'}, {"so", 'J'}, {"my", 'M'}},
                   192,
                   1,
                   "text:Yes, quite.\n|voice:yes.mp3|pause:1300",
                   "<none>"},
        AnswerCase{"TheDoorClosed",
                   {{"is", 'X'}, {"the", 'T'}, {"door", 'N'}, {"closed", 'E'}},
                   197,
                   1,
                   "text:I don't know whether something is closed.\n|voice:dontknow.mp3|pause:2500|text:" +
                       kFollowUp("closed"),
                   "closure of building or entrance\n"},
        AnswerCase{"TheDoorLeftAjar",
                   {{"is", 'X'}, {"the", 'T'}, {"door", 'N'}, {"open", 'A'}},
                   197,
                   1,
                   "text:I don't know whether something is open.\n|voice:dontknow.mp3|pause:2500|text:" +
                       kFollowUp("open"),
                   "Opening of building or entrance\n"},
        AnswerCase{"DoNotAnswerStillOpensTheLog",
                   {{"is", 'X'}, {"the", 'T'}, {"door", 'N'}, {"closed", 'E'}},
                   197,
                   1,
                   "",
                   "",
                   '?',
                   {{1, flags::kDoNotAnswer}}},
        AnswerCase{"StatementOpensTheLog",
                   {{"is", 'X'}, {"the", 'T'}, {"door", 'N'}, {"closed", 'E'}},
                   197,
                   1,
                   "",
                   "",
                   '.'},
        AnswerCase{"TheManWithoutWork",
                   {{"is", 'X'}, {"the", 'T'}, {"man", 'N'}, {"without", 'P'}, {"work", 'N'}},
                   195,
                   1,
                   "text:I think probably without work.\n" + kFollowUp("work"),
                   "Probably unemployed\n"},
        AnswerCase{"TheManDrankWine",
                   {{"has", 'Y'}, {"the", 'T'}, {"man", 'N'}, {"drunk", 'F'}, {"wine", 'N'}},
                   200,
                   1,
                   "text:One has drunk wine.\n",
                   "drinking alcohol\n"},
        AnswerCase{"TheDogDrankWater",
                   {{"has", 'Y'}, {"the", 'T'}, {"dog", 'N'}, {"drunk", 'F'}, {"water", 'N'}},
                   200,
                   1,
                   "text:One has drunk water.\n",
                   "thirsty\n"},
        AnswerCase{"TheBoyLivesInLondon",
                   {{"does", 'X'}, {"the", 'T'}, {"boy", 'N'}, {"live", 'V'}, {"in", 'P'}, {"london", 'N'}},
                   202,
                   1,
                   "text:One is living in London.\n",
                   "human residence\n"},
        AnswerCase{"WhereDoesJohnLive",
                   {{"john", 'N'},
                    {"lives", 'V'},
                    {"in", 'P'},
                    {"london", 'N'},
                    {";", ';'},
                    {"where", 'Q'},
                    {"does", 'X'},
                    {"john", 'N'},
                    {"live", 'V'}},
                   201,
                   1,
                   "text:in London.\n",
                   "<none>"}),
    Name);

// Yes/no reasoning over the classes of real nouns.
INSTANTIATE_TEST_SUITE_P(
    YesNo, AnswerCases,
    ::testing::Values(
        AnswerCase{
            "AntSmallerThanDog",
            {{"is", 'X'}, {"the", 'T'}, {"ant", 'N'}, {"smaller", 'A'}, {"than"}, {"the", 'T'}, {"dog", 'N'}},
            233,
            3,
            "text:\n Yes, the ant is smaller than the dog.\n",
            "<none>",
            '?',
            {{3, flags::kInsectNoun}, {7, flags::kLivingBeingNoun}}},
        AnswerCase{
            "AntBiggerThanDog",
            {{"is", 'X'}, {"the", 'T'}, {"ant", 'N'}, {"bigger", 'A'}, {"than"}, {"the", 'T'}, {"dog", 'N'}},
            233,
            3,
            "text:\n No, the dog is bigger than the ant.\n|voice:no.mp3|pause:1200",
            "<none>",
            '?',
            {{3, flags::kInsectNoun}, {7, flags::kLivingBeingNoun}}},
        AnswerCase{
            "ShipBiggerThanDog",
            {{"is", 'X'}, {"the", 'T'}, {"ship", 'N'}, {"bigger", 'A'}, {"than"}, {"the", 'T'}, {"dog", 'N'}},
            233,
            3,
            "text:\n Yes, the ship is bigger than the dog.\n",
            "<none>",
            '?',
            {{3, flags::kShipRoomOrBuildingNoun}, {7, flags::kLivingBeingNoun}}},
        AnswerCase{
            "DogSmallerThanAnt",
            {{"is", 'X'}, {"the", 'T'}, {"dog", 'N'}, {"smaller", 'A'}, {"than"}, {"the", 'T'}, {"ant", 'N'}},
            233,
            3,
            "text:\n No, the dog is bigger than the ant.\n|voice:no.mp3|pause:1200",
            "<none>",
            '?',
            {{3, flags::kLivingBeingNoun}, {7, flags::kInsectNoun}}},
        AnswerCase{"SizesNotAQuestion",
                   {{"the", 'T'}, {"ant", 'N'}, {"smaller", 'A'}, {"than"}, {"the", 'T'}, {"dog", 'N'}},
                   233,
                   2,
                   "",
                   "<none>",
                   '.',
                   {{2, flags::kInsectNoun}, {6, flags::kLivingBeingNoun}}},
        AnswerCase{"AreYouAWoman",
                   {{"are", 'X'}, {"you", 'R'}, {"a", 'T'}, {"woman", 'N'}},
                   241,
                   1,
                   "text:Yes, I am woman.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsLondonATown",
                   {{"is", 'X'}, {"london", 'N'}, {"a", 'T'}, {"town", 'N'}},
                   241,
                   1,
                   "text:Yes, London is town.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsARoseAFlower",
                   {{"is", 'X'}, {"a", 'T'}, {"rose", 'N'}, {"a", 'T'}, {"flower", 'N'}},
                   241,
                   1,
                   "text:Yes, a rose is flower.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsTheManAWoman",
                   {{"is", 'X'}, {"the", 'T'}, {"man", 'N'}, {"a", 'T'}, {"woman", 'N'}},
                   241,
                   1,
                   "text:No, the man cannot be woman.\n|voice:no.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsTheMotherAWoman",
                   {{"is", 'X'}, {"the", 'T'}, {"mother", 'N'}, {"a", 'T'}, {"woman", 'N'}},
                   241,
                   1,
                   "text:Yes, the mother is woman.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsTheFatherAWoman",
                   {{"is", 'X'}, {"the", 'T'}, {"father", 'N'}, {"a", 'T'}, {"woman", 'N'}},
                   241,
                   1,
                   "text:No, the father cannot be woman.\n|voice:no.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"IsParisAMountain",
                   {{"is", 'X'}, {"paris", 'N'}, {"a", 'T'}, {"mountain", 'N'}},
                   241,
                   1,
                   "text:No, Paris cannot be mountain.\n|voice:no.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"HasTheManAWife",
                   {{"has", 'Y'}, {"the", 'T'}, {"man", 'N'}, {"a", 'T'}, {"woman", 'N'}},
                   241,
                   1,
                   "text:Perhaps the man has woman.\n|voice:perhaps.mp3|pause:1700",
                   "<none>"},
        AnswerCase{"HasTheManACar",
                   {{"has", 'Y'}, {"the", 'T'}, {"man", 'N'}, {"a", 'T'}, {"car", 'N'}},
                   241,
                   1,
                   "text:Yes, the man has car.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{
            "HasTheManJewels",
            {{"has", 'Y'}, {"the", 'T'}, {"man", 'N'}, {"jewels", 'N'}},
            231,
            1,
            "text:Probably, man has not jewels.\n|voice:probably.mp3|pause:1300|text:Probably, the jewels is "
            "man.\n|voice:probably.mp3|pause:1300",
            "<none>"},
        AnswerCase{"SheHasJewels",
                   {{"she", 'R'}, {"has", 'Y'}, {"jewels", 'N'}},
                   230,
                   1,
                   "text:Yes, she has jewels. \n|voice:yes.mp3|pause:1200|text:" + kFollowUp("jewels"),
                   "<none>"},
        AnswerCase{"CanBirdsFly",
                   {{"can", 'U'}, {"birds", 'N'}, {"fly", 'V'}},
                   240,
                   1,
                   "text:Yes,  birds can fly.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"CanDogsFly",
                   {{"can", 'U'}, {"dogs", 'N'}, {"fly", 'V'}},
                   240,
                   1,
                   "text:Probably,  dogs can not fly.\n|voice:probably.mp3|pause:1300",
                   "<none>"},
        AnswerCase{"CanMaryWalk",
                   {{"can", 'U'}, {"mary", 'N'}, {"walk", 'V'}},
                   228,
                   1,
                   "text:Yes, Mary can walk.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"CanARoomThink",
                   {{"can", 'U'}, {"room", 'N'}, {"think", 'V'}},
                   228,
                   1,
                   "text:I don't know whether room can think.\n|voice:dontknow.mp3|pause:2500",
                   "<none>"},
        AnswerCase{"CanTheGirlSing",
                   {{"can", 'U'}, {"the", 'T'}, {"girl", 'N'}, {"sing", 'V'}},
                   229,
                   1,
                   "text:I am not sure whether the girl can sing.\n|voice:dontknow.mp3|pause:2500",
                   "<none>"},
        AnswerCase{"AreMenStupid",
                   {{"men", 'N'}, {"stupid", 'A'}},
                   214,
                   1,
                   "text:Perhaps. Some people are stupid.\n|voice:perhaps.mp3|pause:1700",
                   "<none>"},
        AnswerCase{"AreMenMortal",
                   {{"men", 'N'}, {"mortal", 'A'}},
                   214,
                   1,
                   "text:Yes. All people are mortal.\n|voice:yes.mp3|pause:1200",
                   "<none>"},
        AnswerCase{"AreDogsStupid",
                   {{"dogs", 'N'}, {"stupid", 'A'}},
                   214,
                   1,
                   "text:I don't know if animals can be stupid.\n|voice:dontknow.mp3|pause:2500",
                   "<none>"}),
    Name);

// The auxiliary table, the size table and the situation tables are complete.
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

// A short dialogue appends one topic line per logged situation, in order.
TEST_F(ActionTest, AnswerLogAfterADialogue) {
  Sentence({{"is", 'X'}, {"the", 'T'}, {"door", 'N'}, {"closed", 'E'}});
  Run(RuleTable::kWord, 197, 1);
  Sentence({{"is", 'X'}, {"the", 'T'}, {"man", 'N'}, {"without", 'P'}, {"work", 'N'}});
  Run(RuleTable::kWord, 195, 1);
  Sentence({{"can", 'U'}, {"birds", 'N'}, {"fly", 'V'}});
  Run(RuleTable::kWord, 240, 1);
  Sentence({{"has", 'Y'}, {"the", 'T'}, {"man", 'N'}, {"drunk", 'F'}, {"wine", 'N'}});
  Run(RuleTable::kWord, 200, 1);
  EXPECT_EQ(Log(), "closure of building or entrance\nProbably unemployed\ndrinking alcohol\n");
  EXPECT_EQ(g_output_file, nullptr) << "no stream stays open between actions";
}

// Let's: the word after it was first read as a verb.
TEST_F(ActionTest, LetsGo) {
  Sentence({{"let's", 'I'}, {"go", 'V'}}, '\n');
  W(2)->prev_tag = 'V';
  Run(RuleTable::kWord, 40, 1);
  EXPECT_EQ(Events(), "text:OK, let's go.");
}

// We, you and they make the verb after them plural, of their person.
TEST_F(ActionTest, PluralSubjects) {
  for (auto [subject, person] : {std::pair{"we", 1}, std::pair{"you", 2}, std::pair{"they", 3}}) {
    Sentence({{subject, 'R'}, {"walk", 'V'}}, '.');
    Run(RuleTable::kWord, 137, 1);
    EXPECT_EQ(W(2)->number, 1) << subject;
    EXPECT_EQ(W(2)->person, person) << subject;
  }
}

// A mountain stream is a river, a mountain pass a road.
TEST_F(ActionTest, MountainStreamAndPass) {
  Sentence({{"the", 'T'}, {"mountain", 'N'}, {"stream", 'Z'}}, '.');
  Run(RuleTable::kWord, 192, 1);
  EXPECT_EQ(W(2)->tag, 'A');
  EXPECT_EQ(W(3)->tag, 'N');
  EXPECT_TRUE(qx::rules::Has(W(3)->egram, qx::rules::classes::kRiver));
  EXPECT_FALSE(qx::rules::Has(W(3)->egram, qx::rules::classes::kMovement));
}

// The answers that reach far beyond the match find no word there: nothing
// prints and nothing is read past the sentence.
TEST_F(ActionTest, NeighboursBeyondTheSentenceAreNoWord) {
  Sentence({{"john", 'N'}, {"lives", 'V'}, {"in", 'P'}, {"london", 'N'}});
  Force(RuleTable::kWord, 208, 1, 4);
  Force(RuleTable::kWord, 203, 1, 4);
  Force(RuleTable::kWord, 205, 1, 4);
  EXPECT_EQ(Events(), "");
}

}  // namespace
