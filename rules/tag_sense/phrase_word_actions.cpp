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

#include "rules/tag_sense/phrase_clause_words.h"

namespace qx::rules::phrase_clause {

namespace {

using namespace classes;

ActionResult ConjunctionPair(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  // Both the first word and the word at s + 1 need one of the two clause bits.
  if ((Has(r.F, gram::kThatClauseVerb) || Has(r.F, gram::kClauseVerb)) &&
      (Has(w, gram::kThatClauseVerb) || Has(w, gram::kClauseVerb))) {
    w->prev_tag = 's';
    w->tag = 's';
    SetTag(r.P, 'R');
    // A last word whose tag byte is 0xE9 becomes 'Y'; every other last word becomes 'V'.
    r.L->tag = r.L->tag == 0xE9 ? 'Y' : 'V';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PrepositionGovernment(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Applies only when Letter gives 0xA5 for the first word, the last word's mark is not 'w', and
  // the first word lacks kTime.
  if (Letter(r.F) == 0xA5 && r.L->mark != 'w' && !Has(r.F, kTime)) {
    r.L->tf = 0;
    Set(r.L, gram::kBoundPreposition);
    // The genitive is tested first, so a word with both government bits takes only the genitive
    // branch.
    if (Has(r.F, gram::kGovernsGenitive)) {
      r.F->subcode = subcodes::kVariantR;
      r.L->mark = 'P';
      // Only variant numbers 3 (genitive) and 1 (prepositional) get a fixed translation; other
      // variants keep the last word's translation.
      if (FieldOf(r.F, gram::kVariantNumber) == 3) SetTran(r.L, "from");
    } else if (Has(r.F, gram::kGovernsPrepositional)) {
      r.F->subcode = subcodes::kVariantP;
      r.L->case_bits = 32;
      r.L->mark = 'P';
      if (FieldOf(r.F, gram::kVariantNumber) == 1) SetTran(r.L, "about");
    }
  }
  return ToEnd(m);
}

ActionResult ApostropheSAsIs(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* f1 = r.F1;
  unsigned char t = r.F->tag;
  // The word after the first (F1) becomes a verb only when the first word is 'S', 'N' or 's', F1's
  // translation has 'Z', F1's text ends in "'s", and the last word is 'D'. No Rebuild runs.
  if ((t == 'S' || t == 'N' || t == 's') && TranHas(f1, 'Z') && TextEndsWith(f1, "'s") && r.L->tag == 'D') {
    f1->tag = 'V';
  }
  return ToEnd(m);
}

ActionResult GenderFromTheNoun(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Only a first word marked both kMale and kFemale takes the last word's gender.
  if (Has(r.F, kMale) && Has(r.F, kFemale)) r.F->gender = r.L->gender;
  return ToEnd(m);
}

ActionResult PrepositionByGender(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  // The word at s + 1 becomes a preposition with tf 1 only when its gender equals the last word's.
  if (w != nullptr && w->gender == r.L->gender) {
    w->tag = 'P';
    w->tf = 1;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ApostropheForm(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  // Tests the mark byte, not the text.
  if (w != nullptr && w->mark == '\'') {
    w->tag = 'Y';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult RelativeThat(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first word must follow a linking word or have prev_tag 's', as ConjunctionPair sets. The
  // last word must have one of three bits.
  if ((Has(r.F, gram::kAfterLinkingWord) || r.F->prev_tag == 's') &&
      (Has(r.L, gram::kMakesAdverbBefore) || Has(r.L, gram::kThatClauseVerb) ||
       Has(r.L, gram::kClauseVerb))) {
    LeaveOut(r.p, r.F);
    r.F->gender = 0;
    r.L->tag = 'D';
    in_word* w = r.W(r.s + 1);
    Set(w, gram::kNounReading);
    // The word at s + 1 is always given kNounReading, but it is left out only when its tense is 0.
    if (w != nullptr && w->tense == 0) LeaveOut(r.p, w);
    // The word right after the match (e + 1) goes from 'B' to 'b'.
    Retag(r.W(r.e + 1), 'B', 'b');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult CaseOfTheLastWord(RuleMatch& m) {
  // The assignment replaces all of the last word's case bits with 8.
  m.last_word->case_bits = 8;
  return kGeneric;
}

ActionResult VerbAfterAConjunction(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.P, gram::kThatClauseVerb) || Has(r.P, gram::kClauseVerb)) {
    r.F->gender = 0;
    LeaveOut(r.p, r.F);
    Set(r.P, gram::kAfterLinkingWord);
    // kPassesPerson on the word before the last selects 'l' over 'V'.
    r.P->tag = Has(r.P, gram::kPassesPerson) ? 'l' : 'V';
    r.P->person = 3;
    r.P->number = 1;
    r.P->tense = 0;
    r.P->tf = 0;
    r.P->gender = 1;
    r.L->tag = 'J';
    r.Rebuild();
  }
  return ToEnd(m);
}

// Once also built a ", that" word that reached no sentence.
ActionResult ConjunctionThat(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The word at s + 1 becomes 'S' with the kVariantSmallI subcode, without a Rebuild.
  in_word* w = r.W(r.s + 1);
  if (w != nullptr) {
    w->tag = 'S';
    w->subcode = subcodes::kVariantSmallI;
  }
  return ToEnd(m);
}

ActionResult QuestionWordMark(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The 'w' mark tested here is also the one that blocks PrepositionGovernment.
  if (r.L->mark == 'w') r.L->tf = 1;
  return ToEnd(m);
}

ActionResult PossessiveHer(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The first 'O' word from the match start becomes 'M' only when it has both kGrammarTest and
  // kFemale.
  in_word* w = r.W(r.FirstWord(r.s, 'O'));
  if (Has(w, gram::kGrammarTest) && Has(w, kFemale)) {
    w->tag = 'M';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult PossessiveHerAfterAVerb(RuleMatch& m) {
  // Without kCopulaLike on the first word, the result is the same ToEnd that PossessiveHer returns
  // when it does not retag.
  if (!Has(m.first_word, gram::kCopulaLike)) return ToEnd(m);
  return PossessiveHer(m);
}

ActionResult ConjunctionAfterAVerb(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (Has(r.F, gram::kThatClauseVerb) || Has(r.F, gram::kClauseVerb)) {
    r.F->tag = 'V';
    SetTag(r.W(r.s + 1), 'J');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult ProperName(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Reads the second byte of the text directly; it counts only when it is a lowercase ASCII
  // letter.
  bool small_second = r.F->text[1] >= 'a' && r.F->text[1] <= 'z';
  bool place = Has(r.F, kName) || Has(r.P, kName) || Has(r.L, kName);
  // All must hold: three capitalised words, a lowercase second byte in the first word, kName on
  // any of the three, and number 0 on the word before the last. The action returns ToStart whether
  // or not it retags.
  if (Capitalised(r.F) && Capitalised(r.P) && Capitalised(r.L) && small_second && place && r.P->number == 0) {
    r.F->tag = 0x89;
    r.F->person = 3;
    r.Rebuild();
  }
  return ToStart(m);
}

ActionResult NumberOrDate(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  const char* t = r.F->text;
  // strnlen bounded by the array size keeps the length within the text field even when no
  // terminator is found.
  std::size_t n = strnlen(t, sizeof r.F->text);
  std::string_view text(t, n);
  // For example, "12/5" and "1984" become 'h'. "2001" does not, because it has no separator and
  // does not start with "19".
  if (text.find_first_of(":-/") != std::string_view::npos || (n == 4 && text.substr(0, 2) == "19")) {
    r.F->tag = 'h';
    r.Rebuild();
  }
  return ToNextStart(m);
}

// Once also built a "," word that reached no sentence.
ActionResult CommaReading(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Gives the 'j' tag that UnlessJ tests for, with no Rebuild.
  r.L->tag = 'j';
  return ToEnd(m);
}

ActionResult SubcodeOne(RuleMatch& m) {
  // Sets the first word's subcode to kFirstVariant and returns ToEnd.
  m.first_word->subcode = subcodes::kFirstVariant;
  return ToEnd(m);
}

ActionResult AdverbTranslationIntoThePrefix(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Only a word before the last whose prev_tag is not 'A', that lacks kAdjectiveIng, and that has
  // subcode 0 is moved.
  if (r.P->prev_tag != 'A' && !Has(r.P, gram::kAdjectiveIng) && r.P->subcode == 0) {
    if (r.P->tran != nullptr) {
      // Moves the translation pointer past its first 'D', so only the text after that byte goes
      // into the prefix. A translation with no 'D' moves whole.
      if (char* d = std::strchr(r.P->tran, 'D'); d != nullptr) r.P->tran = d + 1;
    }
    MoveIntoPrefix(r.P, r.L, kit::EnglishOutput(r.p));
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult TwoTranslationsIntoThePrefix(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // A first word with prev_tag 'B' blocks both moves. Otherwise the word before the last is moved
  // into the last word's prefix before the first word is.
  if (r.F->prev_tag != 'B') {
    MoveIntoPrefix(r.P, r.L, kit::EnglishOutput(r.p));
    MoveIntoPrefix(r.F, r.L, kit::EnglishOutput(r.p));
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult AdjectiveSwap(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  r.L->tag = 'A';
  // The entries from s to e are swapped only after the retagging, which runs before SwapEntries.
  Retag(r.F, 'Z', 'N');
  SwapEntries(r.p, r.s, r.e);
  r.Rebuild();
  return ToEnd(m);
}

ActionResult ReportedSpeech(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  in_word* w = r.W(r.s + 1);
  // The first word must carry a tense, person or number, and the word at s + 1 must have
  // kPassesPerson. Otherwise the match ends with nothing changed.
  if ((r.F->tense != 0 || r.F->person != 0 || r.F->number != 0) && Has(w, gram::kPassesPerson)) {
    if (r.F->tense == 1) {
      // Only a past first word marks the word two before the end (e - 2).
      if (in_word* w2 = r.W(r.e - 2); w2 != nullptr) w2->subcode = subcodes::kVariantSmallPe;
    }
    r.L->tense = 2;
    r.L->tf = 1;
    r.L->person = r.F->person;
    r.L->number = r.F->number;
    if (Has(w, gram::kThatClauseVerb)) {
      SetTran(r.P, ", that");
      // With kThatClauseVerb on s + 1, tense 1 replaces the 2 set just above.
      r.L->tense = 1;
    }
    return kGeneric;
  }
  return ToEnd(m);
}

ActionResult DegreeWord(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // kGivesVerbFlag1 on the last word picks 'm' over 'r' for the first word.
  r.F->tag = Has(r.L, gram::kGivesVerbFlag1) ? 'm' : 'r';
  r.Rebuild();
  return ToEnd(m);
}

ActionResult UnknownWordEndsThePass(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Does anything only at the end of a line. This is the only action in the file that returns
  // kEndPass.
  if (!LineEnd(r.p)) return ToEnd(m);
  if (r.P->tag != 'V') r.P->tag = 'N';
  if (in_word* f1 = r.F1; f1 != nullptr) {
    f1->tag = '#';
    f1->status = 0;
    f1->person = 3;
  }
  r.Rebuild();
  return ActionResult::kEndPass;
}

ActionResult SemPlace(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // Retags only when Sem reports 27 for the first word; tf is set only when that word has a
  // person.
  if (Sem(r.F, 27)) {
    r.F->tag = 'L';
    if (r.F->person != 0) r.F->tf = 1;
    r.Rebuild();
  }
  return ToEnd(m);
}

// "5 to 9": the "to" joins the two numbers and is written as a dash.
// English output writes the "to" that was typed.
ActionResult Dash(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  // The 'C' tag is set for every output language; only the dash text depends on it.
  r.P->tag = 'C';
  if (!kit::EnglishOutput(r.p)) SetTran(r.P, "-");
  r.Rebuild();
  return ToNextStart(m);
}

// The words inside the match swap ("the xyz made can": an unknown word and
// the participle after it). English output keeps the order that was typed.
ActionResult InnerSwap(RuleMatch& m) {
  kit::Roles r = RolesOf(m);
  if (!kit::EnglishOutput(r.p)) {
    // Swaps only the inner words s + 1 to e - 1, leaving the first and last in place. For example,
    // a four-word match swaps s + 1 and s + 2.
    SwapEntries(r.p, r.s + 1, r.e - 1);
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult NoTranslationOfTheLastWord(RuleMatch& m) {
  // LeaveOut is called with m.parser, not through RolesOf.
  LeaveOut(m.parser, m.last_word);
  return ToEnd(m);
}

ActionResult NoTranslationOfTheFirstWord(RuleMatch& m) {
  LeaveOut(m.parser, m.first_word);
  // Along with leaving out the first word, the last word's mark is set to 0x01.
  m.last_word->mark = 0x01;
  return ToEnd(m);
}

ActionResult NoTranslationAfterAParticiple(RuleMatch& m) {
  // Only after a first word whose prev_tag is 'E', as PastParticipleFirst sets it.
  if (m.first_word->prev_tag == 'E') LeaveOut(m.parser, m.last_word);
  return ToEnd(m);
}

ActionResult SubcodeBeforeTheLast(RuleMatch& m) {
  // The word before the last gets the kVariantSmallI subcode, and the match goes to the generic
  // replacement.
  m.prev_word->subcode = subcodes::kVariantSmallI;
  return kGeneric;
}

constexpr RuleTable kP = RuleTable::kPhrase;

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

// Returns a span over the static table, so it stays valid for the whole run.
std::span<const ActionRow> FunctionWordRows() { return kRows; }

}  // namespace qx::rules::phrase_clause
