// Word combinations: headwords of several words that begin with a found word
// are matched against the sentence; unmatched ones stay on the word as models
// and marks for the second, looser pass.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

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

in_word* CFinder::FindWordComb(char* article, char* key_in, short key_len, char* art_buf, in_word* w,
                               in_word** prev, short flag) {
  char key[kFinderBufSize];
  qx::CopyText(key, sizeof key, key_in);
  size_t klen = std::min(static_cast<size_t>(key_len > 0 ? key_len : 0), std::strlen(key));
  const size_t first_len = klen;
  in_word* pos = w;
  in_word* result = nullptr;
  in_word* kw = nullptr;
  in_word* kw_prev = nullptr;
  DIC_HANDLE* dic = ListHit();
  char* art = article;
  for (;;) {
    while (art != nullptr && kw == nullptr && stroemancmp(art, key, klen, lang) == 0) {
      const char* rest = art + klen;
      const char* star = std::strchr(art, '*');
      if (star != nullptr && star[1] == '$') {
        // A word model: kept on the word for the parser's model pass.
        GetModel(w, rest);
      } else {
        in_word* found_kw = nullptr;
        in_word* found_prev = nullptr;
        in_word* m = FindWcImpl(pos, rest, &found_kw, &found_prev, false);
        if (m != nullptr) {
          result = m;
          pos = m;
          kw = found_kw;
          kw_prev = found_prev;
          qx::CopyText(art_buf, kArticleBufSize, art);
          // Only longer headwords can follow.
          size_t hl = star != nullptr ? static_cast<size_t>(star - art) : std::strlen(art);
          if (hl + 2 <= sizeof key) {
            std::memcpy(key, art, hl);
            key[hl] = ' ';
            key[hl + 1] = '\0';
            klen = hl + 1;
          }
          if (kw != nullptr) break;
        }
      }
      art = dic != nullptr ? dicnext(dic) : nullptr;
    }
    if (result != nullptr) {
      if (kw != nullptr) {
        UnlinkAfter(kw_prev, kw);
        kw->mark = 'W';
      }
      char* t = art_buf + std::min(first_len, std::strlen(art_buf));
      key_word_taken = false;
      in_word* r = HandleWc(t, w, prev, result, kw, flag);
      // Not handled: the key word returns to its place.
      if (r == nullptr && kw != nullptr && !key_word_taken) LinkAfter(kw_prev, kw);
      cur_dic = dic;
      return r;
    }
    dic = dic_get_next(dicsys, dic_list);
    if (dic == nullptr) return nullptr;
    art = dicfind(dic, key, 1);
  }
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
