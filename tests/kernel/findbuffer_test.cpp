#include "kernel/findbuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/change_table.h"
#include "tests/support/files.h"

namespace {

class FindBufferTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& content) {
    std::string path = dir / ("f" + std::to_string(++files) + ".txt");
    EXPECT_TRUE(qxtest::WriteFile(path, content));
    return path;
  }
  short LoadText(const std::string& content) { return buf.Load(Write(content).c_str()); }
  std::string Text() { return buf.GetBuffer(); }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    char key[64];
    for (char* k = buf.First(key, sizeof key); k != nullptr; k = buf.Next(key, sizeof key)) keys.push_back(k);
    return keys;
  }

  qxtest::ScratchDir dir;
  CFindBuffer buf{0};
  int files = 0;
};

// A file of n bytes made of lines "aaaa...a\r\n".
std::string FileOfSize(size_t n) {
  std::string s;
  while (s.size() + 10 <= n) s += "aaaaaaaa\r\n";
  s += std::string(n - s.size(), 'b');
  return s;
}

TEST_F(FindBufferTest, SizeLimitOfFiles) {
  EXPECT_EQ(LoadText(FileOfSize(15999)), 0);
  EXPECT_EQ(Text().size(), 2 + 15999 + 2u);
  EXPECT_EQ(LoadText(FileOfSize(16000)), 202);
  EXPECT_EQ(Text(), "\r\n");  // a failed load leaves the leading CR LF only
  EXPECT_EQ(buf.Load((dir / "missing").c_str()), 195);
  EXPECT_EQ(buf.Load(nullptr), 196);
}

