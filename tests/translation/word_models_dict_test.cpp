// A word model whose headword part takes the word's translation from the
// article of that headword in the kind-'C' dictionaries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/translation/finder_fixture.h"
#include "translation/parser/parser.h"

namespace {

class WordModelHeadword : public qxtest::FinderTest {
 protected:
  // Looks the sentence up, gives its first word one model and runs the pass.
  std::string Run(const std::string& model_text) {
    Lookup();
    in_word* w = Word(0);
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return "";
    std::free(w->models);
    w->models = static_cast<WORD_MODEL*>(std::calloc(kMaxWordModels, sizeof(WORD_MODEL)));
    std::snprintf(w->models[0].pattern, sizeof w->models[0].pattern, "N");
    std::snprintf(w->models[0].replacement, sizeof w->models[0].replacement, "%s", model_text.c_str());
    w->model_count = 1;
    w->tag = 'V';
    Word(1)->tag = 'N';
    CEnRuleParser parser;
    EXPECT_EQ(parser.OpenParser(&engine_), 1);
    parser.ApplyWordModels();
    EXPECT_EQ(w->models, nullptr);
    std::string tran = w->tran != nullptr ? w->tran : "";
    parser.CloseParser();
    return tran;
  }
};

TEST_F(WordModelHeadword, TheArticleGivesTheTranslation) {
  Open({"cat*N[M]Ncat\nfeline*N[M]Nfeline\nbare*Nplain\ndog*N[M]Ndog\n"});
  Sentence({"dog", "cat"});
  const std::string found = Run("\\\\x\\feline");
  EXPECT_NE(found, "");
  EXPECT_NE(found.find("feline"), std::string::npos);
  EXPECT_STREQ(Word(0)->text2, "feline");
  // An article that does not begin with a grammar code leaves the word
  // without a translation; a headword that is not there changes nothing.
  Sentence({"dog", "cat"});
  EXPECT_EQ(Run("\\\\x\\bare"), "");
  Sentence({"dog", "cat"});
  const std::string before = Run("@\\\\x\\nothing");
  EXPECT_EQ(before.find("feline"), std::string::npos);
}

}  // namespace
