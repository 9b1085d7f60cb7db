// The verb-object and noun-phrase senses: the small sense actions, the
// adjective-noun tests and the two lexicons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/tables/object_sense_data.h"
#include "rules/tag_sense/sense_effects.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

// Transcription guard: the sense tables' row counts; every change is well formed.
TEST(ObjectSenseTables, HaveTheirRowCountsAndWellFormedChanges) {
  // Exact row counts make a row lost or duplicated in a table edit fail here, rather than surface
  // later as an unexplained sentence case.
  EXPECT_EQ(qx::rules::object_sense::AdjectiveNounRows().size(), 17u);
  EXPECT_EQ(qx::rules::object_sense::VerbObjectRows().size(), 73u);
  EXPECT_EQ(qx::rules::object_sense::NounPhraseRows().size(), 34u);
  // The initializer list holds the three tables; each row's change text goes through ChangeIsValid
  // and is printed when it is rejected.
  for (auto rows : {qx::rules::object_sense::AdjectiveNounRows(), qx::rules::object_sense::VerbObjectRows(),
                    qx::rules::object_sense::NounPhraseRows()}) {
    for (const auto& row : rows) EXPECT_TRUE(qx::rules::sense::ChangeIsValid(row.change)) << row.change;
  }
}

// Each action must belong to the word table and be named by at least one word row, since an action
// no row names would never run in a parse.
TEST(ObjectSenseTables, EveryActionHasItsWordRow) {
  auto actions = qx::rules::ObjectSenseActions();
  EXPECT_EQ(actions.size(), 37u);  // 35 sense actions and the two lexicons
  std::set<int> codes;
  for (const auto& a : actions) {
    EXPECT_EQ(a.table, qx::rules::RuleTable::kWord);
    codes.insert(a.code);
    bool used = false;
    // Walks g_word_rules up to the row whose pattern is null, which ends the table.
    for (int row = 0; g_word_rules[row].pattern != nullptr; ++row) used |= g_word_rules[row].action == a.code;
    EXPECT_TRUE(used) << int(a.code);
  }
  // Equal sizes mean no two actions share a code.
  EXPECT_EQ(codes.size(), actions.size());
  EXPECT_EQ(codes.count(152), 0u);  // replies
  EXPECT_EQ(codes.count(172), 0u);
}

// One parameterized case: the word row to run, the sentence as Sentence reads it, the word whose
// class bits are then read, and the expected Bits text, where "" means the row left no bits on it.
struct ObjectCase {
  const char* name;
  int row;
  std::string words;
  const char* target;
  const char* bits;
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const ObjectCase& c, std::ostream* os) { *os << c.name; }

// Joins the word-rule fixture with gtest parameters, so each entry of kObjectCases runs as a test
// of its own on a fresh fixture.
class ObjectSense : public WordRuleTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectSense, ReadsTheWordByItsNeighbour) {
  const ObjectCase& c = GetParam();
  Sentence(c.words);
  // The row must match first, so a case that expects "" cannot pass merely because the row never
  // fired on its sentence.
  EXPECT_FALSE(RunWordRow(c.row).empty()) << "the row does not match";
  EXPECT_EQ(Bits(Word(c.target)), c.bits);
}

