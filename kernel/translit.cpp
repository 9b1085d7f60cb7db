#include "kernel/translit.h"

#include <cstring>
#include <initializer_list>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/translit_tables.h"

using namespace qx::text;

namespace {

// One output piece of a letter rule and the input characters it consumes.
struct Piece {
  char text[6] = {};
  short length = 0;
  short consumed = 1;
};

Piece Emit(short consumed, std::initializer_list<char> chars) {
  Piece piece;
  piece.consumed = consumed;
  for (char c : chars) piece.text[piece.length++] = c;
  return piece;
}

Piece Emit(short consumed, const char* text) {
  Piece piece;
  piece.consumed = consumed;
  for (; *text != '\0'; ++text) piece.text[piece.length++] = *text;
  return piece;
}

unsigned char Lower(unsigned char c) { return static_cast<unsigned char>(ascii_tolower(c)); }

// A vowel of the rules: aeiouy in either case, and the end of the word.
bool Vowel(unsigned char c) { return isvowel(c) != 0; }
bool Ends(unsigned char c) { return c == 0 || ascii_isspace(c); }
bool IsEorY(unsigned char c) { return c == 'e' || c == 'E' || c == 'y' || c == 'Y'; }

// The word seen from one position. Characters past the terminator read as
// NUL, so no rule ever looks beyond the end of the text.
class Cursor {
 public:
  Cursor(const unsigned char* text, size_t p) : text_(text), p_(p) {}

  // The character k places after the current one (k >= 0).
  unsigned char At(size_t k) const {
    for (size_t i = 0; i < k; ++i)
      if (text_[p_ + i] == 0) return 0;
    return text_[p_ + k];
  }
  unsigned char Previous() const { return p_ > 0 ? text_[p_ - 1] : 0; }
  size_t Position() const { return p_; }

  // The text from k places after the current character begins with
  // `pattern`, compared without regard to case.
  bool Follows(size_t k, const char* pattern) const {
    for (size_t i = 0; pattern[i] != '\0'; ++i)
      if (Lower(At(k + i)) != static_cast<unsigned char>(pattern[i])) return false;
    return true;
  }
  bool AfterC(const char* pattern) const { return Follows(1, pattern); }

