// Word combinations, key words, marks, word models and the model loop.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/translation/finder_fixture.h"

namespace qxtest {
namespace {

constexpr char kLexicon[] =
    "cat*N[]Ncat\n"
    "cat food*N[]Ncatfood\n"
    "cat food bowl*N[]Nbowl\n"
    "dish*N[]Ndish\n"
    "go*V[]Vgo\n"
    "go on ahead*WV[]proceed\n"
    "food*N[]Nfood\n"
    "it*R[]Rit\n"
    "off*D[]Doff\n"
    "put ~ away*WV[]stow~D[]aside\n"
    "take*V[]Vtake\n"
    "take ~ off*V[]Vremove\n"
    "turn*V[]Vturn\n"
    "turn up*WV[]arrive D[]here C[]now/ly;soon\\turn_up\n";

// Takes the closing delimiter off a sentence queue, as a caller of the
// exported word loop may hand in a queue without one.
void DropClosingDelimiter(QUE_HEAD* queue) {
  in_word* closing = wrd_from_que(queue->tail);
  for (QUE* q = queue->head; q != nullptr; q = q->next) {
    if (q->next == &closing->que) {
      q->next = nullptr;
      queue->tail = q;
      break;
    }
  }
  free_wrd(closing);
  std::free(closing);
}

TEST_F(FinderTest, LongestCombinationWins) {
  Open({kLexicon});
  Sentence({"cat", "food", "bowl"});
  Lookup();
  ASSERT_EQ(Words().size(), 1u);
  in_word* w = Word(0);
  EXPECT_STREQ(w->text, "cat food bowl");
  EXPECT_EQ(w->len, 13);
  EXPECT_EQ(w->tag, 'N');
  EXPECT_EQ(w->mark, 'w');
  EXPECT_STREQ(w->tran, "Nbowl");

  Sentence({"cat", "food", "dish"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"cat food", "dish"}));
  EXPECT_STREQ(Word(0)->tran, "Ncatfood");
  EXPECT_STREQ(Word(1)->tran, "Ndish");
}

TEST_F(FinderTest, AGroupTakesItsNumberFromItsOwnArticle) {
  // Not from the end of its first word ("tennis", "gas") nor from the
  // first word's code ("fifty" is plural).
  Open(
      {"tennis*N[]Ntennis\n"
       "tennis court*N[]Ntennis court\n"
       "tennis courts*n[]Ntennis court\n"
       "gas*N[]Ngas\n"
       "gas station*N[]Ngas station\n"
       "gas stations*n[]Ngas station\n"
       "fifty*I[P]Ififty\n"
       "fifty percent*N[]Nfifty percent\n"
       "wait*V[]Vwait\n"});
  const struct {
    std::vector<std::string> words;
    uint8_t number;
  } kCases[] = {
      {{"tennis", "courts", "wait"}, 1}, {{"tennis", "court", "wait"}, 0},  {{"gas", "stations", "wait"}, 1},
      {{"gas", "station", "wait"}, 0},   {{"fifty", "percent", "wait"}, 0},
  };
  for (const auto& c : kCases) {
    Sentence(c.words);
    Lookup();
    ASSERT_EQ(Words().size(), 2u) << c.words[0];
    EXPECT_EQ(Word(0)->number, c.number) << Word(0)->text;
  }
}

// A first word typed with an ending is found under its stem; a group that
// begins with the stem then has the number of the word as typed ("ices
// cream" is plural), not that of its article. The same group typed with the
// first word in its base form keeps its article's number.
TEST_F(FinderTest, AGroupFoundUnderTheStemOfAnInflectedWordTakesThatWordsNumber) {
  Open({"ice*N[]led\nice cream*N[]morozhenoe\ncream*N[]slivki\nwait*V[]Vwait\n"});
  const struct {
    std::vector<std::string> words;
    const char* text;
    uint8_t number;
  } kCases[] = {
      {{"ices", "cream", "wait"}, "ices cream", 1},
      {{"Ices", "cream", "wait"}, "ices cream", 1},
      {{"ice", "cream", "wait"}, "ice cream", 0},
  };
  for (const auto& c : kCases) {
    Sentence(c.words);
    Lookup();
    ASSERT_EQ(Words().size(), 2u) << c.words[0];
    EXPECT_STREQ(Word(0)->text, c.text);
    EXPECT_EQ(Word(0)->tag, 'N') << c.text;
    EXPECT_EQ(Word(0)->number, c.number) << c.text;
  }
}

// A first word that is no word of its own opens its combinations through a
// combination-only entry; without a match it is a word that no dictionary
// holds, tagged as such and not with the entry's ':'.
TEST_F(FinderTest, CombinationOnlyEntryOpensItsCombinationsAndLeavesNoTag) {
  Open(
      {"facto*D[]Dfacto\nipso*:\nipso facto*D[]Dipso facto\\ipso facto\\\nllano*:\n"
       "llano estacado*N[]Nllano estacado\n"});
  Sentence({"ipso", "facto"});
  Lookup();
  ASSERT_EQ(Texts(), (std::vector<std::string>{"ipso facto"}));
  EXPECT_EQ(Word(0)->tag, 'D');
  EXPECT_STREQ(Word(0)->text2, "ipso facto");

  for (const char* first : {"ipso", "llano"}) {
    Sentence({first, "grande"});
    Lookup();
    ASSERT_EQ(Words().size(), 2u) << first;
    EXPECT_EQ(Word(0)->tag, '?') << first;
    EXPECT_EQ(Word(0)->prev_tag, '?') << first;
    EXPECT_EQ(Word(0)->status, 0) << first;
  }
}

// Under a word that opens many combinations the walk reads only the
// articles whose next word is the sentence's next word, from its first
// occurrence on: the match is the same at the first occurrence and at later
// ones, and only the articles read leave marks for the model loop.
TEST_F(FinderTest, ManyCombinationsUnderOneWordReadOnlyThoseOfTheNextWord) {
  // The articles in the order of the shipped lexicon: a headword, then
  // those that begin with it and a blank, in byte order.
  std::vector<std::string> lines = {"ice cream*N[]Nice cream", "ice cream cone*N[]Ncone",
                                    "ice creamery*N[]Nshop", "ice ~ lolly*N[]Nlolly"};
  for (char c = 'a'; c <= 'z'; ++c) lines.push_back(std::string("ice ") + c + "ake*N[]Nx");
  std::sort(lines.begin(), lines.end());
  std::string lexicon = "cream*N[]Ncream\nice*N[]Nice\n";
  for (const std::string& line : lines) lexicon += line + "\n";
  lexicon += "lolly*N[]Nlolly\n";
  Open({lexicon});
  for (int round = 0; round < 2; ++round) {
    Sentence({"ice", "Cream", "cone"});
    Lookup();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ice Cream cone"})) << round;
    Sentence({"ice", "cream", "bar"});
    Lookup();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ice cream", "bar"})) << round;
    EXPECT_STREQ(Word(0)->tran, "Nice cream") << round;
    Sentence({"ice", "red", "lolly"});
    Lookup();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"ice lolly"})) << round;
  }
  // A word the combinations do not go on with: only the article with the
  // free word is read, and it alone leaves a mark.
  Sentence({"ice", "cream", "cold"});
  Lookup();
  Sentence({"ice", "cold"});
  Lookup();
  int marks = 0;
  for (QUE* q = Word(0)->marks.head; q != nullptr; q = q->next) ++marks;
  EXPECT_EQ(marks, 1);
}

