/*
 * Tests set_crgram, which writes a GRAM_RECORD and optional semantic mask back as code text under
 * a grammar letter, together with its helpers x_case, c_case and set_semantics, and the queue
 * formatters wrque, wrsegs and wnprintf. Most checks are round trips: a code is parsed with
 * get_rgramc through Parse, written back with Write, and the text or the reparsed record is
 * compared. Write fills its buffer with 'Z' first, so a missing terminator or a stray trailing
 * byte shows up. The last test sets every bit and checks that the output stays inside
 * kGramNotationSize.
 */
#include "kernel/gram_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kernel/gram_tables.h"
#include "kernel/queue.h"
#include "kernel/word.h"
#include "tests/kernel/gram_test_support.h"

using namespace qx::gram;
using gramtest::Dump;
using gramtest::Parse;
using gramtest::SameRecord;

namespace {

constexpr int kGroupLetter[kGroupCount] = {'N', 'A', 'V', 'O', 'I'};

std::string Write(int letter, const GRAM_RECORD& rec, const uint32_t* sem = nullptr) {
  char out[kGramNotationSize];
  std::memset(out, 'Z', sizeof out);
  // The returned pointer must be the written NUL, i.e. the end of the text.
  char* end = set_crgram(letter, &rec, sem, out);
  EXPECT_EQ(*end, 0);
  EXPECT_EQ(end, out + std::strlen(out));
  return out;
}

TEST(GramWrite, CaseNumber) {
  // The case number is the index of the lowest set bit among the six case bits: 2 | 8 gives 1, 8 |
  // 32 gives 3, and 64 gives 0.
  EXPECT_EQ(x_case(2 | 8), 1);
  EXPECT_EQ(x_case(1), 0);
  EXPECT_EQ(x_case(4), 2);
  EXPECT_EQ(x_case(8 | 32), 3);
  EXPECT_EQ(x_case(16), 4);
  EXPECT_EQ(x_case(32), 5);
  EXPECT_EQ(x_case(64), 0);
}

TEST(GramWrite, CaseLetters) {
  char out[8] = "xxxxxxx";
  // A zero mask writes nothing and returns the buffer itself.
  EXPECT_EQ(c_case(0, out), out);
  EXPECT_EQ(out[0], 'x') << "no terminator";
  // Bits are written one byte each without a terminator, in a fixed order rather than bit order: 8
  // | 2 comes out with the byte for 2 first.
  char* end = c_case(63, out);
  EXPECT_EQ(end, out + 6);
  EXPECT_EQ(std::string(out, 6), "\210\220\204\202\222\217");
  end = c_case(8 | 2, out);
  EXPECT_EQ(std::string(out, end), "\220\202");
}

TEST(GramWrite, SemanticLetters) {
  char out[16] = {};
  uint32_t sem = 0x110;
  char* end = set_semantics(out, &sem);
  // The writer puts T before H, the reverse of the bit order.
  EXPECT_EQ(std::string(out, end), "%TH");
  sem = 0xFFFFFFFF;
  end = set_semantics(out, &sem);
  EXPECT_EQ(std::string(out, end), "%SOTH\357XVL");
  sem = 0;
  // A zero or null mask writes nothing at all, not even the '%'.
  EXPECT_EQ(set_semantics(out, &sem), out);
  EXPECT_EQ(set_semantics(out, nullptr), out);
}

TEST(GramWrite, EmptyRecordGivesAnEmptyTerminatedText) {
  // An empty record writes only the terminator, whether or not the letter is in a group.
  EXPECT_EQ(Write('N', GRAM_RECORD{}), "");
  EXPECT_EQ(Write('B', GRAM_RECORD{}), "");
}

TEST(GramWrite, CommonPartAndSemantics) {
  GRAM_RECORD r{};
  // 0x19 is '$' and '.' (0x9) plus 'Q' (0x10); 5 << 2 in w10 is written as "&5" and sem 0x10 as
  // "%H".
  r.w[0] = 0x19;
  r.w[10] = 5u << 2;
  uint32_t sem = 0x10;
  EXPECT_EQ(Write('W', r, &sem), "$.Q&5%H");
}

// Every character that sets a bit, alone, is written back as itself.
TEST(GramWrite, EverySingleCodeCharacterRoundTrips) {
  int checked = 0;
  for (int g = 0; g < kGroupCount; ++g) {
    // Single-character codes of this group: the fixed characters it lists and the group-dependent
    // characters that set something here.
    std::vector<std::string> codes;
    for (const GramCodeChar& fc : kFixedCodeChars) {
      if (fc.groups & (1 << g)) codes.emplace_back(1, static_cast<char>(fc.ch));
    }
    for (const GroupCodeChar& gc : kGroupCodeChars) {
      GroupAction a = gc.effect[g].action;
      // A governed-case character alone sets nothing, so it cannot round trip by itself.
      if (a == GroupAction::kNone || a == GroupAction::kGovernedCases) continue;
      codes.emplace_back(1, static_cast<char>(gc.ch));
      if (a == GroupAction::kDashed) codes.push_back(std::string("-") + static_cast<char>(gc.ch));
    }
    for (const std::string& code : codes) {
      auto r = Parse(code, kGroupLetter[g]);
      // A code that parses to an empty record would round trip trivially, so it stops the test
      // instead.
      ASSERT_FALSE(SameRecord(r.rec, GRAM_RECORD{}))
          << "code " << int(static_cast<unsigned char>(code.back()));
      EXPECT_EQ(Write(kGroupLetter[g], r.rec), code)
          << "group " << g << " code " << int(static_cast<unsigned char>(code.back())) << " " << Dump(r.rec);
      ++checked;
    }
  }
  // Guards against the loops quietly checking nothing.
  EXPECT_GT(checked, 300);
}

TEST(GramWrite, MultiCharacterCodesRoundTrip) {
  struct Case {
    int letter;
    const char* code;
  } cases[] = {
      {'A', "#"},          {'A', "#5"},    {'A', "#127"},       {'V', "C\202"},    {'V', "C\220:\202"},
      {'V', "C\222:\222"}, {'N', "$"},     {'N', "."},          {'N', "&\2415"},   {'N', "&\220"},
      {'N', "&\202"},      {'N', "&\222"}, {'N', "&\241\2207"}, {'A', "6#3\202"},  {'V', "t\202C\220"},
      {'I', "PS\222"},     {'N', "-P"},    {'V', "-f"},         {'O', "xzMH\220"}, {'N', "$.XV"},
      {'I', "QP"},         {'N', "QSN"},
  };
  // Each code is already in the order the writer uses, so the text itself comes back; e.g.
  // "6#3\202" under 'A'.
  for (const Case& c : cases) {
    auto r = Parse(c.code, c.letter);
    EXPECT_EQ(Write(c.letter, r.rec), c.code) << Dump(r.rec);
  }
}

// All characters of a group together: the written code parses back to the
// same record.
TEST(GramWrite, WholeGroupsRoundTripAsRecords) {
  // All characters together are compared as records, since the writer's order need not match the
  // concatenation order.
  for (int g = 0; g < kGroupCount; ++g) {
    std::string code;
    for (const GramCodeChar& fc : kFixedCodeChars) {
      if (fc.groups & (1 << g)) code += static_cast<char>(fc.ch);
    }
    for (const GroupCodeChar& gc : kGroupCodeChars) {
      GroupAction a = gc.effect[g].action;
      if (a == GroupAction::kSetBits || a == GroupAction::kCaseAdd) code += static_cast<char>(gc.ch);
    }
    // '#' with a number only in the adjective group, governed cases only in the verb group and an
    // '&' part in every group.
    if (g == kGroupA) code += "#77";
    if (g == kGroupV) code += "C\202:\220";
    code += "&\2459";
    auto first = Parse(code, kGroupLetter[g]);
    std::string written = Write(kGroupLetter[g], first.rec);
    auto second = Parse(written, kGroupLetter[g]);
    EXPECT_TRUE(SameRecord(first.rec, second.rec)) << "group " << g << "\n"
                                                   << Dump(first.rec) << "\n"
                                                   << Dump(second.rec);
  }
}

TEST(GramWrite, WriterGroupsTakeTheCaseLetters) {
  auto noun = Parse("u", 'N');  // w2 0x2000, nouns only
  // Written under 0x84 the noun-only bit comes back as 'u', and under 0x8F the bit 'L' sets comes
  // back as 'L'.
  EXPECT_EQ(Write(0x84, noun.rec), "u");
  auto adj = Parse("L", 'A');  // w5 0x2000, nouns and adjectives
  EXPECT_EQ(Write(0x8F, adj.rec), "L");
  EXPECT_EQ(Write('B', adj.rec), "") << "a letter in no group writes only the common part";
}

TEST(GramWrite, SemanticsComeLast) {
  auto r = Parse("M%HT", 'N');
  // The semantic part follows the record part, with T before H.
  EXPECT_EQ(Write('N', r.rec, &r.sem), "M%TH");
}

TEST(GramWrite, WrqueFormatsEveryWordAndPrintsNothing) {
  QUE_HEAD q;
  initque(&q);
  in_word* words[3];
  for (int i = 0; i < 3; ++i) {
    words[i] = static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    // Only the middle word has kind 'D'; it is the only difference between the words.
    words[i]->kind = i == 1 ? 'D' : 'W';
    // Each translation points at the word's own buffer.
    words[i]->tran = words[i]->tran_buf;
    enque(&q, &words[i]->que);
  }
  // Full fixed texts without terminators and long translations stay bounded.
  std::memset(words[0]->text, 'a', sizeof words[0]->text);
  std::memset(words[0]->syntax, 'b', sizeof words[0]->syntax);
  std::memset(words[0]->tran_buf, 'c', sizeof words[0]->tran_buf - 1);
  words[0]->egram_code = 'N';
  words[0]->egram = Parse("MP", 'N').rec;
  std::string text2(5000, 'd');
  // The long second text points into the local string and is cleared again before the words are
  // freed.
  words[2]->text2 = text2.data();
  // Stdout is captured to show that formatting writes nothing to it.
  testing::internal::CaptureStdout();
  // wrque reports 2 and wrsegs 3 for the same three queued words.
  EXPECT_EQ(wrque(&q), 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(wrsegs(&q), 3);
  EXPECT_EQ(wrque(nullptr), 0);
  words[2]->text2 = nullptr;
  while (QUE* n = deque(&q)) std::free(n);
}

TEST(GramWrite, WnprintfIsBoundedAndPrintsNothing) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(wnprintf("%s-%d", "ab", 7), 4);
  std::string big(2000, 'x');
  // A 2000-character result is cut to 511 characters.
  EXPECT_EQ(wnprintf("%s", big.c_str()), 511);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(GramWrite, RecordWithEveryBitSetStaysInsideTheNotationBuffer) {
  GRAM_RECORD all;
  // Every bit of every word and of the mask is set, the longest text these letters can give.
  std::memset(&all, 0xFF, sizeof all);
  uint32_t sem = 0xFFFFFFFF;
  for (int letter : {int{'N'}, int{'A'}, int{'V'}, int{'O'}, int{'I'}, int{'B'}, 0x84, 0x8F}) {
    // A heap block of exactly kGramNotationSize lets the sanitizer catch any write past it.
    std::unique_ptr<char[]> out(new char[kGramNotationSize]);
    char* end = set_crgram(letter, &all, &sem, out.get());
    EXPECT_LT(end - out.get(), kGramNotationSize);
    EXPECT_EQ(*end, 0);
  }
}

}  // namespace
