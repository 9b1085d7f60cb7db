// The pattern matcher: reads a pattern element by element against the word
// array and tag string from a start entry. Single elements test the entry's
// own tag; gaps and the search for a gap's closing element read the tag
// string; text and feature tests read the key word of a segment head.
#include <algorithm>
#include <array>
#include <cstring>

#include "kernel/charclass.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"

const char g_noun_group_tags[] = "TANOMD?#\"()'[]";

namespace qx::pattern {

namespace {

constexpr std::size_t kNounGroupTagCount = sizeof g_noun_group_tags - 1;

bool IsGapCut(char c) { return c == '`' || c == '~' || c == '<' || c == '[' || c == '!'; }

// The set's characters up to the closer, a backquote, a '!' or the end; its
// size after "_N" is expanded must stay within the limit.
const char* ReadSetChars(const char* q, char closer, SetPart* set, bool* ok) {
  const char* start = q;
  std::size_t expanded = 0;
  while (*q != '\0' && *q != closer && *q != '`' && *q != '!') {
    if (q[0] == '_' && q[1] == 'N') {
      expanded += kNounGroupTagCount;
      q += 2;
    } else {
      ++expanded;
      ++q;
    }
  }
  set->raw = {start, static_cast<std::uint16_t>(q - start)};
  if (expanded > kPatternSetLimit) *ok = false;
  return q;
}

// Up to ten alternatives, each followed by one separator byte; then the
// closer, unless the last separator was the closer itself. *closed tells
// whether a closer was read.
const char* ReadAlternatives(const char* q, char closer, SetPart* set, bool* ok, bool* closed) {
  *closed = false;
  if (*q == closer) {  // the common case: no alternatives
    *closed = true;
    return q + 1;
  }
  while (*q == '`' || *q == '!') {
    if (set->alt_count == kPatternAlternativeCount) {
      *ok = false;
      return q + std::strlen(q);
    }
    const char delimiter = *q;
    const char* end = std::strchr(q + 1, delimiter);
    if (end == nullptr) {
      *ok = false;
      return q + std::strlen(q);
    }
    Alternative& alt = set->alts[set->alt_count++];
    alt.text = {q + 1, static_cast<std::uint16_t>(end - q - 1)};
    alt.paren = delimiter == '!';
    if (alt.text.n + (alt.paren ? 1 : 0) > kPatternAlternativeLimit) *ok = false;
    q = end + 1;
    if (*q != '\0') {
      const char separator = *q++;
      if (separator == closer) {
        *closed = true;
        return q;
      }
    }
  }
  if (*q == closer) {
    *closed = true;
    ++q;
  }
  return q;
}

// The text of a text or feature element up to its closing byte.
const char* ReadQuoted(const char* p, Span* text, bool* ok) {
  const char* end = std::strchr(p + 1, *p);
  if (end == nullptr) {
    *ok = false;
    return p + std::strlen(p);
  }
  *text = {p + 1, static_cast<std::uint16_t>(end - p - 1)};
  return end + 1;
}

// Texts compare ignoring case at every try: the upper case of a byte is
// read from the kernel's table.
unsigned char Upper(unsigned char c) { return qx::OemUpperTable()[c]; }

void Add(TagSet& set, unsigned char tag) { set[tag >> 6] |= std::uint64_t{1} << (tag & 63); }

}  // namespace

TagSet SetTags(Span raw) {
  TagSet set{};
  for (std::size_t k = 0; k < raw.n; ++k) {
    if (raw.p[k] == '_' && k + 1 < raw.n && raw.p[k + 1] == 'N') {
      for (std::size_t g = 0; g < kNounGroupTagCount; ++g)
        Add(set, static_cast<unsigned char>(g_noun_group_tags[g]));
      ++k;
    } else {
      Add(set, static_cast<unsigned char>(raw.p[k]));
    }
  }
  set[0] &= ~std::uint64_t{1};
  return set;
}

TagSet SpanTags(Span raw) {
  TagSet set{};
  for (std::size_t k = 0; k < raw.n; ++k) Add(set, static_cast<unsigned char>(raw.p[k]));
  set[0] &= ~std::uint64_t{1};
  return set;
}

TextLead LeadOf(Span text) {
  const unsigned char lead = text.n != 0 ? static_cast<unsigned char>(text.p[0]) : 0;
  TextLead t{{}, lead};
  const unsigned char* upper = qx::OemUpperTable();
  for (int c = 0; c < 256; ++c)
    if (upper[c] == upper[lead]) Add(t.own, static_cast<unsigned char>(c));
  return t;
}

bool SpanHas(Span raw, unsigned char tag) {
  return tag != 0 && raw.n != 0 && std::memchr(raw.p, tag, raw.n) != nullptr;
}

bool SetHas(Span raw, unsigned char tag) {
  if (tag == 0) return false;
  for (std::size_t k = 0; k < raw.n; ++k) {
    if (raw.p[k] == '_' && k + 1 < raw.n && raw.p[k + 1] == 'N') {
      if (std::memchr(g_noun_group_tags, tag, kNounGroupTagCount) != nullptr) return true;
      ++k;
    } else if (static_cast<unsigned char>(raw.p[k]) == tag) {
      return true;
    }
  }
  return false;
}

void ReadGapEnd(const char* q, Element* e) {
  e->x = {};
  if (*q == '[' || *q == '`' || *q == '!') {
    const char opener = *q;
    const char closer = opener == '[' ? ']' : opener;
    const char* end = std::strchr(q + 1, closer);
    if (end == nullptr && opener != '[') {
      e->ok = false;
      e->next = q + std::strlen(q);
      return;
    }
    // An unclosed set runs to the pattern's end.
    if (end == nullptr) end = q + std::strlen(q);
    e->x_kind = opener == '[' ? XKind::kSet : opener == '`' ? XKind::kText : XKind::kFeature;
    e->x = {q + 1, static_cast<std::uint16_t>(end - q - 1)};
    e->next = *end != '\0' ? end + 1 : end;
    if (e->x.n + (e->x_kind == XKind::kFeature ? 1 : 0) > kPatternContentLimit) e->ok = false;
    return;
  }
  // A run of plain tags: the next token between the cut characters.
  while (*q != '\0' && IsGapCut(*q)) ++q;
  const char* start = q;
  while (*q != '\0' && !IsGapCut(*q)) ++q;
  e->x_kind = XKind::kRun;
  e->x = {start, static_cast<std::uint16_t>(q - start)};
  e->next = q;
  if (e->x.n == 0 || e->x.n > kPatternContentLimit) e->ok = false;
}

void ReadElement(const char* p, Element* e) {
  e->ok = true;
  e->set.alt_count = 0;
  e->set.any = false;
  e->set.raw = {};
  bool closed = false;
  switch (*p) {
    case '~':
      e->kind = Kind::kNegate;
      e->next = p + 1;
      return;
    case '`':
      e->kind = Kind::kText;
      e->next = ReadQuoted(p, &e->text, &e->ok);
      return;
    case '!':
      e->kind = Kind::kFeature;
      e->next = ReadQuoted(p, &e->text, &e->ok);
      return;
    case '@':
      e->kind = Kind::kGrammar;
      e->next = p + 1;
      return;
    case '[': {
      e->kind = Kind::kSet;
      const char* q = ReadSetChars(p + 1, ']', &e->set, &e->ok);
      e->set.any = e->set.raw.n == 1 && e->set.raw.p[0] == '$' && *q == ']';
      // An unclosed set is read to the pattern's end.
      e->next = ReadAlternatives(q, ']', &e->set, &e->ok, &closed);
      return;
    }
    case '<': {
      e->kind = Kind::kGap;
      const char* q = ReadSetChars(p + 1, '>', &e->set, &e->ok);
      q = ReadAlternatives(q, '>', &e->set, &e->ok, &closed);
      if (!closed) {
        e->ok = false;
        e->next = q;
        return;
      }
      ReadGapEnd(q, e);
      return;
    }
    default:
      e->kind = Kind::kTag;
      e->tag = static_cast<unsigned char>(*p);
      e->next = p + 1;
      return;
  }
}

const char* SkipElement(const char* p) {
  if (*p == '\0') return p;
  if (*p == '~') {
    ++p;
    if (*p == '\0') return p;
  }
  if (*p == '[' || *p == '`' || *p == '!') {
    Element e;
    ReadElement(p, &e);
    return e.next;
  }
  return p + 1;
}

bool WordIs(const in_word* w, Span text, bool paren) {
  const std::size_t length = text.n + (paren ? 1 : 0);
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(k < text.n ? text.p[k] : ')'); };
  const std::size_t own = strnlen(w->text, sizeof w->text);
  if (own == length) {
    std::size_t k = 0;
    while (k < length && Upper(static_cast<unsigned char>(w->text[k])) == Upper(at(k))) ++k;
    if (k == length) return true;
  }
  if (w->text2 != nullptr && std::strlen(w->text2) == length) {
    std::size_t k = 0;
    while (k < length && static_cast<unsigned char>(w->text2[k]) == at(k)) ++k;
    if (k == length) return true;
  }
  return false;
}

