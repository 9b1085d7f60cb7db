/*
 * Defines the table of grammar letters, the letter groups and the two tables of code characters
 * that turn a grammar code into GRAM_RECORD bits, with a lookup for each. GramGroupOf gives a
 * grammar letter's group, and that group selects the column of a group-dependent code character.
 * FindFixedCodeChar returns a row that sets one bit, and may clear one, in words 1 to 6 of the
 * record. FindGroupCodeChar returns a row whose effect depends on that column. Each lookup array
 * is a function-local static built by a lambda on first call and only read afterwards.
 */
#include "kernel/gram_tables.h"

#include <algorithm>

// A letter's position in this array is its index, so the entries must keep their order. The array
// has exactly kGramCodeCount entries, and a repeated byte takes up two positions.
const unsigned char gram_codes[kGramCodeCount] = {
    'A',  'B',  'C',  'D',  'E',  'F',  'G',  'H',  'I',  'J',  'K',  'L',  'M',  'N',  'O',  'P',  'Q',
    'R',  'S',  'T',  'U',  'V',  'W',  'X',  'Y',  0xE9, 0xE8, 0xEA, 'Z',  'a',  'b',  'd',  'e',  'f',
    'g',  'h',  'j',  'l',  'n',  'p',  'r',  's',  'v',  'w',  'x',  'y',  'z',  ' ',  '&',  0x89, '*',
    '^',  0x80, 0x9F, 0x88, 0x8C, 0x8C, 0x97, 0x8F, 0xA4, 0x92, 0xA1, 0xA3, 0xA8, 0xA9, 0xA4, 0xAA, 0xAD,
    0xAB, 0xA8, 0xA3, '1',  '2',  '3',  0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xE4,
};

