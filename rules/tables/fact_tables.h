// The answer tables of the factual answers: where a thing may be, the
// currencies by country and by nationality, and the heads of state.
#pragma once

#include <span>

#include "kernel/word.h"

namespace qx::rules::facts {

// A row of the where-is place table: the first row whose test holds on the
// asked noun gives the answer and its log line.
struct PlaceRow {
  bool (*holds)(const in_word* w);
  const char* answer;
  const char* log;
};
std::span<const PlaceRow> PlaceRows();

// A row of the currency table. The country holds by its text or by an ending
// (or, where `country_test` is set, by that test); the nationality word by its
// text or one of its endings. Unset fields (nullptr) test nothing.
struct CurrencyRow {
  const char* country_text;
  const char* country_text2;
  const char* country_ending;
  bool (*country_test)(const in_word* w);
  const char* nation_text;
  const char* nation_text2;
  const char* nation_ending;
  const char* nation_ending2;
  const char* answer;
  const char* log;
};
std::span<const CurrencyRow> CurrencyRows();

// The head of state or government of a country, printed through "%s \n".
struct HeadOfState {
  bool (*country)(const in_word* w);  // the country asked about by name
  bool (*nation)(const in_word* w);   // the nationality word that names it
  const char* name;
};
std::span<const HeadOfState> HeadsOfState();

// The further country of the currency table: its franc.
inline constexpr const char* kFrancPlural = "Swiss francs";
// The British head of government, named again for the prime minister.
inline constexpr const char* kBritishHead = "Keir Starmer.";
// The surname whose bearer is in hiding (where-is), and the surname of the
// inventor of synchronous music (heads of state by nationality).
inline constexpr const char* kHidingSurname = "sandiego";
inline constexpr const char* kInventorSurnameEnding = "arvell";

// The American country: a country in America with w2 bit 12.
bool IsAmericanCountry(const in_word* w);
// The British country as the currency answers know it ("britain", "u.k.",
// or ending with "ritain" or "ed kingdom").
bool IsBritishForCurrency(const in_word* w);
// The British country as the heads-of-state answers know it ("britain",
// "u.k.", "kingdom", or ending with "ited kingdom" or "reat britain").
bool IsBritishForHeads(const in_word* w);

}  // namespace qx::rules::facts
