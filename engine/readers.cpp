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

// Ends the line at its last non-blank character followed by one '\n'; a
// text without a final line feed keeps its last character. Returns the new
// length.
short TrimLine(char* text, size_t n) {
  size_t i = n;
  while (i >= 2 && engine::IsWhite(static_cast<unsigned char>(text[i - 2]))) {
    text[i - 2] = '\n';
    --i;
  }
  text[i] = '\0';
  return static_cast<short>(i);
}

// Reads one console line of at most size - 1 bytes, through its line end.
// A line ends at a line feed; with cr_ends (standard input is no terminal)
// also at a CR alone or a CR LF, as in an input file. A CR is stored as the
// line's '\n', and lf_pending then tells the next read to pass over a line
// feed that comes first: the second half of that CR LF, however the two
// bytes were split between reads. Nothing waits for the byte after a CR, so
// a line that a peer ends with a CR alone is answered at once. NUL bytes
// become blanks, so nothing after them is lost. Returns the number of bytes
// stored, 0 at the end of input.
size_t ReadConsoleLine(char* buffer, size_t size, bool cr_ends, bool& lf_pending) {
  size_t n = 0;
  int c;
  while (n + 1 < size && (c = std::fgetc(stdin)) != EOF) {
    if (lf_pending) {
      lf_pending = false;
      if (c == '\n') continue;
    }
    if (c == '\r' && cr_ends) {
      buffer[n++] = '\n';
      lf_pending = true;
      break;
    }
    buffer[n++] = c == '\0' ? ' ' : static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[n] = '\0';
  return n;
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
  if (limit > static_cast<int>(kTextBufferSize) || limit < 2) limit = static_cast<int>(kTextBufferSize);
  return static_cast<size_t>(limit);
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
  ENGINE_SETTINGS& s = *settings;
  std::fflush(stdout);
  // Not line_buffer: the line that asked the question may still be in use.
  char piece[kTextBufferSize];
  const bool cr_ends = CrEndsConsoleLine();
  bool first = true;
  for (;;) {
    size_t n = ReadConsoleLine(piece, ConsoleReadLimit(s), cr_ends, console_lf_pending);
    if (n == 0) return !first;
    s.run_counters.lines = qx::CountedUp(s.run_counters.lines, 1);
    AppendToInputLog(piece, context.log_failures);
    const bool ended = piece[n - 1] == '\n';
    s.run_counters.chars = qx::CountedUp(s.run_counters.chars, TrimLine(piece, n));
    if (first && out != nullptr && size > 0) engine::CopyText(out, size, piece);
    first = false;
    if (ended) return true;
  }
}

short CEngine::ReadConsole() {
  ENGINE_SETTINGS& s = *settings;
  end_of_input = 0;
  console_lf_pending = false;
  const bool cr_ends = CrEndsConsoleLine();
  ReplyLines replies(*this);
  for (;;) {
    // A longer line than one read takes arrives in several reads. A run
    // whose output is lost reads no further.
    if (std::fflush(stdout) != 0) NoteWriteError(g_engine_keywords[kKeyConsole]);
    if (write_error != 0) return 0;
    size_t n = ReadConsoleLine(line_buffer, ConsoleReadLimit(s), cr_ends, console_lf_pending);
    if (n == 0) return 0;
    s.run_counters.lines = qx::CountedUp(s.run_counters.lines, 1);
    AppendToInputLog(line_buffer, context.log_failures);
    short length = TrimLine(line_buffer, n);
    s.run_counters.chars = qx::CountedUp(s.run_counters.chars, length);
    ConvertInput(line_buffer, line_buffer);
    HandleLine(line_buffer, length, 0);
  }
}

short CEngine::ReadInputFile(short mode) {
  ENGINE_SETTINGS& s = *settings;
  end_of_input = 0;
  FILE* f = input_file;
  if (f == nullptr) return 0;
  console_lf_pending = false;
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

  // A line keeps room for the added '\n' and the NUL; a longer file line is
  // handed on in pieces, each as a line of its own.
  const size_t max_text = kTextBufferSize - 3;
  // A run whose output is lost reads no further.
  while (!end_of_input && write_error == 0) {
    int c = std::fgetc(f);
    if (c == EOF) return 0;
    std::ungetc(c, f);
    size_t m = 0;
    for (;;) {
      // Only this thread reads the input: the stream is not locked for
      // every character.
      c = getc_unlocked(f);
      if (c == EOF) {
        end_of_input = 1;
        if (m == 0) return 0;
        line_buffer[m++] = '\r';
        break;
      }
      if (c == '\0') c = ' ';
      line_buffer[m++] = static_cast<char>(c);
      if (c == '\r') {
        int d = std::fgetc(f);
        if (d != '\n' && d != EOF) std::ungetc(d, f);
        break;
      }
      if (c == '\n' || m >= max_text) break;
    }
    line_buffer[m++] = '\n';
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
    line_buffer[m - 1] = '\n';
    short length = TrimLine(line_buffer, m);
    s.run_counters.chars = qx::CountedUp(s.run_counters.chars, length);
    ConvertInput(line_buffer, line_buffer);
    HandleLine(line_buffer, length, mode);
  }
  return 0;
}
