// Actions of the sentence rules: contraction expansion. A contracted token
// (he's, can't, they'll) becomes two words: the token keeps its text, which
// the later rules and answers still test, its translation is cut before the
// apostrophe (or replaced), and the auxiliary or "not" is inserted after it
// with a fixed tag. Rule flags 20 and 21, set by the tag actions before,
// choose between is and has, had and would.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kernel/charclass.h"
#include "kernel/word.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/contraction_table.h"
#include "rules/tag_sense/word_action_util.h"

namespace qx::rules {

namespace {

using namespace word_actions;  // NOLINT(google-build-using-namespace)
using word_actions::TextIs;    // not the answers' TextIs of the enclosing namespace

bool Holds(const in_word* f, ContractionCondition condition) {
  const bool a = HasFlag(f, flags::kReadingA);
  const bool b = HasFlag(f, flags::kReadingB);
  switch (condition) {
    case ContractionCondition::kAlways:
      return true;
    case ContractionCondition::kReadingANotSet:
      return !a;
    case ContractionCondition::kReadingASet:
      return a;
    case ContractionCondition::kReadingBNotSet:
      return !b;
    case ContractionCondition::kReadingBSet:
      return b;
    case ContractionCondition::kHas:
      return a && !b;
    case ContractionCondition::kIs:
      return !(a && !b);
  }
  return false;
}

// The last character of the token is a digit or "K".
bool EndsInDigitOrK(const in_word* f) {
  std::size_t n = ::strnlen(f->text, sizeof f->text);
  if (n == 0) return false;
  unsigned char last = static_cast<unsigned char>(f->text[n - 1]);
  return (last >= '0' && last <= '9') || last == 'K';
}

// Inserts the new word after the token at entry s. When the record cannot
// be made nothing is inserted; a refused position frees it again.
in_word* InsertAfter(kit::Roles& r, char letter, const char* text, char final_tag, in_word* token,
                     unsigned char token_tag) {
  in_word* w = enque_word(nullptr, static_cast<unsigned char>(letter), text);
  if (w == nullptr) return nullptr;
  w->status = 3;
  const short at = static_cast<short>(r.s + 1);
  if (r.p.InsertWordPrimary(w, at) == 0) {
    qx::free_word_record(w);
    r.p.count = static_cast<short>(::strnlen(r.p.tags, kParserTagBytes));
    return nullptr;
  }
  r.p.count = static_cast<short>(::strnlen(r.p.tags, kParserTagBytes));
  SetTag(r.W(at), static_cast<unsigned char>(final_tag));
  if (token_tag != 0) token->tag = token_tag;
  return w;
}

unsigned char LowerAscii(char c) {
  return static_cast<unsigned char>(qx::text::ascii_tolower(static_cast<unsigned char>(c)));
}

// The cases by the first byte of their text ignoring ASCII case, each list
// in table order: a token's text can only be the text of a case whose first
// byte it shares. Cases without a text are in none.
const std::array<std::vector<std::uint8_t>, 256>& CasesByFirstByte() {
  static const auto index = [] {
    std::array<std::vector<std::uint8_t>, 256> built;
    const auto cases = ContractionCases();
    for (std::size_t k = 0; k < cases.size(); ++k)
      if (cases[k].text != nullptr)
        built[LowerAscii(cases[k].text[0])].push_back(static_cast<std::uint8_t>(k));
    return built;
  }();
  return index;
}

// Whether a case that names the token's text applies to it. Only the cases
// that share the token's first byte can name its text.
bool OwnCaseApplies(const in_word* f) {
  if (f == nullptr) return false;
  const auto cases = ContractionCases();
  for (const std::uint8_t k : CasesByFirstByte()[LowerAscii(f->text[0])]) {
    if (TextIs(f, cases[k].text) && Holds(f, cases[k].condition)) return true;
  }
  return false;
}

// English output reads a 'd before a verb in its base form as would ("He'd
// be happy", "I'd have chased the cat", "I'd do it", "We'd like to"). The
// rows mark the 'd only right before a base verb (reading B), and their
// tables tag "be", "have" and "do" as auxiliaries and "like" as a
// preposition, which the mark passes over. Adverbs and "not" between them
// are passed over ("He'd never be", "She'd really like it", "We'd always
// walk"), but not "better" and "best", with which the 'd is had ("You'd
// better be quick"); a participle keeps had ("I'd already seen it").
void ReadWouldBeforeBaseVerb(const MatchRoles& r, in_word* f) {
  if (f == nullptr || HasFlag(f, flags::kReadingB) || !kit::EnglishOutput(r.p)) return;
  if (!Ends(f, "'d") && !Ends(f, "'D")) return;
  for (int k = r.s + 1; k < r.p.count; ++k) {
    const in_word* w = r.W(k);
    if (w == nullptr || TextIn(w, {"better", "best"})) return;
    const bool after_adverb = k > r.s + 1;
    if (TextIn(w, {"be", "have", "do", "like"}) || (after_adverb && TagIn(w, "VZue") && w->tense == 0)) {
      SetFlag(f, flags::kReadingB);
      return;
    }
    if (!TagIn(w, "DK")) return;
  }
}

ActionResult ExpandContraction(RuleMatch& m) {
  MatchRoles r(m);
  in_word* f = r.F;
  ReadWouldBeforeBaseVerb(r, f);
  // A token without a translation (the finder took none, as with the option
  // that leaves out the articles' texts) has nothing to cut: it is written
  // as it was typed, whole. The word inserted after it is still there for
  // the later rules, but without its text: an auxiliary, "not" or "'s"
  // written after the whole token would repeat what it says ("He didn't
  // not go").
  const bool whole = f != nullptr && TranText(f).empty();
  const auto inserted_text = [whole](const char* text) { return whole ? "" : text; };
  // A case that applies inserts a word; a token that none fits is left as
  // it is.
  kit::FinalRebuild rebuild(r, {});
  bool applied = false;
  // A contraction that a case of its own expands is expanded once: a
  // capitalised "Where's" after an opening bracket or quote is read as a
  // name (tag 'N'), and the noun's "'s" case must not split it a second
  // time.
  if (!OwnCaseApplies(f)) {
    for (const ContractionFormCase& c : ContractionFormCases()) {
      const bool applies = c.row == 0 ? TagIn(f, c.tags) && EndsInDigitOrK(f)
                                      : TagIn(f, c.tags) && Ends(f, "'s") && !HasFlag(f, flags::kReadingA);
      if (!applies) continue;
      applied = true;
      if (c.row == 0) {
        CutTran(f, 1);
      } else {
        // A noun with "'s" keeps its translation up to the apostrophe.
        const std::size_t apostrophe = TranText(f).find('\'');
        if (apostrophe != std::string_view::npos) CutTran(f, apostrophe);
      }
      in_word* added = InsertAfter(r, c.new_letter, inserted_text(c.new_text), c.final_tag, f,
                                   static_cast<unsigned char>(c.token_tag));
      // The "'s" is written against its noun, as it was typed.
      if (added != nullptr && c.row != 0) added->spacing = '=';
    }
  }
  // The token's text stays as it is while the cases apply.
  if (f != nullptr) {
    const auto cases = ContractionCases();
    for (const std::uint8_t k : CasesByFirstByte()[LowerAscii(f->text[0])]) {
      const ContractionCase& c = cases[k];
      if (!TextIs(f, c.text) || !Holds(f, c.condition)) continue;
      applied = true;
      if (c.replacement != nullptr) {
        SetTran(f, c.replacement);
      } else {
        CutTran(f, c.keep);
      }
      InsertAfter(r, c.letter, inserted_text(c.new_text), c.final_tag, f, 0);
    }
  }
  rebuild.Finish(applied);
  return ToEnd(m);
}

constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 30, "contraction", ExpandContraction},
};

}  // namespace

std::span<const ActionRow> ContractionActions() { return kRows; }

}  // namespace qx::rules
