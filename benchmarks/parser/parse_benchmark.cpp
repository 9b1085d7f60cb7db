// Sentences parsed per second by a parser whose sentence pass runs rule
// tables of the sizes the shipped ones have (671 word rules and 358 phrase
// rules over the words, 103 clause rules over the segments) through the rule
// pass, on long sentences; with and without the first-element skip.
//
// The rows are made from a fixed seed in the shapes the rule tables use:
// tag sets, single tags, texts, negations, gaps and runs. Their replacements
// keep the words' tags, so every iteration parses the same sentence.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace {

constexpr char kTagAlphabet[] = "TNAVPDRCSJEGZ?#H,";
const char* const kWords[] = {"the", "such", "to", "what", "is", "of", "well", "long", "and", "it"};

class Table {
 public:
  Table(std::size_t rows, unsigned seed) {
    std::mt19937 rng(seed);
    for (std::size_t r = 0; r < rows; ++r) {
      std::string p = Element(rng, true);
      const int more = 1 + static_cast<int>(rng() % 4);
      for (int k = 0; k < more; ++k) p += Element(rng, false);
      patterns_.push_back(p);
      replacements_.push_back(std::string(1 + rng() % 3, rng() % 2 ? '@' : '.'));
    }
    for (std::size_t r = 0; r < rows; ++r)
      rows_.push_back({patterns_[r].c_str(), replacements_[r].c_str(), static_cast<std::uint8_t>(0)});
    rows_.push_back({nullptr, nullptr, 0});
  }
  const PATTERN_RULE* rows() const { return rows_.data(); }

 private:
  static char Tag(std::mt19937& rng) { return kTagAlphabet[rng() % (sizeof kTagAlphabet - 1)]; }

  static std::string Element(std::mt19937& rng, bool first) {
    const unsigned kind = rng() % 100;
    if (kind < 45) {
      std::string set = "[";
      const int n = 2 + static_cast<int>(rng() % 5);
      for (int k = 0; k < n; ++k) set += Tag(rng);
      return set + "]";
    }
    if (kind < 55) return std::string("`") + kWords[rng() % 10] + "`";
    if (kind < 63) return first ? "*" : std::string(1, Tag(rng));
    if (kind < 67) return std::string("~") + Tag(rng);
    if (kind < 72 && !first) return std::string("<$>") + Tag(rng);
    if (kind < 75 && !first) return std::string("<") + Tag(rng) + Tag(rng) + ">[" + Tag(rng) + Tag(rng) + "]";
    return std::string(1, Tag(rng));
  }

  std::vector<std::string> patterns_;
  std::vector<std::string> replacements_;
  std::vector<PATTERN_RULE> rows_;
};

// A parser whose sentence pass has the driver's shape: word and phrase
// rules over the words, clause rules over the segments.
class BenchParser : public CEnRuleParser {
 public:
  short ApplySentenceRules() override {
    RebuildWords();
    MaskMetaTags();
    RuleScan words_scan;
    words_scan.try_every_row = try_every_row;
    RunRulePass(*this, *word_rules, words_scan);
    RunRulePass(*this, *phrase_rules, words_scan);
    if (changed) RebuildWords();
    count = GroupSegmentsAlt(queue, words, tags);
    RuleScan clause_scan = words_scan;
    clause_scan.bound_from_count = -1;
    RunRulePass(*this, *clause_rules, clause_scan);
    if (changed) RebuildWords();
    UnmergeSentence();
    RebuildWords();
    return 1;
  }

  const CompiledRuleTable* word_rules = nullptr;
  const CompiledRuleTable* phrase_rules = nullptr;
  const CompiledRuleTable* clause_rules = nullptr;
  bool try_every_row = false;
};

void BuildSentence(QUE_HEAD* q, int length, unsigned seed) {
  std::mt19937 rng(seed);
  enque_dlm(q, '*', '*');
  for (int i = 0; i < length; ++i) {
    in_word* w = enque_word(nullptr, kTagAlphabet[rng() % (sizeof kTagAlphabet - 1)], nullptr);
    const char* text = kWords[rng() % 10];
    std::snprintf(w->text, sizeof w->text, "%s", text);
    w->len = static_cast<int16_t>(std::strlen(text));
    enque(q, &w->que);
  }
  enque_dlm(q, '*', '*');
}

void RunParse(benchmark::State& state, bool try_every_row) {
  static const Table word_table(671, 1), phrase_table(358, 2), clause_table(103, 3);
  static const CompiledRuleTable word_rules(word_table.rows()), phrase_rules(phrase_table.rows()),
      clause_rules(clause_table.rows());
  CKernelEngine engine;
  initque(&engine.word_queue);
  BenchParser parser;
  parser.OpenParser(&engine);
  parser.word_rules = &word_rules;
  parser.phrase_rules = &phrase_rules;
  parser.clause_rules = &clause_rules;
  parser.try_every_row = try_every_row;
  BuildSentence(&engine.word_queue, static_cast<int>(state.range(0)), 7);
  for (auto _ : state) {
    parser.Parse('.', 0);
    benchmark::DoNotOptimize(parser.count);
  }
  state.counters["sentences/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  parser.CloseParser();
  clrtrans(&engine.word_queue);
}

void BM_ParseWithSkip(benchmark::State& state) { RunParse(state, false); }
void BM_ParseTryingEveryRow(benchmark::State& state) { RunParse(state, true); }

}  // namespace

BENCHMARK(BM_ParseWithSkip)->Arg(12)->Arg(40)->Arg(120);
BENCHMARK(BM_ParseTryingEveryRow)->Arg(12)->Arg(40)->Arg(120);

BENCHMARK_MAIN();
