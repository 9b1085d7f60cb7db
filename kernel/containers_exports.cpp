// Exported names that C++ reserves, or that clash with common libraries,
// forwarding to the kernel's own implementations.
#include <cstddef>

#include "kernel/findbuffer.h"
#include "kernel/listfile.h"
#include "kernel/qx_export.h"

// Reads a whole file of fewer than 16000 bytes into destination, which must
// hold 16001 bytes (the text and two NULs).
QX_API short _LoadBuffer(const char* name, char* destination) {
  return qx::LoadBuffer(name, destination, kFindBufferFileLimit + 1);
}

QX_API short _SaveBuffer(const char* name, const char* text) { return qx::SaveBuffer(name, text); }

// The console has no bell worth ringing.
QX_API void beep(void) {}

short CListFile::_LoadList(const char* name) { return LoadList(name); }
