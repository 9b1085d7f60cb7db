// Looking one word up: the word itself (with references, accent variants,
// combination-only entries and base forms), combinations that begin with it,
// short and dotted words, the ending analysis, the prefix analysis and the
// split at '-', "--" and '/'.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

// The capitals of a word's text, counted as the tokenizer counts them for
// a word it makes (que.did).
int16_t UpperCount(const char* text) {
  int16_t n = 0;
  for (; *text != '\0'; ++text) n += isoemupper(static_cast<unsigned char>(*text)) ? 1 : 0;
  return n;
}

}  // namespace

char* CFinder::GetSource(char* text, char** ptr, short keep) {
  char* bs = std::strchr(text, '\\');
  if (bs == nullptr) return nullptr;
  if (keep == 0) *bs = '\0';
  if (bs[1] == '\\') {
    if (ptr != nullptr && *ptr != nullptr) *ptr = bs + 2;
    return nullptr;
  }
  char* field = bs + 1;
  if (ptr != nullptr) *ptr = field;
  char* end = std::strchr(field, '\\');
  if (end != nullptr) {
    if (end[1] == '\\' && ptr != nullptr) *ptr = end + 2;
    if (keep == 0) *end = '\0';
  }
  return field;
}

void CFinder::ApplyAccentVariant(char* rest, in_word* w) {
  // The first "|^": most articles have one '|' at most, so the bars are
  // looked for and the character after each is read.
  char* v = std::strchr(rest, '|');
  while (v != nullptr && v[1] != '^') v = std::strchr(v + 1, '|');
  if (accent != 0) {
    if (v != nullptr)
      std::memmove(rest, v + 2, std::strlen(v + 2) + 1);
    else
      w->subcode = '^';
  } else if (v != nullptr) {
    *v = '\0';
  }
}

in_word* CFinder::Finish(in_word* w, in_word** prev) {
  MorphCorr1(w->tag, accent, w);
  *prev = w;
  return NextWord(w);
}

void CFinder::LogUnknown(in_word* w, const char* key) {
  char text[kFinderBufSize];
  qx::CopyText(text, sizeof text, w->prefix);
  size_t n = std::strlen(text);
  qx::CopyText(text + n, sizeof text - n, key);
  save_new(engine, text);
}

// Combinations that begin with the word in key_buf: the articles after the
// hit (one dictionary, or read_on) or a prefix search of the list.
in_word* CFinder::SearchCombinations(in_word* w, in_word** prev, DIC_HANDLE* hit, short flag) {
  size_t n = std::strlen(key_buf);
  if (n + 2 > kFinderBufSize || hit == nullptr) return nullptr;
  key_buf[n] = ' ';
  key_buf[n + 1] = '\0';
  // With one dictionary the run under the word is the only one: when what
  // it taught says it cannot go on with the next words, the dictionary is
  // not read.
  const bool one_dictionary = ListHasOneDictionary();
  using Reading = qx::finder::CombinationRuns::Reading;
  in_word* r = nullptr;
  const Reading reading =
      one_dictionary ? runs_.MayGoOn(hit->serial, key_buf, n + 1, NextWord(w)) : Reading::kUnknown;
  if (reading != Reading::kNothing) {
    char* article;
    if (one_dictionary || flag == 1) {
      article = ReadPastHeadword(hit, key_buf, n);
    } else {
      ForgetListHit();
      article = dic_find(dicsys, dic_list, key_buf, 1);
    }
    // With one dictionary, an article that does not begin with the word
    // and a blank says that no combination does.
    if (article != nullptr && (!one_dictionary || SameStart(article, key_buf, n + 1))) {
      // The walk starts in hit with the same key and the same next word.
      if (one_dictionary) {
        asked_dic_ = hit;
        asked_reading_ = reading;
      }
      r = FindWordComb(article, key_buf, static_cast<short>(n + 1), art_bufs[0], w, prev, flag);
      asked_dic_ = nullptr;
    }
  }
  if (r != nullptr) return r;
  SetListHit(hit);
  key_buf[n] = '\0';
  return nullptr;
}

