// The generator: chooses a target word for every translated word of the
// sentence (Generate) and, after the parser's segment rules, drops deleted
// words and inflects the rest (PostGenerate). CGener drives both passes
// through virtual operations that do nothing in the base; CEnGener is the
// English generator that fills them in: the choice among a translation's
// variants and meanings (variants.cpp) and the English word forms
// (en_forms.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"

class CKernelEngine;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct in_word;

class QX_EXPORT CGener : public CEngineBinding {
 public:
  explicit CGener(const char* lang);
  virtual ~CGener();
  CGener(const CGener&) = delete;
  CGener& operator=(const CGener&) = delete;

  // Returns is_open: 1 bound, 0 for a NULL engine.
  virtual short OpenGener(CKernelEngine* engine);
  virtual void CloseGener();
  // The first pass: label skipping, the split of every translated word's
  // translation into variants, the sentence's label mask, and the choice of
  // each word's variant and meaning.
  virtual void Generate(short mode);
  // The second pass: frees the words the rules deleted and inflects the
  // rest. Returns the last record of the sentence.
  virtual in_word* PostGenerate();
  virtual void InflectWord(in_word* word);
  virtual void GenerateNumber(in_word* word);
  // Non-zero when PostGenerate inflects a word's alternatives too.
  virtual short InflectAlternatives();
  virtual short ChooseVariant(in_word* word, uint32_t mask);
  virtual short SplitVariants(in_word* word, short mode);

  // The binding to the program engine (engine, settings, dicsys, queue,
  // is_open) comes from CEngineBinding.
  char lang[5] = {};
  short reserved = 0;
  short mode = 0;
  char append_buf[2] = {};
  short has_alternatives = 0;
  char code[5] = " .";
  char spare[3] = "  ";

 protected:
  // While Generate hands a word to SplitVariants: its translation when
  // Generate found none of '{', ';' and ')' in it, else NULL.
  const char* plain_text_ = nullptr;
};

class QX_EXPORT CEnGener : public CGener {
 public:
  CEnGener();
  ~CEnGener() override;

  void InflectWord(in_word* word) override;
  short InflectAlternatives() override;
  short ChooseVariant(in_word* word, uint32_t mask) override;
  short SplitVariants(in_word* word, short mode) override;
  // Re-reads the meaning held by current (the word itself or one of its
  // alternatives): its letter, its status and, for past forms, the English
  // forms from the form dictionaries. Non-zero when a tail set aside was
  // appended to the translation again.
  virtual short ChooseByGramCode(in_word* word, in_word* current, short no_match, short leading, short w_flag,
                                 short label);
  // Appends the last letter of text (length characters, in a buffer of size
  // bytes) once more when English doubles it before a suffix. Returns 1 when
  // it did.
  virtual short DoubleConsonant(char* text, short length, size_t size);

  // Whether the output is English: the dictionary in use says that it
  // translates English into English (the shipped lexicon). Every other
  // dictionary keeps the generator as written for other target languages.
  bool EnglishOutput() const;

 private:
  // The inflection of one word (InflectWord) reads the tests below.
  friend class EnInflection;
  // Whether English output writes the word as it was typed: its
  // translation is still an English gloss of the typed word (the word
  // itself or its base form), whatever tag the rows gave it. Rows that wrote
  // another word, and articles, which follow the word after them, are
  // generated.
  bool WritesAsTyped(const in_word* word) const;
  // A word the dictionary gives as an -ing form ("containing", letter 'G'),
  // typed so. English output writes such a word as typed, but generates one
  // whose prefix the finder split off ("relicensing") or whose base the
  // lookup read as another word's ("bettering", read under "good").
  static bool IsTypedIngForm(const in_word* word);
  // Such a word read as a noun whose translation (up to its form markers)
  // is its verb, not an -ing form: it is written as the -ing form.
  static bool IsGerundOfVerb(const in_word* word, const char* tran);
  // The generator letter of a word (code[0]); split also applies the
  // changes for words that no dictionary holds.
  void SetWordLetter(in_word* word, bool split);
  void AddVariantAlternatives(in_word* word);
  short SelectMeaning(in_word* word, const char* label);
  // ChooseVariant after the copy of the chosen variant: the meaning by label,
  // sub-code or topic, the leading letter, the meanings and alternatives.
  void ChooseMeaning(in_word* word);

  // While ChooseVariant works on a word whose translation buffer it has just
  // filled, the classes of the characters in that buffer (text_classes.h):
  // the word, and the classes. The buffer only loses characters until the
  // translation is set anew, which forgets them.
  const in_word* classified_ = nullptr;
  uint8_t classes_ = 0;
  // Whether the word's translation surely holds none of the classes.
  bool Lacks(const in_word* word, uint8_t classes) const;
  void Forget() { classified_ = nullptr; }
};
