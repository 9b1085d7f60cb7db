#include "kernel/utils.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "kernel/byte_class.h"

namespace {

// ASCII only: the kernel never depends on a locale.
int AsciiUpper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
using qx::IsDigit;
using qx::IsWhite;
bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(unsigned char c) {
  if (IsDigit(c)) return c - '0';
  return AsciiUpper(c) - 'A' + 10;
}

short Answer(int key) {
  if (key == EOF) return kAnswerNo;
  key = AsciiUpper(key);
  if (key == 'Y') return kAnswerYes;
  if (key == 'C') return kAnswerCancel;
  return kAnswerNo;
}

constexpr size_t kNumberChars = 12;

// Reports every character up to the end or the first white space that the
// digit test refuses; the conversion itself is not stopped.
void ReportBadDigits(const char* p, bool (*is_digit)(unsigned char), const char* format) {
  for (; *p != '\0' && !IsWhite(static_cast<unsigned char>(*p)); ++p) {
    if (!is_digit(static_cast<unsigned char>(*p))) {
      char message[64];
      std::snprintf(message, sizeof message, format, *p);
      msg_box(message);
    }
  }
}

// The value as the C library reads it, before the caller's truncation.
long long ConvertWide(const char* text) {
  char buf[kNumberChars + 1];
  std::strncpy(buf, text ? text : "", kNumberChars);
  buf[kNumberChars] = '\0';
  if (buf[0] == '$') {
    ReportBadDigits(buf + 1, IsHexDigit, "Error: Invalid hexadecimal digit %c.");
    return static_cast<long long>(std::strtoull(buf + 1, nullptr, 16));
  }
  ReportBadDigits(buf, IsDigit, "Error: Invalid decimal digit %c.");
  return std::strtoll(buf, nullptr, 10);
}

// Splits a path at its last '/' or ':' (at an index above 0): dir gets what
// is before it; of the rest (which starts with that separator) base gets at
// most 8 characters before the last '.', ext what follows that '.'.
void split_path(const std::string& path, std::string* dir, std::string* base, std::string* ext) {
  size_t cut = 0;
  for (size_t i = path.size(); i-- > 1;) {
    if (path[i] == '/' || path[i] == ':') {
      cut = i;
      break;
    }
  }
  *dir = path.substr(0, cut);
  std::string rest = path.substr(cut);
  size_t dot = rest.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    *ext = rest.substr(dot + 1);
    *base = rest.substr(0, dot < 8 ? dot : 8);
  } else {
    ext->clear();
    *base = rest;
  }
}

// Writes a name's base (without a leading '/'; a leading ':' stays), '.'
// and extension, upper-cased, from column col; returns the column after it.
// Column 71 is the last one a name may reach.
size_t PutHeaderName(char* out, size_t col, const char* name) {
  std::string dir, base, ext;
  split_path(name, &dir, &base, &ext);
  if (!base.empty() && base[0] == '/') {
    base.erase(0, 1);
  }
  std::string text = ext.empty() ? base : base + "." + ext;
  for (char c : text) {
    if (col >= kHeaderSize - 1) break;
    out[col++] = static_cast<char>(AsciiUpper(static_cast<unsigned char>(c)));
  }
  return col;
}

}  // namespace

int msg_box(const char* text) { return std::fprintf(stderr, "\n%s\n", text ? text : ""); }

short MsgBox(const char* text) {
  std::fprintf(stderr, "\n%s >", text ? text : "");
  std::fflush(stderr);
  return Answer(std::fgetc(stdin));
}

short Message_Box(const char* text, const char* caption, short /*type*/) {
  std::fprintf(stderr, "\n%s - %s >", caption ? caption : "", text ? text : "");
  std::fflush(stderr);
  return Answer(std::fgetc(stdin));
}

short convert_number(const char* text) {
  return static_cast<short>(static_cast<uint16_t>(static_cast<unsigned long long>(ConvertWide(text))));
}

int32_t convert_lnumber(const char* text) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(ConvertWide(text))));
}

uint8_t hex_to_byte(const char* text) {
  if (text == nullptr) return 0;
  unsigned char a = static_cast<unsigned char>(text[0]);
  if (!IsHexDigit(a)) return 0;
  unsigned char b = static_cast<unsigned char>(text[1]);
  if (!IsHexDigit(b)) return 0;
  return static_cast<uint8_t>(HexValue(a) * 16 + HexValue(b));
}

