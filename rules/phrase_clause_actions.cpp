// Actions of the sentence rules: phrase and clause actions. They correct
// tags, grammatical bytes and flags of the matched words, move translation
// text between words, and hand the match to the generic replacement after
// adjusting it. Two of them end the whole sentence pass.
//
// The output is English, which needs every word of the sentence: rows that
// emptied a word's translation where another target language has no word
// (the copula of "he is twenty", the formal "it" of "it is cold", "with")
// keep it, and do the rest of what they did.
//
// Some rows of these tables once built a punctuation word (", that", ",",
// "-") that no code ever put into the sentence; those actions leave the
// sentence unchanged and build nothing.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "rules/answer_output.h"
#include "rules/class_bits.h"
#include "rules/phrase_clause_words.h"
#include "rules/rule_action.h"
#include "translation/parser/parser.h"

namespace qx::rules {

// Copies at most one byte less than the word's own buffer holds, always ends it with a terminator,
// and points tran at that buffer. memmove rather than memcpy lets the text be a view into tran_buf
// itself. Empty text leaves an empty translation, not a null one; a missing word is ignored.
void SetTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  std::size_t n = std::min(text.size(), sizeof w->tran_buf - 1);
  std::memmove(w->tran_buf, text.data(), n);
  w->tran_buf[n] = '\0';
  w->tran = w->tran_buf;
}

// Builds "text, a space, old prefix" and cuts it to fit the fixed buffer. For example, with old
// prefix "very" and text "not", the result is "not very". With an empty old prefix, the result
// keeps a trailing space: "not ". The old prefix is measured with strnlen, so the read stops at
// the buffer size even without a terminator.
void PrependPrefixTran(in_word* w, std::string_view text) {
  if (w == nullptr) return;
  std::string joined(text);
  joined += ' ';
  joined.append(w->prefix_tran, strnlen(w->prefix_tran, sizeof w->prefix_tran));
  std::size_t n = std::min(joined.size(), sizeof w->prefix_tran - 1);
  std::memcpy(w->prefix_tran, joined.data(), n);
  w->prefix_tran[n] = '\0';
}

in_word* Entry(CParser& parser, int k) {
  // Both the live word count and the fixed array size bound k. An index before the sentence (s - 1
  // when s is 0) or past it yields null, and the helpers below treat null as "no word".
  if (k < 0 || k >= parser.count || k >= kParserMaxEntries) return nullptr;
  return parser.words[k];
}

namespace {

// Bit b of word n of the word's egram record (a missing word has none).
bool E(const in_word* w, int n, int b) { return w != nullptr && ((w->egram.w[n] >> b) & 1u) != 0; }
// Sets one bit of the word's egram record and leaves every other bit as it was. A missing word is
// ignored.
void SetE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] |= 1u << b;
}
void ClearE(in_word* w, int n, int b) {
  if (w != nullptr) w->egram.w[n] &= ~(1u << b);
}
// Bits 0-5 of egram word 7 := value.
void SetE7Low(in_word* w, unsigned value) {
  // Keeps bits 6 and up. For example, w[7] = 0xFF with value 4 gives 0xC4.
  if (w != nullptr) w->egram.w[7] = (w->egram.w[7] & ~0x3Fu) | (value & 0x3Fu);
}

// A missing word reads as tag 0, so comparisons with any letter tag come out false rather than
// dereferencing null.
unsigned char Tag(const in_word* w) { return w != nullptr ? w->tag : 0; }
void SetTag(in_word* w, unsigned char tag) {
  if (w != nullptr) w->tag = tag;
}
// "X.tag a becomes b".
void Retag(in_word* w, unsigned char from, unsigned char to) {
  // Words carrying any tag other than from are left alone.
  if (w != nullptr && w->tag == from) w->tag = to;
}

bool TranHas(const in_word* w, char c) {
  // The result is true when the character occurs anywhere in the translation, not only at its
  // start.
  return w != nullptr && w->tran != nullptr && std::strchr(w->tran, c);
}
// The first 'A' or 'N' of the word's translation, 0 when it holds neither.
unsigned char FirstAN(const in_word* w) {
  // Scans left to right and stops at the first hit. For example, "xAyN" gives 'A'.
  if (w == nullptr || w->tran == nullptr) return 0;
  for (const char* p = w->tran; *p != '\0'; ++p) {
    if (*p == 'A' || *p == 'N') return static_cast<unsigned char>(*p);
  }
  return 0;
}
std::string_view TranText(const in_word* w) {
  return w != nullptr && w->tran != nullptr ? std::string_view(w->tran) : std::string_view();
}

// The English text of the first reading of a translation: after its own
// letter ('#' or an upper-case letter, with a '.' behind it), up to where
// the next reading begins (its upper-case letter), a ';' or the base form
// after '\\'; a '/' or '+' that joined the next reading is dropped.
std::string FirstReading(const in_word* w) {
  // Worked case: "N.house/A" skips "N." (at = 2), stops before 'A' (end = 8), and drops the '/',
  // giving "house". A translation with no leading letter is read from position 0.
  std::string_view t = TranText(w);
  std::size_t at = 0;
  if (!t.empty() && (t[0] == '#' || (t[0] >= 'A' && t[0] <= 'Z'))) {
    ++at;
    if (at < t.size() && t[at] == '.') ++at;
  }
  std::size_t end = at;
  while (end < t.size() && !(t[end] >= 'A' && t[end] <= 'Z') && t[end] != ';' && t[end] != '\\') ++end;
  while (end > at && (t[end - 1] == '/' || t[end - 1] == '+')) --end;
  return std::string(t.substr(at, end - at));
}

// An adverb or preposition whose text goes in front of the next word: its
// English reading moves into that word's prefix, where it is written, and
// the word itself writes nothing, so that it appears once.
void MoveIntoPrefix(in_word* from, in_word* to) {
  // The moved text is prepended before the source is cleared, because the prefix and reading are
  // read from the source word itself. A null target is left to PrependPrefixTran, which ignores
  // it.
  if (from == nullptr) return;
  // What was moved in front of this word before goes along with it.
  PrependPrefixTran(to, std::string(from->prefix_tran, strnlen(from->prefix_tran, sizeof from->prefix_tran)) +
                            FirstReading(from));
  // Clearing both the prefix and the translation of the source keeps the moved text from being
  // written twice.
  from->prefix_tran[0] = '\0';
  SetTran(from, "");
}

in_word* Follower(in_word* w) {
  // Follows the word queue's next link rather than the array index, so the word returned is the
  // next one in the queue.
  return w != nullptr && w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
}

