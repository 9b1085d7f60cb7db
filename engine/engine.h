// The program engine: start-up, options, dictionaries, the run over the
// console or an input file, and the end-of-run statistics.
//
// CEngine derives from CKernelEngine, which holds what the kernel and the
// translation classes read of the engine (settings pointer, dictionary
// system, sentence word queue, prefix list, topic lists, label tables,
// new-word lists); the engine sets those fields and the layers below read
// them without depending on this library.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/dictionary_list.h"
#include "engine/engine_limits.h"
#include "engine/line_item.h"
#include "engine/line_pieces.h"
#include "engine/project_header.h"
#include "engine/settings_accessors.h"
#include "kernel/engine_settings.h"
#include "kernel/findbuffer.h"
#include "kernel/kernel_globals.h"
#include "kernel/queue.h"
#include "kernel/strlex.h"
#include "platform/paths.h"
#include "rules/driver/run_context.h"

class CListFile;
class CFindBuffer;
struct in_word;
struct DIC_HANDLE;

// The operations below are the design's interface of the engine. Several
// of them (the language and code-page families, most accessors of the
// settings record, the unknown-word logs, the dictionary collectors, the
// label count, AskYesNo, CheckTextDirection) have no caller in the program;
// they are kept for that interface.
class CEngine : public CKernelEngine {
 public:
  CEngine(int argc, char** argv);
  virtual ~CEngine();
  CEngine(const CEngine&) = delete;
  CEngine& operator=(const CEngine&) = delete;

  // Settings record and its defaults.
  virtual short SetDefaults();
  virtual void SetDefaultFileNames(const char* pair);
  virtual void BindPointers();
  // Life cycle.
  virtual short Open(const char* program);
  virtual void Close();
  virtual short OpenKernel();
  virtual void CloseKernel();
  // The run.
  virtual void EndRun(const char* in_path, const char* out_path);
  virtual short Run(short unused, const char* in_path, const char* out_path);
  // Writers of any text (banner, statistics, blank lines, no-translate text).
  virtual short PutText(const char* text);
  virtual short PutTextAnsi(const char* text);
  // One option or plain argument.
  virtual short SetOption(const char* text);

  // Engine handle, or -1 when the engine cannot be opened or registered.
  short Init(short a1, short kind, short a3, short a4, short a5, short a6, short a7, short a8, short a9,
             short a10, short a11, short a12, short a13);
  short Term();
  short SetStartupPaths(const char* program);
  short CheckFileNames(short on);
  void ClearSettings();

  // Semantic label tables.
  short ResetLabelTable(short index);
  void FreeLabelTables();
  short GetLabelCount(short index) const;

  // Run loop and input.
  short ReadConsole();
  short ReadInputFile(short mode);
  // A reply typed after a follow-up question: one console line, read,
  // counted and logged as ReadConsole does with every line, but handed back
  // in out (at most size - 1 bytes) instead of to the line handler. The rest
  // of a longer line is read (and logged) too, so it never reaches the next
  // question. The reply is the line after the whole line that asked: the
  // rest of that line, when it goes on past the piece being answered, is
  // read first and held for ReadConsole. Returns false at end of input.
  bool ReadReplyLine(char* out, size_t size);
  short OpenOutputFile(const char* path);
  short OpenInputFile(const char* path);
  short OpenUnknownLogs();
  void CloseUnknownLogs();
  void LogUnknownWord(const char* word);
  void LogUnknownWord2(const char* word, char code);

  // Banner and statistics.
  short ShowBanner(const char* in_path, const char* out_path);
  short ShowStatistics(const char* in_path, const char* out_path);
  short FormatStatistics(char* out, size_t size);
  void ResetStatistics();

  // Options, option files, help page.
  short ApplyCommandLine();
  short ApplyOptionText(const char* text);
  // Option lines found inside the input text: the same options, except those
  // that would name a file or directory.
  short ApplyInputOptionText(const char* text);
  short ReadOptionFile(const char* name);
  short SetDictionaryListOption(const char* selector, const char* list);
  short SetTopicList(const char* text, TOPIC_ENTRY* list);
  char* FormatDictionaryListOption(char* buffer, size_t size);
  short ShowHelpFile(const char* name);

