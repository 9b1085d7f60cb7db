// Per-group line indexes of a dictionary held in memory.
//
// A group of the article area is searched by walking the starts of its
// lines in file order, so the first line found is the one a scan of the
// group's bytes finds first. A group is walked on its first search, as far
// as that search reads, and further by later searches; once 64 of its lines
// are walked the group is indexed to its end, and its searches look
// only at the lines whose first 8 bytes begin like the key, taking the one
// that comes first in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "kernel/dic_number_table.h"

namespace qx::dic {

class GroupIndex {
 public:
  // data holds the whole dictionary file, size bytes; it must outlive the
  // index.
  GroupIndex(const char* data, size_t size) : data_(data), size_(size) {}

  // The file offset of the first line feed in [begin, end) at which the
  // key_len bytes of key follow, with all of them before end; -1 when there
  // is none, or when the range or the key is none (SearchableRange).
  // Answers -2 when the index cannot be built (no memory): the caller scans
  // the bytes instead.
  int64_t FirstMatch(int32_t begin, int32_t end, const char* key, size_t key_len);

  // Lines indexed so far, over every group.
  size_t IndexedLines() const { return lines_; }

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
  // The group of [begin, end), made on its first search; throws
  // std::bad_alloc.
  Lines& GroupOf(int32_t begin, int32_t end);
  // Indexes the rest of the group up to end and orders all its lines by
  // their head bytes.
  void OrderByHead(Lines* lines, int32_t end);
  // The sort key of the line at place i of an ordered group that ends at
  // end.
  uint64_t KeyAt(const Lines& lines, size_t i, int32_t end) const;
  // The first place of an ordered group whose key is not below value.
  size_t LowerBound(const Lines& lines, int32_t end, uint64_t value) const;
  // FirstMatch in an ordered group.
  int64_t FirstMatchOrdered(const Lines& lines, int32_t end, const char* key, size_t key_len) const;
  // FirstMatch in a group not ordered yet, walking it as far as the match.
  int64_t FirstMatchWalking(Lines* lines, int32_t begin, int32_t end, const char* key, size_t key_len);

  const char* data_;
  size_t size_;
  size_t lines_ = 0;
  std::deque<Lines> groups_;  // stays in place as it grows
  NumberTable group_of_;      // group range -> its number in groups_
};

}  // namespace qx::dic
