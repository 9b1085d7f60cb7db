// Actions of the sentence rules: word-rule tag actions on capitalised words,
// names and unknown words: which capitalised words are names, which stay
// untranslated beside an unknown one, and the marks of quoted and
// untranslated words.
#include <cstring>
#include <string_view>

#include "kernel/word.h"
#include "rules/class_bits.h"
#include "rules/rule_action.h"
#include "rules/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

// A capitalised word inside the sentence, or the sentence's first word.
ActionResult FirstWord(RuleMatch& m) {
  Roles r(m);
  // The flag goes on r.L, not r.F, and only when r.F is tagged '*'. CapitalisedName later tests
  // this same flag on its r.F.
  if (TagIn(r.F, "*")) SetFlag(r.L, fl::kFirstWord);
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult CapitalisedName(RuleMatch& m) {
  Roles r(m);
  // The FinalRebuild is set up before any change, and Finish runs whether or not the test below
  // changed anything.
  FinalRebuild rebuild(m, {r.F});
  // A word flagged kFirstWord is never made a name here, whatever its case.
  if (!FlagSet(r.F, fl::kFirstWord) && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, 'N');
    SetBit(r.F, c::kName);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult SlashOrArticle(RuleMatch& m) {
  // A word with mark 'w' ends the match unchanged. Any other word has its status cleared and
  // yields kGeneric.
  if (m.first_word->mark == 'w') return ToEnd(m);
  m.first_word->status = 0;
  return ActionResult::kGeneric;
}

ActionResult QuotedArticle(RuleMatch& m) {
  // Unlike SlashOrArticle, prev_word's status is cleared with no mark test.
  m.prev_word->status = 0;
  return ActionResult::kGeneric;
}

ActionResult UntranslatedLastWord(RuleMatch& m) {
  m.last_word->status = 0;
  m.last_word->mark = '=';
  return ActionResult::kGeneric;
}

// Capitalised words beside an untranslated one stay untranslated.
ActionResult CapitalsBesideUnknownWord(RuleMatch& m) {
  Roles r(m);
  // The loop stops early at a null word or at the first word tagged '*'. With four words where the
  // third is '*', only the first two are tested.
  for (int j = r.s; j <= r.e && At(m, j) != nullptr && At(m, j)->tag != '*'; ++j) {
    Word w = At(m, j);
    // Only capitals lacking both E(7, 31) and the time class become kUnknown.
    if (Upper(w) && Lacks(w, E(7, 31)) && Lacks(w, c::kTime)) w->tag = kUnknown;
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult BracketedWord(RuleMatch& m) {
  Roles r(m);
  // A null word after r.s is skipped, but r.F and r.L still get the bracket tags.
  Word w = At(m, r.s + 1);
  if (w != nullptr) {
    w->tag = kUnknown;
    w->status = 0;
  }
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  r.F->tf = 1;
  RebuildLast(m);
  return ToEnd(m);
}

ActionResult UntranslatedNoun(RuleMatch& m) {
  if (Has(m.first_word, E(7, 31))) {
    SetTag(m.first_word, kUnknown);
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult CapitalisedNo(RuleMatch& m) {
  Roles r(m);
  // The r.s > 1 test guards the look-back to the word at r.s - 1.
  if (r.s > 1 && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, '#');
    r.F->status = 0;
    Word before = At(m, r.s - 1);
    if (TagIn(before, "Z")) before->tag = 'N';
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult CapitalAfterNumeral(RuleMatch& m) {
  // start_index < 5 limits this action to matches that start at indices 0 to 4.
  if (Upper(m.last_word) && m.start_index < 5) {
    SetTag(m.prev_word, ';');
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult UnknownWord(RuleMatch& m) {
  Word f = m.first_word;
  // The two ifs are independent. A capitalised word ending in "'s" is first made kUnknown and then
  // overwritten to 'N', so Rebuild runs twice.
  f->status = 0;
  if (Upper(f)) {
    f->tag = kUnknown;
    f->prev_tag = '?';
    SetBit(f, E(8, 24));
    Rebuild(m);
  }
  if (Ends(f, "'s")) {
    f->tag = 'N';
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult NamePairUnknown(RuleMatch& m) {
  Roles r(m);
  // Unlike CapitalPairUnknown, this action also needs the name class on r.F, sets r.F's prev_tag,
  // and keeps its name bit.
  if (Has(r.F, c::kName) && Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.F->prev_tag = kUnknown;
    r.L->status = 0;
    SetBit(r.F, c::kName);
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult CapitalPairUnknown(RuleMatch& m) {
  Roles r(m);
  if (Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.L->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

// The translation buffer marks an adjective: it holds "A.", or its last 'A'
// stands after the first character, not after a 'W', in a buffer that does
// not begin with a letter. A buffer without 'A' marks nothing.
bool AdjectiveMarked(const in_word* w) {
  // strnlen bounds the view by the array size, so a buffer with no terminator stops at its end.
  std::string_view buf(w->tran_buf, ::strnlen(w->tran_buf, sizeof w->tran_buf));
  if (buf.find("A.") != std::string_view::npos) return true;
  std::size_t last = buf.rfind('A');
  // Excluding an 'A' at index 0 also keeps buf[last - 1] in range. For example, "#xA" gives true,
  // "NA" gives false because it begins with a letter, and "#WA" gives false because a 'W' precedes
  // the 'A'.
  if (last == std::string_view::npos || last == 0) return false;
  unsigned char first = static_cast<unsigned char>(buf[0]);
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  return buf[last - 1] != 'W' && !letter;
}

ActionResult NounBeforeCombination(RuleMatch& m) {
  Word f = m.first_word;
  if (Upper(f) && Has(f, E(8, 24)) && Has(f, E(7, 18))) {
    // The function returns at once, so the sem clearing and adjective test below are skipped.
    f->subcode = 0x88;
    return ToStart(m);
  }
  if (SecondUpper(f) && Has(f, c::kName) && f->number == 0) {
    f->tag = kUnknown;
    f->status = 0;
    Rebuild(m);
    return ToStart(m);
  }
  // This is reached only when neither branch above returned. Bit 14 of sem is cleared before the
  // adjective test.
  f->sem &= ~(1u << 14);
  if (f->number == 0 && f->prev_tag != 'd' && AdjectiveMarked(f)) SetBit(f, E(8, 8));
  return ToStart(m);
}

ActionResult CapitalsBetweenCommas(RuleMatch& m) {
  Roles r(m);
  Word w = At(m, r.s + 1);
  // r.P need only be a capital. The word after r.s must also lack the name, time, region and
  // country classes.
  if (Upper(w) && Upper(r.P) && Lacks(w, c::kName) && Lacks(w, c::kTime) && Lacks(w, c::kRegion) &&
      Lacks(w, c::kCountry)) {
    r.P->tag = kUnknown;
    w->tag = kUnknown;
    r.P->status = 0;
    w->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult CapitalisedVerb(RuleMatch& m) {
  // FirstFrom gives the first 'V' from start_index. That word becomes kUnknown only if it is
  // capitalised.
  Word k = At(m, FirstFrom(m, 'V', m.start_index));
  if (Upper(k)) {
    k->tag = kUnknown;
    k->status = 0;
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult SecondCapital(RuleMatch& m) {
  if (SecondUpper(m.first_word)) {
    SetTag(m.first_word, kUnknown);
    Rebuild(m);
  }
  return ToEnd(m);
}

ActionResult CapitalAfterGenderedWord(RuleMatch& m) {
  Roles r(m);
  if (r.F->gender != 0 && Upper(r.L) && SecondLower(r.L)) {
    r.L->tag = kUnknown;
    // Words with E(8, 24), the bit that UnknownWord and ParticipleOrName set, keep their status.
    if (Lacks(r.L, E(8, 24))) r.L->status = 0;
    Rebuild(m);
  }
  return ToStart(m);
}

ActionResult ParticipleOrName(RuleMatch& m) {
  Word f = m.first_word;
  // start_index > 1 excludes matches at the first two indices. RebuildLast runs in both branches,
  // after the full Rebuild in the first.
  if (Upper(f) && Has(f, c::kName) && m.start_index > 1) {
    f->tag = kUnknown;
    SetBit(f, E(8, 24));
    f->status = 0;
    Rebuild(m);
  } else {
    f->tag = 'E';
  }
  RebuildLast(m);
  return ToStart(m);
}

ActionResult ToBeforePlace(RuleMatch& m) {
  Word l = m.last_word;
  // Any one of the name, continent or country classes on the last word makes the first word 'P'.
  if (Has(l, c::kName) || Has(l, c::kContinent) || Has(l, c::kCountry)) {
    SetTag(m.first_word, 'P');
    Rebuild(m);
  }
  return ToStart(m);
}

constexpr ActionRow Row(std::uint8_t code, const char* name, RuleAction action) {
  return ActionRow{RuleTable::kWord, code, name, action};
}

constexpr ActionRow kRows[] = {
    Row(1, "first word", FirstWord),
    Row(2, "capitalised name", CapitalisedName),
    Row(60, "slash or article", SlashOrArticle),
    Row(61, "quoted article", QuotedArticle),
    Row(62, "untranslated last word", UntranslatedLastWord),
    Row(65, "capitals beside an unknown word", CapitalsBesideUnknownWord),
    Row(71, "bracketed word", BracketedWord),
    Row(72, "untranslated noun", UntranslatedNoun),
    Row(74, "capitalised no", CapitalisedNo),
    Row(77, "capital after a numeral", CapitalAfterNumeral),
    Row(86, "unknown word", UnknownWord),
    Row(88, "name pair unknown", NamePairUnknown),
    Row(89, "capital pair unknown", CapitalPairUnknown),
    Row(90, "noun before a combination", NounBeforeCombination),
    Row(93, "capitals between commas", CapitalsBetweenCommas),
    Row(99, "capitalised verb", CapitalisedVerb),
    Row(100, "second capital", SecondCapital),
    Row(102, "capital after a gendered word", CapitalAfterGenderedWord),
    Row(103, "participle or name", ParticipleOrName),
    Row(104, "to before a place", ToBeforePlace),
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ActionRow> NameActions() { return kRows; }

}  // namespace qx::rules::word_actions
