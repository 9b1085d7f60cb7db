// Word combinations: headwords of several words that begin with a found word
// are matched against the sentence; unmatched ones stay on the word as models
// and marks for the second, looser pass.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

// Copies at most n characters.
void CopyN(char* out, size_t size, const char* src, size_t n) {
  if (n > size - 1) n = size - 1;
  n = strnlen(src, n);
  std::memmove(out, src, n);
  out[n] = '\0';
}

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

}  // namespace

namespace {

// The words an article read narrowly may have after the key, for the
// record after it: its text in lower case, as typed, and the free word
// '~', in byte order and each once.
struct NextWords {
  char lower[sizeof(in_word::text)];
  const char* words[3];
  size_t count = 0;
  explicit NextWords(const in_word* next) {
    qx::CopyText(lower, sizeof lower, next->text);
    const unsigned char* lower_of = qx::OemLowerTable();
    for (char* p = lower; *p != '\0'; ++p) *p = static_cast<char>(lower_of[static_cast<unsigned char>(*p)]);
    const char* all[] = {lower, next->text, "~"};
    std::sort(std::begin(all), std::end(all),
              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    for (const char* word : all)
      if (word[0] != '\0' && (count == 0 || std::strcmp(word, words[count - 1]) != 0)) words[count++] = word;
  }
};

}  // namespace

bool CFinder::SameStart(const char* art, const char* key, size_t n) const {
  return qx::finder::SameStart(art, key, n, lang);
}

// The state of FindWordComb across the dictionaries of the list: the key
// (the headword matched so far and a blank), the last matched record and
// the key word it took.
struct CFinder::CombWalk {
  char key[kFinderBufSize];
  size_t klen = 0;          // the headword's rest starts after klen characters
  size_t prefix = 0;        // the articles read begin with prefix characters of key
  bool whole_word = false;  // and a blank or the '*' follows them
  in_word* w = nullptr;
  in_word* pos = nullptr;
  in_word* result = nullptr;
  in_word* kw = nullptr;
  in_word* kw_prev = nullptr;
  char* art_buf = nullptr;
  bool narrow = false;  // read only articles whose words all follow
};

namespace {

// Whether the words of a headword's rest (up to '*') can follow pos in the
// sentence: each equals the next record's text ignoring case, or is the free
// word '~', which only the full match can place.
bool MayFollow(const in_word* pos, const char* rest) {
  char tok[kFinderBufSize];
  for (const char* p = rest;;) {
    while (*p == ' ') ++p;
    if (*p == '*' || *p == '\0') return true;
    const size_t n = std::strcspn(p, " *");
    if (n == 1 && *p == '~') return true;
    pos = NextWord(const_cast<in_word*>(pos));
    if (pos == nullptr || n >= sizeof tok) return false;
    std::memcpy(tok, p, n);
    tok[n] = '\0';
    if (stroemicmp(pos->text, tok) != 0) return false;
    p += n;
  }
}

}  // namespace

// Reads the articles from art on while they begin with the walk's key: a
// model is kept on the word; a headword whose rest matches the sentence
// becomes the result, and then only longer headwords can follow.
void CFinder::WalkCombinations(char* art, DIC_HANDLE* dic, CombWalk* cw) {
  while (art != nullptr && cw->kw == nullptr && SameStart(art, cw->key, cw->prefix) &&
         (!cw->whole_word || art[cw->prefix] == ' ' || art[cw->prefix] == '*')) {
    const char* rest = art + cw->klen;
    if (cw->narrow && !MayFollow(cw->pos, rest)) {
      art = dicnext(dic);
      continue;
    }
    const char* star = std::strchr(art, '*');
    if (star != nullptr && star[1] == '$') {
      // A word model: kept on the word for the parser's model pass.
      GetModel(cw->w, rest);
    } else {
      in_word* found_kw = nullptr;
      in_word* found_prev = nullptr;
      in_word* m = FindWcImpl(cw->pos, rest, &found_kw, &found_prev, false);
      if (m != nullptr) {
        cw->result = m;
        cw->pos = m;
        cw->kw = found_kw;
        cw->kw_prev = found_prev;
        qx::CopyText(cw->art_buf, kArticleBufSize, art);
        size_t hl = star != nullptr ? static_cast<size_t>(star - art) : std::strlen(art);
        if (hl + 2 <= sizeof cw->key) {
          std::memcpy(cw->key, art, hl);
          cw->key[hl] = ' ';
          cw->key[hl + 1] = '\0';
          cw->klen = cw->prefix = hl + 1;
          cw->whole_word = false;
        }
        if (cw->kw != nullptr) break;
      }
    }
    art = dic != nullptr ? dicnext(dic) : nullptr;
  }
}
in_word* CFinder::FindWordComb(char* article, char* key_in, short key_len, char* art_buf, in_word* w,
                               in_word** prev, short flag) {
  CombWalk cw;
  qx::CopyText(cw.key, sizeof cw.key, key_in);
  cw.klen = std::min(static_cast<size_t>(key_len > 0 ? key_len : 0), std::strlen(cw.key));
  cw.prefix = cw.klen;
  const size_t first_len = cw.klen;
  cw.w = w;
  cw.pos = w;
  cw.art_buf = art_buf;
  DIC_HANDLE* dic = ListHit();
  char* art = article;
  for (;;) {
    // No run in this dictionary when the article found does not begin with
    // the key (most words open no combination).
    if (art != nullptr && SameStart(art, cw.key, cw.klen)) ReadRun(art, dic, &cw);
    if (cw.result != nullptr)
      return TakeCombination(&cw, art_buf + std::min(first_len, std::strlen(art_buf)), prev, flag, dic);
    dic = dic_get_next(dicsys, dic_list);
    if (dic == nullptr) return nullptr;
    art = dicfind(dic, cw.key, 1);
  }
}

// Reads the run under the walk's key in dic, from art on, as far as it can
// go on with the sentence's next words.
void CFinder::ReadRun(char* art, DIC_HANDLE* dic, CombWalk* cw) {
  if (dic == nullptr) {
    WalkCombinations(art, dic, cw);
    return;
  }
  const in_word* next = NextWord(cw->w);
  using Reading = qx::finder::CombinationRuns::Reading;
  Reading reading;
  if (dic == asked_dic_) {
    reading = asked_reading_;
    asked_dic_ = nullptr;
  } else {
    reading = runs_.MayGoOn(dic->serial, cw->key, cw->klen, next);
  }
  if (reading == Reading::kUnknown) {
    // A run met for the first time is read through once; a run read in
    // order is then walked from its first article again.
    reading = runs_.Learn(dic, art, cw->key, cw->klen, lang);
    if (reading == Reading::kInOrder) art = dicfind(dic, cw->key, 1);
  }
  if (reading == Reading::kInOrder) {
    WalkCombinations(art, dic, cw);
  } else if (reading == Reading::kNarrowly && next != nullptr) {
    WalkNarrowly(dic, next, cw);
  }
}

// The articles of a run read narrowly whose next word is the sentence's
// next word in lower case, as typed, or the free word, in the order of the
// dictionary, each group found by a search of its own. A match ends the
// walk as it would in the articles read in order.
void CFinder::WalkNarrowly(DIC_HANDLE* dic, const in_word* next, CombWalk* cw) {
  const NextWords nw(next);
  const in_word* after = NextWord(const_cast<in_word*>(next));
  const size_t base_len = cw->klen;
  for (size_t i = 0; i < nw.count && cw->result == nullptr; ++i) {
    const char* word = nw.words[i];
    const size_t n = std::strlen(word);
    if (base_len + n + 1 > sizeof cw->key || !runs_.MayGoOnWith(word, after)) continue;
    std::memcpy(cw->key + base_len, word, n + 1);
    cw->prefix = base_len + n;
    cw->whole_word = true;
    cw->narrow = true;
    WalkCombinations(dicfind(dic, cw->key, 1), dic, cw);
    cw->narrow = false;
    if (cw->result == nullptr) {
      cw->key[base_len] = '\0';
      cw->prefix = base_len;
      cw->whole_word = false;
    }
  }
}

// Hands the combination the walk matched to HandleWc (t: the article after
// the first key), with its key word taken out of the sentence.
in_word* CFinder::TakeCombination(CombWalk* cw, char* t, in_word** prev, short flag, DIC_HANDLE* dic) {
  if (cw->kw != nullptr) {
    UnlinkAfter(cw->kw_prev, cw->kw);
    cw->kw->mark = 'W';
  }
  key_word_taken = false;
  in_word* r = HandleWc(t, cw->w, prev, cw->result, cw->kw, flag);
  // Not handled: the key word returns to its place.
  if (r == nullptr && cw->kw != nullptr && !key_word_taken) LinkAfter(cw->kw_prev, cw->kw);
  cur_dic = dic;
  return r;
}

in_word* CFinder::FindWcImpl(in_word* w, const char* rest, in_word** key_word, in_word** key_prev,
                             bool loose) {
  *key_word = nullptr;
  *key_prev = nullptr;
  char tok[kFinderBufSize];
  if (lex.First(rest, tok, sizeof tok) == nullptr) return nullptr;
  auto matches = [&](in_word* r, const char* token) {
    if (!loose) return stricmp(r->text, token) == 0;
    if (stroemaicmp(r->text, token, lang) == 0) return true;
    return r->kind == 'W' && r->text2 != nullptr && std::strcmp(r->text2, token) == 0;
  };
  auto fail = [&]() -> in_word* {
    if (!loose) GetModel(w, rest);
    return nullptr;
  };
  in_word* cur = w;
  for (;;) {
    in_word* r = NextWord(cur);
    if (r == nullptr) return nullptr;
    if (std::strcmp(tok, "~") == 0) {
      if (lex.Next(tok, sizeof tok) == nullptr) return nullptr;
      if (matches(r, tok)) {
        cur = r;  // the free word is not needed: no key word
      } else {
        in_word* after = NextWord(r);
        if (after == nullptr || *key_word != nullptr || !matches(after, tok)) return fail();
        *key_word = r;
        *key_prev = cur;
        cur = after;
      }
    } else {
      if (!matches(r, tok)) return fail();
      cur = r;
    }
    const char* e = lex.LastEnd();
    while (e != nullptr && *e == ' ') ++e;
    if (e == nullptr || *e == '*' || *e == '\0') break;
    if (lex.Next(tok, sizeof tok) == nullptr) break;
  }
  return cur;
}

in_word* CFinder::FindWc(in_word* w, const char* rest, in_word** key_word) {
  in_word* kw_prev = nullptr;
  in_word* kw = nullptr;
  in_word* last = FindWcImpl(w, rest, &kw, &kw_prev, false);
  if (last != nullptr && kw != nullptr) {
    UnlinkAfter(kw_prev, kw);
    kw->mark = 'W';
  }
  if (key_word != nullptr) *key_word = kw;
  return last;
}

// The key word of a loose match is handed back but stays in the sentence;
// FindWordw takes out only the key word of the match it keeps.
in_word* CFinder::FindWcw(in_word* w, const char* rest, in_word** key_word) {
  in_word* kw_prev = nullptr;
  in_word* kw = nullptr;
  in_word* last = FindWcImpl(w, rest, &kw, &kw_prev, true);
  if (key_word != nullptr) *key_word = last != nullptr ? kw : nullptr;
  return last;
}

short CFinder::GetModel(in_word* w, const char* text) {
  if (w == nullptr || w->kind != 'W' || text == nullptr || text[0] == '\0') return 0;
  if (text[0] == ' ') ++text;
  const char* star = std::strrchr(text, '*');
  if (star == nullptr) return 1;
  if (star[1] == '$') {
    if (w->model_count >= kMaxWordModels) return 1;
    if (w->models == nullptr) {
      w->models = static_cast<WORD_MODEL*>(std::calloc(kMaxWordModels, sizeof(WORD_MODEL)));
      if (w->models == nullptr) return 0;
      w->model_count = 0;
    }
    WORD_MODEL& model = w->models[w->model_count++];
    CopyN(model.pattern, sizeof model.pattern, text, static_cast<size_t>(star - text));
    qx::CopyText(model.replacement, sizeof model.replacement, star + 2);
    return 1;
  }
  if (star[1] == 'w' || star[1] == '\0') return 1;
  auto* mark = static_cast<WORD_MARK*>(std::calloc(1, sizeof(WORD_MARK)));
  if (mark == nullptr) return 0;
  mark->code = static_cast<uint8_t>(star[1]);
  mark->text = strdup(text);
  if (mark->text == nullptr) {
    std::free(mark);
    return 0;
  }
  enque(&w->marks, &mark->que);
  return 1;
}

in_word* CFinder::FindWordw(short m, in_word* w, in_word** prev) {
  mode = m;
  in_word* best = nullptr;
  in_word* best_kw = nullptr;
  int best_reach = -1;
  std::string best_text;
  for (QUE* q = w->marks.head; q != nullptr; q = q->next) {
    auto* mark = reinterpret_cast<WORD_MARK*>(q);
    if (mark->text == nullptr || mark->text[0] == '\0') break;
    in_word* kw = nullptr;
    in_word* last = FindWcw(w, mark->text, &kw);
    if (last == nullptr) continue;
    // How far the match reaches, counted in records from w: the farthest
    // wins, the first on ties.
    int reach = 0;
    for (in_word* r = w; r != nullptr && r != last; r = NextWord(r)) ++reach;
    if (reach > best_reach) {
      best = last;
      best_kw = kw;
      best_reach = reach;
      best_text = mark->text;
    }
  }
  if (best != nullptr) {
    in_word* kw_prev = w;
    if (best_kw != nullptr) {
      while (kw_prev != nullptr && NextWord(kw_prev) != best_kw) kw_prev = NextWord(kw_prev);
      if (kw_prev != nullptr) {
        UnlinkAfter(kw_prev, best_kw);
        best_kw->mark = 'W';
      } else {
        best_kw = nullptr;
      }
    }
    key_word_taken = false;
    in_word* r = HandleWc(best_text.data(), w, prev, best, best_kw, 2);
    if (r != nullptr) return r;
    if (best_kw != nullptr && !key_word_taken) LinkAfter(kw_prev, best_kw);
  }
  *prev = w;
  return NextWord(w);
}
