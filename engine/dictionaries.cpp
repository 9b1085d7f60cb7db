// The engine's dictionary system and its dictionary lists.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_texts.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "platform/paths.h"

DIC_LIST_ENTRY* g_dic_lists[kDicLists] = {};
DIC_LIST_ENTRY* g_current_dic_list = nullptr;

namespace {

constexpr char kDefaultDictionary[] = "basedeen.dic";
constexpr char kDefaultFormsDictionary[] = "baseen.dig";

void ReplaceName(DIC_LIST_ENTRY& entry, const char* name) {
  std::free(entry.name);
  entry.name = name != nullptr ? strdup(name) : nullptr;
}

}  // namespace

short CEngine::CreateDictionaries(short flag) {
  dic_system = CreateDictionarySystem(flag, settings->language_pair);
  if (dic_system == nullptr) return 0;
  if (settings->engine_kind == 2 && !AllocDictionaryLists()) {
    DestroyDictionarySystem(dic_system);
    dic_system = nullptr;
    return 0;
  }
  return 1;
}

void CEngine::DestroyDictionaries() {
  if (settings->engine_kind == 2) FreeDictionaryLists();
  if (dic_system != nullptr) DestroyDictionarySystem(dic_system);
  dic_system = nullptr;
}

short CEngine::AllocDictionaryLists() {
  FreeDictionaryLists();
  DIC_LIST_ENTRY* block =
      static_cast<DIC_LIST_ENTRY*>(std::calloc(kDicLists * kDicListEntries, sizeof(DIC_LIST_ENTRY)));
  if (block == nullptr) return 0;
  for (int i = 0; i < kDicLists; ++i) g_dic_lists[i] = block + i * kDicListEntries;
  g_current_dic_list = g_dic_lists[0];
  return 1;
}

void CEngine::FreeDictionaryLists() {
  if (g_dic_lists[0] == nullptr) return;
  for (DIC_LIST_ENTRY* list : g_dic_lists) {
    for (int i = 0; i < kDicListEntries; ++i) {
      std::free(list[i].name);
      list[i].name = nullptr;
    }
  }
  std::free(g_dic_lists[0]);  // one block holds all five lists
  for (DIC_LIST_ENTRY*& list : g_dic_lists) list = nullptr;
  g_current_dic_list = nullptr;
}

void CEngine::SetDictionaryEntry(short index, DIC_LIST_ENTRY* list, const char* file_name) {
  if (list == nullptr) list = g_current_dic_list;
  if (list == nullptr || index < 0 || index >= kDicListUsable) return;
  std::string path = std::string(settings->library_dir) + file_name;
  if (list[index].name != nullptr) dic_unload(dic_system, list[index].name, 0);
  ReplaceName(list[index], path.c_str());
  ReplaceName(list[index + 1], nullptr);
}

short CEngine::LoadDefaultDictionaries(DIC_LIST_ENTRY* list) {
  if (dic_list_given) {
    LoadDictionaryList(list, 1);
  } else {
    DIC_LIST_ENTRY* main_list = g_dic_lists[0];
    SetDictionaryEntry(0, main_list, kDefaultDictionary);
    main_list[0].mode = 0;
    SetDictionaryEntry(1, main_list, kDefaultFormsDictionary);
    main_list[1].mode = 1;
    LoadDictionaryList(main_list, 1);
  }
  NumberDictionaries();
  topic_count = 0;
  return 1;
}

short CEngine::LoadDictionaryList(DIC_LIST_ENTRY* list, short report) {
  if (list == nullptr) list = g_current_dic_list;
  short result = 0;
  for (int i = 0; list != nullptr && i < kDicListUsable && list[i].name != nullptr; ++i) {
    // A name with a directory is taken as it is; a bare name is looked for
    // in the library directory.
    std::string path = std::strchr(list[i].name, '/') != nullptr
                           ? std::string(list[i].name)
                           : std::string(settings->library_dir) + list[i].name;
    if (dic_load(dic_system, static_cast<short>(i + 1), path.c_str(), list[i].mode) == nullptr && report) {
      ReportDictionaryNotLoaded(path.c_str());
      result = 1;
    }
  }
  dic_list_given = 0;
  dic_count = 0;
  return result;
}

