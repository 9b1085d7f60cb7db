// English word forms: a table of translations, tags and word fields in,
// forms out; the doubling rule; the spelling tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/gram_tables.h"
#include "tests/translation/generator_fixture.h"
#include "translation/generator/en_forms_tables.h"

namespace {

using qxtest::GeneratorTest;

void SetBit(GRAM_RECORD* r, int word, int bit) { r->w[word] |= 1u << bit; }

struct FormCase {
  const char* name;
  char tag;
  const char* tran;
  const char* expected;
  // Fields the case sets on the word (after the defaults: status 3,
  // egram_code = prev_tag = tag, hash_num 0, empty text).
  void (*setup)(in_word*);
};

void None(in_word*) {}
void Plural(in_word* w) { w->number = 1; }
void ThirdPerson(in_word* w) { w->person = 3; }
void Past(in_word* w) { w->tense = 1; }
void FirstPerson(in_word* w) { w->person = 1; }
// A word typed as text whose own article has the letter.
void Typed(in_word* w, const char* text, char letter) {
  std::strcpy(w->text, text);
  w->egram_code = static_cast<uint8_t>(letter);
  w->person = 3;
}

const FormCase kForms[] = {
    // Nouns: the plural from the rules or from marker 3.
    {"box", 'N', "box", "boxes", Plural},
    {"city", 'N', "city", "cities", Plural},
    {"day", 'N', "day", "days", Plural},
    {"church", 'N', "church", "churches", Plural},
    {"dish", 'N', "dish", "dishes", Plural},
    {"buzz", 'N', "buzz", "buzzes", Plural},
    {"hero", 'N', "hero", "heroes", Plural},
    {"men from marker", 'N', "man3men", "men", Plural},
    {"singular", 'N', "man3men", "man", None},
    {"plural from the code", 'N', "cat", "cats", [](in_word* w) { SetBit(&w->egram, 1, 7); }},
    {"singular-only noun", 'N', "sheep", "sheep",
     [](in_word* w) {
       w->number = 1;
       SetBit(&w->egram, 1, 6);
     }},
    {"no-translate noun", 'N', "Smith", "Smith",
     [](in_word* w) {
       w->number = 1;
       w->mark = '=';
     }},
    {"tail after of", 'N', "piece of cake", "pieces of cake", Plural},
    {"tail after in", 'N', "son in law", "sons in law", Plural},
    {"blank not a tail", 'N', "ice cream", "ice creams", Plural},
    {"whole plural from marker", 'N', "man of letters3men of letters", "men of letters", Plural},
    {"singular with a whole plural", 'N', "man of letters3men of letters", "man of letters", None},
    {"noun phrase", 'N', "ice cream", "ice creams",
     [](in_word* w) {
       Plural(w);
       Typed(w, "ice cream", 'N');
     }},
    {"noun then to", 'N', "way", "way to", [](in_word* w) { w->verb_flags = 3; }},
    // A noun whose group a comma or a conjunction joined takes no blank at
    // its end, which would stand before the comma.
    {"no blank after a joined noun", 'N', "way", "way", [](in_word* w) { w->verb_flags = 1; }},
    // Verbs tagged 'V': third person, past, the base form.
    {"goes from the base", 'V', "go2went3goes", "goes", ThirdPerson},
    {"tries", 'V', "try", "tries", ThirdPerson},
    {"plays", 'V', "play", "plays", ThirdPerson},
    {"buys", 'V', "buy", "buys", ThirdPerson},
    {"fixes", 'V', "fix", "fixes", ThirdPerson},
    {"is stays", 'V', "is", "is", ThirdPerson},
    {"base for the first person", 'V', "go2went3goes", "go", FirstPerson},
    {"went from marker 2", 'V', "go2went3goes4going", "went", Past},
    {"stopped", 'V', "stop", "stopped", Past},
    {"wanted", 'V', "want", "wanted", Past},
    {"loved", 'V', "love", "loved", Past},
    {"walked stays", 'V', "walked", "walked", Past},
    {"no past without a grammar code", 'V', "stop", "stop",
     [](in_word* w) {
       w->tense = 1;
       w->hash_num = -1;
     }},
    {"verb tail set aside", 'V', "look after", "looked after", Past},
    {"verb tail from the forms", 'V', "give2gave3gives up", "gave up", Past},
    {"not after be", 'V', "go2went", "go",
     [](in_word* w) {
       w->prev_tag = 'X';
       w->person = 3;
     }},
    // Verbs tagged 'v': -ing after a verb, an irregular form written first,
    // the cut after a noun.
    {"-ing after a verb", 'v', "run", "running", [](in_word* w) { w->prev_tag = 'V'; }},
    {"irregular form first", 'v', "1went", "went",
     [](in_word* w) {
       w->tense = 1;
       w->prev_tag = 0;
     }},
    {"third person from marker 3", 'v', "go2went3goes", "goes",
     [](in_word* w) {
       w->person = 3;
       w->prev_tag = 0;
     }},
    {"three letters cut after a noun", 'v', "walked", "wal",
     [](in_word* w) {
       w->prev_tag = 'N';
       SetBit(&w->rgram, 7, 21);
     }},
    {"a short form is cut to nothing", 'v', "go", "",
     [](in_word* w) {
       w->prev_tag = 'n';
       SetBit(&w->rgram, 7, 21);
     }},
    // Past forms tagged 'E'.
    {"E went", 'E', "go2went3goes", "went", None},
    {"E stopped", 'E', "stop", "stopped", None},
    {"E travelled", 'E', "travel", "travelled", None},
    {"E tried", 'E', "try", "tried", None},
    {"E loved", 'E', "love", "loved", None},
    {"E played", 'E', "play", "played", None},
    {"E cut stays", 'E', "cut", "cut", None},
    {"E gone stays", 'E', "gone", "gone", None},
    // The participle of the final rules is formed like 'E', not left bare.
    {"F made from marker 2", 'F', "make2made3makes", "made", None},
    {"F baked", 'F', "bake", "baked", None},
    // An -ing form read as a participle keeps its -ing form. English
    // output generates one whose prefix the finder split off
    // ("recompressing": "re", then "compress").
    {"F of a typed -ing form from marker 4", 'F', "contain2contained3contains4containing", "containing",
     [](in_word* w) {
       std::strcpy(w->text, "containing");
       w->prev_tag = 'G';
       w->egram_code = 'V';
     }},
    {"F of a typed -ing form", 'F', "implement", "implementing",
     [](in_word* w) {
       std::strcpy(w->text, "Implementing");
       w->prev_tag = 'G';
     }},
    {"e of a typed word stays", 'e', "stop", "stop", [](in_word* w) { std::strcpy(w->text, "Stop"); }},
    {"e after a verb", 'e', "stop", "stopped", [](in_word* w) { w->prev_tag = 'V'; }},
    // -ing forms.
    {"making", 'G', "make", "making", None},
    {"seeing", 'G', "see", "seeing", None},
    {"running", 'G', "run", "running", None},
    {"going from marker 4", 'G', "go2went3goes4going", "going", None},
    {"singing", 'G', "sing", "singing", None},
    {"being", 'G', "be", "being", None},
    {"debugging", 'G', "debug", "debugging", None},
    // A base ending in 'g' takes its -ing as any other.
    {"a base in g", 'G', "string", "stringing", [](in_word* w) { std::strcpy(w->text, "stringing"); }},
    {"be stays", 'G', "be", "be", Past},
    {"no -ing after a preposition", 'G', "make", "make", [](in_word* w) { w->prev_tag = 'P'; }},
    {"no -ing by the code", 'G', "make", "make", [](in_word* w) { SetBit(&w->egram, 1, 18); }},
    // An -ing form read as a noun, translated by its verb: the -ing form.
    {"N of a typed -ing form", 'N', "copy", "copying",
     [](in_word* w) {
       std::strcpy(w->text, "copying");
       w->prev_tag = 'G';
     }},
    // Adjectives.
    {"adjective after a verb", 'A', "make", "making", [](in_word* w) { w->prev_tag = 'V'; }},
    {"bigger", 'A', "big", "bigger",
     [](in_word* w) {
       SetBit(&w->rgram, 9, 8);
       w->tense = 1;
     }},
    {"biggest", 'A', "big", "biggest",
     [](in_word* w) {
       SetBit(&w->rgram, 9, 8);
       w->tense = 2;
     }},
    {"happier", 'A', "happy", "happier",
     [](in_word* w) {
       SetBit(&w->rgram, 9, 8);
       w->tense = 1;
     }},
    {"nicer", 'A', "nice", "nicer",
     [](in_word* w) {
       SetBit(&w->rgram, 9, 8);
       w->tense = 1;
     }},
    {"no comparison without the code", 'A', "big", "big", Past},
    // Pronouns and a tag that takes no form.
    {"I", 'R', "i", "I", None},
    {"they", 'R', "they", "they", None},
    {"preposition", 'P', "in2x", "in", None},
};

TEST_F(GeneratorTest, WordFormsByTag) {
  for (const FormCase& c : kForms) {
    Open();
    in_word* w = Add(c.tag, c.tran);
    c.setup(w);
    Close();
    gen_.InflectWord(w);
    EXPECT_STREQ(w->tran, c.expected) << c.name;
    EXPECT_EQ(w->tran, w->tran_buf) << c.name;
  }
}

// A form of be or have is inflected already, and an -ing form typed so was
// typed singular. English output generates such a word where a row wrote it
// ("is" after a plural subject becomes "are") or gave it a number (a plural
// of the rules' agreement: "the children are playing") without a regular
// ending; any other dictionary gives it the forms its tag asks for, as
// written.
TEST_F(GeneratorTest, BeHaveAndTypedIngFormsTakeNoEndingOnlyInEnglishOutput) {
  struct Case {
    const char* name;
    char tag;
    const char* tran;
    void (*setup)(in_word*);
    const char* english;
    const char* as_written;
  };
  const Case kCases[] = {
      {"are written for is", 'V', "are", [](in_word* w) { Typed(w, "is", 'X'); }, "are", "ares"},
      {"has written for have", 'V', "has", [](in_word* w) { Typed(w, "have", 'Y'); }, "has", "hases"},
      {"have written for has", 'V', "have", [](in_word* w) { Typed(w, "has", 'Y'); }, "have", "haves"},
      {"was read as a verb", 'V', "was", [](in_word* w) { Typed(w, "wasn't", 'X'); }, "was", "wases"},
      // English output generates a typed -ing word whose prefix the finder
      // split off ("relicensing"): its translation is no gloss of the text.
      {"a typed -ing form made plural", 'N', "copy",
       [](in_word* w) {
         std::strcpy(w->text, "copying");
         w->prev_tag = 'G';
         w->number = 1;
       },
       "copying", "copyings"},
  };
  for (const bool english : {false, true}) {
    if (english) UseLexicon("ENEN");
    for (const Case& c : kCases) {
      Open();
      in_word* w = Add(c.tag, c.tran);
      c.setup(w);
      Close();
      gen_.InflectWord(w);
      EXPECT_STREQ(w->tran, english ? c.english : c.as_written) << c.name;
    }
  }
}

// The one switch of English output is the lexicon's language. Under a
// lexicon of the pair English into English a word whose translation is
// still a gloss of what was typed is written as typed; one that a row or the
// lookup gave another word is generated. Any other lexicon, or none, keeps
// the generator as written for other target languages, whatever its
// translations are.
TEST_F(GeneratorTest, TheLexiconsLanguageSwitchesEnglishOutput) {
  EXPECT_FALSE(gen_.EnglishOutput());  // no dictionary
  struct Case {
    const char* name;
    char tag;
    char letter;
    const char* readings;
    const char* typed;
    const char* base;
    void (*setup)(in_word*);
    const char* english;    // under the lexicon of English into English
    const char* generated;  // under any other
  };
  const Case kCases[] = {
      {"a pronoun glossed by itself", 'R', 'R', "Ri", "i", nullptr, None, "i", "I"},
      {"a plural the rows made singular", 'N', 'n', "Ndog", "dogs", "dog", None, "dogs", "dog"},
      {"capitals typed", 'N', 'N', "Ndog", "DOG", nullptr, Plural, "DOG", "dogs"},
      {"a word translated into another", 'V', 'V', "Vgo2went3goes", "geht", "gehen", ThirdPerson, "goes",
       "goes"},
      {"a row's agreement", 'V', 'V', "Vgo2went3goes", "go", nullptr,
       [](in_word* w) { w->gen_flags |= kAgreesSingular; }, "goes", "goes"},
  };
  for (const char* language : {"EN", "DEEN", "ENEN"}) {
    DropDictionaries();
    UseLexicon(language);
    const bool english = std::strcmp(language, "ENEN") == 0;
    EXPECT_EQ(gen_.EnglishOutput(), english) << language;
    for (const Case& c : kCases) {
      Open();
      in_word* w = AddFound(c.tag, c.letter, c.readings, c.typed, c.base);
      c.setup(w);
      Close();
      Generate();
      EXPECT_STREQ(w->tran, english ? c.english : c.generated) << language << ": " << c.name;
      EXPECT_EQ((w->gen_flags & kWrittenAsTyped) != 0, english && std::strcmp(c.typed, w->tran) == 0)
          << language << ": " << c.name;
    }
  }
}

// Under English output a word keeps the form it was typed in whatever
// number, person or tense the rows gave it, so the generator's forms never
// add an ending to a form that is inflected already, nor a plural to a word
// that has none. The words are built as the lookup leaves them and go
// through both passes.
TEST_F(GeneratorTest, EnglishOutputKeepsTheTypedFormWhateverTheRowsSet) {
  UseLexicon("ENEN");
  struct Case {
    const char* name;
    char tag;
    char letter;
    const char* readings;
    const char* typed;
    const char* base;
    void (*setup)(in_word*);
  };
  const Case kCases[] = {
      {"was read as a present verb", 'V', 'X', "Xwas", "was", nullptr, ThirdPerson},
      {"are read as a present verb", 'V', 'X', "Xare", "are", nullptr, ThirdPerson},
      {"has read as a present verb", 'V', 'Y', "Yhas", "has", nullptr, ThirdPerson},
      {"an irregular plural read as a verb", 'V', 'n', "Nman3men", "men", "man", ThirdPerson},
      {"a regular plural read as a verb", 'V', 'z', "Vwork/Nwork", "works", "work", ThirdPerson},
      {"an adverbial phrase read as a plural noun", 'N', 'D', "Dat home/Nat home", "at home", nullptr,
       Plural},
      {"a name that is only plural", 'N', 'N', "Nthe alps", "the Alps", nullptr, Plural},
      {"an -ing noun with the rows' plural", 'N', 'G', "Vbuild/Nbuilding", "building", "build",
       [](in_word* w) {
         w->prev_tag = 'G';
         w->number = 1;
       }},
      {"an -ing form read as a noun", 'N', 'G', "Vcopy", "copying", "copy",
       [](in_word* w) {
         w->prev_tag = 'G';
         w->number = 1;
       }},
      {"an -ing form read as a participle", 'F', 'G', "Vcontain", "containing", "contain", None},
      {"an -ing form read as an -ing form", 'G', 'N', "Nmorning", "Morning", nullptr, None},
      {"a capitalised plural with a name's code", 'N', 'z', "Vclaim/Nclaim", "Claims", "claim",
       [](in_word* w) { SetBit(&w->egram, 4, 11); }},
      {"a past read as a present", 'V', 'E', "Ekept/Vkeep", "kept", "keep", ThirdPerson},
      {"a possessive", 'N', 'N', "Ndog", "dog's", nullptr, None},
  };
  for (const Case& c : kCases) {
    Open();
    in_word* w = AddFound(c.tag, c.letter, c.readings, c.typed, c.base);
    c.setup(w);
    Close();
    Generate();
    EXPECT_STREQ(w->tran, c.typed) << c.name;
    EXPECT_NE(w->gen_flags & kWrittenAsTyped, 0) << c.name;
  }
}

TEST_F(GeneratorTest, PronounNumberAndPerson) {
  struct {
    const char* tran;
    int number;
    int person;
  } cases[] = {{"i", 0, 1}, {"she", 0, 1}, {"they", 1, 1}, {"we", 1, 1}, {"you", 1, 1}};
  for (const auto& c : cases) {
    Open();
    in_word* w = Add('R', c.tran);
    w->number = 2;
    w->person = 3;
    gen_.InflectWord(w);
    EXPECT_EQ(w->number, c.number) << c.tran;
    EXPECT_EQ(w->person, c.person) << c.tran;
  }
}

TEST_F(GeneratorTest, ArticleTakesTheSoundOfTheNextWord) {
  // The spelling gives the sound (a vowel letter: "an"), unless the
  // lexicon's code marks the word as spoken otherwise ('Q': "one", "hour").
  struct {
    const char* article;
    const char* next;
    bool against_spelling;
    const char* expected;
  } cases[] = {{"a", "apple", false, "an"},    {"a", "pear", false, "a"},   {"an", "Orange", false, "an"},
               {"the", "apple", false, "the"}, {"an", "one", true, "a"},    {"a", "One", true, "a"},
               {"a", "once", true, "a"},       {"a", "one-way", true, "a"}, {"an", "university", true, "a"},
               {"a", "hour", true, "an"},      {"a", "FBI", true, "an"},    {"a", "onerous", false, "an"},
               {"an", "unit", false, "an"},    {"the", "hour", true, "the"}};
  for (const auto& c : cases) {
    Open();
    in_word* t = Add('T', c.article);
    in_word* n = Add('N', c.next);
    n->number = 1;
    if (c.against_spelling) n->egram.w[0] |= qx::gram::kSoundAgainstSpellingBit;
    Close();
    gen_.InflectWord(t);
    EXPECT_STREQ(t->tran, c.expected) << c.next;
    const bool indefinite = c.article[0] != 't';
    EXPECT_EQ(t->tag, indefinite ? ' ' : 'T') << c.next;
    EXPECT_EQ(n->number, indefinite ? 0 : 1) << c.next;
  }
  // A word whose typed text the rows moved in front of the next word gives
  // that text its sound ("a once famous actor"); a text that no word passed
  // over was typed as ("the ") has the sound of its spelling, whatever the
  // mark of the word it stands before.
  {
    Open();
    in_word* t = Add('T', "an");
    in_word* moved = Add('D', "", "once");
    moved->egram.w[0] |= qx::gram::kSoundAgainstSpellingBit;
    in_word* famous = Add('A', "famous");
    std::snprintf(famous->prefix_tran, sizeof famous->prefix_tran, "%s", "once ");
    Close();
    gen_.InflectWord(t);
    EXPECT_STREQ(t->tran, "a");
  }
  {
    Open();
    in_word* t = Add('T', "a");
    in_word* hour = Add('N', "hour");
    hour->egram.w[0] |= qx::gram::kSoundAgainstSpellingBit;
    std::snprintf(hour->prefix_tran, sizeof hour->prefix_tran, "%s", "the ");
    Close();
    gen_.InflectWord(t);
    EXPECT_STREQ(t->tran, "a");
  }
  // A quote mark, and a word that writes nothing, stand between the
  // article and the word whose sound it takes.
  Open();
  in_word* article = Add('T', "a");
  in_word* moved = Add('D', "");
  moved->number = 1;
  enque_dlm(&engine_.word_queue, '"', ' ');
  in_word* word = Add('N', "apple");
  word->number = 1;
  Close();
  gen_.InflectWord(article);
  EXPECT_STREQ(article->tran, "an");
  EXPECT_EQ(word->number, 0);
  EXPECT_EQ(moved->number, 1);
  // An article that ends the queue has no next word.
  Open();
  in_word* t = Add('T', "a");
  gen_.InflectWord(t);
  EXPECT_STREQ(t->tran, "a");
}

TEST_F(GeneratorTest, PrefixesThatFormsSet) {
  Open();
  in_word* e = Add('E', "give");
  SetBit(&e->rgram, 7, 21);
  e->tf = 1;
  gen_.InflectWord(e);
  EXPECT_STREQ(e->prefix_tran, "having ");

  in_word* n = Add('N', "house");
  n->tf = 2;
  gen_.InflectWord(n);
  EXPECT_STREQ(n->prefix_tran, "the ");

  in_word* m = Add('N', "house");
  m->subcode = 0xA1;
  std::strcpy(m->prefix_tran, " built");
  gen_.InflectWord(m);
  EXPECT_STREQ(m->tran, "house built");
  EXPECT_STREQ(m->prefix_tran, "");

  in_word* name = Add('N', "paris", "paris");
  SetBit(&name->egram, 8, 24);
  gen_.InflectWord(name);
  EXPECT_STREQ(name->text, "Paris");
}

// A translation that fills its buffer: every suffix, tail and prefix is cut
// at the buffer, never written past it.
TEST_F(GeneratorTest, FormsOfAFullTranslationStayInTheirBuffer) {
  const std::string full(254, 'x');
  const std::string with_tail = std::string(200, 'p') + " of " + std::string(50, 'c');
  struct {
    char tag;
    std::string tran;
    void (*setup)(in_word*);
  } cases[] = {{'N', full, Plural},
               {'V', full, ThirdPerson},
               {'V', full, Past},
               {'G', full, None},
               {'N', with_tail, Plural},
               {'N', full, [](in_word* w) { w->verb_flags = 3; }},
               {'E', std::string(253, 'l'), None}};
  for (const auto& c : cases) {
    Open();
    in_word* w = Add(c.tag, c.tran.c_str());
    c.setup(w);
    gen_.InflectWord(w);
    EXPECT_LE(std::strlen(w->tran), sizeof w->tran_buf - 1) << c.tag;
    EXPECT_EQ(w->tran, w->tran_buf);
  }
}

TEST_F(GeneratorTest, DoubleConsonant) {
  struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"stop", "stopp"},
      {"run", "runn"},
      {"big", "bigg"},
      {"travel", "travell"},
      // A final l doubles after one vowel only.
      {"feel", "feel"},
      {"curl", "curl"},
      {"cancel", "cancell"},
      {"rain", "rain"},
      {"coat", "coat"},
      {"beat", "beat"},
      {"fix", "fix"},
      {"up", "up"},
      {"want", "want"},
      {"call", "call"},
      {"consider", "consider"},
      {"prefer", "prefer"},
      {"limit", "limit"},
      {"deliver", "deliver"},
      {"visit", "visitt"},
  };
  for (const auto& c : cases) {
    char text[16] = {};
    std::strcpy(text, c.text);
    gen_.DoubleConsonant(text, static_cast<short>(std::strlen(text)), sizeof text);
    EXPECT_STREQ(text, c.expected) << c.text;
  }
  // No room for one more letter: nothing is appended.
  char tight[5] = "stop";
  EXPECT_EQ(gen_.DoubleConsonant(tight, 4, sizeof tight), 0);
  EXPECT_STREQ(tight, "stop");
  EXPECT_STREQ(gen_.append_buf, "t");  // from the last doubling
}

