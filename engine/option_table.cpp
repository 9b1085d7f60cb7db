// The option letters. An option is a prefix ('-' or '/'), the letter c0 and
// the characters c1, c2, c3 after it; "the value from c2" is the text that
// starts at c2. Letters and selector characters are compared upper-cased;
// signs, values and marker characters are taken as they are.
//
// Every value is checked before it is stored: a rejected option leaves its
// field unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/option_rows.h"
#include "engine/option_values.h"
#include "engine/text_util.h"
#include "kernel/utils.h"
#include "platform/paths.h"

using engine::CopyText;
using engine::IsWhite;
using engine::Upper;

short g_help_requested = 0;

namespace {

// The characters after the letter; a character after a NUL is absent (0).
struct OptionChars {
  explicit OptionChars(const char* t) : text(t) {
    c1 = text[2];
    c2 = c1 != '\0' ? text[3] : '\0';
    c3 = c2 != '\0' ? text[4] : '\0';
  }
  const char* From2() const { return c2 != '\0' ? text + 3 : ""; }
  const char* From3() const { return c3 != '\0' ? text + 4 : ""; }
  char U1() const { return Upper(c1); }
  const char* text;
  char c1, c2, c3;
};

// 1 unless the character is '-'.
short Flag(char c) { return c != '-' ? 1 : 0; }

// Reads a signed 16-bit number; false (and n untouched) outside lo..hi.
// The settings fields are packed, so values go through locals, never
// through references to the fields.
bool NumberIn(const char* value, int lo, int hi, int16_t* n) {
  short v = convert_number(value);
  if (v < lo || v > hi) return false;
  *n = v;
  return true;
}

// A line or column number: a 32-bit number, stored minus one. A number
// below 0 is no line or column (and -2147483648 minus one would overflow):
// false, and n untouched.
bool LineNumber(const char* value, int32_t* n) {
  const int32_t v = convert_lnumber(value);
  if (v < 0) return false;
  *n = v - 1;
  return true;
}

// Code page number of a name: "mac" 2, "koi8" 3, "iso" 4, "qwerty" 5,
// "html" 6, "ansi" 1, anything else 0 (OEM).
short CodePageOfName(const char* name) {
  struct Row {
    EngineKeyword name;
    short code_page;
  };
  static constexpr Row kRows[] = {{kKeyMac, 2},    {kKeyKoi8, 3}, {kKeyIso, 4},
                                  {kKeyQwerty, 5}, {kKeyHtml, 6}, {kKeyAnsi, 1}};
  for (const Row& row : kRows) {
    if (engine::EqualsNoCase(name, g_engine_keywords[row.name])) return row.code_page;
  }
  return 0;
}

// The first two bytes of a two-character marker.
void SetMarker(char* marker, const OptionChars& o) {
  if (o.c1 == '\0') return;
  marker[0] = o.c1;
  marker[1] = o.c2;
}

}  // namespace

bool SetNameValue(char* field, size_t size, const char* value) {
  if (field == nullptr || value == nullptr) return false;
  if (size == 0) return false;
  size_t n = std::strlen(value);
  while (n > 0 && IsWhite(static_cast<unsigned char>(value[n - 1]))) --n;
  bool fits = n < size;
  if (!fits) n = size - 1;
  std::memmove(field, value, n);
  field[n] = '\0';
  return fits;
}

// The rows of the option letters; see engine/option_rows.h. The row kinds
// that need more than one field run a handler of their own (below).
struct OptionTable {
  static const OptionRow kRows[];

  static short TagFilter(CEngine& e, const char* text);
  static short Rate(CEngine& e, const char* text);
  static short Dictionaries(CEngine& e, const char* text) { return e.OptionC(text); }
  static short LibraryDir(CEngine& e, const char* text);
  static short KeepUnknown(CEngine& e, const char* text);
  static short Gap(CEngine& e, const char* text);
  static short IndentLimit(CEngine& e, const char* text);
  static short Input(CEngine& e, const char* text) { return e.OptionI(text); }
  static short UserDictionary(CEngine& e, const char* text);
  static short Lines(CEngine& e, const char* text) { return e.OptionL(text); }
  static short OutputName(CEngine& e, const char* text);
  static short Paragraphs(CEngine& e, const char* text) { return e.OptionP(text); }
  static short Topics(CEngine& e, const char* text);
};

