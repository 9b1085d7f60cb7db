// The subject of a finite verb as English reads it, for the rows that make
// the verb agree with it.
//
// The subject is the head of the noun group before the verb, through
// prepositions ("The terms of this License are"), participles ("the values
// used in sorting are"), relative clauses, with or without a relative word
// ("The car which runs is", "Those who fear change are", "The people the
// company employs live"), and a gerund's object ("Reading the books is",
// "Putting inputs and outputs on tmpfs avoids"); the noun after "there
// is/are", or the quantifier before it ("There are few tools"); subjects
// joined by "and", also in a list with commas ("Tom, Anna and Peter",
// "You and he"), by "either ... or" and by "neither ... nor". Its number
// comes from its own words and from what the lexicon says of them: a noun
// typed in a plural form is plural, a regular or an irregular one
// ("children"), and so is a noun that the lexicon marks only plural
// ("people"); one typed in its base form is singular unless the lexicon
// says it may take either number (no plural, the same word as its plural,
// a group, a plural name, both numbers); a name is singular, also one in s
// ("Wales"); pronouns and determiners have the number their codes mark; a
// quantity before "of" has its own number ("Both of my sisters", "One of
// the dogs") or takes the number of the noun after it ("A lot of people");
// an amount of money, time or distance ("Ten dollars") and a name of
// several words in s ("General Motors") may take either. The word lists it
// reads are subject_words.h.
#pragma once

struct in_word;

namespace qx::parser {

// kUnknown: no subject found, or one that English writes with either
// number of the verb ("the Philippines", "the sheep"); the typed verb
// stays. kFirstSingular: "I", which takes neither the third person
// singular nor "are".
enum class SubjectNumber { kUnknown, kSingular, kPlural, kFirstSingular };

// What the number rests on: a personal pronoun; a noun group whose form
// or determiner marks it (a plural, "a", "this", "these", "each", "one",
// subjects joined by "and"); a noun group in which English reads the
// number from a noun in its base form after "the", a possessive or an
// adjective; or a noun that shows nothing but is singular in English: a
// name, a word typed in capitals, a word the lexicon does not hold, a noun
// in its base form alone, which may as well be part of a heading, a list
// or a command ("pip install").
enum class SubjectEvidence { kNone, kPronoun, kMarked, kNounGroup, kBareNoun };

struct EnglishSubject {
  SubjectNumber number = SubjectNumber::kUnknown;
  SubjectEvidence evidence = SubjectEvidence::kNone;
  // The head lies before a preposition whose object stands right before
  // the verb ("The terms of this License are", "a library in your UNIX
  // install"): a word that the rows read as a present verb there may as
  // well end that object.
  bool across_preposition = false;
};

// The subject of the verb at entry `verb` of the word array
// (words[0 .. count)).
EnglishSubject ReadEnglishSubject(in_word* const* words, int count, int verb);

}  // namespace qx::parser