namespace {

// The word's translation contains the text, with a ')' after it if asked.
bool TranContains(const in_word* w, Span text, bool paren) {
  if (w->tran == nullptr) return false;
  for (const char* s = w->tran; *s != '\0'; ++s) {
    std::size_t k = 0;
    while (k < text.n && s[k] == text.p[k]) ++k;
    if (k == text.n && (!paren || s[k] == ')')) return true;
  }
  return false;
}

}  // namespace

bool TranHas(const in_word* w, Span text) { return TranContains(w, text, true); }

bool WordMatchesAny(const in_word* w, const Alternative* alts, short k) {
  for (short a = 0; a < k; ++a) {
    const Alternative& alt = alts[a];
    // A feature, or a text that holds its own ')', is looked for in the
    // translation.
    const bool feature = alt.paren || std::memchr(alt.text.p, ')', alt.text.n) != nullptr;
    if (feature && TranContains(w, alt.text, alt.paren)) return true;
    if (WordIs(w, alt.text, alt.paren)) return true;
  }
  return false;
}

}  // namespace qx::pattern

using namespace qx::pattern;

namespace {

// Any word of the gap matches one of the alternatives.
bool GapMatches(in_word** words, int first, int length, const Alternative* alts, short k) {
  for (int e = first; e < first + length; ++e) {
    if (words[e] != nullptr && WordMatchesAny(TestedWord(words[e]), alts, k)) return true;
  }
  return false;
}

// Every tag of text[0..n) passes, or one of them does.
template <typename InSet>
bool AllIn(const char* text, std::size_t n, InSet in_set) {
  for (std::size_t k = 0; k < n; ++k)
    if (!in_set(static_cast<unsigned char>(text[k]))) return false;
  return true;
}

template <typename InSet>
bool AnyIn(const char* text, std::size_t n, InSet in_set) {
  for (std::size_t k = 0; k < n; ++k)
    if (in_set(static_cast<unsigned char>(text[k]))) return true;
  return false;
}

// The first entry from i on where the gap's closing element stands, and its
// length in entries; -1 when there is none before count or the tag string's
// end. in_x tells whether a tag is in a closing set; may_be refuses words
// that cannot be a closing text, quickly. in_gap tells whether a tag may
// stand inside the gap: the search gives up (-1) at the first entry that is
// not the closing element and may not, as the gap could not pass anyway.
template <typename InSet, typename MayBe, typename InGap>
int FindGapEnd(in_word** words, const char* tags, int i, int count, XKind x_kind, Span x, InSet in_x,
               MayBe may_be, InGap in_gap, int* length) {
  *length = 1;
  switch (x_kind) {
    case XKind::kSet:
      for (int k = i; k < count && tags[k] != '\0'; ++k) {
        const auto tag = static_cast<unsigned char>(tags[k]);
        if (in_x(tag)) return k;
        if (!in_gap(tag)) return -1;
      }
      break;
    case XKind::kText:
      for (int k = i; k < count && tags[k] != '\0'; ++k) {
        if (words[k] == nullptr) return -1;
        const in_word* tested = TestedWord(words[k]);
        if (may_be(tested) && WordIs(tested, x, false)) return k;
        if (!in_gap(static_cast<unsigned char>(tags[k]))) return -1;
      }
      break;
    case XKind::kFeature:
      for (int k = i; k < count && tags[k] != '\0'; ++k) {
        if (words[k] == nullptr) return -1;
        if (TranHas(TestedWord(words[k]), x)) return k;
        if (!in_gap(static_cast<unsigned char>(tags[k]))) return -1;
      }
      break;
    case XKind::kRun:
      // The run must end by count: it can begin no later than count - x.n.
      for (int k = i; k <= count - x.n && tags[k] != '\0'; ++k) {
        if (tags[k] == x.p[0] && (x.n == 1 || std::memcmp(tags + k + 1, x.p + 1, x.n - 1) == 0)) {
          *length = x.n;
          return k;
        }
        if (!in_gap(static_cast<unsigned char>(tags[k]))) return -1;
      }
      break;
  }
  return -1;
}

// Whether a set element passes: the tag is in the set (when it has
// characters) and the word is one of the alternatives (when it has any);
// negated, neither.
template <typename Listed>
bool SetPasses(bool negate, bool has_set, bool in_set, short alt_count, Listed listed) {
  const bool is_listed = alt_count != 0 && listed();
  if (negate) return !in_set && !is_listed;
  return (!has_set || in_set) && (alt_count == 0 || is_listed);
}

// Whether a gap of `gap` entries from i passes its set and alternatives.
template <typename InSet>
bool GapPasses(in_word** w, const char* t, int i, int gap, bool negate, bool has_set, bool dollar,
               InSet in_set, const Alternative* alts, short alt_count) {
  if (gap == 0) return !negate;
  if (dollar) return true;
  bool pass = true;
  if (has_set) pass = negate ? !AnyIn(t + i, gap, in_set) : AllIn(t + i, gap, in_set);
  if (pass && alt_count != 0) pass = GapMatches(w, i, gap, alts, alt_count) != negate;
  return pass;
}

bool GrammarPasses(in_word* word, bool negate) {
  const in_word* g = TestedWord(word);
  const bool bit = qx::parser::Has(g->rgram, qx::parser::gram::kGrammarTest) ||
                   qx::parser::Has(g->egram, qx::parser::gram::kGrammarTest);
  return (word->tag == 'N' && bit) != negate;
}

}  // namespace