namespace {

using Kind = OptionRow::Kind;
constexpr int kAny = OptionRow::kAnySelector;

#define QX_FIELD(name) offsetof(ENGINE_SETTINGS, name), sizeof(ENGINE_SETTINGS::name)

// A row that sets a field of the settings record.
constexpr OptionRow Set(char letter, int selector, size_t offset, size_t size, Kind kind, int16_t value = 0,
                        int16_t high = 0) {
  return {letter, selector, static_cast<uint16_t>(offset), static_cast<uint8_t>(size), kind, value,
          high,   nullptr};
}
// A row that runs a handler.
constexpr OptionRow Run(char letter, int selector, OptionRow::Handler handler) {
  return {letter, selector, 0, 0, Kind::kHandler, 0, 0, handler};
}
// A row of a kind that needs no field.
constexpr OptionRow Do(char letter, int selector, Kind kind) {
  return {letter, selector, 0, 0, kind, 0, 0, nullptr};
}

void Store(ENGINE_SETTINGS& s, const OptionRow& row, int16_t value) {
  unsigned char* at = reinterpret_cast<unsigned char*>(&s) + row.offset;
  if (row.size == 1) {
    *at = static_cast<unsigned char>(value);
  } else {
    std::memcpy(at, &value, sizeof value);  // the record is packed
  }
}

}  // namespace

// clang-format off
const OptionRow OptionTable::kRows[] = {
    Run('#', kAny, TagFilter),
    Run('$', kAny, Rate),
    Set('<', kAny, QX_FIELD(begin_marker), Kind::kMarker),
    Set('>', kAny, QX_FIELD(end_marker), Kind::kMarker),
    Set('{', kAny, QX_FIELD(open_mark), Kind::kMarker),
    Set('}', kAny, QX_FIELD(close_mark), Kind::kMarker),
    Do('?', kAny, Kind::kHelp),
    Set('@', kAny, QX_FIELD(option_at), Kind::kFlag1),
    Set('A', 'M', QX_FIELD(use_labels), Kind::kFlag2),
    Set('A', 'R', QX_FIELD(option_ar), Kind::kFlag2),
    Set('A', kAny, QX_FIELD(output_mode), Kind::kValue, 'A'),
    Set('B', '-', QX_FIELD(beep), Kind::kValue, 0),
    Do('B', 'I', Kind::kNothing),
    Set('B', 'W', QX_FIELD(option_bw), Kind::kFlag2),
    Set('B', kAny, QX_FIELD(beep), Kind::kValue, 1),
    Run('C', kAny, Dictionaries),
    Run('D', kAny, LibraryDir),
    Run('E', 'E', KeepUnknown),
    Run('E', 'S', Gap),
    Run('E', 'W', IndentLimit),
    Set('E', '-', QX_FIELD(keep_unknown), Kind::kValue, 0),
    Set('E', kAny, QX_FIELD(keep_unknown), Kind::kValue, 1),
    Set('F', '-', QX_FIELD(output_format), Kind::kValue, 0),
    Set('F', 'L', QX_FIELD(option_fl), Kind::kFlag2),
    Set('F', 'I', QX_FIELD(input_code_page), Kind::kCodePage),
    Set('F', 'O', QX_FIELD(output_code_page), Kind::kCodePage),
    Set('F', kAny, QX_FIELD(output_format), Kind::kValue, 1),
    Set('G', '-', QX_FIELD(no_parse), Kind::kValue, 1),
    Set('G', kAny, QX_FIELD(no_parse), Kind::kValue, 0),
    Set('H', 'R', QX_FIELD(help_language), Kind::kValue, 1),
    Set('H', 'E', QX_FIELD(help_language), Kind::kValue, 0),
    Do('H', kAny, Kind::kHelp),
    Run('I', kAny, Input),
    Run('J', kAny, UserDictionary),
    Run('L', kAny, Lines),
    Set('M', 'M', QX_FIELD(multi_meanings), Kind::kFlag2),
    Set('M', 'A', QX_FIELD(mark_alternatives), Kind::kFlag2),
    Set('M', '-', QX_FIELD(option_m), Kind::kValue, 0),
    Set('M', 'R', QX_FIELD(message_language), Kind::kValue, 1),
    Set('M', 'E', QX_FIELD(message_language), Kind::kValue, 0),
    Set('M', kAny, QX_FIELD(option_m), Kind::kValue, 1),
    Set('N', kAny, QX_FIELD(output_mode), Kind::kValue, 'N'),
    Set('O', '+', QX_FIELD(log_to_file), Kind::kValue, 1),
    Set('O', '-', QX_FIELD(log_to_file), Kind::kValue, 0),
    Run('O', kAny, OutputName),
    Run('P', kAny, Paragraphs),
    Set('Q', '-', QX_FIELD(quiet), Kind::kValue, 0),
    Set('Q', '?', QX_FIELD(option_q_query), Kind::kFlag2),
    Set('Q', kAny, QX_FIELD(quiet), Kind::kValue, 1),
    Set('R', 'I', QX_FIELD(input_right_margin), Kind::kNumber, 0, kMaxMargin),
    Set('R', kAny, QX_FIELD(right_margin), Kind::kNumber, kMinRightMargin, kMaxMargin),
    Set('S', 'I', QX_FIELD(option_si), Kind::kFlag2),
    Set('S', 'O', QX_FIELD(echo_output), Kind::kFlag2),
    Set('S', 'E', QX_FIELD(show_banner), Kind::kFlag2),
    Set('S', 'M', QX_FIELD(option_sm), Kind::kFlag2),
    Run('S', 'L', Topics),
    Set('S', 'T', QX_FIELD(option_st), Kind::kFlag2),
    Set('S', kAny, QX_FIELD(option_st), Kind::kValue, 1),
    Set('T', 'U', QX_FIELD(caps_untranslated), Kind::kUpper2),
    Set('T', kAny, QX_FIELD(article_text_off), Kind::kValue, 'T'),
    Set('U', '-', QX_FIELD(log_unknown), Kind::kValue, 0),
    Set('U', 'W', QX_FIELD(option_uw), Kind::kFlag2),
    Set('U', kAny, QX_FIELD(log_unknown), Kind::kValue, 1),
    Set('W', 'I', QX_FIELD(source_echo), Kind::kFlag2),
    Set('W', 'W', QX_FIELD(echo_output), Kind::kFlag2),
    Set('W', 'O', QX_FIELD(write_output), Kind::kFlag2),
    Set('W', 'M', QX_FIELD(option_wm), Kind::kFlag2),
    Set('W', kAny, QX_FIELD(write_output), Kind::kFlag1),
    Set('X', kAny, QX_FIELD(latin_output), Kind::kFlag1),
    Set('\\', 'N', QX_FIELD(line_mode), Kind::kFlag2),
    Set('\\', 'T', QX_FIELD(tab_ends_sentence), Kind::kFlag2),
    Set('\\', kAny, QX_FIELD(line_mode), Kind::kValue, 0),
};
// clang-format on

