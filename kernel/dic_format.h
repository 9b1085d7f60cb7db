// Dictionary file format and its letter index.
//
// A dictionary file, all numbers little-endian:
//
//   offset              content
//   0                   DIC_HEADER (141 bytes, below)
//   article_offset      article area: an LF, then one article line per
//                       headword, each ending in LF ("headword*rest")
//   index_offset        letter index: int32 entries, the offset of the LF
//                       before the first line of a group, or -1
//   after the index     n DIC_LETTER_ENTRY records when version > 0x210
//
// With n letters (26, 32 or 43) and the value n meaning "no letter", the
// two-letter index holds n rows of n+1 entries ([i][j] at i*(n+1)+j), the
// three-letter index n*(n+1)*(n+1) entries ([i][j][k] at (i*(n+1)+j)*(n+1)+k).
// Groups follow each other in the article area in "group order": first
// letters in alphabet order; inside a first letter the no-letter column
// first, then the second letters; likewise for the third letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/qx_export.h"

struct DIC_HANDLE;

constexpr int kDicHeaderSize = 141;
constexpr int kDicSignatureLength = 44;
// The signature, ending in a blank; the file holds 4 NUL bytes after it.
constexpr char kDicSignature[] = "WJ Dictionary 2.10 Lexicon Store Dorvi Dic. ";
static_assert(sizeof(kDicSignature) == kDicSignatureLength + 1);
constexpr uint16_t kDicVersion = 0x210;  // above it the per-letter table follows

// The headword-order mark: 16 bytes that our dictionary compiler puts at
// the end of the file, after everything the format holds, to say that each
// group holds its articles in the order of their headwords (bytes compared
// as unsigned, a headword before any longer one it begins). The 8 letters
// are followed by the article and index offsets of the header, little-
// endian. Readers that do not know the mark never read that far; with it a
// group is searched by halves instead of line by line.
constexpr char kDicOrderMark[] = "QXHWORD1";
constexpr int kDicOrderMarkSize = 16;

#pragma pack(push, 1)
struct DIC_HEADER {
  char signature[48];      // 44 characters, then NULs
  char short_name[8];      // zero-padded, no terminator needed
  char language[5];        // NUL-terminated, at most 4 letters
  char kind[2];            // kind letter and NUL
  char title[40];          // zero-padded
  char title_end;          // 0: ends a 40-character title
  char spare[8];           // kept, never interpreted
  uint8_t property;        // set by the header rewriter, not interpreted
  uint16_t version;        // 0x210; above it the per-letter table follows
  int16_t index_depth;     // 3 = three-letter index, else two-letter
  int16_t alphabet_size;   // n: 26, 32 or 43
  int32_t index_offset;    // letter index, also the end of the article area
  int32_t article_offset;  // article area, 141 when it follows the header
  uint32_t min_file_size;  // the file is at least this long
  uint32_t file_time;      // used when the file's own time cannot be read
  int32_t article_count;
  uint16_t checksum;  // 16-bit sum of bytes 0..138, carries dropped
};

struct DIC_LETTER_ENTRY {
  int32_t offset;  // LF before the letter's first article, -1 for none
  int32_t count;   // articles that begin with the letter
};
#pragma pack(pop)

static_assert(sizeof(DIC_HEADER) == kDicHeaderSize);
static_assert(offsetof(DIC_HEADER, short_name) == 48);
static_assert(offsetof(DIC_HEADER, language) == 56);
static_assert(offsetof(DIC_HEADER, kind) == 61);
static_assert(offsetof(DIC_HEADER, title) == 63);
static_assert(offsetof(DIC_HEADER, title_end) == 103);
static_assert(offsetof(DIC_HEADER, spare) == 104);
static_assert(offsetof(DIC_HEADER, property) == 112);
static_assert(offsetof(DIC_HEADER, version) == 113);
static_assert(offsetof(DIC_HEADER, index_depth) == 115);
static_assert(offsetof(DIC_HEADER, alphabet_size) == 117);
static_assert(offsetof(DIC_HEADER, index_offset) == 119);
static_assert(offsetof(DIC_HEADER, article_offset) == 123);
static_assert(offsetof(DIC_HEADER, min_file_size) == 127);
static_assert(offsetof(DIC_HEADER, file_time) == 131);
static_assert(offsetof(DIC_HEADER, article_count) == 135);
static_assert(offsetof(DIC_HEADER, checksum) == 139);
static_assert(sizeof(DIC_LETTER_ENTRY) == 8);

