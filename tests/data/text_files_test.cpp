// The text data files beside the program, read with the kernel's own
// loaders: the prefix lists, the not-words and changes buffers, the help page.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "kernel/findbuffer.h"
#include "kernel/listfile.h"
#include "tests/support/files.h"

namespace {

std::string InBin(const std::string& name) { return qxtest::BinDir() + "/" + name; }

// The finder cannot open without "prefde.pre", and "prefdeen.pre" gives the
// prefixes that the finder splits off unknown words.
TEST(TextFilesTest, PrefixListsLoadWithUsableLines) {
  for (const char* name : {"prefde.pre", "prefdeen.pre"}) {
    SCOPED_TRACE(name);
    CListFile list;
    ASSERT_EQ(list.Load(InBin(name).c_str(), nullptr), 0);
    char word[80];
    ASSERT_NE(list.First(word, sizeof word), nullptr);
    EXPECT_GT(std::strlen(word), 0u);
  }
}

TEST(TextFilesTest, LongerEnglishPrefixesComeFirst) {
  CListFile list;
  ASSERT_EQ(list.Load(InBin("prefdeen.pre").c_str(), nullptr), 0);
  struct {
    const char* word;
    const char* prefix;
  } cases[] = {{"underpaid", "under"},
               {"unhappily", "un"},
               {"counterattack", "counter"},
               {"interwoven", "inter"},
               {"reread", "re"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    tagLIST_ITEM* item = list.Find(c.word, 0);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->word, nullptr);
    EXPECT_STREQ(item->word, c.prefix);
    char to[80];
    ASSERT_NE(list.GetWordTo(to, sizeof to), nullptr);  // written as itself
    EXPECT_STREQ(to, c.prefix);
  }
}

TEST(TextFilesTest, NotWordsAndChangesLoad) {
  CFindBuffer not_words(0);
  ASSERT_EQ(not_words.Load(InBin("words.not").c_str()), 0);
  EXPECT_EQ(not_words.Find("etc."), 1);
  EXPECT_EQ(not_words.Find("the"), 0);

  CFindBuffer changes(1);
  ASSERT_EQ(changes.Load(InBin("changes.cha").c_str()), 0);
  char out[256];
  ChangeWord(&changes, "colours", out, sizeof out);
  EXPECT_STREQ(out, "colors");
  ChangeWord(&changes, "the neighbour's behaviour", out, sizeof out);
  EXPECT_STREQ(out, "the neighbor's behavior");
  ChangeWord(&changes, "a cat", out, sizeof out);
  EXPECT_STREQ(out, "a cat");
}

// The help page is read in 80-byte pieces; a longer line would be shown
// broken in two. A "@." line waits for a key, so that no part between two
// waits scrolls off a screen of 25 lines (the part, the prompt line and the
// next prompt). Every option letter has its line.
TEST(TextFilesTest, HelpPageFitsTheReaderAndTheScreenAndNamesEveryOption) {
  std::string text = qxtest::ReadFile(InBin("zurozaro.hlp"));
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(text.back(), '\n');  // a last line without a line end is not shown
  std::istringstream in(text);
  std::string line, shown;
  int part = 0, pauses = 0;
  while (std::getline(in, line)) {
    SCOPED_TRACE(line);
    EXPECT_LT(line.size() + 1, 80u);
    for (unsigned char ch : line) EXPECT_LT(ch, 0x80);
    if (line.rfind("@.", 0) == 0) {
      ++pauses;
      part = 0;
    } else if (line.rfind("*", 0) != 0) {
      shown += line + "\n";
      EXPECT_LE(++part, 23) << "part too long for one screen";
    }
  }
  EXPECT_GT(pauses, 0);
  for (const char* option :
       {"-#", "-$", "-<", "->", "-{", "-}", "-?", "-@", "-A", "-B", "-C", "-D", "-E", "-F", "-G", "-H",
        "-I", "-J", "-L", "-M", "-N", "-O", "-P", "-Q", "-R", "-S", "-T", "-U", "-W", "-X", "-\\"}) {
    EXPECT_NE(shown.find(option), std::string::npos) << option;
  }
}

}  // namespace
