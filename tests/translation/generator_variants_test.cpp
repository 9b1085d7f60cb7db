// Translation variants and their choice, and the generator's two passes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kernel/findbuffer.h"
#include "tests/translation/generator_fixture.h"

namespace {

using qxtest::GeneratorTest;
using Strings = std::vector<std::string>;

TEST_F(GeneratorTest, TheVariantOfTheWordsLetterIsChosen) {
  struct {
    char tag;
    const char* tran;
    const char* expected;
    int index;
    bool no_match;
  } cases[] = {
      {'N', "Nbook/Vreserve", "book", 0, false}, {'V', "Nbook/Vreserve", "reserve", 1, false},
      {'A', "Nbook/Vreserve", "book", 0, true},  // none of letter A: variant 0
      {'G', "Vrun/Nrace", "run", 0, false},      // G without a G variant reads as V
      {'E', "Nlove/Vlove", "love", 1, false},    // a past form reads as V
      {'N', "Nnew York", "new ", 0, false},      // every capital begins a variant
      {'#', "Nthing/#x-ray", "x-ray", 1, false}, {'N', "Nthe end;finish", "the end", 0, false},
  };
  for (const auto& c : cases) {
    Open();
    in_word* w = Add(c.tag, c.tran);
    w->mark = c.tag == '#' ? '=' : 0;
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->tran, c.expected) << c.tran << " " << c.tag;
    EXPECT_EQ(w->var_index, c.index) << c.tran;
    EXPECT_EQ((w->gen_flags & 1) != 0, c.no_match) << c.tran;
    if (c.no_match) {
      EXPECT_EQ(w->variants[0].code, static_cast<uint8_t>(c.tag));
    }
  }
}

TEST_F(GeneratorTest, LeadingLabelsOfAVariantAreSkippedUpToTheirLongestName) {
  // A label is up to eight letters or digits closed by ')'; a longer run,
  // or a ')' later in the text, is translation.
  struct {
    const char* tran;
    const char* expected;
  } cases[] = {
      {"Nab)book", "book"},   {"Nabcdefgh)book", "book"}, {"Nabcdefghi)book", "abcdefghi)book"},
      {"Nx)y2)book", "book"}, {"Nbook (a)", "book (a)"},  {"N)book", "book"},
      {"Nab)cd)Vgo", ""},  // the labels take the whole variant
  };
  for (const auto& c : cases) {
    Open();
    in_word* w = Add('N', c.tran);
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->tran, c.expected) << c.tran;
  }
}

TEST_F(GeneratorTest, VariantTextsAreSplitAtLettersAndCleaned) {
  Open();
  in_word* w = Add('N', "Nfirst;/Vsecond+Ago Wup/next\\Dnever");
  Close();
  gen_.SplitVariants(w, 0);
  ASSERT_NE(w->variants, nullptr);
  EXPECT_STREQ(w->variants[0].text, "first;");  // only the last ';', '+' or '/' goes
  EXPECT_STREQ(w->variants[1].text, "second");
  EXPECT_STREQ(w->variants[2].text, "go Wup");  // a W part runs to the next '/'
  EXPECT_EQ(w->variants[2].code, 'A');
  EXPECT_STREQ(w->variants[3].text, "next");  // a backslash ends the parse
  EXPECT_EQ(w->variants[4].used, 0);

  // Eleven variants: the first ten are kept.
  Open();
  in_word* many = Add('N', "Aa/Bb/Cc/Dd/Ee/Ff/Gg/Hh/Ii/Jj/Kk");
  gen_.SplitVariants(many, 0);
  EXPECT_EQ(many->variants[9].code, 'J');
  EXPECT_EQ(many->variants[10].used, 0);

  // A 'W' before the letter marks a combination variant.
  Open();
  in_word* wc = Add('N', "WNpart");
  gen_.SplitVariants(wc, 0);
  EXPECT_EQ(wc->variants[0].w_flag, 2);
  EXPECT_EQ(wc->variants[0].code, 'N');
  EXPECT_EQ(wc->gen_flags & 2, 2);

  // Groups in braces and brackets do not end a variant.
  Open();
  in_word* g = Add('N', "Nbox {A Note} [N]/Vpack");
  gen_.SplitVariants(g, 0);
  EXPECT_STREQ(g->variants[0].text, "box {A Note} [N]");
  EXPECT_STREQ(g->variants[1].text, "pack");
}

