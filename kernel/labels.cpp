#include "kernel/labels.h"

#include <algorithm>
#include <cstring>

#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"

namespace qx::labels {
namespace {

using uchar = unsigned char;

// A label and its ')' take at most this many positions.
constexpr int kLabelScanPositions = kMaxLabelName + 1;

bool ValidTable(const CKernelEngine* engine, short t) {
  return engine != nullptr && t >= 0 && t < 2 && engine->label_tables[t] != nullptr;
}

// The entries in use, never more than the table numbers.
int32_t UsedCount(const CKernelEngine* engine, short t) {
  return std::clamp<int32_t>(engine->label_counts[t], 0, kMaxLabels);
}

// name cut at the 8 characters an entry holds.
void LabelKey(const char* name, char (&key)[kMaxLabelName + 1]) {
  size_t n = strnlen(name, kMaxLabelName);
  std::memcpy(key, name, n);
  key[n] = 0;
}

LABEL_ITEM* FindEntry(CKernelEngine* engine, short t, const char* key) {
  LABEL_ITEM* tab = engine->label_tables[t];
  for (int32_t i = 0; i < UsedCount(engine, t); ++i) {
    if (std::strncmp(tab[i].name, key, sizeof tab[i].name) == 0) return &tab[i];
  }
  return nullptr;
}

// The entry of name in table t, found (one more use) or added; NULL when
// absent with lookup_only or when the table holds 32 labels already.
LABEL_ITEM* TakeLabel(CKernelEngine* engine, short t, const char* name, uint32_t mask, short lookup_only) {
  if (!ValidTable(engine, t) || name == nullptr) return nullptr;
  char key[kMaxLabelName + 1];
  LabelKey(name, key);
  if (LABEL_ITEM* e = FindEntry(engine, t, key)) {
    ++e->count;
    if (mask != 0) e->mask = mask;
    return e;
  }
  if (lookup_only) return nullptr;
  // A full table takes no more labels: the 33rd entry is never written.
  int32_t count = UsedCount(engine, t);
  if (count >= kMaxLabels) return nullptr;
  LABEL_ITEM* e = &engine->label_tables[t][count];
  int number = count + 1;
  std::memset(e, 0, sizeof *e);
  e->number = static_cast<uint8_t>(number);
  e->mask = mask != 0 ? mask : number == 1 ? 1u : 1u << (number % 32);
  std::memcpy(e->name, key, sizeof key);
  e->count = 1;
  e->used = 1;
  engine->label_counts[t] = number;
  return e;
}

bool LabelsOn(const CKernelEngine* engine) {
  return engine != nullptr && engine->settings != nullptr && engine->settings->use_labels != 0;
}

// Cyrillic labels: Russian letters of the OEM code page and digits; Latin
// labels: ASCII letters and digits.
bool IsLabelChar(uchar c, bool cyrillic) {
  if (IsDigit(c)) return true;
  return cyrillic ? isruoemalpha(c) != 0 : qx::text::ascii_isalpha(c) != 0;
}

}  // namespace

// Steps over the labels at the start of text. At a ')' the characters
// collected since the last one form a label; any other character, the end
// of the text or a ninth position without ')' ends the scan, and what was
// collected since the last ')' stays.
char* ScanLabels(CKernelEngine* engine, char* text, bool cyrillic, uint32_t* out_mask, short lookup_only) {
  if (text == nullptr) return nullptr;
  char* after = text;
  char label[kLabelScanPositions + 1];
  int n = 0;
  uint32_t running = 0;
  const bool collect = out_mask != nullptr && LabelsOn(engine);
  for (char* p = text;; ++p) {
    uchar c = static_cast<uchar>(*p);
    if (c == ')') {
      label[n] = 0;
      if (collect) running |= GetLabMask(engine, label, lookup_only);
      after = p + 1;
      n = 0;
      continue;
    }
    if (c == 0 || !IsLabelChar(c, cyrillic) || n >= kMaxLabelName) break;
    label[n++] = static_cast<char>(c);
  }
  if (out_mask != nullptr) *out_mask |= running;
  return after;
}

namespace {

// Topic lists hold up to 15 names of 9 bytes; an empty name ends a list.
constexpr int kTopicNames = 15;
constexpr int kTopicNameSize = 9;

bool TopicListHolds(const char* list, const char* name) {
  if (list == nullptr) return false;
  size_t len = std::strlen(name);
  for (int i = 0; i < kTopicNames; ++i) {
    const char* entry = list + i * kTopicNameSize;
    size_t n = strnlen(entry, kTopicNameSize);
    if (n == 0) break;
    if (n == len && std::memcmp(entry, name, n) == 0) return true;
  }
  return false;
}

short RebuildTranslation(CKernelEngine* engine, char* text, in_word* word, bool cyrillic) {
  if (word == nullptr) return 0;
  constexpr size_t kCap = sizeof word->tran_buf;  // 255: at most 254 characters
  // The translation is read first: text may share a buffer with it.
  char rest[kCap] = {};
  char* tran = word->tran != nullptr ? word->tran : word->tran_buf;
  if (*tran == '.') ++tran;
  tran = ScanLabels(engine, tran, cyrillic, nullptr, 0);
  std::memcpy(rest, tran, strnlen(tran, kCap - 1));
  char copy[kCap] = {};
  size_t len = 0;
  if (text != nullptr) {
    len = strnlen(text, kCap - 1);
    std::memcpy(copy, text, len);
    copy[len] = 0;
    text[0] = 0;
  }
  auto append = [&](const char* s) {
    size_t n = std::min(std::strlen(s), kCap - 1 - len);
    std::memcpy(copy + len, s, n);
    len += n;
    copy[len] = 0;
  };
  if (len > 0) {
    // The last meaning is a 'W' part when a 'W' directly follows its ';'
    // (or the start) or any ')' after it.
    const char* semi = std::strrchr(copy, ';');
    const char* from = semi != nullptr ? semi + 1 : copy;
    bool w_part = *from == 'W';
    for (const char* p = from; !w_part && *p != 0; ++p) w_part = p[0] == ')' && p[1] == 'W';
    char last = copy[len - 1];
    if (w_part && last != '/' && last != ';') append("/");
    if (copy[len - 1] != ';') append(";");
  }
  append(rest);
  std::memcpy(word->tran_buf, copy, len + 1);
  word->tran = word->tran_buf;
  return 0;
}

}  // namespace
}  // namespace qx::labels

