// The gloss test: whether a word's translation still glosses what was
// typed (the word itself or its base form), which decides, in English
// output, whether a word is written as typed; and the letters typed that
// such a word is written in.
#include "kernel/word_gloss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "kernel/findbuffer.h"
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

// A word record as the tokenizer makes it and the lookup and the rows
// leave it: the word typed, then the prefix and text it holds now.
struct TypedCase {
  const char* typed;
  const char* prefix;
  const char* text;
  const char* expected;  // nullptr: the record no longer holds the word typed
};

constexpr TypedCase kCases[] = {
    // The case that the lookup, the article reading and the rows set.
    {"linux", "", "Linux", "linux"},
    {"iOS", "", "IOS", "iOS"},
    {"aCC", "", "ACC", "aCC"},
    {"Pascal", "", "pascal", "Pascal"},
    {"DOG", "", "DOG", "DOG"},
    // The part before a hyphen or slash where the finder split the word;
    // a prefix split off, with the part after it.
    {"gdb/NEWS", "", "Gdb", "gdb"},
    {"MS-Windows", "", "MS", "MS"},
    {"NON-UNIX-USE", "NON-", "UNIX", "NON-UNIX"},
    {"misspelled", "mis", "spelled", "misspelled"},
    // The spelling that the changes buffer respelt for the lookup.
    {"neighbour", "", "neighbor", "neighbour"},
    {"neighbours'", "", "Neighbors'", "neighbours'"},
    {"colour-blind", "", "color", "colour"},
    {"discoloured", "dis", "colored", "discoloured"},
    // A group of words merged into one record.
    {"new york", "", "New york", "new york"},
    {"colour bar", "", "color bar", "colour bar"},
    // No longer the word typed: a group with a word that was not typed, a
    // contraction's verb, a word the rows replaced, a spelling no change
    // makes.
    {"very", "", "very much", nullptr},
    {"don't", "", "do", nullptr},
    {"dog's", "", "dog", nullptr},
    {"neighbour", "", "friend", nullptr},
    {"colour", "", "colr", nullptr},
    // A prefix that the respelling reached into: the typed word does not
    // begin with it, so the prefix and the text cannot be written apart.
    {"colourless", "color", "less", nullptr},
    // A record made from no typed text.
    {"", "", "not", nullptr},
};

TEST(TypedLetters, TheWordTypedWhereTheRecordStillHoldsIt) {
  CFindBuffer changes(1);
  ASSERT_EQ(changes.SetBuffer("\r\ncolour=color\r\nneighbour=neighbor\r\n"), 1);
  for (const TypedCase& c : kCases) {
    in_word w{};
    std::snprintf(w.typed, sizeof w.typed, "%s", c.typed);
    std::snprintf(w.prefix, sizeof w.prefix, "%s", c.prefix);
    std::snprintf(w.text, sizeof w.text, "%s", c.text);
    char out[120] = "untouched";
    const bool held = qx::TypedLetters(&w, &changes, out, sizeof out);
    EXPECT_EQ(held, c.expected != nullptr) << c.typed << " / " << c.text;
    EXPECT_STREQ(out, held ? c.expected : "untouched") << c.typed << " / " << c.text;
  }
}

TEST(TypedLetters, WithoutAChangesBufferOnlyTheCaseIsTheTypedWords) {
  in_word w{};
  std::strcpy(w.typed, "neighbour");
  std::strcpy(w.text, "neighbor");
  char out[80];
  EXPECT_FALSE(qx::TypedLetters(&w, nullptr, out, sizeof out));
  std::strcpy(w.text, "Neighbour");
  ASSERT_TRUE(qx::TypedLetters(&w, nullptr, out, sizeof out));
  EXPECT_STREQ(out, "neighbour");
  // The output is cut to its size.
  char small[5];
  ASSERT_TRUE(qx::TypedLetters(&w, nullptr, small, sizeof small));
  EXPECT_STREQ(small, "neig");
}

TEST(TypedLetters, ATokensRecordKeepsTheTextItWasMadeWith) {
  // Records of typed tokens ('?', '#', 'H') keep it; a word the rows make
  // from a translation has none.
  in_word* word = enque_word(nullptr, '?', "Colour");
  in_word* number = enque_word(nullptr, 'H', "1,000");
  in_word* made = enque_word(nullptr, 'R', "not");
  EXPECT_STREQ(word->typed, "Colour");
  EXPECT_STREQ(number->typed, "1,000");
  EXPECT_STREQ(made->typed, "");
  for (in_word* w : {word, number, made}) qx::free_word_record(w);
}

}  // namespace
