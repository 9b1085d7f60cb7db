// The settings accessors with more behaviour than a field's read or write.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/text_util.h"
#include "kernel/utils.h"

using engine::CopyText;

namespace {

// Seven code pages, numbered 0 to 6, match the range that the InputCodePage and OutputCodePage
// setters accept.
constexpr int kCodePages = 7;

// Names of the code pages by number; 0 is OEM.
constexpr EngineKeyword kCodePageNames[kCodePages] = {kKeyOem, kKeyAnsi,   kKeyMac, kKeyKoi8,
                                                      kKeyIso, kKeyQwerty, kKeyHtml};

const char* CodePageName(short code_page) {
  // Any number outside 0..6 reads as 0. For example, 9 gives the OEM name rather than indexing
  // past the table.
  if (code_page < 0 || code_page >= kCodePages) code_page = 0;
  return g_engine_keywords[kCodePageNames[code_page]];
}

// The code page a name's first character selects (compared exactly), or -1
// for a character that selects none.
short CodePageOfFirst(const char* name) {
  // A null name gives -1, and the callers then leave the code page unchanged.
  if (name == nullptr) return -1;
  // Only the first byte is looked at, and case matters: "ansi" and "a" both give 1, but "Ansi"
  // gives -1.
  switch (name[0]) {
    case 'o':
      return 0;
    case 'a':
      return 1;
    case 'm':
      return 2;
    case 'k':
      return 3;
    case 'i':
      return 4;
    case 'q':
      return 5;
    case 'h':
      return 6;
    default:
      return -1;
  }
}

// A number as the C library reads it, kept within the 16-bit range.
long Number(const char* text) {
  // A text with no leading digits reads as 0. Clamping keeps the later cast to short from
  // wrapping.
  long n = std::strtol(text, nullptr, 10);
  return n < INT16_MIN ? INT16_MIN : n > INT16_MAX ? INT16_MAX : n;
}

// The two numbers of a margins text: at its start and after its last
// blank. False when the text has no blank or a number is out of its range.
bool ReadMargins(const char* text, long left_lo, long right_lo, short* left, short* right) {
  if (text == nullptr) return false;
  // The right number is read after the last blank, so "0010 0072" gives 10 and 72. A text without
  // a blank, such as "10", is refused.
  const char* blank = std::strrchr(text, ' ');
  if (blank == nullptr) return false;
  long l = Number(text), r = Number(blank + 1);
  // Both numbers are checked before either is stored, so a refused text leaves both fields
  // unchanged.
  if (l < left_lo || l > kMaxMargin || r < right_lo || r > kMaxMargin) return false;
  *left = static_cast<short>(l);
  *right = static_cast<short>(r);
  return true;
}

}  // namespace

// A null field or text changes nothing. The field's address is returned either way.
char* CEngine::SetTextField(char* field, size_t size, const char* text) {
  if (field != nullptr && text != nullptr) CopyText(field, size, text);
  return field;
}

// After the bounded copy, the result is whatever set_pathsep returns for the field.
char* CEngine::SetDirectoryField(char* field, size_t size, const char* text) {
  if (field == nullptr || text == nullptr) return field;
  CopyText(field, size, text);
  return set_pathsep(field, size);
}

short CEngine::GetStatisticsItem(short index) const {
  // An index outside 0..5 reads as 0, the same as a switched-off item.
  return index >= 0 && index < 6 ? settings->statistics_items[index] : 0;
}

short CEngine::SetStatisticsItem(short index, short value) {
  // An index outside 0..5 gives 0 and stores nothing.
  if (index < 0 || index >= 6) return 0;
  settings->statistics_items[index] = value;
  return 1;
}

void CEngine::SetInputPath(const char* text) { SetTextField(settings->input_path, kPathSize, text); }

void CEngine::SetOutputPath(const char* text) { SetTextField(settings->output_path, kPathSize, text); }

// Both fields take the same value, so output_to_file_saved follows write_output.
void CEngine::SetWriteOutput(short value) {
  settings->write_output = value;
  settings->output_to_file_saved = value;
}

void CEngine::SetGapLength(short n) {
  // gap_text holds at most 15 blanks and its NUL.
  if (n < 0) n = 0;
  // For example, n = -3 becomes 0, and n = 20 becomes kMaxGap.
  if (n > kMaxGap) n = kMaxGap;
  settings->gap_length = n;
  // The whole run of kMaxGap bytes is filled with blanks before the NUL is placed at n. With n =
  // 4, gap_text becomes four blanks.
  std::memset(settings->gap_text, ' ', kMaxGap);
  settings->gap_text[n] = '\0';
}

char* CEngine::SetSavePosFilter(const char* text) {
  const char* all = g_default_names[kNameAll];
  // A null text, an empty text or the "all" name in any case stores the "all" name itself, so the
  // filter is always in one spelling.
  if (text == nullptr || text[0] == '\0' || engine::EqualsNoCase(text, all)) text = all;
  return SetTextField(settings->save_pos_filter, kTagFilterSize, text);
}

// A null text returns the current text unchanged and leaves word_rate as it is.
char* CEngine::SetRateText(const char* text) {
  if (text == nullptr) return settings->rate_text;
  SetTextField(settings->rate_text, kRateTextSize, text);
  // The rate is parsed from the text as given, not from the stored copy, which may be cut. For
  // example, ".25" gives 0.25.
  settings->word_rate = static_cast<float>(std::atof(text));
  return settings->rate_text;
}

char* CEngine::GetInputMargins(char* out, size_t size) const {
  if (out != nullptr && size > 0) {
    // Zero-padded to four digits, so margins of 0 and 72 give "0000 0072", which the margin
    // setters read back.
    std::snprintf(out, size, "%04d %04d", settings->input_left_margin, settings->input_right_margin);
  }
  return out;
}

char* CEngine::GetOutputMargins(char* out, size_t size) const {
  if (out != nullptr && size > 0) {
    std::snprintf(out, size, "%04d %04d", settings->left_margin, settings->right_margin);
  }
  return out;
}

short CEngine::SetInputMargins(const char* text) {
  short left, right;
  if (!ReadMargins(text, 0, 0, &left, &right)) return 0;
  settings->input_left_margin = left;
  settings->input_right_margin = right;
  return 1;
}

short CEngine::SetOutputMargins(const char* text) {
  short left, right;
  // The right output margin must be at least kMinRightMargin, while the input margins accept 0.
  if (!ReadMargins(text, 0, kMinRightMargin, &left, &right)) return 0;
  settings->left_margin = left;
  settings->right_margin = right;
  return 1;
}

const char* CEngine::GetInputCodePageName() const { return CodePageName(settings->input_code_page); }

const char* CEngine::GetOutputCodePageName() const { return CodePageName(settings->output_code_page); }

void CEngine::SetInputCodePageName(const char* name) {
  short code_page = CodePageOfFirst(name);
  // A name whose first letter selects no code page leaves the current one unchanged.
  if (code_page >= 0) settings->input_code_page = code_page;
}

void CEngine::SetOutputCodePageName(const char* name) {
  short code_page = CodePageOfFirst(name);
  if (code_page >= 0) settings->output_code_page = code_page;
}
