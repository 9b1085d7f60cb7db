// Actions of the sentence rules: yes/no questions answered by comparing the
// semantic classes of the subject and of the predicate (Is a rose a flower?
// Can birds fly? Is the ant smaller than the dog?). The answer repeats the
// question's words in statement order; a voice file follows it. They answer
// only a question and write no log.
#include <array>

#include "rules/answer_shorthands.h"
#include "rules/yes_no_tables.h"

namespace qx::rules {

using namespace answers;
namespace c = classes;

namespace {

// True when the word has any of four classes or when its text ends in "tupid" or is "foolish", so
// "stupid" counts as a human quality even without a class.
bool HumanQuality(const in_word* w) {
  return Has(w, c::kHumanCharacter) || Has(w, c::kBad) || Has(w, c::kGood) || Has(w, c::kCleverness) ||
         TextEndsWith(w, "tupid") || TextIs(w, "foolish");
}
// A word in any one of the jewellery, gem or decoration classes counts as a jewel.
bool IsJewel(const in_word* w) { return Has(w, c::kJewellery) || Has(w, c::kGem) || Has(w, c::kDecoration); }
// A woman or a man: a person of that sex, or a pronoun (she, he), which the
// lexicon gives a sex but no person class.
bool IsFemale(const in_word* w) { return Has(w, c::kFemale) && (IsPerson(w) || TagIs(w, 'R')); }
// A word carrying both sex classes passes both IsFemale and IsMale, unlike the exclusive sex tests
// in IsAnswer::Pairs.
bool IsMale(const in_word* w) { return Has(w, c::kMale) && (IsPerson(w) || TagIs(w, 'R')); }
// Used only by the dancing answer in CanDo, which answers that plants dance only on the wind.
bool IsTreeOrPlant(const in_word* w) { return Has(w, c::kTree) || Has(w, c::kVegetation); }

// Code 214: qualities of people and animals.
ActionResult Qualities(RuleMatch& m) {
  // Every action returns AfterMatch(m) whether or not it printed; a statement skips only the
  // printing.
  if (!IsQuestion(m)) return AfterMatch(m);
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  AnswerIo& io = m.io;
  // This test runs first and returns, so a person with a human quality gets only "Perhaps" and
  // never reaches the tests below; nations are kept out of it and fall through.
  if (IsPerson(F) && !Has(F, c::kNation) && HumanQuality(L)) {
    PrintWord(io, "Perhaps. Some people are %s.\n", L);
    PlayVoice(io, voices::kPerhaps);
    return AfterMatch(m);
  }
  // From here on, at most one of the three answers prints; "Are men mortal?" gives "Yes. All
  // people are mortal."
  if (IsPerson(F) && (TextIs(L, "mortal") || TextIs(L, "perishable"))) {
    PrintWord(io, "Yes. All people are %s.\n", L);
    PlayVoice(io, voices::kYes);
  } else if ((Has(F, c::kAnimal) || Has(F, c::kInsect) || Has(F, c::kBird) || Has(F, c::kFish)) &&
             HumanQuality(L)) {
    PrintWord(io, "I don't know if animals can be %s.\n", L);
    PlayVoice(io, voices::kDontKnow);
  } else if (!IsPerson(F) && !Has(F, c::kInsect) && !Has(F, c::kBird) && !Has(F, c::kFish) &&
             !TextIs(F, "last") && HumanQuality(L)) {
    PrintWord(io, "I don't know if %s ", F);
    PrintWord(io, "can be %s ", L);
    PrintPiece(io, ".\n");
    PlayVoice(io, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Codes 228 and 229: can something do something. `subject` is the subject;
// `named` the words printed before the verb (the subject, or the determiner
// and the subject); with_i: the "i" variant of the not-sure answer.
void CanDo(RuleMatch& m, const in_word* subject, std::initializer_list<const in_word*> named, bool with_i) {
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  AnswerIo& io = m.io;
  // Prints the named words and then the question's first word, turning "can birds swim" into
  // "birds can swim".
  auto three = [&] {
    PrintWords(io, "%s ", named);
    PrintWord(io, "%s ", F);
  };
  bool person = IsPerson(subject);
  // The number test checks for nullptr itself; person and living come from the helper calls.
  bool number01 = subject != nullptr && (subject->number == 0 || subject->number == 1);
  // These tests are not chained with else, so one question can print several answers. A person
  // whose predicate is both sport and dance gets "Yes." and then "Yes, ... very well.".
  if (person && number01 && (Has(L, c::kSport) || Has(L, c::kGame))) {
    PrintPiece(io, "Yes.\n");
    PlayVoice(io, voices::kYes);
  }
  if (person && Has(L, c::kDance)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s ", L);
    PrintPiece(io, "very well.\n");
    PlayVoice(io, voices::kYes);
  }
  if (Has(L, c::kDance) && IsTreeOrPlant(subject)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s ", L);
    PrintPiece(io, "only on the wind.\n");
    PlayVoice(io, voices::kYes);
  }
  bool living = IsLiving(subject);
  if (living && Has(L, c::kMovement)) {
    PrintPiece(io, "Yes, ");
    three();
    PrintWord(io, "%s.\n", L);
    PlayVoice(io, voices::kYes);
  }
  // A predicate in the game class alone still counts as other, so it can get both the "Yes." above
  // and a not-sure line below.
  bool other = !Has(L, c::kMovement) && !Has(L, c::kDance) && !Has(L, c::kSport);
  if (living && other) {
    if (with_i && TextIs(subject, "i")) {
      PrintPiece(io, "I am not sure whether you ");
      PrintWord(io, "%s ", F);
    } else {
      PrintPiece(io, "I am not sure whether ");
      three();
    }
    PrintWord(io, "%s.\n", L);
    PlayVoice(io, voices::kDontKnow);
  }
  // living and !living split the other case, so exactly one of the two not-sure answers prints
  // whenever other holds.
  if (!living && other) {
    PrintPiece(io, "I don't know whether ");
    three();
    PrintWord(io, "%s.\n", L);
    PlayVoice(io, voices::kDontKnow);
  }
}

// Looks one word past the last matched word; the rule answers only when its match reaches the
// sentence's closing delimiter.
bool AtSentenceEnd(const RuleMatch& m) { return TagIn(Next(m.last_word, 1), "*;"); }

ActionResult CanSomething(RuleMatch& m) {
  if (IsQuestion(m) && !DoNotAnswer(m) && AtSentenceEnd(m)) {
    // The subject is the word right after the first word, and it is also the only word named
    // before the verb.
    const in_word* s = Next(m.first_word, 1);
    CanDo(m, s, {s}, true);
  }
  return AfterMatch(m);
}

ActionResult CanTheSomething(RuleMatch& m) {
  if (IsQuestion(m) && !DoNotAnswer(m) && AtSentenceEnd(m)) {
    // One word is skipped between the first word and the subject, and both words are printed
    // before the verb.
    const in_word* s = Next(m.first_word, 2);
    CanDo(m, s, {Next(m.first_word, 1), s}, false);
  }
  return AfterMatch(m);
}

// Code 230: where, and what one has.
ActionResult WhereAndHave(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  const in_word* F1 = Next(F, 1);
  const in_word* L1 = Next(L, 1);
  AnswerIo& io = m.io;
  if (TextIs(F, "where") && TagIs(F1, 'V') && TagIn(L, "NR") && VerbOrTense1(L1)) {
    if (Has(L1, c::kAcquaintance)) {
      PrintPiece(io, "On Regent street No 10.\n");
    } else {
      PrintPiece(io, "I do not know ");
      PrintWords(io, "%s ", {F, F1, L});
      PrintWord(io, "%s.\n", L1);
    }
  }
  // The have answers are separate from the where answer above, so both can print for one question.
  if (TagIs(F1, 'Y')) {
    bool owner = IsPerson(F) || Has(F, c::kAnimal) || Has(F, c::kFish) || Has(F, c::kInsect) || TagIs(F, 'R');
    bool organ = Has(L, c::kOrgan);
    // A singular owner other than "i" gets "Yes, F has L."; "i" gets a bare "Yes."; number 1
    // switches the verb to "have".
    if (F->number == 0 && !TextIs(F, "i") && organ && owner) {
      PrintWord(io, "Yes, %s ", F);
      PrintWord(io, "has %s.\n", L);
      PlayVoice(io, voices::kYes);
    }
    if (F->number == 0 && TextIs(F, "i") && organ && owner) {
      PrintPiece(io, "Yes.\n");
      PlayVoice(io, voices::kYes);
    }
    if (F->number == 1 && organ && owner) {
      PrintWord(io, "Yes, %s ", F);
      PrintWord(io, "have %s. \n", L);
      PlayVoice(io, voices::kYes);
    }
    bool jewel = IsJewel(L);
    // The female answer covers numbers 0 and 1 and picks "has" or "have" from the number.
    if (IsFemale(F) && jewel && F->number <= 1) {
      PrintWord(io, "Yes, %s ", F);
      PrintWord(io, F->number == 1 ? "have %s. \n" : "has %s. \n", L);
      PlayVoice(io, voices::kYes);
    }
    // A plural male gets "Yes, some F have L."; a singular one gets only "Perhaps", with the short
    // voice.
    if (IsMale(F) && jewel) {
      if (F->number == 1) {
        PrintWord(io, "Yes, some %s ", F);
        PrintWord(io, "have %s. \n", L);
        PlayVoice(io, voices::kYes);
      } else if (F->number == 0) {
        PrintWord(io, "Perhaps %s ", F);
        PrintWord(io, "has %s. \n", L);
        PlayVoice(io, voices::kPerhapsShort);
      }
    }
    // This test does not depend on the organ answers above, so for a non-jewel predicate it
    // follows any of them.
    if (!TextIs(F, "i") && TagIn(F, "RN") && !jewel) {
      PrintPiece(io, "%s \n", "I don't know. Note that I am not wonder child.\n");
      PlayVoice(io, voices::kDontKnow);
    }
  }
  // Runs for every question that reaches here, whether or not an answer was printed.
  PrintFollowUpLine(io, *L);
  return AfterMatch(m);
}

// Code 231: has the X ...
ActionResult HasThe(RuleMatch& m) {
  // The owner is the third word, two past the first; the words between are F and F1.
  if (!IsQuestion(m) || DoNotAnswer(m)) return AfterMatch(m);
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  const in_word* F1 = Next(F, 1);
  const in_word* owner = Next(F, 2);
  AnswerIo& io = m.io;
  // Female is tested before male, so a word with both sex classes gets the female answer. A
  // singular male gets "Probably, F has not L."
  if ((IsFemale(owner) || IsMale(owner)) && IsJewel(L)) {
    if (IsFemale(owner) && owner->number <= 1) {
      PrintWord(io, "Yes, %s ", owner);
      PrintWord(io, owner->number == 1 ? "have %s.\n" : "has %s.\n", L);
      PlayVoice(io, voices::kYes);
    } else if (IsMale(owner) && owner->number == 1) {
      PrintWord(io, "Yes, some %s ", owner);
      PrintWord(io, "have %s.\n", L);
      PlayVoice(io, voices::kYes);
    } else if (IsMale(owner) && owner->number == 0) {
      PrintWord(io, "Probably, %s ", owner);
      PrintWord(io, "has not %s.\n", L);
      PlayVoice(io, voices::kProbably);
    }
  }
  // This is separate from the jewel answers: a noun predicate with an adjective second, or an
  // adjective or noun owner, gets "Probably, the L is owner."
  if (TagIs(L, 'N') && (TagIs(F1, 'A') || TagIn(owner, "AN"))) {
    PrintPiece(io, "Probably, the ");
    PrintWord(io, "%s ", L);
    PrintWord(io, "is %s.\n", owner);
    PlayVoice(io, voices::kProbably);
  }
  return AfterMatch(m);
}

// Code 232: can X enter Y.
ActionResult CanEnter(RuleMatch& m) {
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  const in_word* F1 = Next(F, 1);
  bool enters = Has(F, c::kInsect) || Has(F, c::kAnimal) || IsPerson(F);
  // Only a singular subject that is an insect, animal or person qualifies; the second word needs
  // both the movement and variant classes, and the last word must be a building.
  if (IsQuestion(m) && F->number == 0 && Has(F1, c::kMovement) && Has(F1, c::kVariantC) &&
      Has(L, c::kBuilding) && enters) {
    PrintWord(m.io, "\n Yes, the %s ", F);
    PrintWord(m.io, "can enter the %s.\n", L);
    PlayVoice(m.io, voices::kYes);
  }
  return AfterMatch(m);
}

// The flags are tested in this order, so a word with both the insect and living-being flags counts
// as small.
Size SizeOf(const in_word* w) {
  if (HasFlag(w, flags::kInsectNoun)) return Size::kSmall;
  if (HasFlag(w, flags::kLivingBeingNoun)) return Size::kMiddle;
  if (HasFlag(w, flags::kShipRoomOrBuildingNoun)) return Size::kLarge;
  return Size::kNone;
}

// kMiddleOrLarge acts as a wildcard. kNone never matches, so a word without a size flag gets no
// answer from any row.
bool SizeMatches(Size want, Size have) {
  if (want == Size::kMiddleOrLarge) return have == Size::kMiddle || have == Size::kLarge;
  return want == have && have != Size::kNone;
}

// Code 233: bigger and smaller, the first row of the table that holds.
ActionResult BiggerSmaller(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  Size first = SizeOf(F);
  Size last = SizeOf(L);
  // The first row whose sizes and comparative all match wins. head_is_last swaps which word fills
  // the row's two formats, and only rows marked no play a voice.
  for (const SizeRow& row : kSizeRows) {
    if (!SizeMatches(row.first, first) || !TextIs(Next(F, 1), row.comparative) ||
        !SizeMatches(row.last, last))
      continue;
    PrintWord(m.io, row.head, row.head_is_last ? L : F);
    PrintWord(m.io, row.tail, row.head_is_last ? F : L);
    if (row.no) PlayVoice(m.io, voices::kNo);
    break;
  }
  return AfterMatch(m);
}

// Code 239: what something probably does.
ActionResult Probably(RuleMatch& m) {
  if (!IsQuestion(m) || DoNotAnswer(m)) return AfterMatch(m);
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  AnswerIo& io = m.io;
  // Prints F, "probably", the verb-position word passed in, and then L; each branch below prints
  // the subject before calling it.
  auto rest = [&](const in_word* after) {
    PrintWord(io, "%s ", F);
    PrintPiece(io, "probably ");
    PrintWord(io, "%s ", after);
    PrintWord(io, "%s.\n", L);
  };
  const in_word* F1 = Next(F, 1);
  const in_word* F2 = Next(F, 2);
  const in_word* F3 = Next(F, 3);
  // These tests are not chained, so every one that holds prints its own line. A common noun second
  // gets "The", and a name second does not.
  if (TagIs(F1, 'N') && !Has(F1, c::kName)) {
    PrintWord(io, "\nThe %s ", F1);
    rest(F2);
  }
  if (TagIs(F1, 'N') && Has(F1, c::kName)) {
    PrintWord(io, "\n%s ", F1);
    rest(F2);
  }
  // A second word tagged as an adjective but starting with a capital letter is printed like a
  // name.
  if (TagIs(F1, 'A') && F1->text[0] >= 'A' && F1->text[0] <= 'Z') {
    PrintWord(io, "%s ", F1);
    rest(F2);
  }
  // A noun in the third position moves the verb word one place on, to F3.
  if (TagIs(F2, 'N')) {
    PrintWord(io, "%s ", F2);
    rest(F3);
  }
  if (TagIs(F1, 'R')) {
    if (TextIs(F1, "you")) {
      PrintPiece(io, "I don't know.\n");
      PlayVoice(io, voices::kDontKnow);
    } else {
      PrintWord(io, "\n  %s ", F1);
      rest(F2);
    }
  }
  if (TagIs(F2, 'R')) {
    PrintWord(io, "\n  %s ", F2);
    rest(F3);
  }
  if (TagIs(F3, 'R')) {
    PrintWord(io, "\n  %s ", F3);
    rest(Next(F, 4));
  }
  return AfterMatch(m);
}

// Code 240: can it fly. The yes and probably answers about `subject`, with
// `named` printed after "Yes, " or "Probably, ".
bool FlyAnswer(RuleMatch& m, const in_word* subject, std::initializer_list<const in_word*> named) {
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  AnswerIo& io = m.io;
  // yes gives "Yes, named F L." and no gives "Probably, named F not L.", each with its own voice.
  auto answer = [&](bool yes) {
    PrintPiece(io, yes ? "Yes, " : "Probably, ");
    PrintWords(io, " %s ", named);
    PrintWord(io, "%s ", F);
    if (!yes) PrintPiece(io, "not ");
    PrintWord(io, "%s.\n", L);
    PlayVoice(io, yes ? voices::kYes : voices::kProbably);
  };
  // A flying predicate (bird class or "fly") gets yes for bird or insect subjects and probably-not
  // otherwise. A predicate in both the crime and taking classes is answered from the subject's
  // animate flag instead.
  bool flies = Has(L, c::kBird) || TextIs(L, "fly");
  bool flier = Has(subject, c::kBird) || Has(subject, c::kInsect);
  if (flies) answer(flier);
  if (Has(L, c::kCrime) && Has(L, c::kTaking)) answer(HasFlag(subject, flags::kAnimateNoun));
  return true;
}

ActionResult CanItFly(RuleMatch& m) {
  const in_word* F = m.first_word;
  // The first word must have tag U or x, or be did, do or does, before any position is examined.
  bool asks = TagIn(F, "Ux") || TextIs(F, "did") || TextIs(F, "do") || TextIs(F, "does");
  if (!IsQuestion(m) || DoNotAnswer(m) || !asks) return AfterMatch(m);
  const in_word* L = m.last_word;
  const in_word* F1 = Next(F, 1);
  const in_word* F2 = Next(F, 2);
  const in_word* F3 = Next(F, 3);
  AnswerIo& io = m.io;
  auto possibly = [&](const in_word* w) {
    PrintWord(io, "%s ", w);
    PrintWord(io, "%s ", F);
    PrintWord(io, "possibly %s.\n", L);
  };
  // The first position that matches picks the answer. Nouns and pronouns at the second or third
  // word go through FlyAnswer, while capitalized or plain adjectives get "possibly" with no voice.
  if (TagIn(F1, "NR")) {
    FlyAnswer(m, F1, {F1});
  } else if (TagIs(F1, 'A') && F1->text[0] >= 'A' && F1->text[0] <= 'Z') {
    possibly(F1);
  } else if (TagIs(F2, 'A')) {
    possibly(F2);
  } else if (TagIn(F2, "NR")) {
    FlyAnswer(m, F2, {F1, F2});
  } else if (TagIn(F3, "NR")) {
    PrintWord(io, "\n The %s ", F3);
    PrintWord(io, "%s ", F);
    PrintWord(io, "possibly %s.\n", L);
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
  // The head is "Yes, " or "Perhaps "; the voice is chosen by comparing the head text.
  void Yes(const char* head = "Yes, ") const {
    PrintPiece(m.io, head);
    PrintNamed();
    PrintWord(m.io, "%s ", m.first_word);
    PrintWord(m.io, "%s.\n", m.last_word);
    PlayVoice(m.io, std::string_view(head) == "Yes, " ? voices::kYes : voices::kPerhaps);
  }
  void No() const {
    // With perhaps set, which IsOneAThing does for its second branch, a negative prints "Perhaps F
    // L." in statement form instead of "No".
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
  // with_towns is true only for the determiner form, because the bare form has already tested
  // towns in IsOneAThing.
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
    // Food is split by the building class with yes_only set, so a food predicate whose subject
    // does not share its building side prints nothing.
    Pair(food_s && Has(S, c::kBuilding), food_l && Has(L, c::kBuilding), true);
    Pair(food_s && !Has(S, c::kBuilding), food_l && !Has(L, c::kBuilding), true);
    // The exclusive tests make a word with both sex classes count as neither, so it gets no sex
    // answer.
    bool male_s = Has(S, c::kMale) && !Has(S, c::kFemale);
    bool female_s = Has(S, c::kFemale) && !Has(S, c::kMale);
    bool male_l = Has(L, c::kMale) && !Has(L, c::kFemale);
    bool female_l = Has(L, c::kFemale) && !Has(L, c::kMale);
    if ((male_s && male_l) || (female_s && female_l)) Yes();
    if ((male_s && female_l) || (female_s && male_l)) No();
  }
};

// Called for both the second and third words. The four tests are independent, so a word in both
// the nation and country classes prints both answers.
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
  const in_word* F = m.first_word;
  const in_word* L = m.last_word;
  const in_word* F1 = Next(F, 1);
  const in_word* F2 = Next(F, 2);
  AnswerIo& io = m.io;
  // branch_a needs tag X and an answerable question; branch_b needs tag Y and ignores DoNotAnswer.
  // branch_b also sets perhaps, softening its negatives.
  bool branch_a = TagIs(F, 'X') && IsQuestion(m) && !DoNotAnswer(m);
  bool branch_b = !branch_a && TagIs(F, 'Y') && IsQuestion(m);
  if (!branch_a && !branch_b) return AfterMatch(m);
  if (branch_a) {
    Nations(m, F1);
    Nations(m, F2);
  }
  // The bare form takes the second word as subject and names it alone; the other form needs a
  // TSM-tagged word and then the subject, and names both.
  if (TagIn(F1, "NRA")) {
    IsAnswer a{m, F1, {F1, nullptr}, branch_b};
    a.Pair(Has(F1, c::kTown), Has(L, c::kTown));
    // A G or F predicate gets a plain yes, except that "you" in branch_a answers about the program
    // itself.
    if (TagIn(L, "GF")) {
      if (branch_a && TextIs(F1, "you")) {
        if (Has(L, c::kSeeing)) {
          PrintPiece(io, "I am ");
          PrintWord(io, "%s ", L);
          PrintPiece(io, "for a buyer.\n");
        } else {
          PrintPiece(io, "No, I am not ");
          PrintWord(io, "%s.\n", L);
          PlayVoice(io, voices::kNo);
        }
      } else {
        a.Yes();
      }
    }
    if (branch_a && TagIs(L, 'N') && L->number == 0 && IsPerson(L) && TextIs(F1, "you")) {
      if (TextEndsWith(L, "uman")) {
        PrintPiece(io, "No, I am not ");
        PrintWord(io, "%s.\n", L);
        PrintPiece(io, "I am humanoid.\n");
        PlayVoice(io, voices::kNo);
      } else {
        PrintPiece(io, "Yes, I am ");
        PrintWord(io, "%s.\n", L);
        PlayVoice(io, voices::kYes);
      }
    }
    // A plural noun predicate gets yes for any subject except "you".
    if (TagIs(L, 'N') && L->number == 1 && !TextIs(F1, "you")) a.Yes();
    a.Pairs(false);
  } else if (TagIn(F1, "TSM") && TagIn(F2, "NRA")) {
    IsAnswer a{m, F2, {F1, F2}, branch_b};
    if (TagIn(L, "GF")) a.Yes();
    a.Pairs(true);
    // Only branch_b answers yes to a person subject with a vehicle or connection predicate.
    if (branch_b && IsPerson(F2) && (Has(L, c::kVehicle) || Has(L, c::kConnection))) a.Yes();
  }
  if (branch_a) {
    // These closing answers add to any printed above: a first word ending in "n't" gives "No,
    // never."; otherwise an SDdM-tagged predicate answers for "you" or admits not knowing.
    if (TextEndsWith(F, "n't")) {
      PrintPiece(io, "No, never.\n");
      PlayVoice(io, voices::kNo);
    } else if (TagIn(L, "SDdM")) {
      if (TextIs(F1, "you")) {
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
// Each row pairs the word table, a code, a description and the action; the codes match the
// comments on the actions above.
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

// The span views the static table, so it stays valid for the whole run.
std::span<const ActionRow> YesNoActions() { return kRows; }

}  // namespace qx::rules
