// Project files: loading one given as the input name, and the writer of
// the format.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/engine_texts.h"
#include "engine/text_util.h"
#include "kernel/charclass.h"
#include "kernel/dic_system.h"
#include "kernel/findbuffer.h"
#include "kernel/utils.h"
#include "platform/paths.h"

using engine::CopyText;
using engine::EqualsNoCase;

namespace {

constexpr size_t kPairLetters = 4;

// The directory part of a path (up to and with its last separator) and its
// file-name part.
std::string DirectoryPart(const std::string& path) {
  return path.substr(0, static_cast<size_t>(GetFileName(path.c_str()) - path.c_str()));
}
std::string FileNamePart(const std::string& path) { return GetFileName(path.c_str()); }

// Upper-cases the file-name part of a path. The directories keep their
// case: on this system they are names that differ by case.
void UpperFileName(char* path) { stroemupr(GetFileName(path)); }

// Reads a whole file of at most limit bytes. 195 when it cannot be opened or
// read, with the error number in *error: only a regular file is read, so a
// directory, a device or a FIFO (which would hold the open until a writer
// came) is refused at once. 202 when it is larger than limit, 196 when there
// is no memory for it.
short ReadWholeFile(const char* name, size_t limit, std::unique_ptr<uint8_t[]>* data, size_t* size,
                    int* error) {
  FILE* file = platform::OpenRegularFile(name, "rb");
  if (file == nullptr) {
    *error = errno;
    return kProjectCannotOpen;
  }
  struct stat status {};
  if (fstat(fileno(file), &status) != 0) {
    *error = errno;
    std::fclose(file);
    return kProjectCannotOpen;
  }
  if (static_cast<unsigned long long>(status.st_size) > limit) {
    std::fclose(file);
    return kProjectBadFile;
  }
  size_t n = static_cast<size_t>(status.st_size);
  data->reset(new (std::nothrow) uint8_t[n + 1]);
  if (*data == nullptr) {
    std::fclose(file);
    return kProjectNoMemory;
  }
  *size = std::fread(data->get(), 1, n, file);
  bool failed = std::ferror(file) != 0;
  if (failed) *error = errno;
  std::fclose(file);
  return failed ? kProjectCannotOpen : kProjectDone;
}

bool WriteAll(FILE* file, const void* data, size_t size) { return std::fwrite(data, 1, size, file) == size; }

}  // namespace

bool HasProjectExtension(const char* name) {
  const char* ext = GetExt(name);
  return ext != nullptr && EqualsNoCase(ext + 1, g_engine_keywords[kKeyProjectExt]);
}

short CEngine::LoadProject(const char* name) {
  if (name == nullptr || !HasProjectExtension(name)) return 0;
  CopyText(settings->project_path, name);
  short status = ReadProjectFile(settings->project_path);
  if (status != kProjectDone) return status;
  LoadDictionaryList(g_current_dic_list, 1);
  dic_list_given = 1;
  if (not_words != nullptr && qx_misc_not_empty_file(not_words_path) >= 0) not_words->Load(not_words_path);
  if (changes != nullptr && qx_misc_not_empty_file(settings->changes_file) >= 0) {
    changes->Load(settings->changes_file);
  }
  return kProjectDone;
}

short CEngine::ReloadProject() {
  char name[kSettingsPathSize];
  CopyText(name, settings->project_path);
  return LoadProject(name);
}

short CEngine::ReadProjectFile(const char* name) {
  project_status = kProjectDone;
  project_error = 0;
  if (name == nullptr) return project_status = kProjectCannotOpen;
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;
  short status = ReadWholeFile(name, kProjectMaxFileSize, &data, &size, &project_error);
  if (status != kProjectDone) return project_status = status;
  return ReadProjectData(data.get(), size, name);
}

short CEngine::ReadProjectData(const uint8_t* data, size_t size, const char* name) {
  project_status = kProjectDone;
  // A name without any '.' takes the header alone.
  const bool with_record = name == nullptr || std::strchr(name, '.') != nullptr;
  std::unique_ptr<PROJECT_CONTENTS> project(new (std::nothrow) PROJECT_CONTENTS);
  if (project == nullptr) return project_status = kProjectNoMemory;
  short status = ParseProjectFile(data, size, with_record, project.get());
  // A refused file changes nothing.
  if (status != kProjectDone) return project_status = status;

  project_header = project->header;
  CopyText(project_name, project->header.name);
  CopyText(project_name2, project->header.name2);
  // The first project that carries a banner number gives the banner.
  if (banner_number == 0) {
    banner_number = project->header.banner_number;
    banner_byte = project->header.banner_byte;
    CopyText(banner_text, project->header.banner_text);
    banner_taken = true;
  }
  if (!with_record) return project_status;
  ApplyProject(*project);
  if (name != nullptr) SetProjectFileNames(name);
  return project_status;
}

