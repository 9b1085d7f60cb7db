// The correction actions of table 1, which runs over the words before they
// are grouped: agreement of number and person, the readings of verb forms
// and -ing forms, and the joins of names and compound words.
#include <cctype>
#include <span>
#include <string_view>

#include "kernel/typed_text.h"
#include "kernel/word_gloss.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/english_agreement.h"
#include "translation/parser/late_action.h"

namespace {

using namespace qx::kit;
using qx::parser::EnglishVerbAgreement;
using qx::parser::LateActionRow;
using qx::parser::LateTable;
using qx::parser::VerbAgreement;

// "a" before a plural noun reads as "the". English output writes the "a"
// that was typed ("a commons", "a series").
RuleNext ArticleABeforePluralAsThe(Roles& a) {
  if (!EnglishOutput(a.p) && TextIs(a.F, "a") && a.L->number != 0) {
    SetTran(a.F, "the");
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext JoinNameBeforePlace(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  in_word* f1 = Next(F);
  if (Has(f1, classes::kName) && (Has(f1, classes::kCountry) || Has(f1, classes::kRegion) ||
                                  Has(f1, classes::kRiver) || Has(f1, classes::kMountain))) {
    if (P) P->spacing = '=';
    F->spacing = '=';
  }
  return a.ToE();
}

RuleNext IngFormAsNounOrAdjective(Roles& a) {
  const short s = a.s;
  const short k = a.First(s, 'G');
  in_word* w = a.W(k);
  if (w != nullptr) {
    if (!Has(w, gram::kAdjectiveIng) || a.T(k + 1) == '*') {
      if (!Has(w, gram::kKeepsIngReading)) a.Tag(w, 'N');
    } else {
      a.Tag(w, 'A');
    }
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext KeepPassiveOrNounMarkedVerb(Roles& a) {
  in_word* F = a.F;
  if (F->tag == 'V' && (Has(F, gram::kPassiveReading) || Has(F, gram::kNounReading))) return a.ToE();
  return RuleNext::Generic();
}

RuleNext JoinCompoundWords(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  L->spacing = '=';
  if (in_word* f1 = Next(F)) f1->spacing = '=';
  return a.ToE();
}

RuleNext KeepWordAfterSubjectPronoun(Roles& a) {
  in_word* L = a.L;
  return L->prev_tag == 's' ? a.ToE() : RuleNext::Generic();
}

RuleNext PastFormAsParticiple(Roles& a) {
  in_word* F = a.F;
  if (F->tense == 1) {
    a.Tag(F, 'E');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NounOrVerbByNumber(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (L->number == 0) {
    a.Tag(L, 'V');
  } else {
    a.Tag(L, 'N');
    a.Tag(F, 'P');
  }
  a.Rebuild();
  return a.ToE();
}

// "have to", "has to": have reads as a modal and takes the "to" after it
// in, which leaves the sentence. English output keeps the "to", as English
// writes it.
RuleNext ParticipleTakesNextWord(Roles& a) {
  a.Tag(a.F, 'U');
  if (!EnglishOutput(a.p)) a.Tag(a.L, ' ');
  a.Rebuild();
  return a.ToE();
}

RuleNext LinkAfterPreposition(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->tag == 'P' || F->prev_tag == 'P') {
    L->prev_tag = 'K';
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NounReadingOfNounOrVerb(Roles& a) {
  in_word* L = a.L;
  if (TranHas(L, 'Z') && TranHas(L, 'N')) {
    a.Tag(L, 'N');
    SetFlag(L, flags::kCorrectedToNoun);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext GenericForPluralAfterSingular(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* f1 = Next(F);
  if (f1 != nullptr && f1->number == 0 && L->number != 0) return RuleNext::Generic();
  return a.ToE();
}

RuleNext VerbReadingOfNounOrVerb(Roles& a) {
  in_word* L = a.L;
  if (TranHas(L, 'Z') && TranHas(L, 'N')) {
    a.Tag(L, 'V');
    SetFlag(L, flags::kCorrectedToVerb);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ParticleAndSubjectAroundParticiple(Roles& a) {
  const short s = a.s;
  const short e = a.e;
  if (Has(a.W(s + 1), gram::kParticipleReading)) {
    a.Tag(a.W(s + 1), 'l');
    a.Tag(a.W(e - 1), 's');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PassSemanticMark(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Sem(F, 6)) L->sem |= 1u << 6;
  return a.ToE();
}

RuleNext AdverbBeforePerfect(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  const short e = a.e;
  in_word* w = a.W(e - 2);
  if (Has(w, gram::kParticipleReading) && Has(w, gram::kNounReading)) {
    a.Tag(w, 'D');
    L->tense = 2;
    L->tf = 1;
    L->person = F->person != 0 ? F->person : 3;
    L->number = F->number;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext LeaveAsItIs(Roles& a) { return a.ToE(); }

RuleNext VerbPrevTagAfterPlural(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Has(F, classes::kPlural)) {
    L->prev_tag = 'V';
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext FirstPersonSingular(Roles& a) {
  in_word* L = a.L;
  L->person = 1;
  L->number = 0;
  a.Rebuild();
  return a.ToE();
}

RuleNext ThirdPersonSingular(Roles& a) {
  in_word* L = a.L;
  L->person = 3;
  L->number = 0;
  a.Rebuild();
  return a.ToE();
}

RuleNext PerfectAfterSubject(Roles& a) {
  in_word* L = a.L;
  const short s = a.s;
  const short e = a.e;
  in_word* w = a.W(s + 1);
  if (w != nullptr && w->person == 0) {
    L->tense = 0;
    a.Tag(L, 'V');
    L->prev_tag = 'E';
    Set(L, gram::kVerbFlagFour);
    change_wrd(a.p.words, a.p.tags, static_cast<short>(s + 2), e, a.p.queue);
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PronounAndItsParticle(Roles& a) {
  in_word* F = a.F;
  in_word* P = a.P;
  a.Tag(F, 'r');
  a.Tag(P, 'x');
  a.Rebuild();
  return a.ToE();
}

RuleNext FirstPersonPlural(Roles& a) {
  in_word* L = a.L;
  L->person = 1;
  L->number = 1;
  a.Rebuild();
  return a.ToE();
}

RuleNext ParticipleReading(Roles& a) {
  in_word* F = a.F;
  if (F->prev_tag == 'e' || F->subcode == 'n' || Has(F, gram::kPassiveVoice)) {
    a.Tag(F, 'e');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ParticipleOrActiveAfterHave(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  if (F->tag == 'p') F->h_flag = 1;
  in_word* w = a.W(a.First(static_cast<short>(s + 1), 'E'));
  if (w != nullptr) {
    if (!Has(w, gram::kSimplePastReading)) {
      w->tf = 1;
      w->voice = 1;
      w->h_flag = 1;
      a.Tag(w, 'e');
    } else {
      a.Tag(w, 'V');
      w->tense = 0;
      w->verb_flags = 1;
      w->person = 3;
    }
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext HaveMarkBeforeLast(Roles& a) {
  const short e = a.e;
  if (in_word* w = a.W(e - 1)) w->h_flag = 1;
  return a.ToE();
}

RuleNext FirstParticipleReading(Roles& a) {
  const short s = a.s;
  a.Tag(a.W(a.First(s, 'E')), 'e');
  a.Rebuild();
  return a.ToE();
}

RuleNext ProgressiveVerbFlag(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Has(F, gram::kProgressive)) L->verb_flags |= 2;
  return RuleNext::Generic();
}

RuleNext GerundAfterPassive(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (Has(F, gram::kPassiveReading)) {
    a.Tag(L, 'g');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NameWithCapital(Roles& a) {
  in_word* F = a.F;
  // A name, and a noun for a person ("woman", "mother"), is written with a
  // capital. English output capitalises only the name: the person noun
  // stays as typed ("Are you a woman?").
  if (Has(F, gram::kProperName) || Has(F, classes::kPerson)) {
    if (Has(F, gram::kProperName) || !EnglishOutput(a.p))
      F->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(F->text[0])));
    a.Tag(F, 'N');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext GerundAfterGerundTakingWord(Roles& a) {
  in_word* L = a.L;
  in_word* P = a.P;
  if ((Has(P, gram::kGerundAfterPart) && Has(P, gram::kGerundAfterWhole)) || Has(P, gram::kNounIng)) {
    a.Tag(L, 'g');
    a.Rebuild();
  }
  return a.ToE();
}

// A noun whose lookup read it singular or plural keeps that number: a noun
// does not take the number of the noun or pronoun before it ("the list of
// files", "two brothers and one sister"). Only the number of a form that
// may be either (number 2) is taken from there. This mends a fault of any
// target language, not only of English output: as written the rows give a
// noun the number of another noun group, so that the translation of a
// typed singular or plural says another number than the word typed ("one
// sister" written as a plural).
bool KeepsOwnNumber(const in_word* w) { return w->tag == 'N' && w->number < 2; }

// Whether the verb L that the row matched after F takes the form `form`
// asks for: in English output an English verb as English reads its
// subject (english_agreement.h), any other by the number of F (`number`).
bool SubjectAsks(const Roles& a, VerbAgreement form, uint8_t number) {
  if (EnglishOutput(a.p) && qx::GlossesTypedWord(a.L))
    return EnglishVerbAgreement(a.p.words, a.p.count, a.e) == form;
  return a.F->number == number;
}

// An English verb typed in the present (L) agrees with its subject as
// English reads it: a typed form that does not agree is marked, so that the
// generator writes the form the subject asks for; a verb that agrees, or
// whose subject may take either number, stays as typed. Returns whether L
// was an English verb, which the text's number and person of the row no
// longer concern.
bool AgreeTypedVerb(Roles& a) {
  in_word* L = a.L;
  if (L->tag != 'V' || L->tense != 0 || !EnglishOutput(a.p) || !qx::GlossesTypedWord(L)) return false;
  L->gen_flags &= static_cast<uint8_t>(~(kAgreesSingular | kAgreesPlural));
  const VerbAgreement form = EnglishVerbAgreement(a.p.words, a.p.count, a.e);
  if (form == VerbAgreement::kThirdSingular) L->gen_flags |= kAgreesSingular;
  if (form == VerbAgreement::kOther) L->gen_flags |= kAgreesPlural;
  return true;
}

RuleNext PluralFromFirst(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (AgreeTypedVerb(a)) return a.ToE();
  if (F->number == 1 && !KeepsOwnNumber(L)) {
    L->number = 1;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext NextWordPassive(Roles& a) {
  const short s = a.s;
  if (in_word* w = a.W(s + 1)) w->voice = 1;
  return RuleNext::Generic();
}

// "would be to": be reads as the modal have (to), and is written "have".
// English output writes the "be" that was typed.
RuleNext HaveAuxiliary(Roles& a) {
  in_word* F = a.F;
  const short s = a.s;
  in_word* w = a.W(s + 1);
  if (w != nullptr) {
    if (!Sem(w, 6)) {
      a.Tag(w, 'U');
      if (!EnglishOutput(a.p)) SetTran(w, "have");
      if (Has(F, gram::kProgressive)) w->verb_flags |= 2;
    } else {
      w->tense = 2;
    }
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PluralLast(Roles& a) {
  in_word* L = a.L;
  L->number = 1;
  a.Rebuild();
  return a.ToE();
}

// "to" before an infinitive leaves the sentence. English output keeps it,
// as English writes it.
RuleNext DropToBeforeInfinitive(Roles& a) {
  in_word* F = a.F;
  if (TextIs(F, "be") || TextIs(F, "can") || TextIs(F, "do")) return RuleNext::Generic();
  if (!EnglishOutput(a.p)) {
    a.Tag(F, ' ');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext ParticiplePrevTagAfterNoDo(Roles& a) {
  in_word* L = a.L;
  in_word* P = a.P;
  if (TextIs(P, "did") || TextIs(P, "do") || TextIs(P, "does") || TextIs(P, "done") ||
      !Has(L, gram::kVerbCodeL))
    return RuleNext::Generic();
  L->prev_tag = 'F';
  a.Rebuild();
  return a.ToE();
}

RuleNext AreAsIsAfterSingular(Roles& a) {
  in_word* L = a.L;
  if (TextIs(L, "are") && SubjectAsks(a, VerbAgreement::kThirdSingular, 0)) {
    SetTran(L, "is");
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext AdjectiveByTranslation(Roles& a) {
  in_word* F = a.F;
  if (TranHas(F, 'A')) {
    a.Tag(F, 'A');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PersonFromSubject(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (AgreeTypedVerb(a)) return a.ToE();
  if (F->person == 1) L->person = 1;
  if (F->person == 3) L->person = 3;
  a.Rebuild();
  return a.ToE();
}

// "more" and "most" before an adjective or adverb make its comparison and
// leave the sentence. English output writes them as typed, so they stay.
RuleNext ComparativeMoreMost(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (EnglishOutput(a.p)) return a.ToE();
  if (TextIs(F, "more") || (TextIs(F, "most") && Has(L, gram::kTakesMost))) {
    a.Tag(F, ' ');
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext SingularFromFirst(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->number == 0 && !KeepsOwnNumber(L)) {
    L->number = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext PluralFromLast(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (L->number == 1) {
    F->number = 1;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext HaveHasAgreement(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  // As written, "i" before has or have is left to the row's replacement;
  // English output reads it as the subject of the verb ("I has" is "I
  // have").
  if (TextIs(F, "i") && !(EnglishOutput(a.p) && qx::GlossesTypedWord(L))) return RuleNext::Generic();
  if (TextIs(L, "have") && SubjectAsks(a, VerbAgreement::kThirdSingular, 0)) {
    SetTran(L, "has");
  } else if (TextIs(L, "has") && SubjectAsks(a, VerbAgreement::kOther, 1)) {
    SetTran(L, "have");
  }
  a.Rebuild();
  return a.ToE();
}

RuleNext SingularAfterPlural(Roles& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (F->number == 1) {
    L->number = 0;
    a.Rebuild();
  }
  return a.ToE();
}

RuleNext IsAsAreAfterPlural(Roles& a) {
  in_word* L = a.L;
  if (TextIs(L, "is") && SubjectAsks(a, VerbAgreement::kOther, 1)) {
    SetTran(L, "are");
    a.Rebuild();
  }
  return a.ToE();
}

}  // namespace

std::span<const LateActionRow> qx::parser::CorrectionTable1Actions() {
  static constexpr LateActionRow kRows[] = {
      {LateTable::kCorrection1, 6, "article a before a plural as the", ArticleABeforePluralAsThe},
      {LateTable::kCorrection1, 1, "join name before place", JoinNameBeforePlace},
      {LateTable::kCorrection1, 2, "ing form as noun or adjective", IngFormAsNounOrAdjective},
      {LateTable::kCorrection1, 3, "keep passive or noun marked verb", KeepPassiveOrNounMarkedVerb},
      {LateTable::kCorrection1, 4, "join compound words", JoinCompoundWords},
      {LateTable::kCorrection1, 5, "keep word after subject pronoun", KeepWordAfterSubjectPronoun},
      {LateTable::kCorrection1, 7, "past form as participle", PastFormAsParticiple},
      {LateTable::kCorrection1, 8, "noun or verb by number", NounOrVerbByNumber},
      {LateTable::kCorrection1, 9, "participle takes next word", ParticipleTakesNextWord},
      {LateTable::kCorrection1, 10, "link after preposition", LinkAfterPreposition},
      {LateTable::kCorrection1, 12, "noun reading of noun or verb", NounReadingOfNounOrVerb},
      {LateTable::kCorrection1, 13, "generic for plural after singular", GenericForPluralAfterSingular},
      {LateTable::kCorrection1, 14, "verb reading of noun or verb", VerbReadingOfNounOrVerb},
      {LateTable::kCorrection1, 15, "particle and subject around participle",
       ParticleAndSubjectAroundParticiple},
      {LateTable::kCorrection1, 16, "pass semantic mark", PassSemanticMark},
      {LateTable::kCorrection1, 18, "adverb before perfect", AdverbBeforePerfect},
      {LateTable::kCorrection1, 20, "leave as it is", LeaveAsItIs},
      {LateTable::kCorrection1, 23, "verb prev tag after plural", VerbPrevTagAfterPlural},
      {LateTable::kCorrection1, 24, "first person singular", FirstPersonSingular},
      {LateTable::kCorrection1, 48, "first person singular", FirstPersonSingular},
      {LateTable::kCorrection1, 25, "third person singular", ThirdPersonSingular},
      {LateTable::kCorrection1, 49, "third person singular", ThirdPersonSingular},
      {LateTable::kCorrection1, 26, "perfect after subject", PerfectAfterSubject},
      {LateTable::kCorrection1, 28, "pronoun and its particle", PronounAndItsParticle},
      {LateTable::kCorrection1, 30, "first person plural", FirstPersonPlural},
      {LateTable::kCorrection1, 32, "participle reading", ParticipleReading},
      {LateTable::kCorrection1, 33, "participle or active after have", ParticipleOrActiveAfterHave},
      {LateTable::kCorrection1, 34, "have mark before last", HaveMarkBeforeLast},
      {LateTable::kCorrection1, 35, "first participle reading", FirstParticipleReading},
      {LateTable::kCorrection1, 37, "progressive verb flag", ProgressiveVerbFlag},
      {LateTable::kCorrection1, 39, "gerund after passive", GerundAfterPassive},
      {LateTable::kCorrection1, 42, "name with capital", NameWithCapital},
      {LateTable::kCorrection1, 43, "gerund after gerund taking word", GerundAfterGerundTakingWord},
      {LateTable::kCorrection1, 44, "plural from first", PluralFromFirst},
      {LateTable::kCorrection1, 54, "plural from first", PluralFromFirst},
      {LateTable::kCorrection1, 45, "next word passive", NextWordPassive},
      {LateTable::kCorrection1, 47, "have auxiliary", HaveAuxiliary},
      {LateTable::kCorrection1, 50, "plural last", PluralLast},
      {LateTable::kCorrection1, 51, "drop to before infinitive", DropToBeforeInfinitive},
      {LateTable::kCorrection1, 53, "participle prev tag after no do", ParticiplePrevTagAfterNoDo},
      {LateTable::kCorrection1, 55, "are as is after singular", AreAsIsAfterSingular},
      {LateTable::kCorrection1, 57, "adjective by translation", AdjectiveByTranslation},
      {LateTable::kCorrection1, 58, "person from subject", PersonFromSubject},
      {LateTable::kCorrection1, 59, "comparative more most", ComparativeMoreMost},
      {LateTable::kCorrection1, 60, "singular from first", SingularFromFirst},
      {LateTable::kCorrection1, 61, "plural from last", PluralFromLast},
      {LateTable::kCorrection1, 62, "have has agreement", HaveHasAgreement},
      {LateTable::kCorrection1, 64, "singular after plural", SingularAfterPlural},
      {LateTable::kCorrection1, 65, "is as are after plural", IsAsAreAfterPlural},
      {LateTable::kCorrection1, 66, "are as is after singular", AreAsIsAfterSingular},
  };
  return kRows;
}
