#include "rules/word_action_util.h"

#include <cstring>
#include <string>

namespace qx::rules::word_actions {

namespace {

bool AsciiUpperLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool AsciiLowerLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

unsigned char TextChar(const in_word* w, std::size_t i) {
  if (w == nullptr || i >= sizeof w->text) return 0;
  if (::strnlen(w->text, sizeof w->text) <= i) return 0;
  return static_cast<unsigned char>(w->text[i]);
}

}  // namespace

bool TranHas(const in_word* w, char c) {
  if (w == nullptr || w->tran == nullptr) return false;
  // tran_buf and the variant texts are NUL-terminated; the own buffer is
  // read within its size.
  if (w->tran >= w->tran_buf && w->tran < w->tran_buf + sizeof w->tran_buf) {
    std::size_t room = sizeof w->tran_buf - static_cast<std::size_t>(w->tran - w->tran_buf);
    return std::memchr(w->tran, c, ::strnlen(w->tran, room)) != nullptr;
  }
  return std::strchr(w->tran, c) != nullptr;
}

bool Upper(const in_word* w) { return AsciiUpperLetter(TextChar(w, 0)); }
bool SecondUpper(const in_word* w) { return AsciiUpperLetter(TextChar(w, 1)); }
bool SecondLower(const in_word* w) { return AsciiLowerLetter(TextChar(w, 1)); }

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
  if (w->tran == nullptr) w->tran = w->tran_buf;
  std::string cut;
  if (w->tran >= w->tran_buf && w->tran < w->tran_buf + sizeof w->tran_buf) {
    std::size_t room = sizeof w->tran_buf - static_cast<std::size_t>(w->tran - w->tran_buf);
    cut.assign(w->tran, ::strnlen(w->tran, room));
  } else {
    cut.assign(w->tran);
  }
  if (cut.size() > n) cut.resize(n);
  WriteTran(w, cut.c_str());
}

}  // namespace qx::rules::word_actions
