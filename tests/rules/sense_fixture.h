// A parser over a sentence of word records built in the test (text, tag,
// class bits), and one word-rule row run over it the way the rule driver
// runs a row: every start index in turn, each match handed to the row's
// action (or to the generic replacement), the scan going on where the action
// says. Answers go to a recording console.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "rules/sentence_tables.h"
#include "tests/rules/recording_answer_io.h"
#include "translation/parser/parser.h"

namespace qx::test {

// One word of a test sentence: its text, tag and the class bits it carries
// ("E4:12 E2:5"; "food=1" and "plant=1" for the two fields), and its tran.
struct WordSpec {
  std::string text;
  unsigned char tag;
  std::string bits = "";
  std::string tran = "";
};

class SenseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initque(&engine_.word_queue);
    ASSERT_EQ(parser_.OpenParser(&engine_), 1);
  }
  void TearDown() override { clrtrans(&engine_.word_queue); }

  // The opening '*', the words, the closing '.' (spacing '*').
  void Sentence(const std::vector<WordSpec>& words) {
    clrtrans(&engine_.word_queue);
    enque_dlm(&engine_.word_queue, '*', '*');
    for (const WordSpec& spec : words) {
      in_word* w = enque_word(nullptr, spec.tag, nullptr);
      ASSERT_NE(w, nullptr);
      std::strncpy(w->text, spec.text.c_str(), sizeof w->text - 1);
      w->len = static_cast<int16_t>(std::strlen(w->text));
      std::strncpy(w->tran_buf, spec.tran.c_str(), sizeof w->tran_buf - 1);
      SetBits(w, spec.bits);
      enque(&engine_.word_queue, &w->que);
    }
    enque_dlm(&engine_.word_queue, '.', '*');
    parser_.RebuildWords();
  }

  static void SetBits(in_word* w, const std::string& bits) {
    std::size_t pos = 0;
    while (pos < bits.size()) {
      std::size_t end = bits.find(' ', pos);
      std::string one = bits.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      pos = end == std::string::npos ? bits.size() : end + 1;
      if (one.empty()) continue;
      if (one.rfind("food=", 0) == 0) {
        qx::rules::SetFieldValue(w->egram, qx::rules::classes::kFood, std::stoi(one.substr(5)));
      } else if (one.rfind("plant=", 0) == 0) {
        qx::rules::SetFieldValue(w->egram, qx::rules::classes::kVegetation, std::stoi(one.substr(6)));
      } else if (one.rfind("flag", 0) == 0) {
        qx::rules::RuleFlag(*w, std::stoi(one.substr(4))) = 1;
      } else {
        std::size_t colon = one.find(':');
        ASSERT_EQ(one[0], 'E') << one;
        qx::rules::Set(w->egram,
                       qx::rules::ClassBit{static_cast<std::uint8_t>(std::stoi(one.substr(1))),
                                           static_cast<std::uint8_t>(std::stoi(one.substr(colon + 1)))});
      }
    }
  }

  // Runs word row `row` over the whole sentence. Returns the start index of
  // every match, in order.
  std::vector<int> RunWordRow(int row) {
    std::vector<int> starts;
    const PATTERN_RULE& rule = g_word_rules[row];
    qx::rules::RuleAction action = FindAction(rule.action);
    int start = 0;
    while (start < parser_.count) {
      short end = parser_.MatchPattern(parser_.words, parser_.tags, static_cast<short>(start), parser_.count,
                                       rule.pattern);
      if (end == 0) {
        ++start;
        continue;
      }
      starts.push_back(start);
      qx::rules::RuleMatch m{parser_,
                             qx::rules::RuleTable::kWord,
                             rule,
                             start,
                             end,
                             parser_.words[start],
                             parser_.words[end],
                             parser_.words[end - 1],
                             io_};
      qx::rules::ActionResult r = action != nullptr ? action(m) : qx::rules::ActionResult::kGeneric;
      if (r == qx::rules::ActionResult::kGeneric) {
        parser_.ApplyReplacement(parser_.words, parser_.tags, static_cast<short>(start), end, rule.pattern,
                                 rule.replacement);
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

  static qx::rules::RuleAction FindAction(std::uint8_t code) {
    for (auto group : qx::rules::ActionGroups()) {
      for (const qx::rules::ActionRow& row : group()) {
        if (row.table == qx::rules::RuleTable::kWord && row.code == code) return row.action;
      }
    }
    return nullptr;
  }

  // The word of the sentence with this text (first one), nullptr if none.
  in_word* Word(const std::string& text) {
    for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) {
      in_word* w = wrd_from_que(q);
      if (text == w->text) return w;
    }
    return nullptr;
  }
  std::string Texts() {
    std::string s;
    for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) {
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

  CKernelEngine engine_;
  CEnRuleParser parser_;
  RecordingAnswerIo io_;
};

}  // namespace qx::test
