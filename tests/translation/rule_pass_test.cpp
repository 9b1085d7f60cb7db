// The rule pass every table runs through: rows in order, every start before
// the next row, the generic replacement, actions and their continuation
// points, and the first-element skip that must never change a result.
#include "translation/parser/rule_pass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/pattern_elements.h"

namespace {

using qxtest::ParserTest;

class RulePass : public ParserTest {};

TEST_F(RulePass, ARowAppliesLeftToRightWithoutOverlapBeforeTheNextRow) {
  const PATTERN_RULE table[] = {
      {"NN", "AN", 0},
      {"AN", "BB", 0},
      {nullptr, nullptr, 0},
  };
  Sentence("*NNNNN*");
  RuleScan scan;
  ASSERT_TRUE(RunRulePass(parser_, CompiledRuleTable(table), scan));
  // Row 0 at 1 and 3 (the next try starts after the match); row 1 then
  // sees both results.
  EXPECT_EQ(Tags(), "*BBBBN*");
}

TEST_F(RulePass, ActionsChooseWhereTheScanGoesOn) {
  const PATTERN_RULE table[] = {
      {"N", "V", 7},
      {nullptr, nullptr, 0},
  };
  struct Case {
    RuleNext (*next)(const PassMatch&);
    const char* expected;
    std::vector<short> starts;
  };
  const Case cases[] = {
      {[](const PassMatch&) { return RuleNext::Generic(); }, "*VVVV*", {1, 2, 3, 4}},
      {[](const PassMatch& m) { return RuleNext::Resume(static_cast<short>(m.start + 1)); },
       "*NNNN*",
       {1, 3}},
      {[](const PassMatch&) { return RuleNext::EndRow(); }, "*NNNN*", {1}},
      // A resume before the first start goes on from the first start.
      {[](const PassMatch&) { return RuleNext::Resume(-100); }, "*NNNN*", {}},
      // An action that steps back for ever is moved on after a while.
      {[](const PassMatch& m) { return RuleNext::Resume(static_cast<short>(m.start - 1)); }, "*NNNN*", {}},
  };
  for (const Case& c : cases) {
    Sentence("*NNNN*");
    std::vector<short> starts;
    RuleScan scan;
    EXPECT_TRUE(RunRulePass(parser_, CompiledRuleTable(table), scan, [&](const PassMatch& m) {
      starts.push_back(m.start);
      EXPECT_EQ(m.first_word, W(m.start));
      EXPECT_EQ(m.last_word, W(m.end));
      return c.next(m);
    }));
    EXPECT_EQ(Tags(), c.expected);
    if (c.starts.empty()) {
      EXPECT_GT(starts.size(), 4u);
    } else {
      EXPECT_EQ(starts, c.starts);
    }
  }
  // Ending the pass stops every later row.
  const PATTERN_RULE two[] = {{"N", nullptr, 1}, {"N", "V", 0}, {nullptr, nullptr, 0}};
  Sentence("*NN*");
  EXPECT_FALSE(RunRulePass(parser_, CompiledRuleTable(two), RuleScan{},
                           [](const PassMatch&) { return RuleNext::EndPass(); }));
  EXPECT_EQ(Tags(), "*NN*");
}

TEST_F(RulePass, BoundsAndTheRebuildAfterARowThatDeleted) {
  const PATTERN_RULE table[] = {
      {"[*N]", "X", 0},
      {nullptr, nullptr, 0},
  };
  // From 0 below count - 1: the closing bound is never a start (and a match
  // that ends at entry 0 is none).
  Sentence("*NN*");
  RuleScan scan;
  scan.bound_from_count = -1;
  RunRulePass(parser_, CompiledRuleTable(table), scan);
  EXPECT_EQ(Tags(), "*XX*");
  Sentence("*NN*");
  scan.bound_from_count = 0;
  RunRulePass(parser_, CompiledRuleTable(table), scan);
  EXPECT_EQ(Tags(), "*XXX");

  // A row whose last replacement deleted a word rebuilds; one whose last
  // replacement deleted nothing leaves the blank word for a later build.
  const PATTERN_RULE deleting[] = {{"NV", "@ ", 0}, {nullptr, nullptr, 0}};
  Sentence("*NVNV*");
  RunRulePass(parser_, CompiledRuleTable(deleting), RuleScan{});
  EXPECT_EQ(Tags(), "*NN*");
  const PATTERN_RULE mixed[] = {{"[NA]V", "@ ", 3}, {nullptr, nullptr, 0}};
  Sentence("*NVAV*");
  RunRulePass(parser_, CompiledRuleTable(mixed), RuleScan{}, [this](const PassMatch& m) {
    if (m.start == 1) return RuleNext::Generic();
    parser_.ApplyPrimary(m.start, m.end, m.row->pattern, "@@");
    return RuleNext::Resume(m.end);
  });
  EXPECT_EQ(Tags(), "*N AV*");

  // The in-place generic replacement: only rows with a replacement, a
  // rebuild after a deletion, and the scan goes on at the next start.
  const PATTERN_RULE in_place[] = {{"NN", " N", 0}, {"A", nullptr, 0}, {nullptr, nullptr, 0}};
  Sentence("*NNNA*");
  scan = {};
  scan.in_place = true;
  RunRulePass(parser_, CompiledRuleTable(in_place), scan);
  EXPECT_EQ(Tags(), "*NNA*");
}

TEST_F(RulePass, AnActionMayFreeTheWordsItsRolesPointAt) {
  // The action deletes the matched words and rebuilds, which frees them; the
  // pass goes on without reading the roles again (the sanitizer build would
  // report a read of freed memory), and every deleted word is freed once.
  const PATTERN_RULE table[] = {{"NV", "AA", 9}, {"[AN]", "N", 0}, {nullptr, nullptr, 0}};
  Sentence("*NVANV*");
  int calls = 0;
  RunRulePass(parser_, CompiledRuleTable(table), RuleScan{}, [&](const PassMatch& m) {
    ++calls;
    m.first_word->tag = ' ';
    m.last_word->tag = ' ';
    parser_.RebuildWords();
    return RuleNext::Resume(m.start);
  });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(QueueTags(), "*N*");
}

TEST_F(RulePass, ARowLaterInThePassSeesTagsThatAnActionSetInPlace) {
  // The action retags the word itself (no replacement, no rebuild); the rows
  // after it start with tags the sentence had only after that action.
  const PATTERN_RULE table[] = {
      {"V", nullptr, 0},                         // no start tag: passed over
      {"N", nullptr, 4},                         // retags N to Q
      {"Q", "A", 0},      {"[AV]", nullptr, 5},  // retags A to V
      {"~V", nullptr, 0}, {"V", "J", 0},        {nullptr, nullptr, 0},
  };
  for (bool every_row : {false, true}) {
    Sentence("*NN*");
    RuleScan scan;
    scan.try_every_row = every_row;
    std::vector<std::size_t> fired;
    RunRulePass(parser_, CompiledRuleTable(table), scan, [&](const PassMatch& m) {
      fired.push_back(m.row_index);
      m.first_word->tag = m.row->action == 4 ? 'Q' : 'V';
      parser_.tags[m.start] = static_cast<char>(m.first_word->tag);
      return RuleNext::Resume(m.start);
    });
    EXPECT_EQ(Tags(), "*JJ*") << every_row;
    EXPECT_EQ(fired, (std::vector<std::size_t>{1, 1, 3, 3})) << every_row;
  }
}

TEST_F(RulePass, RowsAfterAnUngroupingTestTheWordsOwnTexts) {
  // Word 1 heads a segment whose key word is word 2, so text elements test
  // "b0"; the first row's action ungroups the sentence, and the text rows
  // after it see "x1" again, as the first and as a later element.
  const PATTERN_RULE table[] = {
      {"N", nullptr, 1}, {"`x1`", nullptr, 2}, {"N`x1`", nullptr, 2}, {nullptr, nullptr, 0}};
  for (bool every_row : {false, true}) {
    Sentence("*NNN*", {"", "x1", "b0", "x1"});
    W(1)->key_word = W(2);
    W(3)->key_word = W(2);
    RuleScan scan;
    scan.try_every_row = every_row;
    std::vector<std::string> fired;
    RunRulePass(parser_, CompiledRuleTable(table), scan, [&](const PassMatch& m) {
      fired.push_back(std::to_string(m.row_index) + "@" + std::to_string(m.start));
      if (m.row_index == 0) parser_.UnmergeSentence();
      return RuleNext::EndRow();
    });
    EXPECT_EQ(fired, (std::vector<std::string>{"0@1", "1@1", "2@2"})) << every_row;
  }
}

TEST_F(RulePass, TheTraceHookSeesEveryRowThatFires) {
  static std::vector<std::string> fired;
  fired.clear();
  static const PATTERN_RULE table[] = {{"V", nullptr, 0}, {"N", nullptr, 0}, {nullptr, nullptr, 0}};
  qx::parser::ParseContext context;
  context.trace_hook = [](const void* t, std::size_t row, short start, short end) {
    fired.push_back(std::to_string(row) + ":" + std::to_string(start) + "-" + std::to_string(end));
    EXPECT_NE(t, nullptr);
  };
  parser_.run_context = &context;
  Sentence("*NVN*");
  RunRulePass(parser_, CompiledRuleTable::Of(table), RuleScan{});
  parser_.run_context = nullptr;
  EXPECT_EQ(fired, (std::vector<std::string>{"0:2-2", "1:1-1", "1:3-3"}));
  // The compiled form is kept per table.
  EXPECT_EQ(&CompiledRuleTable::Of(table), &CompiledRuleTable::Of(table));
}

TEST(FirstElement, TheTagsAtWhichARowCanStart) {
  struct Case {
    const char* pattern;
    const char* yes;
    const char* no;
  };
  const Case cases[] = {
      {"N<$>V", "N", "VA*"},
      {"~N", "VA*", "N"},
      {"[NV]A", "NV", "A"},
      {"~[NV]", "A*", "NV"},
      {"[_N]", "TANOMD?#\"()'[]", "VX_"},
      {"\227[*,]", "\227", "\211"},
      {"@", "N", "A"},
  };
  for (const Case& c : cases) {
    CompiledRuleTable::Row row;
    row.prefix[0] = FirstElementTags(c.pattern);
    for (const char* t = c.yes; *t != '\0'; ++t)
      EXPECT_TRUE(row.CanStart(static_cast<unsigned char>(*t))) << c.pattern;
    for (const char* t = c.no; *t != '\0'; ++t)
      EXPECT_FALSE(row.CanStart(static_cast<unsigned char>(*t))) << c.pattern;
  }
  // Elements that do not test the entry's own tag start anywhere.
  for (const char* pattern : {"`such`", "!x!", "<N>V", "~@", "[]", "[$]", "~[`a`,]", "~", "[`a`,]"}) {
    CompiledRuleTable::Row row;
    row.prefix[0] = FirstElementTags(pattern);
    for (int t = 0; t < 256; ++t) EXPECT_TRUE(row.CanStart(static_cast<unsigned char>(t))) << pattern;
  }
  // An element that can never match starts nowhere, negated or not.
  for (const char* pattern : {"`", "`such", "~`a", "!x", "<N"}) {
    CompiledRuleTable::Row row;
    row.prefix[0] = FirstElementTags(pattern);
    for (int t = 0; t < 256; ++t) EXPECT_FALSE(row.CanStart(static_cast<unsigned char>(t))) << pattern;
  }
}

// Random patterns over a small alphabet against random sentences: wherever
// the compiled table says a row cannot start, the matcher finds no match,
// and a whole pass gives the same sentence with and without the skip.
class SkipIdentity : public ParserTest {
 protected:
  std::string RandomElement(std::mt19937& rng) {
    static const char* const kElements[] = {"N",     "V",       "A",       "\227",     "~N",   "~[NV]",
                                            "[NA]",  "[_N]",    "@",       "~@",       "[]",   "[$]",
                                            "~[]",   "`w3`",    "~`w2`",   "!x!",      "<$>N", "<A>V",
                                            "~<N>,", "<$>[VA]", "<N>`w4`", "[N`w1`,]", ",",    "*"};
    std::string e = kElements[rng() % (sizeof kElements / sizeof kElements[0])];
    return e;
  }
  // A pattern of one to three random elements.
  std::string RandomPattern(std::mt19937& rng) {
    std::string p;
    const int n = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < n; ++k) p += RandomElement(rng);
    return p;
  }
  // Rows of the patterns that call the action, and the closing row.
  static std::vector<PATTERN_RULE> ActionRows(const std::vector<std::string>& patterns) {
    std::vector<PATTERN_RULE> rows;
    for (const std::string& p : patterns) rows.push_back({p.c_str(), nullptr, 1});
    rows.push_back({nullptr, nullptr, 0});
    return rows;
  }
  // The texts of the sentence's words, in order.
  std::string WordTexts() {
    std::string texts;
    for (short j = 0; j < parser_.count; ++j) texts += std::string(W(j)->text) + " ";
    return texts;
  }
  // Tags for a sentence of shortest to shortest + spread - 1 words from the
  // alphabet, between bounds, and texts "w0" to "w4" for its words.
  static std::string RandomTags(std::mt19937& rng, const std::string& alphabet, int shortest, int spread,
                                std::vector<std::string>* texts) {
    std::string tags = "*";
    const int length = shortest + static_cast<int>(rng() % spread);
    for (int k = 0; k < length; ++k) tags += alphabet[rng() % alphabet.size()];
    tags += '*';
    texts->assign(tags.size(), "");
    for (std::size_t k = 1; k + 1 < tags.size(); ++k) (*texts)[k] = "w" + std::to_string(rng() % 5);
    return tags;
  }
};

