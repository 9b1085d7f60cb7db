// Sizes of the constant tables and a cross-check of the Cyrillic and Latin
// tables against the C library's iconv (used by this test only).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kernel/charclass.h"
#include "kernel/charclass_tables.h"
#include "kernel/codepage.h"
#include "kernel/codepage_tables.h"
#include "kernel/compare.h"
#include "kernel/compare_tables.h"
#include "kernel/translit_tables.h"
#include "tests/kernel/text_test_support.h"

using namespace qx::text;
using qxtest::EncodeOne;

namespace {

// The 66 Russian letters in table order (A-Ya, a-ya, Yo, yo) as UTF-8.
std::string RussianLetter(int row) {
  // Rows 0 to 63 map to U+0410 to U+044F, row 64 to U+0401 and row 65 to U+0451.
  char32_t cp = row < 64 ? 0x410 + row : (row == 64 ? 0x401 : 0x451);
  // Each of these code points lies in 0x80..0x7FF and so takes two UTF-8 bytes. For example, 0x410
  // gives lead 0xC0|0x10 = 0xD0 and continuation 0x80|0x10 = 0x90.
  std::string s;
  s += static_cast<char>(0xC0 | (cp >> 6));
  s += static_cast<char>(0x80 | (cp & 0x3F));
  return s;
}

// Transcription guard: the sizes of the code-page and layout tables.
TEST(TextTablesTest, TablesHaveTheirSizes) {
  EXPECT_EQ(kCyrCodeRows, 66);
  // There are 67 rows of five bytes: 66 letter rows plus a zero row that ends the table, checked
  // on the next line.
  EXPECT_EQ(sizeof CYR_CODE_TABLE, 67u * 5);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(CYR_CODE_TABLE[kCyrCodeRows][c], 0);
  EXPECT_EQ(kLatinPairs, 17);
  // Both pair tables end with a zero entry at index kLatinPairs.
  EXPECT_EQ(kAnsiPairs[kLatinPairs].lower, 0);
  EXPECT_EQ(kOemPairs[kLatinPairs].upper, 0);
  for (int i = 0; i < kLatinPairs; ++i) EXPECT_NE(kOemPairs[i].lower, 0);
  EXPECT_EQ(std::strlen(kGermanNotationLetters), 6u);
  EXPECT_EQ(kTypographicCodes, 12);
  // Box-drawing codes run from 176 to 223 inclusive, which is 48 entries.
  EXPECT_EQ(kBoxDrawingCount, 223 - 176 + 1);

  EXPECT_EQ(kLatOemLetters, 43);
  // A set the same size as the table proves the alphabet has no repeated byte.
  EXPECT_EQ(std::set<uint8_t>(kLatOemAlphabet, kLatOemAlphabet + 43).size(), 43u);
  EXPECT_EQ(kRuOemLetters, 32);
  EXPECT_EQ(std::set<uint8_t>(kRuOemAlphabet, kRuOemAlphabet + 32).size(), 32u);
  // ru_oem_index_abc(i) must return the i-th byte of the Russian alphabet table.
  for (int i = 0; i < kRuOemLetters; ++i) EXPECT_EQ(ru_oem_index_abc(i), kRuOemAlphabet[i]);
  // The 26 ASCII letters are in the Latin alphabet in order.
  short last = -1;
  // Each ASCII letter must sit at a strictly higher alphabet position than the one before it.
  for (char c = 'a'; c <= 'z'; ++c) {
    short at = lat_oem_abc_index(c);
    EXPECT_GT(at, last) << c;
    last = at;
  }

  EXPECT_EQ(kLangCodes, 9);
  EXPECT_EQ(std::strlen(kDeSpecial), 7u);
  EXPECT_EQ(std::strlen(kDeBaseFrom), 15u);
  EXPECT_EQ(std::strlen(kDeBaseTo), 15u);
  EXPECT_EQ(std::strlen(kEnVowels), 6u);
  EXPECT_EQ(std::strlen(kEnConsonants), 20u);
  EXPECT_EQ(std::strlen(kDeVowels), 9u);
  EXPECT_EQ(std::strlen(kRuVowels), 11u);
  EXPECT_EQ(std::strlen(kRuConsonants), 21u);
  EXPECT_EQ(std::strlen(kRuVoiced), 6u);
  EXPECT_EQ(std::strlen(kRuVoiceless), 6u);
  EXPECT_EQ(std::strlen(kVowelList), 12u);
  EXPECT_EQ(std::strlen(kRuVowelList), 12u);

  EXPECT_EQ(kLatinForms, 59);
  std::set<char> sources;
  for (const LatinForm& f : kLatinFormTable) {
    sources.insert(f.from);
    EXPECT_GE(std::strlen(f.to), 1u);
  }
  // There are 59 forms with 59 distinct source bytes, and each maps to a non-empty string.
  EXPECT_EQ(sources.size(), 59u);
  EXPECT_EQ(std::strlen(kRuLayout), 66u);
  EXPECT_EQ(std::strlen(kLatLayout), 66u);
  // Each layout string holds 66 distinct bytes, so a swap between the two layouts maps one to one.
  EXPECT_EQ(std::set<char>(kRuLayout, kRuLayout + 66).size(), 66u);
  EXPECT_EQ(std::set<char>(kLatLayout, kLatLayout + 66).size(), 66u);
  EXPECT_EQ(std::strlen(kRuLookAlikeLower), 12u);
  EXPECT_EQ(std::strlen(kLatLookAlikeLower), 12u);
  EXPECT_EQ(std::strlen(kRuLookAlikeUpper), 12u);
  EXPECT_EQ(std::strlen(kLatLookAlikeUpper), 12u);
  int direct = 0;
  // Counts the nonzero bytes over the whole array, including any terminator slot; nine are
  // expected.
  for (char c : kEnBaseLetters) direct += c != 0;
  EXPECT_EQ(direct, 9);
}

TEST(TextTablesTest, CyrillicTableMatchesIconv) {
  // Columns 0 and 2 are both expected to hold the CP866 byte.
  const char* charsets[5] = {"CP866", "CP1251", "CP866", "KOI8-R", "ISO-8859-5"};
  for (int row = 0; row < kCyrCodeRows; ++row)
    for (int column = 0; column < 5; ++column)
      EXPECT_EQ(CYR_CODE_TABLE[row][column], EncodeOne(RussianLetter(row), charsets[column]))
          << "row " << row << " column " << column;
}

// Every byte that iconv reads as a Russian letter converts to that letter's
// CP866 byte and back. Other bytes are not letters to these converters (the
// box-drawing and symbol deviations of the converters stay).
TEST(TextTablesTest, CharacterConvertersMatchIconvForEveryLetter) {
  // Each entry pairs an iconv charset name with its converters into and out of CP866.
  struct {
    const char* charset;
    short (*to_oem)(unsigned char);
    short (*from_oem)(unsigned char);
  } pages[] = {{"CP1251", ruansitooem, ruoemtoansi},
               {"KOI8-R", koi8tooem, oemtokoi8},
               {"ISO-8859-5", isotooem, oemtoiso},
               {"MACCYRILLIC", mactooem, oemtomac}};
  for (const auto& page : pages) {
    for (int row = 0; row < kCyrCodeRows; ++row) {
      int external = EncodeOne(RussianLetter(row), page.charset);
      int oem = EncodeOne(RussianLetter(row), "CP866");
      // ASSERT stops the test when iconv has no single byte for a Russian letter in this charset.
      ASSERT_GE(external, 0);
      EXPECT_EQ(page.to_oem(external), oem) << page.charset << " row " << row;
      EXPECT_EQ(page.from_oem(oem), external) << page.charset << " row " << row;
    }
  }
  // 1251 to KOI8-R and ISO 8859-5 directly.
  for (int row = 0; row < kCyrCodeRows; ++row) {
    int ansi = EncodeOne(RussianLetter(row), "CP1251");
    EXPECT_EQ(ansitokoi8(ansi), EncodeOne(RussianLetter(row), "KOI8-R"));
    EXPECT_EQ(ansitoiso(ansi), EncodeOne(RussianLetter(row), "ISO-8859-5"));
    EXPECT_EQ(koi8toansi(EncodeOne(RussianLetter(row), "KOI8-R")), ansi);
    EXPECT_EQ(isotoansi(EncodeOne(RussianLetter(row), "ISO-8859-5")), ansi);
  }
}

TEST(TextTablesTest, LatinPairsMatchIconv) {
  const char* letters[kLatinPairs][2] = {{"\u00e4", "\u00c4"}, {"\u00f6", "\u00d6"}, {"\u00fc", "\u00dc"},
                                         {"\u00e0", "\u00c0"}, {"\u00e2", "\u00c2"}, {"\u00e7", "\u00c7"},
                                         {"\u00e8", "\u00c8"}, {"\u00e9", "\u00c9"}, {"\u00ea", "\u00ca"},
                                         {"\u00eb", "\u00cb"}, {"\u00ee", "\u00ce"}, {"\u00ef", "\u00cf"},
                                         {"\u00f4", "\u00d4"}, {"\u00f9", "\u00d9"}, {"\u00fb", "\u00db"},
                                         {"\u00df", "\u00df"}, {"\u0153", "\u0152"}};
  for (int i = 0; i < kLatinPairs; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kAnsiPairs[i].lower, EncodeOne(letters[i][0], "CP1252"));
    EXPECT_EQ(kAnsiPairs[i].upper, EncodeOne(letters[i][1], "CP1252"));
    // The last pair is oe; CP850 has no byte for it, so only the CP1252 side is compared.
    if (i == kLatinPairs - 1) {
      // CP850 has no oe: the table repeats the 1252 bytes.
      EXPECT_EQ(EncodeOne(letters[i][0], "CP850"), -1);
      continue;
    }
    EXPECT_EQ(kOemPairs[i].lower, EncodeOne(letters[i][0], "CP850"));
    EXPECT_EQ(kOemPairs[i].upper, EncodeOne(letters[i][1], "CP850"));
  }
  const char* alphabet[kLatOemLetters] = {
      "a",      "\u00e0", "\u00e2", "\u00e4", "b",      "c",      "\u00e7", "d",      "e", "\u00e8", "\u00e9",
      "\u00ea", "\u00eb", "f",      "g",      "h",      "i",      "\u00ee", "\u00ef", "j", "k",      "l",
      "m",      "n",      "o",      "\u00f4", "\u00f6", "\u0153", "p",      "q",      "r", "s",      "\u00df",
      "t",      "u",      "\u00f9", "\u00fb", "\u00fc", "v",      "w",      "x",      "y", "z"};
  for (int i = 0; i < kLatOemLetters; ++i) {
    // Index 27 is oe in the alphabet below, which CP850 cannot encode.
    if (i == 27) {
      EXPECT_EQ(kLatOemAlphabet[i], 0x9C);  // oe: the 1252 byte
      continue;
    }
    EXPECT_EQ(kLatOemAlphabet[i], EncodeOne(alphabet[i], "CP850")) << i;
  }
}

