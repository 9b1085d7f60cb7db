// The interpreter of the concept table: compiles each row's condition once
// and evaluates every row for an asked word.
#include <cstring>
#include <string_view>

#include "rules/driver/class_bits.h"
#include "rules/driver/word_text.h"
#include "rules/meaning/concept_table.h"
#include "translation/parser/action_kit.h"

namespace qx::concepts {
namespace {

using Item = ConditionItem;

// Maps the name written before ':' in a condition item to the kind of test it makes.
struct Prefix {
  std::string_view name;
  Item::Kind kind;
};

// Names are compared whole against the text between an optional '!' and the ':', so "t" and "pt"
// never clash; "pt:x" gives kPrevTag.
constexpr Prefix kPrefixes[] = {
    {"w", Item::kWord},      {"e", Item::kEnding},    {"b", Item::kBit},      {"f", Item::kField},
    {"t", Item::kTag},       {"pt", Item::kPrevTag},  {"num", Item::kNumber}, {"per", Item::kPerson},
    {"ten", Item::kTense},   {"rf", Item::kRuleFlag}, {"tr", Item::kTranHas}, {"nt", Item::kNextTag},
    {"nw", Item::kNextWord}, {"nb", Item::kNextBit},
};

// Only A to Z change; every other byte, high bytes included, passes through unchanged.
unsigned char FoldCase(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// These kinds take exactly one byte as their argument, which may even be ',' or ';'.
bool IsCharKind(Item::Kind k) {
  return k == Item::kTag || k == Item::kPrevTag || k == Item::kTranHas || k == Item::kNextTag;
}
// These kinds take everything up to the next ',' or ';'.
bool IsTextKind(Item::Kind k) { return k == Item::kWord || k == Item::kEnding || k == Item::kNextWord; }

// Reads an unsigned number at p; false when there is none or it exceeds 255.
bool ReadNumber(std::string_view s, size_t* p, uint8_t* out) {
  size_t start = *p;
  unsigned v = 0;
  // Leading zeros are accepted; for "256" the check fails on the third digit, and for "12."
  // reading stops at the '.'.
  while (*p < s.size() && s[*p] >= '0' && s[*p] <= '9') {
    v = v * 10 + static_cast<unsigned>(s[*p] - '0');
    if (v > 255) return false;
    ++*p;
  }
  *out = static_cast<uint8_t>(v);
  // With no digits at p this returns false, although out is already set to 0.
  return *p > start;
}

bool Expect(std::string_view s, size_t* p, char c) {
  if (*p >= s.size() || s[*p] != c) return false;
  ++*p;
  return true;
}

// Reads the argument of one item of a known kind at p.
bool ReadArgument(std::string_view s, size_t* p, Item* item) {
  if (IsCharKind(item->kind)) {
    if (*p >= s.size()) return false;
    item->value = static_cast<unsigned char>(s[(*p)++]);
    return true;
  }
  if (IsTextKind(item->kind)) {
    size_t end = s.find_first_of(",;", *p);
    if (end == std::string_view::npos) end = s.size();
    // An empty text argument, as in "w:,", fails.
    if (end == *p) return false;
    item->text.assign(s.substr(*p, end - *p));
    // Endings keep their case because TextEndsWith compares case-sensitively; whole words are
    // folded so that they compare equal to Folded's text.
    if (item->kind != Item::kEnding) {
      for (char& c : item->text) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    }
    *p = end;
    return true;
  }
  switch (item->kind) {
    case Item::kBit:
    case Item::kNextBit:
      // For both bit kinds a must be below 11 and b below 32; fields allow b only below 31 and a
      // value below 4.
      return ReadNumber(s, p, &item->a) && Expect(s, p, '.') && ReadNumber(s, p, &item->b) && item->a < 11 &&
             item->b < 32;
    case Item::kField:
      return ReadNumber(s, p, &item->a) && Expect(s, p, '.') && ReadNumber(s, p, &item->b) &&
             Expect(s, p, '=') && ReadNumber(s, p, &item->value) && item->a < 11 && item->b < 31 &&
             item->value < 4;
    case Item::kRuleFlag:
      // a runs from 1 to 32 because ItemHolds reads rule_flags[a - 1].
      return ReadNumber(s, p, &item->a) && Expect(s, p, '=') && ReadNumber(s, p, &item->value) &&
             item->a >= 1 && item->a <= 32;
    default:
      // kNumber, kPerson and kTense take a plain number from 0 to 255.
      return ReadNumber(s, p, &item->value);
  }
}

// A word's text with its ASCII capitals made small, for the whole-word tests
// (the table's whole words are small letters).
std::string Folded(const in_word& w) {
  // strnlen keeps the copy inside the field when the text has no NUL.
  std::string out(w.text, strnlen(w.text, sizeof w.text));
  for (char& c : out) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
  return out;
}

// What one evaluation reads: the word, its follower and their folded texts,
// folded once for all rows.
struct Subject {
  const in_word& word;
  const in_word* next;
  std::string text;
  std::string next_text;
  // Both texts are folded once per Subject, so ConceptLinesFor folds them only once for all rows.
  Subject(const in_word& w, const in_word* n) : word(w), next(n), text(Folded(w)) {
    if (n != nullptr) next_text = Folded(*n);
  }
};

bool Bit(const in_word& w, uint8_t n, uint8_t k) { return rules::Has(w.egram, rules::ClassBit{n, k}); }

bool ItemHolds(const Item& item, const Subject& subject) {
  const in_word& w = subject.word;
  const in_word* next = subject.next;
  bool on_next = item.kind == Item::kNextTag || item.kind == Item::kNextWord || item.kind == Item::kNextBit;
  // This returns before the negation below, so a negated test on the follower is also false when
  // there is no follower.
  if (on_next && next == nullptr) return false;  // no following record: the test is false either way
  bool r = false;
  switch (item.kind) {
    case Item::kWord:
      r = subject.text == item.text;
      break;
    case Item::kEnding:
      r = rules::TextEndsWith(&w, item.text.c_str());
      break;
    case Item::kBit:
      r = Bit(w, item.a, item.b);
      break;
    case Item::kField:
      r = rules::FieldValue(w.egram, rules::ClassField{item.a, item.b}) == item.value;
      break;
    case Item::kTag:
      r = w.tag == item.value;
      break;
    case Item::kPrevTag:
      r = w.prev_tag == item.value;
      break;
    case Item::kNumber:
      r = w.number == item.value;
      break;
    case Item::kPerson:
      r = w.person == item.value;
      break;
    case Item::kTense:
      r = w.tense == item.value;
      break;
    case Item::kRuleFlag:
      r = w.rule_flags[item.a - 1] == item.value;
      break;
    case Item::kTranHas:
      r = kit::TranHas(&w, static_cast<char>(item.value));
      break;
    case Item::kNextTag:
      r = next->tag == item.value;
      break;
    case Item::kNextWord:
      r = subject.next_text == item.text;
      break;
    case Item::kNextBit:
      r = Bit(*next, item.a, item.b);
      break;
  }
  // negate flips the result, so "!t:x" holds when the tag differs from 'x'.
  return r != item.negate;
}

// The table's conditions, compiled on first use. A row whose condition does
// not compile never holds (the table's test proves there is none).
const std::vector<Condition>& CompiledRows() {
  // Built on first use; the indices are the same as those of ConceptRows, which ConceptLinesFor
  // relies on.
  static const std::vector<Condition> compiled = [] {
    std::vector<Condition> out;
    auto rows = ConceptRows();
    out.resize(rows.size());
    std::string error;
    for (size_t i = 0; i < rows.size(); ++i) {
      // A row that fails to compile gets one empty clause, in which Holds finds no item that
      // holds, so the row never matches.
      if (!CompileCondition(rows[i].condition, &out[i], &error)) out[i].clauses.assign(1, {});
    }
    return out;
  }();
  return compiled;
}

}  // namespace

// Items are [!]name:argument, or a bare argument that reuses the previous item's kind and
// negation; ',' joins items into a clause, which holds when any of its items holds, and ';' starts
// a new clause, all of which must hold. For example, "w:cat,dog;!t:N" becomes the clauses {word
// cat, word dog} and {tag not 'N'}.
bool CompileCondition(const char* text, Condition* out, std::string* error) {
  out->clauses.clear();
  std::string_view s = text == nullptr ? std::string_view() : std::string_view(text);
  size_t p = 0;
  Item last{Item::kWord, false, 0, 0, 0, {}};
  bool have_last = false;
  auto fail = [&](const char* what) {
    if (error != nullptr)
      *error = std::string(what) + " at " + std::to_string(p) + " in \"" + std::string(s) + "\"";
    out->clauses.clear();
    return false;
  };
  // A NULL text is read as empty and fails here.
  if (s.empty()) return fail("empty condition");
  out->clauses.emplace_back();
  while (true) {
    Item item{Item::kWord, false, 0, 0, 0, {}};
    size_t stop = s.find_first_of(",;", p);
    size_t colon = s.find(':', p);
    bool negated = p < s.size() && s[p] == '!';
    // A colon counts only when it lies before the next separator, so in "w:a,b;t:x" the item "b"
    // reuses the word test while "t:x" starts a new one.
    bool prefixed = colon != std::string_view::npos && (stop == std::string_view::npos || colon < stop ||
                                                        // a one-character argument may be ',' or ';'
                                                        colon + 1 == stop);
    if (prefixed) {
      size_t name_at = p + (negated ? 1 : 0);
      std::string_view name = s.substr(name_at, colon - name_at);
      bool known = false;
      // There is no break, but because the names are distinct at most one of them matches.
      for (const auto& prefix : kPrefixes) {
        if (prefix.name == name) {
          item.kind = prefix.kind;
          known = true;
        }
      }
      if (!known) return fail("unknown test");
      item.negate = negated;
      p = colon + 1;
    } else {
      if (!have_last) return fail("item without a test");
      item.kind = last.kind;
      item.negate = last.negate;
    }
    if (!ReadArgument(s, &p, &item)) return fail("bad argument");
    last = item;
    have_last = true;
    out->clauses.back().push_back(std::move(item));
    if (p == s.size()) break;
    // After a text argument p sits on a separator; after a number it may sit on any other byte,
    // which the check below rejects.
    char sep = s[p++];
    if (sep == ';') {
      out->clauses.emplace_back();
    } else if (sep != ',') {
      return fail("expected ',' or ';'");
    }
    // A trailing separator, as in "w:a;", is rejected rather than leaving an empty clause.
    if (p == s.size()) return fail("condition ends with a separator");
  }
  return true;
}

namespace {

// A clause with no items never holds, so the condition fails; a condition with no clauses at all
// holds.
bool Holds(const Condition& condition, const Subject& subject) {
  for (const auto& clause : condition.clauses) {
    bool any = false;
    for (const auto& item : clause) {
      if (ItemHolds(item, subject)) {
        any = true;
        break;
      }
    }
    if (!any) return false;
  }
  return true;
}

}  // namespace

bool ConditionHolds(const Condition& condition, const in_word& word, const in_word* next) {
  return Holds(condition, Subject(word, next));
}

std::vector<ConceptLine> ConceptLinesFor(const in_word& word, const in_word* next) {
  std::vector<ConceptLine> lines;
  const auto& compiled = CompiledRows();
  auto rows = ConceptRows();
  auto entries = ConceptEntries();
  const Subject subject(word, next);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!Holds(compiled[i], subject)) continue;
    const ConceptRow& row = rows[i];
    // A pause-only row has no text, and any other row's entry indexes ConceptEntries.
    const char* text = row.entry == kPauseOnly ? nullptr : entries[static_cast<size_t>(row.entry)].text;
    // Lines come out in table order and carry the index of their row.
    lines.push_back({static_cast<int>(i), row.pause_ms, text, row.format});
  }
  return lines;
}

std::string FormatConceptLine(const ConceptLine& line, const in_word& word, const in_word* next) {
  // A pause-only line formats to an empty string.
  if (line.text == nullptr) return {};
  if (line.format == LineFormat::kArtificialIntelligence) {
    // This format prints only the follower's text, if there is one, not the asked word.
    std::string out = "Artificial Intelligence ";
    if (next != nullptr) out.append(next->text, strnlen(next->text, sizeof next->text));
    return out + ".\n";
  }
  // For the word "cat" with kTwoBlanks this gives "\cat\=>  " and then the text; kBlankBefore adds
  // a leading blank instead.
  std::string out = line.format == LineFormat::kBlankBefore ? " \\" : "\\";
  out.append(word.text, strnlen(word.text, sizeof word.text));
  out += line.format == LineFormat::kTwoBlanks ? "\\=>  " : "\\=> ";
  out += line.text;
  out += '\n';
  return out;
}

}  // namespace qx::concepts
