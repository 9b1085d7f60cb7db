/*
 * Classifies single bytes and changes their case for four code pages: Latin OEM, Latin ANSI,
 * Russian ANSI and Russian OEM, with ASCII as the fallback. The Latin OEM answers come from rule
 * functions over the kOemPairs list. These rules are evaluated once into a cached table, which the
 * exported tests and string converters then index. The other pages test byte ranges or pair lists
 * directly. The choosers pick a page from a code (0 for OEM, 1 for ANSI, any other for ASCII) and
 * from whether the language is Russian, while the Source punctuation tests and SourceClasses
 * follow the global g_internal_code instead.
 */
#include "kernel/charclass.h"

#include "kernel/byte_class.h"
#include "kernel/charclass_tables.h"
#include "kernel/codepage.h"
#include "kernel/codepage_tables.h"
#include "kernel/compare.h"

namespace qx::text {
namespace {

// CP850 has no oe: the oe pair repeats the 1252 bytes, and its upper byte
// 0x8C is i-circumflex in CP850. 0x8C is held as i-circumflex only, so it is
// no capital, does not lower-case to oe, and oe has no OEM capital.
constexpr uint8_t kOemICircumflex = 0x8C;
constexpr uint8_t kOemOe = 0x9C;

// Walks a pair list up to the entry whose lower byte is 0, which ends each list; a byte found in
// no entry is not a letter of that list.
bool InLower(const LatinPair* pairs, uint8_t c) {
  for (const LatinPair* p = pairs; p->lower != 0; ++p)
    if (p->lower == c) return true;
  return false;
}

bool InUpper(const LatinPair* pairs, uint8_t c) {
  for (const LatinPair* p = pairs; p->lower != 0; ++p)
    if (p->upper == c) return true;
  return false;
}

// Convert is fixed at compile time, so each string converter gets its own loop. The text is
// changed in place up to its NUL, the same pointer is returned, and null stays null.
template <short (*Convert)(unsigned char)>
char* ConvertInPlace(char* text) {
  if (text == nullptr) return nullptr;
  for (char* p = text; *p != '\0'; ++p) *p = static_cast<char>(Convert(static_cast<unsigned char>(*p)));
  return text;
}

bool IsRussian(const char* language) { return language != nullptr && qx_locl_is_ru_language(language); }

// The Latin OEM rules, character by character; the exported tests read the
// tables built from them.
bool OemUpperRule(uint8_t c) {
  // Checked first so that the pair naming 0x8C as an upper byte cannot make it a capital.
  if (c == kOemICircumflex) return false;
  return ascii_isupper(c) || InUpper(kOemPairs, c);
}

bool OemLowerRule(uint8_t c) { return ascii_islower(c) || InLower(kOemPairs, c); }

bool OemAlphaRule(uint8_t c) { return ascii_isalpha(c) || InLower(kOemPairs, c) || InUpper(kOemPairs, c); }

uint8_t OemToUpperRule(uint8_t c) {
  if (ascii_islower(c)) return static_cast<uint8_t>(c - 32);
  // Without this, the pair lookup below would turn 0x9C into 0x8C, so tooemupper(0x9C) stays 0x9C.
  if (c == kOemOe) return c;
  for (const LatinPair* p = kOemPairs; p->lower != 0; ++p)
    if (p->lower == c) return p->upper;
  return c;
}

uint8_t OemToLowerRule(uint8_t c) {
  if (ascii_isupper(c)) return static_cast<uint8_t>(c + 32);
  // A byte that is already a lower-case letter stays (sharp s, 0x8C).
  if (InLower(kOemPairs, c)) return c;
  for (const LatinPair* p = kOemPairs; p->lower != 0; ++p)
    if (p->upper == c) return p->lower;
  return c;
}

// One entry a byte: the class bits and both case conversions.
struct OemTable {
  static constexpr uint8_t kUpper = 1, kLower = 2, kAlpha = 4;
  uint8_t bits[256];
  uint8_t upper[256];
  uint8_t lower[256];
};

const OemTable& Oem() {
  // Built on the first call to Oem and kept for the rest of the run; the language guarantees this
  // initialisation happens once, even with several threads. A change to any rule above reaches
  // every exported OEM test through this table.
  static const OemTable table = [] {
    OemTable t{};
    for (int i = 0; i < 256; ++i) {
      const auto c = static_cast<uint8_t>(i);
      t.bits[i] = static_cast<uint8_t>((OemUpperRule(c) ? OemTable::kUpper : 0) |
                                       (OemLowerRule(c) ? OemTable::kLower : 0) |
                                       (OemAlphaRule(c) ? OemTable::kAlpha : 0));
      t.upper[i] = OemToUpperRule(c);
      t.lower[i] = OemToLowerRule(c);
    }
    return t;
  }();
  return table;
}

}  // namespace

short ascii_iscntrl(unsigned char c) { return c <= 31 || c == 127; }
short ascii_isxdigit(unsigned char c) {
  return ascii_isdigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
short ascii_isspace(unsigned char c) { return qx::IsWhite(c); }
char* ascii_strupr(char* text) { return ConvertInPlace<ascii_toupper>(text); }
char* ascii_strlwr(char* text) { return ConvertInPlace<ascii_tolower>(text); }

}  // namespace qx::text

using namespace qx::text;

// Latin OEM (CP850).

short isoemupper(unsigned char c) { return (Oem().bits[c] & OemTable::kUpper) != 0; }

short isoemlower(unsigned char c) { return (Oem().bits[c] & OemTable::kLower) != 0; }

short isoemalpha(unsigned char c) { return (Oem().bits[c] & OemTable::kAlpha) != 0; }

short isoemalnum(unsigned char c) { return ascii_isdigit(c) || isoemalpha(c); }

short tooemupper(unsigned char c) { return Oem().upper[c]; }

short tooemlower(unsigned char c) { return Oem().lower[c]; }

// Both pointers point into the static table's 256-entry arrays, so they stay valid for the whole
// run.
const unsigned char* qx::OemUpperTable() { return Oem().upper; }
const unsigned char* qx::OemLowerTable() { return Oem().lower; }

// The table is looked up once for the whole text, not once a byte.
namespace {
char* ConvertByTable(char* text, const uint8_t (&table)[256]) {
  if (text == nullptr) return nullptr;
  for (char* p = text; *p != '\0'; ++p) *p = static_cast<char>(table[static_cast<unsigned char>(*p)]);
  return text;
}
}  // namespace

char* stroemupr(char* text) { return ConvertByTable(text, Oem().upper); }
char* stroemlwr(char* text) { return ConvertByTable(text, Oem().lower); }

// Latin ANSI (Windows-1252).

short isansiupper(unsigned char c) { return ascii_isupper(c) || InUpper(kAnsiPairs, c); }
short isansilower(unsigned char c) { return ascii_islower(c) || InLower(kAnsiPairs, c); }
short isansialpha(unsigned char c) { return isansiupper(c) || isansilower(c); }
short isansialnum(unsigned char c) { return ascii_isdigit(c) || isansialpha(c); }

short toansiupper(unsigned char c) {
  // Bytes 224 to 254, except 247, move down by 32 (e.g. 233 becomes 201). The bytes 154, 156 and
  // 255 have capitals outside that block, so they are mapped one by one.
  if (ascii_islower(c) || (c >= 224 && c <= 246) || (c >= 248 && c <= 254)) return c - 32;
  if (c == 154) return 138;
  if (c == 156) return 140;
  if (c == 255) return 159;
  return c;
}

short toansilower(unsigned char c) {
  // Mirrors toansiupper: bytes 192 to 222, except 215, move up by 32 (e.g. 201 becomes 233), and
  // 138, 140 and 159 are paired by hand.
  if (ascii_isupper(c) || (c >= 192 && c <= 214) || (c >= 216 && c <= 222)) return c + 32;
  if (c == 138) return 154;
  if (c == 140) return 156;
  if (c == 159) return 255;
  return c;
}

char* stransiupr(char* text) { return ConvertInPlace<toansiupper>(text); }
char* stransilwr(char* text) { return ConvertInPlace<toansilower>(text); }

// Russian ANSI (Windows-1251).

short isruansiupper(unsigned char c) { return (c >= 192 && c <= 223) || c == 168; }
// Every byte from 224 to 255 counts as lower case here, with 184 as the one extra; isruansiupper
// takes 192 to 223 plus 168.
short isruansilower(unsigned char c) { return c >= 224 || c == 184; }
short isruansialpha(unsigned char c) { return c >= 192 || c == 168 || c == 184; }
short isruansialnum(unsigned char c) { return ascii_isdigit(c) || isruansialpha(c); }

short toruansiupper(unsigned char c) {
  if (ascii_islower(c) || (c >= 224 && c <= 254)) return c - 32;
  if (c == 184) return 168;
  // This gives the same result as 255 - 32, but it needs its own test because the range above
  // stops at 254.
  if (c == 255) return 223;
  return c;
}

short toruansilower(unsigned char c) {
  if (ascii_isupper(c) || (c >= 192 && c <= 222)) return c + 32;
  if (c == 168) return 184;
  if (c == 223) return 255;
  return c;
}

char* strruansiupr(char* text) { return ConvertInPlace<toruansiupper>(text); }
char* strruansilwr(char* text) { return ConvertInPlace<toruansilower>(text); }

// Russian OEM (CP866).

short isruoemupper(unsigned char c) { return (c >= 128 && c <= 159) || c == 240; }
short isruoemlower(unsigned char c) { return (c >= 160 && c <= 175) || (c >= 224 && c <= 241); }
short isruoemalpha(unsigned char c) { return (c >= 128 && c <= 175) || (c >= 224 && c <= 241); }
short isruoemalnum(unsigned char c) { return ascii_isdigit(c) || isruoemalpha(c); }

short toruoemupper(unsigned char c) {
  // The lower-case letters sit in two blocks: 160 to 175 go to 128 to 143, and 224 to 239 go to
  // 144 to 159 (e.g. 230 becomes 150); 241 pairs with 240.
  if (c >= 160 && c <= 175) return c - 32;
  if (c >= 224 && c <= 239) return c - 80;
  if (c == 241) return 240;
  return c;
}

short toruoemlower(unsigned char c) {
  if (c >= 128 && c <= 143) return c + 32;
  if (c >= 144 && c <= 159) return c + 80;
  if (c == 240) return 241;
  return c;
}

char* strruoemupr(char* text) { return ConvertInPlace<toruoemupper>(text); }
char* strruoemlwr(char* text) { return ConvertInPlace<toruoemlower>(text); }

// Choosers.

short ischalpha(unsigned char c, const char* language, short code) {
  // Only codes 0 and 1 consult the language; any other code answers with ascii_isalpha alone.
  if (code == 0) return IsRussian(language) ? isruoemalpha(c) : isoemalpha(c);
  if (code == 1) return IsRussian(language) ? isruansialpha(c) : isansialpha(c);
  return ascii_isalpha(c);
}

short IsUCharAlpha(unsigned char c, const char* language, short code) { return ischalpha(c, language, code); }

short ischupper(unsigned char c, const char* language, short code) {
  if (code == 0) return IsRussian(language) ? isruoemupper(c) : isoemupper(c);
  if (code == 1) return IsRussian(language) ? isruansiupper(c) : isansiupper(c);
  return ascii_isupper(c);
}

short ischlower(unsigned char c, const char* language, short code) {
  if (code == 0) return IsRussian(language) ? isruoemlower(c) : isoemlower(c);
  if (code == 1) return IsRussian(language) ? isruansilower(c) : isansilower(c);
  return ascii_islower(c);
}

// Punctuation.

short ischpunct(unsigned char c, short code) {
  // A byte counts as punctuation when it is neither an ASCII letter or digit nor a Russian letter
  // of the page that code picks (1251 for code 1, CP866 otherwise), whatever the language. Blanks
  // and control bytes therefore count too.
  if (ascii_isalnum(c)) return 0;
  return code == 1 ? !isruansialpha(c) : !isruoemalpha(c);
}

// Like isdash, isapostrophe and isqmark, this adds extra bytes only for code 1; every other code
// knows just the ASCII characters.
short iscomma(unsigned char c, short code) { return c == ',' || (code == 1 && c == 130); }

short isdash(unsigned char c, short code) {
  return c == '-' || (code == 1 && (c == 150 || c == 151 || c == 173));
}

short isapostrophe(unsigned char c, short code) {
  return c == '\'' || c == '`' || (code == 1 && (c == 145 || c == 146 || c == 180));
}

short isqmark(unsigned char c, short code) {
  return c == '"' || (code == 1 && (c == 132 || c == 147 || c == 148 || c == 171 || c == 187));
}

// These read g_internal_code on every call, so they follow it when it changes.
short IsSourcePunct(unsigned char c) { return ischpunct(c, g_internal_code); }
short IsSourceComma(unsigned char c) { return iscomma(c, g_internal_code); }
short IsSourceDash(unsigned char c) { return isdash(c, g_internal_code); }
short IsSourceApostrophe(unsigned char c) { return isapostrophe(c, g_internal_code); }
short IsSourceQmark(unsigned char c) { return isqmark(c, g_internal_code); }

namespace {

struct SourceClassTable {
  unsigned char bits[256];
};

SourceClassTable MakeSourceClasses(short code) {
  SourceClassTable t{};
  for (int i = 0; i < 256; ++i) {
    const auto c = static_cast<unsigned char>(i);
    t.bits[i] = static_cast<unsigned char>(
        (ischpunct(c, code) ? qx::kSourcePunct : 0) | (iscomma(c, code) ? qx::kSourceComma : 0) |
        (isdash(c, code) ? qx::kSourceDash : 0) | (isapostrophe(c, code) ? qx::kSourceApostrophe : 0) |
        (isqmark(c, code) ? qx::kSourceQmark : 0));
  }
  return t;
}

}  // namespace

// The tests tell only ANSI (code 1) from every other code.
const unsigned char* qx::SourceClasses() {
  // Both tables are built on the first call, whichever code is in force. A byte may carry several
  // bits; for example ',' has both kSourcePunct and kSourceComma.
  static const SourceClassTable ansi = MakeSourceClasses(1);
  static const SourceClassTable oem = MakeSourceClasses(0);
  return g_internal_code == 1 ? ansi.bits : oem.bits;
}

// Alphabet indexes.

short lat_oem_abc_index(unsigned char c) {
  // Byte 0 and any byte missing from kLatOemAlphabet both give kLatOemLetters, one past the last
  // index. The search is linear and the first match wins.
  if (c == 0) return kLatOemLetters;
  for (short i = 0; i < kLatOemLetters; ++i)
    if (kLatOemAlphabet[i] == c) return i;
  return kLatOemLetters;
}

// Out-of-range indexes give 0, so lat_oem_index_abc(lat_oem_abc_index(c)) is 0 for any byte not in
// the alphabet.
short lat_oem_index_abc(short i) { return (i >= 0 && i < kLatOemLetters) ? kLatOemAlphabet[i] : 0; }

short ru_oem_abc_index(unsigned char c) {
  // Only lower-case bytes get an index; capitals and all other bytes give kRuOemLetters. Bytes 160
  // to 175 map to 0 to 15, and bytes 224 to 241 map to 16 to 33 (e.g. 241 becomes 33).
  if (!isruoemlower(c)) return kRuOemLetters;
  return c <= 0xAF ? c - 0xA0 : c - 0xD0;
}

short ru_oem_index_abc(short i) {
  if (i >= 0 && i < 16) return 0xA0 + i;
  // Inverts ru_oem_abc_index for indexes below kRuOemLetters; for example, 33 gives 0xE0 + 17 =
  // 0xF1.
  if (i >= 16 && i < kRuOemLetters) return 0xE0 + (i - 16);
  return 0;
}
