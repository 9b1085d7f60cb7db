/*
 * Checks the character classifiers and case converters of each family (Latin OEM and ANSI, Russian
 * OEM and ANSI, plain ASCII) against fixed rows and against whole alphabets. A parameterized suite
 * calls each row's function on its input byte and compares the result with the expected value. The
 * named tests walk the Russian letters and the Latin pair tables in both directions. They also
 * cover the choosers that take a language and a code, punctuation under both code pages, the
 * source class table and the alphabet index round trips. Two tests depend on the global
 * g_internal_code: one asserts it is 0 before using the source tests, and the other writes it and
 * then restores the saved value.
 */
#include "kernel/charclass.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/codepage.h"
#include "kernel/codepage_tables.h"
#include "tests/kernel/text_test_support.h"

using namespace qx::text;
using qxtest::Byte;
using qxtest::CharCase;
using qxtest::Cyr;
using qxtest::Lat;

namespace {

// Each parameter carries a function pointer, an input byte and the expected result; the test body
// never reads the leading string.
class CharFunctionTest : public testing::TestWithParam<CharCase> {};

TEST_P(CharFunctionTest, GivesTheSpecifiedResult) {
  // The result is compared exactly, so a classifier that answers a member with a nonzero value
  // other than 1 fails these rows.
  EXPECT_EQ(GetParam().function(GetParam().in), GetParam().out);
}

// The index rows show that the Latin index gives 43 to bytes outside its alphabet, capital 'A' and
// 0 included. The Russian index gives 32 to 0, 'a', 0x80 and 0xF0, and 33 to 0xF1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CharFunctionTest,
    testing::Values(
        // Sharp s is both cases and has no other case form.
        CharCase{"tooemupper", tooemupper, 0xE1, 0xE1}, CharCase{"tooemlower", tooemlower, 0xE1, 0xE1},
        CharCase{"isoemupper", isoemupper, 0xE1, 1}, CharCase{"isoemlower", isoemlower, 0xE1, 1},
        CharCase{"isoemalpha", isoemalpha, 0xE1, 1}, CharCase{"isoemalpha", isoemalpha, 0xA0, 0},
        CharCase{"isoemalnum", isoemalnum, '7', 1}, CharCase{"isoemalnum", isoemalnum, '_', 0},
        CharCase{"tooemupper", tooemupper, 0x85, 0xB7}, CharCase{"tooemlower", tooemlower, 0x80, 0x87},
        CharCase{"tooemlower", tooemlower, 'Q', 'q'}, CharCase{"tooemupper", tooemupper, '1', '1'},
        // Latin ANSI: ranges, not just the pairs.
        CharCase{"toansiupper", toansiupper, 0xF7, 0xF7}, CharCase{"toansiupper", toansiupper, 0xFF, 0x9F},
        CharCase{"toansiupper", toansiupper, 0x9A, 0x8A}, CharCase{"toansiupper", toansiupper, 0x9C, 0x8C},
        CharCase{"toansiupper", toansiupper, 0xE1, 0xC1}, CharCase{"toansiupper", toansiupper, 0xDF, 0xDF},
        CharCase{"toansilower", toansilower, 0xD7, 0xD7}, CharCase{"toansilower", toansilower, 0x9F, 0xFF},
        CharCase{"toansilower", toansilower, 0x8A, 0x9A}, CharCase{"toansilower", toansilower, 0x8C, 0x9C},
        CharCase{"isansiupper", isansiupper, 0xC4, 1}, CharCase{"isansiupper", isansiupper, 0xC1, 0},
        CharCase{"isansilower", isansilower, 0x9C, 1}, CharCase{"isansialnum", isansialnum, '0', 1},
        // Russian OEM: Yo passes both tests.
        CharCase{"toruoemupper", toruoemupper, 0xF1, 0xF0},
        CharCase{"toruoemlower", toruoemlower, 0xF0, 0xF1}, CharCase{"isruoemupper", isruoemupper, 0xF0, 1},
        CharCase{"isruoemlower", isruoemlower, 0xF0, 1}, CharCase{"isruoemalpha", isruoemalpha, 0xB0, 0},
        CharCase{"isruoemalpha", isruoemalpha, 0xF2, 0}, CharCase{"toruoemupper", toruoemupper, 'a', 'a'},
        CharCase{"toruoemlower", toruoemlower, 'A', 'A'}, CharCase{"isruoemalnum", isruoemalnum, '5', 1},
        // Russian ANSI: the two converters also map ASCII letters.
        CharCase{"toruansiupper", toruansiupper, 'a', 'A'},
        CharCase{"toruansilower", toruansilower, 'Z', 'z'},
        CharCase{"toruansiupper", toruansiupper, 184, 168},
        CharCase{"toruansiupper", toruansiupper, 255, 223},
        CharCase{"toruansilower", toruansilower, 168, 184},
        CharCase{"toruansilower", toruansilower, 223, 255}, CharCase{"isruansiupper", isruansiupper, 168, 1},
        CharCase{"isruansilower", isruansilower, 184, 1}, CharCase{"isruansialpha", isruansialpha, 191, 0},
        CharCase{"isruansialnum", isruansialnum, '9', 1},
        // ASCII family.
        CharCase{"ascii_isupper", ascii_isupper, 'Z', 1}, CharCase{"ascii_isupper", ascii_isupper, 0xC4, 0},
        CharCase{"ascii_islower", ascii_islower, 'a', 1}, CharCase{"ascii_isalpha", ascii_isalpha, '@', 0},
        CharCase{"ascii_isalnum", ascii_isalnum, '0', 1}, CharCase{"ascii_iscntrl", ascii_iscntrl, 127, 1},
        CharCase{"ascii_iscntrl", ascii_iscntrl, 31, 1}, CharCase{"ascii_iscntrl", ascii_iscntrl, ' ', 0},
        CharCase{"ascii_isdigit", ascii_isdigit, '/', 0}, CharCase{"ascii_isxdigit", ascii_isxdigit, 'F', 1},
        CharCase{"ascii_isxdigit", ascii_isxdigit, 'g', 0}, CharCase{"ascii_isspace", ascii_isspace, 11, 1},
        CharCase{"ascii_isspace", ascii_isspace, 14, 0}, CharCase{"ascii_toupper", ascii_toupper, 0xE4, 0xE4},
        CharCase{"ascii_tolower", ascii_tolower, 'M', 'm'},
        // Alphabet indexes.
        CharCase{"lat_oem_abc_index", lat_oem_abc_index, 0x9C, 27},
        CharCase{"lat_oem_abc_index", lat_oem_abc_index, 0, 43},
        CharCase{"lat_oem_abc_index", lat_oem_abc_index, 'A', 43},
        CharCase{"lat_oem_abc_index", lat_oem_abc_index, 0xE1, 32},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 0xE0, 16},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 'a', 32},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 0, 32},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 0x80, 32},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 0xF0, 32},
        CharCase{"ru_oem_abc_index", ru_oem_abc_index, 0xF1, 33}));