void CEngine::ReportDictionaryNotLoaded(const char* path) {
  // Every word of a dictionary that did not load is unknown: the run ends
  // as failed. A file that cannot be opened is named with the reason, as
  // every other such file is; one that opens (a damaged file, or no memory
  // for it) gets the dictionary message.
  dictionary_failed = true;
  if (std::FILE* file = platform::OpenRegularFile(path, "rb")) {
    std::fclose(file);
  } else {
    const int error = errno;
    std::fflush(stdout);
    std::fprintf(stderr, "Error %d opening file %s\n", error, path);
    return;
  }
  // The message's own words in the console's character set; the path is
  // written as it is.
  const std::string format = ConsoleText(DictionaryNotLoadedText(settings->message_language));
  int n = std::snprintf(nullptr, 0, format.c_str(), path);
  std::string message(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  std::snprintf(message.data(), message.size(), format.c_str(), path);
  ShowMessage(message.c_str());
}

short CEngine::FillDictionaryList(short start, DIC_LIST_ENTRY* list, short system_list) {
  if (list == nullptr) list = g_current_dic_list;
  short i = start;
  if (list == nullptr || i < 0) return i;
  for (DIC_HANDLE* dic = dic_que_first(dic_system, system_list); dic != nullptr && i < kDicListUsable;
       dic = dic_que_next(dic_system), ++i) {
    ReplaceName(list[i], dic->path);
    list[i].mode = dic->mode;
  }
  if (i < kDicListEntries) ReplaceName(list[i], nullptr);
  return i;
}

void CEngine::CollectDictionaryNames(DIC_LIST_ENTRY* list) {
  if (settings->article_text_off != 0 && settings->article_text_off != 'X') return;
  short next = FillDictionaryList(0, list, 1);
  char first = settings->language_pair[0];
  bool russian = first == 'E' || first == 'D' || first == 'P' || first == 'F';
  FillDictionaryList(next, list, russian ? 2 : 3);
}

void CEngine::NumberDictionaries() {
  // The dictionary system keeps lists 1 to 3 (the user lists the numbering
  // also names do not exist in it); they are numbered consecutively from 1.
  uint8_t number = 1;
  for (short n = 1; n <= 3; ++n) {
    for (DIC_HANDLE* dic = dic_que_first(dic_system, n); dic != nullptr; dic = dic_que_next(dic_system)) {
      dic->que.prio = number++;
    }
  }
}

// The user and further lists. The dictionary system keeps no user queues
// (its lists are numbered 0 to 3), so collecting from lists 4 and 5 gives
// empty lists and there is nothing of theirs to unload; the console run uses
// none of these.
void CEngine::UnloadAllDictionaries() {
  std::vector<std::string> paths;  // taken first: unloading unlinks from the walk
  for (short n = 4; n <= 5; ++n) {
    for (DIC_HANDLE* dic = dic_que_first(dic_system, n); dic != nullptr; dic = dic_que_next(dic_system)) {
      paths.emplace_back(dic->path);
    }
  }
  for (const std::string& path : paths) dic_unload(dic_system, path.c_str(), 0);
}

void CEngine::CollectUserDictionaries() {
  FillDictionaryList(0, g_dic_lists[1], 4);
  FillDictionaryList(0, g_dic_lists[2], 5);
}

void CEngine::ReloadUserDictionaries() {
  UnloadAllDictionaries();
  LoadDictionaryList(g_dic_lists[1], 0);
  LoadDictionaryList(g_dic_lists[2], 0);
}

void CEngine::CollectOtherDictionaries() {
  FillDictionaryList(0, g_dic_lists[3], 4);
  FillDictionaryList(0, g_dic_lists[4], 5);
}

void CEngine::ReloadOtherDictionaries() {
  UnloadAllDictionaries();
  LoadDictionaryList(g_dic_lists[3], 0);
  LoadDictionaryList(g_dic_lists[4], 0);
}
