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
#include "rules/answer_output.h"
#include "rules/sentence_rules.h"
#include "translation/parser/parser.h"

namespace {

constexpr char kProse[] = "/usr/share/common-licenses/GPL-3";

// Answers print nowhere and never wait.
class SilentAnswerIo : public qx::rules::AnswerIo {
 public:
  void Print(std::string_view) override {}
  void PlayVoice(const char*) override {}
  void Pause(int) override {}
  bool ReadLine(char*, std::size_t) override { return false; }
  std::time_t Now() override { return 0; }
  void WaitKey() override {}
};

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
  std::string a0 = "qacore", a1 = "-SE-";
  char* argv[] = {a0.data(), a1.data(), nullptr};
  auto engine = std::make_unique<CEngine>(2, argv);
  if (engine->Init(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) == -1) {
    state.SkipWithError("the engine does not start");
    return;
  }
  std::FILE* sink = std::fopen("/dev/null", "w");
  engine->output_file = sink;
  engine->output_to_file = 1;
  SilentAnswerIo silent;
  qx::rules::AnswerIo* previous = qx::rules::SetAnswerIo(&silent);
  if (!sentence_rules) SetSentenceRulePass(nullptr);
  SetLateParserPasses(late_passes);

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

  SetLateParserPasses(false);
  qx::rules::InstallSentenceRules();
  qx::rules::SetAnswerIo(previous);
  engine->output_file = nullptr;
  engine->output_to_file = 0;
  engine->Term();
  engine.reset();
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
