#include "kernel/dic_exact_index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_remembered_searches.h"
#include "kernel/dic_search.h"
#include "kernel/dic_search_aids.h"
#include "kernel/dic_search_by_halves.h"
#include "tests/kernel/dic_fixture.h"
#include "tools/qxdict/dict_builder.h"

namespace {

using qx::DicPtr;
using qx::dic::ExactIndex;
using qxtest::DicOptions;
using qxtest::ScratchDir;

// Headwords that end at the first 8 bytes and about them, go on with a
// blank or a hyphen, repeat, and have no letter for their second character.
const std::vector<std::string> kLines = {"a*Nart",        "ab*Nfirst",
                                         "ab*Nsecond",    "abc*N",
                                         "abc def*N",     "abc-def*N",
                                         "abcd*N",        "abcdefg*N",
                                         "abcdefg h*N",   "abcdefgh*N",
                                         "abcdefghij*N",  "abcdefghij klm*N",
                                         "abcdefghijk*N", "abd*N",
                                         "b 2*N",         "b-52*N",
                                         "ba*N",          "ice*N",
                                         "ice age*N",     "ice cream*N",
                                         "ice creams*N",  "ice cream sundae*N",
                                         "ice-cold*N",    "iced*N",
                                         "ices*N",        "icecap*N",
                                         "zoo*N",         "zoo keeper*N",
                                         "zoos*N",        "zz top*N"};

std::string Headword(const std::string& line) { return line.substr(0, line.find('*')); }

// Every headword, each of its prefixes, and each with a blank, a letter or
// a '*' after it; words that begin no line; the empty word aside.
std::vector<std::string> Queries() {
  std::set<std::string> words = {"q", "zzz", "icf", "abce", "b", "b 3", "ab\ncd", "a*b", "ice\n"};
  for (const std::string& line : kLines) {
    const std::string head = Headword(line);
    for (size_t n = 1; n <= head.size(); ++n) words.insert(head.substr(0, n));
    for (const char* tail : {" ", "x", "*", " x"}) words.insert(head + tail);
  }
  return {words.begin(), words.end()};
}

// What dicfind and two dicnext calls give, whether a miss showed that no
// line begins with the word and a blank, and where the search left the
// reading: the window, the line in it and what is still to be read.
std::string Lookup(DIC_HANDLE* dic, const std::string& word) {
  std::string seen;
  const char* line = dicfind(dic, word.c_str(), 0);
  seen += dic->miss_without_blank_line ? "[no blank]" : "";
  if (line)
    seen += "@" + std::to_string(line - dic->buffer) + "/" + std::to_string(dic->read_pos) + "/" +
            std::to_string(dic->remaining) + "/" + std::to_string(dic->rest_start) + "/" +
            std::to_string(dic->rest_from) + "/" + std::to_string(dic->rest_to) + " ";
  for (int n = 0; n < 3 && line; ++n, line = dicnext(dic)) seen += std::string(line) + "|";
  return seen;
}

struct Pair {
  ScratchDir dir;
  std::string with, without;  // the same dictionary, with and without its index
};
void MakePair(Pair* pair, short depth) {
  pair->with = qxtest::MakeDic(pair->dir, "with.dic", kLines, DicOptions(depth, "EN", 'C', 26));
  pair->without = qxtest::MakeDic(pair->dir, "without.dic", kLines, DicOptions(depth, "EN", 'C', 26));
  std::string error;
  ASSERT_TRUE(qxdict::WriteExactIndex(pair->with, &error)) << error;
}

// For every query, the index answers what the search by halves finds in
// the word's range, and says a word is absent only where the search finds
// nothing and shows no line begins with the word and a blank; dicfind
// gives the same lines with the index and without it.
TEST(ExactIndex, AnswersWhatTheSearchByHalvesFinds) {
  for (short depth : {2, 3}) {
    SCOPED_TRACE(depth);
    Pair pair;
    MakePair(&pair, depth);
    DicPtr with(dicopen(pair.with.c_str(), 0));
    DicPtr without(dicopen(pair.without.c_str(), 0));
    ASSERT_TRUE(with && without);
    ExactIndex& index = with->search_aids->exact;
    ASSERT_TRUE(index.IsOpen());
    EXPECT_FALSE(without->search_aids->exact.IsOpen());
    int found = 0, absent = 0;
    for (const std::string& word : Queries()) {
      SCOPED_TRACE(testing::PrintToString(word));
      int32_t begin = 0, end = 0;
      if (qx::dic::ExactSearchRange(with.get(), word.c_str(), &begin, &end)) {
        const std::string key = "\n" + word + "*", later = "\n" + word + " ";
        bool later_absent = false;
        const int64_t want =
            qx::dic::FirstMatchByHalves(with->data, static_cast<size_t>(with->data_size), begin, end,
                                        key.data(), key.size(), later.data(), later.size(), &later_absent);
        int64_t offset = -5;
        int32_t window = -5;
        const uint32_t hash = qx::dic::RememberedSearches::Of(word.data(), word.size(), 0).hash;
        switch (index.Find(word.data(), word.size(), hash, begin, end, &offset, &window)) {
          case ExactIndex::Answer::kFound:
            EXPECT_EQ(offset, want);
            EXPECT_EQ(window, begin);  // every group fits one window
            ++found;
            break;
          case ExactIndex::Answer::kAbsent:
            EXPECT_EQ(want, -1);
            EXPECT_TRUE(later_absent);
            ++absent;
            break;
          case ExactIndex::Answer::kUnknown:
            break;
        }
      }
      EXPECT_EQ(Lookup(with.get(), word), Lookup(without.get(), word));
    }
    // Both kinds of answer are given.
    EXPECT_GT(found, 15);
    EXPECT_GT(absent, 15);
  }
}

// Groups longer than a window, with lines of many lengths: the index names
// the window a search reads its line in, and the search leaves the same
// window and reading state as without the index, also when the windows
// are not of the size the index was made for.
TEST(ExactIndex, WindowsAreThoseOfTheReading) {
  std::vector<std::string> lines;
  for (int n = 0; n < 300; ++n) {
    const std::string number = std::to_string(1000 + n);
    lines.push_back("ice" + number + "*N" + std::string(static_cast<size_t>(n * 37 % 90), 'x'));
    if (n % 7 == 0) lines.push_back("ice" + number + " age*N");
    if (n % 3 == 0)
      lines.push_back("ice" + number + "*Vsecond" + std::string(static_cast<size_t>(n % 50), 'y'));
  }
  lines.push_back("icf*N");
  ScratchDir dir;
  const std::string with = qxtest::MakeDic(dir, "with.dic", lines, DicOptions(3, "EN", 'C', 26));
  const std::string without = qxtest::MakeDic(dir, "without.dic", lines, DicOptions(3, "EN", 'C', 26));
  std::string error;
  ASSERT_TRUE(qxdict::WriteExactIndex(with, &error)) << error;
  const short made_for = g_dic_buf_size;
  for (short window : {made_for, short{700}}) {
    SCOPED_TRACE(window);
    g_dic_buf_size = window;
    DicPtr indexed(dicopen(with.c_str(), 0));
    DicPtr scanned(dicopen(without.c_str(), 0));
    g_dic_buf_size = made_for;
    ASSERT_TRUE(indexed && scanned);
    ASSERT_TRUE(indexed->search_aids->exact.IsOpen());
    int later_windows = 0;
    for (int n = 0; n < 300; ++n) {
      const std::string word = "ice" + std::to_string(1000 + n);
      int32_t begin = 0, end = 0;
      ASSERT_TRUE(qx::dic::ExactSearchRange(indexed.get(), word.c_str(), &begin, &end));
      int64_t offset = -1;
      int32_t start = -1;
      const uint32_t hash = qx::dic::RememberedSearches::Of(word.data(), word.size(), 0).hash;
      if (indexed->search_aids->exact.Find(word.data(), word.size(), hash, begin, end, &offset, &start) ==
              ExactIndex::Answer::kFound &&
          start > begin)
        ++later_windows;
      EXPECT_EQ(Lookup(indexed.get(), word), Lookup(scanned.get(), word)) << word;
      // Found again, from the remembered search.
      EXPECT_EQ(Lookup(indexed.get(), word), Lookup(scanned.get(), word)) << word;
    }
    // Windows of another size are not taken from the index.
    if (window == made_for)
      EXPECT_GT(later_windows, 200);
    else
      EXPECT_EQ(later_windows, 0);
  }
}

// An index that is missing, cut short or left from another dictionary of
// the name is not used, and the searches find what they find without it;
// a dictionary without an index has an old one removed.
TEST(ExactIndex, MissingShortOrStaleIndexIsIgnored) {
  Pair pair;
  MakePair(&pair, 3);
  const std::string index_path = qx::dic::ExactIndexPath(pair.with);
  const std::string image = qxtest::ReadFile(index_path);
  ASSERT_FALSE(image.empty());
  std::vector<std::string> other = kLines;
  other[3] = "abc*Nlonger than before";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"short", image.substr(0, image.size() - 4)},
      {"header only", image.substr(0, 40)},
      {"empty", ""},
      {"other dictionary", image},
  };
  for (const auto& [name, index] : cases) {
    SCOPED_TRACE(name);
    const bool stale = std::string(name) == "other dictionary";
    ASSERT_TRUE(
        qxtest::WriteFile(pair.with, qxtest::DicImage(stale ? other : kLines, DicOptions(3, "EN", 'C', 26))));
    ASSERT_TRUE(qxtest::WriteFile(index_path, index));
    DicPtr with(dicopen(pair.with.c_str(), 0));
    ASSERT_TRUE(with);
    EXPECT_FALSE(with->search_aids->exact.IsOpen());
    DicPtr without(dicopen(pair.without.c_str(), 0));
    ASSERT_TRUE(without);
    if (!stale)
      for (const std::string& word : Queries())
        EXPECT_EQ(Lookup(with.get(), word), Lookup(without.get(), word)) << word;
    else
      EXPECT_STREQ(dicfind(with.get(), "abc", 0), "abc*Nlonger than before");
  }
  std::remove(index_path.c_str());
  DicPtr missing(dicopen(pair.with.c_str(), 0));
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->search_aids->exact.IsOpen());
  EXPECT_STREQ(dicfind(missing.get(), "ice cream", 0), "ice cream*N");

  // A dictionary not in headword order is not searched by halves: it gets
  // no index, and one left beside it goes.
  ASSERT_TRUE(qxtest::WriteFile(pair.with, qxtest::RawDic({{{0, 1}, {"ab*N", "ab*M"}}})));
  ASSERT_TRUE(qxtest::WriteFile(index_path, image));
  std::string error;
  ASSERT_TRUE(qxdict::WriteExactIndex(pair.with, &error)) << error;
  EXPECT_FALSE(qxtest::FileExists(index_path));
}

}  // namespace
