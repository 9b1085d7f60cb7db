/*
 * Checks what SetDefaults leaves in the settings record, first through the named fields and then
 * byte for byte against the stored layout. The two start-up times are blanked because they come
 * from the clock. Further tests show that a language pair already in the record survives a second
 * SetDefaults, and that BindPointers restores the default log name and aims the engine's pointers
 * into the record. The last test checks that the default name and keyword tables hold their texts
 * at the expected indices.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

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

// The whole record after the defaults, byte for byte, built from the
// offsets of the stored layout: every byte not named here is 0.
TEST(SettingsDefaults, FillExactlyTheDefaultBytesOfTheStoredLayout) {
  qxtest::EngineWithDefaults fixture;
  std::vector<uint8_t> expected(sizeof(ENGINE_SETTINGS), 0);
  // Text is copied without its terminator; the zero-filled vector supplies it.
  auto text = [&](size_t at, const char* value) { std::memcpy(&expected[at], value, std::strlen(value)); };
  auto i16 = [&](size_t at, int16_t value) { std::memcpy(&expected[at], &value, 2); };
  auto i32 = [&](size_t at, int32_t value) { std::memcpy(&expected[at], &value, 4); };
  text(166, "DEEN");
  text(550, "prefdeen.pre");
  text(810, "words.not");
  expected[1850] = 'F';
  text(1851, "*.*");
  text(2111, "*.*");
  text(3931, "unkndeen.unw");
  text(4191, "unknen.ung");
  text(4451, "changes.cha");
  i16(4711, 1);
  expected[4717] = 'A';
  // Each of these offsets holds the short 1.
  for (size_t at : {4718, 4738, 4744, 4746, 4752, 4774, 4780, 4836, 5414}) i16(at, 1);
  i16(4750, 72);
  i16(4762, 3072);
  i16(4788, 20);
  i16(4790, 3073);
  text(4796, "      ");
  // Two 32-bit fields hold -1 by default.
  i32(4812, -1);
  i32(4816, -1);
  text(5416, "VN");
  text(5481, "all");
  text(5546, "{~");
  text(5549, "~}");
  text(5552, "{");
  text(5555, "}");
  // The six statistics items, at 5630 to 5640, are each 1.
  for (size_t at = 5630; at <= 5640; at += 2) i16(at, 1);
  float rate = 0.1f;
  std::memcpy(&expected[5644], &rate, 4);
  text(5648, ".10");
  // "DEEN" appears twice in the record, at 166 and at 5736.
  text(5736, "DEEN");
  for (size_t at : {5741, 5745, 5747, 5749}) i16(at, 1);
  text(5751, "spell_de.cha");
  std::vector<uint8_t> actual(sizeof(ENGINE_SETTINGS));
  std::memcpy(actual.data(), &fixture.settings(), actual.size());
  // The start time and the time of the last translation are the clock's.
  std::memset(&actual[5606], 0, 8);
  // The comparison goes byte by byte, so each mismatch is reported with its offset.
  for (size_t at = 0; at < actual.size(); ++at) {
    EXPECT_EQ(+actual[at], +expected[at]) << "offset " << at;
  }
}

TEST(SettingsDefaults, KeepALanguagePairThatIsAlreadySet) {
  qxtest::EngineWithDefaults fixture;
  // Only four bytes are copied, over "DEEN", so the terminator after the pair stays in place.
  std::memcpy(fixture.settings().language_pair, "ENRU", 4);
  // Running SetDefaults again keeps the pair already set, and the direction takes the pair's
  // value.
  fixture.engine().SetDefaults();
  EXPECT_STREQ(fixture.settings().language_pair, "ENRU");
  EXPECT_STREQ(fixture.settings().direction, "ENRU");
}

TEST(SettingsDefaults, BindPointersPutsTheDefaultLogNamesBackAndPointsIntoTheRecord) {
  qxtest::EngineWithDefaults fixture;
  CEngine& e = fixture.engine();
  std::strcpy(fixture.settings().unknown_log_file, "WORK.UNW");
  // BindPointers puts back the default name in place of the changed log name. It also aims the
  // engine's name pointers at fields inside the record.
  e.BindPointers();
  EXPECT_STREQ(fixture.settings().unknown_log_file, "unkndeen.unw");
  EXPECT_EQ(e.not_words_path, fixture.settings().not_words_file);
  EXPECT_EQ(e.prefix_file_path, fixture.settings().prefix_file);
  EXPECT_EQ(e.user_dic_path, fixture.settings().user_dic_file);
  EXPECT_EQ(e.topic_list, fixture.settings().topic_lists[0][0].name);
  EXPECT_EQ(e.topic_list2, fixture.settings().topic_lists[2][0].name);
  // After BindPointers, the settings pointer refers to the engine's own settings_block.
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
