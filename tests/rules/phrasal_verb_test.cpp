// The phrasal-verb senses: the two lists, their telling entries, list order
// and the scan of the two rows.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "rules/tables/phrasal_verb_data.h"
#include "rules/tag_sense/sense_effects.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

using qx::rules::phrasal::Cond;
using qx::rules::phrasal::Entry;

constexpr int kParticleAfterObjectRow = 416;  // code 6, list A
constexpr int kParticleAfterVerbRow = 621;    // code 209, list B

// Transcription guard: the lists' entry counts; every change is well formed.
TEST(PhrasalVerbLists, HaveTheirEntryCountsAndWellFormedChanges) {
  int a = 0, b = 0, a_only = 0, b_only = 0, differ = 0;
  for (const Entry& e : qx::rules::phrasal::Entries()) {
    a += (e.lists & qx::rules::phrasal::kA) != 0;
    b += (e.lists & qx::rules::phrasal::kB) != 0;
    a_only += e.lists == qx::rules::phrasal::kA;
    b_only += e.lists == qx::rules::phrasal::kB;
    differ += e.change_b != nullptr;
    EXPECT_TRUE(qx::rules::sense::ChangeIsValid(e.change)) << e.verbs << ": " << e.change;
    if (e.change_b != nullptr) {
      EXPECT_TRUE(qx::rules::sense::ChangeIsValid(e.change_b)) << e.verbs;
    }
    EXPECT_TRUE(e.words != nullptr || e.cond != Cond::kNone) << e.verbs;
  }
  EXPECT_EQ(a, 210);
  EXPECT_EQ(b, 192);
  EXPECT_EQ(a_only, 23);
  EXPECT_EQ(b_only, 5);
  EXPECT_EQ(differ, 3);
  EXPECT_EQ(g_word_rules[kParticleAfterObjectRow].action, 6);
  EXPECT_EQ(g_word_rules[kParticleAfterVerbRow].action, 209);
}

struct TellingCase {
  const char* name;
  int row;
  std::string words;
  const char* target;  // the word whose bits are checked
  const char* bits;    // its class bits after the row ran
};

// A failing case is named by its name, not by its bytes.
void PrintTo(const TellingCase& c, std::ostream* os) { *os << c.name; }

class PhrasalTelling : public WordRuleTest, public ::testing::WithParamInterface<TellingCase> {};

TEST_P(PhrasalTelling, ChangesTheClassBitsOfItsReading) {
  const TellingCase& c = GetParam();
  Sentence(c.words);
  RunWordRow(c.row);
  EXPECT_EQ(Bits(Word(c.target)), c.bits);
}

const TellingCase kTellingCases[] = {
    {"PullDownBuilding", 416, "they/R pulled/E the/T house/N,+building down/P .", "pulled", "E2:9 E2:12"},
    {"PullDownClothes", 416, "pulled/E the/T coat/N,+clothes down/P .", "pulled", "E2:12 E5:22"},
    {"PassAway", 416, "passed/E,+movement it/O away/D .", "passed", "E2:12 E3:13"},
    {"TeamUp", 416, "teamed/E,+sport them/M up/P .", "teamed", "E2:8"},
    {"BlowUp", 416, "blew/h,+blow,+hit it/O up/P .", "blew", "E6:11"},
    {"BreakOff", 416, "broke/h,+damage it/O off/P .", "broke", "E2:12 E2:14"},
    {"LadleOut", 416, "ladled/E soup/N out/P .", "ladled", "E2:12 E5:21"},
    {"SignOff", 416, "signed/E it/O off/P .", "signed", "E2:24"},
    {"SpareTimeListA", 416, "spare/V,+put me/M time/N .", "spare", "E2:12 E2:26"},
    {"HaveTheNerve", 416, "had/Y the/T guts/N nerve/N,+organ .", "nerve", ""},
    {"TakeADayOff", 416, "took/h Monday/N,+time off/P .", "Monday", "E3:29 E4:5"},
    {"DisposedTo", 416, "disposed/E,+taking them/M to/P .", "disposed", "E2:10"},
    {"RaiseMoney", 416, "raised/E,+making,+increase them/M money/N,+money .", "raised", "E2:8"},
    {"EvacuateOrgan", 416, "evacuated/E,+variant_mark_a it/O bowels/N,+organ .", "evacuated", "E3:5"},
    {"FellTree", 416, "fell/h,+decrease them/M trees/N,+tree .", "fell", "E2:14"},
    {"CutPrices", 416, "cut/e,+cut them/M prices/N .", "cut", "E5:22"},
    {"TurnDownListA", 416, "turned/E him/M down/P .", "turned", "E1:11 E2:28"},
    {"GiveUp", 621, "he/R gave/h,+delivery up/P .", "gave", "E1:11 E2:28"},
    {"PenUp", 621, "penned/E,+writing up/P .", "penned", "E2:6 E2:29"},
    {"TurnAwayListB", 621, "turned/E away/D .", "turned", "E1:11 E2:28"},
    {"TurnFollowedByDown", 621, "turned/E down/P offer/N .", "turned", "E1:11 E2:28"},
    {"SpareLifeListB", 621, "spare/V,+put life/N .", "spare", "E5:19"},
    {"WalkOffListB", 621, "walked/E off/P .", "walked", "E2:24"},
    {"WhiskAwayListB", 621, "whisked/E away/D .", "whisked", "E5:21"},
    {"BlowApartListB", 621, "blown/E apart/D .", "blown", "E6:11"},
};

