/*
 * Tests CDeEnEngine against a kernel engine that the fixture builds: it compiles a two-entry
 * dictionary into a scratch directory, loads it, and binds the settings and word queue.
 * RecordingEngine logs each overridden pipeline step and then calls the real one, so the tests can
 * check the order in which Translate runs them. It can also count its own destructions. The other
 * tests check how OpenEngine opens the CGener, CParser and CFinder parts, what a missing prefix
 * file does, reopening, and opening a part with no engine.
 */
#include "translation/de_en_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"

namespace {

// Records the order of the pipeline's steps while running the real ones.
class RecordingEngine : public CDeEnEngine {
 public:
  // The calls vector must outlive the engine. Passing a null destroyed pointer turns destruction
  // counting off.
  explicit RecordingEngine(std::vector<std::string>* calls, int* destroyed = nullptr)
      : calls_(calls), destroyed_(destroyed) {}
  ~RecordingEngine() override {
    // Counting here shows whether a delete through a base pointer reached this most-derived
    // destructor.
    if (destroyed_ != nullptr) ++*destroyed_;
  }
  short FindWords(short mode, QUE_HEAD* q) override {
    calls_->push_back("FindWords");
    return CDeEnEngine::FindWords(mode, q);
  }
  short FindWordsw(short mode, QUE_HEAD* q) override {
    calls_->push_back("FindWordsw");
    return CDeEnEngine::FindWordsw(mode, q);
  }
  void Parse(short final_char, short arg2) override {
    // The final character goes into the log, so Translate('.') appears as "Parse .".
    calls_->push_back("Parse " + std::string(1, static_cast<char>(final_char)));
    CDeEnEngine::Parse(final_char, arg2);
  }
  void Generate(short mode) override {
    calls_->push_back("Generate");
    CDeEnEngine::Generate(mode);
  }
  void ApplySegmentRules() override {
    calls_->push_back("ApplySegmentRules");
    CDeEnEngine::ApplySegmentRules();
  }
  in_word* PostGenerate() override {
    calls_->push_back("PostGenerate");
    return CDeEnEngine::PostGenerate();
  }

 private:
  std::vector<std::string>* calls_;
  int* destroyed_;
};

class DeEnEngineTest : public ::testing::Test {
 protected:
  // Members are built in declaration order (dir_, settings_, engine_) and destroyed in reverse, so
  // settings_ outlives the raw pointer that engine_ keeps to it.
  DeEnEngineTest() : settings_(std::make_unique<ENGINE_SETTINGS>()) {
    engine_.settings = settings_.get();
    initque(&engine_.word_queue);
    // Points the library directory at the scratch directory, where WritePrefixFile puts
    // prefde.pre. Without that file the finder's open fails.
    std::snprintf(settings_->library_dir, sizeof settings_->library_dir, "%s/", dir_.path().c_str());
    engine_.dic_system = CreateDictionarySystem(1, "EN");
    std::string src = dir_ / "base.txt", out = dir_ / "base.dic";
    // The tests rely only on cat coming back tagged 'N' and sleeps tagged 'V'.
    qxtest::WriteFile(src, "cat*N[]Ncat\nsleeps*V[]Vsleep\\sleep\\\n");
    qxdict::DictOptions options;
    options.kind = "C";
    options.language = "EN";
    std::string error;
    // EXPECT rather than ASSERT, because fatal assertions cannot be used in a constructor. A
    // failure is reported and setup goes on.
    EXPECT_EQ(qxdict::CompileFile(src, out, options, &error), 0) << error;
    EXPECT_NE(dic_load(engine_.dic_system, 1, out.c_str(), 0), nullptr);
  }
  ~DeEnEngineTest() override {
    clrtrans(&engine_.word_queue);
    DestroyDictionarySystem(engine_.dic_system);
    qx_comm_free_kernel();
  }

  void WritePrefixFile() { ASSERT_TRUE(qxtest::WriteFile(dir_ / "prefde.pre", "an\nauf\n")); }

  // "* The cat sleeps ." as the tokenizer queues it.
  void Sentence() {
    // The resulting queue indices are 0 '*', 1 The, 2 cat, 3 sleeps, 4 '.'. Each word starts with
    // tag '?' until lookup sets it.
    enque_dlm(&engine_.word_queue, '*', 0);
    for (const char* t : {"The", "cat", "sleeps"}) enque_word(&engine_.word_queue, '?', t);
    enque_dlm(&engine_.word_queue, '.', '*');
  }

  // Follows i links from the head and returns null if the queue is shorter. Word(0) is the opening
  // delimiter.
  in_word* Word(int i) {
    QUE* q = engine_.word_queue.head;
    for (int k = 0; k < i && q != nullptr; ++k) q = q->next;
    return q != nullptr ? wrd_from_que(q) : nullptr;
  }

