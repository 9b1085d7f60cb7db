// Bullet detection on line token queues as the bullet check builds them:
// numbers tagged 'H', unknown words '?', a period tagged '#', every other
// punctuation character tagged by itself, no sentence bounds.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/bullet_tables.h"
#include "translation/parser/pattern_elements.h"

namespace {

using qxtest::ParserTest;

class Bullets : public ParserTest {
 protected:
  void TearDown() override {
    clrtrans(&tokens_);
    ParserTest::TearDown();
  }

  // Tokens of a line: runs of letters, digits and periods inside a word are
  // words, any other character but a blank a delimiter of its own.
  void Tokens(const std::string& line) {
    clrtrans(&tokens_);
    for (std::size_t i = 0; i < line.size();) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      if (c == ' ') {
        ++i;
        continue;
      }
      if (std::isalnum(c)) {
        std::size_t j = i;
        while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) ||
                                   (line[j] == '.' && j + 1 < line.size() && line[j + 1] != ' ')))
          ++j;
        const std::string text = line.substr(i, j - i);
        bool number = true;
        for (char d : text) number = number && (std::isdigit(static_cast<unsigned char>(d)) || d == '.');
        MakeWord(&tokens_, number ? 'H' : '?', text)->pos = static_cast<int16_t>(i);
        i = j;
        continue;
      }
      in_word* d = enque_dlm(&tokens_, c == '.' ? '#' : c, ' ');
      d->text[0] = static_cast<char>(c);
      d->pos = static_cast<int16_t>(i);
      ++i;
    }
  }

  short Detect(const std::string& line, short* pos) {
    Tokens(line);
    *pos = -1;
    return parser_.DetectBullet(reinterpret_cast<QUE**>(&tokens_), pos);
  }

  QUE_HEAD tokens_{nullptr, reinterpret_cast<QUE*>(&tokens_)};
};

TEST_F(Bullets, TheTableHasItsSeventeenRows) {
  const short types[] = {99, 0, 0, 0, 0, 1, 1, 10, 1, 1, 2, 22, 22, 2, 12, 2, 11};
  int rows = 0;
  for (const TYPED_PATTERN* r = g_bullet_patterns; r->pattern != nullptr; ++r, ++rows)
    EXPECT_EQ(r->type, types[rows]);
  EXPECT_EQ(rows, 17);
}

// The bullet check queues only the first kBulletEntriesRead records of a
// line: every row must match within them and leave the token after its
// match among them.
TEST_F(Bullets, EveryRowReadsWithinTheEntriesTheLineCheckQueues) {
  for (const TYPED_PATTERN* r = g_bullet_patterns; r->pattern != nullptr; ++r) {
    int elements = 0;
    bool gaps = false;
    qx::pattern::ForEachElement(r->pattern, [&](const qx::pattern::Element& e, bool) {
      ++elements;
      gaps = gaps || e.kind == qx::pattern::Kind::kGap;
      return true;
    });
    EXPECT_FALSE(gaps) << r->pattern;
    EXPECT_LE(elements + 1, kBulletEntriesRead) << r->pattern;
  }
}

TEST_F(Bullets, EachKindOfMarkOnAShortLine) {
  struct Case {
    const char* line;
    short result;
    short pos;  // -1: not set
  };
  const Case cases[] = {
      // Dashes, slashes, a slash and an asterisk (type 0).
      {"- Hello world", 1, 2},
      {"* Hello world", 1, 2},
      {"-- Hello world", 2, 3},
      {"// note here", 2, 3},
      {"/* note here", 2, 3},
      // A number or letter with ')' or a period (type 1).
      {"1) Hello world", 2, 3},
      {"1). Hello world", 3, 4},
      {"1. Hello world", 2, 3},
      {"A. Smith said", 2, 3},
      {"(a) item here", 3, 4},
      // An unknown word of two letters is no enumeration letter.
      {"ab) Hello world", 0, -1},
      // Small roman numbers in parentheses (type 22).
      {"(ii) first item", 2, 5},
      {"(iii) first item", 2, 6},
      // Type 2: the text starts at the token after the mark.
      {"1 ) ,", 1, 4},
      {"1 . ,", 1, 4},
      // A number with a period before a capital (type 11), not before a
      // small letter.
      {"3.1 Intro text", 1, 4},
      {"3.1 intro text", 0, -1},
      // Fewer than three tokens.
      {"1.", 0, -1},
      {"- Hello", 0, -1},
  };
  for (const Case& c : cases) {
    short pos = -1;
    EXPECT_EQ(Detect(c.line, &pos), c.result) << c.line;
    EXPECT_EQ(pos, c.pos) << c.line;
    // The array does not keep pointing at the tokens, which the line check
    // frees right after.
    EXPECT_EQ(parser_.words[0], nullptr);
    EXPECT_EQ(parser_.count, 0);
  }
}

TEST_F(Bullets, APositionAfterTheLastTokenStaysOnTheLine) {
  // "(ii)" alone: the text after the mark would begin one past the ')'.
  short pos = -1;
  EXPECT_EQ(Detect("(ii)", &pos), 2);
  EXPECT_EQ(pos, 4);
  // "1)." alone is taken by the row for ')' and a word (the period is
  // tagged '#'); with a period tagged by itself the type 2 row takes it and
  // the text would begin right after the period.
  EXPECT_EQ(Detect("1).", &pos), 2);
  EXPECT_EQ(pos, 2);
  Tokens("12).");
  wrd_from_que(tokens_.tail)->tag = '.';
  EXPECT_EQ(parser_.DetectBullet(reinterpret_cast<QUE**>(&tokens_), &pos), 2);
  EXPECT_EQ(pos, 4);
}

TEST_F(Bullets, AShortWordEndingInAPeriod) {
  clrtrans(&tokens_);
  MakeWord(&tokens_, '?', "a.")->pos = 0;
  MakeWord(&tokens_, '?', "word")->pos = 3;
  MakeWord(&tokens_, '?', "more")->pos = 8;
  short pos = -1;
  EXPECT_EQ(parser_.DetectBullet(reinterpret_cast<QUE**>(&tokens_), &pos), 1);
  EXPECT_EQ(pos, 3);
}

TEST_F(Bullets, AVeryLongFirstTokenEndsTheSearch) {
  Tokens("1) Hello world");
  wrd_from_que(tokens_.head)->len = 80;
  short pos = -1;
  EXPECT_EQ(parser_.DetectBullet(reinterpret_cast<QUE**>(&tokens_), &pos), 0);
  EXPECT_EQ(pos, -1);
  wrd_from_que(tokens_.head)->len = 79;
  EXPECT_EQ(parser_.DetectBullet(reinterpret_cast<QUE**>(&tokens_), &pos), 2);
}

}  // namespace
