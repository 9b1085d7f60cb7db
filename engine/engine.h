// The program engine: start-up, options, dictionaries, the run over the
// console or an input file, and the end-of-run statistics.
//
// CEngine derives from CKernelEngine, which holds what the kernel and the
// translation classes read of the engine (settings pointer, dictionary
// system, sentence word queue, prefix list, topic lists, label tables,
// new-word lists); the engine sets those fields and the layers below read
// them without depending on this library.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/dictionary_list.h"
#include "engine/engine_limits.h"
#include "engine/line_item.h"
#include "engine/project_header.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/queue.h"
#include "kernel/strlex.h"

class CListFile;
class CFindBuffer;
struct in_word;
struct DIC_HANDLE;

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
  short FillDictionaryList(short start, DIC_LIST_ENTRY* list, short system_list);
  void CollectDictionaryNames(DIC_LIST_ENTRY* list);
  void NumberDictionaries();
  void UnloadAllDictionaries();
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

  // Line handling and sentence assembly (line_handling.cpp, sentence_end.cpp).
  short HandleLine(char* line, short length, short mode);
  short CheckLineStart(short length, char* line);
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
  in_word* CreateWord(QUE_HEAD* queue, char* text, short* word_count, short pos);
  bool StartsWithPunct(const char* text);
  // Judges the character after p; p[0] is the character before it.
  bool IsTrailingPunct(const char* p);

  // Output assembly and writing (output_assembly.cpp, realign.cpp, output.cpp).
  // out holds size bytes; the text is cut to fit.
  void AssembleOutput(QUE_HEAD* queue, char* out, short mode, size_t size = kTextBufferSize);
  short WriteSentence(short mode, short with_end, const char* end_text, short line_count);
  void EchoSource(short with_end, short line_count);
  short RealignOutput(char* out, const char* end_text, short line_count);
  void WriteOutputText(const char* end_text, short line_count);
  short WriteText(const char* text);
  short WriteToOutputFile(const char* text);
  // The engine's own messages in the internal code (the statistics).
  short PutMessageText(const char* text);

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

  // Language pair, projects, console helpers.
  short SetLanguages(short a, short b);
  short LoadProject(const char* name);
  int ShowMessage(const char* text);

  // --- Fields, in the order of the engine record. ---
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
  CFindBuffer* changes = nullptr;
  char* not_words_text = nullptr;  // external not-words text, not owned
  FILE* input_file = nullptr;
  FILE* output_file = nullptr;
  FILE* unknown_log = nullptr;
  FILE* unknown_log2 = nullptr;
  short end_of_input = 0;
  short stdout_is_tty = 0;
  short input_from_file = 0;
  short output_to_file = 0;
  int32_t file_start_offset = 0;
  char* line_buffer = nullptr;
  char* text_buffer = nullptr;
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
  QUE_HEAD queue3{};
  QUE_HEAD queue4{};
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
  char scratch1[2] = {};
  char scratch2[2] = {};
  char held_back[4] = {};
  char* read_pointer = nullptr;
  short dic_list_given = 0;
  short dic_count = 0;
  short topic_count = 0;

  // Rows and row size of the line table as allocated: the table is made for
  // the largest values the options accept, so no later option, project or
  // in-text option line can make the line handler write past it.
  short line_rows_allocated = 0;
  short line_row_size_allocated = 0;
  // Nesting depth of option files being read; files deeper than
  // kMaxOptionFileDepth are ignored, so files that name each other end.
  short option_file_depth = 0;
  // Set while option lines from the input text are applied.
  short input_options_only = 0;
  // Output text that the layout could not place in the rows of the line
  // table; written after them, so no text is lost.
  std::string layout_rest;
  // The output of a sentence beyond what the output text holds; the layout
  // writes it after the output text.
  std::string output_overflow;

 private:
  // Option letters, one handler each (option_table.cpp).
  short OptionLetter(char letter, const char* text);
  short PlainArgument(const char* text);
  short LonePrefix(const char* text);
  short OptionC(const char* text);
  short OptionE(const char* text);
  short OptionF(const char* text);
  short OptionI(const char* text);
  short OptionL(const char* text);
  short OptionP(const char* text);
  short OptionS(const char* text);
  short TakeInputName(const char* name, bool project_marks_list);
  void FreeKernelBuffers();
  // Line table: the rows in use are clamped to the table as allocated.
  short UsableLines() const;
  char* LineRow(short index) const;
  bool HoldBack(QUE_HEAD* queue, unsigned char c);
  void TakeHeldBack(in_word* record);
  in_word* MakeDelimiter(QUE_HEAD* queue, unsigned char c, unsigned char spacing, short pos, bool edge);
  in_word* MakeWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper, short pos);

  std::string start_directory_;  // restored by the destructor
  bool closed_ = true;
};

// Set by the help options: start-up shows the help page and reads no input.
extern short g_help_requested;
// Does nothing; kept for the start-up order of the console program.
void console_hook();
