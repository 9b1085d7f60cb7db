// Dictionaries for the kernel's dictionary tests, compiled at test time by
// the project's own compiler library.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/dic_format.h"
#include "tests/support/files.h"
#include "tools/qxdict/dict_builder.h"
#include "tools/qxdict/dict_source.h"

namespace qxtest {

inline qxdict::DictOptions DicOptions(int depth = 2, const std::string& language = "EN", char kind = 'C',
                                      int alphabet = 0) {
  qxdict::DictOptions options;
  options.kind = std::string(1, kind);
  options.language = language;
  options.title = "test dictionary";
  options.short_name = "test";
  options.index_depth = depth;
  options.alphabet = alphabet;
  options.file_time = 1000000;
  EXPECT_EQ(qxdict::CheckOptions(&options), "");
  return options;
}

// Builds the dictionary image of the lines, or fails the test.
inline std::string DicImage(const std::vector<std::string>& lines, const qxdict::DictOptions& options) {
  std::vector<qxdict::ArticleLine> articles;
  for (size_t n = 0; n < lines.size(); ++n) articles.push_back({lines[n], n + 1});
  std::string image, error;
  EXPECT_TRUE(qxdict::BuildDictionary(articles, options, "test.src", &image, &error)) << error;
  return image;
}

// Writes the dictionary of the lines into dir and returns its path.
inline std::string MakeDic(const ScratchDir& dir, const std::string& name,
                           const std::vector<std::string>& lines, const qxdict::DictOptions& options) {
  const std::string path = dir / name;
  EXPECT_TRUE(WriteFile(path, DicImage(lines, options)));
  return path;
}

// Where a scan of the bytes of data finds key first, from offset from on
// and with all of the key before to; -1 when nowhere. The searches of the
// dictionary's line indexes must answer the same.
inline int64_t ScanFirstMatch(const std::string& data, const std::string& key, size_t from = 0,
                              size_t to = std::string::npos) {
  const size_t at = data.substr(0, to).find(key, from);
  return at == std::string::npos ? -1 : static_cast<int64_t>(at);
}

// A group of a 26-letter two-letter index: the first letter's position and
// the second's, 26 for none. Groups sort in the order of the file.
struct RawGroup {
  short first;
  short second;
  bool operator<(const RawGroup& other) const {
    const short col = second == 26 ? -1 : second;
    const short other_col = other.second == 26 ? -1 : other.second;
    return first != other.first ? first < other.first : col < other_col;
  }
};

// A dictionary image written by hand, for files the compiler refuses to
// make (lines longer than a window, repeated headwords): the lines of each
// group as given.
inline std::string RawDic(const std::map<RawGroup, std::vector<std::string>>& groups) {
  std::string area = "\n";
  std::vector<int32_t> index(26 * 27, -1);
  int32_t count = 0;
  for (const auto& [group, lines] : groups) {
    index[group.first * 27 + group.second] = static_cast<int32_t>(kDicHeaderSize + area.size() - 1);
    for (const std::string& line : lines) area += line + "\n";
    count += static_cast<int32_t>(lines.size());
  }
  DIC_HEADER header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.signature, kDicSignature, kDicSignatureLength);
  std::strcpy(header.language, "EN");
  header.kind[0] = 'C';
  header.version = kDicVersion;
  header.index_depth = 2;
  header.alphabet_size = 26;
  header.article_offset = kDicHeaderSize;
  header.index_offset = static_cast<int32_t>(kDicHeaderSize + area.size());
  header.article_count = count;
  header.min_file_size = static_cast<uint32_t>(header.index_offset + index.size() * 4);
  std::string image(reinterpret_cast<const char*>(&header), sizeof header);
  image += area;
  image.append(reinterpret_cast<const char*>(index.data()), index.size() * 4);
  return image;
}

}  // namespace qxtest
