// Real sentences through the whole pipeline on the shipped lexicon: the
// contractions and tag actions seen in the tag string the sentence rules
// leave, and the action row seen to fire (data/word_tag_sentences.txt:
// "sentence | tags | word row").
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/rules/driver_fixture.h"

namespace {

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

class WordTagSentences : public qx::test::ShippedEngine {};

TEST_F(WordTagSentences, TagsAfterTheRulesAndTheRowThatFired) {
  const std::string path = std::string(QX_RULES_CASE_DIR) + "/word_tag_sentences.txt";
  std::ifstream in(path);
  std::string line;
  int cases = 0;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE(path + ":" + std::to_string(n) + ": " + line);
    std::istringstream fields(line);
    std::string sentence, tags, row;
    std::getline(fields, sentence, '|');
    std::getline(fields, tags, '|');
    std::getline(fields, row);
    const auto& parsed = Run(Trim(sentence));
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].tags, Trim(tags));
    bool fired = false;
    for (const qx::test::FiredRow& f : parsed[0].fired) {
      fired |= f.table == qx::rules::RuleTable::kWord && f.row == std::stoul(Trim(row));
    }
    EXPECT_TRUE(fired) << "word row " << Trim(row) << " did not fire";
    ++cases;
  }
  EXPECT_GE(cases, 10);
}

}  // namespace
