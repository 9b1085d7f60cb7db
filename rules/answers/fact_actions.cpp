// Actions of the sentence rules: facts, stored user data and where-is.
//
// They answer questions of fact from the small tables in fact_tables.cpp and
// read back what the person once told the program from the answer files in
// the working directory. Every action answers only a question, and the scan
// goes on after the match.
#include <array>
#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "rules/answers/answer_shorthands.h"
#include "rules/answers/topic_offer.h"
#include "rules/driver/rule_action.h"
#include "rules/tables/fact_tables.h"

namespace qx::rules {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;
using namespace qx::rules::facts;

// The whole contents of a file, read into a buffer of its own size; empty
// when the file cannot be opened. Only a regular file is read: a FIFO would
// hold the answer for ever and a device may never end.
std::string ReadWholeFile(const char* name) {
  std::string data;
  std::FILE* f = platform::OpenRegularFile(name, "rb");
  if (f == nullptr) return data;
  char chunk[4096];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, n);
  std::fclose(f);
  return data;
}

// "You told me that saying: " and the file's contents as they stand (the
// contents are data, printed byte for byte, never read as a format).
void TellStored(AnswerIo& io, const char* file, bool line_end) {
  PrintPiece(io, "You told me that saying: ");
  std::string data = ReadWholeFile(file);
  // The contents go straight to io.Print, so a '%' in them prints as it is. An empty or unreadable
  // file leaves only the prefix printed.
  if (!data.empty()) io.Print(data);
  if (line_end) PrintPiece(io, "\n");
}

// Code 210: what the person told before.
ActionResult StoredUserData(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // This is the only exit in these actions that returns kGeneric, and it leaves start_index where
  // it was; every other exit goes through AfterMatch.
  bool asked = TextIn(r.L, {"name", "called", "father", "date"}) || TextEndsWith(r.L, "pointment") ||
               Has(r.L, kName) || Has(r.L, kMedicament) || Has(r.L, kMoney) || Has(r.L, kDesire) ||
               Has(r.L, kSeeing);
  if (!asked) return ActionResult::kGeneric;
  // The tests are independent, so one question can tell several files. For example, with F "my",
  // F1 "first" and L "name", and L1 not tagged 'X', both user_name.txt and my_first.txt are told.
  if (IsQuestion(m)) {
    AnswerIo& io = m.io;
    bool my = TextIs(r.F, "my");
    // The name file is followed by no line end, unlike every other file told here.
    if (my && (TextIs(r.L, "name") || TextEndsWith(r.L, "name"))) TellStored(io, "user_name.txt", false);
    if (my && TextIs(r.L, "father")) TellStored(io, "father.txt", true);
    if (my && TextIs(r.L, "key")) TellStored(io, "my_key.txt", true);
    if (my && (TextIs(r.L, "date") || TextEndsWith(r.L, "pointment") || Has(r.L, kAgreement) ||
               Has(r.L, kDesire) || (Has(r.L, kSeeing) && Has(r.L, kVariantC))))
      TellStored(io, "my_date.txt", true);
    // The "last" file needs no "my": F only has to be tagged M, N or O.
    if (TagIn(r.F, "MNO") && TextIs(r.F1, "last")) TellStored(io, "my_last.txt", true);
    if (my && TextIs(r.F1, "first") && !TagIs(r.L1, 'X')) TellStored(io, "my_first.txt", true);
    if (my && Has(r.L, kMedicament)) TellStored(io, "my_medic.txt", true);
    if (my && Has(r.L, kMoney)) TellStored(io, "my_money.txt", true);
  }
  return AfterMatch(m);
}

// A line about a president, and his name alone for the log.
void President(AnswerIo& io, AnswerLog& log, const char* line, const char* name) {
  PrintPiece(io, line);
  log.Append(name);
}

