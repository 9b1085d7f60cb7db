#include "translation/finder/combination_runs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "kernel/fnv_hash.h"
#include "kernel/word.h"

namespace qx::finder {

namespace {

// A run whose articles all go on with the same word after the key is read
// in order, article by article: those whose words do not follow the key in
// the sentence leave their marks on the word, which the model loop may
// still match by base form or ignoring accents. A run whose articles go on
// with more different words than this (a common word opens hundreds of
// combinations in a full lexicon) is read narrowly: only the articles whose
// next word is the sentence's next word, in lower case or as typed, or the
// free word '~'; the others leave no marks, which would cost more than the
// word loop itself.
constexpr size_t kNextWordsReadInOrder = 1;

// The hash of an empty word: an article's headword that ends after a word
// has it as the hash of the word after that one.
constexpr uint32_t kNoWordHash = qx::kFnvBasis;

// The hash of the free word '~', as WordHash gives it.
constexpr uint32_t kFreeWordHash = qx::FnvStep(kNoWordHash, '~');

// Reads a word of a headword from p on (blanks before it skipped): its
// hash, as WordHash gives it, and where it ends.
uint32_t HeadwordWord(const char** p) {
  const char* q = *p;
  while (*q == ' ') ++q;
  uint32_t h = kNoWordHash;
  for (; *q != '\0' && *q != ' ' && *q != '*'; ++q) h = qx::FnvStep(h, static_cast<unsigned char>(*q));
  *p = q;
  return h;
}

// The 1 to 7 bytes at p as a word, byte i at bits 8i and the rest zero;
// reads no byte past them.
uint64_t TailWord(const char* key, size_t m) {
  const auto* p = reinterpret_cast<const unsigned char*>(key);
  auto load32 = [](const unsigned char* q) {
    uint32_t v;
    std::memcpy(&v, q, sizeof v);
    return uint64_t{v};
  };
  if (m >= 4) return load32(p) | load32(p + m - 4) << (8 * (m - 4));
  return uint64_t{p[0]} | uint64_t{p[m / 2]} << (8 * (m / 2)) | uint64_t{p[m - 1]} << (8 * (m - 1));
}

// The hash of a key of 1 to CombinationRuns::kKeyMax characters, taken
// eight bytes at a time (the table's place of a run; Mix spreads it).
// The bytes are read from the key itself, never past its n characters: a
// copy into a padded buffer, read back at once, stalled every probe until
// the copy's stores were done.
uint64_t KeyHash(const char* key, size_t n) {
  uint64_t h = n;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, key + i, sizeof word);
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
  }
  if (i < n) h = (h ^ TailWord(key + i, n - i)) * 0x9E3779B97F4A7C15ull;
  return h;
}

uint64_t PairHash(uint32_t first, uint32_t second) { return static_cast<uint64_t>(first) << 32 | second; }

// Filter keys of the two kinds a run holds: a word after the key, and that
// word with the word after it.
constexpr uint64_t kNextKey = 0x8000000000000000ull;
uint64_t NextKey(uint32_t first) { return kNextKey | first; }

// The bit of a run's next_bits that stands for a word's hash.
unsigned NextBit(uint32_t hash) { return (hash * 0x9E3779B1u) >> 25; }

bool HasNextBit(const uint64_t* bits, uint32_t hash) {
  const unsigned bit = NextBit(hash);
  return ((bits[bit >> 6] >> (bit & 63)) & 1) != 0;
}

// Spreads a key over 64 bits (the finaliser of splitmix64).
uint64_t Mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A filter is a power of two of 64-bit words: each key sets two bits of
// the word that its mixed value chooses. A word or a pair the run holds is
// always said to be there, one it does not hold rarely is (about one in a
// hundred), and then the narrow walk reads the articles and finds no match.
uint64_t FilterBits(uint64_t mixed) {
  return (uint64_t{1} << (mixed & 63)) | (uint64_t{1} << ((mixed >> 6) & 63));
}

void FilterAdd(uint64_t* words, size_t count, uint64_t key) {
  const uint64_t m = Mix(key);
  words[(m >> 12) & (count - 1)] |= FilterBits(m);
}

// Whether any of the hashes of a record's text, as typed or in lower case,
// worked out in one pass as WordHash would give them, is one that holds()
// accepts.
template <typename Holds>
bool AnyTextHash(const in_word* w, Holds holds) {
  if (w == nullptr || w->text[0] == '\0') return false;
  const unsigned char* lower_of = qx::OemLowerTable();
  uint32_t typed = kNoWordHash, lower = kNoWordHash;
  for (const char* p = w->text; *p != '\0' && *p != ' ' && *p != '*'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    typed = qx::FnvStep(typed, c);
    lower = qx::FnvStep(lower, lower_of[c]);
  }
  return holds(typed) || (lower != typed && holds(lower));
}