// Transcription guard: every spelling table has its entries.
TEST(GeneratorTables, EverySpellingTableIsComplete) {
  EXPECT_EQ(qx::gener::NoDoublingEndings().size(), 5u);
  EXPECT_STREQ(qx::gener::DoublingLetters(), "lrntpmgb");
  EXPECT_EQ(qx::gener::NoDoublingDigraphs().size(), 14u);
  for (const char* pair : qx::gener::NoDoublingDigraphs()) EXPECT_EQ(std::strlen(pair), 2u);
  EXPECT_EQ(qx::gener::NounTailWords().size(), 5u);
  for (const char* word : qx::gener::NounTailWords()) EXPECT_EQ(word[std::strlen(word) - 1], ' ');
  EXPECT_EQ(qx::gener::PluralPronouns().size(), 3u);
}

// The tail of a noun that the word forms and the form lookup set aside.
TEST(GeneratorTables, NounTailBlank) {
  const struct {
    const char* text;
    int blank;  // -1: no tail
  } kCases[] = {
      {"piece of cake", 5},
      {"son in law", 3},
      {"ice cream", -1},
      {"cake", -1},
      // The whole plural follows the marker: the translation has no tail.
      {"man of letters3men of letters", -1},
  };
  for (const auto& c : kCases) {
    char text[64];
    std::strcpy(text, c.text);
    char* blank = qx::gener::NounTailBlank(text);
    EXPECT_EQ(blank == nullptr ? -1 : static_cast<int>(blank - text), c.blank) << c.text;
  }
}

}  // namespace