void CEngine::ApplyProject(const PROJECT_CONTENTS& project) {
  ENGINE_SETTINGS& s = *settings;
  if (project.has_record) {
    // The project has moved when its name is the stored one but its
    // directory is not (a relative name is taken in the start directory).
    const std::string current = s.project_path;
    const std::string stored = project.settings.project_path;
    std::string current_dir = DirectoryPart(current);
    if (current.empty() || current[0] != '/') current_dir = s.start_dir + current_dir;
    const bool moved = EqualsNoCase(FileNamePart(current).c_str(), FileNamePart(stored).c_str()) &&
                       !EqualsNoCase(current_dir.c_str(), DirectoryPart(stored).c_str());
    const std::string root = s.program_dir;

    // The engine's kind and run state belong to this run, not to the file;
    // so do the counters and times of the statistics: those stored belong
    // to the run that wrote the file, and this run counts from 0 on its own
    // clock.
    const int16_t kind = s.engine_kind;
    const int16_t run_mode = s.run_mode;
    const int32_t start_time = s.start_time;
    const int32_t last_translation_time = s.last_translation_time;
    const double translation_time = s.translation_time;
    const double elapsed_time = s.elapsed_time;
    std::memcpy(&s, &project.settings, sizeof(s));
    s.mode_204 = 0;
    s.engine_kind = kind;
    s.run_mode = run_mode;
    s.run_counters = RUN_COUNTERS{};
    s.start_time = start_time;
    s.last_translation_time = last_translation_time;
    s.translation_time = translation_time;
    s.elapsed_time = elapsed_time;

    if (moved) {
      SetStartupPaths(program_arg);
      CopyText(s.project_path, current.c_str());
      for (char* field : {s.user_dic_file, s.user_file2}) {
        const std::string file = FileNamePart(field);
        if (!file.empty()) CopyText(field, kSettingsPathSize, (root + file).c_str());
      }
    }
    file_start_offset = project.input_position;
    BindPointers();
    s.reserved_274 = 0;

    // The pair at the list text's fourth character ("\n-CDEEN names"), when
    // it names a language, else the current pair; the names follow at the
    // ninth.
    const std::string& list = project.list_text;
    char pair[kPairLetters + 1];
    std::memcpy(pair, s.language_pair, kPairLetters);
    pair[kPairLetters] = '\0';
    if (list.size() >= 3 + kPairLetters && std::strchr("REDFP", list[3]) != nullptr) {
      std::memcpy(pair, list.data() + 3, kPairLetters);
    }
    dic_count = 0;
    SetDictionaryListOption(pair, list.size() > 8 ? list.c_str() + 8 : "");
    clr_dic_que(dic_system);
    if (s.save_position != 0 && line_buffer != nullptr) {
      CopyText(line_buffer, kTextBufferSize, project.line_text.c_str());
    }
  }
  std::memcpy(project_pair, s.language_pair, kPairLetters);
  project_pair[kPairLetters] = '\0';
}

void CEngine::SetProjectFileNames(const char* name) {
  if (name == nullptr) return;
  ENGINE_SETTINGS& s = *settings;
  for (char* log : {s.unknown_log_file, s.unknown_log_file2}) {
    const char* ext = GetExt(log);
    std::string extension = ext != nullptr ? ext : "";
    SetExt(log, name, extension.c_str(), kSettingsPathSize);
    UpperFileName(log);
  }
  if (user_dic_path != nullptr && user_dic_path[0] == '\0') {
    // The project's name cut to four characters, the pair and ".dic".
    std::string path = s.project_path;
    std::string base = FileNamePart(path);
    base = base.substr(0, base.find('.')).substr(0, 4);
    std::string dic = DirectoryPart(path) + base + std::string(s.language_pair, kPairLetters) + ".dic";
    CopyText(user_dic_path, kSettingsPathSize, dic.c_str());
    UpperFileName(user_dic_path);
  }
}

// The writer. Nothing in the program calls it; it defines the format with
// the reader.

short CEngine::SaveProject(short flag) {
  BindPointers();
  SetProjectFileNames(settings->project_path);
  if (flag != 0) settings->log_to_file = flag;
  char name[kSettingsPathSize];
  CopyText(name, settings->project_path);
  return WriteProjectIfWanted(flag, name, settings->output_path);
}

short CEngine::WriteProjectIfWanted(short flag, const char* name, const char* output_name) {
  if (name == nullptr || settings->log_to_file == 0) return 0;
  const bool project = HasProjectExtension(name);
  if (settings->log_to_file != 1 && !project) return 0;
  char buffer[kSettingsPathSize];
  CopyText(buffer, name);
  if (!project) {
    const char* source = output_name;
    if (source == nullptr || EqualsNoCase(source, g_engine_keywords[kKeyUntitled])) {
      source = g_engine_keywords[kKeyUntitledOut];
    }
    MakeProjectName(source, buffer, sizeof(buffer), g_engine_keywords[kKeyProjectExt]);
  }
  return WriteProjectFile(flag, 0, buffer);
}