 private:
  const unsigned char* text_;
  size_t p_;
};

Piece RuleA(const Cursor& w, unsigned char n, unsigned char m) {
  if (n == 'u' || n == 'w') return Emit(2, {ru::o});
  if (n == 'i') return Emit(2, {ru::e, Lower(m) == 'r' ? ru::a : ru::j});
  if (n == 'l' && !Vowel(m)) {
    // M is taken as it stands here: an upper-case K or L gives the plain a.
    if (m == 'k') return Emit(2, {ru::o, ru::k});
    if (m == 'l') return Emit(2, {ru::o, ru::l});
    return Emit(1, {ru::a});
  }
  if (n == 'y') return Emit(2, {ru::e, ru::j});
  if (!Vowel(n) && IsEorY(m)) return Emit(1, {ru::e, ru::j});
  if (w.AfterC("ble")) return Emit(2, {ru::e, ru::j, ru::b});
  return Emit(1, {ru::a});
}

Piece RuleC(const Cursor& w, unsigned char n) {
  if (n == 'h') return Emit(2, {ru::ch});
  if (n == 'e' || n == 'i' || n == 'y') return Emit(1, {ru::s});
  // Never reached after "N is i" above; kept in this order on purpose.
  if (w.AfterC("ion")) return Emit(4, "ion");
  if (w.AfterC("ial")) return Emit(4, "ial");
  if (w.Position() >= 1 && w.AfterC("ian")) return Emit(4, "ian");
  if (w.AfterC("ious")) return Emit(5, "ious");
  return Emit(n == 'k' ? 2 : 1, {ru::k});
}

Piece RuleE(const Cursor& w, unsigned char n, unsigned char m) {
  size_t p = w.Position();
  if (n == 'u' || n == 'w') return p != 0 ? Emit(2, {ru::soft, ru::yu}) : Emit(2, {ru::yu});
  if (n == 'a' || n == 'e') return Lower(m) == 'r' ? Emit(2, {ru::i, ru::a}) : Emit(2, {ru::i});
  if (n == 'i') return Emit(2, {ru::e, Lower(m) == 'r' ? ru::a : ru::j});
  if (n == 'y') return Emit(2, {ru::e, ru::j});
  if (!Vowel(n) && IsEorY(m)) return Emit(1, {ru::i});
  if (p >= 3 && !Vowel(w.Previous()) && Ends(w.At(1))) return Emit(1, "");
  if (p >= 3 && (w.At(1) == 's' || w.At(1) == 'S') && Ends(w.At(2))) return Emit(2, {ru::z});
  return Emit(1, {ru::e});
}

Piece RuleO(const Cursor& w, unsigned char n, unsigned char m) {
  if (n == 'o') return Lower(m) == 'r' ? Emit(2, {ru::u, ru::a}) : Emit(2, {ru::u});
  if (n == 'a') return Lower(m) == 'r' ? Emit(2, {ru::o}) : Emit(2, {ru::o, ru::u});
  // Follows(2, ...) reads NUL past the end, so a final 'o' never matches.
  if (n == 'e' || (n != 0 && w.Follows(2, "ld"))) return Emit(2, {ru::o, ru::u});
  if (n == 'u') {
    if (w.Follows(2, "ght")) return Emit(1, {ru::o});
    return Lower(m) == 'r' ? Emit(2, {ru::a, ru::a}) : Emit(2, {ru::a, ru::u});
  }
  if (!Vowel(n) && IsEorY(m)) return Emit(1, {ru::o, ru::u});
  return Emit(1, {ru::o});
}

Piece RuleS(const Cursor& w, unsigned char n) {
  if (n == 'h') return Emit(2, "h");
  if (w.AfterC("tion")) return Emit(5, "tion");
  if (w.AfterC("sion")) return Emit(5, "sion");
  if (w.AfterC("ion")) {
    bool after_vowel = w.Position() >= 1 && Vowel(w.Previous());
    return Emit(4, {after_vowel ? 'j' : 'h', ru::n});
  }
  return Emit(1, {ru::s});
}

Piece RuleT(const Cursor& w, unsigned char n, unsigned char m) {
  if (n == 'h') {
    bool m_is_e = m == 'e' || m == 'E';
    if (w.Position() == 0 && m_is_e && Ends(w.At(3))) return Emit(3, "");  // the word "the"
    if (Ends(m)) return Emit(2, {ru::t});
    if (w.Position() >= 1 && Vowel(w.Previous()) && m_is_e) return Emit(3, {ru::z, ru::e});
    return Emit(2, {ru::t});
  }
  if (w.AfterC("ch")) return Emit(3, "c");
  if (w.AfterC("ion")) return Emit(4, "ion");
  return Emit(1, {ru::t});
}

Piece RuleW(unsigned char n, unsigned char m) {
  if (n == 'r') return Emit(2, {ru::r});
  if (n == 'a') return Emit(2, {ru::u, ru::o});
  if (n == 'h') return Emit(2, {Lower(m) == 'o' ? ru::h : ru::u});
  return Emit(1, {ru::u});
}

// The letter rule at the cursor: the first matching rule of the letter.
Piece LetterRule(const Cursor& w) {
  unsigned char raw = w.At(0);
  unsigned char c = Lower(raw);
  if (c < 'a' || c > 'z') return Emit(1, {static_cast<char>(raw)});
  if (kEnBaseLetters[c - 'a'] != 0) return Emit(1, {kEnBaseLetters[c - 'a']});
  unsigned char n = Lower(w.At(1));
  unsigned char m = w.At(2);
  switch (c) {
    case 'a':
      return RuleA(w, n, m);
    case 'c':
      return RuleC(w, n);
    case 'd':
      return w.AfterC("ge") ? Emit(3, "ge") : Emit(1, {ru::d});
    case 'e':
      return RuleE(w, n, m);
    case 'g':
      if (n == 'e' || n == 'i' || n == 'y') return Emit(2, "ge");
      if (n == 'h') return Emit(1, "");
      return Emit(1, {ru::g});
    case 'i':
      if (!Vowel(n) && IsEorY(m)) return Emit(1, {ru::a, ru::j});
      if (w.AfterC("ld") || w.AfterC("nd")) return Emit(1, {ru::a, ru::j});
      return Emit(1, {ru::i});
    case 'j':
      return Emit(1, "ge");
    case 'k':
      return n == 'n' ? Emit(2, {ru::n}) : Emit(1, {ru::k});
    case 'o':
      return RuleO(w, n, m);
    case 'p':
      return n == 'h' ? Emit(2, {ru::f}) : Emit(1, {ru::p});
    case 'r':
      return w.AfterC("ui") ? Emit(3, {ru::r, 'u'}) : Emit(1, {ru::r});
    case 's':
      return RuleS(w, n);
    case 't':
      return RuleT(w, n, m);
    case 'u':
      return (!Vowel(n) && IsEorY(m)) ? Emit(1, {ru::soft, ru::u}) : Emit(1, {ru::u});
    case 'w':
      return RuleW(n, m);
    case 'x':
      if (w.AfterC("ion")) return Emit(4, "ion");
      if (w.AfterC("ious")) return Emit(5, "ious");
      return Emit(1, "ks");
    case 'y':
      // The end of the word is a vowel to isvowel but has no Russian vowel:
      // a final y is the else-branch and consumes only itself.
      if (n != 0 && Vowel(n)) return Emit(2, {ru::j, kRuVowelsOfEn[isvowel(n) - 1]});
      return Emit(1, {ru::i});
  }
  return Emit(1, {static_cast<char>(raw)});
}

// Bounded append of `text` (length bytes); false when it does not fit whole
// with room left for the NUL.
bool Append(char* out, size_t& used, size_t capacity, const char* text, size_t length) {
  if (used + length >= capacity) return false;
  std::memcpy(out + used, text, length);
  used += length;
  return true;
}

// Language-guess counts. With no code or a Russian direction code only ASCII
// letters count as Latin, otherwise the Latin OEM letters too; the Russian
// range is tested first, so accented letters that share it count as Russian.
struct LetterCounts {
  int latin = 0;
  int russian = 0;
  short Russian() const { return static_cast<short>(russian < 32767 ? russian : 32767); }
};

void Count(unsigned char c, bool oem_latin, LetterCounts& counts) {
  if (isruoemalpha(c))
    ++counts.russian;
  else if (oem_latin ? isoemalpha(c) : ascii_isalpha(c))
    ++counts.latin;
}

bool OemLatinCounts(const char* code) {
  return code != nullptr && std::strcmp(code, "ENRU") != 0 && std::strcmp(code, "RUEN") != 0;
}

char* Swap(char* text, const char* from, const char* to, size_t keys) {
  if (text == nullptr) return nullptr;
  for (; *text != '\0'; ++text) {
    const void* at = std::memchr(from, *text, keys);
    if (at != nullptr) *text = to[static_cast<const char*>(at) - from];
  }
  return text;
}

char* SwapLookAlikes(char* text, char stop, const char* from_lower, const char* to_lower,
                     const char* from_upper, const char* to_upper) {
  if (text == nullptr) return nullptr;
  for (; *text != '\0' && (stop == '\0' || *text != stop); ++text) {
    if (const void* at = std::memchr(from_lower, *text, kLookAlikes))
      *text = to_lower[static_cast<const char*>(at) - from_lower];
    else if (const void* up = std::memchr(from_upper, *text, kLookAlikes))
      *text = to_upper[static_cast<const char*>(up) - from_upper];
  }
  return text;
}

}  // namespace

