#include "kernel/dic_search.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "kernel/charclass.h"
#include "kernel/dic_search_aids.h"
#include "kernel/dic_search_by_halves.h"
#include "kernel/run_context.h"
#include "platform/memory_advice.h"

// The header and the index are read straight into little-endian records.
static_assert(std::endian::native == std::endian::little);

short g_dic_errno = 0;
short g_dic_buf_size = 2048;

namespace {

using qx::dic::CheckHeader;
using qx::dic::ExactIndex;
using qx::dic::IndexEntries;
using Cell = qx::dic::LetterIndexCache::Cell;
using Outcome = qx::dic::RememberedSearches::Outcome;
using RememberedSearch = qx::dic::RememberedSearches::Search;

// Reads up to count bytes, retrying short reads; -1 on a read error.
ssize_t ReadUpTo(int fd, void* buffer, size_t count) {
  size_t done = 0;
  auto* p = static_cast<char*>(buffer);
  while (done < count) {
    const ssize_t got = ::read(fd, p + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

void ReleaseData(DIC_HANDLE* dic) {
  if (dic->mapped)
    ::munmap(dic->data, static_cast<size_t>(dic->data_size));
  else
    std::free(dic->data);
  dic->data = nullptr;
  dic->data_size = 0;
  dic->mapped = 0;
}

// Maps the first size bytes of the file, or reads them once when the file
// cannot be mapped. Answers 0 or an error status.
short LoadData(DIC_HANDLE* dic, int64_t size) {
  if (size <= 0) return kDicErrBadFile;
  void* map = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, dic->fd, 0);
  if (map != MAP_FAILED) {
    dic->data = static_cast<char*>(map);
    dic->data_size = static_cast<int32_t>(size);
    dic->mapped = 1;
    // Searches read the file at many places.
    platform::AdviseHugePages(map, static_cast<size_t>(size));
    return kDicOk;
  }
  dic->data = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
  if (!dic->data) return kDicErrMemory;
  dic->data_size = static_cast<int32_t>(size);
  if (::lseek(dic->fd, 0, SEEK_SET) != 0 ||
      ReadUpTo(dic->fd, dic->data, static_cast<size_t>(size)) != static_cast<ssize_t>(size))
    return kDicErrBadFile;
  return kDicOk;
}

// Whether the file ends with the headword-order mark for this header: the
// mark's 16 bytes stand after the used part (up to the end of the letter
// table) and name the header's own offsets.
bool HasOrderMark(int fd, int64_t size, int64_t used, const DIC_HEADER& header) {
  if (fd < 0 || size - kDicOrderMarkSize < used) return false;
  unsigned char mark[kDicOrderMarkSize];
  if (::pread(fd, mark, sizeof mark, static_cast<off_t>(size - kDicOrderMarkSize)) != kDicOrderMarkSize)
    return false;
  int32_t offsets[2];
  std::memcpy(offsets, mark + 8, sizeof offsets);
  return std::memcmp(mark, kDicOrderMark, 8) == 0 && offsets[0] == header.article_offset &&
         offsets[1] == header.index_offset;
}

void FreeHandle(DIC_HANDLE* dic) {
  if (dic->fd >= 0) ::close(dic->fd);
  std::free(dic->letters);
  std::free(dic->path);
  if (dic->owns_buffer) std::free(dic->buffer);
  ReleaseData(dic);
  delete dic->search_aids;
  std::free(dic);
}

DIC_HANDLE* Fail(DIC_HANDLE* dic, short status) {
  g_dic_errno = status;
  if (dic) FreeHandle(dic);
  return nullptr;
}

// The first and the last byte of a non-empty article area are line feeds.
bool AreaEndsAreLineFeeds(const char* data, const DIC_HEADER& header) {
  if (header.index_offset == header.article_offset) return true;
  return data[header.article_offset] == '\n' && data[header.index_offset - 1] == '\n';
}

// Moves the read position past up to count bytes of the file; answers how
// many.
size_t SkipData(DIC_HANDLE* dic, size_t count) {
  const size_t left =
      dic->read_pos < dic->data_size ? static_cast<size_t>(dic->data_size - dic->read_pos) : 0;
  if (count > left) count = left;
  dic->read_pos += static_cast<int32_t>(count);
  return count;
}

// The key under which the letter-index cache keeps a length for the group at
// offset in the cell (i, j, k); k is -1 for a whole (i, j) row, and
// kGroupOnly for the no-letter group alone (its cell's own length runs to
// the end of the row).
constexpr short kGroupOnly = -2;
uint64_t LengthKey(short i, short j, short k, int32_t offset) {
  return static_cast<uint64_t>(static_cast<uint32_t>(offset)) |
         (static_cast<uint64_t>(static_cast<uint8_t>(i)) << 32) |
         (static_cast<uint64_t>(static_cast<uint8_t>(j)) << 40) |
         (static_cast<uint64_t>(static_cast<uint8_t>(k + 1)) << 48);
}

// The length of the group at offset as the letter index gives it, kept
// after its first computation: finding it may walk many empty entries.
int32_t GroupLength(DIC_HANDLE* dic, short i, short j, short k, int32_t offset) {
  if (!dic->search_aids) return ArtLenX(dic, i, j, k, offset);
  qx::dic::LetterIndexCache& cache = dic->search_aids->letter_cache;
  const uint64_t key = LengthKey(i, j, k, offset);
  int32_t length;
  if (cache.Length(key, &length)) return length;
  length = ArtLenX(dic, i, j, k, offset);
  cache.KeepLength(key, length);
  return length;
}

// Where the row's no-letter group that starts at offset ends, in a
// dictionary our compiler wrote: it files the row's other groups after
// that one, so the group ends at the first of their offsets after it, or
// at end when none is. Kept after its first computation, as group lengths
// are.
int32_t NoLetterGroupEnd(DIC_HANDLE* dic, short i, int32_t offset, int32_t end) {
  const short n = dic->alphabet_size;
  qx::dic::LetterIndexCache& cache = dic->search_aids->letter_cache;
  const uint64_t key = LengthKey(i, n, kGroupOnly, offset);
  int32_t length;
  if (cache.Length(key, &length)) return std::min(offset + length, end);
  int32_t group_end = end;
  for (short j = 0; j <= n; ++j)
    for (short k = 0; k <= n; ++k) {
      const int32_t at = GetDataX3(dic, i, j, k);
      if (at > offset && at < group_end) group_end = at;
    }
  cache.KeepLength(key, group_end - offset);
  return group_end;
}

// Cuts the line that starts at scan in a memory-mode area.
void CutMemoryLine(DIC_HANDLE* dic) {
  char* lf = std::strchr(dic->current, '\n');
  if (lf) {
    *lf = '\0';
    dic->cut = lf;
    dic->scan = lf + 1;
  } else {
    dic->scan = dic->current + std::strlen(dic->current);
  }
}

// Where a file-mode search reads: the file offset of the word's group and
// its cell of the letter index. A key on two letters of a three-letter
// index in prefix mode spans the cell's whole row.
struct SearchGroup {
  int32_t offset = 0;
  short i = 0, j = 0, k = 0;
  bool whole_row = false;
  Cell* cell = nullptr;  // the kept cell of the group, when the group is its own
};

// A search key: line feed, word and, for an exact search, '*'.
constexpr size_t kSearchKeySize = kDicMaxWord + 4;

// The first three bytes of a word as one number, the first in the lowest
// byte; nothing is read past the word's end. They decide whether the word
// can be a key and which cell of the letter index holds it.
uint32_t HeadBytes(const char* word) {
  const auto b0 = static_cast<unsigned char>(word[0]);
  const auto b1 = b0 != 0 ? static_cast<unsigned char>(word[1]) : 0u;
  const auto b2 = b1 != 0 ? static_cast<unsigned char>(word[2]) : 0u;
  return b0 | (b1 << 8) | (b2 << 16);
}

// Works out the cell of the letter index for the word's first three bytes
// (whether they make a key and, in file mode, the group's offset).
void FillCell(DIC_HANDLE* dic, const char* word, Cell* cell) {
  unsigned char letters[3] = {0, 0, 0};
  cell->is_key = qx::dic::KeyLetters(word, dic->language, dic->index_depth, letters);
  cell->third = letters[2] != 0;
  cell->offset = -1;
  cell->i = cell->j = cell->k = 0;
  cell->has_length = false;
  if (cell->is_key && !dic->in_memory) {
    const char prepared[3] = {static_cast<char>(letters[0]), static_cast<char>(letters[1]),
                              static_cast<char>(letters[2])};
    short i = 0, j = 0, k = 0;
    cell->offset = OffsetX(dic, prepared, &i, &j, &k);
    cell->i = i;
    cell->j = j;
    cell->k = k;
  }
  cell->known = true;
}

// Checks the word as a key and, in file mode, finds its group through the
// letter index (the cell kept for its first bytes, when the dictionary
// keeps cells). False when the word cannot be a key or its group is empty.
bool LocateGroup(DIC_HANDLE* dic, const char* word, short mode, size_t* word_len, SearchGroup* group) {
  Cell local;
  Cell* cell = nullptr;
  if (!dic->in_memory && dic->search_aids) cell = dic->search_aids->letter_cache.CellFor(HeadBytes(word));
  if (cell == nullptr) {
    cell = &local;
    local.known = false;
  }
  if (!cell->known) FillCell(dic, word, cell);
  if (!cell->is_key) return false;
  *word_len = std::strlen(word);
  if (*word_len > static_cast<size_t>(kDicMaxWord)) return false;  // does not fit the key
  if (dic->in_memory) return true;
  group->whole_row = dic->index_depth == 3 && mode == 2 && !cell->third;
  int32_t offset = cell->offset;
  group->i = cell->i;
  group->j = cell->j;
  group->k = cell->k;
  if (cell != &local && !group->whole_row) group->cell = cell;
  // A two-letter key that spans its whole row starts at the row's first
  // non-empty group, even when no word consists of the two letters alone.
  if (offset == -1 && group->whole_row && group->i >= 0 && group->i < dic->alphabet_size) {
    for (short kk = 0; kk <= dic->alphabet_size && offset == -1; ++kk) {
      const short col = kk == 0 ? dic->alphabet_size : static_cast<short>(kk - 1);
      offset = GetDataX3(dic, group->i, group->j, col);
    }
  }
  group->offset = offset;
  return offset != -1;
}

// Readies a file-mode search of the group: the bytes left to read (the
// group, or the rest of the area for a walk, never past it) and the window
// buffer. False, with the error set, when no buffer can be had.
bool PrepareWindow(DIC_HANDLE* dic, const char* word, short mode, const SearchGroup& group) {
  int32_t length;
  if (!word || mode == -1) {
    length = dic->index_offset - group.offset;
  } else if (group.cell && group.cell->has_length) {
    length = group.cell->length;
  } else {
    length = GroupLength(dic, group.i, group.j, group.whole_row ? -1 : group.k, group.offset);
    // All the words of the cell search this group.
    if (group.cell) {
      group.cell->length = length;
      group.cell->has_length = true;
    }
  }
  dic->remaining = length > 0 ? length : dic->buffer_size;
  if (dic->remaining > dic->index_offset - group.offset) dic->remaining = dic->index_offset - group.offset;
  if (!dic->buffer) {
    dic->buffer = static_cast<char*>(std::malloc(dic->buffer_size + 2));
    if (!dic->buffer) {
      g_dic_errno = kDicErrMemory;
      dic->current = dic->scan = nullptr;
      return false;
    }
    dic->owns_buffer = 1;
    dic->in_memory = 0;
  }
  dic->buffer[0] = dic->buffer[1] = '\0';
  dic->rest_to = 0;
  return true;
}

// Writes the search key for word (word_len characters) into key
// (kSearchKeySize bytes); returns its length.
size_t MakeSearchKey(char* key, const char* word, size_t word_len, short mode) {
  size_t key_len = 0;
  key[key_len++] = '\n';
  std::memcpy(key + key_len, word, word_len);
  key_len += word_len;
  if (mode == 0) key[key_len++] = '*';
  key[key_len] = '\0';
  return key_len;
}

// A search of a memory-mode area: the line that holds the key (or the first
// line for a walk, key NULL), cut out of the area.
char* FindInMemory(DIC_HANDLE* dic, const char* key) {
  if (key) {
    char* p = std::strstr(dic->buffer, key);
    if (!p) {
      dic->current = dic->scan = nullptr;
      return nullptr;
    }
    dic->current = dic->scan = p + 1;
  }
  CutMemoryLine(dic);
  return dic->current;
}

// Bytes of a window, from the line found on, that are copied at once; a
// walk mostly ends within them, and the rest of the window is copied as far
// as a walk reads, in parts of the same size.
constexpr int32_t kLineCopy = 256;

// Copies the next part of the window that a search left out; a NUL ends
// what is copied.
void CopyMoreOfWindow(DIC_HANDLE* dic) {
  const int32_t to = dic->rest_to - dic->rest_from > kLineCopy ? dic->rest_from + kLineCopy : dic->rest_to;
  std::memcpy(dic->buffer + dic->rest_from, dic->data + dic->rest_start + dic->rest_from,
              static_cast<size_t>(to - dic->rest_from));
  if (to < dic->rest_to) {
    dic->buffer[to] = '\0';
    dic->rest_from = to;
    return;
  }
  dic->buffer[dic->rest_to] = dic->buffer[dic->rest_to + 1] = '\0';
  dic->rest_to = 0;
}

// Puts the window of total bytes that starts at file offset start into the
// buffer and makes the line whose line feed stands at skip in it the
// current one; the reading state after the window must be set. Nothing
// reads the window before that line feed.
char* TakeLine(DIC_HANDLE* dic, int32_t start, int32_t skip, int32_t total) {
  char* p = dic->buffer + skip;
  const int32_t copied = total - skip > kLineCopy ? skip + kLineCopy : total;
  std::memcpy(p, dic->data + start + skip, static_cast<size_t>(copied - skip));
  if (copied < total) {
    dic->buffer[copied] = '\0';
    dic->rest_start = start;
    dic->rest_from = copied;
    dic->rest_to = total;
  } else {
    dic->buffer[total] = dic->buffer[total + 1] = '\0';
    dic->rest_to = 0;
  }
  dic->current = p;
  dic->scan = p + 1;
  return dic->current = dicnext(dic);
}

// Takes the line whose line feed stands at skip in the window of total
// bytes at file offset start as a search's find, and writes the window and
// the reading state after it to outcome when given.
char* TakeFoundLine(DIC_HANDLE* dic, int32_t start, int32_t skip, int32_t total, Outcome* outcome) {
  if (outcome && total <= UINT16_MAX) {
    *outcome = {start, dic->remaining, static_cast<uint16_t>(skip), static_cast<uint16_t>(total),
                true,  false};
  }
  return TakeLine(dic, start, skip, total);
}

// Reads the group from offset on in windows of the buffer's size until the
// window that holds the line: the one starting at target when that is known
// (target >= 0), else the first that contains the key. Returns that line;
// the window stays for dicnext. The windows follow each other as a scan
// reads them, so the window that holds the line, and with it what dicnext
// reads next, is the same either way.
// When outcome is given, the window that holds the line and the reading
// state after it are written there, so the search can be done again
// without reading the windows before it.
char* ReadToLine(DIC_HANDLE* dic, int32_t offset, int64_t target, const char* key, size_t key_len,
                 Outcome* outcome = nullptr) {
  dic->read_pos = offset;
  const int32_t window = dic->buffer_size;
  int32_t carry = 0;
  while (dic->remaining > 0) {
    const int32_t want = dic->remaining < window - carry ? dic->remaining : window - carry;
    const int32_t start = dic->read_pos - carry;  // file offset of the window's first byte
    const int32_t total = carry + want;
    dic->read_pos += want;
    dic->remaining -= want;
    char* p = nullptr;
    if (target >= 0) {
      if (target + static_cast<int64_t>(key_len) <= start + total) p = dic->buffer + (target - start);
    } else {
      // The window's bytes are searched where they lie; only what follows
      // a match is copied (below).
      const char* first = dic->data + start;
      const auto* hit = static_cast<const char*>(memmem(first, static_cast<size_t>(total), key, key_len));
      if (hit) p = dic->buffer + (hit - first);
    }
    if (!p) {
      if (dic->remaining <= 0) break;
      // Carry the unfinished last line into the next window, so a line that
      // crosses the window end is still found. A window that holds a
      // single unfinished line is dropped: its start was searched already,
      // and carrying it whole would make no progress.
      carry = total == window ? start + total - qx::dic::NextWindowStart(dic->data, start, window) : 0;
      continue;
    }
    return TakeFoundLine(dic, start, static_cast<int32_t>(p - dic->buffer), total, outcome);
  }
  dic->current = dic->scan = nullptr;
  return nullptr;
}

// Reads the group from offset on straight from the window that starts at
// window_start, which the index of exact searches gives as the first window
// of the reading that holds the key at target: the same line and reading
// state as ReadToLine, without the windows before it. A window that cannot
// hold the key there sends the search to ReadToLine.
char* ReadFromWindow(DIC_HANDLE* dic, int32_t offset, int32_t window_start, int64_t target, const char* key,
                     size_t key_len, Outcome* outcome) {
  const int32_t group_end = offset + dic->remaining;
  const int32_t total = std::min(dic->buffer_size, group_end - window_start);
  if (window_start < offset || target < window_start ||
      target + static_cast<int64_t>(key_len) > window_start + total)
    return ReadToLine(dic, offset, target, key, key_len, outcome);
  dic->read_pos = window_start + total;
  dic->remaining = group_end - dic->read_pos;
  return TakeFoundLine(dic, window_start, static_cast<int32_t>(target - window_start), total, outcome);
}

// Ends a search of a file-mode dictionary as the remembered search ended:
// the same window holds the line, and reading goes on from the same place.
char* Replay(DIC_HANDLE* dic, const Outcome& outcome) {
  if (dic->cut) {
    *dic->cut = '\n';
    dic->cut = nullptr;
  }
  dic->buffer[0] = dic->buffer[1] = '\0';
  dic->rest_to = 0;
  if (!outcome.found) {
    dic->remaining = 0;
    dic->current = dic->scan = nullptr;
    dic->miss_without_blank_line = outcome.without_blank_line ? 1 : 0;
    return nullptr;
  }
  dic->read_pos = outcome.start + outcome.total;
  dic->remaining = outcome.remaining;
  return TakeLine(dic, outcome.start, outcome.skip, outcome.total);
}

// Copies the header's fields into the open dictionary.
void CopyHeader(DIC_HANDLE* dic, const DIC_HEADER& header) {
  dic->property = header.property;
  dic->version = header.version;
  std::memcpy(dic->language, header.language, 4);
  dic->language[4] = '\0';
  dic->kind[0] = header.kind[0];
  dic->kind[1] = '\0';
  dic->index_depth = header.index_depth;
  dic->alphabet_size = header.alphabet_size;
  dic->index_offset = header.index_offset;
  dic->article_offset = header.article_offset;
  dic->article_count = header.article_count;
  std::memcpy(dic->spare, header.spare, sizeof dic->spare);
}

// Maps (or reads once) the file of size bytes up to the end of its
// per-letter table, and checks and takes its letter index and per-letter
// table. *used is the length mapped. Answers 0 or an error status.
short LoadFile(DIC_HANDLE* dic, const DIC_HEADER& header, int64_t size, int64_t* used) {
  const size_t index_bytes = static_cast<size_t>(IndexEntries(header.alphabet_size, header.index_depth)) * 4;
  const size_t letter_bytes = static_cast<size_t>(header.alphabet_size) * sizeof(DIC_LETTER_ENTRY);
  const int64_t index_end = static_cast<int64_t>(header.index_offset) + static_cast<int64_t>(index_bytes);
  *used = index_end + (header.version > kDicVersion ? static_cast<int64_t>(letter_bytes) : 0);
  if (*used > size) *used = size;
  if (*used < index_end || *used > INT32_MAX) return kDicErrBadFile;
  if (const short status = LoadData(dic, *used); status != kDicOk) return status;
  // The index is read where it lies, whatever its alignment: a copy would
  // touch every page of it at every start.
  dic->index = dic->data + header.index_offset;
  // A damaged index or header would load and then find most words nowhere:
  // the index must fit the article area, which begins and ends with a line
  // feed.
  if (qx::dic::CheckIndex(header, dic->index) != kDicOk || !AreaEndsAreLineFeeds(dic->data, header))
    return kDicErrBadFile;
  if (header.version > kDicVersion) {
    // A table cut short by the end of the file is simply absent.
    if (*used - index_end == static_cast<int64_t>(letter_bytes)) {
      dic->letters = static_cast<DIC_LETTER_ENTRY*>(std::malloc(letter_bytes));
      if (dic->letters) std::memcpy(dic->letters, dic->data + index_end, letter_bytes);
    }
    if (qx::dic::CheckLetterTable(header, dic->letters) != kDicOk) return kDicErrBadFile;
  }
  return kDicOk;
}

// Copies the whole article area into a buffer of its own and lets the
// file and its mapping go; false, with nothing changed, when the area is
// too large or no buffer can be had.
bool KeepAreaInMemory(DIC_HANDLE* dic, const DIC_HEADER& header) {
  const int32_t area = header.index_offset - header.article_offset;
  char* buffer = area < kDicMemoryLimit ? static_cast<char*>(std::malloc(area + 2)) : nullptr;
  if (!buffer) return false;
  dic->buffer = buffer;
  dic->owns_buffer = 1;
  std::memcpy(buffer, dic->data + header.article_offset, static_cast<size_t>(area));
  buffer[area] = buffer[area + 1] = '\0';
  ::close(dic->fd);
  dic->fd = -1;
  dic->in_memory = 1;
  dic->index = nullptr;  // searches in memory do not use it
  ReleaseData(dic);
  return true;
}

// A single group of a dictionary in headword order is searched by halves.
// A search that spans a row's groups is not: a key of two letters in
// prefix mode, and in a three-letter index a word whose second character
// is no letter, which is searched up to the next first letter. The groups
// of a row need not follow each other in headword order ("a~" stands
// before "aa", and words that begin with a digit stand in the groups of a
// letter's row).
// But a key whose second character is there and no letter (or the end of
// an exact word) only begins lines whose headwords our compiler files in
// the row's no-letter group, which is in headword order: that group is
// searched by halves, and the reading after the line found goes on over
// the row as before.
struct IndexedPath {
  int32_t end;     // where the search stops
  bool by_halves;  // searched by halves, else through the group index
};
IndexedPath ChooseIndexedPath(DIC_HANDLE* dic, const SearchGroup& group, const char* key, size_t key_len) {
  IndexedPath path{group.offset + dic->remaining, dic->in_headword_order != 0 && !group.whole_row};
  if (path.by_halves && dic->index_depth == 3 && group.j == dic->alphabet_size &&
      group.k == dic->alphabet_size) {
    if (key_len >= 3 && !qx::dic::IsDicLetter(static_cast<unsigned char>(key[2]), dic->language))
      path.end = NoLetterGroupEnd(dic, group.i, group.offset, path.end);
    else
      path.by_halves = false;
  }
  return path;
}

// A search of the group with the dictionary's search aids: the first match
// is found by halves or through the group index, and the search is
// remembered with how it ended. When the index cannot be had, the windows
// are scanned.
char* FindIndexed(DIC_HANDLE* dic, const RememberedSearch& search, const SearchGroup& group, const char* key,
                  size_t key_len) {
  qx::dic::SearchAids& aids = *dic->search_aids;
  const IndexedPath path = ChooseIndexedPath(dic, group, key, key_len);
  // A miss of an exact search of a word of three bytes or more also tells
  // whether a line begins with the word and a blank: a search for that
  // prefix would read the same group the same way.
  char later[kSearchKeySize];
  const bool ask_later = path.by_halves && search.mode == 0 && search.len >= 3;
  if (ask_later) {
    std::memcpy(later, key, key_len);
    later[key_len - 1] = ' ';
  }
  bool later_absent = false;
  // The index of exact searches answers for the search by halves where it
  // can: a word it does not hold begins no line with '*' or a blank after
  // it.
  int64_t target = -2;
  int32_t window_start = -1;
  auto answer = ExactIndex::Answer::kUnknown;
  if (path.by_halves && search.mode == 0 && aids.exact.IsOpen())
    answer =
        aids.exact.Find(search.word, search.len, search.hash, group.offset, path.end, &target, &window_start);
  if (answer == ExactIndex::Answer::kAbsent) {
    target = -1;
    later_absent = ask_later;
  } else if (answer == ExactIndex::Answer::kUnknown) {
    target = path.by_halves
                 ? qx::dic::FirstMatchByHalves(dic->data, static_cast<size_t>(dic->data_size), group.offset,
                                               path.end, key, key_len, ask_later ? later : nullptr, key_len,
                                               ask_later ? &later_absent : nullptr)
                 : aids.groups.FirstMatch(group.offset, path.end, key, key_len);
  }
  if (target == -1) {
    dic->remaining = 0;
    dic->current = dic->scan = nullptr;
    dic->miss_without_blank_line = later_absent ? 1 : 0;
    Outcome miss{};
    miss.without_blank_line = later_absent;
    aids.remembered.Remember(search, miss);
    return nullptr;
  }
  if (target < 0) return ReadToLine(dic, group.offset, -1, key, key_len);
  Outcome outcome{};
  char* line = window_start >= 0
                   ? ReadFromWindow(dic, group.offset, window_start, target, key, key_len, &outcome)
                   : ReadToLine(dic, group.offset, target, key, key_len, &outcome);
  if (outcome.found) aids.remembered.Remember(search, outcome);
  return line;
}

}  // namespace

DIC_HANDLE* dicopen(const char* path, short mode) {
  errno = 0;
  g_dic_errno = kDicOk;
  if (!path) return Fail(nullptr, kDicErrMemory);
  auto* dic = static_cast<DIC_HANDLE*>(std::calloc(1, sizeof(DIC_HANDLE)));
  if (!dic) return Fail(nullptr, kDicErrMemory);
  static std::atomic<uint64_t> opened{0};
  dic->serial = ++opened;
  // Reading needs no write access: a read-only dictionary file opens.
  dic->fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (dic->fd < 0) return Fail(dic, kDicErrIo);
  const off_t size = ::lseek(dic->fd, 0, SEEK_END);
  if (size < 0 || ::lseek(dic->fd, 0, SEEK_SET) != 0) return Fail(dic, kDicErrIo);
  DIC_HEADER header;
  if (ReadUpTo(dic->fd, &header, sizeof header) != static_cast<ssize_t>(sizeof header))
    return Fail(dic, kDicErrBadFile);
  if (CheckHeader(header, size) != kDicOk) return Fail(dic, kDicErrBadFile);

  struct stat st;
  if (::fstat(dic->fd, &st) == 0) {
    dic->create_time = static_cast<int32_t>(st.st_ctime);
    dic->mod_time = static_cast<int32_t>(st.st_mtime);
  }
  if (mode == 6)
    mode =
        static_cast<uint32_t>(header.index_offset - kDicHeaderSize) < static_cast<uint32_t>(kDicMemoryLimit)
            ? 1
            : 2;
  dic->path = strdup(path);
  if (!dic->path) return Fail(dic, kDicErrMemory);
  CopyHeader(dic, header);
  int64_t used = 0;
  if (const short status = LoadFile(dic, header, size, &used); status != kDicOk) return Fail(dic, status);
  dic->buffer_size = g_dic_buf_size;

  if (mode == 1 && !KeepAreaInMemory(dic, header)) mode = 0;
  if (mode != 1) {
    dic->read_pos = header.article_offset;
    dic->in_headword_order = HasOrderMark(dic->fd, size, used, header) ? 1 : 0;
    // Without its search aids a dictionary still searches, by scanning.
    dic->search_aids = new (std::nothrow) qx::dic::SearchAids(dic->data, static_cast<size_t>(dic->data_size));
    // Only a dictionary in headword order is searched by halves.
    if (dic->search_aids && dic->in_headword_order)
      dic->search_aids->exact.Open(path, dic->data, static_cast<size_t>(dic->data_size), size,
                                   header.article_offset, header.index_offset, dic->buffer_size);
  }
  dic->mode = static_cast<uint8_t>(mode);
  return dic;
}

DIC_HANDLE* dicopensys(DIC_SYSTEM* system, const char* path, short mode) {
  if (!system) {
    g_dic_errno = kDicErrMemory;
    return nullptr;
  }
  // Every dictionary reads through a window of its own: a shared window
  // would let a search in one dictionary overwrite the lines another one
  // has just returned.
  return dicopen(path, mode);
}

char* dicfind(DIC_HANDLE* dic, const char* word, short mode) {
  g_dic_errno = kDicOk;
  if (!dic) {
    g_dic_errno = kDicErrMemory;
    return nullptr;
  }
  dic->miss_without_blank_line = 0;
  // A search with the search aids that was done before ends as it did.
  // Its window buffer exists: the first search made it.
  const bool indexed = word && mode != -1 && !dic->in_memory && dic->search_aids &&
                       qx::CurrentKernelRunContext().use_line_index;
  RememberedSearch search{};
  if (indexed) {
    search = qx::dic::RememberedSearches::Of(word, std::strlen(word), mode);
    if (const auto* outcome = dic->search_aids->remembered.Recall(search)) return Replay(dic, *outcome);
  }
  SearchGroup group;
  group.offset = dic->article_offset;
  size_t word_len = 0;
  if (word && !LocateGroup(dic, word, mode, &word_len, &group)) return nullptr;
  // A bad index entry outside the article area counts as an empty group.
  if (!dic->in_memory && (group.offset < dic->article_offset || group.offset >= dic->index_offset))
    return nullptr;

  if (dic->cut) {
    *dic->cut = '\n';
    dic->cut = nullptr;
  }
  if (!dic->in_memory && !PrepareWindow(dic, word, mode, group)) return nullptr;

  dic->current = dic->scan = dic->buffer + 1;
  char key[kSearchKeySize];
  const size_t key_len = word ? MakeSearchKey(key, word, word_len, mode) : 0;
  if (dic->in_memory) return FindInMemory(dic, word ? key : nullptr);
  // A walk of the area starts at the line feed before its first line.
  if (!word) return ReadToLine(dic, group.offset, group.offset, key, key_len);
  if (indexed) return FindIndexed(dic, search, group, key, key_len);
  return ReadToLine(dic, group.offset, -1, key, key_len);
}

char* dicnext(DIC_HANDLE* dic) {
  g_dic_errno = kDicOk;
  if (!dic || !dic->current || !dic->buffer) return nullptr;
  if (dic->scan && *dic->scan == '\n') return nullptr;  // an empty line ends the list
  if (dic->scan) {
    char* lf = std::strchr(dic->scan, '\n');
    if (!lf && dic->rest_to != 0) {
      // The walk has reached the part of the window not copied yet.
      CopyMoreOfWindow(dic);
      return dicnext(dic);
    }
    if (lf) {
      if (dic->in_memory) {
        if (dic->cut) *dic->cut = '\n';
        dic->cut = lf;
      }
      *lf = '\0';
      dic->current = dic->scan;
      dic->scan = lf + 1;
      return dic->current;
    }
  }
  if (!dic->in_memory && dic->remaining > 0 && dic->data) {
    const char* from = dic->scan ? dic->scan : dic->current;
    const size_t len = std::strlen(from);
    if (len < static_cast<size_t>(dic->buffer_size)) {
      std::memmove(dic->buffer, from, len);
      size_t want = static_cast<size_t>(dic->buffer_size) - len;
      if (want > static_cast<size_t>(dic->remaining)) want = static_cast<size_t>(dic->remaining);
      // The window's new bytes follow the unfinished line; like a search's
      // window, they are copied as far as the line feed that ends it.
      const int32_t start = dic->read_pos - static_cast<int32_t>(len);
      const size_t got = SkipData(dic, want);
      dic->remaining = static_cast<size_t>(got) < want ? 0 : dic->remaining - static_cast<int32_t>(got);
      dic->current = dic->buffer;
      dic->rest_start = start;
      dic->rest_from = static_cast<int32_t>(len);
      dic->rest_to = static_cast<int32_t>(len + got);
      char* lf = nullptr;
      size_t searched = len;
      do {
        CopyMoreOfWindow(dic);
        const size_t copied = dic->rest_to != 0 ? static_cast<size_t>(dic->rest_from) : len + got;
        lf = static_cast<char*>(std::memchr(dic->buffer + searched, '\n', copied - searched));
        searched = copied;
      } while (!lf && dic->rest_to != 0);
      if (lf) {
        *lf = '\0';
        dic->scan = lf + 1;
      } else {
        // The group ends inside this line, or the line is longer than the
        // window: either way it is the last line of the walk.
        dic->scan = nullptr;
        dic->remaining = 0;
      }
      return dic->current;
    }
    dic->remaining = 0;  // a line that fills the whole window ends the walk
  }
  if (!dic->scan) return nullptr;
  if (dic->in_memory && dic->cut) {
    *dic->cut = '\n';
    dic->cut = nullptr;
  }
  dic->current = dic->scan;
  dic->scan = nullptr;
  return dic->current;
}

short dicclose(DIC_HANDLE* dic) {
  g_dic_errno = kDicOk;
  if (!dic) return 0;
  FreeHandle(dic);
  return 0;
}

short dic_open_file_header(const char* path, DIC_HEADER* header, int32_t* time) {
  errno = 0;
  g_dic_errno = kDicOk;
  if (!path) return g_dic_errno = kDicErrMemory;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return g_dic_errno = kDicErrIo;
  if (header) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size < 0 || ::lseek(fd, 0, SEEK_SET) != 0 ||
        ReadUpTo(fd, header, sizeof *header) != static_cast<ssize_t>(sizeof *header) ||
        CheckHeader(*header, size) != kDicOk || header->signature[kDicSignatureLength] != '\0') {
      g_dic_errno = kDicErrBadFile;
    } else if (time) {
      struct stat st;
      *time =
          ::fstat(fd, &st) == 0 ? static_cast<int32_t>(st.st_mtime) : static_cast<int32_t>(header->file_time);
    }
  }
  ::close(fd);
  return g_dic_errno;
}

