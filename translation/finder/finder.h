// The finder looks every word of a sentence up in the dictionaries and fills
// its word record from the article found: grammar letter, grammar records,
// translation, word models and marks. CFinder holds the frame, the default
// behaviour of every step and the lookup algorithm; language classes derive
// from it and override the language-dependent steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kernel/dic_system.h"
#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"
#include "kernel/strlex.h"
#include "kernel/word.h"
#include "translation/finder/combination_runs.h"

class CKernelEngine;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct DIC_HANDLE;
struct in_word;

constexpr size_t kArticleBufSize = 336;  // copies of articles
constexpr size_t kFinderBufSize = 591;   // lookup and combination keys
constexpr size_t kFinderKeySize = 88;    // the local key: 87 characters
constexpr int kMaxLookupLength = 39;     // longer words are never looked up
constexpr int kMaxReferenceHops = 8;     // "*=" references followed per word

class QX_EXPORT CFinder : public CEngineBinding {
 public:
  // lang: the language code handed to the language-aware compares (NULL
  // gives an empty code).
  explicit CFinder(const char* lang);
  virtual ~CFinder();
  CFinder(const CFinder&) = delete;
  CFinder& operator=(const CFinder&) = delete;

  // 1 bound and buffers allocated, 0 failed (everything freed).
  virtual short OpenFinder(CKernelEngine* engine);
  virtual void CloseFinder();
  virtual short IsValidWordBegin(const char* word);
  virtual short stricmp(const char* a, const char* b);
  virtual void DefUnknownWord(in_word* w);
  virtual short SetDicMode();
  virtual short ContinueSearchAfterMorphAnalys(in_word* w);
  virtual short DefineFindWc(short flag);
  virtual void SetDicQue();
  virtual char* StrLwr(char* text);
  // The source field between backslashes of an article; see finder_lookup.cpp.
  virtual char* GetSource(char* text, char** ptr, short keep);
  virtual void SetAccent(short n);
  virtual short GetAccent();
  // Copies word into out (kFinderBufSize bytes at most) in lookup form,
  // which is as long as the word: out may be the word itself. Returns
  // the number of conversions made.
  virtual short ConvertAccent(const char* word, char* out);
  virtual char* ContrAnalys(char* key, short len, in_word* w);
  virtual char* MorphAnalys(char* key, short len, in_word* w, void* unused);
  virtual void MorphMerge(in_word* w);
  virtual uint8_t MorphCorr(uint8_t dic_letter, uint8_t tag, in_word* w, const char* headword);
  virtual void MorphCorr1(uint8_t tag, short accent_count, in_word* w);
  virtual uint8_t WcMorphCorr(uint8_t letter, in_word* w, uint8_t letter2, uint8_t number2);
  virtual short IsSynMorphOk(uint8_t dic_letter, uint8_t tag);
  virtual short WordMorphFlexFound(uint8_t tag, const char* gram, const char* rest, const char* key);
  // The longest rest after the stem (in a headword's first word) that
  // WordMorphFlexFound may accept for a word with this tag after the ending
  // analysis: it gives -1 for every longer rest. -1 says nothing.
  virtual int LongestStemRest(uint8_t tag);
  virtual void PrefAnalysCorr(const char* prefix, in_word* w);
  virtual const char* PrefAnalys(char* key, in_word* w);
  // No-translate entries: text starting with '=' is written into out
  // (size bytes, always terminated); other text leaves out alone.
  virtual void XLiterate(const char* text, char* out, size_t size, const char* word);
  // Reads an article's grammar part, code and translation into the word;
  // returns where the text after the code begins, or a shared empty text,
  // which is read-only.
  virtual const char* GetGram(const char* p, in_word* w, uint8_t letter, short flag);
  virtual in_word* HandleWc(char* t, in_word* w, in_word** prev, in_word* last, in_word* key_word,
                            short flag);
  virtual in_word* FindWordComb(char* article, char* key, short key_len, char* art_buf, in_word* w,
                                in_word** prev, short flag);
  virtual short GetModel(in_word* w, const char* text);
  virtual in_word* FindWc(in_word* w, const char* rest, in_word** key_word);
  virtual in_word* FindWcw(in_word* w, const char* rest, in_word** key_word);
  virtual in_word* FindWord(short mode, in_word* w, in_word** prev);
  virtual short FindWords(short mode, QUE_HEAD* queue);
  virtual in_word* FindWordw(short mode, in_word* w, in_word** prev);
  virtual short FindWordsw(short mode, QUE_HEAD* queue);
  // Writes the rest of b after the common prefix, '*', and the rest of a
  // into out (size bytes, always terminated); returns out.
  virtual char* strflx(const char* a, const char* b, char* out, size_t size);
  virtual short lexcmp(const char* word, const char* pattern, const char* set);