  // Dictionary lists and word buffers.
  short CreateDictionaries(short flag);
  void DestroyDictionaries();
  DIC_SYSTEM* GetDicSystem() const { return dic_system; }
  short AllocDictionaryLists();
  void FreeDictionaryLists();
  void SetDictionaryEntry(short index, DIC_LIST_ENTRY* list, const char* file_name);
  short LoadDefaultDictionaries(DIC_LIST_ENTRY* list);
  short LoadDictionaryList(DIC_LIST_ENTRY* list, short report);
  // Reports a dictionary of a list that did not load and marks the run as
  // failed (dictionary_failed).
  void ReportDictionaryNotLoaded(const char* path);
  // A dictionary of the run's lists did not load: the run ends with exit
  // status 255.
  bool dictionary_failed = false;
  short FillDictionaryList(short start, DIC_LIST_ENTRY* list, short system_list);
  void NumberDictionaries();
  void UnloadAllDictionaries();
  // Kept for the design's interface: no caller in the program.
  void CollectDictionaryNames(DIC_LIST_ENTRY* list);
  void CollectUserDictionaries();
  void ReloadUserDictionaries();
  void CollectOtherDictionaries();
  void ReloadOtherDictionaries();
  short CreateWordBuffers();
  void DeleteWordBuffers();
  // Loads a word buffer from its file, looked for in the working directory,
  // then in the library directory. Returns the buffer's load status.
  short LoadWordBuffer(CFindBuffer* buffer, const char* name);
  CFindBuffer* GetNotWordsBuffer() const { return not_words; }
  CFindBuffer* GetChangesBuffer() const { return changes; }
  void SetNotWordsText(char* text) { not_words_text = text; }
  short IsNotWord(const char* word);
  // The same for the first length bytes of word, which hold no NUL.
  short IsNotWord(const char* word, size_t length);

  // Line handling and sentence assembly (line_handling.cpp, sentence_end.cpp).
  short HandleLine(char* line, short length, short mode);
  short CheckLineStart(short length, char* line);
  bool DetectsBullets() const;
  // Completes the count of a line that the bullet check cut short.
  void FinishTokenCount(LINE_ITEM& item);
  short SplitSentences(char* line, short mode, short status);
  short TranslateLines(short mode, short count, char final_char);
  char* FindSentenceEnd(char* text, char* end_text);
  void ResetLines();
  short GetTabEndsSentence() const;
  void SetTabEndsSentence(short on);
  // Forwarders to the translation engine.
  short ParseBullets(QUE** queue, short* pos);
  short GetParadigm(short a, short b, const char* text, short c, short d, char* out);
  void SetCurrentDicHandler(DIC_HANDLE* dic);
  short ConvertAccent(const char* word, char* out);

  // Sentence translation and the tokenizer (tokenizer.cpp, create_word.cpp).
  short TranslateSentence(char* text, QUE_HEAD* queue, char final_char, short mode);
  short Tokenize(char* text, QUE_HEAD* queue, char mode);
  // The records of a word: the first length bytes of text, which hold no NUL.
  in_word* CreateWord(QUE_HEAD* queue, const char* text, size_t length, short* word_count, short pos);
  // A token beginning with c, then next (0 at the token's end).
  bool StartsWithPunct(unsigned char c, unsigned char next);
  // Judges c at the end of a word; before is the character before it.
  bool IsTrailingPunct(unsigned char before, unsigned char c);

