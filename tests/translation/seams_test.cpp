// The parser frame that the translation engine joins.
#include <gtest/gtest.h>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "translation/parser/parser.h"

namespace {

TEST(ParserFrame, OpenCloseAndParse) {
  CEnRuleParser p;
  EXPECT_EQ(p.OpenParser(nullptr), 1);  // binds nothing
  EXPECT_EQ(p.is_open, 0);
  p.Parse('?', 0);  // not open: does nothing
  // Parse records the character in final_char even on a closed parser.
  EXPECT_EQ(p.final_char, '?');

  CKernelEngine engine;
  // The word queue is initialised before opening because the open parser keeps the queue's
  // address.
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
  // CloseParser releases tags and leaves the parser closed, the same state that
  // OpenParser(nullptr) left.
  p.CloseParser();
  EXPECT_EQ(p.is_open, 0);
  EXPECT_EQ(p.tags, nullptr);
}

}  // namespace
