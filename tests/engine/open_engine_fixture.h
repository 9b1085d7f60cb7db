// A CEngine started as the program starts it (Init with a command line), in
// a scratch directory that serves as working, program and library
// directory, with the word buffers and, when asked, a dictionary made by
// the project's own compiler. Output goes to a file of the scratch
// directory, so tests read what the engine wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kernel/kernel_globals.h"
#include "platform/paths.h"
#include "tests/support/fake_console.h"
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/test_engine.h"

namespace qxtest {

class OpenEngine : public ::testing::Test {
 protected:
  // Lexicon lines ("word*tag[]translation") of the kind-'C' dictionary;
  // none means no dictionary.
  virtual std::vector<std::string> Lexicon() const { return {}; }
  virtual std::vector<std::string> Arguments() const { return {"-SE-"}; }

  void SetUp() override {
    ASSERT_TRUE(WriteFile(dir_ / "prefde.pre", "ab\nan\n"));
    ASSERT_TRUE(WriteFile(dir_ / "words.not", "\r\nxyz\r\n"));
    ASSERT_TRUE(WriteFile(dir_ / "changes.cha", "\r\ncolour=color\r\n"));
    std::vector<std::string> lexicon = Lexicon();
    if (!lexicon.empty()) {
      std::string text;
      for (const std::string& line : lexicon) text += line + "\n";
      ASSERT_TRUE(WriteFile(dir_ / "lexicon.txt", text));
      RunOptions options;
      options.args = {"compile", dir_ / "lexicon.txt", dir_ / "basedeen.dic", "--kind", "C", "--language",
                      "EN"};
      ASSERT_EQ(RunProgram(BinDir() + "/qxdict", options).status, 0);
    }
    saved_dir_ = platform::CurrentDirectory();
    ASSERT_TRUE(platform::ChangeDirectory(dir_.path().c_str()));
    setenv("QXBIN", dir_.path().c_str(), 1);
    unsetenv("QXLIB");
    unsetenv("QXTMP");
    g_help_requested = 0;
    qx_data_init(2);
    ASSERT_TRUE(engine_.Start(Arguments()));
    output_ = std::fopen((dir_ / "output.txt").c_str(), "w+");
    ASSERT_NE(output_, nullptr);
    engine_->output_file = output_;
    engine_->output_to_file = 1;
    // The sentence rules' answers (an unknown word's message, its voice and
    // pause) go to a recording console: nothing is played and nothing waits.
    engine_->context.answers = &answers_;
  }

  void TearDown() override {
    engine_.Stop();
    if (output_ != nullptr) std::fclose(output_);
    qx_data_free();
    unsetenv("QXBIN");
    platform::ChangeDirectory(saved_dir_.c_str());
  }

  qx::test::FakeConsole answers_;

  CEngine& engine() { return *engine_; }
  ENGINE_SETTINGS& settings() { return *engine_->settings; }

  // What the engine has written so far.
  std::string Written() {
    std::fflush(output_);
    return ReadFile(dir_ / "output.txt");
  }

  // Hands lines to the line handler as the readers do.
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::string copy = line;
      engine().HandleLine(copy.data(), static_cast<short>(copy.size()), 0);
    }
  }

  ScratchDir dir_;
  std::string saved_dir_;
  qx::test::TestEngine engine_;
  FILE* output_ = nullptr;
};

}  // namespace qxtest
