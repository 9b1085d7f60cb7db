// The rule pass that every rule table of the parser runs through: for each
// row in order, every start entry is tried before the next row; a match runs
// the pass's action for the row's code, or the generic replacement.
//
// Rule tables are compiled once: for each row the set of tags its first
// element can match at a start entry. A row that cannot start at an entry is
// skipped without running the matcher; the outcome is the same as trying it,
// because the matcher would give no match there.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/word.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"
#include "translation/parser/pattern_rule.h"

class CompiledRuleTable {
 public:
  struct Row {
    const char* pattern = nullptr;
    const char* replacement = nullptr;
    std::uint8_t action = 0;  // PATTERN_RULE rows
    short type = 0;           // TYPED_PATTERN rows
    // Tags the first element can match at a start entry (bit = tag byte).
    std::array<std::uint64_t, 4> first{};
    // When the first element tests the entry's own tag and nothing else, the
    // pattern after it: a start the tags allow needs only the rest matched.
    const char* rest = nullptr;
    // When the first element is a text (not negated): its first byte, which
    // the tested word's text must have ignoring case, or its base form
    // exactly.
    bool text_first = false;
    qx::pattern::TextLead text_lead{};
    // When the first element takes one entry and more of the pattern
    // follows: the tags the next entry's word can carry in a match (that
    // word must exist).
    bool has_second = false;
    std::array<std::uint64_t, 4> second{};
    // first and second hold more than half of all tags (negated elements).
    bool first_wide = false;
    bool second_wide = false;
    // The pattern read once; the pass matches through it.
    qx::pattern::PatternProgram program;

    bool CanStart(const in_word* w) const;

    bool CanStart(unsigned char tag) const { return (first[tag >> 6] >> (tag & 63)) & 1u; }

    // Whether the first element can match one of the tags.
    bool CanStartAny(const std::array<std::uint64_t, 4>& tags) const {
      return ((first[0] & tags[0]) | (first[1] & tags[1]) | (first[2] & tags[2]) | (first[3] & tags[3])) != 0;
    }
  };

  explicit CompiledRuleTable(const PATTERN_RULE* rows);
  explicit CompiledRuleTable(const TYPED_PATTERN* rows);

  // The compiled form of a table of static storage, built at its first use
  // and kept for the program's lifetime.
  static const CompiledRuleTable& Of(const PATTERN_RULE* rows);
  static const CompiledRuleTable& Of(const TYPED_PATTERN* rows);

  std::size_t size() const { return rows_.size(); }
  const Row& row(std::size_t r) const { return rows_[r]; }
  // The table the rows were compiled from.
  const void* source() const { return source_; }
  // Rows of a typed table carry a result type and always go to the action.
  bool typed() const { return typed_; }

 private:
  void Add(const char* pattern, const char* replacement, std::uint8_t action, short type);

  std::vector<Row> rows_;
  const void* source_;
  bool typed_;
};

// The tags at which a pattern's first element can match.
std::array<std::uint64_t, 4> FirstElementTags(const char* pattern);
// The pattern after its first element when that element is decided by the
// entry's own tag alone (a tag or a set without alternatives, negated or
// not), else NULL.
const char* PatternAfterDecidedFirst(const char* pattern);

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
struct RuleMatch {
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

// Reports every row that fires (off while NULL): the table it belongs to,
// the row, and the matched entries.
using RuleTraceHook = void (*)(const void* table, std::size_t row, short start, short end);
void SetRuleTraceHook(RuleTraceHook hook);

namespace qx::rules {

extern RuleTraceHook g_trace_hook;

// Resumes in a row that do not pass the furthest start tried, after which
// the scan goes on beyond it anyway, so that no action holds a row for ever.
constexpr int kMaxStandingTries = 64;

// The generic replacement of a match; returns where the scan goes on. (The
// match record is named in full: the sentence rules have a RuleMatch of their
// own in this namespace.)
short ApplyGeneric(CParser& parser, const RuleScan& scan, const ::RuleMatch& m);

// The starts of a scan by the tags of their words, taken at one moment: which
// tags stand at the starts, and where each of them stands.
class StartIndex {
 public:
  static constexpr int kWords = (kParserWordSlots + 63) / 64;
  using Starts = std::array<std::uint64_t, kWords>;

  void Build(const CParser& parser, const RuleScan& scan);
  const std::array<std::uint64_t, 4>& tags() const { return tags_; }
  // The starts whose tag the row's first element can match, and where the
  // next entry's tag can pass the row's second element.
  Starts Candidates(const CompiledRuleTable::Row& row) const;
  // The first of the starts from j on; past every start (kParserWordSlots +
  // 1) when there is none.
  int Next(const Starts& starts, int j) const;