  DIC_HANDLE* GetCurrentDicHandler() const { return cur_dic; }
  void SetCurrentDicHandler(DIC_HANDLE* dic) { cur_dic = dic; }

  // The binding to the program engine (engine, settings, dicsys, queue,
  // is_open) comes from CEngineBinding.
  char lang[5] = {};
  CStrLex lex;
  DIC_HANDLE* cur_dic = nullptr;
  char* art_bufs[3] = {};
  char* key_buf = nullptr;
  char* comb_buf = nullptr;
  char* comb_buf2 = nullptr;
  QUE_HEAD* dic_list = nullptr;
  short mode = 0;
  short accent = 0;
  // Morphology state: the last matched suffix record and ending.
  short suffix_code = 0;
  const char* suffix_digits = nullptr;
  const char* found_ending = nullptr;
  const char* ending_buf = nullptr;
  short ending_len = 0;

 protected:
  // Owners of the three article buffers and the three work buffers that the
  // fields above point to while the finder is open.
  std::array<std::unique_ptr<char[]>, 6> buffers_;
  // Set by HandleWc when it placed or released the key word handed to it;
  // otherwise the caller puts the key word back where it was.
  bool key_word_taken = false;
  // Set while the stem search tries the combinations that begin with the
  // stem of a word typed with an ending ("ices" of "ices cream"): a group
  // merged then keeps the number that the typed word gives it.
  bool first_word_inflected = false;
  // What the combination search has learnt of the runs of combination
  // articles it met, asked before a run is read.
  qx::finder::CombinationRuns runs_;
  // What runs_ answered for the run under key_buf in asked_dic_, when the
  // word's combination search asked it just before reading the run: the
  // walk's first ReadRun in that dictionary takes it instead of asking again.
  const DIC_HANDLE* asked_dic_ = nullptr;
  qx::finder::CombinationRuns::Reading asked_reading_ = qx::finder::CombinationRuns::Reading::kUnknown;
  // The article begins with the n characters of key, as the combination
  // walk compares them (qx::finder::SameStart in the finder's language).
  bool SameStart(const char* art, const char* key, size_t n) const;
  // The last word whose exact search missed in the list's one dictionary
  // (serial), and whether a search then showed that no line of it begins
  // with the word and a blank either. len 0: none.
  struct WordMiss {
    uint64_t serial = 0;
    bool no_blank_line = false;
    size_t len = 0;
    char word[kFinderKeySize] = {};
  };
  WordMiss miss_;
  void NoteExactMiss(const char* key);
  void NoteBlankMiss(const char* key, size_t n);
  // No line of the list begins with the stem and a blank or '*'.
  bool StemHasNoArticleOfItsOwn(const char* stem, size_t n) const;
  // Search cursor of dic_list.
  DIC_HANDLE* ListHit() const;
  void ForgetListHit();
  void SetListHit(DIC_HANDLE* dic);
  bool ListHasOneDictionary() const;
  // Reads on from the current article past further articles of the headword
  // head (n characters): the article after them, or NULL.
  static char* ReadPastHeadword(DIC_HANDLE* dic, const char* head, size_t n);
  DIC_HANDLE* ListFirst() const;

  // Queue edits that keep the queue's tail right.
  void LinkAfter(in_word* after, in_word* node);
  void UnlinkAfter(in_word* before, in_word* node);
  // Releases the records after `before` up to end (not included) into w:
  // texts joined by blanks (cut at the field), len spanning them. key_word
  // is cleared when it is merged.
  void MergeInto(in_word* w, in_word* before, in_word* end, in_word** key_word);
  static void SetText2(in_word* w, const char* text);
  // The same for text of n bytes (its terminator follows them).
  static void SetText2(in_word* w, const char* text, size_t n);
  static bool IsClosing(const in_word* w);

