// Actions of the sentence rules: yes/no questions answered by comparing the
// semantic classes of the subject and of the predicate (Is a rose a flower?
// Can birds fly? Is the ant smaller than the dog?). The answer repeats the
// question's words in statement order; a voice file follows it. They answer
// only a question and write no log.
#include <array>

#include "rules/answers/answer_shorthands.h"
#include "rules/tables/yes_no_tables.h"

namespace qx::rules {

using namespace answers;
namespace c = classes;

namespace {

bool HumanQuality(const in_word* w) {
  return Has(w, c::kHumanCharacter) || Has(w, c::kBad) || Has(w, c::kGood) || Has(w, c::kCleverness) ||
         TextEndsWith(w, "tupid") || TextIs(w, "foolish");
}
// A jewellery, gem or decoration word; WhereAndHave and HasThe use it to choose their jewel
// answers, and WhereAndHave's last answer applies only when this is false.
bool IsJewel(const in_word* w) { return Has(w, c::kJewellery) || Has(w, c::kGem) || Has(w, c::kDecoration); }
// A woman or a man: a person of that sex, or a pronoun (she, he), which the
// lexicon gives a sex but no person class.
bool IsFemale(const in_word* w) { return Has(w, c::kFemale) && (IsPerson(w) || TagIs(w, 'R')); }
bool IsMale(const in_word* w) { return Has(w, c::kMale) && (IsPerson(w) || TagIs(w, 'R')); }
// CanDo uses this for its "only on the wind" answer to dance questions.
bool IsTreeOrPlant(const in_word* w) { return Has(w, c::kTree) || Has(w, c::kVegetation); }

// Code 214: qualities of people and animals.
ActionResult Qualities(RuleMatch& m) {
  // Statements get no answer here; every path, answered or not, ends in AfterMatch.
  if (!IsQuestion(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // A person subject with a human quality gets "Perhaps" and returns at once, so none of the
  // branches below can add a second answer. A person that has the nation class skips this answer.
  // Since the last branch needs a non-person, it then gets an answer only for "mortal" or
  // "perishable".
  if (IsPerson(r.F) && !Has(r.F, c::kNation) && HumanQuality(r.L)) {
    PrintWord(io, "Perhaps. Some people are %s.\n", r.L);
    PlayVoice(io, voices::kPerhaps);
    return AfterMatch(m);
  }
  // These three branches form an else-if chain, so at most one of them prints.
  if (IsPerson(r.F) && (TextIs(r.L, "mortal") || TextIs(r.L, "perishable"))) {
    PrintWord(io, "Yes. All people are %s.\n", r.L);
    PlayVoice(io, voices::kYes);
  } else if ((Has(r.F, c::kAnimal) || Has(r.F, c::kInsect) || Has(r.F, c::kBird) || Has(r.F, c::kFish)) &&
             HumanQuality(r.L)) {
    PrintWord(io, "I don't know if animals can be %s.\n", r.L);
    PlayVoice(io, voices::kDontKnow);
  } else if (!IsPerson(r.F) && !Has(r.F, c::kInsect) && !Has(r.F, c::kBird) && !Has(r.F, c::kFish) &&
             !TextIs(r.F, "last") && HumanQuality(r.L)) {
    PrintWord(io, "I don't know if %s ", r.F);
    PrintWord(io, "can be %s ", r.L);
    PrintPiece(io, ".\n");
    PlayVoice(io, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Codes 228 and 229: can something do something. `subject` is the subject;
// `named` the words printed before the verb (the subject, or the determiner
// and the subject); with_i: the "i" variant of the not-sure answer.
void CanDo(RuleMatch& m, const in_word* subject, std::initializer_list<const in_word*> named, bool with_i) {
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // Prints the `named` words and then the match's first word r.F, so the answer repeats the
  // question's words in statement order.
  auto three = [&] {
    PrintWords(io, "%s ", named);
    PrintWord(io, "%s ", r.F);
  };
  // The tests below are separate ifs, not a chain. A predicate with the game class meets the
  // sport-or-game test and is not excluded by `other`, so a person subject can get "Yes." followed
  // by a not-sure line.
  bool person = IsPerson(subject);
  // Only numbers 0 and 1 allow the sport answer; a null subject counts as neither.
  bool number01 = subject != nullptr && (subject->number == 0 || subject->number == 1);
  if (person && number01 && (Has(r.L, c::kSport) || Has(r.L, c::kGame))) {
    PrintPiece(io, "Yes.\n");
    PlayVoice(io, voices::kYes);
  }
  if (person && Has(r.L, c::kDance)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s ", r.L);
    PrintPiece(io, "very well.\n");
    PlayVoice(io, voices::kYes);
  }
  if (Has(r.L, c::kDance) && IsTreeOrPlant(subject)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s ", r.L);
    PrintPiece(io, "only on the wind.\n");
    PlayVoice(io, voices::kYes);
  }
  // `living` and `!living` split the last two tests, so whenever `other` holds exactly one of them
  // prints.
  bool living = IsLiving(subject);
  if (living && Has(r.L, c::kMovement)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s.\n", r.L);
    PlayVoice(io, voices::kYes);
  }
  bool other = !Has(r.L, c::kMovement) && !Has(r.L, c::kDance) && !Has(r.L, c::kSport);
  if (living && other) {
    // Only CanSomething passes with_i. There the asker's "i" is turned into "you", and `named` is
    // left out.
    if (with_i && TextIs(subject, "i")) {
      PrintPiece(io, "I am not sure whether you ");
      PrintWord(io, "%s ", r.F);
    } else {
      PrintPiece(io, "I am not sure whether ");
      three();
    }
    PrintWord(io, "%s.\n", r.L);
    PlayVoice(io, voices::kDontKnow);
  }
  if (!living && other) {
    PrintPiece(io, "I don't know whether ");
    three();
    PrintWord(io, "%s.\n", r.L);
    PlayVoice(io, voices::kDontKnow);
  }
}

// Answers only when the word after the match's last word carries tag '*' or ';'.
bool AtSentenceEnd(const RuleMatch& m) { return TagIn(Next(m.last_word, 1), "*;"); }

ActionResult CanSomething(RuleMatch& m) {
  if (IsQuestion(m) && !DoNotAnswer(m) && AtSentenceEnd(m)) {
    // "can X ...": the subject is the word right after the first, and it is also the only named
    // word.
    const in_word* s = Next(m.first_word, 1);
    CanDo(m, s, {s}, true);
  }
  return AfterMatch(m);
}

ActionResult CanTheSomething(RuleMatch& m) {
  if (IsQuestion(m) && !DoNotAnswer(m) && AtSentenceEnd(m)) {
    // "can the X ...": the subject is two words after the first, and the word between, printed
    // before it, is passed without the "i" variant.
    const in_word* s = Next(m.first_word, 2);
    CanDo(m, s, {Next(m.first_word, 1), s}, false);
  }
  return AfterMatch(m);
}

// Code 230: where, and what one has.
ActionResult WhereAndHave(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // The where-question needs "where", a verb, a noun or pronoun and then a word passing
  // VerbOrTense1. Neither of its replies plays a voice.
  if (TextIs(r.F, "where") && TagIs(r.F1, 'V') && TagIn(r.L, "NR") && VerbOrTense1(r.L1)) {
    if (Has(r.L1, c::kAcquaintance)) {
      PrintPiece(io, "On Regent street No 10.\n");
    } else {
      PrintPiece(io, "I do not know ");
      PrintWords(io, "%s ", {r.F, r.F1, r.L});
      PrintWord(io, "%s.\n", r.L1);
    }
  }
  // The have-questions. Number 0 gets "has" and number 1 gets "have"; subjects with any other
  // number get none of the organ or jewel answers.
  if (TagIs(r.F1, 'Y')) {
    bool owner = IsPerson(r.F) || Has(r.F, c::kAnimal) || Has(r.F, c::kFish) || Has(r.F, c::kInsect) ||
                 TagIs(r.F, 'R');
    bool organ = Has(r.L, c::kOrgan);
    // The three organ answers are split by number and by "i": for "i" a bare "Yes." replaces the
    // repeated words.
    if (r.F->number == 0 && !TextIs(r.F, "i") && organ && owner) {
      PrintWord(io, "Yes, %s ", r.F);
      PrintWord(io, "has %s.\n", r.L);
      PlayVoice(io, voices::kYes);
    }
    if (r.F->number == 0 && TextIs(r.F, "i") && organ && owner) {
      PrintPiece(io, "Yes.\n");
      PlayVoice(io, voices::kYes);
    }
    if (r.F->number == 1 && organ && owner) {
      PrintWord(io, "Yes, %s ", r.F);
      PrintWord(io, "have %s. \n", r.L);
      PlayVoice(io, voices::kYes);
    }
    bool jewel = IsJewel(r.L);
    // The jewel answers are separate ifs from the organ answers, so a predicate in both classes
    // can get two answers.
    if (IsFemale(r.F) && jewel && r.F->number <= 1) {
      PrintWord(io, "Yes, %s ", r.F);
      PrintWord(io, r.F->number == 1 ? "have %s. \n" : "has %s. \n", r.L);
      PlayVoice(io, voices::kYes);
    }
    // A plural male subject gets "Yes, some ... have", and a singular one only "Perhaps ... has".
    if (IsMale(r.F) && jewel) {
      if (r.F->number == 1) {
        PrintWord(io, "Yes, some %s ", r.F);
        PrintWord(io, "have %s. \n", r.L);
        PlayVoice(io, voices::kYes);
      } else if (r.F->number == 0) {
        PrintWord(io, "Perhaps %s ", r.F);
        PrintWord(io, "has %s. \n", r.L);
        PlayVoice(io, voices::kPerhapsShort);
      }
    }
    // This also runs after an organ answer, so for a noun or pronoun subject other than "i" the
    // organ "Yes" is followed by this line.
    if (!TextIs(r.F, "i") && TagIn(r.F, "RN") && !jewel) {
      PrintPiece(io, "%s \n", "I don't know. Note that I am not wonder child.\n");
      PlayVoice(io, voices::kDontKnow);
    }
  }
  // Reached by every question, whether or not a branch above printed.
  PrintFollowUpLine(io, *r.L);
  return AfterMatch(m);
}

// Code 231: has the X ...
ActionResult HasThe(RuleMatch& m) {
  if (!IsQuestion(m) || DoNotAnswer(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // The jewel answers form an else-if chain, so at most one prints. A singular male gets
  // "Probably, ... has not", unlike WhereAndHave's "Perhaps ... has".
  if ((IsFemale(r.F2) || IsMale(r.F2)) && IsJewel(r.L)) {
    if (IsFemale(r.F2) && r.F2->number <= 1) {
      PrintWord(io, "Yes, %s ", r.F2);
      PrintWord(io, r.F2->number == 1 ? "have %s.\n" : "has %s.\n", r.L);
      PlayVoice(io, voices::kYes);
    } else if (IsMale(r.F2) && r.F2->number == 1) {
      PrintWord(io, "Yes, some %s ", r.F2);
      PrintWord(io, "have %s.\n", r.L);
      PlayVoice(io, voices::kYes);
    } else if (IsMale(r.F2) && r.F2->number == 0) {
      PrintWord(io, "Probably, %s ", r.F2);
      PrintWord(io, "has not %s.\n", r.L);
      PlayVoice(io, voices::kProbably);
    }
  }
  // A separate test, so this "Probably, the L is F2." can follow a jewel answer.
  if (TagIs(r.L, 'N') && (TagIs(r.F1, 'A') || TagIn(r.F2, "AN"))) {
    PrintPiece(io, "Probably, the ");
    PrintWord(io, "%s ", r.L);
    PrintWord(io, "is %s.\n", r.F2);
    PlayVoice(io, voices::kProbably);
  }
  return AfterMatch(m);
}

// Code 232: can X enter Y.
ActionResult CanEnter(RuleMatch& m) {
  // The roles are read before the question test. All of singular number, a movement verb with the
  // variant-C class, a building predicate and an insect, animal or person subject must hold.
  const kit::Roles r = RolesOf(m);
  bool enters = Has(r.F, c::kInsect) || Has(r.F, c::kAnimal) || IsPerson(r.F);
  if (IsQuestion(m) && r.F->number == 0 && Has(r.F1, c::kMovement) && Has(r.F1, c::kVariantC) &&
      Has(r.L, c::kBuilding) && enters) {
    PrintWord(m.io, "\n Yes, the %s ", r.F);
    PrintWord(m.io, "can enter the %s.\n", r.L);
    PlayVoice(m.io, voices::kYes);
  }
  return AfterMatch(m);
}

// The flags are checked in this order, so a noun flagged both as insect and as living being counts
// as small.
Size SizeOf(const in_word* w) {
  if (HasFlag(w, flags::kInsectNoun)) return Size::kSmall;
  if (HasFlag(w, flags::kLivingBeingNoun)) return Size::kMiddle;
  if (HasFlag(w, flags::kShipRoomOrBuildingNoun)) return Size::kLarge;
  return Size::kNone;
}

// kMiddleOrLarge accepts either size. Otherwise the sizes must be equal, and kNone never matches,
// so a word with none of the size flags gets no answer.
bool SizeMatches(Size want, Size have) {
  if (want == Size::kMiddleOrLarge) return have == Size::kMiddle || have == Size::kLarge;
  return want == have && have != Size::kNone;
}

// Code 233: bigger and smaller, the first row of the table that holds.
ActionResult BiggerSmaller(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  Size first = SizeOf(r.F);
  Size last = SizeOf(r.L);
  // Only the first row whose two sizes and comparative text all match is used. With head_is_last
  // the head names r.L and the tail r.F, so the second-compared word is named first. Only rows
  // with `no` play a voice.
  for (const SizeRow& row : kSizeRows) {
    if (!SizeMatches(row.first, first) || !TextIs(r.F1, row.comparative) || !SizeMatches(row.last, last))
      continue;
    PrintWord(m.io, row.head, row.head_is_last ? r.L : r.F);
    PrintWord(m.io, row.tail, row.head_is_last ? r.F : r.L);
    if (row.no) PlayVoice(m.io, voices::kNo);
    break;
  }
  return AfterMatch(m);
}

// Code 239: what something probably does.
ActionResult Probably(RuleMatch& m) {
  if (!IsQuestion(m) || DoNotAnswer(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  auto rest = [&](const in_word* after) {
    PrintWord(io, "%s ", r.F);
    PrintPiece(io, "probably ");
    PrintWord(io, "%s ", after);
    PrintWord(io, "%s.\n", r.L);
  };
  // The word three after r.F; it is used when the subject sits at F2 and the word after it
  // follows.
  const in_word* F3 = Next(r.F, 3);
  // The tests are independent ifs, each placing the subject by the tags of F1, F2 or F3. A
  // question matching several (say nouns at both F1 and F2) gets several answers.
  if (TagIs(r.F1, 'N') && !Has(r.F1, c::kName)) {
    PrintWord(io, "\nThe %s ", r.F1);
    rest(r.F2);
  }
  if (TagIs(r.F1, 'N') && Has(r.F1, c::kName)) {
    PrintWord(io, "\n%s ", r.F1);
    rest(r.F2);
  }
  // An adjective starting with an ASCII capital is printed bare, without "The".
  if (TagIs(r.F1, 'A') && r.F1->text[0] >= 'A' && r.F1->text[0] <= 'Z') {
    PrintWord(io, "%s ", r.F1);
    rest(r.F2);
  }
  if (TagIs(r.F2, 'N')) {
    PrintWord(io, "%s ", r.F2);
    rest(F3);
  }
  if (TagIs(r.F1, 'R')) {
    if (TextIs(r.F1, "you")) {
      PrintPiece(io, "I don't know.\n");
      PlayVoice(io, voices::kDontKnow);
    } else {
      PrintWord(io, "\n  %s ", r.F1);
      rest(r.F2);
    }
  }
  if (TagIs(r.F2, 'R')) {
    PrintWord(io, "\n  %s ", r.F2);
    rest(F3);
  }
  if (TagIs(F3, 'R')) {
    PrintWord(io, "\n  %s ", F3);
    rest(Next(r.F, 4));
  }
  return AfterMatch(m);
}

// Code 240: can it fly. The yes and probably answers about `subject`, with
// `named` printed after "Yes, " or "Probably, ".
bool FlyAnswer(RuleMatch& m, const in_word* subject, std::initializer_list<const in_word*> named) {
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // "Yes, " with no "not" for yes. Otherwise "Probably, " and "not " between r.F and r.L, with the
  // Probably voice.
  auto answer = [&](bool yes) {
    PrintPiece(io, yes ? "Yes, " : "Probably, ");
    PrintWords(io, " %s ", named);
    PrintWord(io, "%s ", r.F);
    if (!yes) PrintPiece(io, "not ");
    PrintWord(io, "%s.\n", r.L);
    PlayVoice(io, yes ? voices::kYes : voices::kProbably);
  };
  // A bird-class predicate or "fly" gets yes only for bird or insect subjects; a crime-and-taking
  // predicate gets yes only for nouns flagged animate. A predicate meeting both tests gets two
  // answers. The result is always true.
  bool flies = Has(r.L, c::kBird) || TextIs(r.L, "fly");
  bool flier = Has(subject, c::kBird) || Has(subject, c::kInsect);
  if (flies) answer(flier);
  if (Has(r.L, c::kCrime) && Has(r.L, c::kTaking)) answer(HasFlag(subject, flags::kAnimateNoun));
  return true;
}

ActionResult CanItFly(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // The first word must carry tag U or x or be "did", "do" or "does"; the roles are read before
  // the question test.
  bool asks = TagIn(r.F, "Ux") || TextIs(r.F, "did") || TextIs(r.F, "do") || TextIs(r.F, "does");
  if (!IsQuestion(m) || DoNotAnswer(m) || !asks) return AfterMatch(m);
  const in_word* F3 = Next(r.F, 3);
  AnswerIo& io = m.io;
  auto possibly = [&](const in_word* w) {
    PrintWord(io, "%s ", w);
    PrintWord(io, "%s ", r.F);
    PrintWord(io, "possibly %s.\n", r.L);
  };
  // An else-if chain: the first place holding the subject chooses the answer. The "possibly"
  // answers play no voice, while the F3 answer plays Probably.
  if (TagIn(r.F1, "NR")) {
    FlyAnswer(m, r.F1, {r.F1});
  } else if (TagIs(r.F1, 'A') && r.F1->text[0] >= 'A' && r.F1->text[0] <= 'Z') {
    possibly(r.F1);
  } else if (TagIs(r.F2, 'A')) {
    possibly(r.F2);
  } else if (TagIn(r.F2, "NR")) {
    FlyAnswer(m, r.F2, {r.F1, r.F2});
  } else if (TagIn(F3, "NR")) {
    PrintWord(io, "\n The %s ", F3);
    PrintWord(io, "%s ", r.F);
    PrintWord(io, "possibly %s.\n", r.L);
    PlayVoice(io, voices::kProbably);
  }
  return AfterMatch(m);
}

// Code 241: is X a Y.
struct IsAnswer {
  RuleMatch& m;
  const in_word* subject;
  std::array<const in_word*, 2> named;  // printed before the verb (nullptr: none)
  bool perhaps;                         // negative answers become "Perhaps"

  void PrintNamed() const {
    for (const in_word* w : named) {
      if (w != nullptr) PrintWord(m.io, "%s ", w);
    }
  }
  void Yes(const char* head = "Yes, ") const {
    PrintPiece(m.io, head);
    PrintNamed();
    PrintWord(m.io, "%s ", m.first_word);
    PrintWord(m.io, "%s.\n", m.last_word);
    // The voice follows the head text: "Yes, " plays yes, and any other head (only "Perhaps "
    // here) plays perhaps.
    PlayVoice(m.io, std::string_view(head) == "Yes, " ? voices::kYes : voices::kPerhaps);
  }
  void No() const {
    // With `perhaps` set, a negative becomes "Perhaps X F L." with the perhaps voice, never
    // "cannot be".
    if (perhaps) return Yes("Perhaps ");
    PrintPiece(m.io, "No, ");
    PrintNamed();
    PrintPiece(m.io, "cannot be ");
    PrintWord(m.io, "%s.\n", m.last_word);
    PlayVoice(m.io, voices::kNo);
  }
  // One class pair: the class on both sides gives yes; on the predicate
  // alone, the negative answer.
  void Pair(bool s, bool l, bool yes_only = false) const {
    if (s && l) {
      Yes();
    } else if (l && !s && !yes_only) {
      No();
    }
  }
  // Each pair is tested on its own, so a subject and predicate sharing several classes get one
  // "Yes" per pair. Towns are optional because the first branch of IsOneAThing tests them itself.
  void Pairs(bool with_towns) const {
    const in_word* S = subject;
    const in_word* L = m.last_word;
    if (with_towns) Pair(Has(S, c::kTown), Has(L, c::kTown));
    Pair(Has(S, c::kVegetation), Has(L, c::kVegetation));
    Pair(Has(S, c::kDrink), Has(L, c::kDrink));
    Pair(Has(S, c::kCover), Has(L, c::kCover));
    Pair(Has(S, c::kRiver), Has(L, c::kRiver));
    Pair(Has(S, c::kMoney), Has(L, c::kMoney));
    Pair(Has(S, c::kMountain), Has(L, c::kMountain));
    Pair(Has(S, c::kBook), Has(L, c::kBook));
    bool food_s = Has(S, c::kFood);
    bool food_l = Has(L, c::kFood);
    // Food is split by the building class and is yes-only. A food building against plain food
    // matches neither pair, so it gets no answer rather than a "No".
    Pair(food_s && Has(S, c::kBuilding), food_l && Has(L, c::kBuilding), true);
    Pair(food_s && !Has(S, c::kBuilding), food_l && !Has(L, c::kBuilding), true);
    // A word with both sex classes counts as neither, so it gets neither the yes nor the no below.
    bool male_s = Has(S, c::kMale) && !Has(S, c::kFemale);
    bool female_s = Has(S, c::kFemale) && !Has(S, c::kMale);
    bool male_l = Has(L, c::kMale) && !Has(L, c::kFemale);
    bool female_l = Has(L, c::kFemale) && !Has(L, c::kMale);
    if ((male_s && male_l) || (female_s && female_l)) Yes();
    if ((male_s && female_l) || (female_s && male_l)) No();
  }
};

// Prints statements about nations or countries with a bad or good predicate and plays no voice.
// IsOneAThing calls it for both F1 and F2, so the subject may sit in either.
void Nations(RuleMatch& m, const in_word* s) {
  const in_word* L = m.last_word;
  AnswerIo& io = m.io;
  if (Has(s, c::kNation) && Has(L, c::kBad)) {
    PrintPiece(io, "There are no bad nations.\n");
    PrintPiece(io, "Nations are not ");
    PrintWord(io, "%s.\n", L);
    PrintPiece(io, "There are only ");
    PrintWord(io, "%s ", L);
    PrintPiece(io, "people.\n");
  }
  if (Has(s, c::kNation) && Has(L, c::kGood)) {
    PrintPiece(io, "All nations are ");
    PrintWord(io, "%s.\n", L);
  }
  if (Has(s, c::kCountry) && Has(L, c::kBad)) {
    PrintPiece(io, "There are no bad countries.\n");
    PrintPiece(io, "Cantries are not ");
    PrintWord(io, "%s.\n", L);
  }
  if (Has(s, c::kCountry) && Has(L, c::kGood)) {
    PrintPiece(io, "All countries are ");
    PrintWord(io, "%s.\n", L);
  }
}

ActionResult IsOneAThing(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // Branch a needs tag 'X' on the first word and skips DoNotAnswer. Branch b needs tag 'Y', does
  // not consult DoNotAnswer, and softens every negative to "Perhaps".
  bool branch_a = TagIs(r.F, 'X') && IsQuestion(m) && !DoNotAnswer(m);
  bool branch_b = !branch_a && TagIs(r.F, 'Y') && IsQuestion(m);
  if (!branch_a && !branch_b) return AfterMatch(m);
  if (branch_a) {
    Nations(m, r.F1);
    Nations(m, r.F2);
  }
  // The subject is F1 when it is a noun, pronoun or adjective; otherwise F1 must carry T, S or M,
  // and F2 is the subject, printed after F1.
  if (TagIn(r.F1, "NRA")) {
    IsAnswer a{m, r.F1, {r.F1, nullptr}, branch_b};
    a.Pair(Has(r.F1, c::kTown), Has(r.L, c::kTown));
    if (TagIn(r.L, "GF")) {
      if (branch_a && TextIs(r.F1, "you")) {
        if (Has(r.L, c::kSeeing)) {
          PrintPiece(io, "I am ");
          PrintWord(io, "%s ", r.L);
          PrintPiece(io, "for a buyer.\n");
        } else {
          PrintPiece(io, "No, I am not ");
          PrintWord(io, "%s.\n", r.L);
          PlayVoice(io, voices::kNo);
        }
      } else {
        a.Yes();
      }
    }
    if (branch_a && TagIs(r.L, 'N') && r.L->number == 0 && IsPerson(r.L) && TextIs(r.F1, "you")) {
      if (TextEndsWith(r.L, "uman")) {
        PrintPiece(io, "No, I am not ");
        PrintWord(io, "%s.\n", r.L);
        PrintPiece(io, "I am humanoid.\n");
        PlayVoice(io, voices::kNo);
      } else {
        PrintPiece(io, "Yes, I am ");
        PrintWord(io, "%s.\n", r.L);
        PlayVoice(io, voices::kYes);
      }
    }
    // Any plural noun predicate gets yes unless the subject is "you".
    if (TagIs(r.L, 'N') && r.L->number == 1 && !TextIs(r.F1, "you")) a.Yes();
    a.Pairs(false);
  } else if (TagIn(r.F1, "TSM") && TagIn(r.F2, "NRA")) {
    IsAnswer a{m, r.F2, {r.F1, r.F2}, branch_b};
    if (TagIn(r.L, "GF")) a.Yes();
    a.Pairs(true);
    if (branch_b && IsPerson(r.F2) && (Has(r.L, c::kVehicle) || Has(r.L, c::kConnection))) a.Yes();
  }
  // This runs after all the answers above. A first word ending in "n't" adds "No, never." whatever
  // was already printed.
  if (branch_a) {
    if (TextEndsWith(r.F, "n't")) {
      PrintPiece(io, "No, never.\n");
      PlayVoice(io, voices::kNo);
    } else if (TagIn(r.L, "SDdM")) {
      if (TextIs(r.F1, "you")) {
        PrintPiece(io, "Yes, I am.\n");
        PlayVoice(io, voices::kYes);
      } else {
        PrintPiece(io, "I don't know.\n");
        PlayVoice(io, voices::kDontKnow);
      }
    }
  }
  return AfterMatch(m);
}

constexpr RuleTable kW = RuleTable::kWord;
// Maps each word-rule code to its action; the codes match those named in the comments above each
// action.
constexpr ActionRow kRows[] = {
    {kW, 214, "qualities of people and animals", Qualities},
    {kW, 228, "can something do something", CanSomething},
    {kW, 229, "can the something do something", CanTheSomething},
    {kW, 230, "where, and what one has", WhereAndHave},
    {kW, 231, "has the one something", HasThe},
    {kW, 232, "can one enter a building", CanEnter},
    {kW, 233, "bigger and smaller", BiggerSmaller},
    {kW, 239, "what something probably does", Probably},
    {kW, 240, "can it fly", CanItFly},
    {kW, 241, "is one a thing", IsOneAThing},
};

}  // namespace

// A view over the static table, valid for the whole run.
std::span<const ActionRow> YesNoActions() { return kRows; }

}  // namespace qx::rules
