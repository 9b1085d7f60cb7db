#include "kernel/dic_search_by_halves.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/dic_group_index.h"
#include "tests/kernel/dic_fixture.h"

namespace {

using qx::dic::FirstMatchByHalves;
using qx::dic::GroupIndex;
using qxtest::ScanFirstMatch;

// The two searches of a group whose lines are in headword order: by
// halves, and through the group index (indexed whole by a first search of
// a key it does not hold), which must find the same lines.
struct Searcher {
  const char* name;
  std::function<int64_t(int32_t begin, int32_t end, const char* key, size_t key_len)> first_match;
};
std::vector<Searcher> Searchers(const std::string& data) {
  auto index = std::make_shared<GroupIndex>(data.data(), data.size());
  EXPECT_EQ(index->FirstMatch(0, static_cast<int32_t>(data.size()), "\nzz", 3), -1);
  return {
      {"by halves",
       [&data](int32_t begin, int32_t end, const char* key, size_t key_len) {
         return FirstMatchByHalves(data.data(), data.size(), begin, end, key, key_len);
       }},
      {"group index", [index](int32_t begin, int32_t end, const char* key,
                              size_t key_len) { return index->FirstMatch(begin, end, key, key_len); }},
  };
}

// A dictionary's group holds its articles in the order of their headwords,
// so a headword of several words follows its first word, whose '*' is
// above the blank in the bytes ("ice*" before "ice cream*"), and a longer
// word follows both. Searches in such a group, whole or by prefix, across
// the first 8 bytes and past them, still find what a scan finds.
TEST(SearchByHalves, GroupInHeadwordOrderFindsTheFirstMatchOfAScan) {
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
  for (const Searcher& searcher : Searchers(data)) {
    SCOPED_TRACE(searcher.name);
    ASSERT_EQ(searcher.first_match(0, end, "\nzz", 3), -1);
    for (const char* key : keys)
      EXPECT_EQ(searcher.first_match(0, end, key, std::strlen(key)), ScanFirstMatch(data, key)) << key + 1;
  }
}

// A miss of an exact key also tells whether a line matches the word and a
// blank, the key sorted after it: never that none does where a scan finds
// one, whether the lines between stop the walk ("ice\x01" before "ice "),
// the word is past the 8 bytes compared ("icefield" of "icefield
// station") or the match stands at the group's end.
TEST(SearchByHalves, MissSaysWhetherALineBeginsWithTheWordAndABlank) {
  std::string data;
  for (const char* line : {"ice age*1", "ice\x01*2", "ice cream*3", "icebergs*4", "icefield station*5",
                           "icefields*6", "icefieldz*7", "iceland*8", "ices*9", "icy hill*10"})
    data += std::string("\n") + line;
  const int32_t end = static_cast<int32_t>(data.size());
  struct Row {
    const char* word;
    bool absent;  // what the miss must say
  };
  for (const Row& row : {Row{"ice", false}, Row{"iceberg", true}, Row{"icefield", false},
                         Row{"icefiel", true}, Row{"icefieldy", true}, Row{"icel", true}, Row{"icex", true},
                         Row{"icy", false}, Row{"icz", true}, Row{"ic", true}}) {
    const std::string key = std::string("\n") + row.word + "*", later = std::string("\n") + row.word + " ";
    bool absent = !row.absent;
    ASSERT_EQ(FirstMatchByHalves(data.data(), data.size(), 0, end, key.data(), key.size(), later.data(),
                                 later.size(), &absent),
              -1)
        << row.word;
    EXPECT_EQ(absent, row.absent) << row.word;
    EXPECT_EQ(ScanFirstMatch(data, later) == -1, row.absent) << row.word;
  }
  // A hit says nothing.
  bool absent = true;
  EXPECT_EQ(FirstMatchByHalves(data.data(), data.size(), 0, end, "\nices*", 6, "\nices ", 6, &absent),
            ScanFirstMatch(data, "\nices*"));
  EXPECT_FALSE(absent);
}

// A long group in headword order keeps only its line offsets and reads the
// keys from the lines: searches across many blocks of lines, for every
// headword, for prefixes of them and for words between them, and a last
// line shorter than 8 bytes, still find what a scan finds.
TEST(SearchByHalves, LongGroupInHeadwordOrderFindsTheFirstMatchOfAScan) {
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
  for (const Searcher& searcher : Searchers(data)) {
    SCOPED_TRACE(searcher.name);
    ASSERT_EQ(searcher.first_match(0, end, "\nzz", 3), -1);
    for (const std::string& key : keys)
      EXPECT_EQ(searcher.first_match(0, end, key.data(), key.size()), ScanFirstMatch(data, key))
          << key.substr(1);
    // Part of the group, from a line on and up to a line.
    const int32_t from = static_cast<int32_t>(data.find("\nwo300*"));
    const int32_t to = static_cast<int32_t>(data.find("\nwo600*"));
    for (const char* key : {"\nwo300*", "\nwo297*", "\nwo450 lane*", "\nwo600*", "\nwo5"}) {
      EXPECT_EQ(searcher.first_match(from, to, key, std::strlen(key)),
                ScanFirstMatch(data, key, static_cast<size_t>(from), static_cast<size_t>(to)))
          << key + 1;
    }
  }
}

}  // namespace
