// The parser and generator frames that the translation engine joins.
#include <gtest/gtest.h>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "translation/generator/gener.h"
#include "translation/parser/parser.h"

namespace {

TEST(ParserFrame, OpenCloseAndParse) {
  CEnRuleParser p;
  EXPECT_EQ(p.OpenParser(nullptr), 1);  // binds nothing
  EXPECT_EQ(p.is_open, 0);
  p.Parse('?', 0);  // not open: does nothing
  EXPECT_EQ(p.final_char, '?');

  CKernelEngine engine;
  initque(&engine.word_queue);
  ASSERT_EQ(p.OpenParser(&engine), 1);
  EXPECT_EQ(p.is_open, 1);
  EXPECT_NE(p.tags, nullptr);
  EXPECT_EQ(p.queue, &engine.word_queue);
  p.Parse('\n', 0);
  p.ApplySegmentRules();
  QUE* q = nullptr;
  short pos = 0;
  EXPECT_EQ(p.DetectBullet(&q, &pos), 0);
  p.CloseParser();
  EXPECT_EQ(p.is_open, 0);
  EXPECT_EQ(p.tags, nullptr);
}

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
