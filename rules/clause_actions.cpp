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
#include "rules/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// Clause codes 1, 2, 3 and 48 once built a punctuation word that reached no
// sentence; code 51 does nothing at all.
ActionResult GoOnAfterTheMatch(RuleMatch& m) {
  // Moves the start index past the match so the scan resumes after it, and leaves every word
  // untouched.
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult AdjectiveOrNounByTranslation(RuleMatch& m) {
  Ctx c(m);
  // Rebuild runs even when there is no word at c.s + 1.
  if (in_word* w = c.W(c.s + 1); w != nullptr) w->tag = TranHas(w, 'A') ? 'A' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult Gerund(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  // The tag check makes sure the word found really carries 'G' before it is retagged and rebuilt.
  if (Tag(w) == 'G') {
    w->tag = 'g';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult RebuildAtAGerund(RuleMatch& m) {
  Ctx c(m);
  // Only rebuilds; no tag is changed.
  if (Tag(c.W(c.FirstFrom(c.s, 'G'))) == 'G') c.Rebuild();
  return c.ToEnd();
}

ActionResult PluralVerb(RuleMatch& m) {
  Ctx c(m);
  // Only a non-zero number makes the entry a verb; number 0 is left as it is.
  if (c.P->number != 0) {
    c.P->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult VerbOrNounAfterAModal(RuleMatch& m) {
  Ctx c(m);
  // The tag is always written: 'V' only for a number-0 word after a first head carrying E(8,12) or
  // E(8,13), otherwise 'N'.
  c.L->tag = (E(c.F, 8, 12) || E(c.F, 8, 13)) && c.L->number == 0 ? 'V' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult AmbiguousFormByTranslation(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s, 'Z')); w != nullptr) {
    unsigned char t = FirstAN(w);
    // A zero from FirstAN, or a non-zero number, gives 'N'; otherwise the word takes FirstAN's
    // tag.
    w->tag = t == 0 || w->number != 0 ? 'N' : t;
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult AmbiguousFormAsNoun(RuleMatch& m) {
  Ctx c(m);
  SetTag(c.W(c.FirstFrom(c.s, 'Z')), 'N');
  c.Rebuild();
  return c.ToEnd();
}

ActionResult GerundAsNoun(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  if (Tag(w) == 'G' && E(w, 8, 9)) {
    w->tag = 'N';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult VerbByNumber(RuleMatch& m) {
  Ctx c(m);
  if (c.F->number == c.L->number) {
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult VerbByDifferingNumber(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The tag changes when exactly one of the two numbers is zero. For example 0 and 2 differ, but 1
  // and 2 do not.
  if (w != nullptr && ((w->number == 0) != (c.L->number == 0))) {
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult AmbiguousFormByNumber(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s, 'Z')); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  c.Rebuild();
  // The only action here that returns ToCount instead of ToEnd.
  return c.ToCount();
}

ActionResult VerbBeforeAClause(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.L)) {
    c.P->tag = 'V';
    // tf is set only when the retagged word's prev_tag is 'e'.
    if (c.P->prev_tag == 'e') c.P->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult SubcodeOfTheFirstHead(RuleMatch& m) {
  Ctx c(m);
  if (Has(c.F, kCodeDot)) {
    c.F->subcode = 0xAE;
    c.Rebuild();
  }
  return c.ToEnd();
}

// Sets number, E bits and case bits without Rebuild, and returns kGeneric instead of ToEnd.
ActionResult InfinitiveReading(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.s + 1); w != nullptr) {
    w->number = 0;
    SetE(w, 8, 22);
    SetE7Low(w, 4);
    w->case_bits = 4;
  }
  return kGeneric;
}

ActionResult PossessiveBeforeANoun(RuleMatch& m) {
  Ctx c(m);
  // Needs a first head with neither E(8,18) nor E(8,19), and either E(7,7) or a non-zero number in
  // person 2.
  if (!E(c.F, 8, 18) && !E(c.F, 8, 19) && (E(c.P, 7, 7) || (c.P->number != 0 && c.P->person == 2))) {
    c.P->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult DeterminerAfterTheFirstHead(RuleMatch& m) {
  Ctx c(m);
  in_word* f1 = Follower(c.F);
  if (E(f1, 8, 10)) {
    f1->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult HeadDeterminerFirst(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 10)) {
    c.F->tag = 'D';
    c.F->person = 3;
    c.Rebuild();
  }
  return c.ToEnd();
}

// Once also built a ", that" word that reached no sentence.
ActionResult ThatClause(RuleMatch& m) {
  Ctx c(m);
  // The retags stay even when the rebuild is skipped; Rebuild runs only when the entry after c.s
  // carries tag 's'.
  if ((E(c.F, 8, 18) || E(c.F, 8, 19)) && E(c.F, 8, 5)) {
    c.F->tag = 'V';
    Retag(c.L, 'Z', 'V');
    Retag(c.P, 'M', 'R');
    if (Tag(c.W(c.s + 1)) == 's') c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult ParticipleHead(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 20) && E(c.F, 8, 13)) {
    // Subcode and tf are set even when no 'Z' sits at c.s + 2; only that case retags and rebuilds.
    c.F->subcode = 0xA1;
    c.F->tf = 1;
    if (in_word* w = c.W(c.s + 2); Tag(w) == 'Z') {
      w->tag = 'V';
      c.Rebuild();
    }
  }
  return c.ToEnd();
}

ActionResult VerbOfAParticipleHead(RuleMatch& m) {
  Ctx c(m);
  // The search for 'E' starts one entry after c.s; the verb found also has its voice reset to 0.
  in_word* w = c.W(c.FirstFrom(c.s + 1, 'E'));
  if (E(w, 8, 12)) {
    w->tag = 'V';
    w->voice = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult PrepositionOrGerund(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 11)) {
    // A translation with 'N' makes F a preposition and L a noun; otherwise only L changes,
    // becoming gerund 'g'.
    if (TranHas(c.L, 'N')) {
      c.F->tag = 'P';
      c.L->tag = 'N';
    } else {
      c.L->tag = 'g';
    }
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult PossessiveHead(RuleMatch& m) {
  Ctx c(m);
  if (c.F->mark != 'w' && E(c.F, 7, 7)) {
    c.F->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult JoinedSpacing(RuleMatch& m) {
  // Marks both words as joined, with no rebuild and no change to the scan position.
  m.prev_word->spacing = '=';
  m.first_word->spacing = '=';
  return kGeneric;
}

ActionResult SemicolonBeforeAClauseHead(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.L)) {
    c.P->tag = ';';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult SemicolonAfterAClauseHead(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.P)) {
    // Tags the entry two before c.e.
    SetTag(c.W(c.e - 2), ';');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult CommaAsSemicolon(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, ','));
  if (Tag(w) == ',') {
    w->tag = ';';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult UnlessAClauseHead(RuleMatch& m) {
  // A last word whose head is 'T' is skipped past like GoOnAfterTheMatch; otherwise the generic
  // result is returned.
  if (m.last_word->head_tag == 'T') {
    m.start_index = m.end_index;
    return ActionResult::kContinue;
  }
  return kGeneric;
}

ActionResult NounsAtTheLineEnd(RuleMatch& m) {
  Ctx c(m);
  if (LineEnd(c.p)) {
    // Walks entries from 1 up to c.e and stops at a missing word or a '*' tag. G and Z become
    // nouns and E becomes 'e'; only the first entry also clears E(8,8). One rebuild follows.
    for (int k = 1; k <= c.e; ++k) {
      in_word* w = c.W(k);
      if (w == nullptr || w->tag == '*') break;
      if (w->tag == 'G') {
        w->tag = 'N';
        if (k == 1) ClearE(w, 8, 8);
      } else if (w->tag == 'Z') {
        w->tag = 'N';
      } else if (w->tag == 'E') {
        w->tag = 'e';
      }
    }
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult AdjectiveOrVerbAndUngroup(RuleMatch& m) {
  Ctx c(m);
  // Retagged to 'N' before either branch is chosen.
  c.P->tag = 'N';
  in_word* w = c.W(c.s + 1);
  in_word* f1 = Follower(c.F);
  // Rebuild runs before UnmergeSentence in both branches. The adjective branch ends the pass; the
  // other branch goes on into NounsAtTheLineEnd on the ungrouped sentence and returns its result.
  if (TranHas(w, 'A') && w->number == 0 && !E(c.P, 8, 21)) {
    SetTag(f1, 'A');
    c.Rebuild();
    c.p.UnmergeSentence();
    return ActionResult::kEndPass;
  }
  if (f1 != nullptr) f1->tag = Has(f1, kVerbReading) ? 'V' : 'N';
  c.Rebuild();
  c.p.UnmergeSentence();
  return NounsAtTheLineEnd(m);
}

// Once also built a "-" word that reached no sentence.
ActionResult VerbAndDash(RuleMatch& m) {
  Ctx c(m);
  // Unlike most actions, the search starts at entry 1, not at c.s; no rebuild follows the retag.
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    w->person = 0;
    SetTag(Follower(c.F), 'b');
  }
  return c.ToEnd();
}

ActionResult PluralVerbFirst(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult SingularVerbFirst(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  if (w != nullptr && w->number == 0) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult TwoVerbs(RuleMatch& m) {
  Ctx c(m);
  // Both the first 'Z' and the entry two past it must have number 0, skipping the one between;
  // otherwise neither is retagged.
  int k = c.FirstFrom(1, 'Z');
  in_word* a = c.W(k);
  in_word* b = c.W(k + 2);
  if (a != nullptr && b != nullptr && a->number == 0 && b->number == 0) {
    a->tag = 'V';
    b->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

constexpr RuleTable kC = RuleTable::kClause;

// Maps each clause-rule code to its action; codes 1, 2, 3, 48 and 51 share GoOnAfterTheMatch.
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

// A view over the static table, valid for the whole run.
std::span<const ActionRow> ClauseRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
