// The semantic class bits and rule flags: every named class has a bit of its
// own, the shipped words carry the classes by their names, and the accessors
// touch exactly their bits.
#include "rules/driver/class_bits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "tests/support/files.h"
#include "tests/support/word_records.h"

namespace {

using namespace qx::rules;

// The shipped lexicon, and the record of a word as its article there makes it.
struct Lexicon {
  Lexicon() : handle(dicopen((qxtest::BinDir() + "/basedeen.dic").c_str(), 0)) { initque(&queue); }
  ~Lexicon() {
    clrtrans(&queue);
    if (handle != nullptr) dicclose(handle);
  }
  const in_word& Record(const std::string& word) {
    std::string error;
    qxtest::WordOptions options;
    options.lexicon = handle;
    in_word* w = qxtest::AddRecord(&queue, word, options, &error);
    EXPECT_NE(w, nullptr) << error;
    static const in_word kNone{};
    return w != nullptr ? *w : kNone;
  }
  DIC_HANDLE* handle;
  QUE_HEAD queue;
};

// Transcription guard: the class table has its 152 rows, each on bits of its
// own.
TEST(ClassBits, EveryClassHasABitOfItsOwn) {
  EXPECT_EQ(kClassRows.size(), 152u);
  std::set<std::pair<int, int>> taken;
  std::set<std::string> names;
  for (const ClassRow& row : kClassRows) {
    SCOPED_TRACE(row.name);
    EXPECT_GE(row.word, 1);
    EXPECT_LE(row.word, 6);
    EXPECT_TRUE(row.width == 1 || row.width == 2);
    EXPECT_LE(row.bit + row.width, 32);
    for (int b = row.bit; b < row.bit + row.width; ++b) {
      EXPECT_TRUE(taken.insert({row.word, b}).second) << "word " << int(row.word) << " bit " << b;
    }
    EXPECT_TRUE(names.insert(row.name).second);
  }
}

// The shipped lexicon's words carry the classes the rules name: each named
// class is held by a word that plainly has it and not by a word beside it that
// plainly has not, so a name that pointed at another bit would fail here.
TEST(ClassBits, ShippedWordsCarryTheNamedClasses) {
  using namespace classes;
  const struct {
    ClassBit bit;
    const char* has;
    const char* lacks;
  } cases[] = {
      {kMale, "man", "woman"},         {kPerson, "teacher", "table"},
      {kSmell, "aroma", "noise"},      {kMaking, "build", "sleep"},
      {kPayment, "payment", "garden"}, {kTime, "afternoon", "kitchen"},
      {kBuilding, "house", "horse"},   {kMusicalInstrument, "piano", "table"},
      {kVehicle, "car", "cat"},        {kClothes, "hat", "hand"},
      {kRoom, "kitchen", "garden"},    {kExpectation, "expectation", "table"},
      {kTown, "london", "river"},      {kRiver, "river", "london"},
  };
  Lexicon lexicon;
  ASSERT_NE(lexicon.handle, nullptr);
  for (const auto& c : cases) {
    EXPECT_TRUE(Has(lexicon.Record(c.has).egram, c.bit)) << c.has;
    EXPECT_FALSE(Has(lexicon.Record(c.lacks).egram, c.bit)) << c.lacks;
  }
  // The two-bit fields name their class at the value 1.
  EXPECT_EQ(FieldValue(lexicon.Record("bread").egram, kFood), 1u);
  EXPECT_TRUE(Has(lexicon.Record("bread").egram, kFood));
  EXPECT_EQ(FieldValue(lexicon.Record("flower").egram, kVegetation), 1u);
  EXPECT_TRUE(Has(lexicon.Record("flower").egram, kVegetation));
  EXPECT_FALSE(Has(lexicon.Record("bread").egram, kVegetation));
  EXPECT_FALSE(Has(lexicon.Record("flower").egram, kFood));
}

TEST(ClassBits, BitAccessorsTouchOnlyTheirBit) {
  GRAM_RECORD g{};
  Set(g, classes::kClothes);  // bit 31: the top of the word
  EXPECT_EQ(g.w[5], 0x80000000u);
  EXPECT_TRUE(Has(g, classes::kClothes));
  EXPECT_FALSE(Has(g, classes::kTown));
  Set(g, classes::kVehicle);
  Clear(g, classes::kClothes);
  EXPECT_EQ(g.w[5], 1u << 26);
  for (int w = 0; w < 11; ++w) {
    if (w != 5) {
      EXPECT_EQ(g.w[w], 0u) << w;
    }
  }
}

// Food and vegetation name their class when the field holds 1; 2 and 3 are
// other values, and setting 0 clears both bits.
TEST(ClassBits, FieldsHoldTheirClassOnlyAtOne) {
  GRAM_RECORD g{};
  g.w[1] = 0xFFFFFFFFu;
  SetFieldValue(g, classes::kFood, 1);
  EXPECT_EQ(g.w[1], 0xFFFFFFF7u);
  EXPECT_TRUE(Has(g, classes::kFood));
  EXPECT_FALSE(Has(g, classes::kVegetation));  // holds 3
  EXPECT_EQ(FieldValue(g, classes::kVegetation), 3u);
  SetFieldValue(g, classes::kFood, 2);
  EXPECT_FALSE(Has(g, classes::kFood));
  SetFieldValue(g, classes::kVegetation, 0);
  EXPECT_EQ(g.w[1], 0xFFFFFFCBu);
  g.w[1] = 2u << 8;
  EXPECT_EQ(FieldValue(g, classes::kGrammaticalPerson), 2u);
}

// Transcription guard: 32 flags numbered 1 to 32, and the numbers of the named
// flags that the answer case files write as fN.
TEST(RuleFlags, ThirtyTwoFlagsNumberedOneToThirtyTwo) {
  EXPECT_EQ(kRuleFlagRows.size(), 32u);
  std::set<int> numbers;
  std::set<std::string> names;
  for (const RuleFlagRow& row : kRuleFlagRows) {
    EXPECT_TRUE(numbers.insert(row.flag).second) << row.name;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
  }
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 32);
  EXPECT_EQ(flags::kAnimateNoun, 4);
  EXPECT_EQ(flags::kCorrectedToNoun, 12);
  EXPECT_EQ(flags::kAdjectiveReading, 15);
  EXPECT_EQ(flags::kInsectNoun, 17);
  EXPECT_EQ(flags::kLivingBeingNoun, 18);
  EXPECT_EQ(flags::kShipRoomOrBuildingNoun, 19);
  EXPECT_EQ(flags::kReadingA, 20);
  EXPECT_EQ(flags::kReadingB, 21);
  EXPECT_EQ(flags::kReadingC, 22);
  EXPECT_EQ(flags::kDoNotAnswer, 23);
  EXPECT_EQ(flags::kCompetitionWord, 32);
}

TEST(RuleFlags, FlagNIsByteNMinusOne) {
  in_word w{};
  RuleFlag(w, flags::kPhrasalVerbMark) = 1;
  RuleFlag(w, flags::kCompetitionWord) = 2;
  EXPECT_EQ(w.rule_flags[0], 1);
  EXPECT_EQ(w.rule_flags[31], 2);
  const in_word& cw = w;
  EXPECT_EQ(RuleFlag(cw, flags::kFirstWord), 0);
}

}  // namespace
