// Input lines in pieces: line ends, NUL bytes, and lines longer than the
// buffer, which are handed on in pieces that end after a blank; no byte is
// lost, and only a word longer than a whole piece is cut.
#include "engine/line_pieces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Read {
  std::string text;
  bool line_ended;
};

// Every piece of input, read with buffers of size bytes.
std::vector<Read> Pieces(const std::string& input, size_t size, bool cr_ends = true) {
  std::vector<Read> pieces;
  std::string copy = input;
  std::FILE* in = fmemopen(copy.data(), copy.size(), "rb");
  if (in == nullptr) return pieces;
  engine::LinePieces reader;
  std::vector<char> buffer(size, '#');
  for (;;) {
    const engine::LinePieces::Piece piece = reader.Read(in, buffer.data(), size, cr_ends);
    if (piece.length == 0) break;
    EXPECT_LT(piece.length, size);
    EXPECT_EQ(std::string(buffer.data()), std::string(buffer.data(), piece.length));
    EXPECT_EQ(reader.line_open(), !piece.line_ended && !piece.input_ended);
    pieces.push_back({std::string(buffer.data(), piece.length), piece.line_ended});
  }
  std::fclose(in);
  return pieces;
}

std::string Joined(const std::vector<Read>& pieces) {
  std::string text;
  for (const Read& piece : pieces) text += piece.text + "|";
  return text;
}

TEST(LinePieces, LineEndsNulBytesAndPiecesThatEndAfterABlank) {
  struct Case {
    const char* name;
    std::string input;
    size_t size;
    const char* pieces;  // each followed by '|'
  } cases[] = {
      {"line ends", "one\ntwo\r\nthree\rfour", 80, "one\n|two\n|three\n|four|"},
      {"a CR LF split by a full piece", std::string("abcdef\r\nx\n"), 8, "abcdef\n|x\n|"},
      {"NUL bytes become blanks", std::string("a\0b\n", 4), 80, "a b\n|"},
      {"a line and its end fill the buffer", "abcdef\nx\n", 8, "abcdef\n|x\n|"},
      {"a piece ends after its last blank", "aaa bbb ccc dd\n", 8, "aaa |bbb |ccc dd\n|"},
      {"a blank after a full piece ends it", "abcdef ghi\n", 8, "abcdef |ghi\n|"},
      {"blanks after a full piece", "abcdef   ghi\n", 8, "abcdef |  ghi\n|"},
      {"a word longer than a piece is cut", "abcdefghij kl\n", 8, "abcdef|ghij |kl\n|"},
      {"blanks before a long word are no piece of their own", "  abcdefgh\n", 8, "  abcd|efgh\n|"},
      {"the last byte without a line end", "the letter X", 6, "the |lett|er X|"},
      {"a tab is a blank", "ab\tcdefg\n", 8, "ab\t|cdefg\n|"},
      // Long runs of plain bytes go over in blocks; what ends a run lies
      // inside a block, at its first byte, or past the piece.
      {"a NUL and a CR inside long runs", std::string("abcdefghijklmnopqrst\0uvwxyz0123456789\rnext\n", 43),
       80, "abcdefghijklmnopqrst uvwxyz0123456789\n|next\n|"},
      {"a line end at the first byte of a block", "0123456789abcdef\n0123456789abcdef\r\n", 80,
       "0123456789abcdef\n|0123456789abcdef\n|"},
      {"a long run cut by the piece", "0123456789abcdefghijklmnopqrstuv\n", 20,
       "0123456789abcdefgh|ijklmnopqrstuv\n|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Joined(Pieces(c.input, c.size)), c.pieces) << c.name;
  }
  // At a terminal a CR is no line end: it stays in the line.
  EXPECT_EQ(Joined(Pieces("a\rb\n", 80, false)), "a\rb\n|");
}

// Texts of words of many lengths with blanks, tabs and line ends of every
// kind between them, read with buffers of many sizes: the pieces give back
// every byte in order, each line end is the end of a piece, and a piece
// that leaves its line unfinished ends after a blank that follows a word,
// unless it is full and holds no such blank (a word longer than a piece).
TEST(LinePieces, NoByteIsLostAndOnlyAWordLongerThanAPieceIsCut) {
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int text = 0; text < 40; ++text) {
    std::string input, expected;
    for (int w = 0; w < 120; ++w) {
      const std::string word(1 + next(14), static_cast<char>('a' + next(26)));
      input += word;
      expected += word;
      switch (next(12)) {
        case 0:
          input += "\n";
          expected += "\n";
          break;
        case 1:
          input += "\r\n";
          expected += "\n";
          break;
        case 2:
          input += "\r";
          expected += "\n";
          break;
        case 3:
          input += " \t ";
          expected += " \t ";
          break;
        default:
          input += " ";
          expected += " ";
      }
    }
    for (size_t size = 3; size <= 24; ++size) {
      const std::vector<Read> pieces = Pieces(input, size);
      std::string joined;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i].text;
        joined += piece;
        ASSERT_EQ(pieces[i].line_ended, piece.back() == '\n') << piece;
        if (pieces[i].line_ended || i + 1 == pieces.size()) continue;
        const bool ends_after_blank = piece.back() == ' ' || piece.back() == '\t';
        const size_t word_start = piece.find_first_not_of(" \t");
        const size_t word_end = piece.find_last_not_of(" \t");
        // Open pieces end after a blank that follows a word (only a run of
        // blanks longer than a piece makes a piece of blanks), or are full
        // and cut a word that no blank after a word leaves room for.
        if (ends_after_blank) {
          EXPECT_TRUE(word_start != std::string::npos || piece.size() >= size - 2)
              << "[" << piece << "] size " << size;
        } else {
          EXPECT_EQ(piece.size(), size - 2) << "[" << piece << "] size " << size;
          EXPECT_GE(piece.find_first_of(" \t", word_start), word_end)
              << "a word cut after a blank: [" << piece << "] size " << size;
        }
      }
      ASSERT_EQ(joined, expected) << "size " << size;
    }
  }
}

}  // namespace