 private:
  // Only the first words_ words of a Starts are filled: the entries before
  // the entry count. The rest is left as it is (this runs at every match).
  int words_ = 0;
  std::array<std::uint64_t, 4> tags_{};      // the tags at the starts
  std::array<std::uint64_t, 4> all_tags_{};  // the tags before the entry count
  int distinct_ = 0;
  std::array<unsigned char, 256> tag_of_;   // the distinct tags in order of first use
  std::array<short, 256> slot_ = Unused();  // each tag's place among them, -1 for none
  std::array<Starts, 256> at_;              // where each of them stands (before the entry count)
  Starts every_;                            // where any of them stands

  static std::array<short, 256> Unused() {
    std::array<short, 256> none;
    none.fill(-1);
    return none;
  }
  // The starts of every tag among the set's that stands before the count;
  // wide when the set holds most tags.
  void AddStarts(const std::array<std::uint64_t, 4>& tags, bool wide, Starts& starts) const;
  // The same, tag by tag.
  void AddStartsOf(const std::array<std::uint64_t, 4>& tags, Starts& starts) const;
};

// The match of a row at start when its first element has passed there: the
// rest of the pattern from the next entry on.
short MatchRest(in_word** words, const char* tags, short start, short count, const char* rest);

}  // namespace qx::rules

inline bool CompiledRuleTable::Row::CanStart(const in_word* w) const {
  // The text test reads the key word of a segment head.
  return CanStart(w->tag) &&
         (!text_first || qx::pattern::LeadMayMatch(text_lead, w->key_word != nullptr ? w->key_word : w));
}

// Runs a compiled table. action(const RuleMatch&) -> RuleNext is called for
// rows with a non-zero code and for every row of a typed table; code 0 takes
// the generic replacement. Returns false when an action ended the whole pass.
// Patterns are matched through their programs, read once with the table;
// where the first element decides a start by itself, only the rest of the
// program is matched. (With try_every_row, through MatchPattern instead.)
//
// A row whose first element matches none of the tags at the starts is passed
// over whole, and a row is tried only at the starts whose tag it can match.
// The starts are indexed again after anything that may change the words (a
// match, whatever the action did, and a rebuild): the matcher alone changes
// nothing. After a match the row's scan goes on start by start.
template <typename Action>
bool RunRulePass(CParser& parser, const CompiledRuleTable& table, const RuleScan& scan, Action&& action) {
  qx::rules::StartIndex index;
  bool index_known = false;
  for (std::size_t r = 0; r < table.size(); ++r) {
    const CompiledRuleTable::Row& row = table.row(r);
    bool indexed = false;
    qx::rules::StartIndex::Starts candidates;
    if (!scan.try_every_row) {
      if (!index_known) {
        index.Build(parser, scan);
        index_known = true;
      }
      if (!row.CanStartAny(index.tags())) {
        if (!scan.segments && parser.changed) {
          parser.RebuildWords();
          index_known = false;
        }
        continue;
      }
      candidates = index.Candidates(row);
      indexed = true;
    }
    int standing = 0;
    int furthest = scan.first_start;
    for (int j = scan.first_start;; ++j) {
      if (indexed) j = index.Next(candidates, j);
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
        if (j >= count || words[j] == nullptr || !row.CanStart(words[j])) continue;
        // Where the first element is decided by the tag, CanStart passed it.
        end = row.program.Match(words, tags, j, row.rest != nullptr ? j + 1 : j, count,
                                row.rest != nullptr ? 1 : 0);
      }
      if (end == 0) continue;
      index_known = false;
      indexed = false;
      const RuleMatch m{&table, r, &row, static_cast<short>(j), end, words[j], words[end], words[end - 1]};
      if (qx::rules::g_trace_hook != nullptr) qx::rules::g_trace_hook(table.source(), r, m.start, m.end);
      const RuleNext next = table.typed() || row.action != 0 ? action(m) : RuleNext::Generic();
      int at = j;
      switch (next.kind) {
        case RuleNext::kGeneric:
          at = qx::rules::ApplyGeneric(parser, scan, m);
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
      } else if (++standing > qx::rules::kMaxStandingTries) {
        at = furthest;
        standing = 0;
      }
      j = at;
    }
    if (!scan.segments && parser.changed) {
      parser.RebuildWords();
      index_known = false;
    }
  }
  return true;
}

// A table whose every row takes the generic replacement.
inline bool RunRulePass(CParser& parser, const CompiledRuleTable& table, const RuleScan& scan) {
  return RunRulePass(parser, table, scan, [](const RuleMatch&) { return RuleNext::Generic(); });
}
