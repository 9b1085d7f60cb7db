// The shipped dictionaries as the build makes them: the tag letter, class
// bits and base form of common English words, and a walk over every article
// with the compiler's dump.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/gram.h"
#include "tests/support/files.h"
#include "tests/support/process.h"

namespace {

using qx::DicPtr;

std::string LexiconPath() { return qxtest::BinDir() + "/basedeen.dic"; }
std::string FormsPath() { return qxtest::BinDir() + "/baseen.dig"; }

// A class bit: word of the grammar record and bit number.
struct Bit {
  int word;
  int bit;
};

constexpr Bit kPerson{1, 10}, kMale{1, 0}, kFemale{1, 1}, kAnimal{3, 6}, kBird{5, 8}, kInsect{3, 4},
    kFish{3, 16}, kTree{3, 10}, kBuilding{4, 12}, kMoney{4, 1}, kCountry{4, 26}, kTown{5, 30},
    kVehicle{5, 26}, kTime{3, 29}, kName{4, 11}, kEurope{4, 18}, kRoom{6, 0}, kMovement{5, 7}, kEating{5, 18},
    kSeeing{2, 20}, kColour{5, 4}, kSingular{1, 6}, kPlural{1, 7}, kSoundAgainstSpelling{0, 4};

struct Article {
  std::string head;
  unsigned char letter = 0;
  GRAM_RECORD rec{};
  std::string translation;
  std::string base;  // the source field, empty when there is none
};

// Looks a word up and takes its article apart.
bool Lookup(DIC_HANDLE* dic, const std::string& word, Article* out) {
  const char* line = dicfind(dic, word.c_str(), 0);
  if (line == nullptr) return false;
  std::string text(line);
  size_t star = text.find('*');
  if (star == std::string::npos || star + 1 >= text.size()) return false;
  out->head = text.substr(0, star);
  out->letter = static_cast<unsigned char>(text[star + 1]);
  std::string rest = text.substr(star + 2);
  if (rest.empty() || rest[0] != '[') return false;
  size_t close = rest.find(']');
  if (close == std::string::npos) return false;
  std::string code = rest.substr(1, close);  // keeps the ']' that ends the code
  unsigned char group_letter = 0;
  uint32_t sem = 0;
  char label[2] = {0, 0};
  out->rec = GRAM_RECORD{};
  get_rgramc(code.c_str(), &group_letter, &out->rec, &sem, out->letter, label);
  std::string tail = rest.substr(close + 1);
  size_t slash = tail.find('\\');
  out->translation = tail.substr(0, slash);
  out->base.clear();
  if (slash != std::string::npos) {
    size_t end = tail.find('\\', slash + 1);
    out->base = tail.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
  }
  return true;
}

bool Has(const GRAM_RECORD& rec, Bit b) { return (rec.w[b.word] >> b.bit) & 1u; }

class LexiconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dic_.reset(dicopen(LexiconPath().c_str(), 0));
    ASSERT_NE(dic_, nullptr) << "cannot open " << LexiconPath() << " (status " << g_dic_errno << ")";
  }
  DicPtr dic_;
};

struct WordCase {
  const char* word;
  char letter;
  std::vector<Bit> bits;     // class bits the article must carry
  std::vector<Bit> without;  // class bits it must not carry
  const char* base;          // expected source field ("" for none)
};

