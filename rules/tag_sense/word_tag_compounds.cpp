// Actions of the sentence rules: word-rule tag actions on compounds and
// pairs: hyphenated words and their prefix texts ("X-like", "half X",
// "X-free", "X-ed"), language, name and adjective pairs, possessives,
// brackets and quotes, and the words they swap.
//
// Rows written for other target languages join such a word by writing its
// first part, its hyphen or a word for its suffix ("like ") into the last
// part's prefix text. English output writes a hyphenated word as it was
// typed, its parts and hyphens in the sentence, where such text would
// write them twice or invent a word: there the rows read the word as
// before and write no such text.
#include <string>
#include <string_view>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;

// The quote-mark sub-code that the word after F gets ("general" alone in
// brackets, "direction" before "for").
constexpr unsigned char kQuoteSubcode = '"';

ActionResult CorrelativePair(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, gram::kVerbCodeF) && Has(r.P, gram::kVerbCodeF) && Has(r.W(r.s + 1), gram::kAdverbPair) &&
      Has(r.L, gram::kAdverbPair)) {
    SetTag(r.F, 'J');
    SetTag(r.W(r.s + 1), 'D');
    SetTag(r.P, 'j');
    SetTag(r.L, 'D');
    r.Rebuild();
  }
  return ToEnd(m);
}

// "X-like", "half X", "X-free": genitive marks and prefix texts. In
// English output "-like" stays after X, so no "like " goes before it.
ActionResult LikeSuffix(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  f->mark = 'f';
  f->case_bits = 2;
  if (!kit::EnglishOutput(r.p)) PrependPrefixTran(f, "like ");
  r.RebuildLast();
  return ToEnd(m);
}

// "half (a) X": the noun takes the genitive mark and "half" glued in front
// of it. English output writes the typed "half" on its own, so nothing goes
// into the noun's prefix.
ActionResult HalfPrefix(RuleMatch& m) {
  MatchRoles r(m);
  r.L->h_flag = 1;
  r.L->case_bits = 2;
  if (!kit::EnglishOutput(r.p)) PrependPrefixTran(r.L, "half");
  if (TagIn(r.P, "T")) r.Rebuild();
  return ToEnd(m);
}

ActionResult FreeSuffix(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, 'A');
  r.F->tf = 1;
  r.F->mark = 'f';
  r.F->case_bits = 2;
  return ToEnd(m);
}

ActionResult AdjectivePair(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.W(r.s + 1), '&');
  SetTag(r.P, 'A');
  r.RebuildLast();
  return ToNextStart(m);
}

// Languages and countries joined: "English-French", "English and French".
// What joins them was typed and stays; no hyphen is put before the second.
ActionResult LanguagePairJoined(RuleMatch& m) {
  MatchRoles r(m);
  Word k = r.W(r.FirstWord(r.s, 'N'));
  if (Has(k, c::kLanguage) && Has(r.L, c::kLanguage)) {
    SetTag(k, 'a');
    if (!kit::EnglishOutput(r.p)) PrependPrefixTran(r.L, "-");
    r.L->subcode = subcodes::kFirstVariant;
    r.Rebuild();
  }
  return ToNextStart(m);
}

ActionResult LanguagePairWithConjunction(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, c::kLanguage) && Has(r.F, c::kCountry) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = subcodes::kFirstVariant;
    r.L->subcode = subcodes::kFirstVariant;
    SetTag(r.P, '&');
    r.Rebuild();
  }
  return ToNextStart(m);
}

ActionResult LanguagePairWithInfinitive(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, c::kLanguage) && Has(r.L, c::kLanguage) && Has(r.L, c::kCountry)) {
    r.F->subcode = subcodes::kFirstVariant;
    r.L->subcode = subcodes::kFirstVariant;
    SetTag(r.W(r.s + 1), 'P');
    r.Rebuild();
  }
  return ToNextStart(m);
}

ActionResult NamePair(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, c::kName) && Has(r.P, c::kName)) {
    SetTag(r.P, 'A');
    SetTag(r.F, 'A');
    SetTag(r.W(r.s + 1), '&');
    r.Rebuild();
  }
  return ToEnd(m);
}