TEST_F(GeneratorTest, TheHasAlternativesFlagFollowsTheTranslation) {
  Open();
  in_word* w = Add('N', "Nbox");
  Close();
  gen_.Generate(0);
  EXPECT_EQ(gen_.has_alternatives, 0);
  Open();
  Add('N', "Nbox;case");
  Close();
  gen_.Generate(0);
  EXPECT_EQ(gen_.has_alternatives, 1);
  (void)w;
}

TEST_F(GeneratorTest, MeaningsBySubcodeAndTopic) {
  // A sub-code letter picks its labelled meaning.
  Open();
  in_word* w = Add('N', "Nbank;x)shore;y)edge");
  w->subcode = 'x';
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "shore");

  // A sub-code with no such meaning is cleared; the first meaning stays.
  Open();
  w = Add('N', "Nbank;x)shore");
  w->subcode = 'q';
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "bank");
  EXPECT_EQ(w->subcode, 0);

  // The first topic whose label a meaning carries picks it.
  std::strcpy(settings_->topic_lists[1][0].name, "music");
  std::strcpy(settings_->topic_lists[1][1].name, "sport");
  Open();
  w = Add('N', "Nbat;sport)club;music)stick");
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "stick");

  // A combination part ('w') ignores the topics.
  Open();
  w = Add('N', "Nbat;music)stick");
  w->mark = 'w';
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "bat");
}

TEST_F(GeneratorTest, SubjectLabelsChooseAMeaning) {
  UseLabels();
  // A label of the sentence's subject picks the meaning that carries it;
  // the masks of the variant's labels and of its further meanings are kept.
  AddLabel(&engine_, 1, "sport", 0, 0);
  Open();
  in_word* w = Add('N', "Nfood)meal;sport)match/Vplay");
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "match");
  EXPECT_EQ(w->has_labels, 1);
  const uint32_t food = GetLabMask(&engine_, "food", 1);
  const uint32_t sport = GetLabMask(&engine_, "sport", 1);
  EXPECT_NE(food, 0u);
  EXPECT_EQ(w->label_mask, food | sport);

  // A label letter and digit that the final rules settled (sem2 bit 1)
  // moves the translation to that meaning and is used up.
  Open();
  w = Add('N', "Nx;\2401)y");
  w->label[0] = '\200';
  w->label[1] = '1';
  w->sem2 = 2;
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "\2401)y");
  EXPECT_EQ(w->sem2, 0u);
  EXPECT_EQ(w->label[0], '\0');
}

TEST_F(GeneratorTest, FurtherMeaningsBecomeAlternativesWithMultiMeanings) {
  Open();
  in_word* w = Add('N', "Na;b;c");
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "a");
  EXPECT_EQ(w->var_count, 2);
  EXPECT_EQ(w->alts, nullptr);

  settings_->multi_meanings = 1;
  Open();
  w = Add('N', "Na {old};b/bb;c");
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "a ");
  EXPECT_EQ(w->var_count, 2);
  EXPECT_EQ(Alternatives(w), (Strings{"b", "c"}));
  EXPECT_EQ(w->alts->que.id, 1);
  EXPECT_EQ(w->alts->alts->que.id, 2);

  // PostGenerate inflects the alternatives with the word.
  w->number = 1;
  w->alts->number = 1;
  gen_.PostGenerate();
  EXPECT_STREQ(w->alts->tran, "bs");
}

// A combination variant ('W') is split into words of the sentence; an
// alternative meaning of it is not (it is in no queue), and nothing leaks.
TEST_F(GeneratorTest, ACombinationVariantBecomesWordsOfTheSentence) {
  settings_->multi_meanings = 1;
  Open();
  in_word* w = Add('N', "NWfirstPof;secondPin/");
  in_word* end = enque_dlm(&engine_.word_queue, '.', '*');
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "first");
  ASSERT_NE(w->que.next, &end->que);
  in_word* part = wrd_from_que(w->que.next);
  EXPECT_STREQ(part->tran, "of");
  EXPECT_EQ(part->mark, 'w');
  EXPECT_EQ(part->que.next, &end->que);
  EXPECT_EQ(Alternatives(w), (Strings{"secondPin"}));
  EXPECT_EQ(w->alts->que.next, nullptr);
}