const in_word* NextRecord(const in_word* w) {
  return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
}

}  // namespace

bool SameStart(const char* art, const char* key, size_t n, const char* lang) {
  // Equal bytes are the common case and compare equal in any case. Where
  // they first differ, two ASCII bytes that are not capitals are their own
  // base letters, so no language's compare takes them for one.
  if (std::strncmp(art, key, n) == 0) return true;
  size_t i = 0;
  while (art[i] == key[i]) ++i;
  const auto a = static_cast<unsigned char>(art[i]), b = static_cast<unsigned char>(key[i]);
  if (a < 0x80 && b < 0x80 && !(a >= 'A' && a <= 'Z') && !(b >= 'A' && b <= 'Z')) return false;
  return stroemancmp(art, key, n, lang) == 0;
}

uint32_t WordHash(const char* p) { return HeadwordWord(&p); }

void CombinationRuns::FreeWithFree::operator()(void* p) const { std::free(p); }

CombinationRuns::CombinationRuns() = default;
CombinationRuns::~CombinationRuns() = default;

void CombinationRuns::Clear() {
  index_.reset();
  std::fill(std::begin(presence_), std::end(presence_), uint64_t{0});
  blocks_.clear();
  kept_ = 0;
  filters_.reset();
  filters_used_ = 0;
  current_ = nullptr;
}

void CombinationRuns::StartAfresh() {
  // The memory is kept: its pages are in use already.
  if (index_) std::fill_n(index_.get(), kSlots, uint32_t{0});
  std::fill(std::begin(presence_), std::end(presence_), uint64_t{0});
  kept_ = 0;
  filters_used_ = 0;
  current_ = nullptr;
}

inline uint64_t CombinationRuns::RunHash(uint64_t serial, const char* key, size_t n) {
  return Mix(serial ^ KeyHash(key, n));
}

inline uint32_t CombinationRuns::Entry(uint64_t hash, size_t number) {
  static_assert(kMaxKept < 0xFFFF, "a run's number plus one fits in 16 bits");
  return static_cast<uint32_t>(hash >> 48) << 16 | static_cast<uint32_t>(number + 1);
}

namespace {
// The number of the run a table entry names.
size_t NumberOfEntry(uint32_t entry) { return (entry & 0xFFFFu) - 1u; }
}  // namespace

inline size_t CombinationRuns::Place(uint64_t hash, uint64_t serial, const char* key, size_t n) const {
  // The entry's upper half is compared first: a run of another key is read
  // only when its hash agrees there too (about one probe in 65536).
  const uint32_t tag = Entry(hash, 0) & 0xFFFF0000u;
  for (size_t at = hash & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
    const uint32_t e = index_[at];
    if (e == 0) return at;
    if ((e & 0xFFFF0000u) != tag) continue;
    const Run& run = RunAt(NumberOfEntry(e));
    if (run.len == n && run.serial == serial && std::memcmp(run.key, key, n) == 0) return at;
  }
}