char* set_pathsep(char* path, size_t size) {
  if (path == nullptr) return path;
  size_t n = strnlen(path, size);
  if (n + 1 >= size) return path;
  if (n == 0 || path[n - 1] != '/') {
    path[n] = '/';
    path[n + 1] = '\0';
  }
  return path;
}

char* SetExt(char* out, const char* name, const char* ext, size_t size) {
  if (out == nullptr || size == 0) return out;
  if (name == nullptr) name = "";
  if (ext == nullptr) ext = "";
  // Only the file-name part may hold the extension: "dir.x/name" has none.
  std::string result = name;
  size_t file_part = static_cast<size_t>(GetFileName(name) - name);
  size_t dot = result.rfind('.');
  bool replaced = dot != std::string::npos && dot >= file_part;
  size_t at = replaced ? dot : result.size();
  result.replace(at, std::string::npos, ext);
  size_t n = result.size() < size - 1 ? result.size() : size - 1;
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return replaced ? out + (at < n ? at : n) : out;
}

char* GetFileName(const char* path) {
  if (path == nullptr) return nullptr;
  const char* cut = std::strrchr(path, '/');
  if (cut == nullptr) cut = std::strrchr(path, ':');
  return const_cast<char*>(cut ? cut + 1 : path);
}

char* GetExt(const char* path) {
  if (path == nullptr) return nullptr;
  return std::strrchr(GetFileName(path), '.');
}

short HasWildCards(const char* text) {
  if (text == nullptr) return 0;
  return std::strpbrk(text, "*?") != nullptr ? 1 : 0;
}

char* init_header(char* out, const char* first, const char* second) {
  std::memset(out, ' ', kHeaderSize - 1);
  out[kHeaderSize - 1] = '\0';
  size_t col = 0;
  if (first != nullptr) col = PutHeaderName(out, col, first);
  if (second != nullptr && col < kHeaderSize - 1) {
    col = PutHeaderName(out, col + 1, second);
  }
  // asctime form without the weekday: "Mmm dd hh:mm:ss yyyy\n", ending at
  // the last column.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  char stamp[32];
  if (localtime_r(&now, &local) != nullptr && asctime_r(&local, stamp) != nullptr) {
    const char* tail = stamp + 4;
    size_t n = std::strlen(tail);
    if (n <= kHeaderSize - 1) {
      std::memcpy(out + (kHeaderSize - 1 - n), tail, n);
    }
  }
  return out;
}

short isflex(const char* word, short length, const char* ending) {
  if (word == nullptr || ending == nullptr || length <= 0) return 0;
  return qx::EndingLength(word, strnlen(word, static_cast<size_t>(length)), ending);
}

short isiflex(const char* word, short length, const char* ending) {
  if (word == nullptr || ending == nullptr || length <= 0) return 0;
  size_t len = strnlen(word, static_cast<size_t>(length));
  size_t n = std::strlen(ending);
  if (n == 0 || n > len) return 0;
  const char* p = word + len - n;
  for (size_t i = 0; i < n; ++i) {
    if (AsciiUpper(static_cast<unsigned char>(p[i])) != AsciiUpper(static_cast<unsigned char>(ending[i]))) {
      return 0;
    }
  }
  return static_cast<short>(n);
}

char* insfst(char* text, const char* prefix, size_t size) {
  if (text == nullptr || prefix == nullptr || size == 0) return text;
  std::string joined = std::string(prefix) + text;
  size_t n = joined.size() < size - 1 ? joined.size() : size - 1;
  std::memcpy(text, joined.data(), n);
  text[n] = '\0';
  return text;
}

char* strcatrn(char* text, const char* addition, size_t size) {
  if (text == nullptr) return text;
  size_t at = strnlen(text, size);
  if (at >= size) return text + at;  // not terminated within size: leave it
  char* out = text + at;
  char* last = text + size - 1;  // room for the terminator
  for (const char* p = addition ? addition : ""; *p != '\0'; ++p) {
    if (*p == '\r') {
      if (p[1] != '\n') continue;  // a lone CR is dropped
      ++p;                         // CR LF: written below as CR LF
    }
    if (*p == '\n') {
      if (last - out < 2) break;  // a line end is never written half
      *out++ = '\r';
      *out++ = '\n';
      continue;
    }
    if (out >= last) break;
    *out++ = *p;
  }
  *out = '\0';
  return out;
}
