// Every row of every shipped rule table, matched through the program the
// rule pass uses (the pattern read once) and through the matcher's reading of
// the text, at every start: on sentences of random tags and words drawn from
// the tables themselves, and on real sentences parsed on the shipped lexicon
// at every stage the passes leave them in. The two always agree.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "rules/tables/sentence_tables.h"
#include "tests/rules/driver_fixture.h"
#include "tests/translation/parser_fixture.h"
#include "translation/parser/bullet_tables.h"
#include "translation/parser/correction_tables.h"
#include "translation/parser/final_tables.h"
#include "translation/parser/pattern_elements.h"
#include "translation/parser/rule_pass.h"
#include "translation/parser/segment_tables.h"

namespace {

struct ShippedTable {
  const char* name;
  const CompiledRuleTable* table;
};

const std::vector<ShippedTable>& ShippedTables() {
  static const std::vector<ShippedTable> tables = {
      {"word", &CompiledRuleTable::Of(g_word_rules)},
      {"phrase", &CompiledRuleTable::Of(g_phrase_rules)},
      {"clause", &CompiledRuleTable::Of(g_clause_rules)},
      {"correction 1", &CompiledRuleTable::Of(g_correction_rules1)},
      {"correction 2", &CompiledRuleTable::Of(g_correction_rules2)},
      {"correction 3", &CompiledRuleTable::Of(g_correction_rules3)},
      {"question", &CompiledRuleTable::Of(g_question_rules)},
      {"final 1", &CompiledRuleTable::Of(g_final_rules1)},
      {"final 2", &CompiledRuleTable::Of(g_final_rules2)},
      {"segment", &CompiledRuleTable::Of(g_segment_rules)},
      {"bullet", &CompiledRuleTable::Of(g_bullet_patterns)},
  };
  return tables;
}

// Compares both readings of every row at every start of the array; returns
// the number of matches, so that a caller can tell the sentences exercised
// the tables. Reports at most a few disagreements per call.
int CompareEveryRow(in_word** words, char* tags, short count, const std::string& where) {
  int matches = 0;
  int reported = 0;
  for (const ShippedTable& shipped : ShippedTables()) {
    for (std::size_t r = 0; r < shipped.table->size(); ++r) {
      const CompiledRuleTable::Row& row = shipped.table->row(r);
      for (short j = 0; j < count; ++j) {
        const short text = qx::pattern::MatchFrom(words, tags, j, j, count, row.pattern);
        const short program = row.program.Match(words, tags, j, j, count);
        matches += text != 0;
        // The rest alone: after a first element decided by the entry's tag
        // and passed by it.
        const bool rest = row.decided >= 1 && words[j] != nullptr && row.CanStart(words[j]);
        const short rest_end = rest ? row.program.Match(words, tags, j, j + 1, count, 1) : text;
        if ((program != text || rest_end != text) && reported++ < 5) {
          ADD_FAILURE() << shipped.name << " row " << r << " \"" << row.pattern << "\" at " << j << " of "
                        << where << ": text " << text << ", program " << program << ", rest " << rest_end;
        }
      }
    }
  }
  return matches;
}

// The tags and texts that the shipped patterns name: every byte they
// contain, and every backquoted or '!'-quoted stretch.
struct TableWords {
  std::string tags;
  std::vector<std::string> texts;
  std::vector<std::string> features;
};

TableWords CollectTableWords() {
  std::set<unsigned char> bytes;
  std::set<std::string> texts, features;
  for (const ShippedTable& shipped : ShippedTables()) {
    for (std::size_t r = 0; r < shipped.table->size(); ++r) {
      const std::string p = shipped.table->row(r).pattern;
      for (unsigned char c : p) bytes.insert(c);
      for (char quote : {'`', '!'}) {
        for (std::size_t a = p.find(quote); a != std::string::npos; a = p.find(quote, a + 1)) {
          const std::size_t b = p.find(quote, a + 1);
          if (b == std::string::npos) break;
          (quote == '`' ? texts : features).insert(p.substr(a + 1, b - a - 1));
          a = b;
        }
      }
    }
  }
  bytes.erase('*');  // the bounds of the test sentences
  return {std::string(bytes.begin(), bytes.end()),
          {texts.begin(), texts.end()},
          {features.begin(), features.end()}};
}

class RandomTableSentences : public qxtest::ParserTest {};

TEST_F(RandomTableSentences, EveryShippedRowMatchesAsItsText) {
  const TableWords pool = CollectTableWords();
  ASSERT_FALSE(pool.texts.empty());
  std::mt19937 rng(2024);
  int matches = 0;
  for (int s = 0; s < 150; ++s) {
    // Tags mostly from a few common ones, so that longer patterns match too.
    std::string tags = "*";
    const int length = 2 + static_cast<int>(rng() % 16);
    for (int k = 0; k < length; ++k) {
      tags += rng() % 3 == 0 ? pool.tags[rng() % pool.tags.size()] : "NVATPDRC,."[rng() % 10];
    }
    tags += '*';
    std::vector<std::string> texts(tags.size());
    for (std::size_t k = 1; k + 1 < tags.size(); ++k)
      if (rng() % 2 == 0) texts[k] = pool.texts[rng() % pool.texts.size()];
    Sentence(tags, texts);
    for (short j = 1; j + 1 < parser_.count; ++j) {
      in_word* w = W(j);
      w->egram.w[5] = rng() % 2 ? 1u << 27 : 0;
      if (!pool.features.empty() && rng() % 3 == 0) {
        const std::string tran = pool.features[rng() % pool.features.size()] + ")";
        std::strncpy(w->tran_buf, tran.c_str(), sizeof w->tran_buf - 1);
        w->tran = w->tran_buf;
      }
    }
    matches += CompareEveryRow(parser_.words, parser_.tags, parser_.count, qx::test::EscapeTags(tags));
  }
  EXPECT_GT(matches, 1000);
}

// Real sentences: the word array at the start of the sentence rules and
// after each pass.
class RealSentences : public qx::test::ShippedEngine {
 protected:
  static int& Matches() {
    static int matches = 0;
    return matches;
  }
  static void Check(CParser& parser, const char* stage) {
    if (parser.tags == nullptr) return;
    const std::string where = std::string(stage) + " \"" + qx::test::EscapeTags(parser.tags) + "\"";
    Matches() += CompareEveryRow(parser.words, parser.tags, parser.count, where);
  }
  static short CheckedSentenceRules(CEnRuleParser& parser, qx::rules::RunContext& context) {
    // The pass rebuilds the array first thing itself.
    parser.RebuildWords();
    Check(parser, "before the sentence rules");
    return qx::rules::ApplySentenceRulePass(parser, context);
  }
  static void Observe(CParser& parser, qx::parser::ParsePass pass) {
    static const char* const kStages[] = {"after the sentence rules", "after correction",
                                          "after the word models", "after the final rules"};
    Check(parser, kStages[static_cast<int>(pass)]);
  }

