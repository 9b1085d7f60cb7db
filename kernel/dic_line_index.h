// Per-group line indexes of a dictionary held in memory.
//
// A group of the article area is searched by walking the starts of its
// lines in file order, so the first line found is the one a scan of the
// group's bytes finds first. A group is walked on its first search, as far
// as that search reads, and further by later searches; once 64 of its lines
// are walked the group is indexed to its end, and its searches look
// only at the lines whose first 8 bytes begin like the key, taking the one
// that comes first in the file. The group lengths the letter index gives,
// and its cells for the first three bytes of the words searched, are kept
// too, so they are worked out once. Recent searches are remembered with
// where they ended, so a word that a text repeats is found again without
// the index or the windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

namespace qx::dic {

class LineIndex {
 public:
  // data holds the whole dictionary file, size bytes; it must outlive the
  // index.
  LineIndex(const char* data, size_t size) : data_(data), size_(size) {}

  // The file offset of the first line feed in [begin, end) at which the
  // key_len bytes of key follow, with all of them before end; -1 when there
  // is none. key begins with a line feed. Answers -2 when the index cannot
  // be built (no memory): the caller scans the bytes instead. When sorted,
  // the lines of [begin, end) stand in the order of their headwords, and
  // the range is searched by halves in its bytes, with no index.
  int64_t FirstMatch(int32_t begin, int32_t end, const char* key, size_t key_len, bool sorted = false);

  // A group length kept under a key the caller composes; false when none is
  // kept yet.
  bool Length(uint64_t key, int32_t* length) const;
  void KeepLength(uint64_t key, int32_t length);

  // Lines indexed so far, over every group.
  size_t IndexedLines() const { return lines_; }

  // What the letter index says for the words that begin with the same
  // three bytes, kept so that it is worked out once for them.
  struct Cell {
    uint32_t head;    // the three bytes, the first in the lowest byte
    bool known;       // false until the caller has filled the cell
    bool is_key;      // the bytes can begin a key
    bool third;       // the key has a third index letter
    int32_t offset;   // the group's offset, -1 for none
    int16_t i, j, k;  // the group's cell
  };
  // The cell kept for head: a known one, or one for the caller to fill
  // (known false). NULL when no table can be had.
  Cell* CellFor(uint32_t head);

  // How an indexed search ended: whether it found a line and, if so, the
  // window it copied that holds the line and the bytes of the group left
  // after that window (reading goes on at start + total).
  struct Outcome {
    int32_t start;      // file offset of the window's first byte
    int32_t remaining;  // bytes of the group not yet read
    uint16_t skip;      // the line feed's place in the window
    uint16_t total;     // the window's length (a window is at most 32767 bytes)
    bool found;
  };
  // The outcome remembered for a search of the word (len bytes) in mode,
  // or NULL. Searches of words up to kRecallWord bytes are remembered, up
  // to a few thousand of them; then the table starts afresh.
  const Outcome* Recall(const char* word, size_t len, short mode) const;
  void Remember(const char* word, size_t len, short mode, const Outcome& outcome);
  static constexpr size_t kRecallWord = 22;
  // A remembered search keeps kNoteSize bytes for the reader that searched,
  // zero when the search is remembered and gone when it is forgotten: the
  // reader keeps there what it worked out about the word, and reads it back
  // from the same place as the search itself. NULL when the search of the
  // word in mode is not remembered.
  static constexpr size_t kNoteSize = 32;
  unsigned char* Note(const char* word, size_t len, short mode);

