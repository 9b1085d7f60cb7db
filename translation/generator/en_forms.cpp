// English word forms: the base form in a word's translation becomes the
// form its tag asks for. Irregular forms come from the translation itself,
// after digit markers ("go2went3goes4going": 2 past, 3 third person or
// plural, 4 -ing); regular ones follow the English spelling rules.
//
// Every form is built in a buffer of the translation buffer's size and cut
// there, then written back into the word's own translation buffer.
#include <cctype>
#include <cstring>

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/text_copy.h"
#include "kernel/utils.h"
#include "kernel/word.h"
#include "translation/generator/en_forms_tables.h"
#include "translation/generator/gener.h"

namespace {

using uchar = unsigned char;

constexpr size_t kFormSize = sizeof(in_word::tran_buf);

bool Bit(uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }
bool IsDigit(char c) { return qx::IsDigit(static_cast<uchar>(c)); }

// A word form under construction, always terminated and cut at the size of
// a translation buffer.
struct Form {
  char t[kFormSize] = {};

  size_t Len() const { return std::strlen(t); }
  // The character k places before the end, or NUL.
  char Back(size_t k = 0) const {
    size_t n = Len();
    return k < n ? t[n - 1 - k] : '\0';
  }
  bool EndsWith(const char* ending) const { return isflex(t, static_cast<short>(Len()), ending) != 0; }
  bool Is(const char* text) const { return std::strcmp(t, text) == 0; }
  void Set(const char* text, size_t n = static_cast<size_t>(-1)) {
    char copy[kFormSize];
    qx::CopyText(copy, sizeof copy, text, n);
    std::memcpy(t, copy, sizeof t);
  }
  void Append(const char* text) { qx::AppendText(t, text); }
  // Removes n characters from the end; a shorter text becomes empty.
  void Chop(size_t n) {
    size_t len = Len();
    t[n < len ? len - n : 0] = '\0';
  }
  void CutAtDigit() { t[std::strcspn(t, "0123456789")] = '\0'; }
};

// The form after a digit marker: the text after the marker (for '2' also
// after one more digit right behind it) up to the next digit.
bool MarkerForm(const Form& t, char marker, Form* out) {
  const char* p = std::strchr(t.t, marker);
  if (p == nullptr) return false;
  ++p;
  if (marker == '2' && IsDigit(*p)) ++p;
  out->Set(p, std::strcspn(p, "0123456789"));
  return true;
}

// An ordinary dictionary word has no text of its own: the parts of a
// combination and the words the rules make. A token keeps what was typed.
bool IsOrdinaryWord(const in_word* w) { return w->text[0] == '\0'; }

in_word* NextInQueue(const in_word* w) {
  return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
}

void SetPrefix(in_word* w, const char* text) { qx::CopyText(w->prefix_tran, text); }

bool SameIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<uchar>(*a)) != std::tolower(static_cast<uchar>(*b))) return false;
  }
  return *a == *b;
}

// What the output writes first for a word: an untranslated word its own
// text, any other the text moved in front of it, then its translation.
const char* WrittenText(const in_word* w) {
  if (w->status < 2) return w->text;
  if (w->prefix_tran[0] != '\0') return w->prefix_tran;
  return w->tran != nullptr ? w->tran : "";
}

// The next word that writes something: a quote mark or a bracket between
// the article and its word, and words deleted or moved elsewhere, are
// passed over.
in_word* NextWrittenWord(const in_word* w) {
  for (in_word* next = NextInQueue(w); next != nullptr; next = NextInQueue(next)) {
    if (next->kind == 'W' && next->tag != ' ' && WrittenText(next)[0] != '\0') return next;
  }
  return nullptr;
}

// A noun typed with the possessive "'s" ("dog's", "John's") whose "'s" no
// rule has split off into a word of its own: the finder glossed it with the
// bare noun, so the form lacks the "'s" that was typed. A contraction that
// was expanded has the word it split off after it ("'s" itself, or the verb
// the rules made of it), a word that was not typed and so has no text.
bool LacksTypedPossessive(const in_word* w, const char* form) {
  if (std::strchr("NnA", w->tag) == nullptr || w->tag == '\0') return false;
  const std::size_t n = std::strlen(w->text);
  if (n < 3 || w->text[n - 2] != '\'' || (w->text[n - 1] != 's' && w->text[n - 1] != 'S')) return false;
  if (std::strchr(form, '\'') != nullptr) return false;
  const in_word* next = NextInQueue(w);
  return next == nullptr || next->text[0] != '\0';
}

}  // namespace

