// The answer tables of the factual answers.
#include "rules/tables/fact_tables.h"

#include <array>

#include "rules/answers/answer_shorthands.h"

namespace qx::rules::facts {

using namespace qx::rules::classes;
using answers::EndsIn;
using answers::IsPerson;
using answers::TextIn;

// All three class bits are needed. The currency table adds its own exclusion of "india", which has
// a row of its own.
bool IsAmericanCountry(const in_word* w) { return Has(w, kCountry) && Has(w, kAmerica) && Has(w, kVariantA); }

// Matches "britain" and "u.k." as whole texts, and longer names through the endings, such as
// "great britain" or "united kingdom".
bool IsBritishForCurrency(const in_word* w) {
  return TextIn(w, {"britain", "u.k."}) || EndsIn(w, {"ritain", "ed kingdom"});
}

// Unlike the currency test, this one also takes a bare "kingdom"; "kingdom" alone does not end in
// "ed kingdom".
bool IsBritishForHeads(const in_word* w) {
  return TextIn(w, {"britain", "u.k.", "kingdom"}) || EndsIn(w, {"ited kingdom", "reat britain"});
}

namespace {

// Both tests must hold, so a non-person with the same class bit fails.
bool Person(const in_word* w, ClassBit b) { return IsPerson(w) && Has(w, b); }

// Each row pairs a word test with a capitalised and a lower-case answer. The rows overlap: a
// person with kWork also passes the plain IsPerson row further down, and a fish with kFood passes
// both its own row and the food-or-drink row. A person with kVehicle and a non-person vehicle get
// different rows ("on the road" and "in the garage").
constexpr std::array<PlaceRow, 39> kPlaceRows = {{
    {[](const in_word* w) { return Has(w, kClothes); }, "Perhaps in the wardrobe.\n",
     "perhaps in the wardrobe.\n"},
    {[](const in_word* w) { return Has(w, kBuilding); }, "Perhaps in the populated area.\n",
     "perhaps in the populated area.\n"},
    {[](const in_word* w) { return Person(w, kWork); }, "Perhaps at work.\n", "perhaps at work.\n"},
    {[](const in_word* w) { return Person(w, kCrime) || Person(w, kKilling); }, "Perhaps in prison.\n",
     "perhaps in prison.\n"},
    {[](const in_word* w) { return Has(w, kAnimal) || Has(w, kInsect) || Has(w, kBird); },
     "Perhaps in its natural habitat.\n", "perhaps in its natural habitat.\n"},
    {[](const in_word* w) { return Person(w, kScience); }, "Perhaps at the university.\n",
     "perhaps at the university.\n"},
    {[](const in_word* w) { return Person(w, kReligion); }, "Perhaps in the church.\n",
     "perhaps in the church.\n"},
    {[](const in_word* w) { return Person(w, kMusicalInstrument); },
     "Perhaps on a performance tour with the orchestra.\n",
     "perhaps on a performance tour with the orchestra.\n"},
    {[](const in_word* w) { return Person(w, kMilitary); }, "Perhaps in the army.\n",
     "perhaps in the army.\n"},
    {[](const in_word* w) { return Person(w, kIllness); }, "Perhaps in hospital.\n",
     "perhaps in hospital.\n"},
    {[](const in_word* w) { return Person(w, kVehicle); }, "Perhaps on the road.\n",
     "perhaps on the road.\n"},
    {[](const in_word* w) { return Person(w, kSport); }, "Perhaps in the gym.\n", "perhaps in the gym.\n"},
    {[](const in_word* w) { return Person(w, kEducation); }, "Perhaps at school.\n", "perhaps at school.\n"},
    {[](const in_word* w) { return Person(w, kManagement); }, "Perhaps in his office.\n",
     "perhaps in his office.\n"},
    {[](const in_word* w) { return Person(w, kVariantC); }, "Perhaps on patrol.\n", "perhaps on patrol.\n"},
    {[](const in_word* w) { return Person(w, kVariantA); }, "Perhaps in the clinic.\n",
     "perhaps in the clinic.\n"},
    {[](const in_word* w) { return Person(w, kBad); }, "Perhaps in hiding.\n", "perhaps in hiding.\n"},
    {[](const in_word* w) { return Person(w, kHelp); }, "Perhaps on the help line.\n",
     "perhaps on the help line.\n"},
    {[](const in_word* w) { return Person(w, kWriting); }, "Perhaps on his writing desk.\n",
     "perhaps on his writing desk.\n"},
    {[](const in_word* w) { return Person(w, kSpeech); }, "Perhaps making a speech.\n",
     "perhaps making a speech.\n"},
    {[](const in_word* w) { return Person(w, kSeeing); }, "Perhaps on the scene.\n",
     "perhaps on the scene.\n"},
    {[](const in_word* w) { return Person(w, kLaw); }, "Perhaps in court.\n", "perhaps in court.\n"},
    {[](const in_word* w) { return IsPerson(w); }, "Perhaps at home.\n", "perhaps at home.\n"},
    {[](const in_word* w) { return Has(w, kFish) && Has(w, kFood); }, "Perhaps on the dinner table.\n",
     "perhaps on the dinner table.\n"},
    {[](const in_word* w) { return Has(w, kFish) && !Has(w, kFood); }, "Perhaps in the water.\n",
     "perhaps in the water.\n"},
    {[](const in_word* w) { return Has(w, kVehicle); }, "Perhaps parked in the garage.\n",
     "perhaps parked in the garage.\n"},
    {[](const in_word* w) { return Has(w, kShip); }, "Perhaps at sea.\n", "perhaps at sea.\n"},
    {[](const in_word* w) { return Has(w, kFurniture); }, "Perhaps in the room.\n", "perhaps in the room.\n"},
    {[](const in_word* w) { return Has(w, kRoom); }, "Perhaps in the building.\n",
     "perhaps in the building.\n"},
    {[](const in_word* w) { return Has(w, kBook); }, "Perhaps in the library.\n",
     "perhaps in the library.\n"},
    {[](const in_word* w) { return Has(w, kJewellery); }, "Perhaps in the jewellery box.\n",
     "perhaps in the jewellery box.\n"},
    {[](const in_word* w) { return Has(w, kPlanet); }, "in the sky.\n", "in the sky.\n"},
    {[](const in_word* w) { return Has(w, kMoney); }, "Perhaps in the bank.\n", "perhaps in the bank.\n"},
    {[](const in_word* w) { return Has(w, kTree) && Has(w, kFruit); }, "Perhaps in the orchard.\n",
     "perhaps in the orchard.\n"},
    {[](const in_word* w) { return Has(w, kTree) && !Has(w, kFruit); }, "Perhaps in the forest.\n",
     "perhaps in the forest.\n"},
    {[](const in_word* w) { return Has(w, kVegetation) && !Has(w, kTree); }, "Perhaps in the field.\n",
     "perhaps in the field.\n"},
    {[](const in_word* w) { return Has(w, kFood) || Has(w, kDrink); }, "Perhaps on the dinner table.\n",
     "perhaps on the dinner table.\n"},
    {[](const in_word* w) { return TextIn(w, {"sofia"}); }, "in Bulgaria.\n", "in bulgaria\n"},
    {[](const in_word* w) {
       // The list mixes the literal "al-qaida" with the named constant kHidingSurname.
       return TextIn(w, {"al-qaida", kHidingSurname});
     },
     "in hiding.\n.\n", "in hiding\n"},
}};

// Catch-all for the last currency row, whose answer puts the word into "%s".
bool NotCountry(const in_word* w) { return !Has(w, kCountry); }

// "roumania" and "rumania" are kept as the table has them; "romania" is the
// spelling a question uses.
constexpr std::array<CurrencyRow, 12> kCurrencyRows = {{
    {"iraq", nullptr, nullptr, nullptr, "iraqi", nullptr, "raqi", nullptr, "\n Dinar.\n", "Dinar.\n"},
    {"yugoslavia", nullptr, "ugoslavia", nullptr, "yugoslavian", nullptr, "ugoslavian", nullptr,
     "\n Dinar.\n", "Dinar.\n"},
    {"rumania", "romania", nullptr, nullptr, "rumanian", "romanian", "umanian", "omanian", "\n Lei.\n",
     "Lei.\n"},
    {nullptr, nullptr, nullptr, IsBritishForCurrency, "british", nullptr, "ritish", "nglish", "\n Pound.\n",
     "Pound\n"},
    {"switzerland", nullptr, "witzerland", nullptr, "swiss", nullptr, "wiss", nullptr, "\n Swiss francs.\n",
     "Swiss francs.\n"},
    {"poland", nullptr, "oland", nullptr, "polish", nullptr, "olish", nullptr, "\n Zloti.\n", "Zloti.\n"},
    {"bulgaria", nullptr, "ulgaria", nullptr, "bulgarian", nullptr, "ulgarian", nullptr, "\n Leva.\n",
     "Leva.\n"},
    {nullptr, nullptr, nullptr,
     [](const in_word* w) { return IsAmericanCountry(w) && !TextIn(w, {"india"}); }, "american", nullptr,
     "merican", nullptr, "\n Dollar.\n", "Dollar.\n"},
    {"russia", nullptr, nullptr, nullptr, "russian", nullptr, "ussian", nullptr, "\n Rouble.\n", "Rouble.\n"},
    {"eec", "eu", "ean union", nullptr, nullptr, nullptr, nullptr, nullptr, "\n Euro.\n", "Euro.\n"},
    {"india", nullptr, nullptr, nullptr, "indian", nullptr, "ndian", nullptr, "\n Rupee.\n", "Rupee.\n"},
    // Any other word that is no country: the answer names it (see the actions).
    {nullptr, nullptr, nullptr, NotCountry, nullptr, nullptr, nullptr, nullptr, "%s is not a contry.\n",
     nullptr},
}};

// "russian" passes. "prussian" fails as a whole text, and any word ending in "orussian" fails too.
bool Russian(const in_word* w) {
  return EndsIn(w, {"ussian"}) && !TextIn(w, {"prussian"}) && !EndsIn(w, {"orussian"});
}
// "german" passes because 'g' comes before "erman". Endings with k, d, l, t, h, b or p before
// "erman" fail, as in "sherman", and so does the whole text "merman".
bool German(const in_word* w) {
  return EndsIn(w, {"erman"}) &&
         !EndsIn(w, {"kerman", "derman", "lerman", "terman", "herman", "berman", "perman"}) &&
         !TextIn(w, {"merman"});
}
// "iranian" passes. "pomeranian" fails although it ends in "ranian", and so does anything ending
// in "rranian".
bool Iranian(const in_word* w) {
  return EndsIn(w, {"ranian"}) && !TextIn(w, {"pomeranian"}) && !EndsIn(w, {"rranian"});
}
// "french" passes. "drench", "trench" and "wrench" fail as whole texts; "bench" never matches,
// since it lacks "rench".
bool French(const in_word* w) { return EndsIn(w, {"rench"}) && !TextIn(w, {"drench", "trench", "wrench"}); }

// "lybia" and "lybian" are kept as the table has them; "libya" and "libyan"
// are the spellings a question uses.
constexpr std::array<HeadOfState, 10> kHeadsOfState = {{
    {[](const in_word* w) { return TextIn(w, {"russia"}); }, Russian, "Vladimir Putin."},
    {[](const in_word* w) {
       // Takes both spellings of the country as whole texts.
       return TextIn(w, {"lybia", "libya"});
     },
     [](const in_word* w) {
       // Takes adjectives ending in either "ybian" or "ibyan", matching the two country spellings.
       return EndsIn(w, {"ybian", "ibyan"});
     },
     "formerly Muammar Gaddafi."},
    {[](const in_word* w) { return EndsIn(w, {"urkey"}); },
     [](const in_word* w) { return EndsIn(w, {"urkish"}); }, "Recep Tayyip Erdogan."},
    {IsAmericanCountry, [](const in_word* w) { return EndsIn(w, {"merican"}); }, "Donald Trump."},
    {[](const in_word* w) { return TextIn(w, {"germany"}); }, German, "Friedrich Merz."},
    {[](const in_word* w) { return TextIn(w, {"iran"}); }, Iranian, "Masoud Pezeshkian."},
    {[](const in_word* w) { return TextIn(w, {"china"}); },
     [](const in_word* w) { return EndsIn(w, {"hinese"}); }, "Xi Jinping."},
    {IsBritishForHeads,
     [](const in_word* w) {
       // A British adjective is accepted as the whole text "british" or "english", or through the
       // endings "ritish" and "nglish".
       return TextIn(w, {"british", "english"}) || EndsIn(w, {"ritish", "nglish"});
     },
     kBritishHead},
    {[](const in_word* w) { return TextIn(w, {"france"}); }, French, "Emmanuel Macron."},
    {[](const in_word* w) { return TextIn(w, {"brazil"}); },
     [](const in_word* w) { return EndsIn(w, {"razilian"}); }, "Luiz Inacio Lula da Silva."},
}};

}  // namespace

// The whole array of 39 place rows.
std::span<const PlaceRow> PlaceRows() { return kPlaceRows; }
// The whole array of 12 currency rows, the not-a-country row last.
std::span<const CurrencyRow> CurrencyRows() { return kCurrencyRows; }
// The whole array of 10 head-of-state rows, each with a country test and an adjective test.
std::span<const HeadOfState> HeadsOfState() { return kHeadsOfState; }

}  // namespace qx::rules::facts
