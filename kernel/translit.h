// Transliteration (English to Cyrillic, Cyrillic to Latin), keyboard-layout
// and look-alike swaps, and the Russian-or-Latin language guesses. Text is in
// the internal code (CP866 for Russian letters).
#pragma once

#include <cstddef>

#include "kernel/qx_export.h"

// English word to Cyrillic letters by per-letter context rules. capacity is
// the size of out (NUL included); the output is cut at a whole piece. With
// keep_case an upper-case input letter gives an upper-case output piece.
// Returns the address of the NUL; NULL/empty word or NULL out: out untouched.
QX_API char* xliterate(char* out, const char* word, short keep_case, size_t capacity);
// Russian text to Latin capitals; bounded by capacity like xliterate.
QX_API char* strlatx(const char* src, char* dst, size_t capacity);
// Wrong keyboard layout, in place: Russian keys to Latin and back.
QX_API char* strlatcase(char* text);
QX_API char* strruscase(char* text);
// Look-alike letters, in place, up to the end or the first stop character.
QX_API char* strlat(char* text, char stop);
QX_API char* strrus(char* text, char stop);

// Language guesses (see translit.cpp for the tie rules).
QX_API short qx_word_is_rus_language(const char* word, const char* code);
QX_API short qx_codr_is_buf_ru_language(const char* text, int length, const char* code);