  void SetUp() override {
    ShippedEngine::SetUp();
    qx::rules::RunContext& context = engine_->context;
    context.sentence_rules = [&context](CEnRuleParser& parser) {
      return CheckedSentenceRules(parser, context);
    };
    context.pass_observer = Observe;
  }
};

TEST_F(RealSentences, EveryShippedRowMatchesAsItsText) {
  std::vector<std::string> sentences = {
      "This program is free software: you can redistribute it and/or modify it.",
      "You should have received a copy of the licence along with this program.",
      "If the software is modified by someone else and passed on, we want its recipients to know that what "
      "they have is not the original.",
      "Does the old man really want to walk to the station before it rains?",
      "What is the colour of blood?",
      "The children who were playing in the garden did not hear the bell.",
  };
  for (const char* file : {"driver_sentences.txt", "late_pass_sentences.txt", "word_sense_sentences.txt",
                           "word_tag_sentences.txt"}) {
    std::ifstream in(std::string(QX_RULES_CASE_DIR) + "/" + file);
    ASSERT_TRUE(in) << file;
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#')
        sentences.push_back(qx::test::TrimField(line.substr(0, line.find('|'))));
  }
  Matches() = 0;
  for (const std::string& sentence : sentences) {
    SCOPED_TRACE(sentence);
    Run(sentence);
  }
  EXPECT_GT(Matches(), 1000);
}

}  // namespace
