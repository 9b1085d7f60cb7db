/*
 * Tests the setters that fill a word record's grammar fields from dictionary article text.
 * er_get_wgram and re_get_wgram parse a bracketed code into the egram or rgram record; the
 * er_set_, re_set_ and _gt functions then turn those records into number, person, gender, case,
 * tense, tag and flags. GetExtSyn, GetInf, GetNextPart and get_equ scan article text, and
 * get_tran_wc and get_tran_wcr split a translation into extra records linked on the word's queue.
 * Split-off records are owned by the test and must be released with FreeFollowing before the Word
 * that links them is destroyed.
 */
#include "kernel/gram_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/queue.h"
#include "kernel/word.h"

namespace {

// A word record as the tokenizer makes it, with its source text.
struct Word {
  // calloc zeroes every field, so each test sets only the fields it checks. tran points at the
  // record's own tran_buf, so setters that append text write into the record. Copying at most size
  // minus one bytes keeps the zero that calloc left at the end.
  explicit Word(const char* text, uint8_t tag = 'N') {
    w = static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    w->kind = 'W';
    w->tag = tag;
    w->hash_num = -1;
    w->tran = w->tran_buf;
    std::strncpy(w->text, text, sizeof w->text - 1);
  }
  // free_wrd reads the record to release what it holds, so it must run before the record itself is
  // freed.
  ~Word() {
    free_wrd(w);
    std::free(w);
  }
  in_word* operator->() { return w; }
  in_word* w;
};

// The fields the setters fill, compared as one row.
struct Fields {
  int number = 0, person = 0, gender = 0, case_bits = 0, tense = 0, tf = 0;
  int tag = 0;
};

Fields Of(const in_word* w) {
  return {w->number, w->person, w->gender, w->case_bits, w->tense, w->tf, w->tag};
}

// Comparing one string shows every field of a failing case at once. The tag is printed as a
// character, so 'n' and 'N' are easy to tell apart.
std::string Show(const Fields& f) {
  return "number " + std::to_string(f.number) + " person " + std::to_string(f.person) + " gender " +
         std::to_string(f.gender) + " case " + std::to_string(f.case_bits) + " tense " +
         std::to_string(f.tense) + " tf " + std::to_string(f.tf) + " tag " +
         std::string(1, static_cast<char>(f.tag));
}

struct ArticleCase {
  const char* name;
  const char* text;  // the word
  int tag;           // the word's tag and the article's letter
  const char* line;  // the article from its grammar code on
  Fields want;
  const char* rest;  // what er_get_wgram leaves
};

TEST(ErSetEgram, FieldsFromSmallArticleLines) {
  // The spelling can overrule the code: "dogs" with code S becomes plural from its final s, while
  // "glass" with code P stays singular. A bar-free code that stops at a backslash leaves the rest
  // starting after it, as in "x]cat".
  const ArticleCase cases[] = {
      {"singular noun", "house", 'N', "[SM]house", {0, 3, 1, 0, 0, 0, 'N'}, "house"},
      {"plural code makes an 'n'", "sheep", 'N', "[P]sheep", {1, 3, 0, 0, 0, 0, 'n'}, "sheep"},
      {"letter n", "mice", 'n', "[]mouse", {1, 3, 0, 0, 0, 0, 'n'}, "mouse"},
      {"final ss is singular whatever the code", "glass", 'N', "[P]glass", {0, 3, 0, 0, 0, 0, 'N'}, "glass"},
      {"final us", "bus", 'N', "[P]bus", {0, 3, 0, 0, 0, 0, 'N'}, "bus"},
      {"final s is plural", "dogs", 'N', "[S]dog", {1, 3, 0, 0, 0, 0, 'N'}, "dog"},
      {"a possessive 's is no plural", "dog's", 'N', "[]dog", {0, 3, 0, 0, 0, 0, 'N'}, "dog"},
      {"a possessive keeps the plural code", "men's", 'N', "[P]man", {1, 3, 0, 0, 0, 0, 'N'}, "man"},
      {"a name is singular", "london", 'N', "[N]London", {0, 3, 0, 0, 0, 0, 'N'}, "London"},
      {"a name whose code is plural keeps it", "alps", 'N', "[NP]Alps", {1, 3, 0, 0, 0, 0, 'N'}, "Alps"},
      {"dashed plural", "cattle", 'N', "[-P]cattle", {1, 3, 0, 0, 0, 0, 'n'}, "cattle"},
      {"verb ending in s", "goes", 'V', "[]go", {0, 3, 0, 8, 0, 0, 'V'}, "go"},
      {"verb plural", "are", 'V', "[P]be", {1, 0, 0, 8, 0, 0, 'V'}, "be"},
      {"verb with governed cases", "give", 'V', "[C\202:\220]give", {0, 0, 0, 8, 0, 0, 'V'}, "give"},
      {"past letter E", "went", 'E', "[]go", {0, 0, 0, 8, 1, 0, 'E'}, "go"},
      {"F becomes E", "gone", 'F', "[]go", {0, 0, 0, 8, 1, 0, 'E'}, "go"},
      {"h becomes V", "do", 'h', "[]do", {0, 0, 0, 8, 1, 0, 'V'}, "do"},
      {"pronoun", "her", 'M', "[F\220H]her", {0, 0, 2, 2, 0, 0, 'M'}, "her"},
      {"pronoun S gets person 3", "it", 'S', "[S]it", {0, 3, 0, 0, 0, 0, 'S'}, "it"},
      {"preposition of", "Of", 'P', "[]of", {0, 0, 0, 0, 0, 1, 'P'}, "of"},
      {"preposition case", "to", 'P', "[\202]to", {0, 0, 0, 8, 0, 0, 'P'}, "to"},
      {"U", "can", 'U', "[]can", {0, 3, 0, 8, 0, 0, 'U'}, "can"},
      {"Y", "has", 'Y', "[]have", {0, 0, 0, 8, 0, 0, 'Y'}, "have"},
      {"z", "is", 'z', "[]be", {1, 3, 0, 8, 0, 0, 'z'}, "be"},
      {"numeral plural", "two", 'I', "[P]two", {1, 0, 0, 0, 0, 0, 'I'}, "two"},
      {"0x89", "John", 0x89, "[]John", {0, 3, 1, 0, 0, 0, 0x89}, "John"},
      {"the code ends at a backslash", "cat", 'N', "[S\\x]cat", {0, 3, 0, 0, 0, 0, 'N'}, "x]cat"},
  };
  for (const ArticleCase& c : cases) {
    Word w(c.text, static_cast<uint8_t>(c.tag));
    // Kind 3 parses the code into egram, applies it to the word, and returns the text after the
    // closing bracket.
    const char* rest = er_get_wgram(3, c.line, w.w, c.tag);
    EXPECT_STREQ(rest, c.rest) << c.name;
    Fields got = Of(w.w);
    EXPECT_EQ(Show(got), Show(c.want)) << c.name;
    // An empty code "[]" leaves egram_code at 0; any other code records the letter passed in.
    EXPECT_EQ(w->egram_code, c.line[1] == ']' ? 0 : c.tag) << c.name;
  }
}

TEST(ErSetEgram, NounFirstLetterFollowsTheProperNounBit) {
  // A name takes a capital; another noun loses the capital of a sentence
  // start, unless the whole word is typed in capitals.
  struct Case {
    const char* text;
    const char* code;
    const char* expected;
  } const kCases[] = {
      {"paris", "[N]", "Paris"}, {"House", "[S]", "house"}, {"DOG", "[S]", "DOG"}, {"Dog's", "[S]", "dog's"},
      {"A", "[S]", "a"},         {"NASA", "[N]", "NASA"},   {"D'S", "[S]", "D'S"},
  };
  for (const Case& c : kCases) {
    Word w(c.text);
    // Only a code is passed, so this case checks the capital letter of w->text and not what the
    // call returns.
    er_get_wgram(1, c.code, w.w, 'N');
    EXPECT_STREQ(w->text, c.expected) << c.text;
  }
}

// The fields are packed as follows: person is read from bits 8 and up of w[1], past from bit 9 of
// w[6], and the hash number from bits 8 and up of w[7]. Here that gives person 2, tense 1 and
// hash_num 17.
TEST(ErSetEgram, VerbDetails) {
  Word v("run", 'V');
  v->egram.w[1] = 2u << 8;   // person 2
  v->egram.w[6] = 1u << 9;   // past
  v->egram.w[7] = 17u << 8;  // hash number
  er_set_egram(v.w, 'V');
  EXPECT_EQ(v->person, 2);
  EXPECT_EQ(v->tense, 1);
  EXPECT_EQ(v->hash_num, 17);
  Word z("run", 'V');
  z->prev_tag = 'z';
  // Only the plural bit is set here, and the 'z' before the word cancels it.
  z->egram.w[1] = 0x80;
  er_set_egram(z.w, 'V');
  EXPECT_EQ(z->number, 0) << "a previous 'z' takes the plural back";
  Word g("running", 'G');
  // The past bit is set, yet the 'G' record keeps tense 0 and hash_num -1, and takes case 8.
  g->egram.w[6] = 1u << 9;
  er_set_egram(g.w, 'V');
  EXPECT_EQ(g->tense, 0) << "a 'G' word gets no tense";
  EXPECT_EQ(g->hash_num, -1);
  EXPECT_EQ(g->case_bits, 8);
}

TEST(ErSetEgram, OtherLetters) {
  Word a("nice", 'a');
  er_set_egram(a.w, 'a');
  EXPECT_EQ(a->mark, 'a');
  Word j("run", 'J');
  // Bits 30 and 10 of w[6] together set both tf and voice on a 'J' word.
  j->egram.w[6] = (1u << 30) | (1u << 10);
  er_set_egram(j.w, 'J');
  EXPECT_EQ(j->tf, 1);
  EXPECT_EQ(j->voice, 1);
  Word p("was", 0x81);
  p->egram.w[1] = 0x80 | (1u << 8);
  p->egram.w[6] = 1u << 9;
  er_set_egram(p.w, 0x81);
  EXPECT_EQ(p->number, 1);
  EXPECT_EQ(p->tense, 1);
  EXPECT_EQ(p->person, 1);
  Word s("it", 'S');
  s->egram.w[1] = 1u << 9;  // person 2 from the code
  er_set_egram(s.w, static_cast<char>('S'));
  EXPECT_EQ(s->person, 2);
  Word m("me", 0xAC);
  m->egram.w[1] = 0x400 | (1u << 8);
  // The setter must still recognise 0xAC after it has become a negative char.
  er_set_egram(m.w, static_cast<char>(0xAC));  // a letter passed as a signed char
  EXPECT_EQ(m->pron_flag, 1);
  EXPECT_EQ(m->person, 1);
  Word h("by", 'P');
  h->egram.w[6] = 1u << 13;
  h->egram.w[8] = 1u << 23;
  er_set_egram(h.w, 'P');
  EXPECT_EQ(h->tense, 2);
  EXPECT_EQ(h->tf, 1) << "w8 bit 23 stands for \"of\"";
  h->tf = 0;
  h->egram.w[8] |= 1u << 11;
  er_set_egram(h.w, 'P');
  EXPECT_EQ(h->tf, 0) << "w8 bit 11 blocks the rule";
}

// With w[1] = 0x40|0x2|(3<<8) the result is number 0, gender 2 and person 3. The value 16 in bits
// 15 and up of w[6] becomes case_bits 16. The other w[6] bits give tf, voice, verb_flags 5 and
// tense 2.
TEST(ErSetVgram, VerbFieldsFromARecord) {
  Word v("x", 'V');
  GRAM_RECORD r{};
  r.w[1] = 0x40 | 0x2 | (3u << 8);
  r.w[6] = (1u << 12) | (1u << 8) | (1u << 10) | (1u << 21) | (1u << 11) | (1u << 13) | (16u << 15);
  er_set_vgram(v.w, &r);
  EXPECT_EQ(v->h_flag, 1);
  EXPECT_EQ(v->number, 0);
  EXPECT_EQ(v->gender, 2);
  EXPECT_EQ(v->person, 3);
  EXPECT_EQ(v->case_bits, 16);
  EXPECT_EQ(v->tf, 1);
  EXPECT_EQ(v->voice, 1);
  EXPECT_EQ(v->verb_flags, 5);
  EXPECT_EQ(v->tense, 2);
  // re_set_vgram keeps fields already set and adds verb flag 2.
  Word u("x", 'V');
  u->number = 2;
  u->case_bits = 4;
  // Bit 14 is what raises verb_flags from 5 to 7 in re_set_vgram.
  r.w[6] |= 1u << 14;
  re_set_vgram(u.w, &r);
  EXPECT_EQ(u->number, 2);
  EXPECT_EQ(u->case_bits, 4);
  EXPECT_EQ(u->gender, 2);
  EXPECT_EQ(u->verb_flags, 7);
}

// The part before the bar goes to egram (S, 0x40) and the part after it to rgram (P, 0x80).
// rgram_code records the letter.
TEST(ErGetWgram, SecondCodeGoesIntoTheTargetRecord) {
  Word w("house");
  const char* rest = er_get_wgram(3, "[S|P]Haus", w.w, 'N');
  EXPECT_STREQ(rest, "Haus");
  EXPECT_EQ(uint32_t{w->egram.w[1]}, 0x40u);
  EXPECT_EQ(uint32_t{w->rgram.w[1]}, 0x80u);
  EXPECT_EQ(w->rgram_code, 'N');
  Word k("house");
  // Kind 1 returns a pointer at the bar itself.
  EXPECT_STREQ(er_get_wgram(1, "[S|P]Haus", k.w, 'N'), "|P]Haus") << "kind 1 stops at the bar";
  Word o("house");
  const char* line = "[S]x";
  EXPECT_EQ(er_get_wgram(2, line, o.w, 'N'), line) << "other kinds do nothing";
  EXPECT_EQ(uint32_t{o->egram.w[1]}, 0u);
}

// After the grammar letters, '&' brings a two-character label, and '%' brings letters that set
// sem, here 0x110 for "HT".
TEST(ErGetWgram, LabelAndSemanticsOfTheCode) {
  Word w("bank");
  er_get_wgram(3, "[S&b2%HT]bank", w.w, 'N');
  EXPECT_EQ(w->label[0], 'b');
  EXPECT_EQ(w->label[1], '2');
  EXPECT_EQ(w->sem, 0x110u);
}

// Kind 0 writes the code into rgram (P|F gives 0x82) and sets the word's own fields from it, with
// person 3 added.
TEST(ErGetWgram, KindZeroSetsTargetFields) {
  Word w("x", 'N');
  EXPECT_STREQ(er_get_wgram(0, "[PF]y", w.w, 'N'), "y");
  EXPECT_EQ(uint32_t{w->rgram.w[1]}, 0x82u);
  EXPECT_EQ(w->number, 1);
  EXPECT_EQ(w->gender, 2);
  EXPECT_EQ(w->person, 3);
}

TEST(SetRgram, TargetVerbsAndPrepositions) {
  Word v("x", 'V');
  // The low bits of w[7] hold the governed case, which er_set_rgram copies both to gov_case and to
  // case_bits when none is set. re_set_rgram instead takes gov_case from bits 24 and up, here 2,
  // and clears tf and verb_flags.
  v->rgram.w[7] = 8 | (2u << 24);
  v->rgram.w[6] = (1u << 25) | (1u << 27);
  er_set_rgram(v.w, 'V');
  EXPECT_EQ(v->case_bits, 8) << "governed case when the code has none";
  EXPECT_EQ(v->gov_case, 8);
  EXPECT_EQ(v->tf, 1);
  EXPECT_EQ(v->verb_flags, 1);
  Word r("x", 'V');
  r->rgram.w[7] = 8 | (2u << 24);
  r->rgram.w[6] = (1u << 26) | (1u << 28) | (1u << 8);
  r->verb_flags = 1;
  re_set_rgram(r.w, 'V');
  EXPECT_EQ(r->gov_case, 2);
  EXPECT_EQ(r->tf, 0);
  EXPECT_EQ(r->verb_flags, 0);
  Word p("x", 'P');
  p->rgram.w[6] = 4u << 15;
  // A preposition after a 'B' word keeps its case. Without one, it takes case 4 from bits 15 and
  // up of w[6].
  p->prev_tag = 'B';
  p->case_bits = 2;
  er_set_rgram(p.w, 'P');
  EXPECT_EQ(p->case_bits, 2);
  p->prev_tag = 0;
  er_set_rgram(p.w, 'P');
  EXPECT_EQ(p->case_bits, 4);
}

TEST(ReSetEgram, NounsAndTheAppendedText) {
  Word n("x", 'N');
  // The plural bit turns 'N' into 'n'.
  n->egram.w[1] = 0x3 | 0x80;
  re_set_egram(n.w, 'N', "");
  EXPECT_EQ(n->tag, 'n');
  EXPECT_EQ(n->number, 1);
  EXPECT_EQ(n->gender, 0) << "gender 3 becomes 0";
  EXPECT_EQ(n->person, 3);
  Word a("x", 'A');
  a->status = 5;
  std::strcpy(a->tran_buf, "big");
  // With status 5, text that starts with a letter is appended after a '1', so "big" becomes
  // "big1er". Text that starts with a digit is appended as it stands, so "2x" is added directly.
  re_set_egram(a.w, 'A', "er");
  EXPECT_STREQ(a->tran, "big1er");
  re_set_egram(a.w, 'A', "2x");
  EXPECT_STREQ(a->tran, "big1er2x");
  Word b("x", 'A');
  b->status = 4;
  std::strcpy(b->tran_buf, "big");
  re_set_egram(b.w, 'A', "er");
  EXPECT_STREQ(b->tran, "big") << "status 4 appends nothing";
}

TEST(ReSetEgram, AppendedTextStaysInsideTheTranslationBuffer) {
  Word a("x", 'A');
  a->status = 5;
  // The buffer already holds 250 letters, so it fills up during the append. The '1' lands at 250
  // and 'b's follow until one byte is left for the terminating zero.
  std::memset(a->tran_buf, 'a', 250);
  std::string text(100, 'b');
  re_set_egram(a.w, 'A', text.c_str());
  EXPECT_EQ(std::strlen(a->tran_buf), sizeof a->tran_buf - 1);
  EXPECT_EQ(a->tran_buf[250], '1');
  EXPECT_EQ(a->tran_buf[253], 'b');
  // A translation kept outside the record is copied in first.
  Word c("x", 'A');
  c->status = 5;
  char outside[] = "out";
  // A translation held outside the record is copied into tran_buf first, and tran is repointed
  // there before the text is appended.
  c->tran = outside;
  re_set_egram(c.w, 'A', "7");
  EXPECT_STREQ(c->tran, "out7");
  EXPECT_EQ(c->tran, c->tran_buf);
}

TEST(ReGetWgram, KindsOneAndTwo) {
  Word w("x", 'A');
  w->status = 5;
  std::strcpy(w->tran_buf, "gross");
  // A text that starts with a digit is appended without a '1', so "gross" becomes "gross3".
  EXPECT_STREQ(re_get_wgram(1, "[#]3", w.w, 'A'), "3");
  EXPECT_EQ(w->hash_num, 126);
  EXPECT_STREQ(w->tran, "gross3");
  Word v("x", 'N');
  // For kind 2, the code after the bar goes into egram, and the word takes number 1 from the part
  // before it.
  EXPECT_STREQ(re_get_wgram(2, "[P|S]z", v.w, 'N'), "z");
  EXPECT_EQ(uint32_t{v->rgram.w[9]}, 1u);
  EXPECT_EQ(uint32_t{v->egram.w[1]}, 0x40u);
  EXPECT_EQ(v->number, 1);
}

TEST(GetGramByTag, PrepositionCaseLettersAndDefaults) {
  Word p("x", 'P');
  // The preposition's case letters are consumed, and the call returns the text after them.
  EXPECT_STREQ(er_get_rgram_gt("\202\204rest", p.w), "rest");
  EXPECT_EQ(p->case_bits, 4);
  EXPECT_STREQ(er_get_rgram_gt("\217", p.w), "");
  EXPECT_EQ(p->case_bits, 32);
  Word s("x", 'S');
  // When there is no code, the defaults apply: 'S' gets person 3, and 'n' turns into 'N' with
  // number 1.
  er_get_rgram_gt("y", s.w);
  EXPECT_EQ(s->person, 3);
  Word n("x", 'n');
  er_get_rgram_gt("y", n.w);
  EXPECT_EQ(n->tag, 'N');
  EXPECT_EQ(n->number, 1);
  Word c("x", 'N');
  // A bracketed code is read into rgram by the er_ function and into egram by the re_ function.
  EXPECT_STREQ(er_get_rgram_gt("[P]y", c.w), "y");
  EXPECT_EQ(uint32_t{c->rgram.w[1]}, 0x80u);
  Word r("x", 'S');
  re_get_egram_gt("y", r.w);
  EXPECT_EQ(r->person, 3);
  Word q("x", 'N');
  EXPECT_STREQ(re_get_egram_gt("[S]y", q.w), "y");
  EXPECT_EQ(uint32_t{q->egram.w[1]}, 0x40u);
}

TEST(GetExtSyn, TakesAtMostSixCharacters) {
  struct Case {
    const char* text;
    const char* syntax;  // syntax from its second character
    // The consumed count includes a blank that is stepped over, so "ab c" counts 3.
    long consumed;
  } cases[] = {
      {"abc[x]", "abc", 3},
      {"abcdefg[x]", "", 0},  // seven: nothing
      {"abcdef[x]", "abcdef", 6},
      {"aXW[x]", "old", 0},  // third 'W', second not: nothing taken
      {"WW[x]", "WW", 2},
      {"aWW[x]", "aWW", 3},
      {"aW", "aW", 2},  // shorter than three: taken as it is
      {"a", "a", 1},
      {"ab c", "ab", 3},     // one blank stepped over
      {"ab\241c", "ab", 2},  // Cyrillic lower-case letter stops
      {"", "", 0},
  };
  // syntax[0] is never touched, and each case starts from "old" so it shows whether anything was
  // written. Seven or more characters clear the syntax and consume nothing, while a rejected 'W'
  // pattern leaves "old" in place.
  for (const Case& c : cases) {
    Word w("x", 'V');
    w->syntax[0] = 'V';
    std::strcpy(w->syntax + 1, "old");
    const char* rest = GetExtSyn(c.text, w.w);
    EXPECT_EQ(rest - c.text, c.consumed) << c.text;
    EXPECT_STREQ(w->syntax + 1, c.syntax) << c.text;
    EXPECT_EQ(w->syntax[0], 'V');
  }
}

TEST(GetInf, InfinitivePart) {
  Word w("x", 'V');
  // GetInf copies up to ']' and returns the pointer just past it, which is text + 5 here.
  const char* text = "to go]rest";
  EXPECT_EQ(GetInf(text, w.w), text + 5);
  EXPECT_STREQ(w->inf, "to go");
  const char* t2 = "gC:x";
  // An upper-case letter followed by ':' ends the part before that letter.
  EXPECT_EQ(GetInf(t2, w.w), t2 + 1);
  EXPECT_STREQ(w->inf, "g");
  const char* t3 = "%abc%";
  EXPECT_EQ(GetInf(t3, w.w), t3 + 4) << "the first character is always taken";
  EXPECT_STREQ(w->inf, "%abc");
  // Without a closing mark the text is still copied, but the result is null.
  EXPECT_EQ(GetInf("abc", w.w), nullptr);
  EXPECT_STREQ(w->inf, "abc");
}

TEST(GetInf, EmptyTextIsNotReadPastItsEnd) {
  Word w("x", 'V');
  // The buffer holds only the terminator, so reading even one byte further would leave the
  // allocation.
  std::unique_ptr<char[]> empty(new char[1]{0});
  EXPECT_EQ(GetInf(empty.get(), w.w), nullptr);
  EXPECT_STREQ(w->inf, "");
}

TEST(ArticleParts, NextPartAndEquivalent) {
  // The {} and [] groups are skipped. The part ends at the blank after them, at index 12, because
  // the upper-case letters inside the groups do not count.
  char a[] = "look{x Y}[Z] after";
  EXPECT_EQ(GetNextPart(a), a + 12);
  char b[] = "lookPafter";
  EXPECT_EQ(GetNextPart(b), b + 4);
  char c[] = "go#1";
  EXPECT_EQ(GetNextPart(c), c + 2);
  char d[] = "go\201x";  // Cyrillic capital
  EXPECT_EQ(GetNextPart(d), d + 2);
  char e[] = "open{";
  EXPECT_EQ(GetNextPart(e), e + 5) << "an unclosed group runs to the end";

  char t[] = "one;two|V";
  // get_equ returns the 'V' at index 8, after the bar, not the bar itself.
  EXPECT_EQ(get_equ(t, "|V"), t + 8);
  char u[] = "one{A}[B]Ctwo";
  EXPECT_EQ(get_equ(u, "|V"), u + 9) << "first upper-case letter outside the groups";
  char v[] = "one|two";
  EXPECT_EQ(get_equ(v, "|X"), v + 3) << "the separator's first character";
  char x[] = "lower{A}";
  EXPECT_EQ(get_equ(x, "|V"), nullptr);
  EXPECT_EQ(get_equ(x, ""), nullptr);
}

// Records linked after a word by a split, in order.
std::vector<in_word*> Following(in_word* w) {
  std::vector<in_word*> out;
  for (QUE* n = w->que.next; n != nullptr; n = n->next) out.push_back(wrd_from_que(n));
  return out;
}

void FreeFollowing(in_word* w) {
  for (in_word* n : Following(w)) {
    free_wrd(n);
    std::free(n);
  }
  // The link is cleared so the word no longer points at freed records.
  w->que.next = nullptr;
}

TEST(GetTranWcr, SplitsTwoPartsIntoWordRecords) {
  Word w("look", 'V');
  w->person = 3;
  // The leading 'V' is dropped, "look" stays on the word, and 'P' starts a part. The text after
  // '/' is not kept in the part.
  std::strcpy(w->tran_buf, "VlookPafter/other");
  // The return value is the word's tag.
  EXPECT_EQ(get_tran_wcr(nullptr, w.w), 'V');
  EXPECT_STREQ(w->tran, "look");
  EXPECT_EQ(w->mark, 'w');
  auto parts = Following(w.w);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->tag, 'P');
  EXPECT_EQ(parts[0]->prev_tag, 'P');
  EXPECT_EQ(parts[0]->status, 3);
  EXPECT_EQ(parts[0]->mark, 'w');
  EXPECT_STREQ(parts[0]->tran, "after");
  FreeFollowing(w.w);
}

