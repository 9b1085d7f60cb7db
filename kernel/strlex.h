// Cuts a text into tokens at runs of delimiter characters without changing
// the text. The lexer remembers where the last token began and where the scan
// stopped, so several lexers can work on one text at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/qx_export.h"

class QX_EXPORT CStrLex {
 public:
  // Blank, CR, LF, TAB, FF, VT.
  static const char kDefaultPicture[];

  // The picture is not copied: the caller keeps it alive. NULL = default.
  explicit CStrLex(const char* picture = nullptr);
  virtual ~CStrLex();

  void SetPic(const char* picture);

  // Scans text (NULL: continue after the previous token) and returns the
  // start of the next token in the text, or NULL when there is none. The
  // token is copied into token (when given), cut to size - 1 characters and
  // always terminated; LastLen() keeps the token's full length, so a caller
  // sees a cut token as LastLen() >= size.
  const char* Get(const char* text, char* token, size_t size);
  const char* First(const char* text, char* token, size_t size);
  const char* Next(char* token, size_t size);

  const char* LastBegin() const { return last_begin; }
  // First delimiter after the last token; NULL when it ran to the end.
  const char* LastEnd() const { return last_end; }
  int16_t LastLen() const { return last_len; }

 private:
  const char* last_begin;
  const char* last_end;
  int16_t last_len;
  const char* picture;
};
