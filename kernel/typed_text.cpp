/*
 * Tests the bytes of a word for how it was typed; EndsInPluralS reuses the apostrophe test and,
 * for a capital S, the capitals test.
 */
#include "kernel/typed_text.h"

#include "kernel/charclass.h"

namespace qx::text {

bool TypedInCapitals(std::string_view text) {
  int capitals = 0;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // A byte of both cases (sharp s) counts as a small letter.
    if (isoemlower(c)) return false;
    if (isoemupper(c)) ++capitals;
  }
  return capitals >= 2;
}

bool EndsInApostropheS(std::string_view text) {
  const std::size_t n = text.size();
  return n >= 2 && text[n - 2] == '\'' && (text[n - 1] == 's' || text[n - 1] == 'S');
}

std::string_view WithoutPossessive(std::string_view text) {
  // Needing three characters keeps a bare "'s" whole: it is neither stripped here nor at the next
  // line, since it ends in 's'.
  if (text.size() >= 3 && EndsInApostropheS(text)) return text.substr(0, text.size() - 2);
  if (text.size() >= 2 && text.back() == '\'') return text.substr(0, text.size() - 1);
  return text;
}

bool EndsInPluralS(std::string_view text) {
  if (text.empty() || EndsInApostropheS(text)) return false;
  // "USERS" counts (five capitals, no small letter); "BuS" does not.
  return text.back() == 's' || (text.back() == 'S' && TypedInCapitals(text));
}

}  // namespace qx::text
