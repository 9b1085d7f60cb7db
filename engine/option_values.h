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
// A file name that has no place left, from any source: a third name, or an
// output (input) name after the output (input) was named. Reported as "Too
// many file names: NAME"; the start-up ends with exit status 1 before any
// file is written, so no name is silently lost and no file named as the
// output is silently left unwritten.
constexpr short kOptionTooManyNames = 6;
// A project file named as the output: refused, never written into.
constexpr short kOptionOutputIsProject = 7;

// A project file named as the input that cannot be loaded ends the
// start-up with exit status 1 and one line on standard error that names the
// file and says why: it cannot be opened (its error number, 2 when it is
// missing), it is no project file, or a project file of another version.
// IsProjectFailure tells such a status from an option's result.
bool IsProjectFailure(short status);
void ReportProject(const char* name, short status, int error);

// A name that is exactly '@': the mark of an option file without its name,
// which names no file wherever a file name is taken.
bool IsBareAt(const char* name);

// Copies a file or directory name into a field of size bytes. Trailing
// white space (left by the option cutter before the next option) is not part
// of the name. Like every fixed field, the field is filled with a bound: a
// longer name is cut at the field's size. Returns false when it was cut.
bool SetNameValue(char* field, size_t size, const char* value);
