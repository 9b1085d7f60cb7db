// A finder bound to a stand-in engine with dictionaries compiled at test
// time by the project's own compiler, and helpers to build a sentence queue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/listfile.h"
#include "kernel/word.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"
#include "translation/finder/de_finder.h"

namespace qxtest {

constexpr char kDefaultPrefde[] = "an\nauf\nzusammen\n";

class FinderTest : public ::testing::Test {
 protected:
  FinderTest() : settings_(std::make_unique<ENGINE_SETTINGS>()) {
    engine_.settings = settings_.get();
    initque(&engine_.word_queue);
    std::string lib = dir_.path() + "/";
    std::snprintf(settings_->library_dir, sizeof settings_->library_dir, "%s", lib.c_str());
  }

  ~FinderTest() override {
    finder_.CloseFinder();
    clrtrans(&engine_.word_queue);
    delete engine_.prefix_list;
    if (engine_.dic_system != nullptr) DestroyDictionarySystem(engine_.dic_system);
    qx_comm_free_kernel();
  }

  // Compiles each source into a kind-'C' English dictionary, loads them in
  // the given order and opens the finder with prefde as "prefde.pre".
  void Open(const std::vector<std::string>& sources, const std::string& prefde = kDefaultPrefde) {
    engine_.dic_system = CreateDictionarySystem(1, "EN");
    ASSERT_NE(engine_.dic_system, nullptr);
    for (size_t i = 0; i < sources.size(); ++i) {
      std::string src = dir_ / ("d" + std::to_string(i) + ".txt");
      std::string out = dir_ / ("d" + std::to_string(i) + ".dic");
      ASSERT_TRUE(WriteFile(src, sources[i]));
      qxdict::DictOptions options;
      options.kind = "C";
      options.language = "EN";
      std::string error;
      ASSERT_EQ(qxdict::CompileFile(src, out, options, &error), 0) << error;
      ASSERT_NE(dic_load(engine_.dic_system, static_cast<short>(i + 1), out.c_str(), 0), nullptr);
    }
    ASSERT_TRUE(WriteFile(dir_ / "prefde.pre", prefde));
    qx_comm_init_kernel(&engine_);
    ASSERT_EQ(finder_.OpenFinder(&engine_), 1);
  }

  // The engine's own prefix list ("prefdeen.pre").
  void SetEnginePrefixes(const std::string& text) {
    ASSERT_TRUE(WriteFile(dir_ / "prefdeen.pre", text));
    engine_.prefix_list = new CListFile();
    ASSERT_EQ(engine_.prefix_list->Load((dir_ / "prefdeen.pre").c_str(), nullptr), 0);
  }

  // Opening delimiter, one word record per token, closing delimiter (spacing
  // '*'). Positions count one blank between tokens.
  void Sentence(const std::vector<std::string>& tokens) {
    clrtrans(&engine_.word_queue);
    enque_dlm(&engine_.word_queue, '*', 0);
    short pos = 0;
    for (const std::string& t : tokens) {
      in_word* w = enque_word(&engine_.word_queue, '?', t.c_str());
      w->pos = pos;
      pos = static_cast<short>(pos + t.size() + 1);
    }
    in_word* end = enque_dlm(&engine_.word_queue, '.', '*');
    end->pos = pos;
  }

  void Lookup() {
    finder_.FindWords(0, nullptr);
    finder_.FindWordsw(0, nullptr);
  }

  // The records between the two delimiters.
  std::vector<in_word*> Words() {
    std::vector<in_word*> out;
    for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) out.push_back(wrd_from_que(q));
    if (out.size() >= 2) {
      out.erase(out.begin());
      out.pop_back();
    }
    return out;
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (in_word* w : Words()) out.emplace_back(w->text);
    return out;
  }

  in_word* Word(size_t i) {
    auto words = Words();
    return i < words.size() ? words[i] : nullptr;
  }

  ScratchDir dir_;
  std::unique_ptr<ENGINE_SETTINGS> settings_;
  CKernelEngine engine_;
  CDeFinder finder_;
};

}  // namespace qxtest
