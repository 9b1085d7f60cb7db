// The answers of the fact, persona and phrase answer actions, one case file
// per group of answers: a real question (or, where none reaches the code, a
// hand-built sentence) in, the exact printed answer, the voices with their
// pauses, the log lines and, on sentences, how the scan goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/rules/answer_case_runner.h"

namespace {

using qx::test::AnswerCase;
using qx::test::ReadAnswerCases;
using qx::test::RunAnswerCase;

class AnswerCases : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }
};

TEST_P(AnswerCases, EachCaseAnswersAsWritten) {
  std::string error;
  std::string path = std::string(QX_ANSWER_CASE_DIR) + "/" + GetParam();
  std::vector<AnswerCase> cases = ReadAnswerCases(path, &error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_FALSE(cases.empty()) << path;
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = RunAnswerCase(c);
    EXPECT_TRUE(o.ok) << o.error;
    if (!o.ok) continue;
    if (!c.ask.empty()) {
      EXPECT_TRUE(o.fired) << "no row with this code fired on: " << c.ask << "; fired: " << o.codes
                           << "; words: " << o.words;
    }
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.voices, c.voices);
    if (c.ordered) {
      EXPECT_EQ(o.events, c.events) << "the console's sequence";
    }
    EXPECT_EQ(o.log_created, c.log_created);
    EXPECT_EQ(o.log, c.log);
    EXPECT_EQ(o.result, c.result);
    if (!c.tag_after.empty()) {
      EXPECT_EQ(o.tag_after, c.tag_after);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PerGroup, AnswerCases,
                         ::testing::Values("facts.cases", "persona.cases", "phrase_answers_1.cases",
                                           "phrase_answers_2.cases", "phrase_answers_3.cases",
                                           "replies.cases", "text_examples_1.cases", "text_examples_2.cases",
                                           "combinations.cases", "yes_no_classes.cases"),
                         [](const auto& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name) {
                             if (c == '_') c = 'X';
                           }
                           return name;
                         });

}  // namespace
