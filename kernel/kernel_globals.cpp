/*
 * Holds process-wide kernel state: the current engine with its settings and dictionary-system
 * pointers, a table of engine slots and a 256-entry handle bitmap. qx_comm_init_kernel copies an
 * engine's pointers into the globals and qx_comm_free_kernel clears them. SetQXEngine takes a
 * handle in the engine class, creating the table with kEngineSlots on first use, and stores the
 * engine in that slot. QXEngine reads the slot back, and FreeEngineHandler empties it and releases
 * the handle bit.
 */
#include "kernel/kernel_globals.h"

#include <cstdlib>
#include <cstring>

CKernelEngine* g_kernel_engine = nullptr;
ENGINE_SETTINGS* g_kernel_settings = nullptr;
DIC_SYSTEM* g_kernel_dic_system = nullptr;
ENGINE_SLOT* g_engine_table = nullptr;
// Zero-initialised before main runs: no handle is taken at start.
CHandleBitmap g_handle_map;

void CHandleBitmap::Clear() { std::memset(map_, 0, sizeof map_); }

// This is a first fit: the lowest handle whose byte has none of mask's bits, or -1 when all 256
// are taken. A mask of 0 always yields handle 0 and marks nothing.
short CHandleBitmap::Allocate(uint8_t mask) {
  for (int handle = 0; handle < 256; ++handle) {
    if ((map_[handle] & mask) == 0) {
      map_[handle] |= mask;
      return static_cast<short>(handle);
    }
  }
  return -1;
}

short CHandleBitmap::Free(uint8_t mask, short handle) {
  // Out-of-range handles change nothing but are still returned.
  if (handle >= 0 && handle < 256) map_[handle] &= static_cast<uint8_t>(~mask);
  return handle;
}

short qx_comm_init_kernel(CKernelEngine* engine) {
  if (engine == nullptr) return 0;
  g_kernel_engine = engine;
  g_kernel_settings = engine->settings;
  g_kernel_dic_system = engine->dic_system;
  return 1;
}

// The engine is about to go away: forget it, so that nothing in the kernel
// (the label functions read g_kernel_engine) reaches a deleted engine.
short qx_comm_free_kernel(void) {
  g_kernel_engine = nullptr;
  g_kernel_settings = nullptr;
  g_kernel_dic_system = nullptr;
  return 0;
}

short qx_data_init(short slots) {
  // An existing table returns 1 whatever slots asks for; the slot count is not stored.
  if (g_engine_table != nullptr) return 1;
  if (slots <= 0) return 0;
  // calloc zeroes every slot, so each starts with used 0.
  g_engine_table = static_cast<ENGINE_SLOT*>(std::calloc(static_cast<size_t>(slots), sizeof(ENGINE_SLOT)));
  return g_engine_table != nullptr ? 1 : 0;
}

short qx_data_free(void) {
  if (g_engine_table == nullptr) return 0;
  std::free(g_engine_table);
  g_engine_table = nullptr;
  return 1;
}

short GetNewHandler(short mask) { return g_handle_map.Allocate(static_cast<uint8_t>(mask)); }

short FreeHandler(short mask, short handle) { return g_handle_map.Free(static_cast<uint8_t>(mask), handle); }

short GetNewEngineHandler(void) {
  // The first engine handle request creates the table.
  if (g_engine_table == nullptr) qx_data_init(kEngineSlots);
  if (g_engine_table == nullptr) return -1;
  return GetNewHandler(kEngineHandleClass);
}

short FreeEngineHandler(short handle) {
  if (g_engine_table == nullptr) return 0;
  if (handle < 0 || handle >= kEngineSlots) return handle;
  g_engine_table[handle] = ENGINE_SLOT{nullptr, 0, 0};
  return FreeHandler(kEngineHandleClass, handle);
}

short SetQXEngine(CKernelEngine* engine, short kind) {
  if (engine == nullptr) return -1;
  short handle = GetNewEngineHandler();
  // Handles beyond the table are returned without storing the engine, so QXEngine gives NULL for
  // them.
  if (handle >= 0 && handle < kEngineSlots) {
    g_engine_table[handle] = ENGINE_SLOT{engine, static_cast<uint8_t>(kind), 1};
  }
  return handle;
}

CKernelEngine* QXEngine(short handle) {
  if (g_engine_table == nullptr || handle < 0 || handle >= kEngineSlots) return nullptr;
  // The used flag, not the pointer, decides whether the slot holds an engine.
  return g_engine_table[handle].used ? g_engine_table[handle].engine : nullptr;
}
