/*
 * Tests the path and file helpers on real files in scratch directories. They cover finding the
 * running executable's directory, adding a trailing slash to strings and fixed buffers, and
 * reading existence, kind and modification time. They also cover changing and reading the working
 * directory, opening only regular files, and refusing an output that is the same file as the input
 * stream. One test forks so that closing standard output stays inside the child.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "tests/support/files.h"

namespace {

TEST(ProgramDirectory, IsTheDirectoryOfTheRunningExecutable) {
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string exe(self);
  // The expected value keeps the trailing slash: for /usr/bin/app it is /usr/bin/.
  std::string expected = exe.substr(0, exe.rfind('/') + 1);
  // argv[0] is only the fallback; the running executable decides.
  EXPECT_EQ(platform::ProgramDirectory("elsewhere/qacore"), expected);
  EXPECT_EQ(platform::ProgramDirectory(nullptr), expected);
}

TEST(EnsureTrailingSeparator, AddsOneSlashOnlyWhereNeeded) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""}, {"/usr/lib", "/usr/lib/"}, {"/usr/lib/", "/usr/lib/"}, {"rel", "rel/"}};
  for (auto& c : cases) {
    std::string path = c.in;
    platform::EnsureTrailingSeparator(path);
    EXPECT_EQ(path, c.out) << c.in;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s", c.in.c_str());
    // The buffer form must give the same results as the string form; 16 bytes hold every case.
    platform::EnsureTrailingSeparator(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), c.out) << c.in;
  }
}

TEST(EnsureTrailingSeparator, AFullBufferStaysAsItIs) {
  char buffer[4] = "abc";  // no room for the separator and the NUL
  platform::EnsureTrailingSeparator(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "abc");
  // Five bytes hold "abc", the slash and the NUL, so here the slash fits.
  char room[5] = "abc";
  platform::EnsureTrailingSeparator(room, sizeof room);
  EXPECT_STREQ(room, "abc/");
}

TEST(FileStatus, ExistenceDirectoryAndModificationTime) {
  qxtest::ScratchDir dir;
  std::string file = dir / "a.txt";
  ASSERT_TRUE(qxtest::WriteFile(file, "x"));
  EXPECT_TRUE(platform::PathExists(file.c_str()));
  EXPECT_FALSE(platform::IsDirectory(file.c_str()));
  EXPECT_TRUE(platform::IsDirectory(dir.path().c_str()));
  EXPECT_FALSE(platform::PathExists((dir / "missing").c_str()));
  int64_t seconds = 0;
  EXPECT_TRUE(platform::FileModificationTime(file.c_str(), &seconds));
  // Only a positive count of seconds is checked, not an exact time.
  EXPECT_GT(seconds, 0);
  EXPECT_FALSE(platform::FileModificationTime((dir / "missing").c_str(), &seconds));
}

TEST(WorkingDirectory, ChangesAndReadsBack) {
  qxtest::ScratchDir dir;
  std::string before = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(dir.path().c_str()));
  char real[4096];
  // realpath resolves links in the scratch path, as the directory read back is the resolved one.
  ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
  EXPECT_EQ(platform::CurrentDirectory(), std::string(real));
  EXPECT_TRUE(platform::ChangeDirectory(before.c_str()));
  EXPECT_FALSE(platform::ChangeDirectory((dir / "missing").c_str()));
}

TEST(OpenRegularFile, OpensOnlyRegularFilesAndNeverWaits) {
  qxtest::ScratchDir dir;
  ASSERT_TRUE(qxtest::WriteFile(dir / "file", "abc"));
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The link leads to a character device, so following it must still be refused.
  ASSERT_EQ(symlink("/dev/zero", (dir / "zero").c_str()), 0);
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0755), 0);
  const struct {
    const char* name;
    const char* mode;
    bool opens;
  } kCases[] = {
      {"file", "rb", true},    {"file", "a", true},    {"missing", "a", true}, {"missing2", "rb", false},
      {"fifo", "rb", false},   {"fifo", "a", false},   {"zero", "rb", false},  {"zero", "a", false},
      {"folder", "rb", false}, {"folder", "a", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.mode);
    // Cleared so that the check below depends only on this call.
    errno = 0;
    // "a" on a missing file creates it, while "rb" on a missing file fails.
    std::FILE* f = platform::OpenRegularFile((dir / c.name).c_str(), c.mode);
    EXPECT_EQ(f != nullptr, c.opens);
    // The error number that a message reports.
    if (f == nullptr) {
      const std::string name = c.name;
      // (A FIFO opened for writing without a reader fails in the open.)
      if (name != "missing2" && c.mode[0] == 'r') {
        // A directory reports EISDIR and other non-regular files EINVAL; the missing file and
        // write modes are not checked here.
        EXPECT_EQ(errno, name == "folder" ? EISDIR : EINVAL);
      }
      continue;
    }
    // Reads and writes block again once the file is open.
    EXPECT_EQ(fcntl(fileno(f), F_GETFL) & O_NONBLOCK, 0);
    if (c.mode[0] == 'a') {
      EXPECT_GE(std::fputs("d", f), 0);
    }
    std::fclose(f);
  }
  // The only append on "file" adds "d" to "abc".
  EXPECT_EQ(qxtest::ReadFile(dir / "file"), "abcd");
}

TEST(OpenOutputStream, RefusesTheKeptFileUnderAnyNameAndLeavesItWhole) {
  qxtest::ScratchDir dir;
  ASSERT_TRUE(qxtest::WriteFile(dir / "in.txt", "input\n"));
  ASSERT_TRUE(qxtest::WriteFile(dir / "other.txt", "other\n"));
  // A hard link, a symlink and a ./ path all name in.txt, so the comparison must go by file
  // identity, not by name.
  ASSERT_EQ(link((dir / "in.txt").c_str(), (dir / "hard.txt").c_str()), 0);
  ASSERT_EQ(symlink("in.txt", (dir / "soft.txt").c_str()), 0);
  std::FILE* in = std::fopen((dir / "in.txt").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  for (const char* name : {"in.txt", "hard.txt", "soft.txt", "./in.txt"}) {
    for (bool append : {false, true}) {
      SCOPED_TRACE(std::string(name) + (append ? " append" : " new"));
      bool is_keep = false;
      // Refused for truncating and appending alike, before anything is truncated, as the read
      // below confirms.
      EXPECT_EQ(platform::OpenOutputStream((dir / name).c_str(), append, in, &is_keep), nullptr);
      EXPECT_TRUE(is_keep);
    }
  }
  EXPECT_EQ(qxtest::ReadFile(dir / "in.txt"), "input\n");

  // Other files open as fopen's "w" and "a" open them.
  bool is_keep = true;
  // With append set, the old text stays and the new text follows it.
  std::FILE* out = platform::OpenOutputStream((dir / "other.txt").c_str(), true, in, &is_keep);
  ASSERT_NE(out, nullptr);
  EXPECT_FALSE(is_keep);
  EXPECT_GE(std::fputs("more\n", out), 0);
  std::fclose(out);
  EXPECT_EQ(qxtest::ReadFile(dir / "other.txt"), "other\nmore\n");
  // Without append the file is truncated, so only "new" remains.
  out = platform::OpenOutputStream((dir / "other.txt").c_str(), false, in, &is_keep);
  ASSERT_NE(out, nullptr);
  EXPECT_GE(std::fputs("new\n", out), 0);
  std::fclose(out);
  EXPECT_EQ(qxtest::ReadFile(dir / "other.txt"), "new\n");
  // A null input stream leaves nothing to compare, and the output file is created.
  out = platform::OpenOutputStream((dir / "created.txt").c_str(), false, nullptr, &is_keep);
  ASSERT_NE(out, nullptr);
  std::fclose(out);
  EXPECT_TRUE(qxtest::FileExists(dir / "created.txt"));
  std::fclose(in);

  // Only regular files are compared: a device is no file to keep.
  std::FILE* null_in = std::fopen("/dev/null", "rb");
  ASSERT_NE(null_in, nullptr);
  // /dev/null is both input and output, yet is_keep stays false because it is not a regular file.
  out = platform::OpenOutputStream("/dev/null", false, null_in, &is_keep);
  EXPECT_NE(out, nullptr);
  EXPECT_FALSE(is_keep);
  if (out != nullptr) std::fclose(out);
  std::fclose(null_in);

  // A file that cannot be opened is no kept file.
  errno = 0;
  EXPECT_EQ(platform::OpenOutputStream((dir / "nodir/out.txt").c_str(), false, nullptr, &is_keep), nullptr);
  // The open's error number is left for the caller, here ENOENT for the missing directory.
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(is_keep);
}

TEST(HoldClosedStandardStreams, AClosedOutputKeepsItsNumberAndRefusesWrites) {
  qxtest::ScratchDir dir;
  const std::string file = dir / "opened";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(STDOUT_FILENO);
    // After this, descriptor 1 stays taken, so the next open gets another number, and writes to it
    // fail with EBADF.
    platform::HoldClosedStandardStreams();
    int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd == STDOUT_FILENO) _exit(1);  // a later file took standard output's number
    // Exit codes 1 and 2 tell which rule broke.
    if (write(STDOUT_FILENO, "x", 1) != -1 || errno != EBADF) _exit(2);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The file opened in the child stays empty, so nothing written to standard output went into it.
  EXPECT_EQ(qxtest::ReadFile(file), "");
}

}  // namespace
