// The parser's part of the context of one run: the sentence rules that the
// layer above installs, whether the late passes run, and the hooks through
// which tests watch the passes and the rows that fire. The engine owns the
// whole context (the answers' part extends this one) and hands it to its
// parser; a parser without one runs with the defaults.
#pragma once

#include <cstddef>
#include <functional>

#include "kernel/run_context.h"

class CParser;
class CEnRuleParser;

namespace qx::parser {

// The passes of Parse, in the order they run.
enum class ParsePass { kSentenceRules, kCorrection, kWordModels, kFinal };

struct ParseContext : KernelRunContext {
  // The sentence rules, run by CEnRuleParser::ApplySentenceRules; with none
  // it hands back 1 and leaves the sentence as it is.
  std::function<short(CEnRuleParser& parser)> sentence_rules;
  // Whether Parse runs the correction, word-model and final passes after
  // the sentence rules (on by default). The switch exists so that a
  // measurement can compare the parse with and without them.
  bool late_passes = true;
  // Called after each pass that Parse runs (off while empty), so that a test
  // can read the word array and the tag string between the passes.
  std::function<void(CParser& parser, ParsePass pass)> pass_observer;
  // Reports every row that fires in a rule pass (off while empty): the table
  // it belongs to, the row, and the matched entries.
  std::function<void(const void* table, std::size_t row, short start, short end)> trace_hook;
};

}  // namespace qx::parser
