// Sentences for the phrase, clause, reply and yes/no actions: a parser bound
// to a bare engine, a word queue made of words with the tag and the class
// bits that the shipped lexicon gives them (or a tag chosen by the test, as
// the earlier rules would leave it), and a runner that matches a row of the
// action's code and calls its action with a recording console. The rows run
// as written for other target languages unless the test asks for English
// output.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_search.h"
#include "kernel/gram_fields.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/answers/answer_output.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/sentence_tables.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"
#include "tests/support/language_lexicon.h"
#include "tests/support/word_records.h"
#include "translation/parser/parser.h"

namespace qxtest {

class ActionTest : public ::testing::Test {
 public:
  void SetUp() override {
    initque(&engine_.word_queue);
    ASSERT_EQ(parser_.OpenParser(&engine_), 1);
    std::string lexicon = BinDir() + "/basedeen.dic";
    dic_ = dicopen(lexicon.c_str(), 0);
    ASSERT_NE(dic_, nullptr) << "cannot open " << lexicon;
    // The answer log is written to the current directory.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_dir_ = cwd;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    if (!old_dir_.empty()) {
      EXPECT_EQ(chdir(old_dir_.c_str()), 0);
    }
    clrtrans(&engine_.word_queue);
    if (dic_ != nullptr) dicclose(dic_);
    EnglishOutput(false);
  }

  // Binds a lexicon of the pair English into English (English output) or
  // none (the rows as written for other target languages).
  void EnglishOutput(bool on) {
    if (on && english_ == nullptr) english_ = std::make_unique<LanguageLexicon>("ENEN");
    engine_.dic_system = on ? english_->system() : nullptr;
    parser_.dicsys = engine_.dic_system;
  }

  QUE_HEAD* Queue() { return &engine_.word_queue; }

  // The sentence between two '*' bounds, in the notation of
  // tests/support/word_records.h; every word takes the tag, the class bits
  // and the translation of its article in the shipped lexicon first, then
  // the tag written with it. final is the sentence's final character.
  void Sentence(const std::string& words, short final = '?') {
    clrtrans(Queue());
    enque_dlm(Queue(), '*', '*');
    std::string error;
    qxtest::WordOptions options;
    options.lexicon = dic_;
    ASSERT_FALSE(qxtest::AddRecords(Queue(), words, options, &error).empty()) << error;
    enque_dlm(Queue(), '*', '*');
    parser_.final_char = final;
    parser_.RebuildWords();
  }

  in_word* W(int i) { return parser_.words[i]; }
  std::string Tags() const { return std::string(parser_.tags, parser_.count); }
  // The tags of the sentence queue's words as they stand now.
  std::string QueueTags() {
    std::string s;
    for (QUE* p = Queue()->head; p != nullptr; p = p->next) s += static_cast<char>(wrd_from_que(p)->tag);
    return s;
  }
  std::string QueueTexts() {
    std::string s;
    for (QUE* p = Queue()->head; p != nullptr; p = p->next) s += std::string(wrd_from_que(p)->text) + " ";
    return s;
  }

  static const PATTERN_RULE* Table(qx::rules::RuleTable t, int* n) {
    switch (t) {
      case qx::rules::RuleTable::kWord:
        *n = 671;
        return g_word_rules;
      case qx::rules::RuleTable::kPhrase:
        *n = 358;
        return g_phrase_rules;
      default:
        *n = 103;
        return g_clause_rules;
    }
  }

  static qx::rules::RuleAction ActionOf(qx::rules::RuleTable t, int code) {
    for (auto group : qx::rules::ActionGroups()) {
      for (const qx::rules::ActionRow& row : group()) {
        if (row.table == t && row.code == code) return row.action;
      }
    }
    return nullptr;
  }

  // Runs the action of `code` on the first row of that code whose pattern
  // matches at `start` (-1 when none matched). Returns the action's result;
  // end_ and start_ hold the match's end and where the scan goes on.
  qx::rules::ActionResult Run(qx::rules::RuleTable t, int code, int start = 1) {
    matched_ = false;
    int n = 0;
    const PATTERN_RULE* rules = Table(t, &n);
    qx::rules::RuleAction action = ActionOf(t, code);
    EXPECT_NE(action, nullptr) << "no action for code " << code;
    for (int r = 0; r < n && action != nullptr; ++r) {
      if (rules[r].action != code) continue;
      short end = parser_.MatchPattern(parser_.words, parser_.tags, static_cast<short>(start), parser_.count,
                                       rules[r].pattern);
      if (end <= 0) continue;
      return Call(t, rules[r], start, end, action);
    }
    ADD_FAILURE() << "no row of code " << code << " matches " << Tags() << " at " << start;
    return qx::rules::ActionResult::kContinue;
  }

  // Calls the action of `code` on entries start..end without matching.
  qx::rules::ActionResult Force(qx::rules::RuleTable t, int code, int start, int end) {
    int n = 0;
    const PATTERN_RULE* rules = Table(t, &n);
    for (int r = 0; r < n; ++r) {
      if (rules[r].action == code) return Call(t, rules[r], start, end, ActionOf(t, code));
    }
    ADD_FAILURE() << "no row of code " << code;
    return qx::rules::ActionResult::kContinue;
  }

  qx::rules::ActionResult Call(qx::rules::RuleTable t, const PATTERN_RULE& rule, int start, int end,
                               qx::rules::RuleAction action) {
    matched_ = true;
    qx::rules::RuleMatch m{parser_,  t,      rule,       start, static_cast<short>(end),
                           W(start), W(end), W(end - 1), io_};
    end_ = end;
    qx::rules::ActionResult r = action(m);
    start_ = m.start_index;
    return r;
  }

  // The events of the recording console joined by '|'.
  std::string Events() const {
    std::string all;
    for (const std::string& e : io_.events()) all += (all.empty() ? "" : "|") + e;
    return all;
  }
  std::string Log() const {
    return FileExists(dir_ / "output.txt") ? ReadFile(dir_ / "output.txt") : "<none>";
  }

  ScratchDir dir_;
  std::string old_dir_;
  CKernelEngine engine_;
  CEnRuleParser parser_;
  DIC_HANDLE* dic_ = nullptr;
  std::unique_ptr<LanguageLexicon> english_;
  qx::test::RecordingAnswerIo io_;
  bool matched_ = false;
  int end_ = 0;
  int start_ = 0;
};

}  // namespace qxtest
