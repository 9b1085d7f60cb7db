/*
 * Tests FormatStatistics, which builds one line holding the counts, the found share, the time, the
 * words per minute, the rate and the charge. statistics_items selects which parts appear, and
 * message_language 1 switches to other texts. Across the tested counts, neighbouring parts always
 * stay separated. ResetStatistics zeroes the counters and takes the clock value, which
 * QX_FIXED_TIME pins in the test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace {

std::string Format(CEngine& e) {
  // 512 bytes hold the longest text these tests produce; the result is returned as a std::string.
  char text[512];
  e.FormatStatistics(text, sizeof(text));
  return text;
}

// With zero words, the percentage and the words-per-minute parts are left out.
TEST(Statistics, ARunWithoutWordsHasNoPercentageAndNoWordsPerMinute) {
  qxtest::EngineWithDefaults fixture;
  fixture.settings().run_counters.lines = 3;
  fixture.settings().run_counters.chars = 17;
  EXPECT_EQ(Format(fixture.engine()),
            "Lines: 3 Chars: 17 Words: 0 Found: 0 Time 0:00:00 "
            "Charge per Word: .10 Amount Payable: 0.00    \n\n");
}

TEST(Statistics, CountsPercentageTimeRateAndCharge) {
  qxtest::EngineWithDefaults fixture;
  RUN_COUNTERS& c = fixture.settings().run_counters;
  c.lines = 2;
  c.chars = 120;
  c.words = 25;
  c.unknown_words = 5;
  // The counts give 25 - 5 = 20 found, which is 80 %. 3725.9 s truncates to 1:02:05. 25 words in
  // about 62 minutes rounds down to 0 words per minute, and 25 × .10 = 2.50.
  fixture.settings().translation_time = 3725.9;  // 1:02:05, truncated
  EXPECT_EQ(Format(fixture.engine()),
            "Lines: 2 Chars: 120 Words: 25 Found: 20 (80 %) Time 1:02:05 \nWords per min: 0    "
            "Charge per Word: .10 Amount Payable: 2.50    \n\n");
}

TEST(Statistics, ItemsChooseTheParts) {
  qxtest::EngineWithDefaults fixture;
  ENGINE_SETTINGS& s = fixture.settings();
  s.run_counters.words = 120;
  s.translation_time = 60;
  // With every item off, only the closing "\n\n" remains.
  for (int i = 0; i < 6; ++i) s.statistics_items[i] = 0;
  EXPECT_EQ(Format(fixture.engine()), "\n\n");
  s.statistics_items[3] = 1;  // words per minute alone
  EXPECT_EQ(Format(fixture.engine()), "\nWords per min: 120  \n\n");
}

// Every two parts keep a blank between them, however wide the numbers: a
// number that fills its field ("Words per min: %-5d") gets one after it.
TEST(Statistics, PartsStayApartAtAnyCount) {
  struct Case {
    int32_t words;
    double seconds;
    const char* per_minute_on;  // the words per minute and what follows them
  };
  // 120 words in 60 s give 120 per minute, 1000 in 6 s give 10000, and 780000 in 2 s give
  // 23400000.
  const Case cases[] = {
      {120, 60, "Words per min: 120  Charge per Word"},
      {1000, 6, "Words per min: 10000 Charge per Word"},
      {780000, 2, "Words per min: 23400000 Charge per Word"},
  };
  for (const Case& c : cases) {
    qxtest::EngineWithDefaults fixture;
    RUN_COUNTERS& counters = fixture.settings().run_counters;
    counters.lines = 2000000000;
    counters.chars = 2000000000;
    counters.words = c.words;
    fixture.settings().translation_time = c.seconds;
    const std::string text = Format(fixture.engine());
    SCOPED_TRACE(text);
    EXPECT_NE(text.find(c.per_minute_on), std::string::npos);
    EXPECT_NE(text.find("Lines: 2000000000 Chars: 2000000000 Words: "), std::string::npos);
    // No digit may be directly followed by a letter anywhere in the text.
    for (size_t i = 1; i < text.size(); ++i) {
      const bool digit = text[i - 1] >= '0' && text[i - 1] <= '9';
      EXPECT_FALSE(digit && std::isalpha(static_cast<unsigned char>(text[i]))) << "at " << i;
    }
  }
  // The Russian parts alike.
  qxtest::EngineWithDefaults fixture;
  fixture.settings().message_language = 1;
  fixture.settings().run_counters.words = 1000;
  fixture.settings().translation_time = 6;
  const std::string text = Format(fixture.engine());
  EXPECT_NE(text.find(": 10000 \226\245\255\240"), std::string::npos) << text;  // "Tsena"
}

TEST(Statistics, RussianTextsAreCp866) {
  qxtest::EngineWithDefaults fixture;
  fixture.settings().message_language = 1;
  std::string text = Format(fixture.engine());
  EXPECT_EQ(text.rfind("\221\342\340\256\252: 0 ", 0), 0u) << text;  // "Strok: 0 "
}

TEST(Statistics, ResetZeroesTheCountersAndTakesTheClock) {
  qxtest::EngineWithDefaults fixture;
  ENGINE_SETTINGS& s = fixture.settings();
  s.run_counters.words = 9;
  s.elapsed_time = 4;
  // ResetStatistics takes the start and last translation times from QX_FIXED_TIME. The variable is
  // removed right after so that no later code sees the fixed value.
  setenv("QX_FIXED_TIME", "1234", 1);
  fixture.engine().ResetStatistics();
  unsetenv("QX_FIXED_TIME");
  EXPECT_EQ(+s.run_counters.words, 0);
  EXPECT_EQ(+s.elapsed_time, 0);
  EXPECT_EQ(+s.start_time, 1234);
  EXPECT_EQ(+s.last_translation_time, 1234);
}

}  // namespace
