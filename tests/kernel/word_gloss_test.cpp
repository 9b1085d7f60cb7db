#include "kernel/word_gloss.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "kernel/findbuffer.h"
#include "kernel/word.h"

namespace {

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
