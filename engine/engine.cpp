// The engine's life cycle: construction, Init and Open at start-up, Close,
// Term and deletion at the end.
#include "engine/engine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "engine/default_names.h"
#include "engine/option_values.h"
#include "engine/text_util.h"
#include "kernel/findbuffer.h"
#include "kernel/listfile.h"
#include "kernel/utils.h"
#include "platform/console.h"
#include "platform/paths.h"
#include "rules/driver/sentence_rules.h"
#include "translation/de_en_engine.h"

using engine::CopyText;
using engine::EqualsNoCase;

namespace {

// The engine lexer's delimiters: blank, TAB, FF, VT, LF.
constexpr char kEngineDelimiters[] = " \t\f\v\n";

// Names that mean the console, also after an input or output name was
// given: "*.*", "CON" in any case, a name that begins with '-' or holds a
// wildcard. (An empty name means the console only when none was given.)
bool IsConsoleName(const char* name) {
  return std::strcmp(name, g_engine_keywords[kKeyAnyFile]) == 0 ||
         EqualsNoCase(name, g_engine_keywords[kKeyConsole]) || name[0] == '-' ||
         std::strpbrk(name, "*?") != nullptr;
}

// Puts a directory, ending in '/', into a field of size bytes. A directory
// that does not fit is reported and not taken: cut, or replaced by another,
// it would silently send every file of the run elsewhere.
bool SetDirectory(char* field, size_t size, const std::string& dir, const char* source) {
  const bool separator = !dir.empty() && dir.back() != '/';
  if (dir.size() + (separator ? 1 : 0) >= size) {
    std::fflush(stdout);
    std::fprintf(stderr, "Directory of %s too long: %zu characters, at most %zu\n", source, dir.size(),
                 size - 2);
    return false;
  }
  CopyText(field, size, dir.c_str());
  platform::EnsureTrailingSeparator(field, size);
  return true;
}

}  // namespace

CEngine::CEngine(int count, char** vector)
    : argc(count),
      argv(vector),
      program_arg(count > 0 && vector != nullptr ? vector[0] : nullptr),
      self(this),
      lexer(nullptr) {
  settings = &settings_block;
  std::memset(&settings_block, 0, sizeof(settings_block));
  run_context = &context;
}

CEngine::~CEngine() {
  if (!closed_) Close();
  if (!start_directory_.empty()) platform::ChangeDirectory(start_directory_.c_str());
}

short CEngine::Init(short a1, short kind, short a3, short a4, short a5, short a6, short, short, short, short,
                    short, short, short a13) {
  ClearSettings();
  ENGINE_SETTINGS& s = *settings;
  s.mode_188 = a1;
  s.engine_kind = kind;
  s.mode_196 = a3;
  s.mode_198 = a4;
  if (a5 != 0 || a6 != 0) SetLanguages(a5, a6);
  if (!Open(program_arg)) return -1;
  handle = SetQXEngine(this, s.engine_kind);
  if (handle == -1) return -1;
  s.run_mode = 0;
  s.mode_258 = 0;
  s.mode_260 = 0;
  s.mode_202 = a13;
  return handle;
}