TEST_F(FindBufferTest, TextEndsWithExactlyOneLineEnd) {
  struct Case {
    std::string file;
    std::string text;
  } cases[] = {
      {"apple\r\npear", "\r\napple\r\npear\r\n"},
      {"apple\r\npear \t\r\n\r\n\n  ", "\r\napple\r\npear\r\n"},
      {"", "\r\n"},
      {" \r\n ", "\r\n"},
      // Bare LF and bare CR line ends are held as CR LF.
      {"apple\npear\n", "\r\napple\r\npear\r\n"},
      {"apple\rpear\r", "\r\napple\r\npear\r\n"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(LoadText(c.file), 0);
    EXPECT_EQ(Text(), c.text) << c.file;
    EXPECT_EQ(buf.GetModified(), 0);
  }
}

TEST_F(FindBufferTest, FileWithBareLineFeedsIsSearchedAndSavedAsCrLf) {
  ASSERT_EQ(LoadText("one\ntwo=2\nthree\n"), 0);
  EXPECT_EQ(buf.Find("one"), 1);
  EXPECT_EQ(buf.Find("three"), 1);
  char out[16];
  EXPECT_NE(buf.Replace("two", out, sizeof out), nullptr);
  EXPECT_STREQ(out, "2");
  std::string saved = dir / "saved.txt";
  EXPECT_EQ(buf.Save(saved.c_str()), 0);
  EXPECT_EQ(qxtest::ReadFile(saved), "one\r\ntwo=2\r\nthree\r\n");
  // Line feeds that push the text past the limit make the file too large.
  std::string lines;
  while (lines.size() < 15990) lines += "a\n";
  EXPECT_EQ(LoadText(lines), 202);
}

TEST_F(FindBufferTest, SearchModes) {
  ASSERT_EQ(buf.SetBuffer("\r\napple\r\napple=pear\r\napples\r\n"), 1);
  EXPECT_EQ(buf.GetModified(), 1);
  char* text = buf.GetBuffer();
  char* mode0 = buf.Find("apple", 0);
  ASSERT_NE(mode0, nullptr);
  EXPECT_EQ(mode0, text + 2);
  char* mode1 = buf.Find("apple", 1);
  ASSERT_NE(mode1, nullptr);
  EXPECT_EQ(std::string(mode1, 10), "apple=pear");
  EXPECT_EQ(buf.Find("pear", 0), nullptr);  // replacements are no keys
  EXPECT_EQ(buf.Find("apples", 1), nullptr);
  // Prefix mode: every line beginning with the word.
  EXPECT_EQ(qx_comm_find_word_in_buffer(text, "apple", 2), text + 2);
  EXPECT_NE(qx_comm_find_word_in_buffer(text, "apples", 2), nullptr);
  EXPECT_EQ(qx_comm_find_word_in_buffer(text, "", 0), nullptr);
  EXPECT_EQ(qx_comm_find_word_in_buffer(nullptr, "apple", 0), nullptr);
  // A word too long for the 260-byte key is simply not found.
  std::string long_word(300, 'a');
  EXPECT_EQ(qx_comm_find_word_in_buffer(text, long_word.c_str(), 0), nullptr);
}

// The word set answers as the search of the text for every word, through
// changes of the text between questions.
TEST(BufferWordSetTest, AnswersAsTheSearchOfTheText) {
  const std::string long_word(257, 'w');
  const char* texts[] = {
      "\r\netc.\r\ne.g.\r\nwww\r\n",
      "etc.\r\nwww\r\n",              // the first line has no LF before it
      "\r\na=b\r\nc\nd\r\n\r\n\r\n",  // '=' lines, a bare LF, empty lines
      "\r\nab\rcd\r\n",               // a CR inside a line
      "",
  };
  const char* words[] = {"etc.", "e.g.", "www", "ww", "wwww", "a",  "a=b",  "c",
                         "d",    "c\nd", "ab",  "cd", "\r",   "\n", "b\rc", ""};
  qx::BufferWordSet set;
  for (int round = 0; round < 2; ++round) {
    for (const char* text : texts) {
      std::string copy = text;  // the same text at another address
      for (const char* word : words) {
        SCOPED_TRACE(testing::Message() << "text \"" << text << "\" word \"" << word << '"');
        const bool found = qx_comm_find_word_in_buffer(copy.c_str(), word, 0) != nullptr;
        EXPECT_EQ(set.Contains(copy.c_str(), word), found);
        // The word as the first bytes of a longer text answers alike.
        const std::string longer = std::string(word) + "w\r\nx";
        EXPECT_EQ(set.Contains(copy.c_str(), longer.c_str(), std::strlen(word)), found);
      }
    }
  }
  std::string text = "\r\n" + long_word + "\r\n";
  EXPECT_EQ(set.Contains(text.c_str(), long_word.c_str()),
            qx_comm_find_word_in_buffer(text.c_str(), long_word.c_str(), 0) != nullptr);
  // Too long for a key, with a line end or without one.
  for (const std::string& word : {long_word, long_word + "\n"}) {
    EXPECT_EQ(set.Contains(text.c_str(), word.c_str(), word.size()),
              qx_comm_find_word_in_buffer(text.c_str(), word.c_str(), 0) != nullptr);
  }
  // A text changed in place is gathered again.
  char buffer[] = "\r\nold\r\n";
  EXPECT_TRUE(set.Contains(buffer, "old"));
  std::memcpy(buffer + 2, "new", 3);
  EXPECT_FALSE(set.Contains(buffer, "old"));
  EXPECT_TRUE(set.Contains(buffer, "new"));
  EXPECT_FALSE(set.Contains(nullptr, "new"));
  EXPECT_FALSE(set.Contains(buffer, nullptr));
}

// Under a hold a text found unchanged at its address is not compared again;
// another text is still read as itself, and once the last hold ends a text
// changed in place is read anew.
TEST(BufferWordSetTest, AHoldTakesTheTextAsUnchangedUntilItEnds) {
  qx::BufferWordSet set;
  char buffer[] = "\r\nold\r\n";
  char other[] = "\r\nwww\r\n";
  {
    const qx::BufferWordSet::Held held(set);
    {
      const qx::BufferWordSet::Held inner(set);
      EXPECT_TRUE(set.Contains(buffer, "old"));
    }
    EXPECT_TRUE(set.Contains(other, "www"));
    EXPECT_FALSE(set.Contains(other, "old"));
    EXPECT_TRUE(set.Contains(buffer, "old"));
    EXPECT_FALSE(set.Contains(buffer, "o\nld"));  // a line end: the text answers
  }
  std::memcpy(buffer + 2, "new", 3);
  EXPECT_FALSE(set.Contains(buffer, "old"));
  EXPECT_TRUE(set.Contains(buffer, "new"));
}

TEST_F(FindBufferTest, AddCountsTheWholeLineAgainstTheLimit) {
  EXPECT_EQ(buf.Add("apple"), 1);
  EXPECT_EQ(buf.Add("apple"), 1);  // present: nothing appended
  EXPECT_EQ(buf.Add(" \t"), 0);
  EXPECT_EQ(buf.Add(""), 0);
  EXPECT_EQ(buf.Add(std::string(255, 'x').c_str()), 0);
  EXPECT_EQ(buf.Add("colour", "color"), 1);
  EXPECT_EQ(buf.Add("apple", "pear"), 1);  // a line of the word alone exists
  EXPECT_EQ(Text(), "\r\napple\r\ncolour=color\r\n");

  // Fill close to the limit; a short word with a long replacement no
  // longer fits.
  std::string filler = std::string(498, 'f') + "\r\n";
  while (Text().size() + filler.size() < 15700) ASSERT_EQ(buf.Concat(filler.c_str()), 1);
  std::string before = Text();
  std::string rep(kFindBufferMaxText - before.size(), 'r');
  EXPECT_EQ(buf.Add("w", rep.c_str()), 0);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(buf.Concat(std::string(512, 'c').c_str()), 0);
  EXPECT_EQ(buf.Concat(""), 0);
}

TEST_F(FindBufferTest, SmallBlockIsNeverOverrun) {
  ASSERT_EQ(buf.Allocate(32), 1);
  EXPECT_EQ(buf.Allocate(64), 1);  // a block exists already
  EXPECT_EQ(LoadText(std::string(40, 'x')), 202);
  EXPECT_EQ(Text(), "\r\n");
  EXPECT_EQ(LoadText("short"), 0);
  EXPECT_EQ(Text(), "\r\nshort\r\n");
  EXPECT_EQ(buf.Add("abcdefghijklmnop"), 1);
  EXPECT_EQ(buf.Add("qrstuvwxyz"), 0);
  EXPECT_EQ(buf.Add("k", "0123456789"), 0);
  EXPECT_EQ(buf.Concat("0123456789"), 0);
  std::string before = Text();
  EXPECT_EQ(buf.SetBuffer(std::string(40, 's').c_str()), 0);
  EXPECT_EQ(Text(), before);
}

TEST_F(FindBufferTest, SaveNeedsLines) {
  std::string name = dir / "out.txt";
  EXPECT_EQ(buf.Save(name.c_str()), 196);
  EXPECT_FALSE(qxtest::FileExists(name));
  ASSERT_EQ(buf.Add("one"), 1);
  EXPECT_EQ(buf.Save(nullptr), 196);
  EXPECT_EQ(buf.Save((dir / "no/dir/x").c_str()), 195);
  EXPECT_EQ(buf.Save(name.c_str()), 0);
  EXPECT_EQ(qxtest::ReadFile(name), "one\r\n");
}

TEST_F(FindBufferTest, WalkGivesTheKeysInOrder) {
  EXPECT_EQ(Keys(), std::vector<std::string>{});
  ASSERT_EQ(LoadText("one\r\ntwo=2\r\nthree\r\n"), 0);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"one", "two", "three"}));
  char out[8];
  char* line = buf.Find("two", 1);
  EXPECT_STREQ(buf.GetWordTo(line, out, sizeof out), "2\r\nthree\r\n");
  EXPECT_STREQ(out, "2");
  EXPECT_EQ(buf.GetWordTo(buf.Find("one", 0), out, sizeof out), nullptr);
  EXPECT_STREQ(out, "");
  char small[3];
  EXPECT_STREQ(buf.GetWordFor(buf.Find("three", 0), small, sizeof small), "th");
}

