// Endings, stems, prefixes and the "zu" split.
#include <cstring>
#include <string>
#include <vector>

#include "kernel/utils.h"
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
  // A length beyond the text cuts the ending at the text's end.
  std::strcpy(key, "walks");
  w = in_word{};
  w.len = 5;
  ASSERT_NE(f.MorphAnalys(key, 1000, &w, nullptr), nullptr);
  EXPECT_STREQ(key, "walk");
  // No ending: the whole word is the stem.
  std::strcpy(key, "zorbax");
  w = in_word{};
  EXPECT_EQ(f.MorphAnalys(key, 6, &w, nullptr), key);
  EXPECT_EQ(w.tag, '?');
}

// The suffix records are tried on the key's first n bytes (all of it when
// n is beyond it or negative) as isflex tries an ending: the cut is that of
// the first record isflex finds, also at the edges (a word that is only an
// ending, a length that ends inside the word or is 0).
TEST_F(FinderTest, SuffixCutIsTheFirstThatIsflexFinds) {
  struct Case {
    const char* word;
    short n;
  };
  const Case cases[] = {{"walks", 5}, {"walks", 4}, {"walks", 3},  {"s", 1},    {"'s", 2},
                        {"ally", 4},  {"ly", 1},    {"est", 0},    {"est", -1}, {"boxes", 1000},
                        {"xing", 4},  {"xing", 2},  {"bullet", 6}, {"d", 1},    {"nothing", 7}};
  for (const Case& c : cases) {
    const auto len = static_cast<short>(std::strlen(c.word));
    const short n = c.n < 0 || c.n > len ? len : c.n;
    short want = 0;
    for (const qx::finder::SuffixRecord& r : qx::finder::SuffixTable())
      if ((want = isflex(c.word, n, r.ending)) != 0) break;
    CDeFinder f;
    in_word w{};
    char key[32];
    std::strcpy(key, c.word);
    f.MorphAnalys(key, c.n, &w, nullptr);
    EXPECT_EQ(f.ending_len, want) << c.word << ' ' << c.n;
  }
}

TEST_F(FinderTest, EndingListsAndTheGrammarLetterDecideAStem) {
  CDeFinder f;
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "e", "mak"), 3);
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "", "walk"), 2);
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "er", "walk"), -1);
  EXPECT_EQ(f.WordMorphFlexFound('z', "$x", "", "cat"), -1);  // a model entry
  EXPECT_EQ(f.WordMorphFlexFound('E', "V[]", "", "walke"), 0);
  EXPECT_EQ(f.WordMorphFlexFound('D', "A[]", "x", "quick"), -1);
  // The longest endings match, and a rest longer than every ending matches
  // none.
  EXPECT_EQ(f.WordMorphFlexFound('d', "A[]", "ned", "ope"), 3);
  EXPECT_EQ(f.WordMorphFlexFound('g', "V[]", "ing", "walk"), 3);
  EXPECT_EQ(f.WordMorphFlexFound('d', "A[]", "ened", "op"), -1);
  EXPECT_EQ(f.WordMorphFlexFound('z', "N[]", "ness", "dark"), -1);
  // After the possessive "'s" only the headword equal to the stem is taken
  // ("dog's" is dog, not doge); after "et", whose list is the same, the
  // stem with an ending still is.
  for (const char* word : {"dog's", "dollet"}) {
    in_word w{};
    char key[16];
    std::strcpy(key, word);
    ASSERT_NE(f.MorphAnalys(key, static_cast<short>(std::strlen(key)), &w, nullptr), nullptr) << word;
    EXPECT_EQ(w.tag, 'a') << word;
    EXPECT_EQ(f.WordMorphFlexFound('a', "N[]", "", key), 2) << word;
    EXPECT_EQ(f.WordMorphFlexFound('a', "N[]", "e", key), word[3] == '\'' ? -1 : 3) << word;
  }
  EXPECT_EQ(f.IsSynMorphOk('V', 'g'), 1);
  EXPECT_EQ(f.IsSynMorphOk('N', 'g'), 0);
  EXPECT_EQ(f.IsSynMorphOk('A', 'D'), 0);
  EXPECT_EQ(qx::finder::SuffixTable().size(), 11u);
}

