// Endings, stems, prefixes and the "zu" split.
#include <cstring>
#include <string>

#include "tests/translation/finder_fixture.h"
#include "translation/finder/morphology_tables.h"

namespace qxtest {
namespace {

constexpr char kLexicon[] =
    "cat*N[]Ncat\n"
    "catalog*N[]Ncatalog\n"
    "happy*A[]Ahappy\n"
    "make*V[]Vmake\n"
    "maker*N[]Nmaker\n"
    "quick*A[]Aquick\n"
    "tall*A[]Atall\n"
    "walk*V[]Vwalk\n";

TEST_F(FinderTest, StemSearchFindsPluralAndIngForms) {
  Open({kLexicon});
  Sentence({"cats", "making", "taller"});
  Lookup();
  in_word* cats = Word(0);
  EXPECT_EQ(cats->tag, 'N');
  EXPECT_EQ(cats->number, 1);
  EXPECT_STREQ(cats->tran, "Ncat");
  ASSERT_NE(cats->text2, nullptr);
  EXPECT_STREQ(cats->text2, "cat");
  EXPECT_EQ(cats->status, 3);

  in_word* making = Word(1);
  EXPECT_EQ(making->tag, 'g');  // the -ing form keeps its tag
  EXPECT_EQ(making->prev_tag, 'V');
  EXPECT_STREQ(making->tran, "Vmake");
  EXPECT_STREQ(making->text2, "make");

  in_word* taller = Word(2);
  EXPECT_EQ(taller->tag, 'A');
  EXPECT_EQ(taller->tense, 1);  // the comparative digit of "er"
  EXPECT_STREQ(taller->tran, "Atall");
}

TEST_F(FinderTest, UnknownWordKeepsTheSuffixLetterOfItsEnding) {
  Open({kLexicon});
  struct Case {
    const char* word;
    uint8_t tag;
  };
  const Case cases[] = {{"blorfs", 'z'}, {"blorfing", 'g'}, {"blorfed", 'E'},   {"blorfly", 'D'},
                        {"blorft", 'a'}, {"blorfest", 'd'}, {"blorfally", 'd'}, {"blorfer", 'a'}};
  for (const Case& c : cases) {
    Sentence({c.word});
    Lookup();
    EXPECT_EQ(Word(0)->tag, c.tag) << c.word;
    EXPECT_EQ(Word(0)->status, 1) << c.word;
  }
}

TEST_F(FinderTest, SuffixTableFirstMatchWins) {
  // "est" before "t", "d" catches "ed" and keeps the 'e' on the stem, "s"
  // catches "es".
  CDeFinder f;
  in_word w{};
  w.len = 7;
  char key[32];
  std::strcpy(key, "fastest");
  ASSERT_NE(f.MorphAnalys(key, 7, &w, nullptr), nullptr);
  EXPECT_STREQ(key, "fast");
  EXPECT_EQ(w.tag, 'd');
  std::strcpy(key, "walked");
  w = in_word{};
  w.len = 6;
  ASSERT_NE(f.MorphAnalys(key, 6, &w, nullptr), nullptr);
  EXPECT_STREQ(key, "walke");
  EXPECT_EQ(w.tag, 'E');
  std::strcpy(key, "boxes");
  w = in_word{};
  ASSERT_NE(f.MorphAnalys(key, 5, &w, nullptr), nullptr);
  EXPECT_STREQ(key, "boxe");
  EXPECT_EQ(w.tag, 'z');
  // A one-letter stem is not searched.
  std::strcpy(key, "as");
  w = in_word{};
  EXPECT_EQ(f.MorphAnalys(key, 2, &w, nullptr), nullptr);
  EXPECT_EQ(w.status, 0);
  // No ending: the whole word is the stem.
  std::strcpy(key, "zorbax");
  w = in_word{};
  EXPECT_EQ(f.MorphAnalys(key, 6, &w, nullptr), key);
  EXPECT_EQ(w.tag, '?');
}

TEST_F(FinderTest, EndingListsAndTheGrammarLetterDecideAStem) {
  CDeFinder f;
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "e", "mak"), 3);
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "", "walk"), 2);
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "er", "walk"), -1);
  EXPECT_EQ(f.WordMorphFlexFound('z', "$x", "", "cat"), -1);  // a model entry
  EXPECT_EQ(f.WordMorphFlexFound('E', "V[]", "", "walke"), 0);
  EXPECT_EQ(f.WordMorphFlexFound('D', "A[]", "x", "quick"), -1);
  EXPECT_EQ(f.IsSynMorphOk('V', 'g'), 1);
  EXPECT_EQ(f.IsSynMorphOk('N', 'g'), 0);
  EXPECT_EQ(f.IsSynMorphOk('A', 'D'), 0);
  EXPECT_EQ(qx::finder::SuffixTable().size(), 11u);
}