// Code 211: office holders and manner questions.
ActionResult OfficeHolders(RuleMatch& m) {
  // The log is made before the question test, so output.txt is created even when the sentence is
  // not a question.
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  if (TextIn(r.F, {"who", "who's"}) && !TextIn(r.L1, {"that", "to", "who", ","})) {
    // Word positions count from F. In "who was the first president of america", F3 is "first" and
    // F4 is "president".
    if (IsAmericanCountry(r.L) && TextEndsWith(Next(r.F, 4), "resident")) {
      if (TextIs(Next(r.F, 3), "first"))
        President(io, log, "George Washington was the first president of the USA.\n", "George Washington\n");
      if (TextIs(Next(r.F, 3), "last"))
        President(io, log, "Joe Biden was the last president of the USA.\n", "Joe Biden\n");
      if (TextIs(Next(r.F, 3), "present"))
        President(io, log, "Donald Trump is the present president of the USA.\n", "Donald Trump\n");
    }
    // For Britain, either F4 ends in "resident" or "remier", or F5 ends in "inister", as in "who
    // was the last prime minister of britain".
    if (TextIs(Next(r.F, 3), "last") && IsBritishForCurrency(r.L) &&
        (EndsIn(Next(r.F, 4), {"resident", "remier"}) || TextEndsWith(Next(r.F, 5), "inister")))
      President(io, log, "Rishi Sunak was the last prime minister of Britain.\n", "Rishi Sunak\n");
  }
  // Next(r.F, 3) != nullptr requires at least four words starting at F.
  if (TextIs(r.F, "what") && TagIs(r.F1, 'x') && TagIn(r.F2, "NR") && Next(r.F, 3) != nullptr &&
      TagIs(r.L, 'V')) {
    if (Has(r.L, kEating)) {
      PrintPiece(io, "Anything tasty.\n");
    } else {
      Say(io, {"I don't know ", r.F}, voices::kDontKnow);
    }
  }
  if (TextIn(r.F, {"where", "when", "how"}) && TagIs(r.F1, 'x') && TagIn(r.F2, "NR") &&
      Next(r.F, 3) != nullptr && TagIs(r.L, 'V'))
    Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  // Every question that gets this far ends with the follow-up line, even if nothing was answered.
  // *r.L needs a last word.
  PrintFollowUpLine(io, *r.L);
  return AfterMatch(m);
}

// Code 212: where is X.
ActionResult WhereIs(RuleMatch& m) {
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // What is the matter: asked with "what", so it is not under the where test.
  if (TextIn(r.F, {"what", "what's"}) && TagIs(r.L, 'N') && TextIs(r.L, "matter"))
    PrintPiece(io, "Nothing. Everything is OK.\n");
  if (!TextIn(r.F, {"where", "where's"})) return AfterMatch(m);
  bool from = TextIs(r.L1, "from");
  // "from" right after L turns off both place blocks. Only the first continent that matches
  // prints, in the order Africa, Europe, America, Australia.
  if (!from && (Has(r.L, kName) || Has(r.L, kCountry) || Has(r.L, kRiver) || Has(r.L, kMountain) ||
                Has(r.L, kTown) || Has(r.L, kRegion))) {
    static constexpr struct {
      ClassBit bit;
      const char* answer;
      const char* log;
    } kContinents[] = {{kAfrica, "In Africa.\n", "in Africa\n"},
                       {kEurope, "In Europe.\n", "in Europe\n"},
                       {kAmerica, "In America.\n", "in America\n"},
                       {kAustralia, "In Australia.\n", "in Australia\n"}};
    for (const auto& c : kContinents) {
      if (Has(r.L, c.bit)) {
        PrintPiece(io, c.answer);
        log.Append(c.log);
        break;
      }
    }
  }
  // The place rows are tested separately from the continents, so one question can get both a
  // continent line and a place line; only the first row that matches prints.
  if (TagIs(r.L, 'N') && !from) {
    for (const PlaceRow& row : PlaceRows()) {
      if (row.holds(r.L)) {
        PrintPiece(io, row.answer);
        log.Append(row.log);
        break;
      }
    }
  }
  // Topics are offered for every "where" question, whether or not a place was found.
  OfferTopics(io, r.L, OfferCopy::kAfterWhereIs);
  return AfterMatch(m);
}

