#include "engine/line_pieces.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kernel/byte_class.h"

namespace engine {

namespace {

bool IsBlank(char c) { return qx::IsWhite(static_cast<unsigned char>(c)); }

// The bytes at text up to the first LF, CR or NUL among the n there: the
// bytes a piece stores as they are. A CR stops the run even where it is no
// line end; the byte-by-byte path stores it then.
size_t PlainRun(const char* text, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                      _mm_cmpeq_epi8(bytes, nul));
    const int mask = _mm_movemask_epi8(hits);
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r' || c == '\0') break;
  }
  return i;
}

}  // namespace

void LinePieces::Reset() {
  ahead_.clear();
  ahead_pos_ = 0;
  lf_pending_ = false;
  line_open_ = false;
}

int LinePieces::Next(std::FILE* in) {
  if (ahead_pos_ < ahead_.size()) return static_cast<unsigned char>(ahead_[ahead_pos_++]);
  if (!ahead_.empty()) {
    ahead_.clear();
    ahead_pos_ = 0;
  }
  // Only this thread reads the input: the stream is not locked for every
  // byte.
  return getc_unlocked(in);
}

void LinePieces::Unread(const char* bytes, size_t n, char c) {
  std::string rest(bytes, n);
  rest += c;
  rest.append(ahead_, ahead_pos_, std::string::npos);
  ahead_ = std::move(rest);
  ahead_pos_ = 0;
}

LinePieces::Piece LinePieces::Read(std::FILE* in, char* buffer, size_t size, bool cr_ends) {
  Piece piece;
  if (size < 3) return piece;
  const size_t text_room = size - 2;
  size_t n = 0;
  // Stores a byte read; true when it ended the line.
  auto store = [&](int c) {
    if (c == '\n' || (c == '\r' && cr_ends)) {
      buffer[n++] = '\n';
      lf_pending_ = c == '\r';
      piece.line_ended = true;
      return true;
    }
    buffer[n++] = c == '\0' ? ' ' : static_cast<char>(c);
    return false;
  };
  // Takes a byte read; true when the piece is done. A line feed right after
  // a CR that ended the last line is passed over.
  auto take = [&](int c) {
    if (lf_pending_) {
      lf_pending_ = false;
      if (c == '\n') return false;
    }
    return store(c);
  };
  // The bytes read ahead first, then the stream.
  bool done = false;
  while (!done && n < text_room && ahead_pos_ < ahead_.size())
    done = take(static_cast<unsigned char>(ahead_[ahead_pos_++]));
  if (!done && n < text_room) {
    ahead_.clear();
    ahead_pos_ = 0;
    // The stream, the passed-over line feed kept in a local:
    // the stores into the buffer would make the compiler read the object's
    // state back at every byte. Only this thread reads the input: the stream
    // is not locked for every byte.
    bool skip_lf = lf_pending_;
    lf_pending_ = false;
    while (n < text_room) {
#if defined(__GLIBC__)
      // The plain bytes that the stream holds in its buffer go over in one
      // copy; a line end, a NUL, a CR and a buffer to refill take the path
      // below, byte by byte.
      if (!skip_lf) {
        const char* from = in->_IO_read_ptr;
        const size_t held = in->_IO_read_end > from ? static_cast<size_t>(in->_IO_read_end - from) : 0;
        const size_t run = PlainRun(from, held < text_room - n ? held : text_room - n);
        if (run > 0) {
          std::memcpy(buffer + n, from, run);
          n += run;
          in->_IO_read_ptr += run;
          if (n == text_room) break;
        }
      }
#endif
      const int c = getc_unlocked(in);
      if (c == EOF) {
        piece.input_ended = true;
        break;
      }
      if (skip_lf) {
        skip_lf = false;
        if (c == '\n') continue;
      }
      if (store(c)) break;
    }
    // The input ended before any byte came: a CR still waits for its line feed.
    if (skip_lf) lf_pending_ = true;
  }
  if (n == text_room && !piece.line_ended && !piece.input_ended) {
    // The piece is full: the next byte tells whether the line ends here, a
    // word ends here, or a word goes on past the piece.
    const int c = Next(in);
    if (c == EOF) {
      piece.input_ended = true;
    } else if (c == '\0' || IsBlank(static_cast<char>(c))) {
      store(c);
    } else {
      // The word going on past the piece begins at start; the piece ends
      // before it when a word stands before its blanks, else the word is
      // cut at the end of the piece.
      size_t start = n;
      while (start > 0 && !IsBlank(buffer[start - 1])) --start;
      size_t before = start;
      while (before > 0 && IsBlank(buffer[before - 1])) --before;
      const size_t cut = start > 0 && before > 0 ? start : n;
      Unread(buffer + cut, n - cut, static_cast<char>(c));
      n = cut;
    }
  }
  if (n > 0) buffer[n] = '\0';
  piece.length = n;
  line_open_ = n > 0 && !piece.line_ended && !piece.input_ended;
  return piece;
}

}  // namespace engine
