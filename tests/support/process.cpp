/*
 * Runs a program as a child process with chosen arguments, environment, working directory and
 * standard input, and collects its standard output, standard error, exit status and wall time.
 * RunProgram does all of it: it forks, sets up the child's descriptors and environment before
 * execv, and then feeds input and drains both outputs in one poll loop before reaping the child.
 * CompileDictionary, WriteEmptyDictionaries and RunQacore are thin callers that run the built
 * qxdict or qacore through it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "tests/support/files.h"

namespace qxtest {

// When a pipe or the fork cannot be made, the default result comes back: status -1 and empty
// outputs.
RunResult RunProgram(const std::string& program, const RunOptions& options) {
  RunResult result;
  int in_pipe[2], out_pipe[2], err_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return result;
  // A write to a child that has closed its input then fails with EPIPE, which ends the input
  // below, instead of a signal ending the test process.
  signal(SIGPIPE, SIG_IGN);
  // Taken before the fork, so seconds includes the child's start-up.
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    // The child starts with no descriptor 0 at all, which is not the same as an empty pipe that
    // reads as end of file.
    if (options.close_stdin) {
      close(STDIN_FILENO);
    } else {
      dup2(in_pipe[0], STDIN_FILENO);
    }
    dup2(out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    // Only the parent's input write end stays open, so the child sees end of file once the parent
    // closes it. The parent's reads can end only once the child holds no write end of the output
    // pipes.
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
    // A failed chdir exits with 127, the same status as a failed execv.
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
    // QX_NO_PAUSE is set before options.env, so an env entry can still change or unset it.
    if (options.real_pauses) {
      unsetenv("QX_NO_PAUSE");
    } else {
      setenv("QX_NO_PAUSE", "1", 1);
    }
    for (const auto& [name, value] : options.env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    // argv[0] is the program path itself. The pointers stay valid because program and options
    // outlive execv.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, so program must be a path; it returns only on failure.
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // The parent drops the child's ends. Without closing out_pipe[1] and err_pipe[1] here, its reads
  // would never return 0.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    close(in_pipe[1]);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }
  // Feed the input and drain both outputs together, so that neither side
  // blocks on a full pipe.
  size_t written = 0;
  int in_fd = in_pipe[1];
  // With nothing to send, the write end closes at once and the child reads end of file straight
  // away.
  if (options.input.empty() || options.close_stdin) {
    close(in_fd);
    in_fd = -1;
  } else {
    // Non-blocking, so a full pipe makes write return EAGAIN rather than stall while the child
    // waits for its output to be read. Partial writes advance written.
    fcntl(in_fd, F_SETFL, O_NONBLOCK);
  }
  int out_fd = out_pipe[0], err_fd = err_pipe[0];
  char buffer[65536];
  // The loop ends when both outputs are closed; input still open then is closed after the loop.
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3];
    int count = 0;
    // The set is rebuilt each pass because descriptors close as their streams end.
    if (in_fd >= 0) fds[count++] = {in_fd, POLLOUT, 0};
    if (out_fd >= 0) fds[count++] = {out_fd, POLLIN, 0};
    if (err_fd >= 0) fds[count++] = {err_fd, POLLIN, 0};
    // There is no timeout: the loop waits as long as the child keeps an output open.
    if (poll(fds, count, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in_fd) {
        ssize_t n = write(in_fd, options.input.data() + written, options.input.size() - written);
        if (n > 0) written += static_cast<size_t>(n);
        // Any error other than EAGAIN, such as EPIPE once the child has gone, counts the rest of
        // the input as sent.
        if (n < 0 && errno != EAGAIN) written = options.input.size();
        if (written >= options.input.size()) {
          close(in_fd);
          in_fd = -1;
        }
      } else {
        ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          (fds[i].fd == out_fd ? result.out : result.err).append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
          // End of file, or any read error except EINTR, closes that stream. After EINTR the
          // stream stays in the next poll.
          close(fds[i].fd);
          (fds[i].fd == out_fd ? out_fd : err_fd) = -1;
        }
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  int status = 0;
  // waitpid is retried when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A child ended by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Success means only exit status 0; qxdict's output is dropped.
bool CompileDictionary(const std::string& source, const std::string& output, const std::string& kind,
                       const std::string& language) {
  RunOptions options;
  options.args = {"compile", source, output, "--kind", kind, "--language", language};
  return RunProgram(BinDir() + "/qxdict", options).status == 0;
}

// One empty source feeds both compiles (kind C to basedeen.dic, kind G to baseen.dig, language
// EN). The && chain stops at the first failure, and the source is removed either way.
bool WriteEmptyDictionaries(const std::string& dir) {
  const std::string source = dir + "/empty-lexicon.txt";
  const bool made = WriteFile(source, "") && CompileDictionary(source, dir + "/basedeen.dic", "C") &&
                    CompileDictionary(source, dir + "/baseen.dig", "G");
  std::remove(source.c_str());
  return made;
}

// QXLIB and QXTMP get empty values, which RunProgram turns into unsetting them. QXBIN points at
// dir.
RunResult RunQacore(const std::string& dir, std::vector<std::string> args, const std::string& input) {
  RunOptions options;
  options.args = std::move(args);
  options.input = input;
  options.cwd = dir;
  options.env = {
      {"QXBIN", dir}, {"QXLIB", ""}, {"QXTMP", ""}, {"TZ", "UTC"}, {"QX_FIXED_TIME", kQacoreFixedTime}};
  return RunProgram(BinDir() + "/qacore", options);
}

}  // namespace qxtest
