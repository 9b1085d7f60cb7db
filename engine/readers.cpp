// The two input readers: console lines and the lines of an input file.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/text_util.h"
#include "kernel/utils.h"
#include "platform/console.h"
#include "rules/answers/answer_output.h"

namespace {

constexpr char kInputLog[] = "input.txt";

// Ends the text at its last non-blank character followed by one '\n' when
// white space (its line end included) follows that character; a text that
// ends in another character (a piece of a longer line that cuts a word, or
// the last line of the input without a line end) keeps it. Returns the new
// length.
short TrimLine(char* text, size_t n) {
  size_t i = n;
  while (i > 0 && engine::IsWhite(static_cast<unsigned char>(text[i - 1]))) --i;
  if (i < n) text[i++] = '\n';
  text[i] = '\0';
  return static_cast<short>(i);
}

// Whether a CR ends a console line: on standard input that is no terminal.
// At a terminal the line discipline ends lines with '\n', and a CR typed
// into a line stays a character of it.
bool CrEndsConsoleLine() {
  const int fd = fileno(stdin);
  return fd < 0 || !platform::IsTerminal(fd);
}

// A log that cannot be opened (an unwritable directory, a directory in its
// place) and a write that fails (a full disk), found when the line is
// written or when the stream is closed and the line goes out, are noted in
// failures; the line is not logged, and the run goes on.
void AppendToInputLog(const char* line, qx::rules::LogFailures& failures) {
  FILE* log = std::fopen(kInputLog, "a+");
  if (log == nullptr) {
    failures.Note(qx::rules::LogStep::kOpening, kInputLog, errno);
    return;
  }
  errno = 0;
  const bool failed = std::fputs(line, log) == EOF;
  const int error = errno;
  // A failed line keeps its own error; else the close's tells what was lost.
  if (qx::CloseLosesWrites(log))
    failures.Note(qx::rules::LogStep::kWriting, kInputLog, failed ? error : errno);
}

// The bytes of one console read: at most the maximum line length, and never
// more than the line buffer.
size_t ConsoleReadLimit(const ENGINE_SETTINGS& s) {
  int limit = s.max_line_length;
  if (limit > static_cast<int>(kTextBufferSize) || limit < 3) limit = static_cast<int>(kTextBufferSize);
  return static_cast<size_t>(limit);
}

// Reads the next piece of a console line into buffer (kTextBufferSize
// bytes), counts it and appends it to the input log as read, then trims it.
// Returns false at the end of input.
bool ReadConsolePiece(CEngine& engine, char* buffer, short& length) {
  ENGINE_SETTINGS& s = *engine.settings;
  const engine::LinePieces::Piece piece =
      engine.console_pieces.Read(stdin, buffer, ConsoleReadLimit(s), CrEndsConsoleLine());
  if (piece.length == 0) return false;
  s.run_counters.lines = qx::CountedUp(s.run_counters.lines, 1);
  AppendToInputLog(buffer, engine.context.log_failures);
  length = TrimLine(buffer, piece.length);
  s.run_counters.chars = qx::CountedUp(s.run_counters.chars, length);
  return true;
}

// While a reader runs, the answers read their typed replies through the
// engine's console reader.
class ReplyLines : public qx::rules::ConsoleLineSource {
 public:
  explicit ReplyLines(CEngine& engine) : engine_(engine), outer_(engine.context.line_source) {
    engine.context.line_source = this;
  }
  ~ReplyLines() override { engine_.context.line_source = outer_; }
  ReplyLines(const ReplyLines&) = delete;
  ReplyLines& operator=(const ReplyLines&) = delete;
  bool ReadReplyLine(char* out, size_t size) override { return engine_.ReadReplyLine(out, size); }

 private:
  CEngine& engine_;
  qx::rules::ConsoleLineSource* outer_;
};

}  // namespace

