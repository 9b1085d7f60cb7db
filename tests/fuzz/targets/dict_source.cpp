// The dictionary compiler's source reader and builder: the first byte
// chooses the index depth and the language, the rest is the source text.
// Whatever the compiler builds must open, and a walk must meet every
// article the header counts (what `qxdict dump` checks).
#include "tools/qxdict/dict_source.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/dic_search.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/qxdict/dict_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 65536) return 0;
  static const char* const kLanguages[] = {"EN", "RU", "DE", "FR", "XX"};
  qxdict::DictOptions options;
  options.kind = data[0] & 0x80 ? "G" : "C";
  options.language = kLanguages[(data[0] >> 1) % 5];
  options.index_depth = data[0] & 1 ? 3 : 2;
  options.short_name = "fuzz";
  options.file_time = 1000000;
  if (!qxdict::CheckOptions(&options).empty()) std::abort();
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::vector<qxdict::ArticleLine> lines = qxdict::SplitSourceLines(text);
  for (const qxdict::ArticleLine& line : lines) qxdict::CheckArticleLine(line.text, options);
  std::string image, error;
  if (!qxdict::BuildDictionary(lines, options, "fuzz", &image, &error)) return 0;

  const std::string path = qxfuzz::ScratchPath("built.dic");
  if (!qxfuzz::WriteFile(path, image)) return 0;
  for (short mode : {0, 1}) {
    DIC_HANDLE* dic = dicopen(path.c_str(), mode);
    if (dic == nullptr) {
      std::fprintf(stderr, "a compiled dictionary does not open (status %d)\n", g_dic_errno);
      std::abort();
    }
    long walked = 0;
    for (const char* line = dicfind(dic, nullptr, 0); line != nullptr && *line != '\0'; line = dicnext(dic))
      ++walked;
    if (walked != dic->article_count) {
      std::fprintf(stderr, "walked %ld articles of %ld\n", walked, static_cast<long>(dic->article_count));
      std::abort();
    }
    dicclose(dic);
  }
  return 0;
}
