/*
 * Checks the grammar tables against independent hand-written copies and checks that the parser
 * uses them consistently. gram_codes is compared byte for byte with a literal, GramGroupOf with
 * explicit letter lists, and kFixedCodeChars with per-word rows of characters, group counts and OR
 * of bits. Each fixed and group-dependent character is then parsed alone in every group and the
 * resulting record compared with what its table entry says. Finally the semantic letters are read
 * through get_semantics.
 */
#include "kernel/gram_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/kernel/gram_test_support.h"

using namespace qx::gram;
using gramtest::Dump;
using gramtest::Parse;
using gramtest::Record;
using gramtest::SameRecord;

namespace {

// A representative grammar letter of each group, indexed by GramGroup.
constexpr int kGroupLetter[kGroupCount] = {'N', 'A', 'V', 'O', 'I'};

TEST(GramCodes, HoldThe84LettersInTagOrder) {
  // Written out independently of the table: CP866 bytes as octal escapes.
  const std::string expected =
      std::string("ABCDEFGHIJKLMNOPQRSTUVWXY") + "\351\350\352" + "Z" + "abdefghjlnprsvwxyz" + " &\211*^" +
      "\200\237\210\214\214\227\217\244\222\241\243\250\251\244\252\255\253\250\243" + "123" +
      "\240\241\242\243\244\245\246\247\250" + "\344";
  // The size check fails first if the literal itself is miscounted, before the byte comparison.
  ASSERT_EQ(expected.size(), 84u);
  ASSERT_EQ(kGramCodeCount, 84);
  // gram_codes is not NUL-terminated here, so exactly kGramCodeCount bytes are compared.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(gram_codes), kGramCodeCount), expected);
}

TEST(GramLetterGroups, EachLetterFindsItsGroup) {
  const std::pair<GramGroup, std::string> groups[] = {
      {kGroupN, "#NZnz\211\224"},          {kGroupA, "ADadi\255"},
      {kGroupV, "EFGUVXYefghuvxy"},        {kGroupI, "I"},
      {kGroupO, "JLMOPQRSTmpqrt\222\254"},
  };
  // The sizes guard against a letter dropped from or added to a list literal.
  const size_t sizes[] = {7, 6, 15, 1, 16};
  std::set<unsigned char> all;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(groups[i].second.size(), sizes[i]);
    for (unsigned char c : groups[i].second) {
      EXPECT_EQ(GramGroupOf(c), groups[i].first) << "letter " << int(c);
      // The set catches a letter listed under two groups.
      EXPECT_TRUE(all.insert(c).second) << "letter in two groups: " << int(c);
    }
  }
  // The length argument keeps the NUL in the string, so byte 0 is also checked to be in no group.
  for (unsigned char c : std::string("BCHKWb\0", 7)) EXPECT_EQ(GramGroupOf(c), kGroupNone) << int(c);
}

// The fixed code characters of each word, in the order they are listed,
// with the count per group and the OR of all their bits.
struct WordRow {
  // The index of the record word, w[word], that these characters set.
  int word;
  std::string chars;
  // How many of the row's characters list the noun, adjective, verb and 'O' groups.
  int n, a, v, o;
  // The OR of the bits of all the row's characters.
  uint32_t all_bits;
};

const WordRow kWordRows[] = {
    {1, "MFXVHt\321\2506\276:il70\257;\203\374)\246_\336\236,", 24, 12, 16, 4, 0xFFDFFC17},
    {2, "\322n\253\320J\375e\225g\241\351^+u\234\346\247\252\373\207\221O\2371\2452\350\200}{E\354", 31, 19,
     25, 0, 0xFFFFFFFF},
    {3, "\244\213\256a\224\361\232\227\267\345\344\341A\342\230\215\364\371\223\242\340\357Y@I~\226T\363\275",
     30, 12, 16, 0, 0xF7DFFFFF},
    {4,
     "\201ycodZ\210\214NBp\356R\240\307\324\265\306"
     "4hD(Ww",
     24, 14, 11, 0, 0x6B7F7FAB},
    {5, "\327\323\365\270\352\243\255\204\370GsL\335\212\211`\233r\217\235\326\353bvq8\343k", 28, 9, 16, 0,
     0xF6FFFBFE},
    {6, "\216j\317\205\231!>", 7, 1, 2, 0, 0x281F},
};