#undef QX_FIELD

std::span<const OptionRow> OptionRows() { return OptionTable::kRows; }

// The interpreter: the first row of the letter whose selector is the
// upper-cased character after the letter, else the letter's row for any
// character. A letter without rows is accepted and changes nothing.
short CEngine::OptionLetter(char letter, const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  const OptionRow* row = nullptr;
  for (const OptionRow& r : OptionTable::kRows) {
    if (r.letter != letter) continue;
    if (r.selector == o.U1()) {
      row = &r;
      break;
    }
    if (r.selector == kAny && row == nullptr) row = &r;
  }
  if (row == nullptr) return 0;
  switch (row->kind) {
    case Kind::kFlag1:
      Store(s, *row, Flag(o.c1));
      return 0;
    case Kind::kFlag2:
      Store(s, *row, Flag(o.c2));
      return 0;
    case Kind::kValue:
      Store(s, *row, row->value);
      return 0;
    case Kind::kNumber: {
      int16_t n = 0;
      if (!NumberIn(o.From2(), row->value, row->high, &n)) return kOptionBadValue;
      Store(s, *row, n);
      return 0;
    }
    case Kind::kCodePage:
      Store(s, *row, CodePageOfName(o.From3()));
      return 0;
    case Kind::kUpper2:
      Store(s, *row, o.c2 == '-' ? 0 : static_cast<unsigned char>(Upper(o.c2)));
      return 0;
    case Kind::kMarker:
      SetMarker(reinterpret_cast<char*>(&s) + row->offset, o);
      return 0;
    case Kind::kHelp:
      g_help_requested = 1;
      return 0;
    case Kind::kNothing:
      return 0;
    case Kind::kHandler:
      return row->handler(*this, text);
  }
  return 0;
}

