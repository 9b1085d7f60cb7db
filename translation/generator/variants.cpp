// Translation variants and their choice. A dictionary translation holds
// variants, each introduced by a grammar letter ("Nbook/Vbook"); a variant
// holds meanings separated by ';', comments in braces and subject labels
// ("name)"). The generator keeps the variant of the word's letter, picks a
// meaning by label, sub-code or topic, turns further meanings into
// alternative words and asks the form dictionaries for the English forms of
// past verbs.
#include <cstdlib>
#include <cstring>

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/gram_fields.h"
#include "kernel/kernel_globals.h"
#include "kernel/labels.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/generator/en_forms_tables.h"
#include "translation/generator/gener.h"
#include "translation/generator/label_skip.h"
#include "translation/generator/text_classes.h"

namespace {

using uchar = unsigned char;

constexpr size_t kTranSize = sizeof(in_word::tran_buf);
constexpr uint8_t kNotInDictionary = 0x89;
constexpr uint8_t kMeaningMark = 0xA8;

bool Bit(uint32_t word, int bit) { return ((word >> bit) & 1u) != 0; }
bool IsUpperLatin(uchar c) { return c >= 'A' && c <= 'Z'; }
using qx::IsDigit;
// '#' or an upper-case letter begins a variant.
bool IsVariantStart(uchar c) { return c == '#' || IsUpperLatin(c); }
// Whether c is one of the characters of a set written in the code (never
// the NUL): the letters are compared one by one.
template <size_t N>
bool InLetters(uchar c, const char (&set)[N]) {
  for (size_t i = 0; i + 1 < N; ++i)
    if (c == static_cast<uchar>(set[i])) return c != 0;
  return false;
}

// The position after a '{...}' or '[...]' group that starts at p (the end of
// the text when it is not closed).
char* SkipGroup(char* p) {
  char* close = std::strchr(p, *p == '{' ? '}' : ']');
  return close != nullptr ? close + 1 : p + std::strlen(p);
}

// Removes the '{...}' group that starts at p from its text.
void CutGroup(char* p) {
  char* after = SkipGroup(p);
  std::memmove(p, after, std::strlen(after) + 1);
}

// The translation of a word as a bounded copy in its own buffer (the text
// may lie in that buffer: the copy moves it).
void SetTranslation(in_word* w, const char* text) {
  qx::CopyText(w->tran_buf, sizeof w->tran_buf, text);
  w->tran = w->tran_buf;
}

// Without parsing no form is chosen, so a word's forms are written as its
// meanings: each run of form-marker digits becomes one ';' ("go2went3goes4going"
// gives "go;went;goes;going"). In the text of a form article every digit is a
// marker; in a word's own translation only a digit after a letter is
// ("child3children"), so a number in a gloss stays as it is.
void FormsAsMeanings(char* text, bool every_digit) {
  char* o = text;
  for (const char* i = text; *i != '\0'; ++i) {
    const bool marker =
        IsDigit(static_cast<uchar>(*i)) &&
        (every_digit || (o > text && (o[-1] == ';' || isoemalpha(static_cast<uchar>(o[-1])))));
    if (!marker) {
      *o++ = *i;
    } else if (o == text || o[-1] != ';') {
      *o++ = ';';
    }
  }
  *o = '\0';
}

// Appends alt at the end of the word's chain of alternatives.
void ChainAlternative(in_word* w, in_word* alt) {
  in_word** slot = &w->alts;
  while (*slot != nullptr) slot = &(*slot)->alts;
  *slot = alt;
}

}  // namespace

inline void CEnGener::SetWordLetter(in_word* w, bool split) {
  uchar c = w->tag;
  if (c == kNotInDictionary) {
    c = w->prev_tag;
    if (split && Bit(w->egram.w[7], 18)) {
      if (c == 'N' && Bit(w->egram.w[8], 24)) {
        w->subcode = 0x88;
      } else if (Bit(w->sem, 14)) {
        w->prev_tag = 'N';
        w->subcode = 0x88;
      }
    }
  }
  if (c == 'V' && w->prev_tag == 'z') w->number = 0;
  if (c == 'G' || c == 'F') {
    if (char* at = std::strchr(w->tran, c)) {
      w->tran = at;
    } else {
      c = 'V';
    }
  }
  if (c == 'E' || c == 'e' || (c == 'A' && w->prev_tag == 'F')) c = 'V';
  code[0] = static_cast<char>(c);
}