char* xliterate(char* out, const char* word, short keep_case, size_t capacity) {
  if (out == nullptr || word == nullptr || *word == '\0' || capacity == 0) return out;
  const unsigned char* text = reinterpret_cast<const unsigned char*>(word);
  size_t used = 0;
  size_t p = 0;
  while (text[p] != '\0') {
    Cursor cursor(text, p);
    Piece piece = LetterRule(cursor);
    if (keep_case && ascii_isupper(text[p]) && piece.length > 0) {
      piece.text[0] = static_cast<char>(toruoemupper(static_cast<unsigned char>(piece.text[0])));
      if (ascii_isupper(cursor.At(1)))
        for (short i = 1; i < piece.length; ++i)
          piece.text[i] = static_cast<char>(toruoemupper(static_cast<unsigned char>(piece.text[i])));
    }
    if (!Append(out, used, capacity, piece.text, piece.length)) break;
    // A rule consumes only characters it has seen, never the terminator.
    for (short i = 0; i < piece.consumed && text[p] != '\0'; ++i) ++p;
  }
  out[used] = '\0';
  return out + used;
}

char* strlatx(const char* src, char* dst, size_t capacity) {
  if (dst == nullptr || capacity == 0) return dst;
  size_t used = 0;
  for (const unsigned char* s = reinterpret_cast<const unsigned char*>(src); s != nullptr && *s != '\0';
       ++s) {
    char c = static_cast<char>(*s);
    if (ascii_isalpha(*s)) {
      if (!Append(dst, used, capacity, &c, 1)) break;
      continue;
    }
    if (isruoemlower(*s)) c = static_cast<char>(toruoemupper(*s));
    const LatinForm* form = nullptr;
    for (const LatinForm& f : kLatinFormTable)
      if (f.from == c) form = &f;
    if (form != nullptr && !Append(dst, used, capacity, form->to, std::strlen(form->to))) break;
  }
  dst[used] = '\0';
  return dst + used;
}

