// The language pair of the settings ("DEEN": source German, target English),
// its two copies, the help and message languages and code pages, and the
// checks that guess a text's code page and language and offer to switch.
#include <cstring>

#include "engine/engine.h"
#include "engine/engine_texts.h"
#include "engine/text_util.h"
#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_system.h"
#include "kernel/translit.h"
#include "kernel/utils.h"

using engine::EqualsNoCase;
using engine::Upper;

namespace {

constexpr size_t kPairSize = 5;  // four letters and a NUL
constexpr int kCheckedChars = 2048;

// Clears a five-byte pair field and copies at most four characters of code.
void StorePair(char* field, const char* code) {
  std::memset(field, 0, kPairSize);
  if (code != nullptr) std::memcpy(field, code, strnlen(code, kPairSize - 1));
}

// Copies a five-byte pair field (which a stored record may leave without its
// NUL) into out, terminated.
char* PairText(const char* field, char* out) {
  std::memcpy(out, field, kPairSize - 1);
  out[kPairSize - 1] = '\0';
  return out;
}

// The language test of a side: the whole pair (ignoring case) gives the
// pair's first letter; "RU", "EN" or "DE" (ignoring case) gives 1 when the
// side's two letters are that language; anything else 0.
short SideLanguage(const char* pair_field, const char* side, const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  char pair[kPairSize];
  PairText(pair_field, pair);
  if (EqualsNoCase(name, pair)) return static_cast<unsigned char>(pair[0]);
  if (std::strlen(name) != 2) return 0;
  for (int i : {2, 3, 6}) {  // "RU", "EN", "DE" of the language codes
    if (!EqualsNoCase(name, g_lang_codes[i])) continue;
    return Upper(side[0]) == Upper(name[0]) && Upper(side[1]) == Upper(name[1]) ? 1 : 0;
  }
  return 0;
}

// The two letters of a side into buf, terminated; without a buffer, the
// kernel's name of that language.
const char* SideText(const char* side, char* buf) {
  char code[3] = {side[0], side[1], '\0'};
  if (buf == nullptr) return qx_locl_language(code);
  std::memcpy(buf, code, sizeof(code));
  return buf;
}

// At most the checked number of characters of text into buffer (size
// bytes), terminated.
void CopyChecked(char* buffer, size_t size, const char* text) {
  engine::CopyText(buffer, size, text, kCheckedChars);
}

}  // namespace

short CEngine::IsRussianPair(const char* code) const {
  char pair[kPairSize];
  return qx_locl_is_ru_language(code != nullptr ? code : PairText(settings->language_pair, pair));
}

short CEngine::IsEnglishPair(const char* code) const {
  char pair[kPairSize];
  return qx_locl_is_en_language(code != nullptr ? code : PairText(settings->language_pair, pair));
}

short CEngine::IsGermanPair(const char* code) const {
  char pair[kPairSize];
  return qx_locl_is_de_language(code != nullptr ? code : PairText(settings->language_pair, pair));
}

short CEngine::IsSourceLanguage(const char* name) const {
  return SideLanguage(settings->language_pair, settings->source_language, name);
}

short CEngine::IsSourceLanguage2(const char* name) const { return IsSourceLanguage(name); }

short CEngine::IsTargetLanguage(const char* name) const {
  return SideLanguage(settings->language_pair, settings->target_language, name);
}

short CEngine::IsDirectionLanguage(const char* name) const {
  return SideLanguage(settings->direction, settings->direction, name);
}

const char* CEngine::GetSourceLanguage(char* buf) const { return SideText(settings->source_language, buf); }

const char* CEngine::GetTargetLanguage(char* buf) const { return SideText(settings->target_language, buf); }

char* CEngine::GetPair(char* buf) {
  return buf != nullptr ? PairText(settings->language_pair, buf) : settings->language_pair;
}

char* CEngine::GetActivePair(char* buf) {
  return buf != nullptr ? PairText(settings->active_pair, buf) : settings->active_pair;
}

char* CEngine::GetDirectionCopy(char* buf) {
  return buf != nullptr ? PairText(settings->direction, buf) : settings->direction;
}

char* CEngine::SetPair(const char* code) {
  if (code == nullptr) return nullptr;
  char copy[kPairSize];
  StorePair(copy, code);  // code may be one of the fields cleared below
  StorePair(settings->language_pair, copy);
  SetDirectionCopy(copy);
  return SetActivePair(copy);
}

char* CEngine::SetActivePair(const char* code) {
  if (code == nullptr) return nullptr;
  char copy[kPairSize];
  StorePair(copy, code);
  StorePair(settings->active_pair, copy);
  SetDirectionCopy(copy);
  return settings->active_pair;
}

char* CEngine::SetDirectionCopy(const char* code) {
  char copy[kPairSize];
  StorePair(copy, code);
  StorePair(settings->direction, copy);
  return settings->direction;
}

// The two letters of a side are replaced; the other side stays.
char* CEngine::SetSourceLanguage(const char* code) {
  if (code != nullptr) std::memcpy(settings->source_language, code, strnlen(code, 2));
  return settings->language_pair;
}

char* CEngine::SetTargetLanguage(const char* code) {
  if (code != nullptr) std::memcpy(settings->target_language, code, strnlen(code, 2));
  return settings->target_language;
}

