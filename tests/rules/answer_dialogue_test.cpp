// A dialogue of mixed questions through the real qacore on the shipped
// dictionaries: piped and read from an input file it gives the same
// answers, ends with status 0, and (in the sanitizer build) reports no
// error and no leak. The voices are handed to a do-nothing opener first on
// PATH; the pauses after them do not wait (QX_NO_PAUSE, set by the run
// helpers and at the terminal).
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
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

  std::vector<std::pair<std::string, std::string>> Environment() const {
    const char* path = std::getenv("PATH");
    return {{"QXBIN", dir_.path()},
            {"QXLIB", ""},
            {"QXTMP", ""},
            {"TZ", "UTC"},
            {"QX_FIXED_TIME", qxtest::kQacoreFixedTime},

            {"PATH", dir_.path() + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
  }

  // The run is limited to 60 seconds (status 124 when it is stopped), so a
  // run that hangs fails. A launcher, when given (a command and its
  // arguments), starts qacore.
  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input,
                        const std::vector<std::string>& launcher = {}) {
    qxtest::RunOptions options;
    options.args = {"60"};
    options.args.insert(options.args.end(), launcher.begin(), launcher.end());
    options.args.push_back(qxtest::BinDir() + "/qacore");
    options.args.insert(options.args.end(), args.begin(), args.end());
    options.input = input;
    options.cwd = dir_.path();
    options.env = Environment();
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

// qacore at a terminal: started on a pseudo-terminal, typed to like a
// person, its output collected as it comes. Every wait has a deadline and
// waits on the terminal, never on a clock.
class TerminalRun {
 public:
  TerminalRun(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& env,
              const std::vector<std::string>& args = {}) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      if (chdir(dir.c_str()) != 0) _exit(127);
      setenv("QX_NO_PAUSE", "1", 1);
      for (const auto& [name, value] : env) {
        if (value.empty()) {
          unsetenv(name.c_str());
        } else {
          setenv(name.c_str(), value.c_str(), 1);
        }
      }
      const std::string program = qxtest::BinDir() + "/qacore";
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
  }
  ~TerminalRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool started() const { return pid_ > 0; }
  const std::string& output() const { return output_; }

  void Type(const std::string& text) {
    ASSERT_EQ(write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // Until the output holds text after the position from.
  bool WaitFor(const std::string& text, size_t from = 0) {
    return Until([&] { return output_.find(text, from) != std::string::npos; });
  }

  // Until the terminal echoes what is typed (false: the key wait's mode).
  bool WaitForEcho(bool on) {
    return Until([&] {
      termios mode{};
      return tcgetattr(master_, &mode) == 0 && ((mode.c_lflag & ECHO) != 0) == on;
    });
  }

  // Reads to the end of the output and gives the exit status.
  int Finish() {
    while (ReadSome(30000)) {
    }
    int status = 0;
    if (waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  template <typename Done>
  bool Until(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      ReadSome(10);
    }
    return true;
  }

  // Waits up to ms for output and takes what came; false at its end.
  bool ReadSome(int ms) {
    pollfd fd{master_, POLLIN, 0};
    int ready = poll(&fd, 1, ms);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return ms < 30000;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO once the program has ended
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  int master_ = -1;
  pid_t pid_ = -1;
  std::string output_;
};

// The key wait after an answer keeps a printable key: the next question,
// typed at once, is answered whole, and the key is shown once.
TEST_F(Dialogue, AtATerminalTheNextQuestionTypedAtTheKeyWaitIsAnsweredWhole) {
  TerminalRun run(dir_.path(), Environment());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.WaitFor("press Enter")) << run.output();
  run.Type("Who are you?\n");
  const std::string last_line = "if you ask me.\r\n";
  ASSERT_TRUE(run.WaitFor("I am Zundo.")) << run.output();
  ASSERT_TRUE(run.WaitFor(last_line, run.output().find("I am Zundo."))) << run.output();
  const size_t first = run.output().find(last_line, run.output().find("I am Zundo.")) + last_line.size();
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  run.Type("What is your name?\n");
  ASSERT_TRUE(run.WaitFor("My name is Zundo.", first)) << run.output();
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  // The first letter is shown where the answers follow it.
  EXPECT_EQ(run.output().find('W', first), first) << run.output();
  // Ctrl-D at the key wait is used up; at the prompt it ends the input.
  run.Type("\x04");
  ASSERT_TRUE(run.WaitForEcho(true)) << run.output();
  run.Type("\x04");
  EXPECT_EQ(run.Finish(), 0) << run.output();
  EXPECT_NE(run.output().find("Lines: 2 "), std::string::npos) << run.output();
  EXPECT_EQ(qxtest::ReadFile(dir_.path() + "/input.txt"), "Who are you?\nWhat is your name?\n");
}

// Typed before the wait began, the next question was shown by the terminal
// itself: the wait keeps its first letter without showing it twice.
TEST_F(Dialogue, AtATerminalAQuestionTypedAheadIsAnsweredWholeAndShownOnce) {
  TerminalRun run(dir_.path(), Environment());
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.WaitFor("press Enter")) << run.output();
  run.Type("Who are you?\nWhat is your name?\n");
  ASSERT_TRUE(run.WaitFor("My name is Zundo.")) << run.output();
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  run.Type("\n");
  ASSERT_TRUE(run.WaitForEcho(true)) << run.output();
  run.Type("\x04");
  EXPECT_EQ(run.Finish(), 0) << run.output();
  const std::string& out = run.output();
  EXPECT_EQ(out.find("What is your name?"), out.rfind("What is your name?")) << out;
  EXPECT_EQ(out.find("\nW", out.find("I am Zundo.")), std::string::npos) << out;
  EXPECT_EQ(qxtest::ReadFile(dir_.path() + "/input.txt"), "Who are you?\nWhat is your name?\n");
}

// Read from a file, the lines do not come from the keyboard: a key typed at
// the wait is used up, not kept to begin the next typed reply.
TEST_F(Dialogue, AtATerminalAKeyTypedAtTheWaitOfAFileRunIsUsedUp) {
  ASSERT_TRUE(qxtest::WriteFile(dir_.path() + "/questions.txt", "Who are you?\nWhat time is it?\n"));
  TerminalRun run(dir_.path(), Environment(), {"questions.txt"});
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.WaitFor("I am Zundo.")) << run.output();
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  run.Type("x");
  ASSERT_TRUE(run.WaitForEcho(true)) << run.output();
  ASSERT_TRUE(run.WaitFor("Yes or No: ")) << run.output();
  run.Type("yes\n");
  ASSERT_TRUE(run.WaitFor("I want to read your next question about time.")) << run.output();
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  run.Type("\n");
  EXPECT_EQ(run.Finish(), 0) << run.output();
}

// At a terminal whose typed lines are the input, with the banner going to
// an output file, a line on standard error says that the console is read
// until the end of input; the banner and the statistics are in the file.
// With an input file nothing is said.
TEST_F(Dialogue, AtATerminalAConsoleRunWritingAFileSaysItReadsTheConsole) {
  const std::string note =
      "Reading the console until the end of input (Ctrl-D); the banner and the statistics go to out.txt\r\n";
  {
    TerminalRun run(dir_.path(), Environment(), {"-", "out.txt", "-N"});
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.WaitFor(note)) << run.output();
    run.Type("\x04");
    EXPECT_EQ(run.Finish(), 0) << run.output();
    EXPECT_EQ(run.output(), note);
  }
  const std::string written = qxtest::ReadFile(dir_.path() + "/out.txt");
  EXPECT_EQ(written.find("\nOmbrast English Question Answering."), 0u) << written;
  EXPECT_NE(written.find("Lines: 0 "), std::string::npos) << written;
  ASSERT_TRUE(qxtest::WriteFile(dir_.path() + "/questions.txt", "Hello.\n"));
  TerminalRun run(dir_.path(), Environment(), {"questions.txt", "out.txt", "-N"});
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();  // the wait after the sentence
  run.Type("\n");
  EXPECT_EQ(run.Finish(), 0) << run.output();
  EXPECT_EQ(run.output().find("Reading the console"), std::string::npos) << run.output();
}

// The lines a person sees at the console between the banner and the
// statistics, without blank lines and with the present time of the time
// answer masked.
std::string ConsoleLines(const std::string& text) {
  std::string kept;
  std::istringstream in(text);
  bool clock_next = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("22:13:20 2023") != std::string::npos) {
      kept.clear();  // the banner's header line: the dialogue starts after it
      continue;
    }
    if (line.rfind("Lines: ", 0) == 0) break;
    if (line.empty()) continue;
    kept += (clock_next ? "(the present time)" : line) + "\n";
    clock_next = line == "My watch says: ";
  }
  return kept;
}