bool CEnGener::IsTypedIngForm(const in_word* w) {
  const size_t n = strnlen(w->text, sizeof w->text);
  return (w->prev_tag == 'G' || w->egram_code == 'G') && n > 3 && SameIgnoringCase(w->text + n - 3, "ing");
}

bool CEnGener::IsGerundOfVerb(const in_word* w, const char* tran) {
  if (!IsTypedIngForm(w) || tran == nullptr) return false;
  size_t n = 0;
  while (tran[n] != '\0' && !IsDigit(tran[n])) ++n;
  return !(n > 3 && std::strncmp(tran + n - 3, "ing", 3) == 0);
}

short CEnGener::DoubleConsonant(char* text, short length, size_t size) {
  if (text == nullptr || length <= 0) return 0;
  for (const char* ending : qx::gener::NoDoublingEndings()) {
    if (isflex(text, length, ending) != 0) return 0;
  }
  const char last = text[length - 1];
  // A final 'l' doubles after one vowel whatever the length (travel, travelling), but
  // not after a consonant or a vowel pair (curl, feel), where doubling misspells the word.
  bool doubled = false;
  if (std::strchr(qx::gener::DoublingLetters(), last) != nullptr && (length > 2 || last == 'l') &&
      length >= 2 && isvowel(static_cast<uchar>(text[length - 2])) != 0) {
    doubled = true;
    for (const char* pair : qx::gener::NoDoublingDigraphs()) {
      if (length >= 3 && text[length - 3] == pair[0] && text[length - 2] == pair[1]) doubled = false;
    }
  }
  if (!doubled || static_cast<size_t>(length) + 2 > size) return 0;
  append_buf[0] = last;
  append_buf[1] = '\0';
  std::memcpy(text + length, append_buf, 2);
  return 1;
}