// Code 216: capitals.
ActionResult Capitals(RuleMatch& m) {
  AnswerLog log(m.io);
  const in_word* l = m.last_word;
  if (!IsQuestion(m) || !Has(l, kCountry) || !TextEndsWith(m.first_word, "apital")) return AfterMatch(m);
  // "roumania" and "rumania" are kept as the table has them; "romania" is
  // the spelling a question uses.
  static constexpr struct {
    const char* country;
    const char* ending;
    const char* answer;
    const char* log;
  } kCapitals[] = {
      {"bulgaria", nullptr, "\n Sofia.\n", "Sofia\n"},
      {"france", nullptr, "\n Paris.\n", "Paris\n"},
      {"russia", nullptr, "\n Moscow.\n", "Moscow\n"},
      {"poland", nullptr, "\n Warsaw.\n", "Warsaw\n"},
      {"turkey", "urkey", "\n Ankara.\n", "Ankara\n"},
      {"greenland", nullptr, nullptr, nullptr},
      {"germany", nullptr, "\n Berlin.\n", "Berlin\n"},
      {"roumania", nullptr, "\n Bucharest.\n", "Bucharest\n"},
      {"rumania", nullptr, "\n Bucharest.\n", "Bucharest\n"},
      {"romania", nullptr, "\n Bucharest.\n", "Bucharest\n"},
  };
  AnswerIo& io = m.io;
  // The American test comes before the table and returns on a match.
  if (IsAmericanCountry(l) && HasFlag(l, flags::kReadingC)) {
    PrintPiece(io, "\n Washington.\n");
    log.Append("Washington\n");
    return AfterMatch(m);
  }
  for (const auto& c : kCapitals) {
    // A row matches on the whole text or, where ending is set, on that ending, so "turkey" also
    // matches words ending in "urkey". The first match ends the action. The greenland row has no
    // answer, so it prints the country's own text in a line and logs nothing.
    if (!TextIs(l, c.country) && (c.ending == nullptr || !TextEndsWith(l, c.ending))) continue;
    if (c.answer == nullptr) {
      PrintPiece(io, "\n  %s has no capital, it is danish colony.\n", *l);
    } else {
      PrintPiece(io, c.answer);
      log.Append(c.log);
    }
    return AfterMatch(m);
  }
  // London is reached only when no table row matched.
  if (Has(l, kEurope) && HasFlag(l, flags::kReadingB)) {
    PrintPiece(io, "\n London.\n");
    log.Append("London\n");
  }
  return AfterMatch(m);
}

bool RowHoldsForCountry(const CurrencyRow& row, const in_word* w) {
  // When a row has country_test, that test alone decides and the row's texts are not looked at.
  if (row.country_test != nullptr) return row.country_test(w);
  return (row.country_text != nullptr && TextIs(w, row.country_text)) ||
         (row.country_text2 != nullptr && TextIs(w, row.country_text2)) ||
         (row.country_ending != nullptr && TextEndsWith(w, row.country_ending));
}

bool RowHoldsForNation(const CurrencyRow& row, const in_word* w) {
  return (row.nation_text != nullptr && TextIs(w, row.nation_text)) ||
         (row.nation_text2 != nullptr && TextIs(w, row.nation_text2)) ||
         (row.nation_ending != nullptr && TextEndsWith(w, row.nation_ending)) ||
         (row.nation_ending2 != nullptr && TextEndsWith(w, row.nation_ending2));
}

