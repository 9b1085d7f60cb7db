// The tables of the replies: the auxiliaries of the tag questions.
#pragma once

#include <array>

namespace qx::rules {

// One auxiliary of a tag question: its negative form answers yes, its
// positive form no. first_person: the subject "i" is answered with "you".
struct TagQuestionRow {
  const char* negative;
  const char* positive;
  bool first_person;
};

inline constexpr std::array<TagQuestionRow, 20> kTagQuestionRows = {{
    {"aren't", "are", false},  // "you" has answers of its own
    {"can't", "can", true},       {"couldn't", "could", true}, {"didn't", "did", true},
    {"doesn't", "does", false},   {"don't", "do", false},      {"hadn't", "had", false},
    {"hasn't", "has", false},     {"haven't", "have", true},   {"isn't", "is", false},
    {"mightn't", "might", false}, {"mustn't", "must", true},   {"needn't", "need", true},
    {"oughtn't", "ought", false}, {"shan't", "shall", true},   {"shouldn't", "should", true},
    {"wasn't", "was", false},     {"weren't", "were", false},  {"won't", "will", false},
    {"wouldn't", "would", false},
}};

}  // namespace qx::rules

#include <cstddef>

namespace qx::rules {

// The rows of the situation table of code 195, 196 or 197 (0 for others).
std::size_t SituationRowCount(int code);

}  // namespace qx::rules
