#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/support/files.h"

namespace {

TEST(ProgramDirectory, IsTheDirectoryOfTheRunningExecutable) {
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string exe(self);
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
    platform::EnsureTrailingSeparator(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), c.out) << c.in;
  }
}

TEST(EnsureTrailingSeparator, AFullBufferStaysAsItIs) {
  char buffer[4] = "abc";  // no room for the separator and the NUL
  platform::EnsureTrailingSeparator(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "abc");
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
  EXPECT_GT(seconds, 0);
  EXPECT_FALSE(platform::FileModificationTime((dir / "missing").c_str(), &seconds));
}

TEST(WorkingDirectory, ChangesAndReadsBack) {
  qxtest::ScratchDir dir;
  std::string before = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(dir.path().c_str()));
  char real[4096];
  ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
  EXPECT_EQ(platform::CurrentDirectory(), std::string(real));
  EXPECT_TRUE(platform::ChangeDirectory(before.c_str()));
  EXPECT_FALSE(platform::ChangeDirectory((dir / "missing").c_str()));
}

}  // namespace
