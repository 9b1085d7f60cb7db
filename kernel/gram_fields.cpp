/*
 * Fills the grammatical fields of an in_word from dictionary grammar codes. The get_wgram entry
 * points parse one code, or two joined by '|', with get_rgramc into the word's egram and rgram
 * records, then call the matching set function, which copies bits of those records into number,
 * gender, person, case, tense and flag fields according to the grammar letter. The er_ and re_
 * sides share SetSharedLetter and SetVerbFields and differ in the other letters. SetTargetFields
 * handles the rgram record for both, with a reverse flag choosing which governed case is copied.
 * The _gt functions take a bracketed code the same way; otherwise they set a few fields from the
 * word's tag alone.
 */
#include "kernel/gram_fields.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kernel/charclass.h"
#include "kernel/gram.h"
#include "kernel/gram_tables.h"
#include "kernel/typed_text.h"
#include "kernel/utils.h"
#include "kernel/word.h"

namespace qx::gram {
namespace {

using uchar = unsigned char;

constexpr size_t kTranCap = sizeof(in_word::tran_buf);  // at most 254 characters
// Every strnlen on the word's text is bounded by this, so a text filling its whole field without a
// NUL is never read past.
constexpr short kTextCap = sizeof(in_word::text);

bool Bit(uint32_t word, int bit) { return (word >> bit) & 1u; }
// Fixed bit fields of the record. HashOf reads the seven bits from bit 8 of w7, the field
// ParseHashNumber writes, so a bare '#' in a code reads back as 126.
uint8_t CaseOf(const GRAM_RECORD& r) { return static_cast<uint8_t>((r.w[6] >> 15) & 0x3F); }
uint8_t PersonOf(const GRAM_RECORD& r) { return static_cast<uint8_t>((r.w[1] >> 8) & 0x3); }
uint8_t GenderOf(const GRAM_RECORD& r) { return static_cast<uint8_t>(r.w[1] & 0x3); }
int16_t HashOf(const GRAM_RECORD& r) { return static_cast<int16_t>((r.w[7] >> 8) & 0x7F); }

// Whether the word's text ends with the (non-empty) literal ending; the
// ending's length is known here, so the compare is a few instructions.
template <size_t N>
bool EndsWith(const in_word* w, const char (&ending)[N]) {
  static_assert(N > 1);
  constexpr size_t n = N - 1;
  // Example: "basis" has len 5; the ending "is" has n 2, so bytes 3 and 4 are compared. A text
  // shorter than the ending gives false without any compare.
  const size_t len = strnlen(w->text, kTextCap);
  return len >= n && std::memcmp(w->text + len - n, ending, n) == 0;
}

// The word's text, bounded by its field.
std::string_view TextOf(const in_word* w) { return {w->text, strnlen(w->text, kTextCap)}; }

// w1 bit 6 gives the singular, then w1 bit 7 the plural.
void NumberFromSP(in_word* w, const GRAM_RECORD& r) {
  // With both bits set the plural wins, since it is written last; with neither, number keeps its
  // earlier value.
  if (Bit(r.w[1], 6)) w->number = 0;
  if (Bit(r.w[1], 7)) w->number = 1;
}

void CaseDefaultAccusative(in_word* w) {
  if (w->case_bits == 0) w->case_bits = 8;
}

bool EqualsIgnoringCase(const char* a, const char* b) {
  // Only ASCII letters are folded. The loop stops at the shorter string, and the final test makes
  // "of" and "off" unequal.
  for (; *a != 0 && *b != 0; ++a, ++b) {
    if (qx::text::ascii_tolower(static_cast<uchar>(*a)) != qx::text::ascii_tolower(static_cast<uchar>(*b))) {
      return false;
    }
  }
  return *a == *b;
}

// A name takes a capital; any other noun loses the capital of a sentence
// start ("Dog" becomes "dog"), but a word typed in capitals keeps them all.
void SetFirstLetterCase(in_word* w, bool upper) {
  uchar c = static_cast<uchar>(w->text[0]);
  if (c == 0) return;
  // Behind a prefix split off the typed word ("Anti" of "Antisana") the
  // text's first letter stands inside that word: a name read there takes
  // no capital of its own.
  if (upper && w->prefix[0] != '\0') return;
  if (!upper && qx::text::TypedInCapitals(TextOf(w))) return;
  w->text[0] = static_cast<char>(upper ? tooemupper(c) : tooemlower(c));
}

// Preposition-like letters: the tense and case of the code; a 'P' with the
// "of" rule marks Tf.
void SetPrepositionFields(in_word* w, int letter, const GRAM_RECORD& r, bool of_rule) {
  // Only the egram direction passes of_rule as true. Tf is set when w8 bit 11 is clear and either
  // the text is "of" in any case or w8 bit 23 is set.
  if (of_rule && letter == 'P' && !Bit(r.w[8], 11) &&
      (EqualsIgnoringCase(w->text, "of") || Bit(r.w[8], 23))) {
    w->tf = 1;
  }
  if (Bit(r.w[6], 13)) w->tense = 2;
  w->case_bits = CaseOf(r);
}

void SetPronounFields(in_word* w, const GRAM_RECORD& r) {
  NumberFromSP(w, r);
  w->gender = GenderOf(r);
  w->person = PersonOf(r);
  w->case_bits = CaseOf(r);
  w->pron_flag = Bit(r.w[1], 10);
}

void SetNounPronounFields(in_word* w, const GRAM_RECORD& r) {
  NumberFromSP(w, r);
  w->gender = GenderOf(r);
  w->case_bits = CaseOf(r);
  if (Bit(r.w[6], 30)) w->tf = 1;
  // A code giving no person makes the word third person.
  w->person = PersonOf(r) != 0 ? PersonOf(r) : 3;
}

// The renamings of the verb letters 'h' and 'F'.
void RenameVerbLetter(in_word* w, int letter) {
  if (letter == 'h') {
    w->prev_tag = w->tag = 'V';
  } else if (letter == 'F') {
    w->subcode = 'n';
    w->prev_tag = w->tag = 'E';
  }
}

void SetEgramNoun(in_word* w, int letter, const GRAM_RECORD& r) {
  bool sing = Bit(r.w[1], 6), plur = Bit(r.w[1], 7);
  // A code marking both numbers gives number 2, a value the later branches may still overwrite.
  if (sing && plur) {
    w->number = 2;
  } else if (plur) {
    w->number = 1;
  }
  bool proper = Bit(r.w[4], 11);
  SetFirstLetterCase(w, proper);
  // The order matters: bit 31 forces the singular here, but a name, or the final "s" branch,
  // overwrites it below.
  if (Bit(r.w[8], 31)) w->number = 0;
  if (proper) {
    // A name is singular unless its code marks it plural ("the Alps",
    // "the Philippines").
    w->number = plur ? 1 : 0;
  } else if (EndsWith(w, "is") || EndsWith(w, "us") || EndsWith(w, "ss")) {
    // The endings are read in their exact letters: a word typed in capitals
    // shows none of them, so "FITNESS" and "BASIS" are not read as plurals
    // (as qx::text::EndsInPluralS would read a capital S).
    w->number = 0;
  } else if (EndsWith(w, "'s")) {
    // A possessive: its ending says nothing of the number ("dog's",
    // "children's"); the word's grammar has said it above.
  } else if (EndsWith(w, "s")) {
    w->number = 1;
  } else if (letter == 'n' || plur || Bit(r.w[9], 0)) {
    w->tag = 'n';
    w->number = 1;
  } else if (sing || Bit(r.w[8], 31)) {
    w->number = 0;
  }
  w->gender = GenderOf(r);
  w->case_bits = CaseOf(r);
  w->person = 3;
  w->hash_num = HashOf(r);
}

void SetEgramVerb(in_word* w, int letter, const GRAM_RECORD& r) {
  // Runs even for a 'G' word, which leaves at the return below with only person, number and the
  // default case changed.
  if (EndsWith(w, "s")) w->person = 3;
  if (Bit(r.w[1], 7)) w->number = 1;
  CaseDefaultAccusative(w);
  if (w->tag == 'G') return;
  if (Bit(r.w[6], 9)) w->tense = 1;
  // A word whose previous tag was 'E' takes tense 1 as well, whatever its own letter.
  if (letter == 'E' || letter == 'F' || letter == 'h' || w->prev_tag == 'E') w->tense = 1;
  if (letter == 'V') {
    if (w->person == 0 && PersonOf(r) != 0) w->person = PersonOf(r);
    if (Bit(r.w[1], 7)) w->number = 1;
    // Written after the plural bit, so a word following a 'z' stays singular.
    if (w->prev_tag == 'z') w->number = 0;
  }
  RenameVerbLetter(w, letter);
  w->hash_num = HashOf(r);
}

// The letters both directions treat alike; false for the others.
bool SetSharedLetter(in_word* w, int letter, const GRAM_RECORD& r, bool of_rule) {
  // Returns true when the letter was handled, so the caller stops; letters not listed fall through
  // to each direction's own code.
  switch (letter) {
    case 'A':
      w->hash_num = HashOf(r);
      return true;
    case 'B':
    case 'P':
    case 'b':
    case 'f':
    case 'p':
      SetPrepositionFields(w, letter, r, of_rule);
      return true;
    case 'I':
      if (Bit(r.w[1], 7)) w->number = 1;
      return true;
    case 'J':
      er_set_vgram(w, &r);
      if (Bit(r.w[6], 30)) w->tf = 1;
      return true;
    case 'M':
    case 'Q':
    case 'R':
    case 'q':
    case 'r':
    case 't':
    case 0xAC:
      SetPronounFields(w, r);
      return true;
    case 'O':
    case 'S':
      SetNounPronounFields(w, r);
      return true;
    case 'U':
    case 'v':
      er_set_vgram(w, &r);
      w->person = 3;
      CaseDefaultAccusative(w);
      return true;
    case 'X':
    case 'Y':
    case 'x':
      er_set_vgram(w, &r);
      if (letter == 'Y') w->case_bits = 8;
      return true;
    case 'a':
      w->mark = 'a';
      return true;
    default:
      return false;
  }
}

// Verb fields of a record; fill_empty_only keeps fields already set.
void SetVerbFields(in_word* w, const GRAM_RECORD& r, bool fill_empty_only) {
  if (Bit(r.w[6], 12)) w->h_flag = 1;
  // With fill_empty_only a field counts as set only when it is nonzero.
  if (!fill_empty_only || w->number == 0) {
    if (Bit(r.w[1], 7)) {
      w->number = 1;
    } else if (Bit(r.w[1], 6)) {
      w->number = 0;
    }
  }
  if (!fill_empty_only || w->gender == 0) w->gender = GenderOf(r);
  // Person is filled only when still zero, in both modes.
  if (w->person == 0 && PersonOf(r) != 0) w->person = PersonOf(r);
  if (!fill_empty_only || w->case_bits == 0) w->case_bits = CaseOf(r);
  if (Bit(r.w[6], 8)) w->tf = 1;
  if (Bit(r.w[6], 10)) w->voice = 1;
  if (Bit(r.w[6], 21)) w->verb_flags |= 1;
  if (Bit(r.w[6], 11)) w->verb_flags |= 4;
  // Bit 14 is honoured only on the re_ side.
  if (fill_empty_only && Bit(r.w[6], 14)) w->verb_flags |= 2;
  if (Bit(r.w[6], 9) && w->tense == 0) w->tense = 1;
  // Tense 2 overrides whatever tense was set, including tense 1 from the line above.
  if (Bit(r.w[6], 13)) w->tense = 2;
}

bool IsTargetPreposition(int letter) { return letter == 'P' || letter == 'f'; }

void SetTargetFields(in_word* w, int letter, bool reverse) {
  letter &= 0xFF;
  const GRAM_RECORD& r = w->rgram;
  if (IsTargetPreposition(letter)) {
    // A preposition following a 'B' word keeps that word's case if it has one; otherwise the
    // code's case is taken.
    if (!(w->prev_tag == 'B' && w->case_bits != 0)) w->case_bits = CaseOf(r);
    return;
  }
  switch (GramGroupOf(static_cast<uchar>(letter))) {
    case kGroupN:
      NumberFromSP(w, r);
      if (Bit(r.w[9], 0)) w->number = 1;
      if (Bit(r.w[8], 31)) w->number = 0;
      w->gender = GenderOf(r);
      w->person = 3;
      w->hash_num = HashOf(r);
      break;
    case kGroupA:
      if (Bit(r.w[6], 12)) w->h_flag = 1;
      NumberFromSP(w, r);
      w->hash_num = HashOf(r);
      break;
    case kGroupV: {
      // The low six bits of w7 are the run ParseGovernedCases writes first; bits 24 to 29 hold the
      // run after ':'.
      uint8_t governed = static_cast<uint8_t>(r.w[7] & 0x3F);
      w->case_bits = CaseOf(r) != 0 ? CaseOf(r) : governed;
      // Reverse always takes the second run, even when it is 0. Forward fills gov_case only when
      // it is still empty.
      if (reverse) {
        w->gov_case = static_cast<uint8_t>((r.w[7] >> 24) & 0x3F);
      } else if (w->gov_case == 0) {
        w->gov_case = governed;
      }
      if (Bit(r.w[6], 8)) w->tf = 1;
      if (Bit(r.w[6], 10)) w->voice = 1;
      if (Bit(r.w[6], 21)) w->verb_flags |= 1;
      if (Bit(r.w[6], 11)) w->verb_flags |= 4;
      if (Bit(r.w[6], 9) && w->tense == 0) w->tense = 1;
      if (Bit(r.w[6], 13)) w->tense = 2;
      // Bits 25 to 28 are applied after bits 8 and 21, so a clearing bit wins: bit 26 clears a tf
      // set by bit 8 or 25, and bit 28 clears a flag set by bit 21 or 27.
      if (Bit(r.w[6], 25)) w->tf = 1;
      if (Bit(r.w[6], 26)) w->tf = 0;
      if (Bit(r.w[6], 27)) w->verb_flags |= 1;
      if (Bit(r.w[6], 28)) w->verb_flags &= static_cast<uint8_t>(~1u);
      break;
    }
    default:
      break;
  }
}

// Appends to the word's translation inside tran_buf, cut at 254 characters.
void AppendToTranslation(in_word* w, const char* prefix, const char* text) {
  // Built in a local buffer because the current translation may be tran_buf itself.
  char buf[kTranCap];
  size_t len = 0;
  auto add = [&](const char* s) {
    // Each piece is cut to the room left, so len never passes kTranCap - 1 and the NUL always
    // fits. Example: with 250 characters already there and prefix "1", only 3 characters of the
    // text are kept, giving 254.
    size_t n = strnlen(s, kTranCap - 1 - len);
    std::memcpy(buf + len, s, n);
    len += n;
  };
  add(w->tran != nullptr ? w->tran : w->tran_buf);
  add(prefix);
  add(text);
  buf[len] = 0;
  std::memcpy(w->tran_buf, buf, len + 1);
  w->tran = w->tran_buf;
}

// NULL, or text not starting with '[', is returned as it is.
const char* SkipBracket(const char* text) { return (text != nullptr && *text == '[') ? text + 1 : text; }

}  // namespace
}  // namespace qx::gram

