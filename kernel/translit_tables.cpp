#include "kernel/translit_tables.h"

namespace qx::text {

// b f h l m n q v z -> be ef kha el em en ka ve ze.
const char kEnBaseLetters[26] = {
    0,     ru::b, 0, 0,     0, ru::f, 0, ru::h, 0,     0, 0, ru::l, ru::m,  // a-m
    ru::n, 0,     0, ru::k, 0, 0,     0, 0,     ru::v, 0, 0, 0,     ru::z,  // n-z
};

const char kRuVowelsOfEn[6] = {ru::a, ru::e, ru::i, ru::o, ru::u, ru::y};

// A-Ya, then punctuation, digits and the line feed.
const LatinForm kLatinFormTable[kLatinForms] = {
    {'\200', "A"},  {'\201', "B"},  {'\202', "V"}, {'\203', "G"}, {'\204', "D"}, {'\205', "E"},
    {'\206', "J"},  {'\207', "Z"},  {'\210', "I"}, {'\211', "J"}, {'\212', "K"}, {'\213', "L"},
    {'\214', "M"},  {'\215', "N"},  {'\216', "O"}, {'\217', "P"}, {'\220', "R"}, {'\221', "S"},
    {'\222', "T"},  {'\223', "U"},  {'\224', "F"}, {'\225', "H"}, {'\226', "C"}, {'\227', "CH"},
    {'\230', "SH"}, {'\231', "SC"}, {'\232', "J"}, {'\233', "Y"}, {'\234', "J"}, {'\235', "E"},
    {'\236', "IU"}, {'\237', "YA"}, {';', ","},    {'{', "{"},    {'}', "}"},    {'<', "("},
    {'[', "("},     {'>', ")"},     {']', ")"},    {'@', "::"},   {' ', " "},    {',', ","},
    {'.', "."},     {'(', "("},     {')', ")"},    {'+', "+"},    {'-', "-"},    {':', ":"},
    {'0', "0"},     {'1', "1"},     {'2', "2"},    {'3', "3"},    {'4', "4"},    {'5', "5"},
    {'6', "6"},     {'7', "7"},     {'8', "8"},    {'9', "9"},    {'\n', "\n"},
};

// Russian (CP866) and Latin keys of the same place: three rows, then the key
// left of 1, in lower and then upper case.
const char kRuLayout[kLayoutKeys + 1] =
    "\251\346\343\252\245\255\243\350\351\247\345\352\344\353\242\240\257\340\256\253\244\246\355\357\347\341"
    "\254\250\342\354\241\356\361"
    "\211\226\223\212\205\215\203\230\231\207\225\232\224\233\202\200\217\220\216\213\204\206\235\237\227\221"
    "\214\210\222\234\201\236\360";
const char kLatLayout[kLayoutKeys + 1] =
    "qwertyuiop[]asdfghjkl;'zxcvbnm,.`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~";

const char kRuLookAlikeLower[kLookAlikes + 1] = "\240\242\245\250\252\254\256\257\340\341\343\345";
const char kLatLookAlikeLower[kLookAlikes + 1] = "abeukmonpcyx";
const char kRuLookAlikeUpper[kLookAlikes + 1] = "\200\202\205\210\212\214\215\216\220\221\223\225";
const char kLatLookAlikeUpper[kLookAlikes + 1] = "ABEUKMHOPCYX";

}  // namespace qx::text
