#include "platform/console.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <thread>

namespace platform {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

namespace {

// The signals that end the program by default; one that arrives during the
// key read must not leave the terminal without echo.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

termios g_mode_before_key{};

// Gives the terminal its mode back, then lets the signal end the program as
// it would have (the handler was reset to the default on entry).
void RestoreModeAndRaise(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_mode_before_key);
  raise(signal_number);
}

// While it lives, an ending signal restores the terminal mode first. Signals
// that are ignored or handled elsewhere are left alone.
class ModeGuard {
 public:
  explicit ModeGuard(const termios& mode) {
    g_mode_before_key = mode;
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      struct sigaction ours {};
      ours.sa_handler = RestoreModeAndRaise;
      ours.sa_flags = SA_RESETHAND | SA_NODEFER;
      sigemptyset(&ours.sa_mask);
      replaced_[i] = sigaction(kEndingSignals[i], nullptr, &old_[i]) == 0 && old_[i].sa_handler == SIG_DFL &&
                     sigaction(kEndingSignals[i], &ours, nullptr) == 0;
    }
  }
  ~ModeGuard() {
    for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
      if (replaced_[i]) sigaction(kEndingSignals[i], &old_[i], nullptr);
    }
  }
  ModeGuard(const ModeGuard&) = delete;
  ModeGuard& operator=(const ModeGuard&) = delete;

 private:
  struct sigaction old_[std::size(kEndingSignals)]{};
  bool replaced_[std::size(kEndingSignals)] = {};
};

// Reads one key from the terminal with echo off. echoed tells whether the
// terminal had shown the key already: it was waiting when the read began,
// typed while the terminal still echoed.
int ReadRawKey(bool& echoed) {
  echoed = false;
  if (!IsTerminal(STDIN_FILENO)) return -1;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
  ModeGuard guard(saved);
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return -1;
  // Out of line mode the count takes in a line not yet ended, too.
  int waiting = 0;
  if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting > 0) echoed = (saved.c_lflag & ECHO) != 0;
  unsigned char key = 0;
  ssize_t got;
  do {
    got = read(STDIN_FILENO, &key, 1);
  } while (got < 0 && errno == EINTR);
  // Restore on every path, the read's failure included.
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return got == 1 ? key : -1;
}

}  // namespace

int ReadKeyNoEcho() {
  bool echoed;
  return ReadRawKey(echoed);
}

int WaitKeyKeepingText(bool keep_text) {
  std::fflush(stdout);
  bool echoed;
  int key = ReadRawKey(echoed);
  if (!keep_text || key <= ' ' || key == 0x7f) return key;
  if (std::ungetc(key, stdin) == EOF) return key;
  // Shown where the terminal shows what is typed: the terminal itself. A
  // byte above 0x7f is only the first of a character's bytes, which cannot
  // be shown alone; it is kept unshown.
  if (!echoed && key < 0x80) {
    auto byte = static_cast<unsigned char>(key);
    if (write(STDIN_FILENO, &byte, 1) < 0) return key;  // not shown, still kept
  }
  return key;
}

void PrepareConsoleInput() {
  if (IsTerminal(STDIN_FILENO)) std::setvbuf(stdin, nullptr, _IONBF, 0);
}

void Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace platform
