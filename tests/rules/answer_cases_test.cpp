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
#include <utility>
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

// The same input with CR alone or CR LF line ends: standard output (the
// statistics included), voices, answer log and input log as with line feeds,
// the typed replies after follow-up questions included.
TEST_P(AnswerCase, CrAndCrLfLineEndsAnswerAsLineFeeds) {
  const std::string& name = GetParam();
  const std::string lf_text = qxtest::ReadFile(CaseFile(name, ".in"));
  std::string cr, crlf;
  for (char ch : lf_text) {
    cr += ch == '\n' ? '\r' : ch;
    crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  }
  struct Outcome {
    qxtest::RunResult run;
    std::string voices, log, input_log;
  };
  auto run = [](const std::string& text) {
    qxtest::ScratchDir dir;
    Outcome o;
    EXPECT_TRUE(
        qxtest::WriteScript(dir / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"" + (dir / "voices") + "\"\n"));
    qxtest::RunOptions options;
    options.args = {"-F"};
    options.input = text;
    options.cwd = dir.path();
    options.env = {{"QXBIN", qxtest::BinDir()}, {"QXLIB", ""}, {"QXTMP", ""},
                   {"PATH", dir.path()},        {"TZ", "UTC"}, {"QX_FIXED_TIME", qxtest::kQacoreFixedTime}};
    o.run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    const std::pair<const char*, std::string*> files[] = {
        {"voices", &o.voices}, {"output.txt", &o.log}, {"input.txt", &o.input_log}};
    for (const auto& [file, content] : files) {
      if (qxtest::FileExists(dir / file)) *content = qxtest::ReadFile(dir / file);
    }
    return o;
  };
  const Outcome lf = run(lf_text);
  EXPECT_EQ(lf.run.status, 0);
  EXPECT_EQ(lf.input_log, lf_text.empty() || lf_text.back() == '\n' ? lf_text : lf_text + "\n");
  for (const std::string* text : {&cr, &crlf}) {
    const Outcome o = run(*text);
    const char* ends = text == &cr ? "CR" : "CR LF";
    EXPECT_EQ(o.run.status, 0) << ends;
    EXPECT_EQ(o.run.out, lf.run.out) << ends;
    EXPECT_EQ(o.run.err, lf.run.err) << ends;
    EXPECT_EQ(o.voices, lf.voices) << ends;
    EXPECT_EQ(o.log, lf.log) << ends;
    EXPECT_EQ(o.input_log, lf.input_log) << ends;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AnswerCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
