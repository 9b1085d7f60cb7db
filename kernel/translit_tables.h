// Constant tables of the transliteration and the layout and look-alike swaps.
#pragma once

#include <cstdint>

namespace qx::text {

// Russian lower-case letters in CP866, named for the transliteration rules.
namespace ru {
constexpr char a = '\240', b = '\241', v = '\242', g = '\243', d = '\244', e = '\245', zh = '\246',
               z = '\247', i = '\250', j = '\251', k = '\252', l = '\253', m = '\254', n = '\255', o = '\256',
               p = '\257', r = '\340', s = '\341', t = '\342', u = '\343', f = '\344', h = '\345', c = '\346',
               ch = '\347', sh = '\350', shch = '\351', hard = '\352', y = '\353', soft = '\354', eh = '\355',
               yu = '\356', ya = '\357';
}  // namespace ru

// a-z: the Russian letter a letter always gives, or 0 when context rules
// decide (a c d e g i j k o p r s t u w x y).
extern const char kEnBaseLetters[26];
// Russian vowels of the same positions as "aeiouy": a ye i o u yery.
extern const char kRuVowelsOfEn[6];

// Russian to Latin: 59 characters (32 capitals, 16 punctuation characters,
// 10 digits, line feed) and their Latin forms of one or two characters.
struct LatinForm {
  char from;
  char to[3];
};
constexpr int kLatinForms = 59;
extern const LatinForm kLatinFormTable[kLatinForms];

// The same keys on the Russian and the Latin keyboard, position for position.
constexpr int kLayoutKeys = 66;
extern const char kRuLayout[kLayoutKeys + 1];
extern const char kLatLayout[kLayoutKeys + 1];

// Russian letters that look like Latin ones, position for position.
constexpr int kLookAlikes = 12;
extern const char kRuLookAlikeLower[kLookAlikes + 1];
extern const char kLatLookAlikeLower[kLookAlikes + 1];
extern const char kRuLookAlikeUpper[kLookAlikes + 1];
extern const char kLatLookAlikeUpper[kLookAlikes + 1];

}  // namespace qx::text
