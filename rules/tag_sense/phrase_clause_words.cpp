#include "rules/tag_sense/phrase_clause_words.h"

#include <cstring>
#include <string>

#include "kernel/word_gloss.h"

namespace qx::rules::phrase_clause {

namespace {

// The English text of the first reading of a translation: after its own
// letter ('#' or an upper-case letter, with a '.' behind it), up to where
// the next reading begins (its upper-case letter), a ';' or the base form
// after '\\'; a '/' or '+' that joined the next reading is dropped.
std::string FirstReading(const in_word* w) {
  std::string_view t = TranText(w);
  std::size_t at = 0;
  if (!t.empty() && (t[0] == '#' || (t[0] >= 'A' && t[0] <= 'Z'))) {
    ++at;
    if (at < t.size() && t[at] == '.') ++at;
  }
  std::size_t end = at;
  while (end < t.size() && !(t[end] >= 'A' && t[end] <= 'Z') && t[end] != ';' && t[end] != '\\') ++end;
  while (end > at && (t[end - 1] == '/' || t[end - 1] == '+')) --end;
  return std::string(t.substr(at, end - at));
}

}  // namespace

unsigned char FirstAN(const in_word* w) {
  for (char c : TranText(w)) {
    if (c == 'A' || c == 'N') return static_cast<unsigned char>(c);
  }
  return 0;
}

void MoveIntoPrefix(in_word* from, in_word* to, bool english) {
  if (from == nullptr) return;
  // What was moved in front of this word before goes along with it, and a
  // blank parts the moved text from what the prefix held.
  // An English word moves as it was typed ("NO ONE", "OTHERWISE STATED").
  const std::string moved = english && qx::GlossesTypedWord(from)
                                ? std::string(from->text, strnlen(from->text, sizeof from->text))
                                : FirstReading(from);
  // A word without a reading to move is one written from its typed text:
  // it stays where it is, with the prefix split off it.
  if (moved.empty()) return;
  kit::PrependPrefixTran(
      to, std::string(from->prefix_tran, strnlen(from->prefix_tran, sizeof from->prefix_tran)) + moved + ' ');
  from->prefix_tran[0] = '\0';
  SetTran(from, "");
}

void SwapEntries(CParser& p, int i, int j) {
  if (i > 0 && i < j && j < p.count)
    change_wrd(p.words, p.tags, static_cast<short>(i), static_cast<short>(j), p.queue);
}

}  // namespace qx::rules::phrase_clause
