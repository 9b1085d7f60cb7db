#include "kernel/gram.h"

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/gram_tables.h"

namespace qx::gram {
namespace {

using uchar = unsigned char;

bool IsCodeEnd(uchar c) { return c == 0 || c == ']' || c == '\\'; }

// The first and last byte of a verb's governed-case run (CP866 capital Ve .. Te).
constexpr uchar kCaseRunFirst = 0x82;
constexpr uchar kCaseRunLast = 0x92;
bool InCaseRun(uchar c) { return c >= kCaseRunFirst && c <= kCaseRunLast; }

constexpr uint32_t kHashShift = 8;
constexpr uint32_t kHashMask = 0x7Fu << kHashShift;
constexpr uint32_t kBareHashNumber = 126;
constexpr uint32_t kGovernedMask = 0x3F;
constexpr uint32_t kGovernedShift2 = 24;
constexpr uint32_t kAmpLetterShift = 15;
constexpr uint32_t kAmpLetterMask = 0xFFu << kAmpLetterShift;
constexpr uint32_t kAmpNumberShift = 2;
constexpr uint32_t kAmpNumberMask = 0x1Fu << kAmpNumberShift;

struct ParseState {
  GRAM_RECORD* rec;
  bool dash = false;
};

void OrBits(GRAM_RECORD* rec, const std::array<GramBitSet, 3>& sets) {
  for (const GramBitSet& s : sets) rec->w[s.word] |= s.bits;
}

// Case value of a case letter inside a governed-case run; 0 for the other
// bytes of the run, which are skipped.
uint32_t GovernedCase(uchar c) {
  switch (c) {
    case 0x82:
      return 8;
    case 0x90:
      return 2;
    case 0x92:
      return 16;
    default:
      return 0;
  }
}

// p points at the 'C'. Returns the position after what was consumed.
const uchar* ParseGovernedCases(const uchar* p, GRAM_RECORD* rec) {
  const uchar* q = p + 1;
  if (!InCaseRun(*q)) return q;  // 'C' alone has no effect in a verb
  // The record may sit unaligned inside a word record: no references to its words.
  uint32_t w7 = rec->w[7];
  for (; InCaseRun(*q); ++q) {
    if (uint32_t v = GovernedCase(*q)) w7 = (w7 & ~kGovernedMask) | v;
  }
  if (*q == ':') {
    for (++q; InCaseRun(*q); ++q) {
      if (uint32_t v = GovernedCase(*q)) {
        w7 = (w7 & ~(kGovernedMask << kGovernedShift2)) | (v << kGovernedShift2);
      }
    }
  }
  rec->w[7] = w7;
  return q;
}

// p points at the '#'. All digits are consumed; the number is kept modulo
// 128 while reading, so a long run cannot overflow.
const uchar* ParseHashNumber(const uchar* p, GRAM_RECORD* rec) {
  const uchar* q = p + 1;
  uint32_t n = kBareHashNumber;
  if (IsDigit(*q)) {
    n = 0;
    for (; IsDigit(*q); ++q) n = (n * 10 + (*q - '0')) % 128;
  }
  rec->w[7] = (rec->w[7] & ~kHashMask) | (n << kHashShift);
  return q;
}

// p points after the '&'. Only characters that are present are consumed:
// the parser stops at the end of the code whatever follows the '&'.
const uchar* ParseAmpersand(const uchar* p, GRAM_RECORD* rec, char* label) {
  if (qx::text::ascii_isalpha(*p)) {
    if (label != nullptr) label[0] = static_cast<char>(*p);
    ++p;
    if (IsDigit(*p)) {
      if (label != nullptr) label[1] = static_cast<char>(*p);
      ++p;
    }
    return p;
  }
  if (*p != 0 && isruoemlower(*p)) {
    rec->w[9] = (rec->w[9] & ~kAmpLetterMask) | (static_cast<uint32_t>(*p) << kAmpLetterShift);
    ++p;
  }
  switch (*p) {
    case 0x90:
      rec->w[9] |= 1u << 29;
      ++p;
      break;
    case 0x82:
      rec->w[9] |= 1u << 31;
      ++p;
      break;
    case 0x92:
      rec->w[10] |= 1u;
      ++p;
      break;
    default:
      break;
  }
  if (IsDigit(*p)) {
    uint32_t n = 0;
    for (; IsDigit(*p); ++p) n = (n * 10 + (*p - '0')) % 32;
    rec->w[10] = (rec->w[10] & ~kAmpNumberMask) | (n << kAmpNumberShift);
  }
  return p;
}

// One character looked up in the tables of the current group; p points at
// it. Returns the position after what was consumed.
const uchar* ApplyGroupChar(const uchar* p, GramGroup group, ParseState& st) {
  GRAM_RECORD* rec = st.rec;
  if (group == kGroupNone) return p + 1;
  if (const GroupCodeChar* gc = FindGroupCodeChar(*p)) {
    const GroupEffect& e = gc->effect[group];
    switch (e.action) {
      case GroupAction::kNone:
        break;
      case GroupAction::kSetBits:
        OrBits(rec, e.set);
        break;
      case GroupAction::kDashed:
        if (st.dash) {
          OrBits(rec, e.dash_set);
          st.dash = false;
        } else {
          OrBits(rec, e.set);
        }
        break;
      case GroupAction::kCaseAdd:
        rec->w[6] |= e.set[0].bits << kCaseShift;
        break;
      case GroupAction::kCaseSet:
        rec->w[6] = (rec->w[6] & ~kCaseMask) | (e.set[0].bits << kCaseShift);
        break;
      case GroupAction::kHashNumber:
        return ParseHashNumber(p, rec);
      case GroupAction::kGovernedCases:
        return ParseGovernedCases(p, rec);
    }
    return p + 1;
  }
  if (const GramCodeChar* fc = FindFixedCodeChar(*p)) {
    if (fc->groups & (1u << group)) rec->w[fc->word] = (rec->w[fc->word] & ~fc->clears) | fc->bit;
  }
  return p + 1;
}

}  // namespace

const char* ParseSemantics(const char* text, uint32_t* sem) {
  const uchar* p = reinterpret_cast<const uchar*>(text);
  for (; !IsCodeEnd(*p); ++p) {
    for (const SemanticLetter& s : kSemanticLetters) {
      if (s.ch == *p) {
        if (sem != nullptr) *sem |= s.bit;
        break;
      }
    }
  }
  return reinterpret_cast<const char*>(p);
}

const char* ParseGramCode(const char* text, unsigned char* out_letter, GRAM_RECORD* record, uint32_t* sem,
                          int letter, char* label) {
  if (text == nullptr) return nullptr;
  GRAM_RECORD scratch;
  if (record == nullptr) scratch = GRAM_RECORD{};
  ParseState st{record != nullptr ? record : &scratch};
  uchar cur = static_cast<uchar>(letter);
  GramGroup group = GramGroupOf(cur);
  const uchar* p = reinterpret_cast<const uchar*>(text);
  while (!IsCodeEnd(*p)) {
    switch (*p) {
      case '$':
        st.rec->w[0] |= kCodeDollarBit;
        ++p;
        break;
      case '.':
        st.rec->w[0] |= kCodeDotBit;
        ++p;
        break;
      case kSoundAgainstSpellingChar:
        st.rec->w[0] |= kSoundAgainstSpellingBit;
        ++p;
        break;
      case '-':
        st.dash = true;
        ++p;
        break;
      case '%':
        // The semantic letters run to the end of the code.
        p = reinterpret_cast<const uchar*>(ParseSemantics(reinterpret_cast<const char*>(p + 1), sem));
        goto done;
      case '=':
        // A letter must follow; "=" at the end of the code switches nothing.
        ++p;
        if (!IsCodeEnd(*p)) {
          cur = *p;
          group = GramGroupOf(cur);
          ++p;
        }
        break;
      case '|':
        return reinterpret_cast<const char*>(p);
      case '&':
        p = ParseAmpersand(p + 1, st.rec, label);
        break;
      default:
        if (out_letter != nullptr) *out_letter = cur;
        p = ApplyGroupChar(p, group, st);
        break;
    }
  }
done:
  if (*p != 0) ++p;
  return reinterpret_cast<const char*>(p);
}

}  // namespace qx::gram

const char* get_rgramc(const char* text, unsigned char* out_letter, GRAM_RECORD* record, uint32_t* sem,
                       int letter, char* label) {
  return qx::gram::ParseGramCode(text, out_letter, record, sem, letter, label);
}

const char* get_semantics(const char* text, uint32_t* sem) {
  if (text == nullptr) return nullptr;
  return qx::gram::ParseSemantics(text, sem);
}
