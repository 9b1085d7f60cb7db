/*
 * Checks the dictionary header checksum and the arithmetic on a dictionary's letter index: its
 * size per alphabet and depth, the position each letter takes, reads outside the table, and the
 * length of the article group that starts at an offset. Most tests build a DIC_HANDLE by hand
 * through IndexedDic, whose 32-bit entries start one byte past an aligned address and hold -1
 * wherever no group was set. The last test instead compiles a small dictionary and compares
 * PrintAllOffsets' report with fixed text. A group's length runs from its offset to the next set
 * entry, or else to the index offset.
 */
#include "kernel/dic_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"
#include "tests/kernel/dic_fixture.h"

namespace {

// A dictionary record holding only an index, for the index arithmetic. The
// index lies one byte past an aligned address, as it may in a file, where
// it is read in place.
struct IndexedDic {
  // Sizes the buffer from IndexEntries and fills it with 0xff bytes, so every entry reads as -1.
  // The handle's index points one byte in, so that every read is unaligned.
  IndexedDic(short n, short depth, int32_t index_offset)
      : bytes(1 + 4 * static_cast<size_t>(qx::dic::IndexEntries(n, depth)), '\xff') {
    dic.alphabet_size = n;
    dic.index_depth = depth;
    dic.index_offset = index_offset;
    dic.article_offset = kDicHeaderSize;
    std::strcpy(dic.language, "EN");
    dic.index = bytes.data() + 1;
  }
  // Entries are written with memcpy rather than through an int32_t pointer, because their
  // addresses are not aligned.
  void Put(int p, int32_t v) { std::memcpy(bytes.data() + 1 + 4 * static_cast<size_t>(p), &v, sizeof v); }
  // Rows hold alphabet_size + 1 entries, and the extra column stands for no second letter. For 26
  // letters, Set2(a, 26, v) writes entry 0 * 27 + 26 = 26.
  void Set2(short i, short j, int32_t v) { Put(i * (dic.alphabet_size + 1) + j, v); }
  // A three-letter index nests the same width once more. For 26 letters, Set3(a, b, c, v) writes
  // entry (0 * 27 + 1) * 27 + 2 = 29.
  void Set3(short i, short j, short k, int32_t v) {
    const int w = dic.alphabet_size + 1;
    Put((i * w + j) * w + k, v);
  }
  std::vector<char> bytes;  // every entry -1 until set
  DIC_HANDLE dic{};
};

// Positions in the 26-letter alphabet.
constexpr short a = 0, b = 1, c = 2, d = 3, x = 23;

TEST(DicHeader, ChecksumCoversBytesBeforeIt) {
  DIC_HEADER header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.signature, kDicSignature, kDicSignatureLength);
  header.alphabet_size = 26;
  unsigned sum = 0;
  // The checksum is the sum of the first 139 header bytes cut to 16 bits. qx_dict_chk_csd answers
  // 1 only while the stored field matches, so editing the title afterwards breaks it.
  for (size_t p = 0; p < 139; ++p) sum += reinterpret_cast<unsigned char*>(&header)[p];
  EXPECT_EQ(qx_dict_set_csd(&header), static_cast<uint16_t>(sum));
  EXPECT_EQ(qx_dict_chk_csd(&header), 0);
  header.checksum = qx_dict_set_csd(&header);
  EXPECT_EQ(qx_dict_chk_csd(&header), 1);
  header.title[0] = 'x';
  EXPECT_EQ(qx_dict_chk_csd(&header), 0);
}

TEST(DicIndex, SizesByAlphabetAndDepth) {
  // At depth 2 there are n * (n + 1) entries: 26 letters give 702 entries, or 2808 bytes. At depth
  // 3 there are n * (n + 1) * (n + 1), so 26 letters give 18954 entries. An unlisted size such as
  // 30 gives 0.
  EXPECT_EQ(qx::dic::IndexEntries(32, 2) * 4, 4224);
  EXPECT_EQ(qx::dic::IndexEntries(26, 2) * 4, 2808);
  EXPECT_EQ(qx::dic::IndexEntries(43, 2) * 4, 7568);
  EXPECT_EQ(qx::dic::IndexEntries(32, 3) * 4, 139392);
  EXPECT_EQ(qx::dic::IndexEntries(26, 3) * 4, 75816);
  EXPECT_EQ(qx::dic::IndexEntries(43, 3) * 4, 332992);
  EXPECT_EQ(qx::dic::IndexEntries(30, 2), 0);
}

