// Searches of dictionary files with their search aids (the group index,
// the search by halves, the remembered searches) against the scan of the
// file's windows.
#include "kernel/dic_search_aids.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"
#include "kernel/kernel_globals.h"
#include "kernel/run_context.h"
#include "tests/kernel/dic_fixture.h"

namespace {

using qx::DicPtr;
using qxtest::RawGroup;
using qxtest::ScratchDir;

// What a search and its walk return: the found line and up to 40 lines
// after it, "-" for NULL.
std::vector<std::string> SearchAndWalk(DIC_HANDLE* dic, const std::string& word, short mode) {
  std::vector<std::string> seen;
  const char* line = dicfind(dic, word.c_str(), mode);
  seen.push_back(line ? line : "-");
  for (int n = 0; line && n < 40; ++n) {
    line = dicnext(dic);
    seen.push_back(line ? line : "-");
  }
  return seen;
}

// Searches every word in every mode, with the walk after each, once by
// scanning the file (for an engine whose run context turns the line
// indexes off) and twice through the indexes: the first round searches
// through them, the second finds the same searches remembered and must
// end them, and walk on, alike.
void ExpectSearchesAsTheScan(DIC_HANDLE* dic, const std::vector<std::string>& words) {
  CKernelEngine scanning;
  qx::KernelRunContext no_index;
  no_index.use_line_index = false;
  scanning.run_context = &no_index;
  CKernelEngine* const outer = g_kernel_engine;
  std::map<std::pair<std::string, short>, std::vector<std::string>> scanned;
  g_kernel_engine = &scanning;
  for (const std::string& word : words)
    for (short mode : {0, 1, 2, -1}) scanned[{word, mode}] = SearchAndWalk(dic, word, mode);
  g_kernel_engine = outer;
  for (int round = 0; round < 2; ++round) {
    size_t differences = 0;
    std::string first_difference;
    for (const std::string& word : words)
      for (short mode : {0, 1, 2, -1})
        if (SearchAndWalk(dic, word, mode) != scanned[{word, mode}] && differences++ == 0)
          first_difference = word + " mode " + std::to_string(mode);
    EXPECT_EQ(differences, 0u) << "round " << round << ", first: " << first_difference;
  }
}

// Lines of lengths around the window size (2048) and beyond, so that lines
// cross window ends at every distance and fill windows on their own.
std::vector<std::string> WindowEdgeLines(const std::string& prefix, int count, int base_length) {
  std::vector<std::string> lines;
  for (int n = 0; n < count; ++n) {
    std::string head = prefix + std::string(1, static_cast<char>('a' + n % 26)) + std::to_string(n);
    const int length = base_length + (n * 37) % 90 - 45;
    lines.push_back(head + "*N" + std::string(length > 0 ? length : 1, static_cast<char>('k' + n % 7)));
  }
  return lines;
}

TEST(DicSearchIndex, SearchesAndWalksMatchTheWindowScan) {
  ScratchDir dir;
  std::map<RawGroup, std::vector<std::string>> groups;
  groups[{0, 26}] = {"a*Na"};
  groups[{0, 1}] = WindowEdgeLines("ab", 60, 2045);  // about one line a window
  groups[{0, 2}] = WindowEdgeLines("ac", 300, 60);   // many short lines
  groups[{0, 2}].push_back("ack*Nsecond with a repeated headword");
  groups[{0, 2}].insert(groups[{0, 2}].begin() + 5, "ack*Nfirst with a repeated headword");
  groups[{1, 0}] = {"ba*N" + std::string(5000, 'y'), "bab*Nafter a line longer than two windows", "bac*Nc"};
  groups[{25, 25}] = WindowEdgeLines("zz", 40, 1000);  // the group at the end of the file
  const std::string path = dir / "edges.dic";
  ASSERT_TRUE(qxtest::WriteFile(path, qxtest::RawDic(groups)));
  DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_TRUE(dic);

  std::vector<std::string> words = {"a",   "ab", "ac", "ack", "ba", "bab", "bac", "bad", "zz",
                                    "zzq", "ad", "b",  "c",   "zy", "y",   "abz", "acz", "z"};
  for (const auto& [group, lines] : groups) {
    for (const std::string& line : lines) {
      const std::string head = line.substr(0, line.find('*'));
      words.push_back(head);
      words.push_back(head + "x");
      words.push_back(head.substr(0, head.size() - 1));
    }
  }
  ExpectSearchesAsTheScan(dic.get(), words);
  // The walks did reach the window edge cases.
  EXPECT_EQ(dicfind(dic.get(), "ack", 0), std::string("ack*Nfirst with a repeated headword"));
  EXPECT_EQ(dicfind(dic.get(), "bab", 0), std::string("bab*Nafter a line longer than two windows"));
  const char* last = dicfind(dic.get(), groups[{25, 25}].back().substr(0, 5).c_str(), 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(dicfind(dic.get(), "zzq", 0), nullptr);
}

// A found line's window is copied from the line on in parts, as far as a
// walk reads, also after a refill: walks over lines of every length around
// a part's size, with empty lines and NUL bytes standing where parts end,
// return what the scan of the file returns.
TEST(DicSearchIndex, WalksReadPastTheCopiedPartsAsTheScan) {
  ScratchDir dir;
  std::map<RawGroup, std::vector<std::string>> groups;
  std::vector<std::string>& lines = groups[{2, 0}];
  std::vector<std::string> words = {"ca", "cb", "c"};
  for (int n = 0; n < 150; ++n) {
    const std::string head = "ca" + std::string(1, static_cast<char>('a' + n % 26)) + std::to_string(n);
    std::string line = head + "*N" + std::string(static_cast<size_t>(n * 53 % 300), 'q');
    if (n % 11 == 5) line[line.size() / 2] = '\0';
    lines.push_back(line);
    if (n % 23 == 7) lines.push_back("");
    words.push_back(head);
    words.push_back(head.substr(0, 3));
  }
  // A found line that ends just before the end of the first part, an empty
  // line there, and a NUL byte at the end of a part.
  const std::vector<std::string> lines_b = {"cba*N" + std::string(249, 'q'), "", "cbb*Nafter the empty line",
                                            "cbc*N" + std::string(250, 'q') + std::string(1, '\0') + "rest",
                                            "cbd*Nlast"};
  groups[{2, 1}] = lines_b;
  for (const char* word : {"cba", "cbb", "cbc", "cbd"}) words.push_back(word);
  groups[{3, 26}] = {"d*Nafter"};
  const std::string path = dir / "parts.dic";
  ASSERT_TRUE(qxtest::WriteFile(path, qxtest::RawDic(groups)));
  DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_TRUE(dic);
  ExpectSearchesAsTheScan(dic.get(), words);
  // The scan of the file copies its windows through the same parts, so these
  // walks are written out: the empty line ends the walk, and so does the
  // line cut by its NUL byte.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(SearchAndWalk(dic.get(), "cba", 0), (std::vector<std::string>{lines_b[0], "-"}));
    EXPECT_EQ(SearchAndWalk(dic.get(), "cbc", 0),
              (std::vector<std::string>{"cbc*N" + std::string(250, 'q'), "-"}));
  }
}

// Our compiler's dictionaries end with the headword-order mark, and their
// groups are then searched by halves: every search and walk ends as the
// scan of the file ends it, in groups long enough to be halved, with words
// of several words, repeated headwords and rows spanned by a two-letter
// prefix. A mark that names other offsets, or is cut short, is not taken.
TEST(DicSearchIndex, DictionaryInHeadwordOrderSearchesAsTheScan) {
  ScratchDir dir;
  // Row 'a' of the three-letter index: words that begin with a digit are
  // filed in it, and its no-letter group holds "a~b" before the group of
  // "aa"; a word with no letter second is searched across the row.
  std::vector<std::string> lines = {"a*Ta", "ab*Nab", "ab*Nsecond ab", "ab-c*N", "abc*N", "b*N",   "0a*N",
                                    "4a*N", "10*N",   "a~b*N",         "a-z*N",  "aa*N",  "aa b*N"};
  for (int n = 0; n < 40; ++n) lines.push_back("ac" + std::to_string(100 + n) + "*N");  // a long row
  // Row 'p' opens with a no-letter group long enough to be halved, whose
  // last headwords stand above the first ones of the groups after it.
  for (int n = 0; n < 60; ++n) {
    lines.push_back("p." + std::to_string(100 + n) + "*N");
    lines.push_back("p-" + std::to_string(n) + "*N");
  }
  for (const char* line : {"p*N", "p~x*N", "p~zz*N", "p.s. more*N"}) lines.push_back(line);
  for (int n = 0; n < 400; ++n) {
    char head[16];
    std::snprintf(head, sizeof head, "pub%03d", n * 2);
    lines.push_back(std::string(head) + "*N" + head);
    if (n % 5 == 0) lines.push_back(std::string(head) + " lane*N" + head + " lane");
    if (n % 9 == 0) lines.push_back(std::string(head) + " lane west*N");
    if (n % 50 == 0) lines.push_back(std::string(head) + "*Nagain");
  }
  const std::string path = qxtest::MakeDic(dir, "ordered.dic", lines, qxtest::DicOptions(3));
  DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_TRUE(dic);
  EXPECT_EQ(dic->in_headword_order, 1);

  std::vector<std::string> words = {
      "a",        "ab",     "abc",       "ab-",           "b",    "c",   "0a",  "4a",  "10",
      "a~b",      "a-z",    "aa",        "aa b",          "a~",   "0",   "pu",  "pub", "pub1",
      "pub99",    "pub800", "pub0 lane", "pub000 lane w", "p",    "puc", "pua", "p.",  "p.1",
      "p.130",    "p.99",   "p-",        "p-5",           "p-59", "p~",  "p~x", "p~z", "p.s.",
      "p.s. more"};
  for (int n = 0; n < 801; n += 7) {
    char head[16];
    std::snprintf(head, sizeof head, "pub%03d", n);
    words.push_back(head);
    words.push_back(std::string(head) + " ");
    words.push_back(std::string(head) + " lane");
  }
  ExpectSearchesAsTheScan(dic.get(), words);
  EXPECT_EQ(dicfind(dic.get(), "ab", 0), std::string("ab*Nab"));
  EXPECT_EQ(dicfind(dic.get(), "pub500 lane", 0), std::string("pub500 lane*Npub500 lane"));

  // The same file with its mark naming another index offset, and with the
  // mark's last byte cut off.
  std::string image = qxtest::DicImage(lines, qxtest::DicOptions(3));
  std::string wrong = image;
  wrong[wrong.size() - 1] ^= 1;
  std::string cut = image.substr(0, image.size() - 1);
  for (const std::string& bytes : {wrong, cut}) {
    const std::string other = dir / "other.dic";
    ASSERT_TRUE(qxtest::WriteFile(other, bytes));
    DicPtr plain(dicopen(other.c_str(), 0));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->in_headword_order, 0);
    EXPECT_EQ(dicfind(plain.get(), "pub500 lane", 0), std::string("pub500 lane*Npub500 lane"));
  }
}