  // Output assembly and writing (output_assembly.cpp, realign.cpp, output.cpp).
  // out holds size bytes; the text is cut to fit.
  void AssembleOutput(QUE_HEAD* queue, char* out, short mode, size_t size = kTextBufferSize);
  short WriteSentence(short mode, short with_end, const char* end_text, short line_count);
  void EchoSource(short with_end, short line_count);
  short RealignOutput(char* out, const char* end_text, short line_count);
  void WriteOutputText(const char* end_text, short line_count);
  short WriteText(const char* text);
  short WriteToOutputFile(const char* text);
  // A failed write: the first one of the run is kept with its error number
  // and the name of the file ("CON" for standard output); the run then
  // stops reading and ends with "Error N writing file NAME" and -1.
  void NoteWriteError(const char* name);
  // Flushes standard output; true (after the message) when a write of the
  // run failed.
  bool ReportWriteError();
  // The engine's own messages in the internal code (the statistics).
  short PutMessageText(const char* text);
  // The user's locale writes UTF-8 (set at Open): the engine's own Russian
  // texts (statistics, banner, messages, the help page's prompt) are
  // written in it, where the output code page is the internal one; in any
  // other locale they keep their bytes.
  bool messages_utf8 = false;
  // Whether the texts written to the output go out in UTF-8.
  bool OutputTextsInUtf8() const;
  // A text of the engine in the internal code as the console shows it:
  // UTF-8 when messages_utf8 is set, else unchanged.
  std::string ConsoleText(const char* text) const;

  // Code-page dispatch (codepage_dispatch.cpp): in and out may be one
  // buffer; every conversion keeps the length.
  char* ConvertInput(const char* in, char* out);
  char* ConvertOutput(const char* in, char* out);
  char* ConvertOutputTarget(const char* in, char* out);
  char* ConvertOutputToAnsi(const char* in, char* out);
  char* ConvertAnsiOutput(const char* in, char* out);
  char* ConvertAnsiOutputSource(const char* in, char* out);
  // Internal code to the output code page with the Russian tables, for the
  // engine's own messages (Russian ones are CP866, English ones ASCII).
  char* ConvertMessageOutput(const char* in, char* out);
  bool IsSourceRussian() const;
  bool IsTargetRussian() const;
  bool IsSourceEnglish() const;
  bool IsTargetEnglish() const;
  bool IsPairRussian() const;

  // Character classes and converters by language side (char_classes.cpp).
  // Most have no caller in the program yet: they are kept as the engine's
  // interface for the sentence rules, and the text driver tests pin them.
  short IsSourceAlpha(unsigned char c) const;
  short IsTargetAlpha(unsigned char c) const;
  short IsSourceLower(unsigned char c) const;
  short IsTargetLower(unsigned char c) const;
  short IsSourceUpper(unsigned char c) const;
  short IsTargetUpper(unsigned char c) const;
  short ToSourceUpper(unsigned char c) const;
  short ToTargetUpper(unsigned char c) const;
  short ToSourceLower(unsigned char c) const;
  short ToTargetLower(unsigned char c) const;
  char* SourceStrUpr(char* text) const;
  char* TargetStrUpr(char* text) const;
  char* SourceStrLwr(char* text) const;
  char* TargetStrLwr(char* text) const;
  char* SourceAnsiStrUpr(char* text) const;
  char* TargetAnsiStrUpr(char* text) const;
  char* SourceAnsiStrLwr(char* text) const;
  char* TargetAnsiStrLwr(char* text) const;
  char* SourceAnsiToOem(const char* in, char* out) const;
  char* TargetAnsiToOem(const char* in, char* out) const;
  char* SourceOemToAnsi(const char* in, char* out) const;
  char* TargetOemToAnsi(const char* in, char* out) const;
  char* PairAnsiToOem(const char* in, char* out) const;
  char* PairOemToAnsi(const char* in, char* out) const;
  char* SourceMacToOem(const char* in, char* out) const;
  char* SourceOemToMac(const char* in, char* out) const;
  char* TargetOemToMac(const char* in, char* out) const;
  char* SourceAnsiToMac(const char* in, char* out) const;
  char* TargetAnsiToMac(const char* in, char* out) const;
  char* TargetMacToAnsi(const char* in, char* out) const;
  char* SourceKoi8ToAnsi(const char* in, char* out) const;
  char* TargetKoi8ToAnsi(const char* in, char* out) const;
  char* SourceKoi8ToOem(const char* in, char* out) const;
  char* SourceAnsiToKoi8(const char* in, char* out) const;
  char* TargetAnsiToKoi8(const char* in, char* out) const;
  char* SourceOemToKoi8(const char* in, char* out) const;
  char* TargetOemToKoi8(const char* in, char* out) const;
  char* SourceIsoToAnsi(const char* in, char* out) const;
  char* TargetIsoToAnsi(const char* in, char* out) const;
  char* SourceIsoToOem(const char* in, char* out) const;
  char* SourceAnsiToIso(const char* in, char* out) const;
  char* TargetAnsiToIso(const char* in, char* out) const;
  char* SourceOemToIso(const char* in, char* out) const;
  char* TargetOemToIso(const char* in, char* out) const;

