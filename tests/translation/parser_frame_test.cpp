// The parser frame: opening, Parse, the word array and its builds, the meta
// bracket masks and the list edits.
#include <gtest/gtest.h>

#include <string>

#include "tests/translation/parser_fixture.h"

namespace {

using qxtest::ParserTest;

// Counts the passes Parse runs and hands back a chosen sentence result.
class CountingParser : public CEnRuleParser {
 public:
  short ApplySentenceRules() override {
    ++sentence;
    return result;
  }
  short ApplyCorrectionRules() override { return order += "c", 1; }
  short ApplyWordModels() override { return order += "m", 1; }
  short ApplyFinalRules() override { return order += "f", 1; }

  short result = 1;
  int sentence = 0;
  std::string order;
};

TEST(ParserOpen, ANullEngineBindsNothingAndParseDoesNothing) {
  CountingParser p;
  EXPECT_EQ(p.OpenParser(nullptr), 1);
  EXPECT_EQ(p.is_open, 0);
  p.Parse('?', 0);
  EXPECT_EQ(p.final_char, '?');
  EXPECT_EQ(p.sentence, 0);
  EXPECT_EQ(p.RebuildWords(), 0);
  QUE* q = nullptr;
  short pos = 0;
  EXPECT_EQ(p.DetectBullet(&q, &pos), 0);
  p.ApplySegmentRules();
}

TEST(ParserOpen, LaterPassesRunOnlyAfterASentenceResultOfOne) {
  CKernelEngine engine;
  initque(&engine.word_queue);
  for (short result : {0, 2, -1, 1}) {
    CountingParser p;
    ASSERT_EQ(p.OpenParser(&engine), 1);
    EXPECT_EQ(p.queue, &engine.word_queue);
    p.result = result;
    p.Parse('\n', 0);
    EXPECT_EQ(p.sentence, 1);
    EXPECT_EQ(p.order, result == 1 ? "cmf" : "") << result;
    p.CloseParser();
    EXPECT_EQ(p.tags, nullptr);
  }
  qx::parser::ParseContext late_off;
  late_off.late_passes = false;
  {
    CountingParser p;
    ASSERT_EQ(p.OpenParser(&engine), 1);
    p.run_context = &late_off;
    p.result = 1;
    p.Parse('\n', 0);
    EXPECT_EQ(p.order, "");
  }
  // With the late passes off, the English rule parser leaves a sentence as
  // it is.
  CEnRuleParser p;
  ASSERT_EQ(p.OpenParser(&engine), 1);
  p.run_context = &late_off;
  enque_dlm(&engine.word_queue, '*', '*');
  qxtest::ParserTest::MakeWord(&engine.word_queue, 'N', "dog");
  enque_dlm(&engine.word_queue, '*', '*');
  p.Parse('.', 0);
  p.ApplySegmentRules();
  EXPECT_EQ(p.RebuildWords(), 3);
  EXPECT_STREQ(p.tags, "*N*");
  clrtrans(&engine.word_queue);
}

class WordArray : public ParserTest {};

TEST_F(WordArray, BlankWordsLeaveQueueArrayAndStringWithTheirMembers) {
  Sentence("*NVA*");
  // The verb heads a group of two members; deleting it frees all three (the
  // sanitizer build reports a leak or a double free).
  in_word* m1 = MakeWord(nullptr, 'D', "very");
  in_word* m2 = MakeWord(nullptr, 'D', "much");
  enque(&W(2)->members, &m1->que);
  enque(&W(2)->members, &m2->que);
  W(2)->tag = ' ';
  W(4)->tag = ' ';  // the last entry: the queue's tail moves
  EXPECT_EQ(parser_.RebuildWords(), 3);
  EXPECT_EQ(Tags(), "*NA");
  EXPECT_EQ(W(3), nullptr);
  EXPECT_EQ(parser_.count, 3);
  EXPECT_EQ(Queue()->tail, &W(2)->que);
  EXPECT_EQ(QueueTags(), "*NA");
  // The queue still takes words at its tail.
  enque_dlm(Queue(), '*', '*');
  EXPECT_EQ(parser_.RebuildWords(), 4);
  EXPECT_EQ(Tags(), "*NA*");
}

TEST_F(WordArray, ASentenceOfMoreThan512WordsStopsAtTheCap) {
  std::string tags = "*";
  for (int i = 0; i < 600; ++i) tags += 'N';
  tags += '*';
  Sentence(tags);
  EXPECT_EQ(parser_.count, kParserMaxEntries);
  EXPECT_EQ(W(kParserMaxEntries), nullptr);
  EXPECT_EQ(Tags().size(), static_cast<size_t>(kParserMaxEntries));
  // Words after the cap stay in the queue, blank ones too.
  int n = 0;
  QUE* p = Queue()->head;
  for (; p != nullptr && n < 520; p = p->next) ++n;
  wrd_from_que(p)->tag = ' ';
  EXPECT_EQ(parser_.RebuildWords(), kParserMaxEntries);
  EXPECT_EQ(QueueTags().size(), 602u);
  // The same cap holds for the secondary array, whose count is left in count.
  EXPECT_EQ(parser_.BuildWordArray(Queue(), parser_.words2, parser_.tags2), kParserMaxEntries);
  EXPECT_EQ(parser_.words2[kParserMaxEntries], nullptr);
  // Matching runs to the end and never past it.
  EXPECT_EQ(Match("<N>*", 1), 0);
  EXPECT_EQ(Match("<N>N", 1), 1);
  EXPECT_EQ(Match(std::string(511, 'N'), 1), 511);
  EXPECT_EQ(Match(std::string(512, 'N'), 1), 0);
}

TEST_F(WordArray, EveryBuildNormalizesTheTags) {
  Sentence("*NGVS*");
  in_word* noun = W(1);
  in_word* gerund = W(2);
  in_word* verb = W(3);
  noun->prev_tag = 'z';
  noun->egram.w[6] = (1u << 7) | (1u << 28) | 1u;
  noun->egram.w[8] = (1u << 5) | (1u << 12) | (1u << 18) | 2u;
  gerund->prev_tag = 'V';
  verb->prev_tag = 'u';
  verb->head_tag = 0;
  parser_.RebuildWords();
  EXPECT_EQ(noun->egram.w[6], 1u);
  EXPECT_EQ(noun->egram.w[8], 2u);
  EXPECT_EQ(gerund->prev_tag, 'G');
  EXPECT_EQ(verb->prev_tag, 'V');
  EXPECT_EQ(verb->head_tag, 'V');
  EXPECT_EQ(W(4)->head_tag, 'S');
  EXPECT_EQ(parser_.changed, 0);
}

TEST_F(WordArray, MetaBracketsAreMaskedInsideTheSentence) {
  Sentence("*[<?]>*", {"", "", "", "_x"});
  parser_.MaskMetaTags();
  EXPECT_EQ(Tags(), "*\251<_\251>*");
  EXPECT_EQ(W(1)->tag, 0xA9);
  EXPECT_EQ(W(3)->tag, '_');
  // The base frame masks all four brackets and no '_' words.
  CParser base("abcdefg");
  EXPECT_STREQ(base.name, "abcd");
  ASSERT_EQ(base.OpenParser(&engine_), 1);
  Sentence("*[<?]>*", {"", "", "", "_x"});
  base.RebuildWords();
  base.MaskMetaTags();
  EXPECT_STREQ(base.tags, "*\251\251?\251\251*");
  // Delimiters at both ends are never masked.
  Sentence("*N*");
  W(0)->tag = '[';
  parser_.tags[0] = '[';
  parser_.MaskMetaTags();
  EXPECT_EQ(W(0)->tag, '[');
}

TEST_F(WordArray, ListEditsKeepQueueAndArrayInStep) {
  Sentence("*ABCD*");
  parser_.ChangeSegPrimary(1, 3, 1);
  EXPECT_EQ(Tags(), "*CBAD*");
  EXPECT_EQ(QueueTags(), "*CBAD*");
  parser_.count = parser_.MoveSegPrimary(1, 3, 2);
  EXPECT_EQ(Tags(), "*ADCB*");
  EXPECT_EQ(QueueTags(), "*ADCB*");
  in_word* w = MakeWord(nullptr, 'X', "new");
  EXPECT_EQ(parser_.InsertWordPrimary(w, 2), 1);
  EXPECT_EQ(QueueTags(), "*AXDCB*");
  EXPECT_EQ(parser_.RebuildWords(), 7);
  EXPECT_EQ(parser_.Reserved7(), 0);
  EXPECT_EQ(parser_.Reserved8(), 0);
  EXPECT_EQ(parser_.Reserved9(1, 2, 3), 1);
}

}  // namespace