short CEngine::Open(const char* program) {
  ENGINE_SETTINGS& s = *settings;
  closed_ = false;
  prefix_list = nullptr;
  not_words = changes = nullptr;
  input_file = output_file = unknown_log = unknown_log2 = nullptr;
  end_of_input = stdout_is_tty = input_from_file = output_to_file = 0;
  file_start_offset = 0;
  option_status = project_status = 0;
  project_record = nullptr;
  for (int i = 0; i < 2; ++i) {
    label_tables[i] = nullptr;
    label_counts[i] = 0;
  }
  for (int i = 0; i < 5; ++i) {
    new_word_lists[i] = nullptr;
    new_word_capacity[i] = new_word_count[i] = new_word_extra[i] = 0;
  }
  block_seen = marker_flag = no_translate = transliterate_block = tokenizer_state = 0;
  unknown_flag = continuation = line_count = sentence_lines = 0;
  CopyText(project_name, "Common");
  project_name2[0] = '\0';
  std::memcpy(project_pair, s.language_pair, 4);
  project_pair[4] = '\0';
  lexer.SetPic(kEngineDelimiters);
  initque(&word_queue);
  initque(&token_queue);

  SetDefaults();
  messages_utf8 = platform::LocaleUsesUtf8();
  if (!SetStartupPaths(program)) {
    option_status = 2;  // reported: no "No memory" after it
    return 0;
  }
  if (!CreateDictionaries(1)) return 0;
  if (!OpenKernel()) {
    // The finder's prefix list, the first data file start-up reads: one
    // that cannot be opened is named, not taken for a lack of memory.
    if (g_de_en_engine != nullptr && g_de_en_engine->prefix_status == kListCannotOpen) {
      std::fflush(stdout);
      std::fprintf(stderr, "Error %d opening file %s\n", g_de_en_engine->prefix_error,
                   g_de_en_engine->prefix_path.c_str());
      option_status = kOptionFileUnreadable;
    }
    DestroyDictionaries();
    return 0;
  }

  // A project named inside an option file leaves its failed status here
  // although the option file itself is accepted: keep it, so its file is
  // not read as input text.
  short command_line = ApplyCommandLine();
  if (command_line != 0) option_status = command_line;
  // An option file that cannot be opened, a file name that has no place
  // left and a project that cannot be loaded have written their own line,
  // which names the file: the help page would tell nothing about it.
  if (option_status == kOptionFileUnreadable || option_status == kOptionTooManyNames ||
      IsProjectFailure(option_status))
    return 0;
  if (option_status != 0) {
    console_hook();
    std::string help = std::string(s.program_dir) + g_default_names[kNameHelpPage];
    ShowHelpFile(help.c_str());
    std::fflush(stdout);
    std::fputs("Bad argument\n", stderr);
    return 0;
  }
  if (g_help_requested) {
    console_hook();
    std::string help = std::string(s.program_dir) + g_default_names[kNameHelpPage];
    ShowHelpFile(help.c_str());
    return 1;
  }
  if (s.project_path[0] == '\0') {
    std::string project = std::string(s.start_dir) + g_default_names[kNameProject];
    CopyText(s.project_path, project.c_str());
  }

  if (s.engine_kind == 2) {
    prefix_list_store_.reset(new (std::nothrow) CListFile(0));
    prefix_list = prefix_list_store_.get();
    LoadDefaultDictionaries(nullptr);
    LoadWordBuffer(not_words, not_words_path);
    LoadWordBuffer(changes, s.changes_file);
    CheckFileNames(1);
    ResetLines();
  }

  // Output: a file unless the name means the console. A leading '>' is
  // dropped; a second one asks for appending.
  char* out = s.output_path;
  if (out[0] == '>') {
    std::memmove(out, out + 1, std::strlen(out));
    if (out[0] == '>') {
      s.output_mode = 'A';
      std::memmove(out, out + 1, std::strlen(out));
    }
    output_to_file = 1;
  }
  if ((output_to_file || out[0] != '\0') && !IsConsoleName(out)) {
    // A project file is read as one, never written into: the run's text
    // appended to it would leave it no project.
    if (HasProjectExtension(out)) {
      std::fflush(stdout);
      std::fprintf(stderr, "File %s is a project file\n", out);
      option_status = kOptionOutputIsProject;
      return 0;
    }
    output_to_file = 1;
    s.write_output = 1;
    s.output_to_file_saved = 1;
  } else {
    stdout_is_tty = platform::IsTerminal(1) ? 1 : 0;
    output_file = stdout;
    output_to_file = 0;
  }

  char* in = s.input_path;
  if (in[0] == '<') std::memmove(in, in + 1, std::strlen(in));
  input_from_file = ((input_from_file || in[0] != '\0') && !IsConsoleName(in)) ? 1 : 0;
  return option_status == 0 ? 1 : 0;
}

short CEngine::CheckFileNames(short on) {
  if (!on) return 1;
  ENGINE_SETTINGS& s = *settings;
  if (s.input_path[0] == '-' || HasWildCards(s.input_path)) CopyText(s.input_path, "CON");
  if (s.output_path[0] == '-' || HasWildCards(s.output_path)) CopyText(s.output_path, "CON");
  return 1;
}

short CEngine::SetStartupPaths(const char* program) {
  ENGINE_SETTINGS& s = *settings;
  std::string cwd = platform::CurrentDirectory();
  if (start_directory_.empty()) start_directory_ = cwd;
  // A working directory too long for the field leaves it empty: names are
  // then taken relative to the working directory.
  if (cwd.size() < sizeof(s.start_dir)) CopyText(s.start_dir, cwd.c_str());
  platform::EnsureTrailingSeparator(s.start_dir, sizeof(s.start_dir));
  CopyText(s.temp_dir, s.start_dir);

  const char* bin_name = g_default_names[kNameBinVariable];
  const char* bin = platform::GetEnvironment(bin_name);
  std::string program_dir = bin != nullptr       ? std::string(bin)
                            : program != nullptr ? platform::ProgramDirectory(program)
                                                 : std::string(s.start_dir);
  if (!SetDirectory(s.program_dir, sizeof(s.program_dir), program_dir,
                    bin != nullptr ? bin_name : "the program"))
    return 0;

  const char* lib_name = g_default_names[kNameLibVariable];
  const char* lib = platform::GetEnvironment(lib_name);
  if (!SetDirectory(s.library_dir, sizeof(s.library_dir), lib != nullptr ? lib : s.program_dir, lib_name))
    return 0;

  const char* tmp_name = g_default_names[kNameTmpVariable];
  const char* tmp = platform::GetEnvironment(tmp_name);
  if (tmp != nullptr && !SetDirectory(s.temp_dir, sizeof(s.temp_dir), tmp, tmp_name)) return 0;

  std::string help = std::string(s.program_dir) +
                     g_default_names[s.help_language == 1 ? kNameHelpRussian : kNameHelpEnglish];
  CopyText(s.help_file, help.c_str());
  if (s.project_path[0] == '\0') {
    std::string project = std::string(s.program_dir) + g_default_names[kNameProject];
    CopyText(s.project_path, project.c_str());
  }
  return 1;
}