short CEnGener::SplitVariants(in_word* w, short) {
  if (w == nullptr) return 1;
  if (w->tran == nullptr) w->tran = w->tran_buf;
  const bool plain = plain_text_ != nullptr && plain_text_ == w->tran;
  SetWordLetter(w, true);
  const auto letter = static_cast<uchar>(code[0]);

  // Slots taken here are empty past the ones parsed below.
  const bool fresh = w->variants == nullptr;
  if (fresh) {
    w->variants = qx::new_variant_slots();
  }
  if (w->variants == nullptr) {
    // No room for the variants: the letter's part of the translation is
    // taken as it stands.
    char work[kTranSize];
    qx::CopyText(work, w->tran);
    const char sep[2] = {static_cast<char>(letter), '\0'};
    char* part = get_equ(work, sep);
    if (part != nullptr) {
      char* end = part;
      while (*end != '\0' && !IsVariantStart(static_cast<uchar>(*end)) && *end != '\\') {
        end = (*end == '{' || *end == '[') ? SkipGroup(end) : end + 1;
      }
      *end = '\0';
      SetTranslation(w, qx::gener::SkipLatinLabels(engine, part, &w->label_mask, 0));
    }
    return 1;
  }

  char* p = w->tran;
  // A label ends in ')': without one in the text no variant leads with one.
  const bool may_label = !plain && std::strchr(p, ')') != nullptr;
  // The length of each variant parsed here and the classes of its
  // characters (all of them where a group or a combination part was passed
  // over unread).
  size_t lengths[kMaxVariants];
  uint8_t classes[kMaxVariants];
  int parsed = 0;
  for (int i = 0; i < kMaxVariants && *p != '\0'; ++i) {
    TRANSLATION_VARIANT& v = w->variants[i];
    v.code = 0;
    v.w_flag = 0;
    v.label_mask = 0;
    if (IsVariantStart(static_cast<uchar>(*p))) {
      if (*p == 'W') {
        v.w_flag = 2;
        ++p;
      }
      if (*p != '\0') v.code = static_cast<uint8_t>(*p++);
    }
    if (*p == '.') ++p;
    if (may_label) p = qx::gener::SkipLatinLabels(engine, p, &v.label_mask, i == 0 ? 0 : has_alternatives);
    char* start = p;
    uint8_t seen = 0;
    for (;;) {
      const uint8_t k = qx::gener::ClassOf(static_cast<uchar>(*p));
      if ((k & qx::gener::kVariantStop) == 0) {
        seen |= k;
        ++p;
      } else if (*p == '{' || *p == '[') {
        seen |= qx::gener::kAnyClass;
        p = SkipGroup(p);
      } else if (*p == 'W') {
        // A combination part runs to the next '/'.
        seen |= qx::gener::kAnyClass;
        char* slash = std::strchr(p, '/');
        p = slash != nullptr ? slash + 1 : p + std::strlen(p);
        break;
      } else {
        // The end, or the next variant's '#', letter or '\'.
        break;
      }
    }
    size_t n = static_cast<size_t>(p - start);
    if (n > 0 && InLetters(static_cast<uchar>(start[n - 1]), ";+/")) --n;
    if (v.text != nullptr) qx::free_word_text(v.text);
    v.text = qx::new_word_text(n);
    v.text_block = 1;
    if (v.text != nullptr) {
      std::memcpy(v.text, start, n);
      v.text[n] = '\0';
    }
    v.used = v.text != nullptr ? 1 : 0;
    lengths[i] = n;
    classes[i] = seen & qx::gener::kAnyClass;
    v.lacks = static_cast<uint8_t>(~seen & qx::gener::kAnyClass);
    v.length = static_cast<uint8_t>(n < kTranSize - 1 ? n + 1 : 0);
    parsed = i + 1;
    if (*p == '\\') break;
  }

  // Slots kept from an earlier split may hold variants past the ones parsed.
  set_variant_extent(w->variants, fresh ? parsed : 0);
  int chosen = -1;
  const int extent = variant_extent(w->variants);
  for (int i = 0; i < extent; ++i) {
    if (w->variants[i].used && w->variants[i].code == letter) {
      chosen = i;
      break;
    }
  }
  w->gen_flags &= static_cast<uint8_t>(~3u);
  if (chosen < 0) {
    chosen = 0;
    w->variants[0].code = letter;
    w->gen_flags |= 1;
  }
  const TRANSLATION_VARIANT& v = w->variants[chosen];
  w->var_index = static_cast<uint8_t>(chosen);
  // A text parsed here has its length and classes at hand.
  const bool known = chosen < parsed && v.text != nullptr;
  if (known) {
    const size_t n = lengths[chosen] < kTranSize ? lengths[chosen] : kTranSize - 1;
    std::memcpy(w->tran_buf, v.text, n);
    w->tran_buf[n] = '\0';
    w->tran = w->tran_buf;
  } else {
    SetTranslation(w, v.text != nullptr ? v.text : "");
  }
  w->label_mask = v.label_mask;
  if (v.w_flag != 0) w->gen_flags |= 2;

  // The labels of the further meanings count for the sentence's subject.
  const bool meanings =
      known ? (classes[chosen] & (qx::gener::kHasBrace | qx::gener::kHasSemicolon)) != 0 : true;
  if (settings != nullptr && settings->use_labels && meanings && std::strpbrk(w->tran, "{;") != nullptr) {
    for (char* s = w->tran; *s != '\0';) {
      if (*s == '{') {
        s = SkipGroup(s);
      } else if (*s == ';') {
        s = qx::gener::SkipLatinLabels(engine, s + 1, &w->label_mask, 0);
      } else {
        ++s;
      }
    }
    w->has_labels = 1;
  }
  return 1;
}