short qx_word_set_dic_properties(const char* path, const char* title, const char* short_name, short property,
                                 short extra) {
  DIC_HEADER header;
  const short status = dic_open_file_header(path, &header, nullptr);
  if (status != kDicOk) return status;
  const int fd = ::open(path, O_RDWR | O_CLOEXEC);
  if (fd < 0) return g_dic_errno = kDicErrIo;
  if (property) header.property = static_cast<uint8_t>(property & 0xFF);
  if (title) qx::dic::SetField(header.title, sizeof header.title, title);
  if (short_name) qx::dic::SetField(header.short_name, sizeof header.short_name, short_name);
  if (extra) SetDicPw(header.spare, extra);
  // The rewritten header carries a checksum that matches it.
  header.checksum = qx::dic::HeaderChecksum(header);
  if (::lseek(fd, 0, SEEK_SET) != 0 ||
      ::write(fd, &header, sizeof header) != static_cast<ssize_t>(sizeof header))
    g_dic_errno = kDicErrIo;
  ::close(fd);
  return g_dic_errno;
}

short SetDicPw(char* /*field*/, short /*value*/) { return 0; }

uint16_t qx_dict_set_csd(const DIC_HEADER* header) { return header ? qx::dic::HeaderChecksum(*header) : 0; }

short qx_dict_chk_csd(const DIC_HEADER* header) {
  return (header && header->checksum == qx::dic::HeaderChecksum(*header)) ? 1 : 0;
}

