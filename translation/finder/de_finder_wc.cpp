// Merging a matched word combination into the sentence: a one-unit group
// becomes one record; a word-by-word group gives each word its own part of
// the translation (and creates records for parts left over).
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "kernel/charclass.h"
#include "kernel/engine_settings.h"
#include "kernel/gram_record.h"
#include "kernel/word.h"
#include "translation/finder/de_finder.h"

namespace {

namespace gb = qx::gram_bits;

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

bool IsPartLetter(char c) { return c == '#' || (c >= 'A' && c <= 'Z'); }

bool IsTail(char c) { return c == '/' || c == ';' || c == '\\'; }

void AppendCut(char* dst, size_t size, const char* src, size_t n = static_cast<size_t>(-1)) {
  size_t len = strnlen(dst, size - 1);
  for (size_t i = 0; i < n && src[i] != '\0' && len + 1 < size; ++i) dst[len++] = src[i];
  dst[len] = '\0';
}

// Reads the next translation part at *pp into part (size bytes). Returns its
// letter: an upper-case letter or '#', 'w' for a part without a letter of its
// own, 0 at the end, or the tail character '/', ';' or backslash (not
// consumed). A '~' in front of the part is reported through key_here.
uint8_t NextPart(const char** pp, char* part, size_t size, bool* key_here) {
  const char* p = *pp;
  part[0] = '\0';
  *key_here = false;
  while (*p == ' ' || *p == '&') ++p;
  if (*p == '~') {
    *key_here = true;
    ++p;
    while (*p == ' ' || *p == '&') ++p;
  }
  if (*p == '\0' || IsTail(*p)) {
    *pp = p;
    return static_cast<uint8_t>(*p);
  }
  uint8_t letter = 'w';
  if (IsPartLetter(*p)) letter = static_cast<uint8_t>(*p++);
  const char* start = p;
  if (letter == '#') {
    const char* end = std::strchr(p, '#');
    size_t n = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
    AppendCut(part, size, start, n);
    *pp = end != nullptr ? end + 1 : p + n;
    return letter;
  }
  while (*p != '\0') {
    if (*p == '{' || *p == '[') {
      const char* close = std::strchr(p, *p == '{' ? '}' : ']');
      p = close != nullptr ? close + 1 : p + std::strlen(p);
      continue;
    }
    if (std::strchr(" ~#\\/;&", *p) != nullptr || (*p >= 'A' && *p <= 'Z')) break;
    ++p;
  }
  AppendCut(part, size, start, static_cast<size_t>(p - start));
  *pp = p;
  return letter;
}

// The number bits of a grammar code: singular, plural, and a noun used in
// the singular or the plural only.
void ClearNumberBits(in_word* w) {
  for (const gb::ClassBit b : {gb::kSingular, gb::kPlural, gb::kSingularNoun, gb::kPluralNoun})
    gb::Clear(w->egram, b);
  w->number = 0;
}

// A noun group's number is that of its own article: the plural article
// ('n', "tennis courts", "bus drivers") or a plural code makes it plural,
// the singular one ("gas station", "news report") singular, whatever the
// end of its first word says ("tennis", "gas"). A name keeps the number the
// article reading gave it.
void SetGroupNumber(in_word* w, uint8_t letter) {
  if ((letter != 'N' && letter != 'n') || gb::Has(w->egram, gb::kName)) return;
  if (letter == 'n' || gb::Has(w->egram, gb::kPlural) || gb::Has(w->egram, gb::kPluralNoun)) {
    w->number = 1;
  } else {
    w->number = 0;
  }
}

// Frees a key word that the group did not place.
void ReleaseKeyWord(in_word* k) {
  if (k == nullptr) return;
  free_wrd(k);
  std::free(k);
}

}  // namespace

// A word-by-word group in progress: the article's parts still to read, the
// free key word and where it went, and the records written so far.
struct CDeFinder::WcWords {
  const char* p = nullptr;      // the next part of the article
  in_word* key_word = nullptr;  // the free word ('~'); NULL once merged
  in_word* key_prev = nullptr;  // the record it was placed after
  bool placed = false;          // whether it stands in the queue
  bool key_here = false;        // the part just read carries the '~'
  int16_t number = 0;           // position of the next record in the group
  in_word* last_rec = nullptr;  // the last record given a part
  uint8_t first_tag = 0;        // the first word's letter and number,
  uint8_t first_number = 0;     // which the parts' letters are fitted to
  char part[sizeof(in_word::tran_buf)];
};

