// Phrase answers: don't-know answers that repeat the question's words, short
// yes answers, replies to fragments (why not, me also, hey there), eating,
// cooking and walking, and a few fixed facts.
#include <array>

#include "rules/answer_shorthands.h"
#include "rules/phrase_answers.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// LearnGuard is shared by codes 141 and 142. It needs a question with no kDoNotAnswer flag on f,
// an f1 that is exactly "you", a V word at f2 in kSpeech, and a last word tagged N, M or O.
bool LearnGuard(const RuleMatch& m) {
  const in_word* f = m.first_word;
  return IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) && TagIn(Next(f, 1), "NR") &&
         TagIs(Next(f, 2), 'V') && TagIn(m.last_word, "NMO") && TextIs(Next(f, 1), "you") &&
         Has(Next(f, 2), kSpeech);
}

// Code 141: how did you learn.
ActionResult HowDidYouLearn(RuleMatch& m) {
  if (LearnGuard(m)) {
    // A last word of "yourself" gets the childhood answer; any other last word gets the deferral.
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
  if (LearnGuard(m))
    Say(m.io, {"I don't know whether ", Next(f, 1), f, Next(f, 2), Next(f, 3)}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 143.
ActionResult QuestionWordWhether(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Only questions whose first word is tagged Q go on.
  if (!IsQuestion(m) || !TagIs(f, 'Q')) return AfterMatch(m);
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* f4 = Next(f, 4);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  bool noun_after = TagIs(l1, 'N');
  // When f2 is not tagged T, f2 is moved in front of f1 and the question word f is dropped. When
  // f2 is tagged T, the words stay in question order, starting with f.
  if (!TagIs(f2, 'T')) {
    if (noun_after) {
      Say(m.io, {"I don't know whether ", f2, f1, f3, f4, l, l1}, voices::kDontKnow);
    } else {
      Say(m.io, {"I don't know whether ", f2, f1, f3, f4, l}, voices::kDontKnow);
    }
  } else if (noun_after) {
    Say(m.io, {"I don't know ", f, f1, f2, f3, f4, l, l1}, voices::kDontKnow);
  } else {
    // This answer ends after the fifth word, without a line end.
    Say(m.io, {"I don't know ", f, f1, f2, f3, Piece("%s ", f4)}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 144.
ActionResult RepeatFour(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l1 = Next(m.last_word, 1);
  // The word after the last word must be tagged V or be one of the tags *, comma or semicolon.
  if (IsQuestion(m) && (TagIs(l1, 'V') || TagIn(l1, "*,;")))
    Say(m.io, {"I don't know ", f, Next(f, 1), Next(f, 2), Next(f, 3)}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 145.
ActionResult RepeatSix(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Echoes the five words starting at f, plus the last word.
  if (IsQuestion(m))
    Say(m.io, {"I don't know ", f, Next(f, 1), Next(f, 2), Next(f, 3), Next(f, 4), m.last_word},
        voices::kDontKnow);
  return AfterMatch(m);
}

// Code 146.
ActionResult NoIdea(RuleMatch& m) {
  const in_word* f = m.first_word;
  // The third word must be a verb or pass Tense1.
  if (IsQuestion(m) && VerbOrTense1(Next(f, 2)))
    Say(m.io, {"I have no idea ", f, Next(f, 1), Next(f, 2), m.last_word}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 147.
ActionResult NoIdeaVerb(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // A first word flagged kAfterPreposition stops the whole action.
  if (!IsQuestion(m) || HasFlag(f, flags::kAfterPreposition)) return AfterMatch(m);
  if (VerbOrTense1(f1)) {
    if (TagIs(l1, 'V')) {
      Say(m.io, {"I have no idea ", f, f1, l, l1}, voices::kDontKnow);
    } else {
      Say(m.io, {"I have no idea ", f, f1, l}, voices::kDontKnow);
    }
  }
  // In the V, V, "from" pattern, the reply has no prefix. It can print after the no-idea reply
  // above.
  if (TagIs(f1, 'V') && TagIs(Next(f, 2), 'V') && TextIs(Next(f, 3), "from"))
    Say(m.io, {f1, Next(f, 2), "as needed.\n"});
  return AfterMatch(m);
}

// Code 148.
ActionResult FromTheSurrounding(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Both f and l must be tagged V, and Next(l, 1) must be "from". The two replies are independent,
  // so both can print.
  if (IsQuestion(m) && TagIs(f, 'V') && TagIs(l, 'V') && TextIs(Next(l, 1), "from")) {
    if (TagIs(Next(f, 1), 'N')) Say(m.io, {Next(f, 1), l, "from the surrounding.\n"});
    if (TagIs(Next(f, 2), 'N')) Say(m.io, {Next(f, 1), Next(f, 2), l, "from the surrounding.\n"});
  }
  return AfterMatch(m);
}

// Code 149: is the school good.
ActionResult IsItGood(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Needs an X first word that is not flagged kDoNotAnswer.
  if (IsQuestion(m) && TagIs(f, 'X') && !HasFlag(f, flags::kDoNotAnswer)) {
    AnswerIo& io = m.io;
    if (Has(l, kScience) || Has(l, kWriting) || Has(l, kThought) || (Has(l, kSeeing) && Has(l, kWriting)))
      Say(io, {"Yes, ", l, "is the main subject.\n"}, voices::kYes);
    // Each entry pairs a class with an ending. The loop prints one line for every class that l
    // has, so a building in several classes gets several lines.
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
    if (Has(l, kBuilding)) {
      for (const auto& g : kGood) {
        // An entry whose bit.word is 0 is tested against kFood instead of its own bit.
        bool holds = g.bit.word == 0 ? Has(l, kFood) : Has(l, g.bit);
        if (holds) Say(io, {"Yes, the ", l, g.has}, voices::kYes);
      }
    }
    // This test is separate from the building loop and gives a plain yes for an S or s, A, P
    // pattern.
    if (TagIn(Next(f, 1), "Ss") && TagIs(Next(f, 2), 'A') && TagIs(Next(f, 3), 'P'))
      Say(io, {"Yes, it is.\n"}, voices::kYes);
  }
  // This action returns RebuildAfterMatch rather than AfterMatch, unlike the others in this file.
  return RebuildAfterMatch(m);
}

// Code 150: short answers.
ActionResult ShortAnswers(RuleMatch& m) {
  AnswerIo& io = m.io;
  const in_word* f1 = Next(m.first_word, 1);
  const in_word* f2 = Next(m.first_word, 2);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // The tests in this block are separate ifs, so several replies can print for one question.
  if (IsQuestion(m)) {
    if (TagIn(f1, "AN") && TagIn(l, "AND")) Say(io, {"Yes, ", l}, voices::kYes);
    if (TagIs(f1, 'X') && TagIs(f2, 'S') && TagIn(l, "AD")) Say(io, {"Yes, ", f2, f1}, voices::kYes);
    if (TagIs(f1, 'Q') && TagIn(l, "AD")) Say(io, {f1, "really ", Piece("%s?\n", l)});
    if (TagIn(f1, "AENID") && TagIn(l, "AE") && Has(l, kCooking))
      Say(io, {"Yes, the food is ", l}, voices::kYes);
    // Several of these replies also need AtEnd(l).
    if (TagIs(f1, 'Q') && TagIs(l, 'I') && AtEnd(l)) Say(io, {"Not ", l});
    if (TagIs(f1, 'V') && TagIs(l, 'Q') && AtEnd(l)) Say(io, {"I don't know.\n"}, voices::kDontKnow);
    if (VerbOrTense1(f1) && TagIs(l, 'M') && TagIn(l1, "*,;P")) Say(io, {"Yes.\n"}, voices::kYes);
    if (TagIs(f1, 'Q') && TagIs(l, 'J') && AtEnd(l)) Say(io, {"I must think ", f1});
  }
  // These four tests are outside the question check, so they also run on statements.
  if (TextIs(f1, "what's") && TagIn(l, "Dd") && AtEnd(l)) Say(io, {"Nothing special.\n"}, voices::kDontKnow);
  if (TagIs(f1, 'X') && TagIn(l, "SD")) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  // A V f1 with an N or M last word: kEntrance on both words gives "open", and kEnd on f1 gives
  // "closed".
  if (TagIs(f1, 'V') && TagIn(l, "NM")) {
    if (Has(f1, kEntrance) && Has(l, kEntrance)) Say(io, {"Yes, the ", l, "is open.\n"}, voices::kYes);
    if (Has(f1, kEnd) && Has(l, kEntrance)) Say(io, {"Yes, the ", l, "is closed.\n"}, voices::kYes);
  }
  return AfterMatch(m);
}

// Code 151: have you ...
ActionResult HaveYou(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f1, "RN") && TagIs(l, 'V')) {
    // "i", "we" and "you" are all answered with "you"; any other subject is echoed as it is.
    if (TextIn(f1, {"i", "we", "you"})) {
      Say(m.io, {"I have no idea ", f, "you ", Next(f, 2), l}, voices::kDontKnow);
    } else {
      Say(m.io, {"I have no idea ", f, f1, Next(f, 2), l}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 152.
ActionResult EverythingTo(RuleMatch& m) {
  const in_word* f1 = Next(m.first_word, 1);
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f1, "RN") && TagIs(l, 'V')) {
    // Next(f1, 1) is echoed after "I" or after the subject, and then "everything to" and l follow.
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
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  // A VE word at f1 that is not a form of "do", on a question ending at a sentence end, gets a
  // plain don't-know reply.
  if (!HasFlag(f, flags::kAfterPreposition) && TagIn(f1, "VE") && !TextIn(f1, {"do", "did", "does"}) &&
      IsSentenceEnd(l))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  if (TagIn(f1, "VE") && TextIs(l, "you") && TagIn(Next(l, 1), "QS"))
    Say(io, {"I don't know ", f, f1, "me ", Next(l, 1)}, voices::kDontKnow);
  if (TextIs(f, "what's") && TagIs(f1, 'X') && TagIn(l, "Dd") && AtEnd(l))
    Say(io, {"Nothing special.\n"}, voices::kDontKnow);
  if (TextIs(f, "what's") && TagIn(l, "Dd") && AtEnd(l)) Say(io, {"Everything is OK.\n"}, voices::kDontKnow);
  if (TextIs(f, "what") && TextIs(f1, "about") && TagIn(l, "MNR") && AtEnd(l)) {
    if (TextIs(l, "you")) {
      PrintPiece(io, "I've not decided, yet.\n");
    } else {
      Say(io, {"I don't know about ", l}, voices::kDontKnow);
    }
  }
  if (TextIs(f, "how") && TextIs(f1, "about") && TagIn(l, "MNR") && AtEnd(l))
    Say(io, {"I don't know ", f}, voices::kDontKnow);
  return AfterMatch(m);
}

// The fixed answer that says we all are of one nationality.
constexpr const char* kOneNationality = "We are all of one nationality: human.\n";

// Code 154: short replies.
ActionResult ShortReplies(RuleMatch& m) {
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // end is computed once and shared by the tests below.
  bool end = IsSentenceEnd(l);
  if (IsQuestion(m)) {
    if (TextIs(f1, "why")) {
      // This reply uses two voices: kWhy passed to Say and kNot passed to PlayVoice afterwards.
      Say(io, {"Why not?\n"}, voices::kWhy);
      PlayVoice(io, voices::kNot);
    }
    if (TagIs(f1, 'C') && end) PrintPiece(io, "Nothing.\n");
    // The text of f1 is compared with a three-word phrase, so a single word's text can hold
    // several words.
    if (TextIs(f1, "is that true")) Say(io, {"Yes.\n"}, voices::kYes);
    if (TagIs(f1, 'Q') && end) {
      if (TextIs(f1, "how")) PrintPiece(io, "Somehow. I must think how.\n");
      if (TextIs(f1, "who")) Say(io, {"I don't know who.\n"}, voices::kDontKnow);
      if (TextIs(f1, "where")) Say(io, {"Somewhere. I have to find out where.\n"}, voices::kDontKnow);
      if (TextIs(f1, "when")) Say(io, {"In due course. I don't know exactly when.\n"}, voices::kDontKnow);
    }
    if (TextIs(f1, "how") && TagIs(f1, 'Q') && TagIn(l, "DZ") && AtEnd(l)) Say(io, {"I must think how ", l});
    if (TextIs(f1, "here")) Say(io, {"Yes, here.\n"}, voices::kYesLong);
    if (TextIs(f1, "what")) {
      // The "what" replies form one chain: the season comes first, then nation words, then any
      // other noun, and last any non-noun.
      bool noun = TagIs(l, 'N');
      if (noun && TextIs(l, "season")) {
        PrintPiece(io, "It is summer.\n");
      } else if (noun && Has(l, kNation)) {
        PrintPiece(io, kOneNationality);
      } else if (noun) {
        Say(io, {"I don't know what ", l}, voices::kDontKnow);
      } else {
        Say(io, {"I don't know what.\n"}, voices::kDontKnow);
      }
    }
    if (TextIs(f1, "which")) PrintPiece(io, "I cannot decide which.\n");
    if (TextIs(f1, "hey")) PrintPiece(io, "Hey, there.\n");
    // A subject followed by a D, d or K word and then a VG or Tense1 word gets a long yes that
    // echoes all three words.
    if (TagIn(f1, "NR") && TagIn(l, "DdK") && (TagIn(l1, "VG") || Tense1(l1)))
      Say(io, {"Yes, ", f1, l, l1}, voices::kYesLong);
    if (TagIn(f1, "Dd") && end) Say(io, {"Yes, ", f1}, voices::kYesLong);
    if (TagIs(f, 'C') && end) {
      if (TextIs(f1, "you")) {
        Say(io, {"Me also.\n"}, voices::kAlso);
      } else if (TextIs(f1, "me")) {
        Say(io, {"Yes, you also.\n"}, voices::kYesLong);
        PlayVoice(io, voices::kAlso);
      } else if (TagIn(f1, "NORM")) {
        Say(io, {f1, "also.\n"}, voices::kAlso);
      }
    }
    if (TagIs(f1, 'N') && end) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIn(f1, {"yes", "aye", "ok"})) Say(io, {"Yes!\n"}, voices::kYesLong);
    if (TagIn(f1, "RN") && TagIs(l, 'V')) Say(io, {"I don't know if ", f1, l}, voices::kDontKnowShort);
    if (TagIs(f, 'C') && TagIn(f1, "NORM") && end) Say(io, {"Yes.\n"}, voices::kYesLong);
    if (TextIs(f1, "so") && TagIs(f1, 'J') && end)
      Say(io, {"I don't know exactly.\n"}, voices::kDontKnowShort);
    if (TextIs(f, "what") && TagIs(l, 'P') && AtEnd(l)) Say(io, {"I don't know ", f}, voices::kDontKnow);
    if (TextIs(f1, "okay")) Say(io, {"Yes, okay!\n"}, voices::kYesLong);
    // Both replies print one after the other, each reordering f2 before f1.
    if (TagIs(f1, 'x') && TagIn(f2, "NR") && VerbOrTense1(l1)) {
      Say(io, {"I don't know if ", f2, f1, l1}, voices::kDontKnow);
      Say(io, {"Yes, perhaps ", f2, f1, l1}, voices::kYes);
    }
    if (TagIn(f1, "OSs") && TagIs(l, 'N') && AtEnd(l)) Say(io, {"Yes, ", f1, l}, voices::kYesLong);
    if (TagIn(f1, "Dd") && TagIn(l, "Dd") && AtEnd(l))
      Say(io, {"Yes, ", Piece("%s ", f1), Piece("%s!\n", l)}, voices::kYesLong);
  }
  // These tests are outside the question check, so statements can also get these replies.
  if (TagIs(f1, 'V') && TagIn(l, "MONR") && (TagIn(l1, "PDQJj") || IsSentenceEnd(l1)))
    Say(io, {"Yes, of course.\n"}, voices::kYes);
  if (TextIs(f, "or") && TagIn(f1, "AVN") && TagIs(l, 'N'))
    Say(io, {"Yes, one always has a choice.\n"}, voices::kYesLong);
  // Multi-word texts such as "good night" are matched against a single word.
  if (TextIn(f1, {"goodnight", "good night", "sleep well"}))
    PrintPiece(io, "Sleep well! Have nice dreams! See you tomorrow.\n");
  if (TagIn(f1, "Dd") && VerbOrTense1(l) && AtEnd(l)) Say(io, {"Yes.\n"}, voices::kYesLong);
  if (VerbOrTense1(f1) && TagIn(l, "ADd") && AtEnd(l)) Say(io, {"Yes.\n"}, voices::kYesLong);
  return AfterMatch(m);
}

// Code 155: yes, X you.
ActionResult YesYou(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  // A Q-tagged last word gets a don't-know echo of f1 and l.
  if (TagIs(l, 'Q')) Say(io, {"I don't know ", f1, l}, voices::kDontKnow);
  // "me" and "you" are swapped in the first reply. A second reply always follows in this block, so
  // an M, N or R last word prints two lines.
  if (TagIn(l, "MNR")) {
    if (TextIs(l, "me")) {
      Say(io, {"Yes, ", f1, " you.\n"}, voices::kYes);
    } else if (TextIs(l, "you")) {
      Say(io, {"Yes, ", f1, " me.\n"}, voices::kYes);
    } else {
      Say(io, {"Yes, ", f1, l}, voices::kYes);
    }
    if (Has(l, kEating)) {
      Say(io, {"Yes, ", f1, "eating.\n"}, voices::kYesLong);
    } else if (TagIn(f2, "TS")) {
      Say(io, {"Yes, ", f1, f2, l}, voices::kYesLong);
    } else {
      Say(io, {"Yes, ", f1, l}, voices::kYesLong);
    }
  }
  // A G first word, a P second word and an N last word give an eating or holiday reply; any other
  // noun gets a don't-know.
  if (TagIs(f, 'G') && TagIs(f1, 'P') && TagIs(l, 'N')) {
    if (Has(l, kEating)) {
      PrintPiece(io, "Fish and chips.\n");
    } else if (Has(l, kHoliday)) {
      PrintPiece(io, "On the beach.\n");
    } else {
      Say(io, {"I don't know if one is ", f, f1, l}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 156: eating, cooking, walking.
ActionResult EatingCookingWalking(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  bool tasty = Has(l, kEating);
  // Only unflagged first words take this branch. The throw or take block in the else branch runs
  // only when f is flagged kDoNotAnswer.
  if (!HasFlag(f, flags::kDoNotAnswer)) {
    if (TagIs(f, 'x') && TagIn(f1, "RN")) {
      // A desire verb, or "like" with an eating verb at the end, gets the eating reply. A verb
      // without desire or "like" and no eating class is echoed instead.
      if (Has(f2, kDesire) || (TextIs(f2, "like") && tasty && TagIs(l, 'V')))
        Say(io, {"Yes, it will be nice to eat something.\n"}, voices::kYesLong);
      if (!Has(f2, kDesire) && !TextIs(f2, "like") && TagIs(l, 'V') && !tasty)
        Say(io, {"Yes, it will be nice to ", l}, voices::kYesLong);
    }
    // Each of these three classes on l prints its own fixed line, so one word can get several.
    if (TagIn(f1, "NRA")) {
      if (Has(l, kCooking)) PrintPiece(io, "One has to cook every day.\n");
      if (Has(l, kWork)) PrintPiece(io, "One has to go to work every day, except holidays.\n");
      if (HasFlag(l, flags::kWalkingVerb))
        PrintPiece(io, "One has to walk every day. Walking is very healthy.\n");
    }
    if (TagIn(f, "UXx") && TagIn(f1, "NRA") && TagIn(f2, "XY"))
      Say(io, {"I don't know whether ", f1, f, f2, l}, voices::kDontKnow);
    if (TagIs(f, 'U') && TagIn(f1, "NR") && TagIs(f2, 'Y') && TagIs(l, 'N')) {
      if (Has(l, kDrink)) {
        Say(io, {"What kind of drink?\n"}, voices::kYes);
      } else {
        Say(io, {"What kind of ", Piece("%s?\n", l)}, voices::kYes);
      }
    }
    // Once f2 is tagged V, this block always ends with "Why do you ask?", after any echoes.
    if (TagIs(f2, 'V')) {
      bool plain_verb = !Has(f2, kBad) && !Has(f2, kKilling);
      if (TextIs(f1, "you") && plain_verb && !Has(l, kBad)) Say(io, {"I ", f2});
      if (TextIs(f1, "i") && plain_verb && Has(l, kBad)) Say(io, {"No, you ", f2, "not.\n"});
      if (TextIs(f1, "you") && plain_verb && Has(l, kBad)) Say(io, {"No, I ", f2, "not.\n"});
      // "i" subjects are echoed in the second person; any subject other than "i" or "you" is
      // echoed as it stands.
      if (TextIs(f1, "i")) Say(io, {"You ", f, f2});
      if (!TextIn(f1, {"i", "you"})) Say(io, {f1, f, f2});
      PrintPiece(io, "Why do you ask?\n");
    }
  } else if (TagIn(f, "VUx") && TagIn(f1, "NRI") && TagIs(f2, 'V') && TagIs(l, 'N') &&
             (Has(f2, kThrow) || (Has(f2, kTaking) && Has(f2, kVariantA)))) {
    // The chain checks living things first, then food, buildings, vehicles or clothes, and then
    // dirt words.
    if (Has(l, kAnimal) || IsPerson(l) || Has(l, kInsect)) {
      PrintPiece(io, "\n By chasing away.\n");
    } else if (Has(l, kFood)) {
      PrintPiece(io, "\n Eat it.\n");
    } else if (Has(l, kBuilding)) {
      PrintPiece(io, "\n Pull it down.\n");
    } else if (Has(l, kVehicle) || Has(l, kClothes)) {
      PrintPiece(io, "\n Scrap it.\n");
    } else if (TextIn(l, {"stain", "dirt"}) || Has(l, kBad)) {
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
  if (IsQuestion(m) && TextIs(m.first_word, "why") && TagIs(l, 'N')) {
    if (Has(l, kWork)) {
      // The text of l comes just before "The " in the reply.
      Say(m.io, {Piece("%sThe ", l), "needed much work.\n"});
    } else {
      Say(m.io, {"I don't know why.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 158: animals.
ActionResult Animals(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  if (!IsQuestion(m)) return AfterMatch(m);
  // animal and bird stay null unless one of the two patterns below matches, and a null leaves this
  // action silent.
  const char* animal = nullptr;
  const char* bird = nullptr;
  if (TextIs(f2, "which") && TextIs(l, "be")) {
    animal = "A lion.\n";
    bird = "An eagle.\n";
  } else if (TextIs(f2, "what") && TextIs(l, "do")) {
    animal = "Live in the forest.\n";
    bird = "Fly in the sky.\n";
  }
  if (animal != nullptr) {
    // kAnimal is checked before kBird, so a word in both classes gets the animal answer.
    if (Has(f, kAnimal)) {
      PrintPiece(m.io, animal);
    } else if (Has(f, kBird)) {
      PrintPiece(m.io, bird);
    } else {
      Say(m.io, {"I don't know.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 159: holy books.
ActionResult HolyBooks(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // A religion question whose f3 has neither suffix prints nothing, because the third line needs l
  // to be outside kReligion.
  if (IsQuestion(m) && Has(f, kBook)) {
    if (Has(l, kReligion) && TextEndsWith(f3, "oslem")) PrintPiece(m.io, "The koran.\n");
    if (Has(l, kReligion) && TextEndsWith(f3, "hristian")) PrintPiece(m.io, "The bible.\n");
    if (!EndsIn(f3, {"oslem", "hristian"}) && !Has(l, kReligion)) PrintPiece(m.io, "The most read book.\n");
  }
  return AfterMatch(m);
}

// This table binds codes 141 to 159 to their actions. Its size of 19 must match the entries.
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

// Returns a span over the static table, in the same way as PersonaAndFactRows.
std::span<const ActionRow> ShortReplyRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
