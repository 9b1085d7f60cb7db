// The plain accessors of the settings record, by family. Each list names a
// field and the Name of its pair of members, Get<Name> and Set<Name>; the
// lists are expanded inside CEngine (engine.h). The members do nothing but
// read or write their field, except that text setters cut the text at the
// field's size and ranged setters refuse a value outside the range that the
// options accept (result 0, field unchanged; 1 when stored).
#pragma once

// Text fields: the getter gives the field's address, the setter copies the
// text (a NULL text changes nothing) and gives the field's address.
#define QX_TEXT_SETTINGS(X)             \
  X(ProjectPath, project_path)          \
  X(ChangesFile, changes_file)          \
  X(SpellFile, spell_file)              \
  X(SpellFile2, spell_file2)            \
  X(UnknownLogFile, unknown_log_file)   \
  X(UnknownLogFile2, unknown_log_file2) \
  X(TagFilter, tag_filter)              \
  X(BeginMarker, begin_marker)          \
  X(EndMarker, end_marker)              \
  X(OpenMark, open_mark)                \
  X(CloseMark, close_mark)

// Text fields whose setters do more (or that have none): getters only.
#define QX_TEXT_GETTERS(X)          \
  X(InputPath, input_path)          \
  X(OutputPath, output_path)        \
  X(RateText, rate_text)            \
  X(GapText, gap_text)              \
  X(SavePosFilter, save_pos_filter) \
  X(UserFile2, user_file2)

// Directories: the setter copies the text and ends it with a separator.
#define QX_DIRECTORY_SETTINGS(X) \
  X(ProgramDir, program_dir)     \
  X(LibraryDir, library_dir)     \
  X(HelpFile, help_file)         \
  X(StartDir, start_dir)         \
  X(TempDir, temp_dir)

// Names reached through the engine's pointers into the record: both members
// bind the pointers first.
#define QX_POINTED_SETTINGS(X)    \
  X(UserDicFile, user_dic_path)   \
  X(PrefixFile, prefix_file_path) \
  X(NotWordsFile, not_words_path)

// Bytes.
#define QX_BYTE_SETTINGS(X) \
  X(InputKind, input_kind)  \
  X(OutputMode, output_mode)

// 16-bit switches, values and mode words.
#define QX_SHORT_SETTINGS(X)             \
  X(Reserved162, reserved_162)           \
  X(Reserved164, reserved_164)           \
  X(HelpLanguage, help_language)         \
  X(MessageLanguage, message_language)   \
  X(Reserved184, reserved_184)           \
  X(Mode188, mode_188)                   \
  X(ArticleTextOff, article_text_off)    \
  X(EngineKind, engine_kind)             \
  X(RunMode, run_mode)                   \
  X(Mode196, mode_196)                   \
  X(Mode198, mode_198)                   \
  X(Mode202, mode_202)                   \
  X(Mode204, mode_204)                   \
  X(SavePosition, save_position)         \
  X(Mode208, mode_208)                   \
  X(Mode210, mode_210)                   \
  X(Silent, silent)                      \
  X(Mode214, mode_214)                   \
  X(Mode216, mode_216)                   \
  X(Mode218, mode_218)                   \
  X(Mode258, mode_258)                   \
  X(Mode260, mode_260)                   \
  X(OptionSt, option_st)                 \
  X(KeepUnknown, keep_unknown)           \
  X(MultiMeanings, multi_meanings)       \
  X(CapsUntranslated, caps_untranslated) \
  X(LogToFile, log_to_file)              \
  X(Quiet, quiet)                        \
  X(OptionQQuery, option_q_query)        \
  X(Beep, beep)                          \
  X(OptionSi, option_si)                 \
  X(EchoOutput, echo_output)             \
  X(OptionFl, option_fl)                 \
  X(SourceEcho, source_echo)             \
  X(OutputFormat, output_format)         \
  X(ParagraphMode, paragraph_mode)       \
  X(OptionEe, option_ee)                 \
  X(Reserved4736, reserved_4736)         \
  X(OptionM, option_m)                   \
  X(LogUnknown, log_unknown)             \
  X(OptionUw, option_uw)                 \
  X(OptionAr, option_ar)                 \
  X(UseLabels, use_labels)               \
  X(LatinOutput, latin_output)           \
  X(Transliterate, transliterate)        \
  X(KeepLineLayout, keep_line_layout)    \
  X(OptionSm, option_sm)                 \
  X(MarkAlternatives, mark_alternatives) \
  X(OptionWm, option_wm)                 \
  X(NoParse, no_parse)                   \
  X(ShowBanner, show_banner)             \
  X(Reserved4782, reserved_4782)         \
  X(OptionAt, option_at)                 \
  X(LineMode, line_mode)                 \
  X(UseTopics, use_topics)               \
  X(TagFilterOn, tag_filter_on)          \
  X(Reserved5642, reserved_5642)         \
  X(AutoCodePageSwitch, reserved_5732)   \
  X(Reserved5734, reserved_5734)         \
  X(Reserved5741, reserved_5741)         \
  X(Reserved5745, reserved_5745)         \
  X(Reserved5747, reserved_5747)         \
  X(Reserved5749, reserved_5749)

