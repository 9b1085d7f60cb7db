// Actions of the sentence rules: word-rule tag actions. Each looks closer at
// the matched words (their texts, alternative tags, class bits and the
// sentence's final character) and corrects tags, grammar bytes, class bits
// and rule flags, swaps or re-marks words, or hands the match to the row's
// replacement.
//
// Notation: F, L, P are the first, last and previous-to-last matched words,
// s and e the start and end entries; F1, F2 (L1) are the words that follow F
// (L) in the queue. The tests of an action run in the order written, each on
// what the tests before it left.
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/word.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "rules/word_action_util.h"

namespace qx::rules {

namespace {

using namespace word_actions;  // NOLINT(google-build-using-namespace)
namespace c = classes;
namespace fl = flags;

// Written in octal, like the tag that Code53 writes; the actions store it straight into the
// unsigned char tag field, or pass it to SetTag, when they leave a word untranslated.
constexpr unsigned char kUnknown = 0211;  // tag of a word left untranslated

// The roles of one match.
struct Roles {
  // Reads the match's fields and the queue neighbours once, at the top of an action, and writes to
  // no word; the later tests reuse these handles.
  explicit Roles(RuleMatch& m)
      : F(m.first_word),
        L(m.last_word),
        P(m.prev_word),
        F1(After(m.first_word)),
        F2(After(m.first_word, 2)),
        L1(After(m.last_word)),
        s(m.start_index),
        e(m.end_index) {}
  // F1, F2 and L1 come from After and may be null at the queue's end: Code105 checks its After
  // result before writing, and VerbOrPast, MarkCombinedParticiple-style guards do the same.
  Word F, L, P, F1, F2, L1;
  // Copies of the match's start and end indices; the actions index the queue from them with At,
  // e.g. s + 1 for the word after F and e + 1 for the word past L.
  int s, e;
};

// The first entry k from j on (k < e) whose word has the tag; e when none.
int FirstFrom(const RuleMatch& m, unsigned char tag, int j) {
  // The scan stops at e, at an entry with no word, or at the first word whose tag equals `tag`.
  // With j = 3, e = 6 and tags 'A', 'N', 'V' at 3..5, a search for 'N' returns 4; a search for 'Z'
  // returns 6.
  int k = j;
  while (k < m.end_index && At(m, k) != nullptr && At(m, k)->tag != tag) ++k;
  return k;
}

// True for a 'V' tag, or for a tense field of 1 whatever the tag; only the tense test is guarded
// against a null word.
bool VerbOrPast(const in_word* w) { return TagIn(w, "V") || (w != nullptr && w->tense == 1); }

// The match starts at the first word of the sentence.
bool OpensSentence(const RuleMatch& m) { return TagIn(At(m, m.start_index - 1), "*"); }

// A capitalised word inside the sentence, or the sentence's first word.
ActionResult Code1(RuleMatch& m) {
  // Code1 is the only action here that sets kFirstWord; Code2 reads that flag so that a capital at
  // the sentence's start is not taken for a name.
  Roles r(m);
  if (TagIn(r.F, "*")) SetFlag(r.L, fl::kFirstWord);
  RebuildLast(m);
  // Every action ends by returning one of ToEnd, ToStart, ToNextStart, ToCount or kGeneric; the
  // choice decides how the match is handed back.
  return ToEnd(m);
}

ActionResult Code2(RuleMatch& m) {
  Roles r(m);
  // Lists the words this action may write; Finish runs once after all the tests, so the tests
  // still see each other's changes before the rebuild.
  FinalRebuild rebuild(m, {r.F});
  // "London" inside a sentence passes all three tests and becomes a noun with the name bit; "NATO"
  // fails SecondLower, and a first word carrying kFirstWord is left alone.
  if (!FlagSet(r.F, fl::kFirstWord) && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, 'N');
    SetBit(r.F, c::kName);
  }
  rebuild.Finish();
  return ToEnd(m);
}

// Homonyms before their context word: jam, club, bitter, sour, 's like.
ActionResult Code3(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.F, r.L, r.L1});
  // "jam" before a food, container, cooking or fruit word, or before one of the listed taste
  // words, loses the hit bit and takes reading C.
  if (In(r.F, {"jam", "jams"}) &&
      (Has(r.L, c::kEating) || Has(r.L, c::kContainer) || Has(r.L, c::kCooking) || Has(r.L, c::kFood) ||
       Has(r.L, c::kFruit) || In(r.L, {"sweet", "tasty", "moldy", "mouldy", "musty"}))) {
    ClearBit(r.F, c::kHit);
    SetFlag(r.F, fl::kReadingC);
  }
  // "club trump" clears four bits here and then still meets the next test, because singular "club"
  // takes the building reading with no condition; only "clubs" needs a country or town in L.
  if (In(r.F, {"club", "clubs"}) && In(r.L, {"trump", "trumps"})) {
    for (ClassBit b : {c::kHit, c::kUnion, c::kGroup, c::kTool}) ClearBit(r.F, b);
    SetFlag(r.F, fl::kReadingC);
  }
  if (Is(r.F, "club") || (Is(r.F, "clubs") && (Has(r.L, c::kCountry) || Has(r.L, c::kTown)))) {
    ClearBit(r.F, c::kHit);
    ClearBit(r.F, c::kTool);
    SetBit(r.F, c::kBuilding);
  }
  // The suffix test accepts any L ending in "itter"; only the taste flag on L is set, F is not
  // changed.
  if ((Has(r.F, c::kFruit) || Has(r.F, c::kVegetation)) && (Ends(r.L, "itter") || Is(r.L, "sour"))) {
    SetFlag(r.L, fl::kTasteWord);
  }
  // All of: F tagged as a verb, F is "sour", the word after F tagged 'P', and L a pronoun-like tag
  // or a person, as in "sour on people".
  if (TagIn(r.F, "V") && Is(r.F, "sour") && TagIn(r.F1, "P") && (TagIn(r.L, "OM") || Has(r.L, c::kPerson))) {
    SetBit(r.F, c::kBad);
    SetBit(r.F, c::kFeeling);
  }
  // A possessive-looking F tagged 'R' before "like" makes "like" a 'J' word, the tag Code8 and
  // Code84 also give "like".
  if (TagIn(r.F, "R") && Ends(r.F, "'s") && Is(r.L, "like")) SetTag(r.L, 'J');
  // Looks one word past L: a noun-capable L1 after an 'X' F becomes a noun when L is tagged O, R,
  // M or N, or ends in "'s".
  if (TagIn(r.F, "X") && TranHas(r.L1, 'N') && (TagIn(r.L, "ORMN") || Ends(r.L, "'s"))) SetTag(r.L1, 'N');
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult Code4(RuleMatch& m) {
  Roles r(m);
  // The same test as one of Code8's; here it is the only one, and the action resumes with ToStart
  // instead of ToEnd.
  if (TagIn(r.F, "IH") && TranHas(r.F1, 'N') && TagIn(r.F2, "P")) SetTag(r.F1, 'N');
  RebuildLast(m);
  return ToStart(m);
}

// A word after a verb and "to" that may be read as a verb: one whose readings
// hold a verb beside the noun ("want to walk"). A word that can only be a
// noun stays one ("went to London", "talk to people"): made a verb, it
// would come out of the generator inflected as a verb.
bool VerbAfterTo(const in_word* w) { return TranHas(w, 'N') && TranHas(w, 'V'); }

// Around "to": verb or noun after it; do, does, did as verbs.
ActionResult Code5(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.F, r.F1, r.L});
  // Needs both a noun and a verb reading in L (VerbAfterTo), F without the movement bit, and L not
  // "school"; "want to walk" turns "walk" into a verb.
  if (Lacks(r.F, c::kMovement) && Is(r.F1, "to") && VerbAfterTo(r.L) && IsNot(r.L, "school"))
    SetTag(r.L, 'V');
  // The counterpart for movement words: "went to school" keeps "school" a noun.
  if (Has(r.F, c::kMovement) && Is(r.F1, "to") && TranHas(r.L, 'N') && Is(r.L, "school")) SetTag(r.L, 'N');
  // Both F and "matter" become nouns only when F has no verb reading at all.
  if (TranLacks(r.F, 'V') && Is(r.F1, "to") && TranHas(r.L, 'N') && Is(r.L, "matter"))
    SetTags(r.F, 'N', r.L, 'N');
  // At the sentence start or after a 'C' word, "to" takes the 'B' tag and a verb-capable L becomes
  // a verb.
  if (TagIn(r.F, "*C") && Is(r.F1, "to") && TranHas(r.L, 'V')) SetTags(r.F1, 'B', r.L, 'V');
  if (TagIn(r.F, "*C") && TranHas(r.L, 'A') && TagIn(r.L1, "D")) SetTag(r.L, 'D');
  // The || binds "do"/"does" alone: they always make F and L verbs, while "did" needs a verb
  // reading in L first.
  if (In(r.F, {"do", "does"}) || (Is(r.F, "did") && TranHas(r.L, 'V'))) SetTags(r.F, 'V', r.L, 'V');
  rebuild.Finish();
  return ToEnd(m);
}

