#include "translation/parser/english_subject.h"

#include <array>
#include <cstring>
#include <string_view>

#include "kernel/typed_text.h"
#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/class_bits.h"
#include "translation/parser/tag_sets.h"

namespace qx::parser {

namespace {

using kit::TagIn;
using kit::TagIs;
using kit::TextIn;
using kit::TextIs;
using kit::TextOf;
namespace sets = tag_sets;
namespace gram = kit::gram;

// How a quantity before "of" sets the number of the subject it heads.
enum class OfRule { kNounAfter, kSingular, kEither };

struct Quantity {
  const char* word;
  // The rule holds only after "a" or "an" ("a number of", not "the number
  // of", whose number is its own).
  bool after_a;
  OfRule rule;
};

// Quantities whose number English takes from the noun after "of" ("A
// number of users have", "A lot of people are"), or sets itself ("One of
// the dogs is"), or leaves open ("None of the dogs is/are").
constexpr std::array<Quantity, 21> kQuantities = {{
    {"number", true, OfRule::kNounAfter},    {"lot", false, OfRule::kNounAfter},
    {"lots", false, OfRule::kNounAfter},     {"plenty", false, OfRule::kNounAfter},
    {"majority", false, OfRule::kNounAfter}, {"minority", false, OfRule::kNounAfter},
    {"rest", false, OfRule::kNounAfter},     {"remainder", false, OfRule::kNounAfter},
    {"half", false, OfRule::kNounAfter},     {"percent", false, OfRule::kNounAfter},
    {"bulk", false, OfRule::kNounAfter},     {"all", false, OfRule::kNounAfter},
    {"some", false, OfRule::kNounAfter},     {"most", false, OfRule::kNounAfter},
    {"more", false, OfRule::kNounAfter},     {"one", false, OfRule::kSingular},
    {"each", false, OfRule::kSingular},      {"none", false, OfRule::kEither},
    {"any", false, OfRule::kEither},         {"either", false, OfRule::kEither},
    {"neither", false, OfRule::kEither},
}};

// The quantity a word names, also as the last word of a combination the
// finder merged ("ten percent").
const Quantity* QuantityOf(const in_word* w) {
  std::string_view text = TextOf(w);
  if (const std::size_t blank = text.find_last_of(' '); blank != std::string_view::npos)
    text.remove_prefix(blank + 1);
  for (const Quantity& q : kQuantities) {
    const std::string_view word(q.word);
    bool same = word.size() == text.size();
    for (std::size_t i = 0; same && i < word.size(); ++i)
      same = qx::text::ascii_tolower(static_cast<unsigned char>(text[i])) == word[i];
    if (same) return &q;
  }
  return nullptr;
}

constexpr EnglishSubject kNoReading{};

EnglishSubject Reading(SubjectNumber number, SubjectEvidence evidence) {
  return number == SubjectNumber::kUnknown ? kNoReading : EnglishSubject{number, evidence};
}

bool IsRelativeWord(const in_word* w) { return TextIn(w, {"that", "which", "who", "whom"}); }

bool IsFreeRelativeWord(const in_word* w) { return TextIn(w, {"what", "whatever", "whoever", "whichever"}); }

bool IsDemonstrative(const in_word* w) { return TextIn(w, {"this", "that", "these", "those"}); }

// A word the rules may have read as a noun but that may be a verb ("runs"
// in "The car which runs is red"), or one read as a verb.
bool MayBeVerb(const in_word* w) {
  return TagIn(w, sets::kVerbs) || (TagIn(w, sets::kNouns) && kit::TranHas(w, 'V'));
}

// An -ing form of a verb, whatever the rules read it as ("Reading books",
// "Swimming is fun").
bool IsIngForm(const in_word* w) {
  return w != nullptr && (TagIn(w, sets::kIngForms) || w->egram_code == 'G');
}

// A word that may head a subject: the rules read it as a noun or a pronoun,
// and so does the lexicon, or it is an -ing form or a word the lexicon does
// not hold. A question word or an adjective that the rules read as a noun
// ("How are ...", "some optional features") heads no subject.
bool IsSubjectHead(const in_word* w) {
  if (!TagIn(w, sets::kSubjectHeads)) return false;
  const unsigned char own = w->egram_code;
  return own == 0 || own == '?' || own == '#' || own == 0x89 || own == 'G' ||
         std::strchr("NnZzROSs", own) != nullptr;
}

bool EndsInS(const in_word* w) {
  const std::string_view text = qx::text::WithoutPossessive(TextOf(w));
  return !text.empty() && (text.back() == 's' || text.back() == 'S');
}

// Typed with a capital and small letters ("Motors", not "MOTORS"). The
// lookup lower-cases the first letter of a noun that is no name; the
// tokenizer's count of the token's capitals (que.did) still tells it.
bool Capitalised(const in_word* w) {
  if (w == nullptr || qx::text::TypedInCapitals(TextOf(w))) return false;
  if (kit::Upper(w)) return true;
  int capitals = 0;
  for (char c : TextOf(w)) capitals += isoemupper(static_cast<unsigned char>(c)) != 0 ? 1 : 0;
  return w->que.did > capitals;
}

// The word was typed in a plural form: the lexicon's article is a plural's
// ('n', 'z': "dogs", "men"), or the word ends in the -s of a plural after a
// base that the lookup found ("Dogs" found through "dog"). A form that the
// stem search found under another ending ("releaser" under "release") is
// none.
bool TypedAsPlural(const in_word* w) {
  if (!qx::TypedAsInflectedForm(w)) return false;
  if (w->prev_tag == 'n' || w->prev_tag == 'z' || w->egram_code == 'n' || w->egram_code == 'z') return true;
  return qx::text::EndsInPluralS(TextOf(w));
}

// The number that the lexicon's code gives a pronoun or a determiner ('S'
// or 'P'); unknown where it marks none.
SubjectNumber MarkedNumber(const in_word* w) {
  if (Has(w, classes::kSingular) && !Has(w, classes::kPlural)) return SubjectNumber::kSingular;
  if (Has(w, classes::kPlural) && !Has(w, classes::kSingular)) return SubjectNumber::kPlural;
  return SubjectNumber::kUnknown;
}

// The translation holds a plural after its marker that is the word's own
// base form ("series3series", "fish3fish"): the noun is its own plural.
bool IsOwnPlural(const in_word* w) {
  const std::string_view tran = kit::TranText(w);
  std::size_t start = 0;
  while (start < tran.size()) {
    std::size_t end = tran.find('/', start);
    if (end == std::string_view::npos) end = tran.size();
    std::string_view variant = tran.substr(start, end - start);
    if (!variant.empty() && (variant[0] == '#' || (variant[0] >= 'A' && variant[0] <= 'Z')))
      variant.remove_prefix(1);
    const std::size_t marker = variant.find('3');
    if (marker != std::string_view::npos && marker > 0) {
      const std::string_view base = variant.substr(0, marker);
      std::string_view plural = variant.substr(marker + 1);
      plural = plural.substr(0, plural.find_first_of("0123456789"));
      if (base == plural && base.find_first_of("0123456789") == std::string_view::npos) return true;
    }
    start = end + 1;
  }
  return false;
}

// What the lexicon says of a noun that English writes with either number
// of the verb: a noun without a plural ('S': "software", "sheep"), one
// that is its own plural ("series", "fish"), a group ("people", "team"),
// a noun or name marked plural ('P': "the Philippines").
bool MayTakeEitherNumber(const in_word* w) {
  return Has(w, classes::kSingular) || Has(w, gram::kSingularNoun) || Has(w, classes::kPlural) ||
         Has(w, gram::kPluralNoun) || Has(w, classes::kGroup) || IsOwnPlural(w);
}

// The word array of the sentence, read safely past its ends.
class Words {
 public:
  Words(in_word* const* words, int count) : words_(words), count_(count) {}
  in_word* at(int k) const { return k >= 0 && k < count_ ? words_[k] : nullptr; }

