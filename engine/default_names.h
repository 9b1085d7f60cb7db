// Default file names and the keywords of the engine, in their fixed order.
#pragma once

#include <array>

// Index of each entry of g_default_names.
enum DefaultName {
  kNameBinVariable,  // "QXBIN"
  kNameLibVariable,  // "QXLIB"
  kNameTmpVariable,  // "QXTMP"
  kNameHelpRussian,  // "dorvi.hlp"
  kNameHelpEnglish,  // "dorvieng.hlp"
  kNameHelpPage,     // "zurozaro.hlp"
  kNameProject,      // "common.pro"
  kNameUserInfo,     // "userinfo"
  kNamePrefixFile,   // "prefdeen.pre"
  kNameUnknownLog,   // "unkndeen.unw"
  kNameUnknownLog2,  // "unknen.ung"
  kNameSpellFile,    // "spell_de.cha"
  kNameSpellFile2,   // "spell_en.cha"
  kNameNotWords,     // "words.not"
  kNameChanges,      // "changes.cha"
  kNameAll,          // "all"
  kNameTagLetters,   // "VvNnAaDd#ZzEG"
  kDefaultNameCount
};

// Index of each entry of g_engine_keywords.
enum EngineKeyword {
  kKeyDe,            // "DE."
  kKeyDeEn,          // "DEEN."
  kKeyEnDe,          // "ENDE."
  kKeyConsole,       // "CON"
  kKeyProjectExt,    // "PRO"
  kKeyUntitledTxr,   // "UNTITLED.TXR"
  kKeyUntitled,      // "UNTITLED"
  kKeyUntitledOut,   // "UNTITLED.OUT"
  kKeyAnyFile,       // "*.*"
  kKeyTxe,           // "TXE"
  kKeyTxr,           // "TXR"
  kKeyOut,           // "OUT"
  kKeyCrLf,          // CR LF
  kKeyClipboard,     // "Clipboard"
  kKeyClipboardOut,  // "CLIPBRD.OUT"
  kKeyWinWord,       // "WinWord"
  kKeyWinWordOut,    // "WINWORD.OUT"
  kKeyAnsi,          // "ansi"
  kKeyMac,           // "mac"
  kKeyOem,           // "oem"
  kKeyKoi8,          // "koi8"
  kKeyIso,           // "iso"
  kKeyHtml,          // "html"
  kKeyQwerty,        // "qwerty"
  kEngineKeywordCount
};

extern const std::array<const char*, kDefaultNameCount> g_default_names;
extern const std::array<const char*, kEngineKeywordCount> g_engine_keywords;
