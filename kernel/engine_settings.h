// The settings record of a run: every option, path, switch, counter and
// default lives in this one byte-packed record. It is also the body of a
// project file, so its layout is a file format: 6271 bytes, little-endian,
// no padding. Pointer slots are 4-byte integers that carry no meaning in a
// stored record and are always written as 0; the engine keeps its live
// pointers beside the record.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One topic name: at most 8 characters (not terminated when it has 8) and a
// byte that is always 0, so every entry reads as a terminated string.
struct TOPIC_ENTRY {
  char name[8];
  uint8_t zero;
};

constexpr int kTopicEntries = 16;  // entries per topic list; 15 usable
constexpr int kTopicLists = 4;
constexpr int kSettingsPathSize = 260;

// Counters of one run, read by the statistics. They count up through
// qx::CountedUp, so a run that reaches the largest value stays there.
struct RUN_COUNTERS {
  int32_t lines;              // lines read
  int32_t writes;             // writes to the output file
  int32_t chars;              // characters read
  int32_t words;              // words translated
  int32_t sentences;          // sentences translated
  int32_t unknown_words;      // words without a translation
  int32_t unknown_sentences;  // sentences with unknown words or alternatives
};

struct ENGINE_SETTINGS {
  uint8_t reserved_0[162];
  int16_t reserved_162;
  int16_t reserved_164;
  // The four-letter language pair text "DEEN" with its terminator.
  union {
    char language_pair[5];
    struct {
      char source_language[2];
      char target_language[2];
      uint8_t pair_end;
    };
  };
  char active_pair[5];
  int16_t input_code_page;   // 0 OEM, 1 ANSI, 2 Mac, 3 KOI8, 4 ISO, 5 qwerty, 6 HTML
  int16_t output_code_page;  // same numbers
  int16_t help_language;     // 1 Russian, 0 English
  int16_t message_language;  // 1 Russian, 0 English
  int16_t reserved_184;
  uint8_t reserved_186[2];
  int16_t mode_188;
  int16_t article_text_off;  // 'T' with -T
  int16_t engine_kind;
  int16_t run_mode;  // 2 while the console run is under way
  int16_t mode_196;
  int16_t mode_198;
  uint8_t reserved_200[2];
  int16_t mode_202;
  int16_t mode_204;
  int16_t save_position;  // project files carry the input position and line
  int16_t mode_208;
  int16_t mode_210;
  int16_t silent;  // no banner, no statistics
  int16_t mode_214;
  int16_t mode_216;
  int16_t mode_218;
  uint8_t reserved_220[26];
  uint32_t owned_buffers[2];  // pointer slots, always 0
  uint8_t reserved_254[4];
  int16_t mode_258;
  int16_t mode_260;
  int32_t reserved_262;
  uint32_t input_path_ptr;   // pointer slot, always 0
  uint32_t output_path_ptr;  // pointer slot, always 0
  int32_t reserved_274;
  uint8_t reserved_278[2];
  int16_t option_st;
  int16_t keep_unknown;
  int16_t multi_meanings;
  int16_t caps_untranslated;
  int16_t reserved_288;
  char user_dic_file[kSettingsPathSize];
  char prefix_file[kSettingsPathSize];
  char not_words_file[kSettingsPathSize];
  char user_file2[kSettingsPathSize];
  uint8_t reserved_1330[520];
  char input_kind;  // 'F' file, 'B' buffer
  char input_path[kSettingsPathSize];
  char output_path[kSettingsPathSize];
  char project_path[kSettingsPathSize];
  char program_dir[kSettingsPathSize];
  char library_dir[kSettingsPathSize];  // always ends with a separator
  char help_file[kSettingsPathSize];
  char start_dir[kSettingsPathSize];
  char temp_dir[kSettingsPathSize];
  char unknown_log_file[kSettingsPathSize];
  char unknown_log_file2[kSettingsPathSize];
  char changes_file[kSettingsPathSize];
  int16_t log_to_file;
  int16_t quiet;
  int16_t option_q_query;
  char output_mode;  // 'A' append, 'N' new
  int16_t beep;
  int16_t option_si;
  int16_t echo_output;
  int16_t option_fl;
  int16_t source_echo;
  int16_t write_output;
  int16_t output_format;
  int16_t paragraph_mode;
  int16_t option_ee;
  int16_t reserved_4736;
  int16_t option_m;
  int16_t log_unknown;
  int16_t option_uw;
  int16_t option_ar;
  int16_t use_labels;
  int16_t left_margin;
  int16_t right_margin;
  int16_t reserved_4752;
  int16_t latin_output;
  int16_t transliterate;
  int16_t keep_line_layout;
  int16_t input_left_margin;
  int16_t input_right_margin;
  int16_t option_sm;
  int16_t mark_alternatives;
  int16_t option_wm;
  int16_t reserved_4770;
  int16_t reserved_4772;
  int16_t reserved_4774;
  int16_t tab_ends_sentence;
  int16_t no_parse;
  int16_t show_banner;
  int16_t reserved_4782;
  int16_t option_at;
  int16_t line_mode;
  int16_t max_lines;
  int16_t max_line_length;
  int16_t indent_limit;
  int16_t gap_length;
  char gap_text[16];
  int32_t start_offset;
  int32_t end_offset;
  int32_t start_line;
  int32_t end_line;
  int32_t start_column;
  int32_t end_column;
  int16_t use_topics;
  TOPIC_ENTRY topic_lists[kTopicLists][kTopicEntries];
  int16_t tag_filter_on;
  char tag_filter[65];
  char save_pos_filter[65];
  char begin_marker[3];
  char end_marker[3];
  char open_mark[3];
  char close_mark[3];
  int16_t option_bw;
  int16_t output_to_file_saved;
  int32_t reserved_5562;
  int32_t reserved_5566;
  float reserved_5570;
  float reserved_5574;
  RUN_COUNTERS run_counters;
  int32_t start_time;
  int32_t last_translation_time;
  double translation_time;
  double elapsed_time;
  int16_t statistics_items[6];  // counts, found, percentage, per minute, time, charge
  int16_t reserved_5642;
  float word_rate;
  char rate_text[80];
  int32_t label_sort_count;
  int16_t reserved_5732;
  int16_t reserved_5734;
  char direction[5];
  int16_t reserved_5741;
  int16_t reserved_5743;
  int16_t reserved_5745;
  int16_t reserved_5747;
  int16_t reserved_5749;
  char spell_file[kSettingsPathSize];
  char spell_file2[kSettingsPathSize];
};

