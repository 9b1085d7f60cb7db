// Sentences of word records built in the test, for the word-rule actions,
// and two ways to run a rule over them: one row the way the rule driver runs
// it (every start in turn, each match to the row's action or the generic
// replacement, the scan going on where the action says), or the rows of one
// action code tried at one start. Answers go to a recording console.
//
// A sentence is written in the notation of tests/support/word_records.h:
// words separated by blanks, each "text/tag" followed by attributes after ','
// (Ew.b class bit, fN rule flag, nV tV pV number, tense, person, rTEXT
// translation ...); every word is of the third person unless it says
// otherwise. The sentence gets an opening and a closing '*' delimiter; a
// sentence written with a leading '!' has no closing one (its last word ends
// the queue), one written with a closing " ." ends with a '.' delimiter.
//
// A check list holds blank-separated checks "i.field=value" on entry i of the
// word array after the action (fields: tag, n, t, p, T, S, m, v, sub, case, h,
// vf, rm, fN, Ew.b, x, r), "Q=..." (the texts of the queue, '_' between
// words; an inserted word shows its translation), "count=N", "s=N" (start
// index after the action) and "res=c|g" (continue or generic).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/sentence_tables.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/language_lexicon.h"
#include "tests/support/word_records.h"
#include "translation/parser/parser.h"

