/*
 * Converts single characters and whole strings between the internal code and outside code pages.
 * Russian KOI8-R and ISO conversions look up rows of CYR_CODE_TABLE by column, while 1251 and Mac
 * Cyrillic use byte arithmetic. Latin 1252 letters map by index between the parallel kAnsiPairs
 * and kOemPairs tables. Conversions into the internal code first turn typographic characters into
 * ASCII, and conversions out of it fall back to the box-drawing table. ConvertString lifts each
 * character converter to NUL-terminated strings, and the qx_codr and strdic functions add Yo,
 * sharp-s, German-notation and per-word language handling on top.
 */
#include "kernel/codepage.h"

#include <cstring>

#include "kernel/charclass.h"
#include "kernel/codepage_tables.h"
#include "kernel/compare.h"

// Besides qx_codr_get_internal_code, BaseTableOf in the compares reads this and uses base-letter
// tables only while it is 0.
short g_internal_code = 0;

short qx_codr_get_internal_code(void) { return g_internal_code; }

namespace qx::text {
namespace {

enum CyrColumn { kOem = 0, kAnsi = 1, kKoi8 = 3, kIso = 4 };

// First row whose `from` column holds c gives its `to` column; -1 if none.
int CyrLookup(uint8_t c, CyrColumn from, CyrColumn to) {
  // The scan covers only the 66 letter rows, never the zero row, so a 0 byte finds no row and
  // CyrConvert returns it unchanged.
  for (int row = 0; row < kCyrCodeRows; ++row)
    if (CYR_CODE_TABLE[row][from] == c) return CYR_CODE_TABLE[row][to];
  return -1;
}

// 1251/1252 typographic characters to ASCII; -1 when c is none of them.
int Typographic(uint8_t c) {
  // The cast keeps a high ASCII replacement in 0..255, so it can never be mistaken for the -1 of
  // no match.
  for (const TypographicPair& t : kTypographic)
    if (t.code == c) return static_cast<uint8_t>(t.ascii);
  return -1;
}

uint8_t BoxDrawing(uint8_t c) {
  // Only codes 176..223 are replaced: 180, for example, takes entry 4, while 175 and 224 pass
  // through.
  if (c >= kBoxDrawingFirst && c < kBoxDrawingFirst + kBoxDrawingCount)
    return static_cast<uint8_t>(kBoxDrawing[c - kBoxDrawingFirst]);
  return c;
}

short CyrConvert(uint8_t c, CyrColumn from, CyrColumn to) {
  int r = CyrLookup(c, from, to);
  return r < 0 ? c : r;
}

// A byte that is no Russian letter gets the box-drawing replacement instead of passing through.
short CyrToAnsi(uint8_t c, CyrColumn from) {
  int r = CyrLookup(c, from, kAnsi);
  return r < 0 ? BoxDrawing(c) : r;
}

// The typographic mapping is checked first, so those characters become ASCII even where the letter
// table has no row for them.
short AnsiToCyr(uint8_t c, CyrColumn to) {
  int t = Typographic(c);
  if (t >= 0) return t;
  return CyrConvert(c, kAnsi, to);
}

template <short (*Convert)(unsigned char)>
char* ConvertString(const char* src, char* dst) {
  // The return value is the address of the written NUL. In-place use works because each byte is
  // read before the same position is written.
  if (dst == nullptr) return nullptr;
  if (src == nullptr) {
    *dst = '\0';
    return dst;
  }
  for (; *src != '\0'; ++src, ++dst) *dst = static_cast<char>(Convert(static_cast<unsigned char>(*src)));
  *dst = '\0';
  return dst;
}

// Copies src, writing `with` (two characters) for every `byte`; bounded by
// capacity and cut at a whole character.
short ReplaceByTwo(const char* src, char* dst, size_t capacity, uint8_t byte, const char* with) {
  // capacity counts the NUL, hence the >= tests. With capacity 4, "a" plus a sharp s gives n=1,
  // then 1+2<4 writes "ss" and the NUL goes at 3. With capacity 3, the pair does not fit and the
  // copy ends as "a".
  if (dst == nullptr || capacity == 0) return 0;
  short count = 0;
  size_t n = 0;
  for (; src != nullptr && *src != '\0'; ++src) {
    if (static_cast<uint8_t>(*src) == byte) {
      if (n + 2 >= capacity) break;
      dst[n++] = with[0];
      dst[n++] = with[1];
      ++count;
    } else {
      if (n + 1 >= capacity) break;
      dst[n++] = *src;
    }
  }
  dst[n] = '\0';
  return count;
}

char* ReplaceInPlace(char* text, uint8_t from, uint8_t to) {
  // The result is the address of the NUL, or NULL for a NULL or empty text.
  if (text == nullptr || *text == '\0') return nullptr;
  char* p = text;
  for (; *p != '\0'; ++p)
    if (static_cast<uint8_t>(*p) == from) *p = static_cast<char>(to);
  return p;
}

bool IsRuDirection(const char* code) {
  // Only these two exact upper-case codes count.
  return code != nullptr && (std::strcmp(code, "ENRU") == 0 || std::strcmp(code, "RUEN") == 0);
}

}  // namespace

// Arithmetic over the letter ranges: 192..239 become 128..175 (200 gives 136), 240..254 become
// 224..238, and 255 becomes 239. Yo (168/184) becomes 240/241.
short ruansitooem(unsigned char c) {
  int t = Typographic(c);
  if (t >= 0) return t;
  if (c >= 192 && c <= 239) return c - 64;
  if (c >= 240 && c <= 254) return c - 16;
  if (c == 168) return 240;
  if (c == 184) return 241;
  if (c == 255) return 239;
  return c;
}

// This is the inverse of ruansitooem. Non-letters go through BoxDrawing.
short ruoemtoansi(unsigned char c) {
  if (c >= 128 && c <= 175) return c + 64;
  if (c >= 224 && c <= 238) return c + 16;
  if (c == 239) return 255;
  if (c == 240) return 168;
  if (c == 241) return 184;
  return BoxDrawing(c);
}

// Bytes below 221 pass unchanged, so codes 128..159 are the same in both pages.
short mactooem(unsigned char c) {
  if (c >= 240 && c <= 254) return c - 16;
  if (c >= 224 && c <= 239) return c - 64;
  if (c == 221) return 240;
  if (c == 222) return 241;
  if (c == 223) return 239;
  return c;
}

short oemtomac(unsigned char c) {
  if (c >= 224 && c <= 238) return c + 16;
  if (c >= 160 && c <= 175) return c + 64;
  if (c == 239) return 223;
  if (c == 240) return 221;
  if (c == 241) return 222;
  return c;
}

short oemtokoi8(unsigned char c) { return CyrConvert(c, kOem, kKoi8); }
short oemtoiso(unsigned char c) { return CyrConvert(c, kOem, kIso); }
short koi8tooem(unsigned char c) { return CyrConvert(c, kKoi8, kOem); }
short isotooem(unsigned char c) { return CyrConvert(c, kIso, kOem); }
short ansitokoi8(unsigned char c) { return AnsiToCyr(c, kKoi8); }
short ansitoiso(unsigned char c) { return AnsiToCyr(c, kIso); }
short koi8toansi(unsigned char c) { return CyrToAnsi(c, kKoi8); }
short isotoansi(unsigned char c) { return CyrToAnsi(c, kIso); }

short ansitooem(unsigned char c) {
  int t = Typographic(c);
  if (t >= 0) return t;
  // The capital oe has no OEM form (its pair byte 0x8C is i-circumflex in
  // CP850): it is held as the small oe.
  if (c == 0x8C) return 0x9C;
  // The loop stops at the zero pair. Each row tests the lower byte before the upper one, and the
  // row index selects the matching kOemPairs entry.
  for (const LatinPair* p = kAnsiPairs; p->lower != 0; ++p) {
    if (p->lower == c) return kOemPairs[p - kAnsiPairs].lower;
    if (p->upper == c) return kOemPairs[p - kAnsiPairs].upper;
  }
  return c;
}

short oemtoansi(unsigned char c) {
  // First match in table order: 0x8C is the i-circumflex row before the oe row.
  for (const LatinPair* p = kOemPairs; p->lower != 0; ++p) {
    if (p->lower == c) return kAnsiPairs[p - kOemPairs].lower;
    if (p->upper == c) return kAnsiPairs[p - kOemPairs].upper;
  }
  return BoxDrawing(c);
}

}  // namespace qx::text