TEST_F(FinderTest, TwoLetterOrDoubledStartIsNotAnalysed) {
  Open({kLexicon});
  Sentence({"oohs"});
  Lookup();
  // First two letters equal: no ending analysis, so no suffix letter.
  EXPECT_EQ(Word(0)->status, 0);
}

TEST_F(FinderTest, PrefixIsSplitOffAndTheRestLookedUp) {
  Open({kLexicon});
  SetEnginePrefixes("un not\nre again\nanti\n");
  Sentence({"unhappy", "re-make", "anti", "unrehappy"});
  Lookup();
  in_word* w = Word(0);
  EXPECT_STREQ(w->text, "happy");
  EXPECT_STREQ(w->prefix, "un");
  EXPECT_STREQ(w->prefix_tran, "not");
  EXPECT_EQ(w->tag, 'A');
  EXPECT_EQ(w->len, 5);

  in_word* re = Word(1);
  EXPECT_STREQ(re->text, "make");
  EXPECT_STREQ(re->prefix, "re-");
  EXPECT_STREQ(re->prefix_tran, "again-");
  EXPECT_EQ(re->tag, 'V');

  in_word* anti = Word(2);  // a whole prefix
  EXPECT_EQ(anti->tag, 'D');
  EXPECT_EQ(anti->status, 2);

  in_word* two = Word(3);  // two prefixes, one after the other
  EXPECT_STREQ(two->prefix, "unre");
  EXPECT_STREQ(two->prefix_tran, "notagain");
  EXPECT_STREQ(two->text, "happy");
}

TEST_F(FinderTest, PrefixBeforeALaterHyphenIsKept) {
  Open({kLexicon});
  SetEnginePrefixes("un not\n");
  in_word w{};
  std::strcpy(w.text, "unhappy-cat");
  w.len = 11;
  char key[32];
  std::strcpy(key, "unhappy-cat");
  EXPECT_EQ(finder_.PrefAnalys(key, &w), nullptr);
  EXPECT_STREQ(w.text, "unhappy-cat");
  EXPECT_EQ(w.prefix[0], '\0');
}

TEST_F(FinderTest, ZuInfinitiveIsSplitBehindAListedPrefix) {
  Open({"anfangen*V[]Vbegin\nzu*b[]bto\n"});
  Sentence({"anzufangen"});
  Lookup();
  ASSERT_EQ(Words().size(), 2u);
  in_word* zu = Word(0);
  in_word* verb = Word(1);
  EXPECT_STREQ(zu->text, "zu");
  EXPECT_EQ(zu->len, 2);
  EXPECT_EQ(zu->tag, 'b');
  EXPECT_STREQ(verb->text, "anfangen");
  EXPECT_NE(verb->verb_flags & 8, 0);
  EXPECT_EQ(verb->tag, 'V');
  EXPECT_STREQ(verb->tran, "Vbegin");
}

TEST_F(FinderTest, AccentedLetterIsLookedUpPlain) {
  Open({"cafe*N[]Ncafe\n"});
  Sentence({"caf\202"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');
  EXPECT_EQ(Word(0)->subcode, '^');  // no accent variant in the article
}

TEST_F(FinderTest, StemWithSeveralArticlesOfOneHeadwordEndsItsSearch) {
  Open({"walk*V[]Vwalk\nwalk*N[]Nwalk\nwalk out*V[]Vstrike\nwalker*N[]Nwalker\n"});
  Sentence({"walks", "far"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'V');
  EXPECT_STREQ(Word(0)->tran, "Vwalk");
  Sentence({"walks", "out"});
  Lookup();
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(Word(0)->text, "walks out");
  EXPECT_STREQ(Word(0)->tran, "Vstrike");
  Sentence({"walk", "out"});
  Lookup();
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(Word(0)->text, "walk out");
}

}  // namespace
}  // namespace qxtest
