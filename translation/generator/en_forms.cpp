// English word forms: the base form in a word's translation becomes the
// form its tag asks for. Irregular forms come from the translation itself,
// after digit markers ("go2went3goes4going": 2 past, 3 third person or
// plural, 4 -ing); regular ones follow the English spelling rules.
//
// Every form is built in a buffer of the translation buffer's size and cut
// there, then written back into the word's own translation buffer.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_system.h"
#include "kernel/gram_tables.h"
#include "kernel/kernel_globals.h"
#include "kernel/text_copy.h"
#include "kernel/typed_text.h"
#include "kernel/utils.h"
#include "kernel/word.h"
#include "kernel/word_gloss.h"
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

std::string_view TypedText(const in_word* w) { return {w->text, strnlen(w->text, sizeof w->text)}; }

in_word* NextInQueue(const in_word* w) {
  return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
}

void SetPrefix(in_word* w, const char* text) { qx::CopyText(w->prefix_tran, text); }

bool SameIgnoringCase(const char* a, const char* b) { return stroemicmp(a, b) == 0; }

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

// The word whose sound the text that `next` writes begins with: `next`
// itself when it writes its translation, or a word passed over between the
// article and `next` whose typed text the rows moved in front of it ("a
// once famous actor": "once" is written before "famous"); none otherwise.
const in_word* SoundingWord(const in_word* article, const in_word* next, const char* written) {
  if (written == next->tran) return next;
  for (const in_word* w = NextInQueue(article); w != nullptr && w != next; w = NextInQueue(w)) {
    const size_t n = strnlen(w->text, sizeof w->text);
    if (w->kind == 'W' && n > 0 && stroemnicmp(written, w->text, n) == 0 &&
        (written[n] == ' ' || written[n] == '\0'))
      return w;
  }
  return nullptr;
}

// The word the rules split off a typed "'s" after w: the "'s" itself or the
// verb of a contraction ("it's"), a word that was not typed and so has no
// text. None when the next word was typed.
in_word* WordSplitOff(const in_word* w) {
  in_word* next = NextInQueue(w);
  return next != nullptr && next->text[0] == '\0' && next->tran != nullptr ? next : nullptr;
}

// A noun typed with the possessive "'s" ("dog's", "John's") whose "'s" no
// rule has split off into a word of its own: the finder glossed it with the
// bare noun, so the form lacks the "'s" that was typed. A contraction that
// was expanded has the word it split off after it ("'s" itself, or the verb
// the rules made of it), a word that was not typed and so has no text. The
// rows may read such a noun as a verb after another noun ("The police
// officer's car"); it is written with its "'s" all the same.
bool LacksTypedPossessive(const in_word* w, const char* form) {
  if (std::strchr("NnAV", w->tag) == nullptr || w->tag == '\0') return false;
  const std::size_t n = std::strlen(w->text);
  if (n < 3 || !qx::text::EndsInApostropheS({w->text, n})) return false;
  if (std::strchr(form, '\'') != nullptr) return false;
  return WordSplitOff(w) == nullptr;
}

// A prefix that the finder split off the typed word is written as itself
// (the English prefix list writes "un" for "un"), at the end of the text in
// front of the word, or there is none.
bool PrefixWrittenAsTyped(const in_word* w) {
  const size_t n = strnlen(w->prefix, sizeof w->prefix);
  const size_t m = strnlen(w->prefix_tran, sizeof w->prefix_tran);
  return n == 0 || (n <= m && stroemnicmp(w->prefix_tran + m - n, w->prefix, n) == 0);
}

// The token of a contraction that the rules expanded ("let's", "it's",
// "won't"): the word they split off follows it. None for a noun's "'s",
// which has a form check of its own.
bool IsExpandedContraction(const in_word* w) {
  const in_word* split = WordSplitOff(w);
  return split != nullptr && split->tran[0] != '\'' && std::strchr(w->text, '\'') != nullptr;
}

// Whether the translation of such a token is the part of the typed token
// before its apostrophe (or before "n't"), as the English lexicon has it; a
// dictionary whose translation of the token is another word keeps the forms
// its tag gives.
bool KeepsTypedPart(const in_word* w) {
  const std::size_t n = std::strlen(w->tran);
  return n > 0 && n < strnlen(w->text, sizeof w->text) && stroemnicmp(w->tran, w->text, n) == 0;
}

