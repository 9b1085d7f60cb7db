// The search for a stem after the ending analysis: headwords that begin with
// the stem are checked against the ending lists and the grammar letters; the
// accepted article is read into the word, and headwords of several words that
// begin with the stem are tried as combinations.
#include <cstdint>
#include <cstring>

#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

bool StartsWith(const char* article, const char* stem, size_t n) {
  return article != nullptr && std::strncmp(article, stem, n) == 0;
}

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

}  // namespace

// The state of a stem search: the stem, and what the articles read so far in
// the current dictionary gave.
struct CFinder::StemScan {
  uint8_t tag = 0;  // the word's letter after the ending analysis
  short smode = 0;  // the search mode of the stem
  char stem[kFinderBufSize];
  size_t stem_len = 0;
  bool try_comb = true;  // combinations are still searched
  int hops = 0;          // references followed
  // LongestStemRest of the tag, and the longest first word of a headword
  // that the ending check may accept (SIZE_MAX: any).
  int longest_rest = -1;
  size_t word_bound = SIZE_MAX;
  // Per dictionary: -1 or what the last accepted article gave.
  int found = -1;   // 1 once a one-word headword was accepted
  int result = -1;  // the ending check of the last article
  int buffer = -1;  // the article buffer of the accepted article
  int spaced = -1;  // 1 when a headword of several words was accepted
  // The accepted article; also left in art_bufs[buffer].
  char chosen[kArticleBufSize];
  // The article being read: its headword cut at the first blank, and whole;
  // and the article cut at the buffer's size when it is longer.
  char head[kArticleBufSize];
  char full_head[kArticleBufSize];
  char cut[kArticleBufSize];

  void SetWordBound() {
    word_bound = longest_rest >= 0 ? stem_len + static_cast<size_t>(longest_rest) : SIZE_MAX;
  }

  void ForgetResults() {
    found = result = buffer = spaced = -1;
    chosen[0] = '\0';
  }
};

// What a missed exact search of a word showed of the list's one
// dictionary: no line begins with the word and '*'; and, when the
// dictionary says so, none with the word and a blank either. Only words
// whose every search key fits (the word, a blank and '*' within the longest
// searchable word) and that have three characters (so that the word, the
// word and a blank, and a prefix search of the word fall in one group of
// the letter index) are noted.
void CFinder::NoteExactMiss(const char* key) {
  miss_.len = 0;
  const size_t n = std::strlen(key);
  if (!ListHasOneDictionary() || n < 3 || n + 1 > static_cast<size_t>(kDicMaxWord)) return;
  std::memcpy(miss_.word, key, n + 1);
  miss_.serial = ListFirst()->serial;
  miss_.no_blank_line = ListFirst()->miss_without_blank_line != 0;
  miss_.len = n;
}

// A prefix search of the noted word and a blank (key, n characters before
// the blank) found nothing.
void CFinder::NoteBlankMiss(const char* key, size_t n) {
  if (miss_.len == n && ListHasOneDictionary() && ListFirst()->serial == miss_.serial &&
      std::memcmp(miss_.word, key, n) == 0)
    miss_.no_blank_line = true;
}

// The stem is the noted word, and neither a line that begins with it and
// '*' nor one that begins with it and a blank is in the list's one
// dictionary. A stem with a blank or '*' of its own is never answered: its
// headwords' first words are not cut where the stem ends.
bool CFinder::StemHasNoArticleOfItsOwn(const char* stem, size_t n) const {
  return miss_.no_blank_line && miss_.len == n && std::memcmp(miss_.word, stem, n) == 0 &&
         ListHasOneDictionary() && ListFirst()->serial == miss_.serial && std::strpbrk(stem, " *") == nullptr;
}

in_word* CFinder::StemSearch(in_word* w, in_word** prev, short* start_len, bool split, bool* done) {
  *done = false;
  StemScan s;
  s.tag = w->tag;
  qx::CopyText(s.stem, sizeof s.stem, key_buf);
  s.stem_len = std::strlen(s.stem);
  s.smode = s.stem_len == 2 ? 2 : SetDicMode();
  ForgetListHit();
  s.longest_rest = LongestStemRest(s.tag);
  s.SetWordBound();
  // A stem whose articles are taken only when their headword begins with
  // the stem and a blank or '*' finds nothing to take when the word's own
  // searches showed that no such line is there: the search is not made.
  if (s.longest_rest == 0 && StemHasNoArticleOfItsOwn(s.stem, s.stem_len)) return nullptr;
  char* art = dic_find(dicsys, dic_list, s.stem, s.smode);

  // The dictionaries of the list in turn, from the first that has a
  // headword beginning with the stem.
  while (art != nullptr) {
    s.ForgetResults();
    cur_dic = ListHit();
    DIC_HANDLE* dic = cur_dic;
    in_word* r = ScanStemArticles(art, dic, w, prev, start_len, &s, done);
    if (*done) return r;
    if (s.found == 1 && s.chosen[0] != '\0') {
      r = TakeStemArticle(w, prev, &s, split, done);
      if (*done) return r;
    }
    SetListHit(dic);
    if (dic_get_next(dicsys, dic_list) == nullptr) return nullptr;
    if (s.buffer == -1)
      art = dic_find_rest(dicsys, dic_list, s.stem, s.smode);
    else
      art = dicfind(ListHit(), key_buf, s.try_comb ? 1 : 0);
  }
  return nullptr;
}

