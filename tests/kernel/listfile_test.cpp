#include "kernel/listfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace {

std::vector<std::string> Words(CListFile& list) {
  std::vector<std::string> out;
  char word[kListLineSize];
  for (char* w = list.First(word, sizeof word); w != nullptr; w = list.Next(word, sizeof word)) {
    out.push_back(word);
  }
  return out;
}

class ListFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& content) {
    std::string path = dir / name;
    EXPECT_TRUE(qxtest::WriteFile(path, content));
    return path;
  }
  qxtest::ScratchDir dir;
  CListFile list{0};
};

TEST_F(ListFileTest, StatusOfUnusableFiles) {
  EXPECT_EQ(list.Load(Write("comments.pre", "* prefixes\n*\n\n  ab\n1x\n").c_str(), nullptr), 196);
  EXPECT_EQ(list.Load(Write("empty.pre", "").c_str(), nullptr), 196);
  EXPECT_EQ(list.Load((dir / "missing.pre").c_str(), nullptr), 195);
  EXPECT_EQ(list.Load("", nullptr), 196);
  EXPECT_EQ(list.Load(nullptr, nullptr), 196);
  EXPECT_EQ(list.GetList(), nullptr);

  // An earlier list stays when a later load fails.
  ASSERT_EQ(list.Load(Write("good.pre", "ab\n").c_str(), nullptr), 0);
  EXPECT_EQ(list.Load((dir / "missing.pre").c_str(), nullptr), 195);
  EXPECT_EQ(list.Load((dir / "comments.pre").c_str(), nullptr), 196);
  EXPECT_EQ(Words(list), (std::vector<std::string>{"ab"}));
}

TEST_F(ListFileTest, PrefixAgainstWholeWordSearch) {
  ASSERT_EQ(list.Load(Write("p.pre", "* list\nab\nAuf zu extra\n\240\242 \241\n").c_str(), nullptr), 0);
  char out[kListLineSize];

  tagLIST_ITEM* item = list.Find("abbauen", 0);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->word, nullptr);
  EXPECT_STREQ(item->word, "ab");
  EXPECT_EQ(item->length, 2);
  EXPECT_EQ(list.GetWordTo(out, sizeof out), nullptr);  // a line of one word

  item = list.Find("abbauen", 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->word, nullptr);  // the end item
  EXPECT_EQ(list.GetWordFor(out, sizeof out), nullptr);

  ASSERT_NE(list.Find("AB", 1)->word, nullptr);
  EXPECT_STREQ(list.GetWordFor(out, sizeof out), "ab");
  ASSERT_NE(list.Find("auf", 1)->word, nullptr);
  EXPECT_STREQ(list.GetWordTo(out, sizeof out), "zu");
  EXPECT_STREQ(out, "zu");
  // Russian words are listed too; case folding is ASCII only.
  ASSERT_NE(list.Find("\240\242", 1)->word, nullptr);
  EXPECT_STREQ(list.GetWordTo(nullptr, 0), "\241");
  EXPECT_EQ(list.Find("\200\242", 1)->word, nullptr);

  EXPECT_EQ(list.Find("", 0), nullptr);
  EXPECT_EQ(list.Find(nullptr, 0), nullptr);
  EXPECT_EQ(qx_comm_find_word_in_list(nullptr, "ab", 0), nullptr);
}

TEST_F(ListFileTest, BareNameIsTriedBeforeTheDirectory) {
  // The bare name is relative to the working directory: work in the scratch
  // directory for this test.
  std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  std::filesystem::create_directory("lib");
  ASSERT_TRUE(qxtest::WriteFile("x.pre", "fromhere\n"));
  ASSERT_TRUE(qxtest::WriteFile("lib/x.pre", "fromlib\n"));

  EXPECT_EQ(list.Load("x.pre", "lib/"), 0);
  EXPECT_EQ(Words(list), (std::vector<std::string>{"fromhere"}));
  std::filesystem::remove("x.pre");
  EXPECT_EQ(list.Load("x.pre", "lib/"), 0);
  EXPECT_EQ(Words(list), (std::vector<std::string>{"fromlib"}));
  EXPECT_EQ(list.Load("x.pre", nullptr), 195);
  std::filesystem::current_path(here);
}

TEST_F(ListFileTest, OverlongDirectoryIsNoOverrun) {
  std::string long_dir(5000, 'd');
  EXPECT_EQ(list.Load("h4-not-there.pre", (long_dir + "/").c_str()), 195);
}

TEST_F(ListFileTest, LineEndsAndTheLastLine) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> words;
  } cases[] = {
      {"no final line end", "ab\ncd", {"ab", "cd"}},
      {"CR LF", "ab x\r\ncd\r\n", {"ab", "cd"}},
      {"CR", "ab x\rcd\r", {"ab", "cd"}},
      {"mixed", "ab\r\ncd\nef\r", {"ab", "cd", "ef"}},
      {"79 characters without a line end", "q" + std::string(78, 'z'), {"q" + std::string(78, 'z')}},
      // A 100-character line is read as a piece of 79 and a piece of 21.
      {"long line", std::string(100, 'w') + "\n", {std::string(79, 'w'), std::string(21, 'w')}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(list.Load(Write("case.pre", c.content).c_str(), nullptr), 0) << c.name;
    EXPECT_EQ(Words(list), c.words) << c.name;
  }
  CListFile other(1);
  ASSERT_EQ(other.Load((dir / "case.pre").c_str(), nullptr), 0);
  tagLIST_ITEM* items = other.GetList();
  // count + 12 zeroed entries: every entry after the filled ones is empty.
  for (int i = 2; i < 2 + kListSpareItems; ++i) EXPECT_EQ(items[i].word, nullptr) << i;
}

TEST_F(ListFileTest, GetWordFillsOnlyCountedItems) {
  EXPECT_EQ(list.GetWord("word"), 0);  // no list yet
  ASSERT_EQ(list.Load(Write("one.pre", "ab\n").c_str(), nullptr), 0);
  // Every counted item is filled: a further line has no item to go to, so
  // the list stays terminated.
  EXPECT_EQ(list.GetWord("cd"), 0);
  EXPECT_EQ(Words(list), (std::vector<std::string>{"ab"}));
}

}  // namespace
