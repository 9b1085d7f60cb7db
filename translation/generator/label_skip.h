// The label skips of the generator. A label is at most kMaxLabelName
// letters or digits closed by ')': without a ')' among the first
// kMaxLabelName + 1 characters of a text, the kernel's label scan steps over
// nothing and adds nothing to a mask. Most translations hold no ')' at all;
// the test spares them the scan.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernel/labels.h"
#include "kernel/word.h"

namespace qx::gener {

inline bool MayLeadWithLabel(const char* text) {
  const char* close = std::strchr(text, ')');
  return close != nullptr && close - text <= kMaxLabelName;
}

// skipsemsr / skipsems where a label may stand; else the text itself.
inline char* SkipLatinLabels(CKernelEngine* engine, char* text, uint32_t* mask, short lookup_only) {
  return text != nullptr && MayLeadWithLabel(text) ? skipsemsr(engine, text, mask, lookup_only) : text;
}
inline char* SkipCyrillicLabels(CKernelEngine* engine, char* text, uint32_t* mask, short lookup_only) {
  return text != nullptr && MayLeadWithLabel(text) ? skipsems(engine, text, mask, lookup_only) : text;
}

// skipsemr on the word's translation where a label may stand.
inline void SkipWordLabels(CKernelEngine* engine, in_word* w) {
  if (w->tran != nullptr && MayLeadWithLabel(w->tran)) skipsemr(engine, w, nullptr, 0);
}

}  // namespace qx::gener
