// Writing: a finished sentence is echoed, laid out and written (only with
// the layout setting; otherwise its text is only prepared), and every text
// the engine writes goes through WriteText, to the output file when there
// is one, else to standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/text_util.h"
#include "kernel/codepage.h"
#include "kernel/translit.h"

namespace {

// Russian letters to Latin ones; the text can grow to twice its length.
std::string ToLatin(const char* text) {
  std::vector<char> latin(2 * std::strlen(text) + 1);
  strlatx(text, latin.data(), latin.size());
  return latin.data();
}

}  // namespace

short CEngine::WriteSentence(short /*mode*/, short with_end, const char* end_text, short line_count) {
  if (line_count > line_rows_allocated - 1) line_count = static_cast<short>(line_rows_allocated - 1);
  EchoSource(with_end, line_count);
  if (settings->output_format) {
    if (output_overflow.empty()) {
      line_count = RealignOutput(output_text, end_text, line_count);
    } else {
      std::string whole = std::string(output_text) + output_overflow;
      line_count = RealignOutput(whole.data(), end_text, line_count);
    }
  }
  output_overflow.clear();
  WriteOutputText(end_text, line_count);
  return 2;
}

void CEngine::EchoSource(short with_end, short line_count) {
  if (!settings->source_echo || line_table == nullptr) return;
  WriteText("\n");
  for (short i = 0; i < line_count; ++i) {
    if (line_table[i].text == nullptr) continue;
    std::string text(line_table[i].text);
    ConvertOutput(text.c_str(), text.data());
    WriteText(text.c_str());
  }
  if (with_end && std::strcmp(sentence_end_text, "\n") != 0) {
    std::string end(sentence_end_text);
    ConvertOutput(end.c_str(), end.data());
    WriteText(end.c_str());
  }
  WriteText("\n");
}

void CEngine::WriteOutputText(const char* end_text, short line_count) {
  const ENGINE_SETTINGS& s = *settings;
  if (s.output_format && line_count > 0) {
    output_text[0] = '\0';
    for (short i = 0; i < line_count; ++i) {
      const char* row = line_table[i].text;
      if (row == nullptr) continue;
      std::string text = s.latin_output ? ToLatin(row) : std::string(row);
      ConvertOutputTarget(text.c_str(), text.data());
      WriteText(text.c_str());
    }
    if (!layout_rest.empty()) {
      std::string text = s.latin_output ? ToLatin(layout_rest.c_str()) : layout_rest;
      layout_rest.clear();
      ConvertOutputTarget(text.c_str(), text.data());
      WriteText(text.c_str());
    }
    return;
  }
  // Without the layout the text is only prepared: the first line's prefix,
  // the sentence and its end, in the output code page.
  std::string text;
  if (line_table != nullptr && line_table[0].text != nullptr) {
    size_t prefix = static_cast<size_t>(line_table[0].current);
    text.assign(line_table[0].text, strnlen(line_table[0].text, prefix));
  }
  text += output_text;
  text += end_text[0] == ' ' ? end_text + 1 : end_text;
  if (s.latin_output) text = ToLatin(text.c_str());
  engine::CopyText(output_text, kTextBufferSize, text.c_str());
  ConvertOutputTarget(output_text, output_text);
}

short CEngine::PutText(const char* text) {
  std::string converted = settings->latin_output ? ToLatin(text) : std::string(text);
  ConvertOutput(converted.c_str(), converted.data());
  return WriteText(converted.c_str());
}

short CEngine::PutMessageText(const char* text) {
  if (OutputTextsInUtf8()) return WriteText(ConsoleText(text).c_str());
  std::string converted = settings->latin_output ? ToLatin(text) : std::string(text);
  ConvertMessageOutput(converted.c_str(), converted.data());
  return WriteText(converted.c_str());
}

short CEngine::PutTextAnsi(const char* text) {
  const short code_page = settings->output_code_page;
  std::string converted(text);
  if (settings->latin_output) {
    strruansitooem(converted.c_str(), converted.data());
    converted = ToLatin(converted.c_str());
    // Latin letters read the same in ANSI and KOI8-R.
    if (code_page == 1) strruoemtoansi(converted.c_str(), converted.data());
    if (code_page == 3) stroemtokoi8(converted.c_str(), converted.data());
  } else if (code_page == 0) {
    strruansitooem(converted.c_str(), converted.data());
  } else if (code_page == 2) {
    // Mac: by way of the internal code, with the tables of code page 0.
    strruansitooem(converted.c_str(), converted.data());
    strruoemtomac(converted.c_str(), converted.data());
  } else if (code_page == 3) {
    stransitokoi8(converted.c_str(), converted.data());
  }
  return WriteText(converted.c_str());
}

short CEngine::WriteText(const char* text) {
  if (settings->echo_output && !stdout_is_tty) std::fprintf(stderr, "%s", text);
  if (output_to_file) return WriteToOutputFile(text);
  if (std::fputs(text, stdout) == EOF) NoteWriteError(g_engine_keywords[kKeyConsole]);
  return 1;
}

short CEngine::WriteToOutputFile(const char* text) {
  if (text[0] == '\0' || output_file == nullptr) return 0;
  if (std::fputs(text, output_file) == EOF) {
    NoteWriteError(output_file == stdout ? g_engine_keywords[kKeyConsole] : output_file_name.c_str());
  }
  settings->run_counters.writes = qx::CountedUp(settings->run_counters.writes, 1);
  return 1;
}

void CEngine::NoteWriteError(const char* name) {
  if (write_error != 0) return;
  // A stream may have failed in an earlier write whose error number is gone.
  write_error = errno != 0 ? errno : EIO;
  write_error_name = name;
}

bool CEngine::ReportWriteError() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) NoteWriteError(g_engine_keywords[kKeyConsole]);
  if (write_error == 0) return false;
  std::fprintf(stderr, "Error %d writing file %s\n", write_error, write_error_name.c_str());
  return true;
}
