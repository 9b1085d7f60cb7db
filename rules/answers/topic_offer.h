// The topic offer: after some answers about a noun, one question "Do you
// want to know (more) about ..." for every topic class of the noun, and in
// two of its uses a closing question whether the person has another question
// about the noun, with a typed yes or no.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/word.h"
#include "rules/answers/answer_output.h"

namespace qx::rules {

// The three places that make the offer.
enum class OfferCopy {
  kAfterWhereIs,  // after the where-is answers: every row, then the dialogue
  kAfterMeaning,  // after a word's meanings: every row (trees not for time nouns), then the dialogue
  kPhraseAnswer,  // in a phrase answer: only the marked rows, no dialogue, statements too
};

// A class test on a word: one bit, or a food or vegetation field holding 1
// (width 2). Word 0 means no test.
struct TopicClass {
  std::uint8_t word;
  std::uint8_t bit;
  std::uint8_t width;
};

// One row of the offer. The row holds when `any` or `also` holds and
// `unless` does not; after a word's meanings `unless_after_meaning` must not
// hold either. `phrase_question` is the row's question in the phrase answer,
// nullptr when the phrase answer leaves the row out.
struct TopicRow {
  TopicClass any;
  TopicClass also;
  TopicClass unless;
  TopicClass unless_after_meaning;
  const char* question;
  const char* phrase_question;
};

// The rows, in the order in which they are tested.
std::span<const TopicRow> TopicRows();

// Prints the offer for last_word when it is a noun (tag 'N'), and nothing at
// all otherwise: the question of every row that holds, in row order, then,
// except in the phrase answer, the closing question and the prompt; it reads
// the reply into g_reply_buffer and says what it will do with the next
// question.
void OfferTopics(AnswerIo& io, const in_word* last_word, OfferCopy copy);

}  // namespace qx::rules
