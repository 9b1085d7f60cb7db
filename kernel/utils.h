// Small kernel helpers used everywhere: console messages and one-key prompts,
// number conversion, file-name helpers, the header line, word-ending tests,
// string helpers and thin wrappers around the C library's file and memory
// functions.
//
// Messages and prompts go to standard error; prompts read one character from
// standard input. Case folding is ASCII only (no locale).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "kernel/qx_export.h"

// Prompt answers: the yes, no and cancel codes of a message box.
constexpr short kAnswerYes = 6;
constexpr short kAnswerNo = 7;
constexpr short kAnswerCancel = 2;

// Console and prompts.
QX_API int msg_box(const char* text);
// 'Y' gives 6, 'C' gives 2, anything else (end of input too) 7. Only one
// character is taken; the rest of the typed line stays in the input.
QX_API short MsgBox(const char* text);
QX_API short Message_Box(const char* text, const char* caption, short type);
QX_API void beep(void);

// Numbers: decimal, or hexadecimal after '$'; at most 12 characters are read.
// Every character that is not a digit is reported with msg_box, and the
// conversion goes on regardless.
QX_API short convert_number(const char* text);
QX_API int32_t convert_lnumber(const char* text);
QX_API uint8_t hex_to_byte(const char* text);

// File names. The separator is '/'.
// Appends '/' unless the path ends with one; path holds size bytes and is
// left as it is when the separator would not fit.
QX_API char* set_pathsep(char* path, size_t size);
// Writes name with its extension replaced by (or, without one, followed by)
// ext into out (size bytes, always terminated); returns the position of the
// replaced extension, or out when ext was appended.
QX_API char* SetExt(char* out, const char* name, const char* ext, size_t size);
QX_API char* GetFileName(const char* path);
QX_API char* GetExt(const char* path);
QX_API short HasWildCards(const char* text);
// out must hold kHeaderSize bytes: 72 columns and the terminator.
constexpr size_t kHeaderSize = 73;
QX_API char* init_header(char* out, const char* first, const char* second);

// Word endings: the length of ending when the first length characters of
// word end with it, else 0.
QX_API short isflex(const char* word, short length, const char* ending);
namespace qx {
// The same for a word of exactly len characters (its length measured
// already), for callers that try many short endings on one word.
inline short EndingLength(const char* word, size_t len, const char* ending) {
  size_t n = 0;
  while (ending[n] != '\0') ++n;
  if (n == 0 || n > len) return 0;
  for (size_t i = 0; i < n; ++i)
    if (word[len - n + i] != ending[i]) return 0;
  return static_cast<short>(n);
}
}  // namespace qx
QX_API short isiflex(const char* word, short length, const char* ending);

// Puts prefix in front of text in place; text holds size bytes and the result
// is cut to fit.
QX_API char* insfst(char* text, const char* prefix, size_t size);
// Appends addition to text (size bytes in all) with every line end written as
// CR LF; returns the position of the terminating NUL.
QX_API char* strcatrn(char* text, const char* addition, size_t size);

// Files and memory: each returns the C library's result.
QX_API int qx_misc_file_open(const char* name, int flags);
QX_API int qx_misc_file_create(const char* name);
QX_API int qx_misc_file_close(int handle);
QX_API ssize_t qx_misc_file_read(int handle, void* buffer, size_t count);
QX_API ssize_t qx_misc_file_write(int handle, const void* buffer, size_t count);
QX_API off_t qx_misc_file_lseek(int handle, off_t offset, int origin);
QX_API off_t qx_misc_file_tell(int handle);
QX_API FILE* qx_misc_file_fopen(const char* name, const char* mode);
QX_API int qx_misc_file_fclose(FILE* stream);
QX_API int qx_misc_file_fseek(FILE* stream, long offset, int origin);
QX_API long qx_misc_file_ftell(FILE* stream);
QX_API int qx_misc_file_unlink(const char* name);
QX_API int qx_misc_file_rename(const char* old_name, const char* new_name);
// Flushes the stream and makes the system record the file's current state.
QX_API int qx_misc_flflush(FILE* stream);
// 1 exists and is not empty, 0 empty, -1 no status.
QX_API short qx_misc_not_empty_file(const char* name);
// 0 when copied, else an error number (ENOMEM when no copy buffer).
QX_API int qx_misc_file_copy(const char* source, const char* target);
QX_API void* qx_misc_malloc(size_t size);
QX_API void* qx_misc_calloc(size_t count, size_t size);
QX_API void* qx_misc_realloc(void* block, size_t size);
QX_API void qx_misc_free(void* block);
QX_API char* qx_misc_strdup(const char* text);

namespace qx {
// Closes a stream that was written to; true when a write was lost, at the
// close (what its buffer still held) or before it (the stream's error
// flag). errno then holds the close's error, or 0.
bool CloseLosesWrites(FILE* stream);
}  // namespace qx
