// Actions of the sentence rules: replies to short statements and questions.
// Tag questions (you are happy, aren't you?), one-line replies (weather,
// let's, family relations, I am a teacher), the interpretation of a situation
// described in a question with a topic label appended to the answer log, and
// the answers to a question about an earlier clause of the same line.
#include <span>
#include <string>

#include "rules/answers/answer_shorthands.h"
#include "rules/tables/reply_tables.h"

namespace qx::rules {

using namespace answers;
namespace c = classes;

namespace {

// The piece "%s.\n" with the word's text.
void Said(AnswerIo& io, const in_word* w) { PrintWord(io, "%s.\n", w); }

// Code 20: tag questions.
ActionResult TagQuestion(RuleMatch& m) {
  // Only a question gets a reply; any other sentence goes straight to RebuildAfterMatch, and
  // nothing is printed.
  if (!IsQuestion(m)) return RebuildAfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // Row 0, bound to `are`, is answered only by the four blocks below, which also turn the person
  // round. The loop further down starts at 1, so this row is not answered twice.
  const TagQuestionRow& are = kTagQuestionRows[0];
  bool you = TextIs(r.L, "you");
  // The yes or no follows the tag. An F2 equal to the row's negative text is answered Yes with the
  // long yes voice, and one equal to its positive text is answered No.
  if (TextIs(r.F2, are.negative) && you) {
    PrintPiece(io, "Yes, I am ");
    PrintWord(io, " %s.\n", r.F);
    PlayVoice(io, voices::kYesLong);
  }
  if (TextIs(r.F2, are.positive) && you) {
    PrintPiece(io, "No, I am not ");
    PrintWord(io, " %s.\n", r.F);
    PlayVoice(io, voices::kNoLong);
  }
  if (TextIs(r.F2, are.negative) && !you) {
    PrintPiece(io, "Yes, ");
    PrintWord(io, " %s ", r.L);
    PrintPiece(io, "are ");
    PrintWord(io, " %s.\n", r.F);
    PlayVoice(io, voices::kYesLong);
  }
  if (TextIs(r.F2, are.positive) && !you) {
    PrintPiece(io, "No, ");
    PrintWord(io, " %s ", r.L);
    PrintPiece(io, "aren't ");
    PrintWord(io, " %s.\n", r.F);
    PlayVoice(io, voices::kNoLong);
  }
  // For rows 1 on, the answer uses the form opposite to the tag: a negative tag gives "Yes, <L>
  // <positive>." and a positive tag gives "No, <L> <negative>.". Rows matching neither text are
  // skipped, and every row that matches prints its own answer.
  for (std::size_t i = 1; i < kTagQuestionRows.size(); ++i) {
    const TagQuestionRow& row = kTagQuestionRows[i];
    bool negative = TextIs(r.F2, row.negative);
    if (!negative && !TextIs(r.F2, row.positive)) continue;
    const char* answer_form = negative ? row.positive : row.negative;
    PrintPiece(io, negative ? "Yes, " : "No, ");
    // A first-person row with L "i" answers in the second person, "Yes, you <form>.", instead of
    // echoing "i".
    if (row.first_person && TextIs(r.L, "i")) {
      PrintPiece(io, std::string("you ") + answer_form + ".\n");
    } else {
      PrintWord(io, " %s ", r.L);
      PrintPiece(io, std::string(answer_form) + ".\n");
    }
    PlayVoice(io, negative ? voices::kYesLong : voices::kNoLong);
  }
  return RebuildAfterMatch(m);
}

// Code 31: "how" questions about doing something.
ActionResult HowToDo(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* F3 = Next(r.F, 3);
  // The reply needs the shape Q-tagged "how", U/X, N/R, V, then an L tagged N/R/M/O at F, F1, F2,
  // F3 and L. Any other shape leaves through AfterMatch silently.
  if (!IsQuestion(m) || !TagIs(r.F, 'Q') || !TextIs(r.F, "how") || !TagIn(r.F1, "UX") || !TagIn(r.F2, "NR") ||
      !TagIs(F3, 'V') || !TagIn(r.L, "NRMO")) {
    return AfterMatch(m);
  }
  AnswerIo& io = m.io;
  if (TextIs(r.F2, "we") && TextIs(r.L, "you")) {
    PrintPiece(io, "I have not decided yet ");
    PrintWord(io, "%s ", r.F);
    PrintPiece(io, "you ");
    PrintWord(io, "%s ", r.F1);
    Said(io, F3);
  }
  if (!TextIs(r.L, "you")) {
    PrintPiece(io, "I must think ");
    PrintWords(io, "%s ", {r.F, r.F2, r.F1, F3});
    Said(io, r.L);
  }
  return AfterMatch(m);
}

// Code 40: "let's".
ActionResult LetUs(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // F is retagged as A whenever L has the time class or the word before L is tagged I, whether or
  // not a reply follows. The reply test below looks at F's text, not its tag.
  if (Has(r.L, c::kTime) || r.L->prev_tag == 'I') r.F->tag = 'A';
  // The reply needs F to be exactly "let's" and the word before L to be tagged V. It echoes L as
  // "OK, let's <L>.".
  if (TextIs(r.F, "let's") && r.L->prev_tag == 'V') {
    PrintPiece(m.io, "OK, let's ");
    PrintWord(m.io, "%s.", r.L);
  }
  return RebuildAfterMatch(m);
}

// Code 137: weather, and the number and person of a plural subject.
ActionResult Weather(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  struct Plural {
    const char* subject;
    unsigned char person;
  };
  // The subject is matched by text. "we", "you" and "they" set L's number to 1 and its person to
  // 1, 2 and 3 respectively. Any other F leaves L unchanged.
  for (Plural p : {Plural{"we", 1}, Plural{"you", 2}, Plural{"they", 3}}) {
    if (TextIs(r.F, p.subject)) {
      r.L->number = 1;
      r.L->person = p.person;
    }
  }
  // "never" as F1 switches each weather reply to its other variant. "it rains" asks about an
  // umbrella, while "it never rains" asks where the water comes from.
  bool never = TextIs(r.F1, "never");
  if (TextIs(r.F, "it") && TextIs(r.L, "rains")) {
    PrintPiece(m.io,
               never ? "From where do you get water when it is so dry?\n" : "Do you have an umbrella?\n");
  }
  if (TextIs(r.F, "it") && TextIs(r.L, "snows")) {
    PrintPiece(m.io, never ? "Are you living in the warm south?\n" : "Are you going skiing?\n");
  }
  return RebuildAfterMatch(m);
}

// Code 152: did someone die.
ActionResult DidSomeoneDie(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // This change to L's classes runs before any reply. A time-classed L after an eating, gathering
  // or vegetation F loses both its time and tree bits.
  if (Has(r.L, c::kTime) && (Has(r.F, c::kEating) || Has(r.F, c::kGathering) || Has(r.F, c::kVegetation))) {
    Clear(r.L->egram, c::kTime);
    Clear(r.L->egram, c::kTree);
  }
  // "can" before a verb is retagged U and loses the container class, so it no longer counts as a
  // container.
  if (TextIs(r.F, "can") && TagIs(r.L, 'V')) {
    r.F->tag = 'U';
    Clear(r.F->egram, c::kContainer);
  }
  // "did" and "do" qualify on their own. "does" qualifies only with a noun L followed by a verb
  // L1.
  bool asks =
      TextIs(r.F, "did") || TextIs(r.F, "do") || (TextIs(r.F, "does") && TagIs(r.L, 'N') && TagIs(r.L1, 'V'));
  if (IsQuestion(m) && asks) {
    AnswerIo& io = m.io;
    if (Has(r.L1, c::kKilling) && Has(r.L1, c::kVariantA)) {
      PrintPiece(io, "I don't know whether ");
      PrintWord(io, "%s ", r.L);
      PrintPiece(io, "has died.\n");
      PlayVoice(io, voices::kDontKnow);
    }
    if (Has(r.L1, c::kEnd)) {
      PrintPiece(io, "I don't know whether ");
      PrintWord(io, "%s ", r.L);
      PrintPiece(io, "has ended.\n");
      PlayVoice(io, voices::kDontKnow);
    }
    if (r.L1 != nullptr && !Has(r.L1, c::kEnd) && !Has(r.L1, c::kKilling)) {
      PrintPiece(io, "I don't know for sure.\n");
      PlayVoice(io, voices::kDontKnow);
    }
  }
  return RebuildAfterMatch(m);
}

// Code 172: I am a teacher.
ActionResult IAmA(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // A town F before a word ending in "apital" clears that word's money class.
  if (Has(r.F, c::kTown) && TextEndsWith(r.L, "apital")) Clear(r.L->egram, c::kMoney);
  // The reply needs N/R, X, M at F, F1, F2 and a noun L1. F="i" turns into "You are <F2> <L1>
  // indeed."; any other subject is echoed with F1, as in "<F> <F1> <F2> <L1> indeed."
  if (TagIn(r.F, "NR") && TagIs(r.F1, 'X') && TagIs(r.F2, 'M') && TagIs(r.L1, 'N')) {
    AnswerIo& io = m.io;
    if (TextIs(r.F, "i")) {
      PrintPiece(io, "You are ");
    } else {
      PrintWord(io, "%s ", r.F);
      PrintWord(io, " %s ", r.F1);
    }
    PrintWords(io, "%s ", {r.F2, r.L1});
    PrintPiece(io, "indeed.\n");
  }
  return RebuildAfterMatch(m);
}

// Code 182: sister and brother.
ActionResult SisterBrother(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* F4 = Next(r.F, 4);
  if (TagIn(r.F, "NR") && TextIs(r.F1, "is") && TextIs(r.F2, "father") && IsPerson(F4) &&
      TextIs(Next(r.F, 6), "i") && Has(r.L, c::kConnection)) {
    // Only L's ending is tested. A female F4 with an L ending in "on" gives "So, Ann is your
    // sister."; a male F4 with an L ending in "aughter" gives "... is your brother."
    if (Has(F4, c::kFemale) && TextEndsWith(r.L, "on")) {
      PrintPiece(m.io, "So, ");
      PrintWord(m.io, "%s ", F4);
      PrintPiece(m.io, "is your sister.\n");
    }
    if (Has(F4, c::kMale) && TextEndsWith(r.L, "aughter")) {
      PrintPiece(m.io, "So, ");
      PrintWord(m.io, "%s ", F4);
      PrintPiece(m.io, "is your brother.\n");
    }
  }
  return AfterMatch(m);
}

// Code 192: adjectives before nouns, and yes to an adverb.
ActionResult AdjectiveBeforeNoun(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // After a mountain word, "stream" or "streams" becomes a noun with the river class and without
  // movement, and the mountain word becomes an adjective.
  if (Has(r.F1, c::kMountain) && (TextIs(r.L, "stream") || TextIs(r.L, "streams"))) {
    r.F1->tag = 'A';
    r.L->tag = 'N';
    Clear(r.L->egram, c::kMovement);
    Set(r.L->egram, c::kRiver);
  }
  // In the same way, "pass" or "passes" after a mountain word becomes a noun with the road class
  // instead of movement.
  if (Has(r.F1, c::kMountain) && (TextIs(r.L, "pass") || TextIs(r.L, "passes"))) {
    r.F1->tag = 'A';
    r.L->tag = 'N';
    Clear(r.L->egram, c::kMovement);
    Set(r.L->egram, c::kRoad);
  }
  // Any F1 ending in "ing" before a noun L is retagged as an adjective, so "running water" is read
  // with "running" as A.
  if (TextEndsWith(r.F1, "ing") && TagIs(r.L, 'N')) r.F1->tag = 'A';
  // The reply needs a D/d F, a J F1 and an M/S/s L. It echoes F as "Yes, <F>." with the long yes
  // voice.
  if (TagIn(r.F, "Dd") && TagIs(r.F1, 'J') && TagIn(r.L, "MSs")) {
    PrintPiece(m.io, "Yes, ");
    Said(m.io, r.F);
    PlayVoice(m.io, voices::kYesLong);
  }
  return AfterMatch(m);
}

// ---- The situation interpretation ----

// The words of a situation question.
struct Scene {
  const in_word* F;
  const in_word* L;
  // W[i] is the word i+1 after F. The helpers below take 1-based positions, so either(2, 3, bit)
  // tests W[1] and W[2].
  const in_word* W[5];  // F->1 to F->5
  // Someone: F->1 or F->2 is a person.
  bool someone() const { return IsPerson(W[0]) || IsPerson(W[1]); }
  // Either of F->a, F->b carries the bit.
  bool either(int a, int b, ClassBit bit) const { return Has(W[a - 1], bit) || Has(W[b - 1], bit); }
};

Scene SceneOf(const RuleMatch& m) {
  Scene s{m.first_word, m.last_word, {}};
  // The five following words are filled after the brace initialisation, which left W zeroed.
  for (int i = 0; i < 5; ++i) s.W[i] = Next(m.first_word, i + 1);
  return s;
}

// One row of a situation table: when it holds, the answer (a piece with the
// last word), its voice (none when file is null) and its log line (none when
// null).
struct SituationRow {
  // holds decides the row. answer is printed before the last word, and log is appended to the
  // AnswerLog when not null.
  bool (*holds)(const Scene&);
  const char* answer;
  Voice voice;
  const char* log;
};

// kSilent's null file is what AnswerRow tests before playing a voice, so rows with it print
// without sound.
constexpr Voice kSilent{nullptr, 0};

// What a someone/something answer prints before the last word.
enum class Lead { kLastOnly, kSomething, kSomeone };

void AnswerRow(RuleMatch& m, const Scene& s, const SituationRow& row, Lead lead, AnswerLog& log) {
  AnswerIo& io = m.io;
  PrintPiece(io, row.answer);
  if (lead != Lead::kLastOnly) PrintWord(io, "%s ", s.F);
  Said(io, s.L);
  if (row.voice.file != nullptr) PlayVoice(io, row.voice);
  if (row.log != nullptr) log.Append(row.log);
}

// Every situation answer needs a question that DoNotAnswer does not veto.
bool Guarded(const RuleMatch& m) { return IsQuestion(m) && !DoNotAnswer(m); }

// A question answered by every row of a situation table that holds, each
// before the last word, then the follow-up line.
ActionResult AnswerSituations(RuleMatch& m, std::span<const SituationRow> rows) {
  AnswerLog log(m.io);
  if (Guarded(m)) {
    Scene s = SceneOf(m);
    // Every row that holds is answered, not only the first, so one question can print several
    // lines. The follow-up line is printed even when no row held.
    for (const SituationRow& row : rows) {
      if (row.holds(s)) AnswerRow(m, s, row, Lead::kLastOnly, log);
    }
    PrintFollowUpLine(m.io, *m.last_word);
  }
  return AfterMatch(m);
}

// All three rows share the same answer text; only the first, a non-person work word, also logs
// "Probably unemployed".
constexpr SituationRow kWithoutRows[] = {
    {[](const Scene& s) { return s.someone() && Has(s.L, c::kWork) && !IsPerson(s.L); },
     "I think probably without ", kSilent, "Probably unemployed\n"},
    {[](const Scene& s) { return s.someone() && Has(s.L, c::kConnection) && IsPerson(s.L); },
     "I think probably without ", kSilent, nullptr},
    {[](const Scene& s) { return s.someone() && Has(s.L, c::kVehicle); }, "I think probably without ",
     kSilent, nullptr},
};

// Code 195: someone without something.
ActionResult Without(RuleMatch& m) { return AnswerSituations(m, kWithoutRows); }

// The verb of code 196 is F->2 or F->3.
bool Verb(const Scene& s, ClassBit bit) { return s.either(2, 3, bit); }

// Each row needs a person at F->1 or F->2 and tests the verb at F->2 or F->3. The three gathering
// rows share one answer and differ only in L's class, which chooses the log line.
constexpr SituationRow kDealRows[] = {
    {[](const Scene& s) { return s.someone() && Verb(s, c::kPayment) && Has(s.L, c::kMoney); },
     "The payment was in ", kSilent, "Money deal.\n"},
    {[](const Scene& s) {
       return s.someone() && Verb(s, c::kSpeech) && IsPerson(s.L) && !Has(s.L, c::kNation);
     },
     "That was said to ", kSilent, "There is a conversation\n"},
    {[](const Scene& s) {
       return s.someone() && Verb(s, c::kGathering) && (IsPerson(s.L) || Has(s.L, c::kGroup));
     },
     "There is gathering of ", kSilent, "There is a gathering of people\n"},
    {[](const Scene& s) {
       return s.someone() && Verb(s, c::kGathering) && (Has(s.L, c::kFruit) || Has(s.L, c::kVegetation));
     },
     "There is gathering of ", kSilent, "It is harvest\n"},
    {[](const Scene& s) {
       return s.someone() && Verb(s, c::kGathering) && (Has(s.L, c::kGem) || Has(s.L, c::kJewellery));
     },
     "There is gathering of ", kSilent, "It is a collection of precious items\n"},
    {[](const Scene& s) {
       return s.someone() && IsPerson(s.L) && Has(s.L, c::kConnection) && Verb(s, c::kSeeing);
     },
     "One has seen his ", kSilent, "see a close relative\n"},
    {[](const Scene& s) {
       return s.someone() && IsPerson(s.L) && Has(s.L, c::kVariantA) && Verb(s, c::kSeeing);
     },
     "One has seen the ", kSilent, "See a doctor\n"},
    {[](const Scene& s) {
       return s.someone() && IsPerson(s.L) && Has(s.L, c::kAcquaintance) && Verb(s, c::kSeeing);
     },
     "One has seen ", kSilent, "See an acquaintance\n"},
    {[](const Scene& s) { return s.someone() && Verb(s, c::kAcquaintance) && Has(s.L, c::kTown); },
     "One lives in ", kSilent, "Living in town\n"},
};

// Code 196: someone did something with someone or something.
ActionResult Deal(RuleMatch& m) { return AnswerSituations(m, kDealRows); }

// The thing of code 197 is F->1 or F->2; something is a thing that is a
// room, a building, an entrance or a container.
bool Thing(const Scene& s, ClassBit bit) { return s.either(1, 2, bit); }
// The thing must be at F->1 or F->2 and carry one of the four classes room, building, entrance or
// container.
bool Something(const Scene& s) {
  return Thing(s, c::kRoom) || Thing(s, c::kBuilding) || Thing(s, c::kEntrance) || Thing(s, c::kContainer);
}

struct StateRow {
  SituationRow row;
  Lead lead;
};

// The religion row looks for a person in three places (F->1 to F->3), one more than someone()
// does. As a kLastOnly row, State prints its answer without the last word.
constexpr StateRow kStateRows[] = {
    {{[](const Scene& s) {
        bool person = IsPerson(s.W[0]) || IsPerson(s.W[1]) || IsPerson(s.W[2]);
        return person && IsPerson(s.L) && Has(s.L, c::kReligion);
      },
      "Probably. Priests are always needed.\n", voices::kProbably, "Belief in religion\n"},
     Lead::kLastOnly},
    {{[](const Scene& s) {
        // A closed state is matched either by one of the listed texts or by an L carrying both the
        // end class and variant C.
        return Something(s) && (TextIn(s.L, {"closed", "locked", "shut", "blocked"}) ||
                                (Has(s.L, c::kEnd) && Has(s.L, c::kVariantC)));
      },
      "I don't know whether something ", voices::kDontKnow, "closure of building or entrance\n"},
     Lead::kSomething},
    {{[](const Scene& s) {
        return Something(s) &&
               TextIn(s.L, {"opened", "open", "wide open", "left open", "left adjar", "left ajar"});
      },
      "I don't know whether something ", voices::kDontKnow, "Opening of building or entrance\n"},
     Lead::kSomething},
    {{[](const Scene& s) { return TextIs(s.L, "dirty"); }, "I don't know whether something ",
      voices::kDontKnow, "cleaning\n"},
     Lead::kSomething},
    {{[](const Scene& s) {
        return Thing(s, c::kClothes) && TextIn(s.L, {"crumpled", "creased"});
      },
      "I don't know whether something ", voices::kDontKnow, "ironing\n"},
     Lead::kSomething},
    {{[](const Scene& s) {
        return Has(s.L, c::kDamage) && (Thing(s, c::kMaterial) || Thing(s, c::kClothes));
      },
      "I don't know whether something ", voices::kDontKnow, "repair of cloth or clothes\n"},
     Lead::kSomething},
    {{[](const Scene& s) {
        return s.someone() && TextIn(s.L, {"bony", "slim", "lean", "skinny"});
      },
      "I don't know whether someone ", voices::kDontKnow, "on diet\n"},
     Lead::kSomeone},
    {{[](const Scene& s) { return s.someone() && Has(s.L, c::kPoverty); }, "I don't know whether someone ",
      voices::kDontKnow, "human poverty\n"},
     Lead::kSomeone},
};

// Code 197: the state of someone or something.
ActionResult State(RuleMatch& m) {
  AnswerLog log(m.io);
  if (Guarded(m)) {
    Scene s = SceneOf(m);
    // Every row that holds is answered, as in AnswerSituations.
    for (const StateRow& row : kStateRows) {
      if (!row.row.holds(s)) continue;
      // Unlike AnswerRow, a kLastOnly row here prints only its answer, with no L, and plays its
      // voice and appends its log without the null checks.
      if (row.lead == Lead::kLastOnly) {
        PrintPiece(m.io, row.row.answer);
        PlayVoice(m.io, row.row.voice);
        log.Append(row.row.log);
      } else {
        AnswerRow(m, s, row.row, row.lead, log);
      }
    }
    PrintFollowUpLine(m.io, *m.last_word);
  }
  return AfterMatch(m);
}

// Code 198: bodily injury.
ActionResult Injury(RuleMatch& m) {
  AnswerLog log(m.io);
  if (Guarded(m)) {
    Scene s = SceneOf(m);
    // An organ at F->1 or F->2 with a damage-classed L gives "It was <L>." and the "bodily injury"
    // log.
    if (s.either(1, 2, c::kOrgan) && Has(s.L, c::kDamage)) {
      PrintPiece(m.io, "It was ");
      Said(m.io, s.L);
      log.Append("bodily injury\n");
    }
    PrintFollowUpLine(m.io, *m.last_word);
  }
  return AfterMatch(m);
}

// Code 199: a dead one found, or how someone will do something.
ActionResult DeadFound(RuleMatch& m) {
  AnswerLog log(m.io);
  Scene s = SceneOf(m);
  // dying is computed before the guard because the second block below needs its negation. A
  // killing verb at F->2 or F->3 therefore excludes the "how" answer.
  bool dying = s.either(2, 3, c::kKilling);
  if (Guarded(m) && s.someone() && dying) {
    // The person test and the bird/animal test are independent, so an L carrying both classes
    // prints both lines and logs both topics.
    if (IsPerson(s.L)) {
      PrintPiece(m.io, "The dead person found was ");
      Said(m.io, s.L);
      log.Append("murder\n");
    }
    if (Has(s.L, c::kBird) || Has(s.L, c::kAnimal)) {
      PrintPiece(m.io, "The dead animal found was ");
      Said(m.io, s.L);
      log.Append("animal slaughter\n");
    }
  }
  // This branch checks IsQuestion but not DoNotAnswer. It needs a U/X F, T at F->1, N at F->2, V
  // at F->3 and an N/R/M/O L. The non-"you" answer reorders the words as F->1, F->2, F, F->3, L.
  if (IsQuestion(m) && !dying && TagIn(s.F, "UX") && TagIs(s.W[0], 'T') && TagIs(s.W[1], 'N') &&
      TagIs(s.W[2], 'V') && TagIn(s.L, "NRMO")) {
    if (TextIs(s.L, "you")) {
      PrintPiece(m.io, "I have not decided yet.\n");
    } else {
      PrintPiece(m.io, "I must think whether ");
      PrintWords(m.io, "%s ", {s.W[0], s.W[1], s.F, s.W[2]});
      Said(m.io, s.L);
    }
  }
  return AfterMatch(m);
}

// Code 200: drinking.
ActionResult Drinking(RuleMatch& m) {
  AnswerLog log(m.io);
  Scene s = SceneOf(m);
  // The guard needs a drink verb at F->2 or F->3 and a drink-classed L. The alcohol class then
  // picks exactly one of the two branches.
  if (Guarded(m) && s.either(2, 3, c::kDrink) && Has(s.L, c::kDrink)) {
    bool alcohol = Has(s.L, c::kAlcohol);
    if (alcohol && s.someone()) {
      PrintPiece(m.io, "One has drunk ");
      Said(m.io, s.L);
      log.Append("drinking alcohol\n");
    }
    // Without alcohol, an animal at F->1 or F->2 is accepted as well as a person, and the log says
    // "thirsty".
    if (!alcohol && (s.someone() || s.either(1, 2, c::kAnimal))) {
      PrintPiece(m.io, "One has drunk ");
      Said(m.io, s.L);
      log.Append("thirsty\n");
    }
  }
  return AfterMatch(m);
}

// Code 201: where or what, asked about the clause before. Writes no log.
ActionResult WhereWhatEarlier(RuleMatch& m) {
  Scene s = SceneOf(m);
  // There is no question or DoNotAnswer check here. The shape is an N/R F, a P at F->2 and an N at
  // F->3, and F->5 holds the question word.
  if (TagIn(s.F, "NR") && TagIs(s.W[1], 'P') && TagIs(s.W[2], 'N')) {
    // With F=Tom, F->1="lives", F->2="in", F->3="Rome" and "where" at F->5, the reply is "in
    // Rome.".
    if (TextIs(s.W[4], "where")) {
      PrintWord(m.io, "%s ", s.W[1]);
      Said(m.io, s.W[2]);
    }
    if (TextIs(s.W[4], "what")) Said(m.io, s.F);
    // Inside this block W[2] is already a noun, so `who` holds exactly when F->5 is "who". A "who"
    // at F->6 also answers with F.
    bool who = (TagIs(s.W[2], 'N') || TagIs(s.W[3], 'N')) && TextIs(s.W[4], "who");
    if (who || TextIs(Next(s.F, 6), "who")) Said(m.io, s.F);
  }
  return AfterMatch(m);
}

// Code 202: where someone or something lives.
ActionResult Residence(RuleMatch& m) {
  AnswerLog log(m.io);
  Scene s = SceneOf(m);
  if (Guarded(m)) {
    // Living is recognised by the acquaintance class at F->2 or F->3, the same test Deal uses for
    // "One lives in".
    bool lives = s.either(2, 3, c::kAcquaintance);
    if (s.someone() && lives && (Has(s.L, c::kCountry) || Has(s.L, c::kTown))) {
      PrintPiece(m.io, "One is living in ");
      Said(m.io, s.L);
      log.Append("human residence\n");
    }
    // A being is an animal, bird or fish at F->1 or F->2. A habitat is a region, tree, vegetation
    // or lake L.
    bool being = s.either(1, 2, c::kAnimal) || s.either(1, 2, c::kBird) || s.either(1, 2, c::kFish);
    bool habitat =
        Has(s.L, c::kRegion) || Has(s.L, c::kTree) || Has(s.L, c::kVegetation) || Has(s.L, c::kLake);
    if (being && lives && habitat) {
      PrintPiece(m.io, "That living being is living in ");
      Said(m.io, s.L);
      log.Append("animal habitat\n");
    }
  }
  return AfterMatch(m);
}

// ---- Questions about an earlier clause ----

void NotKnown(AnswerIo& io, const in_word* w) {
  // The output is "It is not known <w>.".
  PrintPiece(io, "It is not known ");
  Said(io, w);
}

// Code 203: who did it, asked about the clause before.
ActionResult WhoEarlier(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* F4 = Next(r.F, 4);
  AnswerIo& io = m.io;
  // The question word is "who" at F->3, or "who" or "what" at F->4. The first block needs a
  // non-noun L1 and the last block a noun L1, so they never both run.
  bool asks = TextIs(Next(r.F, 3), "who") || TextIs(F4, "who") || TextIs(F4, "what");
  if (!TagIs(r.L1, 'N') && asks) {
    // In a speech clause between two people, a speech L tagged E/G answers with F2 and a speech L
    // tagged N answers with F. An L without speech, tagged E/G/N, gives "It is not known <F4>.".
    if (IsPerson(r.F) && Has(r.F1, c::kSpeech) && IsPerson(r.F2)) {
      if (Has(r.L, c::kSpeech) && TagIn(r.L, "EG")) Said(io, r.F2);
      if (Has(r.L, c::kSpeech) && TagIs(r.L, 'N')) Said(io, r.F);
      if (!Has(r.L, c::kSpeech) && TagIn(r.L, "EGN")) NotKnown(io, F4);
    }
    bool no_speech = !Has(r.F1, c::kSpeech) && !Has(r.L, c::kSpeech);
    bool subject = TagIn(r.F, "NR") && VerbOrTense1(r.F1);
    if (no_speech && subject && (VerbOrTense1(r.L) || TagIs(r.L, 'G'))) {
      if (TagIs(r.F2, 'N')) Said(io, r.F2);
      // A pronoun F2 gets a fixed line. The first four pronouns are echoed first, so "him" prints
      // "him." and then "The man mentioned previously.", while "me" prints only "You.".
      struct Mention {
        const char* word;
        const char* line;
        bool repeat;
      };
      static constexpr Mention kMentions[] = {
          {"him", "The man mentioned previously.\n", true},
          {"her", "The woman mentioned previously.\n", true},
          {"us", "As we were mentioned previously.\n", true},
          {"them", "Those mentioned previously.\n", true},
          {"me", "You.\n", false},
          {"you", "You, as mentioned previously.\n", false},
      };
      for (const Mention& mention : kMentions) {
        if (!TextIs(r.F2, mention.word)) continue;
        if (mention.repeat) Said(io, r.F2);
        PrintPiece(io, mention.line);
      }
    }
    if (no_speech && subject && TagIs(r.F2, 'N') && TagIs(r.L, 'N')) Said(io, r.F);
    // A marriage verb with opposite-sex F and F2 answers "Husband of <F2>." or "Wife of <F2>.". It
    // also needs a noun L of F's sex.
    if (no_speech && TextIn(r.F1, {"married", "wedded"})) {
      if (Has(r.F, c::kMale) && TagIs(r.F2, 'N') && Has(r.F2, c::kFemale) && TagIs(r.L, 'N') &&
          Has(r.L, c::kMale)) {
        PrintPiece(io, "Husband of ");
        Said(io, r.F2);
      }
      if (Has(r.F, c::kFemale) && TagIs(r.F2, 'N') && Has(r.F2, c::kMale) && TagIs(r.L, 'N') &&
          Has(r.L, c::kFemale)) {
        PrintPiece(io, "Wife of ");
        Said(io, r.F2);
      }
    }
  }
  // In the noun-L1 shape, the reply needs N/R F, a verb F1, a noun F2, Y/X at F->5 and a verb L.
  // It answers with F.
  if (TagIs(r.L1, 'N') && TagIn(r.F, "NR") && VerbOrTense1(r.F1) && TagIs(r.F2, 'N') &&
      TagIn(Next(r.F, 5), "YX") && VerbOrTense1(r.L)) {
    Said(io, r.F);
  }
  return AfterMatch(m);
}

// Code 204: is it true that a bird can.
ActionResult BirdTrue(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Both F and F2 must carry the bird class, and F1 must not be a negated "can". L "true" answers
  // with the yes voice; L "false" plays the no voice.
  if (IsQuestion(m) && Has(r.F, c::kBird) && !TextIs(r.F1, "cannot") && !TextIs(r.F1, "can't") &&
      Has(r.F2, c::kBird)) {
    if (TextIs(r.L, "true")) {
      PrintPiece(m.io, "Yes, it is true.\n");
      PlayVoice(m.io, voices::kYes);
    }
    if (TextIs(r.L, "false")) {
      PrintPiece(m.io, "No, it is true.\n");
      PlayVoice(m.io, voices::kNo);
    }
  }
  return AfterMatch(m);
}

// Code 205: who, asked about a man and a woman of the clause before.
ActionResult WhoOfTwo(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* F3 = Next(r.F, 3);
  const in_word* F4 = Next(r.F, 4);
  const in_word* F5 = Next(r.F, 5);
  AnswerIo& io = m.io;
  bool asks = TextIs(F3, "who") || TextIs(F4, "who") || TextIs(F4, "what");
  // F must be a male noun. If F1 is speech, F is the answer when F->5 is also speech, and
  // otherwise F4 is not known.
  if (asks && TagIs(r.F, 'N') && Has(r.F, c::kMale) && TagIn(r.F2, "NR") && TagIn(r.L, "NR")) {
    if (Has(r.F1, c::kSpeech)) {
      if (Has(F5, c::kSpeech)) {
        Said(io, r.F);
      } else {
        NotKnown(io, F4);
      }
    } else if (TagIs(r.F2, 'N') && Has(r.F2, c::kFemale) && !Has(F5, c::kSpeech) && TagIs(r.L, 'N')) {
      if (Has(r.L, c::kFemale)) Said(io, r.F);
      if (Has(r.L, c::kMale)) NotKnown(io, F4);
    }
  }
  // This second test looks one word further, at F->5, and runs independently of the first, so both
  // can print.
  bool asks_again = TextIs(F3, "who") || TextIs(F5, "who") || TextIs(F5, "what");
  if (asks_again && TagIn(r.F, "NR") && VerbOrTense1(r.F1) && TagIs(F3, 'N') && TagIs(r.L, 'N'))
    Said(io, r.F);
  return AfterMatch(m);
}

// Code 208: who is bad, asked about two clauses before.
ActionResult WhoIsBad(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  AnswerIo& io = m.io;
  // Nothing is answered unless F->11 is "who".
  if (!TextIs(Next(r.F, 11), "who")) return AfterMatch(m);
  const in_word* F8 = Next(r.F, 8);
  const in_word* F9 = Next(r.F, 9);
  const in_word* F12 = Next(r.F, 12);
  // This case prints F->3 and falls through. Because it needs F8 without the bad class, only the
  // speech case below can add a second answer.
  if (Has(F9, c::kBad) && !Has(F12, c::kBad) && !Has(F8, c::kBad) && Has(r.L, c::kBad))
    Said(io, Next(r.F, 3));
  // The all-bad case and the speech case return at once, so F is never printed twice by the later
  // tests.
  if (Has(F9, c::kBad) && Has(F12, c::kBad) && Has(F8, c::kBad) && Has(r.L, c::kBad)) {
    Said(io, r.F);
    return AfterMatch(m);
  }
  if (Has(r.F1, c::kSpeech) && Has(r.F1, c::kVariantB) && Has(F12, c::kSpeech) && Has(F12, c::kVariantB)) {
    Said(io, r.F);
    return AfterMatch(m);
  }
  if (Has(Next(r.F, 5), c::kAgreement) && Has(F8, c::kBad) && Has(F12, c::kFeeling) &&
      Has(r.L, c::kAgreement))
    Said(io, r.F);
  return AfterMatch(m);
}

constexpr RuleTable kW = RuleTable::kWord;
// Each row links a word-table rule code and its label to the action above. ReplyActions exposes
// the whole array as a span.
constexpr ActionRow kRows[] = {
    {kW, 20, "tag questions", TagQuestion},
    {kW, 31, "how to do something", HowToDo},
    {kW, 40, "let's", LetUs},
    {kW, 137, "weather and plural subjects", Weather},
    {kW, 152, "did someone die", DidSomeoneDie},
    {kW, 172, "I am a teacher", IAmA},
    {kW, 182, "sister and brother", SisterBrother},
    {kW, 192, "adjectives before nouns", AdjectiveBeforeNoun},
    {kW, 195, "someone without something", Without},
    {kW, 196, "a deal between people", Deal},
    {kW, 197, "the state of something", State},
    {kW, 198, "bodily injury", Injury},
    {kW, 199, "a dead one found", DeadFound},
    {kW, 200, "drinking", Drinking},
    {kW, 201, "where or what before", WhereWhatEarlier},
    {kW, 202, "residence", Residence},
    {kW, 203, "who did it before", WhoEarlier},
    {kW, 204, "is it true of a bird", BirdTrue},
    {kW, 205, "who of two before", WhoOfTwo},
    {kW, 208, "who is bad before", WhoIsBad},
};

}  // namespace

std::span<const ActionRow> ReplyActions() { return kRows; }

// The row counts of the situation tables, for the completeness test.
std::size_t SituationRowCount(int code) {
  // Codes 195, 196 and 197 return the sizes of their tables, 3, 9 and 8; any other code returns 0.
  switch (code) {
    case 195:
      return std::size(kWithoutRows);
    case 196:
      return std::size(kDealRows);
    case 197:
      return std::size(kStateRows);
    default:
      return 0;
  }
}

}  // namespace qx::rules
