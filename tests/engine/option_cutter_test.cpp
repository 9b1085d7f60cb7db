/*
 * Checks how an option text is cut into options. A cut falls only where a prefix character ('-' or
 * '/') follows white space, so plain words stay in the option before them. A lone prefix at the
 * end is dropped, absolute paths count as words, and an option longer than its buffer is cut. Cut
 * drives an OptionCutter as a tokenizer: the first call gets the text, later calls get nullptr and
 * go on where the last one stopped, until one returns nullptr. The shared split_options keeps the
 * same order of calls.
 */
#include "engine/option_cutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_limits.h"
#include "tests/support/files.h"

namespace {

// Gathers every option of text; each call writes the next option to out, cut to sizeof(out), and
// the loop ends at the first nullptr, so an empty or all-blank text gives no options.
std::vector<std::string> Cut(const std::string& text) {
  std::vector<std::string> options;
  OptionCutter cutter;
  char out[kOptionSize];
  for (const char* at = cutter.Next(text.c_str(), "-/", out, sizeof(out)); at != nullptr;
       at = cutter.Next(nullptr, "-/", out, sizeof(out))) {
    options.push_back(out);
  }
  return options;
}

struct CutCase {
  const char* text;
  std::vector<std::string> options;
};

TEST(OptionCutter, CutsOnlyAtAPrefixAfterWhiteSpace) {
  const CutCase cases[] = {
      {"-N -T", {"-N", "-T"}},
      {"  -N", {"-N"}},
      {"-D c:/lib -N", {"-D c:/lib", "-N"}},
      {"-N in.txt out.txt", {"-N in.txt out.txt"}},  // plain words stay in the option
      {"in.txt -N", {"in.txt", "-N"}},
      {"-I a-b.txt", {"-I a-b.txt"}},
      {"-N   -T", {"-N  ", "-T"}},  // further white space stays in the option
      {"", {}},
      {"   ", {}},
  };
  for (const CutCase& c : cases) EXPECT_EQ(Cut(c.text), c.options) << c.text;
}

// Only a lone prefix at the end is dropped: a word of one character is a
// name, and a lone prefix before another option is an option of its own.
TEST(OptionCutter, DropsOnlyALonePrefixAtTheEnd) {
  const CutCase cases[] = {
      {"-N -", {"-N"}},
      {"-N /", {"-N"}},
      {"-", {}},
      {"-N   -", {"-N  "}},
      {"y", {"y"}},
      {"@", {"@"}},
      {"y -N -F", {"y", "-N", "-F"}},
      {"- -N", {"-", "-N"}},
      {"-N / -T", {"-N", "/", "-T"}},
  };
  for (const CutCase& c : cases) EXPECT_EQ(Cut(c.text), c.options) << c.text;
}

TEST(OptionCutter, TakesAbsolutePathsAsWordsNotOptions) {
  // A '/' that begins an absolute path is a word, not an option: "/opt/x" stays with -D, and
  // "/tmp/in.txt" is a word of its own before the option /N.
  EXPECT_EQ(Cut("-D /opt/x -N"), (std::vector<std::string>{"-D /opt/x", "-N"}));
  EXPECT_EQ(Cut("/tmp/in.txt /N"), (std::vector<std::string>{"/tmp/in.txt", "/N"}));
  qxtest::ScratchDir dir;
  // The scratch directory's path is an existing absolute path, so it stays in the -I option and
  // only /T is cut off.
  EXPECT_EQ(Cut("-I " + dir.path() + " /T"), (std::vector<std::string>{"-I " + dir.path(), "/T"}));
  EXPECT_TRUE(IsPathWord("/usr/bin"));
  EXPECT_TRUE(IsPathWord("/tmp"));  // an existing directory
  EXPECT_FALSE(IsPathWord("/N"));
  EXPECT_FALSE(IsPathWord("/?"));
  EXPECT_FALSE(IsPathWord("-x/y"));
}

TEST(OptionCutter, CutsAnOverLongOptionToItsBuffer) {
  std::string text = "-O " + std::string(400, 'a') + " -N";
  std::vector<std::string> options = Cut(text);
  ASSERT_EQ(options.size(), 2u);
  // The first option keeps kOptionSize - 1 bytes, one less than its buffer, and the rest of the
  // long word does not come back as an option of its own, so -N is the second option.
  EXPECT_EQ(options[0].size(), kOptionSize - 1);
  EXPECT_EQ(options[1], "-N");
}

TEST(OptionCutter, TheSharedCutterContinuesAfterThePreviousOption) {
  char out[kOptionSize];
  ASSERT_NE(split_options("-A -B", "-/", out), nullptr);
  EXPECT_STREQ(out, "-A");
  ASSERT_NE(split_options(nullptr, "-/", out), nullptr);
  EXPECT_STREQ(out, "-B");
  // After the last option the shared cutter returns nullptr and leaves out empty.
  EXPECT_EQ(split_options(nullptr, "-/", out), nullptr);
  EXPECT_STREQ(out, "");
}

}  // namespace