namespace {

// A one-unit combination found under a word's base form replaces the word's
// text by the group's, whose form the generator then gives the word's tag.
// That keeps the word as written only when the group is of the word's own
// class: "took place" comes back from "take place", but the adjective
// "oldest" before "boy" would come back as the noun "old boy". Word-by-word
// combinations keep the first word's own reading and are always taken.
bool TakesUnitUnderBase(uint8_t tag, uint8_t letter) {
  if (letter == 'W' || letter == 'w') return true;
  const short t = qx::text::ascii_tolower(tag), l = qx::text::ascii_tolower(letter);
  // A noun group carries its plural on its last word ("dog bites"): under
  // the base of a form typed as its first word ("Dogs bite people.") it
  // would take a subject and its verb for one noun.
  if (l == 'n') return false;
  if (t == l) return true;
  // A noun-verb form takes a verb group.
  return t == 'z' && l == 'v';
}

// The article reading of a noun sees only the first word of a merged group:
// it gives a name a capital. Where the next word of the group was typed in
// small letters ("the united kingdom"), the capital would cover half of the
// name ("United kingdom"), so the group's first letter stays small too.
void NoCapitalOverHalfAName(in_word* w) {
  const char* blank = std::strchr(w->text, ' ');
  if (blank != nullptr && isoemlower(static_cast<unsigned char>(blank[1]))) {
    w->text[0] = static_cast<char>(tooemlower(static_cast<unsigned char>(w->text[0])));
  }
}

}  // namespace

in_word* CDeFinder::HandleWc(char* t, in_word* w, in_word** prev, in_word* last, in_word* k, short flag) {
  // The key word is placed or released here, also when the group ends the
  // queue and NULL comes back.
  key_word_taken = true;
  in_word* end = NextWord(last);
  char* star = std::strchr(t, '*');
  if (star == nullptr || star[1] == '\0') {
    ReleaseKeyWord(k);
    return end;
  }
  if (flag == 1 && !TakesUnitUnderBase(w->tag, static_cast<uint8_t>(star[1]))) {
    key_word_taken = false;
    return nullptr;
  }
  if (star[1] == 'W' || star[1] == 'w') return MergeWcWords(star, w, prev, end, k);
  MergeWcUnit(star, w, prev, end, &k, flag);
  ReleaseKeyWord(k);
  return end;
}

// One unit: the group's article (after star) is the first word's, the other
// words are merged into it; a backslash names the group's base form.
void CDeFinder::MergeWcUnit(char* star, in_word* w, in_word** prev, in_word* end, in_word** k, short flag) {
  const auto letter = static_cast<uint8_t>(star[1]);
  const char* tail = nullptr;
  if (char* bs = std::strchr(star + 2, '\\')) {
    *bs = '\0';
    tail = bs + 1;
  }
  if (letter == 'b') w->case_bits = 0;
  if (flag == 1 && letter == 'e' && (w->prev_tag == 'V' || w->prev_tag == 'G')) w->tense = 0;
  w->prev_tag = w->egram_code = letter;
  if (flag == 0)
    w->tag = letter;
  else if (w->tag == 'X' && (w->prev_tag == 'V' || w->prev_tag == 'U'))
    w->tag = letter;
  size_t tl = std::strlen(w->text);
  if (w->tag == 'V' && (tl == 0 || w->text[tl - 1] != '\'')) w->number = 0;
  w->mark = 'w';
  w->tran_buf[0] = '\0';
  w->tran = w->tran_buf;
  // The group's code is read over the first word's: the first word's number
  // ("fifty" is plural, "fifty percent" is not) is no longer the group's.
  ClearNumberBits(w);
  GetGram(star + 2, w, w->tag, 0);
  // A first word typed with an ending, found under its stem, gives the
  // group the number that the article reading read from the typed word
  // ("ices cream" is plural). A first word typed in its base form does not:
  // its end says nothing of the group's number ("tennis courts").
  if (!first_word_inflected) SetGroupNumber(w, letter);
  const bool no_translate = w->mark == '=' || w->mark == '%';
  *prev = w;
  MergeInto(w, w, end, k);
  if (letter == 'N' || letter == 'n' || letter == '#') NoCapitalOverHalfAName(w);
  if (mode == 0 && no_translate) {
    const char* eq = std::strchr(star + 2, '=');
    w->tran_buf[0] = '\0';
    if (eq != nullptr) XLiterate(eq, w->tran_buf, sizeof w->tran_buf, w->text);
    w->tran = w->tran_buf;
    if (settings == nullptr || settings->transliterate == 0 || w->tran_buf[0] == '\0') w->status = 0;
  }
  if (tail != nullptr) {
    char base[sizeof w->text];
    base[0] = '\0';
    AppendCut(base, sizeof base, tail, std::strcspn(tail, "\\"));
    if (base[0] != '\0') SetText2(w, base);
  }
}