TEST(GetTranWcr, BlankPartsVerbsAndNouns) {
  Word w("x", 'G');
  w->number = 1;
  // A blank also splits the text, and the part after it gets tag 'w'. A noun part copies the
  // word's number.
  std::strcpy(w->tran_buf, "Wgo outVtryNcar");
  EXPECT_EQ(get_tran_wcr(nullptr, w.w), 'G');
  EXPECT_STREQ(w->tran, "go");
  auto parts = Following(w.w);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->tag, 'w');
  EXPECT_STREQ(parts[0]->tran, "out");
  EXPECT_EQ(parts[1]->tag, 'G') << "a 'V' part takes the entry letter G";
  EXPECT_EQ(parts[1]->prev_tag, 'V');
  EXPECT_EQ(parts[2]->tag, 'N');
  EXPECT_EQ(parts[2]->number, 1);
  FreeFollowing(w.w);
}

TEST(GetTranWcr, SinglePartAddsNothing) {
  Word w("x", 'N');
  std::strcpy(w->tran_buf, "house");
  EXPECT_EQ(get_tran_wcr(nullptr, w.w), 'N');
  EXPECT_TRUE(Following(w.w).empty());
  EXPECT_STREQ(w->tran, "house");
}

// A part record reused by a later split takes the new text as its chosen
// variant's too: the notes the generator kept of the old text go, and the
// slot counts among those filled (a slot past the count would never be read
// or released).
TEST(GetTranWc, AReusedPartsVariantTextDropsTheOldNotes) {
  Word w("x", 'N');
  std::strcpy(w->tran_buf, "\240P\242\243");
  get_tran_wc(nullptr, w.w);
  auto first = Following(w.w);
  ASSERT_EQ(first.size(), 1u);
  in_word* part = first[0];
  part->variants = qx::new_variant_slots();
  ASSERT_NE(part->variants, nullptr);
  part->variants[0].text = qx::copy_word_text("\242\243");
  part->variants[0].used = 1;
  part->variants[0].length = 3;
  set_variant_extent(part->variants, 1);
  // Slot 3 lies past the one slot filled so far. Each split must therefore write slot 3 and raise
  // the extent to 4.
  part->var_index = 3;
  for (const char* tran : {"\240P\244", "\240P\245\246"}) {
    std::strcpy(w->tran_buf, tran);
    w->tran = w->tran_buf;
    get_tran_wc(nullptr, w.w);
    auto second = Following(w.w);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(second[0], part);
    EXPECT_STREQ(part->variants[3].text, tran + 2);
    EXPECT_EQ(part->variants[3].length, 0);
    EXPECT_EQ(part->variants[3].lacks, 0);
    EXPECT_EQ(variant_extent(part->variants), 4);
  }
  // A split writes only the chosen slot, so slot 0 keeps its text.
  EXPECT_STREQ(part->variants[0].text, "\242\243");
  FreeFollowing(w.w);
}

