// The phrase and clause actions on sentences whose words carry the shipped
// lexicon's classes and the tags the earlier rules leave them: the tags
// after the action, where the scan goes on, the two pass ends, the entry
// swaps and the bounded translation writes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/rules/phrase_clause_fixture.h"
#include "translation/parser/action_kit.h"

namespace {

using qx::rules::ActionResult;
using qx::rules::RuleTable;
using qxtest::ActionTest;

constexpr int kToEnd = -1;    // the scan goes on after the match
constexpr int kToCount = -2;  // the row's scan ends

struct TagCase {
  const char* name;
  const char* words;  // the sentence, in the notation of tests/support/word_records.h
  RuleTable table;
  int code;
  int start;
  int end;            // 0: the first matching row of the code decides
  std::string after;  // tags of the sentence queue afterwards
  int goes_on;        // start_index afterwards: kToEnd, kToCount or an entry
  ActionResult result = ActionResult::kContinue;
  short final = '\n';
  void (*prepare)(ActionTest&) = nullptr;
};

void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class TagCases : public ActionTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagCases, RetagAndGoOn) {
  const TagCase& c = GetParam();
  Sentence(c.words, c.final);
  if (c.prepare != nullptr) c.prepare(*this);
  int count = parser_.count;
  ActionResult r = c.end == 0 ? Run(c.table, c.code, c.start) : Force(c.table, c.code, c.start, c.end);
  EXPECT_EQ(r, c.result);
  EXPECT_EQ(QueueTags(), c.after);
  if (r == ActionResult::kContinue) {
    int want = c.goes_on == kToEnd ? end_ : c.goes_on == kToCount ? parser_.count : c.goes_on;
    EXPECT_EQ(start_, want);
  }
  EXPECT_LE(parser_.count, count) << "no action adds a word";
}

std::string Name(const ::testing::TestParamInfo<TagCase>& info) { return info.param.name; }

constexpr RuleTable kP = RuleTable::kPhrase;
constexpr RuleTable kC = RuleTable::kClause;

