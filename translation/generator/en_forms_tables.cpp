/*
 * Keeps the English spelling tables in file-local constants, hands them out as spans or a string,
 * and finds where a translation's uninflected tail begins. TailBlank picks the search by the
 * word's letter, and for nouns NounTailBlank accepts the first blank only when a tail word follows
 * it.
 */
#include "translation/generator/en_forms_tables.h"

#include <array>
#include <cstring>

namespace qx::gener {

namespace {

constexpr std::array<const char*, 5> kNoDoublingEndings = {"ll", "ider", "efer", "imit", "iver"};
constexpr const char* kDoublingLetters = "lrntpmgb";
constexpr std::array<const char*, 14> kNoDoublingDigraphs = {"ai", "ei", "ie", "oi", "ee", "ea", "ou",
                                                             "oe", "oa", "oo", "ue", "ui", "eu", "au"};
constexpr std::array<const char*, 5> kNounTailWords = {"of ", "in ", "for ", "with ", "at "};
constexpr std::array<const char*, 3> kPluralPronouns = {"they", "we", "you"};

}  // namespace

std::span<const char* const> NoDoublingEndings() { return kNoDoublingEndings; }
const char* DoublingLetters() { return kDoublingLetters; }
std::span<const char* const> NoDoublingDigraphs() { return kNoDoublingDigraphs; }
std::span<const char* const> NounTailWords() { return kNounTailWords; }
std::span<const char* const> PluralPronouns() { return kPluralPronouns; }

bool BeginsNounTail(const char* text) {
  for (const char* word : kNounTailWords) {
    // Comparing strlen(word) characters includes the word's trailing blank, so "off" or "into"
    // does not match "of " or "in ".
    if (std::strncmp(text, word, std::strlen(word)) == 0) return true;
  }
  return false;
}

char* NounTailBlank(char* text) {
  char* blank = std::strchr(text, ' ');
  // The '3' search starts at the blank, so only a marker after the first word cancels the tail;
  // one inside the first word does not.
  if (blank == nullptr || !BeginsNounTail(blank + 1) || std::strchr(blank, '3') != nullptr) return nullptr;
  return blank;
}

char* TailBlank(char* text, int letter) {
  if (letter == 'V') return std::strchr(text, ' ');
  // Any letter other than 'V', 'N' or 'n' has no tail and gets NULL.
  return letter == 'N' || letter == 'n' ? NounTailBlank(text) : nullptr;
}

}  // namespace qx::gener
