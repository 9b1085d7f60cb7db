// The language pair, its copies, and the checks that guess a text's code
// page and language and offer to switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"

namespace {

// The Russian greeting "privet" in CP866 (the internal code) and in Windows-1251.
const char kRussianOem[] = "\217\340\250\242\245\342";
const char kRussianAnsi[] = "\317\360\350\342\345\362";

// Standard input read from a file of keys while the object lives, and what
// the prompts wrote on standard error.
class Keys {
 public:
  // Writes the keys to a file in the scratch directory and reopens standard input on it, so the
  // engine's prompts read these keys as if typed; the file outlives the reads because dir_ is
  // built before this body runs and destroyed only after the destructor's body.
  explicit Keys(const std::string& keys) {
    qxtest::WriteFile(dir_ / "keys", keys);
    EXPECT_NE(std::freopen((dir_ / "keys").c_str(), "r", stdin), nullptr);
    // Only one capture of standard error can run at a time, so each Keys must be destroyed before
    // the next one is made, as the inner block of the Russian-prompt test does.
    testing::internal::CaptureStderr();
  }
  ~Keys() {
    // Ends the capture when Prompts was never called, so that the next Keys can start its own.
    if (!taken_) testing::internal::GetCapturedStderr();
    // Later reads of standard input then meet end of input instead of the keys file, which is
    // removed with the scratch directory.
    std::freopen("/dev/null", "r", stdin);
  }
  // Ends the capture and returns everything the prompts wrote; call it at most once per object,
  // since taken_ only stops the destructor from ending the capture a second time.
  std::string Prompts() {
    taken_ = true;
    return testing::internal::GetCapturedStderr();
  }

