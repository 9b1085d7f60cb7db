// How the answers talk to the person at the console: printed pieces, voice
// files with their pauses, the answer log "output.txt", the typed reply of a
// follow-up question, and the clock of the time answer.
//
// Every answer action prints its answer as a run of pieces: fixed texts, or a
// constant format with one "%s" filled with the text of a word. Text from the
// input is only ever the argument, never the format. A voice file is played
// after the text of its answer block, and its pause follows before the next
// block is tested.
//
// The console, the player and the sleeps are reached through AnswerIo, so
// that tests record the calls instead of playing sounds and waiting.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/word_text.h"
#include "translation/parser/action_kit.h"

// The answer log while an answer action that logs is running; NULL otherwise
// (no stream stays open between actions or sentences).
extern std::FILE* g_output_file;
// The last typed reply of a follow-up question (at most 9 characters). A
// reply overwrites the previous one (an empty line leaves it empty), and end
// of input keeps it.
extern char g_reply_buffer[10];
// The time at which the program started, set before main runs.
extern std::time_t g_start_time;

namespace qx::rules {

struct RunContext;

// What failed on a log: opening it, or a write to it.
enum class LogStep { kOpening, kWriting };

// The console side of the answers.
class AnswerIo {
 public:
  virtual ~AnswerIo() = default;
  // Writes text to standard output as it is.
  virtual void Print(std::string_view text) = 0;
  // Hands a voice file to the player and waits until the player returns.
  virtual void PlayVoice(const char* file) = 0;
  // Waits `ms` milliseconds.
  virtual void Pause(int ms) = 0;
  // Reads one whole input line (a typed reply): keeps at most size - 1 bytes
  // of it in out, NUL-terminated, and drops the rest of the line, so that
  // nothing of it is left for the next read. Returns false at end of input
  // (no character left), leaving out as it was.
  virtual bool ReadLine(char* out, std::size_t size) = 0;
  // The present time.
  virtual std::time_t Now() = 0;
  // The wait at the end of every sentence: one key read without echo. This
  // default waits for nothing (a stand-in console); the real console reads
  // the key only when standard input is a terminal.
  virtual void WaitKey() {}
  // The answer log `name` could not be opened, or a write to it failed
  // (step), with the system's error number. The real console reports it
  // (LogFailures); a stand-in ignores it.
  virtual void LogFailed(LogStep /*step*/, const char* /*name*/, int /*error*/) {}

  // Whether the unknown-word voice has played since the sentence began.
  bool unknown_word_voice_played = false;
};

// The run's own log files in the working directory (the input log, the
// answer log, the unknown-word logs) that could not be opened or whose
// writes failed. A log is written on the side: a log that cannot be opened
// (an unwritable directory, a directory in its place) or a failed write
// (a full disk) costs the log its lines, not the run. The first failure of
// each file is reported on standard error at once, as "Error N opening file
// NAME" or "Error N writing file NAME", and the run goes on; at its end the
// run fails (exit status 255) when any was noted.
class LogFailures {
 public:
  // Note a log `name` that could not be opened, or a failed write to it
  // (step), with the system's error number (EIO when it is 0); reports it
  // unless the file has failed before.
  void Note(LogStep step, const char* name, int error);
  // Whether a log of the run failed.
  bool any() const { return !names_.empty(); }