// What a word's first combination search found (nothing after it, one
// word after it, many, and the words after those) decides its later
// searches: each later sentence gets what a first search would give it. A dictionary loaded in the place
// of another is searched afresh, though it may lie where the other lay.
TEST_F(FinderTest, LaterSearchesOfAWordMatchAsItsFirst) {
  std::string lexicon = "cold*A[]Acold\ncream*N[]Ncream\n" + std::string(kLexicon) + "ice*N[]Nice\n";
  for (char c = 'a'; c <= 'z'; ++c) lexicon += std::string("ice ") + c + "ake*N[]Nx\n";
  lexicon += "ice berg lettuce*N[]Nlettuce\nice cream*N[]Nice cream\nlettuce*N[]Nlettuce\n";
  Open({lexicon});
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> want;
  } cases[] = {
      {{"dish", "food"}, {"dish", "food"}},
      {{"cat", "food"}, {"cat food"}},
      {{"cat", "dish"}, {"cat", "dish"}},
      {{"ice", "cold"}, {"ice", "cold"}},
      {{"ice", "cream"}, {"ice cream"}},
      {{"ice", "Cream"}, {"ice Cream"}},
      {{"ice", "bake", "dish"}, {"ice bake", "dish"}},
      {{"ice", "berg", "lettuce"}, {"ice berg lettuce"}},
      {{"ice", "berg", "dish"}, {"ice", "berg", "dish"}},
  };
  for (int round = 0; round < 3; ++round) {
    // Before the last round the finder is closed and opened again on the
    // same dictionaries: it has forgotten what it learnt of their runs.
    if (round == 2) {
      finder_.CloseFinder();
      ASSERT_EQ(finder_.OpenFinder(&engine_), 1);
    }
    for (const Case& c : cases) {
      Sentence(c.words);
      Lookup();
      EXPECT_EQ(Texts(), c.want) << c.words[0] << " " << c.words[1] << ", round " << round;
    }
  }
  // The dictionary is replaced by one whose "dish" opens a combination.
  const std::string other = dir_ / "other.dic";
  ASSERT_TRUE(WriteFile(dir_ / "other.txt", "dish*N[]Ndish\ndish food*N[]Nmeal\nfood*N[]Nfood\n"));
  qxdict::DictOptions options;
  options.kind = "C";
  options.language = "EN";
  std::string error;
  ASSERT_EQ(qxdict::CompileFile(dir_ / "other.txt", other, options, &error), 0) << error;
  ASSERT_EQ(dic_unload(engine_.dic_system, (dir_ / "d0.dic").c_str(), 0), nullptr);
  ASSERT_NE(dic_load(engine_.dic_system, 1, other.c_str(), 0), nullptr);
  Sentence({"dish", "food"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"dish food"}));
}

