// Phrase answers: don't-know answers that repeat the question's words, short
// yes answers, replies to fragments (why not, me also, hey there), eating,
// cooking and walking, and a few fixed facts.
#include <array>

#include "rules/answers/answer_shorthands.h"
#include "rules/answers/phrase_answers.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// This guard is shared by codes 141 and 142. It needs a question, no kDoNotAnswer on the first
// word, a second word that is exactly "you" and tagged N or R, a third word tagged V and in
// kSpeech, and a last word tagged N, M or O.
bool LearnGuard(const RuleMatch& m) {
  const in_word* f = m.first_word;
  return IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) && TagIn(Next(f, 1), "NR") &&
         TagIs(Next(f, 2), 'V') && TagIn(m.last_word, "NMO") && TextIs(Next(f, 1), "you") &&
         Has(Next(f, 2), kSpeech);
}

// Code 141: how did you learn.
ActionResult HowDidYouLearn(RuleMatch& m) {
  // A last word of "yourself" gets the childhood answer; any other allowed last word gets a
  // promise to tell later.
  if (LearnGuard(m)) {
    if (TextIs(m.last_word, "yourself")) {
      PrintPiece(m.io, "I started to learn to chat as a baby.\n");
    } else {
      PrintPiece(m.io, "I will tell that later.\n");
    }
  }
  return AfterMatch(m);
}

