#include "kernel/dic_line_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
using qx::dic::LineIndex;
using qxtest::RawGroup;
using qxtest::ScratchDir;

TEST(LineIndex, FirstMatchInFileOrderInsideTheGroup) {
  // Line feeds at 0, 5, 11, 16 and 20; 25 bytes.
  const std::string data = "\nab*1\nabc*2\nab*3\nabd\nab*4";
  LineIndex index(data.data(), data.size());
  struct Case {
    int32_t begin, end;
    const char* key;
    int64_t want;
  } cases[] = {
      {0, 25, "\nab*", 0},                            // the first of two equal headwords
      {5, 25, "\nab*", 11},                           // a group that starts later sees the later one
      {0, 25, "\nab", 0},                             // a prefix matches the first line it begins
      {0, 25, "\nabc*", 5},                           // a key longer than the bytes compared first
      {0, 20, "\nabd", 16},                           // the last line of a group, cut by its end
      {0, 20, "\nabd*", -1},                          // the key may not run past the group end
      {20, 25, "\nab*4", 20},                         // a group at the end of the data
      {20, 25, "\nab*5", -1}, {11, 11, "\nab*", -1},  // an empty group
      {0, 25, "ab*", -1},                             // a key always starts at a line feed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + 1);
    EXPECT_EQ(index.FirstMatch(c.begin, c.end, c.key, std::strlen(c.key)), c.want)
        << c.begin << ".." << c.end;
  }
  // A group's lines are indexed once, and only as far as its searches went:
  // 1 + 1 in [0, 25), 2 in [5, 25), 4 in [0, 20), 1 in [20, 25).
  EXPECT_EQ(index.IndexedLines(), 9u);
  int32_t length = 0;
  EXPECT_FALSE(index.Length(7, &length));
  index.KeepLength(7, 120);
  EXPECT_TRUE(index.Length(7, &length));
  EXPECT_EQ(length, 120);
}

// Once a search has indexed a whole group, searches look only at the lines
// that begin like the key (in the order of their bytes), and still find the
// first match in file order.
TEST(LineIndex, CompleteGroupStillFindsTheFirstMatchInFileOrder) {
  // Line feeds at 0, 3, 8, 11, 16, 18 and 23; 27 bytes.
  const std::string data = "\nba\nab*1\nbb\nab*2\nb\nabc*\nb*9";
  LineIndex index(data.data(), data.size());
  ASSERT_EQ(index.FirstMatch(0, 27, "\nzz", 3), -1);  // indexes the whole group
  ASSERT_EQ(index.IndexedLines(), 7u);
  struct Case {
    const char* key;
    int64_t want;
  } cases[] = {
      {"\nab*", 3}, {"\nab*2", 11}, {"\nabc", 18},  {"\nb", 0}, {"\nbb", 8},
      {"\nb*", 23}, {"\nb*9", 23},  {"\nb*90", -1}, {"\n", 0},  {"\nc", -1},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      EXPECT_EQ(index.FirstMatch(0, 27, c.key, std::strlen(c.key)), c.want) << c.key + 1;
    }
  }
  EXPECT_EQ(index.IndexedLines(), 7u);
}

// A complete group of many lines whose heads repeat, so that equal heads
// and the keys between them fall on every side of the blocks an ordered
// search narrows to first: each search finds what a scan of the bytes finds.
TEST(LineIndex, ManyRepeatedHeadsFindTheFirstMatchOfAScan) {
  const char* heads[] = {"a", "ab", "abc", "abcdefgh1", "abcdefgh2", "b", "ba", "c"};
  std::string data;
  for (int n = 0; n < 400; ++n)
    data += std::string("\n") + heads[(n * 7 + n / 9) % 8] + "*" + std::to_string(n % 5);
  LineIndex index(data.data(), data.size());
  const int32_t end = static_cast<int32_t>(data.size());
  ASSERT_EQ(index.FirstMatch(0, end, "\nzz", 3), -1);  // indexes the whole group
  const char* keys[] = {"\n",           "\na",           "\nab",        "\nab*", "\nabc*3", "\nabcdefgh",
                        "\nabcdefgh2*", "\nabcdefgh2*4", "\nabcdefgh3", "\nb*",  "\nba*1",  "\nbb",
                        "\nc*0",        "\nc*9",         "\n0",         "\nd"};
  for (const char* key : keys) {
    const size_t n = std::strlen(key);
    const size_t at = data.find(std::string(key, n));
    const int64_t want = at == std::string::npos ? -1 : static_cast<int64_t>(at);
    EXPECT_EQ(index.FirstMatch(0, end, key, n), want) << key + 1;
  }
}