INSTANTIATE_TEST_SUITE_P(
    Phrase, TagCases,
    ::testing::Values(
        TagCase{"YearIsATime", "1984/H", kP, 57, 1, 0, "*h*", 2},
        TagCase{"ClockIsATime", "12:30/H", kP, 57, 1, 0, "*h*", 2},
        TagCase{"OtherNumberStays", "2024/H", kP, 57, 1, 0, "*H*", 2},
        TagCase{"UnknownWordEndsThePass", "go/V home/N", kP, 79, 0, 0, "*#N*", 0, ActionResult::kEndPass},
        TagCase{"UnknownWordAfterAQuestionMark", "go/V home/N", kP, 79, 0, 0, "*VN*", kToEnd,
                ActionResult::kContinue, '?'},
        TagCase{"ParticipleAfterTo", "to/B put/e", kP, 18, 1, 0, "*BV*", kToEnd},
        TagCase{"AmbiguousFormEndsTheRow", "xyzzy/# run/Z home/N ;/;", kP, 40, 0, 0, "*#NN;*", kToCount},
        TagCase{"IngFormsBeforeTheEnd", "running/G jumping/G", kP, 91, 1, 3, "*NN*", kToEnd},
        TagCase{"AdjectiveSwap", "run/Z fast/x", kP, 69, 1, 2, "*AN*", kToEnd},
        TagCase{"InnerSwap", "the/T big/A red/A car/N", kP, 94, 1, 4, "*TAAN*", kToEnd},
        TagCase{"UnknownAndParticipleSwap", "the/T xyzzy/# made/E can/U", kP, 94, 1, 4, "*TE#U*", kToEnd},
        // English output keeps the typed order: the unknown word stays before the participle.
        TagCase{"EnglishOutputKeepsUnknownBeforeParticiple", "the/T xyzzy/# made/E can/U", kP, 94, 1, 4,
                "*T#EU*", kToEnd, ActionResult::kContinue, '\n',
                [](ActionTest& t) { t.EnglishOutput(true); }},
        TagCase{"ProperName", "Paris/N London/N Rome/N", kP, 55, 1, 0, "*\211NN*", 1},
        TagCase{"ThatAsConjunctionWithoutANewWord", "that/s the/T", kP, 42, 0, 0, "*ST*", kToEnd},
        TagCase{"CommaReadingWithoutANewWord", "and/J so/D", kP, 58, 1, 2, "*Jj*", kToEnd},
        TagCase{"DashBetweenNumbers", "10/H to/B 20/H", kP, 82, 1, 3, "*HCH*", 2},
        TagCase{"AdjectiveByTranslation", "human/N being/N", kP, 8, 1, 2, "*AN*", kToEnd},
        TagCase{"PluralNounByTranslation", "the/T runs/V", kP, 11, 1, 2, "*TN*", kToEnd},
        TagCase{"ActiveVerb", "to/B put/e", kP, 23, 1, 2, "*BV*", kToEnd},
        TagCase{"PastParticipleFirst", "walked/h home/N", kP, 32, 1, 1, "*EN*", 2},
        TagCase{"TagByTranslationBeforeTheLast", "the/T big/x run/Z", kP, 46, 1, 3, "*TAN*", kToEnd},
        TagCase{"NounOrAdjectiveInBrackets", "(/( happy/x )/)", kP, 47, 1, 3, "*(A)*", kToEnd},
        TagCase{"NounBeforeABrace", "to/B run/Z {/{", kP, 73, 1, 3, "*BN{*", kToEnd},
        TagCase{"ThirdWordNoun", "the/T old/A run/Z", kP, 76, 1, 3, "*TAN*", kToEnd},
        TagCase{"VerbAfterTheSubject", "he/R run/Z", kP, 77, 1, 2, "*RV*", kToEnd},
        TagCase{"DegreeWord", "so/D big/A", kP, 78, 1, 2, "*rA*", kToEnd},
        TagCase{"UnknownVerb", "in/P go/V home/H", kP, 87, 1, 3, "*P#H*", kToEnd},
        TagCase{"VerbFirst", "run/Z home/N", kP, 90, 1, 2, "*VN*", kToEnd},
        TagCase{"NounFirst", "run/Z he/R", kP, 111, 1, 2, "*NR*", kToEnd},
        TagCase{"PluralObject", "dogs/N run/V", kP, 114, 1, 2, "*OV*", kToEnd},
        TagCase{"PassiveReadingAtTheEnd", "was/X seen/E", kP, 96, 2, 3, "*XE*", kToEnd}),
    Name);

INSTANTIATE_TEST_SUITE_P(
    Clause, TagCases,
    ::testing::Values(
        TagCase{"AdjectiveEndsThePass", "fast/Z car/N", kC, 71, 0, 0, "*AN*", 0, ActionResult::kEndPass, '\n',
                [](ActionTest& t) { qx::kit::SetTran(t.W(1), "Afast/Vfast"); }},
        TagCase{"NounThenLineEndNouns", "run/Z home/N", kC, 71, 0, 0, "*NN*", kToEnd},
        TagCase{"LineEndNouns", "john/N walked/E in/P", kC, 73, 0, 0, "*NeP*", kToEnd},
        TagCase{"LineEndNounsNotAfterAQuestionMark", "john/N walked/E in/P", kC, 73, 0, 0, "*NEP*", kToEnd,
                ActionResult::kContinue, '?'},
        TagCase{"TwoVerbsNeedTheSecond", "run/Z", kC, 77, 0, 2, "*Z*", kToEnd},
        TagCase{"CommaAsSemicolon", "in/P ,/, john/N can/U", kC, 56, 1, 0, "*P;NU*", kToEnd},
        TagCase{"AdjectiveAfterTheFirstHead", "the/T happy/Z car/N", kC, 7, 1, 3, "*TAN*", kToEnd},
        TagCase{"PluralVerb", "they/R runs/Z home/N", kC, 10, 1, 3, "*RVN*", kToEnd, ActionResult::kContinue,
                '\n', [](ActionTest& t) { t.W(2)->number = 1; }},
        TagCase{"AmbiguousAsNoun", "the/T run/Z", kC, 14, 1, 2, "*TN*", kToEnd},
        TagCase{"VerbBySameNumber", "he/R run/N", kC, 19, 1, 2, "*RV*", kToEnd},
        TagCase{"AmbiguousByNumberEndsTheRow", "the/T run/Z", kC, 23, 1, 2, "*TN*", kToCount},
        TagCase{"SingularVerbFirst", "i/R run/Z", kC, 76, 1, 2, "*RV*", kToEnd},
        TagCase{"SemicolonBeforeAClauseHead", "said/V ,/, that/s", kC, 54, 1, 3, "*V;s*", kToEnd,
                ActionResult::kContinue, '\n', [](ActionTest& t) { t.W(3)->head_tag = 'T'; }},
        TagCase{"NoCommaBuilt", "and/J going/G home/N is/X", kC, 1, 0, 0, "*JGNX*", kToEnd},
        TagCase{"NoSemicolonBuilt", "that/s in/P run/Z home/N can/U", kC, 2, 1, 0, "*sPZNU*", kToEnd},
        TagCase{"NoDashBuilt", "to/B see/V run/Z home/N", kC, 74, 0, 0, "*BVZN*", kToEnd}),
    Name);

