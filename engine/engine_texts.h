// The engine's own texts in English and Russian (CP866); the language is
// chosen by the message or help language of the settings (1 Russian).
#pragma once

// The parts of the statistics text, each a one-value format.
struct STATISTICS_TEXTS {
  const char* lines;
  const char* chars;
  const char* words;
  const char* found;
  const char* percentage;
  const char* time;
  const char* per_minute;
  const char* charge;
};

const STATISTICS_TEXTS& StatisticsTexts(short language);
// "Dictionary %s Not Loaded" or its Russian twin.
const char* DictionaryNotLoadedText(short language);
// The help pager's prompt.
const char* PressAnyKeyText(short language);
// The banner's product line (ANSI code page).
const char* ProductLineText(short language);
// The banner's greeting and prompt.
extern const char kGreetingText[];

// The questions of the input-language checks and the mode names shown with
// them; each question asks for Y or N.
struct LANGUAGE_PROMPTS {
  const char* oem_question;   // ANSI input that reads as OEM text
  const char* ansi_question;  // OEM input that reads as ANSI text
  const char* to_question;    // Russian text, a pair that is not Russian
  const char* from_question;  // other text, a Russian pair
  const char* to_mode;
  const char* from_mode;
};

const LANGUAGE_PROMPTS& LanguagePrompts(short language);
// The mode names of the code-page questions, the same in both languages.
extern const char kOemModeName[];
extern const char kAnsiModeName[];