TEST_F(FindBufferTest, ReplaceCountsCorrections) {
  ASSERT_EQ(LoadText("colour=color\r\ngrey=gray"), 0);
  char out[4];
  EXPECT_STREQ(buf.Replace("grey", out, sizeof out), "gray\r\n");
  EXPECT_STREQ(out, "gra");  // cut to the output
  EXPECT_NE(buf.Replace("colour", nullptr, 0), nullptr);
  EXPECT_EQ(buf.Replace("red", out, sizeof out), nullptr);
  EXPECT_EQ(buf.GetCorrected(), 2);
  buf.Free();
  EXPECT_EQ(buf.GetCorrected(), 0);
}

TEST_F(FindBufferTest, ChangeWord) {
  struct Case {
    const char* lines;
    const char* text;
    const char* want;
  } cases[] = {
      {"colour=color", "the colour red", "the color red"},
      {"colour=color", "colours", "colors"},
      {"colour=color", "discolour", "discolor"},  // keys match inside words
      {"colour", "the colour red", "the  red"},
      {"=x", "the colour red", "the colour red"},
      {"colour", "colourcolour", "colour"},
      // A key dropped at the very end of the text: nothing is read past it.
      {"colour", "red colour", "red "},
      {"ab=X\r\na=Y", "ab a", "X Y"},
      {"a=aa", "aaa", "aaaaaa"},  // replacements are not scanned again
      {"Colour=color", "colour", "colour"},
      // After a dropped key only the lines below it are tried.
      {"b=B\r\na", "ab", "b"},
      {"a\r\nb=B", "ab", "B"},
      {"a\r\nb\r\nc=C", "abc", "C"},
      // Keys with the same first character are tried in line order.
      {"ab=1\r\nabc=2", "abc", "1c"},
      {"abc=2\r\nab=1", "abc", "2"},
      // Keys of one character match before any next one and at the end.
      {"a=X", "ba", "bX"},
      {"a=X\r\nab=Y", "abab", "XbXb"},
      {"ab=X", "aab a", "aX a"},
      {"ab=X\r\nac=Y", "acab", "YX"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(buf.SetBuffer((std::string(c.lines) + "\r\n").c_str()), 1);
    char out[64];
    EXPECT_STREQ(ChangeWord(&buf, c.text, out, sizeof out), c.want) << c.lines << " / " << c.text;
  }
}

// The quick test for a text that no key of the changes can touch: true
// exactly where the changes rewrite the text or drop a part of it.
TEST(ChangeTableTest, MayChangeIsTrueExactlyWhereSomethingChanges) {
  struct Case {
    const char* lines;
    const char* text;
    bool may_change;
  } cases[] = {
      {"colour=color", "the colour red", true},
      {"colour=color", "the red car", false},
      {"colour=color", "co", false},  // begins like a key that does not go on
      {"colour=color", "colou", false},
      {"ab=X\r\nb=Z", "acb", true},  // a key of one character after a false start
      {"ab=X\r\nabc=Y", "acab", true},
      {"colour=colour", "colour", true},  // replaced by itself: the text is the same
      {"a=X", "bbb", false},
      {"a=X", "ba", true},  // a key of one character at the end
      {"ab=X", "ba", false},
      {"ab=X", "xab", true},
      {"colour", "colourless", true},
      {"ab=X\r\nc", "bbc", true},
      // The shortest key bounds where a key may begin: at the last position
      // it fits, and nowhere in a shorter text.
      {"colour=color", "acolour", true},
      {"colour=color\r\nzz=Y", "colozz", true},
      {"colour=color\r\nzz=Y", "z", false},
      {"colour=color\r\nzz=Y", "colou", false},
  };
  for (const Case& c : cases) {
    const qx::ChangeTable table((std::string(c.lines) + "\r\n").c_str());
    const std::string text = c.text;
    EXPECT_EQ(table.MayChange(text.data(), text.size()), c.may_change) << c.lines << " / " << c.text;
    char out[64];
    table.Apply(text.c_str(), out, sizeof out);
    if (!c.may_change) {
      EXPECT_EQ(out, text) << c.lines;
    }
    if (out != text) {
      EXPECT_TRUE(c.may_change) << c.lines << " / " << c.text;
    }
  }
  // Only the n bytes given are the text: a key that goes on past them is
  // not in it.
  const qx::ChangeTable table("colour=color\r\n");
  EXPECT_FALSE(table.MayChange("colours", 5));
  EXPECT_TRUE(table.MayChange("colours", 6));
}

// Texts of the keys' letters, short and long: where MayChange says no key
// stands, Apply copies the text as it is, with keys that replace, keys that
// drop and keys of one character.
TEST(ChangeTableTest, ApplyLeavesAlikeEveryTextThatMayChangeClears) {
  const qx::ChangeTable table("ab=X\r\nabc\r\nba=\r\nc=cc\r\nbab=b\r\n");
  unsigned seed = 99;
  int cleared = 0;
  for (int t = 0; t < 5000; ++t) {
    std::string text;
    seed = seed * 1103515245u + 12345u;
    const size_t n = 1 + (seed >> 16) % 8;
    for (size_t i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += "abbd"[(seed >> 16) % 4];
    }
    if (table.MayChange(text.data(), text.size())) continue;
    ++cleared;
    char out[64];
    table.Apply(text.c_str(), out, sizeof out);
    ASSERT_EQ(out, text);
  }
  EXPECT_GT(cleared, 100);
}

TEST_F(FindBufferTest, ChangeWordFollowsTextWrittenStraightIntoTheBuffer) {
  ASSERT_EQ(buf.SetBuffer("a=b\r\n"), 1);
  char out[16];
  EXPECT_STREQ(ChangeWord(&buf, "xa", out, sizeof out), "xb");
  std::strcpy(buf.GetBuffer(), "\r\nx=y\r\n");
  EXPECT_STREQ(ChangeWord(&buf, "xa", out, sizeof out), "ya");
}

TEST_F(FindBufferTest, ChangeWordOutputIsBounded) {
  ASSERT_EQ(buf.SetBuffer("a=long replacement\r\n"), 1);
  char out[8 + 1];
  out[8] = '#';
  ChangeWord(&buf, "a a a", out, 8);
  EXPECT_STREQ(out, "long re");
  EXPECT_EQ(out[8], '#');
}

TEST_F(FindBufferTest, LoadAndSaveBufferFunctions) {
  char dest[kFindBufferFileLimit + 1];
  EXPECT_EQ(qx::LoadBuffer(Write("raw\ntext").c_str(), dest, sizeof dest), 0);
  EXPECT_STREQ(dest, "raw\ntext");
  EXPECT_EQ(qx::LoadBuffer(Write(std::string(20, 'x')).c_str(), dest, 10), 202);
  EXPECT_EQ(qx::LoadBuffer(nullptr, dest, sizeof dest), 196);
  EXPECT_EQ(qx::SaveBuffer((dir / "s").c_str(), "abc"), 0);
  EXPECT_EQ(qxtest::ReadFile(dir / "s"), "abc");
  EXPECT_EQ(qx::SaveBuffer((dir / "s").c_str(), nullptr), 196);
}

}  // namespace
