// The search for a stem after the ending analysis: headwords that begin with
// the stem are checked against the ending lists and the grammar letters; the
// accepted article is read into the word, and headwords of several words that
// begin with the stem are tried as combinations.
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

in_word* CFinder::StemSearch(in_word* w, in_word** prev, short* start_len, bool split, bool* done) {
  *done = false;
  const uint8_t m = w->tag;
  char stem[kFinderBufSize];
  qx::CopyText(stem, sizeof stem, key_buf);
  size_t stem_len = std::strlen(stem);
  const short smode = stem_len == 2 ? 2 : SetDicMode();
  ForgetListHit();
  char* art = dic_find(dicsys, dic_list, stem, smode);
  bool try_comb = true;
  int hops = 0;
  // The accepted article; also left in art_bufs[buffer].
  char chosen[kArticleBufSize];

  while (art != nullptr) {
    int found = -1;
    int result = -1;
    int buffer = -1;
    int spaced = -1;
    chosen[0] = '\0';
    cur_dic = ListHit();
    DIC_HANDLE* dic = cur_dic;

    while (art != nullptr) {
      char a[kArticleBufSize];
      qx::CopyText(a, sizeof a, art);
      char* star = std::strrchr(a, '*');
      if (star == nullptr) {
        art = dicnext(dic);
        if (!StartsWith(art, stem, stem_len)) break;
        continue;
      }
      *star = '\0';
      char full_head[kArticleBufSize];
      qx::CopyText(full_head, sizeof full_head, a);
      char* gram = star + 1;
      auto letter = static_cast<uint8_t>(gram[0]);
      char* blank = std::strchr(a, ' ');
      if (blank != nullptr) *blank = '\0';
      const char* after = std::strlen(a) >= stem_len ? a + stem_len : "";
      // The grammar part follows the grammar letter.
      const char* gram_part = gram[0] != '\0' ? gram + 1 : gram;
      if (blank == nullptr)
        result = IsSynMorphOk(letter, m) ? WordMorphFlexFound(m, gram_part, after, key_buf) : -1;
      else
        result = WordMorphFlexFound(m, gram_part, after, key_buf);

      if (result != -1) {
        if (blank != nullptr && buffer == -1) spaced = 1;
        if (blank == nullptr) {
          found = 1;
          buffer = result == 3 ? 2 : result;
          if (buffer == 2) qx::CopyText(key_buf, kFinderBufSize, a);
        }
        qx::CopyText(comb_buf, kFinderBufSize, a);
      }
      if (result != -1 && found == 1) {
        const char* s1 = std::strchr(art, '*');
        if (s1 != nullptr && s1[1] == '=') {
          // A reference: the search starts again from its target in this
          // dictionary; a chain that loops ends the search.
          if (++hops > kMaxReferenceHops) {
            art = nullptr;
            break;
          }
          char target[kFinderKeySize];
          qx::CopyLine(target, sizeof target, s1 + 2);
          qx::CopyText(w->text, sizeof w->text, target);
          qx::CopyText(key_buf, kFinderBufSize, target);
          w->len = static_cast<int16_t>(std::strlen(w->text));
          *start_len = w->len;
          try_comb = true;
          qx::CopyText(stem, sizeof stem, key_buf);
          stem_len = std::strlen(stem);
          found = result = buffer = spaced = -1;
          chosen[0] = '\0';
          art = dicfind(dic, key_buf, 1);
          continue;
        }
        if (blank == nullptr) {
          qx::CopyText(art_bufs[buffer], kArticleBufSize, art);
          qx::CopyText(chosen, sizeof chosen, art);
        }
      }
      if (result != -1) qx::CopyText(comb_buf2, kFinderBufSize, comb_buf);
      if (try_comb) try_comb = DefineFindWc(1) != 0;

      in_word* next = NextWord(w);
      size_t cl = std::strlen(comb_buf);
      // Combinations are searched from a headword that was accepted here.
      if (!try_comb || result == -1 || (found != 1 && spaced != 1) || next == nullptr || IsClosing(next) ||
          cl + 2 > kFinderBufSize) {
        art = dicnext(dic);
        if ((buffer == 2 && result == 3) || !StartsWith(art, stem, stem_len)) break;
        continue;
      }

      // Combinations that begin with the headword.
      comb_buf[cl] = ' ';
      comb_buf[cl + 1] = '\0';
      char* comb;
      if (ListHasOneDictionary() || ListFirst() == dic) {
        comb = blank != nullptr ? art : ReadPastHeadword(dic, full_head, std::strlen(full_head));
      } else {
        ForgetListHit();
        comb = dic_find(dicsys, dic_list, comb_buf, smode);
      }
      in_word* r = nullptr;
      if (comb != nullptr)
        r = FindWordComb(comb, comb_buf, static_cast<short>(cl + 1), art_bufs[0], w, prev, 0);
      if (r != nullptr) {
        SetText2(w, comb_buf2);
        w->tag = MorphCorr(w->prev_tag, m, w, comb_buf2);
        *done = true;
        return r;
      }
      // Go on after the articles of this headword and those that begin with
      // it and a blank (a headword may have several articles).
      SetListHit(dic);
      art = dicfind(dic, full_head, 0);
      const size_t hl = std::strlen(full_head);
      while (art != nullptr && (std::strncmp(art, comb_buf, cl + 1) == 0 ||
                                (std::strncmp(art, full_head, hl) == 0 && art[hl] == '*'))) {
        art = dicnext(dic);
      }
      spaced = -1;
      if (buffer == 2 && result == 3) {
        try_comb = false;
        break;
      }
      if (!StartsWith(art, stem, stem_len)) break;
    }

    if (found == 1 && chosen[0] != '\0') {
      char* star = std::strchr(chosen, '*');
      if (star != nullptr) {
        *star = '\0';
        char* rest = star + 1;
        ApplyAccentVariant(rest, w);
        w->prev_tag = static_cast<uint8_t>(rest[0]);
        if (rest[0] == '#') w->tag = '#';
        w->egram_code = w->prev_tag;
        if (rest[0] != ':' && (rest[0] == '\0' || rest[1] != ':')) {
          char* src_ptr = chosen;
          char* source = GetSource(rest, &src_ptr, 0);
          w->tran_buf[0] = '\0';
          w->tran = w->tran_buf;
          w->tag = MorphCorr(w->prev_tag, m, w, chosen);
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
      }
    }

    SetListHit(dic);
    if (dic_get_next(dicsys, dic_list) == nullptr) return nullptr;
    if (buffer == -1)
      art = dic_find_rest(dicsys, dic_list, stem, smode);
    else
      art = dicfind(ListHit(), key_buf, try_comb ? 1 : 0);
  }
  return nullptr;
}
