// From grammar records to the fields of a word record, and the readers that
// cut a dictionary article into its parts.
//
// "er" functions serve the direction this system runs, with the source code
// in in_word.egram; "re" functions the opposite one, with the source code in
// in_word.rgram.
#pragma once

#include <cstdint>

#include "kernel/gram_record.h"
#include "kernel/qx_export.h"

struct in_word;

// Parses a grammar code (a leading '[' is skipped) into the word and sets
// its fields. Kinds 1 and 3: the code goes into egram (kind 3: a following
// '|' code into rgram), then er_set_egram; kind 0: into rgram, then
// er_set_rgram; other kinds do nothing. Returns the position after the code.
QX_API const char* er_get_wgram(short kind, const char* text, in_word* word, int letter);
// Kind 1: the code into egram, then re_set_egram with the rest of the text;
// kinds 0 and 2: into rgram, a following '|' code into egram, then
// re_set_rgram.
QX_API const char* re_get_wgram(short kind, const char* text, in_word* word, int letter);

// A translation part's grammar: a '[' code (kind 0 / kind 1 with the word's
// tag), or the defaults of the word's tag (case letters of a preposition,
// person 3 for 'S', plural for 'n').
QX_API const char* er_get_rgram_gt(const char* text, in_word* word);
QX_API const char* re_get_egram_gt(const char* text, in_word* word);

// The word's fields from its source-side record, by grammar letter.
QX_API void er_set_egram(in_word* word, int letter);
// The same for the opposite direction; afterwards, for a word whose status
// is above 4, text is appended to the translation (within tran_buf).
QX_API void re_set_egram(in_word* word, int letter, const char* text);
// Verb fields from a record; re_set_vgram fills number, gender, person and
// case only where they are 0.
QX_API void er_set_vgram(in_word* word, const GRAM_RECORD* record);
QX_API void re_set_vgram(in_word* word, const GRAM_RECORD* record);
// Target-side fields from rgram.
QX_API void er_set_rgram(in_word* word, int letter);
QX_API void re_set_rgram(in_word* word, int letter);

// Extended syntax (at most 6 characters) into syntax[1..]; returns the
// position after it, or text unchanged when nothing was taken.
QX_API const char* GetExtSyn(const char* text, in_word* word);
// The infinitive part (up to NUL, ']', backslash, '%' or "C:") becomes a
// new copy in inf. Returns the stop position, or NULL when it was the end.
QX_API const char* GetInf(const char* text, in_word* word);
// End of the current translation part: NUL, blank, '#' or an upper-case
// letter, with '{...}' and '[...]' groups passed over.
QX_API char* GetNextPart(char* text);
// The position after the separator's first character when the separator
// occurs; else the first character equal to its first character or an
// upper-case letter (groups passed over); else NULL.
QX_API char* get_equ(char* text, const char* separator);

// Splits a translation of several target words, each introduced by its
// letter, into word records linked after the word. Returns the word's
// letter, or 0 when memory ran out (the word's status is then 255).
QX_API short get_tran_wcr(void* unused, in_word* word);
// The same for the opposite direction, reusing the part records of an
// earlier split.
QX_API short get_tran_wc(void* unused, in_word* word);

// 'V', 'v', 'G', 'g', 'E', 'e' and 'Z' give 'V'; other letters themselves.
QX_API short xv_syn(short letter);

namespace qx {

// The grammar letters whose code is read as a verb's: 'V', 'G', 'E', 'F',
// 'Z' and 'h'.
constexpr bool IsVerbLetter(int letter) {
  return letter == 'V' || letter == 'G' || letter == 'E' || letter == 'F' || letter == 'Z' || letter == 'h';
}

}  // namespace qx
