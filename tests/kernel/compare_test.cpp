/*
 * Checks the kernel's language-code helpers, letter classes and accent-folding string compares
 * against fixed inputs. Language codes are read by their first two characters, and the compares
 * take such a code to choose which letters fold. Under "DE" the special letters fold to their base
 * letters, while a code that begins with a capital 'R' makes the compares work on bytes. The
 * letter tests pin down the vowel, consonant and voiced/voiceless lists, and the last test pins
 * down the order of the shared list of language codes.
 */
#include "kernel/compare.h"

#include <gtest/gtest.h>

#include <string>

#include "kernel/charclass.h"
#include "kernel/compare_tables.h"
#include "tests/kernel/text_test_support.h"

using qxtest::Byte;
using qxtest::Cyr;
using qxtest::Lat;

namespace {

// Case is ignored and only the first two characters count, so "ENRU" is English and not Russian. A
// code shorter than two characters, or a null one, answers 0. qx_locl_language returns the
// upper-case name only for the three known languages and nullptr for anything else.
TEST(LanguageCodeTest, LanguagesAreNamedByTheirFirstTwoLetters) {
  EXPECT_EQ(qx_locl_is_ru_language("RUEN"), 1);
  EXPECT_EQ(qx_locl_is_ru_language("ru"), 1);
  EXPECT_EQ(qx_locl_is_ru_language("ENRU"), 0);
  EXPECT_EQ(qx_locl_is_ru_language("R"), 0);
  EXPECT_EQ(qx_locl_is_ru_language(nullptr), 0);
  EXPECT_EQ(qx_locl_is_en_language("eNde"), 1);
  EXPECT_EQ(qx_locl_is_de_language("DEEN"), 1);
  EXPECT_EQ(qx_locl_is_de_language(""), 0);
  EXPECT_STREQ(qx_locl_language("deen"), "DE");
  EXPECT_STREQ(qx_locl_language("RU"), "RU");
  EXPECT_STREQ(qx_locl_language("En"), "EN");
  EXPECT_EQ(qx_locl_language("FR"), nullptr);
  EXPECT_EQ(qx_locl_language(nullptr), nullptr);

  // qx_codr_is_language returns the code's first character as written, for example 'd' from
  // "deen", when the code starts with the name. It answers 0 for a name longer than two
  // characters, for an empty pair, or when either pointer is null.
  EXPECT_EQ(qx_codr_is_language("ENRU", "EN"), 'E');
  EXPECT_EQ(qx_codr_is_language("ENRU", "RU"), 0);
  EXPECT_EQ(qx_codr_is_language("deen", "DE"), 'd');
  EXPECT_EQ(qx_codr_is_language("fr", "FR"), 'f');
  EXPECT_EQ(qx_codr_is_language("FR", "FRA"), 0);
  EXPECT_EQ(qx_codr_is_language("", ""), 0);
  EXPECT_EQ(qx_codr_is_language(nullptr, "EN"), 0);
  EXPECT_EQ(qx_codr_is_language("EN", nullptr), 0);
}

// The swap works in place and returns its argument. A two-character code is left as it is, and a
// longer one keeps only its two swapped halves, so "ENRUXY" becomes "RUEN".
TEST(LanguageCodeTest, InvertLanguagesSwapsTheHalves) {
  char code[8] = "DEEN";
  EXPECT_EQ(InvertLanguages(code), code);
  EXPECT_STREQ(code, "ENDE");
  char two[8] = "EN";
  InvertLanguages(two);
  EXPECT_STREQ(two, "EN");
  char longer[8] = "ENRUXY";
  InvertLanguages(longer);
  EXPECT_STREQ(longer, "RUEN");
  EXPECT_EQ(InvertLanguages(nullptr), nullptr);
}

// The four-character swap of a three-character code wrote its NUL one byte
// past a four-byte buffer.
TEST(LanguageCodeTest, ThreeCharacterCodeKeepsItsThirdCharacterInItsBuffer) {
  // A three-character code comes out as its third character alone, so "ENR" gives "R". The 'X'
  // that lies past the NUL must stay as it was.
  char buffer[5] = {'E', 'N', 'R', '\0', 'X'};
  InvertLanguages(buffer);
  EXPECT_STREQ(buffer, "R");
  EXPECT_EQ(buffer[4], 'X');
  char* exact = new char[4]{'D', 'E', 'E', '\0'};  // heap: the sanitizer sees any overrun
  InvertLanguages(exact);
  EXPECT_STREQ(exact, "E");
  delete[] exact;
}

TEST(LetterTest, SpecialAndBaseLettersFollowTheLanguage) {
  // Each of these bytes counts as special only when the code begins with "DE"; the second half of
  // the code plays no part.
  const unsigned char de[] = {0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0xE1};
  for (unsigned char c : de) {
    EXPECT_EQ(qx_codr_is_spec_char(c, "DE"), c);
    EXPECT_EQ(qx_codr_is_spec_char(c, "DEEN"), c);
    EXPECT_EQ(qx_codr_is_spec_char(c, "ENDE"), 0);
    EXPECT_EQ(qx_codr_is_spec_char(c, "EN"), 0);
  }
  // Under "RU" only its own special byte is recognised, not the German ones. A zero byte or a null
  // code gives 0.
  EXPECT_EQ(qx_codr_is_spec_char(241, "RU"), 241);
  EXPECT_EQ(qx_codr_is_spec_char(0x84, "RU"), 0);
  EXPECT_EQ(qx_codr_is_spec_char(0, "DE"), 0);
  EXPECT_EQ(qx_codr_is_spec_char(0x84, nullptr), 0);
  // The test answers 0 below 0x80 without a look at the language.
  for (const char* c = qx::text::kDeSpecial; *c != '\0'; ++c) EXPECT_GE(static_cast<unsigned char>(*c), 0x80);
  EXPECT_GE(qx::text::kRuYo, 0x80);

  // The two strings pair byte for byte: each byte of from folds to the byte at the same place in
  // to. The capitals S, A, O and U come down too, while 'B' is kept as it is.
  const char* from = "sS\341aA\204\216oO\224\231uU\201\232bB";
  const char* to = "sssaaaaoooouuuubB";
  for (int i = 0; from[i] != '\0'; ++i) EXPECT_EQ(qx_codr_base_member(from[i], "DE"), (unsigned char)to[i]);
  // Other languages leave German bytes and capitals alone. Under "RU", byte 241 maps to 165 while
  // its neighbour 240 stays unchanged.
  EXPECT_EQ(qx_codr_base_member(0x84, "EN"), 0x84);
  EXPECT_EQ(qx_codr_base_member('A', "EN"), 'A');
  EXPECT_EQ(qx_codr_base_member(241, "RU"), 165);
  EXPECT_EQ(qx_codr_base_member(240, "RU"), 240);
  EXPECT_EQ(qx_codr_base_member(0, "DE"), 0);
}

TEST(LetterTest, AccentComparesOrderSpecialLettersByTheAlphabet) {
  // Both special and both in the alphabet: alphabet positions.
  EXPECT_EQ(qx_codr_accompare(0x84, 0x94, "DE"), lat_oem_abc_index(0x84) - lat_oem_abc_index(0x94));
  // 0x84 and 0xE1 sit at alphabet positions 3 and 32, so the answer is 3 - 32.
  EXPECT_EQ(qx_codr_accompare(0x84, 0xE1, "DE"), 3 - 32);
  // Only one special: plus or minus its code.
  EXPECT_EQ(qx_codr_accompare(0x84, 'a', "DE"), 0x84);
  EXPECT_EQ(qx_codr_accompare('a', 0x84, "DE"), -0x84);
  // Both special, not both in the (lower-case) alphabet: byte difference.
  EXPECT_EQ(qx_codr_accompare(0x8E, 0x84, "DE"), 0x8E - 0x84);
  // Under "RU" the German byte is not special, so the plain byte difference comes back.
  EXPECT_EQ(qx_codr_accompare(0x84, 'a', "RU"), 0x84 - 'a');
  EXPECT_EQ(qx_codr_accompare('b', 'a', "EN"), 1);

  // qx_codr_taccompare compares after folding to base letters, and stores the alphabet position of
  // the folded letter in first: here 3, the position of 0x84 seen above.
  short first = 0;
  EXPECT_EQ(qx_codr_taccompare(0x84, 'a', "DE", &first), 0);  // a-umlaut folds to a
  EXPECT_EQ(first, 3);
  first = 5;
  // 0x94 folds to 'o', so the result is the difference of the base letters.
  EXPECT_EQ(qx_codr_taccompare(0x94, 'a', "DE", &first), 'o' - 'a');
  EXPECT_EQ(first, 5);  // only set while it holds 0
  // A null pointer for first is accepted.
  EXPECT_EQ(qx_codr_taccompare(0x94, 'a', "DE", nullptr), 'o' - 'a');
  EXPECT_EQ(qx_codr_taccompare('b', 'a', "DE", &first), 1);
  EXPECT_EQ(qx_codr_taccompare(241, 165, "RU", &first), 241 - 165);  // 'R' code: bytes
}

TEST(LetterTest, VowelsAndConsonants) {
  // isvowel returns a one-based position in its vowel list, so 'a' gives 1, 'y' gives 6 and 'Y'
  // gives 12. It returns 0 for a non-vowel, and the zero byte gives 13, one past the last vowel.
  EXPECT_EQ(isvowel('a'), 1);
  EXPECT_EQ(isvowel('y'), 6);
  EXPECT_EQ(isvowel('Y'), 12);
  EXPECT_EQ(isvowel('b'), 0);
  EXPECT_EQ(isvowel(0), 13);
  EXPECT_EQ(isvowel(0x84), 0);
  // isrvowel answers only 1 or 0, counts the zero byte as a vowel, and knows no Latin letter.
  const std::string ru_vowels =
      Cyr("\u0430\u0435\u0438\u043e\u0443\u044b\u0410\u0415\u0418\u041e\u0423\u042b");
  for (char c : ru_vowels) EXPECT_EQ(isrvowel(c), 1) << int((unsigned char)c);
  EXPECT_EQ(isrvowel(0), 1);
  EXPECT_EQ(isrvowel(Byte(Cyr("\u044f"))), 0);  // ya is no vowel of this test
  EXPECT_EQ(isrvowel(Byte(Cyr("\u0431"))), 0);
  EXPECT_EQ(isrvowel('a'), 0);

  // The German consonant list equals the English one, while the German vowels add three letters.
  // The Russian vowel list also holds the short i and the soft sign.
  EXPECT_STREQ(GetEnVowel(), "aeiouy");
  EXPECT_STREQ(GetEnConsonant(), "bcdfghjklmnpqrstvwxz");
  EXPECT_STREQ(GetDeConsonant(), "bcdfghjklmnpqrstvwxz");
  EXPECT_EQ(std::string(GetDeVowel()), Lat("aeiouy\u00e4\u00fc\u00f6"));
  EXPECT_EQ(std::string(GetRuVowel()),
            Cyr("\u0439\u044c\u0430\u0435\u0438\u043e\u0443\u044d\u044e\u044f\u044b"));
  EXPECT_EQ(
      std::string(GetRuConsonant()),
      Cyr("\u0431\u0432\u0433\u0434\u0436\u0437\u043a\u043b\u043c\u043d\u043f\u0440\u0441\u0442\u0444\u0445"
          "\u0446\u0447\u0448\u0449\u044a"));
  // Each Is... helper returns the byte itself when the byte is in its list and 0 otherwise.
  EXPECT_EQ(IsEnVowel('e'), 'e');
  EXPECT_EQ(IsEnVowel('b'), 0);
  EXPECT_EQ(IsEnVowel(0), 0);
  EXPECT_EQ(IsEnConsonant('z'), 'z');
  EXPECT_EQ(IsEnConsonant('A'), 0);
  EXPECT_EQ(IsDeVowel(0x81), 0x81);
  EXPECT_EQ(IsDeConsonant('k'), 'k');
  // Unlike isrvowel, IsRuVowel does count ya.
  EXPECT_EQ(IsRuVowel(Byte(Cyr("\u044f"))), Byte(Cyr("\u044f")));
  EXPECT_EQ(IsRuConsonant(Byte(Cyr("\u0436"))), Byte(Cyr("\u0436")));
  EXPECT_EQ(IsRuConsonant(Byte(Cyr("\u0430"))), 0);
}

TEST(LetterTest, VoicedAndVoicelessConsonantsPairByPosition) {
  // The two strings line up so that each voiced consonant pairs with the voiceless one at the same
  // place, and the To... helpers map across by that place.
  const std::string voiced = Cyr("\u0437\u0431\u0434\u0433\u0432\u0449");
  const std::string voiceless = Cyr("\u0441\u043f\u0442\u043a\u0444\u0448");
  for (size_t i = 0; i < voiced.size(); ++i) {
    unsigned char v = voiced[i], vl = voiceless[i];
    EXPECT_EQ(IsRuVoicedConsonant(v), v);
    EXPECT_EQ(IsRuVoiceLessConsonant(vl), vl);
    EXPECT_EQ(IsRuVoicedConsonant(vl), 0);
    EXPECT_EQ(ToRuVoiceLessConsonant(v), vl);
    EXPECT_EQ(ToRuVoicedConsonant(vl), v);
  }
  // A byte that is in neither list, and the zero byte too, comes back unchanged from the To...
  // helpers.
  unsigned char zh = Byte(Cyr("\u0436")), a = Byte(Cyr("\u0430"));
  EXPECT_EQ(IsRuVoicedConsonant(zh), 0);  // zhe stands in neither list
  EXPECT_EQ(ToRuVoiceLessConsonant(zh), zh);
  EXPECT_EQ(ToRuVoiceLessConsonant(a), a);
  EXPECT_EQ(ToRuVoicedConsonant(0), 0);
}

// Reduces a compare result to -1, 0 or 1, because the compares return differences rather than
// fixed values.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CompareTest, AccentFoldingCompares) {
  // Under "DE" the umlauted word equals its plain form, but under "EN" it does not. Case folds for
  // 'A' but not for 'B', so "Brot" sorts before "brot".
  const std::string maedchen = Lat("M\u00e4dchen");
  EXPECT_EQ(stroemacmp(maedchen.c_str(), "Madchen", "DE"), 0);
  EXPECT_NE(stroemacmp(maedchen.c_str(), "Madchen", "EN"), 0);
  EXPECT_EQ(stroemacmp("Apfel", "apfel", "DE"), 0);
  EXPECT_NE(stroemacmp("Brot", "brot", "DE"), 0);
  EXPECT_EQ(Sign(stroemacmp("Brot", "brot", "DE")), -1);
  // A non-letter difference stops the walk: the byte difference there.
  EXPECT_EQ(stroemacmp("a-b", "a.b", "DE"), '-' - '.');
  // When one string ends first, the answer is minus the next byte of the longer one, here -'c'. A
  // null string equals the empty one.
  EXPECT_EQ(stroemacmp("ab", "abc", "DE"), -'c');
  EXPECT_EQ(stroemacmp(nullptr, "", "DE"), 0);

