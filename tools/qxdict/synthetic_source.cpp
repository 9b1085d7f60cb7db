/*
 * Builds test sources that are the same for the same input. SyntheticHeadwords draws distinct
 * headwords from a seeded xorshift generator. SyntheticArticle turns each headword into one source
 * line, using its own generator seeded from the variant. SyntheticSource joins the lines with LF.
 */
#include "tools/qxdict/synthetic_source.h"

#include <unordered_set>

namespace qxdict {

std::string SyntheticRandom::Word(size_t min_len, size_t max_len) {
  // The length is uniform over min_len..max_len, so Word(0, 3) may return an empty string.
  const size_t len = min_len + Below(static_cast<uint32_t>(max_len - min_len + 1));
  std::string word;
  for (size_t c = 0; c < len; ++c) word.push_back(static_cast<char>('a' + Below(26)));
  return word;
}

std::vector<std::string> SyntheticHeadwords(size_t count, uint32_t seed) {
  SyntheticRandom random(seed);
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  words.reserve(count);
  auto add = [&](std::string word) {
    if (words.size() < count && seen.insert(word).second) words.push_back(std::move(word));
  };
  // The one-letter words come first, so a count below 26 yields only the first letters, in order.
  for (char c = 'a'; c <= 'z'; ++c) add(std::string(1, c));
  while (words.size() < count) {
    // Out of every thousand draws: 10 spaced pairs, 10 hyphenated words, 3 digit-led words, and
    // plain words for the rest. Duplicates are dropped, so the loop draws until count distinct
    // words exist.
    const uint32_t shape = random.Below(1000);
    if (shape < 10)
      add(random.Word(1, 8) + " " + random.Word(1, 8));
    else if (shape < 20)
      add(random.Word(1, 8) + "-" + random.Word(1, 8));
    else if (shape < 23)
      add(std::to_string(random.Below(100)) + random.Word(0, 3));
    else
      add(random.Word(2, 12));
  }
  return words;
}

std::string SyntheticArticle(const std::string& headword, uint32_t variant) {
  SyntheticRandom random(variant * 2654435761u + 1);
  static const char kLetters[] = "NVADO";
  static const char kCodes[] = "MFSPHte";
  std::string line = headword + "*";
  line.push_back(kLetters[random.Below(5)]);
  line += "[";
  line.push_back(kCodes[random.Below(7)]);
  line.push_back(kCodes[random.Below(7)]);
  line += "]";
  line += random.Word(4, 80);
  if (random.Below(4) == 0) line += "\\" + headword;
  return line;
}

std::string SyntheticSource(const std::vector<std::string>& headwords) {
  std::string text;
  uint32_t variant = 0;
  for (const std::string& word : headwords) {
    text += SyntheticArticle(word, ++variant);
    text += '\n';
  }
  return text;
}

}  // namespace qxdict
