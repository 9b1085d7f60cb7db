#include "platform/console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/piped_stdin.h"

namespace {

TEST(ReadKeyNoEcho, PipedInputIsNeitherWaitedForNorConsumed) {
  qxtest::PipedStdin input("yes\n");
  EXPECT_EQ(platform::ReadKeyNoEcho(), -1);
  char buffer[8] = {};
  ASSERT_EQ(read(STDIN_FILENO, buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "yes\n");
}

TEST(ReadKeyNoEcho, TerminalKeyIsReadWithoutEchoAndModeRestored) {
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int key = platform::ReadKeyNoEcho();
    termios after{};
    tcgetattr(STDIN_FILENO, &after);
    std::printf("key=%d echo=%d icanon=%d\n", key, (after.c_lflag & ECHO) ? 1 : 0,
                (after.c_lflag & ICANON) ? 1 : 0);
    std::fflush(stdout);
    _exit(0);
  }
  // Type the key only once the child has switched echo off, so the line
  // discipline cannot echo it early.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  termios mode{};
  do {
    ASSERT_EQ(tcgetattr(master, &mode), 0);
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "echo was never switched off";
    usleep(1000);
  } while (mode.c_lflag & ECHO);
  ASSERT_EQ(write(master, "x", 1), 1);
  std::string output;
  char buffer[256];
  ssize_t n;
  while ((n = read(master, buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  // No echoed 'x' before the report, the key itself, and the canonical,
  // echoing mode restored.
  EXPECT_EQ(output.rfind("key=120 echo=1 icanon=1", 0), 0u) << output;
}

// Waits, on the terminal's output with a timeout, until the terminal's echo
// is on or off (off: the key read is waiting); what the child writes
// meanwhile is appended to seen.
bool WaitForEcho(int master, bool on, std::string* seen = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  termios mode{};
  while (tcgetattr(master, &mode) == 0 && ((mode.c_lflag & ECHO) != 0) != on) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{master, POLLIN, 0};
    char buffer[256];
    if (poll(&p, 1, 10) <= 0) continue;
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    if (seen != nullptr) seen->append(buffer, static_cast<size_t>(n));
  }
  return true;
}

bool WaitForEchoOff(int master) { return WaitForEcho(master, false); }

// Waits, with a timeout, until the terminal's output seen holds the byte.
bool WaitForShown(int master, char byte, std::string* seen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen->find(byte) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{master, POLLIN, 0};
    char buffer[256];
    if (poll(&p, 1, 10) <= 0) continue;
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen->append(buffer, static_cast<size_t>(n));
  }
  return true;
}

TEST(WaitKeyKeepingText, APrintableKeyIsShownAndBeginsTheNextLineOtherKeysAreUsedUp) {
  struct Case {
    const char* name;
    char key;
    bool keep_text;    // the lines come from the console
    const char* seen;  // the terminal's output, the child's report included
  };
  const Case cases[] = {
      {"letter", 'W', true, "Wz\r\nline=[Wz]\r\n"},
      {"digit", '7', true, "7z\r\nline=[7z]\r\n"},
      {"space", ' ', true, "z\r\nline=[z]\r\n"},
      {"Enter", '\r', true, "z\r\nline=[z]\r\n"},
      {"Ctrl-D", '\004', true, "z\r\nline=[z]\r\n"},
      {"DEL", '\177', true, "z\r\nline=[z]\r\n"},
      {"first byte of a letter", '\303', true, "z\r\nline=[\303z]\r\n"},
      {"letter, lines from a file", 'W', false, "z\r\nline=[z]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      platform::PrepareConsoleInput();
      platform::WaitKeyKeepingText(c.keep_text);
      char line[32] = {};
      if (std::fgets(line, sizeof line, stdin) == nullptr) _exit(1);
      line[std::strcspn(line, "\n")] = '\0';
      std::printf("line=[%s]\n", line);
      std::fflush(stdout);
      _exit(0);
    }
    std::string seen;
    ASSERT_TRUE(WaitForEcho(master, false, &seen));
    ASSERT_EQ(write(master, &c.key, 1), 1);
    ASSERT_TRUE(WaitForEcho(master, true, &seen));
    // The key that is kept is shown by the child after it turns the echo
    // back on: typing on before it shows would race with it.
    if (c.seen[0] != 'z') {
      ASSERT_TRUE(WaitForShown(master, c.seen[0], &seen));
    }
    ASSERT_EQ(write(master, "z\n", 2), 2);
    char buffer[256];
    ssize_t n;
    while ((n = read(master, buffer, sizeof buffer)) > 0) seen.append(buffer, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    EXPECT_EQ(seen, c.seen);
  }
}

// The signals that end a program by default and that it can catch, named
// one by one, then every real-time signal.
std::vector<std::pair<std::string, int>> EndingSignals() {
  std::vector<std::pair<std::string, int>> named = {
      {"SIGHUP", SIGHUP},   {"SIGINT", SIGINT},       {"SIGQUIT", SIGQUIT},     {"SIGILL", SIGILL},
      {"SIGTRAP", SIGTRAP}, {"SIGABRT", SIGABRT},     {"SIGBUS", SIGBUS},       {"SIGFPE", SIGFPE},
      {"SIGUSR1", SIGUSR1}, {"SIGSEGV", SIGSEGV},     {"SIGUSR2", SIGUSR2},     {"SIGPIPE", SIGPIPE},
      {"SIGALRM", SIGALRM}, {"SIGTERM", SIGTERM},     {"SIGSTKFLT", SIGSTKFLT}, {"SIGXCPU", SIGXCPU},
      {"SIGXFSZ", SIGXFSZ}, {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF},     {"SIGIO", SIGIO},
      {"SIGPWR", SIGPWR},   {"SIGSYS", SIGSYS},
  };
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
    named.emplace_back("SIGRTMIN+" + std::to_string(s - SIGRTMIN), s);
  return named;
}

// Whether a program starts with the signal's default action here: a handler
// of the sanitizers (SIGSEGV, SIGBUS, SIGFPE in their builds) stays, and the
// key read leaves such a signal alone. An ignored one is made default again
// in the child (the test helpers ignore SIGPIPE).
bool StartsWithDefaultAction(int signal_number) {
  struct sigaction now {};
  return sigaction(signal_number, nullptr, &now) == 0 &&
         (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN);
}

// In a child at a pseudo-terminal, before the key read: every signal as a
// program starts with it, and no core file when one ends the child.
void StartChildAsAProgram() {
  for (const auto& [name, signal_number] : EndingSignals()) {
    struct sigaction now {};
    if (sigaction(signal_number, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
      std::signal(signal_number, SIG_DFL);
  }
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
}

// How a child at the terminal ended and the terminal's mode after it.
std::string EndAndMode(int status, const termios& mode) {
  std::string text = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                         : "exit " + std::to_string(WEXITSTATUS(status));
  text += (mode.c_lflag & ECHO) != 0 ? " echo" : " no-echo";
  text += (mode.c_lflag & ICANON) != 0 ? " canonical" : " raw";
  return text;
}

std::string EndedBy(int signal_number) {
  return "signal " + std::to_string(signal_number) + " echo canonical";
}

TEST(ReadKeyNoEcho, ASignalThatEndsTheProgramDuringTheReadRestoresTheTerminalAndEndsItBySignal) {
  struct Case {
    std::string name;
    int signal;
    const char* typed;  // nothing: the signal is sent
  };
  std::vector<Case> cases = {{"Ctrl-C", SIGINT, "\003"}, {"Ctrl-\\", SIGQUIT, "\034"}};
  for (const auto& [name, signal_number] : EndingSignals()) cases.push_back({name, signal_number, nullptr});
  int tried = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!StartsWithDefaultAction(c.signal)) continue;
    ++tried;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      StartChildAsAProgram();
      platform::ReadKeyNoEcho();
      _exit(0);
    }
    ASSERT_TRUE(WaitForEchoOff(master));
    if (c.typed != nullptr) {
      ASSERT_EQ(write(master, c.typed, 1), 1);
    } else {
      kill(pid, c.signal);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    termios after{};
    ASSERT_EQ(tcgetattr(master, &after), 0);
    close(master);
    EXPECT_EQ(EndAndMode(status, after), EndedBy(c.signal));
  }
  // Only the sanitizers' own three may be left out.
  EXPECT_GE(tried, static_cast<int>(cases.size()) - 3);
}

// Some dozens of runs (QX_SIGNAL_STRESS_RUNS sets the number, for a long run
// by hand; QX_SIGNAL_STRESS_SEED repeats one): a child reads keys one after
// the other while a burst of typed keys lets it go through wait after wait,
// and an ending signal comes after a random short delay, so that it meets
// the wait at any step, the handlers' setting up and removal and the mode
// changes included. Each time the child must end by that signal and leave
// the terminal with echo, in canonical mode.
TEST(ReadKeyNoEcho, SignalsAtRandomMomentsOfTheWaitAlwaysEndTheProcessAndRestoreTheTerminal) {
  std::vector<int> signals;
  for (const auto& [name, signal_number] : EndingSignals())
    if (StartsWithDefaultAction(signal_number)) signals.push_back(signal_number);
  const char* runs_text = std::getenv("QX_SIGNAL_STRESS_RUNS");
  const char* seed_text = std::getenv("QX_SIGNAL_STRESS_SEED");
  const int runs = runs_text != nullptr ? std::atoi(runs_text) : 40;
  const unsigned seed = seed_text != nullptr ? static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10))
                                             : std::random_device{}();
  SCOPED_TRACE("QX_SIGNAL_STRESS_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);
  const std::string keys(256, 'k');
  int failures = 0;
  for (int run = 0; run < runs && failures < 5; ++run) {
    const int signal_number = signals[rng() % signals.size()];
    const size_t typed = rng() % keys.size();
    const auto delay = std::chrono::microseconds(rng() % 3000);
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      StartChildAsAProgram();
      while (platform::ReadKeyNoEcho() >= 0) {
      }
      _exit(3);
    }
    ASSERT_TRUE(WaitForEchoOff(master)) << "run " << run;
    if (typed > 0) {
      ASSERT_EQ(write(master, keys.data(), typed), static_cast<ssize_t>(typed));
    }
    std::this_thread::sleep_for(delay);
    kill(pid, signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    termios after{};
    ASSERT_EQ(tcgetattr(master, &after), 0);
    close(master);
    const std::string seen = EndAndMode(status, after);
    if (seen != EndedBy(signal_number)) {
      ++failures;
      ADD_FAILURE() << "run " << run << ": " << typed << " keys, signal " << signal_number << " after "
                    << delay.count() << " us: " << seen;
    }
  }
}

TEST(Sleep, PausesAtLeastTheGivenTime) {
  auto start = std::chrono::steady_clock::now();
  platform::Sleep(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(IsTerminal, PipeIsNotATerminal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_FALSE(platform::IsTerminal(fds[0]));
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