// The base form named in the article's source field: its article is merged
// into the word, and combinations that begin with it are searched.
in_word* CFinder::FollowBaseForm(in_word* w, in_word** prev, char* source, bool gram_part_empty, bool* done) {
  *done = true;
  char conv[kFinderBufSize];
  ConvertAccent(source, conv);
  char* base = nullptr;
  if (std::strcmp(conv, key_buf) != 0) base = dic_find(dicsys, dic_list, conv, 0);
  char* star = nullptr;
  char article[kArticleBufSize];
  if (base != nullptr) {
    qx::CopyText(article, sizeof article, base);
    star = std::strchr(article, '*');
  }
  if (star == nullptr || star[1] == '=') {
    SetText2(w, source);
    return Finish(w, prev);
  }
  *star = '\0';
  char* rest = star + 1;
  // The base's letter becomes the previous tag. An -s form of a noun-verb
  // keeps its 'z', whatever the letter of the base it names ("lives" names
  // the noun "life"): a later verb reading reads the 'z' to drop the plural
  // that the noun reading gave.
  if (gram_part_empty && w->prev_tag != 'z') w->prev_tag = static_cast<uint8_t>(rest[0]);
  qx::CopyText(key_buf, kFinderBufSize, source);
  char* field = GetSource(rest, nullptr, 1);
  if (field != nullptr) {
    char text[kArticleBufSize];
    const size_t n = std::min(std::strcspn(field, "\\"), sizeof text - 1);
    std::memcpy(text, field, n);
    text[n] = '\0';
    SetText2(w, text, n);
  } else {
    SetText2(w, source);
  }
  // The translation ends at the first backslash.
  if (char* bs = std::strchr(rest, '\\')) *bs = '\0';
  if (rest[0] != '\0') GetGram(rest + 1, w, w->tag, 0);
  in_word* next = NextWord(w);
  if (next != nullptr && !IsClosing(next)) {
    if (in_word* r = SearchCombinations(w, prev, ListHit(), 1)) return r;
  }
  return Finish(w, prev);
}

in_word* CFinder::FindWord(short m, in_word* w, in_word** prev) {
  mode = m;
  // A closed finder has no buffers: the word is passed over.
  if (!is_open) {
    *prev = w;
    return NextWord(w);
  }
  char key[kFinderKeySize];
  bool split = false;
  bool contraction_done = false;

  // Each round looks the word up as it stands now: a prefix taken off or a
  // split at '-' or '/' starts the next round.
  for (;;) {
    short start_len = PrepareKey(w, key);
    bool done = false;
    in_word* r = LookUpWhole(w, prev, key, &start_len, &contraction_done, &done);
    if (done) return r;

    // Short and dotted words are tokens.
    if ((start_len < 3 && std::strpbrk(key, "-/") == nullptr) || std::strchr(key, '.') != nullptr) {
      *prev = w;
      if (m == 0 && settings != nullptr && settings->log_unknown) LogUnknown(w, key);
      w->tag = '#';
      PrefAnalys(key, w);
      w->person = 3;
      w->gender = 1;
      cur_dic = nullptr;
      return NextWord(w);
    }

    // Ending analysis and the search for the stem.
    char* stem = nullptr;
    if (start_len > 2 && key_buf[0] != key_buf[1]) stem = MorphAnalys(key_buf, start_len, w, nullptr);
    if (!ContinueSearchAfterMorphAnalys(w)) {
      *prev = w;
      return NextWord(w);
    }
    if (stem != nullptr) {
      r = StemSearch(w, prev, &start_len, split, &done);
      if (done) return r;
    }

    // Prefix analysis: the rest of the word is looked up again.
    if (std::strchr(key, '/') == nullptr && PrefAnalys(key, w) != nullptr) continue;

    if (std::strpbrk(key, "-/") == nullptr) {
      if (settings != nullptr && settings->log_unknown) LogUnknown(w, key);
      DefUnknownWord(w);
      cur_dic = nullptr;
      *prev = w;
      return NextWord(w);
    }
    SplitWord(w, key, &split);
  }
}

// Readies the lookup of w: its text in lower case becomes its second text,
// and in lookup form, cut to the word's length, the key (kFinderKeySize
// bytes) and key_buf. Returns that length.
inline short CFinder::PrepareKey(in_word* w, char* key) {
  SetDicQue();
  ForgetListHit();
  // The word is measured once: lower case and the lookup form keep its
  // length.
  size_t n = std::strlen(w->text);
  if (n >= kFinderKeySize) n = kFinderKeySize - 1;
  std::memcpy(key, w->text, n);
  key[n] = '\0';
  StrLwr(key);
  SetText2(w, key, n);
  // The lookup form is as long as the word and is written over it.
  accent = ConvertAccent(key, key);
  short start_len = std::max<short>(0, w->len);
  if (static_cast<size_t>(start_len) < n) {
    n = static_cast<size_t>(start_len);
    key[n] = '\0';
  }
  std::memcpy(key_buf, key, n + 1);
  return start_len;
}

