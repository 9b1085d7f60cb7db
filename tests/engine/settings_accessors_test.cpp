// The settings accessors by family: each setter writes exactly its field at
// the offset of the stored layout, and its getter reads it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture that gives each test a fresh engine with defaults applied. Its helpers snapshot the
// settings record as raw bytes, so a test can prove that an accessor touched only the bytes at its
// expected offset.
class SettingsAccessors : public ::testing::Test {
 protected:
  CEngine& e() { return fixture_.engine(); }
  ENGINE_SETTINGS& s() { return fixture_.settings(); }
  // Every row offset below is counted from this address, so the tests hold only while the record
  // keeps the stored layout.
  uint8_t* Base() { return reinterpret_cast<uint8_t*>(&s()); }
  // Copies all sizeof(ENGINE_SETTINGS) bytes, so a snapshot stays fixed when the record is written
  // afterwards.
  Bytes Record() { return Bytes(Base(), Base() + sizeof(ENGINE_SETTINGS)); }

  // Whether the record differs from before exactly in the given bytes.
  ::testing::AssertionResult ChangedOnly(const Bytes& before, size_t at, const void* value, size_t size) {
    // The expected record is the earlier snapshot with value's bytes laid over it at offset at.
    // For example, at 162 with a short, only bytes 162 and 163 may differ. The caller must keep at
    // + size within the record.
    Bytes expected = before;
    std::memcpy(&expected[at], value, size);
    Bytes now = Record();
    // Reports the first differing offset, so a failure names the stray byte rather than just
    // saying the records differ.
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] != expected[i]) return ::testing::AssertionFailure() << "byte " << i << " differs";
    }
    return ::testing::AssertionSuccess();
  }

  // Each TEST_F builds its own fixture, so a value written in one test never carries into another.
  qxtest::EngineWithDefaults fixture_;
};

