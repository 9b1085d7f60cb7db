// The parser frame: the sentence as the engine's word queue and as a word
// array with a parallel tag string, the pattern matcher and the replacer that
// every rule table runs on, and the rule passes that correct and enrich the
// words' tags. CParser holds the frame, CEnParser the English tag conventions
// and CEnRuleParser the rule passes.
//
// The arrays only point at the queue's records; the queue owns them. A word is
// deleted by tagging it blank; the next build of the array unlinks and frees
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "kernel/engine_binding.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"
#include "kernel/strlex.h"
#include "kernel/word.h"
#include "translation/parser/parse_context.h"

class CKernelEngine;
struct ENGINE_SETTINGS;
struct DIC_SYSTEM;
struct in_word;

constexpr int kParserWordSlots = 515;
constexpr int kParserTagBytes = 517;
// Entries of one array build (the NULL entry comes after them).
constexpr short kParserMaxEntries = 512;

// Limits of one pattern element. A pattern whose element is longer is
// refused (it never matches) instead of being cut or overrunning a buffer.
constexpr int kPatternSetLimit = 79;          // a set after "_N" is expanded
constexpr int kPatternAlternativeLimit = 39;  // one alternative (')' included)
constexpr int kPatternAlternativeCount = 10;  // alternatives of one element
constexpr int kPatternContentLimit = 79;      // a gap's closing element or run

// The alternatives of a set or gap element: backquoted texts, or features
// (the text between two '!', stored with a ')' appended).
using PatternAlternatives = char[kPatternAlternativeCount][kPatternAlternativeLimit + 1];

// The tags of a noun group; "_N" inside a pattern set stands for them.
QX_EXPORT extern const char g_noun_group_tags[];

// What a build of the word array reads of one word, and what the tag
// bookkeeping of a build (NormalizeWordTag) reads or may write back: its
// link, its tags and the two class-bit words the bookkeeping clears bits of.
// While no other word and no link changes, a word whose inputs are the same
// as at the last build is entered exactly as it was then.
struct QX_EXPORT WordBuildInputs {
  const in_word* word = nullptr;
  const QUE* next = nullptr;
  std::uint32_t egram6 = 0;
  std::uint32_t egram8 = 0;
  std::uint8_t tag = 0;
  std::uint8_t prev_tag = 0;
  std::uint8_t head_tag = 0;

  // The inputs of w as they are now (all empty for a null word).
  static WordBuildInputs Of(const in_word* w);
  bool operator==(const WordBuildInputs&) const = default;
};

class QX_EXPORT CParser : public CEngineBinding {
 public:
  explicit CParser(const char* name);
  virtual ~CParser();
  CParser(const CParser&) = delete;
  CParser& operator=(const CParser&) = delete;

  // 1 bound (also for a NULL engine, which binds nothing and leaves the
  // parser closed), 0 when the tag strings cannot be allocated.
  short OpenParser(CKernelEngine* engine);
  void CloseParser();

  // The operations below keep the order of the class's table.

  // Runs the sentence rules and, when they hand back exactly 1 and the late
  // passes of the run context are on, the correction, word-model and final
  // passes. Does nothing while closed.
  virtual void Parse(short final_char, short arg2);
  virtual short ApplySentenceRules();
  virtual short ApplyQuestionRules();
  virtual short ApplyCorrectionRules();
  virtual short ApplyFinalRules();
  virtual short ApplyWordModels();
  virtual short Reserved7();
  virtual short Reserved8();
  virtual short Reserved9(short a, short b, short c);
  virtual void Reserved10(short a);
  // Meta brackets in the sentence get the tag 0xA9 so that no rule sees them.
  virtual void MaskMetaTags();
  virtual void ApplySegmentRules();
  // Bullet detection over a line's token queue: the index of the bullet's
  // last token (position of the text after it in *pos), 0 when none.
  virtual short DetectBullet(QUE** const queue, short* pos);
  virtual short GroupSegmentsAltSecondary();
  virtual short GroupSegmentsAlt(QUE_HEAD* q, in_word** w, char* t);
  virtual short GroupSegmentsPlainSecondary();
  virtual short GroupSegmentsPlain(QUE_HEAD* q, in_word** w, char* t);
  virtual short GroupSegmentsSecondary();
  virtual short GroupSegments(QUE_HEAD* q, in_word** w, char* t);
  // Splices the segment groups back into the sentence queue (or a list).
  virtual void UnmergeSentence();
  virtual void UnmergeList(QUE_HEAD* q);
  // 1 when the word's text equals the text ignoring case, or its base form
  // equals it exactly.
  virtual short IsWordText(in_word* word, const char* text);
  virtual short IsRuLetter(const char* c);
  virtual void SetTag(short i, const char* c);
  virtual void BeforeSetTag(short i, const char* c);
  virtual void SetTagPlain(short i, const char* c);
  // Applies a replacement to the matched entries start..end; returns changed.
  virtual short ApplyReplacement(in_word** w, char* t, short start, short end, const char* pattern,
                                 const char* replacement);
  virtual short ApplyPrimary(short start, short end, const char* pattern, const char* replacement);
  virtual short AllInSet(const char* set, const char* text);
  virtual short AnyInSet(const char* set, const char* text);
  // The alternatives test of a gap on the primary array: 1 when any word of
  // the gap matches one of the k alternatives.
  virtual short GapMatchesList(short first, short length, const PatternAlternatives& alts, short k);
  // 1 when the word of the primary entry matches one of the k alternatives.
  virtual short WordMatchesList(short entry, const PatternAlternatives& alts, short k);
  virtual short MatchSecondary(short start, const char* pattern);
  // The index of the last entry the pattern consumed from start, 0 for no
  // match. Allocates nothing and never reads past count.
  virtual short MatchPattern(in_word** w, char* t, short start, short entry_count, const char* pattern);
  virtual short MatchPrimary(short start, const char* pattern);
  virtual void NormalizeWordTag(in_word* word);
  // Builds an array and its tag string from a queue (at most 512 entries),
  // dropping and freeing blank-tagged words; the count is also left in count.
  virtual short BuildWordArray(QUE_HEAD* q, in_word** w, char* t);
  // Rebuilds the primary array from the sentence queue; 0 while closed.
  virtual short RebuildWords();
  // The rebuild after writes to no more than the words whose inputs `before`
  // took (their fields and their bytes of the tag string, never a link).
  // When the array was current before them (what a rebuild would make of the
  // queue) and none of those words changed what a build reads, a rebuild
  // would change nothing, and only its reset of changed is made.
  // Where the build defines QX_CHECK_REBUILD_SKIPS (the sanitizer build), a
  // left-out rebuild is made all the same and must change nothing: else the
  // program stops with what changed and the rule row whose action ran.
  void RebuildUnlessUnchanged(bool was_current, std::span<const WordBuildInputs> before);
  // List edits on the arrays; each hands back the list edit's result.
  virtual short ChangeSegSecondary(short i, short j, short n);
  virtual short ChangeSegPrimary(short i, short j, short n);
  virtual short InsertWordPrimary(in_word* word, short i);
  virtual short InsertWordSecondary(in_word* word, short i);
  virtual short MoveSegSecondary(short i, short j, short n);
  virtual short MoveSegPrimary(short i, short j, short n);
  virtual short MoveSegSecondary2(short i, short j, short n);
  virtual short MoveSegPrimary2(short i, short j, short n);

