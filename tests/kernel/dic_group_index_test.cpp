#include "kernel/dic_group_index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/kernel/dic_fixture.h"

namespace {

using qx::dic::GroupIndex;
using qxtest::ScanFirstMatch;

TEST(GroupIndex, FirstMatchInFileOrderInsideTheGroup) {
  // Line feeds at 0, 5, 11, 16 and 20; 25 bytes.
  const std::string data = "\nab*1\nabc*2\nab*3\nabd\nab*4";
  GroupIndex index(data.data(), data.size());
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
}

// Once a search has indexed a whole group, searches look only at the lines
// that begin like the key (in the order of their bytes), and still find the
// first match in file order.
TEST(GroupIndex, CompleteGroupStillFindsTheFirstMatchInFileOrder) {
  // Line feeds at 0, 3, 8, 11, 16, 18 and 23; 27 bytes.
  const std::string data = "\nba\nab*1\nbb\nab*2\nb\nabc*\nb*9";
  GroupIndex index(data.data(), data.size());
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
TEST(GroupIndex, ManyRepeatedHeadsFindTheFirstMatchOfAScan) {
  const char* heads[] = {"a", "ab", "abc", "abcdefgh1", "abcdefgh2", "b", "ba", "c"};
  std::string data;
  for (int n = 0; n < 400; ++n)
    data += std::string("\n") + heads[(n * 7 + n / 9) % 8] + "*" + std::to_string(n % 5);
  GroupIndex index(data.data(), data.size());
  const int32_t end = static_cast<int32_t>(data.size());
  ASSERT_EQ(index.FirstMatch(0, end, "\nzz", 3), -1);  // indexes the whole group
  const char* keys[] = {"\n",           "\na",           "\nab",        "\nab*", "\nabc*3", "\nabcdefgh",
                        "\nabcdefgh2*", "\nabcdefgh2*4", "\nabcdefgh3", "\nb*",  "\nba*1",  "\nbb",
                        "\nc*0",        "\nc*9",         "\n0",         "\nd"};
  for (const char* key : keys)
    EXPECT_EQ(index.FirstMatch(0, end, key, std::strlen(key)), ScanFirstMatch(data, key)) << key + 1;
}

// A group whose searches stopped part way after many lines is indexed to
// its end by the next search, in byte order, nearly so or far from it: the
// lines not read yet are indexed too, once, and every search finds what a
// scan finds.
TEST(GroupIndex, GroupIndexedPartWayThenWholeFindsTheFirstMatchOfAScan) {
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
    GroupIndex index(data.data(), data.size());
    const int32_t end = static_cast<int32_t>(data.size());
    const int64_t at100 = static_cast<int64_t>(data.find("\nw100*"));
    ASSERT_EQ(index.FirstMatch(0, end, "\nw100*", 6), at100);  // indexes part of the group
    ASSERT_LT(index.IndexedLines(), 200u);
    const char* keys[] = {"\nw000*", "\nw199*", "\nw150*2", "\nw15", "\nw1", "\nw", "\nw200", "\nx"};
    for (const char* key : keys)
      EXPECT_EQ(index.FirstMatch(0, end, key, std::strlen(key)), ScanFirstMatch(data, key)) << key + 1;
    EXPECT_EQ(index.IndexedLines(), 200u);
  }
}

}  // namespace
