#include "kernel/strlex.h"

#include <array>
#include <cstring>

#include "kernel/byte_class.h"

const char CStrLex::kDefaultPicture[] = " \r\n\t\f\v";

namespace {

// The default picture's characters without a search of the picture: most
// lexers use it, and it is tried at every character of a text. They are
// the white space of every layer.
bool IsDefaultDelimiter(char c) { return qx::IsWhite(static_cast<unsigned char>(c)); }

// The bytes that end a token under the default picture, the terminator
// among them: one look-up a character.
constexpr std::array<bool, 256> kDefaultTokenEnds = [] {
  std::array<bool, 256> ends{};
  for (unsigned c = 0; c < 256; ++c) ends[c] = c == 0 || qx::IsWhite(static_cast<unsigned char>(c));
  return ends;
}();

// Skips the delimiters at text, then the token up to the first byte that
// ends it (the terminator or a delimiter); returns the token's start and
// sets end to the character after it.
template <typename Delimiter, typename TokenEnd>
const char* Scan(const char* text, const char** end, Delimiter is_delimiter, TokenEnd ends_token) {
  while (is_delimiter(*text)) ++text;
  const char* p = text;
  while (!ends_token(*p)) ++p;
  *end = p;
  return text;
}

}  // namespace

CStrLex::CStrLex(const char* pic)
    : last_begin(nullptr), last_end(nullptr), last_len(0), picture(pic ? pic : kDefaultPicture) {}

CStrLex::~CStrLex() = default;

void CStrLex::SetPic(const char* pic) { picture = pic ? pic : kDefaultPicture; }

const char* CStrLex::Get(const char* text, char* token, size_t size) {
  if (token != nullptr && size > 0) {
    token[0] = '\0';
  }
  if (text == nullptr) {
    text = last_end;
    last_begin = nullptr;
    if (text == nullptr) {
      return nullptr;
    }
  }
  const char* p = nullptr;
  if (picture == kDefaultPicture) {
    text = Scan(text, &p, IsDefaultDelimiter,
                [](char c) { return kDefaultTokenEnds[static_cast<unsigned char>(c)]; });
  } else {
    // The picture's bytes as a set, read once for the scan rather than
    // searched at every character.
    uint64_t set[4] = {};
    for (const char* c = picture; *c != '\0'; ++c) {
      const auto b = static_cast<unsigned char>(*c);
      set[b >> 6] |= uint64_t{1} << (b & 63);
    }
    auto in_picture = [&set](char c) {
      const auto b = static_cast<unsigned char>(c);
      return ((set[b >> 6] >> (b & 63)) & 1) != 0;
    };
    text = Scan(text, &p, in_picture, [&in_picture](char c) { return c == '\0' || in_picture(c); });
  }
  if (*text == '\0') {
    last_begin = nullptr;
    last_end = nullptr;
    return nullptr;
  }
  last_begin = text;
  last_end = *p == '\0' ? nullptr : p;
  size_t len = static_cast<size_t>(p - text);
  last_len = static_cast<int16_t>(len > INT16_MAX ? INT16_MAX : len);
  if (token != nullptr && size > 0) {
    size_t n = len < size - 1 ? len : size - 1;
    std::memcpy(token, text, n);
    token[n] = '\0';
  }
  return last_begin;
}

const char* CStrLex::First(const char* text, char* token, size_t size) { return Get(text, token, size); }

const char* CStrLex::Next(char* token, size_t size) { return Get(nullptr, token, size); }
