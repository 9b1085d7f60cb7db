// Language codes, special and base letters, letter classes and the
// accent-folding compares of the kernel. Text is in the internal code.
// Letter tests of the class functions answer the letter itself or 0.
#pragma once

#include <cstddef>

#include "kernel/qx_export.h"

// "R", "E", "RU", "EN", "ENRU", "RUEN", "DE", "DEEN", "ENDE".
constexpr int kLangCodes = 9;
extern "C" {
QX_EXPORT extern const char* const g_lang_codes[kLangCodes];
}

// Language codes: a code names its language by its first two letters
// (either case); a direction code ("ENRU") names the source first.
QX_API short qx_locl_is_ru_language(const char* code);
QX_API short qx_locl_is_en_language(const char* code);
QX_API short qx_locl_is_de_language(const char* code);
QX_API const char* qx_locl_language(const char* code);
// Swaps the two halves of a direction code in place; returns the code.
QX_API char* InvertLanguages(char* code);
QX_API short qx_codr_is_language(const char* code, const char* name);

// Special letters (umlauts and sharp s for German, Yo for Russian) and the
// base letters they fold to in the compares.
QX_API short qx_codr_is_spec_char(unsigned char c, const char* code);
QX_API short qx_codr_base_member(unsigned char c, const char* code);
QX_API short qx_codr_accompare(unsigned char p, unsigned char q, const char* code);
// first: when it points at 0 it receives the difference of the alphabet
// positions; NULL is allowed.
QX_API short qx_codr_taccompare(unsigned char p, unsigned char q, const char* code, short* first);

// isvowel: position 1-12 in "aeiouyAEIOUY", 13 for NUL, else 0.
// isrvowel: 1 for a Russian vowel of the same six (either case) or NUL.
QX_API short isvowel(unsigned char c);
QX_API short isrvowel(unsigned char c);

QX_API const char* GetEnVowel(void);
QX_API const char* GetEnConsonant(void);
QX_API const char* GetDeVowel(void);
QX_API const char* GetDeConsonant(void);
QX_API const char* GetRuVowel(void);
QX_API const char* GetRuConsonant(void);
QX_API short IsEnVowel(unsigned char c);
QX_API short IsEnConsonant(unsigned char c);
QX_API short IsDeVowel(unsigned char c);
QX_API short IsDeConsonant(unsigned char c);
QX_API short IsRuVowel(unsigned char c);
QX_API short IsRuConsonant(unsigned char c);
QX_API short IsRuVoicedConsonant(unsigned char c);
QX_API short IsRuVoiceLessConsonant(unsigned char c);
QX_API short ToRuVoiceLessConsonant(unsigned char c);
QX_API short ToRuVoicedConsonant(unsigned char c);

// Compares: negative, 0, positive. A code beginning with 'R' selects the
// Russian path; otherwise accented Latin letters fold to their base letters.
QX_API short stroemacmp(const char* a, const char* b, const char* code);
QX_API short stroemaicmp(const char* a, const char* b, const char* code);
QX_API short stroemancmp(const char* a, const char* b, size_t n, const char* code);
QX_API short stroemanicmp(const char* a, const char* b, size_t n, const char* code);
QX_API short stroemicmp(const char* a, const char* b);
QX_API short strruoemicmp(const char* a, const char* b);
QX_API short stroemnicmp(const char* a, const char* b, size_t n);
QX_API short strruoemnicmp(const char* a, const char* b, size_t n);