TEST_F(GeneratorTest, OtherVariantsBecomeAlternativesThroughTheTagFilter) {
  struct {
    short filter_on;
    const char* filter;
    Strings expected;
  } cases[] = {
      {1, "VN", {"reserve"}},                 // the default filter
      {1, "", {"reserve", "extra", "fast"}},  // on and empty: every letter
      {0, "V", {"extra", "fast"}},            // off: the letters not listed
      {0, "", {}},                            // off and empty: none
      {1, "A", {}},                           // the word's own letter must pass
  };
  for (const auto& c : cases) {
    settings_->mark_alternatives = 1;
    settings_->tag_filter_on = c.filter_on;
    std::strcpy(settings_->tag_filter, c.filter);
    Open();
    in_word* w = Add('N', "Nbook/Vreserve/A12, [x]extra;fast");
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->tran, "book");
    EXPECT_EQ(Alternatives(w), c.expected) << c.filter_on << c.filter;
  }
  // A combination part shows none.
  Open();
  in_word* w = Add('N', "Nbook/Vreserve");
  w->mark = 'W';
  Close();
  settings_->tag_filter_on = 1;
  std::strcpy(settings_->tag_filter, "VN");
  gen_.Generate(0);
  EXPECT_EQ(w->alts, nullptr);
}

TEST_F(GeneratorTest, PastFormsComeFromTheFormDictionary) {
  LoadForms("go*Vgo2went3goes4going\nmake*Vmake2made3makes4making\nlook*Vlook2looked3looks4looking\n");
  struct {
    char tag;
    char letter;
    int tense;
    const char* tran;
    const char* chosen;
    const char* inflected;
  } cases[] = {
      {'E', 'E', 1, "Vmake", "make2made3makes4making", "made"},
      {'V', 'h', 1, "Vgo", "go2went3goes4going", "went"},  // a past form the lookup made 'V'
      {'V', 'V', 0, "Vgo", "go", "go"},                    // the present is not looked up
      {'E', 'E', 1, "Vwalk", "walk", "walked"},            // not in the forms: regular
      {'E', 'E', 1, "Vlook after", "look2looked3looks4looking after", "looked after"},
  };
  for (const auto& c : cases) {
    Open();
    in_word* w = Add(c.tag, c.tran);
    w->egram_code = static_cast<uint8_t>(c.letter);
    w->tense = static_cast<uint8_t>(c.tense);
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->tran, c.chosen) << c.tran;
    gen_.PostGenerate();
    EXPECT_STREQ(w->tran, c.inflected) << c.tran;
  }

  // Without the parse the forms are shown as meanings.
  settings_->no_parse = 1;
  Open();
  in_word* w = Add('E', "Vgo");
  w->tense = 1;
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "go;went;goes;going");
  EXPECT_EQ(w->status, 5);
  EXPECT_EQ(w->egram_code, 'V');
  // So are the forms in a word's own translation; a number in a gloss, and
  // a translation without digits, stay as they are.
  for (const auto& [tran, shown] : {std::pair{"Nchild3children", "child;children"},
                                    std::pair{"Nroom 101", "room 101"}, std::pair{"Nbook", "book"}}) {
    Open();
    in_word* n = Add('N', tran);
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(n->tran, shown) << tran;
  }
}

TEST_F(GeneratorTest, AGrammarCodeInTheTranslationIsReadAndNotShown) {
  Open();
  in_word* w = Add('N', "Nmouse[n]");
  Close();
  gen_.Generate(0);
  EXPECT_STREQ(w->tran, "mouse");
  EXPECT_EQ(w->status, 5);
}

// Every copy into a variant text or a translation is bounded.
TEST_F(GeneratorTest, LongTranslationsAndFormsStayInTheirBuffers) {
  LoadForms(std::string("go*Vgo2") + std::string(247, 'w') + "\n");
  settings_->multi_meanings = 1;
  settings_->mark_alternatives = 1;
  settings_->tag_filter_on = 1;
  settings_->tag_filter[0] = '\0';
  const std::string long_meaning(250, 'm');
  Open();
  in_word* a = Add('N', ("N" + long_meaning + ";" + long_meaning + "/V" + long_meaning).c_str());
  in_word* b = Add('E', ("Vgo " + std::string(20, 'u')).c_str());
  b->tense = 1;
  Close();
  gen_.Generate(0);
  gen_.PostGenerate();
  for (in_word* w : {a, b}) EXPECT_LE(std::strlen(w->tran), sizeof w->tran_buf - 1);
  for (in_word* alt = a->alts; alt != nullptr; alt = alt->alts) EXPECT_LE(std::strlen(alt->tran), 254u);
  // The forms and the tail were cut at 254 characters; the past form keeps
  // what was left of the tail.
  EXPECT_EQ(std::string(b->tran), std::string(247, 'w') + " uuu");
}