// An exact search that finds nothing in a dictionary in headword order
// tells whether a line begins with the word and a blank: it says none does
// only where the lines hold none, searched afresh or remembered, for short
// words and for words past the 8 bytes the halving compares; and it does
// say so for most words that no line continues.
TEST(DicSearchIndex, MissSaysNoLineBeginsWithTheWordAndABlankOnlyWhereNoneDoes) {
  ScratchDir dir;
  std::vector<std::string> lines = {"ice*N",       "ice age*N", "icebox*N", "ices*N",
                                    "zeta lane*N", "mat*N",     "ma tea*N", "ma*N"};
  // Headwords "pub100" to "pub499": some words stand alone, some only
  // with "lane" after them, some in both forms, some with "lane west".
  for (int n = 100; n < 500; n += 2) {
    const std::string head = "pub" + std::to_string(n);
    if (n % 8 != 2) lines.push_back(head + "*N");
    if (n % 3 == 0) lines.push_back(head + " lane*N");
    if (n % 7 == 0) lines.push_back(head + " lane west*N");
  }
  const std::string path = qxtest::MakeDic(dir, "ordered.dic", lines, qxtest::DicOptions(3));
  DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_TRUE(dic);
  ASSERT_EQ(dic->in_headword_order, 1);
  std::vector<std::string> words = {"ice",  "iced",      "ice\x01", "icf", "icd", "iceb",
                                    "zeta", "zeta lane", "zet",     "ma",  "mat"};
  for (int n = 90; n < 510; ++n) {
    words.push_back("pub" + std::to_string(n));
    words.push_back("pub" + std::to_string(n) + " lane");
  }
  int said_none = 0;
  for (const std::string& word : words) {
    bool continued = false;
    for (const std::string& line : lines) continued |= line.rfind(word + " ", 0) == 0;
    for (int round = 0; round < 2; ++round) {  // searched, then remembered
      const char* found = dicfind(dic.get(), word.c_str(), 0);
      if (found != nullptr) {
        EXPECT_EQ(dic->miss_without_blank_line, 0) << word;
        continue;
      }
      if (dic->miss_without_blank_line != 0) {
        EXPECT_FALSE(continued) << word << " (round " << round << ")";
        EXPECT_EQ(dicfind(dic.get(), (word + " ").c_str(), 1), nullptr) << word;
        said_none += round == 0;
      }
    }
  }
  EXPECT_GT(said_none, 250);
  // Any other search says nothing.
  ASSERT_EQ(dicfind(dic.get(), "iced", 0), nullptr);
  ASSERT_EQ(dic->miss_without_blank_line, 1);
  EXPECT_EQ(dicfind(dic.get(), "iced ", 1), nullptr);
  EXPECT_EQ(dic->miss_without_blank_line, 0);
}

TEST(DicSearchIndex, DictionaryStaysUsableAfterItsFileIsReplaced) {
  // A compiler writes a new file and renames it over the old one: the open
  // dictionary keeps the lines it was opened with until it is loaded again.
  ScratchDir dir;
  const std::string path = dir / "r.dic";
  ASSERT_TRUE(qxtest::WriteFile(path, qxtest::RawDic({{{0, 1}, {"ab*Nold"}}})));
  DicPtr dic(dicopen(path.c_str(), 0));
  ASSERT_TRUE(dic);
  const std::string fresh = dir / "r.new";
  ASSERT_TRUE(qxtest::WriteFile(fresh, qxtest::RawDic({{{0, 1}, {"ab*Nnew", "abc*Nmore"}}})));
  ASSERT_EQ(std::rename(fresh.c_str(), path.c_str()), 0);
  EXPECT_STREQ(dicfind(dic.get(), "ab", 0), "ab*Nold");
  DicPtr again(dicopen(path.c_str(), 0));
  ASSERT_TRUE(again);
  EXPECT_STREQ(dicfind(again.get(), "ab", 0), "ab*Nnew");
}

}  // namespace
