// Actions of the sentence rules: word-rule tag actions on number, person
// and tense: "'s" and "'d" before their verb, the agreement of verbs,
// participles and -ing words with their subject and auxiliary, plurals, and
// the relative pronouns and "since" phrases whose translation they write.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kernel/compare.h"
#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/objectless_verbs.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

ActionResult Plural(RuleMatch& m) {
  FinalRebuild rebuild(m, {m.last_word});
  m.last_word->number = 1;
  rebuild.Finish();
  return ToEnd(m);
}

// The verb of w, a participle, is in the list: a combination ("come
// home") is asked for by its first word.
bool VerbIn(std::span<const char* const> verbs, const in_word* w) {
  const char* base = w->text2 != nullptr && w->text2[0] != '\0' ? w->text2 : w->text;
  const std::string verb(base, std::strcspn(base, " "));
  const auto at = std::lower_bound(verbs.begin(), verbs.end(), verb.c_str(),
                                   [](const char* a, const char* b) { return stroemicmp(a, b) < 0; });
  return at != verbs.end() && stroemicmp(*at, verb.c_str()) == 0;
}

// The word ends in the apostrophe and the letter of a contraction ("'s",
// "'d"), in either case: a contraction typed in capitals ("IT'S", "I'D")
// is the same contraction.
bool Contracted(const in_word* w, char letter) {
  const std::string_view text = kit::TextOf(w);
  return text.size() > 2 && text[text.size() - 2] == '\'' &&
         qx::text::ascii_tolower(static_cast<unsigned char>(text.back())) == letter;
}

// The -ing form after such a contraction, in either case ("GOING").
bool IngForm(const in_word* w) {
  const std::string_view text = kit::TextOf(w);
  return text.size() > 3 && stroemicmp(std::string(text.substr(text.size() - 3)).c_str(), "ing") == 0;
}

// Whether "'s" before the participle w stands for has. "been" and "got" are
// read as perfects, and so is a participle followed by its object ("He's
// taken the car", "Who's done this?") or one of a verb that takes no object
// ("What's happened?", "He's gone."). Any other participle is read as
// passive or adjective, and the "'s" as is ("It's recommended to ...",
// "It's done.", "She's married.", "It's called a pipe"); as has, the "'s"
// would change what the sentence says.
bool PerfectAfterApostropheS(const in_word* w) {
  if (TextIn(w, {"been", "got", "gotten"})) return true;
  // A verb of naming takes a name after it in the passive ("It's called a
  // pipe"); its object is a pronoun or has one before it ("He's named his
  // dog Rex").
  if (VerbIn(NamingVerbs(), w)) return TagIn(Next(w), "M");
  return TagIn(Next(w), "TRMSsOIHNnZz") || VerbIn(ObjectlessVerbs(), w);
}

// A participle: a past form (tense 1), or a verb whose participle is its
// base form ('u' come, 'e' put); any other word in its base form ("It's
// part of it") is none.
bool Participle(const in_word* w) {
  const auto base_participle = [](unsigned char letter) { return letter == 'u' || letter == 'e'; };
  return w->tense == 1 || (w->tense == 0 && (base_participle(w->tag) || base_participle(w->egram_code)));
}

// A participle after "'s" that makes it has.
bool PerfectParticiple(const in_word* w) { return Participle(w) && PerfectAfterApostropheS(w); }

