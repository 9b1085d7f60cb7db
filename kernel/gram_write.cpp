/*
 * Turns a grammar record back into its notation text and also formats debug dumps of word queues.
 * The text is built in this order: the prefix characters, the group's code characters, the '#'
 * number for adjectives, the case letters, the governed cases for verbs, the '&' parts and the
 * semantic letters. All output goes through a bounded writer that keeps the last byte for the
 * terminator. WriterFor builds each group's writer table once, from the parser's tables.
 * WriteGramCode walks that table against a working copy of the record, clearing written bits so
 * that later entries cannot write them again.
 */
#include "kernel/gram_write.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/gram_tables.h"
#include "kernel/queue.h"
#include "kernel/word.h"

namespace qx::gram {
namespace {

constexpr uint32_t kHashShift = 8;
constexpr uint32_t kBareHashNumber = 126;
constexpr uint32_t kGovernedShift2 = 24;

// Output bounded by a capacity; the last byte is kept for the terminator.
class Out {
 public:
  // end_ stops one byte short of the capacity, so Terminate always has a byte left; with a
  // capacity of 0, end_ equals p_ and Put writes nothing.
  Out(char* p, size_t cap) : p_(p), end_(p + (cap > 0 ? cap - 1 : 0)) {}
  void Put(unsigned char c) {
    // Bytes beyond the capacity are dropped silently, so long output is cut rather than overrun.
    if (p_ < end_) *p_++ = static_cast<char>(c);
  }
  void Put(const char* s) {
    for (; *s != 0; ++s) Put(static_cast<unsigned char>(*s));
  }
  void Number(uint32_t n) {
    // Twelve bytes hold the ten decimal digits of the largest uint32_t plus the terminator.
    char digits[12];
    std::snprintf(digits, sizeof digits, "%u", n);
    Put(digits);
  }
  char* Terminate() {
    *p_ = 0;
    return p_;
  }

