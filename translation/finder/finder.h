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
#include <string>
#include <unordered_map>
#include <vector>

#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"
#include "kernel/strlex.h"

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
  // Copies word into out (kFinderBufSize bytes at most) in lookup form;
  // returns the number of conversions made.
  virtual short ConvertAccent(const char* word, char* out);
  virtual char* ContrAnalys(char* key, short len, in_word* w);
  virtual char* MorphAnalys(char* key, short len, in_word* w, void* unused);
  virtual void MorphMerge(in_word* w);
  virtual uint8_t MorphCorr(uint8_t dic_letter, uint8_t tag, in_word* w, const char* headword);
  virtual void MorphCorr1(uint8_t tag, short accent_count, in_word* w);
  virtual uint8_t WcMorphCorr(uint8_t letter, in_word* w, uint8_t letter2, uint8_t number2);
  virtual short IsSynMorphOk(uint8_t dic_letter, uint8_t tag);
  virtual short WordMorphFlexFound(uint8_t tag, const char* gram, const char* rest, const char* key);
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
  // Runs of combination articles met so far, under their dictionary and
  // the key that opens them. A run with more than kLongCombinationRun
  // different words after the key is read narrowly: only the articles whose
  // next word is the sentence's next word, and of those only the ones that
  // end with it or whose word after it may follow too. Another run is read
  // in order.
  //
  // A long run keeps a filter of the hashes of the words after the key and
  // of each such word with the word after it: a word or a pair the run holds
  // is always said to be there, one it does not hold rarely is (about one in
  // a hundred), and then the narrow walk reads the articles and finds no
  // match. Each test reads one 64-bit word of the filter. The keys of every
  // long run are also kept, with the run's number, in one shared filter of
  // 32 KB, tested before the run's own one.
  struct CombRun {
    std::vector<uint64_t> filter;  // kept only for a run read narrowly
    uint64_t next_bits[2] = {};    // one bit of NextBit for each word after the key
    uint32_t id = 0;               // the run's number in the shared filter
    bool narrow = false;           // read narrowly
    bool free_next = false;        // the free word '~' is among the words after the key
  };
  std::unordered_map<std::string, CombRun> comb_runs_;
  std::string run_key_;  // the key of comb_runs_ being looked up
  struct FreeWithFree {
    void operator()(void* p) const;
  };
  std::unique_ptr<uint64_t[], FreeWithFree> comb_filter_;  // the shared filter, made on first use
  // Whether the long run of number id may hold the key: the shared filter,
  // then the run's own.
  bool RunMayHave(uint32_t id, const CombRun& run, uint64_t key) const;
  // What SearchCombinations already knows of the run that FindWordComb is
  // about to read in the dictionary of serial under its first key: the
  // kept run (a long one) or none (a run read in order), so FindWordComb
  // does not look the run up again. Taken by that call.
  struct CombHint {
    uint64_t serial = 0;
    const CombRun* run = nullptr;
    bool set = false;
  };
  CombHint comb_hint_;
  // What the combination search of a word found the first time, kept for
  // the later times with a list of one dictionary: no article after the
  // word's own that begins with it, a long run (kept in comb_runs_), or
  // another run, which FindWordComb walks each time. For a long run its
  // number, whether the free word follows its key and a 128-bit filter of
  // the words after it are kept too: most tests of a common word end there.
  struct KeptSearch {
    enum Kind : uint8_t { kNone, kShort, kLong };
    uint64_t next_bits[2];  // for kLong: the run's next_bits
    uint32_t run_id;        // for kLong
    Kind kind;
    bool free_next;  // for kLong
  };
  // What is kept is noted with the dictionary's remembered search of the
  // word (flag 0), read from the place that search was just read from; the
  // note names the finder that wrote it, as the dictionary outlives the
  // runs a finder keeps. Searches with another flag, or whose word the
  // dictionary does not remember, keep theirs in a table of a thousand
  // slots, by dictionary, flag and word: a word may stand in any of the
  // four slots of the set its hash gives, and a newer word takes the slot
  // of an older one there.
  struct CombNote {
    uint32_t owner;  // comb_owner_ of the finder that wrote it; 0 for none
    KeptSearch kept;
  };
  uint32_t comb_owner_;
  std::vector<const CombRun*> runs_by_id_;  // the long runs, by number
  struct CombStart {
    static constexpr size_t kWord = 30;  // longer words are not kept
    uint64_t serial;
    KeptSearch kept;
    uint8_t len;  // 0 for an empty slot
    int8_t flag;
    char word[kWord - 1];
  };
  static_assert(sizeof(CombStart) == 64, "a slot fills one cache line");
  // The bit of next_bits that stands for a word's hash.
  static unsigned NextBit(uint32_t hash) { return (hash * 0x9E3779B1u) >> 25; }
  std::unique_ptr<CombStart[], FreeWithFree> comb_starts_;
  // The slot that holds the word (len characters) searched with flag in
  // the dictionary of serial (*holds true), else the slot where it is to be
  // kept (*holds false): the table is made on first use; NULL without
  // memory or for a word too long to keep.
  CombStart* CombStartSlot(uint64_t serial, short flag, const char* word, size_t len, bool* holds);
  // The long run a kept search names, or NULL (another kind, or a run the
  // finder no longer lists).
  const CombRun* KeptRun(const KeptSearch& kept) const;
  // The note with hit's remembered search of the word, or NULL.
  static CombNote* NoteOf(DIC_HANDLE* hit, const char* word);
  // Whether the long run kept for a word may match the sentence at next,
  // the word after the key's word: the run goes on with the free word, or
  // with next (in lower case or as typed) and then ends there or goes on as
  // PairMayGoOn says.
  bool LongRunMayMatch(const KeptSearch& kept, const in_word* next) const;
  // Whether an article of the long run of number id that goes on with the
  // word of hash first ends there, or goes on with the free word or the
  // word after (in lower case or as typed).
  bool PairMayGoOn(uint32_t id, const CombRun& run, uint32_t first, const in_word* after) const;
  // The article begins with the n characters of key, letter case and
  // accents aside, as the combination walk compares them.
  bool SameStart(const char* art, const char* key, size_t n) const;
  // The words after the key (n characters) in the articles of dic that
  // begin with it, read from art when it is the current article; a long
  // run is numbered and its keys enter the shared filter.
  CombRun ReadCombRun(DIC_HANDLE* dic, char* art, const char* key, size_t n);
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
  // The hot lookup steps, defined inline where FindWord is.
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
};
