// Actions of the sentence rules: word-rule tag actions on compounds and
// pairs: hyphenated words and their prefix texts ("X-like", "half X",
// "X-free", "X-ed"), language, name and adjective pairs, possessives,
// brackets and quotes, and the words they swap.
#include <string>
#include <string_view>

#include "kernel/word.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "rules/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;

// The four words are retagged only when r.F and r.P both carry E(9, 2) and the word after r.s and
// r.L both carry E(9, 27). If any test fails, nothing changes, but ToEnd is still returned.
ActionResult CorrelativePair(RuleMatch& m) {
  Roles r(m);
  if (Has(r.F, E(9, 2)) && Has(r.P, E(9, 2)) && Has(At(m, r.s + 1), E(9, 27)) && Has(r.L, E(9, 27))) {
    SetTag(r.F, 'J');
    SetTag(At(m, r.s + 1), 'D');
    SetTag(r.P, 'j');
    SetTag(r.L, 'D');
    Rebuild(m);
  }
  return ToEnd(m);
}

// "X-like", "half X", "X-free": genitive marks and prefix texts.
ActionResult LikeSuffix(RuleMatch& m) {
  // This runs without any test. The first matched word gets mark 'f', case_bits 2 and "like " with
  // its trailing space in front of its prefix text, and only the last word is rebuilt.
  Word f = m.first_word;
  f->mark = 'f';
  f->case_bits = 2;
  PrependPrefixTran(f, "like ");
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult HalfPrefix(RuleMatch& m) {
  Roles r(m);
  // Unlike LikeSuffix, r.L gets h_flag instead of mark 'f', and "half" is prepended without a
  // space. The full Rebuild runs only when r.P is tagged 'T'.
  r.L->h_flag = 1;
  r.L->case_bits = 2;
  PrependPrefixTran(r.L, "half");
  if (TagIn(r.P, "T")) Rebuild(m);
  return ToEnd(m);
}

ActionResult FreeSuffix(RuleMatch& m) {
  Roles r(m);
  // No rebuild call follows these changes to r.L and r.F.
  SetTag(r.L, 'A');
  r.F->tf = 1;
  r.F->mark = 'f';
  r.F->case_bits = 2;
  return ToEnd(m);
}

ActionResult AdjectivePair(RuleMatch& m) {
  Roles r(m);
  SetTag(At(m, r.s + 1), '&');
  SetTag(r.P, 'A');
  RebuildLast(m);
  return ToNextStart(m);
}

// Languages and countries joined: "English-French", "English and French".
ActionResult LanguagePairJoined(RuleMatch& m) {
  Roles r(m);
  // FirstFrom searches for tag 'N' from r.s. That word and r.L must both carry the language class
  // before either is changed.
  Word k = At(m, FirstFrom(m, 'N', r.s));
  if (Has(k, c::kLanguage) && Has(r.L, c::kLanguage)) {
    SetTag(k, 'a');
    PrependPrefixTran(r.L, "-");
    r.L->subcode = '1';
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult LanguagePairWithConjunction(RuleMatch& m) {
  Roles r(m);
  // Each word here must carry both the language and the country classes.
  // LanguagePairWithInfinitive below asks only the language class of r.F.
  if (Has(r.F, c::kLanguage) && Has(r.F, c::kCountry) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = '1';
    r.L->subcode = '1';
    SetTag(r.P, '&');
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult LanguagePairWithInfinitive(RuleMatch& m) {
  Roles r(m);
  if (Has(r.F, c::kLanguage) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = '1';
    r.L->subcode = '1';
    SetTag(At(m, r.s + 1), 'P');
    Rebuild(m);
  }
  return ToNextStart(m);
}

ActionResult NamePair(RuleMatch& m) {
  Roles r(m);
  // Only r.F and r.P are tested. r.L is neither tested nor retagged.
  if (Has(r.F, c::kName) && Has(r.P, c::kName)) {
    SetTag(r.P, 'A');
    SetTag(r.F, 'A');
    SetTag(At(m, r.s + 1), '&');
    Rebuild(m);
  }
  return ToEnd(m);
}

// "X-ed": the prefix text of the participle's second part goes before F.
ActionResult HyphenatedParticiple(RuleMatch& m) {
  Roles r(m);
  // A 'Z' on r.F becomes 'N' even when the prefix step below does not run.
  if (TagIn(r.F, "Z")) SetTag(r.F, 'N');
  std::string_view tran = TranText(r.L);
  // For a translation text "xpab", the part after the first 'p' ("ab") plus a space goes before
  // r.F's prefix. A text ending in 'p' adds only the space. A text without 'p', or an r.L lacking
  // E(8, 23), leaves r.F's prefix unchanged.
  if (Has(r.L, E(8, 23)) && tran.find('p') != std::string_view::npos) {
    std::string text(tran.substr(tran.find('p') + 1));
    text += ' ';
    PrependPrefixTran(r.F, text.c_str());
    r.F->mark = 'f';
    r.F->case_bits = 2;
  }
  RebuildLast(m);
  return ToEnd(m);
}

// A hyphenated pair: the first word and the hyphen go in front of the last
// word's prefix text.
void PrependPair(RuleMatch& m) {
  // Each call puts its text in front. The previous word is added first so that the first word's
  // text ends up ahead of it. Swapping the two calls reverses their order.
  PrependPrefixTran(m.last_word, m.prev_word->text);
  PrependPrefixTran(m.last_word, m.first_word->text);
}

ActionResult HyphenatedAdjective(RuleMatch& m) {
  SetTag(m.last_word, 'A');
  PrependPair(m);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult HyphenatedNounOrAdjective(RuleMatch& m) {
  Roles r(m);
  // r.L becomes 'A' only if its translation holds 'A' and the word after r.e is tagged 'Z' or 'N'.
  // With any other following tag it becomes 'N'.
  SetTag(r.L, TranHas(r.L, 'A') && TagIn(At(m, r.e + 1), "ZN") ? 'A' : 'N');
  PrependPair(m);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult PluralPossessive(RuleMatch& m) {
  Word f = m.first_word;
  // A word whose number is 0 is left untouched, though the match still ends.
  if (f->number != 0) {
    // The leading 0 makes this an octal literal, not decimal 224. The tag is assigned directly
    // rather than through SetTag.
    f->tag = 0224;
    if (f->prev_tag == 'n') f->prev_tag = 'N';
    f->mark = '\'';
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult NounAfterPossessiveMark(RuleMatch& m) {
  // Both tags are set without any test, and no rebuild follows.
  SetTag(m.last_word, 'N');
  SetTag(m.first_word, 'w');
  return ToEnd(m);
}

ActionResult HyphenAfterWord(RuleMatch& m) {
  Roles r(m);
  // Any of three cases returns ToNextStart: the word after r.e is tagged 'H' or '#'; r.F is '#'
  // without mark 'w'; or r.L has mark '/'. Otherwise the words stay as they are and kGeneric is
  // returned.
  if (TagIn(At(m, r.e + 1), "H#") || (TagIn(r.F, "#") && r.F->mark != 'w') || r.L->mark == '/') {
    return ToNextStart(m);
  }
  return ActionResult::kGeneric;
}

// "(s)" after a noun: a plural ending in brackets.
ActionResult PluralEndingInBrackets(RuleMatch& m) {
  Roles r(m);
  Word before = At(m, r.s - 1);
  // r.s > 1 and the null check guard the look-back to r.s - 1. When r.P is "s" and the word before
  // is an 'N' or 'Z' with number 0, that word becomes 'N' and gets tf. r.P becomes '=' with status
  // 3. Any other bracket content is tagged kUnknown.
  if (Is(r.P, "s") && r.s > 1 && before != nullptr && before->number == 0 && TagIn(before, "NZ")) {
    if (before->tag == 'Z') before->tag = 'N';
    r.P->tag = '=';
    r.P->status = 3;
    before->tf = 1;
  } else {
    SetTag(r.P, kUnknown);
  }
  // The bracket tags are set whichever branch ran.
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult BracketsJoined(RuleMatch& m) {
  // This uses m.start_index directly, without Roles.
  SetTag(At(m, m.start_index + 1), '&');
  RebuildLast(m);
  return ToNextStart(m);
}

ActionResult QuotedSubcode(RuleMatch& m) {
  Word f1 = After(m.first_word);
  if (f1 != nullptr) f1->subcode = '"';
  return ToEnd(m);
}

// A participle after a combination word: its tense and mark, and an
// adjective before it.
void MarkCombinedParticiple(RuleMatch& m, in_word* adjective) {
  // The last word's tense and mark are set the same way for both callers. They differ only in
  // which word becomes 'A'.
  m.last_word->tense = 0;
  m.last_word->mark = 'w';
  SetTag(adjective, 'A');
}

ActionResult CombinedParticipleAdjectiveAfterStart(RuleMatch& m) {
  MarkCombinedParticiple(m, At(m, m.start_index + 1));
  return ToEnd(m);
}

ActionResult CombinedParticipleAdjectiveBeforeIt(RuleMatch& m) {
  MarkCombinedParticiple(m, m.prev_word);
  return ToEnd(m);
}

ActionResult AdverbSwapped(RuleMatch& m) {
  SetTag(m.last_word, 'D');
  // The 'D' tag is set before change_wrd runs. The start index is narrowed to short, while
  // end_index is passed unchanged.
  change_wrd(m.parser.words, m.parser.tags, static_cast<short>(m.start_index), m.end_index, m.parser.queue);
  RebuildLast(m);
  return ToEnd(m);
}

// Every row is bound to RuleTable::kWord, so all actions in this file belong to the word table.
constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

// Codes run in ascending order with gaps, and each code appears once.
constexpr ActionRow kRows[] = {
    Row(10, "correlative pair", CorrelativePair),
    Row(22, "like suffix", LikeSuffix),
    Row(23, "half prefix", HalfPrefix),
    Row(24, "free suffix", FreeSuffix),
    Row(29, "adjective pair", AdjectivePair),
    Row(33, "language pair joined", LanguagePairJoined),
    Row(34, "language pair with a conjunction", LanguagePairWithConjunction),
    Row(35, "language pair with an infinitive", LanguagePairWithInfinitive),
    Row(36, "name pair", NamePair),
    Row(42, "hyphenated participle", HyphenatedParticiple),
    Row(45, "hyphenated adjective", HyphenatedAdjective),
    Row(46, "hyphenated noun or adjective", HyphenatedNounOrAdjective),
    Row(53, "plural possessive", PluralPossessive),
    Row(55, "noun after a possessive mark", NounAfterPossessiveMark),
    Row(56, "hyphen after a word", HyphenAfterWord),
    Row(85, "plural ending in brackets", PluralEndingInBrackets),
    Row(92, "brackets joined", BracketsJoined),
    Row(105, "quoted subcode", QuotedSubcode),
    Row(108, "combined participle, adjective after the start", CombinedParticipleAdjectiveAfterStart),
    Row(109, "combined participle, adjective before it", CombinedParticipleAdjectiveBeforeIt),
    Row(110, "adverb swapped", AdverbSwapped),
};

}  // namespace

// The span refers to a namespace-scope array, so it stays valid for the program's whole run.
std::span<const ActionRow> CompoundActions() { return kRows; }

}  // namespace qx::rules::word_actions
