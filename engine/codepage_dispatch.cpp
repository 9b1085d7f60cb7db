// Code-page dispatch: input lines are converted to the internal code page as
// they arrive, and written text back to the output code page. The kernel
// converter is chosen by the code page and by whether the language on the
// side concerned is Russian (CP866 letters) or Latin (CP850 letters).
#include <cstring>
#include <string>

#include "engine/codepage_routes.h"
#include "engine/engine.h"
#include "kernel/charclass.h"
#include "kernel/codepage.h"
#include "kernel/compare.h"
#include "kernel/translit.h"

namespace engine {
namespace {

using Convert = char* (*)(const char*, char*);

char* Copy(const char* in, char* out) {
  if (in != out) std::memmove(out, in, std::strlen(in) + 1);
  return out;
}

// Two converters in a row, the second in place.
template <Convert first, Convert second>
char* Chain(const char* in, char* out) {
  first(in, out);
  second(out, out);
  return out;
}

// Russian letters as the Latin keys at their keyboard places, and back.
char* ToLatinKeys(const char* in, char* out) {
  strlatcase(Copy(in, out));
  return out;
}
char* FromLatinKeys(const char* in, char* out) {
  strruscase(Copy(in, out));
  return out;
}

struct Route {
  short from, to;
  Convert latin, russian;
  bool english_as_russian;  // an English side takes the Russian routine
};

// clang-format off
constexpr Route kRoutes[] = {
    {kAnsi,   kOem,    stransitooem,                      strruansitooem,                        true},
    {kOem,    kAnsi,   stroemtoansi,                      strruoemtoansi,                        true},
    {kMac,    kOem,    strmactooem,                       strrumactooem,                         false},
    {kOem,    kMac,    stroemtomac,                       strruoemtomac,                         false},
    {kAnsi,   kMac,    Chain<stransitooem, stroemtomac>,  Chain<strruansitooem, strruoemtomac>,  false},
    {kMac,    kAnsi,   Chain<strmactooem, stroemtoansi>,  Chain<strrumactooem, strruoemtoansi>,  false},
    {kKoi8,   kOem,    Copy,                              strkoi8tooem,                          false},
    {kOem,    kKoi8,   stroemtokoi8,                      stroemtokoi8,                          false},
    {kKoi8,   kAnsi,   stroemtoansi,                      strkoi8toansi,                         false},
    {kAnsi,   kKoi8,   stransitooem,                      stransitokoi8,                         false},
    {kIso,    kOem,    Copy,                              strisotooem,                           false},
    {kOem,    kIso,    stroemtoiso,                       stroemtoiso,                           false},
    {kIso,    kAnsi,   stroemtoansi,                      strisotoansi,                          false},
    {kAnsi,   kIso,    stransitooem,                      stransitoiso,                          false},
    {kQwerty, kOem,    FromLatinKeys,                     FromLatinKeys,                         false},
    {kOem,    kQwerty, ToLatinKeys,                       ToLatinKeys,                           false},
};
// clang-format on

}  // namespace

char* ConvertCodePage(short from, short to, Side side, const char* in, char* out) {
  for (const Route& r : kRoutes) {
    if (r.from != from || r.to != to) continue;
    bool russian = side == Side::kRussian || (side == Side::kEnglish && r.english_as_russian);
    return (russian ? r.russian : r.latin)(in, out);
  }
  return Copy(in, out);
}

Side SourceSide(const CEngine& e) { return SideOf(e.IsSourceRussian(), e.IsSourceEnglish()); }
Side TargetSide(const CEngine& e) { return SideOf(e.IsTargetRussian(), e.IsTargetEnglish()); }
Side PairSide(const CEngine& e) { return e.IsPairRussian() ? Side::kRussian : Side::kLatin; }

}  // namespace engine

using engine::ConvertCodePage;
using engine::kAnsi;
using engine::kOem;
using engine::kQwerty;
using engine::Side;
using engine::SourceSide;
using engine::TargetSide;

bool CEngine::IsSourceRussian() const { return qx_locl_is_ru_language(settings->language_pair) != 0; }
bool CEngine::IsTargetRussian() const { return qx_locl_is_ru_language(settings->language_pair + 2) != 0; }
bool CEngine::IsSourceEnglish() const { return qx_locl_is_en_language(settings->language_pair) != 0; }
bool CEngine::IsTargetEnglish() const { return qx_locl_is_en_language(settings->language_pair + 2) != 0; }
bool CEngine::IsPairRussian() const {
  return qx_locl_is_ru_language(settings->direction) || qx_locl_is_en_language(settings->direction);
}

char* CEngine::ConvertInput(const char* in, char* out) {
  return ConvertCodePage(settings->input_code_page, kOem, SourceSide(*this), in, out);
}

char* CEngine::ConvertOutput(const char* in, char* out) {
  return ConvertCodePage(kOem, settings->output_code_page, SourceSide(*this), in, out);
}

char* CEngine::ConvertOutputTarget(const char* in, char* out) {
  return ConvertCodePage(kOem, settings->output_code_page, TargetSide(*this), in, out);
}

char* CEngine::ConvertMessageOutput(const char* in, char* out) {
  return ConvertCodePage(kOem, settings->output_code_page, Side::kRussian, in, out);
}

char* CEngine::ConvertOutputToAnsi(const char* in, char* out) {
  return ConvertCodePage(settings->output_code_page, kAnsi, TargetSide(*this), in, out);
}

char* CEngine::ConvertAnsiOutput(const char* in, char* out) {
  return ConvertCodePage(kAnsi, settings->output_code_page, TargetSide(*this), in, out);
}

char* CEngine::ConvertAnsiOutputSource(const char* in, char* out) {
  // Text for a keyboard-layout output is read as typed with Latin keys.
  if (settings->output_code_page == kQwerty) return ConvertCodePage(kQwerty, kOem, Side::kLatin, in, out);
  return ConvertCodePage(kAnsi, settings->output_code_page, SourceSide(*this), in, out);
}

namespace {

// The Russian letters of the internal code (CP866) in UTF-8, by way of ISO
// 8859-5, whose letters stand in Unicode's Cyrillic block in the same order
// (U+0400 + the byte - 0xA0). ASCII stays; any other byte, which no text of
// the engine holds, becomes '?', so the text stays valid UTF-8.
std::string OemToUtf8(const char* text) {
  std::string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    const unsigned char c = *p;
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const short iso = isruoemalpha(c) ? qx::text::oemtoiso(c) : 0;
    if (iso < 0xA1 || iso == 0xAD || iso == 0xF0 || iso == 0xFD) {
      out += '?';
      continue;
    }
    const unsigned code = 0x0360u + static_cast<unsigned>(iso);  // U+0401 .. U+045F
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace

bool CEngine::OutputTextsInUtf8() const {
  return messages_utf8 && settings->output_code_page == kOem && !settings->latin_output;
}

std::string CEngine::ConsoleText(const char* text) const { return messages_utf8 ? OemToUtf8(text) : text; }