bool CEnGener::Lacks(const in_word* w, uint8_t classes) const {
  const auto offset = reinterpret_cast<uintptr_t>(w->tran) - reinterpret_cast<uintptr_t>(w->tran_buf);
  return (classes_ & classes) == 0 && classified_ == w && offset < sizeof w->tran_buf;
}

// Moves the word's translation to the meaning labelled name (with the
// meanings as alternatives, the translation is rebuilt without the label).
// 0 when no meaning carries the label.
short CEnGener::SelectMeaning(in_word* w, const char* name) {
  if (Lacks(w, qx::gener::kHasClose)) return 0;
  char* at = std::strstr(w->tran, name);
  if (at == nullptr) return 0;
  if (settings != nullptr && settings->multi_meanings && at != w->tran) {
    Forget();
    char before[kTranSize];
    qx::CopyText(before, sizeof before, w->tran, static_cast<size_t>(at - w->tran));
    char meaning[kTranSize];
    qx::CopyText(meaning, at);
    SetTranslation(w, meaning);
    get_sem1r(engine, before, w);
  } else {
    w->tran = at;
  }
  return 1;
}

short CEnGener::ChooseVariant(in_word* w, uint32_t) {
  if (w == nullptr) return 1;
  if (w->tran == nullptr) w->tran = w->tran_buf;
  SetWordLetter(w, false);
  Forget();
  if (w->variants != nullptr && w->variants[w->var_index].text != nullptr) {
    // The copy notes which characters the text holds: the steps below ask.
    // The split knows them, and the length, for the texts it made.
    const TRANSLATION_VARIANT& v = w->variants[w->var_index];
    if (v.length != 0) {
      const size_t n = v.length - 1u;
      std::memcpy(w->tran_buf, v.text, n);
      w->tran_buf[n] = '\0';
      classes_ = static_cast<uint8_t>(~v.lacks & qx::gener::kAnyClass);
    } else {
      classes_ = qx::gener::CopyClassified(w->tran_buf, sizeof w->tran_buf, v.text);
    }
    w->tran = w->tran_buf;
    classified_ = w;
  }
  ChooseMeaning(w);
  Forget();
  return 1;
}