using namespace qx::gram;

const char* er_get_wgram(short kind, const char* text, in_word* word, int letter) {
  if (text == nullptr || word == nullptr) return text;
  // Kinds 1 and 3 both parse into egram; kind 3 also reads a second code after '|' into rgram, but
  // only er_set_egram is applied. Any other kind except 0 returns text untouched.
  if (kind == 1 || kind == 3) {
    const char* p =
        get_rgramc(SkipBracket(text), &word->egram_code, &word->egram, &word->sem, letter, word->label);
    if (kind == 3 && *p == '|') {
      p = get_rgramc(p + 1, &word->rgram_code, &word->rgram, &word->sem, letter, word->label);
    }
    er_set_egram(word, letter);
    return p;
  }
  if (kind == 0) {
    const char* p =
        get_rgramc(SkipBracket(text), &word->rgram_code, &word->rgram, &word->sem, letter, word->label);
    er_set_rgram(word, letter);
    return p;
  }
  return text;
}

const char* re_get_wgram(short kind, const char* text, in_word* word, int letter) {
  if (text == nullptr || word == nullptr) return text;
  if (kind == 1) {
    const char* p =
        get_rgramc(SkipBracket(text), &word->egram_code, &word->egram, &word->sem, letter, word->label);
    re_set_egram(word, letter, p);
    return p;
  }
  if (kind == 0 || kind == 2) {
    const char* p =
        get_rgramc(SkipBracket(text), &word->rgram_code, &word->rgram, &word->sem, letter, word->label);
    // The reverse order of er_get_wgram: rgram first, then an optional egram after '|'. Kinds 0
    // and 2 behave alike.
    if (*p == '|') p = get_rgramc(p + 1, &word->egram_code, &word->egram, &word->sem, letter, word->label);
    re_set_rgram(word, letter);
    return p;
  }
  return text;
}