// Letter positions and word beginnings.
QX_API short Index0(unsigned char letter, const char* language, short n);
QX_API short Index1(unsigned char c, const char* language, short n);
QX_API short IsValidLetterForIndex1(unsigned char c);
QX_API short IsValidWordBegin(const char* word);

// The index as read from the file; -1 for an empty group, an index position
// outside the table, or a dictionary without an index (memory mode).
QX_API int32_t GetDataX2(DIC_HANDLE* dic, short i, short j);
QX_API int32_t GetDataX3(DIC_HANDLE* dic, short i, short j, short k);
QX_API int32_t GetDataXFile(DIC_HANDLE* dic, short i, short j, short k);
QX_API int32_t OffsetX(DIC_HANDLE* dic, const char* letters, short* i, short* j, short* k);
QX_API int32_t ArtLenX(DIC_HANDLE* dic, short i, short j, short k, int32_t offset);
QX_API int32_t LetterOffsetX(DIC_HANDLE* dic, unsigned char letter);
QX_API int32_t LetterNumberX(DIC_HANDLE* dic, unsigned char letter);

// Builder table (DIC_HANDLE.build_index) of a dictionary compiler. Setters
// answer 0, or -1 when there is no table or the position lies outside it.
QX_API short SetDataX2Mem(DIC_HANDLE* dic, short i, short j, int32_t value);
QX_API int32_t GetDataX2Mem(DIC_HANDLE* dic, short i, short j);
QX_API short SetDataX3Mem(DIC_HANDLE* dic, short i, short j, short k, int32_t value);
QX_API int32_t GetDataX3Mem(DIC_HANDLE* dic, short i, short j, short k);
QX_API short SetDataXMem(DIC_HANDLE* dic, short i, short j, short k, int32_t value);
QX_API int32_t GetDataXMem(DIC_HANDLE* dic, short i, short j, short k);

QX_API short PrintAllOffsets(DIC_HANDLE* dic, short to_stdout, FILE* stream);

namespace qx::dic {

// Entries of the index for n letters and a depth; 0 for an n other than
// 26, 32 and 43.
int32_t IndexEntries(short n, short depth);
// Fills a zero-padded header field with text, cut at the field's width.
void SetField(char* field, size_t width, const char* text);
// The header's checksum over bytes 0..138.
uint16_t HeaderChecksum(const DIC_HEADER& header);
// The header checks shared by every reader: signature, sizes and offsets
// against the file size, alphabet size and the index fitting in the file,
// index depth and kind letter. Answers 0 or 202.
short CheckHeader(const DIC_HEADER& header, int64_t file_size);
// A kind letter the system knows: none (NUL) or a capital letter A-Z.
bool IsKnownKind(unsigned char kind);
// The index as read from the file against its header: every entry -1 or
// inside the article area, the groups in group order at rising offsets, the
// first at the start of the area. Answers 0 or 202.
short CheckIndex(const DIC_HEADER& header, const char* index);

// Entry p of a letter index of 4-byte little-endian entries that may lie at
// any alignment.
inline int32_t IndexEntry(const char* index, int32_t p) {
  int32_t e;
  std::memcpy(&e, index + 4 * static_cast<size_t>(p), sizeof e);
  return e;
}
// The per-letter table (NULL: none): offsets -1 or inside the article
// area, counts from 0 to the article count. Answers 0 or 202.
short CheckLetterTable(const DIC_HEADER& header, const DIC_LETTER_ENTRY* letters);

// The first three letters of a search key as the search prepares them:
// letters stay, characters without a letter position become NUL. Answers
// false when the word cannot be searched (empty, or a character the
// language's letter test refuses).
bool KeyLetters(const char* word, const char* language, short depth, unsigned char letters[3]);
// Index positions of prepared letters before the digit row is resolved:
// *i == n for a word filed in the digit row. Answers false when a letter has
// no place in the index (for example the Russian 0xF1).
bool KeyPositions(const unsigned char letters[3], const char* language, short n, short depth, short* i,
                  short* j, short* k);
// The letter test of a dictionary language for characters of headwords:
// 'E' a-z, 'R' Russian lower case, 'F' and 'D' Latin OEM lower case, any
// other language every character.
bool IsDicLetter(unsigned char c, const char* language);
// An in-word character of a headword: blank, digit or one of
// . - / & ~ ( ) : [ ] % $ # @ + = ; < > , " '
bool IsInWordChar(unsigned char c);

}  // namespace qx::dic