TEST(GetTranWc, ReusesAndRemovesPartsOfAnEarlierSplit) {
  Word w("x", 'N');
  // The parts are numbered in que.id from 1, in text order.
  std::strcpy(w->tran_buf, "\240\241P\242\243P\244");
  // First split: two extra parts, numbered from 1.
  EXPECT_EQ(get_tran_wc(nullptr, w.w), 'N');
  auto first = Following(w.w);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]->que.id, 1);
  EXPECT_EQ(first[1]->que.id, 2);
  EXPECT_STREQ(first[0]->tran, "\242\243");
  // Second split with one part: the first record is reused, the second removed.
  std::strcpy(w->tran_buf, "\245V\246");
  w->tran = w->tran_buf;
  // The record kept from the first split is renamed and given the new text, and the surplus record
  // is unlinked.
  EXPECT_EQ(get_tran_wc(nullptr, w.w), 'N');
  auto second = Following(w.w);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[0]->tag, 'V');
  EXPECT_STREQ(second[0]->tran, "\246");
  // A lower-case Latin letter and '&' end a part too.
  std::strcpy(w->tran_buf, "\245v\246&\247");
  w->tran = w->tran_buf;
  get_tran_wc(nullptr, w.w);
  auto third = Following(w.w);
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(third[0]->tag, 'v');
  EXPECT_STREQ(third[0]->tran, "\246");
  EXPECT_EQ(third[1]->tag, '&');
  FreeFollowing(w.w);
}

