/*
 * Defines the default file names and engine keywords, which code reads by the DefaultName and
 * EngineKeyword indices, so each entry's position must match its enum.
 */
#include "engine/default_names.h"

// With fewer initializers than kDefaultNameCount, the trailing entries would be null pointers.
const std::array<const char*, kDefaultNameCount> g_default_names = {
    "QXBIN",        "QXLIB",     "QXTMP",        "dorvi.hlp",    "dorvieng.hlp",  "zurozaro.hlp",
    "common.pro",   "userinfo",  "prefdeen.pre", "unkndeen.unw", "unknen.ung",    "spell_de.cha",
    "spell_en.cha", "words.not", "changes.cha",  "all",          "VvNnAaDd#ZzEG",
};

// Order follows EngineKeyword; for example, IsConsoleName compares against index kKeyConsole,
// which is "CON".
const std::array<const char*, kEngineKeywordCount> g_engine_keywords = {
    "DE.",         "DEEN.", "ENDE.", "CON", "PRO",  "UNTITLED.TXR", "UNTITLED",    "UNTITLED.OUT",
    "*.*",         "TXE",   "TXR",   "OUT", "\r\n", "Clipboard",    "CLIPBRD.OUT", "WinWord",
    "WINWORD.OUT", "ansi",  "mac",   "oem", "koi8", "iso",          "html",        "qwerty",
};
