/*
 * Holds each engine text twice, with entry 0 in English and entry 1 in a second language, and
 * hands out one entry by language number. Every accessor sends its language through Pick, so only
 * 1 selects entry 1 and any other value falls back to entry 0. The tables are constexpr arrays of
 * string literals, so the returned pointers and references stay valid for the whole program.
 */
#include "engine/engine_texts.h"

namespace {

// Each entry fills the STATISTICS_TEXTS fields in declaration order. Both entries keep the same
// conversions in the same order, so a caller's printf arguments fit either language.
constexpr STATISTICS_TEXTS kStatisticsTexts[2] = {
    {"Lines: %-ld ", "Chars: %-ld ", "Words: %-ld ", "Found: %-ld ", "(%-3d%%) ", "Time %d:%02d:%02d ",
     "\nWords per min: %-5d", "Charge per Word: %s Amount Payable: %-8.2f"},
    {"\221\342\340\256\252: %-ld ", "\221\250\254\242.: %-ld ", "\221\253\256\242: %-ld ",
     "\215\240\251\244\245\255\256: %-ld ", "(%-3d%%) ", "\202\340\245\254\357 %d:%02d:%02d ",
     "\n\221\253\256\242 \242 \254\250\255: %-5d",
     "\226\245\255\240 \247\240 \221\253\256\242\256: %s \202\341\245\243\256 \252 "
     "\216\257\253\240\342\245: %-8.2f"},
};

constexpr const char* kDictionaryNotLoaded[2] = {
    "Dictionary %s Not Loaded",
    "\221\253\256\242\240\340\354 %s \255\245 \247\240\243\340\343\246\245\255",
};

constexpr const char* kPressAnyKey[2] = {
    "Press any key...",
    "\215\240\246\254\250\342\245 \253\356\241\343\356 \252\253\240\242\250\350\343...",
};

constexpr const char* kProductLine[2] = {
    "Ombrast English Question Answering. Version 3.0",
    "\317\345\360\345\342\356\344: Tarvik, \342\345\360\361\350\377 2.1",
};

// The fields follow LANGUAGE_PROMPTS order: two code-page questions, two language questions, then
// the two mode captions that CheckInputLanguage shows with the language questions.
constexpr LANGUAGE_PROMPTS kLanguagePrompts[2] = {
    {
        "Text seems to be in OEM DOS code\nChange input mode (Y/N)?",
        "Text seems to be in ANSI Windows code\nChange input mode (Y/N)?",
        "Text seems to be in German\nChange language (Y/N)?",
        "Text seems to be not in German\nChange language (Y/N)?",
        "Translation to German",
        "Translation from German",
    },
    {
        "\222\245\345\342, \252\240\246\245\342\341\357, \242 OEM DOS \252\256\244\250\340\256\242\252\245\n"
        "\217\245\340\245\252\253\356\347\250\342\354 \242\345\256\244\255\256\251 \340\245\246\250\254 "
        "(Y/N)?",
        "\222\245\345\342, \252\240\246\245\342\341\357, \242 ANSI Windows "
        "\252\256\244\250\340\256\242\252\245\n"
        "\217\245\340\245\252\253\356\347\250\342\354 \242\345\256\244\255\256\251 \340\245\246\250\254 "
        "(Y/N)?",
        "\222\245\345\342, \252\240\246\245\342\341\357, \255\240 \220\343\341\341\252\256\254 "
        "\357\247\353\252\245\n"
        "\217\245\340\245\252\253\356\347\250\342\354 \357\247\353\252 (Y/N)",
        "\222\245\345\342, \252\240\246\245\342\341\357, \255\245 \255\240 \220\343\341\341\252\256\254 "
        "\357\247\353\252\245\n"
        "\217\245\340\245\252\253\356\347\250\342\354 \357\247\353\252 (Y/N)",
        "\217\245\340\245\242\256\244 \255\240 \220\343\341\341\252\250\251",
        "\217\245\340\245\242\256\244 \341 \220\343\341\341\252\256\243\256",
    },
};

// Only 1 selects entry 1. A value of 0, 2 or any negative number gives 0, which keeps every table
// index within the two entries.
int Pick(short language) { return language == 1 ? 1 : 0; }

}  // namespace

// This text is not indexed by language, so it is the same under either setting.
const char kGreetingText[] = "        Velmora Artificial Intellect \nType/paste one sentence and press Enter";

// Returns a reference into the static table, so a caller may keep it without copying.
const STATISTICS_TEXTS& StatisticsTexts(short language) { return kStatisticsTexts[Pick(language)]; }
const char* DictionaryNotLoadedText(short language) { return kDictionaryNotLoaded[Pick(language)]; }
const char* PressAnyKeyText(short language) { return kPressAnyKey[Pick(language)]; }
const char* ProductLineText(short language) { return kProductLine[Pick(language)]; }
const LANGUAGE_PROMPTS& LanguagePrompts(short language) { return kLanguagePrompts[Pick(language)]; }

// CheckInputCodePage passes this with the OEM question, which it asks while input_code_page is 1.
// It passes kAnsiModeName with the ANSI question, which it asks while input_code_page is 0.
const char kOemModeName[] = "ANSI WINDOWS";
const char kAnsiModeName[] = "OEM DOS";
