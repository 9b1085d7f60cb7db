// The engine's dictionary lists: small tables of dictionary file names with
// the load mode of each.
#pragma once

#include <cstdint>

struct DIC_LIST_ENTRY {
  uint8_t mode;  // handed to dic_load
  char* name;    // owned copy; NULL ends the list
};

constexpr int kDicListEntries = 12;  // allocated per list
constexpr int kDicListUsable = 10;   // entries that may hold a name
constexpr int kDicLists = 5;         // main, two user lists, two further lists

// The five lists (allocated together for the console engine); the main list
// is also the current list, used when a function is given no list.
extern DIC_LIST_ENTRY* g_dic_lists[kDicLists];
extern DIC_LIST_ENTRY* g_current_dic_list;
