/*
 * Prints a dictionary file as text for checking it. It first prints the header, read straight from
 * the file, with its checksum verdict. It then prints each article line as the kernel's reader
 * walks them from the first key. Finally it compares the walked count with the header's article
 * count, so a file whose header and article area disagree fails even though all of it was printed.
 */
#include "tools/qxdict/dict_dump.h"

#include <cstring>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"

namespace qxdict {

namespace {

// A fixed-width header field as text, up to its first NUL.
std::string Field(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

}  // namespace

int DumpFile(const std::string& path, FILE* out, std::string* error) {
  DIC_HEADER header;
  // The header is read on its own, before the dictionary is opened, and the message tells an I/O
  // failure apart from any other status.
  if (dic_open_file_header(path.c_str(), &header, nullptr) != 0) {
    *error = path + (g_dic_errno == kDicErrIo ? ": cannot open the file" : ": not a dictionary file");
    return 1;
  }
  std::fprintf(out, "signature: \"%s\"\n", Field(header.signature, sizeof header.signature).c_str());
  std::fprintf(out, "short name: %s\n", Field(header.short_name, sizeof header.short_name).c_str());
  std::fprintf(out, "language: %s\n", Field(header.language, sizeof header.language).c_str());
  std::fprintf(out, "kind: %s\n", Field(header.kind, sizeof header.kind).c_str());
  std::fprintf(out, "title: %s\n", Field(header.title, sizeof header.title).c_str());
  std::fprintf(out, "property: %u\n", static_cast<unsigned>(header.property));
  std::fprintf(out, "version: 0x%X\n", static_cast<unsigned>(header.version));
  // Any depth other than 3 is printed as 2.
  std::fprintf(out, "index depth: %d\n", header.index_depth == 3 ? 3 : 2);
  std::fprintf(out, "alphabet size: %d\n", header.alphabet_size);
  std::fprintf(out, "article offset: %ld\n", static_cast<long>(header.article_offset));
  std::fprintf(out, "index offset: %ld\n", static_cast<long>(header.index_offset));
  std::fprintf(out, "min file size: %lu\n", static_cast<unsigned long>(header.min_file_size));
  std::fprintf(out, "file time: %lu\n", static_cast<unsigned long>(header.file_time));
  std::fprintf(out, "article count: %ld\n", static_cast<long>(header.article_count));
  // A checksum that does not match is only reported here; it does not make the dump fail.
  std::fprintf(out, "checksum: 0x%04X (%s)\n", static_cast<unsigned>(header.checksum),
               qx_dict_chk_csd(&header) ? "matches" : "does not match");

  qx::DicPtr dic(dicopen(path.c_str(), 0));
  if (!dic) {
    *error = path + ": cannot be opened for reading (status " + std::to_string(g_dic_errno) + ")";
    return 1;
  }
  std::fputs("articles:\n", out);
  long walked = 0;
  // The walk ends at NULL, or at the empty text that follows the last line.
  for (const char* line = dicfind(dic.get(), nullptr, 0); line && *line; line = dicnext(dic.get())) {
    std::fputs(line, out);
    std::fputc('\n', out);
    ++walked;
  }
  // The status is saved before the handle is released, so whatever closing does to g_dic_errno is
  // not taken as a walk error.
  const short status = g_dic_errno;
  dic.reset();
  std::fprintf(out, "walked: %ld\n", walked);
  if (status != 0) {
    *error = path + ": read error while walking the articles";
    return 1;
  }
  // Reached only after a clean walk: for example, 10 lines walked against a header count of 12
  // returns 1.
  if (walked != header.article_count) {
    *error = path + ": walked " + std::to_string(walked) + " articles, the header says " +
             std::to_string(header.article_count);
    return 1;
  }
  return 0;
}

}  // namespace qxdict
