#include "platform/console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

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

TEST(ReadKeyNoEcho, ASignalThatEndsTheProgramDuringTheReadRestoresTheTerminal) {
  struct Case {
    const char* name;
    const char* typed;  // nothing: the signal is sent
    int signal;
  };
  for (const Case& c : {Case{"Ctrl-C", "\003", SIGINT}, Case{"Ctrl-\\", "\034", SIGQUIT},
                        Case{"SIGTERM", nullptr, SIGTERM}, Case{"SIGHUP", nullptr, SIGHUP}}) {
    SCOPED_TRACE(c.name);
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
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
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
    EXPECT_NE(after.c_lflag & ECHO, 0u);
    EXPECT_NE(after.c_lflag & ICANON, 0u);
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