// 16-bit values with the range that the options accept: (Name, field, lo, hi).
#define QX_RANGED_SETTINGS(X)                               \
  X(InputCodePage, input_code_page, 0, 6)                   \
  X(OutputCodePage, output_code_page, 0, 6)                 \
  X(LeftMargin, left_margin, 0, kMaxMargin)                 \
  X(RightMargin, right_margin, kMinRightMargin, kMaxMargin) \
  X(InputLeftMargin, input_left_margin, 0, kMaxMargin)      \
  X(InputRightMargin, input_right_margin, 0, kMaxMargin)    \
  X(IndentLimit, indent_limit, 0, 32767)

// 16-bit values read only: the setters are special members or there are
// none (the line table's sizes).
#define QX_SHORT_GETTERS(X)    \
  X(WriteOutput, write_output) \
  X(GapLength, gap_length)     \
  X(MaxLines, max_lines)       \
  X(MaxLineLength, max_line_length)

// 32-bit counters and times of the run.
#define QX_COUNTER_SETTINGS(X)                            \
  X(LineCount, run_counters.lines)                        \
  X(WriteCount, run_counters.writes)                      \
  X(CharCount, run_counters.chars)                        \
  X(WordCount, run_counters.words)                        \
  X(SentenceCount, run_counters.sentences)                \
  X(UnknownWordCount, run_counters.unknown_words)         \
  X(UnknownSentenceCount, run_counters.unknown_sentences) \
  X(StartTime, start_time)                                \
  X(LastTranslationTime, last_translation_time)           \
  X(Reserved262, reserved_262)

#define QX_DOUBLE_SETTINGS(X)          \
  X(TranslationTime, translation_time) \
  X(ElapsedTime, elapsed_time)

// Member definitions, one pair per list entry.
#define QX_TEXT_ACCESSOR(Name, field)           \
  char* Get##Name() { return settings->field; } \
  char* Set##Name(const char* text) { return SetTextField(settings->field, sizeof(settings->field), text); }
#define QX_TEXT_GETTER(Name, field) \
  char* Get##Name() { return settings->field; }
#define QX_DIRECTORY_ACCESSOR(Name, field)                                    \
  char* Get##Name() { return settings->field; }                               \
  char* Set##Name(const char* text) {                                         \
    return SetDirectoryField(settings->field, sizeof(settings->field), text); \
  }
#define QX_POINTED_ACCESSOR(Name, pointer)                 \
  char* Get##Name() {                                      \
    BindPointers();                                        \
    return pointer;                                        \
  }                                                        \
  char* Set##Name(const char* text) {                      \
    BindPointers();                                        \
    return SetTextField(pointer, kSettingsPathSize, text); \
  }
#define QX_BYTE_ACCESSOR(Name, field)                \
  char Get##Name() const { return settings->field; } \
  void Set##Name(char value) { settings->field = value; }
#define QX_SHORT_ACCESSOR(Name, field)                \
  short Get##Name() const { return settings->field; } \
  void Set##Name(short value) { settings->field = value; }
#define QX_RANGED_ACCESSOR(Name, field, lo, hi)       \
  short Get##Name() const { return settings->field; } \
  short Set##Name(short value) {                      \
    if (value < (lo) || value > (hi)) return 0;       \
    settings->field = value;                          \
    return 1;                                         \
  }
#define QX_SHORT_GETTER(Name, field) \
  short Get##Name() const { return settings->field; }
#define QX_COUNTER_ACCESSOR(Name, field)                \
  int32_t Get##Name() const { return settings->field; } \
  void Set##Name(int32_t value) { settings->field = value; }
#define QX_DOUBLE_ACCESSOR(Name, field)                \
  double Get##Name() const { return settings->field; } \
  void Set##Name(double value) { settings->field = value; }

// Everything above, for the class body.
#define QX_SETTINGS_ACCESSORS                  \
  QX_TEXT_SETTINGS(QX_TEXT_ACCESSOR)           \
  QX_TEXT_GETTERS(QX_TEXT_GETTER)              \
  QX_DIRECTORY_SETTINGS(QX_DIRECTORY_ACCESSOR) \
  QX_POINTED_SETTINGS(QX_POINTED_ACCESSOR)     \
  QX_BYTE_SETTINGS(QX_BYTE_ACCESSOR)           \
  QX_SHORT_SETTINGS(QX_SHORT_ACCESSOR)         \
  QX_RANGED_SETTINGS(QX_RANGED_ACCESSOR)       \
  QX_SHORT_GETTERS(QX_SHORT_GETTER)            \
  QX_COUNTER_SETTINGS(QX_COUNTER_ACCESSOR)     \
  QX_DOUBLE_SETTINGS(QX_DOUBLE_ACCESSOR)
