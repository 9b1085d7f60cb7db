// Compiled rule tables and the generic replacement of the rule pass.
#include "translation/parser/rule_pass.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

#include "translation/parser/pattern_elements.h"

using namespace qx::pattern;

namespace {

using TagBits = std::array<std::uint64_t, 4>;

void Set(TagBits& bits, unsigned char tag) { bits[tag >> 6] |= std::uint64_t{1} << (tag & 63); }

TagBits All() {
  TagBits bits;
  bits.fill(~std::uint64_t{0});
  return bits;
}

TagBits Complement(TagBits bits) {
  for (std::uint64_t& b : bits) b = ~b;
  return bits;
}

// A set of more than half of all tags (a negated element's).
bool Wide(const TagBits& bits) {
  int n = 0;
  for (std::uint64_t b : bits) n += std::popcount(b);
  return n > 128;
}

// The compiled tables, one per source table, for the program's lifetime.
template <typename Rows>
const CompiledRuleTable& Cached(const Rows* rows) {
  static std::map<const Rows*, std::unique_ptr<CompiledRuleTable>> cache;
  std::unique_ptr<CompiledRuleTable>& slot = cache[rows];
  if (slot == nullptr) slot = std::make_unique<CompiledRuleTable>(rows);
  return *slot;
}

}  // namespace

TagBits FirstElementTags(const char* pattern) {
  if (pattern == nullptr) return {};
  const char* p = pattern;
  bool negate = false;
  while (*p == '~') {
    negate = true;
    ++p;
  }
  // Anything the table cannot decide by the entry's own tag alone is tried.
  if (*p == '\0') return All();
  Element e;
  ReadElement(p, &e);
  if (!e.ok) return All();
  TagBits bits{};
  switch (e.kind) {
    case Kind::kTag:
      Set(bits, e.tag);
      return negate ? Complement(bits) : bits;
    case Kind::kSet:
      // "[$]" and an empty set pass every tag; alternatives only narrow a
      // positive set further and, negated, reject more.
      if (e.set.any || e.set.raw.n == 0) return All();
      bits = SetTags(e.set.raw);
      return negate ? Complement(bits) : bits;
    case Kind::kGrammar:
      if (negate) return All();
      Set(bits, 'N');
      return bits;
    default:
      return All();
  }
}

const char* PatternAfterDecidedFirst(const char* pattern) {
  if (pattern == nullptr) return nullptr;
  const char* p = pattern;
  while (*p == '~') ++p;
  if (*p == '\0') return nullptr;
  Element e;
  ReadElement(p, &e);
  if (!e.ok) return nullptr;
  if (e.kind == Kind::kTag || (e.kind == Kind::kSet && e.set.alt_count == 0)) return e.next;
  return nullptr;
}

CompiledRuleTable::CompiledRuleTable(const PATTERN_RULE* rows) : source_(rows), typed_(false) {
  for (const PATTERN_RULE* r = rows; r != nullptr && r->pattern != nullptr; ++r)
    Add(r->pattern, r->replacement, r->action, 0);
}

CompiledRuleTable::CompiledRuleTable(const TYPED_PATTERN* rows) : source_(rows), typed_(true) {
  for (const TYPED_PATTERN* r = rows; r != nullptr && r->pattern != nullptr; ++r)
    Add(r->pattern, nullptr, 0, r->type);
}

void CompiledRuleTable::Add(const char* pattern, const char* replacement, std::uint8_t action, short type) {
  Row row;
  row.pattern = pattern;
  row.replacement = replacement;
  row.action = action;
  row.type = type;
  row.first = FirstElementTags(pattern);
  row.rest = PatternAfterDecidedFirst(pattern);
  row.program = PatternProgram(pattern);
  // A text as the first element (a negated one passes most words).
  if (pattern[0] == '`') {
    Element e;
    ReadElement(pattern, &e);
    if (e.ok && e.kind == Kind::kText) {
      row.text_first = true;
      row.text_lead = LeadOf(e.text);
    }
  }
  // Every element but a gap takes exactly one entry; the matcher then needs
  // a word at the next entry for the rest of the pattern.
  const char* first = pattern;
  while (*first == '~') ++first;
  if (*first != '\0') {
    Element e;
    ReadElement(first, &e);
    if (e.ok && e.kind != Kind::kGap && *e.next != '\0') {
      row.has_second = true;
      row.second = FirstElementTags(e.next);
    }
  }
  row.first_wide = Wide(row.first);
  row.second_wide = Wide(row.second);
  rows_.push_back(row);
}

const CompiledRuleTable& CompiledRuleTable::Of(const PATTERN_RULE* rows) { return Cached(rows); }
const CompiledRuleTable& CompiledRuleTable::Of(const TYPED_PATTERN* rows) { return Cached(rows); }