// The word after a determiner, a comma or the sentence start: noun, verb or
// adjective by what follows.
ActionResult Code8(RuleMatch& m) {
  Roles r(m);
  // Computed once: F is a semicolon, a comma or the sentence-start word, the openers the later
  // tests need.
  const bool open = TagIn(r.F, ";,*");
  // Only in a question: after a 'U' or 'x' word, two noun-capable words followed by a 'd', 'D' or
  // 'T' word make the first a noun.
  if (IsQuestion(m) && TagIn(r.F, "Ux") && TranHas(r.F1, 'N') && TranHas(r.F2, 'N') && TagIn(r.L, "dDT")) {
    SetTag(r.F1, 'N');
  }
  if (TagIn(r.F, "IH") && TranHas(r.F1, 'N') && TagIn(r.F2, "P")) SetTag(r.F1, 'N');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "D") && TagIn(r.L, ",*")) SetTag(r.F1, 'N');
  if (open && TranHas(r.F1, 'A') && TagIn(r.F2, "P")) SetTag(r.F1, 'A');
  // Two noun-capable words after an opener, closed by a comma or the sentence end, are read verb
  // then noun.
  if (open && TranHas(r.F1, 'N') && TranHas(r.F2, 'N') && TagIn(r.L, ",*")) SetTags(r.F1, 'V', r.F2, 'N');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "N") && TagIn(r.L, "ST")) SetTag(r.F1, 'V');
  if (open && TranHas(r.F1, 'V') && TagIn(r.F2, "P") && TagIn(r.L, "STN")) SetTag(r.F1, 'V');
  if (open && TranHas(r.F1, 'A') && Is(r.F2, "like") && TagIn(r.L, "TSN")) SetTags(r.F1, 'A', r.F2, 'J');
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "RN") && TagIn(r.L, "JQDP")) SetTag(r.F1, 'V');
  // Reaches past L: both F1 and L1 become verbs, as a pair of verbs joined by an '&' or 'C' word.
  if (open && TranHas(r.F1, 'N') && TagIn(r.F2, "dD") && TagIn(r.L, "&C") && TranHas(r.L1, 'N'))
    SetTags(r.F1, 'V', r.L1, 'V');
  RebuildLast(m);
  return ToStart(m);
}

