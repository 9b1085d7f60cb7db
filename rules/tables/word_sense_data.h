// The word-sense lexicon: the plain entries, which test only the word's tag
// and text and may run in any order among themselves, and the context rows
// after them, which run in their order.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/word.h"

namespace qx::rules::word_sense {

// One change of the plain entries with the texts it applies to, by the tag
// the word must carry ('N', 'V', 'A') or whatever its tag. Each list is
// '|'-separated; nullptr when the change names no text for that tag.
struct PlainRow {
  const char* change;
  const char* nouns;
  const char* verbs;
  const char* adjectives;
  const char* any_tag;
};

// What F's text must look like for a context row to hold at all: the bytes
// it may begin with and the bytes it may end with, ASCII case folded. Only
// letters are told apart: any other byte in a list stands for every byte
// that is not a letter. nullptr where the row does not pin that end (an
// ending test leaves the first byte open; a row that tests only tags, bits
// or the next word pins neither). The last byte is taken both from the whole
// text (the text tests) and from the part that the ending tests read.
struct TextKey {
  const char* firsts;
  const char* lasts;
};
inline constexpr TextKey kAnyText = {nullptr, nullptr};

// One context row: when holds(F, F+) is true, the change applies (F+ is
// nullptr past the end of the sentence); the unknown-word row prints the
// unknown-word message instead. holds is never true for a word whose text
// the key refuses, so the rows are looked up by key.
struct ContextRow {
  bool (*holds)(const in_word* f, const in_word* next);
  const char* change;
  bool unknown_word_message;
  TextKey key;
};

std::span<const PlainRow> PlainRows();
std::span<const ContextRow> ContextRows();

// The key admits the word's text.
bool KeyAdmits(const TextKey& key, const in_word& f);

// The context rows whose key admits a text of the word's first byte, in row
// order, each with the classes of last byte its key admits (one bit per
// class, as LastClasses gives them).
struct KeyedRow {
  std::uint16_t row;
  std::uint32_t lasts;
};
std::span<const KeyedRow> RowsByFirstByte(const in_word& f);
std::uint32_t LastClasses(const in_word& f);

// Calls each(i) for every context row i whose key admits f's text, in row
// order: the rows that may hold for f, and no other.
template <class Each>
void ForEachCandidateRow(const in_word& f, Each&& each) {
  const std::uint32_t lasts = LastClasses(f);
  for (const KeyedRow& keyed : RowsByFirstByte(f))
    if ((keyed.lasts & lasts) != 0) each(keyed.row);
}

}  // namespace qx::rules::word_sense