  // The first entry of the noun group whose last word is at `head`: the
  // group runs back over the words that may stand inside it and ends at a
  // determiner ("the", "my", "these"), which opens it. A pronoun is a group
  // of its own.
  int GroupStart(int head) const {
    int first = head;
    if (TagIn(at(head), sets::kPronouns)) return first;
    while (TagIn(at(first - 1), sets::kNounGroupWords)) {
      --first;
      if (TagIn(at(first), "TMSs")) return first;
    }
    // After a preposition, "that" or "this" opens the group, whatever the
    // rules read it as ("sections of that work").
    if (IsDemonstrative(at(first - 1)) && kit::TagIs(at(first - 2), 'P')) --first;
    return first;
  }

  // Whether a clause, and so a subject, may begin after `before`: the
  // start of the sentence, punctuation, a conjunction, a relative or
  // question word. A group after any other word (a verb, a preposition) is
  // no subject that the reading can be sure of, and other signs (a hyphen,
  // a slash, a quotation mark) stand inside noun groups ("64-bit Windows
  // builds", "the `configure' script").
  static bool BeginsClause(const in_word* before) {
    return before == nullptr || TagIn(before, sets::kClauseOpeners);
  }

  // The noun that a relative clause ending at entry `end` belongs to, or
  // -1: "The man who owns the dogs" (end: "dogs"), "The people the company
  // employs" (end: "employs").
  int Antecedent(int end) const {
    bool verb_seen = false;
    for (int j = end; j > 0; --j) {
      const in_word* w = at(j);
      if (w == nullptr || w->kind != 'W' || TagIn(w, "*,;:C")) break;
      if (IsRelativeWord(w)) return verb_seen && IsSubjectHead(at(j - 1)) ? j - 1 : -1;
      // Another subordinate word ("because", "if") opens another clause.
      if (TagIn(w, "JLQ")) break;
      if (TagIn(w, sets::kVerbs) || (j == end && MayBeVerb(w))) verb_seen = true;
    }
    // A relative clause without a relative word: a pronoun or a noun group
    // opened by a determiner, its verb, and the noun before them.
    if (!MayBeVerb(at(end))) return -1;
    const int subject = end - 1;
    int opening = subject;
    if (TagIn(at(subject), sets::kNouns)) {
      opening = GroupStart(subject);
      if (!TagIn(at(opening), "TMSs")) return -1;
    } else if (!TagIs(at(subject), 'R')) {
      return -1;
    }
    const int antecedent = opening - 1;
    return TagIn(at(antecedent), sets::kNouns) && IsSubjectHead(at(antecedent)) ? antecedent : -1;
  }