TEST_F(GeneratorTest, GenerateFixesWordsNoDictionaryHolds) {
  Open();
  in_word* z = Add('\x89', "Nthing");
  z->prev_tag = 'Z';
  in_word* q = Add('\x89', "Nthing");
  q->prev_tag = '?';
  in_word* e = Add('\x89', "");
  e->prev_tag = 'N';
  Close();
  gen_.Generate(0);
  EXPECT_EQ(z->prev_tag, 'N');
  EXPECT_STREQ(z->tran, "thing");  // chosen by the fixed letter
  EXPECT_EQ(q->status, 0);
  EXPECT_EQ(e->status, 0);
}

TEST_F(GeneratorTest, PostGenerateFreesDeletedWordsAndInflectsTheRest) {
  Open();
  in_word* first = Add('N', "Ncat");
  first->number = 1;
  in_word* gone = Add(' ', "dog");
  in_word* number = Add('H', "box", "12");
  number->number = 1;
  in_word* unknown = Add('N', "Nbox");
  unknown->status = 1;
  unknown->number = 1;
  in_word* last = Add('N', "Nhouse");
  last->number = 1;
  gen_.Generate(0);
  in_word* returned = gen_.PostGenerate();
  EXPECT_EQ(returned, last);
  EXPECT_EQ(engine_.word_queue.tail, &last->que);
  std::vector<in_word*> order;
  for (QUE* n = engine_.word_queue.head; n != nullptr; n = n->next) order.push_back(wrd_from_que(n));
  ASSERT_EQ(order.size(), 5u);  // the bound, cat, 12, box, house
  EXPECT_EQ(order[1], first);
  EXPECT_EQ(order[2], number);
  EXPECT_STREQ(first->tran, "cats");
  EXPECT_STREQ(last->tran, "houses");
  EXPECT_STREQ(unknown->tran, "Nbox");  // status 1: neither chosen nor inflected
  EXPECT_STREQ(number->tran, "box");    // a number is never inflected
  (void)gone;

  // A deleted last word: the queue's tail moves back.
  Add(' ', "x");
  EXPECT_EQ(gen_.PostGenerate(), last);
  EXPECT_EQ(engine_.word_queue.tail, &last->que);

  // An article is tagged ' ' by its own inflection, after the walk passed
  // it: it stays in the sentence.
  Open();
  in_word* article = Add('T', "a");
  Add('N', "Napple");
  Close();
  gen_.Generate(0);
  gen_.PostGenerate();
  EXPECT_EQ(engine_.word_queue.head->next, &article->que);
  EXPECT_STREQ(article->tran, "an");
  EXPECT_EQ(article->tag, ' ');
}

TEST_F(GeneratorTest, LabelSortCountResetsAtSeven) {
  settings_->label_sort_count = 7;
  Open();
  Close();
  gen_.Generate(0);
  EXPECT_EQ(settings_->label_sort_count, 0);
  settings_->label_sort_count = 6;
  gen_.Generate(0);
  EXPECT_EQ(settings_->label_sort_count, 6);
}

// The lookup lower-cases a noun's first letter; the generator gives it back
// from the token's capitals, so that the output copies the case onto the
// translation.
TEST_F(GeneratorTest, ATypedCapitalOfANounComesBack) {
  struct {
    const char* text;
    short capitals;
    const char* expected;
  } cases[] = {{"cat", 1, "Cat"},           {"dOG", 3, "DOG"},           {"cat", 0, "cat"},
               {"new York", 1, "New York"}, {"new York", 2, "New York"}, {"new York", 1, "New York"}};
  for (const auto& c : cases) {
    Open();
    in_word* w = Add('N', "Ncat", c.text);
    w->que.did = c.capitals;
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->text, c.expected) << c.text << " " << c.capitals;
  }
}

// Where the record still holds the word typed, it says whether the first
// letter was a capital: the tokenizer counts the capitals of the whole
// token, and the finder may have split it ("gdb/NEWS" has four, none on
// "gdb").
TEST_F(GeneratorTest, TheTypedWordSaysWhetherItsFirstLetterWasACapital) {
  struct {
    const char* typed;
    const char* text;
    short capitals;
    const char* expected;
  } cases[] = {{"gdb/NEWS", "gdb", 4, "gdb"},
               {"Pascal", "pascal", 1, "Pascal"},
               {"iPhone", "iphone", 1, "iphone"},
               {"very", "very Much", 1, "Very Much"}};
  for (const auto& c : cases) {
    Open();
    in_word* w = Add('N', "Ncat", c.text);
    std::snprintf(w->typed, sizeof w->typed, "%s", c.typed);
    w->que.did = c.capitals;
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->text, c.expected) << c.typed;
  }
}

