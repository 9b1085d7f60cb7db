#include "platform/console.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace platform {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

namespace {

// Reads one key from the terminal with echo off. echoed tells whether the
// terminal had shown the key already: it was waiting when the read began,
// typed while the terminal still echoed.
int ReadRawKey(bool& echoed) {
  echoed = false;
  if (!IsTerminal(STDIN_FILENO)) return -1;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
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

int WaitKeyKeepingText() {
  std::fflush(stdout);
  bool echoed;
  int key = ReadRawKey(echoed);
  if (key <= ' ' || key == 0x7f) return key;
  if (std::ungetc(key, stdin) == EOF) return key;
  if (!echoed) {
    // Shown where the terminal shows what is typed: the terminal itself.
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
