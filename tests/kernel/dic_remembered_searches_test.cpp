#include "kernel/dic_remembered_searches.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qx::dic::RememberedSearches;

// Remembered searches are answered exactly: the outcome given for a word
// and mode is always the one remembered for them, across the growth of the
// table and after it has been emptied at its largest.
TEST(RememberedSearches, RecallGivesTheOutcomeRememberedForTheWordAndMode) {
  RememberedSearches searches;
  const auto word = [](int n) { return "w" + std::to_string(n); };
  for (int n = 0; n < 20000; ++n) {
    const std::string w = word(n);
    searches.Remember(w.data(), w.size(), static_cast<short>(n % 3), {n, n + 1, 7, 9, n % 5 != 0, false});
    const RememberedSearches::Outcome* got = searches.Recall(w.data(), w.size(), static_cast<short>(n % 3));
    ASSERT_NE(got, nullptr) << w;
    ASSERT_EQ(got->start, n);
  }
  size_t recalled = 0;
  for (int n = 0; n < 20000; ++n) {
    const std::string w = word(n);
    for (short mode = 0; mode < 3; ++mode) {
      const RememberedSearches::Outcome* got = searches.Recall(w.data(), w.size(), mode);
      if (got == nullptr) continue;
      ASSERT_EQ(mode, n % 3) << w;
      EXPECT_EQ(got->start, n);
      EXPECT_EQ(got->remaining, n + 1);
      EXPECT_EQ(got->found, n % 5 != 0);
      ++recalled;
    }
  }
  // The latest searches are still there; the oldest were forgotten.
  EXPECT_GT(recalled, 1000u);
  EXPECT_LT(recalled, 20000u);
  EXPECT_NE(searches.Recall("w19999", 6, 19999 % 3), nullptr);
  // A word too long to keep is searched every time.
  const std::string long_word(RememberedSearches::kWordMax + 1, 'x');
  searches.Remember(long_word.data(), long_word.size(), 0, {1, 1, 1, 1, true, false});
  EXPECT_EQ(searches.Recall(long_word.data(), long_word.size(), 0), nullptr);
  EXPECT_EQ(searches.Recall("w19999", 6, (19999 + 1) % 3), nullptr);  // not searched in that mode
  // A search remembered again keeps the newer outcome.
  searches.Remember("w19999", 6, 19999 % 3, {5, 6, 1, 2, false, true});
  ASSERT_NE(searches.Recall("w19999", 6, 19999 % 3), nullptr);
  EXPECT_EQ(searches.Recall("w19999", 6, 19999 % 3)->start, 5);
  EXPECT_FALSE(searches.Recall("w19999", 6, 19999 % 3)->found);
}

}  // namespace