TEST_F(SkipIdentity, TheSkipNeverChangesAResult) {
  std::mt19937 rng(15);
  const char kTags[] = "NVA,\227?";
  std::vector<std::string> patterns;
  for (int r = 0; r < 400; ++r) patterns.push_back(RandomPattern(rng));
  std::vector<PATTERN_RULE> rows;
  for (std::size_t r = 0; r < patterns.size(); ++r) {
    // Replacements that keep, retag and delete, so the sentence changes.
    static const char* const kReplacements[] = {"@", "N.", "V", "@ ", ".A", nullptr};
    rows.push_back({patterns[r].c_str(), kReplacements[r % 6], 0});
  }
  rows.push_back({nullptr, nullptr, 0});
  const CompiledRuleTable table(rows.data());

  for (int s = 0; s < 40; ++s) {
    std::vector<std::string> texts;
    const std::string tags = RandomTags(rng, std::string(kTags, sizeof kTags - 1), 2, 12, &texts);

    Sentence(tags, texts);
    for (short j = 0; j < parser_.count; ++j) W(j)->egram.w[5] = (rng() % 2) ? 1u << 27 : 0;
    for (std::size_t r = 0; r < table.size(); ++r)
      for (short j = 0; j < parser_.count; ++j)
        if (!table.row(r).CanStart(W(j))) {
          EXPECT_EQ(Match(table.row(r).pattern, j), 0)
              << table.row(r).pattern << " at " << j << " of " << tags;
        } else if (table.row(r).decided >= 1) {
          // Where a first element decided by the tag passed, matching the
          // rest gives the whole pattern's result.
          EXPECT_EQ(table.row(r).program.Match(parser_.words, parser_.tags, j, j + 1, parser_.count, 1),
                    Match(table.row(r).pattern, j))
              << table.row(r).pattern << " at " << j << " of " << tags;
        }

    RuleScan scan;
    Sentence(tags, texts);
    RunRulePass(parser_, table, scan);
    const std::string skipped = QueueTags();
    Sentence(tags, texts);
    scan.try_every_row = true;
    RunRulePass(parser_, table, scan);
    EXPECT_EQ(QueueTags(), skipped) << tags;
  }
}