 private:
  qxtest::ScratchDir dir_;
  bool taken_ = false;
};

// Each test gets a fresh engine with default settings, whose pair is "DEEN", as the later tests
// expect.
class LanguagePair : public ::testing::Test {
 protected:
  CEngine& e() { return fixture_.engine(); }
  ENGINE_SETTINGS& s() { return fixture_.settings(); }
  qxtest::EngineWithDefaults fixture_;
};

TEST_F(LanguagePair, LanguageTestsOfEachSide) {
  struct Case {
    const char* name;
    short source, target;
  };
  // Names are matched without regard to case; a four-letter pair name gives the character 'D'
  // rather than 1, and names of one or three letters give 0.
  const Case cases[] = {
      {"DE", 1, 0}, {"de", 1, 0}, {"EN", 0, 1},       {"en", 0, 1},  {"RU", 0, 0},
      {"FR", 0, 0}, {"", 0, 0},   {"deen", 'D', 'D'}, {"DEE", 0, 0}, {"D", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(e().IsSourceLanguage(c.name), c.source) << c.name;
    EXPECT_EQ(e().IsSourceLanguage2(c.name), c.source) << c.name;
    EXPECT_EQ(e().IsTargetLanguage(c.name), c.target) << c.name;
  }
  EXPECT_EQ(e().IsSourceLanguage(nullptr), 0);
  // Only the direction copy changes, and it is what IsDirectionLanguage reads; a full pair gives
  // its first letter, 'R' here.
  e().SetDirectionCopy("RUEN");
  EXPECT_EQ(e().IsDirectionLanguage("ru"), 1);
  EXPECT_EQ(e().IsDirectionLanguage("DE"), 0);
  EXPECT_EQ(e().IsDirectionLanguage("RUEN"), 'R');
  // With nullptr, of the three pair checks only the German one is expected to answer nonzero.
  EXPECT_NE(e().IsGermanPair(nullptr), 0);
  EXPECT_EQ(e().IsRussianPair(nullptr), 0);
  EXPECT_NE(e().IsRussianPair("RUEN"), 0);
  EXPECT_EQ(e().IsEnglishPair(nullptr), 0);
}

TEST_F(LanguagePair, SettingThePairSetsItsCopiesWithFourLetters) {
  // Only the first four letters are kept, and the three copies (pair, active pair, direction) all
  // take them.
  EXPECT_STREQ(e().SetPair("RUENX"), "RUEN");
  EXPECT_STREQ(s().language_pair, "RUEN");
  EXPECT_STREQ(s().active_pair, "RUEN");
  EXPECT_STREQ(s().direction, "RUEN");
  EXPECT_EQ(e().SetPair(nullptr), nullptr);
  EXPECT_STREQ(s().language_pair, "RUEN");
  char buf[5];
  EXPECT_STREQ(e().GetPair(buf), "RUEN");
  // GetPair without a buffer hands back the settings field itself, not a copy.
  EXPECT_EQ(e().GetPair(nullptr), s().language_pair);
  // The active pair and the direction change, but the language pair stays "RUEN".
  EXPECT_STREQ(e().SetActivePair("EN"), "EN");
  EXPECT_STREQ(s().direction, "EN");
  EXPECT_STREQ(e().GetActivePair(buf), "EN");
  EXPECT_STREQ(e().GetDirectionCopy(buf), "EN");
  EXPECT_STREQ(s().language_pair, "RUEN");
}

TEST_F(LanguagePair, SidesAreSetAndReadByTheirTwoLetters) {
  // Setting the source side returns the whole pair, while setting the target returns only the two
  // letters it took from "DEXX".
  EXPECT_STREQ(e().SetSourceLanguage("RU"), "RUEN");
  EXPECT_STREQ(e().SetTargetLanguage("DEXX"), "DE");
  EXPECT_STREQ(s().language_pair, "RUDE");
  // Two letters and the terminator.
  char buf[3];
  EXPECT_STREQ(e().GetSourceLanguage(buf), "RU");
  EXPECT_STREQ(e().GetTargetLanguage(buf), "DE");
  EXPECT_STREQ(e().GetSourceLanguage(nullptr), "RU");  // the kernel's language name
  e().SetPair("DEEN");
  EXPECT_STREQ(e().GetTargetLanguage(nullptr), "EN");
}

TEST_F(LanguagePair, TwoShortsHoldTwoLettersEach) {
  // A zero first side or one that is not two letters changes nothing and returns 0.
  EXPECT_EQ(e().SetLanguages(0, 0), 0);
  EXPECT_STREQ(s().language_pair, "DEEN");
  EXPECT_EQ(e().SetLanguages(5, 0), 0);  // not letters
  EXPECT_STREQ(s().language_pair, "DEEN");
  // The first letter sits in the low byte: 'r' is 0x72 and 'u' is 0x75, giving 0x7572; the letters
  // are stored in capitals, and a zero second side keeps the target "EN".
  EXPECT_EQ(e().SetLanguages('r' | 'u' << 8, 0), 1);
  EXPECT_STREQ(s().language_pair, "RUEN");
  EXPECT_STREQ(s().direction, "RUEN");
  EXPECT_EQ(e().SetLanguages('E' | 'N' << 8, 'R' | 'U' << 8), 1);
  EXPECT_STREQ(s().language_pair, "ENRU");
}

TEST_F(LanguagePair, ADirectionFlipsOnlyForAWordOfTheOtherLanguage) {
  struct Case {
    const char* direction;
    const char* word;
    short result;
    const char* after;
  };
  // A Russian word flips "DEEN", and any word that is not Russian flips "RUEN", even "..." without
  // letters; the flip always lands on "ENDE" here.
  const Case cases[] = {
      {"DEEN", "123", 0, "DEEN"},  // no letters is no Russian word
      {"DEEN", "hello", 0, "DEEN"}, {"DEEN", kRussianOem, 1, "ENDE"}, {"RUEN", kRussianOem, 0, "RUEN"},
      {"RUEN", "hello", 1, "ENDE"}, {"RUEN", "...", 1, "ENDE"},
  };
  for (const Case& c : cases) {
    e().SetDirectionCopy(c.direction);
    EXPECT_EQ(e().CheckDirectionByWord(c.word), c.result) << c.direction << " " << c.word;
    EXPECT_STREQ(s().direction, c.after) << c.direction << " " << c.word;
    // The check changes only the direction, never the language pair.
    EXPECT_STREQ(s().language_pair, "DEEN");
  }
}

TEST_F(LanguagePair, TextDirectionSetsTheActivePair) {
  struct Case {
    const char* direction;
    const char* text;
    short result;
    const char* active;
  };
  const Case cases[] = {
      {"DEEN", "123", 0, ""},         {"DEEN", "hello", 0, ""},   {"DEEN", kRussianOem, 1, "EN"},
      {"RUEN", kRussianOem, 1, "RU"}, {"RUEN", "hello", 1, "EN"},
  };
  for (const Case& c : cases) {
    // Cleared first, so a case that leaves the active pair alone shows up as an empty string.
    s().active_pair[0] = '\0';
    e().SetDirectionCopy(c.direction);
    EXPECT_EQ(e().CheckTextDirection(c.text), c.result) << c.direction << " " << c.text;
    EXPECT_STREQ(s().active_pair, c.active) << c.direction << " " << c.text;
    // On a switch the direction takes the same value as the active pair.
    if (c.result == 1) {
      EXPECT_STREQ(s().direction, c.active);
    }
  }
}

TEST_F(LanguagePair, CodePageCheckAsksOnlyWhenTheCountsDisagree) {
  struct Case {
    short code_page;
    const char* text;
    const char* keys;
    short result;
    short code_page_after;
    const char* prompt;
  };
  const std::string oem_prompt =
      "\nANSI WINDOWS - Text seems to be in OEM DOS code\nChange input mode (Y/N)? >";
  const std::string ansi_prompt =
      "\nOEM DOS - Text seems to be in ANSI Windows code\nChange input mode (Y/N)? >";
  // Code pages 2 and 3, text that matches the input mode, and text with letters of both kinds
  // return 1 without asking; otherwise "y" or "Y" returns 6 and switches, "c" or "C" returns 0 and
  // keeps the mode, and any other key or end of input returns 7.
  const Case cases[] = {
      {0, "\200\365", "Y", 1, 0, ""},  // one letter of each code page
      {0, "plain text", "Y", 1, 0, ""},
      {2, "\365\366\367", "Y", 1, 2, ""},
      {3, "\365\366\367", "Y", 1, 3, ""},
      {0, "\200\201\202", "Y", 1, 0, ""},  // OEM text with OEM input
      {1, "\365\366\367", "Y", 1, 1, ""},  // ANSI text with ANSI input
      {1, "\200\201\202", "y", 6, 0, oem_prompt.c_str()},
      {1, "\200\201\202", "n", 7, 1, oem_prompt.c_str()},
      {1, "\200\201\202", "C", 0, 1, oem_prompt.c_str()},
      {0, "\365\366\367", "Y", 6, 1, ansi_prompt.c_str()},
      {0, "\365\366\367", "x", 7, 0, ansi_prompt.c_str()},
      {0, "\365\366\367", "", 7, 0, ansi_prompt.c_str()},  // end of input
      {0, "\365\366\367", "c", 0, 0, ansi_prompt.c_str()},
      {0, "\340\341\250\365", "Y", 6, 1, ansi_prompt.c_str()},  // letters of both do not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " keys " + c.keys);
    s().input_code_page = c.code_page;
    Keys keys(c.keys);
    EXPECT_EQ(e().CheckInputCodePage(c.text), c.result);
    EXPECT_EQ(keys.Prompts(), c.prompt);
    // The unary plus has the field compared and printed as an int.
    EXPECT_EQ(+s().input_code_page, c.code_page_after);
  }
}

TEST_F(LanguagePair, CodePageCheckSwitchesWithoutAskingWhenAutomatic) {
  // In automatic mode the key file is still in place, so a prompt would be captured; none is
  // expected, and the mode switches both ways.
  e().SetAutoCodePageSwitch(1);
  Keys keys("Y");
  s().input_code_page = 0;
  EXPECT_EQ(e().CheckInputCodePage("\365\366\367"), 1);
  EXPECT_EQ(+s().input_code_page, 1);
  EXPECT_EQ(e().CheckInputCodePage("\200\201\202"), 1);
  EXPECT_EQ(+s().input_code_page, 0);
  EXPECT_EQ(keys.Prompts(), "");
}

TEST_F(LanguagePair, InputLanguageCheckOnRussianAndEnglishText) {
  const std::string to = "\nTranslation to German - Text seems to be in German\nChange language (Y/N)? >";
  const std::string from =
      "\nTranslation from German - Text seems to be not in German\nChange language (Y/N)? >";
  struct Case {
    const char* pair;
    const char* text;
    const char* keys;
    short result;
    const char* pair_after;
    std::string prompt;
  };
  // A switch swaps both sides of the pair and the direction; text without letters is not judged
  // and returns 1 at once.
  const Case cases[] = {
      {"ENRU", "Where is the station?", "Y", 1, "ENRU", ""},
      {"RUEN", kRussianOem, "Y", 1, "RUEN", ""},
      {"ENRU", "12345", "Y", 1, "ENRU", ""},  // no letters: nothing to judge
      {"ENRU", kRussianOem, "y", 6, "RUEN", to},
      {"ENRU", kRussianOem, "n", 7, "ENRU", to},
      {"ENRU", kRussianOem, "C", 0, "ENRU", to},
      {"RUEN", "Where is the station?", "Y", 6, "ENRU", from},
      {"RUEN", "Where is the station?", "q", 7, "RUEN", from},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pair) + " " + c.text + " keys " + c.keys);
    e().SetPair(c.pair);
    Keys keys(c.keys);
    EXPECT_EQ(e().CheckInputLanguage(c.text), c.result);
    EXPECT_EQ(keys.Prompts(), c.prompt);
    EXPECT_STREQ(s().language_pair, c.pair_after);
    EXPECT_STREQ(s().direction, c.pair_after);
  }
}