#pragma pack(pop)

namespace qx {

// A run counter plus n, held at the largest (or smallest) 32-bit value
// instead of overflowing: the record keeps 32-bit fields, and a long run can
// read more than 2^31 characters.
constexpr int32_t CountedUp(int32_t counter, int64_t n) {
  const int64_t sum = static_cast<int64_t>(counter) + n;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

}  // namespace qx

static_assert(sizeof(TOPIC_ENTRY) == 9);
static_assert(sizeof(RUN_COUNTERS) == 28);
static_assert(sizeof(ENGINE_SETTINGS) == 6271);

#define QX_SETTINGS_AT(field, offset) \
  static_assert(offsetof(ENGINE_SETTINGS, field) == (offset), #field " is not at " #offset)
QX_SETTINGS_AT(reserved_162, 162);
QX_SETTINGS_AT(language_pair, 166);
QX_SETTINGS_AT(source_language, 166);
QX_SETTINGS_AT(target_language, 168);
QX_SETTINGS_AT(pair_end, 170);
QX_SETTINGS_AT(active_pair, 171);
QX_SETTINGS_AT(input_code_page, 176);
QX_SETTINGS_AT(output_code_page, 178);
QX_SETTINGS_AT(help_language, 180);
QX_SETTINGS_AT(message_language, 182);
QX_SETTINGS_AT(reserved_184, 184);
QX_SETTINGS_AT(mode_188, 188);
QX_SETTINGS_AT(article_text_off, 190);
QX_SETTINGS_AT(engine_kind, 192);
QX_SETTINGS_AT(run_mode, 194);
QX_SETTINGS_AT(mode_196, 196);
QX_SETTINGS_AT(mode_198, 198);
QX_SETTINGS_AT(mode_202, 202);
QX_SETTINGS_AT(save_position, 206);
QX_SETTINGS_AT(silent, 212);
QX_SETTINGS_AT(mode_218, 218);
QX_SETTINGS_AT(owned_buffers, 246);
QX_SETTINGS_AT(mode_258, 258);
QX_SETTINGS_AT(mode_260, 260);
QX_SETTINGS_AT(reserved_262, 262);
QX_SETTINGS_AT(input_path_ptr, 266);
QX_SETTINGS_AT(output_path_ptr, 270);
QX_SETTINGS_AT(reserved_274, 274);
QX_SETTINGS_AT(option_st, 280);
QX_SETTINGS_AT(keep_unknown, 282);
QX_SETTINGS_AT(multi_meanings, 284);
QX_SETTINGS_AT(caps_untranslated, 286);
QX_SETTINGS_AT(reserved_288, 288);
QX_SETTINGS_AT(user_dic_file, 290);
QX_SETTINGS_AT(prefix_file, 550);
QX_SETTINGS_AT(not_words_file, 810);
QX_SETTINGS_AT(user_file2, 1070);
QX_SETTINGS_AT(reserved_1330, 1330);
QX_SETTINGS_AT(input_kind, 1850);
QX_SETTINGS_AT(input_path, 1851);
QX_SETTINGS_AT(output_path, 2111);
QX_SETTINGS_AT(project_path, 2371);
QX_SETTINGS_AT(program_dir, 2631);
QX_SETTINGS_AT(library_dir, 2891);
QX_SETTINGS_AT(help_file, 3151);
QX_SETTINGS_AT(start_dir, 3411);
QX_SETTINGS_AT(temp_dir, 3671);
QX_SETTINGS_AT(unknown_log_file, 3931);
QX_SETTINGS_AT(unknown_log_file2, 4191);
QX_SETTINGS_AT(changes_file, 4451);
QX_SETTINGS_AT(log_to_file, 4711);
QX_SETTINGS_AT(quiet, 4713);
QX_SETTINGS_AT(option_q_query, 4715);
QX_SETTINGS_AT(output_mode, 4717);
QX_SETTINGS_AT(beep, 4718);
QX_SETTINGS_AT(option_si, 4720);
QX_SETTINGS_AT(echo_output, 4722);
QX_SETTINGS_AT(option_fl, 4724);
QX_SETTINGS_AT(source_echo, 4726);
QX_SETTINGS_AT(write_output, 4728);
QX_SETTINGS_AT(output_format, 4730);
QX_SETTINGS_AT(paragraph_mode, 4732);
QX_SETTINGS_AT(option_ee, 4734);
QX_SETTINGS_AT(reserved_4736, 4736);
QX_SETTINGS_AT(option_m, 4738);
QX_SETTINGS_AT(log_unknown, 4740);
QX_SETTINGS_AT(option_uw, 4742);
QX_SETTINGS_AT(option_ar, 4744);
QX_SETTINGS_AT(use_labels, 4746);
QX_SETTINGS_AT(left_margin, 4748);
QX_SETTINGS_AT(right_margin, 4750);
QX_SETTINGS_AT(reserved_4752, 4752);
QX_SETTINGS_AT(latin_output, 4754);
QX_SETTINGS_AT(transliterate, 4756);
QX_SETTINGS_AT(keep_line_layout, 4758);
QX_SETTINGS_AT(input_left_margin, 4760);
QX_SETTINGS_AT(input_right_margin, 4762);
QX_SETTINGS_AT(option_sm, 4764);
QX_SETTINGS_AT(mark_alternatives, 4766);
QX_SETTINGS_AT(option_wm, 4768);
QX_SETTINGS_AT(reserved_4770, 4770);
QX_SETTINGS_AT(reserved_4772, 4772);
QX_SETTINGS_AT(reserved_4774, 4774);
QX_SETTINGS_AT(tab_ends_sentence, 4776);
QX_SETTINGS_AT(no_parse, 4778);
QX_SETTINGS_AT(show_banner, 4780);
QX_SETTINGS_AT(reserved_4782, 4782);
QX_SETTINGS_AT(option_at, 4784);
QX_SETTINGS_AT(line_mode, 4786);
QX_SETTINGS_AT(max_lines, 4788);
QX_SETTINGS_AT(max_line_length, 4790);
QX_SETTINGS_AT(indent_limit, 4792);
QX_SETTINGS_AT(gap_length, 4794);
QX_SETTINGS_AT(gap_text, 4796);
QX_SETTINGS_AT(start_offset, 4812);
QX_SETTINGS_AT(end_offset, 4816);
QX_SETTINGS_AT(start_line, 4820);
QX_SETTINGS_AT(end_line, 4824);
QX_SETTINGS_AT(start_column, 4828);
QX_SETTINGS_AT(end_column, 4832);
QX_SETTINGS_AT(use_topics, 4836);
QX_SETTINGS_AT(topic_lists, 4838);
QX_SETTINGS_AT(topic_lists[1], 4982);
QX_SETTINGS_AT(topic_lists[2], 5126);
QX_SETTINGS_AT(topic_lists[3], 5270);
QX_SETTINGS_AT(tag_filter_on, 5414);
QX_SETTINGS_AT(tag_filter, 5416);
QX_SETTINGS_AT(save_pos_filter, 5481);
QX_SETTINGS_AT(begin_marker, 5546);
QX_SETTINGS_AT(end_marker, 5549);
QX_SETTINGS_AT(open_mark, 5552);
QX_SETTINGS_AT(close_mark, 5555);
QX_SETTINGS_AT(option_bw, 5558);
QX_SETTINGS_AT(output_to_file_saved, 5560);
QX_SETTINGS_AT(reserved_5562, 5562);
QX_SETTINGS_AT(reserved_5566, 5566);
QX_SETTINGS_AT(reserved_5570, 5570);
QX_SETTINGS_AT(reserved_5574, 5574);
QX_SETTINGS_AT(run_counters, 5578);
QX_SETTINGS_AT(run_counters.writes, 5582);
QX_SETTINGS_AT(run_counters.chars, 5586);
QX_SETTINGS_AT(run_counters.words, 5590);
QX_SETTINGS_AT(run_counters.sentences, 5594);
QX_SETTINGS_AT(run_counters.unknown_words, 5598);
QX_SETTINGS_AT(run_counters.unknown_sentences, 5602);
QX_SETTINGS_AT(start_time, 5606);
QX_SETTINGS_AT(last_translation_time, 5610);
QX_SETTINGS_AT(translation_time, 5614);
QX_SETTINGS_AT(elapsed_time, 5622);
QX_SETTINGS_AT(statistics_items, 5630);
QX_SETTINGS_AT(reserved_5642, 5642);
QX_SETTINGS_AT(word_rate, 5644);
QX_SETTINGS_AT(rate_text, 5648);
QX_SETTINGS_AT(label_sort_count, 5728);
QX_SETTINGS_AT(reserved_5732, 5732);
QX_SETTINGS_AT(reserved_5734, 5734);
QX_SETTINGS_AT(direction, 5736);
QX_SETTINGS_AT(reserved_5741, 5741);
QX_SETTINGS_AT(reserved_5743, 5743);
QX_SETTINGS_AT(reserved_5745, 5745);
QX_SETTINGS_AT(reserved_5747, 5747);
QX_SETTINGS_AT(reserved_5749, 5749);
QX_SETTINGS_AT(spell_file, 5751);
QX_SETTINGS_AT(spell_file2, 6011);
#undef QX_SETTINGS_AT
