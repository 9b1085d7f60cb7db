#include "translation/parser/english_subject.h"

#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "kernel/typed_text.h"
#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/class_bits.h"
#include "translation/parser/subject_words.h"
#include "translation/parser/tag_sets.h"

namespace qx::parser {

namespace {

// The text, in lower case (ASCII letters), equals the word or phrase.
bool SameWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (qx::text::ascii_tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  return true;
}

}  // namespace

bool TextInList(const in_word* w, std::span<const char* const> list) {
  for (const char* word : list)
    if (w != nullptr && SameWord(kit::TextOf(w), word)) return true;
  return false;
}

namespace {

using kit::TagIn;
using kit::TagIs;
using kit::TextIs;
using kit::TextOf;
using tag_sets::OwnLetterIn;
namespace sets = tag_sets;
namespace gram = kit::gram;

// The quantity a word names, also as the last word of a combination the
// finder merged ("ten percent", "a few").
const Quantity* QuantityOf(const in_word* w) {
  std::string_view text = TextOf(w);
  if (const std::size_t blank = text.find_last_of(' '); blank != std::string_view::npos)
    text.remove_prefix(blank + 1);
  for (const Quantity& q : Quantities())
    if (SameWord(text, q.word)) return &q;
  return nullptr;
}

constexpr EnglishSubject kNoReading{};

EnglishSubject Reading(SubjectNumber number, SubjectEvidence evidence) {
  return number == SubjectNumber::kUnknown ? kNoReading : EnglishSubject{number, evidence, false};
}

constexpr EnglishSubject kPluralSubject{SubjectNumber::kPlural, SubjectEvidence::kMarked};

bool IsRelativeWord(const in_word* w) { return TextInList(w, RelativeWords()); }

bool IsFreeRelativeWord(const in_word* w) { return TextInList(w, FreeRelativeWords()); }

bool IsDemonstrative(const in_word* w) { return TextInList(w, Demonstratives()); }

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

// A conjunction that the lexicon also reads as a preposition ("as",
// "after", "like"): what follows it may be its object, not a clause.
bool MayBePreposition(const in_word* w) {
  return TagIs(w, 'P') || (TagIn(w, sets::kSubordinators) && kit::TranHas(w, 'P'));
}

// A modifier that the rules may read as a verb: a word the lexicon also
// reads as an adjective ("open"), a past participle or an -ing form.
bool IsModifierReadAsVerb(const in_word* w) {
  if (!TagIn(w, sets::kVerbs) && !IsIngForm(w)) return false;
  return kit::TranHas(w, 'A') || TagIn(w, sets::kParticiples) || IsIngForm(w);
}

// A word that may head a subject: the rules read it as a noun or a pronoun,
// and so does the lexicon, or it is an -ing form or a word the lexicon does
// not hold. A question word or an adjective that the rules read as a noun
// ("How are ...", "some optional features") heads no subject.
bool IsSubjectHead(const in_word* w) {
  if (!TagIn(w, sets::kSubjectHeads)) return false;
  const unsigned char own = w->egram_code;
  return own == 0 || OwnLetterIn(w, sets::kOwnOpenLetters) || OwnLetterIn(w, sets::kOwnNounLetters);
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

// Each pair of a base form and the plural after its marker in the readings
// of w's translation ("Nchild3children", "Nfish3fish/Vfish"), handed to
// `pair` until it returns true; whether one did.
template <typename Pair>
bool AnyPluralMarker(const in_word* w, Pair pair) {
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
      if (base.find_first_of("0123456789") == std::string_view::npos && pair(base, plural)) return true;
    }
    start = end + 1;
  }
  return false;
}

// The noun is its own plural ("series3series", "fish3fish").
bool IsOwnPlural(const in_word* w) {
  return AnyPluralMarker(w, [](std::string_view base, std::string_view plural) { return base == plural; });
}

// The word was typed as the plural that the lexicon gives after the marker
// of another base: an irregular plural ("men", "children", also in capitals:
// "CHILDREN").
bool TypedAsMarkedPlural(const in_word* w) {
  const std::string_view typed = TextOf(w);
  return AnyPluralMarker(w, [typed](std::string_view base, std::string_view plural) {
    return base != plural && !plural.empty() && SameWord(typed, plural);
  });
}

// The word was typed in a plural form: an irregular plural, the lexicon's
// article is a plural's ('n', 'z': "dogs"), or the word ends in the -s of a
// plural after a base that the lookup found ("Dogs" found through "dog"). A
// form that the stem search found under another ending ("releaser" under
// "release") is none.
bool TypedAsPlural(const in_word* w) {
  if (TypedAsMarkedPlural(w)) return true;
  if (!qx::TypedAsInflectedForm(w)) return false;
  if (TagIn(w, sets::kOwnPluralLetters) || OwnLetterIn(w, sets::kOwnPluralLetters) ||
      (w->prev_tag != 0 && std::strchr(sets::kOwnPluralLetters.data(), w->prev_tag) != nullptr))
    return true;
  return qx::text::EndsInPluralS(TextOf(w));
}

// The plural of an acronym: capitals, then a small s ("APIs", "FIFOs",
// "IDs").
bool AcronymPlural(const in_word* w) {
  const std::string_view text = TextOf(w);
  return text.size() >= 3 && text.back() == 's' && qx::text::TypedInCapitals(text.substr(0, text.size() - 1));
}

// The plural of a base of one or two letters ("ps" of p, "cvs" of cv) is
// far more often a word of its own: a command, an acronym.
bool PluralOfShortBase(const in_word* w) {
  return w->text2 != nullptr && std::strlen(w->text2) < 3 && !TypedAsMarkedPlural(w);
}

// The number that the lexicon's code gives a pronoun or a determiner ('S'
// or 'P'); unknown where it marks none.
SubjectNumber MarkedNumber(const in_word* w) {
  if (Has(w, classes::kSingular) && !Has(w, classes::kPlural)) return SubjectNumber::kSingular;
  if (Has(w, classes::kPlural) && !Has(w, classes::kSingular)) return SubjectNumber::kPlural;
  return SubjectNumber::kUnknown;
}

// A noun that is only plural: the lexicon marks it plural ('P': "people",
// "cattle"), and it is no name (a name marked plural, "the Philippines",
// takes either number).
bool IsPluralOnly(const in_word* w) {
  return Has(w, classes::kPlural) && !Has(w, classes::kName) && !Has(w, classes::kSingular);
}

// What the lexicon says of a noun that English writes with either number
// of the verb: a noun without a plural ('S': "software"), one that is its
// own plural ("series", "sheep", "fish"), a group ("team"), a name marked
// plural ('P': "the Philippines").
bool MayTakeEitherNumber(const in_word* w) {
  return Has(w, classes::kSingular) || Has(w, gram::kSingularNoun) || Has(w, classes::kPlural) ||
         Has(w, gram::kPluralNoun) || Has(w, classes::kGroup) || IsOwnPlural(w);
}

// The word array of the sentence, read safely past its ends.
class Words {
 public:
  Words(in_word* const* words, int count) : words_(words), count_(count) {}
  in_word* at(int k) const { return k >= 0 && k < count_ ? words_[k] : nullptr; }