namespace qx::pattern {

short MatchFrom(in_word** w, const char* t, int start, int i, int count, const char* pattern) {
  bool negate = false;
  Element e;
  for (const char* p = pattern; *p != '\0'; p = e.next) {
    if (i >= count || w[i] == nullptr) return 0;
    ReadElement(p, &e);
    if (!e.ok) return 0;
    in_word* word = w[i];
    bool pass = true;
    int consumed = 1;
    switch (e.kind) {
      case Kind::kNegate:
        negate = true;
        continue;
      case Kind::kTag:
        pass = (word->tag == e.tag) != negate;
        break;
      case Kind::kSet:
        if (e.set.any) break;
        pass = SetPasses(negate, e.set.raw.n != 0, e.set.raw.n != 0 && SetHas(e.set.raw, word->tag),
                         e.set.alt_count,
                         [&] { return WordMatchesAny(TestedWord(word), e.set.alts, e.set.alt_count); });
        break;
      case Kind::kText:
        pass = WordIs(TestedWord(word), e.text, false) != negate;
        break;
      case Kind::kFeature:
        pass = TranHas(TestedWord(word), e.text) != negate;
        break;
      case Kind::kGrammar:
        pass = GrammarPasses(word, negate);
        break;
      case Kind::kGap: {
        int x_length = 1;
        const Span x = e.x;
        const int end = FindGapEnd(
            w, t, i, count, e.x_kind, x, [x](unsigned char tag) { return SpanHas(x, tag); },
            [](const in_word*) { return true; }, [](unsigned char) { return true; }, &x_length);
        if (end < 0) return 0;
        const Span raw = e.set.raw;
        pass = GapPasses(
            w, t, i, end - i, negate, raw.n != 0, raw.n != 0 && raw.p[0] == '$',
            [raw](unsigned char tag) { return SetHas(raw, tag); }, e.set.alts, e.set.alt_count);
        consumed = end - i + x_length;
        break;
      }
    }
    if (!pass) return 0;
    i += consumed;
    negate = false;
  }
  // A pattern that consumed nothing (empty, or only '~') is no match, so a
  // pass never steps back to the same start.
  if (i == start) return 0;
  return static_cast<short>(i - 1);
}

PatternProgram::PatternProgram(const char* pattern) {
  if (pattern == nullptr) return;
  const bool trailing_negate = ForEachElement(pattern, [this](const Element& e, bool negate) {
    Step step{};
    step.negate = negate;
    if (!e.ok) {
      // The matcher stops here whatever follows.
      step.op = Op::kFail;
      ops_.push_back(step);
      return false;
    }
    if (e.kind == Kind::kSet || e.kind == Kind::kGap) {
      const Span raw = e.set.raw;
      step.has_set = raw.n != 0;
      step.dollar = raw.n != 0 && raw.p[0] == '$';
      step.set = static_cast<std::uint16_t>(sets_.size());
      sets_.push_back(SetTags(raw));
      step.alt_first = static_cast<std::uint16_t>(alts_.size());
      step.alt_count = static_cast<std::uint8_t>(e.set.alt_count);
      alts_.insert(alts_.end(), e.set.alts, e.set.alts + e.set.alt_count);
    }
    switch (e.kind) {
      case Kind::kNegate:
        break;
      case Kind::kTag: {
        // Decided by the entry's tag alone: the tags that pass.
        TagSet mask{};
        mask[e.tag >> 6] |= std::uint64_t{1} << (e.tag & 63);
        if (step.negate)
          for (std::uint64_t& bits : mask) bits = ~bits;
        step.op = Op::kMask;
        step.set = static_cast<std::uint16_t>(sets_.size());
        sets_.push_back(mask);
        break;
      }
      case Kind::kSet:
        step.op = Op::kSet;
        if (step.alt_count == 0) {
          // Without alternatives the tag decides too: "[$]" and an empty
          // set pass every tag, a negated set every tag outside it.
          TagSet mask = sets_[step.set];
          if (e.set.any || !step.has_set) {
            mask.fill(~std::uint64_t{0});
          } else if (step.negate) {
            for (std::uint64_t& bits : mask) bits = ~bits;
          }
          step.op = Op::kMask;
          sets_[step.set] = mask;
        }
        break;
      case Kind::kText:
        step.op = Op::kText;
        step.text = e.text;
        step.lead = static_cast<std::uint16_t>(leads_.size());
        leads_.push_back(LeadOf(e.text));
        break;
      case Kind::kFeature:
        step.op = Op::kFeature;
        step.text = e.text;
        break;
      case Kind::kGrammar:
        step.op = Op::kGrammar;
        break;
      case Kind::kGap: {
        step.op = Op::kGap;
        step.x_kind = e.x_kind;
        step.text = e.x;
        // The tags the gap's entries may carry for its set to pass: every
        // tag when the set is not tested.
        TagSet inside;
        inside.fill(~std::uint64_t{0});
        if (step.has_set && !step.dollar) {
          inside = sets_[step.set];
          if (step.negate)
            for (std::uint64_t& bits : inside) bits = ~bits;
        }
        step.inside = static_cast<std::uint16_t>(sets_.size());
        sets_.push_back(inside);
        if (e.x_kind == XKind::kSet) {
          step.x_set = static_cast<std::uint16_t>(sets_.size());
          sets_.push_back(SpanTags(e.x));
        } else if (e.x_kind == XKind::kText) {
          step.lead = static_cast<std::uint16_t>(leads_.size());
          leads_.push_back(LeadOf(e.x));
        }
        break;
      }
    }
    ops_.push_back(step);
    return true;
  });
  // A trailing '~' still needs a word where it stands.
  if (trailing_negate) {
    Step check{};
    check.op = Op::kCheck;
    ops_.push_back(check);
  }
}

short PatternProgram::Match(in_word** w, const char* t, int start, int i, int count, std::size_t from) const {
  const Step* const last = ops_.data() + ops_.size();
  for (const Step* s = ops_.data() + std::min(from, ops_.size()); s != last; ++s) {
    if (i >= count || w[i] == nullptr) return 0;
    in_word* word = w[i];
    bool pass = true;
    int consumed = 1;
    switch (s->op) {
      case Op::kMask:
        pass = TagSetHas(sets_[s->set], word->tag);
        break;
      case Op::kCheck:
        consumed = 0;
        break;
      case Op::kFail:
        return 0;
      case Op::kSet:
        pass = SetPasses(s->negate, s->has_set, TagSetHas(sets_[s->set], word->tag), s->alt_count, [&] {
          return WordMatchesAny(TestedWord(word), &alts_[s->alt_first], s->alt_count);
        });
        break;
      case Op::kText: {
        const in_word* tested = TestedWord(word);
        pass = (LeadMayMatch(leads_[s->lead], tested) && WordIs(tested, s->text, false)) != s->negate;
        break;
      }
      case Op::kFeature:
        pass = TranHas(TestedWord(word), s->text) != s->negate;
        break;
      case Op::kGrammar:
        pass = GrammarPasses(word, s->negate);
        break;
      case Op::kGap: {
        int x_length = 1;
        const TagSet* x_set = s->x_kind == XKind::kSet ? &sets_[s->x_set] : nullptr;
        const TagSet& inside = sets_[s->inside];
        const int end = FindGapEnd(
            w, t, i, count, s->x_kind, s->text, [x_set](unsigned char tag) { return TagSetHas(*x_set, tag); },
            [&](const in_word* tested) { return LeadMayMatch(leads_[s->lead], tested); },
            [&inside](unsigned char tag) { return TagSetHas(inside, tag); }, &x_length);
        if (end < 0) return 0;
        // The search stopped at every entry outside the set: only the
        // alternatives are left to test.
        pass = GapPasses(
            w, t, i, end - i, s->negate, false, s->dollar, [](unsigned char) { return true; },
            s->alt_count != 0 ? &alts_[s->alt_first] : nullptr, s->alt_count);
        consumed = end - i + x_length;
        break;
      }
    }
    if (!pass) return 0;
    i += consumed;
  }
  if (i == start) return 0;
  return static_cast<short>(i - 1);
}

}  // namespace qx::pattern

