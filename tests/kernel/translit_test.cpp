#include "kernel/translit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/kernel/text_test_support.h"

using qxtest::Cyr;
using qxtest::Lat;

namespace {

std::string Xliterate(const char* word, short keep_case = 0) {
  char out[256];
  std::memset(out, 'X', sizeof out);
  char* end = xliterate(out, word, keep_case, sizeof out);
  EXPECT_EQ(*end, '\0');
  return std::string(out, end);
}

struct XliterateCase {
  const char* word;
  const char* expected;  // UTF-8; Latin pieces stay Latin
};

std::ostream& operator<<(std::ostream& os, const XliterateCase& c) { return os << c.word; }

class XliterateTest : public testing::TestWithParam<XliterateCase> {};

TEST_P(XliterateTest, FollowsTheLetterRules) {
  EXPECT_EQ(Xliterate(GetParam().word), Cyr(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, XliterateTest,
    testing::Values(
        XliterateCase{"name", "\u043d\u0435\u0439\u043c"},   // silent final e
        XliterateCase{"the", ""},                            // the word "the" alone
        XliterateCase{"phone", "\u0444\u043e\u0443\u043d"},  // ph, o before consonant + e
        XliterateCase{"42, 7!", "42, 7!"},                   // digits and punctuation pass
        XliterateCase{"bfhlmnqvz", "\u0431\u0444\u0445\u043b\u043c\u043d\u043a\u0432\u0437"},
        XliterateCase{"cat", "\u043a\u0430\u0442"},
        XliterateCase{"cell", "\u0441\u0435\u043b\u043b"},  // c before e
        XliterateCase{"chip", "\u0447\u0438\u043f"},
        XliterateCase{"back", "\u0431\u0430\u043a"},        // ck consumed together
        XliterateCase{"able", "\u0435\u0439\u0431\u043b"},  // a before "ble"
        XliterateCase{"rain", "\u0440\u0435\u0439\u043d"}, XliterateCase{"day", "\u0434\u0435\u0439"},
        XliterateCase{"happy", "\u0445\u0430\u043f\u043f\u0438"},   // final y
        XliterateCase{"city", "\u0441\u0430\u0439\u0442\u0438"},    // i before consonant + y
        XliterateCase{"laugh", "\u043b\u043e\u0445"},               // au; g before h writes nothing
        XliterateCase{"talk", "\u0442\u043e\u043a\u043a"},          // al + k
        XliterateCase{"ball", "\u0431\u043e\u043b\u043b"},          // al + l
        XliterateCase{"TALK", "\u0442\u0430\u043b\u043a"},          // al + capital K: plain a
        XliterateCase{"BALL", "\u0431\u0430\u043b\u043b"},          // al + capital L: plain a
        XliterateCase{"few", "\u0444\u044c\u044e"},                 // ew after the start
        XliterateCase{"europe", "\u044e\u0440\u043e\u0443\u043f"},  // eu at the start
        XliterateCase{"tree", "\u0442\u0440\u0438"}, XliterateCase{"dear", "\u0434\u0438\u0430\u0440"},
        XliterateCase{"boxes", "\u0431\u043e\u0443ks\u0437"},  // x gives Latin ks; final -es
        XliterateCase{"judge", "ge\u0443ge"},                  // j and dge give Latin ge
        XliterateCase{"gin", "ge\u043d"}, XliterateCase{"bike", "\u0431\u0430\u0439\u043a"},
        XliterateCase{"mild", "\u043c\u0430\u0439\u043b\u0434"},
        XliterateCase{"knife", "\u043d\u0430\u0439\u0444"}, XliterateCase{"moon", "\u043c\u0443\u043d"},
        XliterateCase{"door", "\u0434\u0443\u0430\u0440"}, XliterateCase{"boat", "\u0431\u043e\u0443\u0442"},
        XliterateCase{"cold", "\u043a\u043e\u043b\u0434"},
        XliterateCase{"could", "\u043a\u043e\u0443\u043b\u0434"},   // "ld" two places after o
        XliterateCase{"bought", "\u0431\u043e\u0443\u0445\u0442"},  // o before u + "ght"
        XliterateCase{"out", "\u0430\u0443\u0442"},
        XliterateCase{"ship", "h\u0438\u043f"},      // sh gives Latin h
        XliterateCase{"nation", "\u043d\u0430ion"},  // t + ion gives Latin ion
        XliterateCase{"think", "\u0442\u0438\u043d\u043a"}, XliterateCase{"with", "\u0443\u0438\u0442"},
        XliterateCase{"bathe", "\u0431\u0430\u0437\u0435"},  // vowel + the
        XliterateCase{"watch", "\u0443\u043ec"},             // wa, tch gives Latin c
        XliterateCase{"cute", "\u043a\u044c\u0443\u0442"}, XliterateCase{"write", "\u0440\u0430\u0439\u0442"},
        XliterateCase{"who", "\u0445\u043e"}, XliterateCase{"yes", "\u0439\u0435\u0441"},
        XliterateCase{"you", "\u0439\u043e\u0443"},
        XliterateCase{"fruit", "\u0444\u0440u\u0442"}));  // r before "ui" gives Latin u

TEST(XliterateTest, KeepCaseUpperCasesWhileTheInputIsUpperCase) {
  EXPECT_EQ(Xliterate("Smith", 1), Cyr("\u0421\u043c\u0438\u0442"));
  EXPECT_EQ(Xliterate("Smith", 0), Cyr("\u0441\u043c\u0438\u0442"));
  EXPECT_EQ(Xliterate("NAME", 1), Cyr("\u041d\u0415\u0419\u041c"));
  EXPECT_EQ(Xliterate("Name", 1), Cyr("\u041d\u0435\u0439\u043c"));
}

TEST(XliterateTest, EmptyInputsLeaveTheOutputUntouched) {
  char out[8] = "keep";
  EXPECT_EQ(xliterate(out, "", 0, sizeof out), out);
  EXPECT_EQ(xliterate(out, nullptr, 0, sizeof out), out);
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(xliterate(nullptr, "word", 0, 8), nullptr);
}

// The end of the word is a vowel to isvowel, so a final y used to write
// short i plus the terminator's "vowel" and step over the terminator.
TEST(XliterateTest, FinalYConsumesOnlyItself) {
  const char text[] = {'m', 'y', '\0', 'a', 'b', '\0'};
  EXPECT_EQ(Xliterate(text), Cyr("\u043c\u0438"));
  EXPECT_EQ(Xliterate("y"), Cyr("\u0438"));
}

// The o rule looked two characters past C even when the next one was the
// terminator.
TEST(XliterateTest, FinalOReadsNothingPastTheTerminator) {
  const char text[] = {'g', 'o', '\0', 'l', 'd', '\0'};
  EXPECT_EQ(Xliterate(text), Cyr("\u0433\u043e"));
  const char ght[] = {'o', 'u', '\0', 'g', 'h', 't', '\0'};
  EXPECT_EQ(Xliterate(ght), Cyr("\u0430\u0443"));
}

// x gives two characters for one, so a line of x filled twice its length.
TEST(XliterateTest, OutputStopsAtItsCapacity) {
  std::string line(100, 'x');
  char out[64];
  std::memset(out, 'Z', sizeof out);
  char* end = xliterate(out, line.c_str(), 0, 11);
  EXPECT_EQ(end, out + 10);  // five whole "ks" pieces and the NUL
  EXPECT_EQ(std::string(out), std::string("ksksksksks"));
  EXPECT_EQ(out[11], 'Z');
  end = xliterate(out, "abc", 0, 1);
  EXPECT_EQ(end, out);
  EXPECT_EQ(*out, '\0');
}

TEST(StrlatxTest, RussianToLatinCapitals) {
  char out[64];
  EXPECT_STREQ((strlatx(Cyr("\u0429\u0443\u043a\u0430").c_str(), out, sizeof out), out), "SCUKA");
  char* end = strlatx(Cyr("\u0451\u0436").c_str(), out, sizeof out);  // yo is dropped
  EXPECT_STREQ(out, "J");
  EXPECT_EQ(end, out + 1);
  strlatx(Cyr("\u0427\u0430\u0439; \u042e\u043b\u044f@mail [1]\n").c_str(), out, sizeof out);
  EXPECT_STREQ(out, "CHAJ, IULYA::mail (1)\n");
  strlatx(Cyr("\u044a\u044c\u0448\u044d\u044b!?{}<>").c_str(), out, sizeof out);
  EXPECT_STREQ(out, "JJSHEY{}()");
  strlatx(Lat("caf\u00e9").c_str(), out, sizeof out);  // e-acute is the CP866 Ve
  EXPECT_STREQ(out, "cafV");
  EXPECT_EQ(strlatx(nullptr, out, sizeof out), out);
  EXPECT_STREQ(out, "");
}

// Ch and @ give two characters for one: the output used to be unbounded.
TEST(StrlatxTest, OutputStopsAtItsCapacity) {
  char out[16];
  std::memset(out, 'Z', sizeof out);
  char* end = strlatx("@@@@@@", out, 6);
  EXPECT_EQ(end, out + 4);
  EXPECT_STREQ(out, "::::");
  EXPECT_EQ(out[6], 'Z');
  end = strlatx(Cyr("\u0430\u0447").c_str(), out, 3);  // "A" fits, "CH" does not
  EXPECT_STREQ(out, "A");
}

TEST(LayoutTest, KeyboardLayoutSwapsBothWays) {
  std::string text = Cyr("\u0440\u0443\u0434\u0434\u0449");
  char* end = strlatcase(text.data());
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(end, text.data() + text.size());
  std::string back = "Ghbdtn, vbh!";
  strruscase(back.data());
  EXPECT_EQ(back, Cyr("\u041f\u0440\u0438\u0432\u0435\u0442\u0431 \u043c\u0438\u0440!"));
  std::string keys = "`~[]{};:'\"<>,.";
  std::string original = keys;
  strruscase(keys.data());
  EXPECT_EQ(keys,
            Cyr("\u0451\u0401\u0445\u044a\u0425\u042a\u0436\u0416\u044d\u042d\u0411\u042e\u0431\u044e"));
  strlatcase(keys.data());
  EXPECT_EQ(keys, original);
  EXPECT_EQ(strlatcase(nullptr), nullptr);
  char empty[] = "";
  EXPECT_EQ(strruscase(empty), empty);
}

TEST(LookAlikeTest, LookAlikeLettersSwapUpToTheStopCharacter) {
  std::string text = Cyr("\u0421\u0410\u0420 \u0441\u0443\u043f|\u0441\u0443\u043f");
  char* stop = strlat(text.data(), '|');
  EXPECT_EQ(*stop, '|');
  EXPECT_EQ(text, "CAP cyn|" + Cyr("\u0441\u0443\u043f"));
  char* end = strlat(text.data(), '\0');
  EXPECT_EQ(*end, '\0');
  EXPECT_EQ(text, "CAP cyn|cyn");

  std::string latin = "HOME bake xyz";
  strrus(latin.data(), '\0');
  EXPECT_EQ(latin, Cyr("\u041d\u041e\u041c\u0415 \u0432\u0430\u043a\u0435 \u0445\u0443z"));
  // Lower-case h and upper-case N have no look-alike.
  std::string unchanged = "hN";
  strrus(unchanged.data(), 0);
  EXPECT_EQ(unchanged, "hN");
  EXPECT_EQ(strrus(nullptr, 0), nullptr);
}

TEST(LanguageGuessTest, WordGuessPrefersLatinOnATie) {
  EXPECT_EQ(qx_word_is_rus_language("it's", nullptr), 0);
  EXPECT_EQ(qx_word_is_rus_language(Cyr("\u0434\u043e\u043c").c_str(), nullptr), 3);
  EXPECT_EQ(qx_word_is_rus_language("123", nullptr), -1);
  EXPECT_EQ(qx_word_is_rus_language("", nullptr), -1);
  EXPECT_EQ(qx_word_is_rus_language(nullptr, nullptr), -1);
  EXPECT_EQ(qx_word_is_rus_language(("ab" + Cyr("\u0432\u0433")).c_str(), nullptr), 0);  // tie
  EXPECT_EQ(qx_word_is_rus_language(("a" + Cyr("\u0432\u0433")).c_str(), nullptr), 2);
  // Accented CP850 letters share the Russian range and count as Russian.
  EXPECT_EQ(qx_word_is_rus_language(Lat("\u00e4\u00f6x").c_str(), "DE"), 2);
  // Outside the Russian range they count as Latin only for a non-Russian code.
  EXPECT_EQ(qx_word_is_rus_language(Lat("\u00c8\u00c8").c_str(), "DE"), 0);
  EXPECT_EQ(qx_word_is_rus_language(Lat("\u00c8\u00c8").c_str(), "ENRU"), -1);
  EXPECT_EQ(qx_word_is_rus_language(Lat("\u00c8\u00c8").c_str(), nullptr), -1);
}

TEST(LanguageGuessTest, BufferGuessAnswersMinusOneOnAnyTie) {
  std::string text = "ab " + Cyr("\u0432\u0433");
  EXPECT_EQ(qx_codr_is_buf_ru_language(text.c_str(), 2048, nullptr), -1);
  EXPECT_EQ(qx_codr_is_buf_ru_language("!?", 2048, nullptr), -1);
  EXPECT_EQ(qx_codr_is_buf_ru_language(nullptr, 10, nullptr), -1);
  EXPECT_EQ(qx_codr_is_buf_ru_language("abc "
                                       "\240",
                                       2048, nullptr),
            0);
  EXPECT_EQ(qx_codr_is_buf_ru_language(text.c_str(), 3, nullptr), 0);  // only "ab "
  std::string ru = Cyr("\u0434\u043e\u043c a");
  EXPECT_EQ(qx_codr_is_buf_ru_language(ru.c_str(), 2048, "EN"), 3);
  EXPECT_EQ(qx_codr_is_buf_ru_language(Lat("\u00c8\u00c8\u00c8").c_str(), 9, "DE"), 0);
}

// The buffer guess was called with the buffer size and looked at every byte
// of it, past the text's terminator.
TEST(LanguageGuessTest, BufferGuessStopsAtTheTerminator) {
  char buffer[64];
  std::memset(buffer, '\240', sizeof buffer);  // stale Russian letters
  std::memcpy(buffer, "hello", 6);
  EXPECT_EQ(qx_codr_is_buf_ru_language(buffer, sizeof buffer, nullptr), 0);
}

}  // namespace