  // Language pair and input-language check (language_pair.cpp). A NULL code
  // means the settings' pair; a buffer receives a terminated copy.
  short IsRussianPair(const char* code) const;
  short IsEnglishPair(const char* code) const;
  short IsGermanPair(const char* code) const;
  short IsSourceLanguage(const char* name) const;
  short IsSourceLanguage2(const char* name) const;
  short IsTargetLanguage(const char* name) const;
  short IsDirectionLanguage(const char* name) const;
  const char* GetSourceLanguage(char* buf) const;
  const char* GetTargetLanguage(char* buf) const;
  char* GetPair(char* buf);
  char* GetActivePair(char* buf);
  char* GetDirectionCopy(char* buf);
  char* SetPair(const char* code);
  char* SetActivePair(const char* code);
  char* SetDirectionCopy(const char* code);
  char* SetSourceLanguage(const char* code);
  char* SetTargetLanguage(const char* code);
  short SetLanguages(short a, short b);
  short CheckDirectionByWord(const char* word);
  short CheckInputCodePage(const char* text);
  short CheckInputLanguage(const char* text);
  // Sets the active pair from the language of a text: 1 when it was set.
  short CheckTextDirection(const char* text);

  // Project files (project.cpp). Status 0 done, 195 cannot open, read or
  // write, 196 no memory, 202 bad file, 205 wrong version.
  short LoadProject(const char* name);
  short ReloadProject();
  short ReadProjectFile(const char* name);
  // The error number of the last project file that could not be opened or
  // read (status 195), else 0.
  int project_error = 0;
  // The checks and the effect of ReadProjectFile on the bytes of a file.
  short ReadProjectData(const uint8_t* data, size_t size, const char* name);
  void ApplyProject(const PROJECT_CONTENTS& project);
  void SetProjectFileNames(const char* name);
  short SaveProject(short flag);
  short WriteProjectIfWanted(short flag, const char* name, const char* output_name);
  char* MakeProjectName(const char* source, char* buffer, size_t size, const char* extension);
  short WriteProjectFile(short flag, int32_t number, const char* name);
  void FillProjectHeader(PROJECT_HEADER* header, short flag, int32_t number);
  size_t FillProjectRecord(uint8_t* record, size_t size, short flag, const char* list_text,
                           uint16_t text_length);

