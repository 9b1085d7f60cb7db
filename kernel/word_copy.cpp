// Copies of a word record with a new translation text: the alternatives that
// the generator chains into a word's alts.
#include <cstdlib>
#include <cstring>

#include "kernel/labels.h"
#include "kernel/word.h"

namespace {

using SkipLabels = char* (*)(CKernelEngine*, in_word*, uint32_t*, short);

in_word* CopyWord(CKernelEngine* engine, in_word* src, const char* text, int index, SkipLabels skip) {
  if (src == nullptr) return nullptr;
  in_word* w = qx::new_word_block();
  if (w == nullptr) return nullptr;
  std::memcpy(w, src, sizeof(in_word));
  // inf, marks, members and key_word stay shared with the source; what the
  // copy must own alone starts empty.
  w->var_count = 0;
  w->var_index = static_cast<uint8_t>(index);
  w->alt_text = nullptr;
  w->text2 = nullptr;
  w->alts = nullptr;
  w->models = nullptr;
  w->model_count = 0;
  w->variants = nullptr;
  w->que.next = nullptr;
  w->que.next2 = nullptr;
  w->tran = w->tran_buf;
  size_t n = text != nullptr ? strnlen(text, sizeof w->tran_buf - 1) : 0;
  if (n > 0) std::memcpy(w->tran_buf, text, n);
  w->tran_buf[n] = '\0';
  // Leading labels are skipped without collecting their masks.
  skip(engine, w, nullptr, 0);
  return w;
}

}  // namespace

in_word* enque_word2(CKernelEngine* engine, in_word* src, const char* text, int index) {
  return CopyWord(engine, src, text, index, skipsem);
}

in_word* enque_word2r(CKernelEngine* engine, in_word* src, const char* text, int index) {
  return CopyWord(engine, src, text, index, skipsemr);
}
