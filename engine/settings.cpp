// The settings record's defaults and the engine's pointers into it.
#include <cstring>

#include "engine/default_names.h"
#include "engine/engine.h"
#include "engine/text_util.h"

using engine::CopyText;

// Zeroes every byte of settings_block, so each text field becomes empty and each number 0.
void CEngine::ClearSettings() { std::memset(&settings_block, 0, sizeof(settings_block)); }

// Fills the record that settings points at with the start values and always returns 1. The
// language pair is settled first because BindPointers copies its four bytes into direction.
short CEngine::SetDefaults() {
  ENGINE_SETTINGS& s = *settings;
  s.owned_buffers[0] = 0;
  s.owned_buffers[1] = 0;
  s.reserved_288 = 0;
  // A pair already stored is kept across a reset. Only an empty one, as ClearSettings leaves it,
  // becomes "DEEN".
  if (s.language_pair[0] == '\0') CopyText(s.language_pair, "DEEN");
  SetDefaultFileNames(s.language_pair);
  CopyText(s.input_path, g_engine_keywords[kKeyAnyFile]);
  CopyText(s.output_path, g_engine_keywords[kKeyAnyFile]);
  s.input_path_ptr = 0;  // pointer slots carry no address (live pointers stay in the engine)
  s.output_path_ptr = 0;
  s.reserved_274 = 0;
  // Must run before the next line: that line writes through user_dic_path, which BindPointers has
  // just pointed at the record's user_dic_file.
  BindPointers();

  user_dic_path[0] = '\0';
  s.input_kind = 'F';
  s.project_path[0] = '\0';
  s.program_dir[0] = '\0';
  s.library_dir[0] = '\0';
  s.help_file[0] = '\0';
  s.start_dir[0] = '\0';
  s.temp_dir[0] = '\0';

  s.log_to_file = 1;
  s.quiet = 0;
  s.option_q_query = 0;
  s.output_mode = 'A';
  s.help_language = 0;
  s.message_language = 0;

  s.beep = 1;
  s.option_st = 0;
  s.option_si = 0;
  s.echo_output = 0;
  s.option_fl = 0;
  s.source_echo = 0;
  s.output_format = 0;
  s.output_to_file_saved = 0;
  s.write_output = 0;
  s.keep_unknown = 0;
  s.option_ee = 0;
  s.paragraph_mode = 0;
  s.reserved_4736 = 0;
  s.option_m = 1;
  s.option_uw = 0;
  s.option_ar = 1;
  s.use_labels = 1;
  s.left_margin = 0;
  s.right_margin = 72;
  s.reserved_4752 = 1;
  s.latin_output = 0;
  s.keep_line_layout = 0;
  s.input_left_margin = 0;
  // The input margins default to 0 and 3072, a range that SetInputMargins would also accept.
  s.input_right_margin = 3072;
  s.option_sm = 0;
  s.multi_meanings = 0;
  s.mark_alternatives = 0;
  s.option_wm = 0;

  s.input_code_page = 0;
  s.output_code_page = 0;

  s.reserved_4770 = 0;
  s.reserved_4772 = 0;
  s.reserved_4774 = 1;
  s.caps_untranslated = 0;
  s.tab_ends_sentence = 0;
  s.no_parse = 0;
  s.show_banner = 1;
  s.reserved_4782 = 0;
  s.line_mode = 0;
  s.max_lines = 20;
  s.max_line_length = kDefaultMaxLineLength;
  s.indent_limit = 0;
  s.gap_length = 0;
  CopyText(s.gap_text, "      ");

  s.start_offset = -1;
  s.end_offset = -1;
  s.start_line = 0;
  s.end_line = 0;
  s.start_column = 0;
  s.end_column = 0;

  s.use_topics = 1;
  // Only the first entry's name of each topic list is emptied, which makes every list read as
  // empty.
  for (auto& list : s.topic_lists) list[0].name[0] = '\0';

  s.tag_filter_on = 1;
  CopyText(s.tag_filter, "VN");
  CopyText(s.save_pos_filter, g_default_names[kNameAll]);

  CopyText(s.begin_marker, "{~");
  CopyText(s.end_marker, "~}");
  CopyText(s.open_mark, "{");
  CopyText(s.close_mark, "}");

  s.option_bw = 0;
  s.reserved_5562 = 0;
  s.reserved_5566 = 0;
  s.reserved_5570 = 0;
  s.reserved_5574 = 0;

  // Clears the run counters and both times, and stamps start_time and last_translation_time with
  // the current clock.
  ResetStatistics();
  // word_rate and rate_text are kept as a pair: SetRateText rewrites both from one text, and
  // FormatStatistics prints the text beside the product of words and rate.
  s.word_rate = 0.1f;
  CopyText(s.rate_text, ".10");

  // All six statistics items are switched on, so FormatStatistics prints every part by default.
  for (int i = 0; i < 6; ++i) s.statistics_items[i] = 1;
  s.reserved_5741 = 1;
  s.reserved_5743 = 0;
  s.reserved_5745 = 1;
  s.reserved_5747 = 1;
  s.reserved_5749 = 1;
  return 1;
}

// The pair argument is ignored, so every language pair gets the same six default file names.
void CEngine::SetDefaultFileNames(const char* /*pair*/) {
  ENGINE_SETTINGS& s = *settings;
  CopyText(s.unknown_log_file, g_default_names[kNameUnknownLog]);
  CopyText(s.unknown_log_file2, g_default_names[kNameUnknownLog2]);
  CopyText(s.prefix_file, g_default_names[kNamePrefixFile]);
  CopyText(s.not_words_file, g_default_names[kNameNotWords]);
  CopyText(s.changes_file, g_default_names[kNameChanges]);
  CopyText(s.spell_file, g_default_names[kNameSpellFile]);
}

// Points the engine's pointers into the record and makes g_current_dic_list the first list. It is
// safe to repeat, and the pointed accessors call it before every read or write. The two
// unknown-log names are reset to their defaults on each call.
void CEngine::BindPointers() {
  ENGINE_SETTINGS& s = *settings;
  not_words_path = s.not_words_file;
  g_current_dic_list = g_dic_lists[0];
  CopyText(s.unknown_log_file, g_default_names[kNameUnknownLog]);
  CopyText(s.unknown_log_file2, g_default_names[kNameUnknownLog2]);
  user_dic_path = s.user_dic_file;
  prefix_file_path = s.prefix_file;
  topic_list = s.topic_lists[0][0].name;
  topic_list2 = s.topic_lists[2][0].name;
  std::memcpy(s.direction, s.language_pair, 4);  // the pair text may lack its NUL
  // Terminates the copy, so direction always holds exactly four characters.
  s.direction[4] = '\0';
}