// A group whose searches stopped part way after many lines is indexed to
// its end by the next search, in byte order, nearly so or far from it: the
// lines not read yet are indexed too, once, and every search finds what a
// scan finds.
TEST(LineIndex, GroupIndexedPartWayThenWholeFindsTheFirstMatchOfAScan) {
  enum Order { kInOrder, kNearlyInOrder, kOutOfOrder };
  for (const Order order : {kInOrder, kNearlyInOrder, kOutOfOrder}) {
    SCOPED_TRACE(order);
    std::string data;
    for (int n = 0; n < 200; ++n) {
      // Nearly in order: every ninth line changes places with the next.
      const int m = order == kInOrder         ? n
                    : order == kNearlyInOrder ? (n % 9 == 0   ? n + 1
                                                 : n % 9 == 1 ? n - 1
                                                              : n)
                                              : (n * 37) % 200;
      char head[16];
      std::snprintf(head, sizeof head, "w%03d", m);
      data += std::string("\n") + head + "*" + std::to_string(n % 3);
    }
    LineIndex index(data.data(), data.size());
    const int32_t end = static_cast<int32_t>(data.size());
    const int64_t at100 = static_cast<int64_t>(data.find("\nw100*"));
    ASSERT_EQ(index.FirstMatch(0, end, "\nw100*", 6), at100);  // indexes part of the group
    ASSERT_LT(index.IndexedLines(), 200u);
    const char* keys[] = {"\nw000*", "\nw199*", "\nw150*2", "\nw15", "\nw1", "\nw", "\nw200", "\nx"};
    for (const char* key : keys) {
      const size_t n = std::strlen(key);
      const size_t at = data.find(std::string(key, n));
      const int64_t want = at == std::string::npos ? -1 : static_cast<int64_t>(at);
      EXPECT_EQ(index.FirstMatch(0, end, key, n), want) << key + 1;
    }
    EXPECT_EQ(index.IndexedLines(), 200u);
  }
}

// A dictionary's group holds its articles in the order of their headwords,
// so a headword of several words follows its first word, whose '*' is
// above the blank in the bytes ("ice*" before "ice cream*"), and a longer
// word follows both. Searches in such a group, whole or by prefix, across
// the first 8 bytes and past them, still find what a scan finds.
TEST(LineIndex, GroupInHeadwordOrderFindsTheFirstMatchOfAScan) {
  const char* lines[] = {"*0",           "ice*1",        "ice*2",   "ice\x01*3",   "ice age*4",
                         "ice cream*5",  "ice creams*6", "ice+*7",  "ice-cold*8",  "iceberg*9",
                         "icebergs*10",  "icebox*11",    "iced*12", "icefield*13", "icefield station*14",
                         "icefields*15", "ices*16",      "ices*17"};
  // Each article three times, as equal headwords stand in source order.
  std::string data;
  for (const char* line : lines)
    for (int copy = 0; copy < 3; ++copy) data += std::string("\n") + line + std::string(copy, 'x');
  const int32_t end = static_cast<int32_t>(data.size());
  const char* keys[] = {"\n*",
                        "\nice*",
                        "\nice*2",
                        "\nice ",
                        "\nice c",
                        "\nice cream*",
                        "\nice cream*5x",
                        "\nice creams",
                        "\nice+*",
                        "\nice-",
                        "\niceb",
                        "\nicebergs*",
                        "\nicefield ",
                        "\nicefield*",
                        "\nicefields*",
                        "\nices*18",
                        "\nice\x01*",
                        "\nice age*3xxxxx",
                        "\nicf",
                        "\nic",
                        "\nice cream*4xxxxxy"};
  // Indexed whole, and searched by halves as a group known to be in order.
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted);
    LineIndex index(data.data(), data.size());
    ASSERT_EQ(index.FirstMatch(0, end, "\nzz", 3, sorted), -1);  // unsorted, indexes the whole group
    for (const char* key : keys) {
      const size_t n = std::strlen(key);
      const size_t at = data.find(std::string(key, n));
      const int64_t want = at == std::string::npos ? -1 : static_cast<int64_t>(at);
      EXPECT_EQ(index.FirstMatch(0, end, key, n, sorted), want) << key + 1;
    }
  }
}