// Every phrase and clause code with an action has its row in its table, and
// the counts are those of the two tables' action lists.
TEST(PhraseClauseRows, CodesAndCounts) {
  int phrase = 0;
  int clause = 0;
  std::set<int> seen;
  for (const qx::rules::ActionRow& row : qx::rules::PhraseClauseActions()) {
    const PATTERN_RULE* rules = row.table == kP ? g_phrase_rules : g_clause_rules;
    int n = row.table == kP ? 358 : 103;
    bool used = false;
    for (int i = 0; i < n; ++i) used = used || rules[i].action == row.code;
    EXPECT_TRUE(used) << "code " << int(row.code);
    EXPECT_TRUE(seen.insert(int(row.table) * 1000 + row.code).second) << "code " << int(row.code) << " twice";
    (row.table == kP ? phrase : clause) += 1;
    EXPECT_NE(row.action, nullptr);
  }
  EXPECT_EQ(phrase, 85);
  EXPECT_EQ(clause, 38);
}

// An adverb's or preposition's English reading moves into the next word's
// prefix translation, where it is written once: the word itself keeps no
// text. The reading ends where the next one begins (its upper-case letter)
// or at ';', and the prefix stays within its 59 characters however long it
// gets.
TEST_F(ActionTest, TranslationMovesIntoThePrefixWhole) {
  Sentence("away/D today/N", '.');
  in_word* adverb = W(1);
  in_word* word = W(2);
  qx::kit::SetTran(adverb, "Daway/Aaway");
  std::memset(word->prefix_tran, 'x', 58);
  word->prefix_tran[58] = '\0';
  Force(kP, 62, 0, 2);
  EXPECT_EQ(std::string(adverb->tran), "");
  EXPECT_EQ(std::strlen(word->prefix_tran), 59u);
  EXPECT_EQ(std::string(word->prefix_tran, 6), "away x");

  // The text after the first 'D' is the adverb's reading.
  Sentence("very/D well/A", '.');
  qx::kit::SetTran(W(1), "Avery;much/Dvery;really");
  Force(kP, 62, 0, 2);
  EXPECT_EQ(std::string(W(2)->prefix_tran), "very ");

  // Both words go, in their order; each reading starts after its letter.
  Sentence("in/P and/C on/P", '.');
  qx::kit::SetTran(W(1), "Pin/Din");
  qx::kit::SetTran(W(2), "Cand;plus");
  Force(kP, 63, 1, 3);
  EXPECT_EQ(std::string(W(3)->prefix_tran), "in and ");
  EXPECT_EQ(std::string(W(1)->tran) + std::string(W(2)->tran), "");
}