// One row per kind of word the rules tell apart, and the class bits that the
// answers rely on.
const WordCase kWords[] = {
    // articles, pronouns, determiners
    {"the", 'T', {}, {}, ""},
    {"a", 'T', {kSingular}, {}, ""},
    {"an", 'T', {kSingular}, {}, ""},
    {"i", 'R', {kSingular}, {}, ""},
    {"he", 'R', {kMale, kSingular}, {}, ""},
    {"she", 'R', {kFemale, kSingular}, {}, ""},
    {"they", 'R', {kPlural}, {}, ""},
    {"me", 'M', {}, {}, ""},
    {"them", 'M', {kPlural}, {}, ""},
    {"myself", 'M', {}, {}, ""},
    {"my", 'M', {}, {}, ""},
    {"this", 'S', {kSingular}, {}, ""},
    {"there", 'S', {}, {}, ""},
    {"some", 's', {}, {}, ""},
    {"something", 'O', {}, {}, ""},
    {"mine", 'O', {}, {}, ""},
    // be, have, do, modals, negation
    {"is", 'X', {kSingular}, {}, ""},
    {"are", 'X', {kPlural}, {}, ""},
    {"was", 'X', {}, {}, ""},
    {"been", 'X', {}, {}, ""},
    {"have", 'Y', {}, {}, ""},
    {"has", 'Y', {}, {}, ""},
    {"does", 'x', {}, {}, ""},
    {"will", 'x', {}, {}, ""},
    {"can", 'U', {}, {}, ""},
    {"should", 'U', {}, {}, ""},
    {"not", 'K', {}, {}, ""},
    // question words, conjunctions, prepositions, numerals
    {"what", 'Q', {}, {}, ""},
    {"why", 'Q', {}, {}, ""},
    {"and", 'C', {}, {}, ""},
    {"because", 'J', {}, {}, ""},
    {"that", 'J', {}, {}, ""},
    {"after", 'p', {}, {}, ""},
    {"of", 'P', {}, {}, ""},
    {"with", 'P', {}, {}, ""},
    {"two", 'I', {kPlural}, {}, ""},
    {"yes", 'D', {}, {}, ""},
    // contractions carry the letter of their first part, among the letters
    // that the contraction expansion accepts
    {"don't", 'x', {}, {}, ""},
    {"can't", 'U', {}, {}, ""},
    {"isn't", 'X', {}, {}, ""},
    {"it's", 'R', {}, {}, ""},
    {"what's", 'Q', {}, {}, ""},
    {"haven't", 'X', {}, {}, ""},
    {"let's", 'U', {}, {}, ""},
    // nouns and their classes
    {"cat", 'N', {kAnimal}, {kPerson, kBird}, ""},
    {"cats", 'n', {kAnimal}, {}, "cat"},
    {"dog", 'N', {kAnimal}, {}, ""},
    {"animal", 'N', {kAnimal}, {}, ""},
    {"person", 'N', {kPerson}, {}, ""},
    {"sparrow", 'N', {kBird, kAnimal}, {}, ""},
    {"bee", 'N', {kInsect}, {}, ""},
    {"salmon", 'N', {kFish}, {}, ""},
    {"oak", 'N', {kTree}, {}, ""},
    {"church", 'N', {kBuilding}, {kAnimal}, ""},
    {"kitchen", 'N', {kRoom}, {}, ""},
    {"coin", 'Z', {kMoney}, {}, ""},
    {"dollar", 'N', {kMoney}, {}, ""},
    {"car", 'N', {kVehicle}, {}, ""},
    {"man", 'N', {kPerson, kMale}, {kAnimal}, ""},
    {"men", 'n', {kPerson, kMale}, {}, "man"},
    {"woman", 'N', {kPerson, kFemale}, {}, ""},
    // -man nouns make -men; nouns that only end in "man" stay regular
    {"women", 'n', {kPerson, kFemale}, {}, "woman"},
    {"policemen", 'n', {kPerson}, {}, "policeman"},
    {"chairwomen", 'n', {kPerson}, {}, "chairwoman"},
    {"humans", 'n', {kPerson}, {}, "human"},
    {"caymans", 'n', {kAnimal}, {}, "cayman"},
    {"teacher", 'N', {kPerson}, {}, ""},
    {"human", 'N', {kPerson}, {}, ""},  // a human being first, the adjective among its readings
    {"hour", 'N', {kTime}, {}, ""},
    {"france", 'N', {kCountry, kEurope, kName}, {}, ""},
    {"london", 'N', {kTown, kName}, {}, ""},
    {"owner", 'N', {kPerson}, {}, ""},  // a noun, not a comparison of "own"
    {"copyright", 'N', {}, {}, ""},     // noun and verb unattested: the noun leads
    // verbs and their forms
    {"run", 'Z', {kMovement}, {}, ""},
    {"runs", 'z', {}, {}, "run"},
    {"ran", 'h', {}, {}, "run"},
    {"running", 'G', {}, {}, "run"},
    {"go", 'V', {kMovement}, {}, ""},
    {"goes", 'v', {}, {}, "go"},
    {"went", 'h', {}, {}, "go"},
    {"gone", 'F', {}, {}, "go"},
    {"eat", 'V', {kEating}, {}, ""},
    {"see", 'V', {kSeeing}, {}, ""},
    {"saw", 'h', {}, {}, "see"},
    {"walked", 'E', {}, {}, "walk"},
    {"tried", 'E', {}, {}, "try"},
    {"stopping", 'G', {}, {}, "stop"},
    {"put", 'e', {}, {}, ""},
    {"come", 'u', {}, {}, ""},
    // adjectives and adverbs
    {"red", 'A', {kColour}, {}, ""},
    {"happy", 'A', {}, {}, ""},
    {"happier", 'A', {}, {}, "happy"},
    {"bigger", 'A', {}, {}, "big"},
    {"lesser", 'A', {}, {}, ""},  // a word of its own: "less" is a comparison already
    {"quickly", 'D', {}, {}, ""},
    // word combinations: a noun's plural on its last word, as that word makes it
    {"ice creams", 'n', {}, {}, "ice cream"},
    {"best men", 'n', {}, {}, "best man"},
};

