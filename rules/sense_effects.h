// What the sense actions share: the word tests they state their entries in,
// and the small language in which their lexicon rows write their changes.
//
// A change is a string of blank-separated steps, applied in order to a target
// word (F, the matched word, unless a step names another):
//   F  F+  L       the target of the steps that follow: the matched first
//                  word, the word after it in the queue, the last word
//   +E2:9  -E3:5   set or clear class bit 9 of egram word 2 (bit 5 of word 3)
//   food=1 plant=0 store a value in the food or vegetation field
//   tag=N  ptag=A  store a tag or prev_tag letter
//   drop           tag the target blank, so that the next rebuild drops it
//   flag20         set rule flag 20 to 1
//   number=1 vf=1  store number or verb_flags
//   tran=center    the translation text becomes "center": written into the
//                  word's own buffer (cut at its size), tran pointed there
// A target that is not there (a neighbour past the end of the sentence) takes
// no change.
#pragma once

#include "kernel/word.h"

namespace qx::rules::sense {

// The word after w in the queue; nullptr past the end of the sentence.
in_word* After(in_word* w);

// The whole text of w is one of the '|'-separated alternatives, regardless of
// ASCII case. False for a missing word or a missing list.
bool TextIn(const in_word* w, const char* alternatives);
// The text of w ends with `ending` (case-sensitive, as the kernel's isflex).
bool EndsIn(const in_word* w, const char* ending);
// The text that w's tran points at contains c.
bool TranHas(const in_word* w, char c);
bool TagIn(const in_word* w, const char* tags);
// The word-tests of the lexicon rows, false (or 0) for a missing word.
bool Is(const in_word* w, const char* alternatives);  // TextIn
bool Tag(const in_word* w, unsigned char tag);
// En:b, class bit b of egram word n.
bool E(const in_word* w, int word, int bit);
// The values of the food and vegetation fields.
unsigned Food(const in_word* w);
unsigned Plant(const in_word* w);
// Rule flag n is set.
bool Flag(const in_word* w, int n);
// The character-class tests on the first (second) byte of the text.
bool BeginsUpper(const in_word* w);
bool BeginsLower(const in_word* w);
bool SecondUpper(const in_word* w);
// The text ends in one of the '|'-separated endings.
bool EndsInAny(const in_word* w, const char* endings);

// Applies a change string (see above) to its targets. Returns false, having
// changed nothing, when the string is not well formed.
bool ApplyChange(const char* change, in_word* f, in_word* f_next, in_word* l);
// The change string is well formed.
bool ChangeIsValid(const char* change);

}  // namespace qx::rules::sense