  qxtest::ScratchDir dir_;
  std::unique_ptr<ENGINE_SETTINGS> settings_;
  CKernelEngine engine_;
};

TEST_F(DeEnEngineTest, TranslateRunsTheWholePipelineInOrder) {
  WritePrefixFile();
  std::vector<std::string> calls;
  RecordingEngine engine(&calls);
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  // The part is qualified because each base part carries its own is_open.
  EXPECT_EQ(engine.CDeEnEngine::is_open, 1);
  Sentence();
  engine.Translate('.', 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"FindWords", "FindWordsw", "Parse .", "Generate",
                                             "ApplySegmentRules", "PostGenerate"}));
  // The lookup really ran over the engine's word queue.
  EXPECT_EQ(Word(2)->tag, 'N');
  EXPECT_EQ(Word(3)->tag, 'V');
  engine.CloseEngine();
  EXPECT_EQ(engine.CDeEnEngine::is_open, 0);
}

TEST_F(DeEnEngineTest, WithoutParsingOnlyLookupModelsAndGenerationRun) {
  WritePrefixFile();
  // With no_parse set, Parse, ApplySegmentRules and PostGenerate are all skipped.
  settings_->no_parse = 1;
  std::vector<std::string> calls;
  RecordingEngine engine(&calls);
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  Sentence();
  engine.Translate('\n', 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"FindWords", "FindWordsw", "Generate"}));
}

TEST_F(DeEnEngineTest, AFinderWithoutPrefixFileFailsTheOpenAndLeavesEarlierPartsOpen) {
  CDeEnEngine engine;
  // The parts open in order, so CGener and CParser stay open after the finder fails, and the
  // engine as a whole reports 0.
  EXPECT_EQ(engine.OpenEngine(&engine_), 0);
  EXPECT_EQ(engine.CDeEnEngine::is_open, 0);
  EXPECT_EQ(engine.CGener::is_open, 1);
  EXPECT_EQ(engine.CParser::is_open, 1);
  EXPECT_EQ(engine.CFinder::is_open, 0);
  // Reopening an open engine closes it first.
  WritePrefixFile();
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  // A second open of an already open engine still returns 1.
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  EXPECT_EQ(engine.CFinder::is_open, 1);
}

TEST_F(DeEnEngineTest, ForwardersAndParadigm) {
  WritePrefixFile();
  CDeEnEngine engine;
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  EXPECT_EQ(engine._GetParadigm(1, 2, "cat", 3, 4, nullptr), -1);
  Sentence();
  in_word* prev = Word(1);
  in_word* cat = Word(2);
  // prev is the word before cat, index 1 ("The").
  engine._FindWord(0, cat, &prev);
  EXPECT_EQ(cat->tag, 'N');
  QUE* tokens = nullptr;
  short pos = 0;
  EXPECT_EQ(engine._ParseBullets(&tokens, &pos), 0);
}

TEST_F(DeEnEngineTest, DeletingThroughAnyPartDestroysTheWholeEngineOnce) {
  std::vector<std::string> calls;
  int destroyed = 0;
  // Each delete goes through a different base pointer and must reach RecordingEngine's destructor
  // exactly once.
  CParser* parser_part = new RecordingEngine(&calls, &destroyed);
  delete parser_part;
  EXPECT_EQ(destroyed, 1);
  CFinder* finder_part = new RecordingEngine(&calls, &destroyed);
  delete finder_part;
  EXPECT_EQ(destroyed, 2);
}

TEST_F(DeEnEngineTest, EveryPartOpenedWithoutAnEngineIsClosedAndUnbound) {
  WritePrefixFile();
  CDeEnEngine engine;
  ASSERT_EQ(engine.OpenEngine(&engine_), 1);
  // Each part, bound before, is reopened with no engine: it closes and
  // forgets the earlier binding. The results keep their own forms.
  EXPECT_EQ(engine.OpenGener(nullptr), 0);
  EXPECT_EQ(engine.OpenParser(nullptr), 1);
  EXPECT_EQ(engine.OpenFinder(nullptr), 0);
  // The cast goes through each part first because each part holds its own CEngineBinding. A direct
  // cast from the engine would be ambiguous.
  for (const CEngineBinding* part : {static_cast<const CEngineBinding*>(static_cast<CGener*>(&engine)),
                                     static_cast<const CEngineBinding*>(static_cast<CParser*>(&engine)),
                                     static_cast<const CEngineBinding*>(static_cast<CFinder*>(&engine))}) {
    EXPECT_EQ(part->is_open, 0);
    EXPECT_EQ(part->engine, nullptr);
    EXPECT_EQ(part->settings, nullptr);
    EXPECT_EQ(part->dicsys, nullptr);
    EXPECT_EQ(part->queue, nullptr);
  }
}

}  // namespace
