// Words per second through the whole pipeline of qacore: tokenizing, lookup
// on the shipped lexicon, the sentence rules, the correction, word-model and
// final passes and the generation, on real English prose (a license text
// that Debian ships). The answers' voices, pauses and the end-of-sentence key
// wait are switched off through the answer runtime's seam; the translations
// go to the null device. Run from the build's program directory data.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "tests/support/fake_console.h"
#include "tests/support/test_engine.h"

namespace {

constexpr char kProse[] = "/usr/share/common-licenses/GPL-3";

std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

void RunPipeline(benchmark::State& state, bool sentence_rules, bool late_passes) {
  const std::vector<std::string> lines = ReadLines(kProse);
  if (lines.empty()) {
    state.SkipWithError("the prose text is missing");
    return;
  }
  setenv("QXBIN", QX_BIN_DIR, 1);
  qx_data_init(2);
  qx::test::TestEngine engine;
  if (!engine.Start({"-SE-"})) {
    state.SkipWithError("the engine does not start");
    return;
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  engine->output_file = sink;
  engine->output_to_file = 1;
  // Answers print nowhere and never wait.
  qx::test::FakeConsole silent;
  silent.Quiet();
  engine->context.answers = &silent;
  if (!sentence_rules) engine->context.sentence_rules = nullptr;
  engine->context.late_passes = late_passes;

  std::int64_t words = 0;
  for (auto _ : state) {
    const std::int32_t before = engine->settings->run_counters.words;
    for (const std::string& line : lines) {
      std::string copy = line;
      engine->HandleLine(copy.data(), static_cast<short>(copy.size()), 0);
    }
    std::string blank = "\n";
    engine->HandleLine(blank.data(), 1, 0);
    words += engine->settings->run_counters.words - before;
  }
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  state.counters["words"] = benchmark::Counter(static_cast<double>(words) / state.iterations());

  engine.Stop();
  std::fclose(sink);
  qx_data_free();
}

// Everything: the sentence rules and the correction, word-model and final
// passes.
void BM_PipelineWithLatePasses(benchmark::State& state) { RunPipeline(state, true, true); }
void BM_PipelineWithSentenceRules(benchmark::State& state) { RunPipeline(state, true, false); }
void BM_PipelineWithoutSentenceRules(benchmark::State& state) { RunPipeline(state, false, false); }

}  // namespace

BENCHMARK(BM_PipelineWithLatePasses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineWithSentenceRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PipelineWithoutSentenceRules)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
