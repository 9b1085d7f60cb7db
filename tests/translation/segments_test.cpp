// Segment grouping and ungrouping on small sentences, and the segment rules
// with the change each of their types makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/segment_tables.h"

namespace {

using qxtest::ParserTest;

class Segments : public ParserTest {
 protected:
  struct Node {
    in_word* word;
    unsigned char tag;
    int16_t seq;
  };
  std::vector<Node> Snapshot() {
    std::vector<Node> nodes;
    for (QUE* p = Queue()->head; p != nullptr; p = p->next) {
      in_word* w = wrd_from_que(p);
      nodes.push_back({w, w->tag, w->que.seq});
    }
    return nodes;
  }
  static bool Same(const std::vector<Node>& a, const std::vector<Node>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].word != b[i].word || a[i].tag != b[i].tag || a[i].seq != b[i].seq) return false;
    return true;
  }
  std::string SegmentTags() const { return std::string(parser_.tags2); }
  short GroupAlt() { return parser_.GroupSegmentsAlt(Queue(), parser_.words2, parser_.tags2); }
  short Group() { return parser_.GroupSegments(Queue(), parser_.words2, parser_.tags2); }
};

TEST_F(Segments, GroupingAndUngroupingGiveTheSentenceBack) {
  const char* sentences[] = {"*TAN*", "*TANVPTN*", "*N,NGD*", "*DNHH.V\"N\"*", "*PTNOVwc}M*", "*N*"};
  for (const char* tags : sentences) {
    for (bool alt : {true, false}) {
      Sentence(tags);
      const std::vector<Node> before = Snapshot();
      const short n = alt ? GroupAlt() : Group();
      EXPECT_EQ(n, parser_.count2);
      EXPECT_EQ(parser_.words2[n], nullptr);
      EXPECT_EQ(SegmentTags().size(), static_cast<std::size_t>(n));
      EXPECT_EQ(SegmentTags().front(), '*');
      EXPECT_EQ(SegmentTags().back(), '*');
      parser_.UnmergeSentence();
      const std::vector<Node> after = Snapshot();
      // The comma rule of the alternative grouper retags for good.
      if (std::strchr(tags, ',') == nullptr || !alt) {
        EXPECT_TRUE(Same(before, after)) << tags << (alt ? " alt" : "");
      }
      EXPECT_EQ(after.size(), before.size());
      EXPECT_EQ(Queue()->tail, &after.back().word->que);
      for (const Node& node : after) {
        EXPECT_EQ(node.word->seg_type, 0);
        EXPECT_EQ(node.word->key_word, nullptr);
        EXPECT_EQ(node.word->members.head, nullptr);
      }
      parser_.UnmergeSentence();
      EXPECT_EQ(Snapshot().size(), before.size());
    }
  }
}

TEST_F(Segments, ArticleAdjectiveAndNounMakeOneNounSegment) {
  for (bool alt : {true, false}) {
    Sentence("*TAN*");
    in_word* noun = W(3);
    EXPECT_EQ(alt ? GroupAlt() : Group(), 3);
    EXPECT_EQ(SegmentTags(), "*N*");
    in_word* head = parser_.words2[1];
    EXPECT_EQ(head, W(1));
    EXPECT_EQ(head->head_tag, 'T');
    EXPECT_EQ(head->seg_type, 'W');
    EXPECT_EQ(head->key_word, noun);
    EXPECT_EQ(QueueTags(), "*N*");
    parser_.UnmergeSentence();
    EXPECT_EQ(QueueTags(), "*TAN*");
    EXPECT_EQ(head->head_tag, 0);
  }
  // A sentence without words has no segments and stays as it is.
  Sentence("**");
  EXPECT_EQ(Group(), 0);
  EXPECT_EQ(QueueTags(), "**");
}

TEST_F(Segments, TheAlternativeGrouperJoinsACommaAfterTheFirstSegment) {
  Sentence("*N,NV*");
  in_word* comma = W(2);
  EXPECT_EQ(GroupAlt(), 4);
  EXPECT_EQ(SegmentTags(), "*WV*");
  EXPECT_EQ(comma->tag, '&');
  parser_.UnmergeSentence();
  // Before a verb-like tag the comma heads a segment of its own.
  Sentence("*N,GV*");
  EXPECT_EQ(GroupAlt(), 6);
  EXPECT_EQ(SegmentTags(), "*N,GV*");
  EXPECT_EQ(parser_.words2[2]->seg_type, ',');
  parser_.UnmergeSentence();
}

