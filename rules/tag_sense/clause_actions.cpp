// Clause actions: the rows of the clause table run after the sentence is
// grouped into segments, so their entries are segment heads. They retag
// heads by number and translation, mark clause boundaries, and one of them
// ungroups the sentence and may end the pass.
//
// The output is English, which needs every word of the sentence: rows that
// emptied a word's translation where another target language has no word
// (the copula of "he is twenty") keep it, and do the rest of what they did.
// Some rows once built a punctuation word (",", ", that", "-") that no code
// ever put into the sentence; those actions leave the sentence unchanged and
// build nothing.
#include "rules/tag_sense/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// Clause codes 1, 2, 3 and 48 once built a punctuation word that reached no
// sentence; code 51 does nothing at all.
ActionResult GoOnAfterTheMatch(RuleMatch& m) { return ToEnd(m); }

// The first head of the match tagged `from` is tagged `to`.
ActionResult RetagFirst(RuleMatch& m, unsigned char from, unsigned char to) {
  // RetagFirst serves Gerund and CommaAsSemicolon; the word FirstWord finds is checked for `from`
  // before it changes, so a head with another tag is left alone and Rebuild is skipped.
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(r.s, from));
  if (TagIs(w, from)) {
    w->tag = to;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult AdjectiveOrNounByTranslation(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The entry after s becomes an adjective when its translation has an 'A' and a noun otherwise;
  // Rebuild runs even when that entry is absent.
  if (in_word* w = r.W(r.s + 1); w != nullptr) w->tag = TranHas(w, 'A') ? 'A' : 'N';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult Gerund(RuleMatch& m) { return RetagFirst(m, 'G', 'g'); }

ActionResult RebuildAtAGerund(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Nothing is retagged here; the sentence is rebuilt only when a head tagged 'G' is found.
  if (TagIs(r.W(r.FirstWord(r.s, 'G')), 'G')) r.Rebuild();
  return ToEnd(m);
}

ActionResult PluralVerb(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Only a nonzero number makes P a verb; with number zero P keeps its tag and Rebuild is skipped.
  if (r.P->number != 0) {
    r.P->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbOrNounAfterAModal(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // L is a verb only when F has a noun reading or takes a pronoun object after it, and L's number
  // is zero; e.g. F with kNounReading and L with number 2 gives 'N'.
  r.L->tag =
      (Has(r.F, gram::kNounReading) || Has(r.F, gram::kPronounObjectAfter)) && r.L->number == 0 ? 'V' : 'N';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult AmbiguousFormByTranslation(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (in_word* w = r.W(r.FirstWord(r.s, 'Z')); w != nullptr) {
    unsigned char t = FirstAN(w);
    // A zero from FirstAN or a nonzero number both give 'N'; otherwise FirstAN's tag is kept, e.g.
    // t = 'A' with number 0 gives 'A'.
    w->tag = t == 0 || w->number != 0 ? 'N' : t;
  }
  r.Rebuild();
  return ToEnd(m);
}

ActionResult AmbiguousFormAsNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Unlike the row before, the first 'Z' head becomes a noun with no test of its translation or
  // number.
  SetTag(r.W(r.FirstWord(r.s, 'Z')), 'N');
  r.Rebuild();
  return ToEnd(m);
}

ActionResult GerundAsNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(r.s, 'G'));
  // Only a gerund that can also be read as an -ing noun becomes a noun.
  if (TagIs(w, 'G') && Has(w, gram::kNounIng)) {
    w->tag = 'N';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbByNumber(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Equal numbers, zero with zero or the same nonzero value, make L a verb.
  if (r.F->number == r.L->number) {
    r.L->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult VerbByDifferingNumber(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  // Only zero against nonzero counts: numbers 0 and 2 make L a verb, 2 and 3 do not.
  if (w != nullptr && ((w->number == 0) != (r.L->number == 0))) {
    r.L->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult AmbiguousFormByNumber(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (in_word* w = r.W(r.FirstWord(r.s, 'Z')); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  r.Rebuild();
  // This row returns ToCount, where the other retagging rows return ToEnd.
  return ToCount(m);
}

ActionResult VerbBeforeAClause(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (HeadsClause(r.L)) {
    r.P->tag = 'V';
    // tf is set to 1 only when P's prev_tag is 'e'; P becomes a verb either way.
    if (r.P->prev_tag == 'e') r.P->tf = 1;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult SubcodeOfTheFirstHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kCodeDot)) {
    r.F->subcode = subcodes::kVariantSmallO;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult InfinitiveReading(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (in_word* w = r.W(r.s + 1); w != nullptr) {
    // A word with tense 0 is left out; with or without a tense, the word gets number 0, the
    // infinitive reading, and case 4 both in its governed-case field and in case_bits.
    if (w->tense == 0) LeaveOut(r.p, w);
    w->number = 0;
    Set(w, gram::kInfinitiveReading);
    SetFieldOf(w, gram::kGovernedCase, 4);
    w->case_bits = 4;
  }
  // Returns kGeneric and rebuilds nothing, unlike the rows around it.
  return kGeneric;
}

ActionResult PossessiveBeforeANoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // F must be neither kind of clause verb, and P must follow a linking word or have a nonzero
  // number with person 2.
  if (!Has(r.F, gram::kThatClauseVerb) && !Has(r.F, gram::kClauseVerb) &&
      (Has(r.P, gram::kAfterLinkingWord) || (r.P->number != 0 && r.P->person == 2))) {
    r.P->tag = 'M';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult DeterminerAfterTheFirstHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* f1 = r.F1;
  // The test reads F1, not F; F1 becomes a determiner and P is left out in the same step.
  if (Has(f1, gram::kMakesAdverbBefore)) {
    f1->tag = 'D';
    LeaveOut(r.p, r.P);
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult HeadDeterminerFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kMakesAdverbBefore)) {
    r.F->tag = 'D';
    // The first head, made a determiner, also gets person 3.
    r.F->person = 3;
    r.Rebuild();
  }
  return ToEnd(m);
}

// Once also built a ", that" word that reached no sentence.
ActionResult ThatClause(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // F must be a that- or clause verb and also a perfect clause verb; then F, a 'Z' L and an 'M' P
  // are retagged, but Rebuild runs only when the entry after s is tagged 's'.
  if ((Has(r.F, gram::kThatClauseVerb) || Has(r.F, gram::kClauseVerb)) &&
      Has(r.F, gram::kPerfectClauseVerb)) {
    r.F->tag = 'V';
    Retag(r.L, 'Z', 'V');
    Retag(r.P, 'M', 'R');
    if (TagIs(r.W(r.s + 1), 's')) r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ParticipleHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The subcode and tf are set whenever F is copula-like with a pronoun object after it; Rebuild
  // runs only when the entry two past s was 'Z' and becomes a verb.
  if (Has(r.F, gram::kCopulaLike) && Has(r.F, gram::kPronounObjectAfter)) {
    r.F->subcode = subcodes::kVariantBe;
    r.F->tf = 1;
    if (in_word* w = r.W(r.s + 2); TagIs(w, 'Z')) {
      w->tag = 'V';
      r.Rebuild();
    }
  }
  return ToEnd(m);
}

ActionResult VerbOfAParticipleHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The search for 'E' starts one entry past s, so s itself is never taken; the verb it becomes
  // gets voice 0.
  in_word* w = r.W(r.FirstWord(r.s + 1, 'E'));
  if (Has(w, gram::kNounReading)) {
    w->tag = 'V';
    w->voice = 0;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PrepositionOrGerund(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // With a bound-preposition F, L's translation decides: an 'N' makes F a preposition and L a
  // noun, otherwise only L changes, to 'g'.
  if (Has(r.F, gram::kBoundPreposition)) {
    if (TranHas(r.L, 'N')) {
      r.F->tag = 'P';
      r.L->tag = 'N';
    } else {
      r.L->tag = 'g';
    }
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PossessiveHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // A first head marked 'w' is never made possessive.
  if (r.F->mark != 'w' && Has(r.F, gram::kAfterLinkingWord)) {
    r.F->tag = 'M';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult JoinedSpacing(RuleMatch& m) {
  // Both the word before the match and its first word get '=' spacing; no roles are taken and
  // nothing is rebuilt.
  m.prev_word->spacing = '=';
  m.first_word->spacing = '=';
  return kGeneric;
}

ActionResult SemicolonBeforeAClauseHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (HeadsClause(r.L)) {
    r.P->tag = ';';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult SemicolonAfterAClauseHead(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The entry two before e becomes ';' when P heads a clause.
  if (HeadsClause(r.P)) {
    SetTag(r.W(r.e - 2), ';');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult CommaAsSemicolon(RuleMatch& m) { return RetagFirst(m, ',', ';'); }

ActionResult UnlessAClauseHead(RuleMatch& m) {
  // A last word whose head tag is 'T' goes to ToEnd; any other returns kGeneric.
  if (m.last_word->head_tag == 'T') return ToEnd(m);
  return kGeneric;
}

ActionResult NounsAtTheLineEnd(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (LineEnd(r.p)) {
    // The walk starts at entry 1, not at s, and stops at the first absent word or '*' tag.
    for (int k = 1; k <= r.e; ++k) {
      in_word* w = r.W(k);
      if (w == nullptr || w->tag == '*') break;
      if (w->tag == 'G') {
        w->tag = 'N';
        // Only a gerund at entry 1 loses its -ing adjective bit.
        if (k == 1) Clear(w, gram::kAdjectiveIng);
      } else if (w->tag == 'Z') {
        w->tag = 'N';
      } else if (w->tag == 'E') {
        w->tag = 'e';
      }
    }
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult AdjectiveOrVerbAndUngroup(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // P becomes a noun on both paths.
  r.P->tag = 'N';
  in_word* w = r.W(r.s + 1);
  in_word* f1 = r.F1;
  // An 'A' translation with number zero, when P is not an as-clause verb, makes F1 an adjective
  // and ends the pass after ungrouping.
  if (TranHas(w, 'A') && w->number == 0 && !Has(r.P, gram::kAsClauseVerb)) {
    SetTag(f1, 'A');
    r.Rebuild();
    r.p.UnmergeSentence();
    return ActionResult::kEndPass;
  }
  // Otherwise F1 becomes 'V' or 'N' by kPlacedInClause, and after ungrouping NounsAtTheLineEnd
  // runs on the ungrouped sentence and gives the result.
  if (f1 != nullptr) f1->tag = Has(f1, gram::kPlacedInClause) ? 'V' : 'N';
  r.Rebuild();
  r.p.UnmergeSentence();
  return NounsAtTheLineEnd(m);
}

// Once also built a "-" word that reached no sentence.
ActionResult VerbAndDash(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The search starts at entry 1; a plural 'Z' becomes a verb with person 0 and F1 is tagged 'b',
  // with no Rebuild, unlike PluralVerbFirst.
  in_word* w = r.W(r.FirstWord(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    w->person = 0;
    SetTag(r.F1, 'b');
  }
  return ToEnd(m);
}

ActionResult PluralVerbFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult SingularVerbFirst(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.FirstWord(1, 'Z'));
  // Mirrors the row before: only number zero makes the first 'Z' a verb.
  if (w != nullptr && w->number == 0) {
    w->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult TwoVerbs(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Both the first 'Z' from entry 1 and the entry two after it must exist with number zero; e.g. a
  // 'Z' at 3 checks entries 3 and 5.
  int k = r.FirstWord(1, 'Z');
  in_word* a = r.W(k);
  in_word* b = r.W(k + 2);
  if (a != nullptr && b != nullptr && a->number == 0 && b->number == 0) {
    a->tag = 'V';
    b->tag = 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

constexpr RuleTable kC = RuleTable::kClause;

// Rows are keyed by clause code; codes 1, 2, 3, 48 and 51 share GoOnAfterTheMatch, and codes not
// listed have no action here.
constexpr ActionRow kRows[] = {
    {kC, 1, "comma before a clause", GoOnAfterTheMatch},
    {kC, 2, "semicolon between clauses", GoOnAfterTheMatch},
    {kC, 3, "semicolon before a clause", GoOnAfterTheMatch},
    {kC, 7, "adjective or noun by translation", AdjectiveOrNounByTranslation},
    {kC, 8, "gerund", Gerund},
    {kC, 9, "rebuild at a gerund", RebuildAtAGerund},
    {kC, 10, "plural verb", PluralVerb},
    {kC, 11, "verb or noun after a modal", VerbOrNounAfterAModal},
    {kC, 13, "ambiguous form by translation", AmbiguousFormByTranslation},
    {kC, 14, "ambiguous form as noun", AmbiguousFormAsNoun},
    {kC, 16, "gerund as noun", GerundAsNoun},
    {kC, 19, "verb by number", VerbByNumber},
    {kC, 22, "verb by differing number", VerbByDifferingNumber},
    {kC, 23, "ambiguous form by number", AmbiguousFormByNumber},
    {kC, 24, "verb before a clause", VerbBeforeAClause},
    {kC, 26, "subcode of the first head", SubcodeOfTheFirstHead},
    {kC, 28, "infinitive reading", InfinitiveReading},
    {kC, 29, "possessive before a noun", PossessiveBeforeANoun},
    {kC, 30, "determiner after the first head", DeterminerAfterTheFirstHead},
    {kC, 31, "determiner first", HeadDeterminerFirst},
    {kC, 33, "that clause", ThatClause},
    {kC, 34, "participle head", ParticipleHead},
    {kC, 35, "verb of a participle head", VerbOfAParticipleHead},
    {kC, 36, "preposition or gerund", PrepositionOrGerund},
    {kC, 40, "possessive head", PossessiveHead},
    {kC, 48, "dash between clauses", GoOnAfterTheMatch},
    {kC, 50, "joined spacing", JoinedSpacing},
    {kC, 51, "nothing", GoOnAfterTheMatch},
    {kC, 54, "semicolon before a clause head", SemicolonBeforeAClauseHead},
    {kC, 55, "semicolon after a clause head", SemicolonAfterAClauseHead},
    {kC, 56, "comma as semicolon", CommaAsSemicolon},
    {kC, 59, "unless a clause head", UnlessAClauseHead},
    {kC, 71, "adjective or verb and ungroup", AdjectiveOrVerbAndUngroup},
    {kC, 73, "nouns at the line end", NounsAtTheLineEnd},
    {kC, 74, "verb and dash", VerbAndDash},
    {kC, 75, "plural verb first", PluralVerbFirst},
    {kC, 76, "singular verb first", SingularVerbFirst},
    {kC, 77, "two verbs", TwoVerbs},
};

}  // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const ActionRow> ClauseRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
