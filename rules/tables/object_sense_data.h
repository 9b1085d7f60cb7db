// The lexicons of the verb-object and noun-phrase senses: rows tested in
// order, each on the state the rows before it left, each applying its change
// when it holds.
#pragma once

#include <span>

#include "kernel/word.h"
#include "rules/tag_sense/sense_effects.h"

namespace qx::rules::object_sense {

// holds(F, L) reads the match's first and last words and their neighbours;
// change is a change string (sense_effects.h) on F, F+ and L.
struct Row {
  bool (*holds)(const in_word* f, const in_word* l);
  const char* change;
};

// The adjective-noun tests of an adjective (or determiner) before a noun.
std::span<const Row> AdjectiveNounRows();
// The verb read by its object (and the object by its verb).
std::span<const Row> VerbObjectRows();
// A noun or adjective read by its neighbour in the noun phrase.
std::span<const Row> NounPhraseRows();

// Tests the rows in order and applies each that holds; with
// sense::Drop::kKeep no row drops a word.
void ApplyRows(std::span<const Row> rows, in_word* f, in_word* l, sense::Drop drop = sense::Drop::kDrop);

}  // namespace qx::rules::object_sense
