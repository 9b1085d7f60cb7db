// The end of every sentence: one key read without echo at a terminal, and
// no wait and no read at all when the input is piped; sentences of one word
// and of more words than the word array holds; qacore run end to end.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "rules/answers/answer_output.h"
#include "tests/rules/driver_fixture.h"
#include "tests/support/files.h"
#include "tests/support/piped_stdin.h"
#include "tests/support/process.h"

namespace {

class SentenceEnd : public qx::test::ShippedEngine {};

TEST_F(SentenceEnd, EverySentenceEndsWithOneKeyWait) {
  const auto& parsed = Run("The cat sleeps. Hello.");
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(std::count(io_.events().begin(), io_.events().end(), "key"), 2);
  EXPECT_EQ(io_.events().back(), "key");
}

TEST_F(SentenceEnd, SentencesOfOneWordAndOfMoreWordsThanTheArrayHolds) {
  const auto& one = Run("Go");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].result, 1);
  EXPECT_EQ(one[0].tags.size(), 3u);

  // The engine cuts long input into sentences of its own, so the long one
  // is handed to the translation as one word queue.
  std::vector<std::string> words;
  for (int i = 0; i < 150; ++i)
    for (const char* w : {"the", "old", "cat", "sleeps"}) words.emplace_back(w);
  const auto& many = Translate(words, '.');
  ASSERT_EQ(many.size(), 1u);
  EXPECT_EQ(many[0].result, 1);
  // The array holds 512 entries; the rules ran over all of them.
  EXPECT_EQ(many[0].tags.size(), 512u);
  int last_start = 0;
  for (const auto& f : many[0].fired) last_start = std::max(last_start, f.start);
  EXPECT_GT(last_start, 500);
}

TEST(ConsoleKeyWait, PipedInputIsNeitherWaitedForNorConsumed) {
  qxtest::PipedStdin input("next line\n");
  qx::rules::RunContext context;
  context.console.WaitKey();
  char buffer[16] = {};
  ASSERT_EQ(read(STDIN_FILENO, buffer, sizeof buffer), 10);
  EXPECT_STREQ(buffer, "next line\n");
}

// Puts a recording opener first on PATH for the life of the object.
class RecordingOpener {
 public:
  explicit RecordingOpener(const qxtest::ScratchDir& dir) : record_(dir / "opened") {
    EXPECT_TRUE(qxtest::WriteScript(dir / "xdg-open", "printf '%s\\n' \"$1\" >> '" + record_ + "'\n"));
    const char* old = std::getenv("PATH");
    path_ = dir.path() + ":" + (old != nullptr ? old : "");
  }
  const std::string& path() const { return path_; }
  std::string Opened() const { return qxtest::FileExists(record_) ? qxtest::ReadFile(record_) : ""; }

 private:
  std::string record_;
  std::string path_;
};