// What the articles of the word read so far gave: the last letter (':' for
// a combination-only entry), whether combinations are still searched, and
// the references followed.
struct CFinder::WordLookup {
  uint8_t state = 0;
  bool try_comb = true;
  int hops = 0;
};

// Looks the word in key up as it stands: its articles, then the
// combinations that begin with it, then (once per word) the word read as a
// contraction. Sets *done when one of them took the word.
[[gnu::always_inline]] inline in_word* CFinder::LookUpWhole(in_word* w, in_word** prev, char* key,
                                                            short* start_len, bool* contraction_done,
                                                            bool* done) {
  WordLookup st;
  const uint8_t tag = w->tag, prev_tag = w->prev_tag, egram_code = w->egram_code;
  char* article = dic_find(dicsys, dic_list, key, 0);
  for (;;) {
    // A miss in the list's one dictionary may have shown that no line
    // begins with the word and a blank: then no combination does.
    const bool may_open =
        article != nullptr || !ListHasOneDictionary() || ListFirst()->miss_without_blank_line == 0;
    if (article == nullptr) NoteExactMiss(key);
    bool no_entry = false;
    in_word* r = ReadWordArticles(article, w, prev, key, start_len, &st, &no_entry, done);
    if (*done) return r;
    if (no_entry) {
      // Only entries that open combinations, and none matched: the word
      // goes on as one that no dictionary holds, not tagged with their ':'.
      w->tag = tag;
      w->prev_tag = prev_tag;
      w->egram_code = egram_code;
      return nullptr;
    }
    if (may_open && (r = SearchKeyCombinations(w, prev, key)) != nullptr) {
      *done = true;
      return r;
    }
    if (*contraction_done) return nullptr;
    *contraction_done = true;
    char* c = ContrAnalys(key_buf, w->len, w);
    if (c == nullptr) return nullptr;
    qx::CopyText(key, kFinderKeySize, c);
    qx::CopyText(key_buf, kFinderBufSize, key);
    ForgetListHit();
    article = dic_find(dicsys, dic_list, key, 0);
  }
}

// Reads the word's articles from article on into the word, following
// references, and searches the combinations that begin with it. Sets *done
// when the word is taken; sets *no_entry when a combination-only entry
// stands for the word and no later dictionary has the word itself.
[[gnu::always_inline]] inline in_word* CFinder::ReadWordArticles(char* article, in_word* w, in_word** prev,
                                                                 char* key, short* start_len, WordLookup* st,
                                                                 bool* no_entry, bool* done) {
  while (article != nullptr) {
    cur_dic = ListHit();
    char* a = art_bufs[2];
    qx::CopyText(a, kArticleBufSize, article);
    char* star = std::strchr(a, '*');
    if (star == nullptr) break;
    if (star[1] == '=') {
      // A reference: the word is another form of the target. A chain that
      // loops ends after a few hops as a word that is not found.
      if (++st->hops > kMaxReferenceHops) break;
      qx::CopyLine(key, kFinderKeySize, star + 2);
      qx::CopyText(w->text, sizeof w->text, key);
      qx::CopyText(key_buf, kFinderBufSize, key);
      w->len = static_cast<int16_t>(std::strlen(w->text));
      *start_len = w->len;
      st->state = 0;
      st->try_comb = true;
      article = dic_find(dicsys, dic_list, key, 0);
      continue;
    }
    *star = '\0';
    char* rest = star + 1;
    char* src_ptr = a;  // the headword, or the text after a double backslash
    char* source = nullptr;
    bool gram_part_empty = false;
    if (rest[0] != '\0') {
      ApplyAccentVariant(rest, w);
      w->tag = w->prev_tag = w->egram_code = static_cast<uint8_t>(rest[0]);
      if (rest[0] == ':' || (rest[0] != '\0' && rest[1] == ':')) {
        if (st->state == ':') st->try_comb = false;
        st->state = ':';
      } else {
        source = GetSource(rest, &src_ptr, 0);
        gram_part_empty = rest[0] == '\0' || rest[1] == '[' || rest[1] == '\0';
        GetGram(rest + 1, w, w->prev_tag, 0);
        st->state = w->tag;
      }
    }
    in_word* next = NextWord(w);
    if (st->try_comb && next != nullptr && !IsClosing(next)) {
      if (in_word* r = SearchCombinations(w, prev, cur_dic, 0)) {
        *done = true;
        return r;
      }
    }
    if (st->state != ':') {
      *done = true;
      if (source == nullptr || source[0] == '\0') {
        // The headword ends where the star stood.
        SetText2(w, src_ptr, src_ptr == a ? static_cast<size_t>(star - a) : std::strlen(src_ptr));
        return Finish(w, prev);
      }
      bool base_done = false;
      return FollowBaseForm(w, prev, source, gram_part_empty, &base_done);
    }
    // A combination-only entry: the dictionaries after it are asked for the
    // word itself.
    article = nullptr;
    for (DIC_HANDLE* d = dic_get_next(dicsys, dic_list); d != nullptr; d = dic_get_next(dicsys, dic_list)) {
      article = dicfind(d, key, 0);
      if (article != nullptr) break;
    }
    if (article == nullptr) *no_entry = true;
  }
  return nullptr;
}

