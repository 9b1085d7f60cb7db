// Creation and release of word records, and the engine's new-word lists.
#include "kernel/word.h"

#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"

short g_max_words = kMaxWords;

#if defined(__SANITIZE_ADDRESS__)
#define QX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QX_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// The library's vector fill, called through a pointer that the optimizer
// does not follow. Given a block's size (or, in a profile-guided build, the
// size a profile saw), g++ writes a fill in place as a string store, which
// takes several times as long for blocks of a few hundred bytes.
void* (*const volatile g_fill)(void*, int, size_t) = std::memset;

// Word records and their variant slots are made and freed by the dozen for
// every sentence. Freed blocks wait in a small per-thread stock for the next
// ones instead of going back to the allocator, whose cache holds only a few
// blocks of a size (and calloc bypasses it). The blocks are ordinary malloc
// blocks: one taken from the stock may be released with free() and one from
// malloc may join it. Under AddressSanitizer every block goes back at once,
// so a use after free is still caught.
template <size_t kBlockSize>
class BlockStock {
 public:
  static void* Take() {
    State& s = state_;
    return s.count > 0 ? s.blocks[--s.count] : std::malloc(kBlockSize);
  }

  static void* TakeZeroed() {
    void* block = Take();
    if (block != nullptr) g_fill(block, 0, kBlockSize);
    return block;
  }

  static void Give(void* block) {
#if defined(QX_ADDRESS_SANITIZER)
    std::free(block);
#else
    State& s = state_;
    if (!s.closed && s.count < s.blocks.size()) {
      thread_local Closer closer;  // frees the stock when the thread ends
      static_cast<void>(closer);
      s.blocks[s.count++] = block;
    } else {
      std::free(block);
    }
#endif
  }

 private:
  // Plain data, never destroyed: a record released while the thread ends,
  // after the closer has run (by the destructor of a static object), finds
  // the stock closed and goes straight back to free().
  struct State {
    // Enough for a long sentence; about 250 KB at most for both kinds.
    std::array<void*, 256> blocks;
    size_t count;
    bool closed;
  };

  struct Closer {
    ~Closer() {
      State& s = state_;
      for (size_t i = 0; i < s.count; ++i) std::free(s.blocks[i]);
      s.count = 0;
      s.closed = true;
    }
  };

  static thread_local State state_;
};

template <size_t kBlockSize>
thread_local typename BlockStock<kBlockSize>::State BlockStock<kBlockSize>::state_{};

constexpr size_t kVariantsSize = kVariantSlots * sizeof(TRANSLATION_VARIANT);

using Stock = BlockStock<sizeof(in_word)>;
using VariantStock = BlockStock<kVariantsSize>;
// Most texts a word owns are a few words long.
constexpr size_t kWordTextSize = 48;
using WordTextStock = BlockStock<kWordTextSize>;

in_word* NewZeroedRecord() { return static_cast<in_word*>(Stock::TakeZeroed()); }

constexpr size_t kTextSize = sizeof(in_word::text);
static_assert(sizeof(in_word::typed) == kTextSize);
constexpr size_t kTranSize = sizeof(in_word::tran_buf);

// Most records own none of their optional blocks: the call is spared.
void FreeOwned(void* block) {
  if (block != nullptr) std::free(block);
}

int16_t Len16(size_t n) { return static_cast<int16_t>(n > INT16_MAX ? INT16_MAX : n); }

// The slots go back whole: nothing reads them before the next taker zeroes
// them. A text known to be a block of new_word_text joins its stock without
// asking the allocator for its size.
void FreeVariants(in_word* w) {
  if (w->variants == nullptr) return;
  const int extent = variant_extent(w->variants);
  for (int k = 0; k < extent; ++k) {
    char* text = w->variants[k].text;
    if (text == nullptr) continue;
    if (w->variants[k].text_block != 0) {
      WordTextStock::Give(text);
    } else {
      qx::free_word_text(text);
    }
  }
  VariantStock::Give(w->variants);
  w->variants = nullptr;
}

// An alternative shares inf, marks, members and key_word with the word it
// was copied from; it owns only what was cleared when it was made.
void FreeAlternatives(in_word* w) {
  in_word* alt = w->alts;
  while (alt != nullptr) {
    in_word* next = alt->alts;
    std::free(alt->alt_text);
    std::free(alt->text2);
    std::free(alt->models);
    FreeVariants(alt);
    Stock::Give(alt);
    alt = next;
  }
  w->alts = nullptr;
}