// Cases come in pairs on the same row: C139PanACritic and C139PanAThing both run row 554, and only
// the object carrying +person gets "E1:11 E3:5" on panned, while panned gold keeps no bits.
const ObjectCase kObjectCases[] = {
    {"C138PersonObjectNoChange", 553, "saw/V the/T man/N,+person .", "saw", ""},
    {"C139PanACritic", 554, "panned/E the/T critic/N,+person .", "panned", "E1:11 E3:5"},
    {"C139PanAThing", 554, "panned/E gold/N .", "panned", ""},
    {"C143MugATourist", 555, "mugged/E a/T tourist/N,+person .", "mugged", "E4:0"},
    {"C145MugUpScience", 557, "mug/V physics/N,+science .", "mug", "E2:30"},
    {"C146MugUpALanguage", 558, "mugged/E French/N,+language .", "mugged", "E2:30"},
    {"C147PersonFired", 559, "he/R,+person was/X fired/E,+weapon .", "fired", "E2:12 E5:21"},
    {"C147PersonSacked", 559, "she/R,+person sacked/E,+container .", "sacked", "E2:12 E5:21"},
    {"C147FoodBloated", 559, "cow/N,+food bloated/E .", "bloated", "E2:12 E3:3"},
    {"C147SportCourt", 559, "team/N,+sport court/e,+building,+group,+law .", "court", "E3:20"},
    {"C148RaiseCattle", 560, "raised/E,+increase cattle/N,+animal .", "raised", "E2:30"},
    {"C148EatDates", 560, "ate/h,+eating dates/N,+time .", "dates", "E4:2"},
    {"C149BroilFish", 561, "broiled/E fish/N,+food .", "broiled", "E2:18"},
    {"C150PersonsCareer", 562, "he/R has/Y a/T career/N,+movement .", "career", ""},
    {"C150GroupsAct", 562, "army/N,+group act/N .", "act", "E2:17"},
    {"C151WildGame", 563, "wild/A game/N,+game .", "game", ""},
    {"C151BlueBloodAdjective", 563, "blue/A,+colour blood/N,+organ .", "blue", "E4:10"},
    {"C151BlueBloodNoun", 563, "blue/A,+colour blood/N,+organ .", "blood", "E1:10"},
    {"C151SourFace", 563, "sour/A face/N .", "sour", "E2:11 E3:5"},
    {"C151OfficersArms", 563, "officers/N,+management arms/N,+organ .", "arms", "E4:29"},
    {"C153CheckAnEngine", 565, "checked/E the/T engine/N,+apparatus .", "checked", "E2:20"},
    {"C154DrinkPurl", 566, "drink/V,+drink purl/N,+sound .", "purl", ""},
    {"C155ConfineAThief", 567, "confine/V the/T thief/N,+person,+crime .", "confine", "E3:22 E4:12"},
    {"C156CrunchApples", 568, "crunch/V,+sound apples/N,+food .", "crunch", ""},
    {"C157BloatWithBeans", 569, "bloats/V,+bad,+increase beans/N,E1.3 .", "bloats", "E2:12 E2:18 E3:3"},
    {"C158FerretRabbits", 570, "ferreted/E,+animal,+material,+seeing rabbits/N,+animal .", "ferreted",
     "E5:3 E5:7"},
    {"C159FounderOfHorses", 571, "founder/N,+decrease of/P horses/N,+animal .", "founder", "E5:28"},
    {"C159HorsesFounder", 571, "horses/N,+animal founder/N,+decrease .", "founder", "E5:28"},
    {"C160DustATable", 572, "dusted/E the/T table/N,+furniture .", "dusted", "E5:20"},
    {"C161GrowBirds", 573, "grow/V,+increase birds/N,+bird .", "grow", "E1:4"},
    {"C162GrowRoses", 574, "grows/V,+increase roses/N,E1.5 .", "grows", "E1:4"},
    {"C163FireAManager", 575, "fired/E,+weapon the/T manager/N,+person .", "fired", "E2:12 E5:21"},
    {"C163HailAHero", 575, "hailed/E him/M,+person .", "hailed", "E2:10"},
    {"C163SackAClerk", 575, "sacked/E,+container a/T clerk/N,+person .", "sacked", "E2:12 E5:21"},
    {"C164HangASpy", 576, "hanged/E the/T spy/N,+person .", "hanged", "E3:13"},
    {"C164HangAPicture", 576, "hanged/E the/T picture/N .", "hanged", ""},
    {"C165JugHerbs", 577, "jugged/E,+container herbs/N,+vegetation .", "jugged", ""},
    {"C166LapMilk", 578, "lapped/E,+cover milk/N,+drink .", "lapped", "E5:15"},
    {"C167MasterALanguage", 579, "mastered/E,+management French/N,+language .", "mastered", "E2:30"},
    {"C168PersonIsAPansy", 580, "he/R,+person is/X a/T pansy/N,+vegetation .", "pansy", "E1:1 E3:5"},
    {"C168PersonIsATope", 580, "he/R,+person is/X tope/N,+building,+religion .", "tope", "E3:5"},
    {"C168PersonsDate", 580, "date/N,+person,+tree Monday/N,+time .", "date", "E1:10"},
    {"C169ScaldFood", 581, "scalded/E milk/N,+food .", "milk", "E1:2"},
    {"C170SeizeATown", 582, "seized/E Paris/N,+town .", "Paris", "E5:30"},
    {"C171StewHerbs", 583, "stewed/E,+bad,+feeling herbs/N,+vegetation .", "stewed", ""},
    {"C174OnTheHoliday", 585, "on/P the/T holiday/N,+thought,+holiday,+taking .", "holiday", "E2:27"},
    {"C174HolidayBeforeATimeWord", 585, "on/P the/T holiday/N,+thought,+holiday,+taking Monday/N,+time .",
     "holiday", "E4:5"},
    {"C174HolidayOf", 585, "on/P holiday/N,+thought,+holiday,+taking of/P .", "holiday", "E5:21"},
    {"C174ByAir", 585, "by/P air/N,+gas .", "air", ""},
    {"C174InCharge", 585, "in/P charge/N,+attack .", "charge", ""},
    {"C174AtTheConvention", 585, "at/P the/T convention/N,+agreement .", "convention", "E2:8 E5:11"},
    {"C175FireOnABirthday", 586, "fired/E,+weapon birthday/N .", "fired", "E2:10 E2:12"},
    {"C175DateAThing", 586, "dated/E,+seeing the/T letter/N .", "dated", ""},
    {"C191BatAnEyelid", 603, "bat/V an/T eyelid/N,+organ .", "bat", "E5:7"},
    {"C191BatABall", 603, "bat/V the/T ball/N .", "bat", "E2:22"},
    {"C191ReadABook", 603, "read/V the/T book/N .", "read", ""},
    {"C191PaveTheWay", 603, "paved/E the/T way/N,+road .", "way", "E6:13"},
    {"C191PrepareTheGround", 603, "prepared/E the/T ground/N,+region .", "ground", "E6:13"},
    {"C206TopATree", 618, "topped/E,+put the/T tree/N,+tree .", "topped", "E2:14"},
    {"C206BreakTheLaw", 618, "broke/h,+damage,+variant_mark_a the/T law/N,+law,+writing .", "law", "E3:22"},
    {"C206HuntGame", 618, "hunted/E game/N,+game .", "game", ""},
    {"C206StepOnToes", 618, "stepped/E,+movement,+departure toe/N .", "stepped", "E2:11 E3:5"},
    {"C206EatFish", 618, "ate/h,+eating trout/N,+fish,+voice,+animal .", "trout", "E3:16"},
    {"C206PoseAsAPerson", 618, "posed/E,+show him/M,+person .", "posed", "E1:12 E2:28"},
    {"C206ScoreGoals", 618, "scored/E goals/N,+end .", "goals", ""},
    {"C206PlantOfAFactory", 618, "built/E,+making a/T plant/N,+vegetation,+put .", "plant", ""},
    {"C207OnLeave", 619, "on/P leave/N,+departure .", "leave", "E4:5"},
    {"C207InSpring", 619, "in/P spring/N,+start .", "spring", ""},
    {"C207WaterSpring", 619, "water/N,+lake spring/N,+start,+time .", "spring", ""},
    {"C207WildGame", 619, "wild/N game/N,+game .", "game", ""},
    {"C207MeansOfTransport", 619, "means/N of/P travel/N,+movement .", "means", "E5:26"},
    {"C207HeartOfEurope", 619, "heart/N,+organ of/P Europe/N,+continent .", "heart", ""},
    {"C244FastFood", 666, "fast/A,+eating food/N .", "fast", "E5:3"},
    {"C244FastDay", 666, "fast/A,+eating day/N,+time .", "fast", "E5:18"},
    {"C244LastWeek", 666, "last/A,+measure,+constancy week/N .", "last", ""},
};