 private:
  // A group's lines as far as searches have needed them: the index grows
  // from the group's start, so a word found near the start never indexes
  // the rest of a long group. Until the group is ordered, the lines walked
  // are only counted: every line feed before next begins one, so they are
  // searched again in their bytes.
  struct Lines {
    int32_t begin;    // the group's first byte
    uint32_t walked;  // lines walked before the group is ordered
    int32_t next;     // where indexing goes on; the group end once complete
    // Once the group is complete: the head bytes of its lines as sort keys,
    // in rising order, and each line's offset beside it, so a search walks
    // only the lines that begin like the key. A group whose offsets rise
    // with its keys (as our compiler writes every group) keeps no keys: a
    // line's key is read from its bytes when a search needs it, so the
    // index holds 4 bytes a line instead of 12.
    bool ordered = false;
    bool in_file_order = false;       // the offsets rise with the keys
    std::vector<uint64_t> head_keys;  // empty when in file order
    std::vector<uint32_t> head_pos;
    // Every kSampleStep-th head key: a search finds its block of keys in
    // this small array, which stays in the cache, and reads one block of
    // the large one.
    std::vector<uint64_t> head_samples;
  };
  // Numbers kept under 64-bit keys in one open table: a lookup reads one or
  // two neighbouring slots instead of walking a node list.
  class Table {
   public:
    // The number under key, or NULL.
    const uint32_t* Find(uint64_t key) const;
    // Keeps value under key (a new key); throws std::bad_alloc.
    void Insert(uint64_t key, uint32_t value);

   private:
    struct Slot {
      uint64_t key;
      uint32_t value;
      bool used;
    };
    size_t SlotOf(uint64_t key) const;
    std::vector<Slot> slots_;
    size_t count_ = 0;
  };
  // Indexes the rest of the group up to end and orders all its lines by
  // their head bytes.
  void OrderByHead(Lines* lines, int32_t end);
  // The sort key of the line at place i of an ordered group that ends at
  // end.
  uint64_t KeyAt(const Lines& lines, size_t i, int32_t end) const;
  // The first place of an ordered group whose key is not below value.
  size_t LowerBound(const Lines& lines, int32_t end, uint64_t value) const;
  // FirstMatch in a range whose lines stand in headword order.
  int64_t FirstMatchInOrder(int32_t begin, int32_t end, const char* key, size_t key_len) const;
  // All the bytes of the key after its line feed follow the line feed at
  // pos, before end.
  bool WholeMatches(uint32_t pos, int32_t end, const char* key, size_t key_len) const;

  const char* data_;
  size_t size_;
  size_t lines_ = 0;
  std::deque<Lines> groups_;  // stays in place as it grows
  Table group_of_;            // group range -> its number in groups_
  Table lengths_;
  std::vector<Cell> cells_;  // one per hash of head; a newer head replaces an older
  struct Recalled {
    Outcome outcome;
    uint8_t len;
    int8_t mode;
    char word[kRecallWord];
    alignas(8) unsigned char note[kNoteSize];
    // The slot holds the search of the word (len bytes) in mode.
    bool Holds(const char* search_word, size_t search_len, short search_mode) const;
  };
  // The remembered searches stand one after another in blocks, in the
  // order they were made, so a text's searches touch no more memory than
  // they fill; a small open table of their numbers finds them. Each entry
  // of the table holds the number plus one in its low 16 bits (0 for an
  // empty entry) and the high 16 bits of the search's hash, so a lookup
  // compares a word only when those agree.
  const Recalled& RecalledAt(size_t number) const {
    return recall_blocks_[number / kRecallBlock][number % kRecallBlock];
  }
  Recalled& RecalledAt(size_t number) { return recall_blocks_[number / kRecallBlock][number % kRecallBlock]; }
  // The entry of the table that holds the search of the word in mode, or
  // the empty entry where it would go; hash is RecallHash of the search.
  size_t RecallPlace(uint32_t hash, const char* word, size_t len, short mode) const;
  // The entry of the table for the search of the word in mode; 0 when it
  // is not remembered.
  uint32_t RecalledEntry(const char* word, size_t len, short mode) const;
  // Enters the remembered search of number into the table.
  void Enter(size_t number);
  // Makes the table twice as large (or the first one) and enters the
  // remembered searches anew; false when no memory can be had.
  bool GrowRecallTable();
  static constexpr size_t kRecallBlock = 256;
  struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
  };
  std::vector<std::unique_ptr<Recalled[], FreeBlock>> recall_blocks_;
  std::unique_ptr<uint32_t[], FreeBlock> recall_table_;  // zeroed from calloc
  size_t recall_size_ = 0;                               // entries of the table, a power of two
  size_t recalled_count_ = 0;                            // searches remembered, numbered from 0
  // The number plus one of the search that the latest Recall found or
  // Remember kept (0 for none): a reader mostly asks for its note next.
  mutable size_t latest_ = 0;
};

}  // namespace qx::dic
