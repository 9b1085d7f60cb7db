// The text source of a dictionary: one article line per line, exactly as it
// will stand in the file ("headword*grammar[code]translation\source").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qxdict {

// What the finder can hold: its article copies are 336 bytes, a translation
// lands in a 255-byte field and the search key takes at most 81 characters.
constexpr size_t kMaxLineLength = 335;
constexpr size_t kMaxTranslationLength = 254;
constexpr size_t kMaxHeadwordLength = 81;

struct DictOptions {
  std::string kind;        // one kind letter
  std::string language;    // 1 to 4 letters; the first chooses the letter test
  std::string title;       // at most 40 characters
  std::string short_name;  // at most 8 characters
  int index_depth = 2;     // 2 or 3
  int alphabet = 0;        // 26, 32 or 43; 0 = by the language
  unsigned file_time = 0;  // written into the header
};

struct ArticleLine {
  std::string text;
  size_t line_number = 0;  // 1-based line of the source
};

// The alphabet size that goes with a language: 'R' 32, 'F' and 'D' 43, else 26.
int DefaultAlphabet(const std::string& language);
// Checks the options; an empty result means they are usable. Resolves an
// alphabet of 0.
std::string CheckOptions(DictOptions* options);

// Splits source text at LF, CR LF or CR; empty lines are skipped.
std::vector<ArticleLine> SplitSourceLines(std::string_view text);

// Checks one article line: length limits, exactly one '*', a headword that
// the dictionary's letter test admits and that has a place in the letter
// index, no backslash inside the grammar code. Empty result when it is fine.
std::string CheckArticleLine(std::string_view line, const DictOptions& options);

}  // namespace qxdict
