#include "kernel/compare.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/compare_tables.h"

using namespace qx::text;

namespace {

unsigned char Fold(unsigned char c) { return static_cast<unsigned char>(ascii_toupper(c)); }

// The code begins with the two letters of `language` (either case).
bool Begins(const char* code, const char* language) {
  return code != nullptr && code[0] != '\0' && Fold(code[0]) == language[0] && Fold(code[1]) == language[1];
}

bool IsRussianPath(const char* code) { return code != nullptr && code[0] == 'R'; }

bool EqualIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (Fold(*a) != Fold(*b)) return false;
  return *a == *b;
}

short InClass(const char* letters, unsigned char c) {
  return (c != 0 && std::strchr(letters, c) != nullptr) ? c : 0;
}

short SignOf(int d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// A NULL text compares as the empty text.
const unsigned char* U(const char* s) {
  return reinterpret_cast<const unsigned char*>(s != nullptr ? s : "");
}
const char* S(const char* s) { return s != nullptr ? s : ""; }

// Walk while neither string has ended; where the characters differ and both
// pass `is_letter`, compare their `key`s; stop at the first other difference.
// The result is the key difference or the byte difference where it stopped.
template <typename IsLetter, typename Key>
short LetterWalk(const char* a, const char* b, IsLetter is_letter, Key key) {
  const unsigned char* p = U(a);
  const unsigned char* q = U(b);
  for (; *p != '\0' && *q != '\0'; ++p, ++q) {
    if (*p == *q) continue;
    if (!is_letter(*p) || !is_letter(*q)) break;
    int x = key(*p), y = key(*q);
    if (x != y) return static_cast<short>(x - y);
  }
  return static_cast<short>(*p - *q);
}

// At most n characters of `key` x and y; stop at x NUL or x != y.
template <typename Key>
short BoundedWalk(const char* a, const char* b, size_t n, Key key) {
  const unsigned char* p = U(a);
  const unsigned char* q = U(b);
  for (size_t i = 0; i < n; ++i) {
    int x = key(p[i]), y = key(q[i]);
    if (x == 0 || x != y) return static_cast<short>(x - y);
  }
  return 0;
}

// Base letters, one entry a byte: Russian folds yo into ye, German folds
// the umlauts and sharp s into their base letters.
using ByteTable = std::array<unsigned char, 256>;

ByteTable MakeRuBase() {
  ByteTable table;
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  table[kRuYo] = kRuYe;
  return table;
}

ByteTable MakeDeBase() {
  ByteTable table;
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  // Backwards, so a letter listed twice keeps its first base.
  for (int i = kDeBaseLetters - 1; i >= 0; --i)
    table[static_cast<unsigned char>(kDeBaseFrom[i])] = static_cast<unsigned char>(kDeBaseTo[i]);
  return table;
}

// The base-letter table of a language code, resolved once per text rather
// than at every character; NULL when every letter is its own base.
const ByteTable* BaseTableOf(const char* code) {
  static const ByteTable ru = MakeRuBase();
  static const ByteTable de = MakeDeBase();
  if (code == nullptr || g_internal_code != 0) return nullptr;
  // What qx_codr_is_language answers for these two names, without its
  // loops: this runs for every compare.
  if (Begins(code, "RU")) return &ru;
  if (Begins(code, "DE")) return &de;
  return nullptr;
}

// The base letter of c under a table from BaseTableOf.
unsigned char BaseOf(const ByteTable* table, unsigned char c) { return table != nullptr ? (*table)[c] : c; }

}  // namespace

// Language codes.

short qx_locl_is_ru_language(const char* code) { return Begins(code, "RU"); }
short qx_locl_is_en_language(const char* code) { return Begins(code, "EN"); }
short qx_locl_is_de_language(const char* code) { return Begins(code, "DE"); }

const char* qx_locl_language(const char* code) {
  if (qx_locl_is_ru_language(code)) return g_lang_codes[2];
  if (qx_locl_is_en_language(code)) return g_lang_codes[3];
  if (qx_locl_is_de_language(code)) return g_lang_codes[6];
  return nullptr;
}

char* InvertLanguages(char* code) {
  if (code == nullptr) return code;
  size_t length = std::strlen(code);
  if (length < 3) return code;
  if (length == 3) {
    // Only the third character has a partner position; writing the full
    // swap would store a byte past a 4-byte buffer.
    code[0] = code[2];
    code[1] = '\0';
    return code;
  }
  char first = code[0], second = code[1];
  code[0] = code[2];
  code[1] = code[3];
  code[2] = first;
  code[3] = second;
  code[4] = '\0';
  return code;
}

short qx_codr_is_language(const char* code, const char* name) {
  if (code == nullptr || name == nullptr || code[0] == '\0' || name[0] == '\0') return 0;
  if (EqualIgnoringCase(code, name)) return static_cast<unsigned char>(code[0]);
  for (const char* language : {"EN", "DE", "RU"})
    if (Begins(code, language) && Begins(name, language)) return static_cast<unsigned char>(code[0]);
  return 0;
}

// Special and base letters.

short qx_codr_is_spec_char(unsigned char c, const char* code) {
  // Every special letter lies above ASCII.
  if (c < 0x80 || code == nullptr) return 0;
  if (qx_codr_is_language(code, "RU")) return c == kRuYo ? c : 0;
  if (qx_codr_is_language(code, "DE")) return InClass(kDeSpecial, c);
  return 0;
}

