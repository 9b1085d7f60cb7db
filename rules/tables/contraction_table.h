// The contractions that the word rules split into two words: the token keeps
// its text, its translation is cut before the apostrophe (or replaced), and
// a word with the auxiliary or "not" is inserted after it.
#pragma once

#include <cstdint>
#include <span>

namespace qx::rules {

// When a contraction case applies, besides its text.
enum class ContractionCondition : std::uint8_t {
  kAlways,
  kReadingANotSet,  // flag 20 not set ("'s" as is)
  kReadingASet,     // flag 20 set ("'s" as has)
  kReadingBNotSet,  // flag 21 not set ("'d" as had)
  kReadingBSet,     // flag 21 set ("'d" as would, before a base verb)
  kHas,             // flag 20 set and flag 21 not set
  kIs,              // otherwise
};

// One case of a contraction row. A row with two readings has two cases
// with the same row number.
struct ContractionCase {
  std::uint8_t row;  // row number, from 0
  const char* text;  // the token, compared ignoring case; nullptr: see below
  ContractionCondition condition;
  std::uint8_t keep;        // characters of the translation kept
  const char* replacement;  // the translation written instead, or nullptr
  char letter;              // creation letter of the new word
  const char* new_text;     // its text
  char final_tag;           // its tag once inserted
};

// The two cases that test the token's form, not its text: a number or
// model name ending in a digit or "K" (tags '#', '$', 'I'), and a noun
// ending in "'s" whose "'s" stands for is.
struct ContractionFormCase {
  std::uint8_t row;
  const char* tags;
  char new_letter;
  const char* new_text;
  char final_tag;
  char token_tag;  // the token's tag after the split
};

// Every case in the order the rows are tried; the two form cases are rows 0
// and 1 and come first.
std::span<const ContractionFormCase> ContractionFormCases();
std::span<const ContractionCase> ContractionCases();

inline constexpr int kContractionRows = 57;
inline constexpr int kContractionCases = 72;

}  // namespace qx::rules
