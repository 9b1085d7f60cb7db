/*
 * Tests OpenWithPlayer and FindProgram against small shell scripts named xdg-open, placed in
 * scratch directories that are put on PATH. PathPrefix changes PATH for one scope and puts it
 * back, and SearchDirs builds directories holding an opener, a directory, a non-executable file or
 * nothing. The tests check that the name arrives as one argument, that the call waits and passes
 * on the opener's exit status, and that failures to start give -1. They also check how the found
 * opener is remembered per PATH value, and how FindProgram walks PATH entries and reports where a
 * later search resumes.
 */
#include "platform/opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace {

// Puts a directory first on PATH for the life of the object.
class PathPrefix {
 public:
  // With only set, PATH becomes the directory alone, so no other opener can be found; otherwise
  // the directory is searched first and the old value follows. An unset PATH is restored as an
  // empty string.
  explicit PathPrefix(const std::string& dir, bool only = false) {
    const char* old = std::getenv("PATH");
    saved_ = old != nullptr ? old : "";
    std::string path = only ? dir : dir + ":" + saved_;
    setenv("PATH", path.c_str(), 1);
  }
  // Nested objects restore in reverse order of creation, which their scopes give.
  ~PathPrefix() { setenv("PATH", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

TEST(OpenWithPlayer, HandsTheNameOverAsOneArgumentWithoutAShell) {
  qxtest::ScratchDir dir;
  std::string record = dir / "record";
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "printf '%s|' \"$#\" \"$@\" > '" + record + "'\n"));
  PathPrefix path(dir.path());
  // Shell syntax in the name stays text: no command runs, no file appears.
  std::string name = "my video; touch '" + (dir / "pwned") + "' $(id).wmv";
  // The script records the argument count and then each argument followed by a bar, so "1|name|"
  // shows the whole name came as one argument.
  EXPECT_EQ(platform::OpenWithPlayer(name.c_str()), 0);
  EXPECT_EQ(qxtest::ReadFile(record), "1|" + name + "|");
  // Had a shell parsed the name, the touch would have created this file.
  EXPECT_FALSE(qxtest::FileExists(dir / "pwned"));
}

TEST(OpenWithPlayer, EveryNameIsOneArgumentAsWritten) {
  qxtest::ScratchDir dir;
  std::string record = dir / "record";
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "printf '%s|' \"$#\" \"$@\" > '" + record + "'\n"));
  PathPrefix path(dir.path());
  // Spaces, quotes, leading dashes that look like options, a tab and a newline, and a glob pattern
  // must each arrive unchanged.
  for (std::string name : {"two words.mp3", "it's \"quoted\".mp3", "-v", "--help", "a\tb\nc.wav", "*.mp3"}) {
    EXPECT_EQ(platform::OpenWithPlayer(name.c_str()), 0) << name;
    EXPECT_EQ(qxtest::ReadFile(record), "1|" + name + "|");
  }
}

TEST(OpenWithPlayer, WaitsForTheOpenerAndGivesItsStatus) {
  qxtest::ScratchDir dir;
  std::string done = dir / "done";
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "sleep 0.2; touch '" + done + "'; exit 3\n"));
  PathPrefix path(dir.path());
  // The script sleeps before touching the file, so finding it afterwards shows the call waited; 3
  // is the script's own exit status.
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 3);
  EXPECT_TRUE(qxtest::FileExists(done));
}

TEST(OpenWithPlayer, MissingOpenerIsReportedAndHarmless) {
  qxtest::ScratchDir dir;
  PathPrefix path(dir.path(), /*only=*/true);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  // A null name gives -1 as well.
  EXPECT_EQ(platform::OpenWithPlayer(nullptr), -1);
}

TEST(OpenWithPlayer, OpenerLookedUpOncePerPathValue) {
  qxtest::ScratchDir dir;
  PathPrefix path(dir.path(), /*only=*/true);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  // An opener installed later is not searched for while PATH stays the same...
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "exit 7\n"));
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  // ...and is found once PATH changes.
  PathPrefix changed(dir.path() + "/", /*only=*/true);
  // The trailing slash makes a different PATH string for the same directory, which is enough to
  // start a new search that finds the script and returns its status 7.
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 7);
  // The one found stays in use while PATH is unchanged.
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "exit 8\n"));
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 8);
  ASSERT_EQ(unlink((dir / "xdg-open").c_str()), 0);
  // Once the remembered opener is removed the call gives -1, and keeps giving it while PATH is
  // unchanged.
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
}

TEST(OpenWithPlayer, FileWithoutInterpreterLineIsNotStarted) {
  qxtest::ScratchDir dir;
  std::string ran = dir / "ran";
  // WriteFile rather than WriteScript, so the file has no #! line; made executable by hand it
  // still must not run, and the absent touched file shows it never did.
  ASSERT_TRUE(qxtest::WriteFile(dir / "xdg-open", "touch '" + ran + "'\nexit 0\n"));
  ASSERT_EQ(chmod((dir / "xdg-open").c_str(), 0755), 0);
  PathPrefix path(dir.path(), /*only=*/true);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  EXPECT_FALSE(qxtest::FileExists(ran));
}

