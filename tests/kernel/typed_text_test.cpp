#include "kernel/typed_text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace {

using qx::text::EndsInApostropheS;
using qx::text::EndsInPluralS;
using qx::text::TypedInCapitals;
using qx::text::WithoutPossessive;

struct TypedCase {
  std::string_view text;
  bool capitals;
  bool plural_s;
  bool apostrophe_s;
};

// Words as they are typed: capitals, a small letter anywhere, one capital
// only, an accented capital (CP850 0x90) and sharp s (0xE1), which is both
// cases; and the ends in s, S and 's.
constexpr TypedCase kCases[] = {
    {"NASA", true, false, false},     {"DOG", true, false, false},    {"dog", false, false, false},
    {"Dog", false, false, false},     {"dOG", false, false, false},   {"I", false, false, false},
    {"A1", false, false, false},      {"X-ray", false, false, false}, {"1AB", true, false, false},
    {"\220T", true, false, false},    {"\341T", false, false, false}, {"", false, false, false},
    {"dogs", false, true, false},     {"s", false, true, false},      {"DOGS", true, true, false},
    {"END USERS", true, true, false}, {"Dogs", false, true, false},   {"DogS", false, false, false},
    {"CEOs", false, true, false},     {"S", false, false, false},     {"dog's", false, false, true},
    {"DOG'S", true, false, true},     {"it's", false, false, true},   {"'s", false, false, true},
    {"dogs'", false, false, false},
};

TEST(TypedText, CapitalsAndTheFinalS) {
  for (const TypedCase& c : kCases) {
    EXPECT_EQ(TypedInCapitals(c.text), c.capitals) << c.text;
    EXPECT_EQ(EndsInPluralS(c.text), c.plural_s) << c.text;
    EXPECT_EQ(EndsInApostropheS(c.text), c.apostrophe_s) << c.text;
  }
}

TEST(TypedText, WithoutThePossessive) {
  // An "'s" or a plural's apostrophe goes; a lone "'s", a word ending in s
  // and a word without either stay.
  const std::pair<std::string_view, std::string_view> kWords[] = {
      {"dog's", "dog"}, {"DOG'S", "DOG"}, {"dogs'", "dogs"}, {"it's", "it"},
      {"'s", "'s"},     {"dogs", "dogs"}, {"dog", "dog"},    {"", ""},
  };
  for (const auto& [typed, bare] : kWords) EXPECT_EQ(WithoutPossessive(typed), bare) << typed;
}

}  // namespace