namespace qx::rules {

RuleTraceHook g_trace_hook = nullptr;

void StartIndex::Build(const CParser& parser, const RuleScan& scan) {
  for (int s = 0; s < distinct_; ++s) slot_[tag_of_[s]] = -1;
  tags_ = {};
  all_tags_ = {};
  distinct_ = 0;
  const short count = scan.segments ? parser.count2 : parser.count;
  in_word* const* words = scan.segments ? parser.words2 : parser.words;
  const int bound = std::min<int>(count, count + scan.bound_from_count);
  const int end = std::max(0, std::min<int>(count, kParserWordSlots));
  words_ = (end + 63) / 64;
  std::fill_n(every_.begin(), words_, std::uint64_t{0});
  for (int j = std::max<int>(scan.first_start, 0); j < end; ++j) {
    if (words[j] == nullptr) continue;
    const unsigned char tag = words[j]->tag;
    const std::uint64_t bit = std::uint64_t{1} << (tag & 63);
    if (slot_[tag] < 0) {
      slot_[tag] = static_cast<short>(distinct_);
      tag_of_[distinct_] = tag;
      std::fill_n(at_[distinct_].begin(), words_, std::uint64_t{0});
      ++distinct_;
      all_tags_[tag >> 6] |= bit;
    }
    at_[slot_[tag]][j >> 6] |= std::uint64_t{1} << (j & 63);
    every_[j >> 6] |= std::uint64_t{1} << (j & 63);
    // Entries from the bound on are never starts, only second entries.
    if (j < bound) tags_[tag >> 6] |= bit;
  }
}

void StartIndex::AddStarts(const std::array<std::uint64_t, 4>& tags, bool wide, Starts& starts) const {
  // Every entry has one tag: the starts of a set that holds most tags are
  // every start but those of the few tags it leaves out.
  if (wide) {
    Starts left_out;
    std::fill_n(left_out.begin(), words_, std::uint64_t{0});
    AddStartsOf(Complement(tags), left_out);
    for (int k = 0; k < words_; ++k) starts[k] |= every_[k] & ~left_out[k];
    return;
  }
  AddStartsOf(tags, starts);
}

void StartIndex::AddStartsOf(const std::array<std::uint64_t, 4>& tags, Starts& starts) const {
  for (int w = 0; w < 4; ++w) {
    for (std::uint64_t bits = tags[w] & all_tags_[w]; bits != 0; bits &= bits - 1) {
      const Starts& at = at_[slot_[w * 64 + std::countr_zero(bits)]];
      for (int k = 0; k < words_; ++k) starts[k] |= at[k];
    }
  }
}

StartIndex::Starts StartIndex::Candidates(const CompiledRuleTable::Row& row) const {
  Starts starts;
  std::fill_n(starts.begin(), words_, std::uint64_t{0});
  AddStarts(row.first, row.first_wide, starts);
  if (row.has_second) {
    Starts seconds;
    std::fill_n(seconds.begin(), words_, std::uint64_t{0});
    AddStarts(row.second, row.second_wide, seconds);
    // A start j needs its second entry j + 1 among the seconds.
    for (int k = 0; k < words_; ++k) {
      const std::uint64_t next = k + 1 < words_ ? seconds[k + 1] << 63 : 0;
      starts[k] &= (seconds[k] >> 1) | next;
    }
  }
  return starts;
}

int StartIndex::Next(const Starts& starts, int j) const {
  if (j < 0) j = 0;
  for (int k = j >> 6; k < words_; ++k) {
    std::uint64_t bits = starts[k];
    if (k == (j >> 6)) bits &= ~std::uint64_t{0} << (j & 63);
    if (bits != 0) return k * 64 + std::countr_zero(bits);
  }
  return kParserWordSlots + 1;
}

short MatchRest(in_word** words, const char* tags, short start, short count, const char* rest) {
  return MatchFrom(words, tags, start, start + 1, count, rest);
}

short ApplyGeneric(CParser& parser, const RuleScan& scan, const RuleMatch& m) {
  in_word** words = scan.segments ? parser.words2 : parser.words;
  char* tags = scan.segments ? parser.tags2 : parser.tags;
  if (!scan.in_place) {
    parser.ApplyReplacement(words, tags, m.start, m.end, m.row->pattern, m.row->replacement);
    return m.end;
  }
  if (m.row->replacement != nullptr) {
    parser.ApplyReplacement(words, tags, m.start, m.end, m.row->pattern, m.row->replacement);
    if (parser.changed) parser.RebuildWords();
  }
  return m.start;
}

}  // namespace qx::rules

void SetRuleTraceHook(RuleTraceHook hook) { qx::rules::g_trace_hook = hook; }