// Two-byte setters with no range check. Each row pairs an offset with setter and getter member
// pointers, which are called through .* on the fixture's engine.
TEST_F(SettingsAccessors, ShortSwitchesValuesAndModeWords) {
  struct Row {
    size_t at;
    void (CEngine::*set)(short);
    short (CEngine::*get)() const;
  };
  const Row rows[] = {
      {162, &CEngine::SetReserved162, &CEngine::GetReserved162},
      {164, &CEngine::SetReserved164, &CEngine::GetReserved164},
      {180, &CEngine::SetHelpLanguage, &CEngine::GetHelpLanguage},
      {182, &CEngine::SetMessageLanguage, &CEngine::GetMessageLanguage},
      {184, &CEngine::SetReserved184, &CEngine::GetReserved184},
      {188, &CEngine::SetMode188, &CEngine::GetMode188},
      {190, &CEngine::SetArticleTextOff, &CEngine::GetArticleTextOff},
      {192, &CEngine::SetEngineKind, &CEngine::GetEngineKind},
      {194, &CEngine::SetRunMode, &CEngine::GetRunMode},
      {196, &CEngine::SetMode196, &CEngine::GetMode196},
      {198, &CEngine::SetMode198, &CEngine::GetMode198},
      {202, &CEngine::SetMode202, &CEngine::GetMode202},
      {204, &CEngine::SetMode204, &CEngine::GetMode204},
      {206, &CEngine::SetSavePosition, &CEngine::GetSavePosition},
      {208, &CEngine::SetMode208, &CEngine::GetMode208},
      {210, &CEngine::SetMode210, &CEngine::GetMode210},
      {212, &CEngine::SetSilent, &CEngine::GetSilent},
      {214, &CEngine::SetMode214, &CEngine::GetMode214},
      {216, &CEngine::SetMode216, &CEngine::GetMode216},
      {218, &CEngine::SetMode218, &CEngine::GetMode218},
      {258, &CEngine::SetMode258, &CEngine::GetMode258},
      {260, &CEngine::SetMode260, &CEngine::GetMode260},
      {280, &CEngine::SetOptionSt, &CEngine::GetOptionSt},
      {282, &CEngine::SetKeepUnknown, &CEngine::GetKeepUnknown},
      {284, &CEngine::SetMultiMeanings, &CEngine::GetMultiMeanings},
      {286, &CEngine::SetCapsUntranslated, &CEngine::GetCapsUntranslated},
      {4711, &CEngine::SetLogToFile, &CEngine::GetLogToFile},
      {4713, &CEngine::SetQuiet, &CEngine::GetQuiet},
      {4715, &CEngine::SetOptionQQuery, &CEngine::GetOptionQQuery},
      {4718, &CEngine::SetBeep, &CEngine::GetBeep},
      {4720, &CEngine::SetOptionSi, &CEngine::GetOptionSi},
      {4722, &CEngine::SetEchoOutput, &CEngine::GetEchoOutput},
      {4724, &CEngine::SetOptionFl, &CEngine::GetOptionFl},
      {4726, &CEngine::SetSourceEcho, &CEngine::GetSourceEcho},
      {4730, &CEngine::SetOutputFormat, &CEngine::GetOutputFormat},
      {4732, &CEngine::SetParagraphMode, &CEngine::GetParagraphMode},
      {4734, &CEngine::SetOptionEe, &CEngine::GetOptionEe},
      {4736, &CEngine::SetReserved4736, &CEngine::GetReserved4736},
      {4738, &CEngine::SetOptionM, &CEngine::GetOptionM},
      {4740, &CEngine::SetLogUnknown, &CEngine::GetLogUnknown},
      {4742, &CEngine::SetOptionUw, &CEngine::GetOptionUw},
      {4744, &CEngine::SetOptionAr, &CEngine::GetOptionAr},
      {4746, &CEngine::SetUseLabels, &CEngine::GetUseLabels},
      {4754, &CEngine::SetLatinOutput, &CEngine::GetLatinOutput},
      {4756, &CEngine::SetTransliterate, &CEngine::GetTransliterate},
      {4758, &CEngine::SetKeepLineLayout, &CEngine::GetKeepLineLayout},
      {4764, &CEngine::SetOptionSm, &CEngine::GetOptionSm},
      {4766, &CEngine::SetMarkAlternatives, &CEngine::GetMarkAlternatives},
      {4768, &CEngine::SetOptionWm, &CEngine::GetOptionWm},
      {4778, &CEngine::SetNoParse, &CEngine::GetNoParse},
      {4780, &CEngine::SetShowBanner, &CEngine::GetShowBanner},
      {4782, &CEngine::SetReserved4782, &CEngine::GetReserved4782},
      {4784, &CEngine::SetOptionAt, &CEngine::GetOptionAt},
      {4786, &CEngine::SetLineMode, &CEngine::GetLineMode},
      {4836, &CEngine::SetUseTopics, &CEngine::GetUseTopics},
      {5414, &CEngine::SetTagFilterOn, &CEngine::GetTagFilterOn},
      {5642, &CEngine::SetReserved5642, &CEngine::GetReserved5642},
      {5732, &CEngine::SetAutoCodePageSwitch, &CEngine::GetAutoCodePageSwitch},
      {5734, &CEngine::SetReserved5734, &CEngine::GetReserved5734},
      {5741, &CEngine::SetReserved5741, &CEngine::GetReserved5741},
      {5745, &CEngine::SetReserved5745, &CEngine::GetReserved5745},
      {5747, &CEngine::SetReserved5747, &CEngine::GetReserved5747},
      {5749, &CEngine::SetReserved5749, &CEngine::GetReserved5749},
  };
  // All rows share one loop body, so a failing row is identified only by the offset that
  // SCOPED_TRACE attaches.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    // The snapshot is retaken for every row, so a write made by an earlier row counts as part of
    // "before" and not as a change.
    const Bytes before = Record();
    // -12345 has both bytes nonzero, so a setter that stores only one byte, or stores at the wrong
    // offset, shows up as a wrong byte.
    const int16_t value = -12345;
    (e().*row.set)(value);
    EXPECT_EQ((e().*row.get)(), value);
    EXPECT_TRUE(ChangedOnly(before, row.at, &value, sizeof(value)));
  }
}

