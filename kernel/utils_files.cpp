// Thin wrappers around the C library's file and memory functions, at the
// library's native widths, and the file copy built on them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "kernel/utils.h"

int qx_misc_file_open(const char* name, int flags) {
  // 0 means read-only; bytes are never translated on this system. The mode
  // is read only when the flags ask for a file to be created, and must then
  // be given, or the new file's permissions are whatever the stack held.
  return ::open(name, flags == 0 ? O_RDONLY : flags, 0666);
}

int qx_misc_file_create(const char* name) { return ::open(name, O_RDWR | O_CREAT | O_TRUNC, 0666); }

int qx_misc_file_close(int handle) { return ::close(handle); }

ssize_t qx_misc_file_read(int handle, void* buffer, size_t count) { return ::read(handle, buffer, count); }

ssize_t qx_misc_file_write(int handle, const void* buffer, size_t count) {
  return ::write(handle, buffer, count);
}

off_t qx_misc_file_lseek(int handle, off_t offset, int origin) { return ::lseek(handle, offset, origin); }

off_t qx_misc_file_tell(int handle) { return ::lseek(handle, 0, SEEK_CUR); }

FILE* qx_misc_file_fopen(const char* name, const char* mode) { return std::fopen(name, mode); }

int qx_misc_file_fclose(FILE* stream) { return std::fclose(stream); }

int qx_misc_file_fseek(FILE* stream, long offset, int origin) { return std::fseek(stream, offset, origin); }

long qx_misc_file_ftell(FILE* stream) { return std::ftell(stream); }

int qx_misc_file_unlink(const char* name) { return ::unlink(name); }

int qx_misc_file_rename(const char* old_name, const char* new_name) {
  return std::rename(old_name, new_name);
}

int qx_misc_flflush(FILE* stream) {
  std::fflush(stream);
  // Closing a duplicate of the handle makes the system record the file's
  // current size and time without closing the stream.
  int dup_handle = ::dup(fileno(stream));
  if (dup_handle < 0) return -1;
  return ::close(dup_handle);
}

short qx_misc_not_empty_file(const char* name) {
  struct stat st {};
  if (name == nullptr || ::stat(name, &st) != 0) return -1;
  return st.st_size > 0 ? 1 : 0;
}

namespace {

constexpr size_t kCopyBufferMax = 16384;
constexpr size_t kCopyBufferStep = 2048;

bool WriteAll(int handle, const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = ::write(handle, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int qx_misc_file_copy(const char* source, const char* target) {
  if (source == nullptr || target == nullptr) return EINVAL;
  int in = ::open(source, O_RDONLY);
  if (in < 0) return errno;
  int out = qx_misc_file_create(target);
  if (out < 0) {
    int error = errno;
    ::close(in);
    return error;
  }
  char* buffer = nullptr;
  size_t size = kCopyBufferMax;
  for (; size >= kCopyBufferStep; size -= kCopyBufferStep) {
    buffer = static_cast<char*>(std::malloc(size));
    if (buffer != nullptr) break;
  }
  int error = 0;
  if (buffer == nullptr) {
    error = ENOMEM;  // no copy buffer: an error, never a finished copy
  } else {
    for (;;) {
      ssize_t n = ::read(in, buffer, size);
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) break;
      if (n < 0) {
        error = errno;
        break;
      }
      if (!WriteAll(out, buffer, static_cast<size_t>(n))) {
        error = errno;
        break;
      }
    }
    std::free(buffer);
  }
  ::close(in);
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(target);
  return error;
}

void* qx_misc_malloc(size_t size) { return std::malloc(size); }

void* qx_misc_calloc(size_t count, size_t size) { return std::calloc(count, size); }

void* qx_misc_realloc(void* block, size_t size) { return std::realloc(block, size); }

void qx_misc_free(void* block) { std::free(block); }

char* qx_misc_strdup(const char* text) { return text ? ::strdup(text) : nullptr; }

bool qx::CloseLosesWrites(FILE* stream) {
  errno = 0;
  const bool lost = std::ferror(stream) != 0;
  return std::fclose(stream) != 0 || lost;
}