// Transcription guard: counts and bits per word of the fixed code letters.
TEST(GramFixedCodeChars, CountsAndBitsPerWordMatchTheListing) {
  // pos walks kFixedCodeChars in step with the rows, so the table must list the words in row order
  // with no gaps.
  size_t total = 0;
  size_t pos = 0;
  for (const WordRow& row : kWordRows) {
    const std::string& chars = row.chars;
    int n = 0, a = 0, v = 0, o = 0;
    uint32_t bits = 0;
    for (unsigned char c : chars) {
      ASSERT_LT(pos, kFixedCodeChars.size());
      const GramCodeChar& e = kFixedCodeChars[pos++];
      EXPECT_EQ(e.ch, c) << "word " << row.word;
      EXPECT_EQ(e.word, row.word) << "char " << int(c);
      // The lookup must return this very entry, so a character cannot appear earlier in the table.
      EXPECT_EQ(FindFixedCodeChar(c), &e);
      // The test passes for 0 as well, but the rising-bit check below rejects 0 since bits starts
      // at 0.
      EXPECT_EQ(e.bit & (e.bit - 1), 0u) << "one bit per character";
      // Each word's characters are listed with rising bits, so together with
      // the OR below this pins every character's bit (a swap is caught).
      EXPECT_GT(e.bit, bits) << "char " << int(c) << " word " << row.word;
      bits |= e.bit;
      n += (e.groups & kN) != 0;
      a += (e.groups & kA) != 0;
      v += (e.groups & kV) != 0;
      o += (e.groups & kO) != 0;
      // Numerals get no fixed characters; their cells come only from the group-dependent table.
      EXPECT_EQ(e.groups & kI, 0) << "no fixed character in the numeral group";
    }
    total += chars.size();
    EXPECT_EQ(bits, row.all_bits) << "word " << row.word;
    EXPECT_EQ(n, row.n) << "word " << row.word;
    EXPECT_EQ(a, row.a) << "word " << row.word;
    EXPECT_EQ(v, row.v) << "word " << row.word;
    EXPECT_EQ(o, row.o) << "word " << row.word;
  }
  // 146 characters in all, and pos at the end shows the table has no extra entries.
  EXPECT_EQ(total, 146u);
  EXPECT_EQ(pos, kFixedCodeChars.size());
}

TEST(GramFixedCodeChars, NoCharacterIsAlsoSpecialOrGroupDependent) {
  for (const GramCodeChar& e : kFixedCodeChars) {
    // A character found in two tables, or also a special character, would be parsed by only one
    // meaning.
    EXPECT_EQ(FindGroupCodeChar(e.ch), nullptr) << int(e.ch);
    EXPECT_EQ(std::string("$.-%=|&]\\").find(static_cast<char>(e.ch)), std::string::npos) << int(e.ch);
  }
}

// Every fixed character alone, parsed in every group: exactly its bit in
// the groups that list it (with 'X' and 'V' clearing their opposite bit),
// nothing elsewhere.
TEST(GramFixedCodeChars, EachCharacterSetsItsBitInItsGroupsOnly) {
  for (const GramCodeChar& e : kFixedCodeChars) {
    for (int g = 0; g < kGroupCount; ++g) {
      auto r = Parse(std::string(1, static_cast<char>(e.ch)), kGroupLetter[g]);
      GRAM_RECORD want{};
      // The expected record has the entry's bit in its word only when the group's bit is in the
      // groups mask.
      if (e.groups & (1 << g)) want.w[e.word] = e.bit;
      EXPECT_TRUE(SameRecord(r.rec, want)) << "char " << int(e.ch) << " group " << g << ": " << Dump(r.rec);
      // With no ']', only the single character is consumed.
      EXPECT_EQ(r.consumed, 1);
    }
  }
  // The clearing characters.
  EXPECT_TRUE(SameRecord(Parse("X", 'N').rec, Record({{1, 0x4}})));
  GRAM_RECORD pre = Record({{1, 0x8 | 0x20}});
  get_rgramc("XV", nullptr, &pre, nullptr, 'N', nullptr);
  // 0x28 becomes 0x24 after 'X' and 0x14 after 'V'.
  EXPECT_EQ(pre.w[1], 0x14u) << "'X' clears bit 3 and 'V' bit 5 while setting bits 2 and 4";
}

// The group-dependent characters, cell by cell.
struct GroupCase {
  // The code text, ending in the character whose cell is checked.
  const char* code;
  int letter;
  // The exact record expected; an empty one means the character does nothing in that group.
  GRAM_RECORD want;
};

