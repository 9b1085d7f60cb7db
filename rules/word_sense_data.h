// The word-sense lexicon: the plain entries, which test only the word's tag
// and text and may run in any order among themselves, and the context rows
// after them, which run in their order.
#pragma once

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

// One context row: when holds(F, F+) is true, the change applies (F+ is
// nullptr past the end of the sentence); the unknown-word row prints the
// unknown-word message instead.
struct ContextRow {
  bool (*holds)(const in_word* f, const in_word* next);
  const char* change;
  bool unknown_word_message;
};

std::span<const PlainRow> PlainRows();
std::span<const ContextRow> ContextRows();

}  // namespace qx::rules::word_sense
