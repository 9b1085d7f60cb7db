// Compiled rule tables and the generic replacement of the rule pass.
#include "translation/parser/rule_pass.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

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

// The compiled tables, one per source table, for the program's lifetime.
template <typename Rows>
const CompiledRuleTable& Cached(const Rows* rows) {
  static std::map<const Rows*, std::unique_ptr<CompiledRuleTable>> cache;
  std::unique_ptr<CompiledRuleTable>& slot = cache[rows];
  if (slot == nullptr) slot = std::make_unique<CompiledRuleTable>(rows);
  return *slot;
}

// The bytes of the tag string at a gap's first entry with which the gap
// can go on or end there: those its set takes, and those its end begins
// with (any, for an end tested on the word). The string's end stops every
// gap.
TagBits GapEntryBytes(const Element& e, bool negate) {
  TagBits bytes = All();
  const Span raw = e.set.raw;
  if (raw.n != 0 && raw.p[0] != '$') {
    bytes = SetTags(raw);
    if (negate) bytes = Complement(bytes);
    if (e.x_kind == XKind::kSet) {
      const TagBits ends = SpanTags(e.x);
      for (int w = 0; w < 4; ++w) bytes[w] |= ends[w];
    } else if (e.x_kind == XKind::kRun && e.x.n != 0) {
      Set(bytes, static_cast<unsigned char>(e.x.p[0]));
    } else {
      bytes = All();
    }
  }
  bytes[0] &= ~std::uint64_t{1};
  return bytes;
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
  // An element that can never match (unclosed, or beyond the limits) takes
  // no tag, negated or not.
  if (!e.ok) return {};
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

namespace {

// The rows of a source table, up to the row with a NULL pattern.
template <typename Rows>
std::size_t CountRows(const Rows* rows) {
  std::size_t n = 0;
  while (rows != nullptr && rows[n].pattern != nullptr) ++n;
  return n;
}

}  // namespace

CompiledRuleTable::CompiledRuleTable(const PATTERN_RULE* rows) : source_(rows), typed_(false) {
  // The rows are kept for the program's lifetime: no room beyond them.
  rows_.reserve(CountRows(rows));
  for (const PATTERN_RULE* r = rows; r != nullptr && r->pattern != nullptr; ++r)
    Add(r->pattern, r->replacement, r->action, 0, r->english);
  IndexRows();
}

CompiledRuleTable::CompiledRuleTable(const TYPED_PATTERN* rows) : source_(rows), typed_(true) {
  rows_.reserve(CountRows(rows));
  for (const TYPED_PATTERN* r = rows; r != nullptr && r->pattern != nullptr; ++r)
    Add(r->pattern, nullptr, 0, r->type);
  IndexRows();
}

void CompiledRuleTable::Add(const char* pattern, const char* replacement, std::uint8_t action, short type,
                            const char* english) {
  Row row;
  row.pattern = pattern;
  row.replacement = replacement;
  row.english = english;
  row.action = action;
  row.type = type;
  row.program = PatternProgram(pattern);
  row.string_prefix.fill(All());
  // Every element but a gap takes exactly one entry; the matcher then needs
  // a word at the next entry for the rest of the pattern.
  // The leading elements that test the entry's own tag and nothing else
  // are decided by the prefix alone.
  const char* p = pattern;
  bool deciding = true;
  for (int k = 0; k < Row::kPrefix; ++k) {
    row.prefix[k] = FirstElementTags(p);
    row.prefix_length = k + 1;
    const bool negate = *p == '~';
    while (*p == '~') ++p;
    if (*p == '\0') break;
    Element e;
    ReadElement(p, &e);
    // A text (a negated one passes most words) and a gap test more than
    // the word's tag.
    if (e.ok && e.kind == Kind::kText && !negate) {
      row.text_at[k] = true;
      row.lead_at[k] = e.text.n != 0 ? e.text.p[0] : '\0';
    }
    if (e.ok && e.kind == Kind::kGap) row.string_prefix[k] = GapEntryBytes(e, negate);
    deciding = deciding && e.ok && (e.kind == Kind::kTag || (e.kind == Kind::kSet && e.set.alt_count == 0));
    if (deciding) row.decided = k + 1;
    if (!e.ok || e.kind == Kind::kGap || *e.next == '\0') break;
    p = e.next;
  }
  SetRequirement(pattern, row);
  rows_.push_back(std::move(row));
}

void CompiledRuleTable::SetRequirement(const char* pattern, Row& row) {
  // Every element must pass for a match, so a tag that an element needs
  // must stand somewhere in the sentence: the words' own tags for tag, set
  // and grammar elements, the tag string for the end of a gap. Of these
  // the narrowest is kept, after the elements the index decides.
  int best = 257;
  int element = 0;
  ForEachElement(pattern, [&](const Element& e, bool negate) {
    if (!e.ok) return false;
    TagBits need{};
    Row::Need kind = Row::Need::kNone;
    switch (e.kind) {
      case Kind::kTag:
        if (!negate) {
          Set(need, e.tag);
          kind = Row::Need::kWordTag;
        }
        break;
      case Kind::kSet:
        if (!negate && !e.set.any && e.set.raw.n != 0) {
          need = SetTags(e.set.raw);
          kind = Row::Need::kWordTag;
        }
        break;
      case Kind::kGrammar:
        if (!negate) {
          Set(need, 'N');
          kind = Row::Need::kWordTag;
        }
        break;
      case Kind::kGap:
        if (e.x_kind == XKind::kSet) {
          need = SpanTags(e.x);
          kind = Row::Need::kStringTag;
        } else if (e.x_kind == XKind::kRun && e.x.n != 0) {
          Set(need, static_cast<unsigned char>(e.x.p[0]));
          kind = Row::Need::kStringTag;
        }
        break;
      default:
        break;
    }
    if (kind != Row::Need::kNone && element >= row.decided) {
      int n = 0;
      for (std::uint64_t b : need) n += std::popcount(b);
      if (n < best) {
        best = n;
        row.need = kind;
        row.needed = need;
      }
    }
    ++element;
    return true;
  });
}

void CompiledRuleTable::IndexRows() {
  row_words_ = static_cast<int>((rows_.size() + 63) / 64);
  const std::size_t words = static_cast<std::size_t>(row_words_);
  element_rows_.assign(Row::kPrefix * 256 * words, 0);
  within_rows_.assign((Row::kPrefix + 1) * words, 0);
  no_rows_.assign(words, 0);
  all_rows_.assign(words, ~std::uint64_t{0});
  // The sets by the tag string's byte and by the tested word's first bytes
  // only at the elements where some row reads them.
  for (int e = 0; e < Row::kPrefix; ++e) {
    bool gaps = false;
    bool texts = false;
    for (const Row& row : rows_) {
      gaps = gaps || row.string_prefix[e] != All();
      texts = texts || row.text_at[e];
    }
    reads_any_string_ = reads_any_string_ || gaps;
    if (gaps) string_rows_[e].assign(256 * words, 0);
    if (texts) {
      text_rows_[e].assign(words, 0);
      own_lead_rows_[e].assign(256 * words, 0);
      base_lead_rows_[e].assign(256 * words, 0);
    }
  }
  // The rows that take every tag at each element: beyond their prefix, or
  // where the element passes every tag; and those that pass every byte of
  // the tag string.
  std::vector<std::uint64_t> any_tag(Row::kPrefix * words, 0);
  std::vector<std::uint64_t> any_byte(Row::kPrefix * words, 0);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const Row& row = rows_[r];
    const std::uint64_t bit = std::uint64_t{1} << (r & 63);
    const std::size_t word = r >> 6;
    for (int e = row.prefix_length; e <= Row::kPrefix; ++e) within_rows_[e * words + word] |= bit;
    for (int e = 0; e < Row::kPrefix; ++e) {
      if (e >= row.prefix_length || row.prefix[e] == All()) {
        any_tag[e * words + word] |= bit;
        continue;
      }
      for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = row.prefix[e][w]; bits != 0; bits &= bits - 1)
          element_rows_[(static_cast<std::size_t>(e) * 256 + w * 64 + std::countr_zero(bits)) * words +
                        word] |= bit;
    }
    for (int e = 0; e < Row::kPrefix; ++e) {
      if (row.string_prefix[e] == All()) {
        any_byte[e * words + word] |= bit;
      } else {
        for (int w = 0; w < 4; ++w)
          for (std::uint64_t bits = row.string_prefix[e][w]; bits != 0; bits &= bits - 1)
            string_rows_[e][(w * 64 + std::countr_zero(bits)) * words + word] |= bit;
      }
      if (!row.text_at[e]) continue;
      const TextLead lead = row.LeadAt(e);
      text_rows_[e][word] |= bit;
      for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = lead.own[w]; bits != 0; bits &= bits - 1)
          own_lead_rows_[e][(w * 64 + std::countr_zero(bits)) * words + word] |= bit;
      base_lead_rows_[e][lead.lead * words + word] |= bit;
    }
  }
  for (int e = 0; e < Row::kPrefix; ++e)
    for (int tag = 0; tag < 256; ++tag)
      for (std::size_t k = 0; k < words; ++k) {
        element_rows_[(static_cast<std::size_t>(e) * 256 + tag) * words + k] |= any_tag[e * words + k];
        if (reads_string(e)) string_rows_[e][tag * words + k] |= any_byte[e * words + k];
        if (reads_text(e)) own_lead_rows_[e][tag * words + k] |= ~text_rows_[e][k];
      }
  without_action_before_.assign(rows_.size() + 1, 0);
  for (std::size_t r = 0; r < rows_.size(); ++r)
    without_action_before_[r + 1] = without_action_before_[r] + (!typed_ && rows_[r].action == 0 ? 1 : 0);
  unneeding_rows_.assign(words, 0);
  word_tag_rows_.assign(256 * words, 0);
  string_tag_rows_.assign(256 * words, 0);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const Row& row = rows_[r];
    const std::uint64_t bit = std::uint64_t{1} << (r & 63);
    const std::size_t word = r >> 6;
    if (row.need == Row::Need::kNone) {
      unneeding_rows_[word] |= bit;
      continue;
    }
    std::vector<std::uint64_t>& by_tag = row.need == Row::Need::kWordTag ? word_tag_rows_ : string_tag_rows_;
    for (int w = 0; w < 4; ++w)
      for (std::uint64_t bits = row.needed[w]; bits != 0; bits &= bits - 1)
        by_tag[(w * 64 + std::countr_zero(bits)) * words + word] |= bit;
  }
}