INSTANTIATE_TEST_SUITE_P(Entries, PhrasalTelling, ::testing::ValuesIn(kTellingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordRuleTest, HaveTheNerveMarksTheObjectReadingA) {
  Sentence("had/Y the/T guts/N nerve/N,+organ .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("nerve"), 20), 1);
}

TEST_F(WordRuleTest, DisposedToGetsReadingA) {
  Sentence("disposed/E them/M to/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(qx::rules::RuleFlag(*Word("disposed"), 20), 1);
}

TEST_F(WordRuleTest, GiveUpBeforeAnObjectPronounKeepsTheGiveClass) {
  Sentence("gave/h,+delivery him/M up/P .");
  RunWordRow(kParticleAfterVerbRow);
  EXPECT_EQ(Bits(Word("gave")), "E2:16");
}

// Which particle goes at the rebuild after the action: list A drops the
// ladled particle and keeps the signed one, list B the other way round.
TEST_F(WordRuleTest, ParticleDroppedByItsEntryGoesAtTheRebuild) {
  Sentence("ladled/E soup/N out/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Texts(), "ladled soup");
  EXPECT_EQ(std::string(parser_.tags), "*EN.");

  Sentence("ladled/E out/P .");
  RunWordRow(kParticleAfterVerbRow);
  EXPECT_EQ(Texts(), "ladled out");

  Sentence("signed/E off/P .");
  RunWordRow(kParticleAfterVerbRow);
  EXPECT_EQ(Texts(), "signed");

  Sentence("signed/E it/O off/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Texts(), "signed it off");
}

// English output writes the particle all the same, in front of the word
// after it.
TEST_F(WordRuleTest, EnglishOutputWritesTheDroppedParticle) {
  EnglishOutput(true);
  Sentence("signed/E off/P on/P it/O .");
  RunWordRow(kParticleAfterVerbRow);
  EXPECT_EQ(Texts(), "signed on it");
  EXPECT_STREQ(Word("on")->prefix_tran, "off ");
}

TEST_F(WordRuleTest, EveryEntryThatHoldsApplies) {
  // break out: the branch-and-break entry (separate) and the break-out entry
  // (start) both hold.
  Sentence("broke/h,+damage them/M out/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Bits(Word("broke")), "E2:12 E2:14 E3:12");
  // pull down a building with a cover: both pull-down entries hold.
  Sentence("pulled/E roof/N,+building,+cover down/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Bits(Word("pulled")), "E2:9 E2:12 E5:22");
}

TEST_F(WordRuleTest, LaterEntrySeesAnEarlierEntrysChange) {
  using qx::rules::phrasal::kA;
  const Entry marks_organ{kA, "evacuated", nullptr, Cond::kNone, "L +E3:9", nullptr};
  const Entry reads_organ{kA, "evacuated", nullptr, Cond::kLastOrgan, "+E3:5", nullptr};
  Sentence("evacuated/E it/O bowels/N .");
  const Entry in_order[] = {marks_organ, reads_organ};
  qx::rules::phrasal::ApplyEntries(in_order, kA, Word("evacuated"), Word("bowels"));
  EXPECT_EQ(Bits(Word("evacuated")), "E3:5");

  Sentence("evacuated/E it/O bowels/N .");
  const Entry reversed[] = {reads_organ, marks_organ};
  qx::rules::phrasal::ApplyEntries(reversed, kA, Word("evacuated"), Word("bowels"));
  EXPECT_EQ(Bits(Word("evacuated")), "");
  EXPECT_EQ(Bits(Word("bowels")), "E3:9");
}

TEST_F(WordRuleTest, EntriesOfTheOtherListDoNotApply) {
  // pass away is list A only; team up too.
  Sentence("passed/E,+movement away/D .");
  RunWordRow(kParticleAfterVerbRow);
  EXPECT_EQ(Bits(Word("passed")), "E5:7");
  // give up is list B only.
  Sentence("gave/h,+delivery it/O up/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Bits(Word("gave")), "E2:16");
}

// Both rows scan the whole sentence: each verb with its particle is a match
// of its own.
TEST_F(WordRuleTest, EveryVerbOfTheSentenceIsTried) {
  Sentence("turned/E away/D and/C gave/h,+delivery up/P .");
  EXPECT_EQ(RunWordRow(kParticleAfterVerbRow), (std::vector<int>{1, 4}));
  EXPECT_EQ(Bits(Word("turned")), "E1:11 E2:28");
  EXPECT_EQ(Bits(Word("gave")), "E1:11 E2:28");
  Sentence("turned/E him/M down/P and/C pulled/E it/O apart/D .");
  EXPECT_EQ(RunWordRow(kParticleAfterObjectRow), (std::vector<int>{1, 5}));
  EXPECT_EQ(Bits(Word("pulled")), "E2:14");
}

TEST_F(WordRuleTest, TakeOffWithoutATimeWordLeavesTheNextWord) {
  // The verb is the last word before the closing delimiter's neighbour tests.
  Sentence("took/h it/O off/P .");
  RunWordRow(kParticleAfterObjectRow);
  EXPECT_EQ(Bits(Word("it")), "");
}

TEST_F(WordRuleTest, TableRowsFoundByVerbActAsEveryRowTested) {
  // The table's rows are found through an index of their verbs; a copy of the
  // table is tested row by row. Each verb of each row, as written and in
  // capitals, with each particle or object of its row, gives the same words.
  using qx::rules::phrasal::ApplyEntries;
  const auto table = qx::rules::phrasal::Entries();
  const std::vector<Entry> copy(table.begin(), table.end());
  auto texts = [](const char* list) {
    std::vector<std::string> all;
    if (list == nullptr) return std::vector<std::string>{"down"};
    qx::rules::sense::ForEachAlternative(list, [&](std::string_view t) { all.emplace_back(t); });
    return all;
  };
  auto state = [this](const char* f, const char* l) {
    return Bits(Word(f)) + "/" + Bits(Word(l)) + "/" + static_cast<char>(Word(f)->tag) +
           static_cast<char>(Word(l)->tag);
  };
  int runs = 0;
  for (const Entry& e : table) {
    for (std::string verb : texts(e.verbs)) {
      for (int upper = 0; upper < 2; ++upper) {
        if (upper == 1)
          for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string last = texts(e.words).front();
        for (auto list : {qx::rules::phrasal::kA, qx::rules::phrasal::kB}) {
          Sentence(std::string(verb) + "/E,+building,+cover the/T " + last + "/N,+insect down/P .");
          ApplyEntries(table, list, Word(verb.c_str()), Word(last.c_str()));
          const std::string indexed = state(verb.c_str(), last.c_str());
          Sentence(std::string(verb) + "/E,+building,+cover the/T " + last + "/N,+insect down/P .");
          ApplyEntries(copy, list, Word(verb.c_str()), Word(last.c_str()));
          EXPECT_EQ(indexed, state(verb.c_str(), last.c_str())) << verb << ' ' << last;
          ++runs;
        }
      }
    }
  }
  EXPECT_GT(runs, 400);
}

}  // namespace
}  // namespace qx::test