bool IsIndefiniteArticle(const char* text) {
  return SameIgnoringCase(text, "a") || SameIgnoringCase(text, "an");
}

// A form of be or have (its own letter X or Y: is, are, was, were, has,
// had): it is inflected already and has no regular forms ("wases",
// "hases"). English output generates such a word where a row wrote it in
// place of the typed one ("is" after a plural subject becomes "are", not
// "ares"); any other dictionary gives it the forms its tag asks for, as
// written.
bool IsBeOrHaveForm(const in_word* w) { return w->egram_code == 'X' || w->egram_code == 'Y'; }

// A word typed as the plural of the reading the rows chose for it, where
// that reading is no form the generator makes the plural of: a plural noun
// read as the modifier of the next noun ("the settings option"), or as a
// verb ("the general settings for"), or a group of words whose reading is
// the singular ("by others than"). Each typed word is its reading's word
// or that word with a regular -s or -es.
bool TypedAsPluralOfReading(const in_word* w) {
  const std::string_view typed(w->text, strnlen(w->text, sizeof w->text));
  const std::string_view reading(w->tran, std::strcspn(w->tran, "0123456789/\\"));
  if (reading.size() < 3 || typed.size() <= reading.size()) return false;
  size_t t = 0;
  size_t r = 0;
  bool plural = false;
  for (;;) {
    // One side has words left that the other has not.
    if (t >= typed.size() || r >= reading.size()) return false;
    const size_t t_end = std::min(typed.find(' ', t), typed.size());
    const size_t r_end = std::min(reading.find(' ', r), reading.size());
    const std::string_view tw = typed.substr(t, t_end - t);
    const std::string_view rw = reading.substr(r, r_end - r);
    if (rw.empty() || tw.size() < rw.size() || stroemnicmp(tw.data(), rw.data(), rw.size()) != 0)
      return false;
    const std::string_view ending = tw.substr(rw.size());
    if (!ending.empty()) {
      const bool s_end = (ending.size() == 1 && (ending[0] == 's' || ending[0] == 'S')) ||
                         (ending.size() == 2 && stroemnicmp(ending.data(), "es", 2) == 0);
      if (!s_end) return false;
      plural = true;
    }
    if (t_end == typed.size() || r_end == reading.size())
      return plural && t_end == typed.size() && r_end == reading.size();
    t = t_end + 1;
    r = r_end + 1;
  }
}

}  // namespace

bool CEnGener::EnglishOutput() const { return qx::dic::LexiconsTranslateEnglishIntoEnglish(dicsys); }

bool CEnGener::WritesAsTyped(const in_word* w) const {
  if (w == nullptr || w->kind != 'W' || w->text[0] == '\0' || w->tran == nullptr) return false;
  // A verb the agreement rows marked takes the form its subject asks for.
  if ((w->gen_flags & (kAgreesSingular | kAgreesPlural)) != 0) return false;
  // A word whose prefix the finder split off passes as its text does: the
  // prefix is written as typed in front of it ("Sublicensing").
  if (w->status < 2 || std::strchr("T' ", w->tag) != nullptr) return false;
  if (!EnglishOutput() || !(qx::GlossesTypedWord(w) || TypedAsPluralOfReading(w))) return false;
  // A contraction in "'s" ("it's", "that's") that the rules expanded is
  // written as the words they made of it, not as typed.
  const in_word* split = WordSplitOff(w);
  return split == nullptr || split->tran[0] == '\'' || !qx::text::EndsInApostropheS(TypedText(w));
}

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

// One word's inflection: the form under construction, the steps that the
// tags share, and one step per tag.
class EnInflection {
 public:
  EnInflection(CEnGener& gener, in_word* w)
      : gener_(gener), w_(w), e_(w->egram), r_(w->rgram), as_typed_(gener.WritesAsTyped(w)) {
    t_.Set(w->tran);
  }

