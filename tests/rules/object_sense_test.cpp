// The verb-object and noun-phrase senses: the small sense actions, the
// adjective-noun tests and the two lexicons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/object_sense_data.h"
#include "rules/sense_effects.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

// Transcription guard: the sense tables' row counts; every change is well formed.
TEST(ObjectSenseTables, HaveTheirRowCountsAndWellFormedChanges) {
  EXPECT_EQ(qx::rules::object_sense::AdjectiveNounRows().size(), 17u);
  EXPECT_EQ(qx::rules::object_sense::VerbObjectRows().size(), 73u);
  EXPECT_EQ(qx::rules::object_sense::NounPhraseRows().size(), 34u);
  for (auto rows : {qx::rules::object_sense::AdjectiveNounRows(), qx::rules::object_sense::VerbObjectRows(),
                    qx::rules::object_sense::NounPhraseRows()}) {
    for (const auto& row : rows) EXPECT_TRUE(qx::rules::sense::ChangeIsValid(row.change)) << row.change;
  }
}

TEST(ObjectSenseTables, EveryActionHasItsWordRow) {
  auto actions = qx::rules::ObjectSenseActions();
  EXPECT_EQ(actions.size(), 37u);  // 35 sense actions and the two lexicons
  std::set<int> codes;
  for (const auto& a : actions) {
    EXPECT_EQ(a.table, qx::rules::RuleTable::kWord);
    codes.insert(a.code);
    bool used = false;
    for (int row = 0; g_word_rules[row].pattern != nullptr; ++row) used |= g_word_rules[row].action == a.code;
    EXPECT_TRUE(used) << int(a.code);
  }
  EXPECT_EQ(codes.size(), actions.size());
  EXPECT_EQ(codes.count(152), 0u);  // replies
  EXPECT_EQ(codes.count(172), 0u);
}

struct ObjectCase {
  const char* name;
  int row;
  std::string words;
  const char* target;
  const char* bits;
};

class ObjectSense : public WordRuleTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectSense, ReadsTheWordByItsNeighbour) {
  const ObjectCase& c = GetParam();
  Sentence(c.words);
  EXPECT_FALSE(RunWordRow(c.row).empty()) << "the row does not match";
  EXPECT_EQ(Bits(Word(c.target)), c.bits);
}

