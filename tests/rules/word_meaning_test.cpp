// The word-meaning action on sentences built record by record: its guards in
// order, the header, the concept lines, the "Unknown word" line, the topic
// offer on every path and the two files it opens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "rules/driver/action_dispatch.h"
#include "rules/tables/sentence_tables.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"
#include "tests/translation/parser_fixture.h"

namespace {

using qx::rules::ActionResult;
using qx::rules::RuleTable;

class WordMeaning : public qxtest::ParserTest {
 protected:
  void SetUp() override {
    ParserTest::SetUp();
    saved_dir_ = platform::CurrentDirectory();
    ASSERT_TRUE(platform::ChangeDirectory(dir_.path().c_str()));
  }
  void TearDown() override {
    platform::ChangeDirectory(saved_dir_.c_str());
    ParserTest::TearDown();
  }

  // Runs the action of code 255 on the span first..last of the sentence.
  std::string Ask(const std::string& tags, const std::vector<std::string>& texts, int first, int last,
                  char final_char = '?') {
    Sentence(tags, texts);
    parser_.final_char = static_cast<unsigned char>(final_char);
    const qx::rules::DispatchEntry& entry = qx::rules::DispatchFor(RuleTable::kWord, 255);
    EXPECT_EQ(entry.kind, qx::rules::DispatchKind::kAction);
    qx::rules::RuleMatch m{parser_,  RuleTable::kWord, g_word_rules[667], first, static_cast<short>(last),
                           W(first), W(last),          W(last - 1),       *io_};
    EXPECT_EQ(entry.action(m), ActionResult::kContinue);
    EXPECT_EQ(m.start_index, last);
    return io_->out();
  }

  qxtest::ScratchDir dir_;
  std::string saved_dir_;
  // A fresh console with the given typed input.
  void Typed(const std::string& input) { io_ = std::make_unique<qx::test::RecordingAnswerIo>(input); }

  std::unique_ptr<qx::test::RecordingAnswerIo> io_ = std::make_unique<qx::test::RecordingAnswerIo>("no\n");
};

constexpr char kHeader[] = "\n This word means: \n";
constexpr char kGripeOffer[] =
    "Do you have another question about gripe?\n"
    "Please, answer with Yes or No: I want to read your next question.\n";

TEST_F(WordMeaning, AQuestionPrintsTheHeaderTheConceptLinesAndTheOffer) {
  const std::string out = Ask("*QXTN*", {"", "What", "is", "a", "gripe"}, 1, 4);
  EXPECT_EQ(out, std::string(kHeader) + " \\gripe\\=> objection\n\\gripe\\=> complain\n" + kGripeOffer);
  // Both files are there, and empty.
  EXPECT_EQ(qxtest::ReadFile(dir_ / "meaning.txt"), "");
  EXPECT_EQ(qxtest::ReadFile(dir_ / "theme.txt"), "");
}

TEST_F(WordMeaning, AWordNoDictionaryHoldsGetsTheUnknownWordLineAndNoOffer) {
  EXPECT_EQ(Ask("*QXT#*", {"", "what", "is", "a", "Blorpx"}, 1, 4),
            std::string(kHeader) + "\\Blorpx\\=> Unknown word\n");
}

TEST_F(WordMeaning, EachGuardRefusesTheMeaningButNotTheOffer) {
  const struct {
    const char* why;
    std::string tags;
    std::vector<std::string> texts;
    int last;
    char final_char;
  } kCases[] = {
      {"no question", "*QXTN*", {"", "what", "is", "a", "gripe"}, 4, '.'},
      {"tag after what", "*QYTN*", {"", "what", "will", "a", "gripe"}, 4, '?'},
      {"asked word your", "*QXMN*", {"", "what", "is", "your", "gripe"}, 3, '?'},
      {"name after the asked word", "*QXMNN*", {"", "what", "is", "my", "gripe", "name"}, 4, '?'},
      {"asked word ends in name", "*QXMN*", {"", "what", "is", "your", "surname"}, 4, '?'},
      {"about after what", "*QPTN*", {"", "what", "about", "the", "gripe"}, 4, '?'},
      {"do after what", "*QxRN*", {"", "what", "do", "you", "gripe"}, 4, '?'},
      {"no what", "*QXTN*", {"", "which", "is", "a", "gripe"}, 4, '?'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    Typed("no\n");
    const std::string out = Ask(c.tags, c.texts, 1, c.last, c.final_char);
    EXPECT_EQ(out.find("This word means"), std::string::npos);
    EXPECT_EQ(out.find("=>"), std::string::npos);
    // The offer follows for a noun, and only for a noun.
    if (c.tags[c.last] == 'N') {
      EXPECT_EQ(out.find("Do you have another question about " + c.texts[c.last] + "?"), 0u) << out;
    } else {
      EXPECT_EQ(out, "");
    }
    EXPECT_TRUE(qxtest::FileExists(dir_ / "meaning.txt"));
    EXPECT_TRUE(qxtest::FileExists(dir_ / "theme.txt"));
  }
}

TEST_F(WordMeaning, PausesComeBeforeTheirLineThroughTheSeam) {
  Typed("");
  Ask("*QXV*", {"", "what", "is", "rang"}, 1, 3);
  const auto& events = io_->events();
  std::string all;
  for (const std::string& e : events) all += e + "|";
  // "rang" is also a form of "ring" in the sense "surround" (a row without
  // a pause); the "ring" row waits before its line.
  EXPECT_EQ(all, std::string("text:") + kHeader + "\\rang\\=> surround\n|pause:1100|text:\\rang\\=> ring\n|");
}

TEST_F(WordMeaning, FilesThatCannotBeOpenedLeaveTheAnswerAsItIs) {
  ASSERT_EQ(mkdir((dir_ / "meaning.txt").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((dir_ / "theme.txt").c_str(), 0755), 0);
  EXPECT_EQ(Ask("*QXTN*", {"", "what", "is", "a", "gripe"}, 1, 4),
            std::string(kHeader) + " \\gripe\\=> objection\n\\gripe\\=> complain\n" + kGripeOffer);
}

}  // namespace
