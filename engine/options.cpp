// Options from the command line, from option files and from option lines of
// the input; plain arguments that name the input and output files.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/option_cutter.h"
#include "engine/option_values.h"
#include "engine/text_util.h"
#include "kernel/dic_system.h"
#include "platform/paths.h"

using engine::CopyText;

namespace {

constexpr char kOptionPrefixes[] = "-/";
constexpr char kListDelimiters[] = ";, \t)";
constexpr char kWordDelimiters[] = " \t";

// Reads one line of an option file into line (size bytes) without its line
// end: LF, CR LF or a lone CR. A last line without a line end counts; the
// rest of an over-long line is skipped, not taken as a line of its own.
// False at the end of the file.
bool ReadOptionLine(FILE* file, char* line, size_t size) {
  size_t n = 0;
  bool any = false;
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
      break;
    }
    if (n + 1 < size) line[n++] = static_cast<char>(c);
  }
  line[n] = '\0';
  return any;
}

}  // namespace

bool IsProjectFailure(short status) {
  return status == kProjectCannotOpen || status == kProjectNoMemory || status == kProjectBadFile ||
         status == kProjectWrongVersion;
}

void ReportProject(const char* name, short status, int error) {
  std::fflush(stdout);
  switch (status) {
    case kProjectCannotOpen:
      std::fprintf(stderr, "Error %d opening project file %s\n", error, name);
      break;
    case kProjectBadFile:
      std::fprintf(stderr, "File %s is not a project file\n", name);
      break;
    case kProjectWrongVersion:
      std::fprintf(stderr, "File %s is a project file of another version\n", name);
      break;
    default:
      std::fputs("No memory\n", stderr);
      break;
  }
}

bool IsBareAt(const char* name) { return name != nullptr && name[0] == '@' && name[1] == '\0'; }

namespace {

// Whether a command-line argument begins the options: a word that begins
// with '-' or '/', except a lone '-' (a file name that means the console)
// and a path that begins with '/'.
bool IsOptionArgument(const char* arg) {
  if (arg[0] != '-' && arg[0] != '/') return false;
  if (arg[0] == '-' && arg[1] == '\0') return false;
  return !IsPathWord(arg);
}

bool IsEndOfOptions(const char* arg) { return std::strcmp(arg, "--") == 0; }

}  // namespace

short CEngine::ApplyCommandLine() {
  // The command line keeps the size of the joined option text it was made
  // for: one that does not fit is refused whole, since cut it would lose its
  // last options and file names without a word.
  size_t length = 0;
  for (int i = 1; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
    length += (i > 1 ? 1 : 0) + std::strlen(argv[i]);
  }
  if (length >= kCommandLineSize) {
    std::fprintf(stderr, "Command line too long: %zu characters, at most %zu\n", length,
                 kCommandLineSize - 1);
    return kOptionBadValue;
  }
  int i = 1;
  // Each argument before the first option is one file name, blanks and all:
  // joined with the rest and cut at blanks, "my in.txt" would name the files
  // my and in.txt.
  for (; i < argc && argv[i] != nullptr && !IsOptionArgument(argv[i]); ++i) {
    short result = TakeName(argv[i], false);
    if (result != 0) return result;
  }
  // From the first option on, the arguments are joined with blanks and cut
  // into options: an option's text runs to the next option. A lone "--"
  // ends the options, and each argument after it is a file name, whatever
  // it begins with.
  std::string options;
  for (; i < argc && argv[i] != nullptr && !IsEndOfOptions(argv[i]); ++i) {
    if (!options.empty()) options += ' ';
    options += argv[i];
  }
  short result = ApplyOptionText(options.c_str());
  for (++i; result == 0 && i < argc && argv[i] != nullptr; ++i) result = TakeName(argv[i], true);
  return result;
}