// These setters return 1 and store the value when it lies in [lo, hi]. Just outside that range
// they return 0 and leave the record as it was.
TEST_F(SettingsAccessors, RangedValuesKeepTheRangesOfTheirOptions) {
  struct Row {
    size_t at;
    short (CEngine::*set)(short);
    short (CEngine::*get)() const;
    short lo, hi;
  };
  const Row rows[] = {
      {176, &CEngine::SetInputCodePage, &CEngine::GetInputCodePage, 0, 6},
      {178, &CEngine::SetOutputCodePage, &CEngine::GetOutputCodePage, 0, 6},
      {4748, &CEngine::SetLeftMargin, &CEngine::GetLeftMargin, 0, 3072},
      {4750, &CEngine::SetRightMargin, &CEngine::GetRightMargin, 25, 3072},
      {4760, &CEngine::SetInputLeftMargin, &CEngine::GetInputLeftMargin, 0, 3072},
      {4762, &CEngine::SetInputRightMargin, &CEngine::GetInputRightMargin, 0, 3072},
      {4792, &CEngine::SetIndentLimit, &CEngine::GetIndentLimit, 0, 32767},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    // Both ends are accepted, so the bounds are inclusive. For example, the right margin accepts
    // 25 and 3072.
    for (int16_t value : {row.lo, row.hi}) {
      const Bytes before = Record();
      EXPECT_EQ((e().*row.set)(value), 1);
      EXPECT_EQ((e().*row.get)(), value);
      EXPECT_TRUE(ChangedOnly(before, row.at, &value, sizeof(value)));
    }
    const Bytes before = Record();
    // lo - 1 is -1 for most rows and 24 for the right margin.
    EXPECT_EQ((e().*row.set)(static_cast<short>(row.lo - 1)), 0);
    // IndentLimit's hi is 32767, the largest short, so hi + 1 would wrap to -32768; that probe is
    // skipped for it.
    if (row.hi < 32767) {
      EXPECT_EQ((e().*row.set)(static_cast<short>(row.hi + 1)), 0);
    }
    // A single comparison made after both rejected calls proves that neither call wrote anything.
    EXPECT_EQ(Record(), before);
  }
}

// Text setters copy into a fixed field of size bytes and return the field's own address. A null
// argument is ignored, and longer text is cut to size - 1 characters.
TEST_F(SettingsAccessors, TextFieldsAreCopiedWithABound) {
  struct Row {
    size_t at, size;
    char* (CEngine::*set)(const char*);
    char* (CEngine::*get)();
  };
  const Row rows[] = {
      {2371, 260, &CEngine::SetProjectPath, &CEngine::GetProjectPath},
      {4451, 260, &CEngine::SetChangesFile, &CEngine::GetChangesFile},
      {5751, 260, &CEngine::SetSpellFile, &CEngine::GetSpellFile},
      {6011, 260, &CEngine::SetSpellFile2, &CEngine::GetSpellFile2},
      {3931, 260, &CEngine::SetUnknownLogFile, &CEngine::GetUnknownLogFile},
      {4191, 260, &CEngine::SetUnknownLogFile2, &CEngine::GetUnknownLogFile2},
      {5416, 65, &CEngine::SetTagFilter, &CEngine::GetTagFilter},
      {5546, 3, &CEngine::SetBeginMarker, &CEngine::GetBeginMarker},
      {5549, 3, &CEngine::SetEndMarker, &CEngine::GetEndMarker},
      {5552, 3, &CEngine::SetOpenMark, &CEngine::GetOpenMark},
      {5555, 3, &CEngine::SetCloseMark, &CEngine::GetCloseMark},
      // Names reached through the engine's pointers.
      {290, 260, &CEngine::SetUserDicFile, &CEngine::GetUserDicFile},
      {550, 260, &CEngine::SetPrefixFile, &CEngine::GetPrefixFile},
      {810, 260, &CEngine::SetNotWordsFile, &CEngine::GetNotWordsFile},
  };
  // 300 characters is longer than every field in the table (the largest is 260), so each row
  // exercises the cut.
  const std::string longer(300, 'x');
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    // The address is taken straight from the record, so the test shows that getters and setters
    // hand back the record's storage itself.
    char* field = reinterpret_cast<char*>(Base() + row.at);
    EXPECT_EQ((e().*row.get)(), field);
    EXPECT_EQ((e().*row.set)("ab"), field);
    EXPECT_STREQ(field, "ab");
    (e().*row.set)(nullptr);
    EXPECT_STREQ(field, "ab");
    const Bytes before = Record();
    (e().*row.set)(longer.c_str());
    // For example, a 260-byte field keeps 259 'x' and a 3-byte marker keeps 2.
    EXPECT_EQ(std::string(field), longer.substr(0, row.size - 1));
    // Only size - 1 bytes may change. The field's last byte, which ends the text, must keep its
    // earlier value, so nothing past the field is written.
    EXPECT_TRUE(ChangedOnly(before, row.at, longer.c_str(), row.size - 1));
  }
  // Getters only.
  EXPECT_EQ(e().GetInputPath(), reinterpret_cast<char*>(Base() + 1851));
  EXPECT_EQ(e().GetOutputPath(), reinterpret_cast<char*>(Base() + 2111));
  EXPECT_EQ(e().GetUserFile2(), reinterpret_cast<char*>(Base() + 1070));
  EXPECT_EQ(e().GetRateText(), reinterpret_cast<char*>(Base() + 5648));
  EXPECT_EQ(e().GetGapText(), reinterpret_cast<char*>(Base() + 4796));
  EXPECT_EQ(e().GetSavePosFilter(), reinterpret_cast<char*>(Base() + 5481));
  EXPECT_EQ(e().GetInputPathPtr(), e().GetInputPath());
  EXPECT_EQ(e().GetOutputPathPtr(), e().GetOutputPath());
}