  // Settings accessors (settings_accessors.h, settings_accessors.cpp).
  QX_SETTINGS_ACCESSORS
  short GetStatisticsItem(short index) const;
  short SetStatisticsItem(short index, short value);
  // The record's pointer slots stay 0; these give what they would point at.
  char* GetInputPathPtr() { return settings->input_path; }
  char* GetOutputPathPtr() { return settings->output_path; }
  short GetProjectStatus() const { return option_status; }
  ENGINE_SETTINGS* GetSettings() { return settings; }
  CListFile* GetPrefixList() const { return self != nullptr ? self->prefix_list : nullptr; }
  void SetInputPath(const char* text);
  void SetOutputPath(const char* text);
  void SetWriteOutput(short value);
  void SetGapLength(short n);
  char* SetSavePosFilter(const char* text);
  void SetWordRate(float value) { settings->word_rate = value; }
  float GetWordRate() const { return settings->word_rate; }
  char* SetRateText(const char* text);
  // "%04d %04d" of the left and right margin into out (size bytes).
  char* GetInputMargins(char* out, size_t size) const;
  char* GetOutputMargins(char* out, size_t size) const;
  // The number at the text's start and the one after its last blank; 0 when
  // the text has no blank or a number is outside the margin's range.
  short SetInputMargins(const char* text);
  short SetOutputMargins(const char* text);
  const char* GetInputCodePageName() const;
  const char* GetOutputCodePageName() const;
  void SetInputCodePageName(const char* name);
  void SetOutputCodePageName(const char* name);

  // Console helpers (console_helpers.cpp).
  int ShowMessage(const char* text);
  // 6 for 'Y', 2 for 'C', 7 for any other key; 7 without waiting when
  // standard input is not a terminal.
  short AskYesNo(const char* text);

  // --- Fields, in the order of the engine record. ---
  // Written but never read, kept so that the record keeps the fields its
  // other parts name: self, project_record, project_pair, sentence_lines,
  // sentence_end_pos, first_line_offset.
  int argc;
  char** argv;
  char* program_arg;
  short handle = -1;
  CEngine* self;
  ENGINE_SETTINGS settings_block;
  // Live pointers into the settings record (the record's own slots stay 0).
  char* user_dic_path = nullptr;
  char* prefix_file_path = nullptr;
  char* not_words_path = nullptr;
  CFindBuffer* not_words = nullptr;
  char* not_words_text = nullptr;  // external not-words text, not owned
  FILE* input_file = nullptr;
  FILE* output_file = nullptr;
  std::string input_file_name;   // as opened, for the message on an output file that is the input
  std::string output_file_name;  // as opened, for the write error
  int write_error = 0;           // errno of the first failed write, 0 when none
  std::string write_error_name;
  FILE* unknown_log = nullptr;
  FILE* unknown_log2 = nullptr;
  short end_of_input = 0;
  // Standard input, read in pieces: console lines and typed replies.
  engine::LinePieces console_pieces;
  // The rest of a console line that was read before its time, each piece
  // already counted, logged and trimmed: the console reader hands them on
  // before it reads again (a follow-up reply is read after the whole line
  // that asked for it).
  std::deque<std::string> held_console_pieces;
  short stdout_is_tty = 0;
  short input_from_file = 0;
  short output_to_file = 0;
  int32_t file_start_offset = 0;
  char* line_buffer = nullptr;
  short option_status = 0;
  short project_status = 0;
  PROJECT_HEADER project_header{};
  uint8_t* project_record = nullptr;
  char project_pair[5] = {};
  char project_name[31] = {};
  char project_name2[31] = {};
  // No-translate flags.
  short block_seen = 0;
  short marker_flag = 0;
  short no_translate = 0;
  short transliterate_block = 0;
  short tokenizer_state = 0;
  QUE_HEAD token_queue{};
  CStrLex lexer;
  // Sentence state.
  short unknown_flag = 0;
  short continuation = 0;
  short line_count = 0;
  short sentence_lines = 0;
  char* rest_of_line = nullptr;
  char* prev_line_prefix = nullptr;
  char* line_prefix = nullptr;
  char* line_texts = nullptr;
  LINE_ITEM* line_table = nullptr;
  char* sentence_text = nullptr;
  char* output_text = nullptr;
  char* sentence_end_text = nullptr;
  char* sentence_end_pos = nullptr;
  short first_line_offset = 0;
  short layout_column = 0;
  // The line handed to HandleLine is a piece of a longer input line whose
  // next piece follows: its line end is no line end of the input.
  bool line_goes_on = false;
  char held_back[4] = {};
  short dic_list_given = 0;
  short dic_count = 0;
  short topic_count = 0;