void CEnGener::InflectWord(in_word* w) {
  if (w == nullptr || w->tran == nullptr) return;
  // The "'s" written against its noun has no forms.
  if (w->tran[0] == '\'') return;
  Form t;
  t.Set(w->tran);

  // Shared steps of the regular forms.
  auto double_last = [&] { DoubleConsonant(t.t, static_cast<short>(t.Len()), sizeof t.t); };
  auto ing_stem = [&] {
    // "be" keeps its 'e' (being).
    if (t.Back() == 'e' && t.Len() >= 3 && t.Back(1) != 'e' && t.Back(1) != 'o') {
      t.Chop(1);
    } else if (t.Back() == '-') {
      t.Chop(1);
    } else {
      double_last();
    }
  };
  auto ed_ending = [&] {
    if (t.Back() == 'y' && t.Len() >= 2 && std::strchr("aeo", t.Back(1)) == nullptr) {
      t.Chop(1);
      t.Append("ied");
      return;
    }
    if (t.Back() == '-') {
      t.Chop(1);
    } else {
      double_last();
    }
    t.Append("ed");
  };
  auto s_ending = [&](const char* before_y) {
    const auto prev = static_cast<uchar>(t.Back(1));
    if (t.Back() == 'y' && prev != 0 && isoemalpha(prev) && std::strchr(before_y, prev) == nullptr) {
      t.Chop(1);
      t.Append("ies");
    } else if (std::strchr("xso", t.Back()) != nullptr && t.Back() != '\0') {
      t.Append("es");
    } else if (t.EndsWith("zz") || t.EndsWith("sh") || t.EndsWith("ch")) {
      t.Append("es");
    } else {
      t.Append("s");
    }
  };
  // A regular past: "ed" stays, 'e' takes "d", any other the -ed ending.
  auto past = [&] {
    if (t.EndsWith("ed")) return;
    if (t.Back() == 'e') {
      t.Append("d");
    } else {
      ed_ending();
    }
  };

  // 1. The tail of a verb (from the first blank) or of a noun ("of ...",
  // "in ...") is set aside, so that only the first word is inflected.
  char tail[kFormSize] = {};
  bool held = false;
  if (char* blank = std::strchr(t.t, ' ')) {
    if (w->egram_code == 'V' || (w->egram_code == 'N' && qx::gener::BeginsNounTail(blank + 1))) {
      qx::CopyText(tail, blank);
      *blank = '\0';
      held = true;
    }
  }

  const GRAM_RECORD& e = w->egram;
  const GRAM_RECORD& r = w->rgram;
  Form f;
  // The -ing form: from the translation's own form marker where it has one.
  auto ing_form = [&] {
    if (MarkerForm(t, '4', &f)) {
      t = f;
    } else {
      t.CutAtDigit();
      ing_stem();
      t.Append("ing");
    }
  };
  switch (w->tag) {
    case 'R':
      if (t.Is("i")) t.Set("I");
      w->person = 1;
      w->number = 0;
      for (const char* plural : qx::gener::PluralPronouns()) {
        if (t.Is(plural)) w->number = 1;
      }
      break;

    case 'T': {
      // The indefinite article takes the sound of the next word; "the"
      // stays. The word is then tagged ' ', which no rebuild follows, so it
      // stays in the sentence.
      if (t.t[0] == 't') break;
      in_word* next = NextWrittenWord(w);
      const char* next_tran = next != nullptr ? WrittenText(next) : "";
      t.Set(next_tran[0] != '\0' && std::strchr("aeiouAEIOU", next_tran[0]) != nullptr ? "an" : "a");
      w->tag = ' ';
      if (next != nullptr) next->number = 0;
      break;
    }

    case 'A':
      if (w->prev_tag == 'V' || w->prev_tag == 'v') {
        t.CutAtDigit();
        ing_stem();
        t.Append("ing");
      } else if (Bit(r.w[9], 8) && (w->tense == 1 || w->tense == 2)) {
        // Comparison: the stem is spelt as before any other suffix
        // (big -> bigger, happy -> happier, nice -> nicer).
        t.CutAtDigit();
        if (t.Back() == 'y' && t.Len() >= 2 && isvowel(static_cast<uchar>(t.Back(1))) == 0) {
          t.Chop(1);
          t.Append("i");
        } else if (t.Back() == 'e') {
          t.Chop(1);
        } else {
          double_last();
        }
        t.Append(w->tense == 1 ? "er" : "est");
      }
      break;

    case 'E':
    case 'F':  // the participle that the final rules make of an 'E' before its object
    case 'e':
    case 'h':
      if (w->tag == 'F' && IsTypedIngForm(w)) {
        // The rules read an -ing form before its object as a participle
        // too ("the file containing the data"); it keeps its -ing form.
        ing_form();
        break;
      }
      if ((IsOrdinaryWord(w) && std::strchr("VGve", w->prev_tag) != nullptr && w->prev_tag != 0) ||
          w->tag == 'E' || w->tag == 'F') {
        if (MarkerForm(t, '2', &f)) {
          t = f;
        } else {
          t.CutAtDigit();
          if (t.EndsWith("ed") || t.EndsWith("one") || t.EndsWith("d") || t.EndsWith("t") ||
              t.EndsWith("n")) {
          } else if (t.Back() == 'e') {
            t.Append("d");
          } else {
            ed_ending();
          }
        }
      }
      if (Bit(r.w[7], 21) && w->tf == 1 && w->voice == 0) SetPrefix(w, "having ");
      break;

    case 'G':
    case 'g':
      if (w->prev_tag == 'P' || w->prev_tag == 0xA4) break;
      if (MarkerForm(t, '4', &f)) {
        t = f;
      } else {
        t.CutAtDigit();
        // A translation ending in 'g' is an -ing form already only when it
        // is the word as typed ("morning"); a base gets its "ing" (debug,
        // sing).
        if (w->tense == 1 || (t.Back() == 'g' && SameIgnoringCase(t.t, w->text))) {
          if (!t.Is("be")) ing_stem();
        } else if (!Bit(e.w[1], 18)) {
          ing_stem();
          t.Append("ing");
        }
      }
      break;

    case 'N':
    case 'n': {
      if (Bit(e.w[8], 24) && w->text[0] != '\0')
        w->text[0] = static_cast<char>(tooemupper(static_cast<uchar>(w->text[0])));
      // An -ing form read as a noun ("copying and making the code") whose
      // translation is its verb keeps the -ing form typed, without a plural.
      // The verb may have come with its forms ("lie2lay3lies4lying").
      if (IsGerundOfVerb(w, t.t)) ing_form();
      // An -ing form typed so was typed singular: a plural of the rules'
      // agreement ("the children are playing") would not be the typed word.
      const bool keeps_singular = IsTypedIngForm(w) || Bit(r.w[8], 24) || Bit(r.w[9], 0) || w->mark == '=' ||
                                  Bit(e.w[4], 11) || Bit(e.w[1], 17) || Bit(r.w[1], 6) || Bit(e.w[8], 31) ||
                                  Bit(e.w[1], 6) || Bit(r.w[7], 21);
      if ((w->number == 1 || Bit(e.w[1], 7)) && !keeps_singular) {
        if (MarkerForm(t, '3', &f)) {
          t = f;
        } else {
          t.CutAtDigit();
          s_ending("aeo");
        }
      }
      if (held) {
        t.Append(tail);
        held = false;
      }
      if (w->subcode == 0xA1) {
        t.Append(w->prefix_tran);
        w->prefix_tran[0] = '\0';
      }
      if (w->verb_flags == 1) {
        t.Append(" ");
      } else if (w->verb_flags == 3) {
        t.Append(" to");
      }
      if (w->tf == 2) SetPrefix(w, "the ");
      break;
    }

    case 'V':
    case 'v': {
      if (IsOrdinaryWord(w) && w->prev_tag == 'X') break;
      const bool present_third = w->tense == 0 && w->number == 0 && w->person == 3 && w->tf == 0;
      if (w->tag == 'V') {
        // The present ignores the forms after markers; a past takes the
        // irregular one ("go2went" gives "went", not "goed").
        Form base = t;
        base.CutAtDigit();
        if (base.Back() == 'a') {
          t = base;
          t.Chop(1);
        } else if (present_third && w->rule_flags[10] != 1) {
          t = base;
          if (!t.EndsWith("is")) s_ending("aueo");
        } else if ((w->tense == 1 || w->rule_flags[10] == 1) && w->hash_num != -1) {
          if (MarkerForm(t, '2', &f)) {
            t = f;
            break;
          }
          t = base;
          if (t.EndsWith("th") || Bit(e.w[1], 17)) break;
          past();
        } else {
          t = base;
        }
      } else if (w->prev_tag == 'V' || w->prev_tag == 'v' || w->rule_flags[1] == 1) {
        t.CutAtDigit();
        ing_stem();
        t.Append("ing");
      } else if ((w->prev_tag != 'N' && w->prev_tag != 'n') || !Bit(r.w[7], 21)) {
        if (Bit(r.w[6], 11)) break;
        if (w->tense == 1 && w->hash_num != -1) {
          if (w->voice == 0 && (t.t[0] == '\\' || t.t[0] == '1')) {
            // An irregular form written first: "1went".
            const char* p = t.t + 1;
            if (IsDigit(*p)) ++p;
            f.Set(p, std::strcspn(p, "0123456789"));
            t = f;
          } else {
            t.CutAtDigit();
            past();
          }
        }
        if (present_third) {
          if (MarkerForm(t, '3', &f)) {
            t = f;
          } else {
            t.CutAtDigit();
            s_ending("aeo");
          }
        }
      } else {
        t.Chop(3);
      }
      break;
    }

    default:
      break;
  }

  t.CutAtDigit();
  if (LacksTypedPossessive(w, t.t)) t.Append("'s");
  if (held && (w->egram_code == 'V' || w->egram_code == 'N')) t.Append(tail);
  qx::CopyText(w->tran_buf, t.t);
  w->tran = w->tran_buf;
}