char* strlatcase(char* text) { return Swap(text, kRuLayout, kLatLayout, kLayoutKeys); }
char* strruscase(char* text) { return Swap(text, kLatLayout, kRuLayout, kLayoutKeys); }

char* strlat(char* text, char stop) {
  return SwapLookAlikes(text, stop, kRuLookAlikeLower, kLatLookAlikeLower, kRuLookAlikeUpper,
                        kLatLookAlikeUpper);
}

char* strrus(char* text, char stop) {
  return SwapLookAlikes(text, stop, kLatLookAlikeLower, kRuLookAlikeLower, kLatLookAlikeUpper,
                        kRuLookAlikeUpper);
}

short qx_word_is_rus_language(const char* word, const char* code) {
  if (word == nullptr) return -1;
  bool oem_latin = OemLatinCounts(code);
  LetterCounts counts;
  for (const unsigned char* s = reinterpret_cast<const unsigned char*>(word); *s != '\0'; ++s) {
    if (std::strchr("' &/*-.;", *s) != nullptr) continue;
    Count(*s, oem_latin, counts);
  }
  if (counts.latin > 0 && counts.latin >= counts.russian) return 0;
  if (counts.russian > 0) return counts.Russian();
  return -1;
}

short qx_codr_is_buf_ru_language(const char* text, int length, const char* code) {
  if (text == nullptr) return -1;
  bool oem_latin = OemLatinCounts(code);
  LetterCounts counts;
  // At most `length` characters, and never past the terminator.
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  for (int i = 0; i < length && s[i] != '\0'; ++i) Count(s[i], oem_latin, counts);
  if (counts.latin == counts.russian) return -1;
  if (counts.latin > counts.russian) return 0;
  return counts.Russian();
}
