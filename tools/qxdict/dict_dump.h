// Prints a dictionary file as stable text: the header fields, then every
// article line as the kernel's own reader walks them.
#pragma once

#include <cstdio>
#include <string>

namespace qxdict {

// 0 when the file was printed and the walk met exactly the header's article
// count; 1 with a message in error otherwise.
int DumpFile(const std::string& path, FILE* out, std::string* error);

}  // namespace qxdict