// Walks the articles of dic from art on while their headwords begin with the
// stem: each is checked against the ending, references are followed, and
// combinations are searched from a headword accepted here. Sets *done when
// a combination took the word.
in_word* CFinder::ScanStemArticles(char* art, DIC_HANDLE* dic, in_word* w, in_word** prev, short* start_len,
                                   StemScan* s, bool* done) {
  while (art != nullptr) {
    bool spaced_head = false;
    if (!CheckStemArticle(art, s, &spaced_head)) {
      art = dicnext(dic);
      if (!StartsWith(art, s->stem, s->stem_len)) break;
      continue;
    }
    if (s->result != -1 && s->found == 1) {
      const char* s1 = std::strchr(art, '*');
      if (s1 != nullptr && s1[1] == '=') {
        if (!FollowStemReference(s1 + 2, w, start_len, s)) break;
        art = dicfind(dic, key_buf, 1);
        continue;
      }
      if (!spaced_head) {
        qx::CopyText(art_bufs[s->buffer], kArticleBufSize, art);
        qx::CopyText(s->chosen, sizeof s->chosen, art);
      }
    }
    if (s->result != -1) qx::CopyText(comb_buf2, kFinderBufSize, comb_buf);
    if (s->try_comb) s->try_comb = DefineFindWc(1) != 0;

    in_word* next = NextWord(w);
    // Combinations are searched from a headword that was accepted here;
    // only then is its length read.
    const bool may_comb = s->try_comb && s->result != -1 && (s->found == 1 || s->spaced == 1) &&
                          next != nullptr && !IsClosing(next);
    const size_t cl = may_comb ? std::strlen(comb_buf) : 0;
    if (!may_comb || cl + 2 > kFinderBufSize) {
      art = dicnext(dic);
      if ((s->buffer == 2 && s->result == 3) || !StartsWith(art, s->stem, s->stem_len)) break;
      continue;
    }
    if (in_word* r = TryStemCombination(art, dic, spaced_head, cl, w, prev, s)) {
      *done = true;
      return r;
    }
    art = SkipHeadwordArticles(dic, cl, s);
    s->spaced = -1;
    if (s->buffer == 2 && s->result == 3) {
      s->try_comb = false;
      break;
    }
    if (!StartsWith(art, s->stem, s->stem_len)) break;
  }
  return nullptr;
}

// Checks the article art against the ending cut off the word: its headword
// is left in s->head (cut at the first blank; *spaced_head tells whether
// there was one), the check in s->result, and an accepted headword whole in
// s->full_head. An accepted headword goes into comb_buf, and an accepted
// one-word headword fixes the article buffer. False for a line without a
// grammar part.
bool CFinder::CheckStemArticle(const char* art, StemScan* s, bool* spaced_head) {
  // Most headwords that begin with a short stem run on far past it. When
  // no blank or '*' comes within word_bound + 1 characters, the first word
  // (which ends at the first blank before the last '*', or at that '*') is
  // longer than the ending check accepts: the check gives -1, and only
  // whether the article has a '*' within the buffer's size is read. Those
  // articles are not taken, so *spaced_head is not read after them.
  if (s->word_bound < sizeof s->cut - 1) {
    size_t i = 0;
    while (i <= s->word_bound && art[i] != ' ' && art[i] != '*' && art[i] != '\0') ++i;
    if (i > s->word_bound) {
      while (i < sizeof s->cut - 1 && art[i] != '*' && art[i] != '\0') ++i;
      if (i == sizeof s->cut - 1 || art[i] != '*') return false;
      *spaced_head = false;
      s->result = -1;
      return true;
    }
  }
  // The article counts as far as the buffer would hold it: a longer one is
  // read from a copy cut there, any other in place.
  const size_t len = strnlen(art, sizeof s->cut - 1);
  const char* text = art;
  if (art[len] != '\0') {
    qx::CopyText(s->cut, sizeof s->cut, art);
    text = s->cut;
  }
  const auto* star = static_cast<const char*>(memrchr(text, '*', len));
  if (star == nullptr) return false;
  // The headword's first word is copied to be checked; the whole headword
  // only when the check accepts it, as only then is it read.
  const auto head_len = static_cast<size_t>(star - text);
  const auto* blank = static_cast<const char*>(std::memchr(text, ' ', head_len));
  const size_t word_len = blank != nullptr ? static_cast<size_t>(blank - text) : head_len;
  char* a = s->head;
  std::memcpy(a, text, word_len);
  a[word_len] = '\0';
  const char* gram = star + 1;
  auto letter = static_cast<uint8_t>(gram[0]);
  *spaced_head = blank != nullptr;
  const char* after = word_len >= s->stem_len ? a + s->stem_len : "";
  // The grammar part follows the grammar letter.
  const char* gram_part = gram[0] != '\0' ? gram + 1 : gram;
  if (blank == nullptr)
    s->result = IsSynMorphOk(letter, s->tag) ? WordMorphFlexFound(s->tag, gram_part, after, key_buf) : -1;
  else
    s->result = WordMorphFlexFound(s->tag, gram_part, after, key_buf);

  if (s->result != -1) {
    std::memcpy(s->full_head, text, head_len);
    s->full_head[head_len] = '\0';
    if (blank != nullptr && s->buffer == -1) s->spaced = 1;
    if (blank == nullptr) {
      s->found = 1;
      s->buffer = s->result == 3 ? 2 : s->result;
      if (s->buffer == 2) qx::CopyText(key_buf, kFinderBufSize, a);
    }
    qx::CopyText(comb_buf, kFinderBufSize, a);
  }
  return true;
}

