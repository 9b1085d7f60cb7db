// The word-rule actions on inputs that would overrun a field or read beyond
// the sentence: bounded prefix and translation texts, a translation without
// 'A', neighbours past the end, and the words that are not built.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

class WordTagFaultTest : public WordRuleTest {};

// Every text put in front of prefix_tran is cut at the field's 59 characters.
// The rows as written put texts there for other target languages; English
// output leaves the prefix of a hyphenated word's parts as it was.
TEST_F(WordTagFaultTest, PrefixTextsAreCutAtTheField) {
  const std::string long79(79, 'w');
  const std::string old58(58, 'o');
  const struct {
    int code;
    std::string sentence;
    int start;
    int entry;
    std::string expected_start;
    bool english = false;
  } kCases[] = {
      {22, "child/N,x" + old58 + " -/- like/A", 1, 1, "like " + std::string(54, 'o')},
      {23, "half/A cake/N,x" + old58, 1, 2, "half" + std::string(55, 'o')},
      {23, "half/A cake/N,x" + old58, 1, 2, std::string(58, 'o'), true},
      {33, "English/N,+language -/- French/N,+language,x" + old58, 1, 3, "-" + std::string(58, 'o')},
      {45, long79 + "/D -/- known/E", 1, 3, std::string(59, 'w')},
      {46, long79 + "/H -/- door/Z,x" + old58, 1, 3, std::string(59, 'w')},
      {42, "sun/Z,x" + old58 + " -/- dried/E,E8.23,rp" + std::string(253, 'g'), 1, 1, std::string(59, 'g')},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + (c.english ? " (English output)" : ""));
    EnglishOutput(c.english);
    Sentence(c.sentence);
    ASSERT_TRUE(RunCode(c.code, c.start));
    const in_word* w = parser_.words[c.entry];
    ASSERT_NE(std::memchr(w->prefix_tran, '\0', sizeof w->prefix_tran), nullptr);
    EXPECT_EQ(std::string(w->prefix_tran), c.expected_start);
  }
}

// A translation written by an action goes into the record's own buffer; a
// text that tran pointed at elsewhere stays as it was.
TEST_F(WordTagFaultTest, TranslationWritesUseTheRecordsBuffer) {
  char variant[] = "ab";
  Sentence("man/N,+person which/Q wife/N,+person");
  parser_.words[2]->tran = variant;
  ASSERT_TRUE(RunCode(177, 1));
  EXPECT_STREQ(variant, "ab");
  EXPECT_EQ(parser_.words[2]->tran, parser_.words[2]->tran_buf);
  EXPECT_STREQ(parser_.words[2]->tran, "whose");

  // tran pointing into the middle of its own buffer.
  Sentence("since/P five/H years/N");
  in_word* since = parser_.words[1];
  std::memset(since->tran_buf, 'q', sizeof since->tran_buf - 1);
  since->tran_buf[sizeof since->tran_buf - 1] = '\0';
  since->tran = since->tran_buf + 250;
  ASSERT_TRUE(RunCode(180, 1));
  EXPECT_EQ(since->tran, since->tran_buf);
  EXPECT_STREQ(since->tran, "for the past");

  // The same for the reading of "the ditch" that the rows as written give.
  Sentence("the/T ditch/N");
  in_word* ditch = parser_.words[2];
  std::memset(ditch->tran_buf, 'q', sizeof ditch->tran_buf - 1);
  ditch->tran_buf[sizeof ditch->tran_buf - 1] = '\0';
  ditch->tran = ditch->tran_buf + 250;
  ASSERT_TRUE(RunCode(183, 1));
  EXPECT_EQ(ditch->tran, ditch->tran_buf);
  EXPECT_STREQ(ditch->tran, "english-channel");
}

// A translation buffer without any 'A' marks nothing, even when full.
TEST_F(WordTagFaultTest, TranslationWithoutAMarksNothing) {
  Sentence("big/N of/P");
  in_word* big = parser_.words[1];
  std::memset(big->tran_buf, 'x', sizeof big->tran_buf - 1);
  big->tran_buf[sizeof big->tran_buf - 1] = '\0';
  ASSERT_TRUE(RunCode(90, 1));
  EXPECT_EQ((big->egram.w[8] >> 8) & 1u, 0u);
}

// Sentences whose last word ends the queue (no closing delimiter): the
// neighbour after it is no word and every test on it is false.
TEST_F(WordTagFaultTest, NeighboursBeyondTheSentenceAreNoWord) {
  const ActionCase kCases[] = {
      {26, "!his/S,n1 friends/Z,n1", 1, false, "1.tag=O 2.tag=N"},
      {46, "!two/H -/- door/Z,rA", 1, false, "3.tag=N"},
      {56, "!word/N -/-", 1, false, "res=g"},
      {48, "!being/G mine/N", 1, false, "2.tag=N"},
      {84, "!dog/N bark/Z,rN cat/N,rN", 1, true, "2.tag=Z 3.tag=N"},
      {91, "!he/R will/U go/V home/Z,rN", 1, false, "4.tag=N"},
      {189, "!he/N", 1, false, "res=g"},
  };
  for (const ActionCase& c : kCases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + ": " + c.sentence);
    Sentence(c.sentence);
    parser_.final_char = c.question ? '?' : '.';
    if (c.code == 189) {
      // No row ends at the last word here: call the action on a one-word
      // match, whose following words are all missing.
      qx::rules::RuleAction action = FindAction(c.code);
      ASSERT_NE(action, nullptr);
      qx::rules::RuleMatch m{parser_,
                             qx::rules::RuleTable::kWord,
                             g_word_rules[601],
                             1,
                             1,
                             parser_.words[1],
                             parser_.words[1],
                             parser_.words[0],
                             io_};
      result_ = action(m);
    } else {
      ASSERT_TRUE(RunCode(c.code, c.start));
    }
    Check(c.checks);
  }
}

// The speaking rows and the pronoun row make no word: the sentence keeps
// its words whatever branch is taken.
TEST_F(WordTagFaultTest, NoWordIsBuiltOutsideTheSentence) {
  const ActionCase kCases[] = {
      {17, "speak/V English/N,s20,s19", 1, false, "count=4 Q=*_speak_English_*"},
      {18, "non/N,s20,s31 -/- speaking/G", 1, false, "count=5 Q=*_speaking_-_non_*"},
      {54, "it/R ;/;", 1, false, "count=4 Q=*_it_;_* 1.tag=R"},
  };
  for (const ActionCase& c : kCases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    Sentence(c.sentence);
    ASSERT_TRUE(RunCode(c.code, c.start));
    Check(c.checks);
  }
}

}  // namespace
}  // namespace qx::test