// A numeral or article before a noun: a verb after "one", "a" before a
// singular.
ActionResult Code9(RuleMatch& m) {
  Roles r(m);
  bool plural = false;
  // The scan starts after F and ends at e, at a missing word or at the sentence mark '*'; when F
  // is "one" the body changes nothing, since every test inside requires F not to be "one".
  for (int j = r.s + 1; j < r.e && At(m, j) != nullptr && At(m, j)->tag != '*'; ++j) {
    Word w = At(m, j);
    if (IsNot(r.F, "one") && w->tag == 'N') {
      // A noun with a nonzero number, or with kNeverSet3 set, counts as plural and ends the scan.
      if (w->number != 0 || FlagSet(w, fl::kNeverSet3)) {
        plural = true;
        break;
      }
      // Each singular noun met before any plural one turns a noun-capable F1 into a verb; a later
      // plural noun stops the scan but does not undo that tag.
      if (TranHas(r.F1, 'N')) SetTag(r.F1, 'V');
    }
  }
  if ((Is(r.F, "one") || TagIn(r.F, "I")) && (TagIn(r.F1, "Z") || TranHas(r.F1, 'N'))) SetTag(r.F1, 'V');
  // An 'H' F becomes 'I' only when the scan found no plural noun: "a dog" turns 'H' into 'I', "the
  // dogs" keeps 'H'.
  if (TagIn(r.F, "H") && !plural) SetTag(r.F, 'I');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code10(RuleMatch& m) {
  Roles r(m);
  // All four bit tests must hold: F and P share one egram bit, the word after F and L share
  // another; only then do four tags change and the match is rebuilt.
  if (Has(r.F, E(9, 2)) && Has(r.P, E(9, 2)) && Has(At(m, r.s + 1), E(9, 27)) && Has(r.L, E(9, 27))) {
    SetTag(r.F, 'J');
    SetTag(At(m, r.s + 1), 'D');
    SetTag(r.P, 'j');
    SetTag(r.L, 'D');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code11(RuleMatch& m) {
  Roles r(m);
  // A noun-capable P becomes a noun and the word after F a verb; nothing is rebuilt when P has no
  // noun reading.
  if (TranHas(r.P, 'N')) {
    SetTag(r.P, 'N');
    SetTag(At(m, r.s + 1), 'V');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code12(RuleMatch& m) {
  FinalRebuild rebuild(m, {m.last_word});
  // Written between the FinalRebuild set-up and Finish, so the rebuild sees the plural number.
  m.last_word->number = 1;
  rebuild.Finish();
  return ToEnd(m);
}

// "'s" and "'d" before their verb: has or is, had or could.
ActionResult Code14(RuleMatch& m) {
  Roles r(m);
  // The first two tests are independent: an "-ing" L whose tense is 0 or 1 ends with reading A and
  // reading B both set on F and F1.
  if (Ends(r.F, "'s") && (r.L->tense == 1 || r.L->tense == 0)) {
    SetFlag(r.F, fl::kReadingA);
    SetFlag(r.F1, fl::kReadingA);
  }
  if (Ends(r.F, "'s") && Ends(r.L, "ing")) {
    SetFlag(r.F, fl::kReadingB);
    SetFlag(r.F1, fl::kReadingB);
    SetTag(r.L, 'G');
  }
  // "'d" before a word of tense 0 takes reading B, and that word becomes a verb.
  if (Ends(r.F, "'d") && r.L->tense == 0) {
    SetFlag(r.F, fl::kReadingB);
    SetFlag(r.F1, fl::kReadingB);
    SetTag(r.L, 'V');
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code15(RuleMatch& m) {
  Roles r(m);
  // The same three-part test as Code17; this action also rebuilds, Code17 returns without a
  // rebuild.
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, E(8, 10))) {
    SetTag(r.L, 'D');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code16(RuleMatch& m) {
  Roles r(m);
  // F must be tagged V or X or have tense 1; L is flagged when it is a noun, or a verb-capable
  // word ending in "'s".
  if ((r.F->tense == 1 || TagIn(r.F, "VX")) && (TagIn(r.L, "N") || (TranHas(r.L, 'V') && Ends(r.L, "'s")))) {
    SetFlag(r.L, fl::kReadingA);
  }
  // A possessive F before a noun-capable or noun-tagged L is tagged as an adjective and flagged
  // with reading A; the action ends without a rebuild.
  if (Ends(r.F, "'s") && (TranHas(r.L, 'N') || TagIn(r.L, "N"))) {
    SetTag(r.F, 'A');
    SetFlag(r.F, fl::kReadingA);
  }
  // "added" before a person drops the put and variant bits and takes the speech bit.
  if (Is(r.F, "added") && Has(r.F1, c::kPerson)) {
    ClearBit(r.F, c::kPut);
    ClearBit(r.F, c::kVariantA);
    SetBit(r.F, c::kSpeech);
  }
  return ToEnd(m);
}

// Speaking: "speak" with an adverb. The preposition word that the rule also
// made is not built: it was placed nowhere and changed nothing.
ActionResult Code17(RuleMatch& m) {
  Roles r(m);
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, E(8, 10))) SetTag(r.L, 'D');
  return ToEnd(m);
}

// "X-speaking" (negative): the two words change places. As with code 17 the
// unplaced preposition word is not built.
ActionResult Code18(RuleMatch& m) {
  Roles r(m);
  // The swap happens only when F has both semantic bits; the two subcodes are written before
  // change_wrd is called.
  if (Sem(r.F, 20) && Sem(r.F, 31)) {
    SetTag(r.L, 'N');
    r.F->subcode = '1';
    r.L->subcode = '1';
    change_wrd(m.parser.words, m.parser.tags, static_cast<short>(r.s), static_cast<short>(r.e),
               m.parser.queue);
    // This test reads r.F after change_wrd, so it sees F's bits as the swap left them.
    if (Has(r.F, E(8, 10))) SetTag(r.F, 'D');
  }
  return ToEnd(m);
}

ActionResult Code19(RuleMatch& m) {
  Roles r(m);
  Word w = At(m, r.s + 1);
  // The word after F becomes a verb only when it is singular (number 0), P is not tagged 'w' and
  // P's tf is zero.
  if (w != nullptr && w->number == 0 && TagNot(r.P, 'w') && r.P->tf == 0) {
    SetTag(w, 'V');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code21(RuleMatch& m) {
  Roles r(m);
  // Like the first test of Code14, but for "been" or an L of tense 1, and with no change of L's
  // tag.
  if (Ends(r.F, "'s") && (r.L->tense == 1 || Is(r.L, "been"))) {
    SetFlag(r.F, fl::kReadingA);
    SetFlag(r.F1, fl::kReadingA);
  }
  RebuildLast(m);
  return ToEnd(m);
}

// "X-like", "half X", "X-free": genitive marks and prefix texts.
ActionResult Code22(RuleMatch& m) {
  Word f = m.first_word;
  // Mark 'f' with case bits 2 is the combination that Code24 and Code42 also write on the word
  // that takes a prefix.
  f->mark = 'f';
  f->case_bits = 2;
  // The prefix ends in a space so the prefix text stays a separate word; Code23 writes "half"
  // without one.
  PrependPrefixTran(f, "like ");
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code23(RuleMatch& m) {
  Roles r(m);
  r.L->h_flag = 1;
  r.L->case_bits = 2;
  PrependPrefixTran(r.L, "half");
  // Unlike most actions, the match is rebuilt only when P is tagged 'T'; otherwise the writes stay
  // unrebuilt.
  if (TagIn(r.P, "T")) Rebuild(m);
  return ToEnd(m);
}

ActionResult Code24(RuleMatch& m) {
  Roles r(m);
  // Writes without any test and returns without a rebuild; the tf flag is set on F alongside the
  // mark.
  SetTag(r.L, 'A');
  r.F->tf = 1;
  r.F->mark = 'f';
  r.F->case_bits = 2;
  return ToEnd(m);
}

ActionResult Code25(RuleMatch& m) {
  Roles r(m);
  if (Has(r.P, E(6, 7))) {
    SetTag(r.P, 'N');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code26(RuleMatch& m) {
  Roles r(m);
  // The word just past L, which may be null at the queue's end.
  Word next = At(m, r.e + 1);
  // With F and the next word both plural only F changes; otherwise F and L change together when
  // their numbers match. F plural and the next word null: F.number 1 equals L.number 1, so F
  // becomes 'O' and L 'N'.
  if (r.F->number != 0 && next != nullptr && next->number != 0) {
    SetTag(r.F, 'O');
  } else if (r.F->number == r.L->number)
    SetTags(r.F, 'O', r.L, 'N');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code27(RuleMatch& m) {
  // The search starts at the start entry itself, not after it.
  SetTag(At(m, FirstFrom(m, 'Z', m.start_index)), 'N');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code29(RuleMatch& m) {
  Roles r(m);
  SetTag(At(m, r.s + 1), '&');
  SetTag(r.P, 'A');
  RebuildLast(m);
  // This action and the other language and join actions (33 to 35, 92) return ToNextStart.
  return ToNextStart(m);
}

// Languages and countries joined: "English-French", "English and French".
ActionResult Code33(RuleMatch& m) {
  Roles r(m);
  // k is the first noun from s on; it may be F itself or a later word.
  Word k = At(m, FirstFrom(m, 'N', r.s));
  if (Has(k, c::kLanguage) && Has(r.L, c::kLanguage)) {
    // In "English-French" the first language takes tag 'a', and a "-" goes before the last one's
    // prefix text.
    SetTag(k, 'a');
    PrependPrefixTran(r.L, "-");
    r.L->subcode = '1';
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult Code34(RuleMatch& m) {
  Roles r(m);
  // All four bits are required: each of F and L must be both a language and a country word.
  if (Has(r.F, c::kLanguage) && Has(r.F, c::kCountry) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = '1';
    r.L->subcode = '1';
    SetTag(r.P, '&');
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult Code35(RuleMatch& m) {
  Roles r(m);
  if (Has(r.F, c::kLanguage) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = '1';
    r.L->subcode = '1';
    // Same as Code34 but with one fewer bit required of F, and the word after F tagged 'P' instead
    // of P tagged '&'.
    SetTag(At(m, r.s + 1), 'P');
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult Code36(RuleMatch& m) {
  Roles r(m);
  // Two name words: both become adjectives, joined by the '&' word after F.
  if (Has(r.F, c::kName) && Has(r.P, c::kName)) {
    SetTag(r.P, 'A');
    SetTag(r.F, 'A');
    SetTag(At(m, r.s + 1), '&');
    Rebuild(m);
  }
  return ToEnd(m);
}

// Chooses 'N' when the word has a noun reading and 'A' otherwise, including when it has neither.
unsigned char NounOrAdjective(const in_word* w) { return TranHas(w, 'N') ? 'N' : 'A'; }

ActionResult Code37(RuleMatch& m) {
  Roles r(m);
  // P is re-tagged only when the match ends before entry 7.
  if (r.e < 7) SetTag(r.P, NounOrAdjective(r.P));
  // The scan runs from entry 1, not from s, and only when s lies in 2..9; a 'Z' word is re-tagged
  // unless the word before it carries 'B'. With s = 3 and e = 6, entries 1 to 5 are visited.
  if (r.s >= 2 && r.s < 10) {
    for (int j = 1; j < r.e && At(m, j) != nullptr && At(m, j)->tag != '*'; ++j) {
      Word w = At(m, j);
      if (w->tag == 'Z' && TagNot(At(m, j - 1), 'B')) w->tag = NounOrAdjective(w);
    }
    Rebuild(m);
  }
  // The only action here that returns ToCount.
  return ToCount(m);
}

// The word a question asks about is not answered by the factual answers.
ActionResult Code38(RuleMatch& m) {
  Roles r(m);
  if (IsQuestion(m)) {
    // TagNot and TagIn on 'A' split the question case: a non-adjective L is flagged, an adjective
    // passes the flag to an 'X' word after it.
    if (TagNot(r.L, 'A')) SetFlag(r.L, fl::kDoNotAnswer);
    if (TagIn(r.L, "A") && TagIn(r.L1, "X")) SetFlag(r.L1, fl::kDoNotAnswer);
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult Code39(RuleMatch& m) {
  Word k = At(m, FirstFrom(m, 'Q', m.start_index));
  // Outside a question a 'Q' word with semantic bit 28 becomes 'J'; in a question, or without the
  // bit, it becomes 'L'.
  SetTag(k, !IsQuestion(m) && Sem(k, 28) ? 'J' : 'L');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code41(RuleMatch& m) {
  Roles r(m);
  // E(8, 8) is the bit Code90 sets when AdjectiveMarked holds, so P's tag here follows that
  // earlier mark.
  SetTag(r.P, Has(r.P, E(8, 8)) ? 'A' : 'N');
  SetTag(r.L, 'N');
  RebuildLast(m);
  return ToEnd(m);
}

// "X-ed": the prefix text of the participle's second part goes before F.
ActionResult Code42(RuleMatch& m) {
  Roles r(m);
  if (TagIn(r.F, "Z")) SetTag(r.F, 'N');
  std::string_view tran = TranText(r.L);
  // The prefix is the text after the first 'p' in L's translation: for "Qpfoo" F gets "foo " in
  // front of its prefix text.
  if (Has(r.L, E(8, 23)) && tran.find('p') != std::string_view::npos) {
    // The copy into a std::string is needed because PrependPrefixTran takes a null-terminated C
    // string, which a string_view slice is not.
    std::string text(tran.substr(tran.find('p') + 1));
    text += ' ';
    PrependPrefixTran(r.F, text.c_str());
    r.F->mark = 'f';
    r.F->case_bits = 2;
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code43(RuleMatch& m) {
  SetTag(m.first_word, 'd');
  SetBit(m.first_word, E(9, 12));
  RebuildLast(m);
  return ToEnd(m);
}

// A hyphenated pair: the first word and the hyphen go in front of the last
// word's prefix text.
void PrependPair(RuleMatch& m) {
  // P's text goes in first and F's after it, so F's ends up in front: for "well-known" the prefix
  // reads "well", then "-", then what was there.
  PrependPrefixTran(m.last_word, m.prev_word->text);
  PrependPrefixTran(m.last_word, m.first_word->text);
}

ActionResult Code45(RuleMatch& m) {
  SetTag(m.last_word, 'A');
  PrependPair(m);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code46(RuleMatch& m) {
  Roles r(m);
  // L is an adjective only with an adjective reading and a 'Z' or 'N' word right after the match;
  // otherwise a noun.
  SetTag(r.L, TranHas(r.L, 'A') && TagIn(At(m, r.e + 1), "ZN") ? 'A' : 'N');
  PrependPair(m);
  RebuildLast(m);
  return ToEnd(m);
}

// Adjective or noun before a noun: number, streams and passes, tastes.
ActionResult Code48(RuleMatch& m) {
  Roles r(m);
  FinalRebuild rebuild(m, {r.F, r.L});
  // Always overwrites L's number: an L ending in "s" without either bit gets 1, as "streams" does,
  // and any other L gets 0.
  r.L->number = Ends(r.L, "s") && Lacks(r.L, c::kSingular) && Lacks(r.L, E(8, 27)) ? 1 : 0;
  if (Has(r.F, c::kMountain) && In(r.L, {"stream", "streams"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    ClearBit(r.L, c::kMovement);
    SetBit(r.L, c::kRiver);
  }
  // Shared by the next two tests: "bitter" and "sour" are flagged as tastes before food, and
  // marked bad and feeling before speech, organs or "face".
  const bool taste = In(r.F, {"bitter", "sour"});
  if (taste && (Has(r.L, c::kVegetation) || Has(r.L, c::kFruit) || Has(r.L, c::kFood))) {
    SetFlag(r.F, fl::kTasteWord);
  }
  if (taste && (Has(r.L, c::kSpeech) || Has(r.L, c::kOrgan) || Is(r.L, "face"))) {
    SetBit(r.F, c::kBad);
    SetBit(r.F, c::kFeeling);
  }
  if (Is(r.F, "sour") && Is(r.L, "stomach")) SetBit(r.F, c::kIllness);
  if (Has(r.F, c::kMountain) && In(r.L, {"pass", "passes"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    ClearBit(r.L, c::kMovement);
    SetBit(r.L, c::kRoad);
  }
  // "blue blood": F trades colour for wealth, L trades the organ bit for the person bit.
  if (Is(r.F, "blue") && Has(r.L, c::kOrgan) && Ends(r.L, "lood")) {
    ClearBit(r.F, c::kColour);
    SetBit(r.F, c::kWealth);
    ClearBit(r.L, c::kOrgan);
    SetBit(r.L, c::kPerson);
  }
  // "mine" after a 'G' word becomes a pronoun-like 'O' unless a noun follows it.
  if (TagIn(r.F, "G") && Is(r.L, "mine") && TagNot(r.L1, 'N')) SetTag(r.L, 'O');
  if (TagIn(r.F, "A") && Is(r.F, "firm") && Ends(r.L, "aughter")) {
    ClearBit(r.F, c::kConnection);
    ClearBit(r.F, c::kUnion);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult Code49(RuleMatch& m) {
  if (TagIn(m.last_word, "Z")) SetTag(m.last_word, 'N');
  // Code49 and Code50 make the same change; Code49 rebuilds only when P is a 'C' word, Code50
  // always calls RebuildLast.
  if (TagIn(m.prev_word, "C")) Rebuild(m);
  return ToEnd(m);
}

ActionResult Code50(RuleMatch& m) {
  if (TagIn(m.last_word, "Z")) SetTag(m.last_word, 'N');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code52(RuleMatch& m) {
  Roles r(m);
  SetTag(r.L, 'N');
  // L is set to 'N' first and then overwritten with the unknown tag when F's previous tag was not
  // 'N' and L has no noun reading.
  if (r.F->prev_tag != 'N' && TranLacks(r.L, 'N')) SetTag(r.L, kUnknown);
  // Written after the test, so the next match sees 'N' as L's previous tag.
  r.L->prev_tag = 'N';
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code53(RuleMatch& m) {
  Word f = m.first_word;
  if (f->number != 0) {
    // Only plural words change; the tag is written directly, and a lower-case 'n' previous tag
    // becomes 'N'.
    f->tag = 0224;
    if (f->prev_tag == 'n') f->prev_tag = 'N';
    f->mark = '\'';
    Rebuild(m);
  }
  return ToEnd(m);
}

// A pronoun before a delimiter. The comma word that the rule also made
// when the pronoun has neither person 1 nor bit 13 of egram word 8 is not
// built: it was placed nowhere.
ActionResult Code54(RuleMatch& m) {
  // A word marked 'w' (by Code108 or Code109) ends the action at once, with no rebuild.
  if (m.first_word->mark == 'w') return ToStart(m);
  Word k = At(m, FirstFrom(m, 'R', m.start_index));
  // The first 'R' word from the start: person 1 makes it '#' with status 0; otherwise the bit
  // makes it 'M'.
  if (k != nullptr && k->person == 1) {
    k->tag = '#';
    k->status = 0;
  } else if (Has(k, E(8, 13))) {
    k->tag = 'M';
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code55(RuleMatch& m) {
  SetTag(m.last_word, 'N');
  // No rebuild follows the two tags.
  SetTag(m.first_word, 'w');
  return ToEnd(m);
}

ActionResult Code56(RuleMatch& m) {
  Roles r(m);
  // Any of three cases returns ToNextStart: an 'H' or '#' word past L, a '#' F not marked 'w', or
  // L marked '/'; otherwise kGeneric.
  if (TagIn(At(m, r.e + 1), "H#") || (TagIn(r.F, "#") && r.F->mark != 'w') || r.L->mark == '/') {
    return ToNextStart(m);
  }
  return ActionResult::kGeneric;
}

ActionResult Code60(RuleMatch& m) {
  // Same 'w' mark test as Code54, but here it returns ToEnd and leaves the status alone.
  if (m.first_word->mark == 'w') return ToEnd(m);
  m.first_word->status = 0;
  return ActionResult::kGeneric;
}

ActionResult Code61(RuleMatch& m) {
  m.prev_word->status = 0;
  return ActionResult::kGeneric;
}

ActionResult Code62(RuleMatch& m) {
  m.last_word->status = 0;
  // Status 0 and mark '=' are written together and the match goes on as kGeneric.
  m.last_word->mark = '=';
  return ActionResult::kGeneric;
}

ActionResult Code63(RuleMatch& m) {
  Word f = m.first_word;
  // An adjective reading, or the E(8, 8) bit set by Code90, makes F an adjective and sets its rule
  // mark; anything else becomes a noun.
  if (TranHas(f, 'A') || Has(f, E(8, 8))) {
    f->rule_mark = 'A';
    f->tag = 'A';
  } else {
    f->tag = 'N';
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult Code64(RuleMatch& m) {
  if (IsQuestion(m)) {
    // Only in a question is F re-tagged ';', one of the openers Code8 tests for.
    SetTag(m.first_word, ';');
    Rebuild(m);
  }
  return ToEnd(m);
}

// Capitalised words beside an untranslated one stay untranslated.
ActionResult Code65(RuleMatch& m) {
  Roles r(m);
  // Unlike most scans here this one includes e itself; a capitalised word without the two bits
  // becomes unknown.
  for (int j = r.s; j <= r.e && At(m, j) != nullptr && At(m, j)->tag != '*'; ++j) {
    Word w = At(m, j);
    if (Upper(w) && Lacks(w, E(7, 31)) && Lacks(w, c::kTime)) w->tag = kUnknown;
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult Code66(RuleMatch& m) {
  Roles r(m);
  // A noun-capable word after a verb or a tense-1 word is fixed as a noun.
  if (VerbOrPast(r.F) && TranHas(r.L, 'N')) SetTag(r.L, 'N');
  RebuildLast(m);
  return ToStart(m);
}

ActionResult Code67(RuleMatch& m) {
  if (In(m.last_word, {"do", "does"})) SetTag(m.first_word, 'N');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code70(RuleMatch& m) {
  Roles r(m);
  // A plural P becomes a noun and F a preposition; a singular P becomes a verb and F stays as it
  // was.
  if (r.P->number != 0) {
    SetTag(r.P, 'N');
    SetTag(r.F, 'P');
  } else {
    SetTag(r.P, 'V');
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code71(RuleMatch& m) {
  Roles r(m);
  Word w = At(m, r.s + 1);
  // The bracketed word is the one after F; F and L take the bracket tags and F's tf is set.
  if (w != nullptr) {
    w->tag = kUnknown;
    w->status = 0;
  }
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  r.F->tf = 1;
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code72(RuleMatch& m) {
  if (Has(m.first_word, E(7, 31))) {
    SetTag(m.first_word, kUnknown);
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code74(RuleMatch& m) {
  Roles r(m);
  // Not at the first two entries (s must exceed 1); a capitalised word with a lower-case second
  // letter takes '#' and status 0.
  if (r.s > 1 && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, '#');
    r.F->status = 0;
    Word before = At(m, r.s - 1);
    // The word before F also changes: a 'Z' tag there becomes 'N'.
    if (TagIn(before, "Z")) before->tag = 'N';
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult Code77(RuleMatch& m) {
  // Only near the sentence start (start index below 5) with a capitalised L does P become ';'.
  if (Upper(m.last_word) && m.start_index < 5) {
    SetTag(m.prev_word, ';');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code79(RuleMatch& m) {
  Roles r(m);
  // L becomes a noun only when F is marked 'w' and has bit E(6, 23); any other case makes L a
  // verb.
  SetTag(r.L, r.F->mark == 'w' && Has(r.F, E(6, 23)) ? 'N' : 'V');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code80(RuleMatch& m) {
  Roles r(m);
  // Three conditions: a bit on F and the same E9Letter value on F and P; all hold before F's
  // subcode, two tags and a rebuild change.
  if (Has(r.F, E(7, 21)) && E9Letter(r.F) == 0xA4 && E9Letter(r.P) == 0xA4) {
    r.F->subcode = 0xA1;
    SetTag(r.P, 'b');
    SetTag(r.L, 'V');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code83(RuleMatch& m) {
  // No test: F always 'B' and L always 'V', as "to" and its verb in Code5.
  SetTag(m.first_word, 'B');
  SetTag(m.last_word, 'V');
  RebuildLast(m);
  return ToEnd(m);
}

// Three words: the middle one (F1) read as noun, verb or adjective by its
// neighbours.
ActionResult Code84(RuleMatch& m) {
  Roles r(m);
  const bool q = IsQuestion(m);
  // Local copies so the long test list reads shorter; they are the same handles as r's.
  Word F = r.F, F1 = r.F1, L = r.L, L1 = r.L1;
  // Only the tags of the four words and F's class bits are written.
  FinalRebuild rebuild(m, {F, F1, L, L1});
  // "right" between a noun-capable F and a 'P' word: F becomes a verb and "right" a noun.
  if (TranHas(F, 'N') && Is(F1, "right") && TagIn(L, "P")) SetTags(F, 'V', F1, 'N');
  // In a question after do, does, did or a 'U' word, F1 becomes a noun unless it is a 'T' word or
  // L has a verb reading.
  if (q && (In(F, {"did", "do", "does"}) || TagIn(F, "U")) && TagNot(F1, 'T') && TranLacks(L, 'V')) {
    SetTag(F1, 'N');
  }
  if (q && TagIn(F, "M") && TranHas(F1, 'N') && TranHas(L, 'A')) SetTag(F1, 'N');
  // In a question, an adjective then a noun without the metal bit or an adjective reading, then a
  // singular noun-capable L that is not "mine": L becomes a verb.
  if (q && TagIn(F, "A") && TagIn(F1, "N") && Lacks(F1, c::kMetal) && TranLacks(F1, 'A') &&
      IsNot(L, "mine") && L->number == 0 && TranHas(L, 'N')) {
    SetTag(L, 'V');
  }
  if (IsNot(L, "be") && TranHas(F1, 'N') && TagIn(L, "X")) SetTag(F1, 'N');
  // Looks one word past L: after a verb and a noun, an adjective-capable L1 becomes 'A', or 'J'
  // when it is "like".
  if (VerbOrPast(F) && TagIn(L, "N") && TranHas(L1, 'A')) SetTag(L1, Is(L1, "like") ? 'J' : 'A');
  if (VerbOrPast(F) && TagIn(F1, "MO") && TranHas(L, 'V')) SetTag(L, 'V');
  // A modal that opens a question is followed by its subject ("Can birds
  // fly?"), not by a verb.
  if (TagIn(F, "U") && !(q && OpensSentence(m)) && TranHas(F1, 'N') && TranHas(L, 'N')) SetTag(F1, 'V');
  if (q && TagIn(F, "N") && TranHas(F1, 'N') && TranHas(L, 'N') && TagIn(L1, "*")) SetTags(F1, 'V', L, 'N');
  // The same rule as Code5's first test, for a 'V' or 'u' F: "to" becomes 'B' and L a verb.
  if (TagIn(F, "Vu") && Is(F1, "to") && VerbAfterTo(L)) SetTags(F1, 'B', L, 'V');
  if (q && TagIn(F, "Q") && TranHas(F1, 'N') && TagIn(L, "NR") && TagIn(L1, "V")) SetTag(F1, 'N');
  // A possessive F is excluded, so "John's" is not followed by a verb reading here; the L1 tags
  // listed close the clause.
  if (!Ends(F, "'s") && TagIn(F, "N") && TranHas(F1, 'N') && TranHas(L, 'N') && TagIn(L1, "DPQJ*"))
    SetTags(F1, 'V', L, 'N');
  // After an article comes no finite verb: "the door closed", "the sky blue".
  if (TagIn(F, "Ss") && TranHas(F1, 'N') && TranHas(L, 'A')) SetTags(F1, 'V', L, 'A');
  if (TagIn(F, "TSs") && Ends(F1, "'s") && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "SN") && TranHas(F1, 'z') && Ends(F1, "'s") && TagIn(L, "D")) SetTag(F1, 'V');
  if (TagIn(F, "N") && TagIn(F1, "U") && TranHas(F1, 'N') && Has(L, c::kMeasure)) SetTag(F1, 'N');
  if (TagIn(F, "C") && TranHas(F1, 'N') && TagIn(L, "N")) SetTag(F1, 'V');
  if (TagIn(F, "N") && TranHas(F1, 'N') && TagIn(L, "P")) SetTag(F1, 'V');
  if (TagIn(F, "NR") && Is(F1, "still") && TranHas(L, 'N')) SetTags(F1, 'D', L, 'V');
  if (TagIn(F, "K") && TranHas(F1, 'N') && TagIn(L, "JLQ")) SetTag(F1, 'N');
  // After a noun, F1 becomes a verb before an adjective or adverb, but a noun when F ends in "'s".
  if (TagIn(F, "N") && TranHas(F1, 'N') && TagIn(L, "ADd")) SetTag(F1, Ends(F, "'s") ? 'N' : 'V');
  if (TagIn(F, "C") && TranHas(F1, 'N') && TagIn(L, "Dd")) SetTag(F1, 'V');
  if (TagIn(F, "P") && TagIn(F1, "ST") && TranHas(L, 'N')) SetTag(L, 'N');
  if ((Ends(F, "'s") || TagIn(F, "MOoST")) && TranHas(F1, 'N') && TranHas(L, 'V') && TagIn(L1, "D"))
    SetTags(F1, 'N', L, 'V');
  if (VerbOrPast(F) && (TagIn(F1, "NM") || In(F1, {"it", "this"})) && TranHas(L, 'D')) SetTag(L, 'D');
  // "one" followed by a noun-capable or past word and a closing tag: "one" becomes a person noun
  // and F1 its verb.
  if (Is(F, "one") && (TranHas(F1, 'N') || (F1 != nullptr && F1->tense == 1)) && TagIn(L, ",*;dPDTSQJ")) {
    SetTag(F, 'N');
    SetBit(F, c::kPerson);
    SetTag(F1, 'V');
  }
  rebuild.Finish();
  return ToStart(m);
}

// "(s)" after a noun: a plural ending in brackets.
ActionResult Code85(RuleMatch& m) {
  Roles r(m);
  // The word before F, which must hold the noun: "book(s)" has it at s - 1 with "s" at P.
  Word before = At(m, r.s - 1);
  // Needs P to be "s", s above 1, and a singular 'N' or 'Z' word before F; otherwise P is left
  // unknown while the brackets are still tagged.
  if (Is(r.P, "s") && r.s > 1 && before != nullptr && before->number == 0 && TagIn(before, "NZ")) {
    if (before->tag == 'Z') before->tag = 'N';
    r.P->tag = '=';
    // Status 3 is written only here among these actions.
    r.P->status = 3;
    before->tf = 1;
  } else {
    SetTag(r.P, kUnknown);
  }
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code86(RuleMatch& m) {
  Word f = m.first_word;
  f->status = 0;
  // Both tests can hold: "John's" first becomes unknown with the bit, then the "'s" test makes it
  // 'N', and the match is rebuilt twice.
  if (Upper(f)) {
    f->tag = kUnknown;
    f->prev_tag = '?';
    // E(8, 24) is also set by Code103 and read by Code90 and Code102.
    SetBit(f, E(8, 24));
    Rebuild(m);
  }
  if (Ends(f, "'s")) {
    f->tag = 'N';
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult Code88(RuleMatch& m) {
  Roles r(m);
  // F needs the name bit and both words a capital; F's previous tag is also set to the unknown
  // tag.
  if (Has(r.F, c::kName) && Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.F->prev_tag = kUnknown;
    r.L->status = 0;
    SetBit(r.F, c::kName);
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult Code89(RuleMatch& m) {
  Roles r(m);
  if (Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.L->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

// The translation buffer marks an adjective: it holds "A.", or its last 'A'
// stands after the first character, not after a 'W', in a buffer that does
// not begin with a letter. A buffer without 'A' marks nothing.
bool AdjectiveMarked(const in_word* w) {
  // strnlen bounds the length by the buffer's size, so a buffer without a terminator is read only
  // to its end.
  std::string_view buf(w->tran_buf, ::strnlen(w->tran_buf, sizeof w->tran_buf));
  if (buf.find("A.") != std::string_view::npos) return true;
  std::size_t last = buf.rfind('A');
  // No 'A', or 'A' only at position 0, returns false.
  if (last == std::string_view::npos || last == 0) return false;
  unsigned char first = static_cast<unsigned char>(buf[0]);
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  // "xA." is true via the first test; "5WA" is false ('W' before 'A'); "1bA" is true; "bA" is
  // false because the buffer begins with a letter.
  return buf[last - 1] != 'W' && !letter;
}

ActionResult Code90(RuleMatch& m) {
  Word f = m.first_word;
  // First of three exits: a capitalised word with both bits only takes subcode 0x88 and leaves its
  // tags alone.
  if (Upper(f) && Has(f, E(8, 24)) && Has(f, E(7, 18))) {
    f->subcode = 0x88;
    return ToStart(m);
  }
  // Second exit: a name whose second letter is upper case becomes unknown with status 0.
  if (SecondUpper(f) && Has(f, c::kName) && f->number == 0) {
    f->tag = kUnknown;
    f->status = 0;
    Rebuild(m);
    return ToStart(m);
  }
  // Reached only when both earlier tests fail; bit 14 of sem is cleared before the adjective test,
  // whatever that test decides.
  f->sem &= ~(1u << 14);
  // A singular word whose previous tag is not 'd' takes E(8, 8) when its buffer marks an
  // adjective; Code41 and Code63 read that bit.
  if (f->number == 0 && f->prev_tag != 'd' && AdjectiveMarked(f)) SetBit(f, E(8, 8));
  return ToStart(m);
}

// Four words: the two middle ones (F1, F2) and the last read by their
// neighbours.
ActionResult Code91(RuleMatch& m) {
  Roles r(m);
  Word F = r.F, F1 = r.F1, F2 = r.F2, L = r.L, L1 = r.L1;
  // F and L1 are not listed: every test in this action writes only F1, F2 or L.
  FinalRebuild rebuild(m, {F1, F2, L});
  if (Ends(F, "'s") && (TranHas(F1, 'V') || TagIn(F1, "N")) && TranHas(F2, 'N') && TagIn(L, "STJDdP,*;")) {
    SetTag(F2, 'V');
  }
  if ((Ends(F, "'s") || TagIn(F, "MOoST")) && TranHas(F1, 'A') && TranHas(F2, 'V')) SetTags(F1, 'N', F2, 'V');
  if (TagIn(F, "N") && Is(F1, "of") && TranHas(F2, 'A') && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "Dd") && TranHas(F1, 'N') && TagIn(F2, "HIA") && TagIn(L, "N")) SetTag(F1, 'V');
  if (TagIn(F, "P") && TagIn(F1, "T") && TranHas(F2, 'N') && TranHas(L, 'V')) SetTags(F2, 'A', L, 'N');
  // Shared by the next two tests: a noun or 'R' word followed by a 'Y', 'U' or 'x' word.
  const bool aux = TagIn(F, "NR") && TagIn(F1, "YUx");
  if (aux && TagIn(F2, "DKd") && TranHas(L, 'N') && TagIn(L1, "P")) SetTag(L, 'V');
  if (aux && VerbOrPast(F2) && TranHas(L, 'N')) SetTag(L, 'N');
  if (TagIn(F, "Dd") && TranHas(F1, 'N') && TagIn(L, "PQ")) SetTag(F1, 'V');
  if (TagIn(F, "PT") && TagIn(F1, "AN") && TranHas(F2, 'N') && TagIn(L, ",;")) SetTag(F2, 'N');
  if (TagIn(F, "TS") && TranHas(F1, 'N') && TranHas(F2, 'V') && TranHas(L, 'N') && TagIn(L1, "D"))
    SetTags(F2, 'N', L, 'V');
  if (TagIn(F, "ST") && TagIn(F1, "N") && TranHas(F2, 'N') && TagIn(L, "N") && TagNot(L1, 'D'))
    SetTag(F2, 'V');
  // F1 counts when it is tagged 'X' or 'V' or has tense 1, the same check as VerbOrPast plus the
  // 'X' tag.
  if (TagIn(F, "QJ") && (TagIn(F1, "XV") || (F1 != nullptr && F1->tense == 1)) && TagIn(F2, "MO") &&
      TranHas(L, 'N')) {
    SetTag(L, 'N');
  }
  // After a noun, two noun-capable words and an adverb-capable L: F1 becomes the verb and L the
  // adverb.
  if (TagIn(F, "NR") && TranHas(F1, 'N') && TranHas(F2, 'N') && TranHas(L, 'D')) SetTags(F1, 'V', L, 'D');
  rebuild.Finish();
  return ToStart(m);
}

ActionResult Code92(RuleMatch& m) {
  // Unlike Code29 this makes no change to P.
  SetTag(At(m, m.start_index + 1), '&');
  RebuildLast(m);
  return ToNextStart(m);
}

ActionResult Code93(RuleMatch& m) {
  Roles r(m);
  Word w = At(m, r.s + 1);
  // Two capitals that have none of the name, time, region or country bits become unknown with
  // status 0.
  if (Upper(w) && Upper(r.P) && Lacks(w, c::kName) && Lacks(w, c::kTime) && Lacks(w, c::kRegion) &&
      Lacks(w, c::kCountry)) {
    r.P->tag = kUnknown;
    w->tag = kUnknown;
    r.P->status = 0;
    w->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code97(RuleMatch& m) {
  Roles r(m);
  // Either bit on F is enough; L becomes a verb and the word after F 'b'.
  if (Has(r.F, E(8, 12)) || Has(r.F, E(7, 21))) {
    SetTag(r.L, 'V');
    SetTag(At(m, r.s + 1), 'b');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code99(RuleMatch& m) {
  // The first 'V' word from the start; a capital there is left unknown.
  Word k = At(m, FirstFrom(m, 'V', m.start_index));
  if (Upper(k)) {
    k->tag = kUnknown;
    k->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code100(RuleMatch& m) {
  // A word whose second letter is upper case becomes unknown.
  if (SecondUpper(m.first_word)) {
    SetTag(m.first_word, kUnknown);
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code101(RuleMatch& m) {
  // Both ends are made plural and the match goes on as kGeneric, without a rebuild.
  m.first_word->number = 1;
  m.last_word->number = 1;
  return ActionResult::kGeneric;
}

ActionResult Code102(RuleMatch& m) {
  Roles r(m);
  // F must have a gender; a capitalised L with lower-case second letter becomes unknown.
  if (r.F->gender != 0 && Upper(r.L) && SecondLower(r.L)) {
    r.L->tag = kUnknown;
    // Its status is cleared only when it lacks E(8, 24), the bit Code86 and Code103 give to
    // unknown capitals.
    if (Lacks(r.L, E(8, 24))) r.L->status = 0;
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult Code103(RuleMatch& m) {
  Word f = m.first_word;
  // Not at the first entries (start index above 1): a capitalised name becomes unknown; any other
  // F becomes 'E'. The unknown path is rebuilt twice, once here and once by RebuildLast.
  if (Upper(f) && Has(f, c::kName) && m.start_index > 1) {
    f->tag = kUnknown;
    SetBit(f, E(8, 24));
    f->status = 0;
    Rebuild(m);
  } else {
    f->tag = 'E';
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult Code104(RuleMatch& m) {
  Word l = m.last_word;
  // A name, continent or country as L makes F a preposition.
  if (Has(l, c::kName) || Has(l, c::kContinent) || Has(l, c::kCountry)) {
    SetTag(m.first_word, 'P');
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult Code105(RuleMatch& m) {
  Word f1 = After(m.first_word);
  // Only the subcode of the word after F changes, and only when there is such a word.
  if (f1 != nullptr) f1->subcode = '"';
  return ToEnd(m);
}

// A participle after a combination word: its tense and mark, and an
// adjective before it.
void MarkCombinedParticiple(RuleMatch& m, in_word* adjective) {
  // The 'w' mark written here is what Code54, Code56, Code60 and Code79 test for.
  m.last_word->tense = 0;
  m.last_word->mark = 'w';
  SetTag(adjective, 'A');
}

ActionResult Code108(RuleMatch& m) {
  // The adjective is the word after the start entry; Code109 passes P instead.
  MarkCombinedParticiple(m, At(m, m.start_index + 1));
  return ToEnd(m);
}

ActionResult Code109(RuleMatch& m) {
  MarkCombinedParticiple(m, m.prev_word);
  return ToEnd(m);
}

ActionResult Code110(RuleMatch& m) {
  SetTag(m.last_word, 'D');
  // The swap uses the match's own start and end indices.
  change_wrd(m.parser.words, m.parser.tags, static_cast<short>(m.start_index), m.end_index, m.parser.queue);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code112(RuleMatch& m) {
  Roles r(m);
  // "some of the majority" style: after among, amongst or of, L is made plural when F is an 'H' or
  // 'I' word, is "some", or L ends in "ajority".
  if (In(r.P, {"among", "amongst", "of"}) && (TagIn(r.F, "HI") || Is(r.F, "some") || Ends(r.L, "ajority"))) {
    r.L->number = 1;
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code113(RuleMatch& m) {
  Roles r(m);
  // Copies only the values 0 and 1; any other number in L leaves F as it was.
  if (r.L->number == 1) r.F->number = 1;
  if (r.L->number == 0) r.F->number = 0;
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code115(RuleMatch& m) {
  Roles r(m);
  // First path: after a noun, a non-gerund L and the bit on F make F 'U' and L a verb, and the
  // action ends.
  if (TagIn(At(m, r.s - 1), "N") && TagNot(r.L, 'G') && Has(r.F, E(8, 15))) {
    SetTag(r.F, 'U');
    SetTag(r.L, 'V');
    r.L->tf = 1;
    Rebuild(m);
    return ToEnd(m);
  }
  // Second path: L takes tense 2 and F's person, then either tf or, without the bit, verb flag 8
  // and rule mark 'F'; it ends as kGeneric.
  r.L->tense = 2;
  r.L->person = r.F->person;
  if (TagNot(r.L, 'G') && Has(r.L, E(6, 8))) {
    r.L->tf = 1;
  } else {
    r.L->verb_flags |= 8;
    r.L->rule_mark = 'F';
  }
  return ActionResult::kGeneric;
}

ActionResult Code116(RuleMatch& m) {
  Roles r(m);
  // Only without the bit on F: L becomes a verb with tf set and tense 2.
  if (Lacks(r.F, E(6, 14))) {
    SetTag(r.L, 'V');
    r.L->tf = 1;
    r.L->tense = 2;
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code117(RuleMatch& m) {
  Roles r(m);
  // Verb flag 1 with F's number, tense and person copied into L, then kGeneric.
  r.L->verb_flags |= 1;
  r.L->number = r.F->number;
  r.L->tense = r.F->tense;
  r.L->person = r.F->person;
  return ActionResult::kGeneric;
}

ActionResult Code120(RuleMatch& m) {
  Roles r(m);
  // A singular L takes F's tense and person; a 'P' L keeps case bits 8 before it becomes a verb,
  // and a nonzero person adds mark 'p'.
  if (r.L->number == 0) {
    r.L->tense = r.F->tense;
    r.L->person = r.F->person;
    if (r.L->tag == 'P') r.L->case_bits = 8;
    r.L->tag = 'V';
    if (r.L->person != 0) r.L->mark = 'p';
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult Code128(RuleMatch& m) {
  SetFlag(m.last_word, fl::kPastParticiple);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code130(RuleMatch& m) {
  Roles r(m);
  // Runs before the next test, so an L with a noun reading can still be moved from 'D' to 'N' or
  // 'K'.
  if (E9Letter(r.L) == 0xA8) SetTag(r.L, 'D');
  if (TranHas(r.L, 'N')) {
    // A capitalised F makes a noun-capable L a noun; otherwise "no" becomes 'K'.
    if (Upper(r.F)) {
      SetTag(r.L, 'N');
    } else if (Is(r.L, "no")) {
      SetTag(r.L, 'K');
    }
  }
  if (TagIn(r.F, "X") && Is(r.L, "over")) SetBit(r.L, c::kEnd);
  RebuildLast(m);
  return ToEnd(m);
}

// Relative pronouns: whose, who, that.
bool FinitePredicate(const in_word* w) { return TagIn(w, "VXxUY"); }

ActionResult Code177(RuleMatch& m) {
  Roles r(m);
  // Without a person L the action returns kGeneric at once, with no rebuild.
  if (!Has(r.L, c::kPerson)) return ActionResult::kGeneric;
  // P gets "whose" when L is a noun and F a person, or F has person field 1 and P is "which".
  if (TagIn(r.L, "N") && (Has(r.F, c::kPerson) || (PersonFieldIs(r.F, 1) && Is(r.P, "which")))) {
    WriteTran(r.P, "whose");
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code178(RuleMatch& m) {
  Roles r(m);
  // A person F followed by a finite verb (tags V, X, x, U or Y in L) makes P "who".
  if (!Has(r.F, c::kPerson)) return ActionResult::kGeneric;
  if (FinitePredicate(r.L)) WriteTran(r.P, "who");
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code179(RuleMatch& m) {
  Roles r(m);
  // The non-person counterpart of Code178: "which" before a finite verb becomes "that".
  if (Lacks(r.F, c::kPerson) && !PersonFieldIs(r.F, 1) && TagIn(r.F, "N") && Is(r.P, "which") &&
      FinitePredicate(r.L)) {
    WriteTran(r.P, "that");
  }
  RebuildLast(m);
  return ToEnd(m);
}

// "since ... years": for the past.
ActionResult SinceYears(RuleMatch& m, std::initializer_list<const char*> since) {
  Roles r(m);
  // L must be "years", F one of the listed texts and P an 'H' or 'I' word; then F's translation is
  // replaced.
  if (Is(r.L, "years") && In(r.F, since) && TagIn(r.P, "HI")) WriteTran(r.F, "for the past");
  RebuildLast(m);
  return ToEnd(m);
}

// Code181 differs only in the phrases F may hold.
ActionResult Code180(RuleMatch& m) { return SinceYears(m, {"since"}); }
ActionResult Code181(RuleMatch& m) { return SinceYears(m, {"since the last", "since the past"}); }

ActionResult Code183(RuleMatch& m) {
  Roles r(m);
  // Only L is listed: all four tests write L alone.
  FinalRebuild rebuild(m, {r.L});
  if (Is(r.F, "the") && Is(r.L, "ditch")) {
    WriteTran(r.L, "english-channel");
    ClearBit(r.L, c::kSound);
  }
  // "us" is always read as a country noun here, whatever F is.
  if (Is(r.L, "us")) {
    SetTag(r.L, 'N');
    SetBit(r.L, c::kCountry);
  }
  if (Is(r.F, "under") && Is(r.L, "stress")) ClearBit(r.L, c::kSpeech);
  if (Is(r.L, "can")) {
    SetTag(r.L, 'N');
    SetBit(r.L, c::kContainer);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult Code184(RuleMatch& m) {
  Word l = m.last_word;
  // A tense-1 word with an 'F' reading and either bit becomes 'E' and a past participle.
  if (l->tense == 1 && TranHas(l, 'F') && (Has(l, E(1, 17)) || Has(l, E(1, 18)))) {
    l->tag = 'E';
    SetFlag(l, fl::kPastParticiple);
  }
  return ToEnd(m);
}

ActionResult Code185(RuleMatch& m) {
  Word l = m.last_word;
  // Any of these returns kGeneric, and so does any number other than 1; only a plural word without
  // the bits goes on.
  if (Ends(l, "ism") || Has(l, c::kSingular) || Has(l, c::kPlural) || Has(l, E(8, 24)) || Has(l, E(8, 27)) ||
      Has(l, E(8, 31)) || Has(l, E(9, 0)) || l->number != 1) {
    return ActionResult::kGeneric;
  }
  // Any word ending in "s" passes; "cats" keeps number 1 and takes tag 'n'.
  if (Ends(l, "s") || Ends(l, "es")) {
    l->number = 1;
    l->tag = 'n';
  }
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult Code186(RuleMatch& m) {
  Roles r(m);
  // F must hold the fish, voice and animal bits together; before a musical word it keeps voice and
  // loses the other two.
  if (Has(r.F, c::kFish) && Has(r.F, c::kVoice) && Has(r.F, c::kAnimal) &&
      (Has(r.L, c::kMusicalInstrument) || Has(r.L, c::kMusic))) {
    SetBit(r.F, c::kVoice);
    ClearBit(r.F, c::kAnimal);
    ClearBit(r.F, c::kFish);
  }
  RebuildLast(m);
  return ToEnd(m);
}

// Living beings and places among the nouns, for the yes/no answers.
ActionResult Code187(RuleMatch& m) {
  Word f = m.first_word;
  // Only noun-tagged words are flagged, and one word can get several flags: a person noun gets
  // both the living-being and the animate flag.
  if (TagIn(f, "N")) {
    if (Has(f, c::kInsect)) SetFlag(f, fl::kInsectNoun);
    if (Has(f, c::kBird) || Has(f, c::kFish) || Has(f, c::kAnimal) || Has(f, c::kPerson)) {
      SetFlag(f, fl::kLivingBeingNoun);
    }
    if (Has(f, c::kBuilding) || Has(f, c::kRoom) || Has(f, c::kShip)) SetFlag(f, fl::kShipRoomOrBuildingNoun);
    if (Has(f, c::kPerson) || Has(f, c::kAnimal) || Has(f, c::kBird) || Has(f, c::kInsect)) {
      SetFlag(f, fl::kAnimateNoun);
    }
  }
  return ToEnd(m);
}

// Person and number of "to be" and of what follows it.
ActionResult Code188(RuleMatch& m) {
  Roles r(m);
  // Any F ending in "m" counts as "am": first person with F and L singular.
  if (Is(r.F, "am") || Ends(r.F, "m")) {
    r.F->person = 1;
    r.F->number = 0;
    r.L->number = 0;
  }
  if (In(r.F, {"is", "was"})) {
    r.F->person = 3;
    r.L->number = 0;
  }
  // "are" and "were" are given person 1 and a plural L.
  if (In(r.F, {"are", "were"})) {
    r.F->person = 1;
    r.L->number = 1;
  }
  return ToEnd(m);
}

// An -ing word after its subject and auxiliary takes the auxiliary's person
// and number; `flag` marks both.
void IngAgreement(in_word* l, in_word* aux, int flag) {
  // With no auxiliary nothing is written.
  if (aux == nullptr) return;
  bool agreed = true;
  // Number 0 with a person other than 1 or 2 gives third person singular: "he is running" makes
  // "running" person 3, number 0.
  if (aux->number == 0 && aux->person != 1 && aux->person != 2) {
    l->person = 3;
    l->number = 0;
  } else if (aux->number == 0 && aux->person == 1) {
    l->person = 1;
    l->number = 0;
  } else if (aux->number == 1 || aux->person == 2) {
    l->person = 1;
    l->number = 1;
  } else {
    // Reached only for a number other than 0 or 1 with person other than 2; then neither word is
    // flagged.
    agreed = false;
  }
  if (agreed) {
    SetFlag(l, flag);
    SetFlag(aux, flag);
  }
}

ActionResult Code189(RuleMatch& m) {
  Roles r(m);
  // A non-"-ing" L returns kGeneric without any change.
  if (!Ends(r.L, "ing")) return ActionResult::kGeneric;
  IngAgreement(r.L, r.F1, fl::kIngAfterSubject);
  // "can" before a noun is tagged as a verb and given the container bit.
  if (Is(r.F1, "can") && TagIn(r.L, "N")) {
    SetTag(r.F1, 'V');
    SetBit(r.F1, c::kContainer);
  }
  return ToEnd(m);
}

ActionResult Code190(RuleMatch& m) {
  Roles r(m);
  IngAgreement(r.L, r.F1, fl::kIngAfterSubjectAgain);
  return ToEnd(m);
}

ActionResult Code193(RuleMatch& m) {
  Roles r(m);
  // A capitalised word that the word senses have just made a town noun
  // ("Where is Nice?") keeps that reading.
  const bool town_name = Upper(r.L) && TagIn(r.L, "N") && Has(r.L, c::kTown);
  // Any adjective-capable L becomes an adjective and is flagged, unless it is the town case just
  // computed.
  if (TranHas(r.L, 'A') && !town_name) {
    SetFlag(r.L, fl::kAdjectiveReading);
    SetTag(r.L, 'A');
  }
  if (Has(r.F, c::kSpeech) && Has(r.L, c::kNation) && Lacks(r.L, c::kLanguage)) SetBit(r.L, c::kLanguage);
  static constexpr std::initializer_list<const char*> kPlaces = {
      "in",     "on",      "across", "between", "above",   "ahead",   "amid",    "amidst",
      "among",  "amongst", "around", "at",      "before",  "below",   "beneath", "beside",
      "beyond", "by",      "inside", "into",    "through", "towards", "under",   "upon"};
  // The || lets "lie" and "lies" match on their own; only "liing" needs a place word in L.
  if (In(r.F, {"lie", "lies"}) || (Is(r.F, "liing") && In(r.L, kPlaces))) {
    ClearBit(r.F, c::kLie);
    ClearBit(r.F, c::kBad);
    SetBit(r.F, c::kPut);
  }
  return ToEnd(m);
}

// Same test as VerbOrPast.
bool VerbLike(const in_word* w) { return TagIn(w, "V") || (w != nullptr && w->tense == 1); }

ActionResult Code194(RuleMatch& m) {
  Roles r(m);
  const bool noun_last = TranHas(r.L, 'Z') || TranHas(r.L, 'N');
  // F2 and a noun-capable L become verb and noun.
  if (TranHas(r.F2, 'V') && noun_last) SetTags(r.F2, 'V', r.L, 'N');
  if (TranHas(r.F, 'A') && noun_last) SetTag(r.L, 'N');
  if (Has(r.F, c::kPerson) && Has(r.L, c::kLanguage) && (VerbLike(r.F1) || VerbLike(r.F2))) SetTag(r.L, 'N');
  // "mum" with the variant bit and vegetation or increase in F1, and vegetation in L1: F loses the
  // person and connection bits and takes the vegetation field.
  if (Is(r.F, "mum") && Has(r.F1, c::kVariantA) && (Has(r.F1, c::kVegetation) || Has(r.F1, c::kIncrease)) &&
      Has(r.L1, c::kVegetation)) {
    ClearBit(r.F, c::kPerson);
    ClearBit(r.F, c::kConnection);
    SetFieldValue(r.F->egram, c::kVegetation, 1);
  }
  RebuildLast(m);
  return ToEnd(m);
}

// Every row built here belongs to the word table; only the code, name and action vary.
constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

// Codes rise with gaps and each appears once; the name is a short label for the row.
constexpr ActionRow kRows[] = {
    Row(1, "first word", Code1),
    Row(2, "capitalised name", Code2),
    Row(3, "homonym before its context", Code3),
    Row(4, "noun after a numeral", Code4),
    Row(5, "around to", Code5),
    Row(8, "word after an opener", Code8),
    Row(9, "verb after a numeral", Code9),
    Row(10, "correlative pair", Code10),
    Row(11, "noun then verb", Code11),
    Row(12, "plural", Code12),
    Row(14, "has or is, had or could", Code14),
    Row(15, "adverb after speak", Code15),
    Row(16, "has reading", Code16),
    Row(17, "speak with an adverb", Code17),
    Row(18, "speaking swapped", Code18),
    Row(19, "verb after a noun", Code19),
    Row(21, "has before a participle", Code21),
    Row(22, "like suffix", Code22),
    Row(23, "half prefix", Code23),
    Row(24, "free suffix", Code24),
    Row(25, "noun by class", Code25),
    Row(26, "object pronoun", Code26),
    Row(27, "first open word is a noun", Code27),
    Row(29, "adjective pair", Code29),
    Row(33, "language pair joined", Code33),
    Row(34, "language pair with a conjunction", Code34),
    Row(35, "language pair with an infinitive", Code35),
    Row(36, "name pair", Code36),
    Row(37, "nouns before the predicate", Code37),
    Row(38, "word asked about", Code38),
    Row(39, "question word or conjunction", Code39),
    Row(41, "gerund pair", Code41),
    Row(42, "hyphenated participle", Code42),
    Row(43, "adverb before a comma", Code43),
    Row(45, "hyphenated adjective", Code45),
    Row(46, "hyphenated noun or adjective", Code46),
    Row(48, "adjective before a noun", Code48),
    Row(49, "noun after a quote and a conjunction", Code49),
    Row(50, "noun after a quote", Code50),
    Row(52, "noun after an apostrophe word", Code52),
    Row(53, "plural possessive", Code53),
    Row(54, "pronoun before a delimiter", Code54),
    Row(55, "noun after a possessive mark", Code55),
    Row(56, "hyphen after a word", Code56),
    Row(60, "slash or article", Code60),
    Row(61, "quoted article", Code61),
    Row(62, "untranslated last word", Code62),
    Row(63, "apostrophe word", Code63),
    Row(64, "question start", Code64),
    Row(65, "capitals beside an unknown word", Code65),
    Row(66, "noun after a verb", Code66),
    Row(67, "noun before do", Code67),
    Row(70, "preposition before an unknown word", Code70),
    Row(71, "bracketed word", Code71),
    Row(72, "untranslated noun", Code72),
    Row(74, "capitalised no", Code74),
    Row(77, "capital after a numeral", Code77),
    Row(79, "noun or verb after x", Code79),
    Row(80, "infinitive after a preposition", Code80),
    Row(83, "infinitive after an adverb", Code83),
    Row(84, "three-word reading", Code84),
    Row(85, "plural ending in brackets", Code85),
    Row(86, "unknown word", Code86),
    Row(88, "name pair unknown", Code88),
    Row(89, "capital pair unknown", Code89),
    Row(90, "noun before a combination", Code90),
    Row(91, "four-word reading", Code91),
    Row(92, "brackets joined", Code92),
    Row(93, "capitals between commas", Code93),
    Row(97, "verb after of", Code97),
    Row(99, "capitalised verb", Code99),
    Row(100, "second capital", Code100),
    Row(101, "plural pair", Code101),
    Row(102, "capital after a gendered word", Code102),
    Row(103, "participle or name", Code103),
    Row(104, "to before a place", Code104),
    Row(105, "quoted subcode", Code105),
    Row(108, "combined participle, adjective after the start", Code108),
    Row(109, "combined participle, adjective before it", Code109),
    Row(110, "adverb swapped", Code110),
    Row(112, "plural after among", Code112),
    Row(113, "number of you", Code113),
    Row(115, "be with a gerund", Code115),
    Row(116, "participle after an auxiliary", Code116),
    Row(117, "verb agreement", Code117),
    Row(120, "verb after a particle", Code120),
    Row(128, "past participle", Code128),
    Row(130, "word after an auxiliary", Code130),
    Row(177, "whose", Code177),
    Row(178, "who", Code178),
    Row(179, "that", Code179),
    Row(180, "since years", Code180),
    Row(181, "since the last years", Code181),
    Row(183, "fixed readings", Code183),
    Row(184, "participle reading", Code184),
    Row(185, "plural after a numeral", Code185),
    Row(186, "music sense", Code186),
    Row(187, "living beings and places", Code187),
    Row(188, "person of be", Code188),
    Row(189, "ing after its subject", Code189),
    Row(190, "ing after its subject, second mark", Code190),
    Row(193, "adjective after a verb", Code193),
    Row(194, "noun by its neighbours", Code194),
};

}  // namespace

// The span views the static array, so it stays valid for the program's lifetime.
std::span<const ActionRow> WordTagActions() { return kRows; }

}  // namespace qx::rules
