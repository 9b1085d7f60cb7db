// Opening and closing the finder, and its small text helpers.
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/translation/finder_fixture.h"

namespace qxtest {
namespace {

// Replaces the fixture's setup with only a dictionary system made by CreateDictionarySystem(1,
// "EN"), so each test here decides itself whether a "prefde.pre" file exists.
class FinderOpenTest : public FinderTest {
 protected:
  void SetUp() override { engine_.dic_system = CreateDictionarySystem(1, "EN"); }
};

// Two inputs both make OpenFinder return 0, leaving is_open at 0 and key_buf null: a missing file,
// and a file holding only a '*' comment line and a blank line. A single real line such as "an" is
// enough for it to open.
TEST_F(FinderOpenTest, MissingOrEmptyPrefixFileFailsTheOpening) {
  EXPECT_EQ(finder_.OpenFinder(&engine_), 0);  // no "prefde.pre" anywhere
  EXPECT_EQ(finder_.is_open, 0);
  EXPECT_EQ(finder_.key_buf, nullptr);
  ASSERT_TRUE(WriteFile(dir_ / "prefde.pre", "* only a comment\n\n"));
  EXPECT_EQ(finder_.OpenFinder(&engine_), 0);
  ASSERT_TRUE(WriteFile(dir_ / "prefde.pre", "an\n"));
  EXPECT_EQ(finder_.OpenFinder(&engine_), 1);
  EXPECT_EQ(finder_.is_open, 1);
}

// Here dir_ holds no prefix file, so the opening can only succeed through the copy written to the
// scratch directory that is made the working directory.
TEST_F(FinderOpenTest, PrefixFileIsTakenFromTheWorkingDirectoryFirst) {
  ScratchDir cwd;
  ASSERT_TRUE(WriteFile(cwd / "prefde.pre", "an\n"));
  // The old directory is restored before the result is checked, so a failed expectation cannot
  // leave later tests running in the scratch directory.
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  ASSERT_EQ(chdir(cwd.path().c_str()), 0);
  short opened = finder_.OpenFinder(&engine_);
  ASSERT_EQ(chdir(old), 0);
  EXPECT_EQ(opened, 1);
}

// A null engine fails at once. A second OpenFinder on an open finder still returns 1 and keeps its
// buffers allocated, and CloseFinder clears is_open and nulls the article buffers.
TEST_F(FinderOpenTest, NullEngineFailsAndOpeningTwiceRebinds) {
  EXPECT_EQ(finder_.OpenFinder(nullptr), 0);
  ASSERT_TRUE(WriteFile(dir_ / "prefde.pre", "an\n"));
  ASSERT_EQ(finder_.OpenFinder(&engine_), 1);
  EXPECT_EQ(finder_.settings, settings_.get());
  EXPECT_EQ(finder_.dicsys, engine_.dic_system);
  EXPECT_EQ(finder_.queue, &engine_.word_queue);
  ASSERT_EQ(finder_.OpenFinder(&engine_), 1);
  EXPECT_NE(finder_.art_bufs[2], nullptr);
  EXPECT_NE(finder_.comb_buf2, nullptr);
  finder_.CloseFinder();
  EXPECT_EQ(finder_.is_open, 0);
  EXPECT_EQ(finder_.art_bufs[0], nullptr);
}

// The finder was never opened, so FindWord returns the record after the word (here the closing
// delimiter) and sets prev to the word. The word's '?' tag is left untouched.
TEST(FinderHelpers, ClosedFinderPassesAWordOver) {
  CDeFinder f;
  QUE_HEAD q;
  initque(&q);
  in_word* w = enque_word(&q, '?', "cat");
  in_word* end = enque_dlm(&q, '.', '*');
  in_word* prev = nullptr;
  EXPECT_EQ(f.FindWord(0, w, &prev), end);
  EXPECT_EQ(prev, w);
  EXPECT_EQ(w->tag, '?');
  clrtrans(&q);
}

TEST(FinderHelpers, ConstructionAndTextHelpers) {
  CDeFinder f;
  EXPECT_STREQ(f.lang, "DE");
  EXPECT_EQ(f.is_open, 0);
  CFinder base(nullptr);
  EXPECT_STREQ(base.lang, "");

  // In the second string, '?' stands for any one letter and '&' for any letter of the given set. A
  // longer pattern or a different letter gives 0, and an empty second string gives 1.
  EXPECT_EQ(f.lexcmp("walk", "w?lk", nullptr), 1);
  EXPECT_EQ(f.lexcmp("walk", "walks", nullptr), 0);
  EXPECT_EQ(f.lexcmp("walk", "wulk", nullptr), 0);
  EXPECT_EQ(f.lexcmp("wolk", "w&lk", "aeiou"), 1);
  EXPECT_EQ(f.lexcmp("walk", "", nullptr), 1);

  char out[16];
  // strflx writes the base's part after the shared start, then '*', then the word's part after it.
  // "making" and "make" share "mak", which gives "e*ing". The 16-byte buffer cuts the second
  // result to 15 characters.
  EXPECT_STREQ(f.strflx("making", "make", out, sizeof out), "e*ing");
  EXPECT_STREQ(f.strflx("abcdefghijklmnopqrstuvwxyz", "x", out, sizeof out), "x*abcdefghijklm");

  // The return value counts the converted bytes, two here. The base CFinder converts none and
  // copies the text unchanged.
  EXPECT_EQ(f.ConvertAccent("caf\202 \202", out), 2);
  EXPECT_STREQ(out, "cafe e");
  EXPECT_EQ(f.ConvertAccent("", out), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(base.ConvertAccent("caf\202", out), 0);
  EXPECT_STREQ(out, "caf\202");

  EXPECT_EQ(f.IsValidWordBegin("cat"), 1);
  EXPECT_EQ(f.IsValidWordBegin("-cat"), 0);
}

// GetSource cuts the text at the first backslash, returns the field up to the next one and points
// ptr at it. An empty field returns null with ptr moved past both backslashes, and no backslash
// returns null. With the last argument 1 the cut is undone.
TEST(FinderHelpers, SourceFieldBetweenBackslashes) {
  CFinder f("DE");
  char a[] = "N[]Nmice\\mouse\\";
  char* ptr = a;
  EXPECT_STREQ(f.GetSource(a, &ptr, 0), "mouse");
  EXPECT_STREQ(a, "N[]Nmice");
  EXPECT_STREQ(ptr, "mouse");

  char b[] = "N[]Nx\\\\rest";
  ptr = b;
  EXPECT_EQ(f.GetSource(b, &ptr, 0), nullptr);
  EXPECT_STREQ(ptr, "rest");

  char c[] = "N[]Nx";
  EXPECT_EQ(f.GetSource(c, &ptr, 0), nullptr);

  char d[] = "N[]Nx\\base\\more";
  ptr = d;
  char* field = f.GetSource(d, &ptr, 1);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(std::strncmp(field, "base\\", 5), 0);  // kept: the cut is undone
  EXPECT_STREQ(d, "N[]Nx\\base\\more");
}

// On an unopened finder, text not starting with '=' leaves the output as it was. Text after '=' is
// copied and cut to the 8-byte buffer, which leaves 7 characters.
TEST(FinderHelpers, NoTranslateTextIsCopiedOrTransliterated) {
  CDeFinder f;
  char out[8];
  std::strcpy(out, "keep");
  f.XLiterate("plain", out, sizeof out, "w");
  EXPECT_STREQ(out, "keep");
  f.XLiterate("=Hello, world", out, sizeof out, "w");
  EXPECT_STREQ(out, "Hello, ");  // cut at the buffer
}

// While the setting is on, an empty text or Latin text yields the transliterated last argument.
// Text starting with a digit or a non-Latin byte is copied.
TEST_F(FinderTest, NoTranslateTextIsTransliteratedWhenTheSettingIsOn) {
  Open({"cat*N[]Ncat\n"});
  settings_->transliterate = 1;
  const char smith[] = "\221\254\250\342";  // the Russian letters of "Smith", case kept
  char out[32];
  finder_.XLiterate("=", out, sizeof out, "Smith");
  EXPECT_STREQ(out, smith);
  finder_.XLiterate("=Cat", out, sizeof out, "Smith");  // Latin text: the word is transliterated
  EXPECT_STREQ(out, smith);
  finder_.XLiterate("=7up", out, sizeof out, "Smith");  // a digit: copied
  EXPECT_STREQ(out, "7up");
  finder_.XLiterate("=\212\256", out, sizeof out, "Smith");  // a Russian letter: copied
  EXPECT_STREQ(out, "\212\256");
  settings_->transliterate = 0;
  finder_.XLiterate("=Cat", out, sizeof out, "Smith");
  EXPECT_STREQ(out, "Cat");
}

// The base finder gives an unknown capitalised word the same value in tag and prev_tag. MorphCorr1
// with an 'A' letter and 0 sets gender 1.
TEST(FinderHelpers, UnknownWordClassesOfTheBaseFinder) {
  CFinder f("EN");
  in_word w{};
  std::strcpy(w.text, "Zorbax");
  w.len = 6;
  w.tag = '?';
  f.DefUnknownWord(&w);
  EXPECT_EQ(w.tag, 0x89);
  EXPECT_EQ(w.prev_tag, 0x89);
  in_word a{};
  std::strcpy(a.text, "blorf");
  a.len = 5;
  a.tag = 'A';
  f.MorphCorr1('A', 0, &a);
  EXPECT_EQ(a.gender, 1);
}

}  // namespace
}  // namespace qxtest
