/*
 * Checks a dictionary file's header, group index and letter table, and turns a word's first two or
 * three characters into index positions: a row i for the first letter and columns j and k, where
 * column n (the alphabet size) means "no letter". Loaded-index readers return a group's starting
 * offset, or -1 for an empty group. ArtLenX measures a group by scanning forward in group order,
 * in which each no-letter column comes first, to the next non-empty group. The Mem accessors read
 * and write the separate build_index array with the same geometry, and PrintAllOffsets dumps both
 * tables.
 */
#include "kernel/dic_format.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/dic_search.h"

namespace qx::dic {

namespace {

// The only alphabet sizes the index geometry knows; every other size has zero index entries, so
// checks and lookups refuse it.
bool IsKnownAlphabet(short n) { return n == 26 || n == 32 || n == 43; }

// Index positions: i in 0..n-1, j and k in 0..n (n = no letter).
bool InRow(short n, short i) { return i >= 0 && i < n; }
// Unlike a row, a column may equal n, the no-letter column.
bool InColumn(short n, short x) { return x >= 0 && x <= n; }

// Row-major with n + 1 columns; for n = 26, (i 1, j 26) is 1 * 27 + 26 = 53.
int32_t Position2(short n, short i, short j) { return i * (n + 1) + j; }
// For n = 26, (0, 1, 2) is (0 * 27 + 1) * 27 + 2 = 29.
int32_t Position3(short n, short i, short j, short k) { return (i * (n + 1) + j) * (n + 1) + k; }

// The distance between two file offsets; a damaged index can hold any
// value, so the difference is taken wide and kept within 0..INT32_MAX.
int32_t Distance(int32_t from, int32_t to) {
  // Taking the difference in 64 bits keeps it from overflowing; from 100 to 50 gives 0.
  const int64_t d = static_cast<int64_t>(to) - from;
  if (d < 0) return 0;
  return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

// Rank of a column in group order: the no-letter column comes first.
int32_t OrderOf(short n, short x) { return x == n ? 0 : x + 1; }
// This inverts OrderOf: order 0 is column n, and order 3 is column 2.
short ColumnOf(short n, int32_t order) { return order == 0 ? n : static_cast<short>(order - 1); }

// The printable letter for an index, or a blank for the no-letter column or any index out of
// range.
short LetterChar(short n, short index) {
  if (index < 0 || index >= n) return ' ';
  if (n == 32) return ru_oem_index_abc(index);
  if (n == 43) return lat_oem_index_abc(index);
  return static_cast<short>('a' + index);
}

// Builder geometry: every n other than 26 and 32 counts as 43.
short BuilderLetters(short n) { return (n == 26 || n == 32) ? n : 43; }

// Null when there is no build array or a position is out of range; any depth other than 3 uses the
// two-level layout.
int32_t* BuilderSlot(DIC_HANDLE* dic, short n, short depth, short i, short j, short k) {
  if (!dic || !dic->build_index || !InRow(n, i) || !InColumn(n, j)) return nullptr;
  if (depth == 3) {
    if (!InColumn(n, k)) return nullptr;
    return dic->build_index + Position3(n, i, j, k);
  }
  return dic->build_index + Position2(n, i, j);
}

}  // namespace

// For n = 26, depth 2 gives 26 * 27 = 702 entries, and depth 3 gives 26 * 27 * 27 = 18954.
int32_t IndexEntries(short n, short depth) {
  if (!IsKnownAlphabet(n)) return 0;
  return depth == 3 ? n * (n + 1) * (n + 1) : n * (n + 1);
}

// The field is zero-filled first, so shorter text ends with NULs; text of width bytes or more
// fills it with no NUL, and null text leaves it all zero.
void SetField(char* field, size_t width, const char* text) {
  std::memset(field, 0, width);
  if (text) std::memcpy(field, text, strnlen(text, width));
}

// Sums every byte before the checksum field; the uint16_t sum wraps modulo 65536.
uint16_t HeaderChecksum(const DIC_HEADER& header) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&header);
  uint16_t sum = 0;
  for (size_t p = 0; p < offsetof(DIC_HEADER, checksum); ++p) sum = static_cast<uint16_t>(sum + bytes[p]);
  return sum;
}