// Rows that empty the translation of a word that another target language
// leaves out (the copula, a formal "it", "with"): as written they empty it;
// English output keeps every word's translation.
TEST_F(ActionTest, NoWordLosesItsTranslationInEnglishOutput) {
  const struct {
    const char* name;
    const char* words;
    RuleTable table;
    int code;
    int start;
    int end;
    int left_out;  // the entry whose translation the row as written empties
  } kCases[] = {
      {"copula before a number", "he/R is/X twenty/I", kC, 28, 1, 3, 2},
      {"with after a word", "dog/N with/P", kP, 98, 1, 2, 2},
      {"formal it", "it/R rains/V", kP, 99, 1, 2, 1},
      {"copula after a participle", "done/D is/X", kP, 109, 1, 2, 2},
  };
  for (const bool english : {false, true}) {
    EnglishOutput(english);
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (english ? " (English output)" : ""));
      Sentence(c.words, '.');
      W(c.start)->prev_tag = 'E';
      std::vector<std::string> before;
      for (int k = 1; k + 1 < parser_.count; ++k) before.emplace_back(W(k)->tran);
      Force(c.table, c.code, c.start, c.end);
      for (int k = 1; k + 1 < parser_.count; ++k) {
        EXPECT_NE(before[k - 1], "") << k;
        EXPECT_EQ(std::string(W(k)->tran), english || k != c.left_out ? before[k - 1] : "") << k;
      }
    }
  }
}

// A translation text written by an action goes into the word's own buffer,
// whatever the translation pointed at before, and is cut at its size.
TEST_F(ActionTest, TranslationWritesAreBounded) {
  Sentence("said/E he/R came/h", '.');
  in_word* w = W(2);
  w->tran = w->tran_buf + 250;
  qx::kit::SetTran(w, ", that");
  EXPECT_EQ(w->tran, w->tran_buf);
  EXPECT_STREQ(w->tran, ", that");
  qx::kit::SetTran(w, std::string(400, 'a'));
  EXPECT_EQ(std::strlen(w->tran), sizeof w->tran_buf - 1);

  // Reported speech writes ", that" into the word before the last.
  Sentence("said/X he/R is/E to/B go/V", '.');
  W(1)->tense = 1;
  W(2)->egram.w[8] |= (1u << 7) | (1u << 18);
  W(4)->tran = W(4)->tran_buf + 200;
  EXPECT_EQ(Force(kP, 72, 1, 5), ActionResult::kGeneric);
  EXPECT_EQ(W(4)->tran, W(4)->tran_buf);
  EXPECT_STREQ(W(4)->tran, ", that");
  EXPECT_EQ(W(5)->tense, 1);
}

// Entries beyond the array are no word for every action that reaches them.
TEST_F(ActionTest, EntriesBeyondTheArrayAreNoWord) {
  Sentence("run/Z", '.');
  bool leaves_current = false;
  const qx::kit::Roles roles(parser_, 1, 1, W(1), W(1), W(0), leaves_current);
  EXPECT_EQ(roles.W(parser_.count), nullptr);
  EXPECT_EQ(roles.W(-1), nullptr);
  EXPECT_NE(roles.W(parser_.count - 1), nullptr);
}

// Every action of these groups, on every window of a short mixed sentence
// and of a one-word sentence, after a line end and after a question mark:
// nothing reads or writes outside the sentence (the sanitizer build checks),
// and no action adds a word.
TEST_F(ActionTest, EveryActionStaysInsideTheSentence) {
  const char* const sentences[] = {
      "the/T man/N can/U see/V ,/, is/X he/R dog/Z",
      "birds/N",
  };
  using Group = std::span<const qx::rules::ActionRow> (*)();
  for (Group group : {Group{qx::rules::PhraseClauseActions}, Group{qx::rules::ReplyActions},
                      Group{qx::rules::YesNoActions}}) {
    for (const qx::rules::ActionRow& row : group()) {
      for (const char* words : sentences) {
        for (short final : {short{'\n'}, short{'?'}}) {
          Sentence(words, final);
          int n = parser_.count;
          for (int s = 0; s + 1 < n; ++s) {
            for (int e = s + 1; e < n; ++e) {
              SCOPED_TRACE("code " + std::to_string(row.code) + " at " + std::to_string(s) + ".." +
                           std::to_string(e));
              Sentence(words, final);
              Force(row.table, row.code, s, e);
              EXPECT_LE(parser_.count, n);
            }
          }
        }
      }
    }
  }
}

}  // namespace
