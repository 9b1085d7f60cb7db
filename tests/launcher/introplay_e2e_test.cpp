// Runs the real introplay. Each run lasts the full twenty-second pause: these
// tests are about the pause, so they ask for real pauses and are labelled slow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

std::string Introplay() { return qxtest::BinDir() + "/introplay"; }

TEST(IntroplayProgram, HandsTheVideoToTheOpenerAndPausesAfterItReturns) {
  qxtest::ScratchDir dir;
  std::string tools = dir / "tools";
  ASSERT_EQ(system(("mkdir '" + tools + "'").c_str()), 0);
  // The opener records its arguments and working directory, then takes a
  // second before it returns; the pause must follow its return.
  std::string record = dir / "record";
  ASSERT_TRUE(qxtest::WriteScript(
      tools + "/xdg-open", "printf '%s|%s|%s' \"$#\" \"$1\" \"$(pwd)\" > '" + record + "'; sleep 1\n"));
  qxtest::RunOptions options;
  options.args = {"--ignored", "-x", "en_chat.wmv"};
  options.close_stdin = true;
  options.real_pauses = true;
  options.cwd = dir.path();
  options.env = {{"PATH", tools + ":" + std::getenv("PATH")}};
  qxtest::RunResult run = qxtest::RunProgram(Introplay(), options);
  EXPECT_EQ(run.status, 208);  // -48 as Linux reports it
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  char real[4096];
  ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
  EXPECT_EQ(qxtest::ReadFile(record), std::string("1|en_chat.wmv|") + real);
  EXPECT_GE(run.seconds, 21.0);
}

TEST(IntroplayProgram, WithoutAnOpenerItStillPausesAndEndsWithMinus48) {
  qxtest::ScratchDir dir;
  qxtest::RunOptions options;
  options.input = "some typed text\n";
  options.real_pauses = true;
  options.cwd = dir.path();
  options.env = {{"PATH", dir.path()}};
  qxtest::RunResult run = qxtest::RunProgram(Introplay(), options);
  EXPECT_EQ(run.status, 208);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_GE(run.seconds, 20.0);
}

}  // namespace
