/*
 * Tests start-up. SetStartupPaths fills the program, library, start and temp directories and the
 * help and project paths. It takes them from the program's location, the current directory or the
 * QXBIN, QXLIB and QXTMP variables, and fails on a variable too long for its field. Other tests
 * show that deleting the engine restores the working directory, and that CheckFileNames turns
 * console-like names into CON. The last test opens an engine without a given dictionary list and
 * inspects the default list of two dictionaries that start-up builds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "platform/paths.h"
#include "tests/engine/open_engine_fixture.h"
#include "tests/support/files.h"

namespace {

class StartupPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three variables are cleared so the environment of the test run cannot change the
    // directories.
    for (const char* name : {"QXBIN", "QXLIB", "QXTMP"}) unsetenv(name);
    engine_ = std::make_unique<CEngine>(1, argv_);
    engine_->SetDefaults();
  }
  ENGINE_SETTINGS& settings() { return *engine_->settings; }

  char name_[8] = "qacore";
  // Like main's argv, the array ends with a null pointer.
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<CEngine> engine_;
};

// Without variables, the program and library directories are both the program's own directory. The
// start and temp directories are the current directory with '/' added.
TEST_F(StartupPaths, ProgramDirectoryIsTheDirectoryOfTheRunningProgram) {
  engine_->SetStartupPaths(name_);
  std::string program = platform::ProgramDirectory(name_);
  std::string cwd = platform::CurrentDirectory() + "/";
  EXPECT_EQ(settings().program_dir, program);
  EXPECT_EQ(settings().library_dir, program);
  EXPECT_EQ(settings().start_dir, cwd);
  EXPECT_EQ(settings().temp_dir, cwd);
  EXPECT_EQ(settings().help_file, program + "dorvieng.hlp");
  EXPECT_EQ(settings().project_path, program + "common.pro");
}

TEST_F(StartupPaths, EnvironmentVariablesNameTheDirectories) {
  setenv("QXBIN", "/opt/qx/bin", 1);
  // This value already ends in '/', and no second one is added.
  setenv("QXLIB", "/opt/qx/lib/", 1);
  setenv("QXTMP", "/var/tmp", 1);
  engine_->SetStartupPaths(name_);
  EXPECT_STREQ(settings().program_dir, "/opt/qx/bin/");
  EXPECT_STREQ(settings().library_dir, "/opt/qx/lib/");
  EXPECT_STREQ(settings().temp_dir, "/var/tmp/");
  EXPECT_STREQ(settings().help_file, "/opt/qx/bin/dorvieng.hlp");
}

TEST_F(StartupPaths, ADirectoryVariableTooLongForItsFieldFailsStartUp) {
  // 258 characters and the added separator fit the 260-byte field; one more
  // does not, and no other directory is taken in its place.
  const std::string fits = "/" + std::string(257, 'l');
  setenv("QXBIN", "/opt/qx/bin", 1);
  setenv("QXLIB", fits.c_str(), 1);
  // SetStartupPaths returns 1 on success and 0 on failure.
  EXPECT_EQ(engine_->SetStartupPaths(name_), 1);
  EXPECT_EQ(settings().library_dir, fits + "/");
  for (const char* name : {"QXLIB", "QXBIN", "QXTMP"}) {
    SCOPED_TRACE(name);
    setenv("QXBIN", "/opt/qx/bin", 1);
    setenv("QXLIB", "/opt/qx/lib", 1);
    setenv("QXTMP", "/tmp", 1);
    // A 259-character value fails for each of the three variables. The message names the variable
    // and both lengths.
    setenv(name, (fits + "x").c_str(), 1);
    // Zeroing library_dir first shows that the failed run does not fill it with the program
    // directory instead.
    std::memset(settings().library_dir, 0, sizeof(settings().library_dir));
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine_->SetStartupPaths(name_), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Directory of ") + name + " too long: 259 characters, at most 258\n");
    EXPECT_STRNE(settings().library_dir, "/opt/qx/bin/");
  }
}

TEST_F(StartupPaths, DeletingTheEngineRestoresTheWorkingDirectory) {
  std::string before = platform::CurrentDirectory();
  engine_->SetStartupPaths(name_);
  qxtest::ScratchDir dir;
  ASSERT_TRUE(platform::ChangeDirectory(dir.path().c_str()));
  // Destroying the engine changes back to the directory that was current before SetStartupPaths.
  engine_.reset();
  EXPECT_EQ(platform::CurrentDirectory(), before);
}

TEST_F(StartupPaths, ConsoleNamesBecomeCon) {
  // With argument 1, an option-like "-x" and a name containing '?' both become "CON", while an
  // ordinary name is kept.
  std::strcpy(settings().input_path, "-x");
  std::strcpy(settings().output_path, "out?.txt");
  engine_->CheckFileNames(1);
  EXPECT_STREQ(settings().input_path, "CON");
  EXPECT_STREQ(settings().output_path, "CON");
  std::strcpy(settings().input_path, "in.txt");
  engine_->CheckFileNames(1);
  EXPECT_STREQ(settings().input_path, "in.txt");
}

// Start-up without -C: the main list names the two default dictionaries of
// the library directory, in their order and modes.
class DefaultDictionaryList : public qxtest::OpenEngine {
 protected:
  std::vector<std::string> Lexicon() const override { return {"be*V[]sein"}; }
};

TEST_F(DefaultDictionaryList, NamesTheTwoDefaultsOfTheLibraryDirectory) {
  // After start-up, g_dic_lists[0] is the main list, and it is also the current one.
  const DIC_LIST_ENTRY* list = g_dic_lists[0];
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(g_current_dic_list, list);
  EXPECT_EQ(std::string(list[0].name), dir_ / "basedeen.dic");
  EXPECT_EQ(list[0].mode, 0);
  EXPECT_EQ(std::string(list[1].name), dir_ / "baseen.dig");
  EXPECT_EQ(list[1].mode, 1);
  // A null name ends the list.
  EXPECT_EQ(list[2].name, nullptr);
  // dic_list_given is 0, as no list was given at start-up.
  EXPECT_EQ(engine().dic_list_given, 0);
  // The one that exists is loaded, numbered first.
  DIC_HANDLE* dic = dic_que_first(engine().dic_system, 1);
  ASSERT_NE(dic, nullptr);
  EXPECT_EQ(std::string(dic->path), dir_ / "basedeen.dic");
  EXPECT_EQ(dic->que.prio, 1);
}

}  // namespace