// "X-ed": the prefix text of the participle's second part goes before F.
ActionResult HyphenatedParticiple(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.F, "Z")) SetTag(r.F, 'N');
  std::string_view tran = TranText(r.L);
  if (Has(r.L, gram::kOfLike) && tran.find('p') != std::string_view::npos) {
    std::string text(tran.substr(tran.find('p') + 1));
    text += ' ';
    PrependPrefixTran(r.F, text.c_str());
    r.F->mark = 'f';
    r.F->case_bits = 2;
  }
  r.RebuildLast();
  return ToEnd(m);
}

// A hyphenated pair ("64-bit", "gdb-multiarch"): the last word is read as
// an adjective or a noun, and the first word and the hyphen go in front of
// its prefix text. In English output they stay where they were typed, so
// they are not put in front of the last word again.
void PrependPair(MatchRoles& r, RuleMatch& m) {
  if (kit::EnglishOutput(r.p)) return;
  PrependPrefixTran(m.last_word, m.prev_word->text);
  PrependPrefixTran(m.last_word, m.first_word->text);
}

ActionResult HyphenatedAdjective(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, 'A');
  PrependPair(r, m);
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult HyphenatedNounOrAdjective(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, TranHas(r.L, 'A') && TagIn(r.W(r.e + 1), "ZN") ? 'A' : 'N');
  PrependPair(r, m);
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult PluralPossessive(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  if (f->number != 0) {
    f->tag = 0224;
    if (f->prev_tag == 'n') f->prev_tag = 'N';
    f->mark = '\'';
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult NounAfterPossessiveMark(RuleMatch& m) {
  SetTag(m.last_word, 'N');
  SetTag(m.first_word, 'w');
  return ToEnd(m);
}

ActionResult HyphenAfterWord(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.W(r.e + 1), "H#") || (TagIn(r.F, "#") && r.F->mark != 'w') || r.L->mark == '/') {
    return ToNextStart(m);
  }
  return ActionResult::kGeneric;
}

// "(s)" after a noun: a plural ending in brackets.
ActionResult PluralEndingInBrackets(RuleMatch& m) {
  MatchRoles r(m);
  Word before = r.W(r.s - 1);
  if (TextIs(r.P, "s") && r.s > 1 && before != nullptr && before->number == 0 && TagIn(before, "NZ")) {
    if (before->tag == 'Z') before->tag = 'N';
    r.P->tag = '=';
    r.P->status = 3;
    before->tf = 1;
  } else {
    SetTag(r.P, kUnknown);
  }
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult BracketsJoined(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.W(r.s + 1), '&');
  r.RebuildLast();
  return ToNextStart(m);
}

ActionResult QuotedSubcode(RuleMatch& m) {
  Word f1 = Next(m.first_word);
  if (f1 != nullptr) f1->subcode = kQuoteSubcode;
  return ToEnd(m);
}

// A participle after a combination word: its tense and mark, and an
// adjective before it.
void MarkCombinedParticiple(RuleMatch& m, in_word* adjective) {
  m.last_word->tense = 0;
  m.last_word->mark = 'w';
  SetTag(adjective, 'A');
}

ActionResult CombinedParticipleAdjectiveAfterStart(RuleMatch& m) {
  MatchRoles r(m);
  MarkCombinedParticiple(m, r.W(r.s + 1));
  return ToEnd(m);
}

ActionResult CombinedParticipleAdjectiveBeforeIt(RuleMatch& m) {
  MarkCombinedParticiple(m, m.prev_word);
  return ToEnd(m);
}

ActionResult AdverbSwapped(RuleMatch& m) {
  MatchRoles r(m);
  SetTag(r.L, 'D');
  change_wrd(m.parser.words, m.parser.tags, r.s, r.e, m.parser.queue);
  r.RebuildLast();
  return ToEnd(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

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

std::span<const ActionRow> CompoundActions() { return kRows; }

}  // namespace qx::rules::word_actions