CombinationRuns::Run* CombinationRuns::NewRun() {
  if (kept_ == blocks_.size() * kBlock) {
    std::unique_ptr<Run[], FreeWithFree> block(static_cast<Run*>(std::malloc(kBlock * sizeof(Run))));
    if (!block) return nullptr;
    try {
      blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  Run& run = RunAt(kept_++);
  run = Run{};
  return &run;
}

CombinationRuns::Run* CombinationRuns::Slot(uint64_t serial, const char* key, size_t n, bool make) {
  if (n == 0 || n > kKeyMax) return nullptr;
  if (!index_) {
    if (!make) return nullptr;
    // Zeroed by calloc.
    index_.reset(static_cast<uint32_t*>(std::calloc(kSlots, sizeof(uint32_t))));
    if (!index_) return nullptr;
  }
  const uint64_t hash = RunHash(serial, key, n);
  if (!make && !MayBeKept(hash)) return nullptr;
  size_t at = Place(hash, serial, key, n);
  if (index_[at] != 0) return &RunAt(NumberOfEntry(index_[at]));
  if (!make) return nullptr;
  if (kept_ >= kMaxKept) {
    // Full: the store starts afresh, and the run is its first.
    StartAfresh();
    at = Place(hash, serial, key, n);
  }
  Run* run = NewRun();
  if (run == nullptr) return nullptr;
  index_[at] = Entry(hash, kept_ - 1);
  const size_t bit = PresenceBit(hash);
  presence_[bit / 64] |= uint64_t{1} << (bit % 64);
  run->serial = serial;
  run->len = static_cast<uint8_t>(n);
  std::memcpy(run->key, key, n);
  return run;
}

CombinationRuns::Reading CombinationRuns::MayGoOn(uint64_t serial, const char* key, size_t n,
                                                  const in_word* next) {
  const Run* run = Slot(serial, key, n, false);
  current_ = run;
  if (run == nullptr) return Reading::kUnknown;
  if (run->reading != Reading::kNarrowly) return run->reading;
  return AnyNextMayFollow(*run, next) ? Reading::kNarrowly : Reading::kNothing;
}

CombinationRuns::Reading CombinationRuns::Learn(DIC_HANDLE* dic, char* art, const char* key, size_t n,
                                                const char* lang) {
  next_.clear();
  pairs_.clear();
  if (art == nullptr || art != dic->current) art = dicfind(dic, key, 1);
  for (; art != nullptr && SameStart(art, key, n, lang); art = dicnext(dic)) {
    const char* p = art + n;
    const uint32_t first = HeadwordWord(&p);
    next_.push_back(first);
    pairs_.push_back(PairHash(first, HeadwordWord(&p)));
  }
  std::sort(next_.begin(), next_.end());
  next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
  Run* run = Slot(dic->serial, key, n, true);
  if (run == nullptr) {
    unkept_ = Run{};
    run = &unkept_;
  }
  if (next_.size() <= kNextWordsReadInOrder) {
    run->reading = Reading::kInOrder;
  } else if (!Summarise(run)) {
    // The filters are used up: the store starts afresh with this run.
    StartAfresh();
    if ((run = Slot(dic->serial, key, n, true)) == nullptr) {
      unkept_ = Run{};
      run = &unkept_;
    }
    Summarise(run);
  }
  current_ = run;
  return run->reading;
}

bool CombinationRuns::Summarise(Run* run) {
  run->reading = Reading::kNarrowly;
  run->free_next = std::binary_search(next_.begin(), next_.end(), kFreeWordHash);
  run->next_bits[0] = run->next_bits[1] = 0;
  for (const uint32_t first : next_) {
    const unsigned bit = NextBit(first);
    run->next_bits[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
  run->filter_words = 0;
  if (run == &unkept_) return true;  // no filter: any word may follow
  // About 32 bits of the filter for each key it holds.
  const size_t keys = next_.size() + pairs_.size();
  size_t words = 1;
  while (words * 2 < keys) words *= 2;
  if (words > kFilterWords) return true;  // too large to keep: no filter
  if (filters_used_ + words > kFilterWords) return false;
  if (!filters_) {
    filters_.reset(static_cast<uint64_t*>(std::malloc(kFilterWords * sizeof(uint64_t))));
    if (!filters_) return true;
  }
  uint64_t* filter = &filters_[filters_used_];
  std::fill(filter, filter + words, uint64_t{0});
  for (const uint32_t first : next_) FilterAdd(filter, words, NextKey(first));
  for (const uint64_t pair : pairs_) FilterAdd(filter, words, pair);
  run->filter_at = static_cast<uint32_t>(filters_used_);
  run->filter_words = static_cast<uint32_t>(words);
  filters_used_ += words;
  return true;
}

bool CombinationRuns::FilterMayHave(const Run& run, uint64_t key) const {
  if (run.filter_words == 0) return true;
  const uint64_t m = Mix(key);
  const uint64_t bits = FilterBits(m);
  return (filters_[run.filter_at + ((m >> 12) & (run.filter_words - 1))] & bits) == bits;
}

bool CombinationRuns::PairMayGoOn(const Run& run, uint32_t first, const in_word* after) const {
  auto holds = [&](uint32_t second) { return FilterMayHave(run, PairHash(first, second)); };
  return holds(kNoWordHash) || holds(kFreeWordHash) || AnyTextHash(after, holds);
}

bool CombinationRuns::AnyNextMayFollow(const Run& run, const in_word* next) const {
  if (next == nullptr) return false;
  if (run.free_next) return true;
  const in_word* after = NextRecord(next);
  return AnyTextHash(next, [&](uint32_t h) {
    return HasNextBit(run.next_bits, h) && FilterMayHave(run, NextKey(h)) && PairMayGoOn(run, h, after);
  });
}

bool CombinationRuns::MayGoOnWith(const char* word, const in_word* after) const {
  if (current_ == nullptr) return true;
  if (std::strcmp(word, "~") == 0) return current_->free_next;
  const uint32_t h = WordHash(word);
  return HasNextBit(current_->next_bits, h) && FilterMayHave(*current_, NextKey(h)) &&
         PairMayGoOn(*current_, h, after);
}

}  // namespace qx::finder