TEST(QacoreSentenceRules, PipedSentencesAreAllTranslatedWithoutAnyKeyRead) {
  qxtest::ScratchDir dir;
  RecordingOpener opener(dir);
  qxtest::RunOptions options;
  options.args = {"-F", "-SE-"};
  options.input = "The dogs sleep.\nDoes the dog bark?\nOpen the box!\n";
  options.cwd = dir.path();
  options.env = {{"QXBIN", qxtest::BinDir()}, {"QXLIB", ""}, {"QXTMP", ""}, {"PATH", opener.path()}};
  const qxtest::RunResult run = qxtest::RunProgram(qxtest::BinDir() + "/qacore", options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Every line reached the translation: the key waits consumed nothing.
  EXPECT_EQ(run.out, "The dogs sleep.\nDoes the dog bark?\nOpen the box!\n");
  // None of these sentences has an answer with a voice.
  EXPECT_EQ(opener.Opened(), "");
}

// Waits until the terminal's echo is off (a key read has begun); false when
// the child ends or 10 seconds pass first.
bool WaitForKeyRead(int master, pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  termios mode{};
  while (std::chrono::steady_clock::now() < deadline) {
    if (tcgetattr(master, &mode) != 0) return false;
    if ((mode.c_lflag & ECHO) == 0) return true;
    if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
    usleep(1000);
  }
  return false;
}

// Starts qacore on input at a new pseudo-terminal, in cwd, with the pauses
// off; before the start the child runs prepare (signal settings, limits).
// Returns its pid, or -1 when no terminal could be made.
pid_t StartQacoreAtATerminal(const std::string& cwd, const std::string& input, int* master,
                             void (*prepare)(int) = nullptr, int argument = 0) {
  const std::string program = qxtest::BinDir() + "/qacore";
  const std::string bin = qxtest::BinDir();
  const pid_t pid = forkpty(master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    if (prepare != nullptr) prepare(argument);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    setenv("QXBIN", bin.c_str(), 1);
    setenv("QX_NO_PAUSE", "1", 1);
    execl(program.c_str(), "qacore", input.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits up to 10 seconds for the child to end and gives its status; a child
// that is still running then is killed, and *killed says so.
int ReapWithin10Seconds(pid_t pid, bool* killed) {
  int status = -1;
  pid_t done = 0;
  for (int i = 0; i < 10000 && (done = waitpid(pid, &status, WNOHANG)) == 0; ++i) usleep(1000);
  *killed = done == 0;
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  return status;
}

TEST(QacoreSentenceRules, AtATerminalEachSentenceWaitsForOneKeyWithoutEcho) {
  qxtest::ScratchDir dir;
  const std::string input = dir / "input.txt";
  ASSERT_TRUE(qxtest::WriteFile(input, "The cat sleeps.\nThe dog barks.\n"));
  int master = -1;
  const pid_t pid = StartQacoreAtATerminal(dir.path(), input, &master);
  ASSERT_GE(pid, 0);
  // Both keys are typed while echo is off: neither may show.
  const bool awaited = WaitForKeyRead(master, pid);
  std::string output;
  char buffer[256];
  if (awaited) {
    EXPECT_EQ(write(master, "\001\001", 2), 2);
  } else {
    ADD_FAILURE() << "no key was awaited";
  }
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) break;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  // The terminal closes as qacore exits; give the exit itself a moment.
  bool killed = false;
  const int status = ReapWithin10Seconds(pid, &killed);
  if (killed) ADD_FAILURE() << "qacore still waits after two keys: " << output;
  close(master);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_EQ(output.find('\001'), std::string::npos) << output;
  EXPECT_EQ(output.find("^A"), std::string::npos) << output;
  EXPECT_NE(output.find("Words: 6"), std::string::npos) << output;
}

TEST(QacoreSentenceRules, AnEndingSignalAtTheKeyWaitRestoresTheTerminalAndEndsQacoreByThatSignal) {
  qxtest::ScratchDir dir;
  const std::string input = dir / "input.txt";
  ASSERT_TRUE(qxtest::WriteFile(input, "The cat sleeps.\n"));
  const std::pair<const char*, int> cases[] = {{"SIGUSR1", SIGUSR1}, {"SIGALRM", SIGALRM},
                                               {"SIGPIPE", SIGPIPE}, {"SIGXCPU", SIGXCPU},
                                               {"SIGTERM", SIGTERM}, {"SIGRTMIN", SIGRTMIN}};
  for (const auto& [name, signal_number] : cases) {
    SCOPED_TRACE(name);
    int master = -1;
    // As a shell starts it: the default action (the helpers here ignore
    // SIGPIPE), and no core file.
    const pid_t pid = StartQacoreAtATerminal(
        dir.path(), input, &master,
        [](int n) {
          signal(n, SIG_DFL);
          rlimit no_core{0, 0};
          setrlimit(RLIMIT_CORE, &no_core);
        },
        signal_number);
    ASSERT_GE(pid, 0);
    const bool awaited = WaitForKeyRead(master, pid);
    if (awaited) kill(pid, signal_number);
    bool killed = false;
    const int status = ReapWithin10Seconds(pid, &killed);
    termios after{};
    ASSERT_EQ(tcgetattr(master, &after), 0);
    close(master);
    ASSERT_TRUE(awaited) << "no key was awaited";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    EXPECT_NE(after.c_lflag & ICANON, 0u);
  }
}

}  // namespace
