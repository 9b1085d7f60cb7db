// The run: output file, banner, the input loop and the end of the run.
#include <cerrno>
#include <cstdio>
#include <utility>

#include "engine/clock.h"
#include "engine/engine.h"
#include "kernel/listfile.h"
#include "kernel/utils.h"
#include "platform/console.h"
#include "platform/paths.h"

using qx::rules::LogStep;

namespace {

bool IsStandardStream(FILE* f) { return f == stdin || f == stdout || f == stderr; }

// Closes a stream the engine opened; the standard streams stay open.
void CloseStream(FILE*& f) {
  if (f != nullptr && !IsStandardStream(f)) std::fclose(f);
  f = nullptr;
}

void ReportOpenError(const char* path) {
  int error = errno;
  std::fflush(stdout);
  std::fprintf(stderr, "Error %d opening file %s\n", error, path);
}

}  // namespace

short CEngine::Run(short /*unused*/, const char* in_path, const char* out_path) {
  ENGINE_SETTINGS& s = *settings;
  s.run_mode = 2;
  BindPointers();
  // The input file is opened before the output file, so that a run whose
  // input cannot be read, or whose output file is its input, writes no
  // file. Without an output file the banner goes to standard output first,
  // before a missing input is reported.
  bool input_open = false;
  if (input_from_file && output_to_file) {
    if (OpenInputFile(in_path) == -1) return -1;
    input_open = true;
  }
  if (output_to_file && OpenOutputFile(out_path) == -1) return -1;
  if (prefix_list != nullptr) prefix_list->Load(prefix_file_path, s.library_dir);
  ShowBanner(in_path, out_path);
  // At a terminal whose typed lines are the input, the banner's prompt went
  // to the output file: without a word the program would seem to hang.
  if (output_to_file && !input_from_file && s.show_banner && !s.silent && platform::IsTerminal(0)) {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "Reading the console until the end of input (Ctrl-D); the banner and the statistics go to "
                 "%s\n",
                 out_path);
  }
  if (input_from_file && !input_open && OpenInputFile(in_path) == -1) return -1;
  if (s.log_unknown) OpenUnknownLogs();
  short result;
  // A key typed at the wait after a sentence begins the next console line;
  // the lines of a file leave it to the wait.
  context.key_wait_keeps_text = input_from_file == 0;
  result = input_from_file ? ReadInputFile(0) : ReadConsole();
  EndRun(in_path, out_path);
  // A log that could not be opened or written, and a dictionary that did
  // not load, were reported when it happened; they fail the run too.
  if (ReportWriteError() || context.log_failures.any() || dictionary_failed) return -1;
  return result;
}

void CEngine::EndRun(const char* in_path, const char* out_path) {
  ENGINE_SETTINGS& s = *settings;
  if (line_count > 0) {
    short count = line_count;
    TranslateLines(0, count, '\n');
    const char* final_text = (s.silent || (s.run_mode == 4 && end_of_input)) ? "" : "\n";
    WriteSentence(0, 0, final_text, count);
    line_count = 0;
  }
  if (s.run_mode == 3 && s.silent) return;
  s.elapsed_time = static_cast<double>(engine::Now() - s.start_time);
  // Two values of the record that every finished run leaves behind (stored
  // records carry them).
  s.reserved_5570 = 0.0f;
  s.reserved_5574 = 1.875f;
  if (!s.article_text_off) ShowStatistics(in_path, out_path);
  if (s.input_kind != 'B') CloseStream(input_file);
  CloseUnknownLogs();
  // What the output file still buffers is written here: its flush and its
  // close can fail as any write can (a full disk).
  if (output_file != nullptr && !IsStandardStream(output_file)) {
    errno = 0;
    if (std::fflush(output_file) != 0 || std::ferror(output_file) != 0)
      NoteWriteError(output_file_name.c_str());
    errno = 0;
    if (std::fclose(output_file) != 0) NoteWriteError(output_file_name.c_str());
  }
  output_file = nullptr;
  if (s.run_mode == 2) s.write_output = s.output_to_file_saved;
  output_to_file = 0;
  input_from_file = 0;
  if (s.beep) beep();
}

short CEngine::OpenOutputFile(const char* path) {
  output_file_name = path;
  // An output file that is the open input file (the same file under any
  // name) is refused before it is emptied or written: the run would destroy
  // its own input or read its own output without end.
  bool is_input = false;
  output_file = platform::OpenOutputStream(path, settings->output_mode != 'N', input_file, &is_input);
  if (is_input) {
    std::fflush(stdout);
    std::fprintf(stderr, "Output file %s is the input file %s\n", path, input_file_name.c_str());
    return -1;
  }
  if (output_file == nullptr) {
    ReportOpenError(path);
    return -1;
  }
  return 0;
}

short CEngine::OpenInputFile(const char* path) {
  settings->input_kind = 'F';
  input_file_name = path;
  // A directory opens as a stream that reads nothing; it is no input file.
  if (platform::IsDirectory(path)) {
    errno = EISDIR;
    ReportOpenError(path);
    return -1;
  }
  input_file = std::fopen(path, "rb");
  if (input_file == nullptr) {
    ReportOpenError(path);
    return -1;
  }
  return 0;
}

// A log that cannot be opened is noted as a log failure: the run goes on
// without it.
short CEngine::OpenUnknownLogs() {
  CloseUnknownLogs();
  for (const auto& [log, name] : UnknownLogs()) {
    *log = std::fopen(name, "a+");
    if (*log == nullptr) context.log_failures.Note(LogStep::kOpening, name, errno);
  }
  return unknown_log != nullptr && unknown_log2 != nullptr ? 0 : -1;
}

// What a log still buffers goes out when it is closed, and can fail there
// as any write can; a failure is noted as the writers note theirs.
void CEngine::CloseUnknownLogs() {
  for (const auto& [log, name] : UnknownLogs()) {
    if (*log == nullptr) continue;
    if (!IsStandardStream(*log) && qx::CloseLosesWrites(*log))
      context.log_failures.Note(LogStep::kWriting, name, errno);
    *log = nullptr;
  }
}

std::array<std::pair<FILE**, const char*>, 2> CEngine::UnknownLogs() {
  return {{{&unknown_log, settings->unknown_log_file}, {&unknown_log2, settings->unknown_log_file2}}};
}

void CEngine::LogUnknownWord(const char* word) {
  errno = 0;
  if (unknown_log != nullptr && std::fprintf(unknown_log, "%s*\n", word) < 0)
    context.log_failures.Note(LogStep::kWriting, settings->unknown_log_file, errno);
}

void CEngine::LogUnknownWord2(const char* word, char code) {
  errno = 0;
  if (unknown_log2 != nullptr && std::fprintf(unknown_log2, "%s*%c\n", word, code) < 0)
    context.log_failures.Note(LogStep::kWriting, settings->unknown_log_file2, errno);
}
