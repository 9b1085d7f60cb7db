// Process-wide kernel records: the engine the kernel serves, the table of
// registered engines and the map from which numeric handles are allocated.
#pragma once

#include <cstdint>

#include "kernel/queue.h"
#include "kernel/qx_export.h"

class CFindBuffer;
class CListFile;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct LABEL_ITEM;
namespace qx {
struct KernelRunContext;
}

// One entry of an engine's new-word lists: a flag byte and the word's text.
#pragma pack(push, 1)
struct NEW_WORD_ITEM {
  uint8_t flag;
  char* text;
};
#pragma pack(pop)

// What the kernel and the translation classes read of the program engine
// they serve. The program's CEngine derives from it, so the layers below the
// engine reach its settings, dictionary system, sentence word queue, prefix
// list, label tables, topic lists and new-word lists without depending on
// the engine library.
class QX_EXPORT CKernelEngine {
 public:
  ENGINE_SETTINGS* settings = nullptr;
  DIC_SYSTEM* dic_system = nullptr;
  QUE_HEAD word_queue{};             // the sentence word queue; emptied with initque
  CListFile* prefix_list = nullptr;  // the engine's prefix list ("prefdeen.pre")
  // The engine's changes buffer ("changes.cha"), whose replacements the
  // tokenizer makes in the typed words before the lookup.
  CFindBuffer* changes = nullptr;
  char* topic_list = nullptr;        // first topic-name list
  char* topic_list2 = nullptr;       // second topic-name list
  LABEL_ITEM* label_tables[2] = {};  // the two semantic label tables
  int32_t label_counts[2] = {};      // entries used in each table
  // New-word lists: list pointers, capacities, counts and a fourth array.
  NEW_WORD_ITEM* new_word_lists[5] = {};
  int32_t new_word_capacity[5] = {};
  int32_t new_word_count[5] = {};
  int32_t new_word_extra[5] = {};
  // The context of the run this engine serves (NULL: the defaults).
  qx::KernelRunContext* run_context = nullptr;
};

#pragma pack(push, 1)
struct ENGINE_SLOT {
  CKernelEngine* engine;
  uint8_t kind;  // the value given at registration
  uint8_t used;  // 1 while the slot holds an engine
};
#pragma pack(pop)

// 256 handle numbers; each bit of a byte marks the handle as taken in one
// handle class (bit value 1: engine handles).
class QX_EXPORT CHandleBitmap {
 public:
  void Clear();
  short Allocate(uint8_t mask);
  short Free(uint8_t mask, short handle);
  uint8_t Byte(int handle) const { return map_[handle]; }

 private:
  uint8_t map_[256] = {};
};

// Engine handles live in the table only for these two slots; a third engine
// at the same time gets handle 2, which is neither stored nor freed.
constexpr int kEngineSlots = 2;
constexpr uint8_t kEngineHandleClass = 1;

extern "C" {
QX_EXPORT extern CKernelEngine* g_kernel_engine;
QX_EXPORT extern ENGINE_SETTINGS* g_kernel_settings;
QX_EXPORT extern DIC_SYSTEM* g_kernel_dic_system;
QX_EXPORT extern ENGINE_SLOT* g_engine_table;
}
QX_EXPORT extern CHandleBitmap g_handle_map;

QX_API short qx_comm_init_kernel(CKernelEngine* engine);
QX_API short qx_comm_free_kernel(void);
QX_API short qx_data_init(short slots);
QX_API short qx_data_free(void);
QX_API short GetNewHandler(short mask);
QX_API short FreeHandler(short mask, short handle);
QX_API short GetNewEngineHandler(void);
QX_API short FreeEngineHandler(short handle);
QX_API short SetQXEngine(CKernelEngine* engine, short kind);
QX_API CKernelEngine* QXEngine(short handle);