short CEngine::ApplyOptionText(const char* text) {
  if (text == nullptr) return 0;
  std::string copy(text);
  if (!copy.empty() && copy.back() == '\n') copy.pop_back();
  if (!copy.empty() && copy.back() == '\r') copy.pop_back();
  if (copy.empty()) return 0;
  OptionCutter cutter;
  char option[kOptionSize];
  for (const char* at = cutter.Next(copy.c_str(), kOptionPrefixes, option, sizeof(option)); at != nullptr;
       at = cutter.Next(nullptr, kOptionPrefixes, option, sizeof(option))) {
    short result = SetOption(option);
    if (result != 0) return result;
  }
  return 0;
}

short CEngine::ApplyInputOptionText(const char* text) {
  short saved = input_options_only;
  input_options_only = 1;
  short result = ApplyOptionText(text);
  input_options_only = saved;
  return result;
}

short CEngine::SetOption(const char* text) {
  if (text == nullptr) return 0;
  bool prefixed = (text[0] == '-' || text[0] == '/') && !IsPathWord(text);
  if (!prefixed) return PlainArgument(text, false);
  if (text[1] == '\0') return LonePrefix(text);
  // A lone prefix before plain words ("- out.txt"): a lone '-' stands in the
  // place of a file name and means the console, and the words after it are
  // names like any others. (Read as an option of the letter ' ', the words
  // were lost, so a named output file was never written.) A lone '/' is
  // refused here as it is alone.
  if (engine::IsWhite(static_cast<unsigned char>(text[1]))) {
    if (text[0] == '/') return kOptionBadValue;
    return PlainArgument(text, false);
  }
  // A lone "--" ends the options: the words after it are file names. (Read
  // as an option of the letter '-', which no row lists, they were lost.)
  if (text[0] == '-' && text[1] == '-' &&
      (text[2] == '\0' || engine::IsWhite(static_cast<unsigned char>(text[2]))))
    return PlainArgument(text + 2, true);
  return OptionLetter(engine::Upper(text[1]), text);
}

short CEngine::LonePrefix(const char* text) {
  if (text[0] == '/' || input_options_only) return kOptionBadValue;
  if (!input_from_file) {
    CopyText(settings->input_path, "-");
    input_from_file = 1;
    return 0;
  }
  if (!output_to_file) {
    CopyText(settings->output_path, "-");
    output_to_file = 1;
    return 0;
  }
  return RefuseExtraName(text);
}

short CEngine::TakeInputName(const char* name, bool from_option) {
  // A second input name would silently replace the first.
  if (input_from_file) return RefuseExtraName(name);
  SetNameValue(settings->input_path, sizeof(settings->input_path), name);
  input_from_file = 1;
  if (from_option && name[0] == '-') return 0;
  // A project that cannot be loaded ends start-up like a bad argument: its
  // file must not be read as input text.
  const bool project = HasProjectExtension(settings->input_path);
  short status = LoadProject(settings->input_path);
  option_status = status;
  if (status != 0) {
    ReportProject(settings->input_path, status, project_error);
    return status;
  }
  // The names a project stores are file names like those given: a bare '@'
  // among them names no file.
  if (project && (IsBareAt(settings->input_path) || IsBareAt(settings->output_path)))
    return RefuseFileName("", ENOENT);
  dic_count = 0;
  topic_count = 0;
  if (from_option) dic_list_given = 1;
  return 0;
}

short CEngine::TakeOutputName(const char* name) {
  // A bare '@' names no file: taken, it would make a file called '@'.
  if (IsBareAt(name)) return RefuseFileName("", ENOENT);
  // A second output name would silently replace the first, and the file
  // first named would be left unwritten.
  if (output_to_file) return RefuseExtraName(name);
  SetNameValue(settings->output_path, sizeof(settings->output_path), name);
  output_to_file = 1;
  return 0;
}