// Directory setters append '/' when it is missing and return the field's address. A 400-character
// name is cut to 259 characters in the 260-byte field.
TEST_F(SettingsAccessors, DirectoriesEndWithASeparator) {
  struct Row {
    size_t at;
    char* (CEngine::*set)(const char*);
    char* (CEngine::*get)();
  };
  const Row rows[] = {
      {2631, &CEngine::SetProgramDir, &CEngine::GetProgramDir},
      {2891, &CEngine::SetLibraryDir, &CEngine::GetLibraryDir},
      {3151, &CEngine::SetHelpFile, &CEngine::GetHelpFile},
      {3411, &CEngine::SetStartDir, &CEngine::GetStartDir},
      {3671, &CEngine::SetTempDir, &CEngine::GetTempDir},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    char* field = reinterpret_cast<char*>(Base() + row.at);
    EXPECT_EQ((e().*row.set)("/opt/qx"), field);
    EXPECT_STREQ((e().*row.get)(), "/opt/qx/");
    (e().*row.set)("/opt/qx/");
    EXPECT_STREQ(field, "/opt/qx/");
    (e().*row.set)(std::string(400, 'd').c_str());
    // Only the length is checked here, not whether the cut text ends in '/'.
    EXPECT_EQ(std::strlen(field), 259u);
  }
}

TEST_F(SettingsAccessors, BytesCountersAndTimes) {
  const Bytes before = Record();
  // The input kind is a single byte at offset 1850. ChangedOnly with size 1 shows that no
  // neighbouring byte moved.
  e().SetInputKind('B');
  EXPECT_EQ(e().GetInputKind(), 'B');
  const char b = 'B';
  EXPECT_TRUE(ChangedOnly(before, 1850, &b, 1));
  e().SetOutputMode('N');
  EXPECT_EQ(e().GetOutputMode(), 'N');
  // The output mode is checked only by its byte at 4717; the bytes around it are not compared.
  EXPECT_EQ(Base()[4717], 'N');

  struct Row {
    size_t at;
    void (CEngine::*set)(int32_t);
    int32_t (CEngine::*get)() const;
  };
  const Row rows[] = {
      {5578, &CEngine::SetLineCount, &CEngine::GetLineCount},
      {5582, &CEngine::SetWriteCount, &CEngine::GetWriteCount},
      {5586, &CEngine::SetCharCount, &CEngine::GetCharCount},
      {5590, &CEngine::SetWordCount, &CEngine::GetWordCount},
      {5594, &CEngine::SetSentenceCount, &CEngine::GetSentenceCount},
      {5598, &CEngine::SetUnknownWordCount, &CEngine::GetUnknownWordCount},
      {5602, &CEngine::SetUnknownSentenceCount, &CEngine::GetUnknownSentenceCount},
      {5606, &CEngine::SetStartTime, &CEngine::GetStartTime},
      {5610, &CEngine::SetLastTranslationTime, &CEngine::GetLastTranslationTime},
      {262, &CEngine::SetReserved262, &CEngine::GetReserved262},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    const Bytes now = Record();
    // -123456789 has all four bytes nonzero, so a partial or misplaced 32-bit store shows up as a
    // wrong byte.
    const int32_t value = -123456789;
    (e().*row.set)(value);
    EXPECT_EQ((e().*row.get)(), value);
    EXPECT_TRUE(ChangedOnly(now, row.at, &value, sizeof(value)));
  }
  // Both tuples in the braced list must have the same type. The two double setters must therefore
  // share one signature, and the two getters another.
  for (auto [at, set, get] :
       {std::tuple{size_t{5614}, &CEngine::SetTranslationTime, &CEngine::GetTranslationTime},
        std::tuple{size_t{5622}, &CEngine::SetElapsedTime, &CEngine::GetElapsedTime}}) {
    const Bytes now = Record();
    // 12.5 is exact in binary, so comparing the double with EXPECT_EQ is exact.
    const double value = 12.5;
    (e().*set)(value);
    EXPECT_EQ((e().*get)(), value);
    EXPECT_TRUE(ChangedOnly(now, at, &value, sizeof(value)));
  }
  // The six items are shorts at 5630 + 2*i, that is, offsets 5630 to 5640. Each in-range store
  // returns 1.
  for (short i = 0; i < 6; ++i) {
    const Bytes now = Record();
    const int16_t value = static_cast<int16_t>(100 + i);
    EXPECT_EQ(e().SetStatisticsItem(i, value), 1);
    EXPECT_EQ(e().GetStatisticsItem(i), value);
    EXPECT_TRUE(ChangedOnly(now, 5630 + 2 * static_cast<size_t>(i), &value, sizeof(value)));
  }
  const Bytes now = Record();
  // Indices 6 and -1 fall outside 0 to 5. For them the setter returns 0, the getter yields 0, and
  // the record stays unchanged.
  EXPECT_EQ(e().SetStatisticsItem(6, 1), 0);
  EXPECT_EQ(e().SetStatisticsItem(-1, 1), 0);
  EXPECT_EQ(e().GetStatisticsItem(6), 0);
  EXPECT_EQ(Record(), now);
}