TEST_F(LexiconTest, CommonWordsHaveTheirTagClassBitsAndBase) {
  for (const WordCase& c : kWords) {
    SCOPED_TRACE(c.word);
    Article a;
    ASSERT_TRUE(Lookup(dic_.get(), c.word, &a));
    EXPECT_EQ(a.head, c.word);
    EXPECT_EQ(a.letter, static_cast<unsigned char>(c.letter));
    for (Bit b : c.bits) EXPECT_TRUE(Has(a.rec, b)) << "w" << b.word << " bit " << b.bit;
    for (Bit b : c.without) EXPECT_FALSE(Has(a.rec, b)) << "w" << b.word << " bit " << b.bit;
    EXPECT_EQ(a.base, c.base);
  }
}

// The translation lists a word's readings, each behind its upper-case
// letter; the rules ask it whether a word may be a noun or a verb.
TEST_F(LexiconTest, TranslationHoldsTheReadingsOfTheWord) {
  struct {
    const char* word;
    const char* translation;
  } cases[] = {
      {"run", "Vrun/Nrun"},
      {"cats", "Ncat"},
      {"ran", "Vrun"},
      {"the", "Tthe"},
      {"can't", "can't"},  // cut back to "can" by the contraction expansion
      {"human", "Nhuman/Ahuman"},
      // a noun that the tagged corpus seldom saw, kept beside the verb
      {"offer", "Voffer/Noffer"},
      {"offers", "Voffer/Noffer"},
      // a group's plural that the generator's regular spelling would miss
      {"best men", "Nbest man3best men"},
      {"woman", "Nwoman3women"},
      {"firemen", "Nfireman3firemen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    Article a;
    ASSERT_TRUE(Lookup(dic_.get(), c.word, &a));
    EXPECT_EQ(a.translation, c.translation);
  }
}

// The contraction rule splits a token only when its tag is one of these
// letters (a have-contraction tagged 'Y' or let's tagged 'V' would never be
// expanded). Its first part is the token's translation cut after a few
// characters, so the translation must be the token itself.
TEST_F(LexiconTest, EveryContractionIsExpandableAndTranslatedByItself) {
  const std::string admitted = "#N\207\353?SRMeDJOQUXx";
  const char* tokens[] = {
      "i'm",     "which's", "i'd",      "he'd",   "she'd",    "we'd",     "you'd",    "they'd",  "i've",
      "you've",  "here's",  "they've",  "i'll",   "it'll",    "he'll",    "she'll",   "they'll", "you'll",
      "we'll",   "we're",   "we've",    "he's",   "it's",     "she's",    "what's",   "that's",  "you're",
      "they're", "can't",   "couldn't", "wasn't", "wouldn't", "didn't",   "aren't",   "isn't",   "arn't",
      "shan't",  "was't",   "won't",    "hadn't", "hasn't",   "haven't",  "where're", "don't",   "doesn't",
      "where's", "how's",   "who're",   "who's",  "let's",    "there're", "there's",  "weren't"};
  for (const char* token : tokens) {
    SCOPED_TRACE(token);
    Article a;
    ASSERT_TRUE(Lookup(dic_.get(), token, &a));
    EXPECT_NE(admitted.find(static_cast<char>(a.letter)), std::string::npos) << "letter " << a.letter;
    EXPECT_EQ(a.translation, token);
  }
}

TEST_F(LexiconTest, WordsOutsideTheLexiconAreNotFound) {
  // Nor are the regular forms that no English word has.
  for (const char* w : {"qzxv", "walkeded", "zzzzz", "nowadayses", "informations", "wooes"}) {
    EXPECT_EQ(dicfind(dic_.get(), w, 0), nullptr) << w;
  }
}

TEST_F(LexiconTest, NounsWithoutAPluralAreSingularOnly) {
  // The generator makes no plural of a noun whose code says singular ('S').
  for (const char* w : {"nowadays", "information", "furniture"}) {
    SCOPED_TRACE(w);
    Article a;
    ASSERT_TRUE(Lookup(dic_.get(), w, &a));
    EXPECT_TRUE(Has(a.rec, kSingular));
  }
  // A plural of another noun is none of them ("men" is also a noun of its
  // own, whose plural no word list holds).
  Article men;
  ASSERT_TRUE(Lookup(dic_.get(), "men", &men));
  EXPECT_FALSE(Has(men.rec, kSingular));
}

TEST_F(LexiconTest, WordsSpokenAgainstTheirSpellingAreMarked) {
  struct {
    const char* word;
    bool marked;
  } cases[] = {{"hour", true},  {"honest", true}, {"university", true}, {"european", true},
               {"one", true},   {"once", true},   {"one-way", true},    {"fbi", true},
               {"hours", true}, {"apple", false}, {"hotel", false},     {"umbrella", false},
               {"car", false},  {"herb", false}};  // "herb" is spoken both ways
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    Article a;
    ASSERT_TRUE(Lookup(dic_.get(), c.word, &a));
    EXPECT_EQ(Has(a.rec, kSoundAgainstSpelling), c.marked);
  }
}

