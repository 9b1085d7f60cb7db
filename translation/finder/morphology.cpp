// English ending analysis of the German-to-English finder: the "zu" split,
// the suffix records, the ending lists a stem candidate is checked against,
// and the tag corrections after a match.
#include <cstdlib>
#include <cstring>

#include "kernel/compare.h"
#include "kernel/typed_text.h"
#include "kernel/utils.h"
#include "kernel/word.h"
#include "translation/finder/de_finder.h"
#include "translation/finder/morphology_tables.h"

namespace {

bool OneOf(uint8_t c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Whether the text has exactly n characters; nothing past its NUL is read.
bool HasLength(const char* text, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (text[i] == '\0') return false;
  return text[n] == '\0';
}

}  // namespace

char* CDeFinder::MorphAnalys(char* key, short n, in_word* w, void*) {
  // A "zu" infinitive behind a listed prefix: "zu" becomes a word of its own.
  // A key without "zu" cannot be one, and the list is not searched for it.
  if (w->status == 0 && std::strstr(key, "zu") != nullptr) {
    tagLIST_ITEM* item = prefix_list.Find(key, 0);
    if (item != nullptr && item->word != nullptr) {
      prefix_item = item;
      prefix_len = item->length;
      size_t p = static_cast<size_t>(item->length);
      if (static_cast<int>(p) + 4 < w->len && std::strncmp(key + p, "zu", 2) == 0) {
        // The new record is made before anything is cut, so a failed
        // allocation leaves the word as it was.
        char text[sizeof w->text];
        size_t tl = std::strlen(w->text);
        if (p + 2 > tl) return nullptr;
        std::memcpy(text, w->text, p);
        std::memcpy(text + p, w->text + p + 2, tl - p - 1);  // with the NUL
        in_word* rest = enque_word(nullptr, '?', text);
        if (rest == nullptr) {
          w->status = 255;
          return nullptr;
        }
        rest->status = 1;
        rest->verb_flags |= 8;
        rest->pos = w->pos;
        std::memmove(key + p, key + p + 2, std::strlen(key + p + 2) + 1);
        LinkAfter(w, rest);
        std::strcpy(w->text, "zu");
        w->len = 2;
        w->tag = 'b';
        w->status = 1;
        return nullptr;
      }
    }
  }

  // A length beyond the key's text counts to the text's end.
  if (n < 0 || static_cast<size_t>(n) > std::strlen(key)) n = static_cast<short>(std::strlen(key));
  ending_len = 0;
  suffix_code = 0;
  suffix_digits = nullptr;
  found_ending = nullptr;
  // A word typed in capitals is an abbreviation: cut by an ending other
  // than the possessive, it would be read as another one and lose its own
  // letters ("NYS" as the plural of "NY", "AWS" as that of "AWN").
  const bool abbreviation = qx::text::TypedInCapitals(w->text);
  // Each record is tried as isflex tries it, on the key's first n bytes up
  // to a NUL; their length is measured once for all of them.
  const size_t len = n > 0 ? strnlen(key, static_cast<size_t>(n)) : 0;
  for (const qx::finder::SuffixRecord& s : qx::finder::SuffixTable()) {
    const short cut = qx::EndingLength(key, len, s.ending);
    if (cut == 0) continue;
    if (abbreviation && std::strcmp(s.ending, "'s") != 0) break;
    w->tag = static_cast<uint8_t>(s.tags[0]);
    suffix_digits = s.tags + 1;
    suffix_code = s.code;
    ending_buf = s.ending;
    ending_len = cut;
    n = static_cast<short>(n - cut);
    key[n] = '\0';
    if (n > 1) {
      w->status = 1;
      return key;
    }
    return nullptr;
  }
  w->tag = '?';
  return key;
}

short CDeFinder::WordMorphFlexFound(uint8_t tag, const char* gram, const char* rest, const char*) {
  if (gram != nullptr && gram[0] == '$') return -1;
  if (IsPossessiveEnding()) {
    // The possessive "'s" follows the whole word: the headword is the stem
    // itself, never the stem with an ending ("dog's" is dog, not doge).
    if (rest[0] != '\0') return -1;
    found_ending = "";
    return 2;
  }
  auto list = qx::finder::EndingList(tag);
  if (list.empty()) return rest[0] == '\0' ? 0 : -1;
  // Only an ending of the rest's length can match it: the others are not
  // compared, and a rest longer than every ending matches none.
  const size_t rest_len = std::strlen(rest);
  if (rest_len > qx::finder::kLongestEnding) return -1;
  for (const char* ending : list) {
    if (HasLength(ending, rest_len) && lexcmp(rest, ending, GetDeVowel()) == 1) {
      found_ending = ending;
      return ending[0] == '\0' ? 2 : 3;
    }
  }
  return -1;
}

// Without an ending list WordMorphFlexFound takes only an empty rest, and
// with one no rest longer than its longest ending; after the possessive
// only an empty one.
int CDeFinder::LongestStemRest(uint8_t tag) {
  return qx::finder::EndingList(tag).empty() ? 0 : static_cast<int>(qx::finder::kLongestEnding);
}

bool CDeFinder::IsPossessiveEnding() const {
  return ending_len != 0 && ending_buf != nullptr && std::strcmp(ending_buf, "'s") == 0;
}

// A possessive opens no combination from its stem: the "'s" ends the
// owner's name, and a group that took in the next word would lose it
// ("the water spring's water" is no "spring water").
short CDeFinder::DefineFindWc(short flag) { return IsPossessiveEnding() ? 0 : CFinder::DefineFindWc(flag); }

short CDeFinder::IsSynMorphOk(uint8_t d, uint8_t m) {
  switch (m) {
    case 'a':
    case 'd':
      if ((d == 'N' || d == 'Z') && suffix_code == 2) return 1;
      return OneOf(d, "AdIEeG") ? 1 : 0;
    case 'g':
      return OneOf(d, "VzZe") ? 1 : 0;
    case 'z':
      return OneOf(d, "AdGNEeIhVZ") ? 1 : 0;
    case 'E':
      return OneOf(d, "VZeh") ? 1 : 0;
    default:
      return 0;
  }
}

uint8_t CDeFinder::MorphCorr(uint8_t d, uint8_t m, in_word* w, const char*) {
  switch (m) {
    case 'a':
    case 'd':
      if (suffix_digits != nullptr && suffix_digits[0] >= '0' && suffix_digits[0] <= '9')
        w->tense = static_cast<uint8_t>(suffix_digits[0] - '0');
      if (suffix_code == 2 && (d == 'N' || d == 'Z')) {
        w->tag = 'N';
        // A possessive is no plural: "dog's" is one dog's.
        if (!IsPossessiveEnding()) w->number = 1;
      } else if (OneOf(d, "AdEeG")) {
        w->tag = 'A';
        if (d != 'd' && w->tense != 0) w->mark = 'a';
      }
      break;
    case 'g':
      if (!OneOf(d, "VZe")) w->tag = d;
      break;
    case 'E':
      if (OneOf(d, "VZeh")) w->tag = 'V';
      if (d == 'h') {
        w->tense = 1;
        w->person = 2;
        w->number = 1;
      } else {
        w->person = 3;
      }
      break;
    case 'z':
      if (OneOf(d, "AdGEeI")) {
        w->tag = 'A';
      } else if (d == 'h') {
        w->tag = 'V';
        if (accent != 0) w->verb_flags |= 2;
        w->person = 3;
        w->tense = 1;
      } else if (d == 'N' || (d == 'Z' && found_ending != nullptr && found_ending[0] == '\0')) {
        w->tag = 'N';
      } else if (d == 'V' || d == 'Z') {
        w->tag = 'V';
      }
      break;
    default:
      break;
  }
  return w->tag;
}

void CDeFinder::MorphCorr1(uint8_t l, short accent_count, in_word* w) {
  if (accent_count == 0) return;
  if (l == 'N' || l == 'Z')
    w->tag = 'N';
  else if (OneOf(l, "hVvUXY"))
    w->verb_flags |= 2;
}

uint8_t CDeFinder::WcMorphCorr(uint8_t l, in_word* w, uint8_t l2, uint8_t) {
  if (l == 'n') {
    w->number = 1;
    return 'N';
  }
  // A verb part takes the form letter of the group's first word; a first
  // word that no dictionary held ('?') has no form to give.
  if (l == 'V' && l2 != 0 && l2 != '?' && l2 != 'V' && l2 != 'X' && l2 != 'z') return l2;
  return l;
}
