// Project files: written by the writer, loaded back, refused when damaged,
// and given to qacore as its input name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/project_header.h"
#include "kernel/kernel_globals.h"
#include "tests/engine/open_engine_fixture.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Offsets into a project file's bytes: the record starts right after the header, the stored
// settings lie inside the record at its settings field, and the texts begin after the whole
// record.
constexpr size_t kRecordAt = sizeof(PROJECT_HEADER);
constexpr size_t kSettingsAt = kRecordAt + offsetof(PROJECT_RECORD, settings);
// From here the file holds the dictionary-list text and the position line, each ended by a NUL,
// then two more zero bytes, as TheWriterLaysOutTheHeaderAndRecord checks.
constexpr size_t kTextsAt = kRecordAt + sizeof(PROJECT_RECORD);

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A raw copy of the whole settings block, padding included, so that two engine states can be
// compared byte for byte.
Bytes SettingsBytes(const CEngine& e) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(e.settings);
  return Bytes(p, p + sizeof(ENGINE_SETTINGS));
}

// The names and modes of the current dictionary list.
std::vector<std::string> DictionaryList() {
  std::vector<std::string> names;
  // Stops at the first entry without a name, after kDicListUsable entries, or at once when there
  // is no list; each entry becomes "name:mode", as "mine.dic:0".
  for (int i = 0; g_current_dic_list != nullptr && i < kDicListUsable && g_current_dic_list[i].name; ++i) {
    names.push_back(std::string(g_current_dic_list[i].name) + ":" +
                    std::to_string(g_current_dic_list[i].mode));
  }
  return names;
}

// Full paths of the entries in dir, sorted so that two listings compare equal whatever order the
// directory yields; tests use it to show that no file was added or removed.
std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Stores v in host byte order at offset at; at + 2 must lie within b.
void Put16(Bytes& b, size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); }

// Puts a right checksum into the header of a file's bytes.
void Resum(Bytes& b) {
  PROJECT_HEADER header;
  std::memcpy(&header, b.data(), sizeof(header));
  Put16(b, offsetof(PROJECT_HEADER, checksum), project_header_sum(&header));
}

class ProjectFiles : public qxtest::OpenEngine {
 protected:
  // The single lexicon entry turns "be" into "sein", which the qacore runs look for in their
  // output.
  std::vector<std::string> Lexicon() const override { return {"be*V[]sein"}; }
  std::vector<std::string> Arguments() const override {
    // Each option is seen again after a load: -LH10 as max_lines 10, -$ .25 as the rate text, -N
    // as output mode 'N', and the two-entry dictionary list.
    return {"-SE-", "-N", "-LH10", "-$ .25", "-CDEEN mine.dic:0;other.dig:1"};
  }

  void SetUp() override {
    // Set before the base SetUp starts the engine and cleared only after the base TearDown stops
    // it, so the engine sees it for its whole life.
    setenv("QX_FIXED_TIME", qxtest::kQacoreFixedTime, 1);
    OpenEngine::SetUp();
  }
  void TearDown() override {
    OpenEngine::TearDown();
    unsetenv("QX_FIXED_TIME");
  }

  // Ends the engine and starts a fresh one with the given arguments, as a
  // new run of the program would.
  void Restart(const std::vector<std::string>& arguments) {
    // The global data is freed and set up again and the help flag cleared before the new start, so
    // nothing of the old run leaks into it; the fresh engine is then pointed again at the
    // fixture's answers and output file.
    engine_.Stop();
    qx_data_free();
    qx_data_init(2);
    g_help_requested = 0;
    ASSERT_TRUE(engine_.Start(arguments));
    engine_->context.answers = &answers_;
    engine_->output_file = output_;
    engine_->output_to_file = 1;
  }

  // Saves the engine's configuration as dir/name, with the input position
  // and line.
  std::string Save(const std::string& name) {
    std::string path = dir_ / name;
    engine().SetProjectPath(path.c_str());
    // The position and line are set to known values so that a load can show they came back.
    settings().save_position = 1;
    engine().file_start_offset = 1234;
    std::strcpy(engine().line_buffer, "the line reached\n");
    EXPECT_EQ(engine().SaveProject(1), 0);
    return path;
  }

