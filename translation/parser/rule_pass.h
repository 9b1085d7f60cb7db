// The rule pass that every rule table of the parser runs through: for each
// row in order, every start entry is tried before the next row; a match runs
// the pass's action for the row's code, or the generic replacement.
//
// Rule tables are compiled once: for each row the tags its leading elements
// can match, and what else a match needs of the sentence. A row is tried
// only at the starts where it can match; the outcome is the same as trying
// it everywhere, because the matcher would give no match elsewhere.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/dic_system.h"
#include "kernel/word.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"
#include "translation/parser/pattern_rule.h"

class CompiledRuleTable {
 public:
  struct Row {
    const char* pattern = nullptr;
    const char* replacement = nullptr;
    const char* english = nullptr;  // the replacement of English output
    std::uint8_t action = 0;        // PATTERN_RULE rows
    short type = 0;                 // TYPED_PATTERN rows
    // The tags the entries from the start on can carry in a match, element
    // by element (bit = tag byte), as far as each element before takes
    // exactly one entry (at most kPrefix elements). Each of these entries
    // must hold a word.
    static constexpr int kPrefix = 3;
    int prefix_length = 1;
    std::array<std::array<std::uint64_t, 4>, kPrefix> prefix{};
    // What else an element of the prefix needs of its entry. A gap needs
    // the tag string's byte there among `string_prefix` (the gap takes it,
    // or ends there); every other element passes every byte. A text (not
    // negated) needs the first byte its lead names in the tested word's
    // text ignoring case, or in its base form exactly.
    std::array<std::array<std::uint64_t, 4>, kPrefix> string_prefix{};
    std::array<bool, kPrefix> text_at{};
    std::array<char, kPrefix> lead_at{};  // the text's first byte
    // The lead of the text at element e (see LeadOf).
    qx::pattern::TextLead LeadAt(int e) const { return qx::pattern::LeadOf({&lead_at[e], 1}); }
    // The leading elements of the prefix that test the entry's own tag and
    // nothing else: where the index passes a start, they have matched.
    int decided = 0;
    // A tag that must stand somewhere in the sentence for a match: one of
    // `needed` among the words' own tags, or in the tag string (for the end
    // of a gap), or nothing.
    enum class Need : std::uint8_t { kNone, kWordTag, kStringTag };
    Need need = Need::kNone;
    std::array<std::uint64_t, 4> needed{};
    // The pattern read once; the pass matches through it.
    qx::pattern::PatternProgram program;

    bool CanStart(const in_word* w) const;
    // The replacement for the dictionaries in use; the switch of English
    // output is asked only of a row that has a replacement of its own for it.
    const char* ReplacementFor(const DIC_SYSTEM* dictionaries) const {
      return english != nullptr && qx::dic::LexiconsTranslateEnglishIntoEnglish(dictionaries) ? english
                                                                                              : replacement;
    }

    // Whether the first element can match the tag.
    bool CanStart(unsigned char tag) const { return (prefix[0][tag >> 6] >> (tag & 63)) & 1u; }
  };

  explicit CompiledRuleTable(const PATTERN_RULE* rows);
  explicit CompiledRuleTable(const TYPED_PATTERN* rows);

  // The compiled form of a table of static storage, built at its first use
  // and kept for the program's lifetime.
  static const CompiledRuleTable& Of(const PATTERN_RULE* rows);
  static const CompiledRuleTable& Of(const TYPED_PATTERN* rows);