// The lexicon glosses every word with itself or its base form, and says so
// by its language, the pair English into English: the switch that gives
// back the English as typed. The word forms are plain English.
TEST(ShippedLanguagesTest, TheLexiconTranslatesEnglishIntoEnglish) {
  DicPtr lexicon(dicopen(LexiconPath().c_str(), 0));
  ASSERT_NE(lexicon, nullptr) << "cannot open " << LexiconPath();
  EXPECT_STREQ(lexicon->kind, "C");
  EXPECT_STREQ(lexicon->language, "ENEN");
  EXPECT_TRUE(qx::dic::TranslatesEnglishIntoEnglish(lexicon.get()));
  DicPtr forms(dicopen(FormsPath().c_str(), 0));
  ASSERT_NE(forms, nullptr) << "cannot open " << FormsPath();
  EXPECT_STREQ(forms->language, "EN");
}

TEST(GeneratorFormsTest, FormsTheGeneratorCannotMakeCarryDigitMarkers) {
  DicPtr dic(dicopen(FormsPath().c_str(), 0));
  ASSERT_NE(dic, nullptr) << "cannot open " << FormsPath();
  // The generator searches "base*L" as a prefix. Besides the irregular
  // words, the list holds every word whose forms the generator's own rules
  // would get wrong: want (its past would stay "want"), photo ("photoes").
  struct {
    const char* key;
    const char* article;
  } cases[] = {
      {"go*V", "go*Vgo2went3goes4going"},
      {"run*V", "run*Vrun2ran3runs4running"},
      {"man*N", "man*Nman3men"},
      {"child*N", "child*Nchild3children"},
      {"want*V", "want*Vwant2wanted3wants4wanting"},
      {"photo*N", "photo*Nphoto3photos"},
  };
  for (const auto& c : cases) {
    const char* line = dicfind(dic.get(), c.key, 1);
    ASSERT_NE(line, nullptr) << c.key;
    EXPECT_STREQ(line, c.article);
  }
  EXPECT_EQ(dicfind(dic.get(), "walk", 0), nullptr);  // the generator forms it right
}

// The number of article lines of a source file.
long SourceLines(const std::string& path) {
  std::string text = qxtest::ReadFile(path);
  long n = 0;
  for (char ch : text) n += ch == '\n';
  return n;
}

long Field(const std::string& dump, const std::string& name) {
  std::smatch m;
  std::regex re("(^|\n)" + name + ": ([0-9]+)");
  return std::regex_search(dump, m, re) ? std::stol(m[2]) : -1;
}

TEST(DumpTest, DumpWalksEveryArticleOfBothFiles) {
  struct {
    std::string file;
    std::string source;
  } files[] = {
      {LexiconPath(), std::string(QX_DATA_SOURCE_DIR) + "/lexicon/basedeen.txt"},
      {FormsPath(), std::string(QX_DATA_SOURCE_DIR) + "/lexicon/baseen.txt"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    qxtest::RunOptions options;
    options.args = {"dump", f.file};
    qxtest::RunResult r = qxtest::RunProgram(qxtest::BinDir() + "/qxdict", options);
    ASSERT_EQ(r.status, 0) << r.err;
    long lines = SourceLines(f.source);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(Field(r.out, "article count"), lines);
    EXPECT_EQ(Field(r.out, "walked"), lines);
  }
}

}  // namespace