 private:
  in_word* const* words_;
  int count_;
};

// The reading of the noun group from `first` to its head at `head`.
EnglishSubject GroupReading(const Words& s, int first, int head) {
  const in_word* w = s.at(head);
  if (TagIn(w, sets::kPronouns)) {
    if (TagIs(w, 'R') && TextIs(w, "i")) return {SubjectNumber::kFirstSingular, SubjectEvidence::kPronoun};
    return Reading(MarkedNumber(w), TagIs(w, 'R') ? SubjectEvidence::kPronoun : SubjectEvidence::kMarked);
  }
  if (MayTakeEitherNumber(w)) return kNoReading;
  const in_word* opening = s.at(first);
  // A name is singular, unless it ends in s ("Wales", "the United States");
  // so is a capitalised plural after another capitalised word, a name of
  // several words ("General Motors"). So is a word typed in capitals or
  // one that the lexicon does not hold, which only its ending tells.
  if (Has(w, classes::kName) || kit::TranText(w).empty() || qx::text::TypedInCapitals(TextOf(w)))
    return EndsInS(w) ? kNoReading : EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kBareNoun};
  if (EndsInS(w) && Capitalised(w)) {
    for (int k = first; k < head; ++k)
      if (Capitalised(s.at(k)) && !TagIn(s.at(k), sets::kDeterminers) && !TagIs(s.at(k), 'M'))
        return kNoReading;
  }
  // An -ing form opening the group may be a gerund with its object
  // ("Reading books is") or an adjective ("Running shoes are").
  if (head > first && IsIngForm(opening)) return kNoReading;
  // An -ing form read as a noun: a gerund ("Swimming is fun"), but "the
  // following" may be many things.
  if (IsIngForm(w))
    return head == first ? EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kBareNoun} : kNoReading;
  if (qx::TypedAsInflectedForm(w)) {
    // An -ed form read as a noun ("the accused"), or another form the stem
    // search found.
    if (!TypedAsPlural(w)) return kNoReading;
    // An amount of money, time or distance is one sum ("Ten dollars is
    // enough", "A couple of minutes is") or many ("Ten dollars were
    // found"); so it is unless "the", "these" or a possessive makes it
    // things of their own.
    if ((Has(w, classes::kMoney) || Has(w, classes::kTime) || Has(w, classes::kMeasure)) &&
        !TagIn(opening, "TSM"))
      return kNoReading;
    return {SubjectNumber::kPlural, SubjectEvidence::kMarked};
  }
  // A noun typed in its base form: singular after "a", "the", "this", a
  // possessive ("my brother", "the user's"), alone or after adjectives.
  for (int k = first; k < head; ++k) {
    // "one dog"; after another numeral the base form is a label, not a
    // count ("the x86/64 version", "Windows 10 support").
    if (TagIn(s.at(k), sets::kNumerals))
      return TextIs(s.at(k), "one") ? EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kMarked}
                                    : kNoReading;
  }
  if (TagIn(opening, "TSs") || IsDemonstrative(opening)) {
    // "that", which its code leaves unmarked, is singular before a noun.
    const SubjectNumber marked = MarkedNumber(opening);
    if (marked != SubjectNumber::kUnknown) return {marked, SubjectEvidence::kMarked};
    return {SubjectNumber::kSingular, SubjectEvidence::kNounGroup};
  }
  bool possessive = TagIs(opening, 'M');
  for (int k = first; k < head && !possessive; ++k) possessive = qx::text::EndsInApostropheS(TextOf(s.at(k)));
  return {SubjectNumber::kSingular, possessive ? SubjectEvidence::kNounGroup : SubjectEvidence::kBareNoun};
}