  // A freshly written project's bytes, the base that the damage, banner and header tests change.
  Bytes GoodFile() {
    Save("good.pro");
    return ToBytes(qxtest::ReadFile(dir_ / "good.pro"));
  }
};

TEST_F(ProjectFiles, AWrittenProjectLoadsBackTheSameSettingsListAndPosition) {
  std::string path = Save("work.pro");
  const Bytes saved = SettingsBytes(engine());
  const std::vector<std::string> list = DictionaryList();
  ASSERT_EQ(list, (std::vector<std::string>{"mine.dic:0", "other.dig:1"}));

  // With only -SE- the settings differ from the saved ones, so the following assert proves that
  // the load, not the start, restores them.
  Restart({"-SE-"});
  ASSERT_NE(SettingsBytes(engine()), saved);
  EXPECT_EQ(engine().LoadProject(path.c_str()), 0);
  EXPECT_EQ(SettingsBytes(engine()), saved);
  EXPECT_EQ(DictionaryList(), list);
  EXPECT_EQ(engine().dic_list_given, 1);
  EXPECT_EQ(engine().file_start_offset, 1234);
  EXPECT_STREQ(engine().line_buffer, "the line reached\n");
  // The project name comes from the header's name field, which the writer fills with "Common".
  EXPECT_STREQ(engine().project_name, "Common");
  EXPECT_EQ(+settings().max_lines, 10);
  EXPECT_STREQ(settings().rate_text, ".25");
  EXPECT_EQ(+settings().output_mode, 'N');
  // The log and user dictionary names come from the project's name.
  EXPECT_EQ(settings().unknown_log_file, dir_ / "WORK.UNW");
  EXPECT_EQ(settings().unknown_log_file2, dir_ / "WORK.UNG");
  // The stem is upper-cased: work.pro gives WORK.UNW, WORK.UNG and WORKDEEN.DIC, all in the
  // project's directory.
  EXPECT_EQ(settings().user_dic_file, dir_ / "WORKDEEN.DIC");
}

TEST_F(ProjectFiles, TheWriterLaysOutTheHeaderAndRecord) {
  const Bytes file = GoodFile();
  ASSERT_GT(file.size(), kTextsAt);
  PROJECT_HEADER header;
  std::memcpy(&header, file.data(), sizeof(header));
  // Compared as 20 bytes, so the NUL padding after the text must match too.
  EXPECT_EQ(std::string(header.signature, 20), std::string("QX Project 2.50 \0\0\0\0", 20));
  EXPECT_STREQ(header.name, "Common");
  EXPECT_EQ(+header.eof_mark, 0x1A);
  EXPECT_EQ(+header.banner_byte, 1);
  EXPECT_EQ(+header.version, 592);
  // The stored size is the file's real length, record and texts included.
  EXPECT_EQ(+header.file_size, file.size());
  EXPECT_EQ(project_header_ok(&header), 1);
  EXPECT_STREQ(header.banner_text,
               "        Velmora Artificial Intellect \nType/paste one sentence and press Enter");

  const std::string list = "\n-CDEEN mine.dic:0;other.dig:1";
  const std::string line = "the line reached\n";
  uint16_t magic, text_length;
  int32_t position;
  // The record begins with a 2-byte magic, a 2-byte text length and a 4-byte position.
  std::memcpy(&magic, &file[kRecordAt], 2);
  std::memcpy(&text_length, &file[kRecordAt + 2], 2);
  std::memcpy(&position, &file[kRecordAt + 4], 4);
  EXPECT_EQ(magic, 0xCACE);
  // The length counts both texts and their NULs: 30 list characters + 1 + 17 line characters + 1 =
  // 49.
  EXPECT_EQ(text_length, list.size() + 1 + line.size() + 1);
  EXPECT_EQ(position, 1234);
  // The two zero bytes after the counted texts are part of the file as written.
  EXPECT_EQ(ToText(file).substr(kTextsAt), list + '\0' + line + '\0' + std::string(2, '\0'));
  // The settings are stored as a raw copy of the engine's block.
  EXPECT_EQ(Bytes(file.begin() + kSettingsAt, file.begin() + kTextsAt), SettingsBytes(engine()));
}