const ObjectCase kObjectCases[] = {
    {"C138PersonObjectNoChange", 553, "saw/V the/T man/N,E1.10 .", "saw", ""},
    {"C139PanACritic", 554, "panned/E the/T critic/N,E1.10 .", "panned", "E1:11 E3:5"},
    {"C139PanAThing", 554, "panned/E gold/N .", "panned", ""},
    {"C143MugATourist", 555, "mugged/E a/T tourist/N,E1.10 .", "mugged", "E4:0"},
    {"C145MugUpScience", 557, "mug/V physics/N,E5.12 .", "mug", "E2:30"},
    {"C146MugUpALanguage", 558, "mugged/E French/N,E5.13 .", "mugged", "E2:30"},
    {"C147PersonFired", 559, "he/R,E1.10 was/X fired/E,E4.29 .", "fired", "E2:12 E5:21"},
    {"C147PersonSacked", 559, "she/R,E1.10 sacked/E,E4.0 .", "sacked", "E2:12 E5:21"},
    {"C147FoodBloated", 559, "cow/N,E1.2 bloated/E .", "bloated", "E2:12 E3:3"},
    {"C147SportCourt", 559, "team/N,E4.13 court/e,E4.12,E5.11,E2.17 .", "court", "E3:20"},
    {"C148RaiseCattle", 560, "raised/E,E3.1 cattle/N,E3.6 .", "raised", "E2:30"},
    {"C148EatDates", 560, "ate/h,E5.18 dates/N,E3.29 .", "dates", "E4:2"},
    {"C149BroilFish", 561, "broiled/E fish/N,E1.2 .", "broiled", "E2:18"},
    {"C150PersonsCareer", 562, "he/R has/Y a/T career/N,E5.7 .", "career", ""},
    {"C150GroupsAct", 562, "army/N,E5.11 act/N .", "act", "E2:17"},
    {"C151WildGame", 563, "wild/A game/N,E3.27 .", "game", ""},
    {"C151BlueBloodAdjective", 563, "blue/A,E5.4 blood/N,E3.9 .", "blue", "E4:10"},
    {"C151BlueBloodNoun", 563, "blue/A,E5.4 blood/N,E3.9 .", "blood", "E1:10"},
    {"C151SourFace", 563, "sour/A face/N .", "sour", "E2:11 E3:5"},
    {"C151OfficersArms", 563, "officers/N,E3.11 arms/N,E3.9 .", "arms", "E4:29"},
    {"C153CheckAnEngine", 565, "checked/E the/T engine/N,E5.25 .", "checked", "E2:20"},
    {"C154DrinkPurl", 566, "drink/V,E5.15 purl/N,E3.2 .", "purl", ""},
    {"C155ConfineAThief", 567, "confine/V the/T thief/N,E1.10,E3.22 .", "confine", "E3:22 E4:12"},
    {"C156CrunchApples", 568, "crunch/V,E3.2 apples/N,E1.2 .", "crunch", ""},
    {"C157BloatWithBeans", 569, "bloats/V,E3.5,E3.1 beans/N,E1.3 .", "bloats", "E2:12 E2:18 E3:3"},
    {"C158FerretRabbits", 570, "ferreted/E,E3.6,E5.6,E2.20 rabbits/N,E3.6 .", "ferreted", "E5:3 E5:7"},
    {"C159FounderOfHorses", 571, "founder/N,E5.22 of/P horses/N,E3.6 .", "founder", "E5:28"},
    {"C159HorsesFounder", 571, "horses/N,E3.6 founder/N,E5.22 .", "founder", "E5:28"},
    {"C160DustATable", 572, "dusted/E the/T table/N,E6.4 .", "dusted", "E5:20"},
    {"C161GrowBirds", 573, "grow/V,E3.1 birds/N,E5.8 .", "grow", "E1:4"},
    {"C162GrowRoses", 574, "grows/V,E3.1 roses/N,E1.5 .", "grows", "E1:4"},
    {"C163FireAManager", 575, "fired/E,E4.29 the/T manager/N,E1.10 .", "fired", "E2:12 E5:21"},
    {"C163HailAHero", 575, "hailed/E him/M,E1.10 .", "hailed", "E2:10"},
    {"C163SackAClerk", 575, "sacked/E,E4.0 a/T clerk/N,E1.10 .", "sacked", "E2:12 E5:21"},
    {"C164HangASpy", 576, "hanged/E the/T spy/N,E1.10 .", "hanged", "E3:13"},
    {"C164HangAPicture", 576, "hanged/E the/T picture/N .", "hanged", ""},
    {"C165JugHerbs", 577, "jugged/E,E4.0 herbs/N,E1.4 .", "jugged", ""},
    {"C166LapMilk", 578, "lapped/E,E2.5 milk/N,E5.15 .", "lapped", "E5:15"},
    {"C167MasterALanguage", 579, "mastered/E,E3.11 French/N,E5.13 .", "mastered", "E2:30"},
    {"C168PersonIsAPansy", 580, "he/R,E1.10 is/X a/T pansy/N,E1.4 .", "pansy", "E1:1 E3:5"},
    {"C168PersonIsATope", 580, "he/R,E1.10 is/X tope/N,E4.12,E4.16 .", "tope", "E3:5"},
    {"C168PersonsDate", 580, "date/N,E1.10,E3.10 Monday/N,E3.29 .", "date", "E1:10"},
    {"C169ScaldFood", 581, "scalded/E milk/N,E1.2 .", "milk", "E1:2"},
    {"C170SeizeATown", 582, "seized/E Paris/N,E5.30 .", "Paris", "E5:30"},
    {"C171StewHerbs", 583, "stewed/E,E3.5,E2.11 herbs/N,E1.4 .", "stewed", ""},
    {"C174OnTheHoliday", 585, "on/P the/T holiday/N,E2.27,E4.5,E5.21 .", "holiday", "E2:27"},
    {"C174HolidayBeforeATimeWord", 585, "on/P the/T holiday/N,E2.27,E4.5,E5.21 Monday/N,E3.29 .", "holiday",
     "E4:5"},
    {"C174HolidayOf", 585, "on/P holiday/N,E2.27,E4.5,E5.21 of/P .", "holiday", "E5:21"},
    {"C174ByAir", 585, "by/P air/N,E3.28 .", "air", ""},
    {"C174InCharge", 585, "in/P charge/N,E3.14 .", "charge", ""},
    {"C174AtTheConvention", 585, "at/P the/T convention/N,E2.26 .", "convention", "E2:8 E5:11"},
    {"C175FireOnABirthday", 586, "fired/E,E4.29 birthday/N .", "fired", "E2:10 E2:12"},
    {"C175DateAThing", 586, "dated/E,E2.20 the/T letter/N .", "dated", ""},
    {"C191BatAnEyelid", 603, "bat/V an/T eyelid/N,E3.9 .", "bat", "E5:7"},
    {"C191BatABall", 603, "bat/V the/T ball/N .", "bat", "E2:22"},
    {"C191ReadABook", 603, "read/V the/T book/N .", "read", ""},
    {"C191PaveTheWay", 603, "paved/E the/T way/N,E5.17 .", "way", "E6:13"},
    {"C191PrepareTheGround", 603, "prepared/E the/T ground/N,E3.20 .", "ground", "E6:13"},
    {"C206TopATree", 618, "topped/E,E1.12 the/T tree/N,E3.10 .", "topped", "E2:14"},
    {"C206BreakTheLaw", 618, "broke/h,E2.9,E2.12 the/T law/N,E2.17,E3.31 .", "law", "E3:22"},
    {"C206HuntGame", 618, "hunted/E game/N,E3.27 .", "game", ""},
    {"C206StepOnToes", 618, "stepped/E,E5.7,E2.24 toe/N .", "stepped", "E2:11 E3:5"},
    {"C206EatFish", 618, "ate/h,E5.18 trout/N,E3.16,E1.25,E3.6 .", "trout", "E3:16"},
    {"C206PoseAsAPerson", 618, "posed/E,E1.19 him/M,E1.10 .", "posed", "E1:12 E2:28"},
    {"C206ScoreGoals", 618, "scored/E goals/N,E2.6 .", "goals", ""},
    {"C206PlantOfAFactory", 618, "built/E,E2.31 a/T plant/N,E1.4,E1.12 .", "plant", ""},
    {"C207OnLeave", 619, "on/P leave/N,E2.24 .", "leave", "E4:5"},
    {"C207InSpring", 619, "in/P spring/N,E3.12 .", "spring", ""},
    {"C207WaterSpring", 619, "water/N,E4.9 spring/N,E3.12,E3.29 .", "spring", ""},
    {"C207WildGame", 619, "wild/N game/N,E3.27 .", "game", ""},
    {"C207MeansOfTransport", 619, "means/N of/P travel/N,E5.7 .", "means", "E5:26"},
    {"C207HeartOfEurope", 619, "heart/N,E3.9 of/P Europe/N,E5.9 .", "heart", ""},
    {"C244FastFood", 666, "fast/A,E5.18 food/N .", "fast", "E5:3"},
    {"C244FastDay", 666, "fast/A,E5.18 day/N,E3.29 .", "fast", "E5:18"},
    {"C244LastWeek", 666, "last/A,E3.30,E2.4 week/N .", "last", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, ObjectSense, ::testing::ValuesIn(kObjectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordRuleTest, TagsFlagsAndVerbFlagsOfTheSenses) {
  Sentence("bear/V him/M,E1.10 .");
  RunWordRow(556);
  EXPECT_EQ(Word("bear")->tag, 'M');

  Sentence("cow/N,E1.2 bloated/E .");
  RunWordRow(559);
  EXPECT_EQ(Word("bloated")->tag, 'C');

  Sentence("won/h a/T prize/N .");
  RunWordRow(586);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("won"), 7), 1);

  Sentence("the/T light/N,rAlight/Nlight bulb/N .");
  RunWordRow(587);
  EXPECT_EQ(Word("light")->tag, 'A');

  Sentence("spoke/h,E1.11 French/N,E5.13 .");
  RunWordRow(618);
  EXPECT_EQ(Word("spoke")->verb_flags, 1);

  Sentence("hunted/E game/N,E3.27 .");
  RunWordRow(618);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("game"), 22), 1);

  Sentence("his/M tears/N .");
  RunWordRow(619);
  EXPECT_EQ(Word("tears")->verb_flags, 1);

  Sentence("in/P spring/N .");
  RunWordRow(619);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("spring"), 20), 1);

  Sentence("water/N,E4.9 spring/N .");
  RunWordRow(619);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("spring"), 21), 1);

  Sentence("wild/A stream/N,E5.7 mountain/N,E4.7 streams/N .");
  RunWordRow(563);
  EXPECT_EQ(Word("mountain")->tag, 'A');
  EXPECT_EQ(Bits(Word("streams")), "E1:21");
}