// The reading of a quantity's group before "of": the group after "of"
// tells its number, or the quantity itself.
EnglishSubject QuantityReading(const Quantity& q, const EnglishSubject& after) {
  if (q.rule == OfRule::kSingular) return {SubjectNumber::kSingular, SubjectEvidence::kMarked};
  if (q.rule == OfRule::kEither) return kNoReading;
  // "Most of the community are": a noun in its base form after a quantity
  // may be many ("the majority of the team") or one ("most of the code").
  return after.number == SubjectNumber::kPlural ? after : kNoReading;
}

// The reading of the subject whose head is at `head`: the group it ends,
// read through the words before it.
EnglishSubject HeadReading(const Words& s, int head) {
  for (int step = 0; step < 64 && s.at(head) != nullptr; ++step) {
    const int first = s.GroupStart(head);
    const in_word* before = s.at(first - 1);
    const int noun_at = first - 2;
    const in_word* noun = s.at(noun_at);
    // "The car which runs is red", "Those that work are kept": the head is
    // the verb of a relative clause, and the subject the noun or pronoun
    // before it.
    if (first == head && IsRelativeWord(before) && MayBeVerb(s.at(head)) && IsSubjectHead(noun)) {
      head = noun_at;
      continue;
    }
    // "Whatever works is fine", "What he says is true": a clause whose
    // verb the head may be, with no noun before it.
    if (IsFreeRelativeWord(first == head ? before : s.at(first)) && MayBeVerb(s.at(head))) return kNoReading;
    // "The dog and the cat": two subjects ("and" may be tagged as a
    // preposition). Two nouns under one determiner ("the quality and
    // performance of the program is") may be one thing.
    if (TextIs(before, "and") && TagIn(noun, "NnZzR")) {
      const int opener_at = s.GroupStart(noun_at) - 1;
      const in_word* opener = s.at(opener_at);
      // "Packages for Debian and Ubuntu are": both belong to the group of
      // the noun before the preposition.
      if (TagIs(opener, 'P')) {
        if (!TagIn(s.at(opener_at - 1), sets::kNouns) || !IsSubjectHead(s.at(opener_at - 1)))
          return kNoReading;
        head = opener_at - 1;
        continue;
      }
      if (!Words::BeginsClause(opener) && !TextIs(opener, "both")) {
        // "and" joins two clauses: the group after it is a subject of its
        // own ("He bought apples and the dog is happy").
        return GroupReading(s, first, head);
      }
      // "Every user and every group has": each of them.
      if (TextIn(s.at(first), {"each", "every"}) || TextIn(s.at(s.GroupStart(noun_at)), {"each", "every"}))
        return {SubjectNumber::kSingular, SubjectEvidence::kMarked};
      const bool own_determiner = TagIn(s.at(first), "TMIHsS");
      const bool names = (Has(noun, classes::kName) || TagIs(noun, 'R')) &&
                         (Has(s.at(head), classes::kName) || TagIs(s.at(head), 'R'));
      return own_determiner || names ? EnglishSubject{SubjectNumber::kPlural, SubjectEvidence::kMarked}
                                     : kNoReading;
    }
    // "Either the dog or the cats are": the nearer subject tells; a bare
    // "or" ("this or that") may follow either.
    if (TextIn(before, {"or", "nor"})) {
      const int first_of_first = s.GroupStart(noun_at);
      const bool paired = TextIn(s.at(first_of_first), {"either", "neither"}) ||
                          TextIn(s.at(first_of_first - 1), {"either", "neither"});
      return paired && IsSubjectHead(noun) ? GroupReading(s, first, head) : kNoReading;
    }
    // "Properties such as Lu are": the examples after "such as" are no
    // subject of their own.
    if (TextIs(before, "as") && TextIs(noun, "such") && IsSubjectHead(s.at(noun_at - 1))) {
      head = noun_at - 1;
      continue;
    }
    // "The terms of this License": a noun after a preposition belongs to
    // the group of the noun or quantity before it.
    if (TagIs(before, 'P') && TagIn(noun, "NnZzsOI")) {
      const Quantity* q = QuantityOf(noun);
      const int noun_first = s.GroupStart(noun_at);
      if (q != nullptr && TextIs(before, "of") && (!q->after_a || TextIn(s.at(noun_first), {"a", "an"}))) {
        if (!Words::BeginsClause(s.at(noun_first - 1))) return kNoReading;
        return QuantityReading(*q, GroupReading(s, first, head));
      }
      if (!TagIn(noun, sets::kNouns) || !IsSubjectHead(noun)) return kNoReading;
      head = noun_at;
      continue;
    }
    // "Reading the books is": a gerund with its object, which a
    // determiner opens ("processing tools" is a noun with its modifier).
    if (IsIngForm(before) && Words::BeginsClause(noun) && TagIn(s.at(first), "TMSs"))
      return {SubjectNumber::kSingular, SubjectEvidence::kNounGroup};
    if (!Words::BeginsClause(before)) {
      // An object inside a relative clause ("The man who owns the dogs
      // is"), or the verb of one that the rules read as a noun ("The car I
      // drive is").
      int antecedent = s.Antecedent(first - 1);
      if (antecedent < 0 && first == head && MayBeVerb(s.at(head))) antecedent = s.Antecedent(head);
      if (antecedent < 0) return kNoReading;
      head = antecedent;
      continue;
    }
    return GroupReading(s, first, head);
  }
  return kNoReading;
}