short CParser::MatchPattern(in_word** w, char* t, short start, short entry_count, const char* pattern) {
  if (w == nullptr || t == nullptr || pattern == nullptr || start < 0) return 0;
  return MatchFrom(w, t, start, start, entry_count, pattern);
}

short CParser::MatchPrimary(short start, const char* pattern) {
  return MatchPattern(words, tags, start, count, pattern);
}

short CParser::MatchSecondary(short start, const char* pattern) {
  return MatchPattern(words2, tags2, start, count2, pattern);
}

short CParser::IsWordText(in_word* word, const char* text) {
  if (word == nullptr || text == nullptr) return 0;
  const std::size_t n = std::strlen(text);
  if (n > UINT16_MAX) return 0;
  return WordIs(word, {text, static_cast<std::uint16_t>(n)}, false) ? 1 : 0;
}

short CParser::AllInSet(const char* set, const char* text) {
  if (text == nullptr) return 1;
  const std::size_t n = set != nullptr ? std::strlen(set) : 0;
  for (const char* c = text; *c != '\0'; ++c)
    if (n == 0 || std::memchr(set, *c, n) == nullptr) return 0;
  return 1;
}

short CParser::AnyInSet(const char* set, const char* text) {
  if (set == nullptr || text == nullptr) return 0;
  const std::size_t n = std::strlen(set);
  for (const char* c = text; *c != '\0'; ++c)
    if (std::memchr(set, *c, n) != nullptr) return 1;
  return 0;
}

