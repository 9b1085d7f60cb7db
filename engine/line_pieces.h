// Input lines read in pieces that fit a buffer. A line longer than the
// buffer is handed on in several pieces, each of which the line handler
// takes as a line of its own; a piece ends after the last blank that fits,
// so a word is cut only when it is longer than a whole piece.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace engine {

class LinePieces {
 public:
  // What one read stored.
  struct Piece {
    size_t length = 0;         // bytes stored; 0 when the input had ended
                               // (the buffer is left as it was)
    bool line_ended = false;   // the piece holds the end of its line
    bool input_ended = false;  // the input ended during this read
  };

  // Reads the next piece of the current line from `in` into buffer: at most
  // size - 1 bytes and a NUL, of which the last is always kept for the line
  // end, so that a line of size - 2 bytes and its end comes in one piece and
  // its end never arrives as an empty line of its own. A line ends at a line
  // feed, and with cr_ends also at a CR alone or a CR LF; the end is stored
  // as one '\n'. After a CR the next read passes over a line feed that comes
  // first, the second half of that CR LF; nothing waits for the byte after
  // a CR, so a line ended by a CR alone is handed on at once. A NUL byte is
  // stored as a blank, so nothing after it is lost. The end of the input
  // ends the line without storing anything. When the line goes on past the
  // buffer, the piece ends after its last blank that follows a word, and the
  // bytes after that blank begin the next piece; without such a blank the
  // piece is full and the word in it is cut. The byte after a full piece is
  // read to tell: a blank there is stored in the room kept for the line end.
  // size must be at least 3; a smaller buffer is left as it was.
  Piece Read(std::FILE* in, char* buffer, size_t size, bool cr_ends);

  // Whether the last piece read left its line unfinished: the line's next
  // piece is still to be read.
  bool line_open() const { return line_open_; }

  // Forgets what was read ahead: a new reading starts.
  void Reset();

 private:
  // The next byte: what was read ahead first, then the stream.
  int Next(std::FILE* in);
  // Puts bytes (and then the byte c) back in front of what is read next.
  void Unread(const char* bytes, size_t n, char c);

  std::string ahead_;  // bytes read past the last piece, not handed on yet
  size_t ahead_pos_ = 0;
  bool lf_pending_ = false;  // the last line ended at a CR
  bool line_open_ = false;
};

}  // namespace engine
