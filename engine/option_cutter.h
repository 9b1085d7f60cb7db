// Cuts an option text into options. An option begins with one of the
// delimiter characters ('-' or '/') and runs to the next delimiter character
// that follows white space, so a minus sign or slash inside a word or path
// does not cut.
#pragma once

#include <cstddef>

// A word that begins with '/' and holds a second '/', or names an existing
// file or directory, is a path and not an option.
bool IsPathWord(const char* word);

class OptionCutter {
 public:
  // Starts on text (skipping leading white space), or with NULL continues
  // after the previous option. Copies the option into out (size bytes, cut to
  // fit and always terminated) and returns its start in the text; NULL when
  // no option is left. A lone prefix character at the end is dropped.
  const char* Next(const char* text, const char* delimiters, char* out, size_t size);

 private:
  const char* next_ = nullptr;  // the delimiter that ended the last option
};

// The same with one saved position for the whole program; out holds
// kOptionSize bytes.
const char* split_options(const char* text, const char* delimiters, char* out);