  std::size_t size() const { return rows_.size(); }
  const Row& row(std::size_t r) const { return rows_[r]; }
  // The rows as sets of 64-bit words: the number of words of a set.
  int row_words() const { return row_words_; }
  // The rows whose prefix element e can take the tag (and those whose
  // prefix is shorter).
  const std::uint64_t* RowsTaking(int e, unsigned char tag) const {
    return &element_rows_[(static_cast<std::size_t>(e) * 256 + tag) * row_words_];
  }
  // The rows whose prefix has at most e elements: they need no word at the
  // entry e after the start.
  const std::uint64_t* RowsWithin(int e) const {
    return &within_rows_[static_cast<std::size_t>(e) * row_words_];
  }
  // Whether a prefix element of some row is a gap: then the rows whose
  // element e passes the tag string's byte there.
  bool reads_string(int e) const { return !string_rows_[e].empty(); }
  bool reads_any_string() const { return reads_any_string_; }
  const std::uint64_t* RowsTakingString(int e, unsigned char byte) const {
    return &string_rows_[e][static_cast<std::size_t>(byte) * row_words_];
  }
  // Whether a prefix element of some row is a text: then the rows whose
  // element e passes a word by its own first byte (those without a text
  // there, and those whose text's lead the byte passes), and the rows with
  // a text there whose lead the byte is (as the first byte of a base form).
  bool reads_text(int e) const { return !text_rows_[e].empty(); }
  // The rows that need no tag in the sentence, and those that a tag among
  // the words' own tags, or in the tag string, lets through.
  const std::uint64_t* RowsNeedingNothing() const { return unneeding_rows_.data(); }
  const std::uint64_t* RowsNeedingWordTag(unsigned char tag) const {
    return &word_tag_rows_[static_cast<std::size_t>(tag) * row_words_];
  }
  const std::uint64_t* RowsNeedingStringTag(unsigned char tag) const {
    return &string_tag_rows_[static_cast<std::size_t>(tag) * row_words_];
  }
  const std::uint64_t* RowsLedBy(int e, unsigned char own) const {
    return &own_lead_rows_[e][static_cast<std::size_t>(own) * row_words_];
  }
  const std::uint64_t* RowsLedExactlyBy(int e, unsigned char base) const {
    return &base_lead_rows_[e][static_cast<std::size_t>(base) * row_words_];
  }
  // No rows, and every row.
  const std::uint64_t* NoRows() const { return no_rows_.data(); }
  const std::uint64_t* AllRows() const { return all_rows_.data(); }
  // The rows before row r (r up to size()) whose matches take the generic
  // replacement without an action: those without an action code in a table
  // that is not typed.
  std::size_t RowsWithoutActionBefore(std::size_t r) const { return without_action_before_[r]; }
  // The table the rows were compiled from.
  const void* source() const { return source_; }
  // Rows of a typed table carry a result type and always go to the action.
  bool typed() const { return typed_; }

 private:
  void Add(const char* pattern, const char* replacement, std::uint8_t action, short type,
           const char* english = nullptr);
  // Fills the row sets once every row is added.
  void IndexRows();
  // Chooses the tag the row needs in the sentence.
  static void SetRequirement(const char* pattern, Row& row);

  std::vector<Row> rows_;
  int row_words_ = 0;
  std::vector<std::uint64_t> element_rows_;  // row sets by prefix element and tag
  std::vector<std::uint64_t> within_rows_;   // row sets by prefix length
  // Row sets by prefix element and byte; empty for an element that no row
  // needs them at.
  std::array<std::vector<std::uint64_t>, Row::kPrefix> string_rows_;
  std::array<std::vector<std::uint64_t>, Row::kPrefix> text_rows_;
  std::array<std::vector<std::uint64_t>, Row::kPrefix> own_lead_rows_;
  std::array<std::vector<std::uint64_t>, Row::kPrefix> base_lead_rows_;
  std::vector<std::uint64_t> no_rows_;
  std::vector<std::uint64_t> all_rows_;
  bool reads_any_string_ = false;
  std::vector<std::uint32_t> without_action_before_;
  std::vector<std::uint64_t> unneeding_rows_;
  std::vector<std::uint64_t> word_tag_rows_;    // row sets by tag
  std::vector<std::uint64_t> string_tag_rows_;  // row sets by tag
  const void* source_;
  bool typed_;
};

// The tags at which a pattern's first element can match.
std::array<std::uint64_t, 4> FirstElementTags(const char* pattern);

// Where a table's scan runs (the table of first starts and bounds).
struct RuleScan {
  short first_start = 0;
  short bound_from_count = 0;  // the bound is count + this (0 or -1)
  bool segments = false;       // words2 / tags2 / count2 instead of the primary array
  // What the generic replacement does for code 0 and for codes the pass has
  // no action for: replace and go on after the match, or (with in_place)
  // replace only when the row has a replacement, rebuild when a word was
  // deleted, and go on at the next start.
  bool in_place = false;
  // Runs the matcher at every start even where the first element cannot
  // match (to show that the skip changes nothing).
  bool try_every_row = false;
};

// One match, as the pass's action sees it. The word roles are taken right
// after the match and are not refreshed when the action rebuilds the array.
struct PassMatch {
  const CompiledRuleTable* table;
  std::size_t row_index;
  const CompiledRuleTable::Row* row;
  short start;
  short end;
  in_word* first_word;
  in_word* last_word;
  in_word* prev_word;
};

// What the scan does after an action.
struct RuleNext {
  enum Kind : std::uint8_t { kGeneric, kResume, kEndRow, kEndPass };
  Kind kind = kGeneric;
  short at = 0;

  // Hand the match to the table's generic replacement.
  static RuleNext Generic() { return {kGeneric, 0}; }
  // s := at; the next try is at at + 1.
  static RuleNext Resume(short at) { return {kResume, at}; }
  // This row's scan ends.
  static RuleNext EndRow() { return {kEndRow, 0}; }
  // The whole pass ends now.
  static RuleNext EndPass() { return {kEndPass, 0}; }
};