// English output writes a word that glosses the typed word in the letters
// typed: the case the lookup or the rows gave it, and the spelling the
// changes buffer respelt for the lookup, go back to what was typed.
TEST_F(GeneratorTest, AWordWrittenAsTypedHasTheLettersTyped) {
  UseLexicon("ENEN");
  CFindBuffer changes(1);
  ASSERT_EQ(changes.SetBuffer("\r\nneighbour=neighbor\r\n"), 1);
  engine_.changes = &changes;
  struct {
    const char* tran;
    const char* typed;
    const char* text;
    const char* expected;
  } cases[] = {{"Nlinux", "linux", "Linux", "linux"},
               {"Nneighbor", "neighbour", "neighbor", "neighbour"},
               {"Nneighbor", "NEIGHBOUR", "NEIGHBOR", "NEIGHBOR"}};
  for (const auto& c : cases) {
    Open();
    in_word* w = Add('N', c.tran, c.text);
    std::snprintf(w->typed, sizeof w->typed, "%s", c.typed);
    Close();
    gen_.Generate(0);
    gen_.PostGenerate();
    EXPECT_STREQ(w->tran, c.expected) << c.typed;
    EXPECT_NE(w->gen_flags & kWrittenAsTyped, 0) << c.typed;
  }
  engine_.changes = nullptr;
}

// A typed "a" or "an" stays before a word that the output writes as it was
// typed: an untranslated word (an acronym, a word no dictionary holds), a
// number or a word kept whole, also where a row made the article "the"; it
// takes the sound of a word that the rows changed. Under a lexicon that is
// not English into English the article takes the sound, as written.
TEST_F(GeneratorTest, ATypedArticleStaysBeforeAWordWrittenUnchanged) {
  struct {
    const char* language;
    const char* article;
    const char* article_tran;
    char next_tag;
    const char* next_tran;
    const char* next_text;
    uint8_t next_status;
    const char* expected;
  } cases[] = {
      {"ENEN", "a", "a", 'N', "", "USB", 0, "a"},         {"ENEN", "an", "an", 'N', "", "LGPL", 0, "an"},
      {"ENEN", "A", "a", '#', "in", "in", 0, "A"},        {"ENEN", "an", "an", 'H', "8", "8", 3, "an"},
      {"ENEN", "a", "the", 'N', "", "Windows", 1, "a"},   {"ENEN", "an", "an", 'N', "Npear", "", 3, "a"},
      {"ENEN", "a", "a", '#', "apple", "pomme", 3, "an"}, {"EN", "a", "a", 'N', "", "USB", 0, "an"},
      {"EN", "an", "an", 'N', "", "LGPL", 0, "a"},
  };
  for (const auto& c : cases) {
    DropDictionaries();
    UseLexicon(c.language);
    Open();
    in_word* article = Add('T', c.article_tran, c.article);
    in_word* next = Add(c.next_tag, c.next_tran, c.next_text);
    next->status = c.next_status;
    Close();
    gen_.InflectWord(article);
    EXPECT_STREQ(article->tran, c.expected) << c.language << " " << c.article << " " << c.next_text;
    EXPECT_EQ(article->tag, ' ') << c.language << " " << c.article << " " << c.next_text;
  }
}

TEST(GeneratorBase, TheBaseClassChoosesAndInflectsNothing) {
  CGener g("EN");
  CKernelEngine engine;
  initque(&engine.word_queue);
  EXPECT_EQ(g.OpenGener(nullptr), 0);
  ASSERT_EQ(g.OpenGener(&engine), 1);
  EXPECT_EQ(g.PostGenerate(), nullptr);
  enque_dlm(&engine.word_queue, '*', '*');
  in_word* w = enque_word(&engine.word_queue, 'N', "Nbook/Vread");
  w->status = 3;
  w->number = 1;
  g.Generate(3);
  EXPECT_EQ(g.mode, 3);
  EXPECT_EQ(g.PostGenerate(), w);
  EXPECT_STREQ(w->tran, "Nbook/Vread");
  EXPECT_EQ(g.InflectAlternatives(), 0);
  EXPECT_EQ(g.ChooseVariant(w, 0), 0);
  EXPECT_EQ(g.SplitVariants(w, 0), 0);
  g.CloseGener();
  EXPECT_EQ(g.is_open, 0);
  clrtrans(&engine.word_queue);

  CGener unnamed(nullptr);
  EXPECT_STREQ(unnamed.lang, "");
  CEnGener en;
  EXPECT_STREQ(en.lang, "EN");
  EXPECT_STREQ(en.code, " .");
  EXPECT_EQ(en.InflectAlternatives(), 1);
}

}  // namespace