TEST(GramGroupCodeChars, EveryCellOfTheGroupTable) {
  const uint32_t k31 = 0x80000000;
  const GroupCase cases[] = {
      {"#", 'N', Record({{3, 0x8000000}})},
      {"#", 'A', Record({{7, 126u << 8}})},
      {"#", 'V', Record({{3, 0x8000000}})},
      {"#", 'O', {}},
      {"#", 'I', {}},
      {"C", 'N', Record({{4, 0x4000000}})},
      {"C", 'A', {}},
      {"C", 'V', {}},
      {"C", 'O', {}},
      {"C", 'I', {}},
      {"K", 'N', Record({{5, 0x400}})},
      {"K", 'A', Record({{6, 0x40000000}})},
      {"K", 'V', {}},
      {"K", 'O', {}},
      {"K", 'I', {}},
      {"P", 'N', Record({{1, 0x80}, {9, 0x1}})},
      {"P", 'A', Record({{1, 0x80}})},
      {"P", 'V', Record({{1, 0x80}})},
      {"P", 'O', Record({{1, 0x80}})},
      {"P", 'I', Record({{1, 0x80}})},
      {"S", 'N', Record({{1, 0x40}, {8, k31}})},
      {"S", 'A', Record({{1, 0x40}})},
      {"S", 'V', Record({{1, 0x40}})},
      {"S", 'O', Record({{1, 0x40}})},
      {"S", 'I', Record({{6, 0x4000}})},
      {"f", 'N', Record({{4, 0x4}})},
      {"f", 'A', Record({{4, 0x4}})},
      {"f", 'V', Record({{9, 0x4}})},
      {"-f", 'V', Record({{9, 0x8}})},
      {"f", 'O', {}},
      {"f", 'I', {}},
      {"m", 'N', Record({{5, 0x1}})},
      {"m", 'A', Record({{9, 0x2000000}})},
      {"m", 'V', {}},
      {"m", 'O', {}},
      {"m", 'I', {}},
      {"x", 'N', Record({{4, k31}})},
      {"x", 'A', {}},
      {"x", 'V', Record({{4, k31}})},
      {"x", 'O', Record({{7, 0x10000}})},
      {"x", 'I', {}},
      {"z", 'N', Record({{4, 0x40}})},
      {"z", 'A', Record({{4, 0x40}})},
      {"z", 'V', Record({{4, 0x40}})},
      {"z", 'O', Record({{7, 0x40000}})},
      {"z", 'I', {}},
      {"\202", 'N', Record({{4, 0x8000}})},
      {"\202", 'A', Record({{6, 8u << 15}})},
      {"\202", 'V', Record({{6, 8u << 15}})},
      {"\202", 'O', Record({{6, 8u << 15}})},
      {"\202", 'I', Record({{6, 8u << 15}})},
      {"\220", 'N', Record({{1, 0x200000}})},
      {"\220", 'A', Record({{6, 2u << 15}})},
      {"\220", 'V', Record({{1, 0x200000}})},
      {"\220", 'O', Record({{6, 2u << 15}})},
      {"\220", 'I', Record({{6, 2u << 15}})},
      {"\222", 'N', Record({{3, 0x200000}})},
      {"\222", 'A', Record({{6, 16u << 15}})},
      {"\222", 'V', Record({{3, 0x200000}})},
      {"\222", 'O', Record({{6, 16u << 15}})},
      {"\222", 'I', Record({{6, 16u << 15}})},
  };
  std::set<unsigned char> seen;
  for (const GroupCase& c : cases) {
    // The last character is taken so that "-f" is counted as 'f'.
    seen.insert(static_cast<unsigned char>(c.code[std::strlen(c.code) - 1]));
    auto r = Parse(c.code, c.letter);
    EXPECT_TRUE(SameRecord(r.rec, c.want))
        << "code '" << c.code << "' letter " << char(c.letter) << ": " << Dump(r.rec);
  }
  // Every group-dependent character has at least one row here.
  EXPECT_EQ(seen.size(), static_cast<size_t>(kGroupCodeCharCount));
  for (unsigned char c : seen) EXPECT_NE(FindGroupCodeChar(c), nullptr) << int(c);
}

TEST(GramGroupCodeChars, LetterInNoGroupGetsOnlyTheCommonCharacters) {
  // Only '$', '.' and the '&' number take effect in a letter of no group: w0 0x9 and w10 5 << 2.
  auto r = Parse("$.PSMx\202&5", 'B');
  EXPECT_TRUE(SameRecord(r.rec, Record({{0, 0x9}, {10, 5u << 2}}))) << Dump(r.rec);
}

TEST(GramSemanticLetters, SevenLettersAndTheirBits) {
  uint32_t sem = 0;
  const char text[] = "HTVXp\246\357SOL!";
  const char* end = get_semantics(text, &sem);
  // The OR of the bits the text's letters set; the count check below shows there are seven
  // letters.
  EXPECT_EQ(sem, 0x10u | 0x100 | 0x8 | 0x2 | 0x200000 | 0x4 | 0x400000);
  // The text has no ']', so the scan runs to its NUL.
  EXPECT_EQ(end, text + std::strlen(text));
  EXPECT_EQ(kSemanticLetters.size(), 7u);
}

}  // namespace
