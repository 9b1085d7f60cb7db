// Results of an option and the checks of its values.
#pragma once

#include <cstddef>

constexpr short kOptionBadValue = 2;  // bad form, value out of range or too long
constexpr short kOptionNoRate = 3;    // the rate option has no value
constexpr short kOptionNoName = 4;    // a file or directory name is missing
// An option file that cannot be opened, or a file name that is a bare '@':
// reported at once, and the run ends with exit status 255 before any file is
// written, so that the plain word after it is never taken for the output
// file and no file called '@' is made.
constexpr short kOptionFileUnreadable = 5;

// Copies a file or directory name into a field of size bytes. Trailing
// white space (left by the option cutter before the next option) is not part
// of the name. Like every fixed field, the field is filled with a bound: a
// longer name is cut at the field's size. Returns false when it was cut.
bool SetNameValue(char* field, size_t size, const char* value);