TEST_F(Segments, AnAppendedPrepositionBeforeAnSIsReleased) {
  Sentence("*NPsV*");
  W(2)->mark = 'w';
  Group();
  parser_.UnmergeSentence();
  EXPECT_EQ(QueueTags(), "*NsV*");
}

TEST_F(Segments, ALongSentenceKeepsItsHeadsInsideTheArray) {
  std::string tags = "*";
  for (int i = 0; i < 700; ++i) tags += 'V';
  tags += '*';
  for (bool alt : {true, false}) {
    Sentence(tags);
    const std::vector<Node> before = Snapshot();
    const short n = alt ? GroupAlt() : Group();
    EXPECT_EQ(n, kParserMaxEntries);
    EXPECT_EQ(parser_.words2[n], nullptr);
    // The closing delimiter still heads the last segment.
    EXPECT_EQ(parser_.words2[n - 1], before.back().word);
    EXPECT_EQ(SegmentTags().back(), '*');
    parser_.UnmergeSentence();
    EXPECT_TRUE(Same(before, Snapshot()));
  }
}

class SegmentRules : public ParserTest {};

TEST_F(SegmentRules, TheTableHasItsEightRows) {
  const short types[] = {5, 5, 10, 11, 11, 11, 15, 15};
  int rows = 0;
  for (const TYPED_PATTERN* r = g_segment_rules; r->pattern != nullptr; ++r, ++rows)
    EXPECT_EQ(r->type, types[rows]);
  EXPECT_EQ(rows, 8);
  EXPECT_STREQ(g_segment_rules[0].pattern, "A\227N");
  EXPECT_STREQ(g_segment_rules[3].pattern, "\204[\214N]");
}

TEST_F(SegmentRules, SwapsMoveWholeSegments) {
  // Type 11: the first and the last segment of the match swap.
  Sentence("*\204TN*");
  parser_.ApplySegmentRules();
  EXPECT_EQ(QueueTags(), "*TN\204*");
  // Type 10: the segment after the start swaps with the last one.
  Sentence("*NBDV*");
  parser_.ApplySegmentRules();
  EXPECT_EQ(QueueTags(), "*NBVD*");
  EXPECT_EQ(parser_.RebuildWords(), 6);
  // Nothing matches: the sentence is only grouped and ungrouped.
  Sentence("*NV*");
  parser_.ApplySegmentRules();
  EXPECT_EQ(QueueTags(), "*NV*");
}

TEST_F(SegmentRules, TheWordBeforeTheEndLosesItsTranslation) {
  // A one-word segment keeps its word; its translation is emptied.
  Sentence("*A\227N*");
  in_word* marker = W(2);
  std::strcpy(marker->tran_buf, "to");
  parser_.ApplySegmentRules();
  EXPECT_EQ(QueueTags(), "*A\227N*");
  EXPECT_EQ(marker->tran[0], '\0');
  // With a member the word is deleted at the next build; the member stays.
  Sentence("*A\227wN*");
  parser_.ApplySegmentRules();
  EXPECT_EQ(QueueTags(), "*A wN*");
  parser_.RebuildWords();
  EXPECT_EQ(QueueTags(), "*AwN*");
}

TEST_F(SegmentRules, TheLastSegmentTakesTheFirstOnesTranslation) {
  Sentence("*\217P*");
  in_word* a = W(1);
  in_word* b = W(2);
  std::strcpy(a->tran_buf, "the");
  char variant[] = "variant";
  b->tran = variant;
  b->alt_text = strdup("alt");
  parser_.ApplySegmentRules();
  EXPECT_STREQ(b->tran, "the");
  EXPECT_EQ(b->tran, b->tran_buf);
  EXPECT_STREQ(variant, "variant");
  EXPECT_EQ(b->alt_text, nullptr);
  EXPECT_EQ(a->tran[0], '\0');
  EXPECT_EQ(QueueTags(), "*\217P*");
}

}  // namespace