TEST_F(SkipIdentity, ActionsThatRetagOrSwapAnyWordSeeTheSameRowsFire) {
  // The actions retag words anywhere in the sentence (before, inside and
  // after the match), change the tag string alone (which gaps read), swap
  // two words of different texts, clear the key words (whose texts the text
  // elements test) by ungrouping, and go on at different places; the rows
  // that fire, in order, and the final tags and texts are the same with and
  // without the skip.
  std::mt19937 rng(2024);
  const char kTags[] = "NVA,\227?";
  std::vector<std::string> patterns;
  for (int r = 0; r < 120; ++r) patterns.push_back(RandomPattern(rng));
  // Rows led by texts of several first letters, and words whose texts and
  // base forms begin with those letters in either case.
  static const char* const kLeads[] = {"`x1`", "`a2`", "`W3`", "`w3`", "~`x1`"};
  for (int r = 0; r < 40; ++r) patterns.push_back(kLeads[rng() % 5] + RandomElement(rng));
  // Texts and gaps as the second and third element.
  static const char* const kGaps[] = {"*", "<$>N", "<A>V", "~<N>,", "<$>[VA]", "<N>`x1`", "<[NV]>A"};
  for (int r = 0; r < 40; ++r) {
    std::string p = RandomElement(rng);
    if (r % 2 != 0) p += RandomElement(rng);
    patterns.push_back(p + (r % 4 < 2 ? kLeads[rng() % 5] : kGaps[rng() % 7]) + RandomElement(rng));
  }
  static const char* const kTexts[] = {"w3", "W3", "x1", "X1", "a2", "b0"};
  const std::vector<PATTERN_RULE> rows = ActionRows(patterns);
  const CompiledRuleTable table(rows.data());
  for (int s = 0; s < 40; ++s) {
    std::vector<std::string> texts;
    const std::string tags = RandomTags(rng, std::string(kTags, sizeof kTags - 1), 2, 14, &texts);
    std::vector<std::string> bases(texts.size());
    for (std::size_t k = 1; k + 1 < texts.size(); ++k) {
      texts[k] = kTexts[rng() % 6];
      if (rng() % 3 == 0) bases[k] = kTexts[rng() % 6];
    }
    const unsigned seed = static_cast<unsigned>(rng());
    std::vector<std::string> results;
    for (bool every_row : {false, true}) {
      Sentence(tags, texts);
      for (short j = 0; j < parser_.count; ++j)
        if (!bases[j].empty()) W(j)->text2 = strdup(bases[j].c_str());
      std::mt19937 choices(seed);
      // Some words test the text of another word, as segment heads do.
      for (short j = 1; j + 1 < parser_.count; ++j)
        if (choices() % 3 == 0) W(j)->key_word = W(static_cast<short>(1 + choices() % (parser_.count - 2)));
      std::string fired;
      RuleScan scan;
      scan.try_every_row = every_row;
      RunRulePass(parser_, table, scan, [&](const PassMatch& m) {
        fired += std::to_string(m.row_index) + "@" + std::to_string(m.start) + " ";
        const short count = parser_.count;
        if (choices() % 2 != 0 && count > 2) {
          const int k = 1 + static_cast<int>(choices() % (count - 2));
          W(k)->tag = static_cast<unsigned char>(kTags[choices() % (sizeof kTags - 1)]);
        }
        if (choices() % 3 == 0 && count > 2) {
          // The tag string alone, which gaps read.
          const int k = 1 + static_cast<int>(choices() % (count - 2));
          parser_.tags[k] = kTags[choices() % (sizeof kTags - 1)];
        }
        if (choices() % 3 == 0 && count > 3) {
          const short a = static_cast<short>(1 + choices() % (count - 2));
          const short b = static_cast<short>(1 + choices() % (count - 2));
          change_wrd(parser_.words, parser_.tags, a, b, Queue());
        }
        if (choices() % 6 == 0) parser_.UnmergeSentence();
        switch (choices() % 4) {
          case 0:
            return RuleNext::Resume(m.start);
          case 1:
            return RuleNext::Resume(static_cast<short>(m.start - 2));
          case 2:
            return RuleNext::Resume(m.end);
          default:
            return choices() % 8 == 0 ? RuleNext::EndRow() : RuleNext::Resume(m.start);
        }
      });
      results.push_back(fired + "| " + QueueTags() + " | " + WordTexts());
    }
    EXPECT_EQ(results[0], results[1]) << tags;
  }
}

