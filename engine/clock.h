// The engine's clock: the run's start time, the elapsed time and the date of
// the banner's header line all come from here.
//
// When the environment variable QX_FIXED_TIME holds a number of seconds since
// the epoch, the clock stands still at that time. Tests use it to get a fixed
// date in the header line and a zero elapsed time.
#pragma once

#include <cstdint>

namespace engine {

int64_t Now();

// Writes the current local date as the C library's asctime text without the
// weekday ("Mmm dd hh:mm:ss yyyy\n", 21 characters) into out (at least 22
// bytes). Returns false when the time cannot be converted.
bool FormatDate(char* out);

}  // namespace engine
