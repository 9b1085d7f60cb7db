// "What is ...?" questions through qacore on the shipped data: each case of
// data/word_meaning is the piped input (NAME.in, the questions and the typed
// replies) and the exact standard output (NAME.out). The two files of the
// answer are created and stay empty whenever the answer runs. The replies
// that fire on the same question may hand voices to the opener (NAME.voices);
// the run helper's QX_NO_PAUSE keeps their pauses from waiting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

TEST(WordMeaningCases, QuestionsGetTheirMeaningsAndOffers) {
  const std::filesystem::path cases = std::filesystem::path(QX_RULES_CASE_DIR) / "word_meaning";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cases)) {
    if (entry.path().extension() != ".in") continue;
    ++count;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    qxtest::ScratchDir dir;
    ASSERT_TRUE(
        qxtest::WriteScript(dir / "xdg-open", "printf '%s\\n' \"$1\" >> '" + (dir / "opened") + "'\n"));
    const char* path = std::getenv("PATH");
    qxtest::RunOptions options;
    options.args = {"-F", "-SE-"};
    options.input = qxtest::ReadFile(entry.path().string());
    options.cwd = dir.path();
    options.env = {{"QXBIN", qxtest::BinDir()},
                   {"QXLIB", ""},
                   {"QXTMP", ""},

                   {"PATH", dir.path() + ":" + (path != nullptr ? path : "")}};
    const qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::filesystem::path expected = entry.path();
    expected.replace_extension(".out");
    EXPECT_EQ(run.out, qxtest::ReadFile(expected.string()));
    // The voices handed over, one a line (NAME.voices; none when it is missing).
    std::filesystem::path voices = entry.path();
    voices.replace_extension(".voices");
    EXPECT_EQ(qxtest::FileExists(dir / "opened") ? qxtest::ReadFile(dir / "opened") : "",
              qxtest::FileExists(voices.string()) ? qxtest::ReadFile(voices.string()) : "");
    // The two files of the answer stay empty. They are there after every run
    // of the answer, also when a guard refuses the meaning; NAME.files, when
    // present, lists every file the run leaves instead (one a line, sorted),
    // for a question that no "what" row takes.
    for (const char* file : {"meaning.txt", "theme.txt"}) {
      if (qxtest::FileExists(dir / file)) {
        EXPECT_EQ(qxtest::ReadFile(dir / file), "") << file;
      }
    }
    std::filesystem::path files = entry.path();
    files.replace_extension(".files");
    if (qxtest::FileExists(files.string())) {
      std::set<std::string> left;
      for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
        const std::string n = f.path().filename().string();
        if (n != "xdg-open" && n != "opened") left.insert(n);
      }
      std::string listed;
      for (const std::string& n : left) listed += n + "\n";
      EXPECT_EQ(listed, qxtest::ReadFile(files.string()));
    } else {
      EXPECT_TRUE(qxtest::FileExists(dir / "meaning.txt"));
      EXPECT_TRUE(qxtest::FileExists(dir / "theme.txt"));
    }
  }
  EXPECT_GE(count, 18);
}

}  // namespace