  // The banner of a project: its number (0 until a project gave one; later
  // projects then leave the banner alone), its byte and its greeting text,
  // which replaces the program's own.
  int32_t banner_number = 0;
  uint8_t banner_byte = 0;
  char banner_text[kBannerTextSize] = {};
  bool banner_taken = false;
  // The greeting of the banner: a project's, else the program's own.
  const char* BannerGreeting() const;

  // Rows and row size of the line table as allocated: the table is made for
  // the largest values the options accept, so no later option, project or
  // in-text option line can make the line handler write past it.
  short line_rows_allocated = 0;
  short line_row_size_allocated = 0;
  // Nesting depth of option files being read; files deeper than
  // kMaxOptionFileDepth are ignored.
  short option_file_depth = 0;
  // The option files being read, outermost first: a file that names one of
  // them is refused.
  std::vector<platform::FileId> option_file_chain;
  // Option files read in this run, at most kMaxOptionFiles.
  int option_files_read = 0;
  // Set while option lines from the input text are applied.
  short input_options_only = 0;
  // The context of this engine's run: the sentence rules, the answers'
  // console, and the switches and hooks that the parser and the kernel
  // read. The engine hands it to the kernel (run_context) and to its parser.
  qx::rules::RunContext context;
  // Output text that the layout could not place in the rows of the line
  // table; written after them, so no text is lost.
  std::string layout_rest;
  // The output of a sentence beyond what the output text holds; the layout
  // writes it after the output text.
  std::string output_overflow;