namespace qx::gram {

// The rows follow the GramGroup order N, A, V, O, I. A letter listed in two strings belongs to the
// group whose string comes first, as GramGroupOf builds it.
const std::array<GramLetterGroup, kGroupCount> kGramLetterGroups = {{
    {kGroupN, "#NZnz\211\224"},
    {kGroupA, "ADadi\255"},
    {kGroupV, "EFGUVXYefghuvxy"},
    {kGroupO, "JLMOPQRSTmpqrt\222\254"},
    {kGroupI, "I"},
}};

// Any unsigned char is a valid index into the 256 entries. A byte listed in no string yields
// kGroupNone.
GramGroup GramGroupOf(unsigned char letter) {
  // Built once: each letter's group, the first group that lists it.
  static const std::array<GramGroup, 256> group = [] {
    std::array<GramGroup, 256> of;
    of.fill(kGroupNone);
    // The walk runs from the last group to the first, so an earlier group overwrites a later one.
    // A letter listed under both kGroupA and kGroupO therefore ends as kGroupA.
    for (auto g = kGramLetterGroups.rbegin(); g != kGramLetterGroups.rend(); ++g) {
      for (const char* p = g->letters; *p != 0; ++p) of[static_cast<unsigned char>(*p)] = g->group;
    }
    return of;
  }();
  return group[letter];
}

// clang-format off
const std::array<GramCodeChar, kFixedCodeCharCount> kFixedCodeChars = {{
    {'M', 1, 0x1, 0x0, kN | kA | kO},
    {'F', 1, 0x2, 0x0, kN | kA | kO},
    {'X', 1, 0x4, 0x8, kN},
    {'V', 1, 0x10, 0x20, kN | kA | kV},
    {'H', 1, 0x400, 0x0, kN | kA | kO},
    {'t', 1, 0x800, 0x0, kN | kA | kV},
    {0xD1, 1, 0x1000, 0x0, kN | kV},
    {0xA8, 1, 0x2000, 0x0, kN | kA | kV},
    {'6', 1, 0x4000, 0x0, kN | kA | kV},
    {0xBE, 1, 0x8000, 0x0, kN | kA},
    {':', 1, 0x10000, 0x0, kN | kA | kV},
    {'i', 1, 0x20000, 0x0, kN | kV | kO},
    {'l', 1, 0x40000, 0x0, kV},
    {'7', 1, 0x80000, 0x0, kN | kA | kV},
    {'0', 1, 0x100000, 0x0, kN | kV},
    {0xAF, 1, 0x400000, 0x0, kN | kV},
    {';', 1, 0x800000, 0x0, kN | kV},
    {0x83, 1, 0x1000000, 0x0, kN | kV},
    {0xFC, 1, 0x2000000, 0x0, kN},
    {')', 1, 0x4000000, 0x0, kN | kA},
    {0xA6, 1, 0x8000000, 0x0, kN | kV},
    {'_', 1, 0x10000000, 0x0, kN | kV},
    {0xDE, 1, 0x20000000, 0x0, kN | kA},
    {0x9E, 1, 0x40000000, 0x0, kN | kV},
    {',', 1, 0x80000000, 0x0, kN},
    {0xD2, 2, 0x1, 0x0, kN},
    {'n', 2, 0x2, 0x0, kN | kA | kV},
    {0xAB, 2, 0x4, 0x0, kN},
    {0xD0, 2, 0x8, 0x0, kN | kA | kV},
    {'J', 2, 0x10, 0x0, kN | kA | kV},
    {0xFD, 2, 0x20, 0x0, kN | kA | kV},
    {'e', 2, 0x40, 0x0, kN | kA | kV},
    {0x95, 2, 0x80, 0x0, kN | kA},
    {'g', 2, 0x100, 0x0, kN | kA | kV},
    {0xA1, 2, 0x200, 0x0, kN | kA | kV},
    {0xE9, 2, 0x400, 0x0, kN | kA | kV},
    {'^', 2, 0x800, 0x0, kN | kA | kV},
    {'+', 2, 0x1000, 0x0, kN | kA | kV},
    {'u', 2, 0x2000, 0x0, kN},
    {0x9C, 2, 0x4000, 0x0, kN | kV},
    {0xE6, 2, 0x8000, 0x0, kN},
    {0xA7, 2, 0x10000, 0x0, kN | kV},
    {0xAA, 2, 0x20000, 0x0, kN | kV},
    {0xFB, 2, 0x40000, 0x0, kV},
    {0x87, 2, 0x80000, 0x0, kN | kA},
    {0x91, 2, 0x100000, 0x0, kN | kA | kV},
    {'O', 2, 0x200000, 0x0, kN | kV},
    {0x9F, 2, 0x400000, 0x0, kN | kV},
    {'1', 2, 0x800000, 0x0, kN | kA | kV},
    {0xA5, 2, 0x1000000, 0x0, kN | kV},
    {'2', 2, 0x2000000, 0x0, kN | kA},
    {0xE8, 2, 0x4000000, 0x0, kN | kA | kV},
    {0x80, 2, 0x8000000, 0x0, kN | kA | kV},
    {'}', 2, 0x10000000, 0x0, kN | kV},
    {'{', 2, 0x20000000, 0x0, kN | kV},
    {'E', 2, 0x40000000, 0x0, kN | kA | kV},
    {0xEC, 2, 0x80000000, 0x0, kN | kA | kV},
    {0xA4, 3, 0x1, 0x0, kN | kA | kV},
    {0x8B, 3, 0x2, 0x0, kN | kA | kV},
    {0xAE, 3, 0x4, 0x0, kN | kA | kV},
    {'a', 3, 0x8, 0x0, kN | kA | kV},
    {0x94, 3, 0x10, 0x0, kN},
    {0xF1, 3, 0x20, 0x0, kN | kA | kV},
    {0x9A, 3, 0x40, 0x0, kN | kA | kV},
    {0x97, 3, 0x80, 0x0, kN},
    {0xB7, 3, 0x100, 0x0, kN},
    {0xE5, 3, 0x200, 0x0, kN},
    {0xE4, 3, 0x400, 0x0, kN},
    {0xE1, 3, 0x800, 0x0, kN | kV},
    {'A', 3, 0x1000, 0x0, kN | kA | kV},
    {0xE2, 3, 0x2000, 0x0, kN | kV},
    {0x98, 3, 0x4000, 0x0, kN | kV},
    {0x8D, 3, 0x8000, 0x0, kN},
    {0xF4, 3, 0x10000, 0x0, kN},
    {0xF9, 3, 0x20000, 0x0, kN},
    {0x93, 3, 0x40000, 0x0, kN | kA | kV},
    {0xA2, 3, 0x80000, 0x0, kN | kA | kV},
    {0xE0, 3, 0x100000, 0x0, kN},
    {0xEF, 3, 0x400000, 0x0, kN | kA | kV},
    {'Y', 3, 0x800000, 0x0, kN},
    {'@', 3, 0x1000000, 0x0, kN},
    {'I', 3, 0x2000000, 0x0, kN},
    {'~', 3, 0x4000000, 0x0, kN | kV},
    {0x96, 3, 0x10000000, 0x0, kN},
    {'T', 3, 0x20000000, 0x0, kN | kA},
    {0xF3, 3, 0x40000000, 0x0, kN | kA | kV},
    {0xBD, 3, 0x80000000, 0x0, kN | kV},
    {0x81, 4, 0x1, 0x0, kN | kV},
    {'y', 4, 0x2, 0x0, kN | kA | kV},
    {'c', 4, 0x8, 0x0, kN | kA},
    {'o', 4, 0x20, 0x0, kN | kA | kV},
    {'d', 4, 0x80, 0x0, kN | kA},
    {'Z', 4, 0x100, 0x0, kN | kA},
    {0x88, 4, 0x200, 0x0, kN | kA},
    {0x8C, 4, 0x400, 0x0, kN | kA | kV},
    {'N', 4, 0x800, 0x0, kN},
    {'B', 4, 0x1000, 0x0, kN | kA | kV},
    {'p', 4, 0x2000, 0x0, kN | kV},
    {0xEE, 4, 0x4000, 0x0, kN},
    {'R', 4, 0x10000, 0x0, kN},
    {0xA0, 4, 0x20000, 0x0, kN},
    {0xC7, 4, 0x40000, 0x0, kN | kA},
    {0xD4, 4, 0x80000, 0x0, kN | kA},
    {0xB5, 4, 0x100000, 0x0, kN},
    {0xC6, 4, 0x200000, 0x0, kN},
    {'4', 4, 0x400000, 0x0, kN | kV},
    {'h', 4, 0x1000000, 0x0, kN | kA | kV},
    {'D', 4, 0x2000000, 0x0, kN | kA | kV},
    {'(', 4, 0x8000000, 0x0, kN},
    {'W', 4, 0x20000000, 0x0, kN | kA | kV},
    {'w', 4, 0x40000000, 0x0, kN | kA | kV},
    {0xD7, 5, 0x2, 0x0, kN | kA | kV},
    {0xD3, 5, 0x4, 0x0, kN},
    {0xF5, 5, 0x8, 0x0, kN | kA | kV},
    {0xB8, 5, 0x10, 0x0, kN | kA | kV},
    {0xEA, 5, 0x20, 0x0, kN},
    {0xA3, 5, 0x40, 0x0, kN},
    {0xAD, 5, 0x80, 0x0, kN | kV},
    {0x84, 5, 0x100, 0x0, kN | kV},
    {0xF8, 5, 0x200, 0x0, kN},
    {'G', 5, 0x800, 0x0, kN},
    {'s', 5, 0x1000, 0x0, kN | kV},
    {'L', 5, 0x2000, 0x0, kN | kA},
    {0xDD, 5, 0x4000, 0x0, kN},
    {0x8A, 5, 0x8000, 0x0, kN | kV},
    {0x89, 5, 0x10000, 0x0, kN},
    {'`', 5, 0x20000, 0x0, kN},
    {0x9B, 5, 0x40000, 0x0, kN | kV},
    {'r', 5, 0x80000, 0x0, kN | kA | kV},
    {0x8F, 5, 0x100000, 0x0, kN | kA | kV},
    {0x9D, 5, 0x200000, 0x0, kN | kV},
    {0xD6, 5, 0x400000, 0x0, kN | kA | kV},
    {0xEB, 5, 0x800000, 0x0, kN},
    {'b', 5, 0x2000000, 0x0, kN},
    {'v', 5, 0x4000000, 0x0, kN | kV},
    {'q', 5, 0x10000000, 0x0, kN | kA | kV},
    {'8', 5, 0x20000000, 0x0, kN | kV},
    {0xE3, 5, 0x40000000, 0x0, kN},
    {'k', 5, 0x80000000, 0x0, kN | kA | kV},
    {0x8E, 6, 0x1, 0x0, kN},
    {'j', 6, 0x2, 0x0, kN | kA},
    {0xCF, 6, 0x4, 0x0, kN},
    {0x85, 6, 0x8, 0x0, kN},
    {0x99, 6, 0x10, 0x0, kN},
    {'!', 6, 0x800, 0x0, kN | kV},
    {'>', 6, 0x2000, 0x0, kN | kV},
}};
// clang-format on

const GramCodeChar* FindFixedCodeChar(unsigned char ch) {
  // Built once: the position of each character in the table, or -1.
  static const std::array<int16_t, 256> index = [] {
    // Value-initialised and then filled with -1, so every byte that no row names maps to "absent".
    std::array<int16_t, 256> ix{};
    ix.fill(-1);
    // The walk runs front to back and stores each row's position, so 'M' maps to 0 and 'F' to 1. A
    // character that appeared in two rows would resolve to its later row.
    for (size_t i = 0; i < kFixedCodeChars.size(); ++i) ix[kFixedCodeChars[i].ch] = static_cast<int16_t>(i);
    return ix;
  }();
  // The -1 entries come back as NULL, which tells the caller the character is not a fixed code
  // character.
  return index[ch] < 0 ? nullptr : &kFixedCodeChars[static_cast<size_t>(index[ch])];
}

namespace {

// An effect that does nothing in its column. Its set and dash_set entries are all zero, and bits 0
// marks an unused entry.
constexpr GroupEffect None() { return {GroupAction::kNone, {}, {}}; }
// Only set[0] is filled; set[1], set[2] and all of dash_set stay zero and are skipped as "no
// entry".
constexpr GroupEffect Bits(uint8_t word, uint32_t bits) {
  return {GroupAction::kSetBits, {{{word, bits}}}, {}};
}
// Two entries, so one character can set bits in two words at once. Applied in the N column, 'S'
// sets w1 0x40 and w8 bit 31 together.
constexpr GroupEffect Bits(uint8_t word, uint32_t bits, uint8_t word2, uint32_t bits2) {
  return {GroupAction::kSetBits, {{{word, bits}, {word2, bits2}}}, {}};
}
// The case bit is stored as set[0].bits with word 6, because kCaseAdd ORs it into the case field
// of w6. With a case bit of 8 and kCaseShift 15, the field gains 8 << 15 = 0x40000.
constexpr GroupEffect CaseAdd(uint8_t case_bit) { return {GroupAction::kCaseAdd, {{{6, case_bit}}}, {}}; }
// The action differs from CaseAdd: the whole case field within kCaseMask is replaced by this
// single bit, so any case set earlier is dropped.
constexpr GroupEffect CaseSet(uint8_t case_bit) { return {GroupAction::kCaseSet, {{{6, case_bit}}}, {}}; }
// An action that carries no bits of its own. kHashNumber and kGovernedCases take their values from
// the code that follows the character.
constexpr GroupEffect Action(GroupAction action) { return {action, {}, {}}; }

}  // namespace

// Columns: N, A, V, O, I.
// clang-format off
const std::array<GroupCodeChar, kGroupCodeCharCount> kGroupCodeChars = {{
    {'#', {Bits(3, 0x8000000), Action(GroupAction::kHashNumber), Bits(3, 0x8000000), None(), None()}},
    {'C', {Bits(4, 0x4000000), None(), Action(GroupAction::kGovernedCases), None(), None()}},
    {'K', {Bits(5, 0x400), Bits(6, 0x40000000), None(), None(), None()}},
    // A noun's 'P' after '-' also marks the singular and w8 bit 31.
    {'P', {GroupEffect{GroupAction::kDashed, {{{1, 0x80}, {9, 0x1}}}, {{{1, 0xC0}, {9, 0x1}, {8, 0x80000000}}}},
           Bits(1, 0x80), Bits(1, 0x80), Bits(1, 0x80), Bits(1, 0x80)}},
    {'S', {Bits(1, 0x40, 8, 0x80000000), Bits(1, 0x40), Bits(1, 0x40), Bits(1, 0x40), Bits(6, 0x4000)}},
    {'f', {Bits(4, 0x4), Bits(4, 0x4), GroupEffect{GroupAction::kDashed, {{{9, 0x4}}}, {{{9, 0x8}}}}, None(), None()}},
    {'m', {Bits(5, 0x1), Bits(9, 0x2000000), None(), None(), None()}},
    {'x', {Bits(4, 0x80000000), None(), Bits(4, 0x80000000), Bits(7, 0x10000), None()}},
    {'z', {Bits(4, 0x40), Bits(4, 0x40), Bits(4, 0x40), Bits(7, 0x40000), None()}},
    {0x82, {Bits(4, 0x8000), CaseAdd(8), CaseAdd(8), CaseAdd(8), CaseSet(8)}},
    {0x90, {Bits(1, 0x200000), CaseAdd(2), Bits(1, 0x200000), CaseAdd(2), CaseSet(2)}},
    {0x92, {Bits(3, 0x200000), CaseAdd(16), Bits(3, 0x200000), CaseAdd(16), CaseSet(16)}},
}};
// clang-format on

const GroupCodeChar* FindGroupCodeChar(unsigned char ch) {
  // Built once: the position of each character's first row, or -1.
  static const std::array<int16_t, 256> index = [] {
    std::array<int16_t, 256> ix{};
    ix.fill(-1);
    // The walk runs back to front, so a character listed in two rows resolves to its first row.
    for (size_t i = kGroupCodeChars.size(); i-- > 0;) ix[kGroupCodeChars[i].ch] = static_cast<int16_t>(i);
    return ix;
  }();
  // NULL here means the character has no group-dependent meaning. The caller can then try
  // FindFixedCodeChar.
  return index[ch] < 0 ? nullptr : &kGroupCodeChars[static_cast<size_t>(index[ch])];
}

// Each case bit is a distinct power of two from 1 to 32. Shifted by kCaseShift, every bit lands
// inside kCaseMask (0x3F << 15 = 0x1F8000), for example 32 << 15 = 0x100000.
const std::array<CaseLetter, 6> kCaseLetters = {{
    {0x88, 1},
    {0x90, 2},
    {0x84, 4},
    {0x82, 8},
    {0x92, 16},
    {0x8F, 32},
}};

// Each letter found in a '%' part ORs its bit into the semantic word. The bits are distinct, so
// several letters combine without overlap.
const std::array<SemanticLetter, 7> kSemanticLetters = {{
    {'H', 0x10},
    {'T', 0x100},
    {'V', 0x8},
    {'X', 0x2},
    {'p', 0x200000},
    {0xA6, 0x4},
    {0xEF, 0x400000},
}};

// 'T', 'H', 'X', 'V' and 0xEF have the same bits as in the reading table. 'S', 'O' and 'L' appear
// only here, and 'p' and 0xA6 appear only in the reading table.
const std::array<SemanticLetter, 8> kSemanticWriteLetters = {{
    {'S', 0x40},
    {'O', 0x80},
    {'T', 0x100},
    {'H', 0x10},
    {0xEF, 0x400000},
    {'X', 0x2},
    {'V', 0x8},
    {'L', 0x80000000},
}};

}  // namespace qx::gram
