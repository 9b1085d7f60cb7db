#include "kernel/strlex.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Tokens(CStrLex& lex, const char* text) {
  std::vector<std::string> out;
  char token[64];
  for (const char* p = lex.First(text, token, sizeof token); p != nullptr;
       p = lex.Next(token, sizeof token)) {
    out.push_back(token);
  }
  return out;
}

TEST(StrLexTest, NothingButDelimitersGivesNoToken) {
  CStrLex lex(nullptr);
  char token[8] = "x";
  for (const char* text : {"", " \r\n\t\f\v  "}) {
    EXPECT_EQ(lex.First(text, token, sizeof token), nullptr) << '"' << text << '"';
    EXPECT_STREQ(token, "");
    EXPECT_EQ(lex.LastBegin(), nullptr);
    EXPECT_EQ(lex.LastEnd(), nullptr);
    EXPECT_EQ(lex.Next(token, sizeof token), nullptr);
  }
}

TEST(StrLexTest, TokenAtTheEndRunsToTheEnd) {
  CStrLex lex(nullptr);
  const char text[] = "  one\ttwo";
  char token[16];
  EXPECT_EQ(lex.First(text, token, sizeof token), text + 2);
  EXPECT_STREQ(token, "one");
  EXPECT_EQ(lex.LastEnd(), text + 5);
  EXPECT_EQ(lex.LastLen(), 3);
  EXPECT_EQ(lex.Next(token, sizeof token), text + 6);
  EXPECT_STREQ(token, "two");
  EXPECT_EQ(lex.LastEnd(), nullptr);
  EXPECT_EQ(lex.Next(token, sizeof token), nullptr);
  EXPECT_EQ(lex.LastBegin(), nullptr);
}

TEST(StrLexTest, DictionaryListPicture) {
  CStrLex lex("; ,\t)");
  EXPECT_EQ(Tokens(lex, "basedeen.dic:1;baseen.dig:1"),
            (std::vector<std::string>{"basedeen.dic:1", "baseen.dig:1"}));
  lex.SetPic(nullptr);  // back to the default: ';' is no delimiter any more
  EXPECT_EQ(Tokens(lex, "a;b c"), (std::vector<std::string>{"a;b", "c"}));
}

// Every byte between two letters is a delimiter exactly when the picture
// holds it: the default picture, a copy of it given as a picture, and a
// picture of its own with bytes from every quarter of the byte range.
TEST(StrLexTest, APictureCutsAtItsBytesOnly) {
  const std::string copy = CStrLex::kDefaultPicture;
  const std::string own = "\x01;\x7F\x80\xBF\xC0\xFF";
  CStrLex by_default(nullptr);
  CStrLex given_copy(copy.c_str());
  CStrLex given_own(own.c_str());
  const std::pair<CStrLex*, const std::string*> cases[] = {
      {&by_default, &copy}, {&given_copy, &copy}, {&given_own, &own}};
  for (const auto& [lex, picture] : cases) {
    for (int c = 1; c < 256; ++c) {
      const char text[] = {'a', static_cast<char>(c), 'b', '\0'};
      const bool delimiter = picture->find(static_cast<char>(c)) != std::string::npos;
      const auto expected = delimiter ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{text};
      EXPECT_EQ(Tokens(*lex, text), expected) << "picture of " << picture->size() << " bytes, byte " << c;
    }
  }
}

TEST(StrLexTest, NullTokenBufferStillMovesOn) {
  CStrLex lex(nullptr);
  const char text[] = "alpha beta";
  EXPECT_EQ(lex.First(text, nullptr, 0), text);
  EXPECT_EQ(lex.LastLen(), 5);
  EXPECT_EQ(lex.Next(nullptr, 0), text + 6);
  EXPECT_EQ(lex.LastLen(), 4);
}

// An over-long token is cut to the buffer, never written past it; the scan
// resumes after the whole token and LastLen tells the cut.
TEST(StrLexTest, LongTokenIsCutAndTheScanResumes) {
  CStrLex lex(nullptr);
  char token[5 + 1];
  token[5] = '#';  // guard byte behind the 5-byte buffer
  const char text[] = "abcdefghij klm";
  ASSERT_NE(lex.First(text, token, 5), nullptr);
  EXPECT_STREQ(token, "abcd");
  EXPECT_EQ(lex.LastLen(), 10);
  EXPECT_EQ(token[5], '#');
  ASSERT_NE(lex.Next(token, 5), nullptr);
  EXPECT_STREQ(token, "klm");
}

TEST(StrLexTest, TwoLexersOnOneTextKeepTheirOwnPlace) {
  CStrLex words(nullptr);
  CStrLex parts(",");
  const char text[] = "a,b c,d";
  char w[8], p[8];
  words.First(text, w, sizeof w);
  parts.First(w, p, sizeof p);
  EXPECT_STREQ(p, "a");
  parts.Next(p, sizeof p);
  EXPECT_STREQ(p, "b");
  words.Next(w, sizeof w);
  EXPECT_STREQ(w, "c,d");
}

}  // namespace
