// The subject of a finite verb as English reads it, for the rows that make
// the verb agree with it: the head of the noun group before the verb
// ("The terms of this License are"), the noun after "there is/are", two
// subjects joined by "and".
#pragma once

struct in_word;

namespace qx::parser {

// kUnknown: no subject found, or one that English writes with either
// number of the verb ("the Philippines", "the sheep"); the typed verb stays.
enum class SubjectNumber { kUnknown, kSingular, kPlural };

// The number of the subject of the verb at entry `verb` of the word array
// (words[0 .. count)).
SubjectNumber EnglishSubjectNumber(in_word* const* words, int count, int verb);

}  // namespace qx::parser
