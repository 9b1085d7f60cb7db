// What the finder's combination search learns of the runs of combination
// articles: the articles of a dictionary whose headword begins with a key (a
// word and a blank, or a longer headword and a blank). A run is read once,
// when the search first meets its key; later searches ask what was learnt
// whether the run can go on with the sentence's next words, and read the
// dictionary only where it can.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct DIC_HANDLE;
struct in_word;

namespace qx::finder {

// The article begins with the n characters of key: the same bytes, or the
// same under the accent-folding compare of the language code lang.
bool SameStart(const char* art, const char* key, size_t n, const char* lang);

// The hash of a word of a headword (FNV-1a), up to a blank, '*' or its end.
uint32_t WordHash(const char* p);

class CombinationRuns {
 public:
  // How the run under a key is to be read for the sentence at hand.
  enum class Reading : uint8_t {
    kUnknown,   // not met yet, or forgotten: read it and Learn
    kNothing,   // no article there can go on with the sentence's next words
    kInOrder,   // article by article, in the order of the dictionary
    kNarrowly,  // only the articles that go on with one of the next words
  };

  CombinationRuns();
  ~CombinationRuns();
  CombinationRuns(const CombinationRuns&) = delete;
  CombinationRuns& operator=(const CombinationRuns&) = delete;

  // Can the run under key (n characters) in the dictionary of serial go on
  // with the sentence's next words, next and the record after it?
  Reading MayGoOn(uint64_t serial, const char* key, size_t n, const in_word* next);
  // Of the run that MayGoOn or Learn answered last, read narrowly: may one
  // of its articles go on with word (the next record's text, in lower case
  // or as typed, or the free word '~'), and then end there or go on with
  // the free word or with after, the record after the next one?
  bool MayGoOnWith(const char* word, const in_word* after) const;

  // Reads the run under key (n characters) in dic from art on when art is
  // the dictionary's current article, else from the first article that
  // begins with the key, as the combination walk compares them in the
  // language lang; keeps what it finds and answers how the run is read:
  // kInOrder or kNarrowly. The dictionary's cursor is left after the run.
  Reading Learn(DIC_HANDLE* dic, char* art, const char* key, size_t n, const char* lang);

  // Forgets every run and gives the memory back.
  void Clear();
  // Runs kept now.
  size_t Kept() const { return kept_; }

  // A run kept: under its dictionary's serial and its key, how it is read,
  // and for a run read narrowly a summary of the words after the key.
  static constexpr size_t kKeyMax = 29;  // longer keys are read every time
  struct Run {
    uint64_t serial;
    uint64_t next_bits[2];  // one bit of NextBit for each word after the key
    uint32_t filter_at;     // the run's filter in filters_, when filter_words
    uint32_t filter_words;  // 0: no filter, any word may follow
    uint8_t len;            // the key's length; 0 for a free slot
    Reading reading;        // kInOrder or kNarrowly
    bool free_next;         // the free word '~' is among the words after the key
    char key[kKeyMax];      // not terminated: len characters
  };
  static_assert(sizeof(Run) == 64, "a run fills one cache line");

  // The store: a table of kSlots entries (a run's number and bits of its
  // hash, so that a probe reads only a run that may match) finds the runs,
  // of which at most kMaxKept are kept (then it starts afresh), and
  // kFilterWords words for the filters of the runs read narrowly (when
  // they are used up, it starts afresh too). A text of prose meets a few
  // hundred runs again and again, a word list thousands once each: a small
  // store keeps the first whole and costs the second only runs it would
  // not meet again. The runs stand one after another in blocks, in the
  // order they were met, so the pages a text touches stay as few as the
  // runs it keeps.
  static constexpr size_t kSlots = size_t{1} << 12;
  static constexpr size_t kMaxKept = kSlots / 2;
  static constexpr size_t kFilterWords = size_t{1} << 14;

 private:
  struct FreeWithFree {
    void operator()(void* p) const;
  };
  // The slot of the run under key in the dictionary of serial, or NULL;
  // with make, a free slot is taken for it (NULL only for a key too long,
  // or without memory).
  Run* Slot(uint64_t serial, const char* key, size_t n, bool make);
  // The entry of the table that holds the number of the run under key in
  // the dictionary of serial, or the empty entry where it would go; hash is
  // RunHash of them.
  size_t Place(uint64_t hash, uint64_t serial, const char* key, size_t n) const;
  static uint64_t RunHash(uint64_t serial, const char* key, size_t n);
  // A table entry: the number of a run plus one in the low 16 bits, and
  // above them 16 bits of its RunHash, so that a probe reads a run only
  // when those agree.
  static uint32_t Entry(uint64_t hash, size_t number);
  // A cleared run after the ones kept, counted kept; NULL without memory.
  Run* NewRun();
  const Run& RunAt(size_t number) const { return blocks_[number / kBlock][number % kBlock]; }
  Run& RunAt(size_t number) { return blocks_[number / kBlock][number % kBlock]; }
  static constexpr size_t kBlock = 64;  // runs of a block: one block is 4 KB
  // Forgets every run but keeps the memory.
  void StartAfresh();
  // Fills run from the words after the key that Learn collected in next_
  // and pairs_; false when the filter had no room.
  bool Summarise(Run* run);
  // Whether any of the hashes of next's text, as typed or in lower case,
  // may begin an article that goes on with the sentence.
  bool AnyNextMayFollow(const Run& run, const in_word* next) const;
  bool FilterMayHave(const Run& run, uint64_t key) const;
  bool PairMayGoOn(const Run& run, uint32_t first, const in_word* after) const;

  // Whether a run whose RunHash has the given bits may be kept: its bit of
  // presence_ is set. A probe for a run never kept (most words open no
  // combination) is answered here, from a kilobyte that stays in the
  // cache, and does not read the table, whose entries the word loop's
  // other data push out.
  static constexpr size_t kPresenceBits = kSlots * 2;
  static size_t PresenceBit(uint64_t hash) { return (hash >> 16) & (kPresenceBits - 1); }
  bool MayBeKept(uint64_t hash) const {
    const size_t bit = PresenceBit(hash);
    return ((presence_[bit / 64] >> (bit % 64)) & 1) != 0;
  }

  // The table: each entry is an Entry, or 0.
  std::unique_ptr<uint32_t[], FreeWithFree> index_;  // zeroed from calloc, made on first use
  std::vector<std::unique_ptr<Run[], FreeWithFree>> blocks_;
  std::unique_ptr<uint64_t[], FreeWithFree> filters_;  // likewise
  uint64_t presence_[kPresenceBits / 64] = {};         // one bit for each run kept
  size_t kept_ = 0;
  size_t filters_used_ = 0;
  const Run* current_ = nullptr;  // the run MayGoOn or Learn answered last
  Run unkept_{};                  // a run whose key is too long to keep
  // Learn's scratch: the hashes of the words after the key, and of each
  // with the word after it, kept between calls so they are not allocated
  // for every run.
  std::vector<uint32_t> next_;
  std::vector<uint64_t> pairs_;
};

}  // namespace qx::finder