  // The binding to the program engine (engine, settings, dicsys, queue,
  // is_open) comes from CEngineBinding.
  in_word* words[kParserWordSlots] = {};
  in_word* words2[kParserWordSlots] = {};
  short changed = 0;
  char name[5] = {};
  CStrLex lex;
  short count = 0;
  short count2 = 0;
  char* tags = nullptr;
  char* tags2 = nullptr;
  short final_char = 0;
  short parse_arg2 = 0;
  // Counts the groupings and ungroupings of segments: only they set and
  // clear words' key words while the sentence is parsed.
  unsigned regroupings = 0;
#ifdef QX_CHECK_REBUILD_SKIPS
  // The rule row whose action runs (RuleRowScope), named when a left-out
  // rebuild turns out wrong.
  struct ActingRow {
    std::size_t index = 0;
    int code = 0;
    const char* pattern = nullptr;
  };
  ActingRow acting_row;
#endif
  // The context of the run this parser serves (NULL: the defaults); the
  // engine that owns the context sets it.
  qx::parser::ParseContext* run_context = nullptr;
  const qx::parser::ParseContext& context() const;

 protected:
#ifdef QX_CHECK_REBUILD_SKIPS
  void CheckLeftOutRebuild();
#endif
  // The array build: drops deleted words, stops at the array's capacity,
  // and calls bookkeep(w) on every word entered before its tag is copied.
  template <typename Bookkeep>
  short BuildWith(QUE_HEAD* q, in_word** w, char* t, Bookkeep&& bookkeep) {
    count = 0;
    if (q == nullptr || w == nullptr || t == nullptr) return 0;
    count = qx::copy_word_array(q, w, t, bookkeep);
    changed = 0;
    return count;
  }
  // Splices every group of the list back in after its head.
  void UnmergeGroups(QUE_HEAD* q);
  // The word of entry i of the array the tag setters act on: the primary
  // array, except while a replacement runs on another one.
  in_word* SetterWord(short i) const;

 private:
  in_word** setter_words_ = words;
  // Owners of the two tag strings while the parser is open.
  std::unique_ptr<char[]> tags_store_;
  std::unique_ptr<char[]> tags2_store_;
};

// Names, while it lives, the rule row whose action runs, for the check of
// left-out rebuilds; in builds without that check it does nothing.
class RuleRowScope {
 public:
#ifdef QX_CHECK_REBUILD_SKIPS
  RuleRowScope(CParser& parser, std::size_t row, int code, const char* pattern)
      : parser_(parser), outer_(parser.acting_row) {
    parser.acting_row = {row, code, pattern};
  }
  ~RuleRowScope() { parser_.acting_row = outer_; }
  RuleRowScope(const RuleRowScope&) = delete;
  RuleRowScope& operator=(const RuleRowScope&) = delete;

 private:
  CParser& parser_;
  CParser::ActingRow outer_;
#else
  RuleRowScope(CParser&, std::size_t, int, const char*) {}
#endif
};

class QX_EXPORT CEnParser : public CParser {
 public:
  CEnParser();
  ~CEnParser() override;

  void MaskMetaTags() override;
  short GroupSegmentsAlt(QUE_HEAD* q, in_word** w, char* t) override;
  short GroupSegments(QUE_HEAD* q, in_word** w, char* t) override;
  void SetTag(short i, const char* c) override;
  void BeforeSetTag(short i, const char* c) override;
  void NormalizeWordTag(in_word* word) override;
  // The same build with the English bookkeeping read inline.
  short BuildWordArray(QUE_HEAD* q, in_word** w, char* t) override;
};

class CEnRuleParser;

class QX_EXPORT CEnRuleParser : public CEnParser {
 public:
  CEnRuleParser();
  ~CEnRuleParser() override;

  short ApplySentenceRules() override;
  short ApplyQuestionRules() override;
  short ApplyCorrectionRules() override;
  short ApplyFinalRules() override;
  short ApplyWordModels() override;
  void ApplySegmentRules() override;
};
