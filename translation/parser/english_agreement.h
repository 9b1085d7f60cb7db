// The agreement of a typed English verb with its subject as English reads
// it (english_subject.h): whether the verb as typed agrees, and which form
// it takes when it does not. The rows that make a verb agree ask this one
// place: the rows of is/are and has/have write the other word, the rows of
// a present verb's number and person mark the verb for the generator.
//
// A verb that agrees is never changed, and neither is one whose subject may
// take either number. A present verb typed in a form that is also its past
// ("read", "put", "hit") is read as that past after a third person
// singular subject, and one with "not" after it is used as a modal ("it
// need not"). A present verb other than be and have is made to agree after
// a personal pronoun ("He go" gives "He goes"); after a noun only when its
// subject's form or determiner marks its number ("A dog want", "The dogs
// wants") and the lexicon reads the word as nothing but a verb: the rows'
// verb reading of a word that may also be a noun, an adjective or a
// participle ("works", "Free", "overcome") is a guess, and so is that of a
// word before another verb ("a rebase merge works"), after the verb of a
// relative clause or right after the object of a preposition.
#pragma once

struct in_word;

namespace qx::parser {

enum class VerbAgreement {
  kAsTyped,        // the typed form agrees, or nothing tells that it does not
  kThirdSingular,  // is, has, the -s form
  kOther,          // are, have, the base form
};

// Whether the verb at entry `verb` of the word array (words[0 .. count)),
// typed in English (a form of be or have, or a verb typed in the present),
// agrees with its subject, and what it becomes when it does not.
VerbAgreement EnglishVerbAgreement(in_word* const* words, int count, int verb);

}  // namespace qx::parser