using qx::labels::ScanLabels;
using qx::labels::TakeLabel;

short AddLabel(CKernelEngine* engine, short t, const char* name, uint32_t mask, short lookup_only) {
  LABEL_ITEM* e = TakeLabel(engine, t, name, mask, lookup_only);
  return e != nullptr ? e->number : 0;
}

uint32_t GetLabMask(CKernelEngine* engine, const char* name, short lookup_only) {
  if (engine == nullptr || name == nullptr || strnlen(name, 2) < 2) return 0;
  uint32_t mask = 0;
  if (engine->label_tables[0] != nullptr) {
    if (LABEL_ITEM* e = TakeLabel(engine, 0, name, 0, lookup_only)) mask = e->mask;
  }
  if (engine->label_tables[1] != nullptr) {
    if (LABEL_ITEM* e = TakeLabel(engine, 1, name, mask, 0)) mask = e->mask;
  }
  return mask;
}

short FindLabel(CKernelEngine* engine, short t, const char* name) {
  if (!qx::labels::ValidTable(engine, t) || name == nullptr) return 0;
  char key[kMaxLabelName + 1];
  qx::labels::LabelKey(name, key);
  LABEL_ITEM* e = qx::labels::FindEntry(engine, t, key);
  return e != nullptr ? e->number : 0;
}

short FindLabelByMask(CKernelEngine* engine, short t, short first, uint32_t mask) {
  if (!qx::labels::ValidTable(engine, t) || first < 0) return 0;
  const LABEL_ITEM* tab = engine->label_tables[t];
  int lo = first;
  int hi = qx::labels::UsedCount(engine, t) - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (tab[mid].mask & mask) return tab[mid].number;
    hi = mid - 1;  // a non-matching entry counts as greater
  }
  return 0;
}