TEST(GetTranWc, LeadingLetters) {
  Word w("x", 'A');
  // A leading 'n' turns a non-verb into a plural 'N'. The same letter does not change a verb's
  // tag.
  std::strcpy(w->tran_buf, "n\240");
  get_tran_wc(nullptr, w.w);
  EXPECT_EQ(w->tag, 'N');
  EXPECT_EQ(w->number, 1);
  Word v("x", 'V');
  std::strcpy(v->tran_buf, "N\240");
  get_tran_wc(nullptr, v.w);
  EXPECT_EQ(v->tag, 'V') << "a verb keeps its tag";
  Word h("x", 'A');
  // A leading '#' becomes the tag and sets person 3.
  std::strcpy(h->tran_buf, "#\240");
  get_tran_wc(nullptr, h.w);
  EXPECT_EQ(h->person, 3);
  EXPECT_EQ(h->tag, '#');
}

TEST(XvSyn, VerbLettersBecomeV) {
  for (char c : std::string("VvGgEeZ")) EXPECT_EQ(xv_syn(c), 'V');
  for (char c : std::string("NzAF")) EXPECT_EQ(xv_syn(c), c);
}

TEST(IsVerbLetter, TheLettersReadWithAVerbCode) {
  // Every byte value is checked, so no letter outside "VGEFZh", high bytes included, counts as a
  // verb letter.
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(qx::IsVerbLetter(c),
              std::string("VGEFZh").find(static_cast<char>(c)) != std::string::npos && c != 0)
        << c;
  }
}

}  // namespace
