// Words looked up per second by the finder's word loop and model loop, on the
// project's English lexicon (compiled here from its source, three-letter
// index, read from the file) and a few paragraphs of ordinary English.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "tools/qxdict/dict_builder.h"
#include "translation/finder/de_finder.h"

#ifndef QX_LEXICON_SOURCE
#error "QX_LEXICON_SOURCE must name the lexicon's text source"
#endif

namespace {

// Ends with a period; besides letters and spaces it holds only periods, question marks, commas and
// apostrophes.
constexpr char kText[] =
    "The old man walked slowly down to the harbour every morning. He looked at the boats "
    "and talked with the fishermen about the weather, the prices of fish and the news from "
    "the town. Most of them had known him for many years. When the wind was strong he "
    "stayed at home and read his books, or he wrote long letters to his daughter, who was "
    "living in a large city far away. She was working as a teacher in a school near the "
    "river, and she often asked him to come and stay with her for a few weeks. He always "
    "answered that he would think about it. Where is the nearest station? What time does "
    "the train leave? I would like to buy two tickets for tomorrow. Can you tell me how "
    "much they cost? The children were playing in the garden while their parents were "
    "preparing dinner in the kitchen. It was getting dark, and the first stars appeared "
    "above the trees. Somebody had forgotten to close the gate, and the dog ran out into "
    "the street. Everybody started shouting and running after it, but it was much faster "
    "than they were. Finally it stopped in front of the baker's shop and waited there, "
    "happily wagging its tail.";

// Sentences as token lists: words and single punctuation marks.
std::vector<std::vector<std::string>> Sentences() {
  // Starts with one empty sentence so out.back() is always valid; each end mark opens the next
  // one.
  std::vector<std::vector<std::string>> out(1);
  std::string word;
  auto flush = [&] {
    if (!word.empty()) out.back().push_back(word);
    word.clear();
  };
  for (const char* p = kText; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Apostrophes stay inside words, so "baker's" is one token; any other character ends the
    // current word.
    if (std::isalpha(c) || c == '\'') {
      word += static_cast<char>(c);
    } else {
      flush();
      // An end mark closes the sentence without becoming a token; a comma is kept as its own
      // token, and spaces are dropped.
      if (c == '.' || c == '?' || c == '!') {
        out.emplace_back();
      } else if (c == ',') {
        out.back().push_back(",");
      }
    }
  }
  flush();
  // The final period opened an empty sentence, which is dropped here; e.g. "Go. Stop." gives [Go]
  // and [Stop], not a third empty list.
  if (out.back().empty()) out.pop_back();
  return out;
}

struct Setup {
  std::string dir;
  // engine.settings points here, so this must stay alive as long as the engine is used.
  std::unique_ptr<ENGINE_SETTINGS> settings = std::make_unique<ENGINE_SETTINGS>();
  CKernelEngine engine;
  CDeFinder finder;

  Setup() {
    char tmp[] = "/tmp/qxfinderbench-XXXXXX";
    if (mkdtemp(tmp) == nullptr) std::abort();
    dir = tmp;
    const qxdict::DictOptions options{.kind = std::string("C"),
                                      .language = std::string("EN"),
                                      .title = std::string(),
                                      .short_name = std::string(),
                                      .index_depth = 3,
                                      .alphabet = 26,
                                      .file_time = 0};
    std::string error;
    const std::string dic = dir + "/basedeen.dic";
    if (qxdict::CompileFile(QX_LEXICON_SOURCE, dic, options, &error) != 0) {
      std::fprintf(stderr, "%s\n", error.c_str());
      std::abort();
    }
    // The temporary stream is flushed and closed at the end of this statement, so the two-line
    // file is complete before the finder opens.
    std::ofstream(dir + "/prefde.pre") << "an\nauf\n";
    std::snprintf(settings->library_dir, sizeof settings->library_dir, "%s/", dir.c_str());
    engine.settings = settings.get();
    // The queue, the dictionary system and the dictionary are set up before the kernel and the
    // finder are initialized on this engine; any failure aborts.
    initque(&engine.word_queue);
    engine.dic_system = CreateDictionarySystem(1, "EN");
    if (dic_load(engine.dic_system, 1, dic.c_str(), 0) == nullptr) std::abort();
    qx_comm_init_kernel(&engine);
    if (!finder.OpenFinder(&engine)) std::abort();
  }

  // Undoes the constructor in reverse order: finder, queue, dictionary system, kernel, then the
  // two files, so that rmdir finds the directory empty.
  ~Setup() {
    finder.CloseFinder();
    clrtrans(&engine.word_queue);
    DestroyDictionarySystem(engine.dic_system);
    qx_comm_free_kernel();
    std::remove((dir + "/basedeen.dic").c_str());
    std::remove((dir + "/prefde.pre").c_str());
    rmdir(dir.c_str());
  }
};

void BM_WordLoop(benchmark::State& state) {
  // Built once on first call and reused by every run, so compiling the lexicon stays out of the
  // timing; destroyed at program exit.
  static Setup setup;
  const auto sentences = Sentences();
  int64_t words = 0;
  int64_t found = 0;
  for (auto _ : state) {
    for (const auto& tokens : sentences) {
      QUE_HEAD* q = &setup.engine.word_queue;
      // Each sentence is handled alone: the queue is cleared, then framed by a '*' delimiter
      // before the tokens and a '.' delimiter after them.
      clrtrans(q);
      enque_dlm(q, '*', 0);
      short pos = 0;
      for (const std::string& t : tokens) {
        in_word* w = t == "," ? enque_dlm(q, ',', 0) : enque_word(q, '?', t.c_str());
        w->pos = pos;
        // Offsets assume one space after each token; e.g. "The old man" gives positions 0, 4 and
        // 8.
        pos = static_cast<short>(pos + t.size() + 1);
        if (t != ",") ++words;
      }
      enque_dlm(q, '.', '*');
      setup.finder.FindWords(0, nullptr);
      setup.finder.FindWordsw(0, nullptr);
      for (QUE* n = q->head; n != nullptr; n = n->next) {
        in_word* w = wrd_from_que(n);
        // A word counts as found when its node has kind 'W' and a status above 1; commas and the
        // two frame delimiters are not counted in words.
        if (w->kind == 'W' && w->status > 1) ++found;
      }
    }
  }
  // words sums over all iterations; kIsRate divides it by the elapsed time to give words per
  // second.
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  // Percentage of words found, e.g. 270 of 300 gives 90; zero when no word was counted.
  state.counters["found%"] = words > 0 ? 100.0 * static_cast<double>(found) / static_cast<double>(words) : 0;
}
BENCHMARK(BM_WordLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