// A long group in headword order keeps only its line offsets and reads the
// keys from the lines: searches across many blocks of lines, for every
// headword, for prefixes of them and for words between them, and a last
// line shorter than 8 bytes, still find what a scan finds.
TEST(LineIndex, LongGroupInHeadwordOrderFindsTheFirstMatchOfAScan) {
  std::vector<std::string> heads;
  for (int i = 0; i < 300; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "wo%03d", i * 3);
    heads.emplace_back(word);
    if (i % 7 == 0) heads.push_back(std::string(word) + " lane");
  }
  std::string data;
  for (const std::string& head : heads) data += "\n" + head + "*N" + head;
  data += "\nwp*";  // the group's last line, shorter than 8 bytes
  const int32_t end = static_cast<int32_t>(data.size());
  std::vector<std::string> keys = {"\nwp*", "\nwp", "\nw", "\nwo", "\nwo1", "\nwo9", "\nwo900*"};
  for (int i = 0; i < 905; i += 4) {
    char word[16];
    std::snprintf(word, sizeof word, "\nwo%03d", i);
    keys.push_back(std::string(word) + "*");
    keys.push_back(std::string(word) + " ");
    keys.push_back(std::string(word) + " lane*");
  }
  for (const bool sorted : {false, true}) {
    SCOPED_TRACE(sorted);
    LineIndex index(data.data(), data.size());
    ASSERT_EQ(index.FirstMatch(0, end, "\nzz", 3, sorted), -1);  // unsorted, indexes the whole group
    for (const std::string& key : keys) {
      const size_t at = data.find(key);
      const int64_t want = at == std::string::npos ? -1 : static_cast<int64_t>(at);
      EXPECT_EQ(index.FirstMatch(0, end, key.data(), key.size(), sorted), want) << key.substr(1);
    }
    // Part of the group, from a line on and up to a line.
    const int32_t from = static_cast<int32_t>(data.find("\nwo300*"));
    const int32_t to = static_cast<int32_t>(data.find("\nwo600*"));
    for (const char* key : {"\nwo300*", "\nwo297*", "\nwo450 lane*", "\nwo600*", "\nwo5"}) {
      const size_t at = data.substr(0, static_cast<size_t>(to)).find(key, static_cast<size_t>(from));
      const int64_t want = at == std::string::npos ? -1 : static_cast<int64_t>(at);
      EXPECT_EQ(index.FirstMatch(from, to, key, std::strlen(key), sorted), want) << key + 1;
    }
  }
}

// The kept letter-index cells: a cell is handed out to be filled once and
// then found again; a beginning that shares its slot pushes it out, and it
// is to be filled again.
TEST(LineIndex, KeptCellsAreFilledOnceAndReplacedByASharingBeginning) {
  const std::string data = "\nthe*A";
  LineIndex index(data.data(), data.size());
  const auto head = [](const char* b) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8 |
                                 static_cast<unsigned char>(b[2]) << 16);
  };
  LineIndex::Cell* the = index.CellFor(head("the"));
  ASSERT_NE(the, nullptr);
  EXPECT_FALSE(the->known);
  the->known = true;
  the->offset = 17;
  EXPECT_EQ(index.CellFor(head("the")), the);
  EXPECT_TRUE(the->known);
  EXPECT_EQ(the->offset, 17);
  // "eoo" falls on the slot of "the".
  LineIndex::Cell* eoo = index.CellFor(head("eoo"));
  EXPECT_EQ(eoo, the);
  EXPECT_FALSE(eoo->known);
  eoo->known = true;
  EXPECT_FALSE(index.CellFor(head("the"))->known);
}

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

