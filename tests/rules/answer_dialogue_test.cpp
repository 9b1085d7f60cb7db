// A dialogue of mixed questions through the real qacore on the shipped
// dictionaries: piped and read from an input file it gives the same
// answers, ends with status 0, and (in the sanitizer build) reports no
// error and no leak. The voices are handed to a do-nothing opener first on
// PATH; QX_NO_PAUSE keeps the pauses after them from waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input) {
    qxtest::RunOptions options;
    options.args = std::move(args);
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
    return qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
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
  // The answers and the statistics (a reply is a console line, counted in
  // both runs), without what may differ: the banner (it names the input) and
  // the present time of the time answer.
  auto answers = [](const std::string& out) {
    std::string kept;
    std::istringstream in(out.substr(std::min(out.size(), out.find("Type/paste"))));
    bool clock_next = false;
    std::getline(in, kept);  // the banner's last lines
    kept.clear();
    for (std::string line; std::getline(in, line);) {
      bool clock = clock_next;
      clock_next = line == "My watch says: ";
      if (clock || line.find("22:13:20 2023") != std::string::npos) continue;
      kept += line + "\n";
    }
    return kept;
  };
  EXPECT_EQ(answers(from_file.out), answers(piped.out));
}

// The offer after "Where is the bank?" ends with the prompt and what the
// reply made of the next question.
constexpr char kPrompt[] = "Do you have another question about bank?\nPlease, answer with Yes or No: ";
constexpr char kNoNoun[] = "I want to read your next question.\n";
constexpr char kWithNoun[] = "I want to read your next question about bank.\n";
constexpr char kSum[] = "I cannot add numbers. I have no calculator.\n";
constexpr char kName[] = "My name is Zundo.\n";

// A reply is one whole console line: its first word decides, the rest of the
// line is dropped, and the line is logged and counted like every console
// line. When the reply line is missing, the next line is the reply.
TEST_F(Dialogue, AReplyTakesOneWholeLineWhichIsLoggedAndCounted) {
  const std::string long_reply = std::string(5000, 'x') + " Yes.\n";
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> answers;  // in this order in the output
    std::vector<std::string> absent;
    const char* statistics;
  } cases[] = {
      {"reply lines",
       "Where is the bank?\nYes. I do\nSeven plus five?\nWhere is the bank?\nno\nWhat is your name?\n",
       {kPrompt, kWithNoun, kSum, kPrompt, kNoNoun, kName},
       {},
       "Lines: 6 Chars: 87 Words: 15 "},
      {"no reply lines: the next question is the reply",
       "Where is the bank?\nWhat is your name?\nSeven plus five?\n",
       {kPrompt, kNoNoun, kSum},
       {kName, "is your name"},
       "Lines: 3 Chars: 55 Words: 7 "},
      {"an empty reply line is no yes",
       "Where is the bank?\nYes.\nWhere is the bank?\n   \nSeven plus five?\n",
       {kPrompt, kWithNoun, kPrompt, kNoNoun, kSum},
       {},
       "Lines: 5 Chars: 61 "},
      {"a reply longer than the line buffer",
       "Where is the bank?\n" + long_reply + "What is your name?\n",
       {kPrompt, kNoNoun, kName},
       {"xxx"},
       "Lines: 5 "},
      {"'%' in the reply",
       "Where is the bank?\n%s%n%x%p %d\nSeven plus five?\n",
       {kPrompt, kNoNoun, kSum},
       {},
       "Lines: 3 "},
      {"end of input at the reply", "Where is the bank?\n", {kPrompt, kNoNoun}, {}, "Lines: 1 Chars: 19 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(fs::path(dir_.path()) / "input.txt", ignored);
    const qxtest::RunResult run = Run({}, c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    std::size_t at = 0;
    for (const std::string& answer : c.answers) {
      const std::size_t found = run.out.find(answer, at);
      ASSERT_NE(found, std::string::npos) << answer << "\nin:\n" << run.out;
      at = found + answer.size();
    }
    for (const std::string& text : c.absent) EXPECT_EQ(run.out.find(text), std::string::npos) << text;
    EXPECT_NE(run.out.find(c.statistics), std::string::npos) << run.out;
    EXPECT_EQ(ReadAll(fs::path(dir_.path()) / "input.txt"), c.input);
  }
}

}  // namespace
