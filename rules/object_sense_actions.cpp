// Actions of the sentence rules: verb-object and noun-phrase senses. A word
// is read by the word it governs or that governs it: a verb by its object
// (fire a person, grow a plant, master a language), a noun or adjective by
// its neighbour (wild game, blue blood, in spring). Within an action the
// tests run one after the other, each on the state the tests before it left.
// An action whose guard fails hands the match to the row's generic
// replacement (the rows carry none, so nothing changes).
#include "rules/answer_output.h"
#include "rules/class_bits.h"
#include "rules/object_sense_data.h"
#include "rules/rule_action.h"
#include "rules/sense_effects.h"
#include "rules/word_action_util.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

using namespace sense;  // the word tests the actions are written in
using W = const in_word*;

// A change on the match's first word (F), the word after it (F+) or its last
// word (L).
void Change(RuleMatch& m, const char* change) {
  // All three candidate words are passed on every call, so the text of the change alone decides
  // which is written: strings here start with "L" or "F+" to name a target, or carry no prefix. F+
  // comes from After(m.first_word), so it is the word right after F even when the match spans more
  // words.
  ApplyChange(change, m.first_word, After(m.first_word), m.last_word);
}

using word_actions::FinalRebuild;

// Rebuild (left out where it would change nothing), and the scan goes on
// after the match.
ActionResult RebuildAfter(RuleMatch& m, FinalRebuild& rebuild) {
  // Finish runs before start_index moves. Setting start_index to end_index is what lets the scan
  // resume past the matched span instead of testing it again.
  rebuild.Finish();
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

// The actions that end with a rebuild write, if anything, only fields of F,
// the word after it and L, and nothing after the rebuild.
template <ActionResult (*Act)(RuleMatch&, FinalRebuild&)>
ActionResult WithFinalRebuild(RuleMatch& m) {
  // The watch list is the same three words Change can reach. An action that returns kGeneric
  // leaves without calling Finish.
  FinalRebuild rebuild(m, {m.first_word, After(m.first_word), m.last_word});
  return Act(m, rebuild);
}

// The actions whose guard is "if L lacks <class>: generic" and whose one test
// is "if F is one of <forms>: <change>".
ActionResult GuardedVerb(RuleMatch& m, FinalRebuild& rebuild, bool guard, const TextList& forms,
                         const char* change) {
  // A false guard means the match is not this rule's case, so nothing is written and start_index
  // stays. A true guard with a verb outside the forms still goes through RebuildAfter and advances
  // the scan.
  if (!guard) return ActionResult::kGeneric;
  // Forms are alternatives separated by '|'. For example, F "mugged" with a guard-passing L
  // matches "mug|mugged|mugs", so MugAPerson applies "+E4:0", while F "mugging" matches none and
  // only the rebuild step runs.
  if (Is(m.first_word, forms)) Change(m, change);
  return RebuildAfter(m, rebuild);
}

ActionResult PersonObject(RuleMatch& m, FinalRebuild& rebuild) {  // 138
  // Here the guard is the whole action: when it holds, nothing is changed and the scan simply
  // moves past the match.
  if (!E(m.last_word, 1, 10)) return ActionResult::kGeneric;
  return RebuildAfter(m, rebuild);
}
ActionResult PanAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 139
  return GuardedVerb(m, rebuild, E(m.last_word, 1, 10), "pan|panned|pans", "+E1:11 +E3:5");
}
ActionResult MugAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 143
  return GuardedVerb(m, rebuild, E(m.last_word, 1, 10), "mug|mugged|mugs", "+E4:0");
}
ActionResult BearAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 144
  // The tag is written directly rather than through a change string. F is one of the three watched
  // words, so this stays within what WithFinalRebuild allows.
  if (E(m.last_word, 1, 10)) m.first_word->tag = 'M';
  return RebuildAfter(m, rebuild);
}
ActionResult MugUpAScience(RuleMatch& m, FinalRebuild& rebuild) {  // 145
  return GuardedVerb(m, rebuild, E(m.last_word, 5, 12), "mug|mugged|mugs", "+E2:30");
}
ActionResult MugUpALanguage(RuleMatch& m, FinalRebuild& rebuild) {  // 146
  return GuardedVerb(m, rebuild, E(m.last_word, 5, 13), "mug|mugged|mugs", "+E2:30");
}
ActionResult SubjectAndParticiple(RuleMatch& m, FinalRebuild& rebuild) {  // 147
  in_word* f = m.first_word;
  in_word* l = m.last_word;
  // A failing test here never hands off to the generic replacement. The action always reaches
  // RebuildAfter, whichever of the four tests matched.
  if (Food(f) != 0 && Is(l, "bloated")) Change(m, "L tag=C +E3:3 +E2:12");
  if (E(f, 1, 10) && Is(l, "fired")) Change(m, "L -E4:29 +E5:21 +E2:12");
  if (E(f, 1, 10) && Is(l, "sacked")) Change(m, "L -E4:0 +E5:21 +E2:12");
  if (E(f, 4, 13) && Is(l, "court")) Change(m, "L -E4:12 -E5:11 -E2:17 +E3:20");
  return RebuildAfter(m, rebuild);
}
ActionResult RaiseOrEatDates(RuleMatch& m, FinalRebuild& rebuild) {  // 148
  W l = m.last_word;
  // Any one of the four class tests on L is enough for the first change. The second test needs F's
  // class and L's text, and it runs on whatever the first change left.
  if (Is(m.first_word, "raise|raised|raises") && (E(l, 3, 4) || E(l, 5, 8) || E(l, 3, 6) || E(l, 1, 10)))
    Change(m, "-E3:1 +E2:30");
  if (E(m.first_word, 5, 18) && Is(l, "date|dates")) Change(m, "L -E3:29 +E4:2");
  return RebuildAfter(m, rebuild);
}
ActionResult BroilFood(RuleMatch& m, FinalRebuild& rebuild) {  // 149
  // Any nonzero Food value passes here, whereas JugAPlant and StewAPlant require Plant to be
  // exactly 1 and ScaldFood requires Food to be exactly 1.
  if (Food(m.last_word) != 0 && Is(m.first_word, "broil|broiled|broils")) Change(m, "food=0 +E2:18");
  return RebuildAfter(m, rebuild);
}
ActionResult CareerAndAct(RuleMatch& m, FinalRebuild& rebuild) {  // 150
  W f = m.first_word;
  // F passes with either tag 'R' or the class test alone. The "act" test runs afterwards,
  // independently of the "career" test.
  if ((f->tag == 'R' || E(f, 1, 10)) && Is(m.last_word, "career")) Change(m, "L -E5:7");
  if ((E(f, 5, 1) || E(f, 5, 11)) && Is(m.last_word, "act")) Change(m, "L +E2:17");
  return RebuildAfter(m, rebuild);
}
ActionResult AdjectiveNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 151
  // The word pairs live in a data table rather than in code. Only F and L are passed, so no row
  // can write the word after F.
  object_sense::ApplyRows(object_sense::AdjectiveNounRows(), m.first_word, m.last_word);
  return RebuildAfter(m, rebuild);
}
ActionResult CheckAnApparatus(RuleMatch& m, FinalRebuild& rebuild) {  // 153
  return GuardedVerb(m, rebuild, E(m.last_word, 5, 25), "check|checked|checks", "+E2:20");
}
ActionResult DrinkPurl(RuleMatch& m, FinalRebuild& rebuild) {  // 154
  // Unlike GuardedVerb, the guard tests F's class rather than L's. That is why this action is
  // written out instead of going through the helper.
  if (!E(m.first_word, 5, 15)) return ActionResult::kGeneric;
  if (Is(m.last_word, "purl")) Change(m, "L -E3:2");
  return RebuildAfter(m, rebuild);
}
ActionResult ConfineACriminal(RuleMatch& m, FinalRebuild& rebuild) {  // 155
  W l = m.last_word;
  // L must pass at least one of the two class tests to avoid kGeneric. "confine" then suffices,
  // but "confined" needs both classes. For example, F "confined" with L holding only the first
  // class gets no change, yet the action still rebuilds and continues.
  if (!E(l, 1, 10) && !E(l, 3, 22)) return ActionResult::kGeneric;
  if (Is(m.first_word, "confine") || (Is(m.first_word, "confined") && E(l, 1, 10) && E(l, 3, 22)))
    Change(m, "+E4:12 +E3:22");
  return RebuildAfter(m, rebuild);
}
ActionResult CrunchFood(RuleMatch& m, FinalRebuild& rebuild) {  // 156
  W f = m.first_word;
  // The two tests split on tense, so at most one of them applies. With tense 1 only
  // "gobble|gobbled" count; otherwise "crunch", "crunches" and "gobble" do. F "crunched" with
  // tense 1 therefore gets nothing.
  if (f->tense != 1 && Food(m.last_word) != 0 && Is(f, "crunch|crunches|gobble")) Change(m, "-E3:2");
  if (f->tense == 1 && Food(m.last_word) != 0 && Is(f, "gobble|gobbled")) Change(m, "-E3:2");
  return RebuildAfter(m, rebuild);
}
ActionResult BloatWithFood(RuleMatch& m, FinalRebuild& rebuild) {  // 157
  // This reads "bloat" as the verb in F. SubjectAndParticiple handles "bloated" when it stands in
  // L after a food word.
  if (Food(m.last_word) != 0 && Is(m.first_word, "bloat|bloated|bloats"))
    Change(m, "-E3:5 -E3:1 +E2:18 +E3:3 +E2:12");
  return RebuildAfter(m, rebuild);
}
ActionResult FerretAnAnimal(RuleMatch& m, FinalRebuild& rebuild) {  // 158
  W l = m.last_word;
  if ((E(l, 5, 8) || E(l, 3, 16) || E(l, 3, 6)) && Is(m.first_word, "ferret|ferreted|ferrets"))
    Change(m, "-E3:6 -E5:6 -E2:20 +E5:3 +E5:7");
  return RebuildAfter(m, rebuild);
}
ActionResult FounderOfAnimals(RuleMatch& m, FinalRebuild& rebuild) {  // 159
  // The first test reads F as "founder", while the second reads L as "founder" and targets L. Both
  // fire only when F and L are both "founder".
  if (E(m.last_word, 3, 6) && Is(m.first_word, "founder")) Change(m, "-E5:22 +E5:28");
  if ((E(m.first_word, 3, 6) || E(m.first_word, 3, 9)) && Is(m.last_word, "founder"))
    Change(m, "L -E5:22 +E5:28");
  return RebuildAfter(m, rebuild);
}
ActionResult DustFurniture(RuleMatch& m, FinalRebuild& rebuild) {  // 160
  if (E(m.last_word, 6, 4) && Is(m.first_word, "dust|dusted|dusts")) Change(m, "+E5:20");
  return RebuildAfter(m, rebuild);
}
ActionResult GrowCreatures(RuleMatch& m, FinalRebuild& rebuild) {  // 161
  W l = m.last_word;
  if ((E(l, 3, 4) || E(l, 5, 8) || E(l, 3, 6) || E(l, 1, 10)) && Is(m.first_word, "grow|grows"))
    Change(m, "-E3:1 plant=1");
  return RebuildAfter(m, rebuild);
}
ActionResult GrowPlants(RuleMatch& m, FinalRebuild& rebuild) {  // 162
  if (Plant(m.last_word) != 0 && Is(m.first_word, "grow|grows")) Change(m, "-E3:1 plant=1");
  return RebuildAfter(m, rebuild);
}
ActionResult HailFireSackAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 163
  // The three verb tests look for different texts, so at most one change applies per match. The
  // fire and sack changes carry no "L" prefix here, unlike the same changes in
  // SubjectAndParticiple, where the participle is L.
  if (E(m.last_word, 1, 10)) {
    if (Is(m.first_word, "hail|hailed|hails")) Change(m, "+E2:10");
    if (Is(m.first_word, "fire|fired|fires")) Change(m, "-E4:29 +E5:21 +E2:12");
    if (Is(m.first_word, "sack|sacked|sacks")) Change(m, "-E4:0 +E5:21 +E2:12");
  }
  return RebuildAfter(m, rebuild);
}
ActionResult HangAPerson(RuleMatch& m, FinalRebuild& rebuild) {  // 164
  return GuardedVerb(m, rebuild, E(m.last_word, 1, 10), "hang|hanged", "+E3:13");
}
ActionResult JugAPlant(RuleMatch& m, FinalRebuild& rebuild) {  // 165
  // The guard requires Plant to equal exactly 1, so any other nonzero Plant value also hands the
  // match to kGeneric.
  return GuardedVerb(m, rebuild, Plant(m.last_word) == 1, "jug|jugged|jugs", "-E4:0");
}
ActionResult LapADrink(RuleMatch& m, FinalRebuild& rebuild) {  // 166
  return GuardedVerb(m, rebuild, E(m.last_word, 5, 15), "lap|lapped|laps", "-E2:5 +E5:15");
}
ActionResult MasterALanguage(RuleMatch& m, FinalRebuild& rebuild) {  // 167
  return GuardedVerb(m, rebuild, E(m.last_word, 5, 13), "master|mastered|masters", "-E3:11 +E2:30");
}
ActionResult PersonsNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 168
  W f = m.first_word;
  W l = m.last_word;
  // The guard is on F, and the tests read L's text and class. EndsIn is a suffix test, so L
  // "hostess" passes the "ss" test and "nurse" the "rse" test, each still needing the class test
  // beside it.
  if (!E(f, 1, 10)) return ActionResult::kGeneric;
  if (Is(l, "pansy")) Change(m, "L plant=0 +E1:1 +E3:5");
  if (Is(l, "tope")) Change(m, "L -E4:12 -E4:16 +E3:5");
  if (E(l, 3, 6) && EndsIn(l, "wine")) Change(m, "L +E3:5");
  if (E(l, 3, 9) && (EndsIn(l, "ss") || EndsIn(l, "rse"))) Change(m, "L +E3:5");
  if (E(l, 3, 29) && Is(f, "date")) Change(m, "-E3:10");
  return RebuildAfter(m, rebuild);
}
// Codes 169 and 170 only rebuild when the verb is one of theirs.
ActionResult ScaldFood(RuleMatch& m) {  // 169
  // Food must equal exactly 1. With no FinalRebuild, the parser is rebuilt directly, and only when
  // the verb is one of the listed forms.
  if (Food(m.last_word) != 1) return ActionResult::kGeneric;
  if (Is(m.first_word, "scald|scalded|scalds")) m.parser.RebuildWords();
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
ActionResult SeizeATown(RuleMatch& m) {  // 170
  if (!E(m.last_word, 5, 30)) return ActionResult::kGeneric;
  // The guard is on L's class. A matching verb triggers RebuildWords; any other verb still moves
  // the scan past the match without a rebuild.
  if (Is(m.first_word, "seize|seized")) m.parser.RebuildWords();
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
ActionResult StewAPlant(RuleMatch& m, FinalRebuild& rebuild) {  // 171
  return GuardedVerb(m, rebuild, Plant(m.last_word) == 1, "stew|stewed|stews", "-E3:5 -E2:11");
}
ActionResult PrepositionAndNoun(RuleMatch& m, FinalRebuild& rebuild) {  // 174
  W f = m.first_word;
  W l = m.last_word;
  // The outer condition is checked once, before its four tests. Those tests run in order on the
  // same three classes of L, so a later one overwrites an earlier one. For example, with "on the"
  // at F and "of" after L, the first test leaves +E2:27 and the "of" test then turns this into
  // +E5:21 alone.
  W after_l = Next(l, 1);
  if (E(l, 2, 27) && E(l, 4, 5) && E(l, 5, 21)) {
    if (Is(f, "on") && Is(Next(f, 1), "the")) Change(m, "L +E2:27 -E4:5 -E5:21");
    if (E(after_l, 3, 29)) Change(m, "L -E2:27 +E4:5 -E5:21");
    if (Is(f, "on") && Is(after_l, "that")) Change(m, "L +E2:27 -E4:5 -E5:21");
    if (Is(after_l, "of")) Change(m, "L -E2:27 -E4:5 +E5:21");
  }
  // "F+" targets the word after F, here "air". It is the same word that Next(f, 1) tested.
  if (Is(f, "by") && Is(Next(f, 1), "air")) Change(m, "F+ -E3:28");
  if (Is(l, "charge") && Is(f, "in|of|without")) Change(m, "L -E3:14");
  if (Is(f, "at") && EndsIn(l, "onvention")) Change(m, "L -E2:26 +E5:11 +E2:8");
  return RebuildAfter(m, rebuild);
}
ActionResult VerbAndItsGain(RuleMatch& m, FinalRebuild& rebuild) {  // 175
  W f = m.first_word;
  if (E(f, 5, 21) || E(f, 3, 3) || Is(f, "inherit|inherited|inherits|win|won|earn") ||
      (Is(f, "earned") && E(f, 4, 1)))
    Change(m, "flag7");
  if (!E(m.last_word, 1, 10) && Is(f, "date|dated|dating|dates")) Change(m, "-E2:20");
  if (Is(f, "fire|fired|firing|fires") &&
      (EndsIn(m.last_word, "nniversary") || EndsIn(m.last_word, "irthday")))
    Change(m, "-E4:29 +E2:10 +E2:12");
  return RebuildAfter(m, rebuild);
}
ActionResult AdjectiveAfterDeterminer(RuleMatch& m, FinalRebuild& rebuild) {  // 176
  in_word* next = After(m.first_word);
  // Only the word after F is retagged, and only when its translation contains 'A'. That word is in
  // the watch list set up by WithFinalRebuild.
  if (sense::TranHas(next, 'A')) next->tag = 'A';
  return RebuildAfter(m, rebuild);
}
// The "else" of the bat test belongs to the bat verbs: bat an eyelid moves,
// bat anything else hits.
ActionResult BatPaveAndPrepare(RuleMatch& m) {  // 191, no rebuild
  // The bat test needs tag 'V' on F, and then the conditional always picks one of two changes. For
  // example, "batted" with an L passing the class test gets "+E5:7"; any other L gets "+E2:22".
  W f = m.first_word;
  W l = m.last_word;
  if (f->tag == 'V' && Is(f, "bat|batted|bats")) Change(m, E(l, 3, 9) ? "+E5:7" : "+E2:22");
  if (Is(f, "pave|paved|paving|paves") && Is(l, "way")) Change(m, "L -E5:17 +E6:13");
  if (Is(f, "prepare|prepared|preparing|prepares") && Is(l, "ground")) Change(m, "L -E3:20 +E6:13");
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
ActionResult VerbObjectLexicon(RuleMatch& m) {  // 206, no rebuild
  // Unlike NounPhraseLexicon, this row is not wrapped in WithFinalRebuild, so the table's changes
  // are never followed by a rebuild here.
  object_sense::ApplyRows(object_sense::VerbObjectRows(), m.first_word, m.last_word);
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}
ActionResult NounPhraseLexicon(RuleMatch& m, FinalRebuild& rebuild) {  // 207
  object_sense::ApplyRows(object_sense::NounPhraseRows(), m.first_word, m.last_word);
  return RebuildAfter(m, rebuild);
}
ActionResult FastAndLast(RuleMatch& m, FinalRebuild& rebuild) {  // 244
  W f = m.first_word;
  // Both tests need F tagged 'A'. "fast" is additionally skipped when L passes the class test,
  // while "last" has no condition on L.
  if (f->tag == 'A' && Is(f, "fast") && !E(m.last_word, 3, 29)) Change(m, "-E5:18 +E5:3");
  if (f->tag == 'A' && Is(f, "last")) Change(m, "-E3:30 -E2:4");
  return RebuildAfter(m, rebuild);
}

// The rows wrapped in WithFinalRebuild get a FinalRebuild before their action runs. The four bare
// rows (169, 170, 191 and 206) rebuild directly or not at all.
constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 138, "verb with a person object", WithFinalRebuild<PersonObject>},
    {RuleTable::kWord, 139, "pan a person", WithFinalRebuild<PanAPerson>},
    {RuleTable::kWord, 143, "mug a person", WithFinalRebuild<MugAPerson>},
    {RuleTable::kWord, 144, "bear a person", WithFinalRebuild<BearAPerson>},
    {RuleTable::kWord, 145, "mug up a science", WithFinalRebuild<MugUpAScience>},
    {RuleTable::kWord, 146, "mug up a language", WithFinalRebuild<MugUpALanguage>},
    {RuleTable::kWord, 147, "subject and participle", WithFinalRebuild<SubjectAndParticiple>},
    {RuleTable::kWord, 148, "raise creatures, eat dates", WithFinalRebuild<RaiseOrEatDates>},
    {RuleTable::kWord, 149, "broil food", WithFinalRebuild<BroilFood>},
    {RuleTable::kWord, 150, "career and act", WithFinalRebuild<CareerAndAct>},
    {RuleTable::kWord, 151, "adjective and noun", WithFinalRebuild<AdjectiveNoun>},
    {RuleTable::kWord, 153, "check an apparatus", WithFinalRebuild<CheckAnApparatus>},
    {RuleTable::kWord, 154, "drink purl", WithFinalRebuild<DrinkPurl>},
    {RuleTable::kWord, 155, "confine a criminal", WithFinalRebuild<ConfineACriminal>},
    {RuleTable::kWord, 156, "crunch food", WithFinalRebuild<CrunchFood>},
    {RuleTable::kWord, 157, "bloat with food", WithFinalRebuild<BloatWithFood>},
    {RuleTable::kWord, 158, "ferret an animal", WithFinalRebuild<FerretAnAnimal>},
    {RuleTable::kWord, 159, "founder of animals", WithFinalRebuild<FounderOfAnimals>},
    {RuleTable::kWord, 160, "dust furniture", WithFinalRebuild<DustFurniture>},
    {RuleTable::kWord, 161, "grow creatures", WithFinalRebuild<GrowCreatures>},
    {RuleTable::kWord, 162, "grow plants", WithFinalRebuild<GrowPlants>},
    {RuleTable::kWord, 163, "hail, fire, sack a person", WithFinalRebuild<HailFireSackAPerson>},
    {RuleTable::kWord, 164, "hang a person", WithFinalRebuild<HangAPerson>},
    {RuleTable::kWord, 165, "jug a plant", WithFinalRebuild<JugAPlant>},
    {RuleTable::kWord, 166, "lap a drink", WithFinalRebuild<LapADrink>},
    {RuleTable::kWord, 167, "master a language", WithFinalRebuild<MasterALanguage>},
    {RuleTable::kWord, 168, "a person's noun", WithFinalRebuild<PersonsNoun>},
    {RuleTable::kWord, 169, "scald food", ScaldFood},
    {RuleTable::kWord, 170, "seize a town", SeizeATown},
    {RuleTable::kWord, 171, "stew a plant", WithFinalRebuild<StewAPlant>},
    {RuleTable::kWord, 174, "preposition and noun", WithFinalRebuild<PrepositionAndNoun>},
    {RuleTable::kWord, 175, "verb and its gain", WithFinalRebuild<VerbAndItsGain>},
    {RuleTable::kWord, 176, "adjective after a determiner", WithFinalRebuild<AdjectiveAfterDeterminer>},
    {RuleTable::kWord, 191, "bat, pave, prepare", BatPaveAndPrepare},
    {RuleTable::kWord, 206, "verb-object lexicon", VerbObjectLexicon},
    {RuleTable::kWord, 207, "noun-phrase lexicon", WithFinalRebuild<NounPhraseLexicon>},
    {RuleTable::kWord, 244, "fast and last", WithFinalRebuild<FastAndLast>},
};

}  // namespace

// The span views the static kRows array, so it stays valid for the life of the program.
std::span<const ActionRow> ObjectSenseActions() { return kRows; }

}  // namespace qx::rules