// A word and the words that hang on it while it heads a segment group: the
// group's members are out of the sentence queue, so the head is their only
// owner.
void FreeWordAndMembers(in_word* w) {
  free_wrd(w);
  QUE* m = w->members.head;
  while (m != nullptr) {
    QUE* next = m->next;
    FreeWordAndMembers(wrd_from_que(m));
    m = next;
  }
  Stock::Give(w);
}

bool AsciiEqualsIgnoringCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    int ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
    if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
    if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
    if (ca != cb) return false;
  }
  return *a == *b;
}

// Adds a word to new-word list n when the engine has that list, the word is
// not empty, the list has room and the word is not in it yet.
short AddNewWord(CKernelEngine* engine, int n, const char* word) {
  if (engine == nullptr || word == nullptr || word[0] == '\0') return 0;
  NEW_WORD_ITEM* list = engine->new_word_lists[n];
  if (list == nullptr || engine->new_word_count[n] >= engine->new_word_capacity[n]) return 0;
  for (int32_t k = 0; k < engine->new_word_count[n]; ++k) {
    if (list[k].text != nullptr && std::strcmp(list[k].text, word) == 0) return 0;
  }
  char* copy = ::strdup(word);
  if (copy == nullptr) return 0;
  NEW_WORD_ITEM& item = list[engine->new_word_count[n]++];
  item.flag = 1;
  item.text = copy;
  return 1;
}

bool KeepUnknown(const CKernelEngine* engine) {
  return engine != nullptr && engine->settings != nullptr && engine->settings->keep_unknown != 0;
}

// A zeroed word record with its tag and nothing else set.
in_word* NewWordRecord(int letter) {
  in_word* w = NewZeroedRecord();
  if (w == nullptr) return nullptr;
  w->kind = 'W';
  w->tag = static_cast<uint8_t>(letter);
  w->syntax[0] = static_cast<char>(letter);
  w->hash_num = -1;
  w->tran = w->tran_buf;
  return w;
}

// The formatted texts are at most 87 characters.
constexpr size_t kNewWordText = 88;

}  // namespace

in_word* enque_word(QUE_HEAD* q, int letter, const char* text) {
  if (text == nullptr) return NewWordRecord(letter);
  return qx::enque_word_part(q, letter, text, std::strlen(text));
}

in_word* qx::enque_word_part(QUE_HEAD* q, int letter, const char* text, size_t n) {
  in_word* w = NewWordRecord(letter);
  if (w == nullptr) return nullptr;
  w->len = Len16(n);
  // The record is zeroed: a copy cut to fit is terminated already.
  bool own_text = w->tag == '#' || w->tag == '?' || w->tag == 'H';
  if (own_text) {
    // Both copies come from the source: reading the text back right after
    // its bytes were stored would wait for the stores to reach the cache.
    const size_t kept = n < kTextSize - 1 ? n : kTextSize - 1;
    std::memcpy(w->text, text, kept);
    std::memcpy(w->typed, text, kept);
    if (n >= kTextSize - 1) {
      // Too long for a word: kept as an untranslated token of 79 characters.
      w->tag = '#';
      w->len = kTextSize - 1;
    }
  }
  if (q != nullptr) enque(q, &w->que);
  if (!own_text) std::memcpy(w->tran_buf, text, n < kTranSize - 1 ? n : kTranSize - 1);
  return w;
}

in_word* enque_dlm(QUE_HEAD* q, int ch, int spacing) {
  in_word* w = NewZeroedRecord();
  if (w == nullptr) return nullptr;
  w->kind = 'D';
  w->tag = static_cast<uint8_t>(ch);
  w->syntax[0] = static_cast<char>(ch);
  w->text[0] = static_cast<char>(ch);
  w->spacing = static_cast<uint8_t>(spacing);
  w->len = 1;
  w->tran = w->tran_buf;
  if (q != nullptr) enque(q, &w->que);
  return w;
}

void free_wrd(in_word* w) {
  if (w == nullptr) return;
  // Most records have no alternatives: the call is spared.
  if (w->alts != nullptr) FreeAlternatives(w);
  clrwque(w);
  FreeOwned(w->alt_text);
  w->alt_text = nullptr;
  FreeOwned(w->inf);
  w->inf = nullptr;
  FreeVariants(w);
}