  // stroemaicmp also ignores case, but the sharp s stands for a single 's', so "STRASE" matches
  // and "STRASSE" does not.
  const std::string strasse = Lat("stra\u00dfe");
  EXPECT_NE(stroemaicmp("STRASSE", strasse.c_str(), "DE"), 0);
  EXPECT_EQ(stroemaicmp("STRASE", strasse.c_str(), "DE"), 0);
  EXPECT_EQ(stroemaicmp("BROT", "brot", "DE"), 0);

  // The n variants compare at most n characters. Here the first three characters match after
  // folding and the fourth does not. An n past both ends stops at the end of the shorter string.
  EXPECT_EQ(stroemancmp(maedchen.c_str(), "Madxx", 3, "DE"), 0);
  EXPECT_NE(stroemancmp(maedchen.c_str(), "Madxx", 4, "DE"), 0);
  EXPECT_EQ(stroemancmp("ab", "ab", 10, "DE"), 0);
  EXPECT_EQ(stroemancmp("ab", "abc", 10, "DE"), -'c');
  EXPECT_EQ(Sign(stroemancmp("abd", "abc", 10, "RU")), 1);
  EXPECT_EQ(stroemanicmp("BRO", "brot", 3, "DE"), 0);
  EXPECT_EQ(stroemanicmp(Lat("\u00c4R").c_str(), "ar", 2, "DE"), 0);
}