  void Run() {
    HoldTail();
    // The token of an expanded contraction writes the part before its
    // apostrophe as it stands: a pronoun, a question word, an auxiliary or
    // the "let" of a suggestion takes no ending ("Let's go" is "Let us go",
    // not "Lets us go"). Typed in capitals, it passes them on to the word
    // the rules split off ("IT'S" is "IT IS").
    const bool contraction = IsExpandedContraction(w_);
    if (contraction && qx::text::TypedInCapitals(TypedText(w_))) {
      in_word* split = WordSplitOff(w_);
      qx::CopyText(split->tran_buf, split->tran);
      stroemupr(split->tran_buf);
      split->tran = split->tran_buf;
    }
    const bool uninflected = contraction && KeepsTypedPart(w_) && w_->tag != 'R';
    switch (uninflected ? '\0' : w_->tag) {
      case 'R':
        Pronoun();
        break;
      case 'T':
        Article();
        break;
      case 'A':
        Adjective();
        break;
      case 'E':
      case 'F':  // the participle that the final rules make of an 'E' before its object
      case 'e':
      case 'h':
        Participle();
        break;
      case 'G':
      case 'g':
        Gerund();
        break;
      case 'N':
      case 'n':
        Noun();
        break;
      case 'V':
      case 'v':
        Verb();
        break;
      default:
        break;
    }
    t_.CutAtDigit();
    if (as_typed_) {
      // English output writes the word as it was typed; what the rows put
      // before or after it stays.
      SetTyped();
      if (std::strchr(w_->text, ' ') != nullptr) held_ = false;
      w_->gen_flags |= kWrittenAsTyped;
      DropSplitPossessive();
      WritePrefixAsTyped();
    } else if (LacksTypedPossessive(w_, t_.t)) {
      t_.Append("'s");
    }
    if (w_->tag == 'N' || w_->tag == 'n') NounEnd();
    if (held_ && (w_->egram_code == 'V' || w_->egram_code == 'N' || w_->egram_code == 'n')) t_.Append(tail_);
    qx::CopyText(w_->tran_buf, t_.t);
    w_->tran = w_->tran_buf;
  }

 private:
  // The tail of a verb (from the first blank) or of a noun ("of ...",
  // "in ...") is set aside, so that only the first word is inflected.
  void HoldTail() {
    if (char* blank = qx::gener::TailBlank(t_.t, w_->egram_code)) {
      qx::CopyText(tail_, blank);
      *blank = '\0';
      held_ = true;
    }
  }

  // The word's letters as typed, where the record still holds the word
  // typed: the lookup, the article reading and the rows may have set the
  // case of its first letter, and the changes buffer may have respelt it for
  // the lookup. A prefix the finder split off is written in front of it
  // (WritePrefixAsTyped).
  void SetTyped() {
    const size_t prefix_len = strnlen(w_->prefix, sizeof w_->prefix);
    char typed[sizeof w_->prefix + sizeof w_->typed];
    CKernelEngine* engine = gener_.engine;
    if (qx::TypedLetters(w_, engine != nullptr ? engine->changes : nullptr, typed, sizeof typed)) {
      t_.Set(typed + prefix_len);
    } else {
      t_.Set(w_->text);
    }
  }

  // The prefix the finder split off the typed word ends the text written in
  // front of it (the rows may have put other words before it); English
  // writes the prefix as it was typed ("Sub", "SEMI-"), not the prefix
  // list's text for it.
  void WritePrefixAsTyped() {
    const size_t n = strnlen(w_->prefix, sizeof w_->prefix);
    const size_t m = strnlen(w_->prefix_tran, sizeof w_->prefix_tran);
    if (n == 0 || !PrefixWrittenAsTyped(w_)) return;
    std::memcpy(w_->prefix_tran + m - n, w_->prefix, n);
  }

  // The rules split a typed "'s" off its noun into a word of its own; the
  // noun written as typed holds it already.
  void DropSplitPossessive() {
    in_word* split = WordSplitOff(w_);
    if (split == nullptr || split->tran[0] != '\'' || !qx::text::EndsInApostropheS(TypedText(w_))) return;
    split->tran_buf[0] = '\0';
    split->tran = split->tran_buf;
  }