TEST_F(SettingsAccessors, GetterOnlyValuesAndTheWholeRecord) {
  EXPECT_EQ(e().GetMaxLines(), 20);
  EXPECT_EQ(e().GetMaxLineLength(), 3073);
  EXPECT_EQ(e().GetGapLength(), 0);
  EXPECT_EQ(e().GetSettings(), &s());
  // option_status is set directly on the engine, and GetProjectStatus reads it back from there.
  e().option_status = 202;
  EXPECT_EQ(e().GetProjectStatus(), 202);
  EXPECT_EQ(e().GetPrefixList(), nullptr);
  e().SetWriteOutput(1);
  EXPECT_EQ(e().GetWriteOutput(), 1);
  // Unary + turns the field into a plain value before it is handed to EXPECT_EQ. The check shows
  // that SetWriteOutput also stores its value into output_to_file_saved.
  EXPECT_EQ(+s().output_to_file_saved, 1);
  // After ClearSettings, every byte of the record is 0, including the defaults set by the fixture.
  e().ClearSettings();
  EXPECT_EQ(Record(), Bytes(sizeof(ENGINE_SETTINGS), 0));
}

// The gap text holds as many blanks as the gap length, which is clamped to the range 0 to 15.
TEST_F(SettingsAccessors, GapTextFollowsTheGapLength) {
  e().SetGapLength(4);
  EXPECT_EQ(e().GetGapLength(), 4);
  EXPECT_STREQ(s().gap_text, "    ");
  e().SetGapLength(0);
  EXPECT_STREQ(s().gap_text, "");
  // The text holds 15 blanks at most.
  e().SetGapLength(40);
  EXPECT_EQ(e().GetGapLength(), 15);
  EXPECT_EQ(std::string(s().gap_text), std::string(15, ' '));
  // A negative length is treated as 0, giving empty text and a length that reads back as 0.
  e().SetGapLength(-3);
  EXPECT_STREQ(s().gap_text, "");
  EXPECT_EQ(e().GetGapLength(), 0);
  // The byte after the 15 blanks (offset 4796 + 15) is the terminator, so the text never runs past
  // 15 characters.
  EXPECT_EQ(Record()[4796 + 15], 0);
}