namespace {

// The alternatives as the matcher holds them, from the filled array form.
short ToAlternatives(const PatternAlternatives& alts, short k, Alternative* out) {
  if (k < 0) k = 0;
  if (k > kPatternAlternativeCount) k = kPatternAlternativeCount;
  for (short a = 0; a < k; ++a) {
    const std::size_t n = strnlen(alts[a], sizeof alts[a]);
    out[a].text = {alts[a], static_cast<std::uint16_t>(n)};
    out[a].paren = false;  // a stored feature already ends with ')'
  }
  return k;
}

}  // namespace

short CParser::WordMatchesList(short entry, const PatternAlternatives& alts, short k) {
  if (entry < 0 || entry >= kParserWordSlots || words[entry] == nullptr) return 0;
  Alternative list[kPatternAlternativeCount];
  k = ToAlternatives(alts, k, list);
  return WordMatchesAny(TestedWord(words[entry]), list, k) ? 1 : 0;
}

short CParser::GapMatchesList(short first, short length, const PatternAlternatives& alts, short k) {
  if (first < 0 || length < 0 || first + length > kParserWordSlots) return 0;
  Alternative list[kPatternAlternativeCount];
  k = ToAlternatives(alts, k, list);
  return GapMatches(words, first, length, list, k) ? 1 : 0;
}