 private:
  std::vector<std::string> names_;  // the files reported so far
};

// Where the console's lines come from while the program reads its input:
// the program's own console reader, which counts every line it reads and
// appends it to the input log. A typed reply is read through it, so that it
// is a console line like any other.
class ConsoleLineSource {
 public:
  virtual ~ConsoleLineSource() = default;
  // As AnswerIo::ReadLine.
  virtual bool ReadReplyLine(char* out, std::size_t size) = 0;
};

// The real console: standard output and input, the desktop's player through
// the platform opener, real sleeps and the system clock. Standard output is
// flushed before every play, pause and read, so that what was printed is seen
// first (a prompt has no line end).
class ConsoleAnswerIo : public AnswerIo {
 public:
  // The console of a run context, whose line source and key-wait switch it
  // reads, and whose log failures it notes.
  explicit ConsoleAnswerIo(RunContext& context) : context_(context) {}
  void Print(std::string_view text) override;
  void PlayVoice(const char* file) override;
  void Pause(int ms) override;
  // Through the context's console line source when one is in place, else
  // straight from standard input.
  bool ReadLine(char* out, std::size_t size) override;
  std::time_t Now() override;
  // Reads one key without echo when standard input is a terminal; a
  // printable key other than the space is shown and, when the context says
  // so, kept as the first character of the next line. Piped input is
  // neither waited for nor consumed.
  void WaitKey() override;
  // Noted in the context's LogFailures.
  void LogFailed(LogStep step, const char* name, int error) override;

 private:
  RunContext& context_;
};

// Reads one line from `in` through its line feed (or the end of input) and
// keeps its first size - 1 bytes, the line feed included when it fits; the
// rest of a longer line is read and dropped. Returns false, leaving out
// unchanged, when the input has ended.
bool ReadLineFrom(std::FILE* in, char* out, std::size_t size);

// The reply in a typed line: its first blank-delimited word, cut to its
// first 9 characters; empty when the line holds no word.
void TakeReplyWord(const char* line, char (&reply)[10]);

// Pieces.
void PrintPiece(AnswerIo& io, std::string_view text);
// Prints `format` with its one "%s" replaced by `arg` ("%%" prints '%'); the
// argument is copied as it is, whatever its length or content.
void PrintPiece(AnswerIo& io, std::string_view format, std::string_view arg);
void PrintPiece(AnswerIo& io, std::string_view format, const in_word& w);

// A voice file and the pause that follows it.
struct Voice {
  const char* file;
  int pause_ms;
};

// The voices by what they say; a second pause of the same file is named
// Long or Short after it.
namespace voices {

inline constexpr Voice kYes{"yes.mp3", 1200};
inline constexpr Voice kYesLong{"yes.mp3", 1300};
inline constexpr Voice kNo{"no.mp3", 1200};
inline constexpr Voice kNoLong{"no.mp3", 1300};
inline constexpr Voice kDontKnow{"dontknow.mp3", 2500};
inline constexpr Voice kDontKnowShort{"dontknow.mp3", 1800};
inline constexpr Voice kPerhaps{"perhaps.mp3", 1700};
inline constexpr Voice kPerhapsShort{"perhaps.mp3", 1300};
inline constexpr Voice kProbably{"probably.mp3", 1300};
inline constexpr Voice kWell{"well.mp3", 1300};
inline constexpr Voice kAlso{"also.mp3", 1300};
inline constexpr Voice kWhy{"why.mp3", 1200};
inline constexpr Voice kNot{"not.mp3", 1300};
inline constexpr Voice kThanks{"thanks.mp3", 1500};
inline constexpr Voice kCannotAnswer{"cannotanswer.mp3", 3300};
inline constexpr Voice kUnknownWord{"unknown_w.mp3", 2500};

}  // namespace voices

// Every voice with its pause that an answer uses.
inline constexpr std::array<Voice, 16> kVoiceRows = {
    voices::kYes,      voices::kYesLong,       voices::kNo,           voices::kNoLong,
    voices::kDontKnow, voices::kDontKnowShort, voices::kPerhaps,      voices::kPerhapsShort,
    voices::kProbably, voices::kWell,          voices::kAlso,         voices::kWhy,
    voices::kNot,      voices::kThanks,        voices::kCannotAnswer, voices::kUnknownWord,
};

// The pauses without sound of the word-meaning answers, in milliseconds.
inline constexpr std::array<int, 16> kSilentPauses = {1100, 1100, 1100, 1100, 1100, 1200, 1200, 1200,
                                                      1200, 1300, 1300, 1300, 1350, 1500, 1700, 1900};

// Plays the voice file, then waits its pause (whatever the player did).
void PlayVoice(AnswerIo& io, const Voice& voice);

// The unknown-word voice and its pause come once per sentence, however many
// unknown words it holds (a line of hundreds of them would otherwise keep
// the program silent for minutes); each word still gets its message line.
// The rule pass begins every sentence with BeginSentenceAnswers.
void BeginSentenceAnswers(AnswerIo& io);
// Plays the unknown-word voice with its pause, unless it has played since
// the sentence began.
void PlayUnknownWordVoice(AnswerIo& io);
// Waits without sound.
void PauseSilently(AnswerIo& io, int ms);

// The answer log of one answer action. When made it creates "output.txt"
// (as opening it for appending would) where the file does not exist, so the
// file exists even when the action logs nothing; at the first line it opens
// the file for appending with read access, and it closes it when the action
// leaves by any path. Most actions log nothing, and opening and closing a
// file costs more than looking whether it exists. Once the stream is open,
// and while the log lives, g_output_file is its stream. When the file cannot
// be opened (it cannot be made when the log is made, a directory stands in
// its place, or the open at the first line fails) the action still answers;
// its log lines are dropped, and io's LogFailed is told. A write that
// fails (a full disk), found when a line is written or when the stream is
// closed and what it buffers goes out, is told to io's LogFailed too. Each
// log tells one failure at most; the action goes on. The path and io must
// outlive the log.
class AnswerLog {
 public:
  explicit AnswerLog(AnswerIo& io, const char* path = kName);
  ~AnswerLog();
  AnswerLog(const AnswerLog&) = delete;
  AnswerLog& operator=(const AnswerLog&) = delete;

