// The context of one run of the program: the parser's and the kernel's parts
// (the sentence rules, the late-pass switch, the hooks, the line-index
// switch, the words dropped while an action runs) and the answers' part:
// the console they talk to, where a typed reply is read, whether the key
// wait keeps a typed key, the log files that failed, and the trace
// of the sentence rules. The engine owns one and hands it down; tests, fuzz
// targets and benchmarks make their own.
#pragma once

#include <cstddef>

#include "rules/answers/answer_output.h"
#include "rules/driver/rule_action.h"
#include "translation/parser/parse_context.h"

namespace qx::rules {

// Called for every sentence rule row that fires (its pattern matched),
// before its action or replacement runs: the table, the row number, the
// start entry and the last matched entry.
using SentenceRuleTrace = void (*)(RuleTable table, std::size_t row, int start, int end);

struct RunContext : qx::parser::ParseContext {
  // With the sentence rules installed (InstallSentenceRules).
  RunContext();

  // The AnswerIo that answer actions use: the console unless a test (or a
  // benchmark) has put another in answers.
  AnswerIo& io() { return answers != nullptr ? *answers : console; }

  // The real console; it reads through line_source and keeps a typed key
  // as key_wait_keeps_text says.
  ConsoleAnswerIo console{*this};
  AnswerIo* answers = nullptr;
  // Where the console's lines come from while the program reads its input
  // (nullptr: straight from standard input).
  ConsoleLineSource* line_source = nullptr;
  // Whether the key wait at the end of a sentence keeps a printable key for
  // the next line (at the console; off while the input comes from a file).
  bool key_wait_keeps_text = true;
  // The run's log files that could not be opened or whose writes failed
  // (the console's answer log, and the engine's input and unknown-word
  // logs).
  LogFailures log_failures;
  // Off (NULL) unless a test or a debugging session sets it.
  SentenceRuleTrace sentence_trace = nullptr;
};

}  // namespace qx::rules
