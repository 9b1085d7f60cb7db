// Sentences parsed per second by a parser that runs the shipped rule tables
// (word, phrase and clause rules; correction and final rules: 1,723 rows)
// in the shapes of their passes, on long sentences; with and without the
// first-element skip. Every row takes the generic replacement (the actions
// are not part of this measure), so the sentence is built afresh for every
// iteration, outside the timing.
//
// The whole Parse of the English rule parser with its own correction, word
// model and final passes and their actions (the sentence rules, which the
// program installs above the parser, are left out), with the late passes on
// and, for comparison, off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/tables/sentence_tables.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace {

// Tags weighted roughly as running English text has them.
constexpr char kTags[] = "TTTNNNNNNAAAVVVVPPPDDRCSJE?#H,,.GZIOw";
const char* const kWords[] = {"the",  "such", "to",  "what", "is",   "of",
                              "well", "long", "and", "it",   "that", "be"};

class BenchParser : public CEnRuleParser {
 public:
  short ApplySentenceRules() override {
    RebuildWords();
    MaskMetaTags();
    Run(g_word_rules, 0);
    Run(g_phrase_rules, 0);
    if (changed) RebuildWords();
    count = GroupSegmentsAlt(queue, words, tags);
    Run(g_clause_rules, -1);
    if (changed) RebuildWords();
    UnmergeSentence();
    RebuildWords();
    return 1;
  }
  short ApplyCorrectionRules() override {
    RebuildWords();
    Run(g_correction_rules1, -1);
    if (changed) RebuildWords();
    count = GroupSegmentsAlt(queue, words, tags);
    Run(g_correction_rules2, -1);
    if (changed) RebuildWords();
    UnmergeSentence();
    RebuildWords();
    Run(g_correction_rules3, -1);
    if (changed) RebuildWords();
    return 1;
  }
  short ApplyFinalRules() override {
    RebuildWords();
    Run(g_final_rules1, -1);
    if (changed) RebuildWords();
    count = GroupSegments(queue, words, tags);
    Run(g_final_rules2, -1, true);
    UnmergeList(queue);
    RebuildWords();
    return changed;
  }

  bool try_every_row = false;

 private:
  void Run(const PATTERN_RULE* table, short bound, bool in_place = false) {
    RuleScan scan;
    scan.bound_from_count = bound;
    scan.in_place = in_place;
    scan.try_every_row = try_every_row;
    RunRulePass(*this, CompiledRuleTable::Of(table), scan);
  }
};

void BuildSentence(QUE_HEAD* q, int length, unsigned seed) {
  std::mt19937 rng(seed);
  enque_dlm(q, '*', '*');
  for (int i = 0; i < length; ++i) {
    in_word* w = enque_word(nullptr, kTags[rng() % (sizeof kTags - 1)], nullptr);
    const char* text = kWords[rng() % (sizeof kWords / sizeof kWords[0])];
    std::snprintf(w->text, sizeof w->text, "%s", text);
    w->len = static_cast<int16_t>(std::strlen(text));
    enque(q, &w->que);
  }
  enque_dlm(q, '*', '*');
}

// Parses a fresh sentence of state.range(0) words per iteration; the
// sentence is built outside the timing.
void MeasureParse(benchmark::State& state, CKernelEngine& engine, CParser& parser) {
  unsigned seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    clrtrans(&engine.word_queue);
    BuildSentence(&engine.word_queue, static_cast<int>(state.range(0)), ++seed % 64);
    state.ResumeTiming();
    parser.Parse('.', 0);
    benchmark::DoNotOptimize(parser.count);
  }
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  parser.CloseParser();
  clrtrans(&engine.word_queue);
}

void RunParse(benchmark::State& state, bool try_every_row) {
  CKernelEngine engine;
  initque(&engine.word_queue);
  BenchParser parser;
  parser.OpenParser(&engine);
  parser.try_every_row = try_every_row;
  MeasureParse(state, engine, parser);
}

void RunWholeParse(benchmark::State& state, bool late_passes) {
  CKernelEngine engine;
  initque(&engine.word_queue);
  CEnRuleParser parser;
  parser.OpenParser(&engine);
  qx::parser::ParseContext context;
  context.late_passes = late_passes;
  parser.run_context = &context;
  MeasureParse(state, engine, parser);
}

void BM_ParseWithSkip(benchmark::State& state) { RunParse(state, false); }
void BM_WholeParse(benchmark::State& state) { RunWholeParse(state, true); }
void BM_WholeParseWithoutLatePasses(benchmark::State& state) { RunWholeParse(state, false); }
void BM_ParseTryingEveryRow(benchmark::State& state) { RunParse(state, true); }

}  // namespace

BENCHMARK(BM_ParseWithSkip)->Arg(12)->Arg(40)->Arg(120);
BENCHMARK(BM_ParseTryingEveryRow)->Arg(12)->Arg(40)->Arg(120);
BENCHMARK(BM_WholeParse)->Arg(12)->Arg(40)->Arg(120);
BENCHMARK(BM_WholeParseWithoutLatePasses)->Arg(12)->Arg(40)->Arg(120);

BENCHMARK_MAIN();