// The last word of the noun group that begins at `first`: a head that the
// rules or the lexicon read as a noun ("explicit cache flush
// instructions", "some optional features"), or -1.
int GroupEnd(const Words& s, int first) {
  int head = -1;
  for (int k = first; s.at(k) != nullptr; ++k) {
    const in_word* w = s.at(k);
    const bool noun_by_lexicon = w->egram_code != 0 && std::strchr("NnZz", w->egram_code) != nullptr;
    if (!TagIn(w, sets::kNounGroupWords) && !noun_by_lexicon) break;
    if (IsSubjectHead(w) || noun_by_lexicon) head = k;
  }
  return head;
}

// "There is a dog", "There are 3 dogs": the subject follows the verb.
EnglishSubject ReadingAfterThere(const Words& s, int verb) {
  int first = verb + 1;
  while (TagIn(s.at(first), sets::kAdverbs) && !TextIs(s.at(first), "no")) ++first;
  // "There is no section", "There are no dogs": either.
  if (TextIs(s.at(first), "no")) return kNoReading;
  if (TagIn(s.at(first), sets::kPronouns) && !TagIn(s.at(first), "Ss")) return kNoReading;
  const int head = GroupEnd(s, first);
  if (head < 0) return kNoReading;
  // "There are a number of options", "There is a lot of work".
  const Quantity* q = QuantityOf(s.at(head));
  if (q != nullptr && TextIs(s.at(head + 1), "of") && (!q->after_a || TextIn(s.at(first), {"a", "an"}))) {
    const int next_head = GroupEnd(s, head + 2);
    return QuantityReading(*q, next_head < 0 ? kNoReading : GroupReading(s, head + 2, next_head));
  }
  const EnglishSubject reading = GroupReading(s, first, head);
  // The noun after "there is" stands alone only in a heading or a list.
  return reading.evidence == SubjectEvidence::kBareNoun && head == first ? kNoReading : reading;
}

}  // namespace

EnglishSubject ReadEnglishSubject(in_word* const* words, int count, int verb) {
  const Words s(words, count);
  int k = verb - 1;
  bool negated = false;
  while (TagIn(s.at(k), sets::kAdverbs) && !TextIs(s.at(k), "there")) negated |= TextIs(s.at(k--), "not");
  const in_word* last = s.at(k);
  if (last == nullptr) return kNoReading;
  // "The Corresponding Source need not include": a word before "not" that
  // may be a verb is the verb's auxiliary, whatever the rules read it as.
  if (negated && MayBeVerb(last)) return kNoReading;
  if (TextIs(last, "there")) return ReadingAfterThere(s, verb);
  if (IsSubjectHead(last)) {
    // After an auxiliary the pronoun is the subject of that auxiliary, and
    // the verb is a bare infinitive ("Why did he leave?").
    if (TagIn(last, sets::kPronouns) && TagIn(s.at(k - 1), sets::kAuxiliaries)) return kNoReading;
    return HeadReading(s, k);
  }
  // The verb follows a relative clause: "The man who lives here is".
  if (MayBeVerb(last)) {
    const int antecedent = s.Antecedent(k);
    return antecedent < 0 ? kNoReading : HeadReading(s, antecedent);
  }
  return kNoReading;
}

}  // namespace qx::parser
