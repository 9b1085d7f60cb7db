// The replacement language on small word queues: retagging, deleting,
// texts, gaps skipped with '$', and the tag setters' bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"

namespace {

using qxtest::ParserTest;

class Replacement : public ParserTest {
 protected:
  // Matches the pattern at start and applies the replacement; the tag
  // string afterwards.
  std::string Apply(const std::string& pattern, const char* replacement, short start = 1) {
    const short end = Match(pattern, start);
    EXPECT_NE(end, 0) << pattern;
    parser_.ApplyPrimary(start, end, pattern.c_str(), replacement);
    return Tags();
  }
};

TEST_F(Replacement, RetaggingCountsEntriesNotElements) {
  struct Case {
    const char* tags;
    const char* pattern;
    const char* replacement;
    const char* expected;
  };
  const Case cases[] = {
      // One word in the gap: 'N' lands on the closing word; with none it is
      // beyond the match and ignored.
      {"*NXv*", "[NRS]<X>[vz]", "@@N", "*NXN*"},
      {"*Nv*", "[NRS]<X>[vz]", "@@N", "*Nv*"},
      // '.' keeps an entry; '$' skips to the gap's closing run.
      {"*AOwwZ*", "~UO<w>Z", ".$N", "*AOwwN*"},
      // After a run the characters apply to its entries, '.' as a tag.
      {"*AwwNV*", "A<w>NV", "$.@", "*Aww.V*"},
      // A one-entry closing element is searched for, not past the match.
      {"*AwwbV*", "A<w>[bc]V", "@$Q", "*AwwQV*"},
      // A '$' without a further gap ends the replacement.
      {"*ABC*", "ABC", "X$YZ", "*XBC*"},
      // A replacement shorter than the match leaves the rest.
      {"*ABC*", "ABC", "Z", "*ZBC*"},
      // The run that '$' looks for must start inside the match.
      {"*AVNVN*", "A<$>VN", "@@$XX", "*AVNVN*"},
      // A NULL replacement changes nothing.
      {"*ABC*", "ABC", nullptr, "*ABC*"},
      // Bytes from 0x80 up are tags like any other.
      {"*A\227N*", "A\227N", ".\211", "*A\211N*"},
  };
  for (const Case& c : cases) {
    Sentence(c.tags);
    EXPECT_EQ(Apply(c.pattern, c.replacement), c.expected) << c.pattern << " / " << c.replacement;
    // The words themselves carry the tags of the string.
    for (short i = 0; i < parser_.count; ++i)
      EXPECT_EQ(W(i)->tag, static_cast<unsigned char>(parser_.tags[i]));
  }
}

TEST_F(Replacement, ABlankDeletesAtTheNextRebuild) {
  Sentence("*ABC*");
  in_word* kept = W(2);
  EXPECT_EQ(parser_.ApplyPrimary(1, 3, "ABC", " @V"), 1);
  EXPECT_EQ(parser_.changed, 1);
  // The deleted word stays matchable until the rebuild.
  EXPECT_EQ(Tags(), "* BV*");
  EXPECT_EQ(Match("~[ ]BV"), 0);
  EXPECT_EQ(parser_.RebuildWords(), 4);
  EXPECT_EQ(Tags(), "*BV*");
  EXPECT_EQ(W(1), kept);
  EXPECT_EQ(QueueTags(), "*BV*");
  // Every replacement clears changed first.
  parser_.ApplyPrimary(1, 1, "B", "@");
  EXPECT_EQ(parser_.changed, 0);
}

TEST_F(Replacement, SettersKeepPreviousTagsAndHeadTags) {
  Sentence("*AB*");
  W(1)->head_tag = 0;
  W(2)->head_tag = 'B';
  parser_.ApplyPrimary(1, 2, "AB", "NZ");
  EXPECT_EQ(W(1)->tag, 'N');
  EXPECT_EQ(W(1)->prev_tag, 'A');
  // A segment head keeps its own tag in head_tag and the old one as prev.
  EXPECT_EQ(W(2)->tag, 'Z');
  EXPECT_EQ(W(2)->head_tag, 'Z');
  EXPECT_EQ(W(2)->prev_tag, 'B');
  // '@' leaves tag and bookkeeping alone.
  parser_.ApplyPrimary(1, 1, "N", "@");
  EXPECT_EQ(W(1)->prev_tag, 'A');
}

TEST_F(Replacement, AVerbFromADictionaryNounLosesItsNumber) {
  // Main path: through BeforeSetTag.
  Sentence("*N*");
  W(1)->prev_tag = 'z';
  W(1)->number = 1;
  parser_.ApplyPrimary(1, 1, "N", "V");
  EXPECT_EQ(W(1)->number, 0);
  // After a '$' run: through SetTag.
  Sentence("*AN*");
  W(2)->prev_tag = 'z';
  W(2)->number = 1;
  parser_.ApplyPrimary(1, 2, "A<$>N", "@$V");
  EXPECT_EQ(W(2)->tag, 'V');
  EXPECT_EQ(W(2)->number, 0);
  // A verb reading of a 'u' word keeps its tense only with bit 25.
  Sentence("*NN*");
  W(1)->prev_tag = W(2)->prev_tag = 'u';
  W(1)->tense = W(2)->tense = 2;
  W(2)->egram.w[6] = 1u << 25;
  parser_.ApplyPrimary(1, 2, "NN", "VV");
  EXPECT_EQ(W(1)->tense, 0);
  EXPECT_EQ(W(2)->tense, 2);
  // The base frame keeps the bytes as they are.
  CParser base(nullptr);
  ASSERT_EQ(base.OpenParser(&engine_), 1);
  Sentence("*N*");
  base.RebuildWords();
  W(1)->prev_tag = 'z';
  W(1)->number = 1;
  base.ApplyPrimary(1, 1, "N", "V");
  EXPECT_EQ(base.words[1]->tag, 'V');
  EXPECT_EQ(W(1)->number, 1);
}

TEST_F(Replacement, TheTextFormWritesIntoTheWordsOwnBuffer) {
  Sentence("*NA*");
  // X = '@': tag kept, text on the segment head's key word.
  W(1)->key_word = W(2);
  parser_.ApplyPrimary(1, 1, "N", "`@with the help of`");
  EXPECT_STREQ(W(2)->tran, "with the help of");
  EXPECT_EQ(W(1)->tran_buf[0], '\0');
  EXPECT_EQ(W(2)->tag, 'A');
  W(1)->key_word = nullptr;
  // A Latin X retags (word and string); the replacement goes on after it.
  parser_.ApplyPrimary(1, 2, "NA", "`Dthat`V");
  EXPECT_EQ(Tags(), "*DV*");
  EXPECT_STREQ(W(1)->tran, "that");
  EXPECT_EQ(W(1)->prev_tag, 'N');
  // A Russian letter begins the text and leaves the tag.
  parser_.ApplyPrimary(1, 1, "D", "`\240\241`");
  EXPECT_STREQ(W(1)->tran, "\240\241");
  EXPECT_EQ(W(1)->tag, 'D');
  // A translation pointing at another text is replaced by the word's own
  // buffer, and a long text is cut at 80 characters.
  char elsewhere[8] = "abc";
  W(1)->tran = elsewhere;
  const std::string long_text(120, 'x');
  parser_.ApplyPrimary(1, 1, "D", ("`?" + long_text + "`").c_str());
  EXPECT_EQ(W(1)->tran, W(1)->tran_buf);
  EXPECT_EQ(std::string(W(1)->tran), std::string(80, 'x'));
  EXPECT_STREQ(elsewhere, "abc");
  // An unclosed text runs to the end of the replacement.
  parser_.ApplyPrimary(1, 1, "D", "`?open");
  EXPECT_STREQ(W(1)->tran, "open");
}

}  // namespace