namespace qx::pass {

// Resumes in a row that do not pass the furthest start tried, after which
// the scan goes on beyond it anyway, so that no action holds a row for ever.
constexpr int kMaxStandingTries = 64;

// The generic replacement of a match; returns where the scan goes on. (The
// match record is named in full: the sentence rules have a PassMatch of their
// own in this namespace.)
short ApplyGeneric(CParser& parser, const RuleScan& scan, const PassMatch& m);

// Which rows of a table can match at which starts of a scan, by the words
// at the entries, taken at one moment. A row can match at a start only where
// the entries from the start on carry tags its prefix takes, where a text
// in its prefix can find the first letter it needs, where a gap in its
// prefix finds a byte of the tag string that it takes or ends at, and
// where the tag it needs somewhere in the sentence stands; everywhere else
// the matcher would find no match. The matcher changes nothing, so the
// index holds until a match runs an action or a replacement; then Refresh
// brings it up to the words, tags, key words and tag string that stand.
// (Actions replace, insert, delete, move and retag words, and groupings set
// key words, but nothing rewrites a word's text where it stands beyond the
// case of its first letter, which the text tests ignore.)
class StartIndex {
 public:
  void Build(const CParser& parser, const RuleScan& scan, const CompiledRuleTable& table);
  // Brings the index up to the array as it is now: nothing while the entry
  // count, the words at the entries with their tags and key words, and the
  // tag string stand as indexed; where only a few words' own tags or bytes
  // of the tag string changed, the starts that read them are indexed
  // again; else (and after a grouping, which sets key words) the whole
  // index is built again.
  void Refresh(const CParser& parser, const RuleScan& scan, const CompiledRuleTable& table);
  // The first row from r on that can match at one of the starts; the
  // table's size or more when there is none.
  std::size_t NextRow(std::size_t r) const;
  // The first start from j on at which row r can match; past every start
  // (kParserWordSlots + 1) when there is none.
  int NextStart(std::size_t r, int j) const {
    const std::uint64_t* rows = &at_[(r >> 6) * static_cast<std::size_t>(bound_)];
    const std::uint64_t bit = std::uint64_t{1} << (r & 63);
    j = std::max(j, first_);
    // Most starts are not the row's: four at a time while none of them is.
    while (j <= bound_ - 4 && ((rows[j] | rows[j + 1] | rows[j + 2] | rows[j + 3]) & bit) == 0) j += 4;
    for (; j < bound_; ++j)
      if (rows[j] & bit) return j;
    return kParserWordSlots + 1;
  }

 private:
  // The rows that can match at start j, from the entries read.
  void IndexStart(in_word* const* words, const CompiledRuleTable& table, int j);
  // The rows that can match at some start.
  void Summarize(const CompiledRuleTable& table);
  // A set of entries.
  using Entries = std::array<std::uint64_t, (kParserWordSlots + 63) / 64>;
  // The first entry from j on whose word's own tag is not the tag read
  // there; end_ when there is none, -1 when another word stands at an
  // entry before.
  int FirstChange(in_word* const* words, int j) const;
  // Whether the same words stand at every entry read, with the tags read,
  // and the tag string reads as before: the usual case after a match.
  bool Unchanged(in_word* const* words, const char* tags) const;
  // The tag string reads as it did where the index read it.
  bool StringStands(const char* tags) const;
  // Reads the tag string from the first start on; notes the entries whose
  // byte changed in *changed when given.
  void ReadString(const char* tags, Entries* changed = nullptr);
  using TagBits = std::array<std::uint64_t, 4>;
  // The words' own tags from the first start on.
  TagBits WordTags() const;

  int first_ = 0;                                         // the first start
  int bound_ = 0;                                         // starts are first_ .. bound_ - 1
  int count_ = 0;                                         // the entry count indexed
  int end_ = 0;                                           // entries read: first_ .. end_ - 1
  std::array<short, kParserWordSlots> read_;              // the tag of each entry read, -1 for none
  std::array<const in_word*, kParserWordSlots> at_word_;  // the word of each entry read
  bool may_hold_null_ = false;                            // whether an entry read may hold no word
  unsigned regroupings_ = 0;                              // the parser's count of groupings read
  std::array<char, kParserWordSlots> read_string_;        // the tag string read, NUL from its end on
  int string_end_ = 0;                                    // where the tag string read ends (its NUL, or end_)
  std::array<std::uint64_t, 4> string_tags_{};            // the tags in the tag string read
  std::array<std::uint64_t, 4> word_tags_{};              // the words' own tags read
  std::vector<std::uint64_t> allowed_;
  std::size_t row_words_ = 0;
  // The rows that can match at each start: for each 64-row word of a row
  // set, that word for every start in turn.
  std::vector<std::uint64_t> at_;
  std::vector<std::uint64_t> any_row_;  // the rows that can match at some start
};

}  // namespace qx::pass

