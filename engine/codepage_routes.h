// The code-page converters in one table: which kernel routine turns text of
// one code page into another, for the language of the side the text belongs
// to. The dispatch of input and output and the converter family of the
// engine both read it.
#pragma once

class CEngine;

namespace engine {

// Code pages of the settings.
enum CodePage : short { kOem = 0, kAnsi = 1, kMac = 2, kKoi8 = 3, kIso = 4, kQwerty = 5, kHtml = 6 };

// The language of a side: Russian sides take the CP866 / Windows-1251
// routines, Latin sides the CP850 / Windows-1252 ones; an English side takes
// the Russian ANSI tables (they map ASCII the same way and leave Cyrillic
// letters readable) and the Latin routines otherwise.
enum class Side { kLatin, kRussian, kEnglish };

constexpr Side SideOf(bool russian, bool english) {
  return russian ? Side::kRussian : english ? Side::kEnglish : Side::kLatin;
}

// The sides of an engine's language pair; the pair side is Russian when the
// direction names Russian or English.
Side SourceSide(const CEngine& e);
Side TargetSide(const CEngine& e);
Side PairSide(const CEngine& e);

// Converts in (code page from) into out (code page to) with the routine of
// the side; where the table has no routine the text is copied. in and out
// may be the same buffer.
char* ConvertCodePage(short from, short to, Side side, const char* in, char* out);

}  // namespace engine
