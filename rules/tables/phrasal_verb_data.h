// The sense entries of the phrasal-verb actions: one list of rows, each
// marked with the lists it belongs to (the particle after the object, and
// the particle right after the verb or after a longer gap).
#pragma once

#include <cstdint>
#include <span>

#include "kernel/word.h"
#include "rules/tag_sense/sense_effects.h"

namespace qx::rules::phrasal {

// Which of the two lists a row belongs to.
enum Lists : std::uint8_t { kA = 1, kB = 2, kAB = 3 };

// The further test of a row, on the verb F, the words after it (F+, F++)
// and the last word of the match L.
enum class Cond : std::uint8_t {
  kNone,
  kNextBuilding,          // F+ or F++ has building or construction
  kNextClothes,           // F+ or F++ has clothes or cover
  kNextIsThe,             // F+ is the
  kNextTime,              // F+ has the time class
  kNextNotM,              // F+ is not tagged 'M'
  kLastRaised,            // L has help, measure or money
  kLastOrgan,             // L has the organ class
  kLastTree,              // L has the tree class
  kLastAwayOrNextDown,    // L is away, or F+ is down
  kLastAwayOrNextOffOut,  // L is away, or F+ is off or out
};

struct Entry {
  Lists lists;
  const char* verbs;  // F's text is one of these ('|'-separated)
  const char* words;  // L's text is one of these; nullptr: no text test on L
  Cond cond;
  const char* change;    // the change (sense_effects.h), in list A and list B
  const char* change_b;  // the change in list B when it differs; nullptr: the same
};

// Every row, in list order; list A and list B are the rows marked with them.
std::span<const Entry> Entries();

// Tests the rows of `list` in order on the verb f and the last word l, and
// applies the change of each that holds; a row sees what the rows before it
// changed. With sense::Drop::kKeep no row drops a word.
void ApplyEntries(std::span<const Entry> entries, Lists list, in_word* f, in_word* l,
                  sense::Drop drop = sense::Drop::kDrop);

}  // namespace qx::rules::phrasal