  // Shared steps of the regular forms.
  void DoubleLast() { gener_.DoubleConsonant(t_.t, static_cast<short>(t_.Len()), sizeof t_.t); }
  void IngStem() {
    // "be" keeps its 'e' (being).
    if (t_.Back() == 'e' && t_.Len() >= 3 && t_.Back(1) != 'e' && t_.Back(1) != 'o') {
      t_.Chop(1);
    } else if (t_.Back() == '-') {
      t_.Chop(1);
    } else {
      DoubleLast();
    }
  }
  void EdEnding() {
    if (t_.Back() == 'y' && t_.Len() >= 2 && std::strchr("aeo", t_.Back(1)) == nullptr) {
      t_.Chop(1);
      t_.Append("ied");
      return;
    }
    if (t_.Back() == '-') {
      t_.Chop(1);
    } else {
      DoubleLast();
    }
    t_.Append("ed");
  }
  void SEnding(const char* before_y) {
    const auto prev = static_cast<uchar>(t_.Back(1));
    if (t_.Back() == 'y' && prev != 0 && isoemalpha(prev) && std::strchr(before_y, prev) == nullptr) {
      t_.Chop(1);
      t_.Append("ies");
    } else if (std::strchr("xso", t_.Back()) != nullptr && t_.Back() != '\0') {
      t_.Append("es");
    } else if (t_.EndsWith("zz") || t_.EndsWith("sh") || t_.EndsWith("ch")) {
      t_.Append("es");
    } else {
      t_.Append("s");
    }
  }
  // A regular past: "ed" stays, 'e' takes "d", any other the -ed ending.
  void Past() {
    if (t_.EndsWith("ed")) return;
    if (t_.Back() == 'e') {
      t_.Append("d");
    } else {
      EdEnding();
    }
  }
  // The -ing form: from the translation's own form marker where it has one.
  void IngForm() {
    if (MarkerForm(t_, '4', &f_)) {
      t_ = f_;
    } else {
      t_.CutAtDigit();
      IngStem();
      t_.Append("ing");
    }
  }

  void Pronoun() {
    if (t_.Is("i")) t_.Set("I");
    w_->person = 1;
    w_->number = 0;
    for (const char* plural : qx::gener::PluralPronouns()) {
      if (t_.Is(plural)) w_->number = 1;
    }
  }

  // Whether the output writes the word as it was typed: a word that English
  // output writes as typed, an untranslated word, written in its source form
  // (an acronym or a word no dictionary holds: "an LGPL text", "a USB port"),
  // and a word that is never inflected (a number, a word kept whole) whose
  // translation is its typed text.
  bool WrittenUnchanged(const in_word* w) const {
    if (gener_.WritesAsTyped(w)) return true;
    if (w->kind != 'W' || w->text[0] == '\0') return false;
    if (w->status < 2) return true;
    return (w->tag == '#' || w->tag == 'H') && w->tran != nullptr && SameIgnoringCase(w->tran, w->text);
  }

  // The indefinite article takes the sound of the next word; "the" stays.
  // The sound is the spelling's (a vowel letter: "an"), unless the lexicon
  // marks the word written as spoken otherwise ("a university", "an hour").
  // The word is then tagged ' ', which no rebuild follows, so it stays in
  // the sentence.
  void Article() {
    // An article found behind a prefix split off a word that no dictionary
    // holds ("Una": "Un" and "a") is no typed article: the word is written
    // as typed.
    if (w_->prefix[0] != '\0' && gener_.EnglishOutput() && PrefixWrittenAsTyped(w_)) {
      SetTyped();
      WritePrefixAsTyped();
      w_->gen_flags |= kWrittenAsTyped;
      w_->tag = ' ';
      return;
    }
    in_word* next = NextWrittenWord(w_);
    // English output keeps a typed "a" or "an" before a word written as
    // typed, also where a row read the word as a plural and wrote "the"
    // ("a Windows DLL"), and before a contraction written out from the
    // part typed before its apostrophe ("a I'd" is not "an I had"); before
    // a word that the rows changed it follows that word.
    const bool typed_part = next != nullptr && IsExpandedContraction(next) && KeepsTypedPart(next);
    if (next != nullptr && IsIndefiniteArticle(w_->text) && gener_.EnglishOutput() &&
        (WrittenUnchanged(next) || typed_part)) {
      t_.Set(w_->text);
      w_->gen_flags |= kWrittenAsTyped;
      w_->tag = ' ';
      return;
    }
    if (t_.t[0] == 't') return;
    const char* next_tran = next != nullptr ? WrittenText(next) : "";
    bool vowel = next_tran[0] != '\0' && std::strchr("aeiouAEIOU", next_tran[0]) != nullptr;
    const in_word* sounding = next != nullptr ? SoundingWord(w_, next, next_tran) : nullptr;
    if (sounding != nullptr && (sounding->egram.w[0] & qx::gram::kSoundAgainstSpellingBit) != 0)
      vowel = !vowel;
    t_.Set(vowel ? "an" : "a");
    w_->tag = ' ';
    if (next != nullptr) next->number = 0;
  }