TEST_F(ProjectFiles, WithoutThePositionTheLineIsNotStored) {
  settings().save_position = 0;
  std::string path = dir_ / "plain.pro";
  engine().SetProjectPath(path.c_str());
  EXPECT_EQ(engine().SaveProject(0), 0);
  const Bytes file = ToBytes(qxtest::ReadFile(path));
  // Without the position only the list text is stored, followed by three zero bytes.
  EXPECT_EQ(ToText(file).substr(kTextsAt), "\n-CDEEN mine.dic:0;other.dig:1" + std::string(3, '\0'));
  int32_t position;
  std::memcpy(&position, &file[kRecordAt + 4], 4);
  EXPECT_EQ(position, 0);
}

TEST_F(ProjectFiles, NothingIsWrittenWhenLoggingToAFileIsOff) {
  const std::vector<std::string> before = Listing(dir_.path());
  settings().log_to_file = 0;
  // The call returns 0 yet writes nothing, first with logging off and then with mode 2 and a name
  // without the project extension.
  EXPECT_EQ(engine().WriteProjectIfWanted(0, (dir_ / "work.pro").c_str(), "out.txt"), 0);
  settings().log_to_file = 2;  // only names with the project extension
  EXPECT_EQ(engine().WriteProjectIfWanted(0, (dir_ / "work.txt").c_str(), "out.txt"), 0);
  EXPECT_EQ(Listing(dir_.path()), before);
}

// A buffer that already holds a project name is kept; otherwise the source's stem is upper-cased
// and given .PRO, its directory kept, so "dir/report" gives "dir/REPORT.PRO", and "*.*" gives
// "UNTITLED.PRO".
TEST_F(ProjectFiles, ProjectNamesTakeTheProjectExtension) {
  struct Case {
    const char* source;
    const char* buffer;
    const char* expected;
  };
  const Case cases[] = {
      {"out.txt", "work.pro", "work.pro"},  // already a project name
      {"out.txt", "work.txt", "OUT.PRO"},  {"dir/report", "", "dir/REPORT.PRO"},
      {"UNTITLED", "x", "UNTITLED.PRO"},   {"*.*", "x", "UNTITLED.PRO"},
  };
  for (const Case& c : cases) {
    // The buffer's size is passed as the capacity MakeProjectName may fill.
    char buffer[kSettingsPathSize];
    std::strcpy(buffer, c.buffer);
    EXPECT_STREQ(engine().MakeProjectName(c.source, buffer, sizeof(buffer), "PRO"), c.expected) << c.source;
  }
}

TEST_F(ProjectFiles, OnlyNamesWithTheProjectExtensionInAnyCaseAreLoaded) {
  const Bytes good = GoodFile();
  for (const char* name : {"x.pro", "X.PRO", "x.Pro"}) {
    ASSERT_TRUE(qxtest::WriteFile(dir_ / name, ToText(good)));
    // Reset to 20 before each load so that reading 10 proves this load took the file's settings.
    settings().max_lines = 20;
    EXPECT_EQ(engine().LoadProject((dir_ / name).c_str()), 0) << name;
    EXPECT_EQ(+settings().max_lines, 10) << name;
  }
  for (const char* name : {"x.txt", "x.pro.txt", "x", "x.pro/y.txt"}) {
    // None of these files exist, yet the call returns 0; what counts is that the name is never
    // taken as the project path.
    EXPECT_EQ(engine().LoadProject((dir_ / name).c_str()), 0) << name;
    EXPECT_NE(settings().project_path, dir_ / name);
  }
}

