// An input file read from a position: the first line is an option line
// (start and end lines and columns, offsets, line length), the rest is the
// file, read by the input-file reader and handed to the line handler.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/line_pieces.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The file read in blocks gives the pieces that the byte-by-byte reading
// gives, with pieces of the reader's size and short ones.
void CheckBlocksReadAlike(const std::string& file, size_t size, bool cr_ends) {
  std::string bytes_copy = file, blocks_copy = file;
  FILE* bytes_in = fmemopen(bytes_copy.data(), bytes_copy.size(), "rb");
  FILE* blocks_in = fmemopen(blocks_copy.data(), blocks_copy.size(), "rb");
  if (bytes_in != nullptr && blocks_in != nullptr) {
    engine::LinePieces bytes(false), blocks(true);
    std::vector<char> a(size), b(size);
    for (;;) {
      const engine::LinePieces::Piece pa = bytes.Read(bytes_in, a.data(), size, cr_ends);
      const engine::LinePieces::Piece pb = blocks.Read(blocks_in, b.data(), size, cr_ends);
      if (pa.length != pb.length || pa.line_ended != pb.line_ended || pa.input_ended != pb.input_ended ||
          bytes.line_open() != blocks.line_open() || std::memcmp(a.data(), b.data(), pa.length) != 0)
        std::abort();
      if (pa.length == 0) break;
    }
  }
  if (bytes_in != nullptr) std::fclose(bytes_in);
  if (blocks_in != nullptr) std::fclose(blocks_in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16384) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  size_t end = bytes.find('\n');
  if (end == std::string::npos) end = bytes.size();
  const std::string options = qxfuzz::Text(data, end, 512);
  std::string file = end < bytes.size() ? bytes.substr(end + 1) : std::string();
  if (file.empty()) return 0;
  CheckBlocksReadAlike(file, kTextBufferSize - 1, true);
  CheckBlocksReadAlike(file, 9, size % 2 == 0);

  CEngine& e = qxfuzz::Engine();
  e.ApplyInputOptionText(options.c_str());
  FILE* in = fmemopen(file.data(), file.size(), "rb");
  if (in == nullptr) return 0;
  e.input_file = in;
  e.ReadInputFile(0);
  qxfuzz::FinishLines(e);
  e.input_file = nullptr;
  std::fclose(in);
  return 0;
}