const char* er_get_rgram_gt(const char* text, in_word* word) {
  if (text == nullptr || word == nullptr) return text;
  // A bracketed code is parsed as kind 0, with the word's own tag as the grammar letter.
  if (*text == '[') return er_get_wgram(0, text, word, word->tag);
  switch (word->tag) {
    case 'P':
      // Case letters of a preposition; the first other character ends them.
      for (;; ++text) {
        switch (static_cast<unsigned char>(*text)) {
          case 0x82:
            word->case_bits = 8;
            continue;
          case 0x84:
            word->case_bits = 4;
            continue;
          case 0x88:
            word->case_bits = 0;
            continue;
          case 0x8F:
            word->case_bits = 32;
            continue;
          case 0x90:
            word->case_bits = 2;
            continue;
          case 0x92:
            word->case_bits = 16;
            continue;
          default:
            break;
        }
        break;
      }
      break;
    case 'S':
      word->person = 3;
      break;
    case 'n':
      word->number = 1;
      // A plural 'n' is stored as a plural 'N'.
      word->tag = 'N';
      break;
    default:
      break;
  }
  return text;
}

const char* re_get_egram_gt(const char* text, in_word* word) {
  if (text == nullptr || word == nullptr) return text;
  if (*text == '[') return re_get_wgram(1, text, word, word->tag);
  if (word->tag == 'S') word->person = 3;
  return text;
}

