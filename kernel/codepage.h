// Code-page converters between the internal code ("OEM": CP866 for Russian
// letters, CP850 for accented Latin letters) and the outside code pages:
// Windows-1251 ("ruansi"), Windows-1252 ("ansi"), KOI8-R, ISO 8859-5 and Mac
// Cyrillic. String converters write a NUL and return its address in the
// destination; source and destination may be the same buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/qx_export.h"

// The internal code page: 0 = OEM. The program never changes it.
extern "C" {
QX_EXPORT extern short g_internal_code;
}
QX_API short qx_codr_get_internal_code(void);

// One row per Russian letter (A-Ya, a-ya, Yo, yo), then a zero row. Columns:
// CP866, Windows-1251, CP866 again, KOI8-R, ISO 8859-5.
constexpr int kCyrCodeRows = 66;
extern "C" {
QX_EXPORT extern const uint8_t CYR_CODE_TABLE[kCyrCodeRows + 1][5];
}

// Whole-string converters, one per character converter.
QX_API char* strruansitooem(const char* src, char* dst);
QX_API char* strruoemtoansi(const char* src, char* dst);
QX_API char* stransitooem(const char* src, char* dst);
QX_API char* stroemtoansi(const char* src, char* dst);
QX_API char* stransitokoi8(const char* src, char* dst);
QX_API char* strkoi8toansi(const char* src, char* dst);
QX_API char* stroemtokoi8(const char* src, char* dst);
QX_API char* strkoi8tooem(const char* src, char* dst);
QX_API char* stransitoiso(const char* src, char* dst);
QX_API char* strisotoansi(const char* src, char* dst);
QX_API char* stroemtoiso(const char* src, char* dst);
QX_API char* strisotooem(const char* src, char* dst);
QX_API char* strmactooem(const char* src, char* dst);
QX_API char* stroemtomac(const char* src, char* dst);
QX_API char* strrumactooem(const char* src, char* dst);
QX_API char* strruoemtomac(const char* src, char* dst);

// Yo to Ye in place; the address of the NUL, NULL for an empty text.
QX_API char* qx_codr_oem_ee(char* text);
QX_API char* qx_codr_ansi_ee(char* text);
// Copy writing "ss" for every sharp s (or "oe" for the 1252 oe); return the
// number of replacements. The copy is bounded by capacity (bytes of dst,
// NUL included) because it can grow to twice the source; it is cut at a
// whole character.
QX_API short qx_codr_oem_ss(const char* src, char* dst, size_t capacity);
QX_API short qx_codr_ansi_ss(const char* src, char* dst, size_t capacity);
QX_API short qx_codr_ansi_oe(const char* src, char* dst, size_t capacity);
// German umlaut notation (a" -> OEM a-umlaut, "Ss" -> sharp s) for a German
// code only; NULL otherwise. The output is never longer than the input.
QX_API char* qx_codr_create_spec_chars(char* out, const char* in, const char* code);

// Dictionary text: Russian conversion for "ENRU"/"RUEN", otherwise Latin,
// or, on the way out, Latin or Russian per word by the letters seen so far.
QX_API char* strdicansitooem(const char* src, char* dst, const char* code);
QX_API char* strdicoemtoansi(const char* src, char* dst, const char* code);

// The character converters. Their exported names carry a leading underscore
// (_ruansitooem, _oemtoansi, ...), reserved in C++, so they are defined only
// in the export layer; kernel code calls these.
namespace qx::text {
short ruansitooem(unsigned char c);
short ruoemtoansi(unsigned char c);
short mactooem(unsigned char c);
short oemtomac(unsigned char c);
short oemtokoi8(unsigned char c);
short oemtoiso(unsigned char c);
short koi8tooem(unsigned char c);
short isotooem(unsigned char c);
short ansitokoi8(unsigned char c);
short ansitoiso(unsigned char c);
short koi8toansi(unsigned char c);
short isotoansi(unsigned char c);
short ansitooem(unsigned char c);
short oemtoansi(unsigned char c);
}  // namespace qx::text