  void Adjective() {
    if (w_->prev_tag == 'V' || w_->prev_tag == 'v') {
      t_.CutAtDigit();
      IngStem();
      t_.Append("ing");
    } else if (Bit(r_.w[9], 8) && (w_->tense == 1 || w_->tense == 2)) {
      // Comparison: the stem is spelt as before any other suffix
      // (big -> bigger, happy -> happier, nice -> nicer).
      t_.CutAtDigit();
      if (t_.Back() == 'y' && t_.Len() >= 2 && isvowel(static_cast<uchar>(t_.Back(1))) == 0) {
        t_.Chop(1);
        t_.Append("i");
      } else if (t_.Back() == 'e') {
        t_.Chop(1);
      } else {
        DoubleLast();
      }
      t_.Append(w_->tense == 1 ? "er" : "est");
    }
  }

  void Participle() {
    if (w_->tag == 'F' && CEnGener::IsTypedIngForm(w_)) {
      // The rules read an -ing form before its object as a participle too
      // ("the file containing the data"); it keeps its -ing form.
      IngForm();
      return;
    }
    if ((IsOrdinaryWord(w_) && std::strchr("VGve", w_->prev_tag) != nullptr && w_->prev_tag != 0) ||
        w_->tag == 'E' || w_->tag == 'F') {
      if (MarkerForm(t_, '2', &f_)) {
        t_ = f_;
      } else {
        t_.CutAtDigit();
        if (t_.EndsWith("ed") || t_.EndsWith("one") || t_.EndsWith("d") || t_.EndsWith("t") ||
            t_.EndsWith("n")) {
        } else if (t_.Back() == 'e') {
          t_.Append("d");
        } else {
          EdEnding();
        }
      }
    }
    if (Bit(r_.w[7], 21) && w_->tf == 1 && w_->voice == 0) SetPrefix(w_, "having ");
  }

  void Gerund() {
    if (w_->prev_tag == 'P' || w_->prev_tag == 0xA4) return;
    if (MarkerForm(t_, '4', &f_)) {
      t_ = f_;
      return;
    }
    t_.CutAtDigit();
    // A base ending in 'g' gets its "ing" too (debug, sing).
    if (w_->tense == 1) {
      if (!t_.Is("be")) IngStem();
    } else if (!Bit(e_.w[1], 18)) {
      IngStem();
      t_.Append("ing");
    }
  }

  void Noun() {
    if (Bit(e_.w[8], 24) && w_->text[0] != '\0')
      w_->text[0] = static_cast<char>(tooemupper(static_cast<uchar>(w_->text[0])));
    // An -ing form read as a noun ("copying and making the code") whose
    // translation is its verb keeps the -ing form typed, without a plural.
    // The verb may have come with its forms ("lie2lay3lies4lying").
    if (CEnGener::IsGerundOfVerb(w_, t_.t)) IngForm();
    // In English output an -ing form typed so was typed singular: a plural
    // of the rules' agreement ("the children are playing") would not be the
    // typed word.
    const bool typed_ing = gener_.EnglishOutput() && CEnGener::IsTypedIngForm(w_);
    const bool keeps_singular = typed_ing || Bit(r_.w[8], 24) || Bit(r_.w[9], 0) || w_->mark == '=' ||
                                Bit(e_.w[4], 11) || Bit(e_.w[1], 17) || Bit(r_.w[1], 6) || Bit(e_.w[8], 31) ||
                                Bit(e_.w[1], 6) || Bit(r_.w[7], 21);
    if ((w_->number == 1 || Bit(e_.w[1], 7)) && !keeps_singular) {
      if (MarkerForm(t_, '3', &f_)) {
        t_ = f_;
      } else {
        t_.CutAtDigit();
        SEnding("aeo");
      }
    }
  }

