// A dialogue of mixed questions through the real qacore on the shipped
// dictionaries: piped and read from an input file it gives the same
// answers, ends with status 0, and (in the sanitizer build) reports no
// error and no leak. The voices are handed to a do-nothing opener first on
// PATH; QX_NO_PAUSE keeps the pauses after them from waiting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Dialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"basedeen.dic", "baseen.dig", "prefde.pre", "prefdeen.pre", "words.not",
                             "changes.cha", "zurozaro.hlp"}) {
      std::error_code ec;
      fs::copy_file(fs::path(qxtest::BinDir()) / name, fs::path(dir_.path()) / name, ec);
      ASSERT_FALSE(ec) << name;
    }
    ASSERT_TRUE(qxtest::WriteFile(fs::path(dir_.path()) / "xdg-open", "#!/bin/sh\nexit 0\n"));
    fs::permissions(fs::path(dir_.path()) / "xdg-open", fs::perms::owner_all);
    input_ = ReadAll(fs::path(QX_ANSWER_CASE_DIR) / "dialogue.txt");
  }

  // The run is limited to 60 seconds (status 124 when it is stopped), so a
  // run that hangs fails.
  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input) {
    qxtest::RunOptions options;
    options.args = {"60", qxtest::BinDir() + "/qacore"};
    options.args.insert(options.args.end(), args.begin(), args.end());
    options.input = input;
    options.cwd = dir_.path();
    const char* path = std::getenv("PATH");
    options.env = {{"QXBIN", dir_.path()},
                   {"QXLIB", ""},
                   {"QXTMP", ""},
                   {"TZ", "UTC"},
                   {"QX_FIXED_TIME", qxtest::kQacoreFixedTime},
                   {"QX_NO_PAUSE", "1"},
                   {"PATH", dir_.path() + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
    return qxtest::RunProgram("/usr/bin/timeout", options);
  }

  qxtest::ScratchDir dir_;
  std::string input_;
};

TEST_F(Dialogue, PipedAndFromAFileGiveTheSameAnswersWithoutErrors) {
  ASSERT_GE(std::count(input_.begin(), input_.end(), '\n'), 30);
  qxtest::RunResult piped = Run({}, input_);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.err.find("Sanitizer"), std::string::npos) << piped.err;
  // Read from a file, the questions come from the file and the replies to
  // the offer's closing question from the console, as a person types them.
  std::string questions, replies;
  std::istringstream lines(input_);
  for (std::string line; std::getline(lines, line);) (line == "no" ? replies : questions) += line + "\n";
  ASSERT_TRUE(qxtest::WriteFile(fs::path(dir_.path()) / "dialogue.txt", questions));
  qxtest::RunResult from_file = Run({"dialogue.txt"}, replies);
  EXPECT_EQ(from_file.status, 0);
  EXPECT_EQ(from_file.err.find("Sanitizer"), std::string::npos) << from_file.err;
  // The answers, without what may differ: the banner (it names the input),
  // blank lines (a typed reply leaves its line end to the line reader, which
  // at a pipe reads it as an empty line), the present time of the time
  // answer and the statistics (they count those empty lines).
  auto answers = [](const std::string& out) {
    std::string kept;
    std::istringstream in(out.substr(std::min(out.size(), out.find("Type/paste"))));
    bool clock_next = false;
    std::getline(in, kept);  // the banner's last lines
    kept.clear();
    for (std::string line; std::getline(in, line);) {
      bool clock = clock_next;
      clock_next = line == "My watch says: ";
      if (line.empty() || clock || line.rfind("Lines: ", 0) == 0 ||
          line.find("22:13:20 2023") != std::string::npos)
        continue;
      kept += line + "\n";
    }
    return kept;
  };
  EXPECT_EQ(answers(from_file.out), answers(piped.out));
}

TEST_F(Dialogue, AnswerFilesThatAreNoRegularFilesCountAsMissing) {
  const std::string questions = "What is my name?\nWhat is my father?\nWhat is a gripe?\n";
  const qxtest::RunResult missing = Run({"-SE-"}, questions);
  ASSERT_EQ(missing.status, 0);
  ASSERT_NE(missing.out.find(" \\gripe\\=> objection\n"), std::string::npos) << missing.out;
  for (const char* name : {"user_name.txt", "father.txt", "meaning.txt", "theme.txt"}) {
    std::remove((fs::path(dir_.path()) / name).c_str());
  }
  // A FIFO without a writer, a link to an endless device, and FIFOs in place
  // of the word-meaning files.
  ASSERT_EQ(mkfifo((fs::path(dir_.path()) / "user_name.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", fs::path(dir_.path()) / "father.txt");
  ASSERT_EQ(mkfifo((fs::path(dir_.path()) / "meaning.txt").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((fs::path(dir_.path()) / "theme.txt").c_str(), 0600), 0);
  const qxtest::RunResult run = Run({"-SE-"}, questions);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, missing.err);
  EXPECT_EQ(run.out, missing.out);
}

}  // namespace
