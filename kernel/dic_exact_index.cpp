#include "kernel/dic_exact_index.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kernel/dic_remembered_searches.h"
#include "kernel/dic_search.h"
#include "kernel/fnv_hash.h"

namespace qx::dic {

namespace {

constexpr char kMark[8] = {'Q', 'X', 'D', 'I', 'X', '3', '\0', '\0'};
constexpr size_t kHeaderSize = 40;
constexpr size_t kRegionWords = 4;
constexpr uint32_t kOffsetBits = 0x00FFFFFFu;
constexpr uint32_t kMustSearch = 0x01000000u;
constexpr uint32_t kTagBits = 0xFE000000u;

struct Header {
  char mark[8];
  uint32_t file_size;
  int32_t article_offset;
  int32_t index_offset;
  uint32_t sample;
  uint32_t slots;
  uint32_t regions;
  int32_t window;
  uint32_t windows;
};
static_assert(sizeof(Header) == kHeaderSize);

uint32_t TagOf(uint32_t hash) { return hash << 25; }
// The slot of [from, to) where a word's probe starts.
uint32_t HomeOf(uint32_t hash, uint32_t from, uint32_t to) {
  return from + static_cast<uint32_t>((static_cast<uint64_t>(hash) * (to - from)) >> 32);
}

// A hash of a fixed sample of the dictionary's mapped bytes: its first and
// last 4 KiB and 32 pieces of 64 bytes spread over the rest. A recompiled
// dictionary moves its lines, and with them these bytes.
uint32_t SampleHash(const char* data, size_t size) {
  uint32_t hash = kFnvBasis;
  auto add = [&](size_t from, size_t n) {
    for (size_t i = from; i < from + n && i < size; ++i) hash = FnvStep(hash, static_cast<uint8_t>(data[i]));
  };
  constexpr size_t kEnd = 4096, kPiece = 64, kPieces = 32;
  add(0, kEnd);
  if (size > kPiece)
    for (size_t n = 0; n < kPieces; ++n) add((size - kPiece) / (kPieces - 1) * n, kPiece);
  if (size > kEnd) add(size - kEnd, kEnd);
  return hash;
}

// Words the index can speak for: those no '*' or line feed can end early.
bool Indexable(const char* word, size_t len) {
  return len != 0 && len <= static_cast<size_t>(kDicMaxWord) && std::memchr(word, '*', len) == nullptr &&
         std::memchr(word, '\n', len) == nullptr;
}

// A byte that ends a word in the index: a blank, a control character or
// the line feed (the '*' of a headword aside).
bool EndsWord(unsigned char c) { return c >= 1 && c <= ' '; }

}  // namespace

ExactIndex::~ExactIndex() {
  if (map_ != nullptr) ::munmap(map_, map_size_);
}

std::string ExactIndexPath(const std::string& dic_path) { return dic_path + ".idx"; }

int32_t NextWindowStart(const char* data, int32_t start, int32_t window) {
  const char* first = data + start;
  const auto* lf = static_cast<const char*>(memrchr(first, '\n', static_cast<size_t>(window)));
  return lf && lf > first ? static_cast<int32_t>(lf - data) : start + window;
}

bool ExactIndex::Open(const char* dic_path, const char* data, size_t data_size, int64_t file_size,
                      int32_t article_offset, int32_t index_offset, int32_t window) {
  if (map_ != nullptr || dic_path == nullptr || data == nullptr) return false;
  const int fd = ::open(ExactIndexPath(dic_path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  void* map = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(kHeaderSize) && st.st_size <= INT32_MAX)
    map = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return false;
  const auto size = static_cast<size_t>(st.st_size);
  Header header;
  std::memcpy(&header, map, sizeof header);
  const auto* regions = reinterpret_cast<const uint32_t*>(static_cast<const char*>(map) + kHeaderSize);
  const size_t region_words = (size_t{header.regions} + 1) * kRegionWords;
  bool belongs = std::memcmp(header.mark, kMark, sizeof kMark) == 0 &&
                 static_cast<int64_t>(header.file_size) == file_size &&
                 header.article_offset == article_offset && header.index_offset == index_offset &&
                 article_offset > 0 && index_offset > article_offset &&
                 static_cast<size_t>(index_offset) <= data_size && header.regions < header.slots &&
                 size == kHeaderSize + (region_words + size_t{header.slots} + header.windows) * 4 &&
                 header.sample == SampleHash(data, data_size);
  // The regions stand in the order of their ranges, each one with slots
  // and windows, and the last ends with the slots and the windows.
  auto range_of = [regions](uint32_t n) {
    return std::pair(regions[kRegionWords * n], regions[kRegionWords * n + 1]);
  };
  auto first_slot = [regions](uint32_t n) { return regions[kRegionWords * n + 2]; };
  auto first_window = [regions](uint32_t n) { return regions[kRegionWords * n + 3]; };
  for (uint32_t n = 0; belongs && n < header.regions; ++n)
    belongs = first_slot(n) < first_slot(n + 1) && first_window(n) < first_window(n + 1) &&
              (n == 0 || range_of(n - 1) < range_of(n));
  belongs = belongs && first_slot(0) == 0 && first_slot(header.regions) == header.slots &&
            first_window(0) == 0 && first_window(header.regions) == header.windows;
  if (!belongs) {
    ::munmap(map, size);
    return false;
  }
  map_ = map;
  map_size_ = size;
  regions_ = regions;
  region_count_ = header.regions;
  slots_ = regions + region_words;
  // Windows of another size start elsewhere.
  windows_ = header.window == window ? slots_ + header.slots : nullptr;
  window_ = window;
  data_ = data;
  article_offset_ = article_offset;
  index_offset_ = index_offset;
  return true;
}

bool ExactIndex::RegionOf(int32_t begin, int32_t end, Region* region) {
  if (begin != last_begin_ || end != last_end_) {
    // The last region whose range is not above [begin, end).
    const std::pair<uint32_t, uint32_t> range(begin, end);
    auto range_of = [this](uint32_t n) {
      return std::pair(regions_[kRegionWords * n], regions_[kRegionWords * n + 1]);
    };
    uint32_t low = 0, high = region_count_;
    while (low < high) {
      const uint32_t mid = low + (high - low) / 2;
      if (range_of(mid) <= range)
        low = mid + 1;
      else
        high = mid;
    }
    if (low == 0 || range_of(low - 1) != range) return false;
    last_begin_ = begin;
    last_end_ = end;
    const uint32_t* at = regions_ + kRegionWords * (low - 1);
    last_ = {at[2], at[kRegionWords + 2], at[3], at[kRegionWords + 3]};
  }
  *region = last_;
  return true;
}

int32_t ExactIndex::WindowOf(const Region& region, int64_t key_end) const {
  if (windows_ == nullptr) return -1;
  // The windows start one after another: the first that reaches key_end.
  const uint32_t* const first = windows_ + region.window_from;
  const uint32_t* const last = windows_ + region.window_to;
  const uint32_t* at = std::partition_point(
      first, last, [&](uint32_t start) { return static_cast<int64_t>(start) + window_ < key_end; });
  return at == last ? -1 : static_cast<int32_t>(*at);
}

ExactIndex::Answer ExactIndex::Find(const char* word, size_t len, uint32_t hash, int32_t begin, int32_t end,
                                    int64_t* offset, int32_t* window) {
  if (slots_ == nullptr || begin < article_offset_ || end > index_offset_ || begin >= end ||
      !Indexable(word, len))
    return Answer::kUnknown;
  // A range without a region holds none of the words.
  Region region;
  if (!RegionOf(begin, end, &region)) return Answer::kAbsent;
  const uint32_t from = region.from, to = region.to;
  const uint32_t tag = TagOf(hash);
  uint32_t at = HomeOf(hash, from, to);
  // Every word of the region stands between its home slot and the next
  // empty one; a damaged region without an empty slot ends the probe too.
  for (uint32_t probes = from; probes < to; ++probes) {
    const uint32_t slot = slots_[at];
    if (slot == 0) return Answer::kAbsent;
    if ((slot & kTagBits) == tag) {
      const int64_t lf = slot & kOffsetBits;
      // The slot is the word's when its line begins with the word and a
      // byte that ends it.
      if (lf >= article_offset_ && lf + static_cast<int64_t>(len) + 1 < index_offset_ && data_[lf] == '\n' &&
          std::memcmp(data_ + lf + 1, word, len) == 0) {
        const auto after = static_cast<unsigned char>(data_[lf + 1 + static_cast<int64_t>(len)]);
        if (after == '*') {
          if ((slot & kMustSearch) != 0 || lf < begin || lf + static_cast<int64_t>(len) + 2 > end)
            return Answer::kUnknown;
          *offset = lf;
          *window = WindowOf(region, lf + static_cast<int64_t>(len) + 2);
          return Answer::kFound;
        }
        if (EndsWord(after)) return Answer::kUnknown;
      }
    }
    if (++at == to) at = from;
  }
  return Answer::kUnknown;
}

bool BuildExactIndex(const char* data, size_t data_size, int64_t file_size, int32_t article_offset,
                     int32_t index_offset, int32_t window, const ExactSearch& search, std::string* image) {
  if (window <= 0 || article_offset <= 0 || index_offset <= article_offset ||
      static_cast<size_t>(index_offset) > data_size || index_offset > static_cast<int32_t>(kOffsetBits) ||
      file_size > UINT32_MAX)
    return false;
  // Each word with the first line that begins with it and '*' (a
  // headword), or else with the first that begins with it and a byte that
  // ends it.
  struct Line {
    int32_t lf;
    bool headword;
  };
  std::unordered_map<std::string_view, Line> words;
  for (int32_t lf = article_offset; lf < index_offset; ++lf) {
    if (data[lf] != '\n') continue;
    for (int32_t at = lf + 1; at < index_offset; ++at) {
      const auto c = static_cast<unsigned char>(data[at]);
      if (c == 0) break;  // a word holds no NUL
      if (c != '*' && !EndsWord(c)) continue;
      const std::string_view word(data + lf + 1, static_cast<size_t>(at - lf - 1));
      if (Indexable(word.data(), word.size())) {
        auto [it, added] = words.try_emplace(word, Line{lf, c == '*'});
        if (!added && c == '*' && !it->second.headword) it->second = {lf, true};
      }
      if (c == '*' || c == '\n') break;
    }
  }
  // The slots of each word searched by halves, by the range it is
  // searched in.
  std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<uint32_t, uint32_t>>> ranges;  // hash, slot
  for (const auto& [word, line] : words) {
    int32_t begin = 0, end = 0;
    int64_t found = -1;
    if (!search(word.data(), word.size(), &begin, &end, &found)) continue;
    const bool answered = line.headword && found >= 0;
    const auto lf = static_cast<uint32_t>(answered ? found : line.lf);
    const uint32_t hash = RememberedSearches::Of(word.data(), word.size(), 0).hash;
    ranges[{begin, end}].emplace_back(hash, lf | TagOf(hash) | (answered ? 0 : kMustSearch));
  }
  std::string regions;
  std::vector<uint32_t> slots, windows;
  auto put_region = [&](uint32_t begin, uint32_t end, uint32_t from, uint32_t window_from) {
    for (const uint32_t n : {begin, end, from, window_from})
      regions.append(reinterpret_cast<const char*>(&n), 4);
  };
  for (const auto& [range, entries] : ranges) {
    // About four slots in five are used, and one at least is empty.
    const auto from = static_cast<uint32_t>(slots.size());
    const auto to = static_cast<uint32_t>(from + entries.size() + entries.size() / 4 + 1);
    put_region(static_cast<uint32_t>(range.first), static_cast<uint32_t>(range.second), from,
               static_cast<uint32_t>(windows.size()));
    // The windows of a reading of the range, up to the first that reaches
    // its end; a reading of the whole group goes on past a shorter range.
    for (int32_t start = range.first;; start = NextWindowStart(data, start, window)) {
      windows.push_back(static_cast<uint32_t>(start));
      if (static_cast<int64_t>(start) + window >= range.second) break;
    }
    slots.resize(to, 0);
    for (const auto& [hash, slot] : entries) {
      uint32_t at = HomeOf(hash, from, to);
      while (slots[at] != 0) at = at + 1 == to ? from : at + 1;
      slots[at] = slot;
    }
  }
  put_region(UINT32_MAX, UINT32_MAX, static_cast<uint32_t>(slots.size()),
             static_cast<uint32_t>(windows.size()));
  Header header{};
  std::memcpy(header.mark, kMark, sizeof kMark);
  header.file_size = static_cast<uint32_t>(file_size);
  header.article_offset = article_offset;
  header.index_offset = index_offset;
  header.sample = SampleHash(data, data_size);
  header.slots = static_cast<uint32_t>(slots.size());
  header.regions = static_cast<uint32_t>(ranges.size());
  header.window = window;
  header.windows = static_cast<uint32_t>(windows.size());
  image->assign(reinterpret_cast<const char*>(&header), sizeof header);
  *image += regions;
  image->append(reinterpret_cast<const char*>(slots.data()), slots.size() * 4);
  image->append(reinterpret_cast<const char*>(windows.data()), windows.size() * 4);
  return true;
}

}  // namespace qx::dic