void CEnGener::ChooseMeaning(in_word* w) {
  const bool use_labels = settings != nullptr && settings->use_labels != 0;

  // The meaning of a label, a sub-code or a topic.
  const auto l0 = static_cast<uchar>(w->label[0]);
  const auto l1 = static_cast<uchar>(w->label[1]);
  const auto sub = static_cast<uchar>(w->subcode);
  if (isruoemalpha(l0) && IsDigit(l1) && Bit(w->sem2, 1)) {
    const char name[4] = {static_cast<char>(toruoemlower(l0)), static_cast<char>(l1), ')', '\0'};
    if (char* at = std::strstr(w->tran, name)) w->tran = at;
    w->sem2 &= ~2u;
    w->label[0] = w->label[1] = '\0';
  } else if (sub != 0 && (isoemalpha(sub) || isruoemalpha(sub))) {
    const char name[3] = {static_cast<char>(sub), ')', '\0'};
    if (SelectMeaning(w, name) == 0) {
      if (!Bit(w->rgram.w[7], 22)) w->subcode = 0;
      if (w->mark == kMeaningMark) {
        w->subcode = kMeaningMark;
        const char marked[3] = {static_cast<char>(kMeaningMark), ')', '\0'};
        SelectMeaning(w, marked);
      }
    }
  } else if (use_labels) {
    // Every label ends in ')'.
    if (InLetters(w->tag, "VEFGNA") && !Lacks(w, qx::gener::kHasClose)) w->tran = sem_parse(w->tran);
  } else if (w->mark != 'w' && engine != nullptr && engine->topic_list != nullptr &&
             !Lacks(w, qx::gener::kHasClose)) {
    for (int i = 0; i < kTopicEntries - 1; ++i) {
      const char* topic = engine->topic_list + i * sizeof(TOPIC_ENTRY);
      if (topic[0] == '\0') break;
      char name[sizeof(TOPIC_ENTRY) + 1];
      qx::CopyText(name, sizeof name - 1, topic, sizeof(TOPIC_ENTRY) - 1);
      qx::AppendText(name, ")");
      if (SelectMeaning(w, name) != 0) break;
    }
  }

  // The leading letter of the translation.
  if (!Lacks(w, qx::gener::kHasClose)) qx::gener::SkipWordLabels(engine, w);
  short leading = 0;
  short w_flag = 0;
  char* p = w->tran;
  if (*p == '.') {
    ++p;
  } else if (IsVariantStart(static_cast<uchar>(*p))) {
    leading = static_cast<uchar>(*p);
    if (*p == 'W') w_flag = 1;
    ++p;
    if (*p == '.') ++p;
  }
  w->tran = p;
  const short no_match = w->gen_flags & 1;

  // Meanings: the first stays with the word, each further one becomes an
  // alternative word when meanings are shown.
  const bool multi = settings != nullptr && settings->multi_meanings != 0;
  if (Lacks(w, qx::gener::kHasBrace | qx::gener::kHasSemicolon) || std::strpbrk(w->tran, "{;") == nullptr) {
    ChooseByGramCode(w, w, no_match, leading, w_flag, w->subcode);
  } else {
    in_word* cur = w;
    for (;;) {
      char* s = cur->tran;
      for (;;) {
        s += std::strcspn(s, ";{/");
        if (*s == '{') {
          CutGroup(s);
        } else if (*s == '/') {
          // A second spelling after '/' is dropped up to the next meaning.
          char* semi = std::strchr(s, ';');
          if (semi != nullptr) {
            std::memmove(s, semi, std::strlen(semi) + 1);
          } else {
            *s = '\0';
          }
        } else {
          break;
        }
      }
      if (*s == '\0') {
        ChooseByGramCode(w, cur, no_match, leading, w_flag, w->subcode);
        break;
      }
      *s = '\0';
      char* rest = s + 1;
      if (w->subcode != 0) {
        // A meaning chosen by sub-code stands alone.
        ChooseByGramCode(w, cur, no_match, leading, w_flag, w->subcode);
        break;
      }
      ++w->var_count;
      in_word* alt = multi && *rest != '\0' ? enque_word2r(engine, cur, rest, w->var_index) : nullptr;
      ChooseByGramCode(w, cur, no_match, leading, w_flag, w->subcode);
      if (alt == nullptr) {
        if (!multi) {
          for (const char* c = rest; *c != '\0'; ++c) w->var_count += *c == ';' ? 1 : 0;
        }
        break;
      }
      alt->que.id = w->var_count;
      ChainAlternative(w, alt);
      cur = alt;
    }
  }

  if (settings != nullptr && settings->no_parse) {
    for (in_word* v = w; v != nullptr; v = v->alts) {
      // Only digits are rewritten.
      if (Lacks(v, qx::gener::kHasDigit) || std::strpbrk(v->tran, "0123456789") == nullptr) continue;
      char text[kTranSize];
      qx::CopyText(text, v->tran);
      FormsAsMeanings(text, false);
      if (std::strcmp(text, v->tran) != 0) {
        if (v == w) Forget();
        SetTranslation(v, text);
      }
    }
  }
  AddVariantAlternatives(w);
}

