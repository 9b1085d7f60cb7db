// qacore's engine started on the shipped data (lexicon, prefix lists) in a
// scratch working directory, with the sentence rules installed as the
// program installs them and a recording console: sentences handed to it as
// input lines run the whole pipeline, and the tag string that the sentence
// rules leave and the rows that fired are kept per sentence.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "platform/paths.h"
#include "rules/answers/answer_output.h"
#include "rules/driver/sentence_rules.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"
#include "tests/support/test_engine.h"
#include "translation/de_en_engine.h"
#include "translation/parser/parser.h"

namespace qx::test {

// A field of a case line without its surrounding blanks.
inline std::string TrimField(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A line of a case file cut at '|' into its trimmed fields, with its number
// in the file.
struct CaseLine {
  int number = 0;
  std::vector<std::string> fields;
};

// The case lines of a file, each cut into `fields` fields (the last keeps any
// further '|'; missing ones are empty); blank lines and lines starting with
// '#' are skipped. A file that cannot be read gives no lines.
inline std::vector<CaseLine> ReadCaseLines(const std::string& path, std::size_t fields) {
  std::vector<CaseLine> lines;
  std::ifstream in(path);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    CaseLine c;
    c.number = n;
    std::size_t at = 0;
    for (std::size_t f = 0; f < fields; ++f) {
      const std::size_t bar = f + 1 < fields ? line.find('|', at) : std::string::npos;
      c.fields.push_back(at <= line.size() ? TrimField(line.substr(at, bar - at)) : "");
      at = bar == std::string::npos ? line.size() + 1 : bar + 1;
    }
    lines.push_back(std::move(c));
  }
  return lines;
}

// A tag string as the case files write it: bytes from 0x80 up as \xNN.
inline std::string EscapeTags(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x80) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct FiredRow {
  qx::rules::RuleTable table;
  std::size_t row;
  int start;
  int end;
};

// One sentence as the sentence rules saw it.
struct ParsedSentence {
  std::string tags;  // the tag string when the pass ended (delimiters included)
  std::vector<std::string> texts;
  std::vector<in_word> words;      // the records when the pass ended (their pointers unusable)
  std::vector<std::string> trans;  // each word's tran then
  std::vector<FiredRow> fired;
  short result = 0;
};

class ShippedEngine : public ::testing::Test {
 public:
  static std::vector<ParsedSentence>& Parsed() {
    static std::vector<ParsedSentence> parsed;
    return parsed;
  }

 protected:
  void SetUp() override {
    Parsed().clear();
    saved_dir_ = platform::CurrentDirectory();
    ASSERT_TRUE(platform::ChangeDirectory(dir_.path().c_str()));
    setenv("QXBIN", qxtest::BinDir().c_str(), 1);
    unsetenv("QXLIB");
    unsetenv("QXTMP");
    qx_data_init(2);
    ASSERT_TRUE(engine_.Start({"-SE-"}));
    output_ = std::fopen((dir_ / "translation.txt").c_str(), "w+");
    ASSERT_NE(output_, nullptr);
    engine_->output_file = output_;
    engine_->output_to_file = 1;
    qx::rules::RunContext& context = engine_->context;
    context.answers = &io_;
    context.sentence_rules = [&context](CEnRuleParser& parser) { return RecordingPass(parser, context); };
    context.sentence_trace = RecordRow;
  }

  void TearDown() override {
    engine_.Stop();
    if (output_ != nullptr) std::fclose(output_);
    qx_data_free();
    unsetenv("QXBIN");
    platform::ChangeDirectory(saved_dir_.c_str());
  }

  // Hands one input line to the engine; returns the sentences parsed.
  const std::vector<ParsedSentence>& Run(const std::string& line) {
    Parsed().clear();
    std::string copy = line + "\n";
    engine_->HandleLine(copy.data(), static_cast<short>(copy.size()), 0);
    std::string blank = "\n";  // flushes a sentence without an end
    engine_->HandleLine(blank.data(), 1, 0);
    return Parsed();
  }

  // Translates one sentence made of the given words (the tokenizer's word
  // queue: the bounds and one record per word), as the engine does.
  const std::vector<ParsedSentence>& Translate(const std::vector<std::string>& words, char final_char) {
    Parsed().clear();
    QUE_HEAD* queue = &engine_->word_queue;
    enque_dlm(queue, '*', '*');
    for (const std::string& w : words) enque_word(queue, '#', w.c_str());
    enque_dlm(queue, '*', '*');
    g_de_en_engine->Translate(static_cast<unsigned char>(final_char), 0);
    clrtrans(queue);
    return Parsed();
  }

  RecordingAnswerIo io_;
  TestEngine engine_;

 private:
  static short RecordingPass(CEnRuleParser& parser, qx::rules::RunContext& context) {
    Parsed().emplace_back();
    const short result = qx::rules::ApplySentenceRulePass(parser, context);
    ParsedSentence& s = Parsed().back();
    s.result = result;
    s.tags.assign(parser.tags != nullptr ? parser.tags : "");
    for (short i = 0; i < parser.count; ++i) {
      s.texts.emplace_back(parser.words[i]->text);
      s.words.push_back(*parser.words[i]);
      s.words.back().tran = nullptr;
      s.trans.emplace_back(parser.words[i]->tran != nullptr ? parser.words[i]->tran : "");
    }
    return result;
  }
  static void RecordRow(qx::rules::RuleTable table, std::size_t row, int start, int end) {
    if (Parsed().empty()) Parsed().emplace_back();
    Parsed().back().fired.push_back({table, row, start, end});
  }

  qxtest::ScratchDir dir_;
  std::string saved_dir_;
  std::FILE* output_ = nullptr;
};

}  // namespace qx::test
