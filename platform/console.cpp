#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace platform {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

int ReadKeyNoEcho() {
  if (!IsTerminal(STDIN_FILENO)) return -1;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return -1;
  unsigned char key = 0;
  ssize_t got;
  do {
    got = read(STDIN_FILENO, &key, 1);
  } while (got < 0 && errno == EINTR);
  // Restore on every path, the read's failure included.
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return got == 1 ? key : -1;
}

void Sleep(uint32_t milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace platform