// Code 142.
ActionResult LearnWhether(RuleMatch& m) {
  const in_word* f = m.first_word;
  // The second word is placed before the first, then come the third and fourth words, which turns
  // the question into statement order.
  if (LearnGuard(m))
    Say(m.io, {"I don't know whether ", Next(f, 1), f, Next(f, 2), Next(f, 3)}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 143.
ActionResult QuestionWordWhether(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Code 143 answers only when F is tagged Q.
  if (!IsQuestion(m) || !TagIs(r.F, 'Q')) return AfterMatch(m);
  const in_word* f3 = Next(r.F, 3);
  const in_word* f4 = Next(r.F, 4);
  bool noun_after = TagIs(r.L1, 'N');
  // When F2 is not tagged T, F is dropped and F2 moves before F1 behind "whether". When F2 is
  // tagged T, F is kept and the order is unchanged. An N-tagged L1 extends either reply.
  if (!TagIs(r.F2, 'T')) {
    if (noun_after) {
      Say(m.io, {"I don't know whether ", r.F2, r.F1, f3, f4, r.L, r.L1}, voices::kDontKnow);
    } else {
      Say(m.io, {"I don't know whether ", r.F2, r.F1, f3, f4, r.L}, voices::kDontKnow);
    }
  } else if (noun_after) {
    Say(m.io, {"I don't know ", r.F, r.F1, r.F2, f3, f4, r.L, r.L1}, voices::kDontKnow);
  } else {
    // This answer ends after the fifth word, without a line end.
    Say(m.io, {"I don't know ", r.F, r.F1, r.F2, f3, Piece("%s ", f4)}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 144.
ActionResult RepeatFour(RuleMatch& m) {
  const in_word* f = m.first_word;
  // l1 is the word after the match's last word. A V tag there, or a tag among *, comma and
  // semicolon, triggers the four-word echo.
  const in_word* l1 = Next(m.last_word, 1);
  if (IsQuestion(m) && (TagIs(l1, 'V') || TagIn(l1, "*,;")))
    Say(m.io, {"I don't know ", f, Next(f, 1), Next(f, 2), Next(f, 3)}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 145.
ActionResult RepeatSix(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Every question gets the first five words and the last word echoed.
  if (IsQuestion(m))
    Say(m.io, {"I don't know ", f, Next(f, 1), Next(f, 2), Next(f, 3), Next(f, 4), m.last_word},
        voices::kDontKnow);
  return AfterMatch(m);
}

// Code 146.
ActionResult NoIdea(RuleMatch& m) {
  const in_word* f = m.first_word;
  // The third word must be verb-like for the reply.
  if (IsQuestion(m) && VerbOrTense1(Next(f, 2)))
    Say(m.io, {"I have no idea ", f, Next(f, 1), Next(f, 2), m.last_word}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 147.
ActionResult NoIdeaVerb(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // kAfterPreposition on F silences both parts of code 147.
  if (!IsQuestion(m) || HasFlag(r.F, flags::kAfterPreposition)) return AfterMatch(m);
  if (VerbOrTense1(r.F1)) {
    if (TagIs(r.L1, 'V')) {
      Say(m.io, {"I have no idea ", r.F, r.F1, r.L, r.L1}, voices::kDontKnow);
    } else {
      Say(m.io, {"I have no idea ", r.F, r.F1, r.L}, voices::kDontKnow);
    }
  }
  // When F1 and F2 are both tagged V and the fourth word is "from", the two verbs are echoed with
  // "as needed".
  if (TagIs(r.F1, 'V') && TagIs(r.F2, 'V') && TextIs(Next(r.F, 3), "from"))
    Say(m.io, {r.F1, r.F2, "as needed.\n"});
  return AfterMatch(m);
}

// Code 148.
ActionResult FromTheSurrounding(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // F and L must both be tagged V, with "from" at L1. The N tests at F1 and F2 are separate, so
  // both lines can print.
  if (IsQuestion(m) && TagIs(r.F, 'V') && TagIs(r.L, 'V') && TextIs(r.L1, "from")) {
    if (TagIs(r.F1, 'N')) Say(m.io, {r.F1, r.L, "from the surrounding.\n"});
    if (TagIs(r.F2, 'N')) Say(m.io, {r.F1, r.F2, r.L, "from the surrounding.\n"});
  }
  return AfterMatch(m);
}

// Code 149: is the school good.
ActionResult IsItGood(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TagIs(r.F, 'X') && !HasFlag(r.F, flags::kDoNotAnswer)) {
    AnswerIo& io = m.io;
    if (Has(r.L, kScience) || Has(r.L, kWriting) || Has(r.L, kThought) ||
        (Has(r.L, kSeeing) && Has(r.L, kWriting)))
      Say(io, {"Yes, ", r.L, "is the main subject.\n"}, voices::kYes);
    // This table pairs each class with a sentence. The entry whose bit word is 0 is tested against
    // kFood instead, as the loop shows.
    static constexpr struct {
      ClassBit bit;
      const char* has;
    } kGood[] = {
        {kEducation, "has good teachers.\n"},
        {kWork, "has skilled workers.\n"},
        {kMoney, "has much money.\n"},
        {kReligion, "has good priest.\n"},
        {kCrime, "has watchful wardens.\n"},
        {{0, 0}, "has tasteful dishes and drinks.\n"},
        {kTrade, "has good choice of items for purchase.\n"},
        {kLaw, "has good judges.\n"},
        {kWriting, "has good books.\n"},
    };
    // The table is scanned only for a kBuilding L. Every entry that matches prints, so a building
    // in several classes gets several "Yes" lines.
    if (Has(r.L, kBuilding)) {
      for (const auto& g : kGood) {
        bool holds = g.bit.word == 0 ? Has(r.L, kFood) : Has(r.L, g.bit);
        if (holds) Say(io, {"Yes, the ", r.L, g.has}, voices::kYes);
      }
    }
    if (TagIn(r.F1, "Ss") && TagIs(r.F2, 'A') && TagIs(Next(r.F, 3), 'P'))
      Say(io, {"Yes, it is.\n"}, voices::kYes);
  }
  // This handler ends through RebuildAfterMatch rather than AfterMatch.
  return RebuildAfterMatch(m);
}

// Code 150: short answers.
ActionResult ShortAnswers(RuleMatch& m) {
  AnswerIo& io = m.io;
  const in_word* f1 = Next(m.first_word, 1);
  const in_word* f2 = Next(m.first_word, 2);
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m)) {
    // These eight tests are independent of one another, so one question can print several replies.
    if (TagIn(f1, "AN") && TagIn(r.L, "AND")) Say(io, {"Yes, ", r.L}, voices::kYes);
    if (TagIs(f1, 'X') && TagIs(f2, 'S') && TagIn(r.L, "AD")) Say(io, {"Yes, ", f2, f1}, voices::kYes);
    if (TagIs(f1, 'Q') && TagIn(r.L, "AD")) Say(io, {f1, "really ", Piece("%s?\n", r.L)});
    if (TagIn(f1, "AENID") && TagIn(r.L, "AE") && Has(r.L, kCooking))
      Say(io, {"Yes, the food is ", r.L}, voices::kYes);
    if (TagIs(f1, 'Q') && TagIs(r.L, 'I') && AtEnd(r.L)) Say(io, {"Not ", r.L});
    if (TagIs(f1, 'V') && TagIs(r.L, 'Q') && AtEnd(r.L)) Say(io, {"I don't know.\n"}, voices::kDontKnow);
    if (VerbOrTense1(f1) && TagIs(r.L, 'M') && TagIn(r.L1, "*,;P")) Say(io, {"Yes.\n"}, voices::kYes);
    if (TagIs(f1, 'Q') && TagIs(r.L, 'J') && AtEnd(r.L)) Say(io, {"I must think ", f1});
  }
  // These last tests sit outside the question check, so statements can trigger them too.
  if (TextIs(f1, "what's") && TagIn(r.L, "Dd") && AtEnd(r.L))
    Say(io, {"Nothing special.\n"}, voices::kDontKnow);
  if (TagIs(f1, 'X') && TagIn(r.L, "SD")) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  if (TagIs(f1, 'V') && TagIn(r.L, "NM")) {
    // A kEntrance verb with a kEntrance noun gives "is open"; a kEnd verb with the same noun gives
    // "is closed".
    if (Has(f1, kEntrance) && Has(r.L, kEntrance)) Say(io, {"Yes, the ", r.L, "is open.\n"}, voices::kYes);
    if (Has(f1, kEnd) && Has(r.L, kEntrance)) Say(io, {"Yes, the ", r.L, "is closed.\n"}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 151: have you ...
ActionResult HaveYou(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TagIn(r.F1, "RN") && TagIs(r.L, 'V')) {
    // "i", "we" and "you" are all answered as "you"; any other subject is echoed as it stands.
    if (TextIn(r.F1, {"i", "we", "you"})) {
      Say(m.io, {"I have no idea ", r.F, "you ", r.F2, r.L}, voices::kDontKnow);
    } else {
      Say(m.io, {"I have no idea ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 152.
ActionResult EverythingTo(RuleMatch& m) {
  const in_word* f1 = Next(m.first_word, 1);
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f1, "RN") && TagIs(l, 'V')) {
    // "you" becomes "I"; any other f1 is echoed, followed by the word after it.
    if (TextIs(f1, "you")) {
      Say(m.io, {"I ", Next(f1, 1), "everything to ", l});
    } else {
      Say(m.io, {f1, Next(f1, 1), "everything to ", l});
    }
  }
  return AfterMatch(m);
}

// Code 153: what's up.
ActionResult WhatsUp(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // A verb or E word at F1, other than do/did/does, at the sentence end gets a plain don't-know.
  if (!HasFlag(r.F, flags::kAfterPreposition) && TagIn(r.F1, "VE") && !TextIn(r.F1, {"do", "did", "does"}) &&
      IsSentenceEnd(r.L))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  if (TagIn(r.F1, "VE") && TextIs(r.L, "you") && TagIn(r.L1, "QS"))
    Say(io, {"I don't know ", r.F, r.F1, "me ", r.L1}, voices::kDontKnow);
  // An X at F1 adds "Nothing special." before the next line. That line fires for every "what's"
  // ending in D or d, so such questions can get both lines.
  if (TextIs(r.F, "what's") && TagIs(r.F1, 'X') && TagIn(r.L, "Dd") && AtEnd(r.L))
    Say(io, {"Nothing special.\n"}, voices::kDontKnow);
  if (TextIs(r.F, "what's") && TagIn(r.L, "Dd") && AtEnd(r.L))
    Say(io, {"Everything is OK.\n"}, voices::kDontKnow);
  // "what about you" gets the undecided reply; any other M, N or R ending is echoed.
  if (TextIs(r.F, "what") && TextIs(r.F1, "about") && TagIn(r.L, "MNR") && AtEnd(r.L)) {
    if (TextIs(r.L, "you")) {
      PrintPiece(io, "I've not decided, yet.\n");
    } else {
      Say(io, {"I don't know about ", r.L}, voices::kDontKnow);
    }
  }
  if (TextIs(r.F, "how") && TextIs(r.F1, "about") && TagIn(r.L, "MNR") && AtEnd(r.L))
    Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  return AfterMatch(m);
}

// The fixed answer that says we all are of one nationality.
constexpr const char* kOneNationality = "We are all of one nationality: human.\n";

// Code 154: short replies.
ActionResult ShortReplies(RuleMatch& m) {
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // end is computed once from L and reused by many of the tests below.
  bool end = IsSentenceEnd(r.L);
  if (IsQuestion(m)) {
    if (TextIs(r.F1, "why")) {
      // Say plays one voice clip, and PlayVoice then adds a second clip after it.
      Say(io, {"Why not?\n"}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
    if (TagIs(r.F1, 'C') && end) PrintPiece(io, "Nothing.\n");
    if (TextIs(r.F1, "is that true")) Say(io, {"Yes.\n"}, voices::kYes);
    // Each of the four question words alone at the end gets its own fixed reply.
    if (TagIs(r.F1, 'Q') && end) {
      if (TextIs(r.F1, "how")) PrintPiece(io, "Somehow. I must think how.\n");
      if (TextIs(r.F1, "who")) Say(io, {"I don't know who.\n"}, voices::kDontKnow);
      if (TextIs(r.F1, "where")) Say(io, {"Somewhere. I have to find out where.\n"}, voices::kDontKnow);
      if (TextIs(r.F1, "when")) Say(io, {"In due course. I don't know exactly when.\n"}, voices::kDontKnow);
    }
    if (TextIs(r.F1, "how") && TagIs(r.F1, 'Q') && TagIn(r.L, "DZ") && AtEnd(r.L))
      Say(io, {"I must think how ", r.L});
    if (TextIs(r.F1, "here")) Say(io, {"Yes, here.\n"}, voices::kYesLong);
    // After "what", the checks run in order: a "season" noun, then a nation noun with the shared
    // sentence, then any other noun echoed, then a short reply for a non-noun.
    if (TextIs(r.F1, "what")) {
      bool noun = TagIs(r.L, 'N');
      if (noun && TextIs(r.L, "season")) {
        PrintPiece(io, "It is summer.\n");
      } else if (noun && Has(r.L, kNation)) {
        PrintPiece(io, kOneNationality);
      } else if (noun) {
        Say(io, {"I don't know what ", r.L}, voices::kDontKnow);
      } else {
        Say(io, {"I don't know what.\n"}, voices::kDontKnow);
      }
    }
    if (TextIs(r.F1, "which")) PrintPiece(io, "I cannot decide which.\n");
    if (TextIs(r.F1, "hey")) PrintPiece(io, "Hey, there.\n");
    if (TagIn(r.F1, "NR") && TagIn(r.L, "DdK") && (TagIn(r.L1, "VG") || Tense1(r.L1)))
      Say(io, {"Yes, ", r.F1, r.L, r.L1}, voices::kYesLong);
    if (TagIn(r.F1, "Dd") && end) Say(io, {"Yes, ", r.F1}, voices::kYesLong);
    // A C-tagged F at the end picks a reply by F1: "you" gives "Me also", "me" gives "Yes, you
    // also" with an extra clip, and N, O, R or M echoes F1. The "Yes." test further down then adds
    // a line for that last case.
    if (TagIs(r.F, 'C') && end) {
      if (TextIs(r.F1, "you")) {
        Say(io, {"Me also.\n"}, voices::kAlso);
      } else if (TextIs(r.F1, "me")) {
        Say(io, {"Yes, you also.\n"}, voices::kYesLong);
        PlayVoice(io, voices::kAlso);
      } else if (TagIn(r.F1, "NORM")) {
        Say(io, {r.F1, "also.\n"}, voices::kAlso);
      }
    }
    if (TagIs(r.F1, 'N') && end) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIn(r.F1, {"yes", "aye", "ok"})) Say(io, {"Yes!\n"}, voices::kYesLong);
    if (TagIn(r.F1, "RN") && TagIs(r.L, 'V'))
      Say(io, {"I don't know if ", r.F1, r.L}, voices::kDontKnowShort);
    if (TagIs(r.F, 'C') && TagIn(r.F1, "NORM") && end) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIs(r.F1, "so") && TagIs(r.F1, 'J') && end)
      Say(io, {"I don't know exactly.\n"}, voices::kDontKnowShort);
    if (TextIs(r.F, "what") && TagIs(r.L, 'P') && AtEnd(r.L))
      Say(io, {"I don't know ", r.F}, voices::kDontKnow);
    if (TextIs(r.F1, "okay")) Say(io, {"Yes, okay!\n"}, voices::kYesLong);
    // Both lines print together: a don't-know and then a hedged yes.
    if (TagIs(r.F1, 'x') && TagIn(r.F2, "NR") && VerbOrTense1(r.L1)) {
      Say(io, {"I don't know if ", r.F2, r.F1, r.L1}, voices::kDontKnow);
      Say(io, {"Yes, perhaps ", r.F2, r.F1, r.L1}, voices::kYes);
    }
    if (TagIn(r.F1, "OSs") && TagIs(r.L, 'N') && AtEnd(r.L)) Say(io, {"Yes, ", r.F1, r.L}, voices::kYesLong);
    if (TagIn(r.F1, "Dd") && TagIn(r.L, "Dd") && AtEnd(r.L))
      Say(io, {"Yes, ", Piece("%s ", r.F1), Piece("%s!\n", r.L)}, voices::kYesLong);
  }
  // The tests from here to the end run on statements as well.
  if (TagIs(r.F1, 'V') && TagIn(r.L, "MONR") && (TagIn(r.L1, "PDQJj") || IsSentenceEnd(r.L1)))
    Say(io, {"Yes, of course.\n"}, voices::kYes);
  if (TextIs(r.F, "or") && TagIn(r.F1, "AVN") && TagIs(r.L, 'N'))
    Say(io, {"Yes, one always has a choice.\n"}, voices::kYesLong);
  if (TextIn(r.F1, {"goodnight", "good night", "sleep well"}))
    PrintPiece(io, "Sleep well! Have nice dreams! See you tomorrow.\n");
  if (TagIn(r.F1, "Dd") && VerbOrTense1(r.L) && AtEnd(r.L)) Say(io, {"Yes.\n"}, voices::kYesLong);
  if (VerbOrTense1(r.F1) && TagIn(r.L, "ADd") && AtEnd(r.L)) Say(io, {"Yes.\n"}, voices::kYesLong);
  return AfterMatch(m);
}

// Code 155: yes, X you.
ActionResult YesYou(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  if (TagIs(r.L, 'Q')) Say(io, {"I don't know ", r.F1, r.L}, voices::kDontKnow);
  // L tagged M, N or R gives two yes lines. The first swaps "me" and "you". The second says
  // "eating" for a kEating L, includes F2 when F2 is tagged T or S, and otherwise echoes L.
  if (TagIn(r.L, "MNR")) {
    if (TextIs(r.L, "me")) {
      Say(io, {"Yes, ", r.F1, " you.\n"}, voices::kYes);
    } else if (TextIs(r.L, "you")) {
      Say(io, {"Yes, ", r.F1, " me.\n"}, voices::kYes);
    } else {
      Say(io, {"Yes, ", r.F1, r.L}, voices::kYes);
    }
    if (Has(r.L, kEating)) {
      Say(io, {"Yes, ", r.F1, "eating.\n"}, voices::kYesLong);
    } else if (TagIn(r.F2, "TS")) {
      Say(io, {"Yes, ", r.F1, r.F2, r.L}, voices::kYesLong);
    } else {
      Say(io, {"Yes, ", r.F1, r.L}, voices::kYesLong);
    }
  }
  // With F tagged G, F1 tagged P and L tagged N, a kEating noun or a kHoliday noun gets a fixed
  // reply, and any other noun gets a don't-know.
  if (TagIs(r.F, 'G') && TagIs(r.F1, 'P') && TagIs(r.L, 'N')) {
    if (Has(r.L, kEating)) {
      PrintPiece(io, "Fish and chips.\n");
    } else if (Has(r.L, kHoliday)) {
      PrintPiece(io, "On the beach.\n");
    } else {
      Say(io, {"I don't know if one is ", r.F, r.F1, r.L}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 156: eating, cooking, walking.
ActionResult EatingCookingWalking(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  bool tasty = Has(r.L, kEating);
  // kDoNotAnswer on F selects the branch. Without it the ordinary answers run; with it only the
  // throw/taking branch can answer.
  if (!HasFlag(r.F, flags::kDoNotAnswer)) {
    if (TagIs(r.F, 'x') && TagIn(r.F1, "RN")) {
      if (Has(r.F2, kDesire) || (TextIs(r.F2, "like") && tasty && TagIs(r.L, 'V')))
        Say(io, {"Yes, it will be nice to eat something.\n"}, voices::kYesLong);
      if (!Has(r.F2, kDesire) && !TextIs(r.F2, "like") && TagIs(r.L, 'V') && !tasty)
        Say(io, {"Yes, it will be nice to ", r.L}, voices::kYesLong);
    }
    if (TagIn(r.F1, "NRA")) {
      if (Has(r.L, kCooking)) PrintPiece(io, "One has to cook every day.\n");
      if (Has(r.L, kWork)) PrintPiece(io, "One has to go to work every day, except holidays.\n");
      if (HasFlag(r.L, flags::kWalkingVerb))
        PrintPiece(io, "One has to walk every day. Walking is very healthy.\n");
    }
    if (TagIn(r.F, "UXx") && TagIn(r.F1, "NRA") && TagIn(r.F2, "XY"))
      Say(io, {"I don't know whether ", r.F1, r.F, r.F2, r.L}, voices::kDontKnow);
    if (TagIs(r.F, 'U') && TagIn(r.F1, "NR") && TagIs(r.F2, 'Y') && TagIs(r.L, 'N')) {
      if (Has(r.L, kDrink)) {
        Say(io, {"What kind of drink?\n"}, voices::kYes);
      } else {
        Say(io, {"What kind of ", Piece("%s?\n", r.L)}, voices::kYes);
      }
    }
    // With a V at F2, up to two echo lines can print, and "Why do you ask?" always follows them.
    if (TagIs(r.F2, 'V')) {
      bool plain_verb = !Has(r.F2, kBad) && !Has(r.F2, kKilling);
      if (TextIs(r.F1, "you") && plain_verb && !Has(r.L, kBad)) Say(io, {"I ", r.F2});
      if (TextIs(r.F1, "i") && plain_verb && Has(r.L, kBad)) Say(io, {"No, you ", r.F2, "not.\n"});
      if (TextIs(r.F1, "you") && plain_verb && Has(r.L, kBad)) Say(io, {"No, I ", r.F2, "not.\n"});
      if (TextIs(r.F1, "i")) Say(io, {"You ", r.F, r.F2});
      if (!TextIn(r.F1, {"i", "you"})) Say(io, {r.F1, r.F, r.F2});
      PrintPiece(io, "Why do you ask?\n");
    }
  } else if (TagIn(r.F, "VUx") && TagIn(r.F1, "NRI") && TagIs(r.F2, 'V') && TagIs(r.L, 'N') &&
             (Has(r.F2, kThrow) || (Has(r.F2, kTaking) && Has(r.F2, kVariantA)))) {
    if (Has(r.L, kAnimal) || IsPerson(r.L) || Has(r.L, kInsect)) {
      PrintPiece(io, "\n By chasing away.\n");
    } else if (Has(r.L, kFood)) {
      PrintPiece(io, "\n Eat it.\n");
    } else if (Has(r.L, kBuilding)) {
      PrintPiece(io, "\n Pull it down.\n");
    } else if (Has(r.L, kVehicle) || Has(r.L, kClothes)) {
      PrintPiece(io, "\n Scrap it.\n");
    } else if (TextIn(r.L, {"stain", "dirt"}) || Has(r.L, kBad)) {
      PrintPiece(io, "\n Clean it.\n");
    } else {
      Say(io, {"\n I don't know.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 157: why.
ActionResult Why(RuleMatch& m) {
  const in_word* l = m.last_word;
  // A "why" question with an N-tagged last word gets a fixed sentence built on l when l is in
  // kWork, and a don't-know otherwise.
  if (IsQuestion(m) && TextIs(m.first_word, "why") && TagIs(l, 'N')) {
    if (Has(l, kWork)) {
      Say(m.io, {Piece("%sThe ", l), "needed much work.\n"});
    } else {
      Say(m.io, {"I don't know why.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 158: animals.
ActionResult Animals(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m)) return AfterMatch(m);
  const char* animal = nullptr;
  const char* bird = nullptr;
  // F2 "which" with L "be", or F2 "what" with L "do", selects a reply pair. Any other shape leaves
  // animal null and prints nothing.
  if (TextIs(r.F2, "which") && TextIs(r.L, "be")) {
    animal = "A lion.\n";
    bird = "An eagle.\n";
  } else if (TextIs(r.F2, "what") && TextIs(r.L, "do")) {
    animal = "Live in the forest.\n";
    bird = "Fly in the sky.\n";
  }
  if (animal != nullptr) {
    // kAnimal is checked before kBird, so a word in both classes gets the animal reply.
    if (Has(r.F, kAnimal)) {
      PrintPiece(m.io, animal);
    } else if (Has(r.F, kBird)) {
      PrintPiece(m.io, bird);
    } else {
      Say(m.io, {"I don't know.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 159: holy books.
ActionResult HolyBooks(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // F must be in kBook. The ending of f3 picks a book when L is in kReligion. The general reply
  // needs both that f3 matches neither ending and that L is not religious.
  if (IsQuestion(m) && Has(r.F, kBook)) {
    if (Has(r.L, kReligion) && TextEndsWith(f3, "oslem")) PrintPiece(m.io, "The koran.\n");
    if (Has(r.L, kReligion) && TextEndsWith(f3, "hristian")) PrintPiece(m.io, "The bible.\n");
    if (!EndsIn(f3, {"oslem", "hristian"}) && !Has(r.L, kReligion)) PrintPiece(m.io, "The most read book.\n");
  }
  return AfterMatch(m);
}

// This table maps codes 141 to 159 to a label and a handler, in code order. ShortReplyRows returns
// a view of it.
constexpr std::array<ActionRow, 19> kRows = {{
    {RuleTable::kPhrase, 141, "how did you learn", HowDidYouLearn},
    {RuleTable::kPhrase, 142, "learn whether", LearnWhether},
    {RuleTable::kPhrase, 143, "question word whether", QuestionWordWhether},
    {RuleTable::kPhrase, 144, "repeat four words", RepeatFour},
    {RuleTable::kPhrase, 145, "repeat six words", RepeatSix},
    {RuleTable::kPhrase, 146, "no idea", NoIdea},
    {RuleTable::kPhrase, 147, "no idea, verb", NoIdeaVerb},
    {RuleTable::kPhrase, 148, "from the surrounding", FromTheSurrounding},
    {RuleTable::kPhrase, 149, "is it good", IsItGood},
    {RuleTable::kPhrase, 150, "short answers", ShortAnswers},
    {RuleTable::kPhrase, 151, "have you", HaveYou},
    {RuleTable::kPhrase, 152, "everything to", EverythingTo},
    {RuleTable::kPhrase, 153, "what's up", WhatsUp},
    {RuleTable::kPhrase, 154, "short replies", ShortReplies},
    {RuleTable::kPhrase, 155, "yes, you", YesYou},
    {RuleTable::kPhrase, 156, "eating, cooking, walking", EatingCookingWalking},
    {RuleTable::kPhrase, 157, "why", Why},
    {RuleTable::kPhrase, 158, "animals", Animals},
    {RuleTable::kPhrase, 159, "holy books", HolyBooks},
}};

}  // namespace

// The returned span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const ActionRow> ShortReplyRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
