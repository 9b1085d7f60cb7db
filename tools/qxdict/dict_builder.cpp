/*
 * Compiles source article lines into a dictionary image and writes it to disk. BuildDictionary
 * checks each line and keys it by the index letters of its headword. It moves digit-led headwords
 * into a letter row, sorts the articles into index groups and lays them out one per line after the
 * header. It also records where each group and each first letter starts, then appends the index,
 * the letter table and a trailer. CompileFile reads the source, builds the image, replaces the
 * output through a temporary file, then writes or removes the exact index.
 */
#include "tools/qxdict/dict_builder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "kernel/dic_exact_index.h"
#include "kernel/dic_format.h"
#include "kernel/dic_search.h"

namespace qxdict {

namespace {

// line points into the caller's vector, which must outlive the entries. headword views its text up
// to the first '*', or the whole text when there is none. i, j and k name the index group.
struct Entry {
  const ArticleLine* line;
  std::string_view headword;
  short i, j, k;
};

// Little-endian on any host: 0x01020304 is written as 04 03 02 01, and -1 as four 0xFF bytes.
void PutInt32(std::string* out, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int b = 0; b < 4; ++b) out->push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
}

std::string LineError(const std::string& source, const ArticleLine& line, const std::string& reason) {
  return source + ":" + std::to_string(line.line_number) + ": " + reason;
}

std::string BaseNameWithoutExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// Reads a whole file; false with errno set when it cannot be opened or a
// read fails (a directory, for one, opens but cannot be read).
bool ReadWholeFile(const std::string& path, std::string* text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char chunk[65536];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    if (got == 0) break;
    text->append(chunk, static_cast<size_t>(got));
  }
  ::close(fd);
  return true;
}

}  // namespace

bool BuildDictionary(const std::vector<ArticleLine>& lines, const DictOptions& options,
                     const std::string& source_name, std::string* image, std::string* error) {
  const auto n = static_cast<short>(options.alphabet);
  const auto depth = static_cast<short>(options.index_depth);
  const char* language = options.language.c_str();

  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (const ArticleLine& line : lines) {
    const std::string reason = CheckArticleLine(line.text, options);
    if (!reason.empty()) {
      *error = LineError(source_name, line, reason);
      return false;
    }
    Entry e{&line, std::string_view(line.text).substr(0, line.text.find('*')), 0, 0, 0};
    unsigned char letters[3];
    const std::string headword(e.headword);
    // A j or k equal to n is the no-letter column, and an i equal to n marks a headword with no
    // index letter first.
    qx::dic::KeyLetters(headword.c_str(), language, depth, letters);
    qx::dic::KeyPositions(letters, language, n, depth, &e.i, &e.j, &e.k);
    entries.push_back(e);
  }

  // A headword without an index letter first (a digit) is searched in the
  // first row whose no-letter group ([i][n], or [i][n][n]) is not empty, so
  // it is filed there.
  std::vector<bool> has_no_letter_group(n, false);
  bool digit_with_no_letter = false;
  const Entry* first_digit = nullptr;
  for (const Entry& e : entries) {
    const bool no_letter_group = e.j == n && (depth != 3 || e.k == n);
    if (e.i < n && no_letter_group) has_no_letter_group[e.i] = true;
    if (e.i == n) {
      if (!first_digit) first_digit = &e;
      if (no_letter_group) digit_with_no_letter = true;
    }
  }
  // If the first row with a filled no-letter group is 4, every digit headword moves to row 4. When
  // no row has one, digit headwords go to row 0 only if one of them has a no-letter group itself;
  // otherwise compiling fails on the first digit line.
  if (first_digit) {
    const auto found = std::find(has_no_letter_group.begin(), has_no_letter_group.end(), true);
    short row = static_cast<short>(found - has_no_letter_group.begin());
    if (row == n) {
      if (!digit_with_no_letter) {
        *error = LineError(source_name, *first_digit->line,
                           "a headword that begins with a digit can only be found when some headword "
                           "consists of a letter alone or a letter and a non-letter");
        return false;
      }
      row = 0;
    }
    for (Entry& e : entries)
      if (e.i == n) e.i = row;
  }

  // Group order: the no-letter column first, then the letters; inside a
  // group headwords as unsigned bytes, equal ones in source order.
  auto order = [n](short x) { return x == n ? 0 : x + 1; };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    if (a.i != b.i) return a.i < b.i;
    if (a.j != b.j) return order(a.j) < order(b.j);
    if (a.k != b.k) return order(a.k) < order(b.k);
    return a.headword.compare(b.headword) < 0;
  });

  const int32_t index_entries = qx::dic::IndexEntries(n, depth);
  // Every slot starts at -1. builder only borrows this storage through build_index, so table must
  // stay alive until the index is written.
  std::vector<int32_t> table(static_cast<size_t>(index_entries), -1);
  DIC_HANDLE builder{};
  builder.alphabet_size = n;
  builder.index_depth = depth;
  builder.build_index = table.data();
  std::vector<DIC_LETTER_ENTRY> letter_table(static_cast<size_t>(n), DIC_LETTER_ENTRY{-1, 0});

  std::string area = "\n";
  const Entry* previous = nullptr;
  for (const Entry& e : entries) {
    // The check runs before each article is appended and also counts the index and letter table
    // still to come, because offsets and the file size are kept in 32 bits.
    if (static_cast<int64_t>(kDicHeaderSize) + static_cast<int64_t>(area.size()) + e.line->text.size() + 1 +
            static_cast<int64_t>(index_entries) * 4 + n * 8 >
        INT32_MAX) {
      *error = source_name + ": the dictionary would be larger than 2 GB";
      return false;
    }
    // The area starts with a newline so that each article has one before it, and lf is that
    // newline's offset. The first article gets kDicHeaderSize; after a 10-byte article the next
    // gets kDicHeaderSize + 11.
    const auto lf = static_cast<int32_t>(kDicHeaderSize + area.size() - 1);
    // Sorted groups are contiguous, so only the first article of a group sets its offset.
    if (!previous || previous->i != e.i || previous->j != e.j || previous->k != e.k)
      SetDataXMem(&builder, e.i, e.j, e.k, lf);
    const short first = Index0(static_cast<unsigned char>(e.headword[0]), language, n);
    if (first >= 0 && first < n && !(e.headword[0] >= '0' && e.headword[0] <= '9')) {
      if (letter_table[first].offset == -1) letter_table[first].offset = lf;
      ++letter_table[first].count;
    }
    area += e.line->text;
    area += '\n';
    previous = &e;
  }

  std::string index;
  index.reserve(static_cast<size_t>(index_entries) * 4);
  // Row n is not written, since digit headwords were moved into letter rows. Each row has n + 1
  // columns, and at depth 3 each column has n + 1 cells, so n = 26 gives 702 cells at depth 2.
  for (short i = 0; i < n; ++i)
    for (short j = 0; j <= n; ++j) {
      if (depth == 3) {
        for (short k = 0; k <= n; ++k) PutInt32(&index, GetDataXMem(&builder, i, j, k));
      } else {
        PutInt32(&index, GetDataXMem(&builder, i, j, n));
      }
    }
  std::string letters;
  for (const DIC_LETTER_ENTRY& l : letter_table) {
    PutInt32(&letters, l.offset);
    PutInt32(&letters, l.count);
  }

  DIC_HEADER header;
  // Zeroing first leaves padding and unused field bytes at 0, so the written bytes depend only on
  // the fields set below.
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.signature, kDicSignature, kDicSignatureLength);
  qx::dic::SetField(header.short_name, sizeof header.short_name, options.short_name.c_str());
  qx::dic::SetField(header.language, sizeof header.language - 1, options.language.c_str());
  header.kind[0] = options.kind[0];
  qx::dic::SetField(header.title, sizeof header.title, options.title.c_str());
  header.version = kWrittenVersion;
  header.index_depth = depth;
  header.alphabet_size = n;
  header.article_offset = kDicHeaderSize;
  header.index_offset = static_cast<int32_t>(kDicHeaderSize + area.size());
  // min_file_size ends at the letter table; the 16-byte trailer of order mark and two offsets
  // appended below is not counted.
  header.min_file_size = static_cast<uint32_t>(kDicHeaderSize + area.size() + index.size() + letters.size());
  header.file_time = options.file_time;
  header.article_count = static_cast<int32_t>(entries.size());
  header.checksum = qx::dic::HeaderChecksum(header);

  image->assign(reinterpret_cast<const char*>(&header), sizeof header);
  *image += area;
  *image += index;
  *image += letters;
  // The groups were sorted by headword above: the file says so at its end.
  image->append(kDicOrderMark, 8);
  PutInt32(image, header.article_offset);
  PutInt32(image, header.index_offset);
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error) {
  std::string temp = path + ".XXXXXX";
  // mkstemp replaces the six X's and creates the file with owner-only access; fchmod widens it to
  // 0644 before any data is written.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    *error = path + ": cannot create a temporary file: " + std::strerror(errno);
    return false;
  }
  bool ok = ::fchmod(fd, 0644) == 0;
  size_t done = 0;
  while (ok && done < data.size()) {
    const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0)
      ok = false;
    else
      done += static_cast<size_t>(put);
  }
  // A failing close counts as a failed write. rename then replaces path in one step, so readers
  // see either the old file or the complete new one.
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    *error = path + ": cannot write: " + std::strerror(errno);
    ::unlink(temp.c_str());
  }
  return ok;
}