// Runs its tests in order and returns kDicErrBadFile at the first one that fails; kDicOk means all
// of them passed.
short CheckHeader(const DIC_HEADER& header, int64_t file_size) {
  if (std::memcmp(header.signature, kDicSignature, kDicSignatureLength) != 0) return kDicErrBadFile;
  if (file_size < static_cast<int64_t>(header.min_file_size)) return kDicErrBadFile;
  // An index offset of 0 would make the "article area" run backwards and the
  // index be read from the header, so it is refused like any offset inside
  // the header.
  if (header.index_offset < kDicHeaderSize || header.index_offset > file_size) return kDicErrBadFile;
  // The article area starts past the header and ends where the index begins; it may be empty.
  if (header.article_offset < kDicHeaderSize || header.article_offset > header.index_offset)
    return kDicErrBadFile;
  const int32_t entries = IndexEntries(header.alphabet_size, header.index_depth);
  if (entries == 0) return kDicErrBadFile;
  // Computed in 64 bits so that a large offset cannot overflow while checking that 4-byte entries
  // fit in the file.
  if (header.index_offset + static_cast<int64_t>(entries) * 4 > file_size) return kDicErrBadFile;
  // A damaged depth or kind would load and then find nothing: the depth is
  // 2 or 3, the kind a capital letter or none, followed by its NUL.
  if (header.index_depth != 2 && header.index_depth != 3) return kDicErrBadFile;
  if (!IsKnownKind(static_cast<unsigned char>(header.kind[0])) || header.kind[1] != '\0')
    return kDicErrBadFile;
  return kDicOk;
}

// Either no kind (0) or a single capital letter.
bool IsKnownKind(unsigned char kind) { return kind == 0 || (kind >= 'A' && kind <= 'Z'); }

// Walks the groups in group order and skips -1 (empty) groups. The first non-empty group must
// start the article area, and each later one must start strictly after the one before it. An index
// with only empty groups passes.
short CheckIndex(const DIC_HEADER& header, const char* index) {
  const short n = header.alphabet_size;
  const bool three = header.index_depth == 3;
  if (index == nullptr || IndexEntries(n, header.index_depth) == 0) return kDicErrBadFile;
  // Every group lies in the article area; in group order the groups follow
  // each other, and the first one starts the area.
  int64_t previous = -1;
  // At depth 2 the inner loop runs once, and Position2 ignores k.
  const short last_k = three ? n : 0;
  for (short i = 0; i < n; ++i) {
    for (int32_t jo = 0; jo <= n; ++jo) {
      const short j = ColumnOf(n, jo);
      for (int32_t ko = 0; ko <= last_k; ++ko) {
        const int32_t e = IndexEntry(index, three ? Position3(n, i, j, ColumnOf(n, ko)) : Position2(n, i, j));
        if (e == -1) continue;
        if (e < header.article_offset || e >= header.index_offset) return kDicErrBadFile;
        if (previous == -1 ? e != header.article_offset : e <= previous) return kDicErrBadFile;
        previous = e;
      }
    }
  }
  return kDicOk;
}

// A missing table is accepted. Each letter's offset must be -1 or lie in the article area, and its
// count must be from 0 to article_count.
short CheckLetterTable(const DIC_HEADER& header, const DIC_LETTER_ENTRY* letters) {
  if (letters == nullptr) return kDicOk;
  for (short l = 0; l < header.alphabet_size; ++l) {
    const DIC_LETTER_ENTRY& entry = letters[l];
    if (entry.offset != -1 && (entry.offset < header.article_offset || entry.offset >= header.index_offset))
      return kDicErrBadFile;
    if (entry.count < 0 || entry.count > header.article_count) return kDicErrBadFile;
  }
  return kDicOk;
}

// Letters are not in this set, so a character that is in it fills the no-letter column.
bool IsInWordChar(unsigned char c) {
  // Built once: the blank, the digits and the signs a word may hold.
  static const std::array<bool, 256> in_word = [] {
    std::array<bool, 256> is{};
    for (unsigned char d = '0'; d <= '9'; ++d) is[d] = true;
    for (const char* p = " .-/&~():[]%$#@+=;<>,\"'"; *p != 0; ++p) is[static_cast<unsigned char>(*p)] = true;
    return is;
  }();
  return in_word[c];
}