TEST(CharClassTest, RussianCaseMapsEveryLetterBothWays) {
  const std::string lower =
      Cyr("\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0438\u0439\u043a\u043b\u043c\u043d\u043e\u043f"
          "\u0440\u0441\u0442\u0443\u0444\u0445\u0446\u0447\u0448\u0449\u044a\u044b\u044c\u044d\u044e\u044f"
          "\u0451");
  // Upper is written in the same order as lower, so position i pairs each small letter with its
  // capital; the size assertion then confirms one byte per letter.
  const std::string upper =
      Cyr("\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041a\u041b\u041c\u041d\u041e\u041f"
          "\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042a\u042b\u042c\u042d\u042e\u042f"
          "\u0401");
  ASSERT_EQ(lower.size(), 33u);
  for (size_t i = 0; i < lower.size(); ++i) {
    unsigned char lo = lower[i], up = upper[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(toruoemupper(lo), up);
    EXPECT_EQ(toruoemlower(up), lo);
    EXPECT_TRUE(isruoemlower(lo));
    EXPECT_TRUE(isruoemupper(up));
    EXPECT_TRUE(isruoemalpha(lo) && isruoemalpha(up));
    // Windows-1251 forms of the same letters.
    unsigned char alo = ruoemtoansi(lo), aup = ruoemtoansi(up);
    EXPECT_EQ(toruansiupper(alo), aup);
    EXPECT_EQ(toruansilower(aup), alo);
    EXPECT_TRUE(isruansilower(alo) && isruansiupper(aup) && isruansialpha(alo));
  }
  std::string text = lower;
  // The string upper-caser works in place and returns the pointer it was given; casing back down
  // must restore the original text exactly.
  EXPECT_EQ(strruoemupr(text.data()), text.data());
  EXPECT_EQ(text, upper);
  strruoemlwr(text.data());
  EXPECT_EQ(text, lower);
  // A null string comes back as null instead of being walked.
  EXPECT_EQ(strruansiupr(nullptr), nullptr);
}

TEST(CharClassTest, LatinCaseMapsEveryPairBothWays) {
  // Sharp s has no capital, and the oe row shares 0x8C with i-circumflex.
  for (int i = 0; i < kLatinPairs - 2; ++i) {
    // Index i names the same letter in the OEM and the ANSI pair tables, so one loop checks both
    // families at once.
    const LatinPair& o = kOemPairs[i];
    const LatinPair& a = kAnsiPairs[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(tooemupper(o.lower), o.upper);
    EXPECT_EQ(tooemlower(o.upper), o.lower);
    EXPECT_TRUE(isoemlower(o.lower) && isoemupper(o.upper) && !isoemupper(o.lower));
    EXPECT_EQ(toansiupper(a.lower), a.upper);
    EXPECT_EQ(toansilower(a.upper), a.lower);
    EXPECT_TRUE(isansilower(a.lower) && isansiupper(a.upper) && isansialpha(a.lower));
  }
  // Sharp s must pass through both upper- and lower-casing of the string unchanged, matching the
  // single-byte rows above.
  std::string text = Lat("\u00c4rger \u00fcber Stra\u00dfe");
  stroemupr(text.data());
  EXPECT_EQ(text, Lat("\u00c4RGER \u00dcBER STRA\u00dfE"));
  stroemlwr(text.data());
  EXPECT_EQ(text, Lat("\u00e4rger \u00fcber stra\u00dfe"));
  char ansi[] = "\xc4rger";
  stransilwr(ansi);
  EXPECT_STREQ(ansi, "\xe4rger");
  stransiupr(ansi);
  EXPECT_STREQ(ansi, "\xc4RGER");
  EXPECT_EQ(stroemlwr(nullptr), nullptr);
  // Byte 0x84 sits among the letters to show that the ASCII string converters leave bytes above
  // 0x7F alone.
  char ascii[] = "Mixed \x84 Case";
  EXPECT_EQ(ascii_strupr(ascii), ascii);
  EXPECT_STREQ(ascii, "MIXED \x84 CASE");
  ascii_strlwr(ascii);
  EXPECT_STREQ(ascii, "mixed \x84 case");
}

// Callers that test capitals in every word of a sentence answer the ASCII
// bytes themselves: there, the capitals are A to Z alone.
TEST(CharClassTest, TheAsciiCapitalsAreAToZAlone) {
  for (unsigned c = 0; c < 0x80; ++c) {
    // All 128 ASCII values are checked, and the result is compared as a truth value, not as 1.
    EXPECT_EQ(isoemupper(static_cast<unsigned char>(c)) != 0, c >= 'A' && c <= 'Z') << c;
  }
}

// 0x8C is both i-circumflex (lower column) and the oe row's capital (upper
// column). Read as the oe capital, lower-casing turned every i-circumflex
// into oe and made it count as a capital.
TEST(CharClassTest, ICircumflexStaysAnIWhenCaseIsChanged) {
  EXPECT_EQ(tooemlower(0x8C), 0x8C);
  EXPECT_EQ(isoemupper(0x8C), 0);
  EXPECT_EQ(isoemlower(0x8C), 1);
  // Upper-casing i-circumflex gives 0xD7, and lower-casing 0xD7 gives it back, so the pair still
  // holds although 0x8C itself is not read as a capital.
  EXPECT_EQ(tooemupper(0x8C), 0xD7);
  EXPECT_EQ(tooemlower(0xD7), 0x8C);
  // oe has no OEM capital: it stays small instead of becoming an i.
  EXPECT_EQ(tooemupper(0x9C), 0x9C);
  EXPECT_EQ(isoemalpha(0x9C), 1);
}

// The string names the languages and the number picks the code family. Under 0, 0x84 is De for RU
// and a-umlaut for DE. Under 1, ANSI bytes such as 0xC0 and 0xE4 count as letters. Under 2, 0x84
// and 0xE4 are rejected while ASCII letters still answer.
TEST(CharClassTest, ChoosersPickTheFamilyByLanguageAndCode) {
  EXPECT_EQ(ischalpha(0x84, "RU", 0), 1);  // De
  EXPECT_EQ(ischalpha(0x84, "DE", 0), 1);  // a-umlaut
  EXPECT_EQ(ischalpha(0x84, "DE", 2), 0);
  // 0xA0 is a letter under RUEN but not under ENRU, so the order of the language codes matters.
  EXPECT_EQ(ischalpha(0xA0, "RUEN", 0), 1);
  EXPECT_EQ(ischalpha(0xA0, "ENRU", 0), 0);
  EXPECT_EQ(ischalpha(0xC0, "ru", 1), 1);
  EXPECT_EQ(ischalpha(0xC1, "DE", 1), 0);
  // A null language still gets an answer, including with the code value 7 on an ASCII letter.
  EXPECT_EQ(ischalpha(0xC4, nullptr, 1), 1);
  EXPECT_EQ(ischalpha('x', nullptr, 7), 1);
  EXPECT_EQ(IsUCharAlpha(0x84, "RU", 0), 1);
  EXPECT_EQ(ischupper(0x8E, "DE", 0), 1);
  EXPECT_EQ(ischupper(0x84, "DE", 0), 0);
  EXPECT_EQ(ischupper(0x84, "RU", 0), 1);
  EXPECT_EQ(ischupper(0xA8, "RU", 1), 1);
  EXPECT_EQ(ischupper('A', "RU", 2), 1);
  EXPECT_EQ(ischlower(0x84, "DE", 0), 1);
  EXPECT_EQ(ischlower(0x84, "RU", 0), 0);
  EXPECT_EQ(ischlower(0xB8, "RU", 1), 1);
  EXPECT_EQ(ischlower(0xE4, "EN", 1), 1);
  EXPECT_EQ(ischlower(0xE4, "EN", 2), 0);
}

// Each row gives the expected answer under code 0 and under code 1. The typographic bytes 130 to
// 187 answer only under 1, 0xA0 is punctuation only under 1, and 0xC0 only under 0.
TEST(CharClassTest, PunctuationKnowsTypographicCharactersOnlyInAnsi) {
  struct {
    short (*test)(unsigned char, short);
    unsigned char c;
    short oem, ansi;
  } rows[] = {
      {isdash, 150, 0, 1},        {isdash, 151, 0, 1},       {isdash, 173, 0, 1},
      {isdash, '-', 1, 1},        {iscomma, ',', 1, 1},      {iscomma, 130, 0, 1},
      {isapostrophe, '\'', 1, 1}, {isapostrophe, '`', 1, 1}, {isapostrophe, 145, 0, 1},
      {isapostrophe, 146, 0, 1},  {isapostrophe, 180, 0, 1}, {isqmark, '"', 1, 1},
      {isqmark, 132, 0, 1},       {isqmark, 147, 0, 1},      {isqmark, 148, 0, 1},
      {isqmark, 171, 0, 1},       {isqmark, 187, 0, 1},      {ischpunct, '.', 1, 1},
      {ischpunct, 'a', 0, 0},     {ischpunct, '5', 0, 0},    {ischpunct, 0xA0, 0, 1},
      {ischpunct, 0xE0, 0, 0},    {ischpunct, 0xB0, 1, 1},   {ischpunct, 0xC0, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.c));
    EXPECT_EQ(r.test(r.c, 0), r.oem);
    EXPECT_EQ(r.test(r.c, 1), r.ansi);
  }
  // The source tests use the internal code page, which is OEM.
  ASSERT_EQ(g_internal_code, 0);
  // The source tests take no code argument; with the internal code at 0 they follow the OEM column
  // of the rows above, so 150 is no dash and 0xA0 no punctuation.
  EXPECT_EQ(IsSourceDash(150), 0);
  EXPECT_EQ(IsSourceDash('-'), 1);
  EXPECT_EQ(IsSourceComma(','), 1);
  EXPECT_EQ(IsSourceApostrophe('`'), 1);
  EXPECT_EQ(IsSourceQmark(171), 0);
  EXPECT_EQ(IsSourcePunct(0xA0), 0);
  EXPECT_EQ(IsSourcePunct('!'), 1);
}

// The class table answers as the five tests under both internal codes.
TEST(CharClassTest, SourceClassTableMatchesTheTests) {
  // The global is saved first and written back after the loops; the checks are EXPECTs, so a
  // mismatch does not skip the restore.
  const short saved = g_internal_code;
  for (short code : {0, 1}) {
    g_internal_code = code;
    // The table is fetched inside the loop, so each pass checks the table that belongs to the code
    // just set.
    const unsigned char* table = qx::SourceClasses();
    for (int i = 0; i < 256; ++i) {
      const auto c = static_cast<unsigned char>(i);
      SCOPED_TRACE(testing::Message() << "code " << code << " byte " << i);
      // Each of the five bits is compared as a truth value with the matching test, for all 256
      // bytes.
      EXPECT_EQ((table[c] & qx::kSourcePunct) != 0, IsSourcePunct(c) != 0);
      EXPECT_EQ((table[c] & qx::kSourceComma) != 0, IsSourceComma(c) != 0);
      EXPECT_EQ((table[c] & qx::kSourceDash) != 0, IsSourceDash(c) != 0);
      EXPECT_EQ((table[c] & qx::kSourceApostrophe) != 0, IsSourceApostrophe(c) != 0);
      EXPECT_EQ((table[c] & qx::kSourceQmark) != 0, IsSourceQmark(c) != 0);
    }
  }
  g_internal_code = saved;
}

TEST(CharClassTest, AlphabetIndexesAreInverse) {
  // Position to byte to position must give back every position, in both alphabets.
  for (short i = 0; i < kLatOemLetters; ++i) EXPECT_EQ(lat_oem_abc_index(lat_oem_index_abc(i)), i);
  for (short i = 0; i < kRuOemLetters; ++i) EXPECT_EQ(ru_oem_abc_index(ru_oem_index_abc(i)), i);
  // Positions that are negative or past the last letter give byte 0; for the Latin alphabet that
  // covers 43 and 44.
  for (short i : {-1, 43, 44, 1000}) EXPECT_EQ(lat_oem_index_abc(i), 0);
  for (short i : {-1, 32, 33}) EXPECT_EQ(ru_oem_index_abc(i), 0);
  // Position 16 is er and 31 is ya, which fixes the Russian ordering at two points besides the
  // round trip.
  EXPECT_EQ(ru_oem_index_abc(16), Byte(Cyr("\u0440")));
  EXPECT_EQ(ru_oem_index_abc(31), Byte(Cyr("\u044f")));
  EXPECT_EQ(lat_oem_index_abc(42), 'z');
}

}  // namespace