short IsLabelFiltered(CKernelEngine* engine, const char* name) {
  if (engine == nullptr || name == nullptr) return 0;
  if (qx::labels::TopicListHolds(engine->topic_list2, name)) return 1;
  const char* first = engine->topic_list;
  if (first != nullptr && first[0] != 0 && !qx::labels::TopicListHolds(first, name)) return 1;
  return 0;
}

char* skipsem(CKernelEngine* engine, in_word* word, uint32_t* out_mask, short lookup_only) {
  if (word == nullptr) return nullptr;
  word->tran = ScanLabels(engine, word->tran, true, out_mask, lookup_only);
  return word->tran;
}

char* skipsemr(CKernelEngine* engine, in_word* word, uint32_t* out_mask, short lookup_only) {
  if (word == nullptr) return nullptr;
  word->tran = ScanLabels(engine, word->tran, false, out_mask, lookup_only);
  return word->tran;
}

char* skipsems(CKernelEngine* engine, char* text, uint32_t* out_mask, short lookup_only) {
  return ScanLabels(engine, text, true, out_mask, lookup_only);
}

char* skipsemsr(CKernelEngine* engine, char* text, uint32_t* out_mask, short lookup_only) {
  return ScanLabels(engine, text, false, out_mask, lookup_only);
}

char* sem_parse(char* text) {
  CKernelEngine* engine = g_kernel_engine;
  if (text == nullptr || engine == nullptr) return text;
  for (short t : {short{1}, short{0}}) {
    if (!qx::labels::ValidTable(engine, t)) continue;
    LABEL_ITEM* tab = engine->label_tables[t];
    for (int32_t i = 0; i < qx::labels::UsedCount(engine, t); ++i) {
      size_t n = strnlen(tab[i].name, kMaxLabelName);
      if (n == 0) continue;
      char pattern[kMaxLabelName + 2];
      std::memcpy(pattern, tab[i].name, n);
      pattern[n] = ')';
      pattern[n + 1] = 0;
      if (char* hit = std::strstr(text, pattern)) {
        ++tab[i].count;
        // A table-0 label other than the first takes a use from the first.
        if (t == 0 && i > 0 && tab[0].count > 0) --tab[0].count;
        return hit;
      }
    }
  }
  return text;
}

short get_sem1(CKernelEngine* engine, char* text, in_word* word) {
  return qx::labels::RebuildTranslation(engine, text, word, true);
}

short get_sem1r(CKernelEngine* engine, char* text, in_word* word) {
  return qx::labels::RebuildTranslation(engine, text, word, false);
}

void SetWordLabelMask(QUE_HEAD* q, uint32_t* out) {
  if (q == nullptr || out == nullptr) return;
  auto counts = [](const in_word* w) {
    return w->kind == 'W' && (w->status > 1 || w->mark == '=') && w->tag != '?' && w->label_mask != 0;
  };
  int plain = 0, labelled = 0;
  for (QUE* n = q->head; n != nullptr; n = n->next) {
    const in_word* w = wrd_from_que(n);
    if (!counts(w)) continue;
    (w->has_labels ? labelled : plain)++;
  }
  if (plain < 1 && plain + labelled < 2) return;
  for (QUE* n = q->head; n != nullptr; n = n->next) {
    const in_word* w = wrd_from_que(n);
    if (counts(w)) *out |= w->label_mask;
  }
}

short srt_tab(short t) {
  CKernelEngine* engine = g_kernel_engine;
  if (!qx::labels::ValidTable(engine, t)) return 0;
  LABEL_ITEM* tab = engine->label_tables[t];
  int32_t count = qx::labels::UsedCount(engine, t);
  std::stable_sort(tab, tab + count,
                   [](const LABEL_ITEM& a, const LABEL_ITEM& b) { return a.count > b.count; });
  return static_cast<short>(count);
}

short print_tab(short t) {
  CKernelEngine* engine = g_kernel_engine;
  if (!qx::labels::ValidTable(engine, t)) return 0;
  return static_cast<short>(qx::labels::UsedCount(engine, t));
}
