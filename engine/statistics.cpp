// The banner at the start of a run and the statistics at its end.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/engine_texts.h"
#include "engine/text_util.h"
#include "kernel/codepage.h"
#include "kernel/utils.h"

namespace {

// Appends one formatted part to out (size bytes), cut to fit. Parts are
// kept apart by a blank: a number that fills its field leaves none of its
// own ("Words per min: %-5d" at 10,000 and more), so one is put in front of
// the next part.
template <typename... Args>
void AppendPart(char* out, size_t size, const char* format, Args... args) {
  size_t used = strnlen(out, size);
  if (used > 0 && out[used - 1] != ' ' && out[used - 1] != '\n' && format[0] != ' ' && format[0] != '\n' &&
      used + 2 < size) {
    out[used++] = ' ';
    out[used] = '\0';
  }
  if (used + 1 >= size) return;
  std::snprintf(out + used, size - used, format, args...);
}

constexpr size_t kStatisticsSize = 512;
constexpr size_t kDateLength = 21;  // "Mmm dd hh:mm:ss yyyy\n"

}  // namespace

short CEngine::ShowBanner(const char* in_path, const char* out_path) {
  const ENGINE_SETTINGS& s = *settings;
  if (!s.show_banner || s.silent) return 0;
  char header[kHeaderSize];
  init_header(header, in_path, out_path);
  // The date of the header line comes from the engine's clock, so that the
  // run's times and the header agree (and tests can fix the date).
  char date[32];
  if (engine::FormatDate(date) && std::strlen(date) == kDateLength) {
    std::memcpy(header + (kHeaderSize - 1 - kDateLength), date, kDateLength);
  }
  PutTextAnsi("\n");
  if (OutputTextsInUtf8()) {
    // The product line is the banner's one Russian text (ANSI).
    std::string line(ProductLineText(s.message_language));
    strruansitooem(line.c_str(), line.data());
    WriteText(ConsoleText(line.c_str()).c_str());
  } else {
    PutTextAnsi(ProductLineText(s.message_language));
  }
  PutTextAnsi("\n");
  const char* greeting = BannerGreeting();
  while (*greeting == ' ') ++greeting;
  PutTextAnsi(greeting);
  PutTextAnsi("\n");
  PutTextAnsi(header);
  PutTextAnsi("\n");
  return 1;
}

short CEngine::ShowStatistics(const char* /*in_path*/, const char* /*out_path*/) {
  const ENGINE_SETTINGS& s = *settings;
  if (!s.show_banner || s.silent) return 0;
  char text[kStatisticsSize];
  FormatStatistics(text, sizeof(text));
  // The statistics texts are in the internal code (the Russian ones in
  // CP866), unlike the banner's ANSI texts.
  PutMessageText("\n\n");
  PutMessageText(text);
  return 1;
}

short CEngine::FormatStatistics(char* out, size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  const ENGINE_SETTINGS& s = *settings;
  const STATISTICS_TEXTS& t = StatisticsTexts(s.message_language);
  const RUN_COUNTERS& c = s.run_counters;
  int16_t item[6];  // copied out: the record is packed
  std::memcpy(item, s.statistics_items, sizeof(item));
  long words = c.words;
  long found = words - c.unknown_words;
  if (item[0]) {
    AppendPart(out, size, t.lines, static_cast<long>(c.lines));
    AppendPart(out, size, t.chars, static_cast<long>(c.chars));
    AppendPart(out, size, t.words, words);
  }
  if (item[1]) AppendPart(out, size, t.found, found);
  if (item[2] && words > 0) AppendPart(out, size, t.percentage, static_cast<int>(found * 100 / words));
  long seconds = 0;
  if (item[3] || item[4]) {
    seconds = static_cast<long>(s.translation_time);
    if (item[4]) {
      AppendPart(out, size, t.time, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                 static_cast<int>(seconds % 60));
    }
    if (item[3] && seconds > 0) AppendPart(out, size, t.per_minute, static_cast<int>(words * 60 / seconds));
  }
  if (item[5]) {
    AppendPart(out, size, t.charge, s.rate_text,
               static_cast<double>(static_cast<float>(words) * s.word_rate));
  }
  engine::AppendText(out, size, "\n\n");
  return 1;
}

void CEngine::ResetStatistics() {
  ENGINE_SETTINGS& s = *settings;
  s.run_counters = RUN_COUNTERS{};
  s.translation_time = 0;
  s.elapsed_time = 0;
  tzset();
  int32_t now = static_cast<int32_t>(engine::Now());
  s.start_time = now;
  s.last_translation_time = now;
}