// Keys on the first character of language. A null language, or any other first character, counts
// every byte as a letter.
bool IsDicLetter(unsigned char c, const char* language) {
  switch (language ? language[0] : 0) {
    case 'E':
      return c >= 'a' && c <= 'z';
    case 'R':
      return isruoemlower(c) != 0;
    case 'F':
    case 'D':
      return isoemlower(c) != 0;
    default:
      return true;
  }
}

// Letters that count are copied into letters, and 0 marks no letter. Returns false for an empty
// word, a first byte that is neither a letter nor a digit, or a later key byte that is neither a
// letter, '*', NUL nor a word character. "ab*" gives 'a', 'b', 0, and "9x" gives 0, 'x', 0.
bool KeyLetters(const char* word, const char* language, short depth, unsigned char letters[3]) {
  letters[0] = letters[1] = letters[2] = 0;
  if (!word || !word[0]) return false;
  const auto* w = reinterpret_cast<const unsigned char*>(word);
  if (IsDicLetter(w[0], language))
    letters[0] = w[0];
  else if (!IsDigit(w[0]))
    return false;
  if (w[1] != 0 && IsDicLetter(w[1], language))
    letters[1] = w[1];
  else if (w[1] != 0 && w[1] != '*' && !IsInWordChar(w[1]))
    return false;
  // The third character counts only at depth 3, and only when neither the second nor the third is
  // NUL or '*'.
  if (depth == 3 && w[1] != 0 && w[1] != '*' && w[2] != 0 && w[2] != '*') {
    if (IsDicLetter(w[2], language))
      letters[2] = w[2];
    else if (!IsInWordChar(w[2]))
      return false;
  }
  return true;
}

// A 0 or digit first letter maps i to n, and a 0 or word-character second letter maps j to n. k
// leaves n only with two letters and a third that is not a word character. Returns false if any
// position falls outside 0..n.
bool KeyPositions(const unsigned char letters[3], const char* language, short n, short depth, short* i,
                  short* j, short* k) {
  *i = (letters[0] == 0 || IsDigit(letters[0])) ? n : Index0(letters[0], language, n);
  *j = (letters[1] == 0 || IsInWordChar(letters[1])) ? n : Index0(letters[1], language, n);
  *k = n;
  if (depth == 3 && letters[1] != 0 && letters[2] != 0 && !IsInWordChar(letters[2]))
    *k = Index0(letters[2], language, n);
  return InColumn(n, *i) && InColumn(n, *j) && InColumn(n, *k);
}

}  // namespace qx::dic

using namespace qx::dic;

// The language argument is unused. For n = 26, 'c' gives 2 and any non-letter gives 26; other
// sizes defer to the OEM alphabet tables.
short Index0(unsigned char letter, const char* /*language*/, short n) {
  if (n == 32) return ru_oem_abc_index(letter);
  if (n == 26) return (letter >= 'a' && letter <= 'z') ? static_cast<short>(letter - 'a') : 26;
  return lat_oem_abc_index(letter);
}

// NUL, '*' and word characters fall in the no-letter column n.
short Index1(unsigned char c, const char* language, short n) {
  if (c == 0 || c == '*' || IsInWordChar(c)) return n;
  return Index0(c, language, n);
}

// 1 when c may fill a letter column, and 0 for '*' or a word character.
short IsValidLetterForIndex1(unsigned char c) { return (c == '*' || IsInWordChar(c)) ? 0 : 1; }

// A one-character word yields 0, because its second byte is NUL.
short IsValidWordBegin(const char* word) {
  if (!word) return 0;
  const auto c0 = static_cast<unsigned char>(word[0]);
  if (!(isoemlower(c0) || isruoemlower(c0) || (c0 >= '0' && c0 <= '9'))) return 0;
  const auto c1 = static_cast<unsigned char>(word[1]);
  if (c1 == 0) return 0;
  return (isoemlower(c1) || isruoemlower(c1) || IsInWordChar(c1) || c1 == '*') ? 1 : 0;
}

int32_t GetDataX2(DIC_HANDLE* dic, short i, short j) {
  if (!dic || !dic->index) return -1;
  const short n = dic->alphabet_size;
  if (!IsKnownAlphabet(n) || !InRow(n, i) || !InColumn(n, j)) return -1;
  const int32_t p = Position2(n, i, j);
  // Keeps the position within the entry count for the index's depth.
  if (p >= IndexEntries(n, dic->index_depth)) return -1;
  return IndexEntry(dic->index, p);
}

