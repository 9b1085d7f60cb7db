// The gloss test: whether a word's translation still glosses what was
// typed (the word itself or its base form), which decides, in English
// output, whether a word is written as typed.
#include "kernel/word_gloss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>

#include "kernel/word.h"

namespace {

class Gloss : public ::testing::Test {
 protected:
  Gloss() { initque(&q_); }
  ~Gloss() override { clrtrans(&q_); }

  // A word as the lookup leaves it: typed text, translation (the article's
  // readings), base form (text2) when there is one.
  in_word* Word(const char* typed, const char* tran, const char* base = nullptr) {
    in_word* w = enque_word(&q_, '?', typed);
    std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", tran);
    w->tran = w->tran_buf;
    if (base != nullptr) w->text2 = qx::copy_word_text(base);
    return w;
  }

  // The generator's choice: the variants of the translation and the chosen
  // one's text as the translation.
  static void Choose(in_word* w, const char* chosen, std::initializer_list<const char*> variants) {
    w->variants = qx::new_variant_slots();
    ASSERT_NE(w->variants, nullptr);
    int i = 0;
    for (const char* v : variants) {
      w->variants[i].used = 1;
      w->variants[i].text = qx::copy_word_text(v);
      ++i;
    }
    std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", chosen);
    w->tran = w->tran_buf;
  }

  QUE_HEAD q_;
};

TEST_F(Gloss, AReadingThatIsTheTypedWordOrItsBaseGlossesIt) {
  const struct {
    const char* typed;
    const char* tran;
    const char* base;
    bool glosses;
  } kCases[] = {
      {"dog", "Ndog", nullptr, true},
      {"dogs", "Ndog", "dog", true},     // the base
      {"DOGS", "Ndog", "dog", true},     // case aside
      {"dog's", "Ndog", nullptr, true},  // without its possessive
      {"DOG'S", "Ndog", nullptr, true},
      {"went", "Vgo2went3goes", "go", true},  // up to the form markers
      {"kept", "#kept/Vkeep", "keep", true},  // a later reading
      {"at home", "Dat home/Nat home", nullptr, true},
      {"men", "Nman3men", "man", true},
      {"ice", "led", nullptr, false},  // another word
      {"gehen", "Vgo", "gehen", false},
      {"are", "is", nullptr, false},             // a row wrote another word
      {"dogs", "Nfoo\\dogs\\", nullptr, false},  // the source field is no reading
      {"do", "Ndog", nullptr, false},            // a reading that only begins like it
      {"dogs", "Ndog", nullptr, false},          // a form without its base
      {"", "Ndog", nullptr, false},              // nothing typed
  };
  for (const auto& c : kCases) {
    in_word* w = Word(c.typed, c.tran, c.base);
    EXPECT_EQ(qx::GlossesTypedWord(w), c.glosses) << c.typed << " / " << c.tran;
  }
  EXPECT_FALSE(qx::GlossesTypedWord(nullptr));
  in_word* none = Word("dog", "");
  none->tran = nullptr;
  EXPECT_FALSE(qx::GlossesTypedWord(none));
}

// After the generator's choice the chosen reading may be the base of
// another article ("laid": "lay", whose base is "lie"); the article's other
// readings, kept in the variants, still gloss the typed word.
TEST_F(Gloss, AfterTheChoiceTheVariantsStillCount) {
  in_word* laid = Word("laid", "#laid/Vlay", "lie");
  Choose(laid, "lay", {"laid", "lay"});
  EXPECT_TRUE(qx::GlossesTypedWord(laid));
  in_word* other = Word("laid", "#x/Vy", "lie");
  Choose(other, "y", {"x", "y"});
  EXPECT_FALSE(qx::GlossesTypedWord(other));
}

TEST_F(Gloss, ATypedFormOtherThanItsBaseIsInflected) {
  EXPECT_TRUE(qx::TypedAsInflectedForm(Word("dogs", "Ndog", "dog")));
  EXPECT_TRUE(qx::TypedAsInflectedForm(Word("men", "Nman3men", "man")));
  EXPECT_FALSE(qx::TypedAsInflectedForm(Word("Dog", "Ndog", "dog")));
  EXPECT_FALSE(qx::TypedAsInflectedForm(Word("dog's", "Ndog", "dog")));
  EXPECT_FALSE(qx::TypedAsInflectedForm(Word("dogs", "Ndog")));
  EXPECT_FALSE(qx::TypedAsInflectedForm(nullptr));
}

}  // namespace
