// Phrase actions on function words and on the order and text of words:
// conjunctions, prepositions and pronouns, proper names and numbers, the
// swaps of entries, translation text moved into a prefix, and the unknown
// word that ends the sentence pass.
//
// The output is English, which needs every word of the sentence: rows that
// emptied a word's translation where another target language has no word
// (the formal "it" of "it is cold", "with", the relative "that") keep it,
// and do the rest of what they did.
#include <cstring>
#include <string_view>

#include "rules/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

// Fires only when both the first word and the word after the start entry pass the E(·, 8, 18) or
// E(·, 8, 19) test. The next word then gets 's' as both tag and prev_tag, and P is retagged 'R'
// through SetTag. The last word becomes 'Y' if its tag was 0xE9 and 'V' otherwise, and the array
// is rebuilt. Matched or not, the scan resumes at the end of the match.
ActionResult ConjunctionPair(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if ((E(c.F, 8, 18) || E(c.F, 8, 19)) && (E(w, 8, 18) || E(w, 8, 19))) {
    w->prev_tag = 's';
    w->tag = 's';
    SetTag(c.P, 'R');
    c.L->tag = c.L->tag == 0xE9 ? 'Y' : 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

// The outer test needs three things: the first word's class bits must match (9, 15, 22, 0xA5), the
// last word must not be marked 'w' (the mark QuestionWordMark looks for), and the first word must
// lack kTime. E(9, 29) is tried before E(10, 1), so a word passing both takes subcode 0x90 and can
// only get "from". The E(10, 1) branch also sets case_bits 32. If neither branch fires, only tf
// and the 8:11 bit change, and no rebuild is asked for.
ActionResult PrepositionGovernment(RuleMatch& m) {
  Ctx c(m);
  if (ClassBitsAre(c.F, 9, 15, 22, 0xA5) && c.L->mark != 'w' && !Has(c.F, kTime)) {
    c.L->tf = 0;
    SetE(c.L, 8, 11);
    if (E(c.F, 9, 29)) {
      c.F->subcode = 0x90;
      c.L->mark = 'P';
      if (ClassBitsAre(c.F, 10, 2, 6, 3)) SetTran(c.L, "from");
    } else if (E(c.F, 10, 1)) {
      c.F->subcode = 0x8F;
      c.L->case_bits = 32;
      c.L->mark = 'P';
      if (ClassBitsAre(c.F, 10, 2, 6, 1)) SetTran(c.L, "about");
    }
  }
  return c.ToEnd();
}

// Retags the word that follows the first word as 'V'. That happens only when the first word is
// tagged 'S', 'N' or 's', the follower's translation holds a 'Z' and its text ends in "'s", and
// the last word is tagged 'D'.
ActionResult ApostropheSAsIs(RuleMatch& m) {
  Ctx c(m);
  in_word* f1 = Follower(c.F);
  unsigned char t = c.F->tag;
  if ((t == 'S' || t == 'N' || t == 's') && TranHas(f1, 'Z') && TextEndsWith(f1, "'s") && c.L->tag == 'D') {
    f1->tag = 'V';
  }
  return c.ToEnd();
}

// Only a first word that carries both kMale and kFemale takes the last word's gender; a word with
// one of them or neither keeps its own.
ActionResult GenderFromTheNoun(RuleMatch& m) {
  Ctx c(m);
  if (Has(c.F, kMale) && Has(c.F, kFemale)) c.F->gender = c.L->gender;
  return c.ToEnd();
}

// A missing next word, or one whose gender differs from the last word's, leaves everything as it
// was and skips the rebuild.
ActionResult PrepositionByGender(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr && w->gender == c.L->gender) {
    w->tag = 'P';
    w->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

// The word after the start is checked for the '\'' mark before it is retagged 'Y'; without that
// mark nothing changes.
ActionResult ApostropheForm(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr && w->mark == '\'') {
    w->tag = 'Y';
    c.Rebuild();
  }
  return c.ToEnd();
}

// On a match, four changes are made before the rebuild. The first word's gender is cleared and the
// last word becomes 'D'. The word after the start gets E bit 8:12. Retag is applied with 'B' and
// 'b' to the word after the match end.
ActionResult RelativeThat(RuleMatch& m) {
  Ctx c(m);
  if ((E(c.F, 7, 7) || c.F->prev_tag == 's') && (E(c.L, 8, 10) || E(c.L, 8, 18) || E(c.L, 8, 19))) {
    c.F->gender = 0;
    c.L->tag = 'D';
    SetE(c.W(c.s + 1), 8, 12);
    Retag(c.W(c.e + 1), 'B', 'b');
    c.Rebuild();
  }
  return c.ToEnd();
}

// Writes through the match, without a Ctx. It hands back kGeneric, which RunAction turns into
// RuleNext::Generic, so the row ends as a row without its own action would.
ActionResult CaseOfTheLastWord(RuleMatch& m) {
  m.last_word->case_bits = 8;
  return kGeneric;
}

// P is rewritten as a whole: its tag is set from its own E(8, 7) test ('l' or 'V'), with person 3,
// number 1, tense 0, tf 0 and gender 1. The first word's gender is cleared and the last word is
// tagged 'J'.
ActionResult VerbAfterAConjunction(RuleMatch& m) {
  Ctx c(m);
  if (E(c.P, 8, 18) || E(c.P, 8, 19)) {
    c.F->gender = 0;
    SetE(c.P, 7, 7);
    c.P->tag = E(c.P, 8, 7) ? 'l' : 'V';
    c.P->person = 3;
    c.P->number = 1;
    c.P->tense = 0;
    c.P->tf = 0;
    c.P->gender = 1;
    c.L->tag = 'J';
    c.Rebuild();
  }
  return c.ToEnd();
}

// Once also built a ", that" word that reached no sentence.
ActionResult ConjunctionThat(RuleMatch& m) {
  // Unlike most retagging actions here, this one asks for no rebuild after setting tag 'S' and
  // subcode 0xA8.
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr) {
    w->tag = 'S';
    w->subcode = 0xA8;
  }
  return c.ToEnd();
}

ActionResult QuestionWordMark(RuleMatch& m) {
  Ctx c(m);
  if (c.L->mark == 'w') c.L->tf = 1;
  return c.ToEnd();
}

// The word tested is the one FirstFrom finds from the start entry with 'O'. It needs both
// kGrammarTest and kFemale to be tagged 'M'.
ActionResult PossessiveHer(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'O'));
  if (Has(w, kGrammarTest) && Has(w, kFemale)) {
    w->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

// If the first word fails E(8, 20), nothing changes. Setting start_index to end_index makes the
// pass go on at end_index + 1, past this match, as RunAction handles kContinue.
ActionResult PossessiveHerAfterAVerb(RuleMatch& m) {
  if (!E(m.first_word, 8, 20)) {
    m.start_index = m.end_index;
    return ActionResult::kContinue;
  }
  return PossessiveHer(m);
}

ActionResult ConjunctionAfterAVerb(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 18) || E(c.F, 8, 19)) {
    c.F->tag = 'V';
    SetTag(c.W(c.s + 1), 'J');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult ProperName(RuleMatch& m) {
  Ctx c(m);
  // The second character is read straight from the text buffer. A text such as "Paris" passes,
  // while "PARIS" fails.
  bool small_second = c.F->text[1] >= 'a' && c.F->text[1] <= 'z';
  bool place = Has(c.F, kName) || Has(c.P, kName) || Has(c.L, kName);
  // All six conditions must hold. F, P and L must be capitalised, F's second letter must be
  // lower-case, at least one of the three must carry kName, and P's number must be 0. The match
  // then resumes through ToStart, where most actions here use ToEnd.
  if (Capitalised(c.F) && Capitalised(c.P) && Capitalised(c.L) && small_second && place && c.P->number == 0) {
    c.F->tag = 0x89;
    c.F->person = 3;
    c.Rebuild();
  }
  return c.ToStart();
}

ActionResult NumberOrDate(RuleMatch& m) {
  Ctx c(m);
  const char* t = c.F->text;
  // strnlen is bounded by the buffer size, so a text that fills the buffer is still read only
  // within it.
  std::size_t n = strnlen(t, sizeof c.F->text);
  std::string_view text(t, n);
  // Any ':', '-' or '/' qualifies, as in "12:30", "3-4" or "1/2". So does a four-character text
  // that starts with "19", such as "1987". By contrast "2005" and "198" fail.
  if (text.find_first_of(":-/") != std::string_view::npos || (n == 4 && text.substr(0, 2) == "19")) {
    c.F->tag = 'h';
    c.Rebuild();
  }
  return c.ToNext();
}

// Once also built a "," word that reached no sentence.
ActionResult CommaReading(RuleMatch& m) {
  Ctx c(m);
  // Only the last word is retagged; no rebuild is asked for.
  c.L->tag = 'j';
  return c.ToEnd();
}

ActionResult SubcodeOne(RuleMatch& m) {
  // Stores the character '1', not the number 1, then skips past the match as kContinue does.
  m.first_word->subcode = '1';
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult AdverbTranslationIntoThePrefix(RuleMatch& m) {
  Ctx c(m);
  // P must not have prev_tag 'A', must fail E(8, 8) and must have subcode 0.
  if (c.P->prev_tag != 'A' && !E(c.P, 8, 8) && c.P->subcode == 0) {
    if (c.P->tran != nullptr) {
      // Advances tran past the first 'D', so a translation "abDcd" points at "cd". A null tran, or
      // one without 'D', is left as it is, and MoveIntoPrefix still runs.
      if (char* d = std::strchr(c.P->tran, 'D'); d != nullptr) c.P->tran = d + 1;
    }
    MoveIntoPrefix(c.P, c.L);
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult TwoTranslationsIntoThePrefix(RuleMatch& m) {
  Ctx c(m);
  if (c.F->prev_tag != 'B') {
    // P goes into L's prefix before F does; both moves are skipped when F's prev_tag is 'B'.
    MoveIntoPrefix(c.P, c.L);
    MoveIntoPrefix(c.F, c.L);
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult AdjectiveSwap(RuleMatch& m) {
  Ctx c(m);
  // The action is unconditional. The tags are written through F and L before SwapEntries reorders
  // the entries from s to e.
  c.L->tag = 'A';
  Retag(c.F, 'Z', 'N');
  SwapEntries(c.p, c.s, c.e);
  c.Rebuild();
  return c.ToEnd();
}

ActionResult ReportedSpeech(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The action fires when the first word has any nonzero tense, person or number and the next word
  // passes E(8, 7).
  if ((c.F->tense != 0 || c.F->person != 0 || c.F->number != 0) && E(w, 8, 7)) {
    if (c.F->tense == 1) {
      // Only a first word in tense 1 marks the word two entries before the end with subcode 0xAF,
      // and only if that word exists.
      if (in_word* w2 = c.W(c.e - 2); w2 != nullptr) w2->subcode = 0xAF;
    }
    c.L->tense = 2;
    c.L->tf = 1;
    c.L->person = c.F->person;
    c.L->number = c.F->number;
    // A next word that also passes E(8, 18) gives P the text ", that" and turns L's tense from 2
    // back to 1. For example, F with tense 1, person 3 and number 1 leaves L with tense 1, person
    // 3, number 1 and tf 1.
    if (E(w, 8, 18)) {
      SetTran(c.P, ", that");
      c.L->tense = 1;
    }
    // kGeneric is handed back only when the action fired; otherwise the scan resumes at the end of
    // the match.
    return kGeneric;
  }
  return c.ToEnd();
}

ActionResult DegreeWord(RuleMatch& m) {
  Ctx c(m);
  // The action is unconditional: 'm' when the last word carries kVerbFlagsOne, otherwise 'r'.
  c.F->tag = Has(c.L, kVerbFlagsOne) ? 'm' : 'r';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult UnknownWordEndsThePass(RuleMatch& m) {
  Ctx c(m);
  // Away from a line end, the action changes nothing and only resumes at the end of the match.
  if (!LineEnd(c.p)) return c.ToEnd();
  if (c.P->tag != 'V') c.P->tag = 'N';
  if (in_word* f1 = Follower(c.F); f1 != nullptr) {
    f1->tag = '#';
    f1->status = 0;
    f1->person = 3;
  }
  c.Rebuild();
  // kEndPass becomes RuleNext::EndPass in RunAction. RunRuleTable then returns false, and
  // ApplySentenceRulePass hands back 0 without running the later tables.
  return ActionResult::kEndPass;
}

ActionResult SemPlace(RuleMatch& m) {
  Ctx c(m);
  // Tests bit 27 of sem alone; for example, sem 0x08000000 passes and 0x04000000 does not.
  if (((c.F->sem >> 27) & 1u) != 0) {
    c.F->tag = 'L';
    if (c.F->person != 0) c.F->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult Dash(RuleMatch& m) {
  Ctx c(m);
  c.P->tag = 'C';
  SetTran(c.P, "-");
  c.Rebuild();
  return c.ToNext();
}

ActionResult InnerSwap(RuleMatch& m) {
  Ctx c(m);
  // Only the inner entries are swapped, leaving out the first and last. With s = 2 and e = 5,
  // SwapEntries gets 3 and 4.
  SwapEntries(c.p, c.s + 1, c.e - 1);
  c.Rebuild();
  return c.ToEnd();
}

// Changes no word; it only skips past the match.
ActionResult NoTranslationOfTheLastWord(RuleMatch& m) {
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult NoTranslationOfTheFirstWord(RuleMatch& m) {
  // Marks the last word 0x01 before skipping past the match.
  m.last_word->mark = 0x01;
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

// Does nothing beyond resuming at the end of the match.
ActionResult NoTranslationAfterAParticiple(RuleMatch& m) {
  Ctx c(m);
  return c.ToEnd();
}

ActionResult SubcodeBeforeTheLast(RuleMatch& m) {
  // Gives prev_word the same subcode 0xA8 that ConjunctionThat gives; the row's generic handling
  // then follows.
  m.prev_word->subcode = 0xA8;
  return kGeneric;
}

constexpr RuleTable kP = RuleTable::kPhrase;

// Each row pairs the phrase table, an action code, a label and the action. The codes rise from 3
// to 121 with gaps, over 31 rows.
constexpr ActionRow kRows[] = {
    {kP, 3, "conjunction pair", ConjunctionPair},
    {kP, 4, "preposition government", PrepositionGovernment},
    {kP, 5, "'s as is", ApostropheSAsIs},
    {kP, 6, "gender from the noun", GenderFromTheNoun},
    {kP, 15, "preposition by gender", PrepositionByGender},
    {kP, 20, "apostrophe form", ApostropheForm},
    {kP, 30, "relative that", RelativeThat},
    {kP, 37, "case of the last word", CaseOfTheLastWord},
    {kP, 41, "verb after a conjunction", VerbAfterAConjunction},
    {kP, 42, "conjunction that", ConjunctionThat},
    {kP, 44, "question-word mark", QuestionWordMark},
    {kP, 49, "possessive her", PossessiveHer},
    {kP, 50, "possessive her after a verb", PossessiveHerAfterAVerb},
    {kP, 52, "conjunction after a verb", ConjunctionAfterAVerb},
    {kP, 55, "proper name", ProperName},
    {kP, 57, "number or date", NumberOrDate},
    {kP, 58, "comma reading", CommaReading},
    {kP, 61, "subcode one", SubcodeOne},
    {kP, 62, "adverb translation into the prefix", AdverbTranslationIntoThePrefix},
    {kP, 63, "two translations into the prefix", TwoTranslationsIntoThePrefix},
    {kP, 69, "adjective swap", AdjectiveSwap},
    {kP, 72, "reported speech", ReportedSpeech},
    {kP, 78, "degree word", DegreeWord},
    {kP, 79, "unknown word ends the pass", UnknownWordEndsThePass},
    {kP, 80, "sem place", SemPlace},
    {kP, 82, "dash", Dash},
    {kP, 94, "inner swap", InnerSwap},
    {kP, 98, "no translation of the last word", NoTranslationOfTheLastWord},
    {kP, 99, "no translation of the first word", NoTranslationOfTheFirstWord},
    {kP, 109, "no translation after a participle", NoTranslationAfterAParticiple},
    {kP, 121, "subcode before the last", SubcodeBeforeTheLast},
};

}  // namespace

// Hands out all 31 rows as one span over the static array.
std::span<const ActionRow> FunctionWordRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
