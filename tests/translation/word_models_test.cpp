// The word-model pass: the condition letters, the model that ends earliest,
// the parts of a model text, and the release of every word's models.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"

namespace {

using qxtest::ParserTest;

class WordModels : public ParserTest {
 protected:
  // Gives word i the models (pattern, text) in order.
  void Models(int i, const std::vector<std::pair<std::string, std::string>>& models) {
    in_word* w = W(i);
    w->models = static_cast<WORD_MODEL*>(std::calloc(kMaxWordModels, sizeof(WORD_MODEL)));
    ASSERT_NE(w->models, nullptr);
    for (std::size_t k = 0; k < models.size(); ++k) {
      std::snprintf(w->models[k].pattern, sizeof w->models[k].pattern, "%s", models[k].first.c_str());
      std::snprintf(w->models[k].replacement, sizeof w->models[k].replacement, "%s",
                    models[k].second.c_str());
    }
    w->model_count = static_cast<uint8_t>(models.size());
  }
  std::string Tran(int i) { return W(i)->tran != nullptr ? W(i)->tran : ""; }
};

TEST_F(WordModels, ConditionLetters) {
  struct Case {
    const char* letter;
    const char* tags;  // the model's word is entry 1; the model matches entry 2
    void (*setup)(in_word** w);
    bool applies;
  };
  auto none = [](in_word**) {};
  const Case cases[] = {
      {"2", "*VN*", [](in_word** w) { w[2]->number = 1; }, true},
      {"2", "*VN*", none, false},
      {"3", "*JN*", none, true},
      {"3", "*VN*", none, false},
      {"a", "*VP*", none, true},
      {"a", "*VN*", none, false},
      {"b", "*VN*", none, true},
      {"b", "*VP*", none, false},
      {"c", "*VN*", none, true},
      {"e", "*VN*", none, true},
      {"e", "*VNN*", none, false},
      {"f", "*VN*", none, true},
      {"n", "*VN*", none, true},
      {"s", "*VP*", none, true},
      {"s", "*VN*", none, false},
      {"t", "*VN*", none, true},
      {"t", "*VP*", none, false},
      {"w", "*VN*", none, true},
      {"w", "*VN*", [](in_word** w) { w[1]->mark = 'w'; }, false},
      {"w", "*VN*", [](in_word** w) { w[2]->mark = 'w'; }, false},
      {"x", "*VN*", none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + " " + c.tags);
    Sentence(c.tags, {"", "take", "x", "y"});
    c.setup(parser_.words);
    W(1)->status = 1;
    Models(1, {{"[NP]", std::string("?taken\\\\") + c.letter}});
    parser_.ApplyWordModels();
    EXPECT_EQ(Tran(1), c.applies ? "taken" : "");
    if (!c.applies) continue;
    const std::string l = c.letter;
    if (l == "c") {
      EXPECT_EQ(W(1)->verb_flags & 2, 2);
    }
    if (l == "f") {
      EXPECT_EQ(W(1)->status, 0);
    }
    if (l == "n") {
      EXPECT_EQ(W(1)->subcode, 0x8D);
    }
    if (l == "s") {
      EXPECT_EQ(W(1)->tag, 'A');
      EXPECT_EQ(W(1)->subcode, 0xAF);
    }
  }
}

TEST_F(WordModels, TheModelEndingEarliestWinsTheFirstOnTies) {
  Sentence("*VNNP*", {"", "look"});
  Models(1, {{"NNP", "?far"}, {"NN", "?middle"}, {"N~P", "?tie"}, {"N", "?near"}, {"[N]", "?second"}});
  parser_.ApplyWordModels();
  EXPECT_EQ(Tran(1), "near");
  EXPECT_EQ(W(1)->models, nullptr);
}

TEST_F(WordModels, PartsOfTheModelText) {
  // A new tag, a translation and a replacement for the matched words; the
  // 'P' at the end gets the mark of a preposition taken by a model.
  Sentence("*VDP*", {"", "give"});
  Models(1, {{"DP", "Vgive up\\@A"}});
  parser_.ApplyWordModels();
  EXPECT_EQ(Tags(), "*VDA*");
  EXPECT_EQ(Tran(1), "give up");
  EXPECT_EQ(W(1)->prev_tag, 'V');
  // The word becomes a preposition: it is marked itself.
  Sentence("*VN*");
  Models(1, {{"N", "Pover"}});
  parser_.ApplyWordModels();
  EXPECT_EQ(W(1)->mark, 'w');
  EXPECT_EQ(W(2)->mark, 0);
  // A word tagged 'g' or marked 'W' is never the subject of a model.
  for (const char* tags : {"*gN*", "*VN*"}) {
    Sentence(tags);
    if (tags[1] == 'V') W(1)->mark = 'W';
    Models(1, {{"N", "?no"}});
    parser_.ApplyWordModels();
    EXPECT_EQ(Tran(1), "");
    EXPECT_EQ(W(1)->models, nullptr);
  }
}

TEST_F(WordModels, TranslationIsCutToTheWordsBuffer) {
  Sentence("*VN*");
  Models(1, {{"N", "?" + std::string(253, 'y')}});
  char variant[4] = "abc";
  W(1)->tran = variant;
  parser_.ApplyWordModels();
  EXPECT_STREQ(variant, "abc");
  EXPECT_EQ(Tran(1), std::string(253, 'y'));
}

TEST_F(WordModels, AHeadwordWithoutDictionariesIsNotFound) {
  Sentence("*VN*");
  Models(1, {{"N", "\\\\x\\cat"}});
  parser_.ApplyWordModels();
  EXPECT_STREQ(W(1)->text2, "cat");
  EXPECT_EQ(Tran(1), "");
}

}  // namespace