TEST_F(ProjectFiles, AMovedProjectReRootsItsUserFilesInTheProgramDirectory) {
  settings().save_position = 0;
  engine().SetUserDicFile("/elsewhere/dics/user.dic");
  std::strcpy(settings().user_file2, "/elsewhere/second.txt");
  Save("work.pro");

  // Loaded where it was saved (also by a name relative to the start
  // directory): the stored paths stay.
  settings().user_file2[0] = '\0';
  EXPECT_EQ(engine().LoadProject("work.pro"), 0);
  EXPECT_STREQ(settings().user_dic_file, "/elsewhere/dics/user.dic");
  EXPECT_STREQ(settings().user_file2, "/elsewhere/second.txt");

  qxtest::ScratchDir other;
  const std::string moved = other / "WORK.PRO";
  ASSERT_TRUE(qxtest::WriteFile(moved, qxtest::ReadFile(dir_ / "work.pro")));
  EXPECT_EQ(engine().LoadProject(moved.c_str()), 0);
  // After the move each user file keeps only its file name, placed under the program directory,
  // which is the start directory with a trailing slash.
  EXPECT_EQ(settings().user_dic_file, dir_.path() + "/user.dic");
  EXPECT_EQ(settings().user_file2, dir_.path() + "/second.txt");
  EXPECT_EQ(settings().project_path, moved);
  EXPECT_EQ(settings().program_dir, dir_.path() + "/");
}

// Each damaged file is refused with its status, and nothing of it is taken.
TEST_F(ProjectFiles, DamagedFilesAreRefusedWithTheirStatusAndChangeNothing) {
  const Bytes good = GoodFile();
  struct Case {
    const char* what;
    Bytes bytes;
    short status;
  };
  std::vector<Case> cases;
  // Each case starts from its own copy of the good bytes, so one change never carries into the
  // next.
  auto damaged = [&](const char* what, short status, auto change) {
    Bytes b = good;
    change(b);
    cases.push_back({what, b, status});
  };
  damaged("wrong signature", 202, [](Bytes& b) { b[3] = 'x'; });
  // A NUL at byte 15 ends the signature early even though the bytes before it match.
  damaged("signature cut short", 202, [](Bytes& b) { b[15] = '\0'; });
  damaged("bad checksum", 202, [](Bytes& b) { b[offsetof(PROJECT_HEADER, checksum)] ^= 1; });
  // Changed without a new sum, which shows that the sum covers the name.
  damaged("name changed after the sum", 202, [](Bytes& b) { b[offsetof(PROJECT_HEADER, name)] = 'X'; });
  // The sum is made right again so that only the version differs, and this alone gives its own
  // status, 205.
  damaged("other version", 205, [](Bytes& b) {
    Put16(b, offsetof(PROJECT_HEADER, version), 593);
    Resum(b);
  });
  damaged("wrong magic", 202, [](Bytes& b) { b[kRecordAt] ^= 1; });
  damaged("text length beyond the file", 202, [](Bytes& b) { Put16(b, kRecordAt + 2, 0xFFFF); });
  // One more than the real length, which runs just past the two trailing zero bytes.
  damaged("text length one beyond the trailer", 202, [&](Bytes& b) {
    uint16_t n;
    std::memcpy(&n, &b[kRecordAt + 2], 2);
    Put16(b, kRecordAt + 2, static_cast<uint16_t>(n + 1));
  });
  damaged("no text length", 202, [](Bytes& b) { Put16(b, kRecordAt + 2, 0); });
  // Every text byte but the last two becomes 'x', so the list text finds no NUL within the counted
  // length.
  damaged("list text without its NUL", 202,
          [](Bytes& b) { std::memset(&b[kTextsAt], 'x', b.size() - kTextsAt - 2); });
  // With the two trailing zero bytes after it, size - 3 is the line's NUL.
  damaged("line text without its NUL", 202, [](Bytes& b) { b[b.size() - 3] = 'x'; });
  // Each of these changes one stored setting to a value outside what the reader accepts, with the
  // header and texts left intact.
  damaged("too many lines held", 202,
          [](Bytes& b) { Put16(b, kSettingsAt + offsetof(ENGINE_SETTINGS, max_lines), 100); });
  damaged("gap longer than its text", 202,
          [](Bytes& b) { Put16(b, kSettingsAt + offsetof(ENGINE_SETTINGS, gap_length), 20); });
  damaged("line length beyond the buffer", 202,
          [](Bytes& b) { Put16(b, kSettingsAt + offsetof(ENGINE_SETTINGS, max_line_length), 30000); });
  damaged("margin out of range", 202,
          [](Bytes& b) { Put16(b, kSettingsAt + offsetof(ENGINE_SETTINGS, right_margin), 3); });
  damaged("unknown code page", 202,
          [](Bytes& b) { Put16(b, kSettingsAt + offsetof(ENGINE_SETTINGS, input_code_page), 9); });
  // One byte over the largest size a project may have.
  damaged("longer than any project", 202, [](Bytes& b) { b.resize(kProjectMaxFileSize + 1); });
  // Every prefix of the good file, from empty up to one byte short.
  for (size_t n = 0; n < good.size(); ++n) {
    cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(n)), 202});
  }

  // Differs from the file's 10, so settings taken from a refused file would show.
  settings().max_lines = 15;
  const Bytes before = SettingsBytes(engine());
  const std::vector<std::string> list = DictionaryList();
  const std::vector<std::string> files = Listing(dir_.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.bytes.size()) + " bytes");
    // An exact-size block, so that a read past the file is caught.
    std::unique_ptr<uint8_t[]> block(new uint8_t[c.bytes.size()]);
    // Skipped when empty, since memcpy from the empty vector's data is not needed and the block
    // has no bytes.
    if (!c.bytes.empty()) std::memcpy(block.get(), c.bytes.data(), c.bytes.size());
    EXPECT_EQ(engine().ReadProjectData(block.get(), c.bytes.size(), "bad.pro"), c.status);
    EXPECT_EQ(engine().project_status, c.status);
    // Stops at the first change so one failure is not repeated for every later case.
    if (SettingsBytes(engine()) != before) {
      ADD_FAILURE() << "settings changed";
      break;
    }
  }
  EXPECT_EQ(DictionaryList(), list);
  EXPECT_EQ(Listing(dir_.path()), files);
  // No refused file may have given the banner either.
  EXPECT_FALSE(engine().banner_taken);
}

