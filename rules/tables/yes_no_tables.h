// The size table of the bigger-and-smaller answer: the size marks of the two
// nouns and the comparative between them choose the answer, the first row
// that holds.
#pragma once

#include <array>

namespace qx::rules {

// The size mark of a noun: small (insects), middle (persons, animals,
// fishes, birds), large (ships, rooms, buildings).
enum class Size : unsigned char { kNone, kSmall, kMiddle, kLarge, kMiddleOrLarge };

struct SizeRow {
  Size first;               // the size of the first noun
  const char* comparative;  // the word after it
  Size last;                // the size of the noun after "than"
  const char* head;         // piece with the first printed noun
  bool head_is_last;        // the head names the noun after "than"
  const char* tail;         // piece with the other noun
  bool no;                  // the answer is no (no.mp3 follows)
};

inline constexpr std::array<SizeRow, 8> kSizeRows = {{
    {Size::kSmall, "smaller", Size::kMiddleOrLarge, "\n Yes, the %s ", false, "is smaller than the %s.\n",
     false},
    {Size::kLarge, "bigger", Size::kMiddle, "\n Yes, the %s ", false, "is bigger than the %s.\n", false},
    {Size::kMiddle, "bigger", Size::kSmall, "\n Yes, the %s ", false, "is bigger than the %s.\n", false},
    {Size::kLarge, "bigger", Size::kSmall, "\n Yes, the %s ", false, "is bigger than the %s.\n", false},
    {Size::kSmall, "bigger", Size::kMiddleOrLarge, "\n No, the %s ", true, "is bigger than the %s.\n", true},
    {Size::kLarge, "smaller", Size::kMiddle, "\n No, the %s ", false, "is bigger than the %s.\n", true},
    {Size::kMiddle, "smaller", Size::kSmall, "\n No, the %s ", false, "is bigger than the %s.\n", true},
    {Size::kLarge, "smaller", Size::kSmall, "\n No, the %s ", false, "is bigger than the %s.\n", true},
}};

}  // namespace qx::rules