TEST_F(FinderTest, LastWordBeforeTheEndOpensNoCombination) {
  Open({kLexicon});
  Sentence({"cat"});
  Lookup();
  EXPECT_STREQ(Word(0)->tran, "Ncat");
  EXPECT_EQ(Word(0)->marks.head, nullptr);
}

TEST_F(FinderTest, CombinationFromAStem) {
  Open({kLexicon});
  Sentence({"cats", "food"});
  Lookup();
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(Word(0)->text, "cats food");
  EXPECT_STREQ(Word(0)->tran, "Ncatfood");
}

TEST_F(FinderTest, OneUnitCombinationDropsItsKeyWord) {
  Open({kLexicon});
  Sentence({"take", "it", "off"});
  Lookup();
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(Word(0)->text, "take off");
  EXPECT_STREQ(Word(0)->tran, "Vremove");
  EXPECT_EQ(Word(0)->tag, 'V');
}

TEST_F(FinderTest, WordByWordCombinationPlacesItsKeyWord) {
  Open({kLexicon});
  Sentence({"put", "it", "away"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"put", "it", "away"}));
  in_word* put = Word(0);
  in_word* it = Word(1);
  in_word* away = Word(2);
  EXPECT_EQ(put->tag, 'V');
  EXPECT_STREQ(put->tran, "stow");
  EXPECT_EQ(put->mark, 'w');
  EXPECT_EQ(it->mark, 'W');
  EXPECT_EQ(it->tag, 'R');  // the word loop went on with the key word
  EXPECT_EQ(away->tag, 'D');
  EXPECT_STREQ(away->tran, "aside");
  EXPECT_EQ(away->status, 3);
}