bool CEngine::ReadReplyLine(char* out, size_t size) {
  std::fflush(stdout);
  // Not line_buffer: the line that asked the question may still be in use.
  char piece[kTextBufferSize];
  short length = 0;
  // The reply is the next whole line. The rest of a longer line that asked
  // the question is still that line's text: it is read now and handed on
  // after the question, as the console reader would have.
  while (console_pieces.line_open()) {
    if (!ReadConsolePiece(*this, piece, length)) break;
    held_console_pieces.emplace_back(piece, static_cast<size_t>(length));
  }
  // The first piece holds the reply; the rest of a longer reply line is read
  // (and logged) too, so it never reaches the next question.
  bool first = true;
  do {
    if (!ReadConsolePiece(*this, piece, length)) return !first;
    if (first && out != nullptr && size > 0) engine::CopyText(out, size, piece);
    first = false;
  } while (console_pieces.line_open());
  return true;
}

short CEngine::ReadConsole() {
  end_of_input = 0;
  console_pieces.Reset();
  held_console_pieces.clear();
  ReplyLines replies(*this);
  for (;;) {
    // A longer line than one read takes arrives in several reads. A run
    // whose output is lost reads no further.
    if (std::fflush(stdout) != 0) NoteWriteError(g_engine_keywords[kKeyConsole]);
    if (write_error != 0) return 0;
    short length = 0;
    if (!held_console_pieces.empty()) {
      const std::string& held = held_console_pieces.front();
      engine::CopyText(line_buffer, kTextBufferSize, held.c_str());
      length = static_cast<short>(held.size());
      held_console_pieces.pop_front();
      // The held pieces are the rest of one line: the last one ends it.
      line_goes_on = !held_console_pieces.empty();
    } else if (!ReadConsolePiece(*this, line_buffer, length)) {
      return 0;
    } else {
      line_goes_on = console_pieces.line_open();
    }
    ConvertInput(line_buffer, line_buffer);
    HandleLine(line_buffer, length, 0);
    line_goes_on = false;
  }
}

short CEngine::ReadInputFile(short mode) {
  ENGINE_SETTINGS& s = *settings;
  end_of_input = 0;
  FILE* f = input_file;
  if (f == nullptr) return 0;
  console_pieces.Reset();
  held_console_pieces.clear();
  ReplyLines replies(*this);

  long start = 0;
  if (s.start_offset >= 0) {
    start = s.start_offset;
  } else if (s.start_line != 0) {
    std::fseek(f, 0, SEEK_SET);
    int32_t skip = s.start_line > 0 ? s.start_line : 0;
    s.run_counters.lines = skip;
    for (int32_t i = 0; i < skip; ++i) {
      int c;
      while ((c = std::fgetc(f)) != EOF && c != '\n' && c != '\r') {
      }
      if (c == EOF) {
        end_of_input = 1;
        return 0;
      }
      if (c == '\r') {
        int d = std::fgetc(f);
        if (d != '\n' && d != EOF) std::ungetc(d, f);
      }
    }
    start = std::ftell(f) + (s.start_column > 0 ? s.start_column : 0);
  } else {
    start = s.start_column > 0 ? s.start_column : 0;
  }
  std::fseek(f, start, SEEK_SET);

  // A piece keeps room for a '\n' added after it and the NUL; a longer file
  // line is handed on in pieces, each as a line of its own.
  engine::LinePieces pieces;
  // A run whose output is lost reads no further.
  while (!end_of_input && write_error == 0) {
    const engine::LinePieces::Piece piece = pieces.Read(f, line_buffer, kTextBufferSize - 1, true);
    if (piece.length == 0) return 0;
    if (piece.input_ended) end_of_input = 1;
    size_t m = piece.length;
    // Every piece is handed on as a line: it ends with a '\n'.
    if (line_buffer[m - 1] != '\n') line_buffer[m++] = '\n';
    line_buffer[m] = '\0';
    s.run_counters.lines = qx::CountedUp(s.run_counters.lines, 1);
    if (s.start_line != 0 && s.end_line != 0 && s.run_counters.lines > s.end_line) {
      if (s.end_column > 0 && static_cast<size_t>(s.end_column) < m - 1) {
        line_buffer[s.end_column] = '\n';
        line_buffer[s.end_column + 1] = '\0';
        m = static_cast<size_t>(s.end_column) + 1;
      }
      end_of_input = 1;
    }
    short length = TrimLine(line_buffer, m);
    s.run_counters.chars = qx::CountedUp(s.run_counters.chars, length);
    ConvertInput(line_buffer, line_buffer);
    line_goes_on = pieces.line_open() && !end_of_input;
    HandleLine(line_buffer, length, mode);
    line_goes_on = false;
  }
  return 0;
}
