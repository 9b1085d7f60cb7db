#include "platform/opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/paths.h"

extern char** environ;

namespace platform {
namespace {

constexpr char kOpener[] = "xdg-open";
// Searched when PATH is not set, as the C library's command search does.
constexpr char kDefaultPath[] = "/bin:/usr/bin";

// After these errors of a start the command search goes on with the next
// PATH entry (the file is missing there or may not be executed by us); after
// any other one the opener was found and cannot be started.
bool SearchGoesOn(int error) {
  switch (error) {
    case EACCES:
    case ENOENT:
    case ESTALE:
    case ENOTDIR:
    case ENODEV:
    case ETIMEDOUT:
      return true;
    default:
      return false;
  }
}

bool HasRelativeEntry(std::string_view path) {
  for (std::size_t at = 0;;) {
    std::size_t end = path.find(':', at);
    if (end == std::string_view::npos) end = path.size();
    if (end == at || path[at] != '/') return true;
    if (end == path.size()) return false;
    at = end + 1;
  }
}

// The opener found for one PATH value. A relative entry names a different
// directory after a change of the working directory, so then that belongs
// to the key as well.
struct OpenerLookup {
  bool done = false;
  bool path_set = false;
  std::string path;
  bool relative = false;
  std::string directory;
  std::string program;  // "" when no opener can be started
  std::size_t next = 0;
};

OpenerLookup g_lookup;

// The opener for the present PATH, looked up only when the key changed;
// nullptr when none can be started.
const std::string* CurrentOpener() {
  const char* value = std::getenv("PATH");
  bool path_set = value != nullptr;
  std::string_view path = path_set ? value : kDefaultPath;
  OpenerLookup& lookup = g_lookup;
  bool same = lookup.done && lookup.path_set == path_set && lookup.path == path &&
              (!lookup.relative || lookup.directory == CurrentDirectory());
  if (!same) {
    lookup.done = true;
    lookup.path_set = path_set;
    lookup.path = path;
    lookup.relative = HasRelativeEntry(path);
    lookup.directory = lookup.relative ? CurrentDirectory() : std::string();
    lookup.program = opener_detail::FindProgram(kOpener, lookup.path, 0, &lookup.next);
  }
  return lookup.program.empty() ? nullptr : &lookup.program;
}

// What the child of a shared-memory start needs, and where it leaves the
// error of a failed exec for the parent.
struct ExecRequest {
  const char* path;
  char* const* argv;
  char* const* envp;
  int error;
};

// The first fields of the kernel's clone3 argument record.
struct CloneArgs {
  std::uint64_t flags;
  std::uint64_t pidfd;
  std::uint64_t child_tid;
  std::uint64_t parent_tid;
  std::uint64_t exit_signal;
  std::uint64_t stack;
  std::uint64_t stack_size;
  std::uint64_t tls;
};
static_assert(sizeof(CloneArgs) == 64);

constexpr std::uint64_t kCloneVm = 0x100;
constexpr std::uint64_t kCloneVfork = 0x4000;
constexpr std::uint64_t kCloneClearSighand = 0x100000000ULL;

// Cleared when the kernel (or a sandbox) refuses the shared-memory start.
bool g_clone_usable = true;

// Starts a child that shares our memory and runs while we are suspended,
// until its exec replaces it (nothing is copied). It is created with every
// caught signal back at its default, so no handler of ours can run on the
// shared memory, and no signal needs a call of its own. The child runs two
// system calls and nothing else: execve and, when that fails, an exit after
// storing the error in the request; it uses no stack, no errno and no code
// of the C library. Returns the child's process id, or minus the error of
// clone3.
long StartSharingMemory(ExecRequest* request) {
#if defined(__x86_64__)
  alignas(16) unsigned char stack[256];
  CloneArgs args{};
  args.flags = kCloneVm | kCloneVfork | kCloneClearSighand;
  args.exit_signal = SIGCHLD;
  args.stack = reinterpret_cast<std::uintptr_t>(stack);
  args.stack_size = sizeof stack;
  register long rax asm("rax") = SYS_clone3;
  register CloneArgs* rdi asm("rdi") = &args;
  register unsigned long rsi asm("rsi") = sizeof args;
  register ExecRequest* r12 asm("r12") = request;
  asm volatile(
      "syscall\n\t"
      "test %%rax, %%rax\n\t"
      "jnz 1f\n\t"
      "mov %c[path](%%r12), %%rdi\n\t"
      "mov %c[argv](%%r12), %%rsi\n\t"
      "mov %c[envp](%%r12), %%rdx\n\t"
      "mov %[execve], %%eax\n\t"
      "syscall\n\t"
      "neg %%eax\n\t"
      "mov %%eax, %c[error](%%r12)\n\t"
      "mov $127, %%edi\n\t"
      "mov %[exit_group], %%eax\n\t"
      "syscall\n\t"
      "hlt\n"
      "1:\n\t"
      : "+r"(rax)
      : "r"(rdi), "r"(rsi), "r"(r12), [path] "i"(offsetof(ExecRequest, path)),
        [argv] "i"(offsetof(ExecRequest, argv)), [envp] "i"(offsetof(ExecRequest, envp)),
        [error] "i"(offsetof(ExecRequest, error)), [execve] "i"(SYS_execve), [exit_group] "i"(SYS_exit_group)
      : "rcx", "r11", "rdx", "memory");
  return rax;
#else
  (void)request;
  return -ENOSYS;
#endif
}

bool WaitFor(pid_t pid, int* status) {
  while (waitpid(pid, status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Starts PROGRAM with ARGV and the present environment. Returns 0 and sets
// *PID, or returns the error that kept it from starting.
int Start(const char* program, char* const argv[], pid_t* pid) {
  if (g_clone_usable) {
    ExecRequest request{program, argv, environ, 0};
    long started = StartSharingMemory(&request);
    if (started > 0) {
      *pid = static_cast<pid_t>(started);
      if (request.error == 0) return 0;
      int status = 0;
      WaitFor(*pid, &status);
      return request.error;
    }
    if (started == -ENOSYS || started == -EINVAL || started == -EPERM) g_clone_usable = false;
  }
  return posix_spawn(pid, program, nullptr, nullptr, argv, environ);
}

}  // namespace

namespace opener_detail {

std::string FindProgram(std::string_view name, std::string_view path, std::size_t from, std::size_t* next) {
  std::string candidate;
  while (from <= path.size()) {
    std::size_t end = path.find(':', from);
    if (end == std::string_view::npos) end = path.size();
    candidate.assign(path.substr(from, end - from));
    if (!candidate.empty()) candidate += '/';
    candidate += name;
    from = end + 1;
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        faccessat(AT_FDCWD, candidate.c_str(), X_OK, AT_EACCESS) == 0) {
      *next = from;
      return candidate;
    }
  }
  *next = from;
  return std::string();
}

}  // namespace opener_detail

int OpenWithPlayer(const char* name) {
  if (name == nullptr) return -1;
  char program[] = "xdg-open";
  char* argv[] = {program, const_cast<char*>(name), nullptr};
  pid_t pid = 0;
  for (;;) {
    const std::string* opener = CurrentOpener();
    if (opener == nullptr) return -1;
    int error = Start(opener->c_str(), argv, &pid);
    if (error == 0) break;
    // As in a command search, a file that turns out not to be startable
    // there sends the search on to the next entry; anything else ends it.
    OpenerLookup& lookup = g_lookup;
    lookup.program = SearchGoesOn(error)
                         ? opener_detail::FindProgram(kOpener, lookup.path, lookup.next, &lookup.next)
                         : std::string();
  }
  int status = 0;
  if (!WaitFor(pid, &status)) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