void free_mm(in_word* w) {
  if (w == nullptr) return;
  if (w->alts != nullptr) FreeAlternatives(w);
  FreeOwned(w->alt_text);
  w->alt_text = nullptr;
}

void clrwque(in_word* w) {
  if (w == nullptr) return;
  FreeOwned(w->models);
  w->models = nullptr;
  w->model_count = 0;
  QUE* m = w->marks.head;
  while (m != nullptr) {
    QUE* next = m->next;
    std::free(reinterpret_cast<WORD_MARK*>(m)->text);
    std::free(m);
    m = next;
  }
  // Emptied as initque empties it, without a call for every record.
  w->marks.head = nullptr;
  w->marks.tail = que_head_as_node(&w->marks);
  qx::free_word_text(w->text2);
  w->text2 = nullptr;
}

void clrmque(QUE_HEAD* q) {
  if (q == nullptr) return;
  for (QUE* p = q->head; p != nullptr; p = p->next) {
    in_word* w = wrd_from_que(p);
    FreeOwned(w->models);
    w->models = nullptr;
    w->model_count = 0;
  }
}

void clrque(QUE_HEAD* q) {
  if (q == nullptr) return;
  QUE* p = q->head;
  while (p != nullptr) {
    QUE* next = p->next;
    std::free(p);
    p = next;
  }
  initque(q);
}

void clrtrans(QUE_HEAD* q) {
  if (q == nullptr) return;
  QUE* p = q->head;
  while (p != nullptr) {
    QUE* next = p->next;
    FreeWordAndMembers(wrd_from_que(p));
    p = next;
  }
  initque(q);
}

void qx::free_word_record(in_word* w) {
  if (w != nullptr) FreeWordAndMembers(w);
}

in_word* qx::new_word_block() { return static_cast<in_word*>(Stock::Take()); }

TRANSLATION_VARIANT* qx::new_variant_slots() {
  return static_cast<TRANSLATION_VARIANT*>(VariantStock::TakeZeroed());
}

char* qx::new_word_text(size_t n) {
  return static_cast<char*>(n < kWordTextSize ? WordTextStock::Take() : std::malloc(n + 1));
}

char* qx::copy_word_text(const char* text) { return copy_word_text(text, std::strlen(text)); }

char* qx::copy_word_text(const char* text, size_t n) {
  char* copy = new_word_text(n);
  if (copy != nullptr) std::memcpy(copy, text, n + 1);
  return copy;
}

void qx::free_word_text(char* text) {
  if (text == nullptr) return;
  if (malloc_usable_size(text) >= kWordTextSize)
    WordTextStock::Give(text);
  else
    std::free(text);
}

uint32_t wrdsemcmp(const in_word* a, const in_word* b) {
  if (a == nullptr || b == nullptr) return 0;
  return a->sem & b->sem;
}

short in_wordlex(void) { return 0; }

short save_entry(CKernelEngine* engine, const char* word, int letter) {
  if (engine == nullptr) return 0;
  unsigned char c = static_cast<unsigned char>(letter);
  bool take = c == 0 || c == 'W' || c == 'w';
  if (!take) {
    // The filter field may fill its whole size without a terminator.
    char filter[sizeof(ENGINE_SETTINGS::save_pos_filter) + 1] = {};
    if (engine->settings != nullptr) {
      std::memcpy(filter, engine->settings->save_pos_filter, sizeof(ENGINE_SETTINGS::save_pos_filter));
    }
    take = filter[0] == '\0' || AsciiEqualsIgnoringCase(filter, "all") ||
           std::strchr(filter, static_cast<char>(c)) != nullptr;
  }
  return take ? AddNewWord(engine, 0, word) : 0;
}

short save_new(CKernelEngine* engine, const char* word) {
  if (!KeepUnknown(engine) || word == nullptr) return 0;
  char text[kNewWordText];
  std::snprintf(text, sizeof text, "%s*", word);
  return AddNewWord(engine, 1, text);
}

short save_rus(CKernelEngine* engine, const char* word, int letter) {
  if (!KeepUnknown(engine) || word == nullptr) return 0;
  if (engine->settings->source_language[0] == 'R') return 0;
  char text[kNewWordText];
  std::snprintf(text, sizeof text, "%s*%c", word, static_cast<char>(letter));
  return AddNewWord(engine, 2, text);
}

short qx_wrds_set_max_words(short n) { return g_max_words = n; }

short qx_wrds_get_max_words(void) { return g_max_words; }