// An empty file is refused as not a project; a directory and a missing file both fail to open and
// give 195.
TEST_F(ProjectFiles, FilesThatCannotBeReadAreRefused) {
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "empty.pro", ""));
  ASSERT_EQ(mkdir((dir_ / "folder.pro").c_str(), 0755), 0);
  const Bytes before = SettingsBytes(engine());
  EXPECT_EQ(engine().LoadProject((dir_ / "empty.pro").c_str()), 202);
  EXPECT_EQ(engine().LoadProject((dir_ / "folder.pro").c_str()), 195);
  EXPECT_EQ(engine().LoadProject((dir_ / "missing.pro").c_str()), 195);
  // The only field a refused load sets is the project path.
  std::memcpy(settings().project_path, &before[offsetof(ENGINE_SETTINGS, project_path)], kSettingsPathSize);
  EXPECT_EQ(SettingsBytes(engine()), before);
}

TEST_F(ProjectFiles, TrailingBytesAfterTheRecordAreIgnored) {
  Bytes b = GoodFile();
  // Ten bytes beyond the record; the load still succeeds and takes the settings.
  b.insert(b.end(), 10, 0xEE);
  settings().max_lines = 20;
  EXPECT_EQ(engine().ReadProjectData(b.data(), b.size(), "x.pro"), 0);
  EXPECT_EQ(+settings().max_lines, 10);
}

