// Phrase answers: where heads of government live and where things come
// from, drinking and playing, exclamations and greetings, short
// confirmations, and when, where and how the person would like to meet;
// and the codes whose rules consume their words without an answer.
#include <array>

#include "rules/answer_shorthands.h"
#include "rules/phrase_answers.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// Counts a word as negated when its text ends in "n't"; each listed contraction also has that
// ending. YesConjunction and ExPartners test the second matched word with it and stop before any
// answer.
bool Negated(const in_word* w) {
  return TextIn(w, {"isn't", "wasn't", "weren't", "won't", "aren't"}) || TextEndsWith(w, "n't");
}
// True when a word carries the country class or the town class; WhereFrom applies it to the word
// after an "of" that ends the match.
bool CountryOrTown(const in_word* w) { return Has(w, kCountry) || Has(w, kTown); }

// Code 160: heads of government and where things come from.
ActionResult WhereFrom(RuleMatch& m) {
  // Collects the plain text of some fixed answers next to what is printed; in this rule only the
  // White House and Downing Street replies are appended.
  AnswerLog log;
  // Non-questions give no answer but still leave through AfterMatch, like the answered path.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  // Words at fixed offsets from the first matched word, with l1 the word after the last; for
  // "where is your brother from", f is where, f1 is, f2 your, f3 brother and l from.
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* f4 = Next(f, 4);
  const in_word* f5 = Next(f, 5);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  bool acquaintance = Has(l, kAcquaintance);
  if (acquaintance && (TextEndsWith(f4, "resident") || TextIs(f4, "prime") || TextEndsWith(f5, "inister"))) {
    // America and Europe are tested separately, so a fourth word with both classes and "prime" at
    // f4 prints both addresses.
    if (Has(f3, kAmerica)) {
      PrintPiece(io, "In The White House.\n");
      log.Append("In The White House\n");
    }
    if (Has(f3, kEurope) && TextIs(f4, "prime")) {
      PrintPiece(io, "On Downing Street No 10.\n");
      log.Append("On Downing Street No 10\n");
    }
    // Any fourth word that is not American and does not end in "ritish" gets this reply; a
    // European word without that ending gets Downing Street and this line.
    if (!Has(f3, kAmerica) && !TextEndsWith(f3, "ritish"))
      Say(io, {"I don't know ", f, "the president ", l}, voices::kDontKnow);
  }
  // Every listed condition suppresses the general reply: head-of-government wording, "my",
  // "first"/"last", a final "key", a name, a medicine or money as the last word.
  if (!acquaintance && !EndsIn(f4, {"resident", "inister"}) && !TextEndsWith(f5, "inister") &&
      !TextIs(f2, "my") && !TextIn(f3, {"first", "last"}) && !TextIs(l, "key") && !NameWord(l) &&
      !Has(l, kMedicament) && !Has(l, kMoney))
    Say(io, {"I don't know ", f}, voices::kDontKnow);
  // Classes of the fourth word pick the "where ... from" answers; the next block runs only when
  // none of them applies.
  bool relative = Has(f3, kConnection);
  bool food = Has(f3, kFood) || Has(f3, kDrink);
  // For "where is your brother from" the reply splices f3, f1 and l after "My", giving "My brother
  // is from England."; any other f2 is echoed and answered with France.
  if (TextIs(f, "where") && TagIn(f2, "MON") && TagIs(f1, 'X') && TextIs(l, "from")) {
    if (TextIs(f2, "your") && relative) Say(io, {"My ", f3, f1, l, "England.\n"});
    if (!TextIs(f2, "your") && relative) Say(io, {f2, f3, f1, l, "France.\n"});
    if (food) PrintPiece(io, "From the supermarket.\n");
    // Food, acquaintance and clothes replies are independent tests, so a word with several classes
    // gets several lines.
    if (IsPerson(f3) && Has(f3, kAcquaintance)) PrintPiece(io, "All acquaintances are from England.\n");
    if (Has(f3, kClothes)) PrintPiece(io, "All clothes are from the fashion shop.\n");
  }
  // Questions not starting with "where" and not ending in "from", where the fourth word fell into
  // none of the classes answered above.
  if (!TextIs(f, "where") && TagIn(f2, "MTON") && TagIs(f1, 'X') && !relative && !food &&
      !Has(f3, kClothes) && !Has(f3, kAcquaintance) && !TextIs(l, "from")) {
    bool your = TextIs(f2, "your");
    // With "your", f2 is dropped and "my" spoken instead, so the reply speaks from the other side.
    if (your) Say(io, {"I don't remember ", f, f1, "my ", f3, l}, voices::kDontKnow);
    if (!your && TextIs(l, "between")) Say(io, {"I don't remember ", f, f1, f2, f3}, voices::kDontKnow);
    // "... of <N-tagged word>": a population word gets a one-million guess, a money word a dollars
    // guess, and any other fourth word not naming a country or town gets a don't-remember reply
    // naming l1.
    if (!your && TextIs(l, "of") && TagIs(l1, 'N')) {
      // Needs both the group class and the "opulation" ending on f3, plus a country or town after
      // "of".
      if (Has(f3, kGroup) && TextEndsWith(f3, "opulation") && CountryOrTown(l1))
        Say(io, {l1, "is probably over one million.\n"});
      if (Has(f3, kMoney) && CountryOrTown(l1)) Say(io, {l1, "uses probably dollars for payment.\n"});
      if (!Has(f3, kMoney) && !Has(f3, kGroup) && !CountryOrTown(l1))
        Say(io, {"I don't remember ", f, f1, f2, f3, f4, l1}, voices::kDontKnow);
    }
    if (!your && !TextIn(l, {"of", "between"}) && TagIs(l, 'P'))
      Say(io, {"I don't remember ", f, f1, f2, f3}, voices::kDontKnow);
    if (!your && !TextIs(l, "between") && !TagIs(l, 'P'))
      Say(io, {"I don't remember ", f, f1, f2, f3, l}, voices::kDontKnow);
    // This reply ignores "your" and can follow any don't-remember line from this block.
    if (TextIs(f3, "best") && TextEndsWith(f4, "ennis") && Has(l, kSport))
      Say(io, {"I think Roger Federer was the best tennis player.\n"}, voices::kDontKnow);
  }
  if (TextIs(f, "why") && TagIs(f1, 'U') && TagIs(l, 'V')) Say(io, {"I don't know ", f}, voices::kDontKnow);
  if (TextIs(f, "what") && TagIs(f1, 'X') && TagIs(f2, 'N') && TagIs(f3, 'P') && TagIn(l, "OM")) {
    if (TextIs(l, "me")) {
      // A final "me" becomes "you" in the reply.
      Say(io, {"I don't know ", f, f1, f2, f3, "you.\n"}, voices::kDontKnow);
    } else {
      Say(io, {"I don't know ", f, f1, f2, f3, l}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 161.
ActionResult HowVerb(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // The reply repeats "how", the second word, the V-tagged third word and the N-tagged last word;
  // words between them are dropped.
  if (IsQuestion(m) && TextIs(f, "how") && TagIs(Next(f, 2), 'V') && TagIs(l, 'N'))
    Say(m.io, {"I don't know ", f, Next(f, 1), Next(f, 2), l}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 162.
ActionResult YesVerbPreposition(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Piece formats the last word with a question mark, so the reply reads as "Yes," followed by the
  // question's own opening and its final word.
  if (IsQuestion(m) && VerbOrTense1(f) && TagIs(Next(f, 1), 'P') && TagIn(l, "MNR"))
    Say(m.io, {"Yes, ", f, Next(f, 1), Piece("%s?\n", l)}, voices::kYes);
  return AfterMatch(m);
}

// Code 163.
ActionResult PerhapsSubject(RuleMatch& m) {
  const in_word* f = m.first_word;
  // A kDoNotAnswer flag on the first word blocks every reply here, and the same guard recurs in
  // the rules below.
  if (!IsQuestion(m) || HasFlag(f, flags::kDoNotAnswer) || !TagIn(f, "Yx")) return AfterMatch(m);
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // The X-tagged word is tested at the third and at the fourth position independently, so both
  // replies can be produced for one question.
  if (TagIn(f1, "RN") && TagIs(f2, 'X')) Say(m.io, {"Perhaps, ", f1, f, f2, l}, voices::kPerhaps);
  if (TagIn(f1, "RN") && TagIs(f3, 'X')) Say(m.io, {"Perhaps, ", f1, f, f2, f3, l}, voices::kPerhaps);
  // A T-tagged second word moves the subject one place right and the reply puts it ahead of f.
  if (TagIs(f1, 'T') && TagIn(f2, "RN") && TagIs(f3, 'X'))
    Say(m.io, {"Perhaps, ", f1, f2, f, f3, l}, voices::kPerhaps);
  return AfterMatch(m);
}

// Code 164.
ActionResult YesIt(RuleMatch& m) {
  const in_word* f = m.first_word;
  if (IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) && TagIn(f, "Ux")) {
    // As in PerhapsSubject, X at the third and fourth positions are separate tests and may both
    // answer.
    if (TagIs(Next(f, 2), 'X')) Say(m.io, {"Yes, it ", f, Next(f, 2), m.last_word}, voices::kYes);
    if (TagIs(Next(f, 3), 'X')) Say(m.io, {"Yes, it ", f, Next(f, 3), m.last_word}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 165: nationality and stars.
ActionResult NationalityAndStars(RuleMatch& m) {
  const in_word* f = m.first_word;
  if (!IsQuestion(m) || HasFlag(f, flags::kDoNotAnswer)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  const char* after = Has(l, kNation) ? "Nationality is not important.\n" : "It is not so important.\n";
  if (IsPerson(f1) && TagIs(f2, 'P')) {
    Say(io, {"I don't know whether ", f1, f, f2, l});
    Say(io, {after}, voices::kDontKnow);
  }
  // Same reply with the person word one place later; both blocks run when both shapes match.
  if (IsPerson(f2) && TagIs(f3, 'P')) {
    Say(io, {"I don't know whether ", f1, f2, f, f3, l});
    Say(io, {after}, voices::kDontKnow);
  }
  // One shape serves both replies: a planet last word other than "earth" gets the planets-or-stars
  // reply, and only non-planet last words get "Perhaps", so "earth" with the planet class gets
  // neither.
  bool shape = TagIs(f, 'X') && TagIs(f3, 'P') && TagIn(f1, "TSMO") && TagIn(f2, "NZ") && TagIn(l, "ANED");
  if (shape && Has(l, kPlanet) && !TextIs(l, "earth"))
    Say(io, {"I don't know whether ", f1, f, f2, f3, "planets or stars such as ", l}, voices::kDontKnow);
  if (shape && !Has(f2, kAcquaintance) && !Has(l, kPlanet))
    Say(io, {"Perhaps, ", f1, f2, f, l}, voices::kPerhaps);
  return AfterMatch(m);
}

// Code 166.
ActionResult YesOrProbably(RuleMatch& m) {
  const in_word* f = m.first_word;
  if (!IsQuestion(m) || HasFlag(f, flags::kDoNotAnswer) || !TagIn(f, "UVYx")) return AfterMatch(m);
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  if (TagIn(f1, "NR")) {
    // "you" as subject answers as "Yes, I" and drops f1.
    if (TextIs(f1, "you")) Say(m.io, {"Yes, I ", f, l}, voices::kYes);
    if (!TextIs(f1, "you") && TagIs(f2, 'Y')) Say(m.io, {"Probably ", f1, f, f2, l}, voices::kProbably);
  }
  // Checked apart from the f1 block, so a subject at the third position can add a second
  // "Probably" line.
  if (TagIn(f2, "NR") && TagIs(f3, 'Y')) Say(m.io, {"Probably ", f2, f, f3, l}, voices::kProbably);
  return AfterMatch(m);
}

// Person words and R-tagged words both count as subjects for the drinking and playing answers.
bool Someone(const in_word* w) { return IsPerson(w) || TagIs(w, 'R'); }
bool Beast(const in_word* w) { return Has(w, kAnimal) || Has(w, kBird) || Has(w, kInsect); }
bool DrinkingVerb(const in_word* w) { return Has(w, kDrink); }
bool PlayingVerb(const in_word* w) { return Has(w, kSport) || Has(w, kGame); }
// Needs the drink class together with kVariantC on the same word.
bool Thirst(const in_word* w) { return Has(w, kDrink) && Has(w, kVariantC); }

// Code 167: drinking and playing.
ActionResult DrinkingAndPlaying(RuleMatch& m) {
  AnswerLog log;
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // Classes of the last word, computed once for both subject positions below.
  bool alcohol = Has(l, kAlcohol);
  bool instrument = Has(l, kMusicalInstrument);
  bool sport = Has(l, kSport);
  // Only unflagged first words that are do/did/does or tagged U, X, Y or x reach the answers; a
  // flagged first word is handled at the end.
  if (!HasFlag(f, flags::kDoNotAnswer) && (TextIn(f, {"did", "do", "does"}) || TagIn(f, "UXYx"))) {
    bool you = TextIs(f1, "you");
    if (Someone(f1) && DrinkingVerb(f2) && alcohol) Say(io, {"Yes, ", f1, f, f2, l}, voices::kYes);
    if (TagIn(f1, "NR") && !DrinkingVerb(f2) && !sport && !instrument)
      Say(io, {"I don't know whether ", f1, f, f2}, voices::kDontKnow);
    if (TagIs(f1, 'K') && TagIn(f2, "NR")) Say(io, {"No.\n"}, voices::kNoLong);
    // Animals, birds and insects get the thirst answer but not the alcohol "Yes" above.
    if ((Someone(f1) || Beast(f1)) && DrinkingVerb(f2) && Thirst(l))
      Say(io, {"Yes, only when thirsty.\n"}, voices::kYes);
    // The person himself is still learning (below), so he is not told that
    // he plays every instrument.
    if (Someone(f1) && !you && instrument && PlayingVerb(f2)) {
      // Piece puts the last word into "not only ... ," before the subject and verb are repeated.
      Say(io, {Piece("\n Yes, not only %s, ", l), f1, f, f2, "all musical instruments.\n"}, voices::kYes);
      log.Append("One plays all musical instruments.\n");
    }
    if (Someone(f1) && !you && sport && PlayingVerb(f2)) {
      Say(io, {Piece("\n Yes, not only %s, ", l), f1, f, f2, "all sports.\n"}, voices::kYes);
      log.Append("One plays all sports.\n");
    }
    // "you" with any playing verb gets this reply whatever the object.
    if (you && PlayingVerb(f2)) {
      PrintPiece(io, "I am still learning.\n");
      log.Append("I am still learning.\n");
    }
    // Playing verbs with neither an instrument nor a sport as object are answered "No", and the
    // log notes that one cannot play.
    if (Someone(f1) && !you && !instrument && !sport && PlayingVerb(f2)) {
      Say(io, {"No, ", f1, f, "not ", f2, l}, voices::kNo);
      log.Append("One cannot play.\n");
    }
    // Second shape: f1 leads, f2 is the subject and f3 the verb; it is tested apart from the
    // f1-subject answers above, so one question can match both.
    if (TagIn(f2, "NMOS") && TagIs(f3, 'V') && TagIn(l, "NDMO")) {
      bool person = IsPerson(f2);
      bool drinks = DrinkingVerb(f3);
      bool plays = PlayingVerb(f3);
      if (person && !Has(f2, kReligion) && drinks && alcohol)
        Say(io, {"Yes, ", f1, f2, f, f3, l}, voices::kYes);
      // A person subject with the religion class turns the alcohol answer into "No", and the
      // reason follows in a separate Say.
      if (person && Has(f2, kReligion) && drinks && alcohol) {
        Say(io, {"No, ", f1, f2, f, "not ", f3, l});
        Say(io, {"Religion forbids alcohol.\n"}, voices::kNo);
      }
      // Beasts are refused alcohol here, and fish are allowed only the thirst answer.
      if (Beast(f2) && drinks && alcohol) Say(io, {"No, ", f1, f2, f, "not ", f3, l}, voices::kNo);
      if ((person || Beast(f2) || Has(f2, kFish)) && drinks && Thirst(l))
        Say(io, {"Yes, only when thirsty.\n"}, voices::kYes);
      if (person && instrument && plays) {
        Say(io, {Piece("\n Yes, not only %s, ", l), f1, f2, f, f3, "all musical instruments.\n"},
            voices::kYes);
        log.Append("One plays all musical instruments.\n");
      }
      if (person && sport && plays) {
        Say(io, {Piece("\n Yes, not only %s, ", l), f1, f2, f, f3, "all sports.\n"}, voices::kYes);
        log.Append("One plays all sports.\n");
      }
      if (person && !instrument && !sport && plays) {
        Say(io, {"No, ", f1, f2, f, "not ", f3, Piece("%s.", l)}, voices::kNo);
        log.Append("One cannot play.\n");
      }
      // Only an N-tagged subject whose verb is neither drinking nor playing, with no instrument or
      // sport object, gets this reply.
      if (TagIs(f2, 'N') && !drinks && !plays && !instrument && !sport)
        Say(io, {"I don't know whether ", f1, f2, f, f3, l}, voices::kDontKnow);
    }
  }
  if (HasFlag(f, flags::kDoNotAnswer) && (TagIn(f1, "NR") || TagIn(f2, "NR")) && TagIn(l, "NMOS"))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 168.
ActionResult DontKnowVerb(RuleMatch& m) {
  // Any question whose last word is tagged E or V; only the first and last words are echoed.
  if (IsQuestion(m) && TagIn(m.last_word, "EV"))
    Say(m.io, {"I don't know ", m.first_word, m.last_word}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 169: cannot answer.
ActionResult CannotAnswer(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f1, "NR") && VerbOrTense1(f2)) {
    // For these classes the reply leaves out f3.
    bool known = Has(l, kDance) || Has(l, kCountry) || Has(l, kSport) || IsPerson(l) || Has(l, kLanguage);
    // A last word outside the known classes, with neither town nor region and no P at f3, gets a
    // reply that keeps f3 and uses the kCannotAnswer voice.
    if (!known && !Has(l, kTown) && !Has(l, kRegion) && !TagIs(f3, 'P'))
      Say(m.io, {"I don't know exactly ", f, f1, f2, f3, l}, voices::kCannotAnswer);
    // Town and region are needed together; a town-only last word with no P-tagged f3 gets none of
    // these replies.
    if (known || (Has(l, kTown) && Has(l, kRegion)))
      Say(m.io, {"I don't know exactly ", f, f1, f2, l}, voices::kDontKnow);
    if (TagIs(f3, 'P') && TagIs(l, 'D'))
      Say(m.io, {"I don't know exactly ", f, f1, f2, f3, l}, voices::kDontKnow);
  }
  return RebuildAfterMatch(m);
}

// Code 171.
ActionResult NoAdjective(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // The word after the last must end the sentence, so the adjective and noun close the question.
  if (IsQuestion(m) && TagIs(f, 'I') && TagIs(Next(f, 1), 'A') && TagIs(l, 'N') && IsSentenceEnd(Next(l, 1)))
    Say(m.io, {"No ", Next(f, 1), l}, voices::kNoLong);
  return AfterMatch(m);
}

// Code 172.
ActionResult YesConjunction(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f2 = Next(f, 2);
  // Returns kGeneric before the question test and without the rebuild step the other exit takes.
  if (Negated(Next(f, 1)) || TextIn(f2, {"won't", "no", "not"})) return ActionResult::kGeneric;
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIs(f2, 'J') && TagIn(l, "MSs")) Say(m.io, {"Yes, ", f2, l}, voices::kYes);
  return RebuildAfterMatch(m);
}

// Code 174: exclamations and greetings.
ActionResult Exclamations(RuleMatch& m) {
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  bool end = IsSentenceEnd(l);
  // The parser's final character selects the exclamation replies; every other ending goes to the
  // else branch.
  if (m.parser.final_char == '!') {
    bool verb = TagIs(f, 'V');
    if (verb && TextIs(f, "scram")) Say(io, {Piece("Why %s?\n", f)}, voices::kWhy);
    if (verb && TextIs(f, "beat") && TextIs(l, "it")) Say(io, {"Why?\n"}, voices::kWhy);
    // The first word's text is compared with whole phrases, so it matches only a D-tagged word
    // whose text is "buzz off" or "off with you".
    bool go_away = TagIs(f, 'D') && TextIn(f, {"buzz off", "off with you"});
    if (go_away) Say(io, {"Why?\n"}, voices::kWhy);
    // "scram" is excluded because it already got "Why"; a verb with the good class is thanked, any
    // other answered "Yes".
    if (verb && !TextIs(f, "scram") && end) {
      if (Has(f, kGood)) {
        Say(io, {"Thank you.\n"}, voices::kThanks);
      } else {
        Say(io, {"Yes.\n"}, voices::kYes);
      }
    }
    if (TagIs(f, 'D') && !go_away) Say(io, {"Thanks!\n"}, voices::kThanks);
    if (TagIs(f, 'x') && TagIs(f1, 'V')) {
      // The "Why not to ...?" line is followed by the separate kNot voice.
      Say(io, {"Why not to ", Piece("%s?\n", f1)}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
  } else {
    // A verb-first sentence that ends at the last word gets "Yes"; "<verb> you later" adds a long
    // yes, so it can get both.
    if (TagIs(f, 'V') && end) Say(io, {"Yes.\n"}, voices::kYes);
    if (TagIs(f, 'V') && TextIs(f1, "you") && TextIs(l, "later")) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIs(f, "don't") && TagIs(f1, 'V')) {
      Say(io, {"Why not to ", Piece("%s?\n", f1)}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
  }
  // The greeting list is checked apart from the ending branches and prints without a voice.
  if (IsQuestion(m) && TextIn(f, {"hallo", "hello", "hi", "hullo", "salut", "howdy", "how-do-you-do"}))
    PrintPiece(io, "Hi.\n");
  return AfterMatch(m);
}

// Code 175.
ActionResult YesNumber(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  // No question test here, so statements match too.
  if (TagIn(f, "VX") && TagIn(f1, "HI") && TagIs(l, 'N')) Say(m.io, {"Yes, ", f1, l}, voices::kYes);
  if (TagIs(f, 'Y') && VerbOrTense1(f1) && TagIn(l, "NR")) Say(m.io, {"Yes, ", f, f1, l}, voices::kYes);
  // A K, D or d word between the Y-tagged opener and the verb turns the answer into "No".
  if (TagIs(f, 'Y') && TagIn(f1, "KDd") && VerbOrTense1(Next(f, 2)) && TagIn(l, "NR"))
    Say(m.io, {"No, ", f, f1, Next(f, 2), l}, voices::kNo);
  return AfterMatch(m);
}

// Code 177.
ActionResult YesSubjectVerb(RuleMatch& m) {
  const in_word* f = m.first_word;
  // The reply keeps only the subject and verb and leaves the object out.
  if (IsQuestion(m) && TagIn(f, "NR") && VerbOrTense1(Next(f, 1)) && TagIn(m.last_word, "NDOSM"))
    Say(m.io, {"Yes, ", f, Next(f, 1)}, voices::kYesLong);
  return RebuildAfterMatch(m);
}

// Code 178.
ActionResult YesYouAre(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f, "NR") && TagIs(Next(f, 1), 'X') && TagIs(l, 'G')) {
    if (TextIn(f, {"i", "we"})) {
      Say(m.io, {"Yes, you are ", l}, voices::kYesLong);
    } else if (TextIs(f, "you")) {
      Say(m.io, {"Yes, I am ", l}, voices::kYesLong);
    } else {
      Say(m.io, {"Yes, ", f, Next(f, 1), l}, voices::kYesLong);
    }
  }
  return AfterMatch(m);
}

// Code 181.
ActionResult YesItIs(RuleMatch& m) {
  const in_word* f = m.first_word;
  if (IsQuestion(m) && TagIn(f, "Ss") && TagIs(Next(f, 1), 'N') && TagIs(Next(f, 2), 'X') &&
      TagIs(Next(f, 3), 'J') && TagIs(m.last_word, 'A'))
    Say(m.io, {"Yes, it ", Next(f, 3)}, voices::kYesLong);
  return RebuildAfterMatch(m);
}

// Code 187.
ActionResult WhetherSubject(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  if (IsQuestion(m) && TagIn(f, "NRSs") && TagIn(f1, "Ux")) {
    // The X or V word is tested at the third and fourth positions independently, and both may
    // answer.
    if (TagIn(Next(f, 2), "XV")) Say(m.io, {"I don't know whether ", f, f1, Next(f, 2)}, voices::kDontKnow);
    if (TagIn(Next(f, 3), "XV")) Say(m.io, {"I don't know whether ", f, f1, Next(f, 3)}, voices::kDontKnow);
  }
  return RebuildAfterMatch(m);
}

// Code 191.
ActionResult YesShort(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  if (IsQuestion(m)) {
    // The match starts on a sentence end, so f1 is the first word of the question itself.
    bool start = IsSentenceEnd(f);
    if (start && TagIn(f1, "UXYx") && TagIn(f2, "RN") && IsSentenceEnd(l))
      Say(m.io, {"Yes.\n"}, voices::kYes);
    if (start && TagIs(f1, 'V') && TextIs(f2, "to") && TagIs(l, 'V')) Say(m.io, {"Yes.\n"}, voices::kYes);
    // Tested whatever the first word is, and can follow one of the replies above.
    if (TagIn(f1, "Dd") && VerbOrTense1(f2) && TagIn(l, "Dd")) Say(m.io, {"Yes, ", f1, f2, l}, voices::kYes);
  }
  return RebuildAfterMatch(m);
}

// Code 204 of the phrase table.
ActionResult YesAlso(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  // No question test; an N or R subject selects two patterns, and the second inserts "also" before
  // the verb.
  if (TagIn(f, "NR")) {
    if (TagIn(f1, "DdK") && VerbOrTense1(Next(f, 2)) && TagIn(l, "NR"))
      Say(m.io, {"Yes, ", f, f1, Next(f, 2), l}, voices::kYes);
    if (VerbOrTense1(f1) && TagIn(l, "NR")) Say(m.io, {"Yes, ", f, "also ", f1}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 219 of the phrase table.
ActionResult Too(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Fires for statements too; the reply echoes the first three words and the last, then ends with
  // "too!".
  if (Has(f, kGood) && TagIs(Next(f, 1), 'P') && TagIn(l, "NRMO"))
    Say(m.io, {f, Next(f, 1), Next(f, 2), Piece("%s ", l), "too!\n"});
  return RebuildAfterMatch(m);
}

// Code 227 of the phrase table: ex-partners.
ActionResult ExPartners(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Statements only; persons at both ends give a question about their separation.
  if (Negated(Next(f, 1))) return ActionResult::kGeneric;
  if (!IsQuestion(m) && IsPerson(f) && IsPerson(l))
    Say(m.io, {"Since when ", Piece("%s and ", f), Piece("%s ", l), "are separated?\n"});
  return AfterMatch(m);
}

// Code 233 of the phrase table: when, where and how you like.
ActionResult WhenYouLike(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  if (IsQuestion(m) && TagIs(f1, 'x') && TagIn(f2, "RN") && TagIs(f3, 'V') && TagIn(l, "OM") &&
      TagIs(l1, 'N')) {
    // A verb counts as liking when its text is "like" or it has the desire class.
    bool liking = TextIs(f3, "like") || Has(f3, kDesire);
    static constexpr struct {
      const char* word;
      const char* answer;
    } kLiking[] = {{"when", "On Monday, this week, at five o'clock.\n"},
                   {"where", "Any place would be suitable.\n"},
                   {"how", "How it is best for you.\n"}};
    // f's text matches at most one table entry, so at most one answer is printed.
    for (const auto& k : kLiking) {
      if (!TextIs(f, k.word)) continue;
      // "you" needs a liking verb for the fixed answer; other subjects get a don't-know with f2
      // moved ahead of f1, and "you" with another verb gets nothing.
      if (TextIs(f2, "you") && liking) PrintPiece(m.io, k.answer);
      if (!TextIs(f2, "you")) Say(m.io, {"I don't know ", f, f2, f1, f3, l, l1}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 234 of the phrase table: will you ...
ActionResult WillYou(RuleMatch& m) {
  const in_word* f = m.first_word;
  if (!IsQuestion(m) || HasFlag(f, flags::kDoNotAnswer) || !TagIn(f, "UYx")) return AfterMatch(m);
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  bool you = TextIs(f1, "you");
  for (int n : {2, 3}) {
    const in_word* verb = Next(f, n);
    // The verb is the third word, or the fourth when the third is D-tagged.
    bool shape = n == 2 ? TagIs(verb, 'V') : TagIs(Next(f, 2), 'D') && TagIs(verb, 'V');
    if (!you || !shape || !TagIn(l, "NMO")) continue;
    // A final "me" is answered with "you".
    if (TextIs(l, "me")) {
      Say(m.io, {"Yes, I ", f, verb, "you.\n"}, voices::kYes);
    } else {
      Say(m.io, {"Yes, I ", f, verb, l}, voices::kYes);
    }
  }
  // Any second word other than "you" gets "Yes, <f1> <f>" whatever follows, e.g. "will he come"
  // gives "Yes, he will".
  if (!you) Say(m.io, {"Yes, ", f1, f}, voices::kYes);
  return AfterMatch(m);
}

// Code 237 of the phrase table: under what name, and also.
ActionResult UnderWhatName(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  if (TagIs(f, 'P') && TagIs(f1, 'Q') && TagIs(l, 'N')) {
    if (TextIs(f, "under") && TextIs(f1, "what") && TextIs(l, "name"))
      PrintPiece(io, "Under my name would be better.\n");
    if (!TextIs(f, "under") && !TextIs(l, "name"))
      Say(io, {"I've not decided yet ", f, f1, l}, voices::kYesLong);
  }
  if (TagIs(f, 'P') && TagIn(f1, "ST") && TagIs(l, 'N')) Say(io, {"Yes, ", f, f1, l}, voices::kYesLong);
  if (TextIs(f, "for") && TextIs(f1, "a") && TextIs(l, "living"))
    PrintPiece(io, "For a living one has to work.\n");
  if (TagIs(f, 'C')) {
    // Each "also" reply is followed by the kAlso voice; whenever the second test holds the first
    // holds too, so both lines are spoken.
    if ((TagIn(f1, "AZN") && TagIn(l, "NZ")) || TagIn(f1, "SOT")) {
      Say(io, {"Yes, also ", f1, l}, voices::kYesLong);
      PlayVoice(io, voices::kAlso);
    }
    if (TagIn(f1, "SOT") && TagIs(l, 'A') && TagIs(l1, 'N')) {
      Say(io, {"Yes, also ", f1, l, l1}, voices::kYesLong);
      PlayVoice(io, voices::kAlso);
    }
  }
  // P then G-tagged second word with an A, N, D, O, M or d last word; the conjunction case below
  // needs J then T or S.
  if (TagIs(f, 'P') && TagIs(f1, 'G') && TagIn(l, "ANDOMd")) Say(io, {"Yes, ", f, f1, l}, voices::kYesLong);
  if (TagIs(f, 'J') && TagIn(f1, "TS") && TagIs(l, 'N')) Say(io, {"Yes, ", f, f1, l}, voices::kYesLong);
  return AfterMatch(m);
}

// Rules that consume their words without an answer.
ActionResult Consume(RuleMatch& m) { return AfterMatch(m); }
// Ends with RebuildAfterMatch, as CannotAnswer, YesConjunction, YesSubjectVerb, YesItIs,
// WhetherSubject, YesShort and Too do, in place of AfterMatch.
ActionResult RebuildAndConsume(RuleMatch& m) { return RebuildAfterMatch(m); }

// Each row binds a phrase-table code and label to its handler; the declared size must equal the
// number of rows, and codes 170, 173, 176 and 183 to 186 only consume while 179, 180 and 182
// rebuild and consume.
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

// The span views a namespace-scope constexpr array, so it stays valid for the whole run of the
// program.
std::span<const ActionRow> YesNoRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