// A reference: the search starts again from its target (the line at
// target) in this dictionary, as a new word. False when the chain has
// looped too long, which ends the search in this dictionary.
bool CFinder::FollowStemReference(const char* target_line, in_word* w, short* start_len, StemScan* s) {
  if (++s->hops > kMaxReferenceHops) return false;
  char target[kFinderKeySize];
  qx::CopyLine(target, sizeof target, target_line);
  qx::CopyText(w->text, sizeof w->text, target);
  qx::CopyText(key_buf, kFinderBufSize, target);
  w->len = static_cast<int16_t>(std::strlen(w->text));
  *start_len = w->len;
  s->try_comb = true;
  qx::CopyText(s->stem, sizeof s->stem, key_buf);
  s->stem_len = std::strlen(s->stem);
  s->SetWordBound();
  s->ForgetResults();
  return true;
}

// Combinations that begin with the accepted headword in comb_buf (cl
// characters): read on after its articles in this dictionary, or searched
// in the list. On a match the word takes the headword's text and letter.
in_word* CFinder::TryStemCombination(char* art, DIC_HANDLE* dic, bool spaced_head, size_t cl, in_word* w,
                                     in_word** prev, StemScan* s) {
  comb_buf[cl] = ' ';
  comb_buf[cl + 1] = '\0';
  char* comb;
  if (ListHasOneDictionary() || ListFirst() == dic) {
    comb = spaced_head ? art : ReadPastHeadword(dic, s->full_head, std::strlen(s->full_head));
  } else {
    ForgetListHit();
    comb = dic_find(dicsys, dic_list, comb_buf, s->smode);
  }
  if (comb == nullptr) return nullptr;
  first_word_inflected = ending_len != 0;
  in_word* r = FindWordComb(comb, comb_buf, static_cast<short>(cl + 1), art_bufs[0], w, prev, 0);
  first_word_inflected = false;
  if (r == nullptr) return nullptr;
  SetText2(w, comb_buf2);
  w->tag = MorphCorr(w->prev_tag, s->tag, w, comb_buf2);
  return r;
}

// Goes on after the articles of the headword and those that begin with it
// and a blank (a headword may have several articles): the next article, or
// NULL.
char* CFinder::SkipHeadwordArticles(DIC_HANDLE* dic, size_t cl, const StemScan* s) {
  SetListHit(dic);
  char* art = dicfind(dic, s->full_head, 0);
  const size_t hl = std::strlen(s->full_head);
  while (art != nullptr && (std::strncmp(art, comb_buf, cl + 1) == 0 ||
                            (std::strncmp(art, s->full_head, hl) == 0 && art[hl] == '*'))) {
    art = dicnext(dic);
  }
  return art;
}

// Reads the accepted article into the word; a source field leads on to the
// base form. Sets *done unless the article is a combination-only entry.
in_word* CFinder::TakeStemArticle(in_word* w, in_word** prev, StemScan* s, bool split, bool* done) {
  char* chosen = s->chosen;
  char* star = std::strchr(chosen, '*');
  if (star == nullptr) return nullptr;
  *star = '\0';
  char* rest = star + 1;
  ApplyAccentVariant(rest, w);
  w->prev_tag = static_cast<uint8_t>(rest[0]);
  if (rest[0] == '#') w->tag = '#';
  w->egram_code = w->prev_tag;
  if (rest[0] == ':' || (rest[0] != '\0' && rest[1] == ':')) return nullptr;
  char* src_ptr = chosen;
  char* source = GetSource(rest, &src_ptr, 0);
  w->tran_buf[0] = '\0';
  w->tran = w->tran_buf;
  w->tag = MorphCorr(w->prev_tag, s->tag, w, chosen);
  bool gram_part_empty = rest[0] == '\0' || rest[1] == '[' || rest[1] == '\0';
  if (rest[0] != '\0') GetGram(rest + 1, w, w->tag, 0);
  if (split && w->tag == 'Z') w->tag = 'N';
  *done = true;
  if (source == nullptr || source[0] == '\0') {
    SetText2(w, src_ptr);
    return Finish(w, prev);
  }
  bool base_done = false;
  return FollowBaseForm(w, prev, source, gram_part_empty, &base_done);
}
