// The option letters. An option is a prefix ('-' or '/'), the letter c0 and
// the characters c1, c2, c3 after it; "the value from c2" is the text that
// starts at c2. Letters and selector characters are compared upper-cased;
// signs, values and marker characters are taken as they are.
//
// Every value is checked before it is stored: a rejected option leaves its
// field unchanged.
#include <cstdlib>
#include <cstring>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/option_values.h"
#include "engine/text_util.h"
#include "kernel/utils.h"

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

short CEngine::OptionLetter(char letter, const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  const bool restricted = input_options_only != 0;  // option lines of the input text
  switch (letter) {
    case '#': {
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
    case '$': {
      const char* value = text + 2;
      if (std::strlen(value) < 2) return kOptionNoRate;
      if (IsWhite(static_cast<unsigned char>(*value))) ++value;
      CopyText(s.rate_text, value);  // cut at the field's size
      s.word_rate = static_cast<float>(std::atof(value));
      return 0;
    }
    case '<':
      SetMarker(s.begin_marker, o);
      return 0;
    case '>':
      SetMarker(s.end_marker, o);
      return 0;
    case '{':
      SetMarker(s.open_mark, o);
      return 0;
    case '}':
      SetMarker(s.close_mark, o);
      return 0;
    case '?':
      g_help_requested = 1;
      return 0;
    case '@':
      s.option_at = Flag(o.c1);
      return 0;
    case 'A':
      if (o.U1() == 'M') {
        s.use_labels = Flag(o.c2);
      } else if (o.U1() == 'R') {
        s.option_ar = Flag(o.c2);
      } else {
        s.output_mode = 'A';
      }
      return 0;
    case 'B':
      if (o.c1 == '-') {
        s.beep = 0;
      } else if (o.U1() == 'I') {
      } else if (o.U1() == 'W') {
        s.option_bw = Flag(o.c2);
      } else {
        s.beep = 1;
      }
      return 0;
    case 'C':
      return OptionC(text);
    case 'D':
      if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
      if (restricted) return kOptionBadValue;
      {
        char dir[kPathSize];
        SetNameValue(dir, sizeof(dir) - 1, o.From2());  // room for the separator
        size_t n = std::strlen(dir);
        if (n > 0 && dir[n - 1] != '/') {
          dir[n] = '/';
          dir[n + 1] = '\0';
        }
        CopyText(s.library_dir, dir);
      }
      return 0;
    case 'E':
      return OptionE(text);
    case 'F':
      return OptionF(text);
    case 'G':
      s.no_parse = o.c1 == '-' ? 1 : 0;
      return 0;
    case 'H':
      if (o.U1() == 'R') {
        s.help_language = 1;
      } else if (o.U1() == 'E') {
        s.help_language = 0;
      } else {
        g_help_requested = 1;
      }
      return 0;
    case 'I':
      return OptionI(text);
    case 'J':
      if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
      if (restricted) return kOptionBadValue;
      SetNameValue(user_dic_path, kPathSize, o.From2());
      return 0;
    case 'L':
      return OptionL(text);
    case 'M':
      if (o.U1() == 'M') {
        s.multi_meanings = Flag(o.c2);
      } else if (o.U1() == 'A') {
        s.mark_alternatives = Flag(o.c2);
      } else if (o.c1 == '-') {
        s.option_m = 0;
      } else if (o.U1() == 'R') {
        s.message_language = 1;
      } else if (o.U1() == 'E') {
        s.message_language = 0;
      } else {
        s.option_m = 1;
      }
      return 0;
    case 'N':
      s.output_mode = 'N';
      return 0;
    case 'O':
      if (o.c1 == '+') {
        s.log_to_file = 1;
      } else if (o.c1 == '-') {
        s.log_to_file = 0;
      } else if (o.c1 == '\0') {
        return kOptionNoName;
      } else {
        if (restricted) return kOptionBadValue;
        SetNameValue(s.output_path, sizeof(s.output_path), o.From2());
        output_to_file = 1;
      }
      return 0;
    case 'P':
      return OptionP(text);
    case 'Q':
      if (o.c1 == '-') {
        s.quiet = 0;
      } else if (o.c1 == '?') {
        s.option_q_query = Flag(o.c2);
      } else {
        s.quiet = 1;
      }
      return 0;
    case 'R': {
      int16_t n = 0;
      if (o.U1() == 'I') {
        if (!NumberIn(o.From2(), 0, kMaxMargin, &n)) return kOptionBadValue;
        s.input_right_margin = n;
      } else {
        if (!NumberIn(o.From2(), kMinRightMargin, kMaxMargin, &n)) return kOptionBadValue;
        s.right_margin = n;
      }
      return 0;
    }
    case 'S':
      return OptionS(text);
    case 'T':
      if (o.U1() == 'U') {
        s.caps_untranslated = o.c2 == '-' ? 0 : static_cast<unsigned char>(Upper(o.c2));
      } else {
        s.article_text_off = 'T';
      }
      return 0;
    case 'U':
      if (o.c1 == '-') {
        s.log_unknown = 0;
      } else if (o.U1() == 'W') {
        s.option_uw = Flag(o.c2);
      } else {
        s.log_unknown = 1;
      }
      return 0;
    case 'W':
      switch (o.U1()) {
        case 'I':
          s.source_echo = Flag(o.c2);
          break;
        case 'W':
          s.echo_output = Flag(o.c2);
          break;
        case 'O':
          s.write_output = Flag(o.c2);
          break;
        case 'M':
          s.option_wm = Flag(o.c2);
          break;
        default:
          s.write_output = Flag(o.c1);
          break;
      }
      return 0;
    case 'X':
      s.latin_output = o.c1 == '-' ? 0 : 1;
      return 0;
    case '\\':
      if (o.U1() == 'N') {
        s.line_mode = Flag(o.c2);
      } else if (o.U1() == 'T') {
        s.tab_ends_sentence = Flag(o.c2);
      } else {
        s.line_mode = 0;
      }
      return 0;
    default:
      return 0;  // letters without options are accepted and change nothing
  }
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

short CEngine::OptionE(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  switch (o.U1()) {
    case 'E':
      if (o.c2 == '-') {
        s.option_ee = 0;
      } else {
        s.keep_unknown = 1;
        s.option_ee = 1;
      }
      return 0;
    case 'S': {
      int16_t gap;
      if (o.c2 == '\0' || o.c2 == '+') {
        gap = 6;
      } else if (o.c2 == '-') {
        gap = 0;
      } else {
        gap = convert_number(o.From3());
        if (gap < kMinGap || gap > kMaxGap) return kOptionBadValue;
      }
      s.gap_length = gap;
      std::memset(s.gap_text, 0, sizeof(s.gap_text));
      std::memset(s.gap_text, ' ', static_cast<size_t>(gap));
      return 0;
    }
    case 'W': {
      int16_t limit;
      if (o.c2 == '\0' || o.c2 == '+') {
        limit = 5;
      } else if (o.c2 == '-') {
        limit = 0;
      } else {
        limit = convert_number(o.From3());
        if (limit < 0) return kOptionBadValue;
      }
      s.indent_limit = limit;
      return 0;
    }
    case '-':
      s.keep_unknown = 0;
      return 0;
    default:
      s.keep_unknown = 1;
      return 0;
  }
}

short CEngine::OptionF(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  switch (o.U1()) {
    case '-':
      s.output_format = 0;
      break;
    case 'L':
      s.option_fl = Flag(o.c2);
      break;
    case 'I':
      s.input_code_page = CodePageOfName(o.From3());
      break;
    case 'O':
      s.output_code_page = CodePageOfName(o.From3());
      break;
    default:
      s.output_format = 1;
      break;
  }
  return 0;
}

short CEngine::OptionI(const char* text) {
  OptionChars o(text);
  if (o.c1 == '\0' || o.c2 == '\0') return kOptionNoName;
  if (input_options_only) return kOptionBadValue;
  switch (o.c2) {
    case '@':
      ReadOptionFile(o.From3());
      return 0;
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

short CEngine::OptionS(const char* text) {
  ENGINE_SETTINGS& s = *settings;
  OptionChars o(text);
  switch (o.U1()) {
    case 'I':
      s.option_si = Flag(o.c2);
      break;
    case 'O':
      s.echo_output = Flag(o.c2);
      break;
    case 'E':
      s.show_banner = Flag(o.c2);
      break;
    case 'M':
      s.option_sm = Flag(o.c2);
      break;
    case 'L':
      if (o.c2 == '-') {
        s.use_topics = 0;
      } else if (o.c2 == '+' || IsWhite(static_cast<unsigned char>(o.c2))) {
        s.use_topics = 1;
      }
      if (IsWhite(static_cast<unsigned char>(o.c3))) {
        SetTopicList(o.From3(), nullptr);
      } else {
        s.topic_lists[0][0].name[0] = '\0';
      }
      break;
    case 'T':
      s.option_st = Flag(o.c2);
      break;
    default:
      s.option_st = 1;
      break;
  }
  return 0;
}