void CEnGener::AddVariantAlternatives(in_word* w) {
  if (settings == nullptr || w->variants == nullptr) return;
  if (!settings->mark_alternatives && !settings->no_parse) return;
  const char* filter = settings->tag_filter;
  const bool filter_on = settings->tag_filter_on != 0;
  auto passes = [&](uchar letter) {
    bool listed = false;
    for (const char* f = filter; *f != '\0' && !listed; ++f) listed = static_cast<uchar>(*f) == letter;
    if (filter_on) return listed || filter[0] == '\0';
    return filter[0] != '\0' && !listed;
  };
  char* saved = w->tran;
  SetWordLetter(w, false);
  w->tran = saved;
  // Making an alternative changes neither the variants nor the index.
  const TRANSLATION_VARIANT* variants = w->variants;
  const int own = w->var_index;
  const int extent = variant_extent(variants);
  // Most words have no variant but their own: nothing below would pass.
  if (extent == 1 && own == 0) return;
  if (!passes(static_cast<uchar>(code[0]))) return;
  if (w->tag == 'w' || w->mark == 'w' || w->mark == 'W') return;

  for (int i = 0; i < extent; ++i) {
    const TRANSLATION_VARIANT& v = variants[i];
    if (!v.used || i == own || v.text == nullptr || !passes(v.code)) continue;
    char text[kTranSize];
    qx::CopyText(text, v.text);
    char* p = text;
    for (int k = 0; k < 2 && isruoemalpha(static_cast<uchar>(*p)) && isoemupper(static_cast<uchar>(*p)); ++k)
      ++p;
    for (int k = 0; k < 3 && IsDigit(static_cast<uchar>(*p)); ++k) ++p;
    if (*p == ',') ++p;
    if (*p == ' ') ++p;
    if (*p == '[') p = SkipGroup(p);
    // Each meaning of the variant becomes an alternative.
    while (*p != '\0') {
      char* s = p;
      while (*s != '\0' && *s != ';' && *s != '/') {
        if (*s == '{') {
          CutGroup(s);
        } else {
          ++s;
        }
      }
      const char stop = *s;
      *s = '\0';
      if (*p != '\0') {
        if (in_word* alt = enque_word2r(engine, w, p, i)) ChainAlternative(w, alt);
      }
      if (stop == '\0') break;
      p = s + 1;
    }
  }
}

