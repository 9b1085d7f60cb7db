// Reading of pattern elements, shared by the matcher, the replacer and the
// rule-table compiler, so that the three always agree on where an element
// ends and what it holds. Nothing is copied: an element refers to its bytes
// in the pattern, and its sizes are checked against the element limits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kernel/word.h"
#include "translation/parser/parser.h"

namespace qx::pattern {

// A stretch of pattern bytes. Trivial, so that an element costs nothing to
// set up: the matcher reads one per element at every try.
struct Span {
  const char* p;
  std::uint16_t n;
};

// One alternative of a set or gap: a text, or a feature whose stored form
// has a ')' appended.
struct Alternative {
  Span text;
  bool paren;
};

enum class Kind : std::uint8_t {
  kNegate,   // '~'
  kTag,      // any other character
  kSet,      // '[' set alternatives ']'
  kText,     // backquoted text
  kFeature,  // '!' feature '!'
  kGrammar,  // '@'
  kGap,      // '<' set alternatives '>' X
};

// The closing element X of a gap.
enum class XKind : std::uint8_t { kSet, kText, kFeature, kRun };

struct SetPart {
  Span raw;                                    // the set's characters as written ("_N" not expanded)
  bool any;                                    // exactly "[$]"
  Alternative alts[kPatternAlternativeCount];  // the first alt_count are read
  short alt_count;
};

// Filled by ReadElement; only the fields of its kind are meaningful.
struct Element {
  Kind kind;
  // False for an element that can never match: unclosed where closing is
  // required, or beyond one of the element limits.
  bool ok;
  const char* next;   // the pattern position after the element
  unsigned char tag;  // kTag
  Span text;          // kText, kFeature (feature without ')')
  SetPart set;        // kSet, and the set of a kGap
  XKind x_kind;       // kGap
  Span x;             // kGap: X's content or run
};

// A set of tag bytes, one bit per byte value.
using TagSet = std::array<std::uint64_t, 4>;

inline bool TagSetHas(const TagSet& set, unsigned char tag) { return (set[tag >> 6] >> (tag & 63)) & 1u; }

// The tags a set holds as SetHas tests it ("_N" expanded), and as SpanHas
// tests it. NUL is in neither.
TagSet SetTags(Span raw);
TagSet SpanTags(Span raw);

// A quick necessary test for WordIs with a text that begins with lead: the
// bytes whose upper case is lead's (a word's own text must begin with one of
// them), and lead itself (for the base form, compared exactly).
struct TextLead {
  TagSet own;
  unsigned char lead;
};
TextLead LeadOf(Span text);
// Whether the word can pass WordIs with the text whose lead this is.
inline bool LeadMayMatch(const TextLead& t, const in_word* w) {
  return TagSetHas(t.own, static_cast<unsigned char>(w->text[0])) ||
         (w->text2 != nullptr && static_cast<unsigned char>(w->text2[0]) == t.lead);
}

// A pattern read once into its elements, for the rule tables whose patterns
// are tried at every start of every sentence. It matches exactly as
// MatchFrom reads the same text: every element is read by ReadElement, sets
// become bit sets (with "_N" expanded where the matcher expands it), a run of
// '~' is folded into the element it negates, and an element that can never
// match ends the program. The pattern text must outlive the program: texts
// and alternatives are still read from it.
class PatternProgram {
 public:
  PatternProgram() = default;
  explicit PatternProgram(const char* pattern);

  // MatchFrom's result for the pattern from element `from` on (0 for the
  // whole pattern): entries start..i-1 have passed the elements before it.
  short Match(in_word** w, const char* t, int start, int i, int count, std::size_t from = 0) const;
  // The number of elements, a trailing '~' or an element that never matches
  // counting as one.
  std::size_t size() const { return ops_.size(); }

 private:
  enum class Op : std::uint8_t {
    kMask,   // a tag, or a set without alternatives: sets_[set] holds the tags that pass
    kCheck,  // a trailing '~': needs a word at the entry, takes none
    kFail,   // an element that can never match
    kSet,    // a set with alternatives
    kText,
    kFeature,
    kGrammar,
    kGap,
  };
  struct Step {
    Op op;
    bool negate;
    bool has_set;  // kSet, kGap: the set has characters
    bool dollar;   // kGap: the set begins with '$' (its characters are not tested)
    XKind x_kind;  // kGap
    std::uint8_t alt_count;
    std::uint16_t alt_first;  // into alts_
    std::uint16_t set;        // into sets_: kMask, kSet, kGap
    std::uint16_t x_set;      // into sets_: kGap closed by a set
    std::uint16_t inside;     // into sets_: kGap, the tags its entries may carry
    std::uint16_t lead;       // into leads_: kText, kGap closed by a text
    Span text;                // kText, kFeature; kGap: X's content or run
  };

  std::vector<Step> ops_;
  std::vector<TagSet> sets_;
  std::vector<TextLead> leads_;
  std::vector<Alternative> alts_;
};

// Matches the pattern from entry i on for a match that began at start (the
// entries start..i-1 already passed the elements before the pattern).
short MatchFrom(in_word** w, const char* t, int start, int i, int count, const char* pattern);

// Reads the element at p (*p must not be NUL).
void ReadElement(const char* p, Element* e);

// Reads the pattern's elements in turn, each run of '~' folded into the
// element it negates, and calls each(element, negated) while it returns
// true. Returns whether the pattern ends in a '~' with no element after it.
template <typename Each>
bool ForEachElement(const char* pattern, Each&& each) {
  bool negate = false;
  Element e;
  for (const char* p = pattern; *p != '\0'; p = e.next) {
    ReadElement(p, &e);
    if (e.kind == Kind::kNegate) {
      negate = true;
      continue;
    }
    if (!each(static_cast<const Element&>(e), negate)) return false;
    negate = false;
  }
  return negate;
}
// Reads the closing element X of a gap at p (right after the gap's '>').
void ReadGapEnd(const char* p, Element* e);
// The pattern position after the element at p, as the replacer steps over
// patterns: a '~' with its element, a whole set, text or feature, or one
// character.
const char* SkipElement(const char* p);

// Membership of a tag in a set written in a pattern, with "_N" standing for
// the noun group tags. Bytes compare unsigned; NUL is in no set.
bool SetHas(Span raw, unsigned char tag);
// The same without "_N" expansion (a gap's closing set).
bool SpanHas(Span raw, unsigned char tag);

// The word that text, feature and grammar tests read: the key word of a
// segment head, else the word itself.
inline in_word* TestedWord(in_word* w) { return w->key_word != nullptr ? w->key_word : w; }

// The word's text equals the text (with an optional ')' after it) ignoring
// case, or its base form equals it exactly.
bool WordIs(const in_word* w, Span text, bool paren);
// The word's translation contains the text followed by ')'.
bool TranHas(const in_word* w, Span text);
// The word matches one of the alternatives.
bool WordMatchesAny(const in_word* w, const Alternative* alts, short k);

}  // namespace qx::pattern