  // Whether the stream is open (from the first line logged on).
  bool is_open() const { return file_ != nullptr; }
  // Appends one fixed line (with its line end).
  void Append(const char* line);

  static constexpr const char* kName = "output.txt";

 private:
  // Tell io_ of a log that cannot be opened, or of a failed write (step);
  // the first failure only.
  void Failed(LogStep step);

  AnswerIo& io_;
  const char* path_;
  std::FILE* file_ = nullptr;
  bool opened_ = false;  // the stream was asked for (it stays closed when that failed)
  bool failed_ = false;  // an open or a write failed and was told
  std::FILE* outer_;
};

// Prints the prompt, then reads the reply: one whole input line, whose first
// word (at most 9 characters) goes to g_reply_buffer. A line without a word
// (an empty line) is an empty reply; at end of input the buffer keeps its
// old contents.
void ReadReply(AnswerIo& io, std::string_view prompt);

// The two pieces that end several answers: an offer to answer another
// question about the last word later.
void PrintFollowUpLine(AnswerIo& io, const in_word& last_word);

// The present time in the C library's 24-character date form with its line
// end ("Wed Jun 30 21:49:08 1993\n"), in local time. Returns false when the
// time cannot be converted (nothing is written then).
bool FormatClock(std::time_t t, char (&out)[32]);
// Prints the present time as the time answer tells it.
void PrintClock(AnswerIo& io);

// The notation in which the answers state their tests. A missing word (a
// neighbour past the end of the sentence) is passed as nullptr, and every
// test on it is false.

// Next (a neighbour n queue links on), TextIs (the whole text, ignoring
// ASCII case) and TagIs are the action toolkit's.
using qx::kit::Next;
using qx::kit::TagIs;
using qx::kit::TextIs;
// The text of a word and its endings (TextEndsWith, ScopeEndsWith) are
// tested as word_text.h says.
// Bits lo to hi of word `word` of the egram record, read as a number, equal
// value.
bool ClassBitsAre(const in_word* w, int word, int lo, int hi, unsigned value);
// The sentence is a question: its final character is '?'.
inline bool IsQuestion(int final_char) { return final_char == '?'; }

}  // namespace qx::rules
