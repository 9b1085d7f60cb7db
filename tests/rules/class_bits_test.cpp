// The semantic class bits and rule flags: every named class has a bit of its
// own, the named constants are the bits the rules and answers mean, and the
// accessors touch exactly their bits.
#include "rules/class_bits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace qx::rules;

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

struct Named {
  ClassBit bit;
  int word, index;
  const char* row_name;
};

// A sample across the words, with the bits the answers test by number.
TEST(ClassBits, NamedConstantsAreTheirRows) {
  using namespace classes;
  const Named cases[] = {
      {kMale, 1, 0, "male"},
      {kPerson, 1, 10, "person"},
      {kSpeech, 1, 11, "speech"},
      {kBlow, 1, 31, "blow"},
      {kSmell, 2, 1, "smell"},
      {kVariantA, 2, 12, "variant mark A"},
      {kMaking, 2, 31, "making"},
      {kPayment, 3, 0, "payment, expenditure"},
      {kBad, 3, 5, "bad, harmful (modifier)"},
      {kTime, 3, 29, "time (hour, day, period)"},
      {kBuilding, 4, 12, "building, house"},
      {kAfrica, 4, 21, "Africa"},
      {kMusicalInstrument, 5, 0, "musical instrument"},
      {kVehicle, 5, 26, "vehicle"},
      {kClothes, 5, 31, "clothes"},
      {kRoom, 6, 0, "room"},
      {kExpectation, 6, 13, "expectation"},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.row_name);
    EXPECT_EQ(c.bit.word, c.word);
    EXPECT_EQ(c.bit.bit, c.index);
    bool listed = false;
    for (const ClassRow& row : kClassRows) {
      if (std::strcmp(row.name, c.row_name) == 0) {
        listed = row.word == c.word && row.bit == c.index && row.width == 1;
      }
    }
    EXPECT_TRUE(listed);
  }
  EXPECT_EQ(kFood.word, 1);
  EXPECT_EQ(kFood.shift, 2);
  EXPECT_EQ(kVegetation.word, 1);
  EXPECT_EQ(kVegetation.shift, 4);
  EXPECT_EQ(kGrammaticalPerson.shift, 8);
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
  EXPECT_EQ(flags::kReadingA, 20);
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