TEST_F(FinderTest, WordByWordCombinationCreatesWordsForExtraPartsAndReadsItsTails) {
  Open({kLexicon});
  Sentence({"turn", "up", "cat"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"turn", "up", "", "cat"}));
  in_word* turn = Word(0);
  in_word* up = Word(1);
  in_word* extra = Word(2);
  EXPECT_STREQ(turn->tran, "arrively");  // '/' adds to the first word
  EXPECT_EQ(up->tag, 'D');
  EXPECT_STREQ(extra->tran, "now;soon");  // ';' adds a meaning to the last
  EXPECT_EQ(extra->tag, 'C');
  EXPECT_EQ(extra->mark, 'w');
  EXPECT_EQ(extra->status, 3);
  ASSERT_NE(turn->text2, nullptr);
  EXPECT_STREQ(turn->text2, "turn_up");
  EXPECT_STREQ(Word(3)->tran, "Ncat");
}

TEST_F(FinderTest, WordByWordCombinationWithFewerPartsMergesTheRestIntoTheFirstWord) {
  Open({kLexicon});
  Sentence({"go", "on", "ahead", "cat"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"go on ahead", "cat"}));
  in_word* go = Word(0);
  EXPECT_EQ(go->len, 11);
  EXPECT_EQ(go->tag, 'V');
  EXPECT_STREQ(go->tran, "proceed");
  EXPECT_STREQ(Word(1)->tran, "Ncat");
}

TEST_F(FinderTest, MarkIsMatchedLaterAgainstABaseForm) {
  Open({kLexicon});
  Sentence({"cat", "foods"});
  finder_.FindWords(0, nullptr);
  ASSERT_EQ(Words().size(), 2u);
  ASSERT_NE(Word(0)->marks.head, nullptr);  // "cat food" did not match "foods"
  finder_.FindWordsw(0, nullptr);
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(Word(0)->text, "cat foods");
  EXPECT_STREQ(Word(0)->tran, "Ncatfood");
}

TEST_F(FinderTest, MarkIsMatchedLaterIgnoringAccents) {
  Open({kLexicon});
  Sentence({"alpha", "Kase", "noir"});
  in_word* alpha = Word(0);
  ASSERT_EQ(finder_.GetModel(alpha, "k\204se noir*N[]Ncheese"), 1);  // an umlaut in the headword
  finder_.FindWordsw(0, nullptr);
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(alpha->text, "alpha Kase noir");
  EXPECT_STREQ(alpha->tran, "Ncheese");
}

TEST_F(FinderTest, ModelLoopSkipsWordsFromCombinationsAndModels) {
  Open({kLexicon});
  Sentence({"cat", "food"});
  in_word* cat = Word(0);
  cat->mark = 'w';
  ASSERT_EQ(finder_.GetModel(cat, "food*N[]Nx"), 1);
  finder_.FindWordsw(0, nullptr);
  EXPECT_EQ(Words().size(), 2u);
}

TEST_F(FinderTest, ModelsAreStoredUpToThirtyAndMarksAreQueued) {
  Open({kLexicon});
  Sentence({"cat"});
  in_word* w = Word(0);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(finder_.GetModel(w, (" N" + std::to_string(i) + "*$V").c_str()), 1);
  EXPECT_EQ(w->model_count, 30);
  EXPECT_STREQ(w->models[0].pattern, "N0");
  EXPECT_STREQ(w->models[0].replacement, "V");
  EXPECT_EQ(finder_.GetModel(w, "food*w"), 1);
  EXPECT_EQ(w->marks.head, nullptr);
  EXPECT_EQ(finder_.GetModel(w, "food*N[]x"), 1);
  ASSERT_NE(w->marks.head, nullptr);
  auto* mark = reinterpret_cast<WORD_MARK*>(w->marks.head);
  EXPECT_EQ(mark->code, 'N');
  EXPECT_STREQ(mark->text, "food*N[]x");
  EXPECT_EQ(finder_.GetModel(w, ""), 0);
  Word(0)->kind = 'D';
  EXPECT_EQ(finder_.GetModel(w, "x*N"), 0);
  Word(0)->kind = 'W';
}