int32_t GetDataX3(DIC_HANDLE* dic, short i, short j, short k) {
  if (!dic || !dic->index) return -1;
  const short n = dic->alphabet_size;
  if (!IsKnownAlphabet(n) || !InRow(n, i) || !InColumn(n, j) || !InColumn(n, k)) return -1;
  const int32_t p = Position3(n, i, j, k);
  if (p >= IndexEntries(n, dic->index_depth)) return -1;
  return IndexEntry(dic->index, p);
}

// A depth-2 index ignores k.
int32_t GetDataXFile(DIC_HANDLE* dic, short i, short j, short k) {
  if (dic && dic->index_depth == 3) return GetDataX3(dic, i, j, k);
  return GetDataX2(dic, i, j);
}

// Any of i, j and k may be null; local variables then receive those positions.
int32_t OffsetX(DIC_HANDLE* dic, const char* letters, short* i, short* j, short* k) {
  short ti = 0, tj = 0, tk = 0;
  if (!i) i = &ti;
  if (!j) j = &tj;
  if (!k) k = &tk;
  if (!dic || !letters) return -1;
  const short n = dic->alphabet_size;
  if (!IsKnownAlphabet(n)) return -1;
  // letters holds three prepared characters; a NUL first one (a digit) is
  // followed by the second all the same.
  unsigned char l[3] = {static_cast<unsigned char>(letters[0]), static_cast<unsigned char>(letters[1]), 0};
  // The third character is read only when there is a second one.
  if (l[1] != 0) l[2] = static_cast<unsigned char>(letters[2]);
  if (!KeyPositions(l, dic->language, n, dic->index_depth, i, j, k)) return -1;
  // The row search reads only no-letter groups (row, n, n); -1 when every one is empty.
  if (*i == n) {
    // A word without an index letter (a digit first) lives in the first row
    // whose no-letter group is not empty.
    short row = 0;
    while (row < n && GetDataXFile(dic, row, n, n) == -1) ++row;
    if (row == n) return -1;
    *i = row;
  }
  return GetDataXFile(dic, *i, *j, *k);
}

// Returns the distance from offset to the first non-empty group that starts after it, scanning
// from a rank r that counts groups in group order. If no group follows, the distance runs to
// index_offset.
int32_t ArtLenX(DIC_HANDLE* dic, short i, short j, short k, int32_t offset) {
  if (!dic || !dic->index) return -1;
  const short n = dic->alphabet_size;
  if (!IsKnownAlphabet(n) || !InRow(n, i) || !InColumn(n, j)) return -1;
  const bool three = dic->index_depth == 3;
  const int32_t width = n + 1;
  int32_t start = 0;
  int32_t total = 0;
  if (!three) {
    start = i * width + OrderOf(n, j);
    total = n * width;
  } else {
    if (k != -1 && !InColumn(n, k)) return -1;
    total = n * width * width;
    // A one-letter word's group at (i, n, n) is rank 0 of row i, so starting at row i + 1 lets its
    // length span the rest of the row.
    if (j == n && (k == n || k == -1))  // a word of one letter: the rest of its first letter
      start = (i + 1) * width * width;
    else if (k == -1)  // the whole (i, j) row: start after every group of (i, j)
      start = (i * width + OrderOf(n, j) + 1) * width;
    else
      start = (i * width + OrderOf(n, j)) * width + OrderOf(n, k);
  }
  // r is split back into row, j order and k order; at n = 26 with j 1 and k -1, the scan starts at
  // (0 + 2 + 1) * 27 = 81.
  for (int32_t r = start; r < total; ++r) {
    int32_t e;
    if (!three) {
      e = IndexEntry(dic->index, Position2(n, static_cast<short>(r / width), ColumnOf(n, r % width)));
    } else {
      const auto ri = static_cast<short>(r / (width * width));
      e = IndexEntry(dic->index, Position3(n, ri, ColumnOf(n, (r / width) % width), ColumnOf(n, r % width)));
    }
    // Requiring e > offset skips the group that itself starts at offset.
    if (e != -1 && e > offset) return Distance(offset, e);
  }
  return Distance(offset, dic->index_offset);
}