// The pieces of a match that the actions read.
struct Ctx {
  // s and e are copied once here. The To* helpers write m.start_index later, but c.s and c.e keep
  // the match's original bounds.
  explicit Ctx(RuleMatch& m)
      : m(m),
        p(m.parser),
        s(m.start_index),
        e(m.end_index),
        F(m.first_word),
        L(m.last_word),
        P(m.prev_word) {}
  in_word* W(int k) const { return Entry(p, k); }
  // k := first entry from j tagged c, stopping at e.
  int FirstFrom(int j, unsigned char c) const {
    // The scan never passes e. When no entry from j to e - 1 carries c, the result is e itself,
    // whatever its tag. Callers that must have a c therefore test the tag again. For example, with
    // s = 2, e = 5 and no 'G' at 2-4, the scan gives 5.
    int k = j;
    while (k < e && Tag(W(k)) != c) ++k;
    return k;
  }
  // Called after tags change so the parser's word data matches the new tags.
  void Rebuild() const { p.RebuildWords(); }
  ActionResult ToEnd() const {
    // Sets the start index to e, the match's end.
    m.start_index = e;
    return ActionResult::kContinue;
  }
  // Leaves start_index as the match set it.
  ActionResult ToStart() const { return ActionResult::kContinue; }
  ActionResult ToNext() const {
    // Sets the start index one past the match's first entry, so entries inside the match can take
    // part in a later match.
    m.start_index = s + 1;
    return ActionResult::kContinue;
  }
  ActionResult ToCount() const {
    // Sets the start index to the word count, past every entry of the sentence.
    m.start_index = p.count;
    return ActionResult::kContinue;
  }
  RuleMatch& m;
  CParser& p;
  int s;
  int e;
  in_word* F;
  in_word* L;
  in_word* P;
};

// Actions that return this hand the match, with their changes, to the generic replacement.
constexpr ActionResult kGeneric = ActionResult::kGeneric;

// ---- Phrase actions ----