// The generator uses each case's name as the test name, so every name must be unique and a valid
// gtest identifier.
INSTANTIATE_TEST_SUITE_P(Rows, ObjectSense, ::testing::ValuesIn(kObjectCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Effects beyond class bits: each step runs one row on a short sentence and checks a tag, a
// RuleFlag bit or verb_flags on a single word.
TEST_F(WordRuleTest, TagsFlagsAndVerbFlagsOfTheSenses) {
  // Row 556 rewrites the tag of bear from 'V' to 'M'.
  Sentence("bear/V him/M,+person .");
  RunWordRow(556);
  EXPECT_EQ(Word("bear")->tag, 'M');

  Sentence("cow/N,+food bloated/E .");
  RunWordRow(559);
  EXPECT_EQ(Word("bloated")->tag, 'C');

  Sentence("won/h a/T prize/N .");
  RunWordRow(586);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("won"), 7), 1);

  Sentence("the/T light/N,rAlight/Nlight bulb/N .");
  RunWordRow(587);
  EXPECT_EQ(Word("light")->tag, 'A');

  Sentence("spoke/h,+speech French/N,+language .");
  RunWordRow(618);
  EXPECT_EQ(Word("spoke")->verb_flags, 1);

  // Row 618 sets flag 22 on the object game, not on the verb hunted.
  Sentence("hunted/E game/N,+game .");
  RunWordRow(618);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("game"), 22), 1);

  Sentence("his/M tears/N .");
  RunWordRow(619);
  EXPECT_EQ(Word("tears")->verb_flags, 1);

  Sentence("in/P spring/N .");
  RunWordRow(619);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("spring"), 20), 1);

  Sentence("water/N,+lake spring/N .");
  RunWordRow(619);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("spring"), 21), 1);

  // One run of row 563 changes two words: mountain is retagged 'A' and streams gets E1:21.
  Sentence("wild/A stream/N,+movement mountain/N,+mountain streams/N .");
  RunWordRow(563);
  EXPECT_EQ(Word("mountain")->tag, 'A');
  EXPECT_EQ(Bits(Word("streams")), "E1:21");
}