 private:
  char* p_;
  char* end_;
};

// One entry of a group's writer table: the characters written when the
// record holds the bits (all of them, or any of them for a character that
// also clears its opposite bit). The bits are cleared once written.
struct WriterEntry {
  char text[3];
  std::array<GramBitSet, 3> bits;
  bool any;
};

// Dashed letters, group letters and fixed characters of one group.
constexpr size_t kMaxWriterEntries = 2 * kGroupCodeCharCount + kFixedCodeCharCount;

struct WriterTable {
  std::array<WriterEntry, kMaxWriterEntries> entries;
  size_t count = 0;
  // snprintf cuts text to the two characters that fit before the terminator.
  void Add(const char* text, const std::array<GramBitSet, 3>& bits, bool any) {
    WriterEntry& e = entries[count++];
    std::snprintf(e.text, sizeof e.text, "%s", text);
    e.bits = bits;
    e.any = any;
  }
};

// An all-bits entry needs every non-empty set fully present in rem; an any entry needs one shared
// bit in any set. For example, with set bits 0x6 and rem holding 0x2, an all-bits entry fails and
// an any entry matches. Empty sets are skipped.
bool Matches(const GRAM_RECORD& rem, const WriterEntry& e) {
  bool any_set = false;
  for (const GramBitSet& s : e.bits) {
    if (s.bits == 0) continue;
    uint32_t have = rem.w[s.word] & s.bits;
    if (e.any) {
      any_set |= have != 0;
    } else if (have != s.bits) {
      return false;
    }
  }
  return e.any ? any_set : true;
}

// The opposite bit of an any entry is cleared too, so neither bit can write a second character.
void Clear(GRAM_RECORD& rem, const WriterEntry& e) {
  for (const GramBitSet& s : e.bits) rem.w[s.word] &= ~s.bits;
}

// The writer table of a group is the inverse of the parser's: entries that
// set several bits come first, so a record parsed from one character is
// written back as that character.
WriterTable BuildWriter(GramGroup g) {
  WriterTable out;
  // The dashed pass runs before the plain letters, so a record holding a dashed entry's bits gets
  // "-x" and those bits are gone before single letters are tried.
  for (const GroupCodeChar& gc : kGroupCodeChars) {
    const GroupEffect& e = gc.effect[g];
    const char dashed[3] = {'-', static_cast<char>(gc.ch), 0};
    if (e.action == GroupAction::kDashed) out.Add(dashed, e.dash_set, false);
  }
  for (const GroupCodeChar& gc : kGroupCodeChars) {
    const GroupEffect& e = gc.effect[g];
    const char single[2] = {static_cast<char>(gc.ch), 0};
    if (e.action == GroupAction::kDashed || e.action == GroupAction::kSetBits) out.Add(single, e.set, false);
  }
  for (const GramCodeChar& fc : kFixedCodeChars) {
    // A fixed character enters only the tables of the groups whose bit is set in fc.groups.
    if (!(fc.groups & (1u << g))) continue;
    const char single[2] = {static_cast<char>(fc.ch), 0};
    // One set holds the character's bit together with the bits it clears; a character that clears
    // something becomes an any entry.
    out.Add(single, {{{fc.word, fc.bit | fc.clears}}}, fc.clears != 0);
  }
  return out;
}

const WriterTable& WriterFor(GramGroup g) {
  // All group tables are built together on the first call; the function-local static makes that
  // initialisation happen once, even across threads.
  static const std::array<WriterTable, kGroupCount> tables = [] {
    std::array<WriterTable, kGroupCount> t;
    for (int g = 0; g < kGroupCount; ++g) t[g] = BuildWriter(static_cast<GramGroup>(g));
    return t;
  }();
  return tables[g];
}

// The writer's groups: the parser's, and the case letters 0x84 (noun) and
// 0x8F (adjective).
GramGroup WriterGroupOf(unsigned char letter) {
  if (letter == 0x84) return kGroupN;
  if (letter == 0x8F) return kGroupA;
  return GramGroupOf(letter);
}

unsigned char GovernedLetter(uint32_t v) {
  switch (v) {
    case 8:
      return 0x82;
    case 2:
      return 0x90;
    case 16:
      return 0x92;
    default:
      return 0;
  }
}

void WriteAmpersand(const GRAM_RECORD& r, Out& out) {
  // The lower letter is bits 15 to 22 of w[9] and the number is bits 2 to 6 of w[10], so 0 to 31;
  // for example, w[10] = 0x14 gives (0x14 >> 2) & 0x1F = 5.
  unsigned char lower = static_cast<unsigned char>((r.w[9] >> 15) & 0xFF);
  uint32_t number = (r.w[10] >> 2) & 0x1F;
  unsigned char capitals[3] = {};
  int n = 0;
  if (r.w[9] & (1u << 29)) capitals[n++] = 0x90;
  if (r.w[9] & (1u << 31)) capitals[n++] = 0x82;
  if (r.w[10] & 1u) capitals[n++] = 0x92;
  // A record with none of these fields writes no '&' at all.
  if (lower == 0 && n == 0 && number == 0) return;
  out.Put('&');
  if (lower != 0) out.Put(lower);
  // The first capital shares the first part, between the lower letter and the number.
  if (n > 0) out.Put(capitals[0]);
  if (number != 0) out.Number(number);
  // One '&' part holds one capital; further ones get parts of their own.
  for (int i = 1; i < n; ++i) {
    out.Put('&');
    out.Put(capitals[i]);
  }
}

}  // namespace

// A null record is written as an all-zero record, so only case and semantic output can still
// appear.
char* WriteGramCode(int letter, const GRAM_RECORD* record, const uint32_t* sem, char* buffer) {
  Out out(buffer, kGramNotationSize);
  GRAM_RECORD r = record != nullptr ? *record : GRAM_RECORD{};
  if (r.w[0] & kCodeDollarBit) out.Put('$');
  if (r.w[0] & kCodeDotBit) out.Put('.');
  if (r.w[0] & kSoundAgainstSpellingBit) out.Put(kSoundAgainstSpellingChar);
  GramGroup g = WriterGroupOf(static_cast<unsigned char>(letter));
  if (g != kGroupNone) {
    // Bits are cleared on the copy rem, because the later steps read r's w[7] for the '#' number
    // and the governed cases.
    GRAM_RECORD rem = r;
    const WriterTable& table = WriterFor(g);
    for (size_t i = 0; i < table.count; ++i) {
      const WriterEntry& e = table.entries[i];
      if (!Matches(rem, e)) continue;
      out.Put(e.text);
      Clear(rem, e);
    }
    // Digits would run on after the '#' number, so it comes after the letters.
    if (g == kGroupA) {
      // This is the 7-bit number at bits 8 to 14 of w[7]: 0x0500 gives 5 and writes "#5", 126
      // writes a bare '#', and 0 writes nothing.
      uint32_t hash = (r.w[7] >> kHashShift) & 0x7F;
      if (hash != 0) {
        out.Put('#');
        if (hash != kBareHashNumber) out.Number(hash);
      }
    }
  }
  char cases[8];
  // c_case writes at most six letters and no terminator, hence the 8-byte buffer and the next
  // line.
  char* end = c_case((r.w[6] & kCaseMask) >> kCaseShift, cases);
  *end = 0;
  out.Put(cases);
  // A governed-case run swallows case letters that follow it, so it comes
  // after them.
  if (g == kGroupV) {
    // The first governed case is the low 6 bits and the second is bits 24 to 29. The second is
    // written, after ':', only when a first exists; for example, 8 | (2 << 24) gives 'C', letter,
    // ':', letter.
    unsigned char first = GovernedLetter(r.w[7] & 0x3F);
    unsigned char second = GovernedLetter((r.w[7] >> kGovernedShift2) & 0x3F);
    if (first != 0) {
      out.Put('C');
      out.Put(first);
      if (second != 0) {
        out.Put(':');
        out.Put(second);
      }
    }
  }
  WriteAmpersand(r, out);
  // Sixteen bytes hold '%' and up to nine letters plus the terminator.
  char semantics[16];
  end = set_semantics(semantics, sem);
  *end = 0;
  out.Put(semantics);
  // Returns the terminator's position, not the buffer's start.
  return out.Terminate();
}

}  // namespace qx::gram

