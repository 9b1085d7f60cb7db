// Turns checked article lines into a dictionary file: header, article area
// sorted into index groups, the letter index (built through the kernel's
// builder accessors) and the per-letter table.
#pragma once

#include <string>
#include <vector>

#include "tools/qxdict/dict_source.h"

namespace qxdict {

// Header version written: the per-letter table follows the index.
constexpr unsigned kWrittenVersion = 0x211;

// Builds the file image. options must have passed CheckOptions. On a bad
// line the error reads "SOURCE:LINE: reason"; source_name names the source
// in messages.
bool BuildDictionary(const std::vector<ArticleLine>& lines, const DictOptions& options,
                     const std::string& source_name, std::string* image, std::string* error);

// Writes data to path so that the file appears only when complete: a
// temporary file beside it, then a rename.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error);

// Writes the index of exact searches beside the dictionary file at
// dic_path, or removes an old one when the dictionary has none. False with
// a message in error when a file cannot be written or removed.
bool WriteExactIndex(const std::string& dic_path, std::string* error);

// Reads SOURCE, builds the dictionary and writes OUTPUT and its index. 0
// on success, 1 with a message in error otherwise.
int CompileFile(const std::string& source, const std::string& output, DictOptions options,
                std::string* error);

}  // namespace qxdict