// Word by word ('W', or 'w' when the first word keeps its own article): each
// word of the group gets its part of the translation, parts left over become
// words, and the tails after the parts are applied. Returns the key word when
// it was placed (*prev then is its predecessor), else the word after the
// group.
in_word* CDeFinder::MergeWcWords(char* star, in_word* w, in_word** prev, in_word* end, in_word* k) {
  WcWords g;
  g.p = star + 2;
  g.key_word = k;
  g.last_rec = w;
  g.first_tag = w->tag;
  g.first_number = w->number;
  in_word* cur = w;
  if (star[1] == 'w') {
    *prev = w;
    cur = NextWord(w);
  }
  if (*g.p == '~') {
    ++g.p;
    if (g.key_word != nullptr) {
      g.key_prev = *prev;
      LinkAfter(*prev, g.key_word);
      g.placed = true;
      *prev = g.key_word;
    }
  }
  if (GiveWordsParts(cur, w, prev, end, &g)) AddLeftoverParts(prev, &g);
  if (!g.placed) ReleaseKeyWord(g.key_word);
  ApplyWcTails(IsTail(*g.p) ? g.p : nullptr, w, g.last_rec);
  if (g.placed) {
    *prev = g.key_prev;
    return g.key_word;
  }
  return end;
}

// The free word goes where its part of the article stands ('~').
void CDeFinder::PlaceKeyWord(WcWords* g, in_word** prev) {
  if (!g->key_here || g->key_word == nullptr || g->placed) return;
  g->key_prev = *prev;
  LinkAfter(*prev, g->key_word);
  g->placed = true;
  g->key_word->que.id = g->number++;
  *prev = g->key_word;
}

// Gives the words from cur on, up to the end of the group, one part each.
// When the parts run out first, the remaining words join w and false comes
// back; true means parts may be left.
bool CDeFinder::GiveWordsParts(in_word* cur, in_word* w, in_word** prev, in_word* end, WcWords* g) {
  while (cur != nullptr && cur != end && cur->spacing != '*') {
    const uint8_t x = NextPart(&g->p, g->part, sizeof g->part, &g->key_here);
    PlaceKeyWord(g, prev);
    if (x == 0 || IsTail(static_cast<char>(x))) {
      // cur is released with the remaining words.
      MergeInto(w, *prev, end, &g->key_word);
      if (g->key_word == nullptr) g->placed = false;
      return false;
    }
    cur->status = 2;
    cur->tran_buf[0] = '\0';
    cur->tran = cur->tran_buf;
    GetGram(g->part, cur, x, 0);
    if (x == '#') {
      cur->text[0] = '\0';
      AppendCut(cur->text, sizeof cur->text, cur->tran_buf);
    }
    cur->tag = WcMorphCorr(x, cur, g->first_tag, g->first_number);
    cur->que.id = g->number++;
    if (cur->mark == 0) cur->mark = 'w';
    if (cur->prev_tag != 0xEA && cur->prev_tag != 0xE8) cur->prev_tag = cur->tag;
    g->last_rec = cur;
    *prev = cur;
    cur = NextWord(cur);
  }
  return true;
}

// Parts left over when the sentence's words ran out become words of their
// own after the group.
void CDeFinder::AddLeftoverParts(in_word** prev, WcWords* g) {
  for (;;) {
    const uint8_t x = NextPart(&g->p, g->part, sizeof g->part, &g->key_here);
    PlaceKeyWord(g, prev);
    if (x == 0 || IsTail(static_cast<char>(x))) break;
    in_word* nw = enque_word(nullptr, x, g->part);
    if (nw == nullptr) {
      g->last_rec->status = 255;
      break;
    }
    nw->que.id = g->number++;
    nw->tran_buf[0] = '\0';  // the part is read below, with its code
    nw->mark = 'w';
    nw->status = 2;
    nw->pos = static_cast<int16_t>(g->last_rec->pos + g->last_rec->len);
    nw->len = 0;
    GetGram(g->part, nw, x, 0);
    nw->tag = WcMorphCorr(x, nw, g->first_tag, g->first_number);
    LinkAfter(*prev, nw);
    *prev = nw;
    g->last_rec = nw;
  }
}

// Tails after the parts: '/' adds to the first word's translation, ';' adds
// a meaning to the last word's, a backslash names the group's base form.
void CDeFinder::ApplyWcTails(const char* tail, in_word* w, in_word* last_rec) {
  while (tail != nullptr && IsTail(*tail)) {
    const char kind = *tail++;
    if (*tail == '{') {
      const char* close = std::strchr(tail, '}');
      tail = close != nullptr ? close + 1 : tail + std::strlen(tail);
    }
    size_t n = std::strcspn(tail, "/;\\");
    if (kind == ';') {
      AppendCut(last_rec->tran_buf, sizeof last_rec->tran_buf, ";");
      AppendCut(last_rec->tran_buf, sizeof last_rec->tran_buf, tail, n);
      last_rec->tran = last_rec->tran_buf;
    } else if (kind == '/') {
      AppendCut(w->tran_buf, sizeof w->tran_buf, tail, n);
      w->tran = w->tran_buf;
    } else {
      char base[sizeof w->text];
      base[0] = '\0';
      AppendCut(base, sizeof base, tail, n);
      SetText2(w, base);
    }
    tail += n;
  }
}