TEST(DicIndex, LetterPositions) {
  struct Case {
    unsigned char c;
    short n;
    short want;
  } cases[] = {
      {'a', 26, 0},   {'z', 26, 25},  {'A', 26, 26},  {0x82, 26, 26}, {0, 26, 26},    {0xA0, 32, 0},
      {0xAF, 32, 15}, {0xE0, 32, 16}, {0xEF, 32, 31}, {'a', 32, 32},  {0xF1, 32, 33}, {'a', 43, 0},
      {0x85, 43, 1},  {0x9C, 43, 27}, {'z', 43, 42},  {'1', 43, 43},
  };
  // Index0 answers n for a byte outside the alphabet. In the 32-letter alphabet 0xA0-0xAF map to
  // 0-15 and 0xE0-0xEF to 16-31, and 0xF1 gives 33.
  for (const Case& t : cases) EXPECT_EQ(Index0(t.c, "EN", t.n), t.want) << int(t.c) << " n=" << t.n;
  // Index1 sends the zero byte, '-' and '*' to the no-letter column 26.
  EXPECT_EQ(Index1(0, "EN", 26), 26);
  EXPECT_EQ(Index1('-', "EN", 26), 26);
  EXPECT_EQ(Index1('*', "EN", 26), 26);
  EXPECT_EQ(Index1('b', "EN", 26), 1);
  EXPECT_EQ(IsValidLetterForIndex1('a'), 1);
  EXPECT_EQ(IsValidLetterForIndex1('*'), 0);
  EXPECT_EQ(IsValidLetterForIndex1(' '), 0);
  EXPECT_EQ(IsValidLetterForIndex1('5'), 0);
}

TEST(DicIndex, WordBeginNeedsLowerCaseAndASecondCharacter) {
  // A word begin needs two characters, with no upper-case Latin letter in either place. A digit
  // first, or a '-' or '*' second, is accepted.
  EXPECT_EQ(IsValidWordBegin("ab"), 1);
  EXPECT_EQ(IsValidWordBegin("a-"), 1);
  EXPECT_EQ(IsValidWordBegin("a*"), 1);
  EXPECT_EQ(IsValidWordBegin("1a"), 1);
  EXPECT_EQ(IsValidWordBegin("\240\241"), 1);
  EXPECT_EQ(IsValidWordBegin("a"), 0);
  EXPECT_EQ(IsValidWordBegin("Ab"), 0);
  EXPECT_EQ(IsValidWordBegin("aB"), 0);
  EXPECT_EQ(IsValidWordBegin(""), 0);
}

TEST(DicIndex, ReadsOutsideTheTableAnswerMinusOne) {
  IndexedDic two(26, 2, 1000);
  two.Set2(a, 26, 141);
  // Reads check their coordinates and answer -1 rather than reaching past the table; 26 is valid
  // only as a column.
  EXPECT_EQ(GetDataX2(&two.dic, a, 26), 141);
  EXPECT_EQ(GetDataX2(&two.dic, 26, 0), -1);  // no row for "no letter"
  EXPECT_EQ(GetDataX2(&two.dic, 0, 27), -1);
  EXPECT_EQ(GetDataX2(&two.dic, -1, 0), -1);
  EXPECT_EQ(GetDataX3(&two.dic, 25, 26, 26), -1);  // three-letter geometry on a two-letter table
  IndexedDic ru(32, 2, 1000);
  std::strcpy(ru.dic.language, "RU");
  const char yo[3] = {'\361', 0, 0};  // has no place among the 32 letters
  EXPECT_EQ(OffsetX(&ru.dic, yo, nullptr, nullptr, nullptr), -1);
  DIC_HANDLE memory{};  // memory mode: the index was freed
  memory.alphabet_size = 26;
  // When there is no index table, both readers answer -1.
  EXPECT_EQ(GetDataX2(&memory, 0, 0), -1);
  EXPECT_EQ(GetDataXFile(&memory, 0, 0, 0), -1);
}