  // Entry k is a hyphen or a slash typed between two words without a
  // blank, which joins them into one ("client/server", "64-bit"); with
  // blanks around it, a hyphen is a dash between two clauses.
  bool JoinsParts(int k) const {
    const in_word* sign = at(k);
    const in_word* left = at(k - 1);
    const in_word* right = at(k + 1);
    if (sign == nullptr || sign->kind != 'D' || !TagIn(sign, sets::kJoiningSigns)) return false;
    if (left == nullptr || right == nullptr || left->kind == 'D' || right->kind == 'D') return false;
    return left->pos + left->len == sign->pos && sign->pos + 1 == right->pos;
  }

  // Entry k is the first word of its sentence (after an opening quote or
  // bracket), whose capital tells nothing.
  bool OpensSentence(int k) const {
    int j = k - 1;
    while (at(j) != nullptr && at(j)->kind == 'D' && !TagIs(at(j), '*')) --j;
    return at(j) == nullptr || TagIs(at(j), '*');
  }

  // A word next to entry k is typed in capitals too: the sentence or its
  // heading is ("THE CHILDREN ARE PLAYING").
  bool AmongCapitals(int k) const {
    for (const int j : {k - 1, k + 1}) {
      const in_word* w = at(j);
      if (w != nullptr && w->kind == 'W' && qx::text::TypedInCapitals(TextOf(w))) return true;
    }
    return false;
  }

