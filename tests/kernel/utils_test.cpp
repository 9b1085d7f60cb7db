/*
 * Tests the kernel utility routines: word-ending matching, file-name parts and extensions, path
 * separators, number parsing with its error messages, the 72-character header line, bounded string
 * helpers, yes/no prompts and the file wrappers. Two helpers run the console cases: CapturedStderr
 * collects what a call writes to standard error, and PipedStdin replaces standard input with fixed
 * bytes. A capture must be taken before the next one starts, because gtest allows only one stderr
 * capture at a time.
 */
#include "kernel/utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/files.h"

namespace {

// isflex returns the ending's length when the first `length` characters of the word end with it,
// and 0 otherwise. "walked" cut to 4 is "walk", so "ed" gives 0. An empty ending gives 0. A length
// past the text is bounded by the text, and the match is case-sensitive.
TEST(UtilsTest, Endings) {
  struct Case {
    const char* word;
    short length;
    const char* ending;
    short want;
  } cases[] = {
      {"walked", 6, "ed", 2}, {"walked", 4, "ed", 0}, {"walk", 4, "walked", 0},
      {"walked", 6, "", 0},   {"walked", 6, "ED", 0}, {"walked", 20, "ed", 2},  // length past the text
      {"", 0, "e", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isflex(c.word, c.length, c.ending), c.want) << c.word << ' ' << c.length << ' ' << c.ending;
  }
  // isiflex compares ignoring case, but only for ASCII letters.
  EXPECT_EQ(isiflex("WALKED", 6, "ed"), 2);
  EXPECT_EQ(isiflex("walk\x82"
                    "d",
                    6,
                    "\x90"
                    "D"),
            0);  // no folding beyond ASCII
}

TEST(UtilsTest, FileNameParts) {
  // The name is whatever follows the last '/' or ':'.
  EXPECT_STREQ(GetFileName("/dir/name.txt"), "name.txt");
  EXPECT_STREQ(GetFileName("a/b"), "b");
  EXPECT_STREQ(GetFileName("c:x"), "x");
  EXPECT_STREQ(GetFileName("name"), "name");
  EXPECT_EQ(GetFileName(nullptr), nullptr);
  EXPECT_STREQ(GetExt("/dir/name.txt"), ".txt");
  // A dot counts only inside the file-name part, so "dir.x" gives no extension.
  EXPECT_EQ(GetExt("/dir.x/name"), nullptr);
  EXPECT_EQ(GetExt(nullptr), nullptr);
  EXPECT_EQ(HasWildCards("a*.dic"), 1);
  EXPECT_EQ(HasWildCards("a?.dic"), 1);
  EXPECT_EQ(HasWildCards("a.dic"), 0);
  EXPECT_EQ(HasWildCards(nullptr), 0);
}

TEST(UtilsTest, SetExtWorksOnTheFileNamePartOnly) {
  char out[64];
  // The returned pointer points into `out`, at the extension that was written.
  EXPECT_STREQ(SetExt(out, "report.txt", ".out", sizeof out), ".out");
  EXPECT_STREQ(out, "report.out");
  // Appended: the result is the output itself.
  EXPECT_EQ(SetExt(out, "report", ".out", sizeof out), out);
  EXPECT_STREQ(out, "report.out");
  // A dot in a directory is no extension.
  EXPECT_EQ(SetExt(out, "dir.x/name", ".out", sizeof out), out);
  EXPECT_STREQ(out, "dir.x/name.out");
  // Only the last dot is replaced. In "dir/a.b.d" that dot is at index 7, hence out + 7.
  EXPECT_EQ(SetExt(out, "dir/a.b.c", ".d", sizeof out), out + 7);
  EXPECT_STREQ(out, "dir/a.b.d");
  char small[8];
  // An 8-byte buffer holds 7 characters and the terminator, so the name is cut before any
  // extension fits.
  SetExt(small, "longname.txt", ".out", sizeof small);
  EXPECT_STREQ(small, "longnam");
}

TEST(UtilsTest, PathSeparatorIsAppendedOnceAndWithinTheBuffer) {
  char path[8] = "dir";
  // The second call finds the '/' already there and adds nothing.
  EXPECT_STREQ(set_pathsep(path, sizeof path), "dir/");
  EXPECT_STREQ(set_pathsep(path, sizeof path), "dir/");
  char full[4] = "abc";
  // "abc" in 4 bytes leaves no room for a separator and its terminator, so the text stays
  // unchanged.
  EXPECT_STREQ(set_pathsep(full, sizeof full), "abc");
}

// Starts capturing on construction; Take ends the capture and returns the text.
class CapturedStderr {
 public:
  CapturedStderr() { ::testing::internal::CaptureStderr(); }
  std::string Take() { return ::testing::internal::GetCapturedStderr(); }
};

// A leading '$' selects hexadecimal. The result is a short, so 70000 wraps to 70000 - 65536 = 4464
// and $FFFF reads as -1. A bad digit prints one message, and the digits before it are kept ("12a"
// gives 12). A space ends the number silently. Of "0000000000077" only the first 12 characters,
// "000000000007", are read, giving 7.
TEST(UtilsTest, NumbersReportBadDigitsAndConvertAnyway) {
  struct Case {
    const char* text;
    short want;
    int messages;
  } cases[] = {
      {"$1F", 31, 0}, {"12a", 12, 1}, {"-5", -5, 1},   {"70000", 4464, 0},      {"$FFFF", -1, 0},
      {"$", 0, 0},    {"$1G", 1, 1},  {"12 x", 12, 0}, {"0000000000077", 7, 0},  // only 12 characters are
                                                                                 // read
  };
  for (const Case& c : cases) {
    CapturedStderr err;
    EXPECT_EQ(convert_number(c.text), c.want) << c.text;
    std::string text = err.Take();
    int count = 0;
    // Searching again from at + 1 counts each message exactly once.
    for (size_t at = text.find("Error: Invalid"); at != std::string::npos;
         at = text.find("Error: Invalid", at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, c.messages) << c.text << ": " << text;
  }
  CapturedStderr err;
  convert_number("1x");
  EXPECT_EQ(err.Take(), "\nError: Invalid decimal digit x.\n");
  CapturedStderr err2;
  convert_number("$x");
  EXPECT_EQ(err2.Take(), "\nError: Invalid hexadecimal digit x.\n");

  EXPECT_EQ(convert_lnumber("100000"), 100000);
  // The long form keeps 32 bits, so $FFFFFFFF reads as -1.
  EXPECT_EQ(convert_lnumber("$FFFFFFFF"), -1);
  // Exactly two hex digits are read: a third character is ignored, and a bad or missing digit
  // gives 0.
  EXPECT_EQ(hex_to_byte("1Fz"), 0x1F);
  EXPECT_EQ(hex_to_byte("G1"), 0);
  EXPECT_EQ(hex_to_byte("F"), 0);
}

TEST(UtilsTest, HeaderLine) {
  char out[kHeaderSize + 1];
  // This sentinel just past kHeaderSize bytes shows that init_header writes nothing beyond that
  // size.
  out[kHeaderSize] = '#';
  init_header(out, "/tmp/some.dir/abcdefghijk.txt", "b:out.dat");
  EXPECT_EQ(out[kHeaderSize], '#');
  ASSERT_EQ(std::strlen(out), 72u);
  // The base keeps 8 characters counting its separator; only a '/' is left
  // out in front of it, a ':' is written.
  EXPECT_EQ(std::string(out, 20), "ABCDEFG.TXT :OUT.DAT");
  EXPECT_EQ(out[20], ' ');
  // The time stamp fills characters 51 to 71, so the 21-character pattern ends with the newline at
  // index 71.
  std::string stamp(out + 51);
  EXPECT_TRUE(std::regex_match(stamp, std::regex("[A-Z][a-z]{2} [ 0-9][0-9] \\d\\d:\\d\\d:\\d\\d \\d{4}\n")))
      << stamp;

  init_header(out, "abcdefghijk.txt", nullptr);
  // With no output name, the input base keeps 8 characters and is upper-cased.
  EXPECT_EQ(std::string(out, 13), "ABCDEFGH.TXT ");
  // A name too long for the line is cut; the time overwrites the end.
  init_header(out, std::string(200, 'n').c_str(), std::string(200, 'm').c_str());
  EXPECT_EQ(std::strlen(out), 72u);
  EXPECT_EQ(std::string(out, 51), std::string(51, 'N'));
  EXPECT_EQ(out[71], '\n');
}

TEST(UtilsTest, StringHelpersStayInTheirBuffers) {
  char text[16] = "tail";
  // insfst puts the text in front and cuts the result to the buffer size minus one.
  EXPECT_STREQ(insfst(text, "head-", sizeof text), "head-tail");
  char small[8] = "tail";
  EXPECT_STREQ(insfst(small, "head-", sizeof small), "head-ta");

  char out[32] = "x";
  // Each "\n" becomes "\r\n", an existing "\r\n" is kept, and a lone "\r" is dropped. The return
  // value points at the new terminator.
  char* end = strcatrn(out, "a\nb\r\nc\rd", sizeof out);
  EXPECT_STREQ(out, "xa\r\nb\r\ncd");
  EXPECT_EQ(end, out + std::strlen(out));
  char tight[5] = "";
  strcatrn(tight, "ab\ncd", sizeof tight);
  EXPECT_STREQ(tight, "ab\r\n");
  char tighter[4] = "";
  strcatrn(tighter, "ab\ncd", sizeof tighter);
  EXPECT_STREQ(tighter, "ab");  // a line end is never written half
}

// Replaces standard input with a pipe holding the given bytes.
class PipedStdin {
 public:
  explicit PipedStdin(const std::string& input) {
    // Standard input is kept on a spare descriptor so the destructor can put it back.
    saved_ = ::dup(0);
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // All bytes are written before any reader runs, so the input must fit in the pipe's buffer.
    // Closing the write end then makes the reader see end of input after these bytes.
    EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(fds[1]);
    ::dup2(fds[0], 0);
    ::close(fds[0]);
    // Drops stdio's buffered bytes from the old input and clears any end-of-input flag, so reads
    // come from the pipe.
    __fpurge(stdin);
    clearerr(stdin);
  }
  ~PipedStdin() {
    // Discards whatever the test left unread, so it cannot leak into the restored input.
    __fpurge(stdin);
    ::dup2(saved_, 0);
    ::close(saved_);
    clearerr(stdin);
  }

 private:
  int saved_;
};

TEST(UtilsTest, PromptsAnswerFromPipedInput) {
  // 'y' answers yes and 'c' answers cancel for the three-button box. The newline and then 'n' each
  // read as no, and end of input also counts as no.
  PipedStdin in("yc\nn");
  CapturedStderr err;
  EXPECT_EQ(MsgBox("Go on?"), kAnswerYes);
  EXPECT_EQ(Message_Box("Save?", "Mode", 3), kAnswerCancel);
  EXPECT_EQ(MsgBox("Again?"), kAnswerNo);       // the line end left by the last answer
  EXPECT_EQ(MsgBox("Again?"), kAnswerNo);       // 'n'
  EXPECT_EQ(MsgBox("At the end?"), kAnswerNo);  // end of input
  EXPECT_EQ(err.Take(), "\nGo on? >\nMode - Save? >\nAgain? >\nAgain? >\nAt the end? >");
  EXPECT_EQ(msg_box("note"), 6);
}

TEST(UtilsTest, PromptAnswersYesInUpperCaseToo) {
  PipedStdin in("Y");
  CapturedStderr err;
  EXPECT_EQ(MsgBox("?"), kAnswerYes);
  err.Take();
}

// The iterator's own descriptor is open during both counts, so comparing two counts stays fair.
int OpenHandles() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// A read that fails half-way (the source is a directory) removes the target
// and leaves no handle open.
TEST(UtilsTest, FailedCopyClosesBothFiles) {
  qxtest::ScratchDir dir;
  std::string target = dir / "target";
  int before = OpenHandles();
  // Reading a directory fails, and the copy reports that error code.
  EXPECT_EQ(qx_misc_file_copy(dir.path().c_str(), target.c_str()), EISDIR);
  EXPECT_FALSE(qxtest::FileExists(target));
  EXPECT_EQ(OpenHandles(), before);
  EXPECT_EQ(qx_misc_file_copy(nullptr, target.c_str()), EINVAL);
}

TEST(UtilsTest, FileCopyAndStatus) {
  qxtest::ScratchDir dir;
  std::string src = dir / "src.txt";
  std::string dst = dir / "dst.txt";
  // The \r\n pair checks that bytes come through unchanged.
  std::string big(40000, 'q');
  big += "\r\nend\n";
  ASSERT_TRUE(qxtest::WriteFile(src, big));
  EXPECT_EQ(qx_misc_file_copy(src.c_str(), dst.c_str()), 0);
  EXPECT_EQ(qxtest::ReadFile(dst), big);

  // A missing source fails before the target is opened.
  EXPECT_EQ(qx_misc_file_copy((dir / "missing").c_str(), dst.c_str()), ENOENT);
  EXPECT_EQ(qxtest::ReadFile(dst), big);  // the target is not touched
  EXPECT_NE(qx_misc_file_copy(src.c_str(), (dir / "no/such/dir").c_str()), 0);

  ASSERT_TRUE(qxtest::WriteFile(dir / "empty", ""));
  // Returns 1 for data, 0 for an empty file and -1 when the file cannot be examined.
  EXPECT_EQ(qx_misc_not_empty_file(src.c_str()), 1);
  EXPECT_EQ(qx_misc_not_empty_file((dir / "empty").c_str()), 0);
  EXPECT_EQ(qx_misc_not_empty_file((dir / "missing").c_str()), -1);

  FILE* f = qx_misc_file_fopen((dir / "flush").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("abc", f);
  // After the flush the written bytes are visible to a size check while the file is still open.
  EXPECT_EQ(qx_misc_flflush(f), 0);
  EXPECT_EQ(qx_misc_not_empty_file((dir / "flush").c_str()), 1);
  EXPECT_EQ(qx_misc_file_fclose(f), 0);

  // Flags 0 open the file read-only.
  int h = qx_misc_file_open(src.c_str(), 0);
  ASSERT_GE(h, 0);
  char buf[4];
  EXPECT_EQ(qx_misc_file_read(h, buf, sizeof buf), 4);
  EXPECT_EQ(qx_misc_file_tell(h), 4);
  EXPECT_EQ(qx_misc_file_lseek(h, 0, SEEK_END), static_cast<off_t>(big.size()));
  EXPECT_EQ(qx_misc_file_close(h), 0);
  // Opening with flags that create a file gives it read and write
  // permission, as creating does.
  std::string made = dir / "made";
  // With umask 022, read and write for everyone becomes 0666 & ~022 = 0644. The old mask is
  // restored right after.
  mode_t mask = ::umask(022);
  h = qx_misc_file_open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL);
  ::umask(mask);
  ASSERT_GE(h, 0);
  EXPECT_EQ(qx_misc_file_close(h), 0);
  struct stat st {};
  ASSERT_EQ(::stat(made.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(qx_misc_file_rename(src.c_str(), (dir / "moved").c_str()), 0);
  EXPECT_EQ(qx_misc_file_unlink((dir / "moved").c_str()), 0);
}

}  // namespace
