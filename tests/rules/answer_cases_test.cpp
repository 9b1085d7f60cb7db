// qacore end to end on piped questions, one case per file in data/answers:
// NAME.in holds the input lines, NAME.out the exact standard output,
// NAME.voices the voice files handed to the opener (one a line; none when
// the file is missing) and NAME.log the answer log "output.txt" afterwards
// (not checked when the file is missing). The run helper's QX_NO_PAUSE keeps
// the pauses after the voices from waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(QX_ANSWER_CASE_DIR)) {
    if (e.path().extension() == ".in") names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string CaseFile(const std::string& name, const char* ext) {
  return std::string(QX_ANSWER_CASE_DIR) + "/" + name + ext;
}

class AnswerCase : public ::testing::TestWithParam<std::string> {};

TEST_P(AnswerCase, StdoutVoicesAndLog) {
  const std::string& name = GetParam();
  qxtest::ScratchDir dir;
  // The opener that qacore starts for a voice file: it records the name.
  ASSERT_TRUE(
      qxtest::WriteScript(dir / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + (dir / "voices") + "\"\n"));
  qxtest::RunOptions options;
  options.args = {"-F", "-SE-"};
  options.input = qxtest::ReadFile(CaseFile(name, ".in"));
  options.cwd = dir.path();
  options.env = {{"QXBIN", qxtest::BinDir()}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", dir.path()}};
  const qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, qxtest::ReadFile(CaseFile(name, ".out")));
  const std::string voices = qxtest::FileExists(dir / "voices") ? qxtest::ReadFile(dir / "voices") : "";
  const std::string want_voices =
      qxtest::FileExists(CaseFile(name, ".voices")) ? qxtest::ReadFile(CaseFile(name, ".voices")) : "";
  EXPECT_EQ(voices, want_voices);
  if (qxtest::FileExists(CaseFile(name, ".log"))) {
    ASSERT_TRUE(qxtest::FileExists(dir / "output.txt"));
    EXPECT_EQ(qxtest::ReadFile(dir / "output.txt"), qxtest::ReadFile(CaseFile(name, ".log")));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AnswerCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