  // FindWord pieces.
  in_word* Finish(in_word* w, in_word** prev);
  in_word* SearchCombinations(in_word* w, in_word** prev, DIC_HANDLE* hit, short flag);
  in_word* FollowBaseForm(in_word* w, in_word** prev, char* source, bool gram_part_empty, bool* done);
  in_word* StemSearch(in_word* w, in_word** prev, short* start_len, bool split, bool* done);
  // StemSearch pieces; see stem_search.cpp.
  struct StemScan;
  in_word* ScanStemArticles(char* art, DIC_HANDLE* dic, in_word* w, in_word** prev, short* start_len,
                            StemScan* s, bool* done);
  bool CheckStemArticle(const char* art, StemScan* s, bool* spaced_head);
  bool FollowStemReference(const char* target_line, in_word* w, short* start_len, StemScan* s);
  in_word* TryStemCombination(char* art, DIC_HANDLE* dic, bool spaced_head, size_t cl, in_word* w,
                              in_word** prev, StemScan* s);
  char* SkipHeadwordArticles(DIC_HANDLE* dic, size_t cl, const StemScan* s);
  in_word* TakeStemArticle(in_word* w, in_word** prev, StemScan* s, bool split, bool* done);
  in_word* SplitWord(in_word* w, char* key, bool* split);
  // The hot lookup steps, defined inline where FindWord is (and kept in it:
  // out of line, each word's lookup pays for the calls).
  inline short PrepareKey(in_word* w, char* key);
  struct WordLookup;
  inline in_word* LookUpWhole(in_word* w, in_word** prev, char* key, short* start_len, bool* contraction_done,
                              bool* done);
  inline in_word* ReadWordArticles(char* article, in_word* w, in_word** prev, char* key, short* start_len,
                                   WordLookup* st, bool* no_entry, bool* done);
  inline in_word* SearchKeyCombinations(in_word* w, in_word** prev, char* key);
  void LogUnknown(in_word* w, const char* key);
  // Matches the rest of a headword against the records after w; the key
  // word ('~') and its predecessor are handed back, not unlinked.
  in_word* FindWcImpl(in_word* w, const char* rest, in_word** key_word, in_word** key_prev, bool loose);
  void ApplyAccentVariant(char* rest, in_word* w);
  // The combination walk of FindWordComb over one dictionary; see
  // combinations.cpp.
  struct CombWalk;
  void WalkCombinations(char* art, DIC_HANDLE* dic, CombWalk* walk);
  void ReadRun(char* art, DIC_HANDLE* dic, CombWalk* walk);
  void WalkNarrowly(DIC_HANDLE* dic, const in_word* next, CombWalk* walk);
  in_word* TakeCombination(CombWalk* walk, char* t, in_word** prev, short flag, DIC_HANDLE* dic);
};

// The search cursor of dic_list and the list's dictionaries: asked for every
// word, so defined here where the lookup inlines them.
inline DIC_HANDLE* CFinder::ListHit() const {
  if (dicsys == nullptr || dic_list == nullptr) return nullptr;
  return DicCursorOf(dicsys, dic_list)->hit;
}

inline void CFinder::ForgetListHit() {
  if (dicsys == nullptr || dic_list == nullptr) return;
  DIC_CURSOR* c = DicCursorOf(dicsys, dic_list);
  c->hit = nullptr;
  c->next = nullptr;
}

inline void CFinder::SetListHit(DIC_HANDLE* dic) {
  if (dicsys == nullptr || dic_list == nullptr) return;
  DIC_CURSOR* c = DicCursorOf(dicsys, dic_list);
  c->hit = dic;
  c->next =
      dic != nullptr && dic->que.next != nullptr ? reinterpret_cast<DIC_HANDLE*>(dic->que.next) : nullptr;
}

inline bool CFinder::ListHasOneDictionary() const {
  return dic_list != nullptr && dic_list->head != nullptr && dic_list->head->next == nullptr;
}

inline DIC_HANDLE* CFinder::ListFirst() const {
  return dic_list != nullptr ? reinterpret_cast<DIC_HANDLE*>(dic_list->head) : nullptr;
}

inline bool CFinder::IsClosing(const in_word* w) { return w == nullptr || w->spacing == '*'; }
