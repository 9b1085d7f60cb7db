// Character classes and case conversion of the kernel, one family per code
// page, without the C library's locale:
//   ASCII, Latin Windows-1252 ("ansi"), Latin CP850 ("oem"),
//   Russian Windows-1251 ("ruansi") and Russian CP866 ("ruoem").
// Tests answer 1 or 0, converters the converted character, the in-place
// string converters their argument (NULL is allowed and returned).
//
// The internal code is ambiguous: 0x80-0x9A and 0xE1-0xEB are both Russian
// CP866 letters and accented CP850 letters. Use the Latin OEM functions only
// on Latin text and the Russian ones only on Russian text; the choosers
// (ischalpha, ischupper, ischlower) pick by language code.
#pragma once

#include "kernel/qx_export.h"

// Latin OEM (CP850): ASCII letters and the accented letters of the pair table.
QX_API short isoemupper(unsigned char c);
QX_API short isoemlower(unsigned char c);
QX_API short isoemalpha(unsigned char c);
QX_API short isoemalnum(unsigned char c);
QX_API short tooemupper(unsigned char c);
QX_API short tooemlower(unsigned char c);
QX_API char* stroemupr(char* text);
QX_API char* stroemlwr(char* text);

// Latin ANSI (Windows-1252).
QX_API short isansiupper(unsigned char c);
QX_API short isansilower(unsigned char c);
QX_API short isansialpha(unsigned char c);
QX_API short isansialnum(unsigned char c);
QX_API short toansiupper(unsigned char c);
QX_API short toansilower(unsigned char c);
QX_API char* stransiupr(char* text);
QX_API char* stransilwr(char* text);

// Russian ANSI (Windows-1251). The two converters also map ASCII letters.
QX_API short isruansiupper(unsigned char c);
QX_API short isruansilower(unsigned char c);
QX_API short isruansialpha(unsigned char c);
QX_API short isruansialnum(unsigned char c);
QX_API short toruansiupper(unsigned char c);
QX_API short toruansilower(unsigned char c);
QX_API char* strruansiupr(char* text);
QX_API char* strruansilwr(char* text);

// Russian OEM (CP866). 0xF0 (Yo) passes both the upper and the lower test.
QX_API short isruoemupper(unsigned char c);
QX_API short isruoemlower(unsigned char c);
QX_API short isruoemalpha(unsigned char c);
QX_API short isruoemalnum(unsigned char c);
QX_API short toruoemupper(unsigned char c);
QX_API short toruoemlower(unsigned char c);
QX_API char* strruoemupr(char* text);
QX_API char* strruoemlwr(char* text);

// Tests chosen by code page: code 0 = OEM, 1 = ANSI, any other = ASCII; a
// Russian language code (qx_locl_is_ru_language) picks the Russian family.
QX_API short ischalpha(unsigned char c, const char* language, short code);
QX_API short IsUCharAlpha(unsigned char c, const char* language, short code);
QX_API short ischupper(unsigned char c, const char* language, short code);
QX_API short ischlower(unsigned char c, const char* language, short code);

// Punctuation: code 1 = ANSI (knows the typographic characters), any other
// code = OEM (ASCII forms only). The IsSource* tests use g_internal_code.
QX_API short ischpunct(unsigned char c, short code);
QX_API short iscomma(unsigned char c, short code);
QX_API short isdash(unsigned char c, short code);
QX_API short isapostrophe(unsigned char c, short code);
QX_API short isqmark(unsigned char c, short code);
QX_API short IsSourcePunct(unsigned char c);
QX_API short IsSourceComma(unsigned char c);
QX_API short IsSourceDash(unsigned char c);
QX_API short IsSourceApostrophe(unsigned char c);
QX_API short IsSourceQmark(unsigned char c);

namespace qx {
// The five IsSource* tests of one byte as bits, for loops that test every
// character of a text: one table for each family of internal code.
enum SourceClass : unsigned char {
  kSourcePunct = 1,
  kSourceComma = 2,
  kSourceDash = 4,
  kSourceApostrophe = 8,
  kSourceQmark = 16,
};
// The 256 entries for the internal code as it is at the call.
const unsigned char* SourceClasses();
// tooemupper and tooemlower of every byte, for loops that convert or
// compare every character of a text.
const unsigned char* OemUpperTable();
const unsigned char* OemLowerTable();
}  // namespace qx

// Alphabet positions used by the dictionary letter index and the compares.
// Latin: 43 letters, 43 = not a letter. Russian: 32 lower-case letters
// without Yo, 32 = not a letter; 0xF0 gives 32 and 0xF1 gives 33, so index
// users must bounds-check.
constexpr short kLatOemLetters = 43;
constexpr short kRuOemLetters = 32;
QX_API short lat_oem_abc_index(unsigned char c);
QX_API short lat_oem_index_abc(short i);
QX_API short ru_oem_abc_index(unsigned char c);
QX_API short ru_oem_index_abc(short i);

// The ASCII family. Its exported names (_isupper, __toupper, __strupr, ...)
// are reserved in C++, so they are defined only in the export layer; kernel
// code calls these.
namespace qx::text {
inline short ascii_isupper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline short ascii_islower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline short ascii_isalpha(unsigned char c) { return ascii_isupper(c) || ascii_islower(c); }
inline short ascii_isdigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline short ascii_isalnum(unsigned char c) { return ascii_isalpha(c) || ascii_isdigit(c); }
short ascii_iscntrl(unsigned char c);
short ascii_isxdigit(unsigned char c);
short ascii_isspace(unsigned char c);
inline short ascii_toupper(unsigned char c) { return ascii_islower(c) ? c - 32 : c; }
inline short ascii_tolower(unsigned char c) { return ascii_isupper(c) ? c + 32 : c; }
char* ascii_strupr(char* text);
char* ascii_strlwr(char* text);
}  // namespace qx::text