void AnswerCurrency(AnswerIo& io, AnswerLog& log, const CurrencyRow& row, const in_word* country) {
  // A row without a log line uses its answer as a format filled with the country's text. A row
  // with a log line prints its answer as fixed text and logs the line.
  if (row.log == nullptr) {
    PrintPiece(io, row.answer, TextOf(country));
    return;
  }
  PrintPiece(io, row.answer);
  log.Append(row.log);
}

// The currency blocks of codes 219 and 223; `asked` is the currency or
// nationality word.
void Currencies(AnswerIo& io, AnswerLog& log, const in_word* asked, const in_word* l) {
  // Two independent blocks: a currency word asked about a country or union, and a nation or person
  // word asked about a currency word. Both can print for one question, each taking only its first
  // matching row.
  if ((Has(asked, kMoney) || TextEndsWith(asked, "urrency")) && (Has(l, kCountry) || Has(l, kUnion))) {
    for (const CurrencyRow& row : CurrencyRows()) {
      if (RowHoldsForCountry(row, l)) {
        AnswerCurrency(io, log, row, l);
        break;
      }
    }
  }
  bool currency_word = Has(l, kMoney) && TextEndsWith(l, "urrency");
  if ((Has(asked, kNation) || IsPerson(asked)) && currency_word) {
    for (const CurrencyRow& row : CurrencyRows()) {
      if (RowHoldsForNation(row, asked)) {
        AnswerCurrency(io, log, row, l);
        break;
      }
    }
  }
  if ((TextIs(asked, "european") || TextEndsWith(asked, "uropean")) && currency_word) {
    PrintPiece(io, "\n Euro.\n");
    log.Append("Euro.\n");
  }
}

// Unlike IsLiving in the shorthands, this counts fish and not birds.
bool Living(const in_word* w) { return IsPerson(w) || Has(w, kAnimal) || Has(w, kInsect) || Has(w, kFish); }

// Code 219: sex and currencies.
ActionResult SexAndCurrencies(RuleMatch& m) {
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  if (TextIs(r.L, "sex")) {
    // The order decides the case: a male person, then any person, then anything not living. A
    // living non-person, such as an animal, gets no answer about sex.
    if (IsPerson(r.F) && Has(r.F, kMale)) {
      Say(io, {"\n Yes, except the impotent and the eunuch.\n"}, voices::kYes);
    } else if (IsPerson(r.F)) {
      Say(io, {"\n Yes, with some exceptions.\n"}, voices::kYes);
    } else if (!Living(r.F)) {
      Say(io, {"\n No. The unanimate things are an exception.\n"}, voices::kNo);
    }
  }
  Currencies(io, log, r.F, r.L);
  return AfterMatch(m);
}

// Code 223: currencies asked with the currency word later.
ActionResult LaterCurrencies(RuleMatch& m) {
  AnswerLog log(m.io);
  // The asked word is the fourth word from the first word, Next(m.first_word, 3).
  if (IsQuestion(m)) Currencies(m.io, log, Next(m.first_word, 3), m.last_word);
  return AfterMatch(m);
}

// Code 221: sums.
ActionResult Sums(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m) || !TagIn(r.F, "HI")) return AfterMatch(m);
  AnswerIo& io = m.io;
  // The tests are independent. The last line prints whenever F1 is tagged neither '-' nor ':' and
  // its text is none of the four listed; for example, with F1 "times" only that line prints.
  if (TagIs(r.F1, '-') || TextIs(r.F1, "minus"))
    PrintPiece(io, "I cannot extract numbers. I have no calculator.\n");
  if (TagIs(r.F1, '#')) PrintPiece(io, "I have no calculator to calculate.\n");
  if (TagIs(r.F1, ':') || TextIs(r.F1, "divided"))
    PrintPiece(io, "I cannot divide numbers. I have no calculator.\n");
  if (TagIs(r.F1, '+') || TextIn(r.F1, {"and", "plus"}))
    PrintPiece(io, "I cannot add numbers. I have no calculator.\n");
  if (TextIs(r.F1, "multiplied")) PrintPiece(io, "I cannot multiply numbers. I have no calculator.\n");
  if (!TagIn(r.F1, "-:") && !TextIn(r.F1, {"divided", "and", "minus", "multiplied"}))
    PrintPiece(io, "I don't know. Please, use your calculator.\n");
  return AfterMatch(m);
}

