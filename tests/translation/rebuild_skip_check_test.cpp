// A rebuild of the word array that an action leaves out must change
// nothing. Where the build checks it (the sanitizer build), a left-out
// rebuild is made all the same, and one that changes the array, the tags,
// the queue or a word's record stops the program naming the rule row.
#include <gtest/gtest.h>

#include <span>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/rule_pass.h"

namespace {

using qxtest::ParserTest;

class RebuildSkipCheck : public ParserTest {
 protected:
  // Runs a one-row table on "*NVN*" whose action (code 7) does `write` and
  // then leaves the rebuild out as one that wrote, at most, the first word
  // of its match: an action that declares its word list.
  template <typename Write>
  void RunAction(Write write) {
    const PATTERN_RULE table[] = {{"NV", nullptr, 7}, {nullptr, nullptr, 0}};
    Sentence("*NVN*");
    RunRulePass(parser_, CompiledRuleTable(table), RuleScan{}, [&](const PassMatch& m) {
      const WordBuildInputs before = WordBuildInputs::Of(m.first_word);
      write();
      parser_.RebuildUnlessUnchanged(true, std::span(&before, 1));
      return RuleNext::Resume(m.end);
    });
  }
};

// Writes within the declared word, or none, leave the rebuild out (or make
// it) without a complaint, and the array is what a rebuild makes.
TEST_F(RebuildSkipCheck, AnHonestWordListPasses) {
  RunAction([] {});
  EXPECT_EQ(Tags(), "*NVN*");
  RunAction([this] { W(1)->tag = 'A'; });
  EXPECT_EQ(Tags(), "*AVN*");
  // A word the build would change (a noun that was a plural verb form loses
  // the verb's class bits) is rebuilt when it is the declared word.
  RunAction([this] {
    W(1)->prev_tag = 'Z';
    W(1)->egram.w[6] |= 1u << 7;
  });
  EXPECT_EQ(W(1)->egram.w[6] & (1u << 7), 0u);
}

#ifdef QX_CHECK_REBUILD_SKIPS
// A write to a word the action did not declare, whatever a build reads of it,
// stops the program with what changed and the row, its code and pattern.
TEST_F(RebuildSkipCheck, AForgottenWordStopsTheProgram) {
  const struct {
    const char* what;
    void (*write)(CParser& p);
    const char* message;
  } kCases[] = {
      {"its tag", [](CParser& p) { p.words[3]->tag = 'V'; },
       "entry 3 \\(\"w3\"\\): tag 'N' kept, 'V' rebuilt"},
      {"its byte of the tag string", [](CParser& p) { p.tags[3] = 'A'; },
       "entry 3 \\(\"w3\"\\): tag 'A' kept, 'N' rebuilt"},
      {"its deletion", [](CParser& p) { p.words[3]->tag = ' '; },
       "the deleted word \"w3\" stayed in the queue"},
      {"a field the build clears",
       [](CParser& p) {
         p.words[3]->prev_tag = 'Z';
         p.words[3]->egram.w[6] |= 1u << 7;
       },
       "the word \"w3\": egram word 6 0x80 kept, 0 rebuilt"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_DEATH(RunAction([&] { c.write(parser_); }), std::string("left out that changes it: ") + c.message +
                                                           ".*rule row 0, code 7, pattern \"NV\"");
  }
}
#endif

}  // namespace
