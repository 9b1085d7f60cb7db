// Prefix analysis: a listed prefix at the start of a word that was not found
// moves into the word's prefix fields, and the rest is looked up again.
#include <algorithm>
#include <cstring>

#include "kernel/kernel_globals.h"
#include "kernel/listfile.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

// Appends at most n characters of src to dst (size bytes in all).
void AppendCut(char* dst, size_t size, const char* src, size_t n = static_cast<size_t>(-1)) {
  size_t len = strnlen(dst, size - 1);
  for (size_t i = 0; src[i] != '\0' && i < n && len + 1 < size; ++i) dst[len++] = src[i];
  dst[len] = '\0';
}

}  // namespace

const char* CFinder::PrefAnalys(char* key, in_word* w) {
  if (engine == nullptr || engine->prefix_list == nullptr) return nullptr;
  tagLIST_ITEM* item = engine->prefix_list->Find(key, 0);
  if (item == nullptr || item->word == nullptr) return nullptr;
  size_t p = static_cast<size_t>(item->length);
  if (p == 0) return nullptr;
  if (w->len == static_cast<int16_t>(p)) {
    // The whole word is a prefix.
    if (item->to != nullptr) {
      w->tran_buf[0] = '\0';
      AppendCut(w->tran_buf, sizeof w->tran_buf, item->to);
      w->tran = w->tran_buf;
    }
    w->tag = 'D';
    w->status = 2;
    return nullptr;
  }
  size_t key_len = std::strlen(key);
  if (p > key_len) return nullptr;
  if (key[p] != '-' && std::strchr(key + p, '-') != nullptr) return nullptr;
  if (item->to != nullptr) AppendCut(w->prefix_tran, sizeof w->prefix_tran, item->to);
  if (key[p] == '-') {
    ++p;
    AppendCut(w->prefix_tran, sizeof w->prefix_tran, "-");
  } else {
    PrefAnalysCorr(item->word, w);
  }
  size_t text_len = std::strlen(w->text);
  if (p > text_len) p = text_len;
  AppendCut(w->prefix, sizeof w->prefix, w->text, p);
  w->len = static_cast<int16_t>(w->len - static_cast<int16_t>(p));
  if (w->len < 0) w->len = 0;
  std::memmove(w->text, w->text + p, text_len - p + 1);
  std::memmove(key, key + std::min(p, key_len), key_len - std::min(p, key_len) + 1);
  w->status = 1;
  return item->word;
}
