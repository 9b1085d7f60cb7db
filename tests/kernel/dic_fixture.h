// Dictionaries for the kernel's dictionary tests, compiled at test time by
// the project's own compiler library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace qxtest