TEST(DicIndex, DigitWordsUseTheFirstRowWithANoLetterGroup) {
  IndexedDic two(26, 2, 1000);
  // Rows a and b hold -1, so OffsetX takes row c, the first row with a set no-letter entry, and
  // returns 400. With 'x' as the second character it takes [c][x] instead and returns 450.
  two.Set2(c, 26, 400);
  two.Set2(c, x, 450);
  short i, j, k;
  const char digit[3] = {0, 0, 0};
  EXPECT_EQ(OffsetX(&two.dic, digit, &i, &j, &k), 400);
  EXPECT_EQ(i, c);
  const char digit_x[3] = {0, 'x', 0};
  EXPECT_EQ(OffsetX(&two.dic, digit_x, &i, &j, &k), 450);
  IndexedDic empty(26, 2, 1000);
  EXPECT_EQ(OffsetX(&empty.dic, digit, &i, &j, &k), -1);
}

TEST(DicIndex, GroupLengthsInATwoLetterIndex) {
  IndexedDic two(26, 2, 1000);
  two.Set2(a, 26, 141);
  two.Set2(a, b, 200);
  two.Set2(a, d, 300);  // [a][c] stays empty
  two.Set2(c, 26, 400);
  // ArtLenX measures from the offset to the next set entry in index order, so [a][26] at 141 runs
  // to [a][b] at 200: 59 bytes.
  EXPECT_EQ(ArtLenX(&two.dic, a, 26, 26, 141), 59);
  EXPECT_EQ(ArtLenX(&two.dic, a, b, 26, 200), 100);   // the empty group is skipped
  EXPECT_EQ(ArtLenX(&two.dic, a, d, 26, 300), 100);   // into the next first letter
  EXPECT_EQ(ArtLenX(&two.dic, c, 26, 26, 400), 600);  // the last group runs to the index
  // An offset past the index offset of 1000 gives 0, not a negative length.
  EXPECT_EQ(ArtLenX(&two.dic, c, 26, 26, 1200), 0);
  // A row of 26 lies outside the table, so the answer is -1.
  EXPECT_EQ(ArtLenX(&two.dic, 26, 0, 0, 141), -1);
  // A damaged index: offsets whose distance does not fit 32 bits.
  IndexedDic damaged(26, 2, 2100000000);
  damaged.Set2(a, 26, -2000000000);
  damaged.Set2(b, 26, 2000000000);
  // A distance too large for 32 bits is capped at INT32_MAX.
  EXPECT_EQ(ArtLenX(&damaged.dic, a, 26, 26, -2000000000), INT32_MAX);
  EXPECT_EQ(ArtLenX(&damaged.dic, c, 26, 26, -2000000000), INT32_MAX);  // up to the index
  damaged.dic.index_offset = -2000000000;
  // When the end lies before the offset, the length is 0.
  EXPECT_EQ(ArtLenX(&damaged.dic, c, 26, 26, 2000000000), 0);
}

TEST(DicIndex, GroupLengthsInAThreeLetterIndex) {
  IndexedDic three(26, 3, 1000);
  three.Set3(a, 26, 26, 141);
  three.Set3(a, b, 26, 200);
  three.Set3(a, b, c, 250);
  three.Set3(a, c, 26, 300);
  three.Set3(b, 26, 26, 400);
  // A word of one letter measures up to the first group of the next letter.
  EXPECT_EQ(ArtLenX(&three.dic, a, 26, 26, 141), 259);
  // [a][b][26] at 200 runs to [a][b][c] at 250.
  EXPECT_EQ(ArtLenX(&three.dic, a, b, 26, 200), 50);
  EXPECT_EQ(ArtLenX(&three.dic, a, b, c, 250), 50);
  // k = -1 asks for every group of (a, b).
  EXPECT_EQ(ArtLenX(&three.dic, a, b, -1, 200), 100);
  // A one-letter key asked for its whole row spans no less than its group.
  EXPECT_EQ(ArtLenX(&three.dic, a, 26, -1, 141), 259);
  // The last group runs to the index at 1000.
  EXPECT_EQ(ArtLenX(&three.dic, b, 26, 26, 400), 600);
}