// The dialogue that the README shows, typed at a terminal as a person types
// it (the next question after the key that the wait takes), gives what the
// README shows.
TEST_F(Dialogue, TheReadmeDialogueAtATerminalGivesWhatItShows) {
  const std::string readme = qxtest::ReadFile(QX_README);
  const size_t heading = readme.find("\n## A short dialogue\n");
  ASSERT_NE(heading, std::string::npos);
  const size_t open = readme.find("\n```\n", heading);
  ASSERT_NE(open, std::string::npos);
  const size_t close = readme.find("\n```\n", open + 5);
  ASSERT_NE(close, std::string::npos);
  const std::string shown = readme.substr(open + 5, close + 1 - (open + 5));

  TerminalRun run(dir_.path(), Environment());
  ASSERT_TRUE(run.started());
  // The whole banner, header line included: a question echoed before it
  // would be cut away with the banner.
  ASSERT_TRUE(run.WaitFor("22:13:20 2023\r\n")) << run.output();
  std::istringstream typed(ReadAll(fs::path(QX_ANSWER_CASE_DIR) / "readme_dialogue.txt"));
  const std::string prompt = "Yes or No: ";
  size_t replies_from = 0;
  bool first = true;
  for (std::string line; std::getline(typed, line);) {
    if (line == "no") {
      ASSERT_TRUE(run.WaitFor(prompt, replies_from)) << run.output();
      replies_from = run.output().find(prompt, replies_from) + prompt.size();
      run.Type("no\n");
      continue;
    }
    if (!first) {
      ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
      run.Type("\n");
      ASSERT_TRUE(run.WaitForEcho(true)) << run.output();
    }
    first = false;
    run.Type(line + "\n");
  }
  ASSERT_TRUE(run.WaitForEcho(false)) << run.output();
  run.Type("\x04");
  ASSERT_TRUE(run.WaitForEcho(true)) << run.output();
  run.Type("\x04");
  EXPECT_EQ(run.Finish(), 0) << run.output();
  EXPECT_EQ(ConsoleLines(run.output()), ConsoleLines(shown));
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
  // A question line longer than the line buffer: the offer comes in its
  // first piece, while the rest of the line is still unread.
  std::string long_question = "Where is the bank?";
  while (long_question.size() < 3000) long_question += " Zorb flum blick.";
  long_question += " What is your name?\n";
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
      {"a question line longer than the line buffer: its rest is answered, the reply is the next line",
       long_question + "Yes.\nSeven plus five?\n",
       {kPrompt, kWithNoun, kName, kSum},
       {},
       "Lines: 4 "},
      {"'%' in the reply",
       "Where is the bank?\n%s%n%x%p %d\nSeven plus five?\n",
       {kPrompt, kNoNoun, kSum},
       {},
       "Lines: 3 "},
      {"end of input at the reply", "Where is the bank?\n", {kPrompt, kNoNoun}, {}, "Lines: 1 Chars: 19 "},
      {"end of input at a later reply: the previous reply again",
       "Where is the bank?\nYes.\nWhere is the bank?\n",
       {kPrompt, kWithNoun, kPrompt, kWithNoun},
       {},
       "Lines: 3 "},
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

// A log on a full disk (here a link to /dev/full) costs the log its lines,
// not the run: each failing log is reported once, whatever the number of
// lines it lost, the answers and the reply are as they would be, and the run
// ends with status 255. A file run logs only the typed reply to its offer.
TEST_F(Dialogue, LogsOnAFullDiskAreReportedOnceEachAndFailTheRun) {
  const std::string questions =
      "What is the currency of Great Britain?\nno\nWhat is the currency of Great Britain?\n";
  ASSERT_TRUE(qxtest::WriteFile(fs::path(dir_.path()) / "questions.txt", questions));
  const fs::path input_log = fs::path(dir_.path()) / "input.txt";
  const fs::path answer_log = fs::path(dir_.path()) / "output.txt";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool input_full;
    bool answer_full;
    const char* err;
  } cases[] = {
      {"both logs full",
       {},
       true,
       true,
       "Error 28 writing file input.txt\nError 28 writing file output.txt\n"},
      {"the input log full", {}, true, false, "Error 28 writing file input.txt\n"},
      {"the answer log full", {}, false, true, "Error 28 writing file output.txt\n"},
      {"a file run, both full",
       {"questions.txt"},
       true,
       true,
       "Error 28 writing file output.txt\nError 28 writing file input.txt\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ignored;
    fs::remove(input_log, ignored);
    fs::remove(answer_log, ignored);
    const qxtest::RunResult sound = Run(c.args, questions);
    ASSERT_EQ(sound.status, 0) << sound.err;
    ASSERT_NE(sound.out.find(" Pound.\n"), std::string::npos) << sound.out;
    EXPECT_EQ(ReadAll(answer_log), "Pound\nPound\n");
    fs::remove(input_log, ignored);
    fs::remove(answer_log, ignored);
    if (c.input_full) fs::create_symlink("/dev/full", input_log);
    if (c.answer_full) fs::create_symlink("/dev/full", answer_log);
    const qxtest::RunResult run = Run(c.args, questions);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, sound.err + c.err);
    EXPECT_EQ(run.out, sound.out);
    if (!c.input_full && c.args.empty()) {
      EXPECT_EQ(ReadAll(input_log), questions);
    }
    if (!c.answer_full) {
      EXPECT_EQ(ReadAll(answer_log), "Pound\nPound\n");
    }
  }
}

