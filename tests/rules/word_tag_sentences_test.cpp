// Real sentences through the whole pipeline on the shipped lexicon: the
// contractions, tag actions and sense actions seen in the tag string the
// sentence rules leave, the action row seen to fire, and the words' records
// and the translation afterwards. Case files (data/word_tag_sentences.txt,
// data/word_sense_sentences.txt), one case a line:
//   sentence | tags | word row [| checks]
// tags "-" is not checked. Checks are blank-separated: "TEXT.FIELD=VALUE" on
// the first word with that text (fields as in word_rule_fixture.h, "r" its
// tran; '_' stands for a blank).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/rules/driver_fixture.h"
#include "tests/rules/word_rule_fixture.h"

namespace {

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

class WordTagSentences : public qx::test::ShippedEngine, public ::testing::WithParamInterface<const char*> {
 protected:
  void CheckWords(const qx::test::ParsedSentence& s, const std::string& checks) {
    for (const std::string& c : qx::test::Split(checks, ' ')) {
      const std::size_t eq = c.find('=');
      ASSERT_NE(eq, std::string::npos) << c;
      const std::string key = c.substr(0, eq);
      const std::string want = qx::test::Unblank(c.substr(eq + 1));
      const std::size_t dot = key.find('.');
      ASSERT_NE(dot, std::string::npos) << c;
      const std::string text = key.substr(0, dot);
      const std::string field = key.substr(dot + 1);
      std::size_t i = 0;
      while (i < s.texts.size() && !SameText(s.texts[i], text)) ++i;
      ASSERT_LT(i, s.texts.size()) << "no word " << text << " (" << c << ")";
      EXPECT_EQ(field == "r" ? s.trans[i] : qx::test::WordField(&s.words[i], field), want) << c;
    }
  }
};

TEST_P(WordTagSentences, TagsRecordsAndTheRowThatFired) {
  const std::string path = std::string(QX_RULES_CASE_DIR) + "/" + GetParam();
  ASSERT_TRUE(std::ifstream(path).is_open()) << path;
  int cases = 0;
  for (const qx::test::CaseLine& l : qx::test::ReadCaseLines(path, 4)) {
    SCOPED_TRACE(path + ":" + std::to_string(l.number));
    const std::string& sentence = l.fields[0];
    const std::string& tags = l.fields[1];
    const std::string& row = l.fields[2];
    const std::string& checks = l.fields[3];
    const auto& parsed = Run(sentence);
    ASSERT_EQ(parsed.size(), 1u);
    if (tags != "-") {
      EXPECT_EQ(parsed[0].tags, tags);
    }
    bool fired = false;
    std::string seen;
    for (const qx::test::FiredRow& f : parsed[0].fired) {
      if (f.table != qx::rules::RuleTable::kWord) continue;
      fired |= f.row == std::stoul(row);
      seen += " " + std::to_string(f.row) + "@" + std::to_string(f.start);
    }
    SCOPED_TRACE("tags " + parsed[0].tags + ", word rows fired (row@start):" + seen);
    EXPECT_TRUE(fired) << "word row " << row << " did not fire";
    CheckWords(parsed[0], checks);
    ++cases;
  }
  EXPECT_GE(cases, 10);
}

INSTANTIATE_TEST_SUITE_P(CaseFiles, WordTagSentences,
                         ::testing::Values("word_tag_sentences.txt", "word_sense_sentences.txt"),
                         [](const auto& info) {
                           const std::string file = info.param;
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