// Each non-zero value holds the two letters of one side, the first in its
// low byte ('D' | 'E' << 8 is "DE"): a the source, b the target. A value
// that is not two letters leaves its side; the program passes 0 and 0.
short CEngine::SetLanguages(short a, short b) {
  auto letters = [](short value, char* out) {
    unsigned v = static_cast<uint16_t>(value);
    unsigned char lo = static_cast<unsigned char>(v & 0xFF), hi = static_cast<unsigned char>(v >> 8);
    auto letter = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!letter(lo) || !letter(hi)) return false;
    out[0] = Upper(static_cast<char>(lo));
    out[1] = Upper(static_cast<char>(hi));
    return true;
  };
  char pair[kPairSize];
  PairText(settings->language_pair, pair);
  bool set = false;
  if (a != 0 && letters(a, pair)) set = true;
  if (b != 0 && letters(b, pair + 2)) set = true;
  if (!set) return 0;
  SetPair(pair);
  return 1;
}

short CEngine::CheckDirectionByWord(const char* word) {
  char direction[kPairSize];
  PairText(settings->direction, direction);
  // "No letters" (-1) is no Russian word.
  bool russian_word = qx_word_is_rus_language(word, direction) > 0;
  bool russian_source = qx_locl_is_ru_language(direction) != 0;
  if (russian_word == russian_source) return 0;
  char inverted[kPairSize];
  InvertLanguages(PairText(settings->language_pair, inverted));
  SetDirectionCopy(inverted);
  return 1;
}

short CEngine::CheckInputCodePage(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  if (s.input_code_page == 2 || s.input_code_page == 3) return 1;
  int oem = 0, ansi = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
  for (int i = 0; i < kCheckedChars && p[i] != '\0'; ++i) {
    unsigned char c = p[i];
    if ((c >= 224 && c <= 241) || c == 168) continue;  // letters in both code pages
    if (isruoemalpha(c)) {
      ++oem;
    } else if (isruansialpha(c)) {
      ++ansi;
    }
  }
  if (ansi == oem) return 1;
  if (s.reserved_5732 != 0) {  // switch without asking
    if (s.input_code_page == 1 && ansi < oem) {
      s.input_code_page = 0;
    } else if (s.input_code_page == 0 && oem < ansi) {
      s.input_code_page = 1;
    }
    return 1;
  }
  // One question: 'C' cancels (0), 'Y' switches to the other code page (6),
  // any other key leaves it (7).
  auto ask = [&s](const char* question, const char* mode, short code_page) -> short {
    std::fflush(stdout);
    short answer = Message_Box(question, mode, 0);
    if (answer == kAnswerCancel) return 0;
    if (answer != kAnswerYes) return kAnswerNo;
    s.input_code_page = code_page;
    return kAnswerYes;
  };
  const LANGUAGE_PROMPTS& prompts = LanguagePrompts(s.message_language);
  if (s.input_code_page == 1 && ansi < oem) return ask(prompts.oem_question, kOemModeName, 0);
  if (s.input_code_page != 0 || oem >= ansi) return 1;
  return ask(prompts.ansi_question, kAnsiModeName, 1);
}

short CEngine::CheckInputLanguage(const char* text) {
  // The dictionary system's first work buffer holds the copy; without a
  // dictionary system a buffer of the same size does.
  char own[kDicWorkBufferSize];
  char* buffer = kv_dic_get_gbuf(dic_system);
  if (buffer == nullptr) buffer = own;
  CopyChecked(buffer, kDicWorkBufferSize, text);
  if (CheckInputCodePage(buffer) == 0) return 0;
  CopyChecked(buffer, kDicWorkBufferSize, text);
  ConvertInput(buffer, buffer);
  char pair[kPairSize];
  PairText(settings->language_pair, pair);
  short russian = qx_codr_is_buf_ru_language(buffer, kCheckedChars, pair);
  if (russian == -1) return 1;
  const bool russian_pair = Upper(pair[0]) == 'R';
  if ((russian > 0) == russian_pair) return 1;
  if (settings->reserved_5732 == 0) {
    const LANGUAGE_PROMPTS& prompts = LanguagePrompts(settings->message_language);
    std::fflush(stdout);
    short answer = russian > 0 ? Message_Box(prompts.to_question, prompts.to_mode, 0)
                               : Message_Box(prompts.from_question, prompts.from_mode, 0);
    if (answer == kAnswerCancel) return 0;
    if (answer != kAnswerYes) return kAnswerNo;
    SetPair(InvertLanguages(pair));
    return kAnswerYes;
  }
  SetPair(InvertLanguages(pair));
  return 1;
}

short CEngine::CheckTextDirection(const char* text) {
  char pair[kPairSize];
  PairText(settings->language_pair, pair);
  // "No letters" (-1) is no Russian text.
  const bool russian_text = qx_word_is_rus_language(text, pair) > 0;
  const bool russian_source = qx_locl_is_ru_language(settings->direction) != 0;
  if (russian_text && russian_source) {
    SetActivePair(g_lang_codes[2]);  // "RU"
    return 1;
  }
  if (russian_text == russian_source) return 0;
  InvertLanguages(pair);
  pair[2] = '\0';
  SetActivePair(pair);
  return 1;
}
