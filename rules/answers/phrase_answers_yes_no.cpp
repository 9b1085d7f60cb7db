// Phrase answers: where heads of government live and where things come
// from, drinking and playing, exclamations and greetings, short
// confirmations, and when, where and how the person would like to meet;
// and the codes whose rules consume their words without an answer.
#include <array>

#include "rules/answers/answer_shorthands.h"
#include "rules/answers/phrase_answers.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// Treats a word as negated if its text is one of the listed contractions or ends in "n't"; for
// example, "couldn't" passes through the suffix test alone.
bool Negated(const in_word* w) {
  return TextIn(w, {"isn't", "wasn't", "weren't", "won't", "aren't"}) || TextEndsWith(w, "n't");
}
// True when the word carries either the country class or the town class.
bool CountryOrTown(const in_word* w) { return Has(w, kCountry) || Has(w, kTown); }

// Code 160: heads of government and where things come from.
ActionResult WhereFrom(RuleMatch& m) {
  // The log is built from the same io before the question check, and its entries are appended only
  // on the branches below that also print a reply.
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  // f3, f4 and f5 are taken from r.F by Next with steps 3, 4 and 5, so the tests below can look
  // past the fixed roles.
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  const in_word* f4 = Next(r.F, 4);
  const in_word* f5 = Next(r.F, 5);
  bool acquaintance = Has(r.L, kAcquaintance);
  // A title is recognised by suffix: f4 ending in "resident" or equal to "prime", or f5 ending in
  // "inister". Each branch inside is a separate if, so one call can print more than one line.
  if (acquaintance && (TextEndsWith(f4, "resident") || TextIs(f4, "prime") || TextEndsWith(f5, "inister"))) {
    if (Has(f3, kAmerica)) {
      PrintPiece(io, "In The White House.\n");
      log.Append("In The White House\n");
    }
    // With f3 in the Europe class and f4 "prime", the Downing Street line is printed. The
    // don't-know line below is also printed unless f3 ends in "ritish".
    if (Has(f3, kEurope) && TextIs(f4, "prime")) {
      PrintPiece(io, "On Downing Street No 10.\n");
      log.Append("On Downing Street No 10\n");
    }
    // f3 in the America class suppresses the don't-know line, so the White House reply stands
    // alone.
    if (!Has(f3, kAmerica) && !TextEndsWith(f3, "ritish"))
      Say(io, {"I don't know ", r.F, "the president ", r.L}, voices::kDontKnow);
  }
  // This is the fallback for questions without the acquaintance class. Each clause removes a case
  // that is either answered elsewhere in this method or left silent: titles, "my", "first" or
  // "last", "key", names, medicaments and money.
  if (!acquaintance && !EndsIn(f4, {"resident", "inister"}) && !TextEndsWith(f5, "inister") &&
      !TextIs(r.F2, "my") && !TextIn(f3, {"first", "last"}) && !TextIs(r.L, "key") && !NameWord(r.L) &&
      !Has(r.L, kMedicament) && !Has(r.L, kMoney))
    Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  // These two flags are shared by the "where ... from" block and the block after it, which skips
  // anything they mark.
  bool relative = Has(f3, kConnection);
  bool food = Has(f3, kFood) || Has(f3, kDrink);
  // The "where ... from" shape is answered by the class of f3. The ifs are independent, so f3 can
  // add more than one line, for example when it is both a person and an acquaintance.
  if (TextIs(r.F, "where") && TagIn(r.F2, "MON") && TagIs(r.F1, 'X') && TextIs(r.L, "from")) {
    if (TextIs(r.F2, "your") && relative) Say(io, {"My ", f3, r.F1, r.L, "England.\n"});
    if (!TextIs(r.F2, "your") && relative) Say(io, {r.F2, f3, r.F1, r.L, "France.\n"});
    if (food) PrintPiece(io, "From the supermarket.\n");
    if (IsPerson(f3) && Has(f3, kAcquaintance)) PrintPiece(io, "All acquaintances are from England.\n");
    if (Has(f3, kClothes)) PrintPiece(io, "All clothes are from the fashion shop.\n");
  }
  // This is the mirror case: the question does not start with "where" and does not end in "from",
  // and f3 is none of the classes answered above.
  if (!TextIs(r.F, "where") && TagIn(r.F2, "MTON") && TagIs(r.F1, 'X') && !relative && !food &&
      !Has(f3, kClothes) && !Has(f3, kAcquaintance) && !TextIs(r.L, "from")) {
    // With "your", the reply changes the subject to "my" and keeps f3 and r.L.
    bool your = TextIs(r.F2, "your");
    if (your) Say(io, {"I don't remember ", r.F, r.F1, "my ", f3, r.L}, voices::kDontKnow);
    if (!your && TextIs(r.L, "between"))
      Say(io, {"I don't remember ", r.F, r.F1, r.F2, f3}, voices::kDontKnow);
    // An "of" followed by an 'N'-tagged word picks among population, currency and don't-know. The
    // population and currency replies apply only when r.L1 is a country or a town.
    if (!your && TextIs(r.L, "of") && TagIs(r.L1, 'N')) {
      if (Has(f3, kGroup) && TextEndsWith(f3, "opulation") && CountryOrTown(r.L1))
        Say(io, {r.L1, "is probably over one million.\n"});
      if (Has(f3, kMoney) && CountryOrTown(r.L1)) Say(io, {r.L1, "uses probably dollars for payment.\n"});
      if (!Has(f3, kMoney) && !Has(f3, kGroup) && !CountryOrTown(r.L1))
        Say(io, {"I don't remember ", r.F, r.F1, r.F2, f3, f4, r.L1}, voices::kDontKnow);
    }
    // Here "of" and "between" are excluded, so only other 'P'-tagged endings get the short form
    // without r.L. Non-'P' endings fall to the next line, which keeps r.L.
    if (!your && !TextIn(r.L, {"of", "between"}) && TagIs(r.L, 'P'))
      Say(io, {"I don't remember ", r.F, r.F1, r.F2, f3}, voices::kDontKnow);
    if (!your && !TextIs(r.L, "between") && !TagIs(r.L, 'P'))
      Say(io, {"I don't remember ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
    // This reply is outside the "your" split, so it can follow any don't-know line printed above.
    if (TextIs(f3, "best") && TextEndsWith(f4, "ennis") && Has(r.L, kSport))
      Say(io, {"I think Roger Federer was the best tennis player.\n"}, voices::kDontKnow);
  }
  if (TextIs(r.F, "why") && TagIs(r.F1, 'U') && TagIs(r.L, 'V'))
    Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  // When r.L is "me", the reply swaps it to "you"; any other ending word is repeated as it is.
  if (TextIs(r.F, "what") && TagIs(r.F1, 'X') && TagIs(r.F2, 'N') && TagIs(f3, 'P') && TagIn(r.L, "OM")) {
    if (TextIs(r.L, "me")) {
      Say(io, {"I don't know ", r.F, r.F1, r.F2, f3, "you.\n"}, voices::kDontKnow);
    } else {
      Say(io, {"I don't know ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 161.
ActionResult HowVerb(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // A question only, with r.F "how", r.F2 tagged 'V' and r.L tagged 'N'. The reply leaves out f3
  // and the words after it.
  if (IsQuestion(m) && TextIs(r.F, "how") && TagIs(r.F2, 'V') && TagIs(r.L, 'N'))
    Say(m.io, {"I don't know ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 162.
ActionResult YesVerbPreposition(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Piece formats r.L with "%s?\n", so the reply repeats the question back with a leading "Yes".
  if (IsQuestion(m) && VerbOrTense1(r.F) && TagIs(r.F1, 'P') && TagIn(r.L, "MNR"))
    Say(m.io, {"Yes, ", r.F, r.F1, Piece("%s?\n", r.L)}, voices::kYes);
  return AfterMatch(m);
}

// Code 163.
ActionResult PerhapsSubject(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Questions flagged kDoNotAnswer, and any r.F outside tags 'Y' and 'x', leave through AfterMatch
  // with no reply.
  if (!IsQuestion(m) || HasFlag(r.F, flags::kDoNotAnswer) || !TagIn(r.F, "Yx")) return AfterMatch(m);
  const in_word* f3 = Next(r.F, 3);
  if (TagIn(r.F1, "RN") && TagIs(r.F2, 'X')) Say(m.io, {"Perhaps, ", r.F1, r.F, r.F2, r.L}, voices::kPerhaps);
  if (TagIn(r.F1, "RN") && TagIs(f3, 'X'))
    Say(m.io, {"Perhaps, ", r.F1, r.F, r.F2, f3, r.L}, voices::kPerhaps);
  // In this case r.F1 is tagged 'T' and r.F2 is the subject, so both move in front of r.F.
  if (TagIs(r.F1, 'T') && TagIn(r.F2, "RN") && TagIs(f3, 'X'))
    Say(m.io, {"Perhaps, ", r.F1, r.F2, r.F, f3, r.L}, voices::kPerhaps);
  return AfterMatch(m);
}

// Code 164.
ActionResult YesIt(RuleMatch& m) {
  // Works from m.first_word and m.last_word directly rather than from RolesOf.
  const in_word* f = m.first_word;
  if (IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) && TagIn(f, "Ux")) {
    // The second and third words after f are each checked for tag 'X'. When both match, two
    // replies are printed.
    if (TagIs(Next(f, 2), 'X')) Say(m.io, {"Yes, it ", f, Next(f, 2), m.last_word}, voices::kYes);
    if (TagIs(Next(f, 3), 'X')) Say(m.io, {"Yes, it ", f, Next(f, 3), m.last_word}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 165: nationality and stars.
ActionResult NationalityAndStars(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m) || HasFlag(r.F, flags::kDoNotAnswer)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f3 = Next(r.F, 3);
  // The closing sentence is chosen once and shared by both person branches: r.L in the nation
  // class gives "Nationality is not important.", and any other word gives "It is not so
  // important.".
  const char* after = Has(r.L, kNation) ? "Nationality is not important.\n" : "It is not so important.\n";
  if (IsPerson(r.F1) && TagIs(r.F2, 'P')) {
    // Each person branch sends two Say calls. Only the second carries a voice.
    Say(io, {"I don't know whether ", r.F1, r.F, r.F2, r.L});
    Say(io, {after}, voices::kDontKnow);
  }
  if (IsPerson(r.F2) && TagIs(f3, 'P')) {
    Say(io, {"I don't know whether ", r.F1, r.F2, r.F, f3, r.L});
    Say(io, {after}, voices::kDontKnow);
  }
  // This fixed five-tag pattern is shared by the planet reply and the "Perhaps" reply. "earth" is
  // kept out of the planet reply.
  bool shape =
      TagIs(r.F, 'X') && TagIs(f3, 'P') && TagIn(r.F1, "TSMO") && TagIn(r.F2, "NZ") && TagIn(r.L, "ANED");
  if (shape && Has(r.L, kPlanet) && !TextIs(r.L, "earth"))
    Say(io, {"I don't know whether ", r.F1, r.F, r.F2, f3, "planets or stars such as ", r.L},
        voices::kDontKnow);
  if (shape && !Has(r.F2, kAcquaintance) && !Has(r.L, kPlanet))
    Say(io, {"Perhaps, ", r.F1, r.F2, r.F, r.L}, voices::kPerhaps);
  return AfterMatch(m);
}

// Code 166.
ActionResult YesOrProbably(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Only r.F tagged 'U', 'V', 'Y' or 'x' continues, and only in unflagged questions.
  if (!IsQuestion(m) || HasFlag(r.F, flags::kDoNotAnswer) || !TagIn(r.F, "UVYx")) return AfterMatch(m);
  const in_word* f3 = Next(r.F, 3);
  if (TagIn(r.F1, "NR")) {
    // Reply swaps the person: "you" in r.F1 becomes "Yes, I" followed by r.F and r.L.
    if (TextIs(r.F1, "you")) Say(m.io, {"Yes, I ", r.F, r.L}, voices::kYes);
    if (!TextIs(r.F1, "you") && TagIs(r.F2, 'Y'))
      Say(m.io, {"Probably ", r.F1, r.F, r.F2, r.L}, voices::kProbably);
  }
  // This line is independent of the r.F1 block, so a question can get both a "Yes" or "Probably"
  // line there and a "Probably" line here.
  if (TagIn(r.F2, "NR") && TagIs(f3, 'Y')) Say(m.io, {"Probably ", r.F2, r.F, f3, r.L}, voices::kProbably);
  return AfterMatch(m);
}

// A person or any 'R'-tagged word counts as someone.
bool Someone(const in_word* w) { return IsPerson(w) || TagIs(w, 'R'); }
bool Beast(const in_word* w) { return Has(w, kAnimal) || Has(w, kBird) || Has(w, kInsect); }
bool DrinkingVerb(const in_word* w) { return Has(w, kDrink); }
bool PlayingVerb(const in_word* w) { return Has(w, kSport) || Has(w, kGame); }
// Thirst needs both the drink class and kVariantC on the same word.
bool Thirst(const in_word* w) { return Has(w, kDrink) && Has(w, kVariantC); }

// Code 167: drinking and playing.
ActionResult DrinkingAndPlaying(RuleMatch& m) {
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // These three flags come from r.L and steer every branch below. A word with neither the sport
  // nor the instrument class counts as unplayable.
  bool alcohol = Has(r.L, kAlcohol);
  bool instrument = Has(r.L, kMusicalInstrument);
  bool sport = Has(r.L, kSport);
  // Unflagged questions that open with "did", "do", "does", or an r.F tagged 'U', 'X', 'Y' or 'x',
  // get the answers below. Flagged ones are handled at the end of the method.
  if (!HasFlag(r.F, flags::kDoNotAnswer) && (TextIn(r.F, {"did", "do", "does"}) || TagIn(r.F, "UXYx"))) {
    bool you = TextIs(r.F1, "you");
    if (Someone(r.F1) && DrinkingVerb(r.F2) && alcohol)
      Say(io, {"Yes, ", r.F1, r.F, r.F2, r.L}, voices::kYes);
    // A subject whose r.F2 is not a drinking verb and whose r.L is neither sport nor instrument
    // gets a don't-know reply. The playing branches further down may add to it.
    if (TagIn(r.F1, "NR") && !DrinkingVerb(r.F2) && !sport && !instrument)
      Say(io, {"I don't know whether ", r.F1, r.F, r.F2}, voices::kDontKnow);
    if (TagIs(r.F1, 'K') && TagIn(r.F2, "NR")) Say(io, {"No.\n"}, voices::kNoLong);
    // Animals, birds and insects join people here, so "does a cat drink water" can get "Yes, only
    // when thirsty." if r.L has both drink and kVariantC.
    if ((Someone(r.F1) || Beast(r.F1)) && DrinkingVerb(r.F2) && Thirst(r.L))
      Say(io, {"Yes, only when thirsty.\n"}, voices::kYes);
    // The person himself is still learning (below), so he is not told that
    // he plays every instrument.
    if (Someone(r.F1) && !you && instrument && PlayingVerb(r.F2)) {
      Say(io, {Piece("\n Yes, not only %s, ", r.L), r.F1, r.F, r.F2, "all musical instruments.\n"},
          voices::kYes);
      log.Append("One plays all musical instruments.\n");
    }
    if (Someone(r.F1) && !you && sport && PlayingVerb(r.F2)) {
      Say(io, {Piece("\n Yes, not only %s, ", r.L), r.F1, r.F, r.F2, "all sports.\n"}, voices::kYes);
      log.Append("One plays all sports.\n");
    }
    if (you && PlayingVerb(r.F2)) {
      PrintPiece(io, "I am still learning.\n");
      log.Append("I am still learning.\n");
    }
    // Someone other than "you" playing something that is neither instrument nor sport is told they
    // cannot, and the log records it.
    if (Someone(r.F1) && !you && !instrument && !sport && PlayingVerb(r.F2)) {
      Say(io, {"No, ", r.F1, r.F, "not ", r.F2, r.L}, voices::kNo);
      log.Append("One cannot play.\n");
    }
    // This is the same family of answers with one more word before the verb: r.F2 is the subject
    // and f3 the verb, so replies add r.F2 and use f3.
    if (TagIn(r.F2, "NMOS") && TagIs(f3, 'V') && TagIn(r.L, "NDMO")) {
      bool person = IsPerson(r.F2);
      bool drinks = DrinkingVerb(f3);
      bool plays = PlayingVerb(f3);
      if (person && !Has(r.F2, kReligion) && drinks && alcohol)
        Say(io, {"Yes, ", r.F1, r.F2, r.F, f3, r.L}, voices::kYes);
      // The religion class on the subject flips the alcohol answer to "No" and adds a second
      // sentence carrying the voice.
      if (person && Has(r.F2, kReligion) && drinks && alcohol) {
        Say(io, {"No, ", r.F1, r.F2, r.F, "not ", f3, r.L});
        Say(io, {"Religion forbids alcohol.\n"}, voices::kNo);
      }
      if (Beast(r.F2) && drinks && alcohol) Say(io, {"No, ", r.F1, r.F2, r.F, "not ", f3, r.L}, voices::kNo);
      // Fish are accepted only for the thirst answer, not for the alcohol answers above.
      if ((person || Beast(r.F2) || Has(r.F2, kFish)) && drinks && Thirst(r.L))
        Say(io, {"Yes, only when thirsty.\n"}, voices::kYes);
      if (person && instrument && plays) {
        Say(io, {Piece("\n Yes, not only %s, ", r.L), r.F1, r.F2, r.F, f3, "all musical instruments.\n"},
            voices::kYes);
        log.Append("One plays all musical instruments.\n");
      }
      if (person && sport && plays) {
        Say(io, {Piece("\n Yes, not only %s, ", r.L), r.F1, r.F2, r.F, f3, "all sports.\n"}, voices::kYes);
        log.Append("One plays all sports.\n");
      }
      if (person && !instrument && !sport && plays) {
        Say(io, {"No, ", r.F1, r.F2, r.F, "not ", f3, Piece("%s.", r.L)}, voices::kNo);
        log.Append("One cannot play.\n");
      }
      // This is the don't-know fallback: r.F2 tagged 'N' with a verb that neither drinks nor
      // plays, and r.L neither instrument nor sport.
      if (TagIs(r.F2, 'N') && !drinks && !plays && !instrument && !sport)
        Say(io, {"I don't know whether ", r.F1, r.F2, r.F, f3, r.L}, voices::kDontKnow);
    }
  }
  // Flagged questions skip everything above and get only this plain reply, and only when a subject
  // tag and an object-like r.L are present.
  if (HasFlag(r.F, flags::kDoNotAnswer) && (TagIn(r.F1, "NR") || TagIn(r.F2, "NR")) && TagIn(r.L, "NMOS"))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 168.
ActionResult DontKnowVerb(RuleMatch& m) {
  // Only the first and last words are used, so any middle words are dropped from the reply.
  if (IsQuestion(m) && TagIn(m.last_word, "EV"))
    Say(m.io, {"I don't know ", m.first_word, m.last_word}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 169: cannot answer.
ActionResult CannotAnswer(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  if (IsQuestion(m) && TagIn(r.F1, "NR") && VerbOrTense1(r.F2)) {
    // Dances, countries, sports, persons and languages count as topics that get the plain
    // don't-know voice. Other endings get kCannotAnswer.
    bool known =
        Has(r.L, kDance) || Has(r.L, kCountry) || Has(r.L, kSport) || IsPerson(r.L) || Has(r.L, kLanguage);
    // The cannot-answer reply is skipped when r.L is a town or a region, and also when f3 is
    // tagged 'P'.
    if (!known && !Has(r.L, kTown) && !Has(r.L, kRegion) && !TagIs(f3, 'P'))
      Say(m.io, {"I don't know exactly ", r.F, r.F1, r.F2, f3, r.L}, voices::kCannotAnswer);
    // A town only gets a reply here if it is also in the region class. A town that is not a region
    // gets no reply from this method.
    if (known || (Has(r.L, kTown) && Has(r.L, kRegion)))
      Say(m.io, {"I don't know exactly ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
    if (TagIs(f3, 'P') && TagIs(r.L, 'D'))
      Say(m.io, {"I don't know exactly ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
  }
  // Codes 169, 172, 177, 181, 187, 191 and 219 return through RebuildAfterMatch instead of
  // AfterMatch.
  return RebuildAfterMatch(m);
}

// Code 171.
ActionResult NoAdjective(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // IsSentenceEnd on r.L1 requires the noun to be the last word before the end, so "no" is given
  // only to short "is it adjective noun" forms.
  if (IsQuestion(m) && TagIs(r.F, 'I') && TagIs(r.F1, 'A') && TagIs(r.L, 'N') && IsSentenceEnd(r.L1))
    Say(m.io, {"No ", r.F1, r.L}, voices::kNoLong);
  return AfterMatch(m);
}

// Code 172.
ActionResult YesConjunction(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Negation in r.F1, or "won't", "no" or "not" in r.F2, returns kGeneric directly, so neither a
  // reply nor RebuildAfterMatch happens.
  if (Negated(r.F1) || TextIn(r.F2, {"won't", "no", "not"})) return ActionResult::kGeneric;
  if (IsQuestion(m) && TagIs(r.F2, 'J') && TagIn(r.L, "MSs")) Say(m.io, {"Yes, ", r.F2, r.L}, voices::kYes);
  return RebuildAfterMatch(m);
}

// Code 174: exclamations and greetings.
ActionResult Exclamations(RuleMatch& m) {
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // This single test of r.L is shared by both branches below. It limits the plain "Yes." replies
  // to verbs whose phrase reaches the sentence end.
  bool end = IsSentenceEnd(r.L);
  // The parser's final character splits the commands ending in '!' from the rest.
  if (m.parser.final_char == '!') {
    bool verb = TagIs(r.F, 'V');
    if (verb && TextIs(r.F, "scram")) Say(io, {Piece("Why %s?\n", r.F)}, voices::kWhy);
    if (verb && TextIs(r.F, "beat") && TextIs(r.L, "it")) Say(io, {"Why?\n"}, voices::kWhy);
    bool go_away = TagIs(r.F, 'D') && TextIn(r.F, {"buzz off", "off with you"});
    if (go_away) Say(io, {"Why?\n"}, voices::kWhy);
    if (verb && !TextIs(r.F, "scram") && end) {
      // A verb command in the good class is thanked, and any other verb command is agreed with.
      if (Has(r.F, kGood)) {
        Say(io, {"Thank you.\n"}, voices::kThanks);
      } else {
        Say(io, {"Yes.\n"}, voices::kYes);
      }
    }
    if (TagIs(r.F, 'D') && !go_away) Say(io, {"Thanks!\n"}, voices::kThanks);
    // An r.F tagged 'x' before a verb gets "Why not to <verb>?" followed by the kNot voice, the
    // same reply as "don't <verb>" in the branch without '!'.
    if (TagIs(r.F, 'x') && TagIs(r.F1, 'V')) {
      Say(io, {"Why not to ", Piece("%s?\n", r.F1)}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
  } else {
    if (TagIs(r.F, 'V') && end) Say(io, {"Yes.\n"}, voices::kYes);
    if (TagIs(r.F, 'V') && TextIs(r.F1, "you") && TextIs(r.L, "later")) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIs(r.F, "don't") && TagIs(r.F1, 'V')) {
      Say(io, {"Why not to ", Piece("%s?\n", r.F1)}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
  }
  // Greetings are answered only when the phrase is a question, and this check is outside the '!'
  // split.
  if (IsQuestion(m) && TextIn(r.F, {"hallo", "hello", "hi", "hullo", "salut", "howdy", "how-do-you-do"}))
    PrintPiece(io, "Hi.\n");
  return AfterMatch(m);
}

// Code 175.
ActionResult YesNumber(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // No question check is made here, so statements of these shapes are answered too. The third
  // case, with r.F1 tagged 'K', 'D' or 'd', answers "No".
  if (TagIn(r.F, "VX") && TagIn(r.F1, "HI") && TagIs(r.L, 'N')) Say(m.io, {"Yes, ", r.F1, r.L}, voices::kYes);
  if (TagIs(r.F, 'Y') && VerbOrTense1(r.F1) && TagIn(r.L, "NR"))
    Say(m.io, {"Yes, ", r.F, r.F1, r.L}, voices::kYes);
  if (TagIs(r.F, 'Y') && TagIn(r.F1, "KDd") && VerbOrTense1(r.F2) && TagIn(r.L, "NR"))
    Say(m.io, {"No, ", r.F, r.F1, r.F2, r.L}, voices::kNo);
  return AfterMatch(m);
}

// Code 177.
ActionResult YesSubjectVerb(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Only the first two words are echoed after "Yes,", taken from m.first_word and the word Next
  // gives one step on.
  if (IsQuestion(m) && TagIn(f, "NR") && VerbOrTense1(Next(f, 1)) && TagIn(m.last_word, "NDOSM"))
    Say(m.io, {"Yes, ", f, Next(f, 1)}, voices::kYesLong);
  return RebuildAfterMatch(m);
}

// Code 178.
ActionResult YesYouAre(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TagIn(r.F, "NR") && TagIs(r.F1, 'X') && TagIs(r.L, 'G')) {
    if (TextIn(r.F, {"i", "we"})) {
      Say(m.io, {"Yes, you are ", r.L}, voices::kYesLong);
    } else if (TextIs(r.F, "you")) {
      Say(m.io, {"Yes, I am ", r.L}, voices::kYesLong);
    } else {
      Say(m.io, {"Yes, ", r.F, r.F1, r.L}, voices::kYesLong);
    }
  }
  return AfterMatch(m);
}

// Code 181.
ActionResult YesItIs(RuleMatch& m) {
  const in_word* f = m.first_word;
  // This is a fixed chain of five tags from the first word to the last, 'S' or 's', 'N', 'X', 'J',
  // 'A', answered with "Yes, it" and the 'J' word.
  if (IsQuestion(m) && TagIn(f, "Ss") && TagIs(Next(f, 1), 'N') && TagIs(Next(f, 2), 'X') &&
      TagIs(Next(f, 3), 'J') && TagIs(m.last_word, 'A'))
    Say(m.io, {"Yes, it ", Next(f, 3)}, voices::kYesLong);
  return RebuildAfterMatch(m);
}

// Code 187.
ActionResult WhetherSubject(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TagIn(r.F, "NRSs") && TagIn(r.F1, "Ux")) {
    // The checks on r.F2 and on the third word from r.F are independent, so both can produce a
    // "whether" line.
    if (TagIn(r.F2, "XV")) Say(m.io, {"I don't know whether ", r.F, r.F1, r.F2}, voices::kDontKnow);
    if (TagIn(Next(r.F, 3), "XV"))
      Say(m.io, {"I don't know whether ", r.F, r.F1, Next(r.F, 3)}, voices::kDontKnow);
  }
  return RebuildAfterMatch(m);
}

// Code 191.
ActionResult YesShort(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m)) {
    // The first two replies need IsSentenceEnd to hold for r.F. The third does not test r.F.
    bool start = IsSentenceEnd(r.F);
    if (start && TagIn(r.F1, "UXYx") && TagIn(r.F2, "RN") && IsSentenceEnd(r.L))
      Say(m.io, {"Yes.\n"}, voices::kYes);
    if (start && TagIs(r.F1, 'V') && TextIs(r.F2, "to") && TagIs(r.L, 'V'))
      Say(m.io, {"Yes.\n"}, voices::kYes);
    if (TagIn(r.F1, "Dd") && VerbOrTense1(r.F2) && TagIn(r.L, "Dd"))
      Say(m.io, {"Yes, ", r.F1, r.F2, r.L}, voices::kYes);
  }
  return RebuildAfterMatch(m);
}

// Code 204 of the phrase table.
ActionResult YesAlso(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // No question check is made. The second reply inserts "also" between the subject and the verb,
  // for example "Yes, we also go".
  if (TagIn(r.F, "NR")) {
    if (TagIn(r.F1, "DdK") && VerbOrTense1(r.F2) && TagIn(r.L, "NR"))
      Say(m.io, {"Yes, ", r.F, r.F1, r.F2, r.L}, voices::kYes);
    if (VerbOrTense1(r.F1) && TagIn(r.L, "NR")) Say(m.io, {"Yes, ", r.F, "also ", r.F1}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 219 of the phrase table.
ActionResult Too(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Statements opening with a good-class word and a 'P'-tagged r.F1 are echoed back with "too!"
  // added. Piece adds the space after r.L.
  if (Has(r.F, kGood) && TagIs(r.F1, 'P') && TagIn(r.L, "NRMO"))
    Say(m.io, {r.F, r.F1, r.F2, Piece("%s ", r.L), "too!\n"});
  return RebuildAfterMatch(m);
}

// Code 227 of the phrase table: ex-partners.
ActionResult ExPartners(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Negation in r.F1 returns kGeneric at once, as in code 172.
  if (Negated(r.F1)) return ActionResult::kGeneric;
  // Unlike the rest of this file, this reply fires only for statements. Both ends must be persons.
  if (!IsQuestion(m) && IsPerson(r.F) && IsPerson(r.L))
    Say(m.io, {"Since when ", Piece("%s and ", r.F), Piece("%s ", r.L), "are separated?\n"});
  return AfterMatch(m);
}

// Code 233 of the phrase table: when, where and how you like.
ActionResult WhenYouLike(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  if (IsQuestion(m) && TagIs(r.F1, 'x') && TagIn(r.F2, "RN") && TagIs(f3, 'V') && TagIn(r.L, "OM") &&
      TagIs(r.L1, 'N')) {
    // Either the text "like" or the desire class counts as liking.
    bool liking = TextIs(f3, "like") || Has(f3, kDesire);
    // Each question word maps to one fixed answer. The words are distinct, so at most one row
    // matches per call.
    static constexpr struct {
      const char* word;
      const char* answer;
    } kLiking[] = {{"when", "On Monday, this week, at five o'clock.\n"},
                   {"where", "Any place would be suitable.\n"},
                   {"how", "How it is best for you.\n"}};
    for (const auto& k : kLiking) {
      if (!TextIs(r.F, k.word)) continue;
      // For example, r.F "where", r.F2 "you" and a liking f3 print "Any place would be suitable.".
      // If f3 does not count as liking, nothing is printed for that row.
      if (TextIs(r.F2, "you") && liking) PrintPiece(m.io, k.answer);
      if (!TextIs(r.F2, "you"))
        Say(m.io, {"I don't know ", r.F, r.F2, r.F1, f3, r.L, r.L1}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 234 of the phrase table: will you ...
ActionResult WillYou(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m) || HasFlag(r.F, flags::kDoNotAnswer) || !TagIn(r.F, "UYx")) return AfterMatch(m);
  bool you = TextIs(r.F1, "you");
  // Two layouts are tried: the verb two words after r.F, or three words after with a 'D'-tagged
  // r.F2 between. Both can match and answer in one call.
  for (int n : {2, 3}) {
    const in_word* verb = Next(r.F, n);
    bool shape = n == 2 ? TagIs(verb, 'V') : TagIs(r.F2, 'D') && TagIs(verb, 'V');
    if (!you || !shape || !TagIn(r.L, "NMO")) continue;
    if (TextIs(r.L, "me")) {
      Say(m.io, {"Yes, I ", r.F, verb, "you.\n"}, voices::kYes);
    } else {
      Say(m.io, {"Yes, I ", r.F, verb, r.L}, voices::kYes);
    }
  }
  // For any r.F1 other than "you", the reply is just "Yes," with r.F1 and r.F, printed once,
  // outside the loop.
  if (!you) Say(m.io, {"Yes, ", r.F1, r.F}, voices::kYes);
  return AfterMatch(m);
}

// Code 237 of the phrase table: under what name, and also.
ActionResult UnderWhatName(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  if (TagIs(r.F, 'P') && TagIs(r.F1, 'Q') && TagIs(r.L, 'N')) {
    if (TextIs(r.F, "under") && TextIs(r.F1, "what") && TextIs(r.L, "name"))
      PrintPiece(io, "Under my name would be better.\n");
    // Only when neither "under" nor "name" is present; a mixed phrase such as "under what house"
    // gets no reply from this block.
    if (!TextIs(r.F, "under") && !TextIs(r.L, "name"))
      Say(io, {"I've not decided yet ", r.F, r.F1, r.L}, voices::kYesLong);
  }
  if (TagIs(r.F, 'P') && TagIn(r.F1, "ST") && TagIs(r.L, 'N'))
    Say(io, {"Yes, ", r.F, r.F1, r.L}, voices::kYesLong);
  if (TextIs(r.F, "for") && TextIs(r.F1, "a") && TextIs(r.L, "living"))
    PrintPiece(io, "For a living one has to work.\n");
  if (TagIs(r.F, 'C')) {
    // For an r.F tagged 'C', both this test and the next can pass when r.F1 is tagged 'S', 'O' or
    // 'T' and r.L is 'A' before an 'N' r.L1. Each reply is followed by the kAlso voice.
    if ((TagIn(r.F1, "AZN") && TagIn(r.L, "NZ")) || TagIn(r.F1, "SOT")) {
      Say(io, {"Yes, also ", r.F1, r.L}, voices::kYesLong);
      PlayVoice(io, voices::kAlso);
    }
    if (TagIn(r.F1, "SOT") && TagIs(r.L, 'A') && TagIs(r.L1, 'N')) {
      Say(io, {"Yes, also ", r.F1, r.L, r.L1}, voices::kYesLong);
      PlayVoice(io, voices::kAlso);
    }
  }
  if (TagIs(r.F, 'P') && TagIs(r.F1, 'G') && TagIn(r.L, "ANDOMd"))
    Say(io, {"Yes, ", r.F, r.F1, r.L}, voices::kYesLong);
  if (TagIs(r.F, 'J') && TagIn(r.F1, "TS") && TagIs(r.L, 'N'))
    Say(io, {"Yes, ", r.F, r.F1, r.L}, voices::kYesLong);
  return AfterMatch(m);
}

// Rules that consume their words without an answer.
ActionResult Consume(RuleMatch& m) { return AfterMatch(m); }
ActionResult RebuildAndConsume(RuleMatch& m) { return RebuildAfterMatch(m); }

// There are 35 rows, one per code. Each pairs the phrase table and a code with a label and the
// action that runs when that rule matches.
constexpr std::array<ActionRow, 35> kRows = {{
    {RuleTable::kPhrase, 160, "where from", WhereFrom},
    {RuleTable::kPhrase, 161, "how verb", HowVerb},
    {RuleTable::kPhrase, 162, "yes, verb preposition", YesVerbPreposition},
    {RuleTable::kPhrase, 163, "perhaps subject", PerhapsSubject},
    {RuleTable::kPhrase, 164, "yes, it", YesIt},
    {RuleTable::kPhrase, 165, "nationality and stars", NationalityAndStars},
    {RuleTable::kPhrase, 166, "yes or probably", YesOrProbably},
    {RuleTable::kPhrase, 167, "drinking and playing", DrinkingAndPlaying},
    {RuleTable::kPhrase, 168, "don't know verb", DontKnowVerb},
    {RuleTable::kPhrase, 169, "cannot answer", CannotAnswer},
    {RuleTable::kPhrase, 170, "consume", Consume},
    {RuleTable::kPhrase, 171, "no adjective", NoAdjective},
    {RuleTable::kPhrase, 172, "yes conjunction", YesConjunction},
    {RuleTable::kPhrase, 173, "consume", Consume},
    {RuleTable::kPhrase, 174, "exclamations and greetings", Exclamations},
    {RuleTable::kPhrase, 175, "yes number", YesNumber},
    {RuleTable::kPhrase, 176, "consume", Consume},
    {RuleTable::kPhrase, 177, "yes subject verb", YesSubjectVerb},
    {RuleTable::kPhrase, 178, "yes you are", YesYouAre},
    {RuleTable::kPhrase, 179, "rebuild and consume", RebuildAndConsume},
    {RuleTable::kPhrase, 180, "rebuild and consume", RebuildAndConsume},
    {RuleTable::kPhrase, 181, "yes it is", YesItIs},
    {RuleTable::kPhrase, 182, "rebuild and consume", RebuildAndConsume},
    {RuleTable::kPhrase, 183, "consume", Consume},
    {RuleTable::kPhrase, 184, "consume", Consume},
    {RuleTable::kPhrase, 185, "consume", Consume},
    {RuleTable::kPhrase, 186, "consume", Consume},
    {RuleTable::kPhrase, 187, "whether subject", WhetherSubject},
    {RuleTable::kPhrase, 191, "yes short", YesShort},
    {RuleTable::kPhrase, 204, "yes also", YesAlso},
    {RuleTable::kPhrase, 219, "too", Too},
    {RuleTable::kPhrase, 227, "ex-partners", ExPartners},
    {RuleTable::kPhrase, 233, "when you like", WhenYouLike},
    {RuleTable::kPhrase, 234, "will you", WillYou},
    {RuleTable::kPhrase, 237, "under what name", UnderWhatName},
}};

}  // namespace

// The span views kRows, which has static storage, so it stays valid for the whole program.
std::span<const ActionRow> YesNoRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