TEST_F(ProjectFiles, StoredTextsAndPointerSlotsAreMadeSafe) {
  Bytes b = GoodFile();
  // A stored record with texts that fill their fields and pointer slots
  // that hold addresses.
  for (size_t at : {offsetof(ENGINE_SETTINGS, input_path), offsetof(ENGINE_SETTINGS, rate_text)}) {
    // The input path field takes 260 bytes and the rate text 80, both with no NUL.
    std::memset(&b[kSettingsAt + at], 'a', at == offsetof(ENGINE_SETTINGS, rate_text) ? 80 : 260);
  }
  // Pointer and buffer slots are filled with a pattern that is not zero.
  std::memset(&b[kSettingsAt + offsetof(ENGINE_SETTINGS, owned_buffers)], 0x5A, 8);
  std::memset(&b[kSettingsAt + offsetof(ENGINE_SETTINGS, input_path_ptr)], 0x5A, 8);
  EXPECT_EQ(engine().ReadProjectData(b.data(), b.size(), "x.pro"), 0);
  // Texts without a NUL are cut to their field size minus one: 260 gives 259 and 80 gives 79.
  EXPECT_EQ(std::strlen(settings().input_path), 259u);
  EXPECT_EQ(std::strlen(settings().rate_text), 79u);
  // Every pointer slot comes back as zero, whatever the file held.
  EXPECT_EQ(+settings().owned_buffers[0], 0u);
  EXPECT_EQ(+settings().owned_buffers[1], 0u);
  EXPECT_EQ(+settings().input_path_ptr, 0u);
  EXPECT_EQ(+settings().output_path_ptr, 0u);
}

TEST_F(ProjectFiles, TheFirstProjectWithABannerNumberGivesTheBanner) {
  // Writes a project with the given banner number, replaces its banner text with text, and makes
  // the sum right again.
  auto with_banner = [&](int32_t number, const char* text) {
    settings().save_position = 0;
    engine().SetProjectPath((dir_ / "b.pro").c_str());
    std::string path = dir_ / "b.pro";
    EXPECT_EQ(engine().WriteProjectFile(1, number, path.c_str()), 0);
    Bytes b = ToBytes(qxtest::ReadFile(path));
    std::memset(&b[offsetof(PROJECT_HEADER, banner_text)], 0, kBannerTextSize);
    std::memcpy(&b[offsetof(PROJECT_HEADER, banner_text)], text, std::strlen(text));
    Resum(b);
    return b;
  };
  const Bytes zero = with_banner(0, "first");
  const Bytes seven = with_banner(7, "second");
  const Bytes eight = with_banner(8, "third");
  // Before any load the greeting is not the first text.
  EXPECT_STRNE(engine().BannerGreeting(), "first");
  EXPECT_EQ(engine().ReadProjectData(zero.data(), zero.size(), "b.pro"), 0);
  EXPECT_STREQ(engine().BannerGreeting(), "first");
  EXPECT_EQ(engine().ReadProjectData(seven.data(), seven.size(), "b.pro"), 0);
  EXPECT_STREQ(engine().BannerGreeting(), "second");
  // The project with number 8 is read without error, but the greeting stays "second" and
  // banner_number stays 7.
  EXPECT_EQ(engine().ReadProjectData(eight.data(), eight.size(), "b.pro"), 0);
  EXPECT_STREQ(engine().BannerGreeting(), "second");
  EXPECT_EQ(engine().banner_number, 7);
}

// Cut to the header only, loaded under a name with no dot.
TEST_F(ProjectFiles, ANameWithoutADotTakesTheHeaderAlone) {
  Bytes b = GoodFile();
  b.resize(sizeof(PROJECT_HEADER));  // no record at all
  std::strcpy(engine().project_name, "before");
  settings().max_lines = 20;
  EXPECT_EQ(engine().ReadProjectData(b.data(), b.size(), "noext"), 0);
  // The header's name is still taken, but no settings: max_lines stays 20.
  EXPECT_STREQ(engine().project_name, "Common");
  EXPECT_EQ(+settings().max_lines, 20);
}

