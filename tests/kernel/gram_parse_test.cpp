/*
 * Tests get_rgramc, which reads a grammar code (the text after '[') under a given grammar letter,
 * ORs bits into the words of a GRAM_RECORD and returns a pointer to where it stopped, and
 * get_semantics, which reads only semantic letters. Most tests go through Parse from the shared
 * support header, which collects the record, semantic mask, reported group letter, two-character
 * label and the count of characters stepped over. ParseExact instead copies the code into a heap
 * block sized to its NUL, so any read past the end shows up under the address sanitizer. The cases
 * cover where parsing stops (']', '\\', NUL, '|'), the '-', '=', '%', '#', 'C' and '&' forms, and
 * case bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kernel/gram.h"
#include "tests/kernel/gram_test_support.h"

using gramtest::Dump;
using gramtest::Parse;
using gramtest::Record;
using gramtest::SameRecord;

namespace {

// Bit 31 of a record word; the dashed plural sets it in w[8] and "&\202" sets it in w[9].
constexpr uint32_t k31 = 0x80000000;

// The code in a heap block of exactly its size, so that a read past the
// terminating NUL is caught by the address sanitizer.
struct ExactText {
  // size counts the terminating NUL, so memcpy copies it and the block ends right after it.
  explicit ExactText(const std::string& s) : size(s.size() + 1), data(new char[s.size() + 1]) {
    std::memcpy(data.get(), s.c_str(), size);
  }
  size_t size;
  std::unique_ptr<char[]> data;
};

// Only the record and the optional label are collected; the group letter and semantic mask
// pointers are passed as nullptr.
long ParseExact(const std::string& code, int letter, GRAM_RECORD* rec, char* label = nullptr) {
  ExactText t(code);
  const char* end = get_rgramc(t.data.get(), nullptr, rec, nullptr, letter, label);
  // The distance from the block start to the returned pointer, e.g. 2 for "PS", where the NUL
  // itself is not counted.
  return end - t.data.get();
}

TEST(GramParse, EmptyCodeStepsOverTheBracketAndSetsNothing) {
  // The ']' is stepped over, so one character is consumed even though nothing is set.
  auto r = Parse("]rest", 'N');
  EXPECT_EQ(r.consumed, 1);
  EXPECT_TRUE(SameRecord(r.rec, GRAM_RECORD{}));
  EXPECT_EQ(r.out_letter, 0);
}

TEST(GramParse, StopsAtBracketBackslashOrEnd) {
  // The closing ']' or '\\' counts as consumed, so "PS]x" gives 3, not 2.
  EXPECT_EQ(Parse("PS]x", 'N').consumed, 3);
  EXPECT_EQ(Parse("PS\\x", 'N').consumed, 3);
  GRAM_RECORD rec{};
  EXPECT_EQ(ParseExact("PS", 'N', &rec), 2) << "the NUL is never stepped over";
}

TEST(GramParse, NounPluralAndDashedPlural) {
  // In the noun group 'P' sets w1 0x80 and w9 bit 0; a leading dash adds w1 0x40 and w8 bit 31.
  EXPECT_TRUE(SameRecord(Parse("P]", 'N').rec, Record({{1, 0x80}, {9, 0x1}})));
  EXPECT_TRUE(SameRecord(Parse("-P]", 'N').rec, Record({{1, 0xC0}, {9, 0x1}, {8, k31}})));
  // The dash stays on until a noun 'P' or a verb 'f' uses it.
  EXPECT_TRUE(SameRecord(Parse("-MP]", 'N').rec, Record({{1, 0xC1}, {9, 0x1}, {8, k31}})));
  // Bits are ORed, so the second 'P' sets nothing the first has not already set.
  EXPECT_TRUE(SameRecord(Parse("-PP]", 'N').rec, Record({{1, 0xC0}, {9, 0x1}, {8, k31}})));
  // Only the first 'f' takes the dash: dashed 'f' in a verb gives w9 0x8 and the plain one 0x4,
  // together 0xC.
  EXPECT_TRUE(SameRecord(Parse("-ff]", 'V').rec, Record({{9, 0xC}})));
}

TEST(GramParse, AdjectiveHashNumber) {
  // '#' stores its number in bits 8 to 14 of w[7]; the lambda pulls those seven bits out.
  auto w7 = [](const char* code) { return (Parse(code, 'A').rec.w[7] >> 8) & 0x7F; };
  EXPECT_EQ(w7("#]"), 126u);
  EXPECT_EQ(w7("#3]"), 3u);
  EXPECT_EQ(w7("#127]"), 127u);
  // Only seven bits are kept, so 300 is stored as 300 - 256 = 44.
  EXPECT_EQ(w7("#300]"), 300u % 128);
  auto r = Parse("#3t]", 'A');
  // 't' sets w1 0x800; four characters are consumed: '#', '3', 't' and ']'.
  EXPECT_EQ(r.rec.w[1], 0x800u) << "parsing goes on after the digits";
  EXPECT_EQ(r.consumed, 4);
}

TEST(GramParse, LongDigitRunsDoNotOverflow) {
  std::string digits(40, '9');
  // 99...9 (40 nines) modulo 128 and modulo 32, computed digit by digit.
  uint32_t m128 = 0, m32 = 0;
  // Reducing after every digit keeps the expected values small, since the 40-digit number fits no
  // integer type.
  for (size_t i = 0; i < digits.size(); ++i) {
    m128 = (m128 * 10 + 9) % 128;
    m32 = (m32 * 10 + 9) % 32;
  }
  auto r = Parse("#" + digits + "]", 'A');
  EXPECT_EQ((r.rec.w[7] >> 8) & 0x7F, m128);
  // Every digit, the '#' and the ']' are stepped over: 40 + 2 = 42.
  EXPECT_EQ(r.consumed, static_cast<long>(digits.size() + 2));
  auto a = Parse("&" + digits + "]", 'N');
  // The '&' number goes into bits 2 to 6 of w[10], kept modulo 32.
  EXPECT_EQ((a.rec.w[10] >> 2) & 0x1F, m32);
  // No digit spills outside those five bits.
  EXPECT_EQ(a.rec.w[10] & ~(0x1Fu << 2), 0u);
}

TEST(GramParse, GroupSwitchWithEquals) {
  // '=' followed by a group letter makes the rest parse in that group, so 'P' under the verb
  // letter gets the noun bit w9 0x1, and 'N' is reported as the group letter.
  auto r = Parse("=NP]", 'V');
  EXPECT_TRUE(SameRecord(r.rec, Record({{1, 0x80}, {9, 0x1}}))) << Dump(r.rec);
  EXPECT_EQ(r.out_letter, 'N');
  // The switch holds for the rest of the code.
  auto s = Parse("P=IS]", 'A');
  // 'P' under 'A' gives only w1 0x80; after "=I", 'S' sets w6 0x4000, its numeral cell, instead of
  // w1 0x40.
  EXPECT_TRUE(SameRecord(s.rec, Record({{1, 0x80}, {6, 0x4000}}))) << Dump(s.rec);
  EXPECT_EQ(s.out_letter, 'I');
}

TEST(GramParse, EqualsAtTheEndOfTheCodeSwitchesNothing) {
  GRAM_RECORD rec{};
  // With nothing after '=', parsing stops at the NUL after two characters and the 'P' before it
  // still counts.
  EXPECT_EQ(ParseExact("P=", 'N', &rec), 2);
  EXPECT_TRUE(SameRecord(rec, Record({{1, 0x80}, {9, 0x1}})));
  // A ']' right after '=' is not taken as a group letter; it ends the code and the trailing 'P' is
  // never read.
  auto r = Parse("=]P", 'N');
  EXPECT_EQ(r.consumed, 2) << "the ']' still ends the code";
  EXPECT_TRUE(SameRecord(r.rec, GRAM_RECORD{}));
}

TEST(GramParse, BarReturnsPointingAtIt) {
  auto r = Parse("P|S]", 'N');
  // The '|' is not stepped over: the result points at it, one character past the 'P'.
  EXPECT_EQ(r.consumed, 1);
  EXPECT_TRUE(SameRecord(r.rec, Record({{1, 0x80}, {9, 0x1}})));
  EXPECT_EQ(Parse("|S]", 'N').consumed, 0);
}

TEST(GramParse, PercentPartEndsTheCode) {
  auto r = Parse("%HT]P", 'N');
  // After '%' letters go to the semantic mask, H giving 0x10 and T 0x100; the ']' is consumed and
  // the 'P' after it is not read.
  EXPECT_EQ(r.sem, 0x110u);
  EXPECT_EQ(r.consumed, 4);
  EXPECT_TRUE(SameRecord(r.rec, GRAM_RECORD{}));
  auto s = Parse("M%XPS]", 'N');
  // 'M' before the '%' still sets w1 0x1; inside the part only 'X' (0x2) counts.
  EXPECT_EQ(s.sem, 0x2u) << "record letters inside the part are skipped";
  EXPECT_TRUE(SameRecord(s.rec, Record({{1, 0x1}})));
  GRAM_RECORD rec{};
  // A semantic part ending at the NUL stops there after two characters.
  EXPECT_EQ(ParseExact("%H", 'N', &rec), 2);
}

TEST(GramParse, CaseLettersReplaceInNumeralsAndAddElsewhere) {
  // In a numeral the second case byte replaces the first, leaving "\220"'s 2 << 15; in an
  // adjective the two add to (8 + 2) << 15 and in the 'O' group to (8 + 16) << 15.
  EXPECT_EQ(Parse("\202\220]", 'I').rec.w[6], 2u << 15);
  EXPECT_EQ(Parse("\202\220]", 'A').rec.w[6], 10u << 15);
  EXPECT_EQ(Parse("\202\222]", 'O').rec.w[6], 24u << 15);
  EXPECT_EQ(Parse("\202\222]", 'V').rec.w[6], 8u << 15) << "0x92 is w3 bit 21 in a verb";
}

TEST(GramParse, OutLetterOnlyForGroupCharacters) {
  // None of "$.&3" is group-dependent, so no group letter is reported.
  EXPECT_EQ(Parse("$.&3]", 'N').out_letter, 0);
  EXPECT_EQ(Parse("$M]", 'N').out_letter, 'N');
  // 'B' belongs to no group, yet it is still reported for 'M'-less code with a record letter, here
  // 'B' itself.
  EXPECT_EQ(Parse("B]", 'W').out_letter, 'W') << "also for a letter in no group";
}

TEST(GramParse, CommonCharacters) {
  // '$' and '.' set w0 bits 0 and 3 even for a letter outside every group.
  EXPECT_TRUE(SameRecord(Parse("$.]", 'W').rec, Record({{0, 0x9}})));
  // 'Q' (the sound against the spelling) means the same in every group and
  // in a letter of none.
  for (int letter : {'N', 'A', 'V', 'O', 'I', 'W'}) {
    auto r = Parse("Q]", letter);
    EXPECT_TRUE(SameRecord(r.rec, Record({{0, 0x10}}))) << char(letter) << ": " << Dump(r.rec);
    // Two characters: the 'Q' and the closing ']'.
    EXPECT_EQ(r.consumed, 2);
  }
  // 'Q' combines with the noun cell of 'S', w1 0x40 and w8 bit 31.
  EXPECT_TRUE(SameRecord(Parse("QS]", 'N').rec, Record({{0, 0x10}, {1, 0x40}, {8, 0x80000000}})));
}

TEST(GramParse, VerbGovernedCases) {
  struct Case {
    const char* code;
    uint32_t w7;
    uint32_t w1;
    long consumed;
  } cases[] = {
      {"C\202]", 8, 0, 3},
      {"C\202\220]", 2, 0, 4},               // the last one wins
      {"C\202\205\222]", 16, 0, 5},          // other bytes of the range are skipped
      {"C\202:\220]", 8 | 0x2000000, 0, 5},  // second case after ':'
      {"C\220:\202\222]", 2 | 0x10000000, 0, 6},
      {"C\202:t]", 8, 0x800, 5},  // ':' ends the run even when nothing follows
      {"C:]", 0, 0x10000, 3},     // 'C' alone does nothing; ':' is then a code character
      {"Ct]", 0, 0x800, 3},
  };
  // The first case after 'C' goes to the low bits of w7 and a case after ':' to the same value
  // shifted left by 24, e.g. "C\202:\220" gives 8 | (2 << 24) = 0x2000008; a later byte of one run
  // replaces an earlier one.
  for (const Case& c : cases) {
    auto r = Parse(c.code, 'V');
    EXPECT_EQ(r.rec.w[7], c.w7) << c.code;
    EXPECT_EQ(r.rec.w[1], c.w1) << c.code;
    EXPECT_EQ(r.consumed, c.consumed) << c.code;
  }
  GRAM_RECORD rec{};
  // A ':' at the very end is consumed and the parse stops at the NUL, keeping the first case 8.
  EXPECT_EQ(ParseExact("C\202:", 'V', &rec), 3);
  EXPECT_EQ(rec.w[7], 8u);
}

TEST(GramParse, AmpersandLatinLabel) {
  // '&' followed by a Latin letter and a digit stores both in the label, and parsing goes on with
  // 'P'.
  auto r = Parse("&a1P]", 'N');
  EXPECT_EQ(r.label[0], 'a');
  EXPECT_EQ(r.label[1], '1');
  EXPECT_TRUE(SameRecord(r.rec, Record({{1, 0x80}, {9, 0x1}})));
}

TEST(GramParse, AmpersandLetterWithoutDigitKeepsTheNextCodeCharacter) {
  auto r = Parse("&aP]", 'N');
  EXPECT_EQ(r.label[0], 'a');
  EXPECT_EQ(r.label[1], 0);
  EXPECT_TRUE(SameRecord(r.rec, Record({{1, 0x80}, {9, 0x1}}))) << Dump(r.rec);
  // 'P' is not taken as the label's second character: '&', 'a', 'P' and ']' are consumed and
  // label[1] stays 0.
  EXPECT_EQ(r.consumed, 4);
}

TEST(GramParse, AmpersandAtTheEndNeverReadsPastTheCode) {
  GRAM_RECORD rec{};
  char label[2] = {};
  // A label letter at the end fills label[0] and stops at the NUL after two characters.
  EXPECT_EQ(ParseExact("&a", 'N', &rec, label), 2);
  EXPECT_EQ(label[0], 'a');
  EXPECT_EQ(ParseExact("&", 'N', &rec), 1);
  auto r = Parse("&a]P", 'N');
  // The record stays empty because the 'P' after ']' is never reached.
  EXPECT_EQ(r.consumed, 3) << "the ']' after the label letter still ends the code";
  EXPECT_TRUE(SameRecord(r.rec, GRAM_RECORD{}));
  auto b = Parse("&a\\P", 'N');
  EXPECT_EQ(b.consumed, 3);
}

TEST(GramParse, AmpersandCyrillicParts) {
  struct Case {
    const char* code;
    uint32_t w9;
    uint32_t w10;
  } cases[] = {
      {"&\241]", 0xA1u << 15, 0},
      {"&\220]", 1u << 29, 0},
      {"&\202]", k31, 0},
      {"&\222]", 0, 1},
      {"&\24512]", 0xA5u << 15, 12u << 2},
      {"&\241\2207]", (0xA1u << 15) | (1u << 29), 7u << 2},
      {"&99]", 0, (99u % 32) << 2},
      {"&\357\222]", 0xEFu << 15, 1},
  };
  // Each byte after '&' lands in w9 from bit 15 or sets a single bit, digits go to w10 bits 2 to
  // 6, and the whole code including ']' is consumed, e.g. "&\24512" gives 0xA5 << 15 and 12 << 2.
  for (const Case& c : cases) {
    auto r = Parse(c.code, 'N');
    EXPECT_EQ(r.rec.w[9], c.w9) << Dump(r.rec);
    EXPECT_EQ(r.rec.w[10], c.w10) << Dump(r.rec);
    EXPECT_EQ(r.consumed, static_cast<long>(std::strlen(c.code))) << Dump(r.rec);
  }
}

TEST(GramParse, NullTextGivesNull) {
  GRAM_RECORD rec{};
  // Both functions give nullptr for a null text, the parser even with a record to fill.
  EXPECT_EQ(get_rgramc(nullptr, nullptr, &rec, nullptr, 'N', nullptr), nullptr);
  EXPECT_EQ(get_semantics(nullptr, nullptr), nullptr);
}

TEST(GramParse, SemanticsStopAtTheEndOfTheCode) {
  uint32_t sem = 0;
  const char text[] = "HX]T";
  // Unlike get_rgramc, get_semantics stops at the ']' without stepping over it; H and X give 0x10
  // | 0x2 = 0x12.
  EXPECT_EQ(get_semantics(text, &sem), text + 2);
  EXPECT_EQ(sem, 0x12u);
}

}  // namespace