// -1 without a letter table or for a byte outside the alphabet; otherwise the table's offset,
// which is itself -1 for an unused letter.
int32_t LetterOffsetX(DIC_HANDLE* dic, unsigned char letter) {
  if (!dic || !dic->letters) return -1;
  const short idx = Index0(letter, dic->language, dic->alphabet_size);
  if (!InRow(dic->alphabet_size, idx)) return -1;
  return dic->letters[idx].offset;
}

int32_t LetterNumberX(DIC_HANDLE* dic, unsigned char letter) {
  if (!dic) return -1;
  // Letter 0 stands for the whole dictionary, giving the total article count.
  if (letter == 0) return dic->article_count;
  if (!dic->letters) return -1;
  const short idx = Index0(letter, dic->language, dic->alphabet_size);
  if (!InRow(dic->alphabet_size, idx)) return -1;
  return dic->letters[idx].count;
}

// Writes with the builder geometry, returning 0, or -1 for a position out of range.
short SetDataX2Mem(DIC_HANDLE* dic, short i, short j, int32_t value) {
  if (!dic) return -1;
  int32_t* slot = BuilderSlot(dic, BuilderLetters(dic->alphabet_size), 2, i, j, 0);
  if (!slot) return -1;
  *slot = value;
  return 0;
}

// An unknown alphabet or an out-of-range position reads as 0, the same as a stored 0.
int32_t GetDataX2Mem(DIC_HANDLE* dic, short i, short j) {
  if (!dic || !IsKnownAlphabet(dic->alphabet_size)) return 0;
  const int32_t* slot = BuilderSlot(dic, dic->alphabet_size, 2, i, j, 0);
  return slot ? *slot : 0;
}

short SetDataX3Mem(DIC_HANDLE* dic, short i, short j, short k, int32_t value) {
  if (!dic) return -1;
  int32_t* slot = BuilderSlot(dic, BuilderLetters(dic->alphabet_size), 3, i, j, k);
  if (!slot) return -1;
  *slot = value;
  return 0;
}

int32_t GetDataX3Mem(DIC_HANDLE* dic, short i, short j, short k) {
  if (!dic || !IsKnownAlphabet(dic->alphabet_size)) return 0;
  const int32_t* slot = BuilderSlot(dic, dic->alphabet_size, 3, i, j, k);
  return slot ? *slot : 0;
}

short SetDataXMem(DIC_HANDLE* dic, short i, short j, short k, int32_t value) {
  if (dic && dic->index_depth == 3) return SetDataX3Mem(dic, i, j, k, value);
  return SetDataX2Mem(dic, i, j, value);
}

int32_t GetDataXMem(DIC_HANDLE* dic, short i, short j, short k) {
  if (dic && dic->index_depth == 3) return GetDataX3Mem(dic, i, j, k);
  return GetDataX2Mem(dic, i, j);
}

// Writes to stdout when stream is null or to_stdout is set. Prints the used letters, then each
// non-empty group in group order with the length ArtLenX gives it. Returns the alphabet size, or 0
// without a dictionary.
short PrintAllOffsets(DIC_HANDLE* dic, short to_stdout, FILE* stream) {
  if (!dic) return 0;
  FILE* out = (stream == nullptr || to_stdout) ? stdout : stream;
  const short n = dic->alphabet_size;
  if (dic->letters && IsKnownAlphabet(n)) {
    for (short l = 0; l < n; ++l) {
      if (dic->letters[l].offset == -1) continue;
      std::fprintf(out, "OffsetLetter %c %-7ld  N %-7ld\n", LetterChar(n, l),
                   static_cast<long>(dic->letters[l].offset), static_cast<long>(dic->letters[l].count));
    }
  }
  if (!dic->index || !IsKnownAlphabet(n)) return n;
  const bool three = dic->index_depth == 3;
  auto print = [&](short i, short j, short k) {
    const int32_t e = GetDataXFile(dic, i, j, k);
    if (e == -1) return;
    std::fprintf(out, "*%-7ld '%c%c%c' %-7ld\n", static_cast<long>(e), LetterChar(n, i), LetterChar(n, j),
                 LetterChar(n, k), static_cast<long>(ArtLenX(dic, i, j, k, e)));
  };
  for (short i = 0; i < n; ++i) {
    // Passing k = n rather than -1 measures each (i, j, n) group from its own rank.
    print(i, n, n);
    for (short j = 0; j < n; ++j) {
      print(i, j, n);
      if (three)
        for (short k = 0; k < n; ++k) print(i, j, k);
    }
  }
  return n;
}