// qacore given a project file as its input name.
class ProjectRun : public ProjectFiles {
 protected:
  // The same options the direct runs give, so a project saved from them can stand in for them.
  std::vector<std::string> Arguments() const override { return {"-CDEEN mine.dic:0", "-$ .25", "-F"}; }

  qxtest::RunResult Run(std::vector<std::string> args, const std::string& input) {
    // Runs qacore in the scratch directory with the given arguments and input text on its standard
    // input.
    return qxtest::RunQacore(dir_.path(), std::move(args), input);
  }
};

TEST_F(ProjectRun, QacoreRunsWithTheStoredOptionsAndDictionaries) {
  // The project names a dictionary that is not one of the defaults.
  std::filesystem::rename(dir_ / "basedeen.dic", dir_ / "mine.dic");
  settings().save_position = 0;
  Save("work.pro");
  // The same run with the options given on the command line.
  qxtest::RunResult direct = Run({"-CDEEN mine.dic:0", "-$ .25", "-F"}, "be qqq\n");
  ASSERT_EQ(direct.status, 0);
  EXPECT_EQ(direct.err, "");
  // The output text (-F) shows the translation from the stored dictionary;
  // the statistics the stored rate.
  EXPECT_NE(direct.out.find("\nsein qqq\n"), std::string::npos) << direct.out;
  EXPECT_NE(direct.out.find("Charge per Word: .25"), std::string::npos) << direct.out;
  // The project name works both bare and after -I.
  for (const char* name : {"work.pro", "-I work.pro"}) {
    SCOPED_TRACE(name);
    qxtest::RunResult run = Run({name}, "be qqq\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");  // only the stored dictionary is loaded, and it is there
    EXPECT_EQ(run.out, direct.out);
  }
  // Without the project the defaults hold: the default rate and the two
  // default dictionaries; the first is missing, which fails the run.
  qxtest::RunResult run = Run({}, "be qqq\n");
  EXPECT_EQ(run.status, 255);
  // Both default dictionaries fail to open, the first renamed away and the second never present.
  EXPECT_EQ(run.err, "Error 2 opening file " + dir_.path() + "/basedeen.dic\nError 2 opening file " +
                         dir_.path() + "/baseen.dig\n");
  EXPECT_EQ(run.out.find("sein"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Charge per Word: .10"), std::string::npos) << run.out;
}

TEST_F(ProjectRun, StoredCountersAndTimesOfTheWritingRunDoNotCarryOver) {
  std::filesystem::rename(dir_ / "basedeen.dic", dir_ / "mine.dic");
  settings().save_position = 0;
  // A record whose counters stand at the largest value (a crafted file, or
  // one written after a very long run) and whose times are far off.
  constexpr int32_t kMax = INT32_MAX;
  // All seven counters at INT32_MAX, a huge translation time and start times far in the past are
  // stored in the project.
  settings().run_counters = RUN_COUNTERS{kMax, kMax, kMax, kMax, kMax, kMax, kMax};
  settings().translation_time = 1e300;
  settings().start_time = 7;
  settings().last_translation_time = 7;
  Save("work.pro");
  qxtest::RunResult direct = Run({"-CDEEN mine.dic:0", "-$ .25", "-F"}, "be qqq\nbe\n");
  ASSERT_EQ(direct.status, 0);
  // The direct run's statistics count only its own two lines.
  ASSERT_NE(direct.out.find("Lines: 2 Chars: 10 Words: 3 Found: 3 (100%) Time 0:00:00"), std::string::npos)
      << direct.out;
  qxtest::RunResult run = Run({"work.pro"}, "be qqq\nbe\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Loading the project gives the same output, so none of the stored counters or times were taken
  // over.
  EXPECT_EQ(run.out, direct.out);
}

TEST_F(ProjectRun, AStoredOutputFileThatIsTheStoredInputFileIsRefused) {
  std::filesystem::rename(dir_ / "basedeen.dic", dir_ / "mine.dic");
  settings().save_position = 0;
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "be qqq\n"));
  std::strcpy(settings().input_path, "in.txt");
  // The output names the input file by another path, ./in.txt for in.txt.
  std::strcpy(settings().output_path, "./in.txt");
  settings().output_mode = 'N';
  Save("same.pro");
  qxtest::RunResult run = Run({"same.pro"}, "");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Output file ./in.txt is the input file in.txt\n");
  // The input file is left as it was.
  EXPECT_EQ(qxtest::ReadFile(dir_ / "in.txt"), "be qqq\n");
}

// A project's stored names are file names like those given: a bare '@' as
// its input or output name names no file, and is refused before any file is
// written (stored as the output name, it would make a file called '@').
TEST_F(ProjectRun, AStoredNameThatIsABareAtSignIsRefused) {
  std::filesystem::rename(dir_ / "basedeen.dic", dir_ / "mine.dic");
  settings().save_position = 0;
  settings().output_mode = 'N';
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "in.txt", "be qqq\n"));
  const struct {
    const char* file;
    const char* input;
    const char* output;
  } kCases[] = {{"out.pro", "in.txt", "@"}, {"in.pro", "@", "out.txt"}};
  for (const auto& c : kCases) {
    std::strcpy(settings().input_path, c.input);
    std::strcpy(settings().output_path, c.output);
    Save(c.file);
  }
  // Taken after both saves, so each run must add no file at all.
  const std::vector<std::string> files = Listing(dir_.path());
  for (const auto& c : kCases) {
    for (const std::string& args : {std::string(c.file), std::string("-I ") + c.file}) {
      SCOPED_TRACE(args);
      qxtest::RunResult run = Run({args}, "be qqq\n");
      EXPECT_EQ(run.status, 255);
      EXPECT_EQ(run.out, "");
      // The message carries an empty file name, not '@'.
      EXPECT_EQ(run.err, "Error 2 opening file \n");
      EXPECT_EQ(Listing(dir_.path()), files);
    }
  }
}