TEST_F(SkipIdentity, ActionsThatInsertAndDeleteWordsSeeTheSameRowsFire) {
  // The actions delete words and insert new ones (one or a few, anywhere in
  // the sentence, next to each other or apart, at the ends too), rebuild
  // the array, and retag a word now and then; the rows that fire, in order,
  // and the final tags and texts are the same with and without the skip.
  std::mt19937 rng(35);
  const char kTags[] = "NVA,\227?";
  std::vector<std::string> patterns;
  static const char* const kLeads[] = {"`x1`", "`a2`", "~`x1`"};
  static const char* const kGaps[] = {"*", "<$>N", "<A>V", "~<N>,", "<$>[VA]"};
  for (int r = 0; r < 150; ++r) {
    std::string p = RandomPattern(rng);
    if (r % 5 == 0) p += kLeads[rng() % 3];
    if (r % 7 == 0) p += kGaps[rng() % 5];
    patterns.push_back(p);
  }
  static const char* const kTexts[] = {"x1", "X1", "a2", "b0"};
  const std::vector<PATTERN_RULE> rows = ActionRows(patterns);
  const CompiledRuleTable table(rows.data());
  for (int s = 0; s < 60; ++s) {
    std::vector<std::string> texts;
    const std::string tags = RandomTags(rng, std::string(kTags, sizeof kTags - 1), 2, 30, &texts);
    for (std::size_t k = 1; k + 1 < texts.size(); ++k) texts[k] = kTexts[rng() % 4];
    const unsigned seed = static_cast<unsigned>(rng());
    std::vector<std::string> results;
    for (bool every_row : {false, true}) {
      Sentence(tags, texts);
      std::mt19937 choices(seed);
      int made = 0;
      std::string fired;
      RuleScan scan;
      scan.try_every_row = every_row;
      RunRulePass(parser_, table, scan, [&](const PassMatch& m) {
        fired += std::to_string(m.row_index) + "@" + std::to_string(m.start) + " ";
        // Words between the bounds are deleted; new ones go after any entry
        // but the closing bound.
        const int deletions = choices() % 3 == 0 ? 1 + static_cast<int>(choices() % 3) : 0;
        for (int k = 0; k < deletions && parser_.count > 3; ++k) {
          W(1 + static_cast<int>(choices() % (parser_.count - 2)))->tag = ' ';
          parser_.RebuildWords();
        }
        const int insertions = choices() % 3 == 0 ? 1 + static_cast<int>(choices() % 3) : 0;
        const int place = static_cast<int>(choices() % (parser_.count - 1));
        for (int k = 0; k < insertions && parser_.count < 60; ++k) {
          in_word* after = W(choices() % 2 == 0 ? place : static_cast<int>(choices() % (parser_.count - 1)));
          in_word* w = MakeWord(nullptr, static_cast<unsigned char>(kTags[choices() % (sizeof kTags - 1)]),
                                kTexts[choices() % 4]);
          ++made;
          w->que.next = after->que.next;
          after->que.next = &w->que;
          parser_.RebuildWords();
        }
        if (choices() % 3 == 0)
          W(1 + static_cast<int>(choices() % (parser_.count - 2)))->tag =
              static_cast<unsigned char>(kTags[choices() % (sizeof kTags - 1)]);
        return choices() % 2 == 0 ? RuleNext::Resume(m.start) : RuleNext::Resume(m.end);
      });
      results.push_back(fired + "| " + QueueTags() + " | " + WordTexts() + std::to_string(made));
    }
    EXPECT_EQ(results[0], results[1]) << tags;
  }
}

