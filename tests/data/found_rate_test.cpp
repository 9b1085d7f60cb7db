// The found rate of the shipped lexicon on real English prose, through the
// program's own finder: the text is cut into sentences of word records as
// the tokenizer makes them, the finder looks every word up in basedeen.dic,
// and a word counts as unknown as the run statistics count it (a word whose
// status stays below 2, other than numbers and '#' words).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/listfile.h"
#include "kernel/word.h"
#include "tests/support/files.h"
#include "translation/finder/de_finder.h"

namespace {

// A license text shipped by Debian's base-files package: plain English prose
// of about 5,600 words.
constexpr char kProse[] = "/usr/share/common-licenses/GPL-3";

bool IsPunct(unsigned char c) { return std::ispunct(c) && c != '\'' && c != '-' && c != '/'; }

// Cuts a text into sentences of word parts the way the tokenizer counts
// words: punctuation stripped from both ends, numbers and tokens mixing
// letters with digits or other characters left out (they are not words).
std::vector<std::vector<std::string>> Sentences(const std::string& text) {
  std::vector<std::vector<std::string>> out(1);
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::string token = text.substr(start, i - start);
    bool ends_sentence = !token.empty() && std::string(".?!;:").find(token.back()) != std::string::npos;
    size_t b = 0, e = token.size();
    while (b < e && IsPunct(token[b])) ++b;
    while (e > b && (IsPunct(token[e - 1]) || token[e - 1] == '\'')) --e;
    std::string word = token.substr(b, e - b);
    bool is_word = !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
    for (unsigned char c : word) {
      if (!std::isalpha(c) && c != '\'' && c != '-' && c != '/') is_word = false;
    }
    if (is_word) out.back().push_back(word);
    if (ends_sentence && !out.back().empty()) out.emplace_back();
  }
  return out;
}

class FoundRateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_ = std::make_unique<ENGINE_SETTINGS>();
    engine_.settings = settings_.get();
    initque(&engine_.word_queue);
    std::string lib = qxtest::BinDir() + "/";
    std::snprintf(settings_->library_dir, sizeof settings_->library_dir, "%s", lib.c_str());
    engine_.dic_system = CreateDictionarySystem(1, "EN");
    ASSERT_NE(engine_.dic_system, nullptr);
    ASSERT_NE(dic_load(engine_.dic_system, 1, (lib + "basedeen.dic").c_str(), 0), nullptr);
    engine_.prefix_list = new CListFile();
    ASSERT_EQ(engine_.prefix_list->Load((lib + "prefdeen.pre").c_str(), nullptr), 0);
    qx_comm_init_kernel(&engine_);
    ASSERT_EQ(finder_.OpenFinder(&engine_), 1) << "the finder needs prefde.pre beside the program";
  }

  void TearDown() override {
    finder_.CloseFinder();
    clrtrans(&engine_.word_queue);
    delete engine_.prefix_list;
    if (engine_.dic_system != nullptr) DestroyDictionarySystem(engine_.dic_system);
    qx_comm_free_kernel();
  }

  // Looks one sentence up; returns the unknown words.
  std::vector<std::string> LookUp(const std::vector<std::string>& words) {
    clrtrans(&engine_.word_queue);
    enque_dlm(&engine_.word_queue, '*', 0);
    short pos = 0;
    for (const std::string& t : words) {
      in_word* w = enque_word(&engine_.word_queue, '?', t.c_str());
      w->pos = pos;
      pos = static_cast<short>(pos + t.size() + 1);
    }
    enque_dlm(&engine_.word_queue, '.', '*');
    finder_.FindWords(0, nullptr);
    finder_.FindWordsw(0, nullptr);
    std::vector<std::string> unknown;
    for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) {
      in_word* w = wrd_from_que(q);
      if (w->kind == 'W' && w->status < 2 && w->tag != 'H' && w->tag != '#') unknown.emplace_back(w->text);
    }
    return unknown;
  }

  std::unique_ptr<ENGINE_SETTINGS> settings_;
  CKernelEngine engine_;
  CDeFinder finder_;
};

TEST_F(FoundRateTest, LicenseProseIsFoundAtLeastNinetySevenPercent) {
  if (!qxtest::FileExists(kProse)) GTEST_SKIP() << kProse << " is not installed";
  long words = 0, unknown = 0;
  std::map<std::string, int> missing;
  for (const auto& sentence : Sentences(qxtest::ReadFile(kProse))) {
    if (sentence.empty()) continue;
    words += static_cast<long>(sentence.size());
    for (const std::string& w : LookUp(sentence)) {
      ++unknown;
      ++missing[w];
    }
  }
  ASSERT_GE(words, 5000);
  double rate = 100.0 * static_cast<double>(words - unknown) / static_cast<double>(words);
  std::string list;
  for (const auto& [w, n] : missing) list += " " + w + (n > 1 ? "(" + std::to_string(n) + ")" : "");
  RecordProperty("found_rate", std::to_string(rate));
  std::printf("words %ld, found %ld (%.1f%%)\n", words, words - unknown, rate);
  EXPECT_GE(rate, 97.0) << "unknown:" << list;
}

// Inflected forms and words the finder reaches only through its own steps.
TEST_F(FoundRateTest, InflectedAndDerivedFormsAreFound) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(LookUp({"The", "children", "were", "running", "and", "walked", "happier"}), Words{});
  EXPECT_EQ(LookUp({"He", "didn't", "know", "what's", "unreadable"}), Words{});
  EXPECT_EQ(LookUp({"well-known", "programmer's", "rewritten"}), Words{});
  EXPECT_EQ(LookUp({"Zqwxv"}), Words{"Zqwxv"});
}

}  // namespace