short CEnGener::ChooseByGramCode(in_word* w, in_word* cur, short no_match, short leading, short w_flag,
                                 short) {
  if (w == nullptr || cur == nullptr) return 0;
  code[0] = static_cast<char>(cur->tag);
  if (!Lacks(cur, qx::gener::kHasClose)) qx::gener::SkipWordLabels(engine, cur);
  // A combination's translation is split into word records linked after
  // the word. An alternative is in no queue: records linked after it would
  // belong to nothing, so its translation stays whole.
  const bool combination = (cur == w && cur->tran[0] == 'W') || leading == 'W' || w_flag != 0;
  if (combination && cur == w) {
    Forget();
    const short letter = get_tran_wcr(nullptr, cur);
    if (letter == 0) return 0;
    code[0] = static_cast<char>(letter);
  }
  if (cur->tag != '#') cur->status = 4;

  bool further = true;
  bool look_up = false;
  bool gerund = false;
  // Without parsing nothing is inflected: an -ing form keeps its base as
  // its meaning.
  const bool inflected = settings == nullptr || !settings->no_parse;
  switch (static_cast<uchar>(code[0])) {
    case 'A':
    case 'E':
    case 'F':
    case 'G':
    case 'V':
    case 'Z':
    case 'e':
    case 'v':
      if (code[0] == 'A' && (!InLetters(cur->prev_tag, "EeVG") || no_match == 0)) {
        if (InLetters(cur->prev_tag, "#?H")) {
          cur->status = 1;
        } else if (cur->prev_tag != 'I' && std::strlen(cur->tran) >= 3 && no_match == 0) {
          cur->prev_tag = 'A';
        }
      }
      // The participle 'F' of the final rules needs the past forms as 'E' does;
      // an -ing form 'G' needs its form where the regular spelling would
      // miss it (offering, not offerring).
      look_up = code[0] == 'E' || code[0] == 'F' || (code[0] == 'V' && cur->tense == 1) ||
                (code[0] == 'G' && inflected);
      break;
    case 'N':
      // So does an -ing form read as a noun whose translation is its verb
      // (lying, not liing).
      gerund = inflected && IsGerundOfVerb(cur, cur->tran);
      look_up = gerund;
      break;
    case 'z':
      break;
    case '#':
      if (settings != nullptr && settings->transliterate && cur->tran[0] == '\0') cur->status = 0;
      if (cur->gender == 0) cur->gender = 1;
      cur->person = 3;
      further = false;
      break;
    default:  // 'D', 'd' and any other letter
      further = false;
      break;
  }

  // The verb letters read as 'V'; 'h' too, the letter of a past form that
  // the lookup made a 'V' with tense 1, whose English forms are asked for
  // below under the key "base*V".
  uchar letter = cur->egram_code;
  if (InLetters(letter, "GFEeZvh")) letter = 'V';
  code[0] = static_cast<char>(letter);

  if (char* bracket = Lacks(cur, qx::gener::kHasBracket) ? nullptr : std::strchr(cur->tran, '[')) {
    // A grammar code in the translation: it is read, and not shown.
    char gram[kTranSize];
    qx::CopyText(gram, bracket);
    *bracket = '\0';
    re_get_wgram(1, gram, cur, letter);
    cur->status = 5;
    return 0;
  }
  if (!further || cur->hash_num == 126) return 0;

  // A noun's tail ("of ...") or a verb's (from the first blank) is set
  // aside, as the word forms set it aside; the word before it is the key of
  // the form dictionaries.
  char tail[kTranSize];
  tail[0] = '\0';
  bool held = false;
  const bool no_blank = Lacks(cur, qx::gener::kHasBlank);
  if (char* blank = no_blank ? nullptr : qx::gener::TailBlank(cur->tran, letter)) {
    qx::CopyText(tail, blank);
    *blank = '\0';
    held = true;
  }
  const char* key = cur->tran;
  if (!held && letter == 'N' && !no_blank) {
    if (const char* last = std::strrchr(cur->tran, ' ')) key = last + 1;
  }
  if (look_up && key[0] != '\0' && qx_dict_is_valid_en_word_begin(cur->tran) && dicsys != nullptr) {
    char search[kTranSize + 2];
    qx::CopyText(search, key);
    const size_t n = std::strlen(search);
    if (n + 2 < sizeof search) {
      search[n] = '*';
      search[n + 1] = static_cast<char>(letter);
      search[n + 2] = '\0';
      if (const char* article = dic_find(dicsys, &dicsys->others, search, 1)) {
        char line[kTranSize];
        qx::CopyLine(line, sizeof line, article);
        char* star = std::strrchr(line, '*');
        if (star != nullptr && star[1] != '\0') {
          const auto found = static_cast<uchar>(star[1]);
          // An -ing form read as a noun keeps its letters, by which its
          // -ing form is chosen among the forms.
          if (!gerund) {
            cur->egram_code = found;
            code[0] = static_cast<char>(found);
          }
          const char* forms = star + 2;
          if (*forms == '[') {
            forms = re_get_wgram(1, forms, cur, found);
            if (*forms == ']') ++forms;
          }
          cur->status = 5;
          char text[kTranSize];
          qx::CopyText(text, forms);
          if (settings != nullptr && settings->no_parse) FormsAsMeanings(text, true);
          if (cur == classified_) Forget();
          SetTranslation(cur, text);
        }
      }
    }
  }
  if (!held) return 0;
  // Only nouns and verbs set a tail aside; it goes back behind the forms.
  char text[kTranSize];
  qx::CopyText(text, cur->tran);
  qx::AppendText(text, tail);
  if (cur == classified_) Forget();
  SetTranslation(cur, text);
  return 1;
}
