/*
 * Supplies the engine's current time in seconds and a date string, both read through Now, which an
 * environment variable can freeze.
 */
#include "engine/clock.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/paths.h"

namespace engine {

int64_t Now() {
  const char* fixed = platform::GetEnvironment("QX_FIXED_TIME");
  if (fixed != nullptr && *fixed != '\0') {
    char* end = nullptr;
    // A value with trailing text, such as "12x", is ignored and the real time is used.
    long long value = std::strtoll(fixed, &end, 10);
    if (end != nullptr && *end == '\0') return value;
  }
  return static_cast<int64_t>(std::time(nullptr));
}

bool FormatDate(char* out) {
  std::time_t now = static_cast<std::time_t>(Now());
  std::tm local{};
  char stamp[32];
  if (localtime_r(&now, &local) == nullptr || asctime_r(&local, stamp) == nullptr) return false;
  // The text after the weekday, cut at 21 characters (the out buffer holds 22).
  size_t n = strnlen(stamp + 4, 21);
  std::memcpy(out, stamp + 4, n);
  out[n] = '\0';
  return true;
}

}  // namespace engine