// Code 222: plants on mountains.
ActionResult PlantsOnMountains(RuleMatch& m) {
  const in_word* l = m.last_word;
  if (!IsQuestion(m) || !Has(Next(m.first_word, 1), kVegetation)) return AfterMatch(m);
  AnswerIo& io = m.io;
  // Everest gets the moss line and never the "how high" line, which needs a mountain with the
  // measure class.
  bool everest = TextEndsWith(l, "verest");
  if (everest) PrintPiece(io, "\n There is a moss that grows at 6,480 metres.\n");
  if (Has(l, kMountain) && Has(l, kMeasure) && !everest)
    PrintPiece(io, "\n It depends on how high the mountain top is.\n");
  if (Has(l, kMountain) && !Has(l, kMeasure)) PrintPiece(io, "\n It depends on height.\n");
  return AfterMatch(m);
}

// Code 226: heads of state by country.
ActionResult HeadsByCountry(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f3 = Next(m.first_word, 3);
  const in_word* l = m.last_word;
  // Only the first head whose country test holds on L is printed.
  if (TextEndsWith(f3, "resident")) {
    for (const HeadOfState& h : HeadsOfState()) {
      if (h.country(l)) {
        PrintPiece(io, "%s \n", h.name);
        break;
      }
    }
  }
  // A minister is F3 ending in "minister", or F3 "prime" followed by a word ending in "minister".
  if ((TextEndsWith(f3, "minister") || (TextIs(f3, "prime") && TextEndsWith(Next(f3, 1), "minister"))) &&
      IsBritishForHeads(l))
    PrintPiece(io, "%s \n", kBritishHead);
  return AfterMatch(m);
}

// Code 227: prices.
ActionResult Prices(RuleMatch& m) {
  if (IsQuestion(m) && TextIs(m.last_word, "cost")) {
    PrintPiece(m.io, "\n Fifty ");
    PrintPiece(m.io, "%s.\n", kFrancPlural);
  }
  return AfterMatch(m);
}

// Code 234: heads of state by nationality.
ActionResult HeadsByNationality(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m) || !TextIn(r.F, {"who", "who's"})) return AfterMatch(m);
  AnswerIo& io = m.io;
  if (EndsIn(r.L, {"remier", "resident"})) {
    // The nation word is F3, as in "who is the french president".
    const in_word* nation = Next(r.F, 3);
    for (const HeadOfState& h : HeadsOfState()) {
      if (h.nation(nation)) {
        PrintPiece(io, "%s \n", h.name);
        break;
      }
    }
  }
  // The inventor test is independent of the head-of-state test, so both lines can print.
  if (TextEndsWith(r.L, kInventorSurnameEnding)) PrintPiece(io, "He is an inventor of synchronous music.\n");
  return AfterMatch(m);
}

bool Colour(const in_word* w) { return Has(w, kColour); }
bool AnimalBirdOrPlant(const in_word* w) { return Has(w, kAnimal) || Has(w, kBird) || Has(w, kVegetation); }

void ColourOf(AnswerIo& io, const in_word* l) {
  if (TextIs(l, "water")) PrintPiece(io, "Water has no colour.\n");
  if (Has(l, kAnimal)) PrintPiece(io, "Animals have natural colour.\n");
  if (Has(l, kBird)) PrintPiece(io, "Birds have natural colour.\n");
  if (Has(l, kVegetation) && Has(l, kVariantA)) PrintPiece(io, "Flowers are multi-coloured.\n");
  if (!AnimalBirdOrPlant(l) && !TextIs(l, "water"))
    Say(io, {"I don't know what colour has ", l}, voices::kDontKnow);
}