TEST_F(SkipIdentity, ProgramsOfRandomAndBrokenPatternsMatchAsTheirText) {
  // Elements that end a pattern badly or oddly, after random good ones.
  static const char* const kEndings[] = {"",   "~",    "~~",     "[N",   "<N",     "<N>",  "`w1",
                                         "!x", "[`w1", "<$>`w2", "<A>[", "[`a`!b", "~<N>", "<[NV]`w2`>N"};
  std::mt19937 rng(77);
  const char kTags[] = "NVA,\227";
  for (int s = 0; s < 60; ++s) {
    std::vector<std::string> texts;
    const std::string tags = RandomTags(rng, std::string(kTags, sizeof kTags - 1), 1, 10, &texts);
    Sentence(tags, texts);
    for (short j = 1; j + 1 < parser_.count; ++j) {
      W(j)->egram.w[5] = (rng() % 2) ? 1u << 27 : 0;
      if (rng() % 2) std::strcpy(W(j)->tran_buf, "x)");
    }
    for (int r = 0; r < 40; ++r) {
      std::string p;
      const int n = static_cast<int>(rng() % 4);
      for (int k = 0; k < n; ++k) p += RandomElement(rng);
      p += kEndings[rng() % (sizeof kEndings / sizeof kEndings[0])];
      const qx::pattern::PatternProgram program(p.c_str());
      for (short j = 0; j < parser_.count; ++j)
        for (short i = j; i <= parser_.count && i <= j + 1; ++i)
          EXPECT_EQ(program.Match(parser_.words, parser_.tags, j, i, parser_.count),
                    qx::pattern::MatchFrom(parser_.words, parser_.tags, j, i, parser_.count, p.c_str()))
              << p << " at " << j << "/" << i << " of " << tags;
    }
  }
}

