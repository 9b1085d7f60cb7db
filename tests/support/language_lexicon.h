// A dictionary system holding one small lexicon of kind 'C' in a given
// language, compiled at test time by the project's own compiler. The
// language pair ENEN (English into English), which the shipped lexicon
// says, switches the rows and the generator to English output; any other
// language, or no lexicon, keeps them as written for other target
// languages. Rule tests bind it to their engine to run a row both ways.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kernel/dic_system.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"

namespace qxtest {

class LanguageLexicon {
 public:
  explicit LanguageLexicon(const std::string& language) : system_(CreateDictionarySystem(1, "EN")) {
    const std::string source = dir_ / "lexicon.txt";
    const std::string compiled = dir_ / "lexicon.dic";
    EXPECT_TRUE(WriteFile(source, "a*T[]Ta\n"));
    qxdict::DictOptions options;
    options.kind = "C";
    options.language = language;
    std::string error;
    EXPECT_EQ(qxdict::CompileFile(source, compiled, options, &error), 0) << error;
    EXPECT_NE(dic_load(system_, 1, compiled.c_str(), 0), nullptr) << language;
  }
  ~LanguageLexicon() { DestroyDictionarySystem(system_); }
  LanguageLexicon(const LanguageLexicon&) = delete;
  LanguageLexicon& operator=(const LanguageLexicon&) = delete;

  DIC_SYSTEM* system() const { return system_; }

 private:
  ScratchDir dir_;
  DIC_SYSTEM* system_;
};

}  // namespace qxtest
