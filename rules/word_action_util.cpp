#include "rules/word_action_util.h"

#include <cstring>
#include <string>

#include "kernel/charclass.h"

namespace qx::rules::word_actions {

namespace {

// Letters of the internal code: ASCII and the accented Latin letters.
bool UpperLetter(unsigned char c) { return c != 0 && isoemupper(c) != 0; }
bool LowerLetter(unsigned char c) { return c != 0 && isoemlower(c) != 0; }

unsigned char TextChar(const in_word* w, std::size_t i) {
  if (w == nullptr || i >= sizeof w->text) return 0;
  if (::strnlen(w->text, sizeof w->text) <= i) return 0;
  return static_cast<unsigned char>(w->text[i]);
}

}  // namespace

std::string_view TranText(const in_word* w) {
  if (w == nullptr || w->tran == nullptr) return {};
  // The record's own buffer is read within its size; a variant text ends
  // with its NUL.
  if (w->tran >= w->tran_buf && w->tran < w->tran_buf + sizeof w->tran_buf) {
    std::size_t room = sizeof w->tran_buf - static_cast<std::size_t>(w->tran - w->tran_buf);
    return std::string_view(w->tran, ::strnlen(w->tran, room));
  }
  return std::string_view(w->tran);
}

bool TranHas(const in_word* w, char c) { return TranText(w).find(c) != std::string_view::npos; }

bool Upper(const in_word* w) { return UpperLetter(TextChar(w, 0)); }
bool SecondUpper(const in_word* w) { return UpperLetter(TextChar(w, 1)); }
bool SecondLower(const in_word* w) { return LowerLetter(TextChar(w, 1)); }

void PrependPrefixTran(in_word* w, const char* text) {
  if (w == nullptr || text == nullptr) return;
  std::string joined(text);
  joined.append(w->prefix_tran, ::strnlen(w->prefix_tran, sizeof w->prefix_tran));
  std::size_t n = joined.size() < sizeof w->prefix_tran - 1 ? joined.size() : sizeof w->prefix_tran - 1;
  std::memcpy(w->prefix_tran, joined.data(), n);
  w->prefix_tran[n] = '\0';
}

void WriteTran(in_word* w, const char* text) {
  if (w == nullptr || text == nullptr) return;
  // The text is copied first: it may be the record's own buffer.
  std::string copy(text, ::strnlen(text, sizeof w->tran_buf - 1));
  std::memcpy(w->tran_buf, copy.data(), copy.size());
  w->tran_buf[copy.size()] = '\0';
  w->tran = w->tran_buf;
}

void CutTran(in_word* w, std::size_t n) {
  if (w == nullptr) return;
  std::string cut(TranText(w).substr(0, n));
  WriteTran(w, cut.c_str());
}

}  // namespace qx::rules::word_actions