// Combinations that begin with the word in key and a blank, searched in the
// whole list.
inline in_word* CFinder::SearchKeyCombinations(in_word* w, in_word** prev, char* key) {
  size_t n = std::strlen(key);
  if (n + 2 > kFinderKeySize) return nullptr;
  key[n] = ' ';
  key[n + 1] = '\0';
  ForgetListHit();
  char* comb = dic_find(dicsys, dic_list, key, 1);
  if (comb == nullptr) NoteBlankMiss(key, n);
  if (comb != nullptr) {
    if (in_word* r = FindWordComb(comb, key, static_cast<short>(n + 1), art_bufs[0], w, prev, 0)) return r;
  }
  key[n] = '\0';
  return nullptr;
}

// Splits the word at its first '-' or '/' (a "--" counts as one separator):
// a delimiter record and a record for the rest follow the word, which keeps
// the part before the separator.
in_word* CFinder::SplitWord(in_word* w, char* key, bool* split) {
  char* s = std::strpbrk(key, "-/");
  size_t at = static_cast<size_t>(s - key);
  bool double_dash = s[0] == '-' && s[1] == '-';
  char sep = s[0];
  if (mode == 0 && settings != nullptr && settings->log_unknown) LogUnknown(w, key);
  char rest[sizeof w->text];
  size_t text_len = std::strlen(w->text);
  size_t skip = at + (double_dash ? 2 : 1);
  qx::CopyText(rest, sizeof rest, skip <= text_len ? w->text + skip : "");

  in_word* d = enque_dlm(nullptr, sep, 0);
  if (d != nullptr) {
    LinkAfter(w, d);
    d->mark = double_dash ? '!' : '/';
  }
  if (sep == '/') w->mark = '/';
  key[at] = '\0';
  if (at < sizeof w->text) w->text[at] = '\0';
  w->len = static_cast<int16_t>(std::strlen(w->text));
  if (d != nullptr) {
    d->pos = static_cast<int16_t>(w->pos + w->len);
    if (double_dash) {
      std::strcpy(d->text, "--");
      d->len = 2;
    }
  }
  if (w->tag == 'A' && w->tense != 0) {
    w->tense = 0;
    w->mark = 0;
  }
  w->tag = '?';
  w->number = 0;
  w->person = 0;
  // Each part keeps the capitals typed in it, as the tokenizer counts them
  // for a word of its own: counted over the whole token, "Windows" of
  // "MS-Windows" held none and "architectures" of "architectures/OSes" two,
  // and the lookup's small first letter of a noun was restored on the
  // wrong part.
  w->que.did = UpperCount(w->text);
  if (in_word* nw = enque_word(nullptr, '?', rest)) {
    nw->que.did = UpperCount(nw->text);
    // The rest keeps the spelling typed where the changes buffer respelt
    // the word for the lookup ("red-colour" looked up as "red-color").
    if (const char* typed_sep = std::strpbrk(w->typed, "-/")) {
      const size_t typed_skip = typed_sep[0] == '-' && typed_sep[1] == '-' ? 2 : 1;
      qx::CopyText(nw->typed, sizeof nw->typed, typed_sep + typed_skip);
    }
    if (d != nullptr) {
      LinkAfter(d, nw);
      nw->pos = static_cast<int16_t>(d->pos + std::strlen(d->text));
    } else {
      LinkAfter(w, nw);
      nw->pos = static_cast<int16_t>(w->pos + w->len);
    }
  }
  *split = true;
  return w;
}
