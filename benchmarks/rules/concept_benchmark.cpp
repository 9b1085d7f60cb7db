// Concept-table evaluations per second: the whole table for one asked word,
// for a known verb form, a noun with class bits and a word in no entry.
#include <benchmark/benchmark.h>

#include <cstring>

#include "kernel/word.h"
#include "rules/meaning/concept_table.h"

namespace {

in_word Word(const char* text, char tag) {
  in_word w{};
  std::strncpy(w.text, text, sizeof w.text - 1);
  w.len = static_cast<int16_t>(std::strlen(w.text));
  w.tag = static_cast<uint8_t>(tag);
  w.person = 3;
  w.tran = w.tran_buf;
  return w;
}

void Evaluate(benchmark::State& state, in_word word) {
  in_word next = Word("?", '?');
  qx::concepts::ConceptLinesFor(word, &next);  // compiles the table once
  for (auto _ : state) {
    auto lines = qx::concepts::ConceptLinesFor(word, &next);
    benchmark::DoNotOptimize(lines.data());
  }
}

void BM_VerbForm(benchmark::State& state) { Evaluate(state, Word("caught", 'V')); }
void BM_ClassNoun(benchmark::State& state) {
  in_word w = Word("advocate", 'N');
  w.egram.w[1] |= 1u << 10;
  w.egram.w[2] |= 1u << 17;
  Evaluate(state, w);
}
void BM_UnknownWord(benchmark::State& state) { Evaluate(state, Word("zzyzxq", '#')); }

BENCHMARK(BM_VerbForm);
BENCHMARK(BM_ClassNoun);
BENCHMARK(BM_UnknownWord);

}  // namespace

BENCHMARK_MAIN();
