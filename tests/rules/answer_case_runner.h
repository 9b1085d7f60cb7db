// Runs one answer action on a sentence built from a case description and
// records what it printed, which voices it played with their pauses, what
// it appended to the answer log and how the scan goes on.
//
// A sentence is written as tokens: "*" is a sentence bound, "[" and "]"
// enclose the matched span (first and last word), every other token is a
// record in the notation of tests/support/word_records.h ("text/TAG" with
// attributes after ',': a class "+building" or "E4.12", a rule flag "f23",
// the number "n1", a translation "rtext" ...). With "lexicon" the words first
// take their articles in the shipped lexicon; with "match" the first row of
// the code that matches at the span's first word is handed to the action
// (the span ends where it matched); with "order" the printed text, the
// voices and their pauses are checked in the order the case lists them, and
// nothing else (no typed reply, no key wait) may happen.
//
// A case may instead give a real input line ("ask"): the line then runs
// through the whole pipeline (the finder on the shipped lexicon, the
// sentence rules) in process, and the case checks that a row of the named
// table with the named code fired, and what all rows that fired on the line
// printed, played and logged.
#pragma once

#include <string>
#include <vector>

#include "rules/driver/rule_action.h"

namespace qx::test {

struct AnswerCase {
  std::string name;
  qx::rules::RuleTable table = qx::rules::RuleTable::kWord;
  int code = 0;
  int final_char = '?';
  std::string sentence;
  std::string ask;             // a real input line, run through the whole pipeline
  std::string reply = "no\n";  // typed replies the action may read
  long now = 0;                // the clock, seconds since the epoch
  std::vector<std::pair<std::string, std::string>> files;  // written before the action runs
  // Expectations.
  std::string out;
  std::vector<std::string> voices;  // "file pause" per voice played
  std::string log;                  // what output.txt holds afterwards
  bool log_created = false;         // output.txt must exist afterwards
  std::string result = "after";     // "after" (start = end), "same" (start kept), "generic"
  std::string tag_after;            // the last word's tag afterwards, when given
  bool lexicon = false;             // the words take their articles in the shipped lexicon
  bool match = false;               // a row of the code must match at the span's first word
  bool ordered = false;             // events holds the console's whole sequence
  std::vector<std::string> events;  // "text:...", "voice:FILE", "pause:MS", in order
};

struct AnswerOutcome {
  bool ok = false;  // the sentence could be built and the action found
  std::string error;
  std::string out;
  std::vector<std::string> voices;
  std::string log;
  bool log_created = false;
  std::string result;
  std::string tag_after;
  std::vector<std::string> events;  // what the console saw, in order
  bool fired = false;               // an asked line: a row with the case's table and code fired
  std::string codes;                // an asked line: "table code" of every row that fired, in order
  std::string words;                // an asked line: "text/tag" of its words after the sentence rules
};

// Reads the cases of one case file (format in tests/rules/data/answers/README.md).
std::vector<AnswerCase> ReadAnswerCases(const std::string& path, std::string* error);

// Runs the case's action in a fresh scratch directory that becomes the
// working directory while it runs.
AnswerOutcome RunAnswerCase(const AnswerCase& c);

}  // namespace qx::test