using namespace qx::text;

// The Russian Mac pair uses the same converters as strmactooem and stroemtomac.
char* strruansitooem(const char* src, char* dst) { return ConvertString<ruansitooem>(src, dst); }
char* strruoemtoansi(const char* src, char* dst) { return ConvertString<ruoemtoansi>(src, dst); }
char* stransitooem(const char* src, char* dst) { return ConvertString<ansitooem>(src, dst); }
char* stroemtoansi(const char* src, char* dst) { return ConvertString<oemtoansi>(src, dst); }
char* stransitokoi8(const char* src, char* dst) { return ConvertString<ansitokoi8>(src, dst); }
char* strkoi8toansi(const char* src, char* dst) { return ConvertString<koi8toansi>(src, dst); }
char* stroemtokoi8(const char* src, char* dst) { return ConvertString<oemtokoi8>(src, dst); }
char* strkoi8tooem(const char* src, char* dst) { return ConvertString<koi8tooem>(src, dst); }
char* stransitoiso(const char* src, char* dst) { return ConvertString<ansitoiso>(src, dst); }
char* strisotoansi(const char* src, char* dst) { return ConvertString<isotoansi>(src, dst); }
char* stroemtoiso(const char* src, char* dst) { return ConvertString<oemtoiso>(src, dst); }
char* strisotooem(const char* src, char* dst) { return ConvertString<isotooem>(src, dst); }
char* strmactooem(const char* src, char* dst) { return ConvertString<mactooem>(src, dst); }
char* stroemtomac(const char* src, char* dst) { return ConvertString<oemtomac>(src, dst); }
char* strrumactooem(const char* src, char* dst) { return ConvertString<mactooem>(src, dst); }
char* strruoemtomac(const char* src, char* dst) { return ConvertString<oemtomac>(src, dst); }

