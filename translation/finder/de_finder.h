// The finder of the German-to-English direction: its own ending analysis and
// stem checks, the "zu" split through the prefix list "prefde.pre", words
// that no dictionary holds, accents, transliteration and the merging of word
// combinations.
//
// The "De" in CDeFinder and CDeEnEngine (and "prefde.pre") names the
// direction of the translation kernel whose interface these classes keep by
// name; in qacore they read English input, looked up in the English lexicon.
#pragma once

#include <string>

#include "kernel/listfile.h"
#include "translation/finder/finder.h"

struct tagLIST_ITEM;

class QX_EXPORT CDeFinder : public CFinder {
 public:
  CDeFinder();
  ~CDeFinder() override;

  // Also loads "prefde.pre" (working directory first, then the library
  // directory); a load failure fails the opening.
  short OpenFinder(CKernelEngine* engine) override;
  void DefUnknownWord(in_word* w) override;
  short SetDicMode() override;
  short ContinueSearchAfterMorphAnalys(in_word* w) override;
  short DefineFindWc(short flag) override;
  short ConvertAccent(const char* word, char* out) override;
  char* MorphAnalys(char* key, short len, in_word* w, void* unused) override;
  uint8_t MorphCorr(uint8_t dic_letter, uint8_t tag, in_word* w, const char* headword) override;
  void MorphCorr1(uint8_t tag, short accent_count, in_word* w) override;
  uint8_t WcMorphCorr(uint8_t letter, in_word* w, uint8_t letter2, uint8_t number2) override;
  short IsSynMorphOk(uint8_t dic_letter, uint8_t tag) override;
  short WordMorphFlexFound(uint8_t tag, const char* gram, const char* rest, const char* key) override;
  int LongestStemRest(uint8_t tag) override;
  void XLiterate(const char* text, char* out, size_t size, const char* word) override;
  const char* GetGram(const char* p, in_word* w, uint8_t letter, short flag) override;
  in_word* HandleWc(char* t, in_word* w, in_word** prev, in_word* last, in_word* key_word,
                    short flag) override;

  CListFile prefix_list;
  // The status of the prefix list's load (0 done, 195 cannot open, 196 no
  // memory or no word in it); when it failed, the error number and the
  // path last looked in.
  short prefix_status = 0;
  int prefix_error = 0;
  std::string prefix_path;
  short prefix_len = 0;
  tagLIST_ITEM* prefix_item = nullptr;

 private:
  // Whether the ending cut off the word is the possessive "'s".
  bool IsPossessiveEnding() const;

  // HandleWc pieces; see de_finder_wc.cpp.
  struct WcWords;
  void MergeWcUnit(char* star, in_word* w, in_word** prev, in_word* end, in_word** key_word, short flag);
  in_word* MergeWcWords(char* star, in_word* w, in_word** prev, in_word* end, in_word* key_word);
  void PlaceKeyWord(WcWords* g, in_word** prev);
  bool GiveWordsParts(in_word* cur, in_word* w, in_word** prev, in_word* end, WcWords* g);
  void AddLeftoverParts(in_word** prev, WcWords* g);
  void ApplyWcTails(const char* tail, in_word* w, in_word* last_rec);
};