// The choice looks for labels' ')', meanings' ';' and '{', a grammar code's
// '[', a tail's blank and form digits in the text of the chosen variant: the
// same whether such a character stands in it, in a group, only in another
// variant, or comes with the forms.
TEST_F(GeneratorTest, TheCharactersTheChoiceLooksForCountOnlyWhereTheyStand) {
  LoadForms("go*Vgo2went out3goes\n");
  settings_->tag_filter_on = 1;
  struct {
    char tag;
    const char* tran;
    bool no_parse;
    const char* chosen;
    int meanings;
    Strings alternatives;
  } cases[] = {
      {'N', "Nbook/Vab)go;run", false, "book", 0, {}},
      {'V', "Nbook/Vab)go;run", false, "go", 1, {}},
      {'V', "Nbook/Vgo (x)", false, "go (x)", 0, {}},
      {'N', "N{a;b}box/Vx", false, "box", 0, {}},
      {'N', "Nbox [x]/Vpack;wrap", false, "box ", 0, {}},
      {'N', "Nbox;[x]case", false, "box", 1, {}},
      {'N', "Nbox;/Vgo", false, "box", 1, {}},  // only the last '/' goes
      {'N', "Npiece of cake/V2x", true, "piece of cake", 0, {"x"}},
      {'V', "Ngo3x/Vgo 4", true, "go 4", 0, {"go3x"}},
      {'E', "Vgo", false, "go2went out3goes", 0, {}},
      {'E', "Vgo", true, "go;went out;goes", 0, {}},
  };
  for (const auto& c : cases) {
    settings_->no_parse = c.no_parse ? 1 : 0;
    Open();
    in_word* w = Add(c.tag, c.tran);
    w->tense = c.tag == 'E' ? 1 : 0;
    Close();
    gen_.Generate(0);
    EXPECT_STREQ(w->tran, c.chosen) << c.tran;
    EXPECT_EQ(w->var_count, c.meanings) << c.tran;
    EXPECT_EQ(Alternatives(w), c.alternatives) << c.tran;
  }
}

// The split notes, for each variant text it makes, its length, the classes
// of characters it lacks and how many slots it filled; the choice reads the
// notes in place of the text. Without them (slots filled by other means) it
// reads the text: both give the same choice, meanings and alternatives.
TEST_F(GeneratorTest, TheSplitsNotesAnswerAsTheTextDoes) {
  const char* trans[] = {
      "Nbook",
      "Nbook/Vreserve",
      "Nbox;case/Vpack",
      "Nbox {a;b} x;y/Vgo",
      "Nab)book;cd)tome",
      "Nchild3children",
      "Nroom 101/Vx",
      "Nmouse[n];rat",
      "Npiece of cake",
      "Ngo;Vgo/Ago",
      "N",
      "Nbox;/Vgo;run/Ared;+",
      "Nx\\Vnever/Aafter",
  };
  const char tags[] = {'N', 'V', 'A'};
  for (const char* tran : trans) {
    for (const char tag : tags) {
      for (int setting = 0; setting < 4; ++setting) {
        settings_->no_parse = setting & 1;
        settings_->multi_meanings = (setting >> 1) & 1;
        settings_->mark_alternatives = 1;
        settings_->tag_filter_on = 1;
        settings_->tag_filter[0] = '\0';
        std::string got[2];
        for (int forget = 0; forget < 2; ++forget) {
          Open();
          in_word* w = Add(tag, tran);
          Close();
          gen_.SplitVariants(w, 0);
          ASSERT_NE(w->variants, nullptr);
          if (forget != 0) {
            for (int i = 0; i < kVariantSlots; ++i) w->variants[i].lacks = w->variants[i].length = 0;
            set_variant_extent(w->variants, 0);
          }
          gen_.ChooseVariant(w, 0);
          got[forget] = std::string(w->tran) + "|" + std::to_string(w->var_count) + "|" +
                        std::to_string(w->status) + "|" + std::to_string(w->egram_code);
          for (const std::string& a : Alternatives(w)) got[forget] += "|" + a;
        }
        EXPECT_EQ(got[0], got[1]) << tran << " " << tag << " " << setting;
      }
    }
  }
}