namespace qx::test {

inline std::string Unblank(std::string s) {
  for (char& c : s) {
    if (c == '_') c = ' ';
  }
  return s;
}

inline std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// One field of a word record as text, for checks written "field=value":
// tag, n (number), t (tense), p (person), T (tf), S (status), m (mark),
// v (prev_tag), sub, case, h, vf (verb_flags), rm (rule_mark), x
// (prefix_tran), r (tran), fN (rule flag N), Ew.b (class bit b of word w).
inline std::string WordField(const in_word* w, const std::string& f) {
  auto num = [](int v) { return std::to_string(v); };
  auto chr = [](int v) { return v == 0 ? std::string() : std::string(1, static_cast<char>(v)); };
  if (f == "tag") return chr(w->tag);
  if (f == "n") return num(w->number);
  if (f == "t") return num(w->tense);
  if (f == "p") return num(w->person);
  if (f == "T") return num(w->tf);
  if (f == "S") return num(w->status);
  if (f == "m") return chr(w->mark);
  if (f == "v") return chr(w->prev_tag);
  if (f == "sub") return chr(w->subcode);
  if (f == "case") return num(w->case_bits);
  if (f == "h") return num(w->h_flag);
  if (f == "vf") return num(w->verb_flags);
  if (f == "rm") return chr(w->rule_mark);
  if (f == "x") return w->prefix_tran;
  if (f == "r") return w->tran != nullptr ? w->tran : "";
  if (f[0] == 'f') return num(w->rule_flags[std::atoi(f.c_str() + 1) - 1]);
  if (f[0] == 'E') {
    int word = std::atoi(f.c_str() + 1);
    int bit = std::atoi(f.c_str() + f.find('.') + 1);
    return num((w->egram.w[word] >> bit) & 1u);
  }
  ADD_FAILURE() << "unknown field " << f;
  return "";
}

class WordRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initque(&engine_.word_queue);
    ASSERT_EQ(parser_.OpenParser(&engine_), 1);
  }
  void TearDown() override {
    clrtrans(&engine_.word_queue);
    EnglishOutput(false);
  }

  QUE_HEAD* Queue() { return &engine_.word_queue; }

  // Binds a lexicon of the pair English into English (English output) or
  // none (the rows as written for other target languages).
  void EnglishOutput(bool on) {
    if (on && english_ == nullptr) english_ = std::make_unique<qxtest::LanguageLexicon>("ENEN");
    engine_.dic_system = on ? english_->system() : nullptr;
    parser_.dicsys = engine_.dic_system;
  }

  // Builds the sentence queue and the word array.
  void Sentence(std::string list) {
    clrtrans(Queue());
    qx::rules::BeginSentenceAnswers(io_);
    bool closed = true;
    if (!list.empty() && list[0] == '!') {
      closed = false;
      list.erase(0, 1);
    }
    const bool dot = list.size() >= 2 && list.compare(list.size() - 2, 2, " .") == 0;
    if (dot) list.erase(list.size() - 2);
    enque_dlm(Queue(), '*', '*');
    qxtest::WordOptions options;
    options.person = 3;
    for (const std::string& token : Split(list, ' ')) {
      std::string error;
      ASSERT_NE(qxtest::AddRecord(Queue(), token, options, &error), nullptr) << error;
    }
    if (dot) {
      enque_dlm(Queue(), '.', '*');
    } else if (closed) {
      enque_dlm(Queue(), '*', '*');
    }
    parser_.RebuildWords();
  }

  // The end of the match of `rule` at `start`, 0 when it does not match.
  short MatchAt(const PATTERN_RULE& rule, int start) {
    return parser_.MatchPattern(parser_.words, parser_.tags, static_cast<short>(start), parser_.count,
                                rule.pattern);
  }
  // The match as the rule driver hands it to an action.
  qx::rules::RuleMatch MatchOf(const PATTERN_RULE& rule, int start, short end) {
    return {parser_,
            qx::rules::RuleTable::kWord,
            rule,
            start,
            end,
            parser_.words[start],
            parser_.words[end],
            parser_.words[end - 1],
            io_};
  }

  // Runs word row `row` over the whole sentence. Returns the start index of
  // every match, in order.
  std::vector<int> RunWordRow(int row) {
    std::vector<int> starts;
    const PATTERN_RULE& rule = g_word_rules[row];
    qx::rules::RuleAction action = FindAction(rule.action);
    int start = 0;
    while (start < parser_.count) {
      short end = MatchAt(rule, start);
      if (end == 0) {
        ++start;
        continue;
      }
      starts.push_back(start);
      qx::rules::RuleMatch m = MatchOf(rule, start, end);
      qx::rules::ActionResult r = action != nullptr ? action(m) : qx::rules::ActionResult::kGeneric;
      if (r == qx::rules::ActionResult::kGeneric) {
        parser_.ApplyReplacement(
            parser_.words, parser_.tags, static_cast<short>(start), end, rule.pattern,
            rule.ReplacementFor(qx::dic::LexiconsTranslateEnglishIntoEnglish(parser_.dicsys)));
        start = end + 1;
      } else {
        EXPECT_EQ(r, qx::rules::ActionResult::kContinue);
        start = m.start_index + 1;
      }
      if (starts.size() > 1000) break;  // a scan that never ends
    }
    if (parser_.changed) parser_.RebuildWords();
    return starts;
  }

  // The word of the sentence with this text (first one), nullptr if none.
  in_word* Word(const std::string& text) {
    for (QUE* q = Queue()->head; q != nullptr; q = q->next) {
      in_word* w = wrd_from_que(q);
      if (text == w->text) return w;
    }
    return nullptr;
  }
  std::string Texts() {
    std::string s;
    for (QUE* q = Queue()->head; q != nullptr; q = q->next) {
      in_word* w = wrd_from_que(q);
      if (w->kind == 'W') s += std::string(s.empty() ? "" : " ") + w->text;
    }
    return s;
  }
  static bool Bit(const in_word* w, int word, int bit) {
    return w != nullptr && qx::rules::Has(w->egram, qx::rules::ClassBit{static_cast<std::uint8_t>(word),
                                                                        static_cast<std::uint8_t>(bit)});
  }
  // The class bits of words 1 to 6 as "E1:11 E2:12 ..." in bit order.
  static std::string Bits(const in_word* w) {
    std::string s;
    for (int word = 1; word <= 6; ++word)
      for (int bit = 0; bit < 32; ++bit)
        if (Bit(w, word, bit))
          s += (s.empty() ? "" : " ") + ("E" + std::to_string(word) + ":" + std::to_string(bit));
    return s;
  }

  // The action of a word-table code among the given groups.
  static qx::rules::RuleAction FindAction(int code) {
    for (auto group : qx::rules::ActionGroups()) {
      for (const qx::rules::ActionRow& row : group()) {
        if (row.table == qx::rules::RuleTable::kWord && row.code == code) return row.action;
      }
    }
    return nullptr;
  }

  // Tries the rows of the code at `start`; the first row that matches is
  // handed to the action. Returns false when no row matched.
  bool RunCode(int code, int start) {
    qx::rules::RuleAction action = FindAction(code);
    if (action == nullptr) return false;
    for (int r = 0; g_word_rules[r].pattern != nullptr; ++r) {
      const PATTERN_RULE& rule = g_word_rules[r];
      if (rule.action != code) continue;
      short end = MatchAt(rule, start);
      if (end == 0) continue;
      qx::rules::RuleMatch m = MatchOf(rule, start, end);
      result_ = action(m);
      start_after_ = m.start_index;
      matched_row_ = r;
      return true;
    }
    return false;
  }

  std::string QueueTexts() {
    std::string s;
    for (QUE* p = Queue()->head; p != nullptr; p = p->next) {
      const in_word* w = wrd_from_que(p);
      if (!s.empty()) s += ' ';
      s += w->text[0] != '\0' ? std::string(w->text) : std::string(w->tran_buf);
    }
    return s;
  }

  static std::string Field(const in_word* w, const std::string& f) { return WordField(w, f); }

  void Check(const std::string& checks) {
    for (const std::string& c : Split(checks, ' ')) {
      std::size_t eq = c.find('=');
      ASSERT_NE(eq, std::string::npos) << c;
      const std::string key = c.substr(0, eq);
      const std::string want = Unblank(c.substr(eq + 1));
      if (key == "Q") {
        EXPECT_EQ(QueueTexts(), want) << c;
      } else if (key == "count") {
        EXPECT_EQ(parser_.count, std::atoi(want.c_str())) << c;
      } else if (key == "s") {
        EXPECT_EQ(start_after_, std::atoi(want.c_str())) << c;
      } else if (key == "res") {
        EXPECT_EQ(result_ == qx::rules::ActionResult::kGeneric ? "g" : "c", want) << c;
      } else {
        std::size_t dot = key.find('.');
        ASSERT_NE(dot, std::string::npos) << c;
        int i = std::atoi(key.c_str());
        ASSERT_LT(i, parser_.count) << c;
        EXPECT_EQ(Field(parser_.words[i], key.substr(dot + 1)), want) << c;
      }
    }
  }

  CKernelEngine engine_;
  CEnRuleParser parser_;
  RecordingAnswerIo io_;
  qx::rules::ActionResult result_ = qx::rules::ActionResult::kContinue;
  int start_after_ = -1;
  int matched_row_ = -1;
  std::unique_ptr<qxtest::LanguageLexicon> english_;
};

// One action case: the sentence, where the row is tried, whether the
// sentence is a question, and what must hold afterwards.
struct ActionCase {
  int code;
  const char* sentence;
  int start;
  bool question;
  const char* checks;
  // Run under a lexicon of English into English (English output); the
  // other cases run the rows as written for other target languages.
  bool english = false;
};

}  // namespace qx::test
