// Constant letter classes of the compares and the language-code list.
#pragma once

#include <cstdint>

namespace qx::text {

// Special letters of German in CP850: a-, A-, o-, O-, u-, U-umlaut, sharp s.
constexpr int kDeSpecialLetters = 7;
extern const char kDeSpecial[kDeSpecialLetters + 1];
constexpr uint8_t kRuYo = 241;  // yo, the special letter of Russian
constexpr uint8_t kRuYe = 165;  // ye, its base letter

// Base letters of the German compares: from[i] folds to to[i].
constexpr int kDeBaseLetters = 15;
extern const char kDeBaseFrom[kDeBaseLetters + 1];
extern const char kDeBaseTo[kDeBaseLetters + 1];

// Letter classes, lower case (CP850 umlauts, CP866 Russian).
extern const char kEnVowels[];
extern const char kEnConsonants[];  // also the German consonants
extern const char kDeVowels[];
extern const char kRuVowels[];
extern const char kRuConsonants[];
// Paired by position: ze-es, be-pe, de-te, ge-ka, ve-ef, shcha-sha.
constexpr int kRuVoicePairs = 6;
extern const char kRuVoiced[kRuVoicePairs + 1];
extern const char kRuVoiceless[kRuVoicePairs + 1];

// The vowel lists of isvowel and isrvowel (same positions).
extern const char kVowelList[13];
extern const char kRuVowelList[13];

}  // namespace qx::text
