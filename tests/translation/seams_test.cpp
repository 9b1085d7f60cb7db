// The generator frame that the translation engine joins.
#include <gtest/gtest.h>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "translation/generator/gener.h"

namespace {

TEST(GeneratorFrame, OpenCloseAndPasses) {
  CEnGener g;
  EXPECT_STREQ(g.lang, "EN");
  EXPECT_STREQ(g.code, " .");
  EXPECT_EQ(g.OpenGener(nullptr), 0);
  CKernelEngine engine;
  initque(&engine.word_queue);
  EXPECT_EQ(g.OpenGener(&engine), 1);
  EXPECT_EQ(g.PostGenerate(), nullptr);
  in_word* w = enque_word(&engine.word_queue, '?', "cat");
  g.Generate(3);
  EXPECT_EQ(g.mode, 3);
  EXPECT_EQ(g.PostGenerate(), w);
  g.CloseGener();
  EXPECT_EQ(g.is_open, 0);
  clrtrans(&engine.word_queue);
}

}  // namespace
