// Code-page dispatch: input lines are converted to the internal code page as
// they arrive, and written text back to the output code page. The kernel
// converter is chosen by the code page and by whether the language on the
// side concerned is Russian (CP866 letters) or Latin (CP850 letters).
#include <cstring>

#include "engine/engine.h"
#include "kernel/codepage.h"
#include "kernel/compare.h"
#include "kernel/translit.h"

namespace {

// Code pages of the settings.
enum CodePage : short { kOem = 0, kAnsi = 1, kMac = 2, kKoi8 = 3, kIso = 4, kQwerty = 5, kHtml = 6 };

char* Copy(const char* in, char* out) {
  if (in != out) std::memmove(out, in, std::strlen(in) + 1);
  return out;
}

// Two converters in a row, the second in place.
char* Chain(char* (*first)(const char*, char*), char* (*second)(const char*, char*), const char* in,
            char* out) {
  first(in, out);
  second(out, out);
  return out;
}

// Internal code to the output code page, with the converters of one side.
char* ToOutput(short code_page, bool ru, bool en, const char* in, char* out) {
  switch (code_page) {
    case kAnsi:
      return ru || en ? strruoemtoansi(in, out) : stroemtoansi(in, out);
    case kMac:
      return ru ? strruoemtomac(in, out) : stroemtomac(in, out);
    case kKoi8:
      return stroemtokoi8(in, out);
    case kIso:
      return stroemtoiso(in, out);
    case kQwerty:
      // Russian letters as the Latin keys at their keyboard places.
      strlatcase(Copy(in, out));
      return out;
    default:
      return Copy(in, out);
  }
}

// ANSI text to the output code page, with the converters of one side.
char* AnsiToOutput(short code_page, bool ru, bool en, const char* in, char* out) {
  switch (code_page) {
    case kOem:
      return ru || en ? strruansitooem(in, out) : stransitooem(in, out);
    case kMac:
      return ru ? Chain(strruansitooem, strruoemtomac, in, out) : Chain(stransitooem, stroemtomac, in, out);
    case kKoi8:
      return ru ? stransitokoi8(in, out) : stransitooem(in, out);
    case kIso:
      return ru ? stransitoiso(in, out) : stransitooem(in, out);
    default:
      return Copy(in, out);
  }
}

}  // namespace

bool CEngine::IsSourceRussian() const { return qx_locl_is_ru_language(settings->language_pair) != 0; }
bool CEngine::IsTargetRussian() const { return qx_locl_is_ru_language(settings->language_pair + 2) != 0; }
bool CEngine::IsSourceEnglish() const { return qx_locl_is_en_language(settings->language_pair) != 0; }
bool CEngine::IsTargetEnglish() const { return qx_locl_is_en_language(settings->language_pair + 2) != 0; }
bool CEngine::IsPairRussian() const {
  return qx_locl_is_ru_language(settings->direction) || qx_locl_is_en_language(settings->direction);
}

char* CEngine::ConvertInput(const char* in, char* out) {
  const bool ru = IsSourceRussian();
  switch (settings->input_code_page) {
    case kAnsi:
      return ru || IsSourceEnglish() ? strruansitooem(in, out) : stransitooem(in, out);
    case kMac:
      return ru ? strrumactooem(in, out) : strmactooem(in, out);
    case kKoi8:
      return ru ? strkoi8tooem(in, out) : Copy(in, out);
    case kIso:
      return ru ? strisotooem(in, out) : Copy(in, out);
    case kQwerty:
      // Latin keys typed for Russian letters.
      strruscase(Copy(in, out));
      return out;
    default:
      return Copy(in, out);
  }
}

char* CEngine::ConvertOutput(const char* in, char* out) {
  return ToOutput(settings->output_code_page, IsSourceRussian(), IsSourceEnglish(), in, out);
}

char* CEngine::ConvertOutputTarget(const char* in, char* out) {
  return ToOutput(settings->output_code_page, IsTargetRussian(), IsTargetEnglish(), in, out);
}

char* CEngine::ConvertMessageOutput(const char* in, char* out) {
  return ToOutput(settings->output_code_page, true, false, in, out);
}

char* CEngine::ConvertOutputToAnsi(const char* in, char* out) {
  const bool ru = IsTargetRussian();
  switch (settings->output_code_page) {
    case kOem:
      return ru || IsTargetEnglish() ? strruoemtoansi(in, out) : stroemtoansi(in, out);
    case kMac:
      return ru ? Chain(strrumactooem, strruoemtoansi, in, out) : Chain(strmactooem, stroemtoansi, in, out);
    case kKoi8:
      return ru ? strkoi8toansi(in, out) : stroemtoansi(in, out);
    case kIso:
      return ru ? strisotoansi(in, out) : stroemtoansi(in, out);
    default:
      return Copy(in, out);
  }
}

char* CEngine::ConvertAnsiOutput(const char* in, char* out) {
  return AnsiToOutput(settings->output_code_page, IsTargetRussian(), IsTargetEnglish(), in, out);
}

char* CEngine::ConvertAnsiOutputSource(const char* in, char* out) {
  if (settings->output_code_page == kQwerty) {
    strruscase(Copy(in, out));
    return out;
  }
  return AnsiToOutput(settings->output_code_page, IsSourceRussian(), IsSourceEnglish(), in, out);
}
