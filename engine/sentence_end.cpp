// Sentence ends: where in a line's text the current sentence stops, and the
// characters that end it.
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/sentence_ends.h"
#include "engine/text_util.h"
#include "kernel/byte_class.h"
#include "kernel/charclass.h"

namespace {

using engine::IsWhite;

unsigned char At(const char* p) { return static_cast<unsigned char>(*p); }
using qx::IsDigit;
using qx::IsLineEnd;

// The sentence-end characters as a set for strpbrk: the members of the set
// before its sixth, and TAB while TAB ends sentences (set by
// SetTabEndsSentence or by the option). A NUL member never matches.
struct EndSet {
  char chars[kSentenceEndTabIndex + 2];
  explicit EndSet(bool tab) {
    size_t n = 0;
    for (int i = 0; i < kSentenceEndTabIndex; ++i) {
      if (g_sentence_ends[i] != '\0') chars[n++] = g_sentence_ends[i];
    }
    if (tab || g_sentence_ends[kSentenceEndTabIndex] == '\t') chars[n++] = '\t';
    chars[n] = '\0';
  }
  // The first sentence-end character at or after p, or NULL.
  char* Next(char* p) const { return std::strpbrk(p, chars); }
};

const char* SkipWhite(const char* p) {
  while (*p != '\0' && IsWhite(At(p))) ++p;
  return p;
}

// Appends the line end at p ('\r' with a following '\n', or '\n') to out.
void AppendLineEnd(std::string& out, const char* p) {
  if (*p == '\r') {
    out += '\r';
    if (p[1] == '\n') out += '\n';
  } else if (*p == '\n') {
    out += '\n';
  }
}

}  // namespace

char* CEngine::FindSentenceEnd(char* text, char* end_text) {
  const ENGINE_SETTINGS& s = *settings;
  auto can_start = [this](unsigned char c) {
    return IsSourceUpper(c) || IsTargetUpper(c) || c == '(' || IsSourceQmark(c) || IsSourceApostrophe(c) ||
           c == '[' || IsDigit(c);
  };
  // The word before a '.' at pos is one of the abbreviations.
  auto is_abbreviation = [this, text](const char* pos) {
    if (pos == text || !IsSourceAlpha(At(pos - 1))) return false;
    const char* start = pos;
    while (start > text) {
      unsigned char c = At(start - 1);
      if (IsWhite(c)) break;
      if (!IsSourceAlpha(c) && c != '.') return false;
      --start;
    }
    std::string word(start, pos);
    for (const char* abbreviation : g_abbreviations) {
      if (engine::EqualsNoCase(word.c_str(), abbreviation)) return true;
    }
    return false;
  };

  // A run of blanks of the gap length ends a sentence too.
  char* gap = nullptr;
  std::string gap_text;
  if (s.gap_length > 0) {
    gap_text.assign(s.gap_text, strnlen(s.gap_text, sizeof(s.gap_text) - 1));
    if (!gap_text.empty()) gap = std::strstr(text, gap_text.c_str());
  }
  const EndSet ends(s.tab_ends_sentence != 0);
  std::string end;
  char* pos = text;
  for (;;) {
    pos = ends.Next(pos);
    if (gap != nullptr && (pos == nullptr || gap < pos)) {
      engine::CopyText(end_text, kPrefixBufferSize, gap_text.c_str());
      return gap;
    }
    if (pos == nullptr) return nullptr;
    const unsigned char c = At(pos);
    const char* next = pos + 1;
    const unsigned char d = At(next);
    end.assign(1, static_cast<char>(c));

    if (c == '.' || c == '?' || c == '!') {
      if (d == '\0' || IsWhite(d)) {
        if (c == '.') {
          const char* after = SkipWhite(next);
          if ((*after != '\0' && !can_start(At(after))) || is_abbreviation(pos)) {
            ++pos;
            continue;
          }
        }
        AppendLineEnd(end, next);
        break;
      }
      if (d == ')' || d == ']' || d == '.' || IsSourceQmark(d) || IsSourceApostrophe(d)) {
        const char* third = next + 1;
        const unsigned char e = At(third);
        const char* after = SkipWhite(third);
        if (e == '\0' || IsLineEnd(e) || e == ')' || e == ']' || e == '.' ||
            (*after != '\0' && can_start(At(after)))) {
          end += static_cast<char>(d);
          if (IsLineEnd(e)) {
            AppendLineEnd(end, third);
          } else if (e == ')' || e == '.' || e == ']') {
            end += static_cast<char>(e);
            AppendLineEnd(end, third + 1);
          }
          break;
        }
        ++pos;
        continue;
      }
      const unsigned char before = pos > text ? At(pos - 1) : 0;
      if (pos > text && !IsDigit(before) && !IsWhite(before) && !IsSourceUpper(before) && !IsDigit(d) &&
          d >= 0x20 && d != 0x7F && !IsSourceApostrophe(d) && can_start(d)) {
        break;
      }
      ++pos;
      continue;
    }
    if (c == ':' || c == ';') {
      if (IsLineEnd(d)) {
        AppendLineEnd(end, next);
        break;
      }
      if (d == '\0') break;
      if (c == ';' && IsWhite(d)) break;
      ++pos;
      continue;
    }
    break;  // any further member of the set (TAB)
  }
  engine::CopyText(end_text, kPrefixBufferSize, end.c_str());
  return pos;
}