// Byte 241 becomes 165 and byte 184 becomes 229, the Yo to Ye replacement the header describes.
char* qx_codr_oem_ee(char* text) { return ReplaceInPlace(text, 241, 165); }
char* qx_codr_ansi_ee(char* text) { return ReplaceInPlace(text, 184, 229); }

short qx_codr_oem_ss(const char* src, char* dst, size_t capacity) {
  return ReplaceByTwo(src, dst, capacity, 225, "ss");
}
short qx_codr_ansi_ss(const char* src, char* dst, size_t capacity) {
  return ReplaceByTwo(src, dst, capacity, 223, "ss");
}
short qx_codr_ansi_oe(const char* src, char* dst, size_t capacity) {
  return ReplaceByTwo(src, dst, capacity, 156, "oe");
}

char* qx_codr_create_spec_chars(char* out, const char* in, const char* code) {
  if (out == nullptr || in == nullptr || code == nullptr) return nullptr;
  // Only a code that qx_codr_is_language accepts as German is processed.
  if (!qx_codr_is_language(code, "DE")) return nullptr;
  // Never writes ahead of the read position, so out may be in.
  size_t r = 0, w = 0;
  while (in[r] != '\0') {
    // Reading in[r + 1] stays inside the text because in[r] is not NUL. Each rewrite consumes two
    // input bytes and writes one, so w never passes r.
    const char* letter = in[r + 1] == '"' ? std::strchr(kGermanNotationLetters, in[r]) : nullptr;
    if (letter != nullptr) {
      out[w++] = static_cast<char>(kGermanNotationUmlauts[letter - kGermanNotationLetters]);
      r += 2;
    } else if (in[r] == 'S' && in[r + 1] == 's') {
      out[w++] = static_cast<char>(0xE1);
      r += 2;
    } else {
      out[w++] = in[r++];
    }
  }
  out[w] = '\0';
  // This returns the address of the NUL, like the string converters.
  return out + w;
}

char* strdicansitooem(const char* src, char* dst, const char* code) {
  if (IsRuDirection(code)) return strruansitooem(src, dst);
  return ConvertString<ansitooem>(src, dst);
}

char* strdicoemtoansi(const char* src, char* dst, const char* code) {
  // A Russian direction never reaches the per-word logic below.
  if (IsRuDirection(code)) return strruoemtoansi(src, dst);
  if (dst == nullptr) return nullptr;
  if (src == nullptr) {
    *dst = '\0';
    return dst;
  }
  // The special letters are those of the second language when there is one.
  const char* language = (code != nullptr && std::strlen(code) > 2) ? code + 2 : code;
  int latin = 0, russian = 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(src);
  while (*s != '\0') {
    unsigned char c = *s;
    // A special letter that is also a CP866 letter is ambiguous, so it is decided by the current
    // word. After "Gr", latin=2 beats russian=0 and it converts as Latin. At a word start, where
    // both counts are 0, a following ASCII letter makes it Latin and that letter is copied too.
    if (language != nullptr && qx_codr_is_spec_char(c, language) && isruoemalpha(c)) {
      if (latin > russian) {
        *dst++ = static_cast<char>(oemtoansi(c));
        ++latin;
      } else if (latin == russian && ascii_isalpha(s[1])) {
        *dst++ = static_cast<char>(oemtoansi(c));
        *dst++ = static_cast<char>(*++s);
        latin += 2;
      } else {
        *dst++ = static_cast<char>(ruoemtoansi(c));
        ++russian;
      }
    } else if (ascii_isalpha(c)) {
      *dst++ = static_cast<char>(c);
      ++latin;
    } else if (isruoemalpha(c)) {
      *dst++ = static_cast<char>(ruoemtoansi(c));
      ++russian;
    } else if (ascii_isdigit(c)) {
      *dst++ = static_cast<char>(c);
    } else {
      *dst++ = static_cast<char>(ruoemtoansi(c));
      // Any separator except . - / & starts a new word by clearing both counts. Digits neither
      // count nor reset.
      if (c != '.' && c != '-' && c != '/' && c != '&') latin = russian = 0;
    }
    ++s;
  }
  *dst = '\0';
  return dst;
}