// Remembered searches are answered exactly: the outcome given for a word
// and mode is always the one remembered for them, across the growth of the
// table and after it has been emptied at its largest.
TEST(LineIndex, RecallGivesTheOutcomeRememberedForTheWordAndMode) {
  LineIndex index(nullptr, 0);
  const auto word = [](int n) { return "w" + std::to_string(n); };
  for (int n = 0; n < 20000; ++n) {
    const std::string w = word(n);
    index.Remember(w.data(), w.size(), static_cast<short>(n % 3), {n, n + 1, 7, 9, n % 5 != 0});
    const LineIndex::Outcome* got = index.Recall(w.data(), w.size(), static_cast<short>(n % 3));
    ASSERT_NE(got, nullptr) << w;
    ASSERT_EQ(got->start, n);
    // Each remembered search has a note of its own, zero at first.
    unsigned char* note = index.Note(w.data(), w.size(), static_cast<short>(n % 3));
    ASSERT_NE(note, nullptr) << w;
    ASSERT_TRUE(std::all_of(note, note + LineIndex::kNoteSize, [](unsigned char c) { return c == 0; })) << w;
    std::memcpy(note, &n, sizeof n);
  }
  size_t recalled = 0;
  for (int n = 0; n < 20000; ++n) {
    const std::string w = word(n);
    for (short mode = 0; mode < 3; ++mode) {
      const LineIndex::Outcome* got = index.Recall(w.data(), w.size(), mode);
      if (got == nullptr) continue;
      ASSERT_EQ(mode, n % 3) << w;
      EXPECT_EQ(got->start, n);
      EXPECT_EQ(got->remaining, n + 1);
      EXPECT_EQ(got->found, n % 5 != 0);
      // The note written after the search stays with it as the table grows.
      int noted = -1;
      std::memcpy(&noted, index.Note(w.data(), w.size(), mode), sizeof noted);
      EXPECT_EQ(noted, n);
      ++recalled;
    }
  }
  // The latest searches are still there; the oldest were forgotten.
  EXPECT_GT(recalled, 1000u);
  EXPECT_LT(recalled, 20000u);
  EXPECT_NE(index.Recall("w19999", 6, 19999 % 3), nullptr);
  // A word too long to keep is searched every time.
  const std::string long_word(LineIndex::kRecallWord + 1, 'x');
  index.Remember(long_word.data(), long_word.size(), 0, {1, 1, 1, 1, true});
  EXPECT_EQ(index.Recall(long_word.data(), long_word.size(), 0), nullptr);
  EXPECT_EQ(index.Note(long_word.data(), long_word.size(), 0), nullptr);
  EXPECT_EQ(index.Note("w19999", 6, (19999 + 1) % 3), nullptr);  // not searched in that mode
  // A search remembered again keeps the newer outcome, and its note starts
  // at zero again.
  index.Remember("w19999", 6, 19999 % 3, {5, 6, 1, 2, false});
  ASSERT_NE(index.Recall("w19999", 6, 19999 % 3), nullptr);
  EXPECT_EQ(index.Recall("w19999", 6, 19999 % 3)->start, 5);
  EXPECT_FALSE(index.Recall("w19999", 6, 19999 % 3)->found);
  const unsigned char* note = index.Note("w19999", 6, 19999 % 3);
  EXPECT_TRUE(std::all_of(note, note + LineIndex::kNoteSize, [](unsigned char c) { return c == 0; }));
  // The note given is the one of the search asked for, whichever search
  // was recalled last.
  EXPECT_NE(index.Recall("w19998", 6, 19998 % 3), nullptr);
  int noted = -1;
  std::memcpy(&noted, index.Note("w19997", 6, 19997 % 3), sizeof noted);
  EXPECT_EQ(noted, 19997);
  EXPECT_EQ(index.Note("w19998", 6, 19999 % 3), nullptr);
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