short CEngine::TakeName(const char* name, bool after_options) {
  if (input_options_only) return kOptionBadValue;
  // After "--" a name that begins with '-' is a file of that name: "./" in
  // front keeps it from meaning the console. A lone '-' still means it.
  std::string literal;
  if (after_options && name[0] == '-' && name[1] != '\0') {
    literal = std::string("./") + name;
    name = literal.c_str();
  }
  // A name that begins with '-' is the console, as a lone '-' is: the input,
  // else the output.
  if (name[0] == '-') return LonePrefix("-");
  // The names after the input name are output names, whatever they begin
  // with; before it, '@', '#' and '+' mark an option file, the not-words
  // file and the prefix file, except after "--", where every word is a file.
  if (input_from_file) return TakeOutputName(name);
  if (!after_options) {
    if (name[0] == '@') return ReadOptionFile(name + 1);
    if (name[0] == '#') {
      SetNameValue(not_words_path, kPathSize, name + 1);
      return 0;
    }
    if (name[0] == '+') {
      SetNameValue(prefix_file_path, kPathSize, name + 1);
      return 0;
    }
  } else if (IsBareAt(name)) {
    return RefuseFileName("", ENOENT);
  }
  return TakeInputName(name, false);
}

short CEngine::PlainArgument(const char* text, bool after_options) {
  if (input_options_only) return kOptionBadValue;
  CStrLex words(kWordDelimiters);
  char first[kOptionSize];
  char second[kOptionSize];
  char third[kOptionSize];
  if (words.First(text, first, sizeof(first)) == nullptr) return 0;
  bool has_second = words.Next(second, sizeof(second)) != nullptr;
  bool has_third = has_second && words.Next(third, sizeof(third)) != nullptr;
  // A name that is exactly '@' is a bare '@', which names no file: taken as
  // the output name it would write a file called '@' and leave the output
  // that was meant alone. It is refused before anything of the argument is
  // applied.
  if ((input_from_file && IsBareAt(first)) || (has_second && IsBareAt(second)))
    return RefuseFileName("", ENOENT);
  // The words name the input and the output file, or the output file alone
  // once an input name has been given. A further name has no file to name:
  // it is refused, not passed over, so a file the user named as output is
  // never silently left unwritten.
  if (has_third) return RefuseExtraName(third);
  if (input_from_file && has_second) return RefuseExtraName(second);
  short result = TakeName(first, after_options);
  if (result == 0 && has_second) result = TakeOutputName(second);
  return result;
}

short CEngine::RefuseExtraName(const char* name) {
  std::fflush(stdout);
  std::fprintf(stderr, "Too many file names: %s\n", name);
  option_status = kOptionTooManyNames;
  return kOptionTooManyNames;
}

short CEngine::RefuseFileName(const char* name, int error) {
  std::fflush(stdout);
  std::fprintf(stderr, "Error %d opening file %s\n", error, name);
  option_status = kOptionFileUnreadable;
  return kOptionFileUnreadable;
}

short CEngine::ReadOptionFile(const char* name) {
  if (name == nullptr) name = "";
  // Option files may name option files; past a fixed depth they are ignored.
  // A bare '@' is refused at any depth: it names no file to leave unread.
  if (option_file_depth >= kMaxOptionFileDepth && name[0] != '\0') return 0;
  // A file is read only when it is a regular file (a FIFO would block, a
  // device never end, a directory hold no lines), only when it is not
  // already being read further up its own chain (same device and inode,
  // however named), and only while the run has read fewer than
  // kMaxOptionFiles of them: files that name each other or fan out to each
  // other would otherwise be read over and over. Each refusal ends the
  // start-up like a file that cannot be opened.
  FILE* file = nullptr;
  platform::FileId id;
  if (name[0] == '\0') {
    // A bare '@' names no file, which is no file that can be opened.
    errno = ENOENT;
  } else if (option_files_read >= kMaxOptionFiles) {
    errno = ELOOP;
  } else if ((file = platform::OpenRegularFile(name, "r")) != nullptr) {
    platform::RegularFileId(file, &id);
    for (const platform::FileId& open : option_file_chain) {
      if (open == id) {
        std::fclose(file);
        file = nullptr;
        errno = ELOOP;
        break;
      }
    }
  }
  if (file == nullptr) return RefuseFileName(name, errno);
  ++option_files_read;
  ++option_file_depth;
  option_file_chain.push_back(id);
  char line[kOptionFileLineSize];
  short result = 0;
  while (result == 0 && ReadOptionLine(file, line, sizeof(line))) {
    if (line[0] == '*') continue;
    // Other faults of a line are passed over; an option file that names
    // one that cannot be opened, or a file name that has no place left,
    // ends the start-up.
    short line_result = SetOption(line);
    if (line_result == kOptionFileUnreadable || line_result == kOptionTooManyNames) result = line_result;
  }
  option_file_chain.pop_back();
  --option_file_depth;
  std::fclose(file);
  return result;
}

