// Character tests, case changes and code-page converters by language side:
// each calls the Russian (CP866 / Windows-1251) routine when its side's
// language is Russian, else the Latin (CP850 / Windows-1252) one.
#include <cstring>

#include "engine/engine.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"

namespace {

using Convert = char* (*)(const char*, char*);

char* Copy(const char* in, char* out) {
  if (in != out) std::memmove(out, in, std::strlen(in) + 1);
  return out;
}

char* Chain(Convert first, Convert second, const char* in, char* out) {
  first(in, out);
  second(out, out);
  return out;
}

}  // namespace

// clang-format off
short CEngine::IsSourceAlpha(unsigned char c) const { return IsSourceRussian() ? isruoemalpha(c) : isoemalpha(c); }
short CEngine::IsTargetAlpha(unsigned char c) const { return IsTargetRussian() ? isruoemalpha(c) : isoemalpha(c); }
short CEngine::IsSourceLower(unsigned char c) const { return IsSourceRussian() ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsTargetLower(unsigned char c) const { return IsTargetRussian() ? isruoemlower(c) : isoemlower(c); }
short CEngine::IsSourceUpper(unsigned char c) const { return IsSourceRussian() ? isruoemupper(c) : isoemupper(c); }
short CEngine::IsTargetUpper(unsigned char c) const { return IsTargetRussian() ? isruoemupper(c) : isoemupper(c); }
short CEngine::ToSourceUpper(unsigned char c) const { return IsSourceRussian() ? toruoemupper(c) : tooemupper(c); }
short CEngine::ToTargetUpper(unsigned char c) const { return IsTargetRussian() ? toruoemupper(c) : tooemupper(c); }
short CEngine::ToSourceLower(unsigned char c) const { return IsSourceRussian() ? toruoemlower(c) : tooemlower(c); }
short CEngine::ToTargetLower(unsigned char c) const { return IsTargetRussian() ? toruoemlower(c) : tooemlower(c); }

char* CEngine::SourceStrUpr(char* t) const { return IsSourceRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::TargetStrUpr(char* t) const { return IsTargetRussian() ? strruoemupr(t) : stroemupr(t); }
char* CEngine::SourceStrLwr(char* t) const { return IsSourceRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::TargetStrLwr(char* t) const { return IsTargetRussian() ? strruoemlwr(t) : stroemlwr(t); }
char* CEngine::SourceAnsiStrUpr(char* t) const { return IsSourceRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::TargetAnsiStrUpr(char* t) const { return IsTargetRussian() ? strruansiupr(t) : stransiupr(t); }
char* CEngine::SourceAnsiStrLwr(char* t) const { return IsSourceRussian() ? strruansilwr(t) : stransilwr(t); }
char* CEngine::TargetAnsiStrLwr(char* t) const { return IsTargetRussian() ? strruansilwr(t) : stransilwr(t); }

// An English side also takes the Russian ANSI table: it maps ASCII the same
// way and leaves Cyrillic letters readable.
char* CEngine::SourceAnsiToOem(const char* i, char* o) const { return IsSourceRussian() || IsSourceEnglish() ? strruansitooem(i, o) : stransitooem(i, o); }
char* CEngine::TargetAnsiToOem(const char* i, char* o) const { return IsTargetRussian() || IsTargetEnglish() ? strruansitooem(i, o) : stransitooem(i, o); }
char* CEngine::SourceOemToAnsi(const char* i, char* o) const { return IsSourceRussian() || IsSourceEnglish() ? strruoemtoansi(i, o) : stroemtoansi(i, o); }
char* CEngine::TargetOemToAnsi(const char* i, char* o) const { return IsTargetRussian() || IsTargetEnglish() ? strruoemtoansi(i, o) : stroemtoansi(i, o); }
char* CEngine::PairAnsiToOem(const char* i, char* o) const { return IsPairRussian() ? strruansitooem(i, o) : stransitooem(i, o); }
char* CEngine::PairOemToAnsi(const char* i, char* o) const { return IsPairRussian() ? strruoemtoansi(i, o) : stroemtoansi(i, o); }

char* CEngine::SourceMacToOem(const char* i, char* o) const { return IsSourceRussian() ? strrumactooem(i, o) : strmactooem(i, o); }
char* CEngine::SourceOemToMac(const char* i, char* o) const { return IsSourceRussian() ? strruoemtomac(i, o) : stroemtomac(i, o); }
char* CEngine::TargetOemToMac(const char* i, char* o) const { return IsTargetRussian() ? strruoemtomac(i, o) : stroemtomac(i, o); }
char* CEngine::SourceAnsiToMac(const char* i, char* o) const { return IsSourceRussian() ? Chain(strruansitooem, strruoemtomac, i, o) : Chain(stransitooem, stroemtomac, i, o); }
char* CEngine::TargetAnsiToMac(const char* i, char* o) const { return IsTargetRussian() ? Chain(strruansitooem, strruoemtomac, i, o) : Chain(stransitooem, stroemtomac, i, o); }
char* CEngine::TargetMacToAnsi(const char* i, char* o) const { return IsTargetRussian() ? Chain(strrumactooem, strruoemtoansi, i, o) : Chain(strmactooem, stroemtoansi, i, o); }

char* CEngine::SourceKoi8ToAnsi(const char* i, char* o) const { return IsSourceRussian() ? strkoi8toansi(i, o) : stroemtoansi(i, o); }
char* CEngine::TargetKoi8ToAnsi(const char* i, char* o) const { return IsTargetRussian() ? strkoi8toansi(i, o) : stroemtoansi(i, o); }
char* CEngine::SourceKoi8ToOem(const char* i, char* o) const { return IsSourceRussian() ? strkoi8tooem(i, o) : Copy(i, o); }
char* CEngine::SourceAnsiToKoi8(const char* i, char* o) const { return IsSourceRussian() ? stransitokoi8(i, o) : stransitooem(i, o); }
char* CEngine::TargetAnsiToKoi8(const char* i, char* o) const { return IsTargetRussian() ? stransitokoi8(i, o) : stransitooem(i, o); }
char* CEngine::SourceOemToKoi8(const char* i, char* o) const { return stroemtokoi8(i, o); }
char* CEngine::TargetOemToKoi8(const char* i, char* o) const { return stroemtokoi8(i, o); }

char* CEngine::SourceIsoToAnsi(const char* i, char* o) const { return IsSourceRussian() ? strisotoansi(i, o) : stroemtoansi(i, o); }
char* CEngine::TargetIsoToAnsi(const char* i, char* o) const { return IsTargetRussian() ? strisotoansi(i, o) : stroemtoansi(i, o); }
char* CEngine::SourceIsoToOem(const char* i, char* o) const { return IsSourceRussian() ? strisotooem(i, o) : Copy(i, o); }
char* CEngine::SourceAnsiToIso(const char* i, char* o) const { return IsSourceRussian() ? stransitoiso(i, o) : stransitooem(i, o); }
char* CEngine::TargetAnsiToIso(const char* i, char* o) const { return IsTargetRussian() ? stransitoiso(i, o) : stransitooem(i, o); }
char* CEngine::SourceOemToIso(const char* i, char* o) const { return stroemtoiso(i, o); }
char* CEngine::TargetOemToIso(const char* i, char* o) const { return stroemtoiso(i, o); }
// clang-format on