TEST_F(FinderTest, TagCorrectionsAfterAStemMatch) {
  CDeFinder f;
  struct Case {
    const char* word;  // sets the suffix record
    uint8_t dic_letter;
    short accent;
    uint8_t tag;
    uint8_t tense;
    uint8_t person;
    uint8_t number;
    uint8_t mark;
    uint8_t verb_flags;
  };
  const Case cases[] = {
      {"tallest", 'A', 0, 'A', 2, 0, 0, 'a', 0},  // "est": d2
      {"biggest", 'd', 0, 'A', 2, 0, 0, 0, 0},    // no 'a' mark for 'd'
      {"taller", 'E', 0, 'A', 1, 0, 0, 'a', 0},   // "er": a1
      {"cat's", 'N', 0, 'N', 2, 0, 0, 0, 0},      // code 2 with a noun; a possessive is no plural
      {"catet", 'N', 0, 'N', 2, 0, 1, 0, 0},      // code 2 with a noun: "et"
      {"catter", 'N', 0, 'N', 1, 0, 1, 0, 0},     // code 2 too: "er"
      {"basal", 'Z', 0, 'N', 2, 0, 1, 0, 0},     {"wrapped", 'V', 0, 'V', 0, 3, 0, 0, 0},  // 'E'
      {"wrapped", 'h', 0, 'V', 1, 2, 1, 0, 0},   {"wrapped", 'N', 0, 'E', 0, 3, 0, 0, 0},
      {"walking", 'V', 0, 'g', 0, 0, 0, 0, 0},                                           // 'g' keeps its tag
      {"walking", 'N', 0, 'N', 0, 0, 0, 0, 0},   {"walks", 'G', 0, 'A', 0, 0, 0, 0, 0},  // 'z'
      {"walks", 'h', 1, 'V', 1, 3, 0, 0, 2},     {"walks", 'h', 0, 'V', 1, 3, 0, 0, 0},
      {"walks", 'N', 0, 'N', 0, 0, 0, 0, 0},     {"walks", 'V', 0, 'V', 0, 0, 0, 0, 0},
      {"walks", 'Z', 0, 'V', 0, 0, 0, 0, 0},    // ending not empty
      {"quickly", 'A', 0, 'D', 0, 0, 0, 0, 0},  // 'D': no change
  };
  for (const Case& c : cases) {
    in_word w{};
    char key[32];
    std::strcpy(key, c.word);
    w.len = static_cast<int16_t>(std::strlen(key));
    ASSERT_NE(f.MorphAnalys(key, w.len, &w, nullptr), nullptr) << c.word;
    const uint8_t m = w.tag;
    f.found_ending = "n";
    f.SetAccent(c.accent);
    EXPECT_EQ(f.MorphCorr(c.dic_letter, m, &w, key), c.tag) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.tag, c.tag) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.tense, c.tense) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.person, c.person) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.number, c.number) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.mark, c.mark) << c.word << " " << c.dic_letter;
    EXPECT_EQ(w.verb_flags, c.verb_flags) << c.word << " " << c.dic_letter;
  }
  // A plural whose headword is a 'Z' word equal to the stem is a noun.
  in_word w{};
  char key[] = "walks";
  w.len = 5;
  f.MorphAnalys(key, 5, &w, nullptr);
  f.found_ending = "";
  EXPECT_EQ(f.MorphCorr('Z', 'z', &w, key), 'N');

  // After a direct match, only a word with accent conversions is corrected.
  in_word n{};
  n.tag = 'Z';
  f.MorphCorr1('Z', 0, &n);
  EXPECT_EQ(n.tag, 'Z');
  f.MorphCorr1('Z', 1, &n);
  EXPECT_EQ(n.tag, 'N');
  for (uint8_t l : {'h', 'V', 'v', 'U', 'X', 'Y'}) {
    in_word v{};
    v.tag = l;
    f.MorphCorr1(l, 2, &v);
    EXPECT_EQ(v.verb_flags, 2) << l;
    EXPECT_EQ(v.tag, l) << l;
  }

  // Inside a combination.
  in_word p{};
  EXPECT_EQ(f.WcMorphCorr('n', &p, 'V', 0), 'N');
  EXPECT_EQ(p.number, 1);
  EXPECT_EQ(f.WcMorphCorr('V', &p, 'g', 0), 'g');
  EXPECT_EQ(f.WcMorphCorr('V', &p, 'E', 0), 'E');
  for (uint8_t l2 : {'V', 'X', 'z'}) EXPECT_EQ(f.WcMorphCorr('V', &p, l2, 0), 'V') << l2;
  EXPECT_EQ(f.WcMorphCorr('D', &p, 'g', 0), 'D');
}

