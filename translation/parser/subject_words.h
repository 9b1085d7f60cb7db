// The words and phrases by which the reading of a verb's subject in English
// (english_subject.h) knows how a noun group takes its number. They are
// made by hand in tools/lexicon/subject_words.txt, beside the lexicon's
// other hand lists; tools/lexicon/subject_words.py writes them into
// subject_words.cpp. Words are in lower case; a phrase has its words one
// blank apart.
#pragma once

#include <cstdint>
#include <span>

struct in_word;

namespace qx::parser {

// How a quantity before "of" sets the number of the group it heads: the
// number of the noun after "of" ("a lot of people are"), one ("one of the
// dogs is"), many ("both of my sisters are") or either ("none of the dogs
// is/are").
enum class OfRule : std::uint8_t { kNounAfter, kSingular, kPlural, kEither };

struct Quantity {
  const char* word;
  // The rule holds only after "a" or "an" ("a number of", not "the number
  // of", whose number is its own).
  bool after_a;
  OfRule rule;
};

// Quantities before "of".
std::span<const Quantity> Quantities();
// Relative words ("who", "that").
std::span<const char* const> RelativeWords();
// Words that open a clause standing for a noun ("whatever").
std::span<const char* const> FreeRelativeWords();
// Demonstratives ("this", "those").
std::span<const char* const> Demonstratives();
// Phrases that add a noun to a subject ("as well as").
std::span<const char* const> AddingPhrases();

// Whether the text of w is one of the words of the list, ignoring the case
// of ASCII letters.
bool TextInList(const in_word* w, std::span<const char* const> list);

}  // namespace qx::parser