TEST_F(LanguagePair, InputLanguageCheckAsksInRussianAndSwitchesWhenAutomatic) {
  e().SetPair("ENRU");
  // A message language of 1 gives the prompt in other words, still read with the same keys.
  s().message_language = 1;
  {
    Keys keys("n");
    EXPECT_EQ(e().CheckInputLanguage(kRussianOem), 7);
    EXPECT_EQ(keys.Prompts(),
              "\n\217\245\340\245\242\256\244 \255\240 \220\343\341\341\252\250\251 - "
              "\222\245\345\342, \252\240\246\245\342\341\357, \255\240 \220\343\341\341\252\256\254 "
              "\357\247\353\252\245\n\217\245\340\245\252\253\356\347\250\342\354 \357\247\353\252 (Y/N) >");
  }
  // The automatic setting also switches the language without asking, returning 1 where the answer
  // "n" gave 7.
  e().SetAutoCodePageSwitch(1);
  Keys keys("n");
  EXPECT_EQ(e().CheckInputLanguage(kRussianOem), 1);
  EXPECT_STREQ(s().language_pair, "RUEN");
  EXPECT_EQ(keys.Prompts(), "");
}

TEST_F(LanguagePair, InputLanguageCheckFirstOffersTheCodePage) {
  // Windows-1251 text read as OEM: the code page question comes first, and
  // once switched the text is Russian.
  e().SetPair("ENRU");
  // One key for each question: the code page question first, then the language question.
  Keys keys("YY");
  EXPECT_EQ(e().CheckInputLanguage(kRussianAnsi), 6);
  EXPECT_EQ(+s().input_code_page, 1);
  EXPECT_STREQ(s().language_pair, "RUEN");
  const std::string prompts = keys.Prompts();
  // Position 0 proves the code page prompt was written before anything else.
  EXPECT_EQ(prompts.find("\nOEM DOS - Text seems to be in ANSI Windows code"), 0u) << prompts;
  EXPECT_NE(prompts.find("\nTranslation to German - "), std::string::npos) << prompts;
}

}  // namespace