// Logs that cannot be opened cost the logs their lines, not the run: each is
// reported once, the answers and the reply are as they would be, and the
// run ends with status 255. The working directory is made unwritable for
// the run (run as another user when the tests run as root, who may write
// anywhere); the word-meaning files are no logs and stay silent.
TEST_F(Dialogue, LogsThatCannotBeOpenedAreReportedOnceEachAndFailTheRun) {
  const std::string questions =
      "What is the currency of Great Britain?\nno\nWhat is the currency of Great Britain?\n";
  const fs::path input_log = fs::path(dir_.path()) / "input.txt";
  const fs::path answer_log = fs::path(dir_.path()) / "output.txt";
  const auto clear = [&] {
    for (const fs::path& p : {input_log, answer_log}) fs::remove(p);
  };
  clear();
  const qxtest::RunResult sound = Run({"-SE-"}, questions);
  ASSERT_EQ(sound.status, 0) << sound.err;
  ASSERT_NE(sound.out.find(" Pound.\n"), std::string::npos) << sound.out;
  ASSERT_NE(sound.out.find("\\currency\\=> "), std::string::npos) << sound.out;  // meaning files opened
  const struct {
    const char* what;
    std::vector<fs::path> directories;  // made where the logs belong
    bool unwritable;
    const char* err;
    bool logs_present;
  } cases[] = {
      {"input log a directory", {input_log}, false, "Error 21 opening file input.txt\n", true},
      {"answer log a directory", {answer_log}, false, "Error 21 opening file output.txt\n", true},
      {"working directory unwritable",
       {},
       true,
       "Error 13 opening file input.txt\nError 13 opening file output.txt\n",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (const fs::path& p : {fs::path(dir_.path()) / "meaning.txt", fs::path(dir_.path()) / "theme.txt"})
      fs::remove(p);
    for (const fs::path& p : c.directories) fs::create_directory(p);
    std::vector<std::string> launcher;
    if (c.unwritable) {
      fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
      if (geteuid() == 0) launcher = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    const qxtest::RunResult run = Run({"-SE-"}, questions, launcher);
    fs::permissions(dir_.path(), fs::perms::owner_all);
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, sound.err + c.err);
    EXPECT_EQ(run.out, sound.out);
    EXPECT_EQ(fs::exists(input_log), c.logs_present);
    EXPECT_EQ(fs::exists(answer_log), c.logs_present);
    if (fs::is_regular_file(answer_log)) {
      EXPECT_EQ(ReadAll(answer_log), "Pound\nPound\n");
    }
    if (fs::is_regular_file(input_log)) {
      EXPECT_EQ(ReadAll(input_log), questions);
    }
  }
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
