#include <gtest/gtest.h>

#include <cstring>

#include "engine/default_names.h"
#include "tests/engine/engine_fixture.h"

namespace {

TEST(SettingsDefaults, GiveEveryNamedFieldItsDefault) {
  qxtest::EngineWithDefaults fixture;
  const ENGINE_SETTINGS& s = fixture.settings();
  EXPECT_STREQ(s.language_pair, "DEEN");
  EXPECT_STREQ(s.direction, "DEEN");
  EXPECT_STREQ(s.input_path, "*.*");
  EXPECT_STREQ(s.output_path, "*.*");
  EXPECT_STREQ(s.prefix_file, "prefdeen.pre");
  EXPECT_STREQ(s.not_words_file, "words.not");
  EXPECT_STREQ(s.changes_file, "changes.cha");
  EXPECT_STREQ(s.unknown_log_file, "unkndeen.unw");
  EXPECT_STREQ(s.unknown_log_file2, "unknen.ung");
  EXPECT_STREQ(s.spell_file, "spell_de.cha");
  EXPECT_STREQ(s.gap_text, "      ");
  EXPECT_STREQ(s.tag_filter, "VN");
  EXPECT_STREQ(s.save_pos_filter, "all");
  EXPECT_STREQ(s.begin_marker, "{~");
  EXPECT_STREQ(s.end_marker, "~}");
  EXPECT_STREQ(s.open_mark, "{");
  EXPECT_STREQ(s.close_mark, "}");
  EXPECT_STREQ(s.rate_text, ".10");
  EXPECT_EQ(+s.word_rate, 0.1f);
  EXPECT_EQ(+s.input_kind, 'F');
  EXPECT_EQ(+s.output_mode, 'A');
  EXPECT_EQ(+s.max_lines, 20);
  EXPECT_EQ(+s.max_line_length, 3073);  // one more than the option accepts
  EXPECT_EQ(+s.right_margin, 72);
  EXPECT_EQ(+s.input_right_margin, 3072);
  EXPECT_EQ(+s.start_offset, -1);
  EXPECT_EQ(+s.end_offset, -1);
  EXPECT_EQ(+s.start_line, 0);
  EXPECT_EQ(+s.show_banner, 1);
  EXPECT_EQ(+s.use_labels, 1);
  EXPECT_EQ(+s.beep, 1);
  EXPECT_EQ(+s.log_to_file, 1);
  EXPECT_EQ(+s.tag_filter_on, 1);
  EXPECT_EQ(+s.use_topics, 1);
  EXPECT_EQ(+s.option_m, 1);
  EXPECT_EQ(+s.option_ar, 1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(+s.statistics_items[i], 1);
  EXPECT_EQ(+s.reserved_5741, 1);
  EXPECT_EQ(+s.reserved_5743, 0);
  EXPECT_EQ(+s.owned_buffers[0], 0u);
  EXPECT_EQ(+s.input_path_ptr, 0u);  // pointer slots never hold an address
  EXPECT_EQ(+s.article_text_off, 0);
  EXPECT_EQ(+s.log_unknown, 0);
}

TEST(SettingsDefaults, KeepALanguagePairThatIsAlreadySet) {
  qxtest::EngineWithDefaults fixture;
  std::memcpy(fixture.settings().language_pair, "ENRU", 4);
  fixture.engine().SetDefaults();
  EXPECT_STREQ(fixture.settings().language_pair, "ENRU");
  EXPECT_STREQ(fixture.settings().direction, "ENRU");
}

TEST(SettingsDefaults, BindPointersPutsTheDefaultLogNamesBackAndPointsIntoTheRecord) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  std::strcpy(fixture.settings().unknown_log_file, "WORK.UNW");
  e.BindPointers();
  EXPECT_STREQ(fixture.settings().unknown_log_file, "unkndeen.unw");
  EXPECT_EQ(e.not_words_path, fixture.settings().not_words_file);
  EXPECT_EQ(e.prefix_file_path, fixture.settings().prefix_file);
  EXPECT_EQ(e.user_dic_path, fixture.settings().user_dic_file);
  EXPECT_EQ(e.topic_list, fixture.settings().topic_lists[0][0].name);
  EXPECT_EQ(e.topic_list2, fixture.settings().topic_lists[2][0].name);
  EXPECT_EQ(e.settings, &e.settings_block);
}

TEST(DefaultNameTables, HoldTheirTextsInOrder) {
  EXPECT_STREQ(g_default_names[0], "QXBIN");
  EXPECT_STREQ(g_default_names[kNameHelpPage], "zurozaro.hlp");
  EXPECT_STREQ(g_default_names[16], "VvNnAaDd#ZzEG");
  EXPECT_STREQ(g_engine_keywords[kKeyConsole], "CON");
  EXPECT_STREQ(g_engine_keywords[12], "\r\n");
  EXPECT_STREQ(g_engine_keywords[23], "qwerty");
}

}  // namespace
