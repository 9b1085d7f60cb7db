// The unknown-word message end to end: qacore on piped input with the
// shipped lexicon, a recording opener first on PATH. The run helper switches
// the pause after the voice off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

qxtest::RunResult RunQacore(const qxtest::ScratchDir& dir, const std::string& input) {
  EXPECT_TRUE(qxtest::WriteScript(dir / "xdg-open", "printf '%s\\n' \"$1\" >> '" + (dir / "opened") + "'\n"));
  const char* old = std::getenv("PATH");
  qxtest::RunOptions options;
  options.args = {"-SE-"};
  options.input = input;
  options.cwd = dir.path();
  options.env = {{"QXBIN", qxtest::BinDir()},
                 {"QXLIB", ""},
                 {"QXTMP", ""},
                 {"PATH", dir.path() + ":" + (old != nullptr ? old : "")}};
  return qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
}

std::string Opened(const qxtest::ScratchDir& dir) {
  return qxtest::FileExists(dir / "opened") ? qxtest::ReadFile(dir / "opened") : "";
}

TEST(UnknownWord, ATypedWordNoDictionaryHoldsIsReportedAndItsVoicePlayed) {
  qxtest::ScratchDir dir;
  const qxtest::RunResult run = RunQacore(dir, "qwxz is here.\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Unknown word: qwxz.\n");
  EXPECT_EQ(Opened(dir), "unknown_w.mp3\n");
}

TEST(UnknownWord, KnownWordsGiveNoMessage) {
  qxtest::ScratchDir dir;
  const qxtest::RunResult run = RunQacore(dir, "the dog sleeps.\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Opened(dir), "");
}

}  // namespace