  // What a noun's rows put after it, and the article they put before it.
  void NounEnd() {
    if (held_) {
      t_.Append(tail_);
      held_ = false;
    }
    if (w_->subcode == 0xA1) {
      t_.Append(w_->prefix_tran);
      w_->prefix_tran[0] = '\0';
    }
    // A noun whose group a comma or a conjunction joined (verb flags 1)
    // takes no blank at its end: the output assembly spaces English words
    // itself, and the blank would stand before that comma ("cake , and")
    // or double the one before the conjunction.
    if (w_->verb_flags == 3) t_.Append(" to");
    if (w_->tf == 2) SetPrefix(w_, "the ");
  }

  void Verb() {
    // The agreement rows' mark on a typed English verb says its number.
    if ((w_->gen_flags & kAgreesSingular) != 0) {
      w_->number = 0;
      w_->person = 3;
    } else if ((w_->gen_flags & kAgreesPlural) != 0) {
      w_->number = 1;
    }
    if ((IsOrdinaryWord(w_) && w_->prev_tag == 'X') || (IsBeOrHaveForm(w_) && gener_.EnglishOutput())) return;
    const bool present_third = w_->tense == 0 && w_->number == 0 && w_->person == 3 && w_->tf == 0;
    if (w_->tag == 'V') {
      FiniteVerb(present_third);
    } else if (w_->prev_tag == 'V' || w_->prev_tag == 'v' || w_->rule_flags[1] == 1) {
      t_.CutAtDigit();
      IngStem();
      t_.Append("ing");
    } else if ((w_->prev_tag != 'N' && w_->prev_tag != 'n') || !Bit(r_.w[7], 21)) {
      if (Bit(r_.w[6], 11)) return;
      if (w_->tense == 1 && w_->hash_num != -1) {
        if (w_->voice == 0 && (t_.t[0] == '\\' || t_.t[0] == '1')) {
          // An irregular form written first: "1went".
          const char* p = t_.t + 1;
          if (IsDigit(*p)) ++p;
          f_.Set(p, std::strcspn(p, "0123456789"));
          t_ = f_;
        } else {
          t_.CutAtDigit();
          Past();
        }
      }
      if (present_third) {
        if (MarkerForm(t_, '3', &f_)) {
          t_ = f_;
        } else {
          t_.CutAtDigit();
          SEnding("aeo");
        }
      }
    } else {
      t_.Chop(3);
    }
  }

  // The present ignores the forms after markers; a past takes the
  // irregular one ("go2went" gives "went", not "goed").
  void FiniteVerb(bool present_third) {
    Form base = t_;
    base.CutAtDigit();
    if (base.Back() == 'a') {
      t_ = base;
      t_.Chop(1);
    } else if (present_third && w_->rule_flags[10] != 1) {
      t_ = base;
      if (!t_.EndsWith("is")) SEnding("aueo");
    } else if ((w_->tense == 1 || w_->rule_flags[10] == 1) && w_->hash_num != -1) {
      if (MarkerForm(t_, '2', &f_)) {
        t_ = f_;
        return;
      }
      t_ = base;
      if (t_.EndsWith("th") || Bit(e_.w[1], 17)) return;
      Past();
    } else {
      t_ = base;
    }
  }

  CEnGener& gener_;
  in_word* w_;
  const GRAM_RECORD& e_;
  const GRAM_RECORD& r_;
  Form t_;
  Form f_;
  char tail_[kFormSize] = {};
  bool held_ = false;
  const bool as_typed_;
};

void CEnGener::InflectWord(in_word* w) {
  if (w == nullptr || w->tran == nullptr) return;
  // The "'s" written against its noun has no forms.
  if (w->tran[0] == '\'') return;
  EnInflection(*this, w).Run();
}
