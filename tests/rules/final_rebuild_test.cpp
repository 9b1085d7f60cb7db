// The closing rebuild of the word actions: when it is left out, the array,
// the tags and the words are exactly what a rebuild would make of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/tag_sense/word_action_util.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

using qx::rules::word_actions::FinalRebuild;

class FinalRebuildTest : public WordRuleTest {
 protected:
  // Everything a rebuild can change: the queue's order, the array, the tag
  // string, the count and the fields the tag bookkeeping writes.
  std::string State() {
    std::string s = std::to_string(parser_.count) + "|" + std::to_string(parser_.changed) + "|";
    for (QUE* q = Queue()->head; q != nullptr; q = q->next) {
      const in_word* w = wrd_from_que(q);
      s += std::string(w->text) + ":" + std::to_string(w->tag) + "," + std::to_string(w->prev_tag) + "," +
           std::to_string(w->head_tag) + "," + std::to_string(w->egram.w[6]) + "," +
           std::to_string(w->egram.w[8]) + " ";
    }
    s += "|" + std::string(parser_.tags) + "|";
    for (int i = 0; i <= parser_.count; ++i) s += parser_.words[i] != nullptr ? parser_.words[i]->text : "-";
    s += Queue()->tail != nullptr ? wrd_from_que(Queue()->tail)->text : "-";
    return s;
  }
  qx::rules::RuleMatch Match(bool current) {
    qx::rules::RuleMatch m = MatchOf(g_word_rules[0], 1, 1);
    m.words_current = current;
    return m;
  }
};

// Random sentences and random writes to the named words (the same value
// again, another tag, a deletion, another earlier tag, class bits): after
// Finish a rebuild changes nothing.
TEST_F(FinalRebuildTest, LeftOutOnlyWhereARebuildWouldChangeNothing) {
  const char kTags[] = "NNVVGESZzuAP";
  const char kPrevTags[] = "ZzVuNA";
  std::mt19937 random(24);
  auto pick = [&](const char* set, std::size_t n) { return static_cast<unsigned char>(set[random() % n]); };
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string sentence;
    const int words = 2 + static_cast<int>(random() % 8);
    for (int k = 0; k < words; ++k)
      sentence += "w" + std::to_string(k) + "/" + static_cast<char>(pick(kTags, 12)) + " ";
    Sentence(sentence);
    for (QUE* q = Queue()->head; q != nullptr; q = q->next) {
      in_word* w = wrd_from_que(q);
      w->prev_tag = pick(kPrevTags, 6);
      w->egram.w[6] = static_cast<std::uint32_t>(random());
      w->egram.w[8] = static_cast<std::uint32_t>(random());
    }
    parser_.RebuildWords();
    // The words the action names: one or two entries, or the word after the
    // closing delimiter (none).
    in_word* a = parser_.words[1 + random() % words];
    in_word* b = a->que.next != nullptr ? wrd_from_que(a->que.next) : nullptr;
    qx::rules::RuleMatch m = Match(random() % 4 != 0);
    FinalRebuild rebuild(m, {a, b});
    for (in_word* w : {a, b}) {
      if (w == nullptr) continue;
      switch (random() % 7) {
        case 0:
          w->tag = w->tag;
          break;
        case 1:
          w->tag = pick(kTags, 12);
          break;
        case 2:
          if (w->kind == 'W') w->tag = ' ';
          break;
        case 3:
          w->prev_tag = pick(kPrevTags, 6);
          break;
        case 4:
          w->egram.w[6] ^= 1u << (random() % 32);
          break;
        case 5:
          w->head_tag = pick(kTags, 12);
          break;
        default:
          break;
      }
    }
    rebuild.Finish();
    EXPECT_TRUE(m.leaves_words_current);
    const std::string after = State();
    parser_.RebuildWords();
    EXPECT_EQ(State(), after);
  }
}

// The rebuild is left out when nothing changed and the array was current;
// it is made when the array was not current, when the action wrote elsewhere
// and when it names more words than are kept.
TEST_F(FinalRebuildTest, MadeUnlessTheArrayIsKnownCurrent) {
  const struct {
    bool current;
    bool wrote_elsewhere;
    bool five_words;
    bool left_out;
  } kCases[] = {
      {true, false, false, true},
      {false, false, false, false},
      {true, true, false, false},
      {true, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.current) + std::to_string(c.wrote_elsewhere) +
                 std::to_string(c.five_words));
    Sentence("a/N b/V c/A d/N e/D f/N");
    qx::rules::RuleMatch m = Match(c.current);
    in_word* const* w = parser_.words;
    FinalRebuild rebuild =
        c.five_words ? FinalRebuild(m, {w[1], w[2], w[3], w[4], w[5]}) : FinalRebuild(m, {w[1]});
    // A write the action did not own up to shows whether a rebuild ran.
    parser_.words[6]->tag = 'V';
#ifdef QX_CHECK_REBUILD_SKIPS
    // Where left-out rebuilds are checked, this one stops the program.
    if (c.left_out) {
      EXPECT_DEATH(rebuild.Finish(c.wrote_elsewhere), "left out that changes it");
      continue;
    }
#endif
    rebuild.Finish(c.wrote_elsewhere);
    EXPECT_EQ(parser_.tags[6], c.left_out ? 'N' : 'V');
    EXPECT_TRUE(m.leaves_words_current);
  }
}

}  // namespace
}  // namespace qx::test