TEST_F(WordRuleTest, VerbFlagsOfTheLexiconReplaceTheOldValue) {
  Sentence("spoke/h,E1.11 of/P it/O .");
  Word("spoke")->verb_flags = 4;
  RunWordRow(618);
  EXPECT_EQ(Word("spoke")->verb_flags, 1);
}

// A word tagged blank by the verb-object lexicon stays until the next
// rebuild (the lexicon does not rebuild); the noun-phrase lexicon rebuilds.
TEST_F(WordRuleTest, DroppedWordsGoAtTheNextRebuild) {
  Sentence("stepped/E toe/N .");
  RunWordRow(618);
  EXPECT_EQ(Word("toe")->tag, ' ');
  EXPECT_EQ(std::string(parser_.tags), "*EN.");
  parser_.RebuildWords();
  EXPECT_EQ(Texts(), "stepped");

  Sentence("Mr/N Smith/N,E4.11,E1.10 came/h .");
  RunWordRow(619);
  EXPECT_EQ(Texts(), "Smith came");
}

// heart before a place: the translation text becomes "center", written
// into the word's own buffer whatever tran pointed at before.
TEST_F(WordRuleTest, TranslationTextIsWrittenIntoTheWordsOwnBuffer) {
  Sentence("heart/N,E3.9,rNheart_of_the_matter of/P Africa/N,E4.26 .");
  static char variant[] = "Nh";  // a variant text sized to its contents
  Word("heart")->tran = variant;
  RunWordRow(619);
  EXPECT_EQ(Word("heart")->tran, Word("heart")->tran_buf);
  EXPECT_STREQ(Word("heart")->tran, "center");
  EXPECT_STREQ(variant, "Nh");

  in_word* w = Word("Africa");
  w->tran = w->tran_buf + 200;
  std::string long_text = "tran=" + std::string(300, 'x');
  ASSERT_TRUE(qx::rules::sense::ApplyChange(long_text.c_str(), w, nullptr, nullptr));
  EXPECT_EQ(w->tran, w->tran_buf);
  EXPECT_EQ(std::string(w->tran), std::string(254, 'x'));
}

// Tests on a neighbour past the end of the sentence are false: the
// adjective-noun tests read L+, code 176 F+, code 174 L+ and F+.
TEST_F(WordRuleTest, NeighboursBeyondTheSentenceAreNoWords) {
  Sentence("not/K go/N,rVgo .");
  in_word* last = Word("go");
  qx::rules::sense::After(last)->tag = '*';  // L+ is a closing '*', and nothing follows it
  RunWordRow(563);
  EXPECT_EQ(last->tag, 'V');

  // A sentence cut short after its last word: L+ is nothing, and code 174's
  // tests on it are false.
  Sentence("on/P light/N,E2.27,E4.5,E5.21 .");
  in_word* light = Word("light");
  in_word* end = qx::rules::sense::After(light);
  light->que.next = nullptr;
  qx::rules::RuleMatch m{
      parser_, qx::rules::RuleTable::kWord, g_word_rules[585], 1, 2, Word("on"), light, Word("on"), io_};
  auto action = FindAction(174);
  ASSERT_NE(action, nullptr);
  action(m);
  light->que.next = &end->que;
  EXPECT_EQ(Bits(light), "E2:27 E4:5 E5:21");
}

}  // namespace
}  // namespace qx::test