short qx_dict_dic_errno(void) { return g_dic_errno; }

int qx_dict_errno(void) { return errno; }

short qx_dict_is_valid_char(unsigned char c) { return qx::dic::IsInWordChar(c) ? 1 : 0; }

short qx_dict_is_valid_char1(unsigned char c) { return (c >= '0' && c <= '9') ? 1 : 0; }

short qx_dict_is_valid_en_word_begin(const char* word) {
  if (!word) return 0;
  const auto c = static_cast<unsigned char>(word[0]);
  return (isoemalpha(c) || (c >= '0' && c <= '9')) ? 1 : 0;
}

short qx_dict_is_valid_ru_word_begin(const char* word) {
  if (!word) return 0;
  const auto c = static_cast<unsigned char>(word[0]);
  return (isruoemalpha(c) || (c >= '0' && c <= '9')) ? 1 : 0;
}

namespace qx::dic {

bool ExactSearchRange(DIC_HANDLE* dic, const char* word, int32_t* begin, int32_t* end) {
  if (!dic || !word || dic->in_memory || !dic->search_aids || !dic->in_headword_order) return false;
  SearchGroup group;
  group.offset = dic->article_offset;
  size_t word_len = 0;
  if (!LocateGroup(dic, word, 0, &word_len, &group)) return false;
  if (group.offset < dic->article_offset || group.offset >= dic->index_offset) return false;
  if (!PrepareWindow(dic, word, 0, group)) return false;
  char key[kSearchKeySize];
  const size_t key_len = MakeSearchKey(key, word, word_len, 0);
  const IndexedPath path = ChooseIndexedPath(dic, group, key, key_len);
  *begin = group.offset;
  *end = path.end;
  return path.by_halves;
}

bool BuildExactIndexOf(const char* dic_path, std::string* image) {
  struct stat st;
  if (!dic_path || ::stat(dic_path, &st) != 0) return false;
  DIC_HANDLE* dic = dicopen(dic_path, 2);
  if (!dic) return false;
  std::string word;
  const bool built = dic->search_aids && dic->in_headword_order &&
                     BuildExactIndex(
                         dic->data, static_cast<size_t>(dic->data_size), st.st_size, dic->article_offset,
                         dic->index_offset, dic->buffer_size,
                         [&](const char* w, size_t len, int32_t* begin, int32_t* end, int64_t* found) {
                           word = '\n';
                           word.append(w, len);
                           if (!ExactSearchRange(dic, word.c_str() + 1, begin, end)) return false;
                           word += '*';
                           *found = FirstMatchByHalves(dic->data, static_cast<size_t>(dic->data_size), *begin,
                                                       *end, word.data(), word.size());
                           return true;
                         },
                         image);
  dicclose(dic);
  return built;
}

}  // namespace qx::dic
