#include "platform/console.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace platform {

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool LocaleUsesUtf8() {
  // Read through a locale object of its own, so that the program's locale,
  // which the character tests use, is not changed.
  if (locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0))) {
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0;
    freelocale(user);
    return utf8;
  }
  // A locale that is not installed: the character set its name gives.
  const char* name = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    name = std::getenv(variable);
    if (name != nullptr && name[0] != '\0') break;
  }
  const char* dot = name != nullptr ? std::strchr(name, '.') : nullptr;
  if (dot == nullptr) return false;
  std::string codeset(dot + 1, std::strcspn(dot + 1, "@"));
  return strcasecmp(codeset.c_str(), "UTF-8") == 0 || strcasecmp(codeset.c_str(), "utf8") == 0;
}

namespace {

// The signals that a handler can catch and whose default action ends the
// process (SIGKILL and SIGSTOP cannot be caught); the real-time signals, which
// end it too, are added from their range, known only at run time. One that
// arrives during the key read must not leave the terminal without echo. The
// faults (SIGSEGV and the like) are here too: caught, they still end the
// process by the same signal, with its core; where a sanitizer handles them,
// its handler stays (only default actions are replaced).
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,
    SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,
};

termios g_mode_before_key{};

// Gives the terminal its mode back, then ends the process by the same signal,
// so that its parent sees what the signal gives. Only async-signal-safe
// calls. Every catchable signal is blocked while it runs (the action's mask),
// so no other handler comes between the restore and the end. It never
// returns, so errno is left as it is.
void RestoreModeAndEnd(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_mode_before_key);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  sigemptyset(&by_default.sa_mask);
  sigaction(signal_number, &by_default, nullptr);
  // Sent while it is still blocked, the signal waits; unblocked, it is
  // delivered before sigprocmask returns and ends the process.
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  // Still here: something (a tracer, another thread's change of the action)
  // kept the signal from ending the process. Once more to the process as a
  // whole, then the exit status a shell gives for an end by that signal.
  sigaction(signal_number, &by_default, nullptr);
  kill(getpid(), signal_number);
  sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
  _exit(128 + signal_number);
}

// While it lives, an ending signal restores the terminal mode first. Signals
// that are ignored or handled elsewhere are left alone. It is made before the
// terminal's mode changes and ends after the mode is given back, so a signal
// at any moment between finds the terminal as it was or restores it.
class ModeGuard {
 public:
  explicit ModeGuard(const termios& mode) {
    g_mode_before_key = mode;
    struct sigaction ours {};
    ours.sa_handler = RestoreModeAndEnd;
    sigfillset(&ours.sa_mask);
    for (int signal_number : kEndingSignals) Replace(signal_number, ours);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
      Replace(signal_number, ours);
  }
  ~ModeGuard() {
    for (int signal_number = 1; signal_number < kSignalSlots; ++signal_number) {
      if (replaced_[signal_number]) sigaction(signal_number, &old_[signal_number], nullptr);
    }
  }
  ModeGuard(const ModeGuard&) = delete;
  ModeGuard& operator=(const ModeGuard&) = delete;

 private:
  static constexpr int kSignalSlots = NSIG;

  void Replace(int signal_number, const struct sigaction& ours) {
    if (signal_number <= 0 || signal_number >= kSignalSlots) return;
    replaced_[signal_number] = sigaction(signal_number, nullptr, &old_[signal_number]) == 0 &&
                               old_[signal_number].sa_handler == SIG_DFL &&
                               sigaction(signal_number, &ours, nullptr) == 0;
  }

  struct sigaction old_[kSignalSlots] {};
  bool replaced_[kSignalSlots] = {};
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