inline bool CompiledRuleTable::Row::CanStart(const in_word* w) const {
  // The text test reads the key word of a segment head.
  return CanStart(w->tag) &&
         (!text_at[0] || qx::pattern::LeadMayMatch(LeadAt(0), w->key_word != nullptr ? w->key_word : w));
}

// Runs a compiled table. action(const PassMatch&) -> RuleNext is called for
// rows with a non-zero code and for every row of a typed table; code 0 takes
// the generic replacement. Returns false when an action ended the whole pass.
// Patterns are matched through their programs, read once with the table,
// from after the leading elements the index decides. (With try_every_row,
// through MatchPattern at every start instead.)
//
// Rows are tried only at the starts the index gives them, and a row that can
// match at none is passed over whole. After a match (whatever the action or
// the replacement did) and after a rebuild, the index is refreshed.
template <typename Action>
bool RunRulePass(CParser& parser, const CompiledRuleTable& table, const RuleScan& scan, Action&& action) {
  // The run context's hook, read at every row that fires.
  const auto& trace = parser.context().trace_hook;
  qx::pass::StartIndex index;
  bool index_built = false;
  // Whether the index may no longer describe the array: after a rebuild
  // between rows, and after a match that ended its row's scan (after other
  // matches the scan sees to it at once).
  bool index_stale = false;
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (!scan.try_every_row) {
      if (!index_built) {
        index.Build(parser, scan, table);
      } else if (index_stale) {
        index.Refresh(parser, scan, table);
      }
      index_built = true;
      index_stale = false;
      const std::size_t next_row = index.NextRow(r);
      if (next_row != r) {
        // Row r cannot match anywhere. A rebuild still due from before it
        // is made where the row's scan would have ended, and the rows after
        // it are looked at afresh.
        if (!scan.segments && parser.changed) {
          parser.RebuildWords();
          index_stale = true;
          continue;
        }
        // Nothing changes while rows are passed over.
        r = next_row;
        if (r >= table.size()) break;
      }
    }
    const CompiledRuleTable::Row& row = table.row(r);
    int standing = 0;
    int furthest = scan.first_start;
    for (int j = scan.first_start;; ++j) {
      if (!scan.try_every_row) j = index.NextStart(r, j);
      if (j > furthest) furthest = j;
      // Bounds and arrays are read afresh at every try: actions rebuild.
      const short count = scan.segments ? parser.count2 : parser.count;
      if (j >= count + scan.bound_from_count) break;
      in_word** words = scan.segments ? parser.words2 : parser.words;
      char* tags = scan.segments ? parser.tags2 : parser.tags;
      short end = 0;
      if (scan.try_every_row) {
        end = parser.MatchPattern(words, tags, static_cast<short>(j), count, row.pattern);
      } else {
        if (j >= count || words[j] == nullptr) continue;
        // The elements decided by their tags alone the index has passed.
        end =
            row.program.Match(words, tags, j, j + row.decided, count, static_cast<std::size_t>(row.decided));
      }
      if (end == 0) continue;
      const PassMatch m{&table, r, &row, static_cast<short>(j), end, words[j], words[end], words[end - 1]};
      if (trace) trace(table.source(), r, m.start, m.end);
      const RuleRowScope acting(parser, r, table.typed() ? row.type : row.action, row.pattern);
      const RuleNext next = table.typed() || row.action != 0 ? action(m) : RuleNext::Generic();
      int at = j;
      switch (next.kind) {
        case RuleNext::kGeneric:
          at = qx::pass::ApplyGeneric(parser, scan, m);
          break;
        case RuleNext::kResume:
          at = next.at;
          break;
        case RuleNext::kEndRow:
          at = INT_MAX - 1;
          break;
        case RuleNext::kEndPass:
          return false;
      }
      // No scan goes back before its first start, and a row that keeps
      // going back goes on after the furthest start it has tried.
      if (at < scan.first_start - 1) at = scan.first_start - 1;
      if (at >= furthest) {
        standing = 0;
      } else if (++standing > qx::pass::kMaxStandingTries) {
        at = furthest;
        standing = 0;
      }
      j = at;
      if (!scan.try_every_row) {
        if (j >= INT_MAX - 1) {
          index_stale = true;
        } else {
          index.Refresh(parser, scan, table);
        }
      }
    }
    if (!scan.segments && parser.changed) {
      parser.RebuildWords();
      index_stale = true;
    }
  }
  return true;
}

// A table whose every row takes the generic replacement.
inline bool RunRulePass(CParser& parser, const CompiledRuleTable& table, const RuleScan& scan) {
  return RunRulePass(parser, table, scan, [](const PassMatch&) { return RuleNext::Generic(); });
}
