#include "platform/opener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/files.h"

namespace {

// Puts a directory first on PATH for the life of the object.
class PathPrefix {
 public:
  explicit PathPrefix(const std::string& dir, bool only = false) {
    const char* old = std::getenv("PATH");
    saved_ = old != nullptr ? old : "";
    std::string path = only ? dir : dir + ":" + saved_;
    setenv("PATH", path.c_str(), 1);
  }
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
  EXPECT_EQ(platform::OpenWithPlayer(name.c_str()), 0);
  EXPECT_EQ(qxtest::ReadFile(record), "1|" + name + "|");
  EXPECT_FALSE(qxtest::FileExists(dir / "pwned"));
}

TEST(OpenWithPlayer, WaitsForTheOpenerAndGivesItsStatus) {
  qxtest::ScratchDir dir;
  std::string done = dir / "done";
  ASSERT_TRUE(qxtest::WriteScript(dir / "xdg-open", "sleep 0.2; touch '" + done + "'; exit 3\n"));
  PathPrefix path(dir.path());
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), 3);
  EXPECT_TRUE(qxtest::FileExists(done));
}

TEST(OpenWithPlayer, MissingOpenerIsReportedAndHarmless) {
  qxtest::ScratchDir dir;
  PathPrefix path(dir.path(), /*only=*/true);
  EXPECT_EQ(platform::OpenWithPlayer("x.mp3"), -1);
  EXPECT_EQ(platform::OpenWithPlayer(nullptr), -1);
}

}  // namespace
