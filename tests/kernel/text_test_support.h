// Test helpers of the text family: readable byte strings in the kernel's
// code pages, made from UTF-8 escapes ("\u0434") with the C library's iconv.
// The program itself never uses iconv.
#pragma once

#include <iconv.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace qxtest {

// text (UTF-8) converted to `charset`; throws when iconv cannot convert.
inline std::string Encode(const std::string& text, const char* charset) {
  iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("no iconv for ") + charset);
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  char* dst = out.data();
  size_t out_left = out.size();
  size_t r = iconv(cd, &in, &in_left, &dst, &out_left);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) throw std::runtime_error("iconv failed");
  out.resize(out.size() - out_left);
  return out;
}

// One byte of `charset` for one UTF-8 character, or -1 when the charset has
// none.
inline int EncodeOne(const std::string& utf8_char, const char* charset) {
  try {
    std::string s = Encode(utf8_char, charset);
    return s.size() == 1 ? static_cast<unsigned char>(s[0]) : -1;
  } catch (const std::runtime_error&) {
    return -1;
  }
}

// The kernel's internal code: Russian letters in CP866, accented Latin in CP850.
inline std::string Cyr(const std::string& utf8) { return Encode(utf8, "CP866"); }
inline std::string Lat(const std::string& utf8) { return Encode(utf8, "CP850"); }

inline unsigned char Byte(const std::string& s) { return static_cast<unsigned char>(s.at(0)); }

// One call of a one-character function and the result it must give.
struct CharCase {
  const char* name;
  short (*function)(unsigned char);
  unsigned char in;
  short out;
};

inline std::ostream& operator<<(std::ostream& os, const CharCase& c) {
  return os << c.name << "(" << int(c.in) << ")";
}

}  // namespace qxtest
