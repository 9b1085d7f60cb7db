/*
 * Checks the compiler's inputs before a dictionary is built. CheckOptions normalises and checks
 * the command options, SplitSourceLines cuts the source text into numbered non-empty lines, and
 * CheckArticleLine tests each line against the finder's limits and the kernel's letter rules for
 * the language. Both checkers return an empty string on success and a message otherwise.
 * CheckArticleLine needs options that CheckOptions has already resolved, since it hands the
 * alphabet and depth straight to the kernel's key functions.
 */
#include "tools/qxdict/dict_source.h"

#include <cstdio>

#include "kernel/dic_format.h"

namespace qxdict {

namespace {

// Formats a byte for error messages, for example 0x0A.
std::string Hex(unsigned char c) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", c);
  return text;
}

}  // namespace

// Only the first letter counts: "Ru" gives 32, "De" gives 43, and an empty language gives 26.
int DefaultAlphabet(const std::string& language) {
  const char first = language.empty() ? 0 : language[0];
  if (first == 'R') return 32;
  if (first == 'F' || first == 'D') return 43;
  return 26;
}

std::string CheckOptions(DictOptions* options) {
  if (options->kind.size() != 1 || !qx::dic::IsKnownKind(static_cast<unsigned char>(options->kind[0])) ||
      options->kind[0] == '\0')
    return "--kind takes exactly one capital letter";
  if (options->language.empty() || options->language.size() > 4) return "--language takes 1 to 4 letters";
  for (unsigned char c : options->language)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return "--language takes 1 to 4 letters";
  if (options->title.size() > 40) return "--title is longer than 40 characters";
  // A short name that is too long is cut to 8 characters rather than rejected.
  if (options->short_name.size() > 8) options->short_name.resize(8);
  if (options->index_depth != 2 && options->index_depth != 3) return "--index takes 2 or 3";
  // A zero alphabet is replaced before the range check, so the default always passes it.
  if (options->alphabet == 0) options->alphabet = DefaultAlphabet(options->language);
  if (options->alphabet != 26 && options->alphabet != 32 && options->alphabet != 43)
    return "--alphabet takes 26, 32 or 43";
  return "";
}

std::vector<ArticleLine> SplitSourceLines(std::string_view text) {
  std::vector<ArticleLine> lines;
  size_t number = 1;
  size_t start = 0;
  for (size_t p = 0; p <= text.size(); ++p) {
    const bool end = p == text.size();
    if (!end && text[p] != '\n' && text[p] != '\r') continue;
    if (p > start) lines.push_back({std::string(text.substr(start, p - start)), number});
    if (end) break;
    if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ++p;
    ++number;
    start = p + 1;
  }
  return lines;
}

std::string CheckArticleLine(std::string_view line, const DictOptions& options) {
  if (line.size() > kMaxLineLength)
    return "line longer than " + std::to_string(kMaxLineLength) + " characters";
  if (line.find('\0') != std::string_view::npos) return "NUL byte in the line";
  const size_t star = line.find('*');
  if (star == std::string_view::npos) return "no '*' after the headword";
  if (line.find('*', star + 1) != std::string_view::npos) return "more than one '*' in the line";
  const std::string headword(line.substr(0, star));
  if (headword.empty()) return "empty headword";
  if (headword.size() > kMaxHeadwordLength)
    return "headword longer than " + std::to_string(kMaxHeadwordLength) + " characters";
  if (headword.back() == ' ') return "headword ends in a blank";
  const char* language = options.language.c_str();
  for (unsigned char c : headword) {
    if (!qx::dic::IsDicLetter(c, language) && !qx::dic::IsInWordChar(c))
      return "character " + Hex(c) + " of the headword is not a letter of language " + options.language;
  }
  // The first key letters of the headword, as many as the index depth, are mapped to positions i,
  // j and k in the letter index; a letter that passed the letter test can still fail here.
  unsigned char letters[3];
  const auto depth = static_cast<short>(options.index_depth);
  if (!qx::dic::KeyLetters(headword.c_str(), language, depth, letters))
    return "the headword must begin with a letter or a digit";
  short i, j, k;
  if (!qx::dic::KeyPositions(letters, language, static_cast<short>(options.alphabet), depth, &i, &j, &k))
    return "a letter of the headword has no place in the letter index";

  // Only the text before the first backslash is measured. For "dog*N[MF]animal\dog" that text is
  // "N[MF]animal", and the translation starts after ']' at 5 and is 6 characters long. Without a
  // '[', the translation starts after the single grammar letter.
  const std::string_view rest = line.substr(star + 1);
  const size_t backslash = rest.find('\\');
  const std::string_view before = rest.substr(0, backslash);
  size_t translation_start = before.empty() ? 0 : 1;  // after the grammar letter
  const size_t open = before.find('[');
  if (open != std::string_view::npos) {
    const size_t close = before.find(']', open);
    // A ']' that stands after the backslash is never seen, so the message tells whether the
    // backslash cut the grammar code off.
    if (close == std::string_view::npos) {
      return backslash == std::string_view::npos ? "grammar code without ']'"
                                                 : "'\\' inside the grammar code";
    }
    translation_start = close + 1;
  }
  // An empty translation, whose start is at or past the end, is not measured.
  if (translation_start < before.size() && before.size() - translation_start > kMaxTranslationLength)
    return "translation longer than " + std::to_string(kMaxTranslationLength) + " characters";
  return "";
}

}  // namespace qxdict