// "'s" and "'d" before their verb: has or is, had or would. Flag 20 on
// "'s" reads has, unless flag 21 is set as well (an -ing form follows: is);
// flag 21 on "'d" reads would.
//
// As written, every verb form of tense 0 or 1 after "'s" sets flag 20, and
// an -ing form flag 21 too ("he's gone": has; "he's going": is). English
// output reads "'s" as English does: a participle reads as a perfect right
// after the "'s" only where PerfectAfterApostropheS holds, and after "been"
// ("It's been done", and the -ing form in "It's been raining", which sets
// no flag 21); any other form after it, and a participle read as passive
// ("It's done", "It's called a pipe"), sets no flag 20.
ActionResult HasOrIsHadOrWould(RuleMatch& m) {
  MatchRoles r(m);
  const bool english = kit::EnglishOutput(r.p);
  const bool after_been = english && TextIs(r.F1, "been");
  const bool apostrophe_s = english ? Contracted(r.F, 's') : Ends(r.F, "'s");
  const bool ing = english ? IngForm(r.L) : Ends(r.L, "ing");
  const bool perfect = !english || after_been || (r.F1 == r.L && (ing || PerfectParticiple(r.L)));
  if (apostrophe_s && (r.L->tense == 1 || r.L->tense == 0) && perfect) {
    SetFlag(r.F, fl::kReadingA);
    SetFlag(r.F1, fl::kReadingA);
  }
  if (apostrophe_s && ing && !after_been) {
    SetFlag(r.F, fl::kReadingB);
    SetFlag(r.F1, fl::kReadingB);
    SetTag(r.L, 'G');
  }
  if (Contracted(r.F, 'd') && r.L->tense == 0) {
    SetFlag(r.F, fl::kReadingB);
    SetFlag(r.F1, fl::kReadingB);
    SetTag(r.L, 'V');
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult HasReading(RuleMatch& m) {
  MatchRoles r(m);
  if ((r.F->tense == 1 || TagIn(r.F, "VX")) && (TagIn(r.L, "N") || (TranHas(r.L, 'V') && Ends(r.L, "'s")))) {
    SetFlag(r.L, fl::kReadingA);
  }
  if (Ends(r.F, "'s") && (TranHas(r.L, 'N') || TagIn(r.L, "N"))) {
    SetTag(r.F, 'A');
    SetFlag(r.F, fl::kReadingA);
  }
  if (TextIs(r.F, "added") && Has(r.F1, c::kPerson)) {
    Clear(r.F, c::kPut);
    Clear(r.F, c::kVariantA);
    Set(r.F, c::kSpeech);
  }
  return ToEnd(m);
}

// "'s" before a participle after adverbs or "not" ("It's not been done",
// "He's never seen it"): has where the participle reads as a perfect. "'d"
// there before a base verb is would, as right before it ("You'd never
// know", "I'd rather go"), except in "had better" and "had best".
ActionResult HasBeforeParticiple(RuleMatch& m) {
  MatchRoles r(m);
  // As written, any participle after "'s" and the words between makes it
  // has; English output reads it as code 14 does.
  const bool english = kit::EnglishOutput(r.p);
  const bool participle = r.L->tense == 1 && (!english || PerfectAfterApostropheS(r.L));
  if ((english ? Contracted(r.F, 's') : Ends(r.F, "'s")) && (TextIs(r.L, "been") || participle)) {
    SetFlag(r.F, fl::kReadingA);
    SetFlag(r.F1, fl::kReadingA);
  }
  if (Contracted(r.F, 'd') && r.L->tense == 0 && TagIn(r.L, "V")) {
    bool had = false;
    for (int k = r.s + 1; k < r.e; ++k) had |= TextIn(r.W(k), {"better", "best"});
    if (!had) {
      SetFlag(r.F, fl::kReadingB);
      SetFlag(r.F1, fl::kReadingB);
    }
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult PluralPair(RuleMatch& m) {
  m.first_word->number = 1;
  m.last_word->number = 1;
  return ActionResult::kGeneric;
}

ActionResult PluralAfterAmong(RuleMatch& m) {
  MatchRoles r(m);
  if (TextIn(r.P, {"among", "amongst", "of"}) &&
      (TagIn(r.F, "HI") || TextIs(r.F, "some") || Ends(r.L, "ajority"))) {
    r.L->number = 1;
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult NumberOfYou(RuleMatch& m) {
  MatchRoles r(m);
  if (r.L->number == 1) r.F->number = 1;
  if (r.L->number == 0) r.F->number = 0;
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult BeWithGerund(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.W(r.s - 1), "N") && TagNot(r.L, 'G') && Has(r.F, gram::kParticipleReading)) {
    SetTag(r.F, 'U');
    SetTag(r.L, 'V');
    r.L->tf = 1;
    r.Rebuild();
    return ToEnd(m);
  }
  r.L->tense = 2;
  r.L->person = r.F->person;
  if (TagNot(r.L, 'G') && Has(r.L, gram::kGivesTf)) {
    r.L->tf = 1;
  } else {
    r.L->verb_flags |= 8;
    r.L->rule_mark = 'F';
  }
  return ActionResult::kGeneric;
}

ActionResult ParticipleAfterAuxiliary(RuleMatch& m) {
  MatchRoles r(m);
  if (Lacks(r.F, gram::kProgressive)) {
    SetTag(r.L, 'V');
    r.L->tf = 1;
    r.L->tense = 2;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbAgreement(RuleMatch& m) {
  MatchRoles r(m);
  r.L->verb_flags |= 1;
  r.L->number = r.F->number;
  r.L->tense = r.F->tense;
  r.L->person = r.F->person;
  return ActionResult::kGeneric;
}

ActionResult VerbAfterParticle(RuleMatch& m) {
  MatchRoles r(m);
  if (r.L->number == 0) {
    r.L->tense = r.F->tense;
    r.L->person = r.F->person;
    if (r.L->tag == 'P') r.L->case_bits = 8;
    r.L->tag = 'V';
    if (r.L->person != 0) r.L->mark = 'p';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PastParticiple(RuleMatch& m) {
  MatchRoles r(m);
  SetFlag(r.L, fl::kPastParticiple);
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult WordAfterAuxiliary(RuleMatch& m) {
  MatchRoles r(m);
  if (Letter(r.L) == subcodes::kVariantSmallI) SetTag(r.L, 'D');
  if (TranHas(r.L, 'N')) {
    if (Upper(r.F)) {
      SetTag(r.L, 'N');
    } else if (TextIs(r.L, "no")) {
      SetTag(r.L, 'K');
    }
  }
  if (TagIn(r.F, "X") && TextIs(r.L, "over")) Set(r.L, c::kEnd);
  r.RebuildLast();
  return ToEnd(m);
}

// Relative pronouns: whose, who, that.
bool FinitePredicate(const in_word* w) { return TagIn(w, "VXxUY"); }

// English output writes the question or relative word that was typed after
// a person: the rows' reading of it as whose or who is a guess that English
// does not need. The word after the noun may open a question after a form of
// address ("Pray, Colonel, how came you here?"), "who" may stand before a
// verb the lexicon does not know ("pupils who self-correct") or before the
// subject of its clause ("the pupils who teachers praise"), and the person
// class of a noun is one of its senses ("the compiler, which will fail").
bool WritesRelativeAsTyped(const RuleMatch& m) { return kit::EnglishOutput(m.parser); }

ActionResult Whose(RuleMatch& m) {
  MatchRoles r(m);
  if (!Has(r.L, c::kPerson)) return ActionResult::kGeneric;
  if (TagIn(r.L, "N") && (Has(r.F, c::kPerson) || (PersonFieldIs(r.F, 1) && TextIs(r.P, "which"))) &&
      !WritesRelativeAsTyped(m)) {
    SetTran(r.P, "whose");
  }
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult Who(RuleMatch& m) {
  MatchRoles r(m);
  if (!Has(r.F, c::kPerson)) return ActionResult::kGeneric;
  if (FinitePredicate(r.L) && !WritesRelativeAsTyped(m)) SetTran(r.P, "who");
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult That(RuleMatch& m) {
  MatchRoles r(m);
  if (Lacks(r.F, c::kPerson) && !PersonFieldIs(r.F, 1) && TagIn(r.F, "N") && TextIs(r.P, "which") &&
      FinitePredicate(r.L)) {
    SetTran(r.P, "that");
  }
  r.RebuildLast();
  return ToEnd(m);
}

// "since ... years": for the past.
ActionResult ForThePast(RuleMatch& m, std::initializer_list<const char*> since) {
  MatchRoles r(m);
  if (TextIs(r.L, "years") && TextIn(r.F, since) && TagIn(r.P, "HI")) SetTran(r.F, "for the past");
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult SinceYears(RuleMatch& m) { return ForThePast(m, {"since"}); }

ActionResult SinceLastYears(RuleMatch& m) { return ForThePast(m, {"since the last", "since the past"}); }

ActionResult ParticipleReading(RuleMatch& m) {
  Word l = m.last_word;
  if (l->tense == 1 && TranHas(l, 'F') && (Has(l, c::kUninflected) || Has(l, gram::kVerbCodeL))) {
    l->tag = 'E';
    SetFlag(l, fl::kPastParticiple);
  }
  return ToEnd(m);
}

ActionResult PluralAfterNumeral(RuleMatch& m) {
  MatchRoles r(m);
  Word l = r.L;
  if (Ends(l, "ism") || Has(l, c::kSingular) || Has(l, c::kPlural) || Has(l, gram::kProperName) ||
      Has(l, gram::kSingularInS) || Has(l, gram::kSingularNoun) || Has(l, gram::kPluralNoun) ||
      l->number != 1) {
    return ActionResult::kGeneric;
  }
  if (Ends(l, "s") || Ends(l, "es")) {
    l->number = 1;
    l->tag = 'n';
  }
  r.RebuildLast();
  return ToEnd(m);
}

// Person and number of "to be" and of what follows it.
ActionResult PersonOfBe(RuleMatch& m) {
  MatchRoles r(m);
  if (TextIs(r.F, "am") || Ends(r.F, "m")) {
    r.F->person = 1;
    r.F->number = 0;
    r.L->number = 0;
  }
  if (TextIn(r.F, {"is", "was"})) {
    r.F->person = 3;
    r.L->number = 0;
  }
  if (TextIn(r.F, {"are", "were"})) {
    r.F->person = 1;
    r.L->number = 1;
  }
  return ToEnd(m);
}

// An -ing word after its subject and auxiliary takes the auxiliary's person
// and number; `flag` marks both.
void IngAgreement(in_word* l, in_word* aux, int flag) {
  if (aux == nullptr) return;
  bool agreed = true;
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
    agreed = false;
  }
  if (agreed) {
    SetFlag(l, flag);
    SetFlag(aux, flag);
  }
}

ActionResult IngAfterSubject(RuleMatch& m) {
  MatchRoles r(m);
  if (!Ends(r.L, "ing")) return ActionResult::kGeneric;
  IngAgreement(r.L, r.F1, fl::kIngAfterSubject);
  if (TextIs(r.F1, "can") && TagIn(r.L, "N")) {
    SetTag(r.F1, 'V');
    Set(r.F1, c::kContainer);
  }
  return ToEnd(m);
}

ActionResult IngAfterSubjectSecondMark(RuleMatch& m) {
  MatchRoles r(m);
  IngAgreement(r.L, r.F1, fl::kIngAfterSubjectAgain);
  return ToEnd(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

constexpr ActionRow kRows[] = {
    Row(12, "plural", Plural),
    Row(14, "has or is, had or would", HasOrIsHadOrWould),
    Row(16, "has reading", HasReading),
    Row(21, "has before a participle, would before a verb", HasBeforeParticiple),
    Row(101, "plural pair", PluralPair),
    Row(112, "plural after among", PluralAfterAmong),
    Row(113, "number of you", NumberOfYou),
    Row(115, "be with a gerund", BeWithGerund),
    Row(116, "participle after an auxiliary", ParticipleAfterAuxiliary),
    Row(117, "verb agreement", VerbAgreement),
    Row(120, "verb after a particle", VerbAfterParticle),
    Row(128, "past participle", PastParticiple),
    Row(130, "word after an auxiliary", WordAfterAuxiliary),
    Row(177, "whose", Whose),
    Row(178, "who", Who),
    Row(179, "that", That),
    Row(180, "since years", SinceYears),
    Row(181, "since the last years", SinceLastYears),
    Row(184, "participle reading", ParticipleReading),
    Row(185, "plural after a numeral", PluralAfterNumeral),
    Row(188, "person of be", PersonOfBe),
    Row(189, "ing after its subject", IngAfterSubject),
    Row(190, "ing after its subject, second mark", IngAfterSubjectSecondMark),
};

}  // namespace

std::span<const ActionRow> AgreementActions() { return kRows; }

}  // namespace qx::rules::word_actions