short OptionTable::TagFilter(CEngine& e, const char* text) {
  ENGINE_SETTINGS& s = *e.settings;
  OptionChars o(text);
  const char* value = text + 2;
  bool sign = o.c1 == '-' || o.c1 == '+' || IsWhite(static_cast<unsigned char>(o.c1));
  if (o.c1 == '-') s.tag_filter_on = 0;
  if (o.c1 == '+' || IsWhite(static_cast<unsigned char>(o.c1))) s.tag_filter_on = 1;
  // The switch is taken first; a filter needs at least two characters
  // after '#', so a sign alone ("-#-", "-#+") sets the switch and still
  // reports a bad form (option files ignore that result).
  if (std::strlen(value) < 2) return kOptionBadValue;
  // The filter is the text after '#', its sign and the blanks after
  // it: tag letters, or "all" (empty filter) for every tag.
  if (sign) ++value;
  while (IsWhite(static_cast<unsigned char>(*value))) ++value;
  char filter[kTagFilterSize];
  SetNameValue(filter, sizeof(filter), value);
  if (engine::EqualsNoCase(filter, g_default_names[kNameAll])) filter[0] = '\0';
  CopyText(s.tag_filter, filter);
  return 0;
}

short OptionTable::Rate(CEngine& e, const char* text) {
  ENGINE_SETTINGS& s = *e.settings;
  const char* value = text + 2;
  if (std::strlen(value) < 2) return kOptionNoRate;
  if (IsWhite(static_cast<unsigned char>(*value))) ++value;
  CopyText(s.rate_text, value);  // cut at the field's size
  s.word_rate = static_cast<float>(std::atof(value));
  return 0;
}

short OptionTable::LibraryDir(CEngine& e, const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
  if (e.input_options_only) return kOptionBadValue;
  char dir[kPathSize];
  SetNameValue(dir, sizeof(dir) - 1, o.From2());  // room for the separator
  platform::EnsureTrailingSeparator(dir, sizeof(dir));
  CopyText(e.settings->library_dir, dir);
  return 0;
}

short OptionTable::UserDictionary(CEngine& e, const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
  if (e.input_options_only) return kOptionBadValue;
  SetNameValue(e.user_dic_path, kPathSize, o.From2());
  return 0;
}

short OptionTable::OutputName(CEngine& e, const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0') return kOptionNoName;
  if (e.input_options_only) return kOptionBadValue;
  char name[sizeof(e.settings->output_path)];
  SetNameValue(name, sizeof(name), o.From2());
  return e.TakeOutputName(name);
}

short OptionTable::KeepUnknown(CEngine& e, const char* text) {
  ENGINE_SETTINGS& s = *e.settings;
  OptionChars o(text);
  if (o.c2 == '-') {
    s.option_ee = 0;
  } else {
    s.keep_unknown = 1;
    s.option_ee = 1;
  }
  return 0;
}

namespace {

// The value of "-ES" and "-EW": none or '+' gives the default, '-' gives 0,
// else the number from the second character after the selector on, which
// must lie within lo..hi. False for a number outside.
bool SignOrNumber(const OptionChars& o, int16_t by_default, int lo, int hi, int16_t* n) {
  if (o.c2 == '\0' || o.c2 == '+') {
    *n = by_default;
  } else if (o.c2 == '-') {
    *n = 0;
  } else {
    return NumberIn(o.From3(), lo, hi, n);
  }
  return true;
}

}  // namespace

short OptionTable::Gap(CEngine& e, const char* text) {
  ENGINE_SETTINGS& s = *e.settings;
  int16_t gap = 0;
  if (!SignOrNumber(OptionChars(text), 6, kMinGap, kMaxGap, &gap)) return kOptionBadValue;
  s.gap_length = gap;
  std::memset(s.gap_text, 0, sizeof(s.gap_text));
  std::memset(s.gap_text, ' ', static_cast<size_t>(gap));
  return 0;
}

short OptionTable::IndentLimit(CEngine& e, const char* text) {
  int16_t limit = 0;
  if (!SignOrNumber(OptionChars(text), 5, 0, INT16_MAX, &limit)) return kOptionBadValue;
  e.settings->indent_limit = limit;
  return 0;
}

