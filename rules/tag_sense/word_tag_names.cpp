// Actions of the sentence rules: word-rule tag actions on capitalised words,
// names and unknown words: which capitalised words are names, which stay
// untranslated beside an unknown one, and the marks of quoted and
// untranslated words.
#include <cstring>
#include <string_view>

#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules::word_actions {

namespace {

namespace c = classes;
namespace fl = flags;

// A capitalised word inside the sentence, or the sentence's first word.
ActionResult FirstWord(RuleMatch& m) {
  MatchRoles r(m);
  if (TagIn(r.F, "*")) SetFlag(r.L, fl::kFirstWord);
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult CapitalisedName(RuleMatch& m) {
  MatchRoles r(m);
  kit::FinalRebuild rebuild(r, {r.F});
  if (!HasFlag(r.F, fl::kFirstWord) && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, 'N');
    Set(r.F, c::kName);
  }
  rebuild.Finish();
  return ToEnd(m);
}

ActionResult SlashOrArticle(RuleMatch& m) {
  if (m.first_word->mark == 'w') return ToEnd(m);
  m.first_word->status = 0;
  return ActionResult::kGeneric;
}

ActionResult QuotedArticle(RuleMatch& m) {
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
  MatchRoles r(m);
  for (int j = r.s; j <= r.e && r.W(j) != nullptr && r.W(j)->tag != '*'; ++j) {
    Word w = r.W(j);
    if (Upper(w) && Lacks(w, gram::kNameWord) && Lacks(w, c::kTime)) w->tag = kUnknown;
  }
  r.RebuildLast();
  return ToStart(m);
}

ActionResult BracketedWord(RuleMatch& m) {
  MatchRoles r(m);
  Word w = r.W(r.s + 1);
  if (w != nullptr) {
    w->tag = kUnknown;
    w->status = 0;
  }
  SetTag(r.F, '{');
  SetTag(r.L, '}');
  r.F->tf = 1;
  r.RebuildLast();
  return ToEnd(m);
}

ActionResult UntranslatedNoun(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, gram::kNameWord)) {
    SetTag(r.F, kUnknown);
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult CapitalisedNo(RuleMatch& m) {
  MatchRoles r(m);
  if (r.s > 1 && Upper(r.F) && SecondLower(r.F)) {
    SetTag(r.F, '#');
    r.F->status = 0;
    Word before = r.W(r.s - 1);
    if (TagIn(before, "Z")) before->tag = 'N';
    r.Rebuild();
  }
  return ToStart(m);
}

ActionResult CapitalAfterNumeral(RuleMatch& m) {
  MatchRoles r(m);
  if (Upper(r.L) && r.s < 5) {
    SetTag(r.P, ';');
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult UnknownWord(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  f->status = 0;
  if (Upper(f)) {
    f->tag = kUnknown;
    f->prev_tag = '?';
    Set(f, gram::kProperName);
    r.Rebuild();
  }
  if (Ends(f, "'s")) {
    f->tag = 'N';
    r.Rebuild();
  }
  return ToStart(m);
}

ActionResult NamePairUnknown(RuleMatch& m) {
  MatchRoles r(m);
  if (Has(r.F, c::kName) && Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.F->prev_tag = kUnknown;
    r.L->status = 0;
    Set(r.F, c::kName);
    r.Rebuild();
  }
  return ToStart(m);
}

ActionResult CapitalPairUnknown(RuleMatch& m) {
  MatchRoles r(m);
  if (Upper(r.F) && Upper(r.L)) {
    SetTag(r.F, kUnknown);
    SetTag(r.L, kUnknown);
    r.L->status = 0;
    r.Rebuild();
  }
  return ToEnd(m);
}

// The translation buffer marks an adjective: it holds "A.", or its last 'A'
// stands after the first character, not after a 'W', in a buffer that does
// not begin with a letter. A buffer without 'A' marks nothing.
bool AdjectiveMarked(const in_word* w) {
  std::string_view buf(w->tran_buf, ::strnlen(w->tran_buf, sizeof w->tran_buf));
  if (buf.find("A.") != std::string_view::npos) return true;
  std::size_t last = buf.rfind('A');
  if (last == std::string_view::npos || last == 0) return false;
  unsigned char first = static_cast<unsigned char>(buf[0]);
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  return buf[last - 1] != 'W' && !letter;
}

ActionResult NounBeforeCombination(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  if (Upper(f) && Has(f, gram::kProperName) && Has(f, gram::kPronounZ)) {
    f->subcode = subcodes::kVariantI;
    return ToStart(m);
  }
  // A name in capitals ("USA", "FRANCE") that the lookup did not find is
  // marked unknown; one it found (status 2 and above) keeps its reading.
  if (SecondUpper(f) && Has(f, c::kName) && f->number == 0 && f->status < 2) {
    f->tag = kUnknown;
    f->status = 0;
    r.Rebuild();
    return ToStart(m);
  }
  f->sem &= ~(1u << 14);
  if (f->number == 0 && f->prev_tag != 'd' && AdjectiveMarked(f)) Set(f, gram::kAdjectiveIng);
  return ToStart(m);
}

// Words in capitals between commas are read as unknown names, except a
// word the lookup found (status 2 and above): it keeps its reading, as a
// name in capitals does before a combination ("REPRODUCTION, DATA").
ActionResult CapitalsBetweenCommas(RuleMatch& m) {
  MatchRoles r(m);
  Word w = r.W(r.s + 1);
  if (Upper(w) && Upper(r.P) && Lacks(w, c::kName) && Lacks(w, c::kTime) && Lacks(w, c::kRegion) &&
      Lacks(w, c::kCountry)) {
    bool changed = false;
    for (Word x : {r.P, w}) {
      if (x->status >= 2) continue;
      x->tag = kUnknown;
      x->status = 0;
      changed = true;
    }
    if (changed) r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult CapitalisedVerb(RuleMatch& m) {
  MatchRoles r(m);
  Word k = r.W(r.FirstWord(r.s, 'V'));
  if (Upper(k)) {
    k->tag = kUnknown;
    k->status = 0;
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult SecondCapital(RuleMatch& m) {
  MatchRoles r(m);
  if (SecondUpper(r.F)) {
    SetTag(r.F, kUnknown);
    r.Rebuild();
  }
  return ToEnd(m);
}

ActionResult CapitalAfterGenderedWord(RuleMatch& m) {
  MatchRoles r(m);
  if (r.F->gender != 0 && Upper(r.L) && SecondLower(r.L)) {
    r.L->tag = kUnknown;
    if (Lacks(r.L, gram::kProperName)) r.L->status = 0;
    r.Rebuild();
  }
  return ToStart(m);
}

ActionResult ParticipleOrName(RuleMatch& m) {
  MatchRoles r(m);
  Word f = r.F;
  if (Upper(f) && Has(f, c::kName) && r.s > 1) {
    f->tag = kUnknown;
    Set(f, gram::kProperName);
    f->status = 0;
    r.Rebuild();
  } else {
    f->tag = 'E';
  }
  r.RebuildLast();
  return ToStart(m);
}

ActionResult ToBeforePlace(RuleMatch& m) {
  MatchRoles r(m);
  Word l = r.L;
  if (Has(l, c::kName) || Has(l, c::kContinent) || Has(l, c::kCountry)) {
    SetTag(r.F, 'P');
    r.Rebuild();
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

std::span<const ActionRow> NameActions() { return kRows; }

}  // namespace qx::rules::word_actions