short qx_codr_base_member(unsigned char c, const char* code) { return BaseOf(BaseTableOf(code), c); }

short qx_codr_accompare(unsigned char p, unsigned char q, const char* code) {
  if (!IsRussianPath(code)) {
    bool sp = qx_codr_is_spec_char(p, code) != 0;
    bool sq = qx_codr_is_spec_char(q, code) != 0;
    short ip = lat_oem_abc_index(p), iq = lat_oem_abc_index(q);
    if (sp && sq && ip < kLatOemLetters && iq < kLatOemLetters) return ip - iq;
    if (sp && !sq) return p;
    if (!sp && sq) return -q;
  }
  return p - q;
}

short qx_codr_taccompare(unsigned char p, unsigned char q, const char* code, short* first) {
  if (!IsRussianPath(code) && (qx_codr_is_spec_char(p, code) || qx_codr_is_spec_char(q, code))) {
    if (first != nullptr && *first == 0) *first = lat_oem_abc_index(p) - lat_oem_abc_index(q);
    return qx_codr_base_member(p, code) - qx_codr_base_member(q, code);
  }
  return p - q;
}

// Vowels and letter classes.

short isvowel(unsigned char c) {
  if (c == 0) return 13;  // the list's end, as a search of the list finds it
  const char* at = std::strchr(kVowelList, c);
  return at != nullptr ? static_cast<short>(at - kVowelList + 1) : 0;
}

short isrvowel(unsigned char c) {
  if (c == 0) return 1;
  if (isruoemlower(c)) c = static_cast<unsigned char>(toruoemupper(c));
  return std::memchr(kRuVowelList + 6, c, 6) != nullptr;
}

const char* GetEnVowel(void) { return kEnVowels; }
const char* GetEnConsonant(void) { return kEnConsonants; }
const char* GetDeVowel(void) { return kDeVowels; }
const char* GetDeConsonant(void) { return kEnConsonants; }
const char* GetRuVowel(void) { return kRuVowels; }
const char* GetRuConsonant(void) { return kRuConsonants; }

short IsEnVowel(unsigned char c) { return InClass(kEnVowels, c); }
short IsEnConsonant(unsigned char c) { return InClass(kEnConsonants, c); }
short IsDeVowel(unsigned char c) { return InClass(kDeVowels, c); }
short IsDeConsonant(unsigned char c) { return InClass(kEnConsonants, c); }
short IsRuVowel(unsigned char c) { return InClass(kRuVowels, c); }
short IsRuConsonant(unsigned char c) { return InClass(kRuConsonants, c); }
short IsRuVoicedConsonant(unsigned char c) { return InClass(kRuVoiced, c); }
short IsRuVoiceLessConsonant(unsigned char c) { return InClass(kRuVoiceless, c); }

short ToRuVoiceLessConsonant(unsigned char c) {
  const char* at = c != 0 ? std::strchr(kRuVoiced, c) : nullptr;
  return at != nullptr ? static_cast<unsigned char>(kRuVoiceless[at - kRuVoiced]) : c;
}

short ToRuVoicedConsonant(unsigned char c) {
  const char* at = c != 0 ? std::strchr(kRuVoiceless, c) : nullptr;
  return at != nullptr ? static_cast<unsigned char>(kRuVoiced[at - kRuVoiceless]) : c;
}

// Compares.

short stroemacmp(const char* a, const char* b, const char* code) {
  if (IsRussianPath(code)) return SignOf(std::strcmp(S(a), S(b)));
  const ByteTable* base = BaseTableOf(code);
  return LetterWalk(
      a, b, [](unsigned char c) { return isoemalpha(c) != 0; },
      [base](unsigned char c) { return BaseOf(base, c); });
}

short stroemaicmp(const char* a, const char* b, const char* code) {
  if (IsRussianPath(code)) return strruoemicmp(a, b);
  const ByteTable* base = BaseTableOf(code);
  return LetterWalk(
      a, b, [](unsigned char c) { return isoemalpha(c) != 0; },
      [base](unsigned char c) { return tooemupper(BaseOf(base, c)); });
}

short stroemancmp(const char* a, const char* b, size_t n, const char* code) {
  if (IsRussianPath(code)) return SignOf(std::strncmp(S(a), S(b), n));
  const ByteTable* base = BaseTableOf(code);
  return BoundedWalk(a, b, n, [base](unsigned char c) { return BaseOf(base, c); });
}

short stroemanicmp(const char* a, const char* b, size_t n, const char* code) {
  if (IsRussianPath(code)) return strruoemnicmp(a, b, n);
  const ByteTable* base = BaseTableOf(code);
  return BoundedWalk(a, b, n, [base](unsigned char c) { return tooemupper(BaseOf(base, c)); });
}

short stroemicmp(const char* a, const char* b) {
  return LetterWalk(
      a, b, [](unsigned char c) { return isoemalpha(c) != 0; },
      [](unsigned char c) { return tooemupper(c); });
}

short strruoemicmp(const char* a, const char* b) {
  return LetterWalk(
      a, b, [](unsigned char c) { return isruoemalpha(c) != 0; },
      [](unsigned char c) { return toruoemupper(c); });
}

short stroemnicmp(const char* a, const char* b, size_t n) {
  return BoundedWalk(a, b, n, [](unsigned char c) { return tooemupper(c); });
}

short strruoemnicmp(const char* a, const char* b, size_t n) {
  return BoundedWalk(a, b, n, [](unsigned char c) { return toruoemupper(c); });
}
