// Looking words up: exact hits, references, combination-only entries, base
// forms, short and dotted words, words that are never looked up, splits.
#include <cstring>
#include <string>

#include "tests/translation/finder_fixture.h"

namespace qxtest {
namespace {

// Each line is a headword, '*', a tag letter, a bracketed grammar code and a translation. A line
// of the form "*=" names another headword instead of giving an article.
constexpr char kLexicon[] =
    "blue*A[]Ablue\n"
    "cat*N[M]Ncat\n"
    "green*A[]Agreen\n"
    "kitty*=cat\n"
    "known*A[]Aknown\n"
    "or*C[]Cor\n"
    "and*C[]Cand\n"
    "ox*N[]Nox\n"
    "well*D[]Dwell\n";

// The capitalised "Cat" finds the lowercase headword, which text2 keeps. Status 3 marks a word
// given a translation.
TEST_F(FinderTest, ExactHitTakesTagGrammarAndTranslation) {
  Open({kLexicon});
  Sentence({"Cat"});
  Lookup();
  in_word* w = Word(0);
  EXPECT_EQ(w->tag, 'N');
  EXPECT_EQ(w->prev_tag, 'N');
  EXPECT_EQ(w->status, 3);
  EXPECT_STREQ(w->tran, "Ncat");
  ASSERT_NE(w->text2, nullptr);
  EXPECT_STREQ(w->text2, "cat");
  EXPECT_NE(w->egram.w[1] & 1u, 0u);  // 'M' of the code
  EXPECT_EQ(w->gender, 1);
  EXPECT_EQ(w->person, 3);
  EXPECT_NE(finder_.GetCurrentDicHandler(), nullptr);
}

// The reference replaces the word's text and length with the target before the target's article is
// taken.
TEST_F(FinderTest, ReferenceEntryChangesTheWordsText) {
  Open({kLexicon});
  Sentence({"kitty"});
  Lookup();
  in_word* w = Word(0);
  EXPECT_STREQ(w->text, "cat");
  EXPECT_EQ(w->len, 3);
  EXPECT_EQ(w->tag, 'N');
  EXPECT_STREQ(w->tran, "Ncat");
}

// The references point back and forth, so the lookup must stop without a hit. Which of the two
// texts the word is left with is not fixed by the test.
TEST_F(FinderTest, ReferenceChainThatLoopsEndsAsAWordNotFound) {
  Open({"ping*=pong\npong*=ping\n"});
  Sentence({"ping"});
  Lookup();
  in_word* w = Word(0);
  EXPECT_EQ(finder_.GetCurrentDicHandler(), nullptr);
  EXPECT_NE(w->status, 3);
  EXPECT_TRUE(std::string(w->text) == "ping" || std::string(w->text) == "pong");
}

// A 200-letter target must still leave a terminated text field. A 254-letter translation fills
// tran_buf to its size minus one.
TEST_F(FinderTest, LongReferenceTargetIsCutAtTheWordsFields) {
  const std::string target(200, 'q');
  const std::string tran(254, 't');
  Open({"longref*=" + target + "\nlongtran*N[]" + tran + "\n"});
  Sentence({"longref", "longtran"});
  Lookup();
  EXPECT_LE(std::strlen(Word(0)->text), sizeof(in_word::text) - 1);
  EXPECT_EQ(std::strlen(Word(1)->tran), sizeof(in_word::tran_buf) - 1);
}

// Dictionaries are searched in order, so "cat" takes "Nfirst" and never "Vsecond". The first
// dictionary's "bank*:" entry hands "bank" on to the second.
TEST_F(FinderTest, FirstDictionaryWinsAndColonEntryDefersToTheNext) {
  Open({"bank*:\ncat*N[]Nfirst\n", "bank*N[]Nbank\ncat*V[]Vsecond\n"});
  Sentence({"cat", "bank"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');
  EXPECT_STREQ(Word(0)->tran, "Nfirst");
  EXPECT_EQ(Word(1)->tag, 'N');
  EXPECT_STREQ(Word(1)->tran, "Nbank");
}

// When every dictionary holds only a colon entry, the word is left as a '#' token.
TEST_F(FinderTest, WordWithOnlyColonEntriesEndsAsAToken) {
  Open({"qq*:\n", "qq*:\n"});
  Sentence({"qq"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, '#');
}

// The 'n' article holds the base form between backslashes. That base is looked up, and its article
// supplies the tag, the translation and status 3.
TEST_F(FinderTest, SourceFieldGivesTheBaseFormAndItsArticle) {
  Open({"geese*n[]\\goose\\\ngoose*N[]Ngoose\n"});
  Sentence({"geese"});
  Lookup();
  in_word* w = Word(0);
  ASSERT_NE(w->text2, nullptr);
  EXPECT_STREQ(w->text2, "goose");
  EXPECT_EQ(w->tag, 'N');
  EXPECT_STREQ(w->tran, "Ngoose");
  EXPECT_EQ(w->status, 3);
}

TEST_F(FinderTest, AnSFormOfANounVerbKeepsItsLetterWhateverItsBase) {
  // The base's letter becomes the previous tag, but an -s form that is a
  // plural and a third person keeps its 'z', by which a verb reading later
  // drops the plural: also when its base is the noun of another word.
  Open(
      {"life*N[]Nlife\nlives*z[]Nlife/Vlive\\life\\\nsleep*Z[]Vsleep/Nsleep\n"
       "sleeps*z[]Vsleep/Nsleep\\sleep\\\n"});
  // Both words carry the 'z' letter: the tag becomes 'Z' and number 1, whether the base is a noun
  // or the word's own verb.
  Sentence({"lives", "sleeps"});
  Lookup();
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(Word(i)->text);
    EXPECT_EQ(Word(i)->tag, 'Z');
    EXPECT_EQ(Word(i)->prev_tag, 'z');
    EXPECT_EQ(Word(i)->number, 1);
  }
}

// Two-letter "ox" is a dictionary hit. "qz" is short and unknown, while "e.g" and "etc." hold
// dots, so all three end as '#' tokens with person 3.
TEST_F(FinderTest, ShortAndDottedWordsBecomeTokens) {
  Open({kLexicon});
  Sentence({"ox", "qz", "e.g", "etc."});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');  // found before the short-word rule
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(Word(i)->tag, '#') << Word(i)->text;
    EXPECT_EQ(Word(i)->person, 3);
  }
}

// An unknown capitalised word is taken as a noun. An unknown word whose first two letters are
// equal becomes a token.
TEST_F(FinderTest, CapitalisedUnknownWordIsANameAndDoubledLettersAToken) {
  Open({kLexicon});
  Sentence({"Zorbax", "zzap"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');
  EXPECT_EQ(Word(0)->prev_tag, 'N');
  EXPECT_EQ(Word(1)->tag, '#');
}

// 39 letters is the longest text still looked up, which is why text2 is set for it. Records tagged
// '#' or 'H' beforehand keep their tags, and a word opening with an apostrophe is never searched.
TEST_F(FinderTest, WordsThatAreNeverLookedUp) {
  Open({kLexicon});
  const std::string w39(39, 'k');
  const std::string w40(40, 'k');
  Sentence({w39, w40, "cat", "1cat", "'cat"});
  in_word* num = Word(3);
  num->tag = 'H';  // a number from the tokenizer
  Word(2)->tag = '#';
  Lookup();
  EXPECT_NE(Word(0)->text2, nullptr);  // 39 letters: looked up
  EXPECT_EQ(Word(1)->text2, nullptr);  // 40 letters: never
  EXPECT_EQ(Word(1)->tag, '?');
  EXPECT_EQ(Word(2)->tag, '#');  // not '?' and no status 1
  EXPECT_EQ(Word(2)->text2, nullptr);
  EXPECT_EQ(Word(3)->tag, 'H');
  EXPECT_EQ(Word(4)->text2, nullptr);  // no letter or digit first
  EXPECT_EQ(Word(4)->tag, '?');
}

// Ids are one byte, and the opening delimiter is 0, so word i gets (i+1) mod 256. For example,
// words[255] gets 256 mod 256 = 0, and words[299] gets 300 mod 256 = 44.
TEST_F(FinderTest, WordLoopNumbersEveryRecordModulo256) {
  Open({kLexicon});
  std::vector<std::string> tokens(300, "x!");
  Sentence(tokens);
  Lookup();
  auto words = Words();
  EXPECT_EQ(words[254]->que.id, 255);  // the opening delimiter is record 0
  EXPECT_EQ(words[255]->que.id, 0);    // the 257th record
  EXPECT_EQ(words[299]->que.id, 44);
}

// Each separator becomes a record of its own of kind 'D', with mark '/' for one hyphen or a slash
// and '!' for "--". Positions count characters: "blue" fills 0 to 3, "-" is at 4 and "green"
// starts at 5. The last record must still end the queue with spacing '*'.
TEST_F(FinderTest, HyphenAndSlashWordsAreSplit) {
  Open({kLexicon});
  Sentence({"blue-green", "well--known", "and/or"});
  Lookup();
  auto words = Words();
  ASSERT_EQ(words.size(), 9u);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"blue", "-", "green", "well", "--", "known", "and", "/", "or"}));
  EXPECT_EQ(words[0]->tag, 'A');
  EXPECT_EQ(words[1]->kind, 'D');
  EXPECT_EQ(words[1]->mark, '/');
  EXPECT_EQ(words[1]->pos, 4);
  EXPECT_EQ(words[2]->tag, 'A');
  EXPECT_EQ(words[2]->pos, 5);
  EXPECT_EQ(words[0]->len, 4);
  EXPECT_EQ(words[4]->mark, '!');
  EXPECT_EQ(words[4]->len, 2);
  EXPECT_EQ(words[5]->pos, words[4]->pos + 2);
  EXPECT_EQ(words[5]->tag, 'A');
  EXPECT_EQ(words[6]->mark, '/');
  EXPECT_EQ(words[7]->mark, '/');
  EXPECT_EQ(words[8]->tag, 'C');
  EXPECT_EQ(engine_.word_queue.tail->next, nullptr);
  EXPECT_EQ(wrd_from_que(engine_.word_queue.tail)->spacing, '*');
}

// Each part of a split word counts the capitals typed in it, as the
// tokenizer counts them for a word of its own; the generator gives a noun
// whose lookup lowered its first letter the capital back from that count.
TEST_F(FinderTest, SplitPartsKeepTheCapitalsTypedInThem) {
  Open({kLexicon});
  Sentence({"BLUE-Green", "and/OR", "cat/Ox"});
  // Every token first gets the count 4. After the split, each part holds its own capitals: BLUE 4,
  // Green 1, and 0, OR 2, cat 0, Ox 1. kParts skips the separator records.
  for (in_word* w : Words()) w->que.did = 4;  // the whole token's count
  Lookup();
  auto words = Words();
  ASSERT_EQ(words.size(), 9u);
  const int kCounts[] = {4, 1, 0, 2, 0, 1};
  const int kParts[] = {0, 2, 3, 5, 6, 8};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(words[kParts[i]]->text);
    EXPECT_EQ(words[kParts[i]]->que.did, kCounts[i]);
  }
}

// Both loops return 1 and tag the word on the other queue, yet afterwards the finder's queue
// pointer must again be the engine's word queue.
TEST_F(FinderTest, WordLoopOnAnotherQueueLeavesTheEnginesQueueBound) {
  Open({kLexicon});
  QUE_HEAD other;
  initque(&other);
  in_word* cat = enque_word(&other, '?', "cat");
  cat->pos = 0;
  in_word* end = enque_dlm(&other, '.', '*');
  end->pos = 3;
  EXPECT_EQ(finder_.FindWords(0, &other), 1);
  EXPECT_EQ(finder_.FindWordsw(0, &other), 1);
  EXPECT_EQ(cat->tag, 'N');
  EXPECT_EQ(finder_.queue, &engine_.word_queue);
  clrtrans(&other);
}

// With the setting on, the tag is still taken, but no translation is copied and the status stays
// 0.
TEST_F(FinderTest, ArticleTextOffTakesNoTranslation) {
  Open({kLexicon});
  settings_->article_text_off = 1;
  Sentence({"cat"});
  Lookup();
  EXPECT_EQ(Word(0)->tag, 'N');
  EXPECT_STREQ(Word(0)->tran, "");
  EXPECT_EQ(Word(0)->status, 0);
}

// The text after '=' is copied as the translation, and mark '=' records that.
TEST_F(FinderTest, NoTranslateEntryCopiesItsText) {
  Open({"zeta*N=Zeta\n"});
  Sentence({"zeta"});
  Lookup();
  EXPECT_STREQ(Word(0)->tran, "Zeta");
  EXPECT_EQ(Word(0)->mark, '=');
  EXPECT_EQ(Word(0)->status, 0);  // transliteration is off
}

// An empty grammar text leaves each letter to its defaults, listed per case below, and syntax[0]
// always repeats the resulting tag.
TEST(FinderGrammar, LetterDefaultsOfAnArticleWithoutCode) {
  CDeFinder f;
  struct Case {
    uint8_t letter;
    uint8_t tag;
    uint8_t case_bits;
    uint8_t tense;
    uint8_t person;
    uint8_t number;
    uint8_t egram_code;
  };
  const Case cases[] = {
      {'h', 'V', 8, 1, 0, 0, 'V'}, {'F', 'E', 8, 1, 0, 0, 'V'}, {'G', 'G', 8, 0, 0, 0, 'V'},
      {'z', 'Z', 8, 0, 3, 1, 'V'}, {'v', 'V', 8, 0, 3, 0, 'V'}, {'n', 'N', 0, 0, 0, 1, 0},
      {'U', 'U', 8, 0, 3, 0, 0},   {'Y', 'Y', 8, 0, 0, 0, 0},   {'y', 'y', 2, 0, 0, 0, 0},
      {'S', 'S', 0, 0, 3, 0, 0},   {0xEA, 0xEA, 8, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    in_word w{};
    w.tran = w.tran_buf;
    w.tag = w.prev_tag = c.letter;
    char p[] = "";
    f.GetGram(p, &w, c.letter, 0);
    EXPECT_EQ(w.tag, c.tag) << c.letter;
    EXPECT_EQ(w.syntax[0], static_cast<char>(c.tag)) << c.letter;
    EXPECT_EQ(w.case_bits, c.case_bits) << c.letter;
    EXPECT_EQ(w.tense, c.tense) << c.letter;
    EXPECT_EQ(w.person, c.person) << c.letter;
    EXPECT_EQ(w.number, c.number) << c.letter;
    EXPECT_EQ(w.egram_code, c.egram_code) << c.letter;
    EXPECT_EQ(w.status, 0) << c.letter;  // no translation text: not translated
  }
  in_word f_word{};
  f_word.tran = f_word.tran_buf;
  char fp[] = "";
  // Beyond the table's defaults, 'F' also sets subcode 'n'.
  f.GetGram(fp, &f_word, 'F', 0);
  EXPECT_EQ(f_word.subcode, 'n');

  in_word a{};
  a.tran = a.tran_buf;
  char ap[] = " lovely";
  // The blank before the text is skipped: an 'a' article with text gets mark 'a' and status 3.
  f.GetGram(ap, &a, 'a', 0);
  EXPECT_EQ(a.mark, 'a');
  EXPECT_STREQ(a.tran, "lovely");
  EXPECT_EQ(a.status, 3);

  in_word hash{};
  hash.tran = hash.tran_buf;
  char hp[] = "#token";
  f.GetGram(hp, &hash, '#', 0);
  EXPECT_EQ(hash.person, 3);
  EXPECT_EQ(hash.tag, '#');
  EXPECT_EQ(hash.status, 0);  // a token is never given the translated status
}

}  // namespace
}  // namespace qxtest