TEST_F(WordRuleTest, VerbFlagsOfTheLexiconReplaceTheOldValue) {
  Sentence("spoke/h,+speech of/P it/O .");
  // Presetting verb_flags to 4 shows the row assigns its value: an OR would give 4 | 1 = 5, not
  // the expected 1.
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
  // The tag string is not rewritten when the word is blanked, so it still shows N for toe until
  // the words are rebuilt.
  EXPECT_EQ(std::string(parser_.tags), "*EN.");
  parser_.RebuildWords();
  EXPECT_EQ(Texts(), "stepped");

  // Row 619 drops the title word Mr itself, and that rebuild happens within the row run, with no
  // explicit RebuildWords.
  Sentence("Mr/N Smith/N,+name,+person came/h .");
  RunWordRow(619);
  EXPECT_EQ(Texts(), "Smith came");
}

// English output keeps a dropped word: it leaves the rows' sentence as in
// every dictionary, and its typed text is written in front of the word
// after it; a word that no word follows stays where it is.
TEST_F(WordRuleTest, EnglishOutputWritesADroppedWordInFrontOfTheNext) {
  // With English output on, the same row still drops Sir from the word list, but keeps its text as
  // Edward's prefix_tran, trailing space included.
  EnglishOutput(true);
  Sentence("Sir/N Edward/N,+name,+person came/h .");
  RunWordRow(619);
  EXPECT_EQ(Texts(), "Edward came");
  EXPECT_STREQ(Word("Edward")->prefix_tran, "Sir ");

  // Without English output this sentence was left as "stepped" by the same row and rebuild in the
  // test above.
  Sentence("stepped/E toe/N .");
  RunWordRow(618);
  parser_.RebuildWords();
  EXPECT_EQ(Texts(), "stepped toe");
}

// heart before a place: the translation text becomes "center", written
// into the word's own buffer whatever tran pointed at before.
TEST_F(WordRuleTest, TranslationTextIsWrittenIntoTheWordsOwnBuffer) {
  Sentence("heart/N,+organ,rNheart_of_the_matter of/P Africa/N,+country .");
  // Static storage keeps the array alive past the row run; the check at 419 shows the row wrote
  // into tran_buf and left this array as "Nh".
  static char variant[] = "Nh";  // a variant text sized to its contents
  Word("heart")->tran = variant;
  RunWordRow(619);
  EXPECT_EQ(Word("heart")->tran, Word("heart")->tran_buf);
  EXPECT_STREQ(Word("heart")->tran, "center");
  EXPECT_STREQ(variant, "Nh");

  in_word* w = Word("Africa");
  // tran points 200 bytes into its own buffer; ApplyChange still resets it to the start of
  // tran_buf.
  w->tran = w->tran_buf + 200;
  // The 300 x's are longer than the stored text can be; the check at 426 expects the copy cut to
  // 254 characters.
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
  // The word after go is the closing '.', retagged '*' so that go is followed only by the sentence
  // bound; row 563 then ends with go tagged 'V'.
  qx::rules::sense::After(last)->tag = '*';  // L+ is a closing '*', and nothing follows it
  RunWordRow(563);
  EXPECT_EQ(last->tag, 'V');

  // A sentence cut short after its last word: L+ is nothing, and code 174's
  // tests on it are false.
  Sentence("on/P light/N,+thought,+holiday,+taking .");
  in_word* light = Word("light");
  in_word* end = qx::rules::sense::After(light);
  // Cutting the queue link after light makes the neighbour after it nothing; the link is restored
  // at 449 so the sentence is whole again for the Bits check and the rest of the fixture.
  light->que.next = nullptr;
  // The match is built by hand on row 585, so that code 174's action runs straight on the cut
  // sentence instead of going through the row matcher.
  qx::rules::RuleMatch m{
      parser_, qx::rules::RuleTable::kWord, g_word_rules[585], 1, 2, Word("on"), light, Word("on"), io_};
  // FindAction looks the action up by its code; the ASSERT stops the test before a null action
  // would be called.
  auto action = FindAction(174);
  ASSERT_NE(action, nullptr);
  action(m);
  light->que.next = &end->que;
  EXPECT_EQ(Bits(light), "E2:27 E4:5 E5:21");
}

}  // namespace
}  // namespace qx::test
