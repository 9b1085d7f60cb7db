// The English spelling tables of the word forms: when a final consonant is
// doubled before a suffix, which tails of a translation stay uninflected,
// and which pronouns are plural.
#pragma once

#include <span>

namespace qx::gener {

// Endings after which the final letter is never doubled.
std::span<const char* const> NoDoublingEndings();
// The final letters that may be doubled.
const char* DoublingLetters();
// Two letters before the final one that keep it single ("rain", "cool").
std::span<const char* const> NoDoublingDigraphs();
// The words that, after the first blank of a noun's translation, begin a
// tail that is not inflected ("piece of cake").
std::span<const char* const> NounTailWords();
// Whether text begins with one of those words.
bool BeginsNounTail(const char* text);
// The blank before a noun translation's tail ("piece| of cake"), or NULL:
// its first blank, when a tail word follows it and no plural marker comes
// after it. A translation whose whole plural follows its marker ("man of
// letters3men of letters") has no tail: the marker's form is the plural.
char* NounTailBlank(char* text);
// The blank before the tail of a translation whose own letter is `letter`:
// a verb's first blank ('V'), a noun's tail blank ('N', 'n'), else NULL.
char* TailBlank(char* text, int letter);
// Pronouns that take the plural.
std::span<const char* const> PluralPronouns();

}  // namespace qx::gener