TEST_F(SkipIdentity, TheShippedCorrectionAndFinalTablesSkipOnlyWhereNothingMatches) {
  // Both the first-element test and the start index (first and second
  // entry's tags) pass every start where a row matches.
  // Sentences over the tags and words those tables test, the bytes from
  // 0x80 up among them.
  const std::string alphabet = "NVATPDRCSJEGZ?#H,.&wsWgzvuUIOKQLpaet\211\227\216";
  const char* const words[] = {"to", "of", "that", "be", "as", "not", "there", "it", "for", "so"};
  const PATTERN_RULE* const tables[] = {g_correction_rules1, g_correction_rules2, g_correction_rules3,
                                        g_final_rules1, g_final_rules2};
  std::mt19937 rng(591);
  for (int s = 0; s < 30; ++s) {
    std::string tags = "*";
    const int length = 3 + static_cast<int>(rng() % 20);
    for (int k = 0; k < length; ++k) tags += alphabet[rng() % alphabet.size()];
    tags += '*';
    std::vector<std::string> texts(tags.size());
    for (std::size_t k = 1; k + 1 < tags.size(); ++k) texts[k] = words[rng() % 10];
    Sentence(tags, texts);
    int matched = 0;
    for (const PATTERN_RULE* rows : tables) {
      const CompiledRuleTable& table = CompiledRuleTable::Of(rows);
      qx::pass::StartIndex index;
      index.Build(parser_, RuleScan{}, table);
      for (std::size_t r = 0; r < table.size(); ++r) {
        const CompiledRuleTable::Row& row = table.row(r);
        for (short j = 0; j < parser_.count; ++j) {
          const short full = Match(row.pattern, j);
          matched += full != 0;
          // Every start where the row matches is among the indexed ones.
          if (full != 0) {
            EXPECT_EQ(index.NextStart(r, j), j) << row.pattern << " at " << j << " of " << tags;
            EXPECT_LE(index.NextRow(r), r) << row.pattern << " of " << tags;
          }
          // Where the index passes a start, matching after the elements it
          // decided gives the whole pattern's result.
          if (index.NextStart(r, j) == j) {
            EXPECT_EQ(row.program.Match(parser_.words, parser_.tags, j, j + row.decided, parser_.count,
                                        static_cast<std::size_t>(row.decided)),
                      full)
                << row.pattern << " at " << j << " of " << tags;
          }
          if (!row.CanStart(W(j))) {
            EXPECT_EQ(full, 0) << row.pattern << " at " << j << " of " << tags;
          }
        }
      }
    }
    EXPECT_GT(matched, 0) << tags;
  }
}

}  // namespace