char* CEngine::MakeProjectName(const char* source, char* buffer, size_t size, const char* extension) {
  const char* ext = GetExt(buffer);
  if (ext != nullptr && EqualsNoCase(ext + 1, extension)) return buffer;
  if (source == nullptr || std::strcmp(source, g_engine_keywords[kKeyUntitled]) == 0 ||
      std::strcmp(source, g_engine_keywords[kKeyAnyFile]) == 0) {
    source = g_engine_keywords[kKeyUntitledOut];
  }
  std::string dotted = std::string(".") + extension;
  SetExt(buffer, std::string(source).c_str(), dotted.c_str(), size);
  UpperFileName(buffer);
  return buffer;
}

void CEngine::FillProjectHeader(PROJECT_HEADER* header, short flag, int32_t number) {
  std::memset(header, 0, sizeof(*header));
  std::memcpy(header->signature, kProjectSignature, kProjectSignatureLength);
  CopyText(header->name, project_name[0] != '\0' ? project_name : "Common");
  CopyText(header->name2, project_name2);
  header->eof_mark = kProjectEofMark;
  header->banner_byte = static_cast<uint8_t>(flag);
  header->version = kProjectVersion;
  header->banner_number = number;
  CopyText(header->banner_text, BannerGreeting());
  header->zero = 0;
  header->checksum = project_header_sum(header);
  header->file_size = 0;
}

size_t CEngine::FillProjectRecord(uint8_t* record, size_t size, short flag, const char* list_text,
                                  uint16_t text_length) {
  const size_t needed = sizeof(PROJECT_RECORD) + text_length + kProjectTrailer;
  if (record == nullptr || list_text == nullptr || text_length == 0 || size < needed) return 0;
  std::memset(record, 0, needed);
  PROJECT_RECORD fixed{};
  std::memcpy(&fixed.settings, settings, sizeof(fixed.settings));
  fixed.settings.owned_buffers[0] = fixed.settings.owned_buffers[1] = 0;
  fixed.text_length = text_length;
  uint8_t* texts = record + sizeof(PROJECT_RECORD);
  const size_t list_length = strnlen(list_text, text_length - 1u);
  std::memcpy(texts, list_text, list_length);
  if (settings->save_position != 0 && flag != 0 && text_length >= list_length + 2) {
    fixed.input_position = file_start_offset;
    const size_t room = text_length - list_length - 2;  // the line without its NUL
    const char* line = line_buffer != nullptr ? line_buffer : "";
    std::memcpy(texts + list_length + 1, line, strnlen(line, room));
  }
  fixed.magic = 0;
  std::memcpy(record, &fixed, sizeof(fixed));
  // The magic last: a record is marked whole only when it is.
  const uint16_t magic = kProjectMagic;
  std::memcpy(record, &magic, sizeof(magic));
  return needed;
}

short CEngine::WriteProjectFile(short flag, int32_t number, const char* name) {
  if (name == nullptr) return kProjectCannotOpen;
  // The texts: the dictionary-list option text, then, when the settings
  // keep the position, the input line; each with its NUL.
  std::string list(kDicWorkBufferSize, '\0');
  FormatDictionaryListOption(list.data(), list.size());
  list.resize(std::strlen(list.c_str()));
  std::string line;
  if (settings->save_position != 0 && line_buffer != nullptr) {
    line.assign(line_buffer, strnlen(line_buffer, kTextBufferSize - 1));
  }
  size_t texts = list.size() + 1 + (settings->save_position != 0 ? line.size() + 1 : 0);
  if (texts > UINT16_MAX) return kProjectNoMemory;
  const uint16_t text_length = static_cast<uint16_t>(texts);
  const size_t record_size = sizeof(PROJECT_RECORD) + text_length + kProjectTrailer;
  std::unique_ptr<uint8_t[]> record(new (std::nothrow) uint8_t[record_size]);
  if (record == nullptr) return kProjectNoMemory;

  FILE* file = std::fopen(name, "wb");
  if (file == nullptr) return kProjectCannotOpen;
  FillProjectHeader(&project_header, flag, number);
  bool ok = WriteAll(file, &project_header, sizeof(project_header));
  if (ok) {
    // The line's room is there whenever the settings keep the position; it
    // holds the line only when the writer is asked to store it.
    FillProjectRecord(record.get(), record_size, flag, list.c_str(), text_length);
    ok = WriteAll(file, record.get(), record_size);
  }
  if (ok) {
    project_header.file_size = static_cast<uint32_t>(sizeof(PROJECT_HEADER) + record_size);
    ok = std::fseek(file, 0, SEEK_SET) == 0 && WriteAll(file, &project_header, sizeof(project_header));
  }
  if (std::fclose(file) != 0) ok = false;
  return ok ? kProjectDone : kProjectCannotOpen;
}

const char* CEngine::BannerGreeting() const { return banner_taken ? banner_text : kGreetingText; }