 private:
  // Option letters: a table of rows and its interpreter (option_table.cpp);
  // the letters whose values do more than set a field have handlers.
  friend struct OptionTable;
  short OptionLetter(char letter, const char* text);
  // Plain words of an option text: the input and the output name. After
  // "--" every word is a file name (no option file, not-words or prefix
  // file).
  short PlainArgument(const char* text, bool after_options);
  short LonePrefix(const char* text);
  // One file name, blanks and all: the input name, else the output name.
  short TakeName(const char* name, bool after_options);
  short TakeOutputName(const char* name);
  // Reports a name that has no place left and ends the start-up; returns
  // kOptionTooManyNames.
  short RefuseExtraName(const char* name);
  short OptionC(const char* text);
  short OptionI(const char* text);
  short OptionL(const char* text);
  short OptionP(const char* text);
  short TakeInputName(const char* name, bool project_marks_list);
  // Reports a file name of the options that cannot be opened ("Error N
  // opening file NAME") and ends the start-up: the run ends with exit status
  // 255 before any file is written. Returns kOptionFileUnreadable.
  short RefuseFileName(const char* name, int error);
  // Each unknown-word log's stream slot with its file name.
  std::array<std::pair<FILE**, const char*>, 2> UnknownLogs();
  void FreeKernelBuffers();
  char* SetTextField(char* field, size_t size, const char* text);
  char* SetDirectoryField(char* field, size_t size, const char* text);
  // Line table: the rows in use are clamped to the table as allocated.
  short UsableLines() const;
  char* LineRow(short index) const;
  bool HoldBack(QUE_HEAD* queue, unsigned char c);
  void TakeHeldBack(in_word* record);
  in_word* MakeDelimiter(QUE_HEAD* queue, unsigned char c, unsigned char spacing, short pos, bool edge);
  in_word* MakeWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper, short pos);
  // CreateWord for a word of Latin letters of no punctuation class alone,
  // of which upper are capitals: the scan by classes is spared.
  in_word* CreatePlainWord(QUE_HEAD* queue, const char* text, size_t length, short upper, short* word_count,
                           short pos);
  // CreateWord's untranslated word (tag '#', or '?' for a leading '_').
  in_word* MakeUntranslatedWord(QUE_HEAD* queue, const char* text, size_t length, char tag, short pos);
  // CreateWord's last part of a word, tagged tag, with upper capitals: a
  // '?' record counts as a word.
  in_word* MakeLastWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper,
                            short* word_count, short pos);
  // The records of one token's text, or of one part of it, with their
  // positions (made with enque_word, or counted while the bullet check
  // counts). A text longer than a record's text field is not cut: its first
  // 79 characters make a record as enque_word makes it ('#', never looked
  // up) and the rest follows in '#' records of at most 79 characters, each
  // attached to the one before without a blank (spacing ' '), so that the
  // output writes the token whole. Returns the last record, with the first
  // in *first; NULL when a record cannot be made.
  in_word* MakeTextRecords(QUE_HEAD* queue, const char* text, size_t length, uint8_t tag, short pos,
                           in_word** first);
  // The bullet check queues only the records that the bullet detection
  // reads; the line's further records are only counted (tokenizer.cpp).
  // While counting, the spare record stands in for each counted one.
  // When the line's count is not needed yet, the check may stop at the
  // first record it would only count; the count is then cut short.
  struct RecordCounting {
    short queue_first = -1;  // records to queue before counting; -1: never count
    in_word* spare = nullptr;
    bool on = false;
    int32_t counted = 0;
    bool may_stop = false;
    bool cut = false;  // stopped before the end of the line
  };
  // The bullet check's tokenizing of a line: the records it queued (left in
  // token_queue) and counted, and whether the count was cut short.
  struct LineRecords {
    int32_t records;
    bool cut;
  };
  LineRecords TokenizeLineStart(char* line, bool may_stop);
  // Whether the line's first token is a word of Latin letters that the
  // tokenizer makes an unknown word of, with at most a period or one mark
  // after it: the line then holds a record, and no row of the bullet
  // detection matches a line that begins with such a word.
  bool BeginsWithPlainWord(const char* token);
  RecordCounting counting_;
  in_word* CountRecord(uint8_t kind, uint8_t tag);
  in_word* NewDelimiterRecord(QUE_HEAD* queue, unsigned char c, unsigned char spacing);
  // The steps of Tokenize over one token (tokenizer.cpp).
  struct TokenRun;
  struct TokenSpan;
  struct TokenParts;
  enum class TokenStep { kGoOn, kTaken, kFailed };
  // Inline: defined and used in tokenizer.cpp alone, where they are folded
  // into the tokenizer's loop.
  inline void NoteBulletMarkers(TokenRun& run, TokenSpan& token);
  inline TokenStep TakeBlockToken(TokenRun& run, TokenSpan& token, short offset);
  inline void ChangeToken(TokenRun& run, TokenSpan& token);
  inline TokenParts SplitToken(const TokenSpan& token);
  inline void KeepTypedSpelling(const TokenRun& run, const TokenSpan& word, in_word* record);
  inline bool QueueToken(TokenRun& run, const TokenSpan& token, short offset, bool ends_line);
  inline bool QueueWordPart(TokenRun& run, const TokenSpan& word, TokenSpan& trailing, short word_pos,
                            bool ends_line);

  // A zeroed text buffer of size bytes, owned by the engine until
  // FreeKernelBuffers; NULL when memory ran out.
  char* AllocText(size_t size);

  std::string start_directory_;  // restored by the destructor
  bool closed_ = true;
  // Owners of what the fields above point to: the kernel's text buffers and
  // line table, the two word buffers and the prefix list.
  std::array<std::unique_ptr<char[]>, 8> text_buffers_;
  std::unique_ptr<LINE_ITEM[]> line_table_store_;
  std::unique_ptr<CFindBuffer> not_words_store_;
  qx::BufferWordSet not_word_set_;  // the not-words text as a set
  std::unique_ptr<CFindBuffer> changes_store_;
  std::unique_ptr<CListFile> prefix_list_store_;
};

// Set by the help options: start-up shows the help page and reads no input.
extern short g_help_requested;
// Does nothing; kept for the start-up order of the console program.
void console_hook();
// Whether the extension of a name (after the last '.' of its file-name
// part) is "PRO" in any case: an input name with it is a project file.
bool HasProjectExtension(const char* name);
