#include "kernel/compare_tables.h"

#include "kernel/compare.h"

const char* const g_lang_codes[kLangCodes] = {"R", "E", "RU", "EN", "ENRU", "RUEN", "DE", "DEEN", "ENDE"};

namespace qx::text {

const char kDeSpecial[kDeSpecialLetters + 1] = "\204\216\224\231\201\232\341";

const char kDeBaseFrom[kDeBaseLetters + 1] = "sS\341aA\204\216oO\224\231uU\201\232";
const char kDeBaseTo[kDeBaseLetters + 1] = "sssaaaaoooouuuu";

const char kEnVowels[] = "aeiouy";
const char kEnConsonants[] = "bcdfghjklmnpqrstvwxz";
const char kDeVowels[] = "aeiouy\204\201\224";
// short i, soft sign, a, ye, i, o, u, e, yu, ya, yery
const char kRuVowels[] = "\251\354\240\245\250\256\343\355\356\357\353";
// be ve ge de zhe ze ka el em en pe er es te ef kha tse che sha shcha hard
const char kRuConsonants[] =
    "\241\242\243\244\246\247\252\253\254\255\257\340\341\342\344\345\346\347\350\351\352";
const char kRuVoiced[kRuVoicePairs + 1] = "\247\241\244\243\242\351";
const char kRuVoiceless[kRuVoicePairs + 1] = "\341\257\342\252\344\350";

const char kVowelList[13] = "aeiouyAEIOUY";
// a ye i o u yery, lower then upper case
const char kRuVowelList[13] = "\240\245\250\256\343\353\200\205\210\216\223\233";

}  // namespace qx::text