TEST(CompareTest, RussianPathOfTheAccentComparesUsesBytes) {
  // On this byte path the answer is -1 or 1, not a byte difference.
  const std::string dom = Cyr("\u0434\u043e\u043c"), dym = Cyr("\u0434\u044b\u043c");
  EXPECT_EQ(stroemacmp(dom.c_str(), dym.c_str(), "RU"), -1);
  EXPECT_EQ(stroemacmp(dym.c_str(), dom.c_str(), "RUEN"), 1);
  EXPECT_EQ(stroemacmp(dom.c_str(), dom.c_str(), "R"), 0);
  // The case-insensitive forms still fold Russian capitals under "RU", and the n form looks only
  // at the first two letters.
  const std::string upper = Cyr("\u0414\u041e\u041c");
  EXPECT_EQ(stroemaicmp(upper.c_str(), dom.c_str(), "RU"), 0);
  EXPECT_EQ(stroemanicmp(upper.c_str(), dom.c_str(), 2, "RU"), 0);
  // Only a code beginning with a capital 'R' compares bytes; "ru" folds yo to ye.
  const std::string yolka = Cyr("\u0451\u043b\u043a\u0430"), elka = Cyr("\u0435\u043b\u043a\u0430");
  EXPECT_NE(stroemacmp(yolka.c_str(), elka.c_str(), "RU"), 0);
  EXPECT_EQ(stroemancmp(yolka.c_str(), elka.c_str(), 4, "ru"), 0);  // not 'R': folded
}

