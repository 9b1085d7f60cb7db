// The grammar letters and the code characters of dictionary grammar codes.
//
// A grammar code is a run of code characters inside '[' ... ']'; each code
// character sets one or a few bits of a GRAM_RECORD. Which table applies
// depends on the group of the article's grammar letter (noun, adjective,
// verb, pronoun, numeral). All characters are bytes of the internal code
// page (CP866 for Cyrillic), so every byte >= 0x80 is written in hex.
#pragma once

#include <array>
#include <cstdint>

#include "kernel/qx_export.h"

// The 84 one-byte grammar letters, in the order the finder, parser,
// generator and rules index them. The repeated bytes (0x8C, 0xA4, 0xA8,
// 0xA3) are two names for one letter and are kept so the indexes hold.
constexpr int kGramCodeCount = 84;
extern "C" {
QX_EXPORT extern const unsigned char gram_codes[kGramCodeCount];
}

namespace qx::gram {

// The parser's letter groups, in the column order of the group table.
enum GramGroup : uint8_t { kGroupN = 0, kGroupA, kGroupV, kGroupO, kGroupI, kGroupNone };
constexpr int kGroupCount = 5;

// Group membership as bits, for the fixed code characters.
constexpr uint8_t kN = 1 << kGroupN;
constexpr uint8_t kA = 1 << kGroupA;
constexpr uint8_t kV = 1 << kGroupV;
constexpr uint8_t kO = 1 << kGroupO;
constexpr uint8_t kI = 1 << kGroupI;

// The grammar letters of one group.
struct GramLetterGroup {
  GramGroup group;
  const char* letters;  // terminated; bytes >= 0x80 escaped
};
extern const std::array<GramLetterGroup, kGroupCount> kGramLetterGroups;

// The group of a grammar letter; kGroupNone for a letter in no group.
GramGroup GramGroupOf(unsigned char letter);

// A code character that sets the same bit in every group that lists it.
struct GramCodeChar {
  unsigned char ch;
  uint8_t word;     // 1 to 6
  uint32_t bit;     // ORed into the word
  uint32_t clears;  // cleared in the same word (its opposite bit), or 0
  uint8_t groups;   // kN | kA | ...
};
constexpr int kFixedCodeCharCount = 146;
extern const std::array<GramCodeChar, kFixedCodeCharCount> kFixedCodeChars;

// The fixed code character for ch, or NULL.
const GramCodeChar* FindFixedCodeChar(unsigned char ch);

// What a group-dependent code character does in one group.
enum class GroupAction : uint8_t {
  kNone,
  kSetBits,        // OR set[]
  kDashed,         // dash flag on: OR dash_set[] and clear the flag; else OR set[]
  kCaseAdd,        // OR the case bit (set[0].bits) into the case field of w6
  kCaseSet,        // the case field of w6 becomes exactly that case bit
  kHashNumber,     // w7 bits 8-14 = the number that follows (126 without digits)
  kGovernedCases,  // a verb's governed cases (w7 bits 0-5 and 24-29)
};

struct GramBitSet {
  uint8_t word;  // 0 to 10; bits 0 means no entry
  uint32_t bits;
};

struct GroupEffect {
  GroupAction action;
  std::array<GramBitSet, 3> set;
  std::array<GramBitSet, 3> dash_set;
};

struct GroupCodeChar {
  unsigned char ch;
  std::array<GroupEffect, kGroupCount> effect;  // indexed by GramGroup
};
constexpr int kGroupCodeCharCount = 12;
extern const std::array<GroupCodeChar, kGroupCodeCharCount> kGroupCodeChars;

// The group-dependent code character for ch, or NULL.
const GroupCodeChar* FindGroupCodeChar(unsigned char ch);

// The common code characters of word 0, read in every group: '$' (the
// finder keeps the accents of the word), '.', and 'Q': the word's spoken
// beginning goes against its spelling (a vowel letter spoken as a consonant,
// "university", "one"; a consonant letter spoken as a vowel, "hour", "FBI"),
// which the English generator's choice of "a" or "an" reads.
constexpr uint32_t kCodeDollarBit = 0x1;
constexpr uint32_t kCodeDotBit = 0x8;
constexpr uint32_t kSoundAgainstSpellingBit = 0x10;
constexpr unsigned char kSoundAgainstSpellingChar = 'Q';

// The case field: w6 bits 15-20 hold the case bits shifted by 15.
constexpr int kCaseShift = 15;
constexpr uint32_t kCaseMask = 0x3Fu << kCaseShift;

// Case letters and their case bits (nominative 1 to prepositional 32), in
// the order the case notation writes them.
struct CaseLetter {
  unsigned char ch;
  uint8_t case_bit;
};
extern const std::array<CaseLetter, 6> kCaseLetters;

// Semantic letters of a '%' part and the bit each ORs into the semantic word.
struct SemanticLetter {
  unsigned char ch;
  uint32_t bit;
};
extern const std::array<SemanticLetter, 7> kSemanticLetters;

// The semantic letters the notation writer emits, in its order.
extern const std::array<SemanticLetter, 8> kSemanticWriteLetters;

}  // namespace qx::gram