short CEngine::SetDictionaryListOption(const char* selector, const char* list) {
  DIC_LIST_ENTRY* entries = g_current_dic_list;
  if (entries == nullptr || selector == nullptr || list == nullptr) return 0;
  bool single = selector[0] >= '0' && selector[0] <= '9';
  int index;
  if (single) {
    index = selector[0] - '0';
  } else {
    if (dic_count == 0) {
      for (int i = 0; i < kDicListUsable; ++i) {
        if (entries[i].name == nullptr) continue;
        dic_unload(dic_system, entries[i].name, 0);
        std::free(entries[i].name);
        entries[i].name = nullptr;
      }
    }
    index = dic_count;
  }
  CStrLex words(kListDelimiters);
  char word[kOptionSize];
  for (const char* at = words.First(list, word, sizeof(word)); at != nullptr && index < kDicListUsable;
       at = words.Next(word, sizeof(word))) {
    DIC_LIST_ENTRY& entry = entries[index];
    if (entry.name != nullptr) {
      dic_unload(dic_system, entry.name, 0);
      std::free(entry.name);
      entry.name = nullptr;
    }
    char* colon = std::strrchr(word, ':');
    entry.mode = 0;
    if (colon != nullptr) {
      entry.mode = static_cast<uint8_t>(std::atoi(colon + 1));
      *colon = '\0';
    }
    entry.name = strdup(word);
    if (single) break;
    std::free(entries[index + 1].name);
    entries[index + 1].name = nullptr;
    ++dic_count;
    index = dic_count;
  }
  // The list is the one given, also when it filled every entry (its first
  // ten names are loaded) or named none; only the result tells that names
  // were left over.
  dic_list_given = 1;
  return index >= kDicListUsable ? 0 : 1;
}

short CEngine::SetTopicList(const char* text, TOPIC_ENTRY* list) {
  if (text == nullptr) return 0;
  if (list == nullptr) {
    list = settings->topic_lists[0];
    topic_list2 = settings->topic_lists[2][0].name;
  }
  if (text[0] == '\0') {
    list[0].name[0] = '\0';
    return 0;
  }
  if (topic_count == 0) {
    for (int i = 0; i < kTopicEntries - 1; ++i) list[i].name[0] = '\0';
  }
  CStrLex words(kListDelimiters);
  char word[kOptionSize];
  for (const char* at = words.First(text, word, sizeof(word));
       at != nullptr && topic_count < kTopicEntries - 1; at = words.Next(word, sizeof(word))) {
    TOPIC_ENTRY& entry = list[topic_count];
    std::memset(entry.name, 0, sizeof(entry.name));
    std::memcpy(entry.name, word, strnlen(word, sizeof(entry.name)));  // a fixed field, no NUL
    entry.zero = 0;
    ++topic_count;
  }
  return 1;
}

char* CEngine::FormatDictionaryListOption(char* buffer, size_t size) {
  const DIC_LIST_ENTRY* entries = g_current_dic_list;
  for (int i = 0; entries != nullptr && i < kDicListUsable && entries[i].name != nullptr; ++i) {
    char part[kPathSize + 32];
    if (i == 0) {
      char pair[5];
      std::memcpy(pair, settings->language_pair, 4);
      pair[4] = '\0';
      std::snprintf(part, sizeof(part), "\n-C%s %s:%d", pair, entries[i].name, entries[i].mode);
    } else {
      std::snprintf(part, sizeof(part), ";%s:%d", entries[i].name, entries[i].mode);
    }
    engine::AppendText(buffer, size, part);
  }
  return buffer;
}
