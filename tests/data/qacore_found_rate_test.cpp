// qacore itself, started as the README starts it (program directory with the
// shipped data), reading real English prose that the project did not write.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

// License texts shipped by Debian's base-files package.
const char* const kProse[] = {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/GFDL-1.3"};

TEST(QacoreFoundRate, TheStatisticsReportAtLeast97PercentOfWordsFound) {
  for (const char* text : kProse) {
    qxtest::ScratchDir dir;
    qxtest::RunOptions options;
    options.args = {text};
    options.cwd = dir.path();
    // The few unknown words are reported without waiting their voice's pause.
    options.env = {{"QXBIN", ""}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", ""}};
    qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    size_t at = run.out.find("Words: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    int words = 0, found = 0;
    ASSERT_EQ(std::sscanf(run.out.c_str() + at, "Words: %d Found: %d", &words, &found), 2) << run.out;
    EXPECT_GE(words, 3500) << text;
    EXPECT_GE(found * 100, words * 97) << text << ": " << found << " of " << words;
  }
}

}  // namespace
