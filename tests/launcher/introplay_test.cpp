#include "launcher/introplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

int RecordOpen(const char* name) {
  g_calls.push_back(std::string("open ") + name);
  return -1;  // no interpreter: the course must not change
}

void RecordSleep(uint32_t milliseconds) { g_calls.push_back("sleep " + std::to_string(milliseconds)); }

TEST(RunIntroplay, OpensTheVideoThenPausesTwentySecondsAndEndsWithMinus48) {
  // Cleared first, since the recorders only append.
  g_calls.clear();
  EXPECT_EQ(launcher::RunIntroplay(RecordOpen, RecordSleep), -48);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"open en_chat.wmv", "sleep 20000"}));
}

}  // namespace