short CEngine::OpenKernel() {
  if (!qx_comm_init_kernel(this)) return 0;
  // The parser's sentence rules are the rule tables and their actions, which
  // the run context holds.
  g_de_en_engine = new (std::nothrow) CDeEnEngine();
  if (g_de_en_engine == nullptr) return 0;
  g_de_en_engine->run_context = &context;
  if (!g_de_en_engine->OpenEngine(this)) return 0;

  sentence_text = AllocText(kTextBufferSize);
  output_text = AllocText(kTextBufferSize);
  line_buffer = AllocText(kTextBufferSize);
  prev_line_prefix = AllocText(kPrefixBufferSize);
  sentence_end_text = AllocText(kPrefixBufferSize);
  line_prefix = AllocText(kTextBufferSize);
  // The line table is made for the largest sizes the options accept, so
  // options read later (the command line, projects, option lines in the
  // input) can never make it too small.
  line_rows_allocated = kMaxLines + 1;
  line_row_size_allocated = kDefaultMaxLineLength;
  rest_of_line = AllocText(static_cast<size_t>(line_row_size_allocated));
  line_table_store_.reset(new (std::nothrow) LINE_ITEM[static_cast<size_t>(line_rows_allocated)]());
  line_table = line_table_store_.get();
  line_texts =
      AllocText(static_cast<size_t>(line_rows_allocated) * static_cast<size_t>(line_row_size_allocated));
  if (sentence_text == nullptr || output_text == nullptr || line_buffer == nullptr ||
      prev_line_prefix == nullptr || sentence_end_text == nullptr || line_prefix == nullptr ||
      rest_of_line == nullptr || line_table == nullptr || line_texts == nullptr) {
    return 0;
  }
  if (settings->use_labels && !ResetLabelTable(0)) return 0;
  return CreateWordBuffers();
}

char* CEngine::AllocText(size_t size) {
  for (std::unique_ptr<char[]>& slot : text_buffers_) {
    if (slot != nullptr) continue;
    slot.reset(new (std::nothrow) char[size]());
    return slot.get();
  }
  return nullptr;  // more buffers than the engine keeps
}

void CEngine::FreeKernelBuffers() {
  char** buffers[] = {&sentence_text,     &output_text, &line_buffer,  &prev_line_prefix,
                      &sentence_end_text, &line_prefix, &rest_of_line, &line_texts};
  for (char** b : buffers) *b = nullptr;
  for (std::unique_ptr<char[]>& slot : text_buffers_) slot.reset();
  line_table = nullptr;
  line_table_store_.reset();
  line_rows_allocated = line_row_size_allocated = 0;
  sentence_end_pos = nullptr;
}

void CEngine::CloseKernel() {
  if (g_de_en_engine != nullptr) {
    g_de_en_engine->CloseEngine();
    delete g_de_en_engine;
    g_de_en_engine = nullptr;
  }
  qx_comm_free_kernel();
  FreeKernelBuffers();
  FreeLabelTables();
  CloseUnknownLogs();
  DeleteWordBuffers();
}

void CEngine::Close() {
  closed_ = true;
  // Streams a run left open (it ends early when the input file is missing);
  // the standard streams stay open.
  for (FILE** f : {&input_file, &output_file}) {
    if (*f != nullptr && *f != stdin && *f != stdout && *f != stderr) std::fclose(*f);
    *f = nullptr;
  }
  DestroyDictionaries();
  dic_system = nullptr;
  // The record's buffer slots never hold live addresses (pointers are kept
  // beside the record), so there is nothing of theirs to free.
  settings->owned_buffers[0] = settings->owned_buffers[1] = 0;
  CloseKernel();
  prefix_list = nullptr;
  prefix_list_store_.reset();
}

short CEngine::Term() {
  Close();
  FreeEngineHandler(handle);
  handle = -1;
  return 0;
}

void console_hook() {}