// Bits are tried from 2 upward, so the lowest set case wins; for example, 0x0C (dative and
// accusative) gives 2.
short x_case(uint32_t case_bits) {
  static constexpr uint32_t kBits[] = {2, 4, 8, 16, 32};
  for (short i = 0; i < 5; ++i) {
    if (case_bits & kBits[i]) return static_cast<short>(i + 1);
  }
  return 0;
}

char* c_case(uint32_t case_bits, char* out) {
  if (out == nullptr) return nullptr;
  for (const qx::gram::CaseLetter& c : qx::gram::kCaseLetters) {
    if (case_bits & c.case_bit) *out++ = static_cast<char>(c.ch);
  }
  return out;
}

char* set_semantics(char* out, const uint32_t* sem) {
  // A zero semantic word writes not even '%'.
  if (out == nullptr || sem == nullptr || *sem == 0) return out;
  *out++ = '%';
  for (const qx::gram::SemanticLetter& s : qx::gram::kSemanticWriteLetters) {
    if (*sem & s.bit) *out++ = static_cast<char>(s.ch);
  }
  return out;
}

char* set_crgram(int letter, const GRAM_RECORD* record, const uint32_t* sem, char* out) {
  if (out == nullptr) return nullptr;
  return qx::gram::WriteGramCode(letter, record, sem, out);
}

namespace {

// A zero byte passed to %c would put a terminator inside the line, so it is shown as '0'.
char OrZero(uint8_t c) { return c != 0 ? static_cast<char>(c) : '0'; }

}  // namespace

short wrque(QUE_HEAD* q) {
  if (q == nullptr) return 0;
  short lines = 0;
  for (QUE* n = q->head; n != nullptr; n = n->next) {
    in_word* w = wrd_from_que(n);
    // Only 'W' records are formatted and counted; other kinds are skipped.
    if (w->kind != 'W') continue;
    char rcode[kGramNotationSize] = "";
    char ecode[kGramNotationSize] = "";
    if (w->rgram_code != 0) set_crgram(w->rgram_code, &w->rgram, &w->sem, rcode);
    if (w->egram_code != 0) set_crgram(w->egram_code, &w->egram, &w->sem, ecode);
    // The record's fixed texts need not be terminated.
    char text[sizeof w->text + 1];
    char syntax[sizeof w->syntax + 1];
    // "%.*s" stops at the first zero byte or at the field's size, whichever comes first.
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof w->text), w->text);
    std::snprintf(syntax, sizeof syntax, "%.*s", static_cast<int>(sizeof w->syntax), w->syntax);
    // snprintf cuts an over-long line at 2048 bytes.
    char line[2048];
    std::snprintf(
        line, sizeof line,
        "\n%-12.12s %cS=%s|%c St%d C=%c|%c Tf%d G%d P%d N%d T%d M%02X C%02X V%d H%d #=%d\n\"%s\" \"%s\" "
        "R=%c[%s] E=%c[%s]",
        text, w->kind, syntax, w->prev_tag, w->status, OrZero(w->mark), OrZero(w->subcode), w->tf, w->gender,
        w->person, w->number, w->tense, w->verb_flags, w->case_bits, w->voice, w->h_flag, w->hash_num,
        w->tran != nullptr ? w->tran : "", w->text2 != nullptr ? w->text2 : "", OrZero(w->rgram_code), rcode,
        OrZero(w->egram_code), ecode);
    ++lines;
  }
  return lines;
}

short wrsegs(QUE_HEAD* q) {
  if (q == nullptr) return 0;
  short visited = 0;
  for (QUE* n = q->head; n != nullptr; n = n->next) {
    ++visited;
    // Only one level of members is walked; members' own lists are not.
    for (QUE* m = wrd_from_que(n)->members.head; m != nullptr; m = m->next) ++visited;
  }
  return visited;
}

short wnprintf(const char* format, ...) {
  if (format == nullptr) return 0;
  char buffer[512];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return 0;
  // vsnprintf returns the length it would have needed, so the count is clamped to the 511
  // characters actually kept; for example, a 600-character result gives 511.
  return static_cast<short>(n < static_cast<int>(sizeof buffer) ? n : static_cast<int>(sizeof buffer) - 1);
}