const CompiledRuleTable& CompiledRuleTable::Of(const PATTERN_RULE* rows) { return Cached(rows); }
const CompiledRuleTable& CompiledRuleTable::Of(const TYPED_PATTERN* rows) { return Cached(rows); }

namespace qx::pass {

void StartIndex::Build(const CParser& parser, const RuleScan& scan, const CompiledRuleTable& table) {
  const short count = scan.segments ? parser.count2 : parser.count;
  in_word* const* words = scan.segments ? parser.words2 : parser.words;
  count_ = count;
  regroupings_ = parser.regroupings;
  first_ = std::max<int>(scan.first_start, 0);
  // Entries from the bound on are never starts, only later entries of a
  // match.
  const int entries = std::max(0, std::min<int>(count, kParserWordSlots));
  bound_ = std::max(first_, std::min<int>(entries, count + scan.bound_from_count));
  end_ = std::max(first_, entries);
  may_hold_null_ = false;
  for (int j = first_; j < end_; ++j) {
    at_word_[j] = words[j];
    read_[j] = words[j] != nullptr ? words[j]->tag : -1;
    may_hold_null_ = may_hold_null_ || words[j] == nullptr;
  }
  ReadString(scan.segments ? parser.tags2 : parser.tags);
  row_words_ = static_cast<std::size_t>(table.row_words());
  // Only the starts from first_ on are written and read.
  const std::size_t starts = static_cast<std::size_t>(bound_);
  if (at_.size() < row_words_ * starts) at_.resize(row_words_ * starts);
  for (int j = first_; j < bound_; ++j) IndexStart(words, table, j);
  Summarize(table);
}

void StartIndex::IndexStart(in_word* const* words, const CompiledRuleTable& table, int j) {
  constexpr int kPrefix = CompiledRuleTable::Row::kPrefix;
  const std::size_t starts = static_cast<std::size_t>(bound_);
  std::uint64_t* column = &at_[static_cast<std::size_t>(j)];
  if (read_[j] < 0) {
    for (std::size_t k = 0; k < row_words_; ++k) column[k * starts] = 0;
    return;
  }
  // For each element of the prefix: the rows for the entry's tag, and where
  // rows read them, for the tag string's byte there and for the tested
  // word's first bytes (own or base form); every row where no row reads
  // them. Where the entries end, the rows whose prefix ends before.
  const std::uint64_t* tagged[kPrefix];
  const std::uint64_t* taking[kPrefix];
  const std::uint64_t* led[kPrefix];
  const std::uint64_t* based[kPrefix];
  for (int e = 0; e < kPrefix; ++e) {
    const int at = j + e;
    taking[e] = led[e] = table.AllRows();
    based[e] = table.NoRows();
    if (at >= end_ || read_[at] < 0) {
      tagged[e] = table.RowsWithin(e);
      continue;
    }
    tagged[e] = table.RowsTaking(e, static_cast<unsigned char>(read_[at]));
    if (table.reads_string(e))
      taking[e] = table.RowsTakingString(e, static_cast<unsigned char>(read_string_[at]));
    if (table.reads_text(e)) {
      const in_word* tested = TestedWord(words[at]);
      led[e] = table.RowsLedBy(e, static_cast<unsigned char>(tested->text[0]));
      if (tested->text2 != nullptr)
        based[e] = table.RowsLedExactlyBy(e, static_cast<unsigned char>(tested->text2[0]));
    }
  }
  for (std::size_t k = 0; k < row_words_; ++k) {
    std::uint64_t rows = ~std::uint64_t{0};
    for (int e = 0; e < kPrefix; ++e) rows &= tagged[e][k] & taking[e][k] & (led[e][k] | based[e][k]);
    column[k * starts] = rows;
  }
}

void StartIndex::Summarize(const CompiledRuleTable& table) {
  const std::size_t starts = static_cast<std::size_t>(bound_);
  any_row_.assign(row_words_, 0);
  for (std::size_t k = 0; k < row_words_; ++k) {
    const std::uint64_t* rows = &at_[k * starts];
    std::uint64_t any = 0;
    for (int j = first_; j < bound_; ++j) any |= rows[j];
    any_row_[k] = any;
  }
  // Rows whose needed tag stands nowhere from the first start on are passed
  // over.
  word_tags_ = WordTags();
  allowed_.assign(table.RowsNeedingNothing(), table.RowsNeedingNothing() + row_words_);
  for (int w = 0; w < 4; ++w) {
    for (std::uint64_t bits = word_tags_[w]; bits != 0; bits &= bits - 1) {
      const std::uint64_t* rows =
          table.RowsNeedingWordTag(static_cast<unsigned char>(w * 64 + std::countr_zero(bits)));
      for (std::size_t k = 0; k < row_words_; ++k) allowed_[k] |= rows[k];
    }
    for (std::uint64_t bits = string_tags_[w]; bits != 0; bits &= bits - 1) {
      const std::uint64_t* rows =
          table.RowsNeedingStringTag(static_cast<unsigned char>(w * 64 + std::countr_zero(bits)));
      for (std::size_t k = 0; k < row_words_; ++k) allowed_[k] |= rows[k];
    }
  }
  for (std::size_t k = 0; k < row_words_; ++k) any_row_[k] &= allowed_[k];
}

void StartIndex::Refresh(const CParser& parser, const RuleScan& scan, const CompiledRuleTable& table) {
  const short count = scan.segments ? parser.count2 : parser.count;
  if (count != count_ || parser.regroupings != regroupings_) {
    Build(parser, scan, table);
    return;
  }
  in_word* const* words = scan.segments ? parser.words2 : parser.words;
  // Most matches leave the array as it was read.
  if (Unchanged(words, scan.segments ? parser.tags2 : parser.tags)) return;
  // The entries whose word's own tag, or whose byte of the tag string
  // (where gaps read it), changed, while the same words stand. After more
  // than a few, or where another word stands, the whole index is built
  // again.
  constexpr int kFewChanges = 8;
  Entries changed{};
  int n = 0;
  for (int j = FirstChange(words, first_); j < end_; j = FirstChange(words, j + 1)) {
    if (j < 0 || ++n > kFewChanges) {
      Build(parser, scan, table);
      return;
    }
    changed[j >> 6] |= std::uint64_t{1} << (j & 63);
    read_[j] = at_word_[j]->tag;
  }
  const char* tags = scan.segments ? parser.tags2 : parser.tags;
  const bool string_stands = StringStands(tags);
  if (n == 0 && string_stands) return;
  const TagBits string_tags = string_tags_;
  if (!string_stands) {
    ReadString(tags, table.reads_any_string() ? &changed : nullptr);
    n = 0;
    for (std::uint64_t bits : changed) n += std::popcount(bits);
    if (n > kFewChanges) {
      Build(parser, scan, table);
      return;
    }
  }
  // Only the starts that read a changed entry are indexed again. While the
  // same tags stand in the sentence, their rows are added to the rows that
  // can match (rows that could match only there before may stay among them;
  // their scan finds no start); else the rows are summed again.
  constexpr int kPrefix = CompiledRuleTable::Row::kPrefix;
  Entries again{};
  for (int k = 0; k < static_cast<int>(changed.size()); ++k)
    for (std::uint64_t bits = changed[k]; bits != 0; bits &= bits - 1) {
      const int at = k * 64 + std::countr_zero(bits);
      for (int j = std::max(first_, at - kPrefix + 1); j <= at && j < bound_; ++j)
        again[j >> 6] |= std::uint64_t{1} << (j & 63);
    }
  const bool same_tags = string_tags == string_tags_ && WordTags() == word_tags_;
  const std::size_t starts = static_cast<std::size_t>(bound_);
  for (int k = 0; k < static_cast<int>(again.size()); ++k)
    for (std::uint64_t bits = again[k]; bits != 0; bits &= bits - 1) {
      const int j = k * 64 + std::countr_zero(bits);
      IndexStart(words, table, j);
      if (same_tags)
        for (std::size_t r = 0; r < row_words_; ++r)
          any_row_[r] |= at_[r * starts + static_cast<std::size_t>(j)] & allowed_[r];
    }
  if (!same_tags) Summarize(table);
}

bool StartIndex::Unchanged(in_word* const* words, const char* tags) const {
  if (may_hold_null_) return false;
  const auto n = static_cast<std::size_t>(end_ - first_);
  if (std::memcmp(words + first_, at_word_.data() + first_, n * sizeof words[0]) != 0) return false;
  // The same words stand, so each is alive and its tag can be read; four at
  // a time, the loads of one independent of the others'.
  unsigned differ[4] = {};
  int j = first_;
  for (; j + 4 <= end_; j += 4)
    for (int k = 0; k < 4; ++k)
      differ[k] |= static_cast<unsigned>(words[j + k]->tag) ^ static_cast<unsigned>(read_[j + k]);
  for (; j < end_; ++j) differ[0] |= static_cast<unsigned>(words[j]->tag) ^ static_cast<unsigned>(read_[j]);
  if ((differ[0] | differ[1] | differ[2] | differ[3]) != 0) return false;
  return StringStands(tags);
}

bool StartIndex::StringStands(const char* tags) const {
  return std::memcmp(tags + first_, read_string_.data() + first_,
                     static_cast<std::size_t>(string_end_ - first_)) == 0 &&
         (string_end_ == end_ || tags[string_end_] == '\0');
}

int StartIndex::FirstChange(in_word* const* words, int j) const {
  for (; j < end_; ++j) {
    const in_word* w = at_word_[j];
    // A word read before may be gone: it is compared, never read, until
    // the same word is seen standing.
    if (words[j] != w) return -1;
    if (w != nullptr && w->tag != read_[j]) return j;
  }
  return end_;
}

StartIndex::TagBits StartIndex::WordTags() const {
  TagBits word_tags{};
  for (int j = first_; j < end_; ++j)
    if (read_[j] >= 0) Set(word_tags, static_cast<unsigned char>(read_[j]));
  return word_tags;
}

void StartIndex::ReadString(const char* tags, Entries* changed) {
  // The tag string as the gaps read it, up to its end.
  string_tags_ = {};
  string_end_ = end_;
  bool ended = false;
  for (int j = first_; j < end_; ++j) {
    if (!ended && tags[j] == '\0') {
      ended = true;
      string_end_ = j;
    }
    const char byte = ended ? '\0' : tags[j];
    if (changed != nullptr && byte != read_string_[j]) (*changed)[j >> 6] |= std::uint64_t{1} << (j & 63);
    read_string_[j] = byte;
    if (!ended) Set(string_tags_, static_cast<unsigned char>(tags[j]));
  }
}

std::size_t StartIndex::NextRow(std::size_t r) const {
  for (std::size_t k = r >> 6; k < row_words_; ++k) {
    std::uint64_t bits = any_row_[k];
    if (k == (r >> 6)) bits &= ~std::uint64_t{0} << (r & 63);
    if (bits != 0) return k * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  }
  return row_words_ * 64 + 64;
}

short ApplyGeneric(CParser& parser, const RuleScan& scan, const PassMatch& m) {
  in_word** words = scan.segments ? parser.words2 : parser.words;
  char* tags = scan.segments ? parser.tags2 : parser.tags;
  const char* replacement = m.row->ReplacementFor(parser.dicsys);
  if (!scan.in_place) {
    parser.ApplyReplacement(words, tags, m.start, m.end, m.row->pattern, replacement);
    return m.end;
  }
  if (replacement != nullptr) {
    parser.ApplyReplacement(words, tags, m.start, m.end, m.row->pattern, replacement);
    if (parser.changed) parser.RebuildWords();
  }
  return m.start;
}

}  // namespace qx::pass