short OptionTable::Topics(CEngine& e, const char* text) {
  ENGINE_SETTINGS& s = *e.settings;
  OptionChars o(text);
  if (o.c2 == '-') {
    s.use_topics = 0;
  } else if (o.c2 == '+' || IsWhite(static_cast<unsigned char>(o.c2))) {
    s.use_topics = 1;
  }
  if (IsWhite(static_cast<unsigned char>(o.c3))) {
    e.SetTopicList(o.From3(), nullptr);
  } else {
    s.topic_lists[0][0].name[0] = '\0';
  }
  return 0;
}

short CEngine::OptionC(const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0' || o.c2 == '\0') return 0;
  char u1 = o.U1();
  bool list_selector = u1 == 'E' || u1 == 'R' || u1 == 'D' || u1 == 'F' || (u1 >= '0' && u1 <= '9') ||
                       IsWhite(static_cast<unsigned char>(o.c1));
  if (list_selector && std::strchr(text + 2, '.') != nullptr) {
    // "-CDEEN a.dic:1;b.dic:2": the list starts at the fifth character after C.
    if (input_options_only) return kOptionBadValue;
    const char* list = std::strlen(text) > 6 ? text + 6 : "";
    SetDictionaryListOption(text + 2, list);
    return 0;
  }
  if (u1 != 'E' && u1 != 'B') return 0;
  int32_t n = 0;
  if (!LineNumber(o.From2(), &n)) return kOptionBadValue;
  if (u1 == 'E') settings->end_column = n;
  if (u1 == 'B') settings->start_column = n;
  return 0;
}

short CEngine::OptionI(const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
  if (input_options_only) return kOptionBadValue;
  switch (o.c2) {
    case '@':
      return ReadOptionFile(o.From3());
    case '#':
      SetNameValue(not_words_path, kPathSize, o.From3());
      return 0;
    case '+':
      SetNameValue(prefix_file_path, kPathSize, o.From3());
      return 0;
    default:
      return TakeInputName(o.From2(), true);
  }
}

short CEngine::OptionL(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  char u1 = o.U1();
  if (u1 == 'A') {
    s.keep_line_layout = Flag(o.c2);
    return 0;
  }
  if (o.c1 == '-') {
    s.transliterate = 0;
    return 0;
  }
  if (o.c1 == '+' || o.c1 == '\0' || o.c2 == '\0') {
    s.transliterate = 1;
    return 0;
  }
  int16_t n = 0;
  int32_t line = 0;
  switch (u1) {
    case 'I':
      if (!NumberIn(o.From2(), 0, kMaxMargin, &n)) return kOptionBadValue;
      s.input_left_margin = n;
      return 0;
    case 'O':
      if (!NumberIn(o.From2(), 0, kMaxMargin, &n)) return kOptionBadValue;
      s.left_margin = n;
      return 0;
    case 'E':
      if (!LineNumber(o.From2(), &line)) return kOptionBadValue;
      s.end_line = line;
      return 0;
    case 'B':
      if (!LineNumber(o.From2(), &line)) return kOptionBadValue;
      s.start_line = line;
      return 0;
    case 'H':
      if (!NumberIn(o.From2(), kMinLines, kMaxLines, &n)) return kOptionBadValue;
      s.max_lines = n;
      return 0;
    case 'S':
      if (!NumberIn(o.From2(), kMinLineLength, kMaxLineLength, &n)) return kOptionBadValue;
      s.max_line_length = static_cast<int16_t>(n + 1);
      return 0;
    default:
      break;
  }
  char u2 = Upper(o.c2);
  if (IsWhite(static_cast<unsigned char>(o.c1)) && (u2 == 'E' || u2 == 'R') && o.c3 != '\0') {
    s.source_language[0] = o.c2;
    s.source_language[1] = o.c3;
    return 0;
  }
  return kOptionBadValue;
}

short CEngine::OptionP(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  if (o.c1 == '-') {
    s.paragraph_mode = 0;
  } else if (o.U1() == 'E' && o.c2 != '\0') {
    s.end_offset = convert_lnumber(o.From2());
  } else if (o.c1 != '+' && o.c1 != '\0' && o.c2 != '\0') {
    s.start_offset = convert_lnumber(o.From2());
  } else {
    s.paragraph_mode = 1;
  }
  return 0;
}