TEST(CompareTest, CaseInsensitiveComparesPerAlphabet) {
  // stroemicmp takes no language code. It folds Latin case, umlauts included, and at a mismatch of
  // non-letters it returns their byte difference.
  EXPECT_EQ(stroemicmp(Lat("\u00c4RGER").c_str(), Lat("\u00e4rger").c_str()), 0);
  EXPECT_EQ(Sign(stroemicmp("abc", "ABD")), -1);
  EXPECT_EQ(stroemicmp("a1", "a2"), '1' - '2');
  EXPECT_EQ(stroemnicmp("HELLO", "help", 3), 0);
  EXPECT_NE(stroemnicmp("HELLO", "help", 4), 0);
  EXPECT_EQ(stroemnicmp("", "", 4), 0);
  // The Russian forms fold these Russian capitals, and the n form stops at the end of the strings
  // even when n is larger.
  const std::string upper = Cyr("\u0401\u0416"), lower = Cyr("\u0451\u0436");
  EXPECT_EQ(strruoemicmp(upper.c_str(), lower.c_str()), 0);
  EXPECT_EQ(strruoemnicmp(upper.c_str(), lower.c_str(), 9), 0);
  // The Latin compare does not fold Russian letters and vice versa.
  EXPECT_NE(stroemicmp(upper.c_str(), lower.c_str()), 0);
  EXPECT_NE(strruoemicmp("ABC", "abc"), 0);
}

TEST(CompareTest, LanguageCodeListHoldsNineCodes) {
  // The order is fixed: the single letters first, then the two-letter codes, then the pairs.
  const char* expected[] = {"R", "E", "RU", "EN", "ENRU", "RUEN", "DE", "DEEN", "ENDE"};
  ASSERT_EQ(kLangCodes, 9);
  for (int i = 0; i < kLangCodes; ++i) EXPECT_STREQ(g_lang_codes[i], expected[i]);
}

}  // namespace
