/*
 * Carries every answer's text, voices, pauses, typed replies and log failures to the console, and
 * keeps each action's answer log. ConsoleAnswerIo hands each request to standard streams, the
 * platform layer or its RunContext, and flushes standard output before anything that waits. All
 * answer text reaches AnswerIo::Print through PrintPiece, which fills the one "%s" of a format
 * itself. AnswerLog points g_output_file at its own stream while it lives and puts back the outer
 * value when it is destroyed, so one log may live inside another. ReadReply passes ReadLine's line
 * through TakeReplyWord into g_reply_buffer.
 */
#include "rules/answers/answer_output.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "kernel/utils.h"
#include "platform/console.h"
#include "platform/opener.h"
#include "platform/paths.h"
#include "rules/driver/run_context.h"

std::FILE* g_output_file = nullptr;
char g_reply_buffer[10] = {};
std::time_t g_start_time = std::time(nullptr);

namespace qx::rules {

namespace {

// The six characters that isspace accepts in the C locale, tested directly so that the current
// locale cannot change the result.
bool IsBlank(int ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

}  // namespace

void ConsoleAnswerIo::Print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

void ConsoleAnswerIo::PlayVoice(const char* file) {
  std::fflush(stdout);
  platform::OpenWithPlayer(file);  // a missing player or file is not an error of the answer
}

// Runs of the whole program in tests set QX_NO_PAUSE, so that the pauses
// after the answers do not wait (as QX_FIXED_TIME fixes the clock).
void ConsoleAnswerIo::Pause(int ms) {
  std::fflush(stdout);
  const char* no_pause = platform::GetEnvironment("QX_NO_PAUSE");
  // A variable that is set but empty still pauses. A zero or negative ms does not sleep, but
  // output is still flushed.
  if (no_pause != nullptr && *no_pause != '\0') return;
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool ConsoleAnswerIo::ReadLine(char* out, std::size_t size) {
  std::fflush(stdout);
  if (context_.line_source != nullptr) return context_.line_source->ReadReplyLine(out, size);
  return ReadLineFrom(stdin, out, size);
}

std::time_t ConsoleAnswerIo::Now() { return std::time(nullptr); }

void ConsoleAnswerIo::WaitKey() {
  std::fflush(stdout);
  // A key that begins the next question is kept for it.
  platform::WaitKeyKeepingText(context_.key_wait_keeps_text);
}

void ConsoleAnswerIo::LogFailed(LogStep step, const char* name, int error) {
  context_.log_failures.Note(step, name, error);
}

void LogFailures::Note(LogStep step, const char* name, int error) {
  if (name == nullptr) name = "";
  // Names are compared as text, so a file reports only its first failure, whatever the step. A
  // null name is kept as the empty name.
  if (std::find(names_.begin(), names_.end(), name) != names_.end()) return;
  names_.emplace_back(name);
  // After what the answers printed so far, as it happened.
  std::fflush(stdout);
  const char* doing = step == LogStep::kOpening ? "opening" : "writing";
  std::fprintf(stderr, "Error %d %s file %s\n", error != 0 ? error : EIO, doing, name);
}

bool ReadLineFrom(std::FILE* in, char* out, std::size_t size) {
  if (in == nullptr || out == nullptr || size == 0) return false;
  // The first character is read on its own so that end of input before any byte returns false and
  // leaves out untouched, while an empty line ("\n") still returns true.
  int ch = std::fgetc(in);
  if (ch == EOF) return false;
  std::size_t n = 0;
  for (; ch != EOF; ch = std::fgetc(in)) {
    // n + 1 < size keeps room for the NUL. With size 4 and "hello\n", out holds "hel" and the loop
    // reads on through "lo\n" and drops it.
    if (n + 1 < size) out[n++] = static_cast<char>(ch);
    if (ch == '\n') break;
  }
  out[n] = '\0';
  return true;
}

void TakeReplyWord(const char* line, char (&reply)[10]) {
  std::size_t n = 0;
  if (line != nullptr) {
    while (*line != '\0' && IsBlank(static_cast<unsigned char>(*line))) ++line;
    // sizeof reply is 10, so at most 9 characters are copied. For example, "  yes please\n" gives
    // "yes".
    while (line[n] != '\0' && !IsBlank(static_cast<unsigned char>(line[n])) && n + 1 < sizeof reply) {
      reply[n] = line[n];
      ++n;
    }
  }
  reply[n] = '\0';
}

void PrintPiece(AnswerIo& io, std::string_view text) { io.Print(text); }

void PrintPiece(AnswerIo& io, std::string_view format, std::string_view arg) {
  std::string out;
  out.reserve(format.size() + arg.size());
  bool filled = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A '%' in the last position is copied as it is. Only the first "%s" is filled, and any later
    // "%s" or other conversion is copied literally. For example, "50%% of %s %s" with "x" prints
    // "50% of x %s".
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (format[i + 1] == 's' && !filled) {
        out.append(arg);
        filled = true;
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  io.Print(out);
}

void PrintPiece(AnswerIo& io, std::string_view format, const in_word& w) {
  PrintPiece(io, format, WordText(w));
}

void PlayVoice(AnswerIo& io, const Voice& voice) {
  io.PlayVoice(voice.file);
  io.Pause(voice.pause_ms);
}

void BeginSentenceAnswers(AnswerIo& io) { io.unknown_word_voice_played = false; }

void PlayUnknownWordVoice(AnswerIo& io) {
  if (io.unknown_word_voice_played) return;
  io.unknown_word_voice_played = true;
  PlayVoice(io, voices::kUnknownWord);
}

void PauseSilently(AnswerIo& io, int ms) { io.Pause(ms); }

// g_output_file is cleared so that until this log opens its own stream, nothing writes into an
// enclosing log's stream through it.
AnswerLog::AnswerLog(AnswerIo& io, const char* path) : io_(io), path_(path), outer_(g_output_file) {
  g_output_file = nullptr;
  // What opening the log here would find: a file that cannot be made (an
  // unwritable directory), or a directory in its place.
  if (!platform::PathExists(path)) {
    // The file is created and closed at once, so it exists even when the action appends nothing.
    if (std::FILE* made = std::fopen(path, "a+")) {
      std::fclose(made);
    } else {
      Failed(LogStep::kOpening);
    }
  } else if (platform::IsDirectory(path)) {
    // No call failed here to set errno, so EISDIR is set to give the report its error number.
    errno = EISDIR;
    Failed(LogStep::kOpening);
  }
}

AnswerLog::~AnswerLog() {
  if (file_ != nullptr) {
    // The lines are written here, when the buffer goes out, unless they
    // filled it before; a line written through g_output_file is covered too.
    if (qx::CloseLosesWrites(file_)) Failed(LogStep::kWriting);
  }
  // Restored after the close, so an enclosing log gets its stream back only once this one is
  // finished.
  g_output_file = outer_;
}

void AnswerLog::Append(const char* line) {
  if (line == nullptr) return;
  // opened_ is set before the open, so a failed open is not retried; every later Append then drops
  // its line.
  if (!opened_) {
    opened_ = true;
    file_ = std::fopen(path_, "a+");
    g_output_file = file_;
    if (file_ == nullptr) Failed(LogStep::kOpening);
  }
  // The line is passed as an argument to "%s", never as the format, so a '%' in it is written as
  // it is.
  if (file_ != nullptr && std::fprintf(file_, "%s", line) < 0) Failed(LogStep::kWriting);
}

void AnswerLog::Failed(LogStep step) {
  // errno is read when Failed runs, so each caller calls it right after the call that failed.
  if (failed_) return;
  failed_ = true;
  io_.LogFailed(step, path_, errno);
}

void ReadReply(AnswerIo& io, std::string_view prompt) {
  io.Print(prompt);
  // Room for a console line: the word is found after any leading blanks.
  char line[2049];
  // A line longer than 2048 bytes is cut before the word is taken. When ReadLine returns false,
  // g_reply_buffer keeps its old reply.
  if (io.ReadLine(line, sizeof line)) TakeReplyWord(line, g_reply_buffer);
}

void PrintFollowUpLine(AnswerIo& io, const in_word& last_word) {
  PrintPiece(io, "If you have another question or comment about ");
  PrintPiece(io, "%s, \n", last_word);
  PrintPiece(io, "I will answer it later, if you ask me.\n");
}

bool FormatClock(std::time_t t, char (&out)[32]) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return false;
  // The range check keeps kDays and kMonths from being indexed out of bounds.
  if (local.tm_wday < 0 || local.tm_wday > 6 || local.tm_mon < 0 || local.tm_mon > 11) return false;
  // The layout matches asctime's: "%3d" pads the day, so "Jun" and 1 give "Jun  1". The 25
  // characters of the example and the NUL fit in 32, and a result that would be cut returns false.
  int n = std::snprintf(out, sizeof out, "%s %s%3d %02d:%02d:%02d %d\n", kDays[local.tm_wday],
                        kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                        1900 + local.tm_year);
  return n > 0 && static_cast<std::size_t>(n) < sizeof out;
}

void PrintClock(AnswerIo& io) {
  char text[32];
  if (FormatClock(io.Now(), text)) io.Print(text);
}

bool ClassBitsAre(const in_word* w, int word, int lo, int hi, unsigned value) {
  // An out-of-range word index or bit range makes the test false instead of reading outside the
  // record.
  if (w == nullptr || word < 0 || word > 10 || lo < 0 || hi > 31 || lo > hi) return false;
  unsigned width = static_cast<unsigned>(hi - lo + 1);
  // A width of 32 is handled apart because shifting 1u by 32 is undefined. With lo 4 and hi 6, the
  // mask is 7; a value above the mask can never match.
  std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
  return ((w->egram.w[word] >> lo) & mask) == value;
}

}  // namespace qx::rules
