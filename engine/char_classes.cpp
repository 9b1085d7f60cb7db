// Character tests, case changes and code-page converters by language side:
// each calls the Russian (CP866 / Windows-1251) routine when its side's
// language is Russian, else the Latin (CP850 / Windows-1252) one.
#include "engine/codepage_routes.h"
#include "engine/engine.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"

using engine::ConvertCodePage;
using engine::kAnsi;
using engine::kIso;
using engine::kKoi8;
using engine::kMac;
using engine::kOem;
using engine::PairSide;
using engine::SourceSide;
using engine::TargetSide;

// clang-format off
short CEngine::IsSourceAlpha(unsigned char c) const { return IsSourceRussian() ? isruoemalpha(c) : isoemalpha(c); }
// The target tests ask IsTargetRussian, which reads the language at language_pair + 2, where the
// source tests read language_pair itself; a Russian side gets the CP866 letter routine.
short CEngine::IsTargetAlpha(unsigned char c) const { return IsTargetRussian() ? isruoemalpha(c) : isoemalpha(c); }
short CEngine::IsSourceLower(unsigned char c) const { return IsSourceRussian() ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsTargetLower(unsigned char c) const { return IsTargetRussian() ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsSourceUpper(unsigned char c) const { return IsSourceRussian() ? isruoemupper(c) : isoemupper(c); }
short CEngine::IsTargetUpper(unsigned char c) const { return IsTargetRussian() ? isruoemupper(c) : isoemupper(c); }
// Case mapping of one byte; the side's language alone picks whether CP866 or CP850 letters are
// mapped, so the result depends on which side is asked.
short CEngine::ToSourceUpper(unsigned char c) const { return IsSourceRussian() ? toruoemupper(c) : tooemupper(c); }
short CEngine::ToTargetUpper(unsigned char c) const { return IsTargetRussian() ? toruoemupper(c) : tooemupper(c); }
short CEngine::ToSourceLower(unsigned char c) const { return IsSourceRussian() ? toruoemlower(c) : tooemlower(c); }
short CEngine::ToTargetLower(unsigned char c) const { return IsTargetRussian() ? toruoemlower(c) : tooemlower(c); }

// The string forms pick their routine the same way; the Oem forms serve text in the internal code
// page, the Ansi forms text in the Windows code pages.
char* CEngine::SourceStrUpr(char* t) const { return IsSourceRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::TargetStrUpr(char* t) const { return IsTargetRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::SourceStrLwr(char* t) const { return IsSourceRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::TargetStrLwr(char* t) const { return IsTargetRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::SourceAnsiStrUpr(char* t) const { return IsSourceRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::TargetAnsiStrUpr(char* t) const { return IsTargetRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::SourceAnsiStrLwr(char* t) const { return IsSourceRussian() ? strruansilwr(t) : stransilwr(t); }
char* CEngine::TargetAnsiStrLwr(char* t) const { return IsTargetRussian() ? strruansilwr(t) : stransilwr(t); }

// The converters between code pages, by side (see engine/codepage_routes.h).
char* CEngine::SourceAnsiToOem(const char* i, char* o) const { return ConvertCodePage(kAnsi, kOem, SourceSide(*this), i, o); }
// Each converter looks up the (from, to) route in kRoutes and writes into o. On the Ansi and Oem
// routes, a side that SideOf reports as English also takes the Russian routine.
char* CEngine::TargetAnsiToOem(const char* i, char* o) const { return ConvertCodePage(kAnsi, kOem, TargetSide(*this), i, o); }
char* CEngine::SourceOemToAnsi(const char* i, char* o) const { return ConvertCodePage(kOem, kAnsi, SourceSide(*this), i, o); }
char* CEngine::TargetOemToAnsi(const char* i, char* o) const { return ConvertCodePage(kOem, kAnsi, TargetSide(*this), i, o); }
// The pair forms read IsPairRussian, true when the direction is Russian or English; any other pair
// gets the Latin routine.
char* CEngine::PairAnsiToOem(const char* i, char* o) const { return ConvertCodePage(kAnsi, kOem, PairSide(*this), i, o); }
char* CEngine::PairOemToAnsi(const char* i, char* o) const { return ConvertCodePage(kOem, kAnsi, PairSide(*this), i, o); }

// The Mac routes never take the Russian routine for an English side; only a Russian side does.
char* CEngine::SourceMacToOem(const char* i, char* o) const { return ConvertCodePage(kMac, kOem, SourceSide(*this), i, o); }
char* CEngine::SourceOemToMac(const char* i, char* o) const { return ConvertCodePage(kOem, kMac, SourceSide(*this), i, o); }
char* CEngine::TargetOemToMac(const char* i, char* o) const { return ConvertCodePage(kOem, kMac, TargetSide(*this), i, o); }
// Ansi and Mac have no direct converter: the route runs two in a row through the internal code
// page, the second in place in o, so o must hold the whole text.
char* CEngine::SourceAnsiToMac(const char* i, char* o) const { return ConvertCodePage(kAnsi, kMac, SourceSide(*this), i, o); }
char* CEngine::TargetAnsiToMac(const char* i, char* o) const { return ConvertCodePage(kAnsi, kMac, TargetSide(*this), i, o); }
char* CEngine::TargetMacToAnsi(const char* i, char* o) const { return ConvertCodePage(kMac, kAnsi, TargetSide(*this), i, o); }

// On a Latin side, Koi8 to Oem is a plain copy, and Koi8 to Ansi uses the Oem-to-Ansi routine, so
// Latin KOI8 text is read as internal-code text.
char* CEngine::SourceKoi8ToAnsi(const char* i, char* o) const { return ConvertCodePage(kKoi8, kAnsi, SourceSide(*this), i, o); }
char* CEngine::TargetKoi8ToAnsi(const char* i, char* o) const { return ConvertCodePage(kKoi8, kAnsi, TargetSide(*this), i, o); }
char* CEngine::SourceKoi8ToOem(const char* i, char* o) const { return ConvertCodePage(kKoi8, kOem, SourceSide(*this), i, o); }
char* CEngine::SourceAnsiToKoi8(const char* i, char* o) const { return ConvertCodePage(kAnsi, kKoi8, SourceSide(*this), i, o); }
char* CEngine::TargetAnsiToKoi8(const char* i, char* o) const { return ConvertCodePage(kAnsi, kKoi8, TargetSide(*this), i, o); }
// Oem to Koi8 uses the same routine on every side.
char* CEngine::SourceOemToKoi8(const char* i, char* o) const { return ConvertCodePage(kOem, kKoi8, SourceSide(*this), i, o); }
char* CEngine::TargetOemToKoi8(const char* i, char* o) const { return ConvertCodePage(kOem, kKoi8, TargetSide(*this), i, o); }

// The ISO routes follow the Koi8 pattern: on a Latin side, Iso to Oem is a plain copy and Iso to
// Ansi goes through the Oem-to-Ansi routine, and Oem to Iso uses one routine on every side.
char* CEngine::SourceIsoToAnsi(const char* i, char* o) const { return ConvertCodePage(kIso, kAnsi, SourceSide(*this), i, o); }
char* CEngine::TargetIsoToAnsi(const char* i, char* o) const { return ConvertCodePage(kIso, kAnsi, TargetSide(*this), i, o); }
char* CEngine::SourceIsoToOem(const char* i, char* o) const { return ConvertCodePage(kIso, kOem, SourceSide(*this), i, o); }
// On a Latin side, Ansi to Iso is the Ansi-to-Oem routine, so the result is internal-code text.
char* CEngine::SourceAnsiToIso(const char* i, char* o) const { return ConvertCodePage(kAnsi, kIso, SourceSide(*this), i, o); }
char* CEngine::TargetAnsiToIso(const char* i, char* o) const { return ConvertCodePage(kAnsi, kIso, TargetSide(*this), i, o); }
char* CEngine::SourceOemToIso(const char* i, char* o) const { return ConvertCodePage(kOem, kIso, SourceSide(*this), i, o); }
char* CEngine::TargetOemToIso(const char* i, char* o) const { return ConvertCodePage(kOem, kIso, TargetSide(*this), i, o); }
// clang-format on