  // The first entry of the noun group whose last word is at `head`: the
  // group runs back over the words that may stand inside it and ends at a
  // determiner ("the", "my", "these"), which opens it. A pronoun is a group
  // of its own.
  int GroupStart(int head) const {
    int first = head;
    if (TagIn(at(head), sets::kPronouns)) return first;
    for (;;) {
      // The parts of a word split at a hyphen or a slash ("64-bit",
      // "client/server") stand inside the group.
      if (JoinsParts(first - 1) && TagIn(at(first - 2), sets::kNounGroupWords)) {
        first -= 2;
      } else if (TagIn(at(first - 1), sets::kNounGroupWords)) {
        --first;
      } else {
        break;
      }
      if (TagIn(at(first), sets::kGroupOpeners)) return first;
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

  // Whether the noun or pronoun at `owner` may own a relative clause that
  // the relative word at owner + 1 opens. "that" also opens a clause after
  // a verb in the imperative ("Note that loops are", "Note that change
  // requests are"): a word in its base form alone at the start of the
  // sentence owns none.
  bool OwnsRelativeClause(int owner) const {
    const in_word* w = at(owner);
    if (!IsSubjectHead(w)) return false;
    if (!TextIs(at(owner + 1), "that") || TagIn(w, sets::kPronouns) || TypedAsPlural(w)) return true;
    return !(GroupStart(owner) == owner && OpensSentence(owner));
  }

  // The noun that a relative clause ending at entry `end` belongs to, or
  // -1: "The man who owns the dogs" (end: "dogs"), "The people the company
  // employs" (end: "employs").
  int Antecedent(int end) const {
    bool verb_seen = false;
    for (int j = end; j > 0; --j) {
      const in_word* w = at(j);
      if (w == nullptr || w->kind != 'W' || TagIn(w, sets::kClauseBounds)) break;
      if (IsRelativeWord(w)) return verb_seen && OwnsRelativeClause(j - 1) ? j - 1 : -1;
      // Another subordinate word ("because", "if") opens another clause.
      if (TagIn(w, sets::kSubordinators)) break;
      if (TagIn(w, sets::kVerbs) || (j == end && MayBeVerb(w))) verb_seen = true;
    }
    // A relative clause without a relative word: a pronoun or a noun group
    // opened by a determiner, its verb, and the noun before them.
    if (!MayBeVerb(at(end))) return -1;
    const int subject = end - 1;
    int opening = subject;
    if (TagIn(at(subject), sets::kNouns)) {
      opening = GroupStart(subject);
      if (!TagIn(at(opening), sets::kGroupOpeners)) return -1;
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

// The entry of the first word of an adding phrase whose last word is at
// `last` (the finder may have merged its words into one), or -1.
int AddingPhraseStart(const Words& s, int last) {
  std::string text;
  for (int k = last; k > last - 3; --k) {
    const in_word* w = s.at(k);
    if (w == nullptr || w->kind != 'W') break;
    const std::string word(TextOf(w));
    text = text.empty() ? word : word + ' ' + text;
    for (const char* phrase : AddingPhrases())
      if (SameWord(text, phrase)) return k;
  }
  return -1;
}

// A noun typed in a plural form, as a subject: plural, unless it is an
// amount or a word of its own.
EnglishSubject PluralReading(const Words& s, int first, int head) {
  const in_word* w = s.at(head);
  const in_word* opening = s.at(first);
  if (PluralOfShortBase(w)) return kNoReading;
  // A word joined to the one before it by a hyphen or a slash, with no
  // determiner before it, names one thing ("max-lines is", an option).
  if (s.JoinsParts(head - 1) && !TagIn(opening, sets::kDeterminers) && !TagIs(opening, 'M'))
    return kNoReading;
  // An amount of money, time or distance is one sum ("Ten dollars is
  // enough", "A couple of minutes is") or many ("Ten dollars were found");
  // so it is unless "the", "these" or a possessive makes it things of their
  // own.
  if ((Has(w, classes::kMoney) || Has(w, classes::kTime) || Has(w, classes::kMeasure)) &&
      !TagIn(opening, sets::kDefiniteOpeners))
    return kNoReading;
  return kPluralSubject;
}

// The reading of a noun in its base form from `first` to its head at
// `head`: singular after "a", "the", "this", a possessive ("my brother",
// "the user's"), alone or after adjectives.
EnglishSubject BaseFormReading(const Words& s, int first, int head) {
  const in_word* opening = s.at(first);
  for (int k = first; k < head; ++k) {
    // "one dog"; after another numeral the base form is a label, not a
    // count ("the x86/64 version", "Windows 10 support").
    if (TagIn(s.at(k), sets::kNumerals))
      return TextIs(s.at(k), "one") ? EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kMarked}
                                    : kNoReading;
  }
  if (TagIn(opening, sets::kArticlesAndQuantifiers) || IsDemonstrative(opening)) {
    // "that", which its code leaves unmarked, is singular before a noun.
    const SubjectNumber marked = MarkedNumber(opening);
    if (marked != SubjectNumber::kUnknown) return {marked, SubjectEvidence::kMarked};
    return {SubjectNumber::kSingular, SubjectEvidence::kNounGroup};
  }
  bool possessive = TagIs(opening, 'M');
  for (int k = first; k < head && !possessive; ++k) possessive = qx::text::EndsInApostropheS(TextOf(s.at(k)));
  return {SubjectNumber::kSingular, possessive ? SubjectEvidence::kNounGroup : SubjectEvidence::kBareNoun};
}

// The reading of the noun group from `first` to its head at `head`.
EnglishSubject GroupReading(const Words& s, int first, int head) {
  const in_word* w = s.at(head);
  if (TagIn(w, sets::kPronouns)) {
    if (TagIs(w, 'R') && TextIs(w, "i")) return {SubjectNumber::kFirstSingular, SubjectEvidence::kPronoun};
    return Reading(MarkedNumber(w), TagIs(w, 'R') ? SubjectEvidence::kPronoun : SubjectEvidence::kMarked);
  }
  if (IsPluralOnly(w)) return kPluralSubject;
  if (TypedAsMarkedPlural(w) || AcronymPlural(w)) return PluralReading(s, first, head);
  if (MayTakeEitherNumber(w)) return kNoReading;
  const in_word* opening = s.at(first);
  // A capitalised word in s after another word typed with a capital is a
  // name of several words ("General Motors", "XZ Utils").
  if (EndsInS(w) && Capitalised(w)) {
    for (int k = first; k < head; ++k) {
      const in_word* before = s.at(k);
      if ((Capitalised(before) || qx::text::TypedInCapitals(TextOf(before))) &&
          !TagIn(before, sets::kDeterminers) && !TagIs(before, 'M'))
        return kNoReading;
    }
  }
  // A word that the lexicon does not hold, or one typed in capitals in a
  // sentence that is not (a name: "the file LICENSES") or that the lexicon
  // reads as no plural (an acronym: "CVS", "GPS"), only its ending tells:
  // singular, unless it ends in s ("NEWS", "DNS").
  const bool capitals = qx::text::TypedInCapitals(TextOf(w));
  if (kit::TranText(w).empty() ||
      (capitals && !(s.AmongCapitals(head) && TypedAsPlural(w) && !PluralOfShortBase(w))))
    return EndsInS(w) ? kNoReading : EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kBareNoun};
  // A name: one, the number its lexicon entry gives (a name marked plural
  // takes either, above), also where it ends in s ("Wales", "the
  // Netherlands"). A plural that the rules marked as a name is a plural.
  if (Has(w, classes::kName) && !TypedAsPlural(w))
    return {SubjectNumber::kSingular, SubjectEvidence::kBareNoun};
  // An -ing form opening the group may be a gerund with its object
  // ("Reading books is") or an adjective ("Running shoes are").
  if (head > first && IsIngForm(opening)) return kNoReading;
  // An -ing form read as a noun: a gerund ("Swimming is fun"), but "the
  // following" may be many things.
  if (IsIngForm(w))
    return head == first ? EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kBareNoun} : kNoReading;
  if (TypedAsPlural(w)) return PluralReading(s, first, head);
  // An -ed form read as a noun ("the accused"), or another form the stem
  // search found.
  if (qx::TypedAsInflectedForm(w)) return kNoReading;
  return BaseFormReading(s, first, head);
}

// The reading of a quantity's group before "of": the quantity's own number,
// or that of the group after "of".
EnglishSubject QuantityReading(const Quantity& q, const EnglishSubject& after) {
  switch (q.rule) {
    case OfRule::kSingular:
      return {SubjectNumber::kSingular, SubjectEvidence::kMarked};
    case OfRule::kPlural:
      return kPluralSubject;
    case OfRule::kEither:
      return kNoReading;
    case OfRule::kNounAfter:
      break;
  }
  // "Most of the community are": a noun in its base form after a quantity
  // may be many ("the majority of the team") or one ("most of the code").
  return after.number == SubjectNumber::kPlural ? after : kNoReading;
}

// The quantity that the word at `at` names and that heads a group before
// "of" at at + 1, or nullptr: "a number of" only after "a" or "an".
const Quantity* QuantityBeforeOf(const Words& s, int at) {
  const Quantity* q = QuantityOf(s.at(at));
  if (q == nullptr || !TextIs(s.at(at + 1), "of")) return nullptr;
  return !q->after_a || kit::TextIn(s.at(s.GroupStart(at)), {"a", "an"}) ? q : nullptr;
}

// One step of the reading of a subject: a reading, or the head of the
// group that the group read so far belongs to.
struct Step {
  bool done;
  EnglishSubject reading;
  int head;
  bool across_preposition = false;  // the step went back over a preposition
};

constexpr Step Done(const EnglishSubject& reading) { return {true, reading, -1}; }
constexpr Step GoOnAt(int head) { return {false, kNoReading, head}; }
constexpr Step AcrossPreposition(Step step) {
  step.across_preposition = true;
  return step;
}

// A noun group that a joined subject's first group begins (the groups of
// a list: "Tom, Anna and Peter"), and how many groups it has.
struct JoinedGroups {
  int first;  // the first entry of the first group
  int count;
  bool own_determiners;  // every group has a determiner of its own
  bool last_determined;  // the last group has one
  bool names;            // every group is a name or a personal pronoun
  bool first_plural;     // the first group is typed plural
};

// The groups joined by "and" (or by commas and "and") whose last group is
// from `first` to `head`; "and" stands at first - 1 and the noun before it
// at `noun_at`.
JoinedGroups GatherJoinedGroups(const Words& s, int first, int head, int noun_at) {
  const auto is_name = [&s](int k) {
    const in_word* w = s.at(k);
    return Has(w, classes::kName) || TagIs(w, 'R') || Capitalised(w);
  };
  // A demonstrative determines its group whatever the rules read it as
  // ("this notice").
  const auto determined = [&s](int start, int end) {
    const in_word* w = s.at(start);
    return TagIn(w, sets::kOwnDeterminers) ||
           (start < end && (OwnLetterIn(w, sets::kOwnDeterminers) || IsDemonstrative(w)));
  };
  JoinedGroups g{first, 1, determined(first, head), determined(first, head), is_name(head), false};
  for (int end = noun_at; TagIn(s.at(end), sets::kJoinedHeads);) {
    const int start = s.GroupStart(end);
    g.first = start;
    ++g.count;
    g.own_determiners = g.own_determiners && determined(start, end);
    g.names = g.names && is_name(end);
    g.first_plural = GroupReading(s, start, end).number == SubjectNumber::kPlural;
    // A list: another group before a comma ("Tom, Anna and Peter").
    if (!TagIn(s.at(start - 1), sets::kListCommas) || !IsSubjectHead(s.at(start - 2))) break;
    end = start - 2;
  }
  return g;
}

// The subject whose last group, from `first` to `head`, follows "and"
// (at first - 1), or no step when "and" joins no groups.
Step JoinedStep(const Words& s, int first, int head) {
  // "X, Y, and Z": a comma before "and".
  int noun_at = first - 2;
  if (TagIn(s.at(noun_at), sets::kListCommas)) --noun_at;
  if (!TagIn(s.at(noun_at), sets::kJoinedHeads)) return GoOnAt(-1);
  const JoinedGroups g = GatherJoinedGroups(s, first, head, noun_at);
  // A comma before "and" that ends no list joins two clauses ("the PPU
  // file, and the compiler tries").
  if (noun_at != first - 2 && g.count < 3) return GoOnAt(-1);
  int opener_at = g.first - 1;
  // "No other tools and", "Only the dog and": an adverb before the first
  // subject leaves it a subject.
  while (TagIn(s.at(opener_at), sets::kAdverbs)) --opener_at;
  // "A list of open bugs and patches": a modifier after a preposition that
  // the rules read as a verb ("open", "updated", "building") stands inside
  // the preposition's group.
  if (TagIs(s.at(opener_at - 1), 'P') && IsModifierReadAsVerb(s.at(opener_at))) --opener_at;
  const in_word* opener = s.at(opener_at);
  if (TagIs(opener, 'P')) {
    // "Packages for Debian and Ubuntu are": the groups belong to the group
    // of the noun before the preposition. "A number of users and groups
    // have", "One of the dogs and cats is": a quantity takes the number of
    // the nouns joined after it, plural where one of them is typed plural,
    // or sets its own.
    const int owner_at = opener_at - 1;
    const in_word* owner = s.at(owner_at);
    if (const Quantity* q = QuantityBeforeOf(s, owner_at);
        q != nullptr && TagIn(owner, sets::kQuantityHeads)) {
      if (!Words::BeginsClause(s.at(s.GroupStart(owner_at) - 1))) return Done(kNoReading);
      const bool a_plural = g.first_plural || GroupReading(s, first, head).number == SubjectNumber::kPlural;
      return AcrossPreposition(Done(QuantityReading(*q, a_plural ? kPluralSubject : kNoReading)));
    }
    if (!TagIn(owner, sets::kNouns) || !IsSubjectHead(owner)) return Done(kNoReading);
    // Groups with determiners of their own may as well be subjects of
    // their own beside the group before the preposition ("the character
    // to the left and the character to the right are"): plural then, which
    // a singular owner leaves open.
    if (g.own_determiners) {
      const EnglishSubject own = GroupReading(s, s.GroupStart(owner_at), owner_at);
      return AcrossPreposition(Done(own.number == SubjectNumber::kPlural ? own : kNoReading));
    }
    return AcrossPreposition(GoOnAt(owner_at));
  }
  // "Putting inputs and outputs on tmpfs avoids": a gerund with its
  // object is one subject; before nouns without a determiner the -ing form
  // may as well be an adjective ("Running shoes and socks are").
  if (IsIngForm(opener) && Words::BeginsClause(s.at(opener_at - 1)))
    return Done(TagIn(s.at(g.first), sets::kGroupOpeners)
                    ? EnglishSubject{SubjectNumber::kSingular, SubjectEvidence::kNounGroup}
                    : kNoReading);
  if ((!Words::BeginsClause(opener) || MayBePreposition(opener)) && !TextIs(opener, "both")) {
    // "and" may join two clauses, the group after it a subject of its own
    // ("He bought apples and the dog is happy"), or two subjects after a
    // word that opens a clause ("provided the notice and this notice are
    // preserved"): where the joined groups would be plural and the last
    // group is not, either may hold. A last group without a determiner
    // may as well join the object of a verb ("create users and groups
    // related to packages is").
    const EnglishSubject last = GroupReading(s, first, head);
    if (!g.last_determined ||
        ((g.own_determiners || g.names || g.count > 2) && last.number != SubjectNumber::kPlural))
      return Done(kNoReading);
    return Done(last);
  }
  // "Every user and every group has": each of them.
  if (kit::TextIn(s.at(first), {"each", "every"}) ||
      kit::TextIn(s.at(s.GroupStart(noun_at)), {"each", "every"}))
    return Done({SubjectNumber::kSingular, SubjectEvidence::kMarked});
  // Two things, whatever stands before the first: a list of three or more,
  // each with its own determiner, names or pronouns ("Tom and I"), or the
  // first typed in a plural form ("tools and library"). Under one
  // determiner a plural after a singular may still be one thing ("Their
  // syntax and contents is").
  return Done(g.count > 2 || g.own_determiners || g.names || g.first_plural ? kPluralSubject : kNoReading);
}

// "Either the dog or the cats are": the nearer subject tells; a bare "or"
// ("this or that") may follow either.
Step AlternativeStep(const Words& s, int first, int head) {
  const int noun_at = first - 2;
  const int first_of_first = s.GroupStart(noun_at);
  const bool paired = kit::TextIn(s.at(first_of_first), {"either", "neither"}) ||
                      kit::TextIn(s.at(first_of_first - 1), {"either", "neither"});
  return Done(paired && IsSubjectHead(s.at(noun_at)) ? GroupReading(s, first, head) : kNoReading);
}

// "The terms of this License": a noun after a preposition belongs to the
// group of the noun or quantity before it.
Step PrepositionStep(const Words& s, int first, int head) {
  const int noun_at = first - 2;
  const in_word* noun = s.at(noun_at);
  if (const Quantity* q = QuantityBeforeOf(s, noun_at)) {
    if (!Words::BeginsClause(s.at(s.GroupStart(noun_at) - 1))) return Done(kNoReading);
    return AcrossPreposition(Done(QuantityReading(*q, GroupReading(s, first, head))));
  }
  if (!TagIn(noun, sets::kNouns) || !IsSubjectHead(noun)) return Done(kNoReading);
  return AcrossPreposition(GoOnAt(noun_at));
}

// The group from `first` to `head` ends a relative clause whose verb the
// rules read as a noun or an adjective inside it ("Those who fear change",
// "The people that love dogs"): the entry of the noun or pronoun that the
// clause belongs to, or -1.
int RelativeClauseOwner(const Words& s, int first, int head) {
  const in_word* verb = s.at(first);
  if (first >= head || !IsRelativeWord(s.at(first - 1))) return -1;
  if (!kit::TranHas(verb, 'V') && !TagIn(verb, sets::kVerbs)) return -1;
  return s.OwnsRelativeClause(first - 2) ? first - 2 : -1;
}

// One step back from the group whose head is at `head`.
Step HeadStep(const Words& s, int head) {
  const int first = s.GroupStart(head);
  const in_word* before = s.at(first - 1);
  const int noun_at = first - 2;
  const in_word* noun = s.at(noun_at);
  // "The car which runs is red", "Those that work are kept": the head is
  // the verb of a relative clause, and the subject the noun or pronoun
  // before it.
  if (first == head && IsRelativeWord(before) && MayBeVerb(s.at(head)) && s.OwnsRelativeClause(noun_at))
    return GoOnAt(noun_at);
  if (const int owner = RelativeClauseOwner(s, first, head); owner >= 0) return GoOnAt(owner);
  // "Whatever works is fine", "What he says is true": a clause whose verb
  // the head may be, with no noun before it.
  if (IsFreeRelativeWord(first == head ? before : s.at(first)) && MayBeVerb(s.at(head)))
    return Done(kNoReading);
  // "The tools as well as the manual are": the noun after the phrase is
  // added to the subject before it, which alone sets the number.
  if (const int phrase = AddingPhraseStart(s, first - 1); phrase >= 0)
    return IsSubjectHead(s.at(phrase - 1)) ? GoOnAt(phrase - 1) : Done(kNoReading);
  // "The dog and the cat": two subjects ("and" may be tagged as a
  // preposition).
  if (TextIs(before, "and")) {
    if (const Step step = JoinedStep(s, first, head); step.done || step.head >= 0) return step;
  }
  if (kit::TextIn(before, {"or", "nor"})) return AlternativeStep(s, first, head);
  // "Properties such as Lu are": the examples after "such as" are no
  // subject of their own.
  if (TextIs(before, "as") && TextIs(noun, "such") && IsSubjectHead(s.at(noun_at - 1)))
    return GoOnAt(noun_at - 1);
  if (TagIs(before, 'P') && TagIn(noun, sets::kQuantityHeads)) return PrepositionStep(s, first, head);
  // "The values used in sorting are": a participle after a noun, with its
  // preposition, belongs to that noun.
  if (TagIs(before, 'P') && noun != nullptr && noun->tense == 1 && TagIn(noun, sets::kVerbs) &&
      IsSubjectHead(s.at(noun_at - 1)))
    return AcrossPreposition(GoOnAt(noun_at - 1));
  // "Reading the books is": a gerund with its object, which a determiner
  // opens ("processing tools" is a noun with its modifier).
  if (IsIngForm(before) && Words::BeginsClause(noun) && TagIn(s.at(first), sets::kGroupOpeners))
    return Done({SubjectNumber::kSingular, SubjectEvidence::kNounGroup});
  if (!Words::BeginsClause(before) || MayBePreposition(before)) {
    // An object inside a relative clause ("The man who owns the dogs is"),
    // or the verb of one that the rules read as a noun ("The car I drive
    // is"); after a conjunction that may be a preposition the group may be
    // its object ("make serve as a central controller").
    int antecedent = s.Antecedent(first - 1);
    if (antecedent < 0 && first == head && MayBeVerb(s.at(head))) antecedent = s.Antecedent(head);
    return antecedent < 0 ? Done(kNoReading) : GoOnAt(antecedent);
  }
  return Done(GroupReading(s, first, head));
}

// The reading of the subject whose head is at `head`: the group it ends,
// read through the words before it.
EnglishSubject HeadReading(const Words& s, int head) {
  bool across_preposition = false;
  for (int step = 0; step < 64 && s.at(head) != nullptr; ++step) {
    const Step next = HeadStep(s, head);
    // Only the first step starts at the group right before the verb.
    across_preposition |= step == 0 && next.across_preposition;
    if (next.done) {
      EnglishSubject reading = next.reading;
      reading.across_preposition = across_preposition && reading.number != SubjectNumber::kUnknown;
      return reading;
    }
    head = next.head;
  }
  return kNoReading;
}

// The last word of the noun group that begins at `first`: a head that the
// rules or the lexicon read as a noun ("explicit cache flush
// instructions", "some optional features", "text processing tools"), or
// -1.
int GroupEnd(const Words& s, int first) {
  int head = -1;
  for (int k = first; s.at(k) != nullptr; ++k) {
    if (k > first && s.JoinsParts(k)) continue;
    const in_word* w = s.at(k);
    const bool noun_by_lexicon = OwnLetterIn(w, sets::kOwnNounsOnly);
    // An -ing form between a noun in its base form and another noun
    // modifies the noun after it ("text processing tools"; not "people
    // using pip").
    const in_word* prev = s.at(k - 1);
    const bool modifier = k > first && IsIngForm(w) && TagIn(s.at(k + 1), sets::kNouns) &&
                          TagIn(prev, sets::kNouns) && !TypedAsPlural(prev) && !IsPluralOnly(prev);
    if (!TagIn(w, sets::kNounGroupWords) && !noun_by_lexicon && !modifier) break;
    if (IsSubjectHead(w) || noun_by_lexicon) head = k;
  }
  return head;
}

// "There is a dog", "There are 3 dogs": the subject follows the verb.
EnglishSubject ReadingAfterThere(const Words& s, int verb) {
  int first = verb + 1;
  // "There are a lot of people", "There is a number of options".
  if (const Quantity* q = QuantityBeforeOf(s, first)) {
    const int head = GroupEnd(s, first + 2);
    return QuantityReading(*q, head < 0 ? kNoReading : GroupReading(s, first + 2, head));
  }
  while (TagIn(s.at(first), sets::kAdverbs) && !TextIs(s.at(first), "no")) ++first;
  // "There is no section", "There are no dogs", "There is both a function
  // and an object interface": either.
  if (kit::TextIn(s.at(first), {"no", "both"})) return kNoReading;
  // "There are few", "There are several", "There is one": a quantifier of
  // its own number sets it.
  if (const Quantity* q = QuantityOf(s.at(first));
      q != nullptr && TagIn(s.at(first), sets::kQuantifiers) &&
      (q->rule == OfRule::kSingular || q->rule == OfRule::kPlural))
    return QuantityReading(*q, kNoReading);
  if (TagIn(s.at(first), sets::kPronouns) && !TagIn(s.at(first), sets::kDemonstrativeTags)) return kNoReading;
  const int head = GroupEnd(s, first);
  if (head < 0) return kNoReading;
  if (const Quantity* q = QuantityBeforeOf(s, head)) {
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
