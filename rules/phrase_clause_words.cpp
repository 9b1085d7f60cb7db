#include "rules/phrase_clause_words.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace qx::rules {

void SetTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  std::size_t n = std::min(text.size(), sizeof w->tran_buf - 1);
  std::memmove(w->tran_buf, text.data(), n);
  w->tran_buf[n] = '\0';
  w->tran = w->tran_buf;
}

void PrependPrefixTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  std::string joined(text);
  joined += ' ';
  joined.append(w->prefix_tran, strnlen(w->prefix_tran, sizeof w->prefix_tran));
  std::size_t n = std::min(joined.size(), sizeof w->prefix_tran - 1);
  std::memcpy(w->prefix_tran, joined.data(), n);
  w->prefix_tran[n] = '\0';
}

in_word* Entry(CParser& parser, int k) {
  if (k < 0 || k >= parser.count || k >= kParserMaxEntries) return nullptr;
  return parser.words[k];
}

namespace phrase_clause {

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

bool TranHas(const in_word* w, char c) {
  return w != nullptr && w->tran != nullptr && std::strchr(w->tran, c);
}

unsigned char FirstAN(const in_word* w) {
  if (w == nullptr || w->tran == nullptr) return 0;
  for (const char* p = w->tran; *p != '\0'; ++p) {
    if (*p == 'A' || *p == 'N') return static_cast<unsigned char>(*p);
  }
  return 0;
}

std::string_view TranText(const in_word* w) {
  return w != nullptr && w->tran != nullptr ? std::string_view(w->tran) : std::string_view();
}

void MoveIntoPrefix(in_word* from, in_word* to) {
  if (from == nullptr) return;
  // What was moved in front of this word before goes along with it.
  PrependPrefixTran(to, std::string(from->prefix_tran, strnlen(from->prefix_tran, sizeof from->prefix_tran)) +
                            FirstReading(from));
  from->prefix_tran[0] = '\0';
  SetTran(from, "");
}

void SwapEntries(CParser& p, int i, int j) {
  if (i > 0 && i < j && j < p.count)
    change_wrd(p.words, p.tags, static_cast<short>(i), static_cast<short>(j), p.queue);
}

}  // namespace phrase_clause

}  // namespace qx::rules