void er_set_egram(in_word* w, int letter) {
  if (w == nullptr) return;
  letter &= 0xFF;  // a letter handed over as a signed char
  const GRAM_RECORD& r = w->egram;
  // Shared letters are tried first, so none of them reaches the verb path below.
  if (SetSharedLetter(w, letter, r, true)) return;
  if (qx::IsVerbLetter(letter)) {
    SetEgramVerb(w, letter, r);
    return;
  }
  switch (letter) {
    case '#':
    case 'N':
    case 'n':
      SetEgramNoun(w, letter, r);
      break;
    case 'z':
      er_set_vgram(w, &r);
      w->number = 1;
      w->person = 3;
      CaseDefaultAccusative(w);
      break;
    case 0x81:
    case 0x83:
    case 0xA2:
      if (Bit(r.w[1], 7)) w->number = 1;
      // Tense is assigned 0 or 1 outright, clearing any tense set earlier.
      w->tense = Bit(r.w[6], 9);
      w->person = PersonOf(r);
      break;
    case 0x89:
      w->person = 3;
      w->gender = 1;
      break;
    default:
      break;
  }
}

void re_set_egram(in_word* w, int letter, const char* text) {
  if (w == nullptr) return;
  letter &= 0xFF;
  const GRAM_RECORD& r = w->egram;
  if (!SetSharedLetter(w, letter, r, false)) {
    if (qx::IsVerbLetter(letter) && letter != 'Z') {  // a 'Z' keeps its fields here
      CaseDefaultAccusative(w);
      if (w->tag != 'G') {
        if (Bit(r.w[6], 9) || letter == 'E' || letter == 'F' || letter == 'h') w->tense = 1;
        er_set_vgram(w, &r);
        RenameVerbLetter(w, letter);
        w->hash_num = HashOf(r);
      }
    } else if (letter == 'N') {
      bool sing = Bit(r.w[1], 6), plur = Bit(r.w[1], 7);
      if (sing && plur) {
        w->number = 2;
      } else if (plur || Bit(r.w[9], 0)) {
        w->tag = 'n';
        w->number = 1;
      } else if (sing || Bit(r.w[8], 31)) {
        w->number = 0;
      }
      // In this direction a gender value of 3 is stored as 0.
      w->gender = GenderOf(r) == 3 ? 0 : GenderOf(r);
      w->case_bits = CaseOf(r);
      w->person = 3;
      w->hash_num = HashOf(r);
    }
  }
  // text is the position after the parsed code, and it is appended to the translation with a "1"
  // in front unless it starts with a digit: "x" is added as "1x", "2x" as it is.
  if (w->status > 4 && text != nullptr) {
    bool digit = *text >= '0' && *text <= '9';
    AppendToTranslation(w, digit ? "" : "1", text);
  }
}

void er_set_vgram(in_word* w, const GRAM_RECORD* record) {
  // The forward side overwrites number, gender and case from the record; re_set_vgram fills them
  // only where they are still zero.
  if (w != nullptr && record != nullptr) SetVerbFields(w, *record, false);
}

void re_set_vgram(in_word* w, const GRAM_RECORD* record) {
  if (w != nullptr && record != nullptr) SetVerbFields(w, *record, true);
}

void er_set_rgram(in_word* w, int letter) {
  if (w != nullptr) SetTargetFields(w, letter, false);
}

void re_set_rgram(in_word* w, int letter) {
  if (w != nullptr) SetTargetFields(w, letter, true);
}

// Maps the seven verb letters listed to 'V' and returns any other letter unchanged.
short xv_syn(short letter) {
  switch (letter) {
    case 'V':
    case 'v':
    case 'G':
    case 'g':
    case 'E':
    case 'e':
    case 'Z':
      return 'V';
    default:
      return letter;
  }
}