TEST_F(SettingsAccessors, FiltersRatesPathsAndMargins) {
  // Each case first puts "VN" in the field. "ALL", "all", the empty string and null then all reset
  // the filter to "all".
  for (const char* all : {"ALL", "all", "", static_cast<const char*>(nullptr)}) {
    std::strcpy(s().save_pos_filter, "VN");
    EXPECT_STREQ(e().SetSavePosFilter(all), "all");
  }
  // Any other filter is stored as given, keeping its case.
  EXPECT_STREQ(e().SetSavePosFilter("Vn"), "Vn");

  // SetRateText also sets the word rate, parsing ".25" to 0.25.
  EXPECT_STREQ(e().SetRateText(".25"), ".25");
  EXPECT_EQ(e().GetWordRate(), 0.25f);
  // SetWordRate stores only the float; the rate text still reads ".25" afterwards.
  e().SetWordRate(2.5f);
  EXPECT_EQ(+s().word_rate, 2.5f);
  EXPECT_STREQ(s().rate_text, ".25");

  e().SetInputPath("in.txt");
  EXPECT_STREQ(s().input_path, "in.txt");
  EXPECT_EQ(+s().input_path_ptr, 0u);  // pointer slots never hold an address
  e().SetOutputPath("out.txt");
  EXPECT_STREQ(s().output_path, "out.txt");

  char text[16];
  s().input_left_margin = 5;
  s().input_right_margin = 72;
  // Margins are formatted as two zero-padded four-digit numbers separated by a blank.
  EXPECT_STREQ(e().GetInputMargins(text, sizeof(text)), "0005 0072");
  EXPECT_STREQ(e().GetOutputMargins(text, sizeof(text)), "0000 0072");
  struct Case {
    const char* text;
    short result, left, right;
  };
  // Each case holds the text, the expected return value and the margins afterwards. On failure
  // both margins keep their previous values. "10" lacks a right margin, 5000 exceeds 3072, -1 is
  // below 0, and 99999999999 is out of range.
  const Case input_cases[] = {
      {"10", 0, 5, 72},       {"10 80", 1, 10, 80}, {"0007  0900", 1, 7, 900},
      {"10 5000", 0, 7, 900}, {"-1 80", 0, 7, 900}, {"1 99999999999", 0, 7, 900},
  };
  for (const Case& c : input_cases) {
    EXPECT_EQ(e().SetInputMargins(c.text), c.result) << c.text;
    EXPECT_EQ(+s().input_left_margin, c.left) << c.text;
    EXPECT_EQ(+s().input_right_margin, c.right) << c.text;
  }
  EXPECT_EQ(e().SetOutputMargins("0 10"), 0);  // the right margin is at least 25
  EXPECT_EQ(e().SetOutputMargins("3 60"), 1);
  EXPECT_STREQ(e().GetOutputMargins(text, sizeof(text)), "0003 0060");
}

TEST_F(SettingsAccessors, CodePageNames) {
  const char* names[] = {"oem", "ansi", "mac", "koi8", "iso", "qwerty", "html"};
  // Indices 0 to 6 map to the names in this order, for both the input and the output code page.
  for (short n = 0; n < 7; ++n) {
    s().input_code_page = n;
    s().output_code_page = n;
    EXPECT_STREQ(e().GetInputCodePageName(), names[n]);
    EXPECT_STREQ(e().GetOutputCodePageName(), names[n]);
    // Resetting to "oem" before each set keeps a leftover index from passing the check for n.
    e().SetInputCodePageName("oem");
    e().SetInputCodePageName(names[n]);
    EXPECT_EQ(+s().input_code_page, n);
  }
  // An index outside 0 to 6 yields "oem", the name for index 0.
  s().input_code_page = 9;
  EXPECT_STREQ(e().GetInputCodePageName(), "oem");
  s().input_code_page = 0;
  e().SetInputCodePageName("KOI8");  // first characters are compared exactly
  EXPECT_EQ(+s().input_code_page, 0);
  e().SetInputCodePageName("koi8");
  EXPECT_EQ(+s().input_code_page, 3);
  // Both the empty string and null leave the code page at 3.
  e().SetInputCodePageName("");
  e().SetInputCodePageName(nullptr);
  EXPECT_EQ(+s().input_code_page, 3);
  e().SetOutputCodePageName("html");
  EXPECT_EQ(+s().output_code_page, 6);
}

TEST(ConsoleHelpers, MessagesAndQuestionsGoToStandardError) {
  qxtest::EngineWithDefaults fixture;
  testing::internal::CaptureStderr();
  // The message is written to stderr between a leading and a trailing newline.
  fixture.engine().ShowMessage("Dictionary x Not Loaded");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nDictionary x Not Loaded\n");

  // Standard input that is not a terminal is neither waited for nor read.
  qxtest::ScratchDir dir;
  // stdin is redirected to a file holding "Y\n", so it is not a terminal.
  ASSERT_TRUE(qxtest::WriteFile(dir / "keys", "Y\n"));
  ASSERT_NE(std::freopen((dir / "keys").c_str(), "r", stdin), nullptr);
  testing::internal::CaptureStderr();
  // AskYesNo prints the question followed by " >" and returns 7 without waiting for input.
  EXPECT_EQ(fixture.engine().AskYesNo("Save the project?"), 7);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nSave the project? >");
  // 'Y' is still the first character, which proves that AskYesNo read nothing.
  EXPECT_EQ(std::getchar(), 'Y');
  // stdin is pointed at /dev/null so later code does not read the rest of the scratch file.
  std::freopen("/dev/null", "r", stdin);
}

}  // namespace
