// The pattern matcher on small sentences of tag letters: every element kind,
// sets and negation, gaps and runs, texts, the element limits and tag bytes
// from 0x80 up.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"

namespace {

using qxtest::ParserTest;

struct MatchCase {
  const char* tags;
  std::vector<std::string> texts;
  const char* pattern;
  short start;
  short expected;
};

class Matcher : public ParserTest {};

TEST_F(Matcher, ElementKindsOnTagSentences) {
  const MatchCase cases[] = {
      // A gap with a set, closed by a set element.
      {"*NXXv*", {}, "[NRS]<X>[vz]", 1, 4},
      {"*NXDv*", {}, "[NRS]<X>[vz]", 1, 0},
      // Ending at entry 0 is no match; so is a pattern that consumes nothing.
      {"*N*", {}, "*", 0, 0},
      {"*N*", {}, "", 1, 0},
      {"*N*", {}, "~", 1, 0},
      // Runs after gaps, and "<$>" that takes any gap, also an empty one.
      {"*dBdYNN,*", {}, "*<dD,>B<dD>Y<$>,", 0, 7},
      {"*dBdY,*", {}, "*<dD,>B<dD>Y<$>,", 0, 5},
      {"*ANV*", {}, "<$>NV", 1, 3},
      // A gap directly followed by a gap takes the second gap's text as run.
      {"*AN>V*", {}, "<$><N>V", 1, 4},
      // A negated gap needs at least one entry, none of them in its set.
      {"*NA,*", {}, "~<VXY>,", 1, 3},
      {"*,*", {}, "~<VXY>,", 1, 0},
      {"*NV,*", {}, "~<VXY>,", 1, 0},
      // Only the leftmost closing element is tried.
      {"*NV,N,*", {}, "<N>,", 1, 0},
      {"*,N,*", {}, "~<V>,", 1, 0},
      // A gap whose closing element is nowhere fails.
      {"*NV*", {}, "<$>Q", 1, 0},
      // Reading past the last entry fails, also for a trailing '~'.
      {"*N*", {}, "N*", 1, 2},
      {"*N*", {}, "N*~", 1, 0},
      {"*N*", {}, "N*V", 1, 0},
      // Sets: empty and "[$]" pass anything, negated too; '^' is a tag.
      {"*Q*", {}, "[]", 1, 1},
      {"*Q*", {}, "~[]", 1, 1},
      {"*Q*", {}, "[$]", 1, 1},
      {"*Q*", {}, "~[$]", 1, 1},
      {"*^*", {}, "[^:TOPp]", 1, 1},
      {"*V*", {}, "[^:TOPp]", 1, 0},
      {"*A*", {}, "~[NV]", 1, 1},
      {"*N*", {}, "~[NV]", 1, 0},
      {"*V*", {}, "~N", 1, 1},
      {"*N*", {}, "~N", 1, 0},
      // "_N" stands for the noun group tags; '_' alone is a tag.
      {"*M*", {}, "[_N]", 1, 1},
      {"*]*", {}, "[V_N]", 1, 1},
      {"*V*", {}, "[_N]", 1, 0},
      {"*_*", {}, "[_N]", 1, 0},
      {"*_*", {}, "[_]", 1, 1},
      // Texts ignore case; an unclosed text never matches.
      {"*?V*", {"", "Such"}, "`such`V", 1, 2},
      {"*?V*", {"", "SUCH"}, "`such`", 1, 1},
      {"*?V*", {"", "suchlike"}, "`such`", 1, 0},
      {"*?V*", {"", "such"}, "`such", 1, 0},
      {"*?V*", {"", "such"}, "~`so`V", 1, 2},
      // Gaps closed by a text or a feature search for it.
      {"*NAA?V*", {"", "", "", "", "wide"}, "N<A>`Wide`V", 1, 5},
      {"*NAN?V*", {"", "", "", "", "wide"}, "N<A>`Wide`V", 1, 0},
      // Alternatives: a text and its separator; "[`such`]" takes its ']' as
      // the separator.
      {"*N*", {"", "so"}, "[N`such`,`so`,]", 1, 1},
      {"*N*", {"", "too"}, "[N`such`,`so`,]", 1, 0},
      {"*V*", {"", "so"}, "[N`such`,`so`,]", 1, 0},
      {"*AV*", {"", "such"}, "[`such`]V", 1, 2},
      {"*N*", {"", "x"}, "~[N`such`,]", 1, 0},
      {"*A*", {"", "such"}, "~[N`such`,]", 1, 0},
      {"*A*", {"", "x"}, "~[N`such`,]", 1, 1},
      // Alternatives of a gap: some word of the gap must be one of them.
      {"*NAAV*", {"", "", "x", "big"}, "N<A`big`,>V", 1, 4},
      {"*NAAV*", {"", "", "x", "y"}, "N<A`big`,>V", 1, 0},
      {"*NAAV*", {"", "", "x", "big"}, "N~<A`big`,>V", 1, 0},
      // An unclosed gap never matches; an unclosed set runs to the end.
      {"*NV*", {}, "N<$", 1, 0},
      {"*NV*", {}, "N[VA", 1, 2},
  };
  for (const MatchCase& c : cases) {
    Sentence(c.tags, c.texts);
    EXPECT_EQ(Match(c.pattern, c.start), c.expected) << c.pattern << " on " << c.tags;
  }
}

TEST_F(Matcher, TagBytesFromTheUpperHalfCompareUnsigned) {
  const MatchCase cases[] = {
      {"*\227,*", {}, "\227[*,CJj]", 1, 2},    {"*\204\214*", {}, "\204[\214N]", 1, 2},
      {"*\204\215*", {}, "\204[\214N]", 1, 0}, {"*\211*", {}, "~\211", 1, 0},
      {"*\352*", {}, "[A\352]", 1, 1},         {"*\352*", {}, "~[\211\216]", 1, 1},
      {"*\216\216V*", {}, "<\216>V", 1, 3},    {"*\216\352V*", {}, "<\216>V", 1, 0},
      {"*A\211V*", {}, "A<$>[\211]V", 1, 3},
  };
  for (const MatchCase& c : cases) {
    Sentence(c.tags, c.texts);
    EXPECT_EQ(Match(c.pattern, c.start), c.expected) << c.pattern;
  }
  // A word whose tag is 0 is in no set.
  Sentence("*N*");
  W(1)->tag = 0;
  EXPECT_EQ(Match("[NV]"), 0);
  EXPECT_EQ(Match("~[NV]"), 1);
}

TEST_F(Matcher, TextFeatureAndGrammarTestsReadTheKeyWord) {
  Sentence("*W?*", {"", "the", "such"});
  // The base form is compared exactly.
  W(2)->text2 = strdup("Bird");
  EXPECT_EQ(Match("W`bird`", 1), 0);
  EXPECT_EQ(Match("W`Bird`", 1), 2);
  // A segment head tests its key word's text.
  W(1)->key_word = W(2);
  EXPECT_EQ(Match("`such`", 1), 1);
  EXPECT_EQ(Match("`the`", 1), 0);
  W(1)->key_word = nullptr;
  // A feature is its text with ')' after it, found in the translation.
  std::strcpy(W(1)->tran_buf, "x(abc) y");
  EXPECT_EQ(Match("!abc!", 1), 1);
  EXPECT_EQ(Match("!ab!", 1), 0);
  EXPECT_EQ(Match("~!abc!", 1), 0);
  EXPECT_EQ(Match("<$>!abc!", 1), 1);
  EXPECT_EQ(Match("!abc", 1), 0);
  // '@': a noun whose grammar has the bit.
  Sentence("*NA*");
  EXPECT_EQ(Match("@", 1), 0);
  W(1)->rgram.w[5] = 1u << 27;
  EXPECT_EQ(Match("@", 1), 1);
  EXPECT_EQ(Match("~@", 1), 0);
  W(2)->egram.w[5] = 1u << 27;
  EXPECT_EQ(Match("N@", 1), 0);  // the second word is no noun
  EXPECT_EQ(Match("N~@", 1), 2);
}

TEST_F(Matcher, EveryElementLimitMatchesAtItsSizeAndIsRefusedOnePast) {
  const std::string filler78(78, 'x');
  Sentence("*N*");
  // A set of 79 characters, also after "_N" is expanded to 14.
  EXPECT_EQ(Match("[" + filler78 + "N]"), 1);
  EXPECT_EQ(Match("[" + filler78 + "xN]"), 0);
  EXPECT_EQ(Match("[" + std::string(65, 'x') + "_N]"), 1);
  EXPECT_EQ(Match("[" + std::string(66, 'x') + "_N]"), 0);
  // A gap set likewise.
  EXPECT_EQ(Match("<" + filler78 + "N>N", 0), 0);  // nothing may stand before the opening bound
  Sentence("*AN*");
  EXPECT_EQ(Match("<" + filler78 + "A>N"), 2);
  EXPECT_EQ(Match("<" + filler78 + "xA>N"), 0);

  // An alternative of 39 characters; a feature counts its ')'.
  const std::string text39(39, 'a');
  Sentence("*N*", {"", text39});
  EXPECT_EQ(Match("[`" + text39 + "`,]"), 1);
  std::strcpy(W(1)->tran_buf, (std::string(38, 'b') + ")").c_str());
  EXPECT_EQ(Match("[!" + std::string(38, 'b') + "!,]"), 1);
  EXPECT_EQ(Match("[!" + std::string(39, 'b') + "!,]"), 0);
  Sentence("*N*", {"", text39 + "a"});
  EXPECT_EQ(Match("[`" + text39 + "a`,]"), 0);

  // Ten alternatives; an eleventh is refused.
  std::string ten = "[";
  for (int k = 0; k < 9; ++k) ten += "`x" + std::to_string(k) + "`,";
  Sentence("*N*", {"", "hit"});
  EXPECT_EQ(Match(ten + "`hit`,]"), 1);
  EXPECT_EQ(Match(ten + "`y`,`hit`,]"), 0);

  // A gap's closing set or feature of 79 characters.
  Sentence("*AN*");
  EXPECT_EQ(Match("<$>[" + filler78 + "N]"), 2);
  EXPECT_EQ(Match("<$>[" + filler78 + "xN]"), 0);
  std::strcpy(W(2)->tran_buf, (std::string(78, 'c') + ")").c_str());
  EXPECT_EQ(Match("<$>!" + std::string(78, 'c') + "!"), 2);
  EXPECT_EQ(Match("<$>!" + std::string(79, 'c') + "!"), 0);

  // A run of 79 tags after a gap; 80 are refused although they stand there.
  Sentence("*V" + std::string(80, 'A') + "*");
  EXPECT_EQ(Match("V<$>" + std::string(79, 'A')), 80);
  EXPECT_EQ(Match("V<$>" + std::string(80, 'A')), 0);
}

TEST_F(Matcher, ProgramsAgreeWithTheTextOnGapsAndTagSteps) {
  // Gaps whose search may stop early at an entry outside their set (closed
  // by sets, runs, texts and features; negated; the closing tag also in the
  // set; "_N"; alternatives), and the steps the entry's tag decides alone.
  static const char* const kPatterns[] = {
      "<NA>[V,]", "~<NA>[V,]", "<NV>V",     "<NV>[VA]", "<_N>V",        "~<_N>V",     "<A>VN",  "<N>!x!",
      "~<N>!x!",  "<N`w1`>V",  "~<N`w1`>,", "<NA>`w2`", "<>V",          "<$A>V",      "N<A>V",  "[$]<N>,",
      "~N",       "~[]",       "[]",        "~[$]",     "[NV]A",        "~[_N]V",     "N~",     "[N`w1`]",
      "~[N`w1`]", "A<A>,N",    "<AN>A<N>,", "~<,>N",    "\227<\227N>V", "<N,>[\227]", "<N>[]V", "<V>NA"};
  std::mt19937 rng(8);
  const char kTags[] = "NVA,\227";
  for (int s = 0; s < 80; ++s) {
    std::string tags = "*";
    const int length = 1 + static_cast<int>(rng() % 12);
    for (int k = 0; k < length; ++k) tags += kTags[rng() % (sizeof kTags - 1)];
    tags += '*';
    std::vector<std::string> texts(tags.size());
    for (std::size_t k = 1; k + 1 < tags.size(); ++k) texts[k] = "w" + std::to_string(rng() % 3);
    Sentence(tags, texts);
    for (short j = 1; j + 1 < parser_.count; ++j) {
      if (rng() % 3 == 0) std::strcpy(W(j)->tran_buf, "x)");
      // Gaps read the tag string, single elements the word's own tag: an
      // edit may leave the two apart until the next build.
      if (rng() % 5 == 0) W(j)->tag = static_cast<unsigned char>(kTags[rng() % (sizeof kTags - 1)]);
    }
    for (const char* pattern : kPatterns) {
      const qx::pattern::PatternProgram program(pattern);
      for (short j = 0; j < parser_.count; ++j)
        for (short i = j; i <= parser_.count && i <= j + 1; ++i)
          EXPECT_EQ(program.Match(parser_.words, parser_.tags, j, i, parser_.count),
                    qx::pattern::MatchFrom(parser_.words, parser_.tags, j, i, parser_.count, pattern))
              << pattern << " at " << j << "/" << i << " of " << tags;
    }
  }
}

TEST_F(Matcher, PrimaryAndSecondaryArrays) {
  Sentence("*NV*");
  EXPECT_EQ(parser_.MatchPrimary(1, "NV"), 2);
  parser_.count2 = parser_.BuildWordArray(Queue(), parser_.words2, parser_.tags2);
  EXPECT_EQ(parser_.MatchSecondary(1, "NV"), 2);
  // Alternatives are tested on the array being matched.
  std::strcpy(parser_.words2[1]->text, "dog");
  EXPECT_EQ(parser_.MatchSecondary(1, "[`dog`,]"), 1);

  EXPECT_EQ(parser_.AllInSet("NV", ""), 1);
  EXPECT_EQ(parser_.AllInSet("NV", "NVN"), 1);
  EXPECT_EQ(parser_.AllInSet("NV", "NA"), 0);
  EXPECT_EQ(parser_.AnyInSet("NV", "AV"), 1);
  EXPECT_EQ(parser_.AnyInSet("NV", ""), 0);
  EXPECT_EQ(parser_.IsWordText(W(1), "DOG"), 1);

  PatternAlternatives alts = {"cat", "dog"};
  EXPECT_EQ(parser_.WordMatchesList(1, alts, 2), 1);
  EXPECT_EQ(parser_.WordMatchesList(1, alts, 1), 0);
  EXPECT_EQ(parser_.GapMatchesList(1, 2, alts, 2), 1);
  EXPECT_EQ(parser_.GapMatchesList(2, 1, alts, 2), 0);
}

}  // namespace
