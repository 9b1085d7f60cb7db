// An English generator bound to a stand-in engine, with a form dictionary
// compiled at test time by the project's own compiler, and helpers to build
// the words of a sentence as the lookup leaves them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/labels.h"
#include "kernel/word.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"
#include "translation/generator/gener.h"

namespace qxtest {

class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() : settings_(std::make_unique<ENGINE_SETTINGS>()) {
    engine_.settings = settings_.get();
    initque(&engine_.word_queue);
    engine_.topic_list = reinterpret_cast<char*>(settings_->topic_lists[1]);
    qx_comm_init_kernel(&engine_);
    gen_.OpenGener(&engine_);
  }

  ~GeneratorTest() override {
    gen_.CloseGener();
    clrtrans(&engine_.word_queue);
    if (engine_.dic_system != nullptr) DestroyDictionarySystem(engine_.dic_system);
    qx_comm_free_kernel();
  }

  // The English forms the generator asks for ("go*Vgo2went3goes4going"), as
  // a dictionary of kind 'G'.
  void LoadForms(const std::string& source) { LoadDictionary("forms", source, "G", "EN"); }

  // A lexicon of kind 'C' in the given language, as the finder reads: the
  // shipped one says ENEN, English into English, which makes the output
  // English; any other keeps the generator as written for other target
  // languages. Its articles do not matter to the generator.
  void UseLexicon(const std::string& language) { LoadDictionary("lexicon", "a*T[]Ta\n", "C", language); }

  void DropDictionaries() {
    if (engine_.dic_system != nullptr) DestroyDictionarySystem(engine_.dic_system);
    engine_.dic_system = nullptr;
    gen_.OpenGener(&engine_);
  }

  void LoadDictionary(const std::string& name, const std::string& source, const std::string& kind,
                      const std::string& language) {
    if (engine_.dic_system == nullptr) engine_.dic_system = CreateDictionarySystem(1, "EN");
    ASSERT_NE(engine_.dic_system, nullptr);
    std::string src = dir_ / (name + ".txt");
    std::string out = dir_ / (name + ".dic");
    ASSERT_TRUE(WriteFile(src, source));
    qxdict::DictOptions options;
    options.kind = kind;
    options.language = language;
    std::string error;
    ASSERT_EQ(qxdict::CompileFile(src, out, options, &error), 0) << error;
    ASSERT_NE(dic_load(engine_.dic_system, 1, out.c_str(), 0), nullptr);
    gen_.OpenGener(&engine_);
  }

  // Labels on, with both label tables of the engine.
  void UseLabels() {
    settings_->use_labels = 1;
    for (int t = 0; t < 2; ++t) {
      label_tables_[t].assign(kLabelTableSize, LABEL_ITEM{});
      engine_.label_tables[t] = label_tables_[t].data();
      engine_.label_counts[t] = 0;
    }
  }

  // A sentence: the opening bound, then the words (appended with Add), then
  // Close for the closing bound.
  void Open() {
    clrtrans(&engine_.word_queue);
    enque_dlm(&engine_.word_queue, '*', '*');
  }
  // A word as the lookup leaves it: tag and dictionary letter, translation,
  // status 3; the token's text only when given.
  in_word* Add(char tag, const char* tran, const char* text = "") {
    in_word* w = enque_word(&engine_.word_queue, static_cast<unsigned char>(tag), tran);
    w->prev_tag = w->egram_code = static_cast<uint8_t>(tag);
    w->status = 3;
    w->hash_num = 0;
    std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", tran);
    std::snprintf(w->text, sizeof w->text, "%s", text);
    return w;
  }
  void Close() { enque_dlm(&engine_.word_queue, '.', '*'); }

  // A typed word as the lookup leaves it: the readings of its article
  // ("Vbuild/Nbuilding", each behind its letter, forms after digit markers)
  // as its translation, the typed text, and the base form of an inflected
  // word (text2). The tag is the rows' reading; egram_code the article's
  // own letter. The generator's two passes split the readings into variants
  // and choose one, as in a run.
  in_word* AddFound(char tag, char letter, const char* readings, const char* typed,
                    const char* base = nullptr) {
    in_word* w = Add(tag, readings, typed);
    w->egram_code = static_cast<uint8_t>(letter);
    if (base != nullptr) w->text2 = qx::copy_word_text(base);
    return w;
  }

  // Both passes of the generator over the sentence, as a run makes them.
  void Generate() {
    gen_.Generate(0);
    gen_.PostGenerate();
  }

  static std::vector<std::string> Alternatives(const in_word* w) {
    std::vector<std::string> out;
    for (const in_word* a = w->alts; a != nullptr; a = a->alts) out.emplace_back(a->tran);
    return out;
  }

  ScratchDir dir_;
  std::unique_ptr<ENGINE_SETTINGS> settings_;
  CKernelEngine engine_;
  CEnGener gen_;
  std::vector<LABEL_ITEM> label_tables_[2];
};

}  // namespace qxtest
