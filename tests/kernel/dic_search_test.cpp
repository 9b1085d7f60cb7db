/*
 * Tests the dictionary reader (dicopen, dicfind, dicnext) and the header and character routines.
 * Most tests build a dictionary in a scratch directory, either with the fixture's compiler
 * (MakeDic, DicImage) or as a raw image (RawDic) for files the compiler refuses to make. They then
 * open it in a chosen mode and compare exact lookups and full walks with the source lines. The
 * file tests patch single header or index fields by byte offset and expect every open mode to
 * refuse the image with 202. BigDictionary builds its 150000 synthetic articles once for the suite
 * and shares them through static pointers. g_dic_errno is global, so tests clear it before they
 * read it.
 */
#include "kernel/dic_search.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "tests/kernel/dic_fixture.h"
#include "tools/qxdict/synthetic_source.h"

namespace {

using qxtest::DicOptions;
using qxtest::MakeDic;
using qxtest::ScratchDir;

using qx::DicPtr;

// The mode goes to dicopen unchanged. The tests pass 0, 1 and 6, then read dic->mode and
// dic->in_memory to see what the open chose. A refused file gives a null DicPtr.
DicPtr Open(const std::string& path, short mode) { return DicPtr(dicopen(path.c_str(), mode)); }

// Takes the text before the first '*', so "be able*Vcan" gives "be able". A line with no '*' is
// returned whole, because find gives npos.
std::string Headword(const std::string& line) { return line.substr(0, line.find('*')); }

// Every line as dicfind(NULL) and dicnext walk the dictionary; the walk ends
// at NULL or at the empty text after the last line.
std::vector<std::string> Walk(DIC_HANDLE* dic) {
  std::vector<std::string> lines;
  // A null word starts the walk at the first article. An empty line is the end mark that
  // WalkEndsWithAnEmptyLineThenNull checks, so it is not collected.
  for (const char* line = dicfind(dic, nullptr, 0); line && *line; line = dicnext(dic)) {
    lines.push_back(line);
    // This cap turns a walk that never ends into a size mismatch instead of a hung test.
    if (lines.size() > 10000000) break;  // never loop forever on a fault
  }
  return lines;
}

// Headword "a" + the letters of number in base 26, padded to a fixed width.
std::string Numbered(const std::string& prefix, int number, int width = 4) {
  // Fills digits from the right, lowest first. For number 27 and width 4: 27%26=1 gives 'b', then
  // 1%26=1 gives 'b', then 'a','a', so the result is prefix+"aabb". Numbers of 26^width or more
  // lose their high digits.
  std::string word(width, 'a');
  for (int p = width - 1; p >= 0; --p, number /= 26) word[p] = static_cast<char>('a' + number % 26);
  return prefix + word;
}

// Exact lookup of every line's headword and a full walk, counting failures
// instead of reporting each one.
void ExpectRoundTrip(DIC_HANDLE* dic, const std::vector<std::string>& lines) {
  size_t missing = 0;
  std::string first_missing;
  for (const std::string& line : lines) {
    // The found text must equal the whole line, so a line returned cut short counts as missing
    // too.
    const char* found = dicfind(dic, Headword(line).c_str(), 0);
    if (!found || line != found) {
      // Only the first failure is kept for the message, so a broken file reports one line rather
      // than thousands.
      if (missing++ == 0) first_missing = line;
    }
  }
  EXPECT_EQ(missing, 0u) << "first not found: " << first_missing;
  std::vector<std::string> walked = Walk(dic);
  std::vector<std::string> want = lines;
  // The walk follows the file's order, not the order of the source lines, so both lists are sorted
  // before the compare. The size check first gives a readable count when they differ.
  std::sort(walked.begin(), walked.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(walked.size(), want.size());
  EXPECT_TRUE(walked == want);
}

// A dictionary image written by hand, for files the compiler refuses to
// make: every line in the two-letter group [first][second] of a 26-letter
// index.
std::string RawDic(const std::vector<std::string>& lines, short first, short second) {
  // Builds the fixture's group map with a single entry, so every line lands in that one group in
  // the order given.
  return qxtest::RawDic({{{first, second}, lines}});
}

// Writes the image and expects every open mode to refuse it with 202.
void ExpectOpenRefused(const std::string& path, const std::string& image) {
  ASSERT_TRUE(qxtest::WriteFile(path, image));
  for (short mode : {0, 1, 6}) {
    // Cleared before each open, so a 202 left by an earlier call cannot make the check pass.
    g_dic_errno = 0;
    EXPECT_EQ(dicopen(path.c_str(), mode), nullptr);
    EXPECT_EQ(g_dic_errno, 202);
  }
}

template <typename T>
void Patch(std::string* image, size_t offset, T value) {
  // Copies the value's bytes in host order with memcpy, which avoids an unaligned store. The
  // offset must leave sizeof(T) bytes inside the image.
  std::memcpy(image->data() + offset, &value, sizeof value);
}

// A long group: 200 lines "ab" + four letters, each about 60 bytes, so the
// group spans six read windows.
std::vector<std::string> LongGroupLines() {
  // "a*Nart" and "b*Nbe" stand in groups of their own, before and after the long "ab" group.
  std::vector<std::string> lines = {"a*Nart", "b*Nbe"};
  for (int n = 0; n < 200; ++n)
    lines.push_back(Numbered("ab", n * 7) + "*N[S]" + std::string(40 + n % 13, 'a' + n % 26));
  return lines;
}

TEST(DicSearch, SmallRoundTripBothIndexDepths) {
  const std::vector<std::string> lines = {
      "a*Oa",          "i*Oi",         "ab*Nab",      "about*Dabout", "abc*Nabc", "b*Nbee",
      "be*Vbe",        "be able*Vcan", "be-all*Nx",   "zebra*N[S]z",  "zz*Nz",    "x-ray*N[S]x",
      "1st*A[#]first", "12*Itwelve",   "9 to 5*Djob", "a b*Nab",      "a-b*Nab2",
  };
  // Depth 2 and depth 3 build two-letter and three-letter indexes from the same lines. Each pass
  // gets a fresh directory.
  for (short depth : {2, 3}) {
    ScratchDir dir;
    const std::string path = MakeDic(dir, "s.dic", lines, DicOptions(depth));
    DicPtr dic = Open(path, 0);
    ASSERT_TRUE(dic) << g_dic_errno;
    // Mode 0 leaves the articles in the file, so lookups go through the read window.
    EXPECT_EQ(dic->in_memory, 0);
    SCOPED_TRACE(depth);
    ExpectRoundTrip(dic.get(), lines);
    // After an exact search has read the group of "ab" alone, a prefix
    // search in mode 2 still reads the whole row.
    EXPECT_STREQ(dicfind(dic.get(), "ab", 0), "ab*Nab");
    std::vector<std::string> row;
    for (const char* line = dicfind(dic.get(), "ab", 2); line && *line; line = dicnext(dic.get()))
      row.push_back(line);
    EXPECT_EQ(row, (std::vector<std::string>{"ab*Nab", "abc*Nabc", "about*Dabout"}));
    EXPECT_EQ(dicfind(dic.get(), "abd", 0), nullptr);
    // No line begins with a digit "2", so the search misses and must leave g_dic_errno at 0.
    EXPECT_EQ(dicfind(dic.get(), "2", 0), nullptr);
    EXPECT_EQ(g_dic_errno, 0);
  }
}

TEST(DicSearch, WordsTheLetterTestRefusesAreNotSearched) {
  ScratchDir dir;
  const std::string longest = "ab" + std::string(79, 'c');  // 81 characters fit the key
  DicPtr dic = Open(MakeDic(dir, "s.dic", {"ab*N", "abc*N", longest + "*N"}, DicOptions()), 0);
  ASSERT_TRUE(dic);
  // The empty word, a capital first letter and a leading hyphen are each refused before any
  // search.
  EXPECT_EQ(dicfind(dic.get(), "", 0), nullptr);
  EXPECT_EQ(dicfind(dic.get(), "Ab", 0), nullptr);
  EXPECT_EQ(dicfind(dic.get(), "-ab", 0), nullptr);
  EXPECT_NE(dicfind(dic.get(), longest.c_str(), 0), nullptr);
  // One byte past the 81 that fit is refused, even as a prefix search in mode 1.
  EXPECT_EQ(dicfind(dic.get(), (longest + "c").c_str(), 1), nullptr);
}

TEST(DicSearch, PrefixSearchWalksTheGroupAcrossWindowRefills) {
  const std::vector<std::string> lines = LongGroupLines();
  std::vector<std::string> group(lines.begin() + 2, lines.end());
  // Headword order is the order the walk returns. All the headwords here have the same length and
  // are unique, so this is also the plain line order.
  std::sort(group.begin(), group.end(),
            [](const std::string& x, const std::string& y) { return Headword(x) < Headword(y); });
  for (short depth : {2, 3}) {
    SCOPED_TRACE(depth);
    ScratchDir dir;
    DicPtr dic = Open(MakeDic(dir, "p.dic", lines, DicOptions(depth)), 0);
    ASSERT_TRUE(dic);
    // Mode 2 spans the whole row of "ab" in a three-letter index too.
    std::vector<std::string> walked;
    for (const char* line = dicfind(dic.get(), "ab", 2); line && *line; line = dicnext(dic.get()))
      walked.push_back(line);
    EXPECT_TRUE(walked == group) << walked.size();
    if (depth == 3) {
      // A one-letter key covers its whole first letter, in mode 2 as in mode 1.
      std::vector<std::string> letter_a = {"a*Nart"};
      letter_a.insert(letter_a.end(), group.begin(), group.end());
      for (short mode : {1, 2}) {
        SCOPED_TRACE(mode);
        walked.clear();
        for (const char* line = dicfind(dic.get(), "a", mode); line && *line; line = dicnext(dic.get()))
          walked.push_back(line);
        EXPECT_TRUE(walked == letter_a) << walked.size();
      }
    }
    if (depth == 2) {
      // Mode -1 runs on to the end of the article area: "b" follows.
      const char* line = dicfind(dic.get(), Numbered("ab", 199 * 7).c_str(), -1);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(group.back(), line);
      line = dicnext(dic.get());
      ASSERT_NE(line, nullptr);
      EXPECT_STREQ(line, "b*Nbe");
    }
  }
}

TEST(DicSearch, LineCrossingTheWindowEndIsFound) {
  const std::vector<std::string> lines = LongGroupLines();
  ScratchDir dir;
  DicPtr dic = Open(MakeDic(dir, "w.dic", lines, DicOptions(2)), 0);
  ASSERT_TRUE(dic);
  // Group "ab" starts with the LF after "a*Nart"; find the line that holds
  // byte 2048 of the group's first window.
  std::vector<std::string> group(lines.begin() + 2, lines.end());
  std::sort(group.begin(), group.end());
  // The count starts at 1 for the LF that opens the group. Each line then adds its length and its
  // LF, so the line that holds offset 2048 is the one that crosses the first window's end.
  size_t at = 1;
  for (const std::string& line : group) {
    if (at < 2048 && at + line.size() >= 2048) {
      const char* found = dicfind(dic.get(), Headword(line).c_str(), 0);
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(line, found);
      return;
    }
    at += line.size() + 1;
  }
  FAIL() << "no line crosses the window end";
}

TEST(DicSearch, MissingWordInAGroupLongerThanAWindowEnds) {
  ScratchDir dir;
  DicPtr dic = Open(MakeDic(dir, "m.dic", LongGroupLines(), DicOptions(2)), 0);
  ASSERT_TRUE(dic);
  // "abzzzzz" sorts after every line of the group, and no headword is "ab" alone, so both searches
  // run to the group's end and miss.
  EXPECT_EQ(dicfind(dic.get(), "abzzzzz", 0), nullptr);
  EXPECT_EQ(dicfind(dic.get(), "ab", 0), nullptr);
  EXPECT_EQ(g_dic_errno, 0);
  // The last line of the group ends where the next group's LF begins.
  const std::string last = Numbered("ab", 199 * 7);
  EXPECT_NE(dicfind(dic.get(), last.c_str(), 0), nullptr);
}

TEST(DicSearch, LineLongerThanTheWindowNeitherLoopsNorHidesTheNextLine) {
  ScratchDir dir;
  // At 3005 bytes the line is longer than the 2048-byte window that DicChars checks.
  const std::string long_line = "aaa*N" + std::string(3000, 'x');
  const std::string path = dir / "long.dic";
  ASSERT_TRUE(qxtest::WriteFile(path, RawDic({long_line, "aab*Nnext"}, 0, 0)));
  DicPtr dic = Open(path, 0);
  ASSERT_TRUE(dic);
  const char* next = dicfind(dic.get(), "aab", 0);
  ASSERT_NE(next, nullptr);
  EXPECT_STREQ(next, "aab*Nnext");
  // "aac" would sort after the long line, so this miss must reach the end of the group without
  // looping on it.
  EXPECT_EQ(dicfind(dic.get(), "aac", 0), nullptr);
  // The over-long line comes back cut at the window and ends the walk.
  const char* cut = dicfind(dic.get(), "aaa", 0);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::string(cut), long_line.substr(0, 2048));
  EXPECT_EQ(dicnext(dic.get()), nullptr);
}

TEST(DicSearch, EachDictionaryKeepsItsOwnWindow) {
  ScratchDir dir;
  const std::string first = MakeDic(dir, "one.dic", LongGroupLines(), DicOptions(2));
  const std::string second = MakeDic(dir, "two.dic", {"ab*Nother", "abc*Nthird"}, DicOptions(2));
  DicPtr one = Open(first, 0), two = Open(second, 0);
  ASSERT_TRUE(one && two);
  // Mode 1 starts a walk in the first dictionary. The search in the second one comes between that
  // start and the dicnext, so each handle must keep its own position.
  const char* line = dicfind(one.get(), "ab", 1);
  ASSERT_NE(line, nullptr);
  const std::string first_line = line;
  ASSERT_NE(dicfind(two.get(), "abc", 0), nullptr);
  const char* following = dicnext(one.get());
  ASSERT_NE(following, nullptr);
  EXPECT_EQ(std::string(following).substr(0, 2), "ab");
  EXPECT_NE(first_line, following);
}

TEST(DicSearch, MemoryModeForASmallDictionary) {
  const std::vector<std::string> lines = LongGroupLines();
  ScratchDir dir;
  const std::string path = MakeDic(dir, "mem.dic", lines, DicOptions(3));
  for (short mode : {1, 6}) {
    DicPtr dic = Open(path, mode);
    ASSERT_TRUE(dic);
    // Modes 1 and 6 both report mode 1 once the small article area is held in memory. No index is
    // kept and the file descriptor is -1.
    EXPECT_EQ(dic->mode, 1);
    EXPECT_EQ(dic->in_memory, 1);
    EXPECT_EQ(dic->index, nullptr);
    EXPECT_EQ(dic->fd, -1);
    ExpectRoundTrip(dic.get(), lines);
    // Lines cut by a walk are put back: the same searches give the same text.
    const std::string first = dicfind(dic.get(), "ab", 1);
    const std::string second = dicnext(dic.get());
    EXPECT_EQ(dicfind(dic.get(), "ab", 1), first);
    EXPECT_EQ(dicnext(dic.get()), second);
    EXPECT_EQ(dicfind(dic.get(), Headword(second).c_str(), 0), second);
    EXPECT_EQ(dicfind(dic.get(), "abzz", 0), nullptr);
  }
}

// Lines whose article area (an LF, then each line and its LF) is exactly
// area_size bytes long.
std::vector<std::string> LinesForArea(size_t area_size) {
  std::vector<std::string> lines;
  // The area starts with 1 for its leading LF. Each added line costs its length plus 1 for its LF.
  size_t area = 1;
  auto add = [&](size_t length) {
    std::string line = Numbered("b", static_cast<int>(lines.size())) + "*N";
    line += std::string(length - line.size(), 'y');
    lines.push_back(line);
    area += length + 1;
  };
  while (area_size - area > 500) add(250);
  const size_t rest = area_size - area;  // two lines share the rest
  const size_t first = rest / 2 - 1;
  add(first);
  add(rest - first - 2);
  return lines;
}

TEST(DicSearch, MemoryModeSwitchesToFileModeAt65533Bytes) {
  for (size_t area : {size_t{65532}, size_t{65533}}) {
    SCOPED_TRACE(area);
    const std::vector<std::string> lines = LinesForArea(area);
    ScratchDir dir;
    const std::string path = MakeDic(dir, "edge.dic", lines, DicOptions(2));
    DicPtr dic = Open(path, 1);
    ASSERT_TRUE(dic);
    // The header's offsets must span exactly the requested area, otherwise the edge below is not
    // being tested.
    ASSERT_EQ(static_cast<size_t>(dic->index_offset - dic->article_offset), area);
    // 65532 is the largest area held in memory. At 65533 the open falls back to file mode 0 and
    // keeps an index.
    const bool memory = area < 65533;
    EXPECT_EQ(dic->in_memory, memory ? 1 : 0);
    EXPECT_EQ(dic->mode, memory ? 1 : 0);
    EXPECT_EQ(dic->index != nullptr, !memory);
    ExpectRoundTrip(dic.get(), lines);
  }
  const std::vector<std::string> big = LinesForArea(70000);
  ScratchDir dir;
  DicPtr six = Open(MakeDic(dir, "big.dic", big, DicOptions(2)), 6);
  ASSERT_TRUE(six);
  // Mode 6 on a file too large for memory reports mode 2, not the 0 that mode 1 falls back to.
  EXPECT_EQ(six->mode, 2);
  EXPECT_EQ(six->in_memory, 0);
}

TEST(DicSearch, WalkEndsWithAnEmptyLineThenNull) {
  ScratchDir dir;
  for (short mode : {0, 1}) {
    DicPtr dic = Open(MakeDic(dir, "e.dic", {"ab*N", "b*N"}, DicOptions()), mode);
    ASSERT_TRUE(dic);
    EXPECT_STREQ(dicfind(dic.get(), nullptr, 0), "ab*N");
    EXPECT_STREQ(dicnext(dic.get()), "b*N");
    // After the last line comes one empty string, then NULL on every further call, in file and
    // memory mode alike.
    EXPECT_STREQ(dicnext(dic.get()), "");
    EXPECT_EQ(dicnext(dic.get()), nullptr);
    EXPECT_EQ(dicnext(dic.get()), nullptr);
  }
}

TEST(DicSearch, RefillsNeverReadTheIndexAsArticleLines) {
  // The last group runs up to the index; a prefix walk to the end of the
  // area refills the window several times and must stop at the index.
  std::vector<std::string> lines = {"a*N"};
  // 120 lines of about 63 bytes make up the last group, around 7.5 KB, so walking it needs several
  // refills up to the index.
  for (int n = 0; n < 120; ++n) lines.push_back(Numbered("zz", n) + "*N[S]" + std::string(50, 't'));
  ScratchDir dir;
  DicPtr dic = Open(MakeDic(dir, "end.dic", lines, DicOptions(2)), 0);
  ASSERT_TRUE(dic);
  const std::set<std::string> known(lines.begin(), lines.end());
  size_t walked = 0;
  // Mode -1 from "a" runs through every group to the end of the article area. The membership check
  // catches index bytes returned as lines, and the break stops a walk that runs past the index.
  for (const char* line = dicfind(dic.get(), "a", -1); line && *line; line = dicnext(dic.get())) {
    EXPECT_TRUE(known.count(line)) << "not an article: " << std::string(line).substr(0, 40);
    if (++walked > lines.size()) break;
  }
  EXPECT_EQ(walked, lines.size());
}

TEST(DicSearch, OtherAlphabets) {
  ScratchDir dir;
  // Russian, 32 letters, CP866 lower case.
  const std::vector<std::string> ru = {"\240*N", "\240\241*N", "\240\241\242*N", "\343\347\245\255\250\252*N",
                                       "\357*N"};
  // Latin with accents, 43 letters.
  const std::vector<std::string> de = {"\205b*N", "a\204*N", "\341*N", "stra\341e*N", "\202t\202*N"};
  for (short depth : {2, 3}) {
    SCOPED_TRACE(depth);
    DicPtr r = Open(MakeDic(dir, "ru.dic", ru, DicOptions(depth, "RU")), 0);
    ASSERT_TRUE(r);
    // The alphabet size comes from the header the compiler wrote for each language option.
    EXPECT_EQ(r->alphabet_size, 32);
    ExpectRoundTrip(r.get(), ru);
    DicPtr d = Open(MakeDic(dir, "de.dic", de, DicOptions(depth, "DE")), 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->alphabet_size, 43);
    ExpectRoundTrip(d.get(), de);
  }
}

class BigDictionary : public ::testing::Test {
 protected:
  // gtest runs this once before the suite's first test. The static pointers let both depths reuse
  // the same lines, and TearDownTestSuite deletes them in reverse order.
  static void SetUpTestSuite() {
    dir_ = new ScratchDir;
    words_ = new std::vector<std::string>(qxdict::SyntheticHeadwords(150000, 7));
    lines_ = new std::vector<std::string>;
    uint32_t variant = 0;
    // variant is pre-incremented, so the articles get variants 1 to 150000.
    for (const std::string& w : *words_) lines_->push_back(qxdict::SyntheticArticle(w, ++variant));
  }
  static void TearDownTestSuite() {
    delete lines_;
    delete words_;
    delete dir_;
  }
  static ScratchDir* dir_;
  static std::vector<std::string>* words_;
  static std::vector<std::string>* lines_;
};
ScratchDir* BigDictionary::dir_ = nullptr;
std::vector<std::string>* BigDictionary::words_ = nullptr;
std::vector<std::string>* BigDictionary::lines_ = nullptr;

TEST_F(BigDictionary, EveryHeadwordFoundAndEveryLineWalked) {
  for (short depth : {2, 3}) {
    SCOPED_TRACE(depth);
    const std::string path =
        MakeDic(*dir_, "big" + std::to_string(depth) + ".dic", *lines_, DicOptions(depth));
    // Mode 1 asks for memory, but the article area is far above 65532 bytes, so the open must fall
    // back to the file.
    DicPtr dic = Open(path, 1);  // far above the memory limit: read from the file
    ASSERT_TRUE(dic);
    EXPECT_EQ(dic->in_memory, 0);
    // The value for letter number 0 is expected to equal the number of articles written.
    EXPECT_EQ(LetterNumberX(dic.get(), 0), 150000);
    ExpectRoundTrip(dic.get(), *lines_);
    // Misses: words of the same shapes that are not headwords.
    std::set<std::string> known(words_->begin(), words_->end());
    qxdict::SyntheticRandom random(99);
    int misses = 0, wrong = 0;
    while (misses < 5000) {
      const std::string word = random.Word(1, 12);
      // Words that are real headwords are skipped, so exactly 5000 non-headwords are searched.
      if (known.count(word)) continue;
      ++misses;
      if (dicfind(dic.get(), word.c_str(), 0) != nullptr) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(DicFiles, BadFilesAreRefusedWith202) {
  ScratchDir dir;
  const std::string good = qxtest::DicImage(LongGroupLines(), DicOptions(2));
  int32_t index_offset;
  // The index offset is an int32 at byte 119 of the header. The patches below also use 123 for the
  // article offset, 127 for min_file_size and 117 for the alphabet size.
  std::memcpy(&index_offset, good.data() + 119, 4);
  struct Case {
    const char* name;
    std::string image;
  };
  std::vector<Case> cases;
  cases.push_back({"shorter than the header", good.substr(0, 100)});
  cases.push_back({"wrong signature", good});
  cases.back().image[3] = 'x';
  cases.push_back({"min_file_size too large", good});
  Patch<uint32_t>(&cases.back().image, 127, static_cast<uint32_t>(good.size() + 1));
  cases.push_back({"index_offset beyond the file", good});
  Patch<int32_t>(&cases.back().image, 119, static_cast<int32_t>(good.size() + 1));
  cases.push_back({"index_offset inside the header", good});
  Patch<int32_t>(&cases.back().image, 119, 100);
  cases.push_back({"index_offset 0", good});
  Patch<int32_t>(&cases.back().image, 119, 0);
  cases.push_back({"article_offset after the index", good});
  Patch<int32_t>(&cases.back().image, 123, index_offset + 1);
  cases.push_back({"alphabet size 30", good});
  Patch<int16_t>(&cases.back().image, 117, 30);
  cases.push_back({"truncated index", good.substr(0, index_offset + 100)});
  // min_file_size is set to the cut length, so the size check passes and only the truncated index
  // is left to be refused.
  Patch<uint32_t>(&cases.back().image, 127, static_cast<uint32_t>(index_offset + 100));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "bad.dic";
    ExpectOpenRefused(path, c.image);
    DIC_HEADER header;
    EXPECT_EQ(dic_open_file_header(path.c_str(), &header, nullptr), 202);
  }
  EXPECT_EQ(dicopen((dir / "missing.dic").c_str(), 0), nullptr);
  // A file that does not exist gives 195, not 202.
  EXPECT_EQ(g_dic_errno, 195);
  // A wrong checksum is not a reason to refuse a file.
  std::string bad_sum = good;
  // Changing byte 139 breaks the checksum, but the file must still open.
  bad_sum[139] ^= 0x5A;
  ASSERT_TRUE(qxtest::WriteFile(dir / "sum.dic", bad_sum));
  DicPtr dic = Open(dir / "sum.dic", 0);
  EXPECT_TRUE(dic);
  // Opening compares the 44 signature characters; the header reader compares
  // the signature as a string, so it also wants the NUL after them.
  std::string no_nul = good;
  // Byte 44 is the NUL after the 44 signature characters. dicopen compares only the characters, so
  // it accepts the file, while the header reader refuses it.
  no_nul[44] = 'x';
  ASSERT_TRUE(qxtest::WriteFile(dir / "nul.dic", no_nul));
  EXPECT_TRUE(Open(dir / "nul.dic", 0));
  DIC_HEADER header;
  EXPECT_EQ(dic_open_file_header((dir / "nul.dic").c_str(), &header, nullptr), 202);
}

// One byte changed in the header's kind, depth or index offset, or in the
// index, is refused by every reader; before, such a file loaded and most of
// its words were then not found.
TEST(DicFiles, DamagedHeadersAndIndexesAreRefusedWith202) {
  ScratchDir dir;
  const std::string good = qxtest::DicImage(LongGroupLines(), DicOptions(3));
  int32_t index_offset;
  std::memcpy(&index_offset, good.data() + 119, 4);
  // The index is IndexEntries(26, 3) four-byte entries. The letter table after it is patched at +0
  // for an offset and at +4 for a count.
  const size_t index_bytes = static_cast<size_t>(qx::dic::IndexEntries(26, 3)) * 4;
  struct Case {
    std::string name;
    std::string image;
  };
  std::vector<Case> cases;
  for (char kind : {'c', '#', '\001', '\303'}) {
    cases.push_back({"kind " + std::to_string(static_cast<unsigned char>(kind)), good});
    // Byte 61 holds the dictionary's kind. Each of these values must be refused.
    cases.back().image[61] = kind;
  }
  cases.push_back({"byte after the kind", good});
  cases.back().image[62] = 'C';
  for (int16_t depth : {2, 0x103, 7, -3}) {
    cases.push_back({"depth " + std::to_string(depth), good});
    // The depth is an int16 at byte 115. Depth 2 against a depth-3 index counts as damage too.
    Patch<int16_t>(&cases.back().image, 115, depth);
  }
  for (int32_t delta : {1, -1, 4, -4, 0x10, -0x100, 0x100}) {
    cases.push_back({"index offset " + std::to_string(delta), good});
    Patch<int32_t>(&cases.back().image, 119, index_offset + delta);
  }
  cases.push_back({"article offset 1 further", good});
  Patch<int32_t>(&cases.back().image, 123, kDicHeaderSize + 1);
  cases.push_back({"index entry out of the area", good});
  // Entry 40 of the index is made to point 10 bytes into the index itself, outside the article
  // area.
  Patch<int32_t>(&cases.back().image, static_cast<size_t>(index_offset) + 4 * 40, index_offset + 10);
  cases.push_back({"index entries out of order", good});
  // The first entry of the letter 'b' row, set before the letter 'a'.
  Patch<int32_t>(&cases.back().image, static_cast<size_t>(index_offset) + 4 * 27 * 27, kDicHeaderSize);
  cases.push_back({"letter count above the article count", good});
  Patch<int32_t>(&cases.back().image, static_cast<size_t>(index_offset) + index_bytes + 4, 1000000);
  cases.push_back({"letter offset out of the area", good});
  Patch<int32_t>(&cases.back().image, static_cast<size_t>(index_offset) + index_bytes, index_offset);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "bad.dic";
    ExpectOpenRefused(path, c.image);
  }
  ASSERT_TRUE(qxtest::WriteFile(dir / "good.dic", good));
  // The undamaged image still opens, so each refusal above comes from its single patch.
  EXPECT_TRUE(Open(dir / "good.dic", 0));
}

TEST(DicFiles, ReadOnlyDictionaryOpensForReadingOnly) {
  ScratchDir dir;
  const std::string path = MakeDic(dir, "ro.dic", {"ab*N"}, DicOptions());
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  DicPtr dic = Open(path, 0);
  ASSERT_TRUE(dic);
  // Linux lists an open descriptor's flags in /proc/self/fdinfo as an octal number after "flags:".
  std::ifstream info("/proc/self/fdinfo/" + std::to_string(dic->fd));
  std::string key;
  std::string flags;
  while (info >> key && key != "flags:") {
  }
  info >> flags;
  ASSERT_FALSE(flags.empty());
  // O_ACCMODE masks the access bits, so a read-only file must be opened O_RDONLY and not
  // read-write.
  EXPECT_EQ(std::stoi(flags, nullptr, 8) & O_ACCMODE, O_RDONLY);
  EXPECT_STREQ(dicfind(dic.get(), "ab", 0), "ab*N");
  DIC_HEADER header;
  EXPECT_EQ(dic_open_file_header(path.c_str(), &header, nullptr), 0);
}

TEST(DicFiles, HeaderRewriteKeepsAValidChecksum) {
  ScratchDir dir;
  const std::string path = MakeDic(dir, "h.dic", {"ab*N"}, DicOptions());
  // The title is kept to 40 bytes and the short name to 8. Passing 0x105 gives a stored property
  // of 5 below.
  EXPECT_EQ(qx_word_set_dic_properties(path.c_str(), "A much longer title that is cut at forty chars",
                                       "shortname", 0x105, 1),
            0);
  DIC_HEADER header;
  int32_t time = 0;
  ASSERT_EQ(dic_open_file_header(path.c_str(), &header, &time), 0);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The last argument of dic_open_file_header receives the file's modification time, which matches
  // stat here.
  EXPECT_EQ(time, static_cast<int32_t>(st.st_mtime));
  EXPECT_EQ(std::string(header.title, 40), std::string("A much longer title that is cut at forty chars", 40));
  EXPECT_EQ(std::string(header.short_name, 8), "shortnam");
  EXPECT_EQ(header.property, 5);
  // After the header is rewritten, the stored checksum must still validate.
  EXPECT_EQ(qx_dict_chk_csd(&header), 1);
  DicPtr dic = Open(path, 0);
  ASSERT_TRUE(dic);
  EXPECT_EQ(dic->property, 5);
  EXPECT_STREQ(dicfind(dic.get(), "ab", 0), "ab*N");
  // A missing file gives 195, as dicopen does.
  EXPECT_EQ(qx_word_set_dic_properties((dir / "none.dic").c_str(), "t", nullptr, 0, 0), 195);
}

TEST(DicChars, InWordCharactersAndWordBegins) {
  const std::string in_word = " 0123456789.-/&~():[]%$#@+=;<>,\"'";
  const std::string others = "a*!?\\_{}|^`Z";
  for (unsigned char c : in_word) EXPECT_EQ(qx_dict_is_valid_char(c), 1) << c;
  for (unsigned char c : others) EXPECT_EQ(qx_dict_is_valid_char(c), 0) << c;
  // NUL is not an in-word character, even though the loops above only test printable ones.
  EXPECT_EQ(qx_dict_is_valid_char(0), 0);
  EXPECT_EQ(qx_dict_is_valid_char1('7'), 1);
  EXPECT_EQ(qx_dict_is_valid_char1('a'), 0);
  EXPECT_EQ(qx_dict_is_valid_en_word_begin("Word"), 1);
  EXPECT_EQ(qx_dict_is_valid_en_word_begin("\202t\202"), 1);
  EXPECT_EQ(qx_dict_is_valid_en_word_begin("3d"), 1);
  EXPECT_EQ(qx_dict_is_valid_en_word_begin("-x"), 0);
  EXPECT_EQ(qx_dict_is_valid_ru_word_begin("\200\241"), 1);
  EXPECT_EQ(qx_dict_is_valid_ru_word_begin("ab"), 0);
  // errno is cleared so that qx_dict_errno has a known value to report.
  errno = 0;
  EXPECT_EQ(qx_dict_errno(), 0);
  g_dic_errno = 202;
  EXPECT_EQ(qx_dict_dic_errno(), 202);
  // This is the 2048-byte window size that the long-line and window-edge tests rely on.
  EXPECT_EQ(g_dic_buf_size, 2048);
}

}  // namespace
