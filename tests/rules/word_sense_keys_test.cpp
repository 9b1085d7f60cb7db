// The text keys of the word-sense context rows: no row holds for a word whose
// text its key refuses, and the rows the action visits for a word are
// exactly those whose key admits it, in row order.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/tables/word_sense_data.h"

namespace qx::test {
namespace {

using qx::rules::word_sense::ContextRows;
using qx::rules::word_sense::ForEachCandidateRow;
using qx::rules::word_sense::KeyAdmits;
using qx::rules::word_sense::TextKey;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Every '|'-separated alternative of every string literal of the context
// rows' source (pieces of one literal split over lines joined), and apart
// from them the texts that the rows test the next word on.
struct SourceTexts {
  std::set<std::string> all;
  std::set<std::string> next_words;
};

SourceTexts LiteralTexts() {
  const std::string source = ReadFile(std::string(QX_SOURCE_ROOT) + "/rules/tables/word_sense_data.cpp");
  SourceTexts texts;
  std::size_t i = source.find("kContextRows[]");
  EXPECT_NE(i, std::string::npos);
  while ((i = source.find('"', i)) != std::string::npos) {
    const bool on_next = i >= 4 && source.compare(i - 4, 4, "(n, ") == 0;
    std::string literal;
    for (;;) {  // a literal and the pieces that continue it
      const std::size_t close = source.find('"', i + 1);
      literal += source.substr(i + 1, close - i - 1);
      i = source.find_first_not_of(" \n", close + 1);
      if (i == std::string::npos || source[i] != '"') break;
    }
    std::size_t start = 0;
    for (;;) {
      const std::size_t bar = literal.find('|', start);
      const std::string alt = literal.substr(start, bar - start);
      if (!alt.empty()) (on_next ? texts.next_words : texts.all).insert(alt);
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  return texts;
}

// The headwords of the shipped lexicon: each line's text before the '*'.
std::set<std::string> LexiconHeadwords() {
  std::ifstream in(std::string(QX_SOURCE_ROOT) + "/data/lexicon/basedeen.txt", std::ios::binary);
  EXPECT_TRUE(in);
  std::set<std::string> words;
  for (std::string line; std::getline(in, line);) {
    const std::size_t star = line.find('*');
    if (star != std::string::npos && star > 0) words.insert(line.substr(0, star));
  }
  return words;
}

std::string Capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// A word record of the text, every class bit on, so that the rows' bit
// tests pass and only the text, tag and flags decide. len is the length of
// the text unless cut is given: then the ending tests see the text shorter.
in_word Word(const std::string& text, unsigned char tag, bool flags, int cut = 0) {
  in_word w{};
  const std::size_t n = std::min(text.size(), sizeof w.text - 1);
  std::memcpy(w.text, text.data(), n);
  w.len = static_cast<std::int16_t>(n - static_cast<std::size_t>(cut));
  w.tag = tag;
  w.tense = 1;
  for (std::uint32_t& bits : w.egram.w) bits = 0xFFFFFFFFu;
  for (std::uint8_t& flag : w.rule_flags) flag = flags ? 1 : 0;
  return w;
}

// A tag of the word and whether its rule flags are all on or all off.
struct State {
  unsigned char tag;
  bool flags;
};
// Every tag that a row tests the word on, flags off and on.
const std::vector<State> kEveryState = {{'N', false}, {'N', true}, {'V', false}, {'V', true},
                                        {'A', false}, {'A', true}, {'#', false}, {'#', true}};
// The content tags, and flags off where a row asks for them off.
const std::vector<State> kContentStates = {{'N', true}, {'V', false}, {'A', true}, {'#', true}};

// Evaluates every row whose key refuses the text on the word in each of the
// given states, over the given next words (nullptr: none), and reports the
// rows that held all the same.
int RefusedRowsThatHold(const std::string& text, int cut, const std::vector<State>& states,
                        const std::vector<const in_word*>& nexts, std::string* report) {
  const auto rows = ContextRows();
  std::vector<std::size_t> refused;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (!KeyAdmits(rows[r].key, Word(text, 'N', false, cut))) refused.push_back(r);
  int faults = 0;
  for (const State& state : states) {
    const in_word f = Word(text, state.tag, state.flags, cut);
    for (std::size_t r : refused) {
      bool held = false;
      for (const in_word* n : nexts) held = held || rows[r].holds(&f, n);
      if (!held) continue;
      ++faults;
      *report += "row " + std::to_string(r) + " holds for \"" + text + "\" tag " +
                 std::string(1, static_cast<char>(state.tag)) + "\n";
    }
  }
  return faults;
}

TEST(WordSenseKeys, NoRowHoldsForATextItsKeyRefuses) {
  const SourceTexts literals = LiteralTexts();
  ASSERT_GT(literals.all.size(), 400u);
  ASSERT_GT(literals.next_words.size(), 20u);
  std::vector<in_word> next_words;
  for (const std::string& text : literals.next_words) next_words.push_back(Word(text, 'N', true));
  next_words.push_back(Word("Friday", 'E', true));  // the next word read as a past form
  std::vector<const in_word*> nexts = {nullptr};
  for (const in_word& n : next_words) nexts.push_back(&n);

  // The texts the rows name, in each case form, as whole words and as the
  // ends of longer ones, and once with the ending tests reading one byte
  // less than the text holds.
  std::string report;
  int faults = 0;
  for (const std::string& literal : literals.all) {
    for (const std::string& text :
         {literal, Capitalized(literal), Upper(literal), "x" + literal, "Re" + literal})
      faults += RefusedRowsThatHold(text, 0, kEveryState, nexts, &report);
    faults += RefusedRowsThatHold("x" + literal + "s", 1, kContentStates, nexts, &report);
  }
  // Every headword of the shipped lexicon as it is written, before a next
  // word of every class: real words on the ending tests.
  const in_word any = Word("x", 'N', true);
  for (const std::string& headword : LexiconHeadwords())
    faults += RefusedRowsThatHold(headword, 0, kContentStates, {&any}, &report);
  EXPECT_EQ(faults, 0) << report;
}

TEST(WordSenseKeys, KeysAdmitByFirstAndLastByte) {
  struct Case {
    TextKey key;
    const char* text;
    int cut;  // bytes of the text the ending tests do not read
    bool admitted;
  };
  const Case cases[] = {
      {{"w", "d"}, "would", 0, true},
      {{"w", "d"}, "WOULD", 0, true},
      {{"w", "d"}, "wool", 0, false},
      {{"w", "d"}, "bold", 0, false},
      {{"w", "d"}, "", 0, false},
      {{nullptr, "n"}, "Presumption", 0, true},
      {{nullptr, "n"}, "presumptions", 1, true},  // the ending tests end at the 'n'
      {{nullptr, "n"}, "presumptions", 0, false},
      {{nullptr, "n"}, "", 0, false},
      {{"gu", ".as"}, "u.s.", 0, true},
      {{"gu", ".as"}, "g.b!", 0, true},  // any byte but a letter stands for all of them
      {{"gu", ".as"}, "u.k", 0, false},
      {{"bcefnu", "."}, "\341.", 0, false},
      {{"2", "2"}, "\341-19", 0, true},
      {qx::rules::word_sense::kAnyText, "", 0, true},
      {qx::rules::word_sense::kAnyText, "\377", 0, true},
  };
  for (const Case& c : cases) {
    const in_word w = Word(c.text, 'N', false, c.cut);
    EXPECT_EQ(KeyAdmits(c.key, w), c.admitted) << c.text << " cut " << c.cut;
  }
}

TEST(WordSenseKeys, TheWalkVisitsTheAdmittedRowsInOrder) {
  const auto rows = ContextRows();
  const std::string texts[] = {"would",   "Nice", "presumptions", "u.s.a.", "",
                               "\341-19", "7th",  "walk",         "zzz"};
  for (const std::string& text : texts) {
    for (int cut : {0, 1}) {
      if (cut > static_cast<int>(text.size())) continue;
      const in_word w = Word(text, 'N', false, cut);
      std::vector<std::size_t> expected;
      for (std::size_t r = 0; r < rows.size(); ++r)
        if (KeyAdmits(rows[r].key, w)) expected.push_back(r);
      std::vector<std::size_t> visited;
      ForEachCandidateRow(w, [&](std::size_t r) { visited.push_back(r); });
      EXPECT_EQ(visited, expected) << text << " cut " << cut;
      EXPECT_LT(visited.size(), rows.size()) << text;  // the keys leave rows out
    }
  }
}

}  // namespace
}  // namespace qx::test