// Code 236: colours, and who is.
ActionResult ColoursAndWhoIs(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // plain_last is worked out once: L is no animal, bird, plant, "water" or name word.
  bool plain_last = !AnimalBirdOrPlant(r.L) && !TextIs(r.L, "water") && !NameWord(r.L);
  if (TextIn(r.F, {"what", "what's"})) {
    // A colour word in F3 ("what colour is blood") or in F2 both lead to ColourOf.
    if (Colour(f3)) ColourOf(io, r.L);
    if (TagIs(r.F, 'Q') && TagIs(r.F1, 'X') && TagIn(r.F2, "MNO") && (TagIs(f3, 'A') || TagIn(r.F2, "NO")) &&
        !TextIn(r.F2, {"my", "your"}) && !TextIn(f3, {"first", "last"}) && !Has(f3, kConnection) &&
        !TextEndsWith(f3, "amily") && !Colour(f3) && plain_last)
      Say(io, {"I don't know exactly.\n"}, voices::kDontKnow);
    if (TagIs(r.F1, 'X') && TagIn(r.F2, "MNO") && !TextIn(r.F2, {"my", "your"}) &&
        !TextIn(f3, {"last", "first", "second"}) && !TextEndsWith(f3, "amily") && !Colour(r.F2) &&
        plain_last) {
      if (TagIs(f3, 'A') && !Has(f3, kConnection) && TagIs(r.L, 'N'))
        Say(io, {"I don't know ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
      if (TagIs(f3, 'T') && TagIs(r.L, 'N'))
        Say(io, {"I don't know ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
    }
    if (Colour(r.F2)) ColourOf(io, r.L);
  }
  if (TextIn(r.F, {"who", "who's"})) {
    // F3 and F2 are each tried, and each noun among them gets its own line. The cast gives the
    // braced list a single element type.
    for (const in_word* named : {f3, static_cast<const in_word*>(Next(r.F, 2))}) {
      if (!TagIs(named, 'N')) continue;
      if (TagIs(r.L1, 'N')) {
        Say(io, {"I do not know exactly ", r.F, r.F1, named, r.L1}, voices::kDontKnow);
      } else {
        Say(io, {"I do not know exactly ", r.F, r.F1, named}, voices::kDontKnow);
      }
    }
  }
  // Runs after the blocks above, so blood or wine gets this line on top of anything ColourOf
  // printed.
  if (TextIn(r.F, {"what", "what's"}) && (Colour(f3) || Colour(r.F2))) {
    if (Has(r.L, kOrgan) && TextEndsWith(r.L, "lood")) PrintPiece(io, "It is red.\n");
    if (TextIs(r.L, "wine")) PrintPiece(io, "It is red or white.\n");
  }
  return AfterMatch(m);
}

// Rows of the word table, which match rule codes to their actions; the codes have gaps.
constexpr std::array<ActionRow, 12> kRows = {{
    {RuleTable::kWord, 210, "stored user data", StoredUserData},
    {RuleTable::kWord, 211, "office holders", OfficeHolders},
    {RuleTable::kWord, 212, "where is", WhereIs},
    {RuleTable::kWord, 216, "capitals", Capitals},
    {RuleTable::kWord, 219, "sex and currencies", SexAndCurrencies},
    {RuleTable::kWord, 221, "sums", Sums},
    {RuleTable::kWord, 222, "plants on mountains", PlantsOnMountains},
    {RuleTable::kWord, 223, "currencies asked later", LaterCurrencies},
    {RuleTable::kWord, 226, "heads of state by country", HeadsByCountry},
    {RuleTable::kWord, 227, "prices", Prices},
    {RuleTable::kWord, 234, "heads of state by nationality", HeadsByNationality},
    {RuleTable::kWord, 236, "colours and who is", ColoursAndWhoIs},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ActionRow> FactActions() { return kRows; }

}  // namespace qx::rules
