// A parser bound to a bare engine, and sentences made of tag letters: the
// word queue the tokenizer would build. Without a dictionary the rows run as
// written for other target languages; a lexicon of the pair English into
// English switches them to English output.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "tests/support/language_lexicon.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"

namespace qxtest {

class ParserTest : public ::testing::Test {
 public:
  // A word with a tag and a text (the text field, as for unknown words),
  // queued at the tail when a queue is given.
  static in_word* MakeWord(QUE_HEAD* q, unsigned char tag, const std::string& text) {
    in_word* w = enque_word(q, tag, nullptr);
    if (w == nullptr) return nullptr;
    std::strncpy(w->text, text.c_str(), sizeof w->text - 1);
    w->len = static_cast<int16_t>(std::strlen(w->text));
    if (q != nullptr) enque(q, &w->que);
    return w;
  }

 protected:
  void SetUp() override {
    initque(&engine_.word_queue);
    ASSERT_EQ(parser_.OpenParser(&engine_), 1);
  }
  void TearDown() override {
    clrtrans(&engine_.word_queue);
    EnglishOutput(false);
  }

  // Binds a lexicon of the pair English into English (English output) or
  // none (the rows as written for other target languages).
  void EnglishOutput(bool on) {
    if (on && english_ == nullptr) english_ = std::make_unique<LanguageLexicon>("ENEN");
    engine_.dic_system = on ? english_->system() : nullptr;
    parser_.dicsys = engine_.dic_system;
  }

  QUE_HEAD* Queue() { return &engine_.word_queue; }

  // The sentence queue from tag bytes: a '*' at either end is a sentence
  // bound delimiter, every other byte a word with that tag. Word i (counted
  // from the opening bound) gets texts[i] when given, else "w<i>". Builds the
  // word array.
  void Sentence(const std::string& tag_bytes, const std::vector<std::string>& texts = {}) {
    clrtrans(Queue());
    for (std::size_t i = 0; i < tag_bytes.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(tag_bytes[i]);
      if (c == '*' && (i == 0 || i + 1 == tag_bytes.size())) {
        in_word* d = enque_dlm(Queue(), '*', '*');
        d->pos = static_cast<int16_t>(i);
        continue;
      }
      std::string text = i < texts.size() && !texts[i].empty() ? texts[i] : "w" + std::to_string(i);
      MakeWord(Queue(), c, text)->pos = static_cast<int16_t>(i);
    }
    parser_.RebuildWords();
  }

  in_word* W(int i) { return parser_.words[i]; }
  std::string Tags() const { return std::string(parser_.tags); }

  // The tags of the queue in order, heads and members as they stand.
  std::string QueueTags() {
    std::string s;
    for (QUE* p = Queue()->head; p != nullptr; p = p->next) s += static_cast<char>(wrd_from_que(p)->tag);
    return s;
  }

  // The matcher's result; the pattern read once into a program must give
  // the same.
  short Match(const std::string& pattern, short start = 1) {
    const short text =
        parser_.MatchPattern(parser_.words, parser_.tags, start, parser_.count, pattern.c_str());
    if (start >= 0) {
      const qx::pattern::PatternProgram program(pattern.c_str());
      EXPECT_EQ(program.Match(parser_.words, parser_.tags, start, start, parser_.count), text)
          << "program of " << pattern << " at " << start;
    }
    return text;
  }

  CKernelEngine engine_;
  CEnRuleParser parser_;
  std::unique_ptr<LanguageLexicon> english_;
};

}  // namespace qxtest