TEST_F(FinderTest, GrammarLettersThatAgreeWithAStrippedEnding) {
  CDeFinder f;
  struct Row {
    uint8_t stripped;
    const char* letters;  // the dictionary letters that agree
  };
  const Row rows[] = {{'a', "AdIEeG"}, {'d', "AdIEeG"}, {'g', "VzZe"}, {'z', "AdGNEeIhVZ"},
                      {'E', "VZeh"},   {'D', ""},       {'?', ""}};
  const char all[] = "ABCDEGHINOPRSTUVXYZabdeghnvyz#:";
  for (const Row& r : rows) {
    for (const char* c = all; *c != '\0'; ++c) {
      const auto d = static_cast<uint8_t>(*c);
      EXPECT_EQ(f.IsSynMorphOk(d, r.stripped), std::strchr(r.letters, *c) != nullptr ? 1 : 0)
          << r.stripped << " " << *c;
    }
  }
  // Nouns agree with 'a' and 'd' only through a suffix record of code 2.
  in_word w{};
  char key[] = "cat's";
  w.len = 5;
  f.MorphAnalys(key, 5, &w, nullptr);
  EXPECT_EQ(f.IsSynMorphOk('N', 'a'), 1);
  EXPECT_EQ(f.IsSynMorphOk('Z', 'a'), 1);
  char key2[] = "fastest";
  w = in_word{};
  w.len = 7;
  f.MorphAnalys(key2, 7, &w, nullptr);
  EXPECT_EQ(f.IsSynMorphOk('N', 'd'), 0);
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
  Open({"cafe*N[]Ncafe\nresume*V[]Vresume|^N[]Nresume\nsoiree*V[]Vsoiree|x|^N[]Nsoiree\n"});
  Sentence({"caf\202", "resum\202", "resume", "soir\202e", "soiree"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');
  EXPECT_EQ(Word(0)->subcode, '^');  // no accent variant in the article
  // With accents the variant after "|^" is the article; without, it is cut.
  EXPECT_EQ(Word(1)->tag, 'N');
  EXPECT_STREQ(Word(1)->tran, "Nresume");
  EXPECT_EQ(Word(1)->subcode, 0);
  EXPECT_EQ(Word(2)->tag, 'V');
  EXPECT_STREQ(Word(2)->tran, "Vresume");
  // A bar that does not open the variant stays in the text before it.
  EXPECT_EQ(Word(3)->tag, 'N');
  EXPECT_STREQ(Word(3)->tran, "Nsoiree");
  EXPECT_EQ(Word(4)->tag, 'V');
  EXPECT_STREQ(Word(4)->tran, "Vsoiree|x");
}

TEST_F(FinderTest, ArticleWhoseGrammarPartStartsWithDollarTakesNoEnding) {
  Open({"cat*N$[]Ncat\ndog*N[]Ndog\n"});
  Sentence({"cats", "dogs", "cat"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'z');  // not found through its ending
  EXPECT_EQ(Word(0)->status, 1);
  EXPECT_STREQ(Word(0)->tran, "");
  EXPECT_EQ(Word(1)->tag, 'N');
  EXPECT_STREQ(Word(1)->tran, "Ndog");
  EXPECT_EQ(Word(2)->tag, 'N');  // the word itself is found
  EXPECT_STREQ(Word(2)->tran, "Ncat");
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

// A finder that asks the dictionary for every stem and checks every article
// it walks in full, and one that may answer a stem from the word's own
// searches and shows whether it would.
class AskingFinder : public CDeFinder {
 public:
  int LongestStemRest(uint8_t) override { return -1; }
};
class AnsweringFinder : public CDeFinder {
 public:
  using CFinder::StemHasNoArticleOfItsOwn;
};

std::string Record(const in_word* w) {
  return std::string(w->text) + "|" + (w->text2 != nullptr ? w->text2 : "") + "|" +
         (w->tran != nullptr ? w->tran : "") + "|" + std::to_string(w->tag) + "," +
         std::to_string(w->prev_tag) + "," + std::to_string(w->egram_code) + "," + std::to_string(w->number) +
         "," + std::to_string(w->person) + "," + std::to_string(w->tense) + "," + std::to_string(w->status) +
         "," + std::to_string(w->mark) + "," + std::to_string(w->verb_flags);
}

class StemShortcutTest : public FinderTest {
 protected:
  // Each sentence looked up by the finder under test and by one that asks
  // and checks everything gives the same records.
  void ExpectAsAsking(const std::vector<std::vector<std::string>>& sentences) {
    AskingFinder asking;
    ASSERT_EQ(asking.OpenFinder(&engine_), 1);
    for (const auto& tokens : sentences) {
      std::vector<std::string> records[2];
      CDeFinder* finders[2] = {&answering_, &asking};
      for (int i = 0; i < 2; ++i) {
        Sentence(tokens);
        finders[i]->FindWords(0, nullptr);
        for (in_word* w : Words()) records[i].push_back(Record(w));
      }
      EXPECT_EQ(records[0], records[1]) << tokens[0];
    }
  }

  AnsweringFinder answering_;
};

// A word without an ending is its own stem, and only a headword whose first
// word is the word itself is taken for it. When the word's exact search and
// the search of the word and a blank both missed, no such headword is there
// and the stem is not searched: the records are those of a finder that
// searches every stem, and every stem answered so has no line that begins
// with it and a blank or '*'.
TEST_F(StemShortcutTest, StemAnsweredFromTheWordsSearchesIsOneThatFindsNothing) {
  Open(
      {"cranberry*N[]Ncranberry\n"
       "crane*N[]Ncrane\n"
       "crank up*V[]Vcrank\n"
       "spam*N[]Nspam\n"
       "tom cat*N[]Ntomcat\n"
       "tomato*N[]Ntomato\n"
       "tomb*N[]Ntomb\n"});
  ASSERT_EQ(answering_.OpenFinder(&engine_), 1);
  ExpectAsAsking({{"cran", "tom", "zorbax"},
                  {"tom", "cat", "crank", "up"},
                  {"crank", "down", "tomb", "spamx"},
                  {"Cran", "cranb", "cranberry"}});

  struct Case {
    const char* word;
    bool answered;
  };
  // "tom" and "crank" begin a headword of several words; "tomb" is found
  // itself; "cran" and "cranb" only begin longer headwords.
  const Case cases[] = {{"cran", true}, {"cranb", true},  {"zorbax", true}, {"spamx", true},
                        {"tom", false}, {"crank", false}, {"tomb", false}};
  QUE_HEAD* list = &engine_.dic_system->kind_c;
  for (const Case& c : cases) {
    Sentence({c.word});
    answering_.FindWords(0, nullptr);
    EXPECT_EQ(answering_.StemHasNoArticleOfItsOwn(c.word, std::strlen(c.word)), c.answered) << c.word;
    if (!c.answered) continue;
    const std::string key = c.word;
    EXPECT_EQ(dic_find(engine_.dic_system, list, key.c_str(), 0), nullptr) << key;
    EXPECT_EQ(dic_find(engine_.dic_system, list, (key + " ").c_str(), 1), nullptr) << key;
  }
}

// The stem search reads an article whose first word runs past the stem and
// the longest ending only as far as its first '*': first words of every
// length around that bound, with and without a blank, give the records of
// a full check of each article.
TEST_F(StemShortcutTest, LongFirstWordsAreRefusedAsAFullCheckRefusesThem) {
  Open(
      {"be*V[]Vbe\n"
       "be off*V[]Vgo\n"
       "beat*V[]Vbeat\n"
       "bedroom*N[]Nbedroom\n"
       "bee*N[]Nbee\n"
       "bet*V[]Vbet\n"
       "beta*N[]Nbeta\n"
       "betray*V[]Vbetray\n"
       "betrayal*N[]Nbetrayal\n"
       "betrayer pal*N[]Ntraitor\n"
       "better*A[]Abetter\n"
       "bettern*A[]Abettern\n"
       "betting*N[]Nbetting\n"
       "bettor*N[]Nbettor\n"
       "bettorsxx y*N[]Nbettors\n"});
  ASSERT_EQ(answering_.OpenFinder(&engine_), 1);
  ExpectAsAsking({{"bed", "bets", "betters", "beds", "bee", "betas"},
                  {"betted", "bettest", "betrayals", "betrayers", "pal", "bettors"},
                  {"bettored", "bettorsxxing", "bettering", "betrays", "beoffs"}});
}

}  // namespace
}  // namespace qxtest