TEST_F(FinderTest, ModelEntryOfTheDictionaryIsLoadedOntoTheWord) {
  Open({"cat*N[]Ncat\ncat ~ n*$V.\n"});
  Sentence({"cat", "sat"});
  Lookup();
  in_word* w = Word(0);
  ASSERT_EQ(w->model_count, 1);
  EXPECT_STREQ(w->models[0].pattern, "~ n");
  EXPECT_STREQ(w->models[0].replacement, "V.");
}

TEST_F(FinderTest, FarthestMarkMatchIsChosenByPositionNotByAnEightBitId) {
  Open({kLexicon});
  std::vector<std::string> tokens(250, "zz");
  for (const char* t : {"alpha", "b", "c", "d", "e", "f", "g"}) tokens.emplace_back(t);
  Sentence(tokens);
  int n = 0;
  for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) q->id = static_cast<int16_t>(n++ % 256);
  in_word* alpha = Word(250);
  ASSERT_STREQ(alpha->text, "alpha");
  finder_.GetModel(alpha, "b*N[]Nshort");
  finder_.GetModel(alpha, "b c d e f g*N[]Nlong");  // ends on the record with id 1
  finder_.FindWordsw(0, nullptr);
  EXPECT_STREQ(alpha->text, "alpha b c d e f g");
  EXPECT_STREQ(alpha->tran, "Nlong");
}

TEST_F(FinderTest, ModelMatchThatIsNotKeptLosesNoWord) {
  Open({kLexicon});
  Sentence({"alpha", "x", "b", "c"});
  in_word* alpha = Word(0);
  finder_.GetModel(alpha, "~ b*N[]Nkeyword");  // would take "x" out as its key word
  finder_.GetModel(alpha, "x b c*N[]Nlonger");
  finder_.FindWordsw(0, nullptr);
  ASSERT_EQ(Words().size(), 1u);
  EXPECT_STREQ(alpha->text, "alpha x b c");
  EXPECT_STREQ(alpha->tran, "Nlonger");
}

TEST_F(FinderTest, KeptModelMatchTakesItsKeyWordOut) {
  Open({kLexicon});
  Sentence({"alpha", "x", "b", "c"});
  in_word* alpha = Word(0);
  finder_.GetModel(alpha, "~ b*N[]Nkeyword");
  finder_.FindWordsw(0, nullptr);
  // One unit: the key word is dropped, the matched words merged.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"alpha b", "c"}));
  EXPECT_STREQ(alpha->tran, "Nkeyword");
}

TEST_F(FinderTest, KeyWordOfAGroupThatEndsTheQueueIsNotLinkedBackAfterItsRelease) {
  Open({kLexicon});
  Sentence({"take", "it", "off"});
  DropClosingDelimiter(&engine_.word_queue);
  finder_.FindWords(0, nullptr);
  std::vector<std::string> texts;
  for (QUE* q = engine_.word_queue.head; q != nullptr; q = q->next) texts.emplace_back(wrd_from_que(q)->text);
  EXPECT_EQ(texts.back(), "take off");
  EXPECT_EQ(wrd_from_que(engine_.word_queue.tail)->que.next, nullptr);

  // The same through a mark in the model loop.
  Sentence({"alpha", "x", "b"});
  DropClosingDelimiter(&engine_.word_queue);
  in_word* alpha = Word(0);
  finder_.GetModel(alpha, "~ b*N[]Nkeyword");
  finder_.FindWordsw(0, nullptr);
  EXPECT_STREQ(alpha->text, "alpha b");
  EXPECT_EQ(&alpha->que, engine_.word_queue.tail);
}

TEST_F(FinderTest, LaterDictionariesAreAskedForCombinationsOnlyWithoutAMatch) {
  Open({"bowl*N[]Nbowl\ncat*N[]Ncat\ncat food*N[]Nfirst\n",
        "cat food bowl*N[]Nsecond\ncat toy*N[]Ntoy\nfood*N[]Nfood\n"});
  Sentence({"cat", "food", "bowl"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"cat food", "bowl"}));
  EXPECT_STREQ(Word(0)->tran, "Nfirst");
  Sentence({"cat", "toy"});
  Lookup();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"cat toy"}));
  EXPECT_STREQ(Word(0)->tran, "Ntoy");
}

}  // namespace
}  // namespace qxtest