TEST(TextTablesTest, LayoutsAndLookAlikesMatchTheirLetters) {
  // Cyr turns these UTF-8 letters into CP866 bytes: 33 lower-case then 33 upper-case, in Russian
  // keyboard key order.
  const std::string ru_layout = qxtest::Cyr(
      "\u0439\u0446\u0443\u043a\u0435\u043d\u0433\u0448\u0449\u0437\u0445\u044a\u0444\u044b\u0432\u0430\u043f"
      "\u0440\u043e\u043b\u0434\u0436\u044d\u044f\u0447\u0441\u043c\u0438\u0442\u044c\u0431\u044e\u0451"
      "\u0419\u0426\u0423\u041a\u0415\u041d\u0413\u0428\u0429\u0417\u0425\u042a\u0424\u042b\u0412\u0410\u041f"
      "\u0420\u041e\u041b\u0414\u0416\u042d\u042f\u0427\u0421\u041c\u0418\u0422\u042c\u0411\u042e\u0401");
  EXPECT_EQ(std::string(kRuLayout), ru_layout);
  EXPECT_EQ(std::string(kRuLookAlikeLower),
            qxtest::Cyr("\u0430\u0432\u0435\u0438\u043a\u043c\u043e\u043f\u0440\u0441\u0443\u0445"));
  EXPECT_EQ(std::string(kRuLookAlikeUpper),
            qxtest::Cyr("\u0410\u0412\u0415\u0418\u041a\u041c\u041d\u041e\u0420\u0421\u0423\u0425"));
  // The first 32 Latin forms have source bytes 0x80 to 0x9F, in that order.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(kLatinFormTable[i].from, static_cast<char>(0x80 + i));
}

}  // namespace
