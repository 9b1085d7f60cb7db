// Actions of the sentence rules: word-rule tag actions that fit class bits
// and rule flags to a word's reading: homonyms before their context word,
// adjective-noun senses, fixed readings, the marks of living beings and
// places that the yes/no answers read, and the word a question asks about.
#include <cstring>
#include <initializer_list>

#include "kernel/charclass.h"
#include "kernel/typed_text.h"
#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

// Homonyms before their context word: jam, club, bitter, sour, 's like.
ActionResult HomonymBeforeContext(RuleMatch& m) {
  MatchRoles r(m);
  kit::FinalRebuild rebuild(r, {r.F, r.L, r.L1});
  if (TextIn(r.F, {"jam", "jams"}) &&
      (Has(r.L, c::kEating) || Has(r.L, c::kContainer) || Has(r.L, c::kCooking) || Has(r.L, c::kFood) ||
       Has(r.L, c::kFruit) || TextIn(r.L, {"sweet", "tasty", "moldy", "mouldy", "musty"}))) {
    Clear(r.F, c::kHit);
    SetFlag(r.F, fl::kReadingC);
  }
  if (TextIn(r.F, {"club", "clubs"}) && TextIn(r.L, {"trump", "trumps"})) {
    for (ClassBit b : {c::kHit, c::kUnion, c::kGroup, c::kTool}) Clear(r.F, b);
    SetFlag(r.F, fl::kReadingC);
  }
  if (TextIs(r.F, "club") || (TextIs(r.F, "clubs") && (Has(r.L, c::kCountry) || Has(r.L, c::kTown)))) {
    Clear(r.F, c::kHit);
    Clear(r.F, c::kTool);
    Set(r.F, c::kBuilding);
  }
  if ((Has(r.F, c::kFruit) || Has(r.F, c::kVegetation)) && (Ends(r.L, "itter") || TextIs(r.L, "sour"))) {
    SetFlag(r.L, fl::kTasteWord);
  }
  if (TagIn(r.F, "V") && TextIs(r.F, "sour") && TagIn(r.F1, "P") &&
      (TagIn(r.L, "OM") || Has(r.L, c::kPerson))) {
    Set(r.F, c::kBad);
    Set(r.F, c::kFeeling);
  }
  if (TagIn(r.F, "R") && Ends(r.F, "'s") && TextIs(r.L, "like")) SetTag(r.L, 'J');
  if (TagIn(r.F, "X") && TranHas(r.L1, 'N') && (TagIn(r.L, "ORMN") || Ends(r.L, "'s"))) SetTag(r.L1, 'N');
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult AdverbAfterSpeak(RuleMatch& m) {
  MatchRoles r(m);
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, gram::kMakesAdverbBefore)) {
    SetTag(r.L, 'D');
    r.Rebuild();
  }
  return ToEnd(m);
}

// Speaking: "speak" with an adverb. The preposition word that the rule also
// made is not built: it was placed nowhere and changed nothing.
ActionResult SpeakWithAdverb(RuleMatch& m) {
  MatchRoles r(m);
  if (Sem(r.L, 20) && Sem(r.L, 19) && Has(r.L, gram::kMakesAdverbBefore)) SetTag(r.L, 'D');
  return ToEnd(m);
}

// "X-speaking" (negative): the two words change places. As with "speak"
// and an adverb, the unplaced preposition word is not built.
ActionResult SpeakingSwapped(RuleMatch& m) {
  MatchRoles r(m);
  if (Sem(r.F, 20) && Sem(r.F, 31)) {
    SetTag(r.L, 'N');
    r.F->subcode = subcodes::kFirstVariant;
    r.L->subcode = subcodes::kFirstVariant;
    change_wrd(m.parser.words, m.parser.tags, static_cast<short>(r.s), static_cast<short>(r.e),
               m.parser.queue);
    if (Has(r.F, gram::kMakesAdverbBefore)) SetTag(r.F, 'D');
  }
  return ToEnd(m);
}

ActionResult NounByClass(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.P, gram::kPlacedInClause)) {
    SetTag(r.P, 'N');
    r.Rebuild();
  }
  return ToEnd(m);
}

// The word a question asks about is not answered by the factual answers.
ActionResult WordAskedAbout(RuleMatch& m) {
  MatchRoles r(m);
  if (r.IsQuestion()) {
    if (TagNot(r.L, 'A')) SetFlag(r.L, fl::kDoNotAnswer);
    if (TagIn(r.L, "A") && TagIn(r.L1, "X")) SetFlag(r.L1, fl::kDoNotAnswer);
  }
  r.RebuildLast();
  return ToStart(m);
}

// A word typed as the irregular plural that its translation carries after
// the plural marker ("men" of "man3men", "fishermen").
bool TypedMarkerPlural(const in_word* w) {
  const char* marker = w->tran != nullptr ? std::strchr(w->tran, '3') : nullptr;
  if (marker == nullptr || w->text[0] == '\0') return false;
  const char* form = marker + 1;
  const std::size_t n = std::strcspn(form, "0123456789/");
  if (n != std::strlen(w->text)) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (qx::text::ascii_tolower(static_cast<unsigned char>(form[i])) !=
        qx::text::ascii_tolower(static_cast<unsigned char>(w->text[i])))
      return false;
  }
  return true;
}

// The -s of a plural, also the capital one of a word typed in capitals
// ("DOGS", "END USERS"), which a test of the exact letters would miss; an
// "'s" ("dog's", "DOG'S") is none.
bool EndsInS(const in_word* w) { return w != nullptr && qx::text::EndsInPluralS(EndingScope(*w)); }

