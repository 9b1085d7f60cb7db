// Sentence ends: the characters that end a sentence, the abbreviations, and
// the end text handed on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/engine_limits.h"
#include "tests/engine/engine_fixture.h"

namespace {

class SentenceEnd : public ::testing::Test {
 protected:
  // The text before the end and the end text, or "none".
  std::string Find(std::string text) {
    char end[kPrefixBufferSize] = {};
    char* pos = fixture_.engine().FindSentenceEnd(text.data(), end);
    if (pos == nullptr) return "none";
    return std::string(text.data(), pos) + "|" + end;
  }

  qxtest::EngineWithDefaults fixture_;
};

TEST_F(SentenceEnd, EndsAndNonEnds) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Mr. Smith came", "none"},
      {"Mr.\n", "none"},  // an abbreviation at the line end keeps the sentence open
      {"see Dr. Who", "none"},
      {"It is 3 ft. long", "none"},
      {"ft. long", "none"},
      {"pi is 3.14 or so", "none"},
      {"Stop now! Then go", "Stop now|!"},
      {"Why? Because", "Why|?"},
      {"The end.\n", "The end|.\n"},
      {"The end.\r\n", "The end|.\r\n"},
      {"The end.", "The end|."},
      {"He came. then", "none"},  // a lower-case word follows
      {"He came. 2 more", "He came|."},
      {"done.) Next", "done|.)"},
      {"done.\" Next", "done|.\""},
      {"done.)\n", "done|.)\n"},
      {"Wait... Now", "Wait|..."},
      {"a.b and c", "none"},
      {"end.The next", "end|."},
      {"U.S. Army", "U.S|."},  // only the listed abbreviations keep it open
      {"note: this", "none"},
      {"note:\n", "note|:\n"},
      {"note:", "note|:"},
      {"one; two", "one|;"},
      {"one;two", "none"},
      {"a\tb", "none"},
      {"done.] Next", "done|.]"},
      {"done.)\r\n", "done|.)\r\n"},
      {"done.\")\n", "done|.\")\n"},
      {"done.) next", "none"},  // a lower-case word after the bracket
      {"Go!\r\n", "Go|!\r\n"},
      {"x.(y", "x|."},
      {"A.B and", "none"},  // an upper-case letter before the '.'
      {".Next", "none"},    // the '.' opens the searched text
      {"a.1b", "none"},
      {"a.\x01b", "none"},
      {"a.'b", "none"},
      {"x. [y", "x|."},
      {"x. 'y", "x|."},
      {"x. \"y", "x|."},
      {"x. 9", "x|."},
      {"i.e. Then", "i.e|."},
      {"(Mr. Smith", "(Mr|."},  // a word that begins with '(' is no abbreviation
      {"note:\r\n", "note|:\r\n"},
      {"one;\n", "one|;\n"},
      {"one;\r\nx", "one|;\r\n"},
      {"note:x", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.text), c.expected) << c.text;
}

TEST_F(SentenceEnd, AllElevenAbbreviationsInAnyCase) {
  for (const char* word : {"mr", "MS", "Mrs", "messrs", "Dr", "prof", "vs", "v", "No", "st", "FT"}) {
    EXPECT_EQ(Find(std::string("see ") + word + ". Smith"), "none") << word;
  }
  EXPECT_EQ(Find("see Mx. Smith"), "see Mx|.");
}

TEST_F(SentenceEnd, AGapOfBlanksEndsASentence) {
  ENGINE_SETTINGS& s = fixture_.settings();
  s.gap_length = 3;
  std::memcpy(s.gap_text, "   ", 4);
  EXPECT_EQ(Find("left   right. More"), "left|   ");
  EXPECT_EQ(Find("left  right. More"), "left  right|.");
}

TEST_F(SentenceEnd, TabEndsASentenceOnlyWhenSwitchedOn) {
  CEngine& e = fixture_.engine();
  EXPECT_EQ(e.GetTabEndsSentence(), 0);
  e.SetTabEndsSentence(1);
  EXPECT_EQ(Find("a\tb"), "a|\t");
  e.SetTabEndsSentence(0);
  EXPECT_EQ(Find("a\tb"), "none");
  // The option's flag alone makes TAB an end as well.
  fixture_.settings().tab_ends_sentence = 1;
  EXPECT_EQ(Find("a\tb"), "a|\t");
}

}  // namespace
