// Exact lookups per second in a dictionary of 150,000 headwords read from the
// file (the finder's case): hits and misses, two- and three-letter index,
// each through the groups' line indexes (second argument 1) and by scanning
// the read windows (0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"
#include "kernel/kernel_globals.h"
#include "kernel/run_context.h"
#include "tools/qxdict/dict_builder.h"
#include "tools/qxdict/synthetic_source.h"

namespace {

constexpr size_t kHeadwords = 150000;

struct Fixture {
  std::vector<std::string> hits;
  std::vector<std::string> misses;
  std::string paths[2];  // two- and three-letter index

  Fixture() {
    hits = qxdict::SyntheticHeadwords(kHeadwords, 7);
    std::vector<qxdict::ArticleLine> lines;
    uint32_t variant = 0;
    for (const std::string& w : hits) lines.push_back({qxdict::SyntheticArticle(w, ++variant), variant});
    std::unordered_set<std::string> known(hits.begin(), hits.end());
    qxdict::SyntheticRandom random(99);
    while (misses.size() < 20000) {
      std::string word = random.Word(1, 12);
      if (!known.count(word)) misses.push_back(std::move(word));
    }
    qxdict::SyntheticRandom shuffle(5);
    for (size_t n = hits.size(); n > 1; --n) std::swap(hits[n - 1], hits[shuffle.Below(n)]);
    char dir[] = "/tmp/qxbench-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    for (int depth : {2, 3}) {
      qxdict::DictOptions options{"C", "EN", "benchmark", "bench", depth, 26, 0};
      std::string error, image;
      if (!qxdict::CheckOptions(&options).empty() ||
          !qxdict::BuildDictionary(lines, options, "bench", &image, &error))
        std::abort();
      paths[depth - 2] = std::string(dir) + "/bench" + std::to_string(depth) + ".dic";
      if (!qxdict::WriteFileAtomically(paths[depth - 2], image, &error)) std::abort();
    }
  }
  ~Fixture() {
    for (const std::string& p : paths) std::remove(p.c_str());
    std::remove(paths[0].substr(0, paths[0].rfind('/')).c_str());
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void Lookups(benchmark::State& state, const std::vector<std::string>& words, bool expect_found) {
  qx::DicPtr dic(dicopen(Data().paths[state.range(0) - 2].c_str(), 0));
  if (!dic) {
    state.SkipWithError("dictionary does not open");
    return;
  }
  // The searches of this engine's run use the line indexes or not.
  CKernelEngine engine;
  qx::KernelRunContext context;
  context.use_line_index = state.range(1) != 0;
  engine.run_context = &context;
  CKernelEngine* const outer = g_kernel_engine;
  g_kernel_engine = &engine;
  // Every group is searched once before the timing, so the figures show
  // lookups with the line indexes built.
  for (const std::string& word : words) benchmark::DoNotOptimize(dicfind(dic.get(), word.c_str(), 0));
  size_t n = 0, wrong = 0;
  for (auto _ : state) {
    const char* line = dicfind(dic.get(), words[n].c_str(), 0);
    if ((line != nullptr) != expect_found) ++wrong;
    benchmark::DoNotOptimize(line);
    if (++n == words.size()) n = 0;
  }
  g_kernel_engine = outer;
  if (wrong) state.SkipWithError("a lookup gave the wrong answer");
  state.SetItemsProcessed(state.iterations());
}

void BM_ExactLookupHit(benchmark::State& state) { Lookups(state, Data().hits, true); }
void BM_ExactLookupMiss(benchmark::State& state) { Lookups(state, Data().misses, false); }

BENCHMARK(BM_ExactLookupHit)->ArgsProduct({{2, 3}, {1, 0}});
BENCHMARK(BM_ExactLookupMiss)->ArgsProduct({{2, 3}, {1, 0}});

}  // namespace

BENCHMARK_MAIN();