ActionResult P1(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The first word must carry a tense, and the next entry must have both bits 12 and 13 of egram
  // word 9.
  if (c.F->tense != 0 && E(w, 9, 13) && E(w, 9, 12)) {
    SetTag(w, 'v');
    SetE(w, 8, 22);
    SetE7Low(w, 4);
    // The last word changes only if it is tagged 'Z'.
    Retag(c.L, 'Z', 'V');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P2(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 22)) {
    c.F->tag = 'v';
    SetE7Low(c.F, 4);
    Retag(c.L, 'Z', 'V');
    SetE(c.L, 6, 7);
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P3(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // Both the first word and the entry after it need bit 18 or 19 of egram word 8.
  if ((E(c.F, 8, 18) || E(c.F, 8, 19)) && (E(w, 8, 18) || E(w, 8, 19))) {
    w->prev_tag = 's';
    w->tag = 's';
    SetTag(c.P, 'R');
    // Only the exact tag 0xE9 turns into 'Y'; any other tag of the last word becomes 'V'.
    c.L->tag = c.L->tag == 0xE9 ? 'Y' : 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P4(RuleMatch& m) {
  Ctx c(m);
  // A last word marked 'w', or a first word with bit 29 of egram word 3, leaves everything
  // unchanged.
  if (ClassBitsAre(c.F, 9, 15, 22, 0xA5) && c.L->mark != 'w' && !E(c.F, 3, 29)) {
    c.L->tf = 0;
    SetE(c.L, 8, 11);
    // Bit 29 of egram word 9 is tested first; bit 1 of egram word 10 counts only when bit 29 is
    // clear. The last word's translation is replaced only when the further class test holds.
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

ActionResult P5(RuleMatch& m) {
  Ctx c(m);
  // f1 is the queue follower of the first word, which need not be the entry at s + 1.
  in_word* f1 = Follower(c.F);
  unsigned char t = c.F->tag;
  // The follower becomes 'V' only when it ends in "'s", its translation has a 'Z', the first word
  // is tagged 'S', 'N' or 's', and the last word is tagged 'D'.
  if ((t == 'S' || t == 'N' || t == 's') && TranHas(f1, 'Z') && TextEndsWith(f1, "'s") && c.L->tag == 'D') {
    f1->tag = 'V';
  }
  return c.ToEnd();
}

ActionResult P6(RuleMatch& m) {
  Ctx c(m);
  // The gender is copied only when bits 0 and 1 of egram word 1 are both set.
  if (E(c.F, 1, 0) && E(c.F, 1, 1)) c.F->gender = c.L->gender;
  return c.ToEnd();
}

ActionResult P7(RuleMatch& m) {
  Ctx c(m);
  // The match goes to the generic replacement only when the last word has a nonzero number;
  // otherwise it is skipped.
  if (c.L->number != 0) return kGeneric;
  return c.ToEnd();
}

ActionResult P8(RuleMatch& m) {
  Ctx c(m);
  // This needs a first word with zero number and an 'A' somewhere in its translation.
  if (c.F->number == 0 && TranHas(c.F, 'A')) {
    c.F->tag = 'A';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P9(RuleMatch& m) {
  Ctx c(m);
  // Same test as P8, but on the word before the last.
  if (c.P->number == 0 && TranHas(c.P, 'A')) {
    c.P->tag = 'A';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P10(RuleMatch& m) {
  Ctx c(m);
  c.L->verb_flags |= 1;
  c.L->tense = 0;
  c.L->person = 3;
  c.L->mark = 'J';
  return kGeneric;
}

ActionResult P11(RuleMatch& m) {
  Ctx c(m);
  // The tag changes only for a word ending in "s" whose translation holds an 'N'. The rebuild runs
  // either way.
  if (TranHas(c.L, 'N') && TextEndsWith(c.L, "s")) c.L->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P12(RuleMatch& m) {
  m.last_word->tense = 0;
  return kGeneric;
}

ActionResult P13(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The entry after the first word becomes a verb when it has bit 14 of egram word 8.
  if (E(w, 8, 14)) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P15(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The genders must match, and the entry must exist.
  if (w != nullptr && w->gender == c.L->gender) {
    w->tag = 'P';
    w->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P18(RuleMatch& m) {
  Ctx c(m);
  // Walks backward from e to s, so only the 'e' or 'u' closest to the end is changed.
  for (int k = c.e; k >= c.s; --k) {
    in_word* w = c.W(k);
    if (Tag(w) == 'e' || Tag(w) == 'u') {
      w->tag = 'V';
      w->tense = 0;
      break;
    }
  }
  // The rebuild runs even when no word was found.
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P20(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr && w->mark == '\'') {
    w->tag = 'Y';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P21(RuleMatch& m) {
  Ctx c(m);
  // When s is 0, W(s - 1) is null and Tag gives 0, so the first branch is skipped.
  if (E(c.F, 8, 15) && Tag(c.W(c.s - 1)) == 'N' && c.L->tag != 'G') {
    c.F->tag = 'U';
    c.Rebuild();
    return c.ToEnd();
  }
  // Second path: the last word is always made third person. Bit 1 of egram word 8 then chooses
  // between the tense-0 flags and the tf, h_flag and voice flags.
  c.L->rule_mark = 'F';
  c.L->person = 3;
  if (E(c.L, 8, 1)) {
    c.L->tense = 0;
    c.L->verb_flags |= 9;
  } else {
    c.L->tf = 1;
    c.L->h_flag = 1;
    c.L->voice = 1;
  }
  return kGeneric;
}

ActionResult P22(RuleMatch& m) {
  Ctx c(m);
  // The word before the last is changed only when the first word has bit 14 of egram word 6. The
  // match goes to the generic replacement in both cases.
  if (E(c.F, 6, 14)) {
    c.P->subcode = 0xE5;
    c.P->tense = 1;
    c.P->verb_flags |= 2;
    SetE(c.P, 8, 5);
    SetE(c.P, 8, 12);
    SetE(c.P, 8, 18);
  }
  return kGeneric;
}

ActionResult P23(RuleMatch& m) {
  Ctx c(m);
  // A last word with nonzero voice keeps its tag and tense.
  if (c.L->voice == 0) {
    c.L->tag = 'V';
    c.L->tense = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P24(RuleMatch& m) {
  in_word* L = m.last_word;
  L->rule_mark = 'X';
  L->tf = 1;
  L->h_flag = 1;
  L->voice = 1;
  L->verb_flags |= 2;
  return kGeneric;
}

ActionResult P25(RuleMatch& m) {
  m.last_word->tense = 1;
  SetE(m.last_word, 8, 1);
  return kGeneric;
}

ActionResult P26(RuleMatch& m) {
  Ctx c(m);
  in_word* l1 = Follower(c.L);
  // Three exclusive paths, checked in order. The first needs bit 22 of egram word 8 and a queue
  // follower that exists and is not 'P'; it ends with ToStart. The second needs bit 3 of egram
  // word 8 and goes to the generic replacement.
  if (E(c.L, 8, 22) && l1 != nullptr && l1->tag != 'P') {
    c.L->tag = 'v';
    c.L->tf = 1;
    c.L->tense = 1;
    c.L->number = 1;
    c.L->person = 3;
    c.Rebuild();
    return c.ToStart();
  }
  if (E(c.L, 8, 3)) {
    c.L->tf = 1;
    c.L->tense = 1;
    c.L->person = c.F->person;
    return kGeneric;
  }
  // Fallback path: rule_mark 'X' is set only when the first word has a tense, while the other
  // flags and bits 8 and 10 of egram word 6 are always set.
  if (c.F->tense != 0) c.L->rule_mark = 'X';
  c.L->tf = 1;
  c.L->h_flag = 1;
  c.L->voice = 1;
  c.L->person = c.F->person;
  SetE(c.L, 6, 8);
  SetE(c.L, 6, 10);
  return kGeneric;
}

ActionResult P27(RuleMatch& m) {
  // The last word takes over the first word's tense and person.
  m.last_word->tense = m.first_word->tense;
  m.last_word->person = m.first_word->person;
  return kGeneric;
}

ActionResult P28(RuleMatch& m) {
  Ctx c(m);
  c.L->tense = c.F->tense;
  c.L->person = c.F->person;
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P29(RuleMatch& m) {
  m.last_word->verb_flags |= 5;
  m.last_word->tense = 0;
  return kGeneric;
}

ActionResult P30(RuleMatch& m) {
  Ctx c(m);
  // The first word must have bit 7 of egram word 7 or a prev_tag of 's'. The last word must have
  // bit 10, 18 or 19 of egram word 8.
  if ((E(c.F, 7, 7) || c.F->prev_tag == 's') && (E(c.L, 8, 10) || E(c.L, 8, 18) || E(c.L, 8, 19))) {
    c.F->gender = 0;
    c.L->tag = 'D';
    SetE(c.W(c.s + 1), 8, 12);
    // The entry after the match may be missing; Retag ignores null and changes only a 'B'.
    Retag(c.W(c.e + 1), 'B', 'b');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P31(RuleMatch& m) {
  m.last_word->tf = 1;
  return kGeneric;
}

ActionResult P32(RuleMatch& m) {
  Ctx c(m);
  c.F->tag = 'E';
  c.F->prev_tag = 'e';
  c.F->tense = 1;
  c.Rebuild();
  // Matching resumes one entry in, so the rest of this match can still be matched.
  return c.ToNext();
}

ActionResult P33(RuleMatch& m) {
  Ctx c(m);
  // A first word with bit 30 of egram word 7 makes the match skip the generic replacement.
  if (E(c.F, 7, 30)) return c.ToEnd();
  return kGeneric;
}

ActionResult P34(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (E(w, 8, 8)) {
    w->tag = 'A';
    c.Rebuild();
  }
  // ToNext is used whether or not the tag changed.
  return c.ToNext();
}

ActionResult P35(RuleMatch& m) {
  m.first_word->person = 3;
  m.last_word->tf = 1;
  return kGeneric;
}

ActionResult P37(RuleMatch& m) {
  m.last_word->case_bits = 8;
  return kGeneric;
}

ActionResult P38(RuleMatch& m) {
  Ctx c(m);
  if (E(c.L, 8, 10)) {
    // Bit 10 of egram word 8 wins. Otherwise the first 'A' or 'N' of the translation becomes the
    // tag. A translation with neither leaves the tag as it was.
    c.L->tag = 'd';
  } else if (unsigned char t = FirstAN(c.L); t != 0) {
    c.L->tag = t;
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P39(RuleMatch& m) {
  Ctx c(m);
  // When no 'G' is found, the search falls on entry e, and that word is retagged if its
  // translation has an 'A' or 'N'.
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  if (unsigned char t = FirstAN(w); t != 0) {
    w->tag = t;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P40(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s + 1, 'Z'));
  // A nonzero number gives 'V'. Otherwise bit 8 of egram word 8 gives 'A', and anything else gives
  // 'N'.
  if (w != nullptr) w->tag = w->number != 0 ? 'V' : E(w, 8, 8) ? 'A' : 'N';
  c.Rebuild();
  // Moves the start index past the whole sentence.
  return c.ToCount();
}

ActionResult P41(RuleMatch& m) {
  Ctx c(m);
  // Everything below depends on the word before the last having bit 18 or 19 of egram word 8.
  if (E(c.P, 8, 18) || E(c.P, 8, 19)) {
    c.F->gender = 0;
    SetE(c.P, 7, 7);
    // Bit 7 of egram word 8 chooses 'l' over 'V'.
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
ActionResult P42(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The retag and subcode are applied whenever the entry after the first exists; there is no other
  // test.
  if (w != nullptr) {
    w->tag = 'S';
    w->subcode = 0xA8;
  }
  return c.ToEnd();
}

ActionResult P43(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'e'));
  // The search stops at e, so the word checked is the first 'e' from s or else the last word.
  if (E(w, 8, 9)) w->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P44(RuleMatch& m) {
  Ctx c(m);
  if (c.L->mark == 'w') c.L->tf = 1;
  return c.ToEnd();
}

ActionResult P45(RuleMatch& m) {
  Ctx c(m);
  // This needs bit 12 of egram word 8 on the first word and zero voice on the last.
  if (E(c.F, 8, 12) && c.L->voice == 0) {
    c.L->tag = 'V';
    c.L->tense = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P46(RuleMatch& m) {
  Ctx c(m);
  unsigned char t = FirstAN(c.P);
  // Falls back to 'A' when the translation of the word before the last holds neither 'A' nor 'N'.
  c.P->tag = t != 0 ? t : 'A';
  // A 'Z' last word with zero number becomes a noun.
  if (c.L->tag == 'Z' && c.L->number == 0) c.L->tag = 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P47(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  if (w != nullptr) {
    // A noun reading is one with an 'N' anywhere in the translation or the text "n.". Everything
    // else becomes 'A'.
    bool noun = TranHas(w, 'N') || TranText(w).find("n.") != std::string_view::npos;
    w->tag = noun ? 'N' : 'A';
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P48(RuleMatch& m) {
  in_word* L = m.last_word;
  // Bit 28 of egram word 6 chooses the passive-style flags; otherwise the word is set to tense 0
  // with verb flag 1.
  if (E(L, 6, 28)) {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
  } else {
    L->verb_flags |= 1;
    L->tense = 0;
  }
  return kGeneric;
}

ActionResult P49(RuleMatch& m) {
  Ctx c(m);
  // The search for 'O' runs from s and falls back to entry e. The word needs bit 27 of egram word
  // 5 and bit 1 of egram word 1.
  in_word* w = c.W(c.FirstFrom(c.s, 'O'));
  if (E(w, 5, 27) && E(w, 1, 1)) {
    w->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P50(RuleMatch& m) {
  // Without bit 20 of egram word 8 on the first word, the match is skipped exactly as ToEnd would
  // do. With it, the work is P49's.
  if (!E(m.first_word, 8, 20)) {
    m.start_index = m.end_index;
    return ActionResult::kContinue;
  }
  return P49(m);
}

ActionResult P51(RuleMatch& m) {
  Ctx c(m);
  // This needs zero voice, no verb flags, and bit 7 of egram word 21... bit 21 of egram word 7 on
  // the first word.
  if (c.F->voice == 0 && c.F->verb_flags == 0 && E(c.F, 7, 21)) {
    Retag(c.F, 'Z', 'V');
    Retag(c.P, 'O', 'M');
    Retag(c.P, 'B', 'b');
    // Bit 22 of egram word 8 turns the first word into 'v' and third person, overriding the 'V'
    // set just above.
    if (E(c.F, 8, 22)) {
      c.F->tag = 'v';
      c.F->person = 3;
    }
    c.F->subcode = 0xA3;
    // tf is set only for tense 1.
    if (c.F->tense == 1) c.F->tf = 1;
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P52(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 18) || E(c.F, 8, 19)) {
    c.F->tag = 'V';
    SetTag(c.W(c.s + 1), 'J');
    c.Rebuild();
  }
  return c.ToEnd();
}

bool Capitalised(const in_word* w) { return w != nullptr && w->text[0] >= 'A' && w->text[0] <= 'Z'; }

ActionResult P55(RuleMatch& m) {
  Ctx c(m);
  // Reads the second character of the first word's text, so a one-letter word is judged by
  // whatever byte follows its first letter.
  bool small_second = c.F->text[1] >= 'a' && c.F->text[1] <= 'z';
  bool place = E(c.F, 4, 11) || E(c.P, 4, 11) || E(c.L, 4, 11);
  // All three words must start with a capital letter, and the first must go on in lower case. At
  // least one of the three needs bit 11 of egram word 4, and the word before the last must have
  // zero number.
  if (Capitalised(c.F) && Capitalised(c.P) && Capitalised(c.L) && small_second && place && c.P->number == 0) {
    c.F->tag = 0x89;
    c.F->person = 3;
    c.Rebuild();
  }
  return c.ToStart();
}

ActionResult P57(RuleMatch& m) {
  Ctx c(m);
  const char* t = c.F->text;
  std::size_t n = strnlen(t, sizeof c.F->text);
  std::string_view text(t, n);
  // The length uses strnlen, bounded by the text buffer. "12:30", "3-4" and "1984" become 'h';
  // "2001" does not.
  if (text.find_first_of(":-/") != std::string_view::npos || (n == 4 && text.substr(0, 2) == "19")) {
    c.F->tag = 'h';
    c.Rebuild();
  }
  return c.ToNext();
}

// Once also built a "," word that reached no sentence.
ActionResult P58(RuleMatch& m) {
  Ctx c(m);
  c.L->tag = 'j';
  return c.ToEnd();
}

ActionResult P61(RuleMatch& m) {
  // The subcode becomes the character '1', not the number 1.
  m.first_word->subcode = '1';
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult P62(RuleMatch& m) {
  Ctx c(m);
  // A word before the last that already has a subcode, bit 8 of egram word 8, or prev_tag 'A'
  // stays where it is.
  if (c.P->prev_tag != 'A' && !E(c.P, 8, 8) && c.P->subcode == 0) {
    if (c.P->tran != nullptr) {
      // Advancing tran past the first 'D' makes what follows that letter the text that
      // MoveIntoPrefix moves. The buffer itself is not changed.
      if (char* d = std::strchr(c.P->tran, 'D'); d != nullptr) c.P->tran = d + 1;
    }
    MoveIntoPrefix(c.P, c.L);
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P63(RuleMatch& m) {
  Ctx c(m);
  if (c.F->prev_tag != 'B') {
    // The order matters. Each move puts text in front of the prefix, so the first word's reading
    // ends up before that of the word before the last.
    MoveIntoPrefix(c.P, c.L);
    MoveIntoPrefix(c.F, c.L);
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P66(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // Retags the word before the last as a verb when the entry after the first has a number and that
  // word has none.
  if (w != nullptr && w->number != 0 && c.P->number == 0) {
    c.P->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P68(RuleMatch& m) {
  Ctx c(m);
  // Either test makes a verb pair with the first word as 'J'. Otherwise only the last word
  // changes, to a noun.
  if (E(c.F, 7, 21) || E(c.L, 8, 19)) {
    c.F->tag = 'J';
    c.L->tag = 'V';
    c.L->tf = 1;
    SetE(c.L, 6, 7);
  } else {
    c.L->tag = 'N';
  }
  c.Rebuild();
  return c.ToEnd();
}

// Swaps entries i and j of the array (and so of the sentence) when both lie
// inside it, i before j.
void SwapEntries(CParser& p, int i, int j) {
  // i must be above 0, so entry 0 is never moved, and i must come before j within the count. Any
  // other pair leaves the sentence unchanged.
  if (i > 0 && i < j && j < p.count)
    change_wrd(p.words, p.tags, static_cast<short>(i), static_cast<short>(j), p.queue);
}

ActionResult P69(RuleMatch& m) {
  Ctx c(m);
  // F and L point to words, not positions, so these tags travel with the words when the swap below
  // exchanges their entries.
  c.L->tag = 'A';
  Retag(c.F, 'Z', 'N');
  SwapEntries(c.p, c.s, c.e);
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P71(RuleMatch& m) {
  Ctx c(m);
  // Only bit 7 of egram word 8 on entry e - 2 sends the match on; otherwise it is skipped.
  if (E(c.W(c.e - 2), 8, 7)) return kGeneric;
  return c.ToEnd();
}

ActionResult P72(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // The first word needs some tense, person or number, and the entry after it needs bit 7 of egram
  // word 8.
  if ((c.F->tense != 0 || c.F->person != 0 || c.F->number != 0) && E(w, 8, 7)) {
    if (c.F->tense == 1) {
      // Only a first word in tense 1 gives entry e - 2 its subcode.
      if (in_word* w2 = c.W(c.e - 2); w2 != nullptr) w2->subcode = 0xAF;
    }
    c.L->tense = 2;
    c.L->tf = 1;
    c.L->person = c.F->person;
    c.L->number = c.F->number;
    // Bit 18 of egram word 8 on that entry replaces the translation of the word before the last
    // with ", that" and lowers the last word's tense from 2 to 1.
    if (E(w, 8, 18)) {
      SetTran(c.P, ", that");
      c.L->tense = 1;
    }
    return kGeneric;
  }
  return c.ToEnd();
}

ActionResult P73(RuleMatch& m) {
  Ctx c(m);
  // 'V' is chosen only when that word has zero number and the last word's tf is exactly 1.
  c.P->tag = c.P->number != 0 || c.L->tf != 1 ? 'N' : 'V';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P76(RuleMatch& m) {
  Ctx c(m);
  // The entry two after the first becomes 'V' with a nonzero number, else 'N'.
  if (in_word* w = c.W(c.s + 2); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P77(RuleMatch& m) {
  Ctx c(m);
  c.L->tense = c.F->tense;
  c.L->person = 3;
  c.L->tag = 'V';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P78(RuleMatch& m) {
  Ctx c(m);
  // Bit 21 of egram word 6 on the last word chooses 'm' over 'r'.
  c.F->tag = E(c.L, 6, 21) ? 'm' : 'r';
  c.Rebuild();
  return c.ToEnd();
}

// A sentence whose final character is a newline or a space counts as ending at the line end.
bool LineEnd(const CParser& p) { return p.final_char == '\n' || p.final_char == ' '; }

ActionResult P79(RuleMatch& m) {
  Ctx c(m);
  // Away from a line end, the match is only skipped.
  if (!LineEnd(c.p)) return c.ToEnd();
  if (c.P->tag != 'V') c.P->tag = 'N';
  if (in_word* f1 = Follower(c.F); f1 != nullptr) {
    f1->tag = '#';
    f1->status = 0;
    f1->person = 3;
  }
  c.Rebuild();
  // The whole sentence pass ends here instead of moving to another match.
  return ActionResult::kEndPass;
}

ActionResult P80(RuleMatch& m) {
  Ctx c(m);
  // Tests bit 27 of the first word's sem field directly, not an egram bit.
  if (((c.F->sem >> 27) & 1u) != 0) {
    c.F->tag = 'L';
    // tf is set only when the first word has a person.
    if (c.F->person != 0) c.F->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P82(RuleMatch& m) {
  Ctx c(m);
  c.P->tag = 'C';
  // The word before the last is turned into a dash by its tag and translation.
  SetTran(c.P, "-");
  c.Rebuild();
  return c.ToNext();
}

ActionResult P84(RuleMatch& m) {
  Ctx c(m);
  // The search for 'E' starts one entry in. If none is found before e, the last word gets these
  // changes.
  if (in_word* w = c.W(c.FirstFrom(c.s + 1, 'E')); w != nullptr) {
    w->tag = 'e';
    w->tf = 1;
    w->voice = 1;
    w->subcode = '"';
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P85(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s + 1, 'E')); w != nullptr) {
    w->tag = 'g';
    w->tf = 1;
    w->voice = 1;
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P86(RuleMatch& m) {
  Ctx c(m);
  // The first word needs both bit 19 and bit 14 of egram word 8.
  if (E(c.F, 8, 19) && E(c.F, 8, 14)) {
    Retag(c.F, 'Z', 'V');
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P87(RuleMatch& m) {
  Ctx c(m);
  // The first 'V' from s, or else the last word, is reset to '#' with status 0 and mark '='.
  if (in_word* w = c.W(c.FirstFrom(c.s, 'V')); w != nullptr) {
    w->tag = '#';
    w->status = 0;
    w->mark = '=';
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P90(RuleMatch& m) {
  Ctx c(m);
  // Bit 9 of egram word 8 decides between 'N' and 'V'.
  c.F->tag = E(c.F, 8, 9) ? 'N' : 'V';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P91(RuleMatch& m) {
  Ctx c(m);
  for (int k = c.s; k <= c.e; ++k) {
    in_word* w = c.W(k);
    // The walk stops at the first missing entry or a word tagged '*', so words after such a word
    // keep their 'G'.
    if (w == nullptr || w->tag == '*') break;
    Retag(w, 'G', 'N');
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P94(RuleMatch& m) {
  Ctx c(m);
  // Swaps the entries just inside the match. For s = 2 and e = 5, entries 3 and 4 change places;
  // for e - s of 2 or less, nothing moves.
  SwapEntries(c.p, c.s + 1, c.e - 1);
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P95(RuleMatch& m) {
  Ctx c(m);
  c.L->tag = 'A';
  c.L->prev_tag = 'G';
  c.L->tense = 0;
  c.L->tf = 0;
  c.L->h_flag = 0;
  // Clearing bits 8 and 12 of egram word 6 drops the readings that P96 tests as passive.
  ClearE(c.L, 6, 8);
  ClearE(c.L, 6, 12);
  c.L->voice = 1;
  return c.ToEnd();
}

ActionResult P96(RuleMatch& m) {
  Ctx c(m);
  // An entry tagged 'B' just before the match makes it be skipped with no change.
  if (Tag(c.W(c.s - 1)) == 'B') return c.ToEnd();
  in_word* L = c.L;
  L->number = c.F->number;
  L->person = c.F->person;
  unsigned char next = Tag(c.W(c.e + 1));
  // The tag is checked for 0 first because strchr also finds the string's terminator, which would
  // make a missing entry count as ending.
  bool next_ends = next != 0 && std::strchr(";)BJsP", next) != nullptr;
  // Active needs none of bits 28, 12 and 8 of egram word 6, plus one of bit 27 of word 6, bit 1 or
  // 10 of word 8, or a following ';', ')', 'B', 'J', 's' or 'P'.
  bool active =
      !E(L, 6, 28) && !E(L, 6, 12) && !E(L, 6, 8) && (E(L, 6, 27) || E(L, 8, 1) || E(L, 8, 10) || next_ends);
  if (active) {
    L->verb_flags |= 1;
    L->tense = c.F->tense;
    L->tf = 0;
    L->voice = 0;
  } else {
    L->tf = 1;
    L->voice = 1;
    L->h_flag = 1;
    // A first word with no tense, person or number counts as none. Then the last word gets
    // rule_mark 'X' and verb flag 8; a first word with a tense gets only the 'X'.
    bool none = c.F->tense == 0 && c.F->person == 0 && c.F->number == 0;
    if (c.F->tense != 0 || none) L->rule_mark = 'X';
    if (none) L->verb_flags |= 8;
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult P97(RuleMatch& m) {
  // Only a last word tagged 'j' stops the generic replacement.
  if (m.last_word->tag != 'j') return kGeneric;
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult P98(RuleMatch& m) {
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult P99(RuleMatch& m) {
  // Marks the last word with 0x01 and skips the rest of the match.
  m.last_word->mark = 0x01;
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult P108(RuleMatch& m) {
  Ctx c(m);
  // The last word's rule mark is cleared and it becomes a verb only after a first word with
  // prev_tag 'E'.
  if (c.F->prev_tag == 'E') {
    c.L->rule_mark = 0;
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P109(RuleMatch& m) {
  Ctx c(m);
  // Makes no change and moves on past the match.
  return c.ToEnd();
}

ActionResult P110(RuleMatch& m) {
  Ctx c(m);
  // The entry two after the first becomes a noun when the last word has a person.
  if (c.L->person != 0) {
    SetTag(c.W(c.s + 2), 'N');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P111(RuleMatch& m) {
  Ctx c(m);
  // The first word becomes a noun unless it has bit 13 of egram word 8 and the last word has no
  // person.
  if (!E(c.F, 8, 13) || c.L->person != 0) {
    c.F->tag = 'N';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P114(RuleMatch& m) {
  Ctx c(m);
  // A first word with a number becomes 'O' unless its prev_tag is 's'.
  if (c.F->prev_tag != 's' && c.F->number != 0) {
    c.F->tag = 'O';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P120(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 9, 11)) {
    c.F->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult P121(RuleMatch& m) {
  // Only the subcode of the word before the last is set before the generic replacement.
  m.prev_word->subcode = 0xA8;
  return kGeneric;
}

ActionResult P122(RuleMatch& m) {
  Ctx c(m);
  if (E(c.P, 8, 10)) {
    c.P->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

// ---- Clause actions (the entries are segment heads) ----

// Clause codes 1, 2, 3 and 48 once built a punctuation word that reached no
// sentence; code 51 does nothing at all.
ActionResult CNothing(RuleMatch& m) {
  // Moves past the match without touching any word.
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

ActionResult C7(RuleMatch& m) {
  Ctx c(m);
  // An 'A' anywhere in the translation gives 'A', else 'N'.
  if (in_word* w = c.W(c.s + 1); w != nullptr) w->tag = TranHas(w, 'A') ? 'A' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult C8(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  // Tested again because the search falls back to entry e, which need not be 'G'.
  if (Tag(w) == 'G') {
    w->tag = 'g';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C9(RuleMatch& m) {
  Ctx c(m);
  // Only rebuilds, and only when a 'G' really lies within the segment.
  if (Tag(c.W(c.FirstFrom(c.s, 'G'))) == 'G') c.Rebuild();
  return c.ToEnd();
}

ActionResult C10(RuleMatch& m) {
  Ctx c(m);
  if (c.P->number != 0) {
    c.P->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C11(RuleMatch& m) {
  Ctx c(m);
  // Bit 12 or 13 of egram word 8 on the first word together with a last word with zero number
  // gives 'V'; anything else gives 'N'.
  c.L->tag = (E(c.F, 8, 12) || E(c.F, 8, 13)) && c.L->number == 0 ? 'V' : 'N';
  c.Rebuild();
  return c.ToEnd();
}

ActionResult C13(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s, 'Z')); w != nullptr) {
    unsigned char t = FirstAN(w);
    // A translation with neither 'A' nor 'N', or a word with a number, becomes 'N'. Otherwise the
    // first such letter is the tag.
    w->tag = t == 0 || w->number != 0 ? 'N' : t;
  }
  c.Rebuild();
  return c.ToEnd();
}

ActionResult C14(RuleMatch& m) {
  Ctx c(m);
  // Without a 'Z' before e, the last word is the one set to 'N'.
  SetTag(c.W(c.FirstFrom(c.s, 'Z')), 'N');
  c.Rebuild();
  return c.ToEnd();
}

ActionResult C16(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, 'G'));
  // The word must really be 'G' and have bit 9 of egram word 8.
  if (Tag(w) == 'G' && E(w, 8, 9)) {
    w->tag = 'N';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C19(RuleMatch& m) {
  Ctx c(m);
  if (c.F->number == c.L->number) {
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C22(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.s + 1);
  // True when exactly one of the two numbers is zero. For example, 2 and 0 give 'V', while 2 and 1
  // leave the tag.
  if (w != nullptr && ((w->number == 0) != (c.L->number == 0))) {
    c.L->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C23(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.FirstFrom(c.s, 'Z')); w != nullptr) w->tag = w->number != 0 ? 'V' : 'N';
  c.Rebuild();
  // The match is left for a start index past every entry.
  return c.ToCount();
}

// A word heads a clause when its head_tag is 'T' or 'O'.
bool HeadsClause(const in_word* w) { return w != nullptr && (w->head_tag == 'T' || w->head_tag == 'O'); }

ActionResult C24(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.L)) {
    c.P->tag = 'V';
    // tf is set only for a word whose prev_tag is 'e'.
    if (c.P->prev_tag == 'e') c.P->tf = 1;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C26(RuleMatch& m) {
  Ctx c(m);
  // Bit 3 of egram word 0 on the first head sets its subcode.
  if (E(c.F, 0, 3)) {
    c.F->subcode = 0xAE;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C28(RuleMatch& m) {
  Ctx c(m);
  if (in_word* w = c.W(c.s + 1); w != nullptr) {
    // The entry after the first is given zero number, bit 22 of egram word 8, the low bits of word
    // 7 set to 4, and case bits 4, and then goes to the generic replacement.
    w->number = 0;
    SetE(w, 8, 22);
    SetE7Low(w, 4);
    w->case_bits = 4;
  }
  return kGeneric;
}

ActionResult C29(RuleMatch& m) {
  Ctx c(m);
  // The first head must lack bits 18 and 19 of egram word 8. The word before the last needs bit 7
  // of egram word 7, or a number with person 2.
  if (!E(c.F, 8, 18) && !E(c.F, 8, 19) && (E(c.P, 7, 7) || (c.P->number != 0 && c.P->person == 2))) {
    c.P->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C30(RuleMatch& m) {
  Ctx c(m);
  in_word* f1 = Follower(c.F);
  // Uses the queue follower of the first head, not entry s + 1.
  if (E(f1, 8, 10)) {
    f1->tag = 'D';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C31(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 10)) {
    c.F->tag = 'D';
    c.F->person = 3;
    c.Rebuild();
  }
  return c.ToEnd();
}

// Once also built a ", that" word that reached no sentence.
ActionResult C33(RuleMatch& m) {
  Ctx c(m);
  // This needs bit 5 of egram word 8 on the first head, plus bit 18 or 19.
  if ((E(c.F, 8, 18) || E(c.F, 8, 19)) && E(c.F, 8, 5)) {
    c.F->tag = 'V';
    Retag(c.L, 'Z', 'V');
    Retag(c.P, 'M', 'R');
    // The tags change either way, but the rebuild runs only when entry s + 1 is tagged 's'.
    if (Tag(c.W(c.s + 1)) == 's') c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C34(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 20) && E(c.F, 8, 13)) {
    c.F->subcode = 0xA1;
    c.F->tf = 1;
    // Only a 'Z' two entries in turns into a verb, and only then is there a rebuild.
    if (in_word* w = c.W(c.s + 2); Tag(w) == 'Z') {
      w->tag = 'V';
      c.Rebuild();
    }
  }
  return c.ToEnd();
}

ActionResult C35(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s + 1, 'E'));
  // Checks the first 'E' after s, or the last head when there is none.
  if (E(w, 8, 12)) {
    w->tag = 'V';
    w->voice = 0;
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C36(RuleMatch& m) {
  Ctx c(m);
  if (E(c.F, 8, 11)) {
    // A noun reading of the last head makes a preposition and noun pair; otherwise the last head
    // becomes 'g'.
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

ActionResult C40(RuleMatch& m) {
  Ctx c(m);
  // A first head marked 'w' is left as it is.
  if (c.F->mark != 'w' && E(c.F, 7, 7)) {
    c.F->tag = 'M';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C50(RuleMatch& m) {
  // Both words get spacing '=' before the generic replacement.
  m.prev_word->spacing = '=';
  m.first_word->spacing = '=';
  return kGeneric;
}

ActionResult C54(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.L)) {
    c.P->tag = ';';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C55(RuleMatch& m) {
  Ctx c(m);
  if (HeadsClause(c.P)) {
    // Entry e - 2 may be missing; SetTag then does nothing, but the rebuild still runs.
    SetTag(c.W(c.e - 2), ';');
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C56(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(c.s, ','));
  // Tested again because the search for ',' falls back to entry e.
  if (Tag(w) == ',') {
    w->tag = ';';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C59(RuleMatch& m) {
  // A last head with head_tag 'T' is skipped; any other goes to the generic replacement.
  if (m.last_word->head_tag == 'T') {
    m.start_index = m.end_index;
    return ActionResult::kContinue;
  }
  return kGeneric;
}

ActionResult C73(RuleMatch& m) {
  Ctx c(m);
  if (LineEnd(c.p)) {
    // Starts at entry 1 whatever s is, and stops at a missing entry or a '*' word. 'G' and 'Z'
    // become 'N', and 'E' becomes 'e'.
    for (int k = 1; k <= c.e; ++k) {
      in_word* w = c.W(k);
      if (w == nullptr || w->tag == '*') break;
      if (w->tag == 'G') {
        w->tag = 'N';
        // Only a 'G' at entry 1 also loses bit 8 of egram word 8.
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

ActionResult C71(RuleMatch& m) {
  Ctx c(m);
  c.P->tag = 'N';
  in_word* w = c.W(c.s + 1);
  in_word* f1 = Follower(c.F);
  // The entry after the first needs an 'A' in its translation and zero number, and the word before
  // the last must lack bit 21 of egram word 8.
  if (TranHas(w, 'A') && w->number == 0 && !E(c.P, 8, 21)) {
    SetTag(f1, 'A');
    // The rebuild runs before the sentence is unmerged, on both paths.
    c.Rebuild();
    c.p.UnmergeSentence();
    // This path ends the whole sentence pass.
    return ActionResult::kEndPass;
  }
  if (f1 != nullptr) f1->tag = E(f1, 6, 7) ? 'V' : 'N';
  c.Rebuild();
  c.p.UnmergeSentence();
  // C73 builds its own Ctx from the same match. Since C71 has not changed start_index, it sees the
  // same s and e, now applied after the unmerge, and its result is returned.
  return C73(m);
}

// Once also built a "-" word that reached no sentence.
ActionResult C74(RuleMatch& m) {
  Ctx c(m);
  // Searches from entry 1, not from s, for the first 'Z' before e.
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    w->person = 0;
    SetTag(Follower(c.F), 'b');
  }
  return c.ToEnd();
}

ActionResult C75(RuleMatch& m) {
  Ctx c(m);
  // Like C74, but only a word with a number becomes a verb, with a rebuild.
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  if (w != nullptr && w->number != 0) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C76(RuleMatch& m) {
  Ctx c(m);
  in_word* w = c.W(c.FirstFrom(1, 'Z'));
  // The opposite test: only a word with zero number becomes a verb.
  if (w != nullptr && w->number == 0) {
    w->tag = 'V';
    c.Rebuild();
  }
  return c.ToEnd();
}

ActionResult C77(RuleMatch& m) {
  Ctx c(m);
  // a is the first 'Z' from entry 1, or entry e, and b is two entries later. Both need zero
  // number.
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

constexpr RuleTable kP = RuleTable::kPhrase;
constexpr RuleTable kC = RuleTable::kClause;

// Each row gives the table, the rule code, a description and the action. Several clause codes
// share CNothing.
constexpr ActionRow kRows[] = {
    {kP, 1, "participle after tense", P1},
    {kP, 2, "participle reading", P2},
    {kP, 3, "conjunction pair", P3},
    {kP, 4, "preposition government", P4},
    {kP, 5, "'s as is", P5},
    {kP, 6, "gender from the noun", P6},
    {kP, 7, "plural only", P7},
    {kP, 8, "adjective reading of the first word", P8},
    {kP, 9, "adjective reading of the word before the last", P9},
    {kP, 10, "present third person", P10},
    {kP, 11, "plural noun", P11},
    {kP, 12, "present tense", P12},
    {kP, 13, "verb after the first word", P13},
    {kP, 15, "preposition by gender", P15},
    {kP, 18, "verb of a participle", P18},
    {kP, 20, "apostrophe form", P20},
    {kP, 21, "passive or present", P21},
    {kP, 22, "past of the word before the last", P22},
    {kP, 23, "active verb", P23},
    {kP, 24, "passive participle", P24},
    {kP, 25, "past of the last word", P25},
    {kP, 26, "participle or passive", P26},
    {kP, 27, "agreement", P27},
    {kP, 28, "agreement and rebuild", P28},
    {kP, 29, "present with modifiers", P29},
    {kP, 30, "relative that", P30},
    {kP, 31, "participle mark", P31},
    {kP, 32, "past participle first", P32},
    {kP, 33, "unless a fixed phrase", P33},
    {kP, 34, "adjective after the first word", P34},
    {kP, 35, "third person subject", P35},
    {kP, 37, "case of the last word", P37},
    {kP, 38, "determiner or translation tag", P38},
    {kP, 39, "ing form by translation", P39},
    {kP, 40, "ambiguous form", P40},
    {kP, 41, "verb after a conjunction", P41},
    {kP, 42, "conjunction that", P42},
    {kP, 43, "participle as noun", P43},
    {kP, 44, "question-word mark", P44},
    {kP, 45, "verb after a modal", P45},
    {kP, 46, "tag by translation", P46},
    {kP, 47, "noun or adjective by translation", P47},
    {kP, 48, "passive or present of the last word", P48},
    {kP, 49, "possessive her", P49},
    {kP, 50, "possessive her after a verb", P50},
    {kP, 51, "verb after an object", P51},
    {kP, 52, "conjunction after a verb", P52},
    {kP, 55, "proper name", P55},
    {kP, 57, "number or date", P57},
    {kP, 58, "comma reading", P58},
    {kP, 61, "subcode one", P61},
    {kP, 62, "adverb translation into the prefix", P62},
    {kP, 63, "two translations into the prefix", P63},
    {kP, 66, "verb before a plural", P66},
    {kP, 68, "verb or noun", P68},
    {kP, 69, "adjective swap", P69},
    {kP, 71, "unless a modal", P71},
    {kP, 72, "reported speech", P72},
    {kP, 73, "noun or verb before the last", P73},
    {kP, 76, "verb or noun third", P76},
    {kP, 77, "verb by the first word", P77},
    {kP, 78, "degree word", P78},
    {kP, 79, "unknown word ends the pass", P79},
    {kP, 80, "sem place", P80},
    {kP, 82, "dash", P82},
    {kP, 84, "quoted participle", P84},
    {kP, 85, "gerund after a participle", P85},
    {kP, 86, "verb pair", P86},
    {kP, 87, "unknown verb", P87},
    {kP, 90, "noun or verb first", P90},
    {kP, 91, "ing forms as nouns", P91},
    {kP, 94, "inner swap", P94},
    {kP, 95, "participle as adjective", P95},
    {kP, 96, "active or passive reading", P96},
    {kP, 97, "unless j", P97},
    {kP, 98, "no translation of the last word", P98},
    {kP, 99, "no translation of the first word", P99},
    {kP, 108, "verb after a participle", P108},
    {kP, 109, "no translation after a participle", P109},
    {kP, 110, "noun third", P110},
    {kP, 111, "noun first", P111},
    {kP, 114, "object pronoun", P114},
    {kP, 120, "determiner first", P120},
    {kP, 121, "subcode before the last", P121},
    {kP, 122, "determiner before the last", P122},
    {kC, 1, "comma before a clause", CNothing},
    {kC, 2, "semicolon between clauses", CNothing},
    {kC, 3, "semicolon before a clause", CNothing},
    {kC, 7, "adjective or noun by translation", C7},
    {kC, 8, "gerund", C8},
    {kC, 9, "rebuild at a gerund", C9},
    {kC, 10, "plural verb", C10},
    {kC, 11, "verb or noun after a modal", C11},
    {kC, 13, "ambiguous form by translation", C13},
    {kC, 14, "ambiguous form as noun", C14},
    {kC, 16, "gerund as noun", C16},
    {kC, 19, "verb by number", C19},
    {kC, 22, "verb by differing number", C22},
    {kC, 23, "ambiguous form by number", C23},
    {kC, 24, "verb before a clause", C24},
    {kC, 26, "subcode of the first head", C26},
    {kC, 28, "infinitive reading", C28},
    {kC, 29, "possessive before a noun", C29},
    {kC, 30, "determiner after the first head", C30},
    {kC, 31, "determiner first", C31},
    {kC, 33, "that clause", C33},
    {kC, 34, "participle head", C34},
    {kC, 35, "verb of a participle head", C35},
    {kC, 36, "preposition or gerund", C36},
    {kC, 40, "possessive head", C40},
    {kC, 48, "dash between clauses", CNothing},
    {kC, 50, "joined spacing", C50},
    {kC, 51, "nothing", CNothing},
    {kC, 54, "semicolon before a clause head", C54},
    {kC, 55, "semicolon after a clause head", C55},
    {kC, 56, "comma as semicolon", C56},
    {kC, 59, "unless a clause head", C59},
    {kC, 71, "adjective or verb and ungroup", C71},
    {kC, 73, "nouns at the line end", C73},
    {kC, 74, "verb and dash", C74},
    {kC, 75, "plural verb first", C75},
    {kC, 76, "singular verb first", C76},
    {kC, 77, "two verbs", C77},
};

}  // namespace

// The span views the static table, so it stays valid for the life of the program.
std::span<const ActionRow> PhraseClauseActions() { return kRows; }

}  // namespace qx::rules
