// Sentences of word records for tests, written in one compact notation.
//
// Tokens are separated by blanks. "*", ",", ";" and "." alone are delimiter
// records; every other token is a word "text/TAG" followed by attributes,
// each after a ',':
//   Ew.b   set class bit b of egram word w     +NAME  set the class NAME (its
//   sN     set sem bit N                              first words will do:
//   fN     set rule flag N                            "+building", "+name")
//   nV tV pV gV   number, tense, person, gender
//   TV     tf                                   SV    status
//   mC     mark                                 vC    prev_tag
//   rTEXT  translation (tran_buf)               xTEXT prefix_tran
//   LHH    grammar letter (hex) of egram word 9 PV    person field of egram word 1
// '_' in a text or value stands for a blank: "in_case_of/J", "rshall_not";
// "/V" is a word without a text.
// With a lexicon, a word first takes the tag, the class bits and the
// translation of its article in it (a plural noun 'n' becomes 'N' with
// number 1); a "/TAG" then overrides the tag, and a word written without one
// keeps the lexicon's.
#pragma once

#include <string>
#include <vector>

#include "kernel/dic_search.h"
#include "kernel/word.h"

namespace qxtest {

struct WordOptions {
  DIC_HANDLE* lexicon = nullptr;  // fill the words from their articles here
  std::uint8_t person = 0;        // the person of a word before its attributes
};

// Appends the record of one token to q. nullptr, with *error set, for a
// token that is not in the notation (or no memory).
in_word* AddRecord(QUE_HEAD* q, const std::string& token, const WordOptions& options, std::string* error);

// Appends the records of every token of the notation; the records made, in
// order (empty, with *error set, when a token is not in the notation).
std::vector<in_word*> AddRecords(QUE_HEAD* q, const std::string& notation, const WordOptions& options,
                                 std::string* error);

// Sets one attribute ("E4.12", "+building", "f23", "rtext" ...) on w; false
// when it is not one of the notation.
bool ApplyAttribute(in_word* w, const std::string& attribute);

// Fills w (its text already set) from its article in the lexicon: the tag
// (replaced by tag unless it is 0), the class bits and the translation.
void FillFromLexicon(DIC_HANDLE* lexicon, in_word* w, unsigned char tag);

}  // namespace qxtest
