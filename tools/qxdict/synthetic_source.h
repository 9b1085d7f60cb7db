// Generated dictionary sources of any size, for the compiler's tests and the
// lookup benchmark. Deterministic for a given seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qxdict {

// count distinct English-style headwords: the 26 one-letter words, then
// words of 'a'-'z' of 2 to 12 letters, some word combinations ("a b"), some
// hyphenated words and some that begin with a digit.
std::vector<std::string> SyntheticHeadwords(size_t count, uint32_t seed);
// One article line for a headword; variant chooses grammar letter, code and
// a translation of 4 to 80 characters.
std::string SyntheticArticle(const std::string& headword, uint32_t variant);
// The whole source text, one article per headword, in the given order.
std::string SyntheticSource(const std::vector<std::string>& headwords);

// A small deterministic generator (xorshift).
class SyntheticRandom {
 public:
  explicit SyntheticRandom(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint32_t Below(uint32_t bound) { return Next() % bound; }
  std::string Word(size_t min_len, size_t max_len);

 private:
  uint32_t state_;
};

}  // namespace qxdict
