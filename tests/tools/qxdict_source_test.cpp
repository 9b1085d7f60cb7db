/*
 * Calls the qxdict source checks directly, without running the program. The tests cover splitting
 * a source text into numbered lines, validating the dictionary options and filling in their
 * alphabet default, and checking a single article line against the language and index depth of the
 * options. Each bad case is paired with the exact message, or the message prefix, that the check
 * returns. An empty returned string means the input passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/qxdict/dict_source.h"

namespace {

using qxdict::CheckArticleLine;
using qxdict::DictOptions;

// Builds kind C options for one language and index depth, and requires CheckOptions to accept
// them; CheckOptions also fills in the alphabet size when none was set.
DictOptions Options(const std::string& language = "EN", int depth = 2) {
  DictOptions options;
  options.kind = "C";
  options.language = language;
  options.index_depth = depth;
  EXPECT_EQ(qxdict::CheckOptions(&options), "");
  return options;
}

TEST(QxdictSource, SplitsAtEveryLineEndAndSkipsEmptyLines) {
  // The text mixes CRLF, a lone CR and LF endings with an empty line. The empty line is dropped
  // but still counted, so "d*N" keeps its number 5.
  const auto lines = qxdict::SplitSourceLines("a*N\r\nb*N\rc*N\n\nd*N");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "a*N");
  EXPECT_EQ(lines[1].text, "b*N");
  EXPECT_EQ(lines[2].text, "c*N");
  EXPECT_EQ(lines[3].text, "d*N");
  EXPECT_EQ(lines[3].line_number, 5u);
  // An empty text yields no lines at all, not one empty line.
  EXPECT_TRUE(qxdict::SplitSourceLines("").empty());
}

TEST(QxdictSource, OptionsAreChecked) {
  struct Case {
    std::string kind, language, title;
    int depth, alphabet;
    const char* problem;
  } cases[] = {
      {"", "EN", "", 2, 0, "--kind"},
      {"CC", "EN", "", 2, 0, "--kind"},
      {"c", "EN", "", 2, 0, "--kind"},
      {"C", "", "", 2, 0, "--language"},
      {"C", "ENGLI", "", 2, 0, "--language"},
      {"C", "E1", "", 2, 0, "--language"},
      {"C", "EN", std::string(41, 't'), 2, 0, "--title"},
      {"C", "EN", "", 4, 0, "--index"},
      {"C", "EN", "", 2, 30, "--alphabet"},
  };
  for (const Case& c : cases) {
    DictOptions options;
    options.kind = c.kind;
    options.language = c.language;
    options.title = c.title;
    options.index_depth = c.depth;
    options.alphabet = c.alphabet;
    // rfind(problem, 0) == 0 holds only when the message begins with the name of the option at
    // fault, so the tests fix just that prefix of each message.
    EXPECT_EQ(qxdict::CheckOptions(&options).rfind(c.problem, 0), 0u) << c.problem;
  }
  // Alphabet defaults by language: 26 for EN, 32 for RU, 43 for DE and FR, and 26 for any language
  // code not known.
  EXPECT_EQ(Options("EN").alphabet, 26);
  EXPECT_EQ(Options("RU").alphabet, 32);
  EXPECT_EQ(Options("DE").alphabet, 43);
  EXPECT_EQ(Options("FR").alphabet, 43);
  EXPECT_EQ(Options("XX").alphabet, 26);
}

TEST(QxdictSource, BadArticleLinesAreNamed) {
  struct Case {
    std::string line;
    const char* language;
    const char* reason;
  } cases[] = {
      {"abc", "EN", "no '*' after the headword"},
      {"ab*N*x", "EN", "more than one '*' in the line"},
      {"*N", "EN", "empty headword"},
      {std::string(82, 'a') + "*N", "EN", "headword longer than 81 characters"},
      {"ab" + std::string(334, 'x'), "EN", "line longer than 335 characters"},
      {"Ab*N", "EN", "character 0x41 of the headword is not a letter of language EN"},
      {"caf\202*N", "EN", "character 0x82 of the headword is not a letter of language EN"},
      {"ab *N", "EN", "headword ends in a blank"},
      {"-ab*N", "EN", "the headword must begin with a letter or a digit"},
      {std::string("ab\0c*N", 6), "EN", "NUL byte in the line"},
      {"\240\361*N", "RU", "a letter of the headword has no place in the letter index"},
      {"ab*N[S\\x]", "EN", "'\\' inside the grammar code"},
      {"ab*N[S", "EN", "grammar code without ']'"},
      {"ab*N[S]" + std::string(255, 't'), "EN", "translation longer than 254 characters"},
      {"ab*N" + std::string(255, 't'), "EN", "translation longer than 254 characters"},
  };
  // Each line is checked under fresh options for its language at depth 2. The length cases sit one
  // past each limit: 82 headword characters, a line of 336 characters, and 255 translation
  // characters with or without a grammar code.
  for (const Case& c : cases) EXPECT_EQ(CheckArticleLine(c.line, Options(c.language)), c.reason) << c.line;
}

TEST(QxdictSource, GoodArticleLinesPass) {
  const char* good[] = {
      "a*Oa",
      "ab*N[S]tttttttttttttttttttt",
      "be able*V[]can\\be\\",
      "x-ray*N[S|P]x\\xray",
      "1st*A[#1]first",
      "word*=other",
      "ab*N[S]a\\b[c\\d",
      "o'clock*D",
      "a.m.*D",
  };
  // The accepted lines show blanks inside a headword, '|' and '#' in a grammar code, backslashes
  // and '[' in the translation, an '=' reference, a digit first, and apostrophes and periods in
  // headwords.
  for (const char* line : good) EXPECT_EQ(CheckArticleLine(line, Options()), "") << line;
  // The translation limit is inclusive: 254 characters after the grammar code pass, where 255
  // failed above.
  EXPECT_EQ(CheckArticleLine("ab*N[S]" + std::string(254, 't'), Options()), "");
  EXPECT_EQ(CheckArticleLine("\240\241*N", Options("RU")), "");
  EXPECT_EQ(CheckArticleLine("\205b*N", Options("DE", 3)), "");
  // Any other language counts every character as a letter.
  EXPECT_EQ(CheckArticleLine("Ab*N", Options("XX")), "");
}

}  // namespace
