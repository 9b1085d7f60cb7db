/*
 * Tests the qxdict builder. BuildDictionary turns in-memory article lines into an image, which is
 * then checked through its header, or written to a scratch file, opened with dicopen and searched
 * with dicfind. CompileFile and DumpFile are tested on real files for errors, leftovers and the
 * dump text. Options fixes every header input, including file_time, so images can be compared byte
 * for byte.
 */
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"
#include "tools/qxdict/dict_dump.h"

namespace {

// CheckOptions returns an empty string for valid options; it may also fill in derived fields.
qxdict::DictOptions Options(int depth = 2) {
  qxdict::DictOptions options;
  options.kind = "C";
  options.language = "EN";
  options.title = "Test lexicon";
  options.short_name = "basedeen";
  options.index_depth = depth;
  options.file_time = 123456;
  EXPECT_EQ(qxdict::CheckOptions(&options), "");
  return options;
}

// Lines are numbered from 1, so errors name "lex.src:N".
bool Build(const std::vector<std::string>& lines, const qxdict::DictOptions& options, std::string* image,
           std::string* error) {
  std::vector<qxdict::ArticleLine> articles;
  for (size_t n = 0; n < lines.size(); ++n) articles.push_back({lines[n], n + 1});
  return qxdict::BuildDictionary(articles, options, "lex.src", image, error);
}

// memcpy reads the header without an aligned cast; the image must be at least a header long.
DIC_HEADER HeaderOf(const std::string& image) {
  DIC_HEADER header;
  std::memcpy(&header, image.data(), sizeof header);
  return header;
}

// Lists a directory without "." and "..", to show what a compile left behind.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// The input is shuffled; the expected text sorts headwords by byte value, ' ' before '-' before
// letters, so "ab c" precedes "ab-c" and "abc". The article area begins with a newline and each
// article ends with one, at both index depths.
TEST(QxdictBuild, ArticlesInGroupOrderAndHeadwordByteOrder) {
  const std::vector<std::string> lines = {"b*N", "ab c*N", "abc*N", "ab*N", "a*N", "a-b*N", "1*N", "ab-c*N"};
  for (int depth : {2, 3}) {
    std::string image, error;
    ASSERT_TRUE(Build(lines, Options(depth), &image, &error)) << error;
    const DIC_HEADER h = HeaderOf(image);
    EXPECT_EQ(image.substr(h.article_offset, h.index_offset - h.article_offset),
              "\n1*N\na*N\na-b*N\nab*N\nab c*N\nab-c*N\nabc*N\nb*N\n");
  }
}

// Checks each header field of a two-article image at depth 3.
TEST(QxdictBuild, HeaderFields) {
  std::string image, error;
  ASSERT_TRUE(Build({"ab*N", "b*N"}, Options(3), &image, &error)) << error;
  const DIC_HEADER h = HeaderOf(image);
  EXPECT_EQ(std::string(h.signature, 48), std::string(kDicSignature) + std::string(4, '\0'));
  EXPECT_EQ(std::string(h.short_name, 8), "basedeen");
  EXPECT_STREQ(h.language, "EN");
  EXPECT_STREQ(h.kind, "C");
  EXPECT_STREQ(h.title, "Test lexicon");
  EXPECT_EQ(+h.version, static_cast<int>(qxdict::kWrittenVersion));
  EXPECT_EQ(+h.index_depth, 3);
  EXPECT_EQ(+h.alphabet_size, 26);
  EXPECT_EQ(+h.article_offset, 141);
  // The article area is "\n" + "ab*N\n" + "b*N\n", 1 + 5 + 4 = 10 bytes, so the index starts 10
  // bytes after the articles.
  EXPECT_EQ(+h.index_offset, 141 + 10);
  // The headword-order mark follows everything the format holds.
  EXPECT_EQ(+h.min_file_size, static_cast<uint32_t>(image.size() - kDicOrderMarkSize));
  EXPECT_EQ(image.size(), 151u + 75816 + 26 * 8 + kDicOrderMarkSize);
  EXPECT_EQ(image.substr(image.size() - kDicOrderMarkSize),
            std::string("QXHWORD1\x8d\0\0\0\x97\0\0\0", kDicOrderMarkSize));
  EXPECT_EQ(+h.file_time, 123456u);
  EXPECT_EQ(+h.article_count, 2);
  EXPECT_EQ(qx_dict_chk_csd(&h), 1);
  std::string again;
  // The same articles in another order give the same bytes, because the builder sorts them and
  // file_time is fixed.
  ASSERT_TRUE(Build({"b*N", "ab*N"}, Options(3), &again, &error));
  EXPECT_EQ(again, image);  // the same articles give the same bytes
}

TEST(QxdictBuild, DigitWordsNeedANoLetterGroup) {
  std::string image, error;
  EXPECT_FALSE(Build({"ab*N", "1st*A"}, Options(), &image, &error));
  EXPECT_EQ(error.rfind("lex.src:2: a headword that begins with a digit", 0), 0u) << error;
  // A digit word with no letter after it opens the first row's no-letter group.
  qxtest::ScratchDir dir;
  for (int depth : {2, 3}) {
    ASSERT_TRUE(Build({"ab*N", "1st*A", "12*I", "zz*N"}, Options(depth), &image, &error)) << error;
    ASSERT_TRUE(qxtest::WriteFile(dir / "d.dic", image));
    qx::DicPtr dic(dicopen((dir / "d.dic").c_str(), 0));
    ASSERT_NE(dic, nullptr);
    EXPECT_STREQ(dicfind(dic.get(), "1st", 0), "1st*A");
    EXPECT_STREQ(dicfind(dic.get(), "12", 0), "12*I");
    EXPECT_STREQ(dicfind(dic.get(), "ab", 0), "ab*N");
    // Only whole headwords are found: "1s" is a prefix of "1st" and gives nullptr.
    EXPECT_EQ(dicfind(dic.get(), "1s", 0), nullptr);
  }
  // In a language that counts every character as a letter, "a-b" sits in
  // [a][n][b] of a three-letter index and opens no no-letter group of row a.
  qxdict::DictOptions any = Options(3);
  any.language = "XX";
  ASSERT_TRUE(Build({"a-b*N", "1c*N", "b*N"}, any, &image, &error)) << error;
  ASSERT_TRUE(qxtest::WriteFile(dir / "x.dic", image));
  qx::DicPtr dic(dicopen((dir / "x.dic").c_str(), 0));
  ASSERT_NE(dic, nullptr);
  EXPECT_STREQ(dicfind(dic.get(), "1c", 0), "1c*N");
  EXPECT_STREQ(dicfind(dic.get(), "a-b", 0), "a-b*N");
}

// LetterNumberX with 0 gives all four articles. Row b has one article and no article begins with
// 'c', so its offset is -1.
TEST(QxdictBuild, PerLetterTable) {
  qxtest::ScratchDir dir;
  std::string image, error;
  ASSERT_TRUE(Build({"a*N", "ab*N", "b*N", "1*N"}, Options(), &image, &error)) << error;
  ASSERT_TRUE(qxtest::WriteFile(dir / "l.dic", image));
  qx::DicPtr dic(dicopen((dir / "l.dic").c_str(), 0));
  ASSERT_NE(dic, nullptr);
  ASSERT_NE(dic->letters, nullptr);
  EXPECT_EQ(LetterNumberX(dic.get(), 0), 4);
  EXPECT_EQ(LetterNumberX(dic.get(), 'a'), 2);  // the digit word is filed in row a but does not count
  // The article area is "\n1*N\na*N...", so 141 + 4 is the newline that ends "1*N", just before
  // "a*N".
  EXPECT_EQ(LetterOffsetX(dic.get(), 'a'), 141 + 4);
  EXPECT_EQ(LetterNumberX(dic.get(), 'b'), 1);
  EXPECT_EQ(LetterOffsetX(dic.get(), 'c'), -1);
}

// A source whose third line has two '*' must fail with 1 and write nothing. The blank second line
// is accepted and still counted.
TEST(QxdictBuild, BadSourceLeavesNoOutput) {
  qxtest::ScratchDir dir;
  const std::string source = dir / "lex.txt";
  ASSERT_TRUE(qxtest::WriteFile(source, "ab*N\n\nb*N*\n"));
  const std::string output = dir / "out.dic";
  std::string error;
  EXPECT_EQ(qxdict::CompileFile(source, output, Options(), &error), 1);
  EXPECT_EQ(error, source + ":3: more than one '*' in the line");
  EXPECT_FALSE(qxtest::FileExists(output));
  // A previous output stays as it was.
  ASSERT_TRUE(qxtest::WriteFile(output, "old"));
  EXPECT_EQ(qxdict::CompileFile(source, output, Options(), &error), 1);
  EXPECT_EQ(qxtest::ReadFile(output), "old");
  // Only the source and the old output remain.
  EXPECT_EQ(Entries(dir.path()).size(), 2u);  // no temporary file left behind
  EXPECT_EQ(qxdict::CompileFile(dir / "none.txt", output, Options(), &error), 1);
  EXPECT_EQ(error.rfind(dir / "none.txt" + ": cannot read", 0), 0u) << error;
  // A directory opens but cannot be read: no empty dictionary is made of it.
  EXPECT_EQ(qxdict::CompileFile(dir.path(), output, Options(), &error), 1);
  EXPECT_EQ(error.rfind(dir.path() + ": cannot read", 0), 0u) << error;
  EXPECT_EQ(qxtest::ReadFile(output), "old");
  // An output in a directory that does not exist also fails.
  EXPECT_EQ(qxdict::CompileFile(source, dir / "no/such/dir/out.dic", Options(), &error), 1);
}

// CRLF line ends are accepted and dropped. The dump lists the articles sorted and reports how many
// it walked.
TEST(QxdictBuild, CompileThenDump) {
  qxtest::ScratchDir dir;
  const std::string source = dir / "lex.txt";
  ASSERT_TRUE(qxtest::WriteFile(source, "b*Nbee\r\nab*N[S]ab\r\na*Oa\r\n"));
  std::string error;
  qxdict::DictOptions options = Options();
  // The short name then comes from the output's file name, "lexicon".
  options.short_name.clear();  // taken from the output's name
  ASSERT_EQ(qxdict::CompileFile(source, dir / "lexicon.dic", options, &error), 0) << error;
  // The dump goes to a temporary file, which is rewound and read back whole.
  FILE* out = std::tmpfile();
  ASSERT_EQ(qxdict::DumpFile(dir / "lexicon.dic", out, &error), 0) << error;
  std::rewind(out);
  std::string text;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, out)) > 0;) text.append(chunk, got);
  std::fclose(out);
  // The index offset is 141 + 23: "\n" + "a*Oa\n" + "ab*N[S]ab\n" + "b*Nbee\n" is 1 + 5 + 10 + 7
  // bytes.
  EXPECT_EQ(
      text,
      "signature: \"WJ Dictionary 2.10 Lexicon Store Dorvi Dic. \"\n"
      "short name: lexicon\n"
      "language: EN\n"
      "kind: C\n"
      "title: Test lexicon\n"
      "property: 0\n"
      "version: 0x211\n"
      "index depth: 2\n"
      "alphabet size: 26\n"
      "article offset: 141\n"
      "index offset: 164\n"
      "min file size: " +
          std::to_string(164 + 2808 + 208) +
          "\n"
          "file time: 123456\n"
          "article count: 3\n"
          "checksum: 0x" +
          [&] {
            DIC_HEADER h;
            // The expected checksum is read back from the file's own header, so only the dump's
            // "(matches)" verdict is tested.
            dic_open_file_header((dir / "lexicon.dic").c_str(), &h, nullptr);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%04X", h.checksum);
            return std::string(hex);
          }() +
          " (matches)\n"
          "articles:\n"
          "a*Oa\n"
          "ab*N[S]ab\n"
          "b*Nbee\n"
          "walked: 3\n");
  // 500 bytes with no valid header must be refused by DumpFile.
  ASSERT_TRUE(qxtest::WriteFile(dir / "junk.dic", std::string(500, 'j')));
  EXPECT_EQ(qxdict::DumpFile(dir / "junk.dic", stdout, &error), 1);
  EXPECT_EQ(error, dir / "junk.dic" + ": not a dictionary file");
}

}  // namespace