// Adjective or noun before a noun: number, streams and passes, tastes. The
// number is read from an -s ending, and an irregular plural as typed keeps
// its own ("old men", "local fishermen").
ActionResult AdjectiveBeforeNoun(RuleMatch& m) {
  MatchRoles r(m);
  kit::FinalRebuild rebuild(r, {r.F, r.L});
  r.L->number =
      (EndsInS(r.L) && Lacks(r.L, c::kSingular) && Lacks(r.L, gram::kSingularInS)) || TypedMarkerPlural(r.L)
          ? 1
          : 0;
  if (Has(r.F, c::kMountain) && TextIn(r.L, {"stream", "streams"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    Clear(r.L, c::kMovement);
    Set(r.L, c::kRiver);
  }
  const bool taste = TextIn(r.F, {"bitter", "sour"});
  if (taste && (Has(r.L, c::kVegetation) || Has(r.L, c::kFruit) || Has(r.L, c::kFood))) {
    SetFlag(r.F, fl::kTasteWord);
  }
  if (taste && (Has(r.L, c::kSpeech) || Has(r.L, c::kOrgan) || TextIs(r.L, "face"))) {
    Set(r.F, c::kBad);
    Set(r.F, c::kFeeling);
  }
  if (TextIs(r.F, "sour") && TextIs(r.L, "stomach")) Set(r.F, c::kIllness);
  if (Has(r.F, c::kMountain) && TextIn(r.L, {"pass", "passes"})) {
    SetTag(r.F, 'A');
    SetTag(r.L, 'N');
    Clear(r.L, c::kMovement);
    Set(r.L, c::kRoad);
  }
  if (TextIs(r.F, "blue") && Has(r.L, c::kOrgan) && Ends(r.L, "lood")) {
    Clear(r.F, c::kColour);
    Set(r.F, c::kWealth);
    Clear(r.L, c::kOrgan);
    Set(r.L, c::kPerson);
  }
  if (TagIn(r.F, "G") && TextIs(r.L, "mine") && TagNot(r.L1, 'N')) SetTag(r.L, 'O');
  if (TagIn(r.F, "A") && TextIs(r.F, "firm") && Ends(r.L, "aughter")) {
    Clear(r.F, c::kConnection);
    Clear(r.F, c::kUnion);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult FixedReadings(RuleMatch& m) {
  MatchRoles r(m);
  kit::FinalRebuild rebuild(r, {r.L});
  // "the ditch" is read as the English Channel. English output writes the
  // words typed, so only the class changes.
  if (TextIs(r.F, "the") && TextIs(r.L, "ditch")) {
    if (!kit::EnglishOutput(r.p)) SetTran(r.L, "english-channel");
    Clear(r.L, c::kSound);
  }
  if (TextIs(r.L, "us")) {
    SetTag(r.L, 'N');
    Set(r.L, c::kCountry);
  }
  if (TextIs(r.F, "under") && TextIs(r.L, "stress")) Clear(r.L, c::kSpeech);
  if (TextIs(r.L, "can")) {
    SetTag(r.L, 'N');
    Set(r.L, c::kContainer);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult MusicSense(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, c::kFish) && Has(r.F, c::kVoice) && Has(r.F, c::kAnimal) &&
      (Has(r.L, c::kMusicalInstrument) || Has(r.L, c::kMusic))) {
    Set(r.F, c::kVoice);
    Clear(r.F, c::kAnimal);
    Clear(r.F, c::kFish);
  }
  r.RebuildLast();
  return ToEnd(m);
}

// Living beings and places among the nouns, for the yes/no answers.
ActionResult LivingBeingsAndPlaces(RuleMatch& m) {
  Word f = m.first_word;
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

ActionResult AdjectiveAfterVerb(RuleMatch& m) {
  MatchRoles r(m);
  // A capitalised word that the word senses have just made a town noun
  // ("Where is Nice?") keeps that reading.
  const bool town_name = Upper(r.L) && TagIn(r.L, "N") && Has(r.L, c::kTown);
  if (TranHas(r.L, 'A') && !town_name) {
    SetFlag(r.L, fl::kAdjectiveReading);
    SetTag(r.L, 'A');
  }
  if (Has(r.F, c::kSpeech) && Has(r.L, c::kNation) && Lacks(r.L, c::kLanguage)) Set(r.L, c::kLanguage);
  static constexpr std::initializer_list<const char*> kPlaces = {
      "in",     "on",      "across", "between", "above",   "ahead",   "amid",    "amidst",
      "among",  "amongst", "around", "at",      "before",  "below",   "beneath", "beside",
      "beyond", "by",      "inside", "into",    "through", "towards", "under",   "upon"};
  if (TextIn(r.F, {"lie", "lies"}) || (TextIs(r.F, "liing") && TextIn(r.L, kPlaces))) {
    Clear(r.F, c::kLie);
    Clear(r.F, c::kBad);
    Set(r.F, c::kPut);
  }
  return ToEnd(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

constexpr ActionRow kRows[] = {
    Row(3, "homonym before its context", HomonymBeforeContext),
    Row(15, "adverb after speak", AdverbAfterSpeak),
    Row(17, "speak with an adverb", SpeakWithAdverb),
    Row(18, "speaking swapped", SpeakingSwapped),
    Row(25, "noun by class", NounByClass),
    Row(38, "word asked about", WordAskedAbout),
    Row(48, "adjective before a noun", AdjectiveBeforeNoun),
    Row(183, "fixed readings", FixedReadings),
    Row(186, "music sense", MusicSense),
    Row(187, "living beings and places", LivingBeingsAndPlaces),
    Row(193, "adjective after a verb", AdjectiveAfterVerb),
};

}  // namespace

std::span<const ActionRow> SenseActions() { return kRows; }

}  // namespace qx::rules::word_actions