TEST(OpenWithPlayer, OpenerThatCannotRunThereSendsTheSearchOn) {
  // The first opener names an interpreter that does not exist: as in a
  // command search, the next PATH entry is tried.
  qxtest::ScratchDir first;
  qxtest::ScratchDir second;
  ASSERT_TRUE(qxtest::WriteFile(first / "xdg-open", "#!" + (first / "no-such-shell") + "\nexit 1\n"));
  ASSERT_EQ(chmod((first / "xdg-open").c_str(), 0755), 0);
  ASSERT_TRUE(qxtest::WriteScript(second / "xdg-open", "exit 5\n"));
  PathPrefix path(first.path() + ":" + second.path(), /*only=*/true);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 5);
  // A second call gets the same result, so what is kept from the first search leads to the working
  // opener.
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 5);
}

TEST(OpenWithPlayer, OpenerStartsWithOurIgnoredSignalsAndDefaultActions) {
  qxtest::ScratchDir dir;
  // The script sends itself the signal named by its argument and reaches exit 4 only if that
  // signal is ignored.
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "kill -s \"$1\" $$\nexit 4\n"));
  PathPrefix path(dir.path());
  // A caught handler does not survive exec, so SIGUSR1 reaches the opener with its default action
  // and ends it, which the call reports as -1.
  auto old_usr1 = std::signal(SIGUSR1, [](int) {});
  auto old_usr2 = std::signal(SIGUSR2, SIG_IGN);
  EXPECT_EQ(platform::OpenWithPlayer("USR2"), 4);   // ignored here, ignored there
  EXPECT_EQ(platform::OpenWithPlayer("USR1"), -1);  // caught here, ends the opener there
  std::signal(SIGUSR1, old_usr1);
  std::signal(SIGUSR2, old_usr2);
}

// Directories with an opener, or something else named like it.
class SearchDirs {
 public:
  // Kind "none" matches no branch and leaves the directory empty; each directory lives as long as
  // this object.
  std::string Add(const std::string& kind) {
    dirs_.push_back(std::make_unique<qxtest::ScratchDir>());
    std::string file = *dirs_.back() / "xdg-open";
    bool made = true;
    if (kind == "opener") made = qxtest::WriteScript(file, "exit 0\n");
    if (kind == "directory") made = mkdir(file.c_str(), 0755) == 0;
    if (kind == "not executable") made = qxtest::WriteFile(file, "#!/bin/sh\nexit 0\n");
    EXPECT_TRUE(made) << file;
    return dirs_.back()->path();
  }

 private:
  std::vector<std::unique_ptr<qxtest::ScratchDir>> dirs_;
};

TEST(FindProgram, FirstRegularExecutableFileAlongThePath) {
  using platform::opener_detail::FindProgram;
  SearchDirs dirs;
  std::string none = dirs.Add("none");
  std::string directory = dirs.Add("directory");
  std::string plain = dirs.Add("not executable");
  std::string first = dirs.Add("opener");
  std::string second = dirs.Add("opener");
  std::size_t next = 99;
  // The empty entry between the two colons names the working directory.
  std::string path = none + "::" + directory + ":" + plain + ":" + first + ":" + second;
  // next receives the offset where the entry after the match begins, so path.substr(next) is the
  // second directory and a later call can resume there.
  EXPECT_EQ(FindProgram("xdg-open", path, 0, &next), first + "/xdg-open");
  EXPECT_EQ(path.substr(next), second);
  EXPECT_EQ(FindProgram("xdg-open", path, next, &next), second + "/xdg-open");
  // Past the last entry there is nothing left, and an empty string reports no match.
  EXPECT_EQ(FindProgram("xdg-open", path, next, &next), "");
  EXPECT_EQ(FindProgram("xdg-open", none + ":" + directory + ":" + plain + ":/no/such/dir", 0, &next), "");
  EXPECT_EQ(FindProgram("xdg-open", "", 0, &next), "");
}

TEST(FindProgram, EmptyEntryIsTheWorkingDirectory) {
  using platform::opener_detail::FindProgram;
  SearchDirs dirs;
  std::string here = dirs.Add("opener");
  std::string other = dirs.Add("opener");
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
  std::size_t next = 0;
  // An empty PATH is one empty entry, and the result is the bare name, which resolves against the
  // working directory.
  EXPECT_EQ(FindProgram("xdg-open", "", 0, &next), "xdg-open");
  // A trailing colon also ends in an empty entry, reached after the missing directory gives
  // nothing.
  EXPECT_EQ(FindProgram("xdg-open", "/no/such/dir:", 0, &next), "xdg-open");
  // Entries are tried in order, so a directory before the empty entry wins.
  EXPECT_EQ(FindProgram("xdg-open", other + ":", 0, &next), other + "/xdg-open");
  ASSERT_EQ(chdir(old), 0);
}

}  // namespace