// A project that cannot be loaded ends the start-up with status 1 and one
// line that names the file and says why; nothing is read and nothing written.
TEST_F(ProjectRun, ABadProjectEndsStartUpWithALineThatNamesItAndWritesNothing) {
  const Bytes good = GoodFile();
  Bytes bad_sum = good;
  // Flips one bit of the sum, with the rest of the file untouched.
  bad_sum[offsetof(PROJECT_HEADER, checksum)] ^= 1;
  Bytes other_version = good;
  Put16(other_version, offsetof(PROJECT_HEADER, version), 593);
  Resum(other_version);
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "sum.pro", ToText(bad_sum)));
  // The first 100 bytes only, and then the good file minus its last byte.
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "short.pro", ToText(Bytes(good.begin(), good.begin() + 100))));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "cut.pro", ToText(Bytes(good.begin(), good.end() - 1))));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "empty.pro", ""));
  ASSERT_TRUE(qxtest::WriteFile(dir_ / "version.pro", ToText(other_version)));
  ASSERT_EQ(mkdir((dir_ / "folder.pro").c_str(), 0755), 0);
  const std::vector<std::string> files = Listing(dir_.path());
  const struct {
    const char* name;
    const char* err;
  } kCases[] = {
      {"sum.pro", "File sum.pro is not a project file\n"},
      {"short.pro", "File short.pro is not a project file\n"},
      {"cut.pro", "File cut.pro is not a project file\n"},
      {"empty.pro", "File empty.pro is not a project file\n"},
      {"version.pro", "File version.pro is a project file of another version\n"},
      {"folder.pro", "Error 21 opening project file folder.pro\n"},
      {"missing.pro", "Error 2 opening project file missing.pro\n"},
  };
  // Each bad project ends the run with status 1 and nothing on standard output, and the
  // directory's listing stays the same.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    qxtest::RunResult run = Run({c.name}, "be qqq\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Listing(dir_.path()), files);
  }
}

}  // namespace