TEST(DicIndex, LetterTableAnswers) {
  DIC_HANDLE dic{};
  dic.alphabet_size = 26;
  dic.article_count = 17;
  std::strcpy(dic.language, "EN");
  // Without a letter table, the zero byte gives the article count and any letter gives -1.
  EXPECT_EQ(LetterNumberX(&dic, 0), 17);
  EXPECT_EQ(LetterOffsetX(&dic, 'a'), -1);
  EXPECT_EQ(LetterNumberX(&dic, 'a'), -1);
  // Each letter is looked up by its alphabet position, and 'B' has none.
  std::vector<DIC_LETTER_ENTRY> letters(26, DIC_LETTER_ENTRY{-1, 0});
  letters[b] = {300, 4};
  dic.letters = letters.data();
  EXPECT_EQ(LetterOffsetX(&dic, 'b'), 300);
  EXPECT_EQ(LetterNumberX(&dic, 'b'), 4);
  EXPECT_EQ(LetterOffsetX(&dic, 'B'), -1);
}

TEST(DicIndex, BuilderAccessors) {
  // Holds 44 entries per level, enough for every geometry tested.
  std::vector<int32_t> table(44 * 44 * 44, 0);
  DIC_HANDLE dic{};
  dic.alphabet_size = 26;
  dic.index_depth = 2;
  dic.build_index = table.data();
  // Setters write [i][j] at i * 27 + j for 26 letters and answer 0, or -1 when a coordinate is out
  // of range.
  EXPECT_EQ(SetDataX2Mem(&dic, b, c, 77), 0);
  EXPECT_EQ(table[1 * 27 + 2], 77);
  EXPECT_EQ(GetDataX2Mem(&dic, b, c), 77);
  // At depth 2 the third coordinate, here 5, plays no part.
  EXPECT_EQ(GetDataXMem(&dic, b, c, 5), 77);
  EXPECT_EQ(SetDataX2Mem(&dic, 26, 0, 1), -1);
  dic.index_depth = 3;
  EXPECT_EQ(SetDataXMem(&dic, b, c, d, 88), 0);
  EXPECT_EQ(table[(1 * 27 + 2) * 27 + 3], 88);
  EXPECT_EQ(GetDataX3Mem(&dic, b, c, d), 88);
  EXPECT_EQ(SetDataX3Mem(&dic, b, c, 27, 1), -1);
  // An unknown alphabet: setters use the 43-letter geometry, getters answer 0.
  dic.alphabet_size = 40;
  dic.index_depth = 2;
  EXPECT_EQ(SetDataX2Mem(&dic, b, c, 5), 0);
  // b, c land at 1 * 44 + 2, in rows of 44 entries.
  EXPECT_EQ(table[1 * 44 + 2], 5);
  EXPECT_EQ(GetDataX2Mem(&dic, b, c), 0);
  DIC_HANDLE no_table{};
  no_table.alphabet_size = 26;
  // Without a build table, setters answer -1 and getters answer 0.
  EXPECT_EQ(SetDataX2Mem(&no_table, 0, 0, 1), -1);
  EXPECT_EQ(GetDataX2Mem(&no_table, 0, 0), 0);
}

TEST(DicIndex, PrintAllOffsetsListsLettersAndGroups) {
  qxtest::ScratchDir dir;
  const std::string path = qxtest::MakeDic(dir, "p.dic", {"a*N", "ab*N", "b*N"}, qxtest::DicOptions());
  qx::DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_NE(dic, nullptr);
  FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  // Each group's length is its line plus the newline: "a*N\n" is 4 bytes, so "ab" starts at 141 +
  // 4 = 145.
  EXPECT_EQ(PrintAllOffsets(dic.get(), 0, out), 26);
  std::rewind(out);
  char text[1024] = {};
  text[std::fread(text, 1, sizeof text - 1, out)] = '\0';
  std::fclose(out);
  EXPECT_STREQ(text,
               "OffsetLetter a 141      N 2      \n"
               "OffsetLetter b 150      N 1      \n"
               "*141     'a  ' 4      \n"
               "*145     'ab ' 5      \n"
               "*150     'b  ' 5      \n");
}

}  // namespace