int CompileFile(const std::string& source, const std::string& output, DictOptions options,
                std::string* error) {
  // options is a copy, so the short name taken from the output path (for example "dicts/en.dic"
  // gives "en") stays local.
  if (options.short_name.empty()) options.short_name = BaseNameWithoutExtension(output);
  const std::string bad_option = CheckOptions(&options);
  if (!bad_option.empty()) {
    *error = bad_option;
    return 1;
  }
  std::string text;
  if (!ReadWholeFile(source, &text)) {
    *error = source + ": cannot read: " + std::strerror(errno);
    return 1;
  }
  // The source's own time stands in the header, so an unchanged source
  // compiles to the same bytes.
  struct stat st;
  if (options.file_time == 0 && ::stat(source.c_str(), &st) == 0)
    options.file_time = static_cast<unsigned>(st.st_mtime);
  const std::vector<ArticleLine> lines = SplitSourceLines(text);
  std::string image;
  if (!BuildDictionary(lines, options, source, &image, error)) return 1;
  if (!WriteFileAtomically(output, image, error)) return 1;
  // The new dictionary is already in place when the exact index is written, so a failure here
  // returns 1 and leaves the dictionary on disk.
  return WriteExactIndex(output, error) ? 0 : 1;
}

bool WriteExactIndex(const std::string& dic_path, std::string* error) {
  const std::string path = qx::dic::ExactIndexPath(dic_path);
  std::string image;
  if (qx::dic::BuildExactIndexOf(dic_path.c_str(), &image)) return WriteFileAtomically(path, image, error);
  // A dictionary without an index is searched as well; an index left from
  // an earlier dictionary of the name would be ignored, and goes.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  *error = path + ": cannot remove: " + std::strerror(errno);
  return false;
}

}  // namespace qxdict
