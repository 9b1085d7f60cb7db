// The set of dictionaries one engine has open: four priority-ordered lists,
// reuse of an unchanged file, detection of files changed on disk, and a
// search of a list that tries the dictionary that answered last first.
#pragma once

#include <cstdint>

#include "kernel/dic_search.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"

// A list's search cursor: the dictionary that answered last and its
// successor in the list.
struct DIC_CURSOR {
  DIC_HANDLE* hit;
  DIC_HANDLE* next;
};

constexpr int kDicWorkBufferSize = 3073;

struct DIC_SYSTEM {
  uint8_t flag;
  uint8_t has_buffers;  // the system owns gbuf, ebuf and read_buffer
  char code[5];
  char* gbuf;  // work buffers the engine uses for its text too
  char* ebuf;
  char* read_buffer;          // g_dic_buf_size + 16 bytes
  DIC_CURSOR search_c;        // the kind-'C' list (and any other list)
  DIC_CURSOR search_others;   // the list of other dictionaries
  DIC_CURSOR search_russian;  // the Russian list
  DIC_HANDLE* cursor;         // list walk of dic_que_first / dic_que_next
  int16_t cursor_list;
  QUE_HEAD all;      // every dictionary, second link, by priority
  QUE_HEAD kind_c;   // kind letter 'C'
  QUE_HEAD russian;  // other dictionaries whose language begins with 'R'
  QUE_HEAD others;   // the rest
  // Whether the kind-'C' list holds lexicons and each of them translates
  // English into English (qx::dic::LexiconsTranslateEnglishIntoEnglish):
  // set whenever a dictionary joins or leaves the lists.
  uint8_t english_into_english;
};

// The search cursor that belongs to a list of the system.
inline DIC_CURSOR* DicCursorOf(DIC_SYSTEM* system, QUE_HEAD* list) {
  if (list == &system->others) return &system->search_others;
  if (list == &system->russian) return &system->search_russian;
  return &system->search_c;
}

QX_API DIC_SYSTEM* CreateDictionarySystem(short flag, const char* code);
QX_API short DestroyDictionarySystem(DIC_SYSTEM* system);
QX_API short clr_dic_que(DIC_SYSTEM* system);
QX_API DIC_HANDLE* dic_load(DIC_SYSTEM* system, short priority, const char* path, short mode);
QX_API DIC_HANDLE* dic_unload(DIC_SYSTEM* system, const char* path, short mode);
QX_API char* dic_find(DIC_SYSTEM* system, QUE_HEAD* list, const char* word, short mode);
QX_API char* dic_find_rest(DIC_SYSTEM* system, QUE_HEAD* list, const char* word, short mode);
QX_API DIC_HANDLE* dic_get_next(DIC_SYSTEM* system, QUE_HEAD* list);
QX_API short is_dic_que1_dirty(DIC_SYSTEM* system, short list);
QX_API short is_dic_que_dirty(DIC_SYSTEM* system);
QX_API short qx_dict_clr_dic_que(DIC_SYSTEM* system, const char* code);
QX_API DIC_HANDLE* dic_que_first(DIC_SYSTEM* system, short list);
QX_API DIC_HANDLE* dic_que_next(DIC_SYSTEM* system);
QX_API DIC_HANDLE* dic_que_next_back(DIC_SYSTEM* system);
QX_API char* kv_dic_get_gbuf(DIC_SYSTEM* system);
QX_API char* kv_dic_get_ebuf(DIC_SYSTEM* system);

namespace qx::dic {

// Whether a dictionary's language is a pair of source and target language,
// as the engine writes its own ("DEEN"), whose two languages are English
// ("ENEN", in either case): a lexicon that translates English into
// English. Its first letter keeps the English letter tests of the search.
bool TranslatesEnglishIntoEnglish(const DIC_HANDLE* dic);

// Whether the lexicons the finder reads (the kind-'C' list) translate
// English into English: there is one, and each of them says so. This is the
// one switch between English output, which gives back the words as typed,
// and the generator and rows written for other target languages, which
// every other dictionary keeps. It is a flag of the system, set when the
// dictionary lists change, and asked for every word and row.
inline bool LexiconsTranslateEnglishIntoEnglish(const DIC_SYSTEM* system) {
  return system != nullptr && system->english_into_english != 0;
}

}  // namespace qx::dic
