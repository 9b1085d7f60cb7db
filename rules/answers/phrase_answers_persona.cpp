// Phrase answers about amounts, the persona's name and age, languages,
// contests, capitals and islands, inventors, and the don't-know answers that
// repeat a question in statement order.
#include <array>

#include "rules/answers/answer_shorthands.h"
#include "rules/answers/phrase_answers.h"
#include "rules/answers/topic_offer.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

bool DidDoDoes(const in_word* w) { return TextIn(w, {"did", "do", "does"}); }

// Code 125: how many, how much.
ActionResult HowMany(RuleMatch& m) {
  // Only the first three words of the match matter here, so they are read from the first matched
  // word instead of through RolesOf.
  const in_word* f = m.first_word;
  // This needs a question that opens with "how" and whose third word is tagged N or A. The second
  // word then picks the reply: "many" gives the counting line and "much" the measuring line. Any
  // other second word prints nothing, but AfterMatch still runs.
  if (IsQuestion(m) && TextIs(f, "how") && TagIn(Next(f, 2), "NA")) {
    if (TextIs(Next(f, 1), "many"))
      Say(m.io, {"I do not know. I have not counted them.\n"}, voices::kDontKnow);
    if (TextIs(Next(f, 1), "much"))
      Say(m.io, {"I do not know. I have not measured it.\n"}, voices::kDontKnow);
  }
  // Every handler ends through AfterMatch, whether or not it printed anything, so the driver's
  // post-match step runs the same way on silent and answered matches.
  return AfterMatch(m);
}

// Code 126: how much does one ...
ActionResult HowMuchDoes(RuleMatch& m) {
  // Statements leave here at once, so every test below may assume a question.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  // RolesOf gives named positions: F, F1 and F2 at the front of the match, and L and L1 at its
  // end. f3 extends the front window by one more word.
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // Under "how much", the five tests split on L1's tag so that exactly one of them matches. A V
  // word goes to the first, second or fourth test, chosen by L's tag and whether L is "you". An N
  // word goes to the fifth test, and any other tag goes to the third.
  if (TextIs(r.F, "how") && TextIs(r.F1, "much")) {
    // For "you" the reply turns to first person and denies the L1 verb: it prints "I", then L1,
    // "not", then F1.
    if (TextIs(r.L, "you") && TagIs(r.L, 'R') && TagIs(r.L1, 'V')) Say(io, {"I ", r.L1, "not ", r.F1});
    if (TagIs(r.L, 'R') && !TextIs(r.L, "you") && TagIs(r.L1, 'V'))
      Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L, r.L1}, voices::kDontKnow);
    if (!TagIn(r.L1, "NV")) Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
    if (!TagIs(r.L, 'R') && TagIs(r.L1, 'V'))
      Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L, r.L1}, voices::kDontKnow);
    if (TagIs(r.L1, 'N'))
      Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, "the ", r.L, r.L1}, voices::kDontKnow);
  }
  // This fixed colour answer needs F to be "what", F1 and L to be in kColour, and F2 to be in
  // kMaking.
  if (TextIs(r.F, "what") && Has(r.F1, kColour) && Has(r.F2, kMaking) && Has(r.L, kColour))
    PrintPiece(io, "Mixture of different colours.\n");
  if (TextIs(r.F, "why") && TagIs(r.F2, 'U') && TagIs(r.L, 'V'))
    Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  // This test sits outside the "how much" block and has no test on F, so it can add a second
  // don't-know line after one printed above.
  if (TagIn(r.F1, "NR") && TagIs(f3, 'P') && TagIs(r.L, 'N'))
    Say(io, {"I don't know ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
  return AfterMatch(m);
}

// Step 2 of code 127 for a subject and a last word of the listed tags.
void DoYouLikeSubject(AnswerIo& io, const in_word* f, const in_word* l) {
  // s, v and o are the three words after f. The branches below treat them as subject, verb and
  // object or article, whatever those words really are.
  const in_word* s = Next(f, 1);
  const in_word* v = Next(f, 2);
  const in_word* o = Next(f, 3);
  bool you = TextIs(s, "you");
  bool i = TextIs(s, "i");
  // o_most is true when o is tagged M, O, S or T. It decides whether a reply echoes o before l or
  // leaves it out.
  bool o_most = TagIn(o, "MOST");
  bool l_noun = TagIs(l, 'N');
  // v_bad marks a verb in kBad or kKilling. Such verbs lead to negated replies, or to none.
  bool v_bad = Has(v, kBad) || Has(v, kKilling);
  // The blocks below are not chained with else, so one match can print several sentences. For
  // example, a "you" subject with a noun l can print here and again in the block that starts at
  // the test on l_noun and v_bad further down.
  if (i && TextIs(l, "you")) Say(io, {"You ", f, v, "me by improving me.\n"});
  if (you && TextIs(l, "yourself")) Say(io, {"I ", f, v, "myself.\n"});
  if (you && TextIs(o, "me")) {
    if (o_most) Say(io, {"I ", f, v, "you.\n"});
    if (!o_most && l_noun) {
      // A noun in kBad turns the reply into a denial: "not" is placed before the verb.
      if (Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, l});
      } else {
        Say(io, {"I ", f, v, l});
      }
    }
    if (!TagIn(o, "MOPST") && !l_noun) Say(io, {"I ", f, v, l});
  }
  // This block covers "you" questions whose last word is not "yourself" and whose o is not "me".
  if (you && !TextIs(l, "yourself") && !TextIs(o, "me")) {
    if (l_noun && o_most) {
      // A hostile verb with a nationality noun gets the denial plus the fixed line about all
      // nationalities. A nationality noun with a verb outside kBad fails all three branches and
      // prints nothing here.
      if (v_bad && Has(l, kNation)) {
        Say(io, {"I ", f, "not ", v, o, l, "I like all nationalities.\n"});
      } else if (!Has(v, kBad) && !Has(l, kNation) && !Has(l, kBad)) {
        Say(io, {"I ", f, v, o, l});
      } else if (!Has(v, kBad) && !Has(l, kNation) && Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, o, l});
      }
    }
    // Piece("%s.\n", f) ends the echoed word with a full stop and a line break, so the whole reply
    // is "I" followed by f.
    if (!l_noun && o_most) Say(io, {"I ", Piece("%s.\n", f)});
    if (l_noun && !o_most) {
      if (v_bad && Has(l, kNation)) {
        Say(io, {"I ", f, "not ", v, l, "I like all nationalities.\n"});
      } else if (!v_bad && !Has(l, kNation)) {
        if (Has(l, kBad)) {
          Say(io, {"I ", f, "not ", v, l});
        } else if (!TagIs(o, 'P')) {
          Say(io, {"I ", Piece("%s.\n", f)});
        } else {
          Say(io, {"I ", f, v, o, l});
        }
      }
    }
    if (!l_noun && !o_most) Say(io, {"I ", f, v, l});
  }
  // For an "i" subject, the reply turns to second person, but only when l is tagged M, S, O or D.
  if (i && !TextIs(l, "you") && TagIn(l, "MSOD")) Say(io, {"You ", f, v, l});
  if (you && l_noun && !Has(l, kNation) && !v_bad) {
    if (o_most) {
      if (Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, o, l});
      } else {
        Say(io, {"I ", f, v, o, l});
      }
    }
    if (!TagIn(o, "MPOST") && !Has(l, kBad)) Say(io, {"I ", f, v});
    if (!o_most && Has(l, kBad)) Say(io, {"I ", f, "not ", v, Piece("%s ", l), "and all negative.\n"});
  }
  // A D-tagged last word gets "not decided". The number field of s picks the verb: 1 gives "have"
  // and 0 gives "has". s is checked for null before that field is read.
  if (TagIs(l, 'D')) {
    if (you) PrintPiece(io, "I have not decided.\n");
    if (!you && s != nullptr && s->number == 1) Say(io, {s, "have not decided.\n"});
    if (!you && !i && s != nullptr && s->number == 0) Say(io, {s, "has not decided.\n"});
  }
  // A subject other than "i" or "you" gets its own words echoed back when l is tagged anything
  // except R, M, O or D.
  if (!i && !you && !TagIn(l, "RMOD")) Say(io, {s, f, v});
  // When the word after o is tagged T, "the" is placed before l in the echo.
  if (TagIs(v, 'X') && TagIs(o, 'P')) {
    if (TagIs(Next(f, 4), 'T')) {
      Say(io, {s, f, v, o, "the ", l});
    } else {
      Say(io, {s, f, v, o, l});
    }
  }
}

// Code 127: do you like me, and the topic offer.
ActionResult DoYouLikeMe(RuleMatch& m) {
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // The first block needs F1 to be in kApparatus. Words also in kVariantA or kCleverness get "No
  // ... never", and all others get "Yes ... eventually".
  if (IsQuestion(m) && TagIn(r.F, "xU") && TagIn(r.F1, "NR") && TagIs(r.F2, 'V') && TagIn(r.L, "Dd") &&
      Has(r.F1, kApparatus)) {
    if (Has(r.F1, kVariantA) || Has(r.F1, kCleverness)) {
      Say(io, {"No, ", r.F1, r.F, "never ", r.F2, r.L}, voices::kNo);
    } else {
      Say(io, {"Yes, ", r.F1, r.F, "eventually ", r.F2, r.L}, voices::kYes);
    }
  }
  // The second block is skipped when F carries kDoNotAnswer. Otherwise it fires when F is tagged
  // U, Y or x, is one of do/did/does, or when L1 is tagged D.
  if (IsQuestion(m) && !HasFlag(r.F, flags::kDoNotAnswer) &&
      (TagIn(r.F, "UYx") || DidDoDoes(r.F) || TagIs(r.L1, 'D'))) {
    const in_word* o = Next(r.F, 3);
    // The pronoun-swapping helper is reached only when F1 is tagged N, R, M, O or S and L is
    // tagged N, D, M, O or S.
    if (TagIn(r.F1, "NRMOS") && TagIn(r.L, "NDMOS")) DoYouLikeSubject(io, r.F, r.L);
    // An A-tagged F1 whose text starts with an upper-case ASCII letter is echoed first. If L is in
    // kName it follows without "the"; any other L gets "the" before it.
    if (TagIs(r.F1, 'A') && r.F1->text[0] >= 'A' && r.F1->text[0] <= 'Z') {
      if (Has(r.L, kName)) {
        Say(io, {r.F1, r.F, r.F2, r.L});
      } else {
        Say(io, {r.F1, r.F, r.F2, "the ", r.L});
      }
    }
    // An N-tagged L in kEating is given to PrintPiece as the argument of the format, ahead of the
    // fixed suffix.
    if (TagIs(r.L, 'N') && Has(r.L, kEating)) PrintPiece(io, "%s with toasted bread.\n", *r.L);
    if (TagIs(r.F, 'Y') && TagIn(r.F1, "Ss") && TagIs(r.F2, 'X')) Say(io, {r.F1, r.F, r.F2, r.L});
    if (TagIs(r.F, 'Y') && TagIn(r.F1, "SRN") && TagIs(r.F2, 'X') && TagIs(r.L, 'G'))
      Say(io, {"Perhaps, ", r.F1, r.F, r.F2, r.L}, voices::kPerhaps);
    if (TagIs(r.F, 'Y') && TagIn(r.F1, "SRN") && TagIs(r.F2, 'Y') && TagIs(o, 'X') && TagIs(r.L, 'G'))
      Say(io, {"Perhaps, ", r.F1, r.F, r.F2, o, r.L}, voices::kPerhaps);
  }
  // OfferTopics runs on every match, question or not, after any answer above, and gets L with the
  // kPhraseAnswer copy mode.
  OfferTopics(io, r.L, OfferCopy::kPhraseAnswer);
  return AfterMatch(m);
}

// Code 128: whether.
ActionResult Whether(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // This gate has the same shape as the second block of code 127, but F may also be tagged X.
  if (IsQuestion(m) && !HasFlag(r.F, flags::kDoNotAnswer) && (TagIn(r.F, "UXYx") || DidDoDoes(r.F))) {
    const in_word* f3 = Next(r.F, 3);
    // The reply moves F1 and F2 in front of F, so the question is repeated in statement order.
    // When F2 is not tagged N or A, the fourth word is tried in its place, and if that also fails
    // nothing is printed.
    if (TagIn(r.F2, "NA")) {
      Say(m.io, {"I do not know whether ", r.F1, r.F2, r.F, r.L}, voices::kDontKnow);
    } else if (TagIn(f3, "NA")) {
      Say(m.io, {"I do not know whether ", r.F1, r.F2, f3, r.F, r.L}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 129: what exactly.
ActionResult WhatExactly(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TagIn(r.L, "NRMOA")) {
    // Tags R, M and O count as pronoun and print L bare; tags N and A get "the" before L. An
    // N-tagged L1 is added after L. The four tests cover all four combinations, so exactly one
    // line prints.
    bool pronoun = TagIn(r.L, "RMO");
    if (!TagIs(r.L1, 'N') && pronoun)
      Say(m.io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
    if (!TagIs(r.L1, 'N') && !pronoun)
      Say(m.io, {"I do not know exactly ", r.F, r.F1, r.F2, "the ", r.L}, voices::kDontKnow);
    if (TagIs(r.L1, 'N') && pronoun)
      Say(m.io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L, r.L1}, voices::kDontKnow);
    if (TagIs(r.L1, 'N') && !pronoun)
      Say(m.io, {"I do not know exactly ", r.F, r.F1, r.F2, "the ", r.L, r.L1}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 130: the persona's name and age.
ActionResult NameAndAge(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  bool x1 = TagIs(r.F1, 'X');
  bool your = TextIs(r.F2, "your");
  // Questions about "your" name print the first fixed name and ask the user's name back. This
  // happens when f3 is not tagged A, is "first", or ends in "hristian", and L passes NameWord.
  if (x1 && your && (!TagIs(f3, 'A') || TextIs(f3, "first") || TextEndsWith(f3, "hristian")) &&
      NameWord(r.L)) {
    PrintPiece(io, "My name is Zundo.\n");
    PrintPiece(io, "May I ask you, in return, what is your name?\n");
  }
  // Adjectives such as "second", words ending in "amily", or words in kConnection, together with L
  // being "name", print the second fixed name after echoing f3, L and F1.
  if (x1 && your && TagIs(f3, 'A') &&
      (TextIs(f3, "second") || TextEndsWith(f3, "amily") || Has(f3, kConnection)) && TextIs(r.L, "name"))
    Say(io, {"My ", f3, Piece("%s ", r.L), Piece("%s ", r.F1), "Velmora.\n"});
  // This block does not need "your". "my" is turned into "Your", and any F2 other than "your" or
  // "my" is echoed as it stands; both print the third fixed name.
  if (x1 && TagIs(f3, 'A') && NameWord(r.L)) {
    if (TextIs(r.F2, "my")) Say(io, {"Your ", Piece("%s ", r.L), Piece("%s ", r.F1), "Kodrel.\n"});
    if (!TextIn(r.F2, {"your", "my"})) Say(io, {r.F2, Piece("%s ", r.L), Piece("%s ", r.F1), "Kodrel.\n"});
  }
  // "am i named" and "i am called" are two word orders that give the same reply.
  if (TextIn(r.L, {"named", "called"})) {
    if (TextIs(r.F1, "am") && TextIs(r.F2, "i")) PrintPiece(io, "I don't know. Tell me, please.\n");
    if (TextIs(r.F1, "i") && TextIs(r.F2, "am")) PrintPiece(io, "I don't know. Tell me, please.\n");
  }
  // A name question whose F2 is neither "your" nor "my" asks about someone else, so the reply
  // promises to ask.
  if ((TextIs(r.F1, "is") || TextIs(r.F, "what's")) && NameWord(r.L) && !TextIn(r.F2, {"your", "my"}))
    PrintPiece(io, "I don't know. I will ask.\n");
  // person excludes the word "name" itself, so the name questions above do not also fall into the
  // person branches below.
  bool person = IsPerson(r.L) && !TextIs(r.L, "name");
  // With "your", the lead-in is chosen by L's class, checked in order: kScience, then kWork, then
  // any other person word.
  if ((x1 || TextIs(r.F, "what's")) && your && person) {
    if (Has(r.L, kScience)) {
      Say(io, {"I know many scientists. I have not decided yet ", r.F, r.F1, "my ", r.L});
    } else if (Has(r.L, kWork)) {
      Say(io, {"I have not decided yet ", r.F, r.F1, "my ", r.L});
    } else {
      Say(io, {"I know many people. I have not decided yet ", r.F, r.F1, "my ", r.L});
    }
  }
  // Without "your", the scientist wording is used for both kScience and kWork words.
  if ((x1 || TextIn(r.F, {"what's", "who's"})) && !your && person) {
    if (Has(r.L, kScience) || Has(r.L, kWork)) {
      Say(io, {"I don't know if this scientist ", r.F1, r.F2, r.L}, voices::kDontKnow);
    } else {
      Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
    }
  }
  // The two fixed ages have different triggers, "what ... age" and "how old X", and need different
  // F words, so at most one of them prints.
  if (TextIs(r.F, "what") && x1 && TextIs(r.L, "age")) PrintPiece(io, "Sixty years old.\n");
  if (TextIs(r.F, "how") && TextIs(r.F1, "old") && TagIs(r.F2, 'X') && TagIn(r.L, "NR"))
    PrintPiece(io, "Seventeen years old.\n");
  return AfterMatch(m);
}

// Code 131: languages.
ActionResult Languages(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const kit::Roles r = RolesOf(m);
  // When F is in kSpeech or kLanguage, L's flags are checked in order: Spanish, then Portuguese,
  // then Slavic. Only the first flag found answers.
  if (Has(r.F, kSpeech) || Has(r.F, kLanguage)) {
    if (HasFlag(r.L, flags::kSpanishWorld)) {
      PrintPiece(m.io, "Spanish.\n");
    } else if (HasFlag(r.L, flags::kPortugueseWorld)) {
      PrintPiece(m.io, "Portuguese.\n");
    } else if (HasFlag(r.L, flags::kSlavicWorld)) {
      PrintPiece(m.io, "Slavic.\n");
    }
  }
  // This test is independent of the block above. A verb-like F, a P-tagged F1 and an L tagged M or
  // N give a hedged echo that ends in a question mark.
  if (VerbOrTense1(r.F) && TagIs(r.F1, 'P') && TagIn(r.L, "MN"))
    Say(m.io, {"Perhaps, ", r.F, r.F1, Piece("%s?\n", r.L)}, voices::kPerhaps);
  return AfterMatch(m);
}

// A word counts as a win verb if its text is one of the three forms of "win" or it is in kGetting.
bool WinVerb(const in_word* w) { return TextIn(w, {"won", "win", "wins"}) || Has(w, kGetting); }

// Code 132: who won.
ActionResult WhoWon(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // Only "who" and "who's" go on; every other match leaves without the follow-up line.
  if (!IsQuestion(m) || !TextIn(r.F, {"who", "who's"})) return AfterMatch(m);
  // L1 must carry the competition flag. The win verb may sit at F1 or F2, which allows one extra
  // word before it.
  if (HasFlag(r.L1, flags::kCompetitionWord) && (WinVerb(r.F1) || WinVerb(r.F2))) {
    if (Has(r.L, kSport) || TextIn(r.L, {"film", "game", "gaming", "match"}))
      PrintPiece(m.io, "The best player.\n");
    if (Has(r.L, kScience)) PrintPiece(m.io, "The best scientist.\n");
  }
  // The follow-up line is printed for every who-question that reaches this point, whether answered
  // or not.
  PrintFollowUpLine(m.io, *r.L);
  return AfterMatch(m);
}

// Code 133: who won, second form.
ActionResult WhoWonSecond(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (!IsQuestion(m)) return AfterMatch(m);
  // contest is true when the competition flag is on any of the three words after F.
  bool contest = HasFlag(r.F1, flags::kCompetitionWord) || HasFlag(r.F2, flags::kCompetitionWord) ||
                 HasFlag(Next(r.F, 3), flags::kCompetitionWord);
  if (WinVerb(r.F) && contest) {
    if (Has(r.L, kSport) || TextIs(r.L, "match")) PrintPiece(m.io, "Probably the best player.\n");
    if (Has(r.L, kScience)) PrintPiece(m.io, "Probably the best scientist.\n");
  }
  // This yes answer is independent of the contest test: it needs F tagged V, F1 tagged T or S, and
  // F2 tagged N.
  if (TagIs(r.F, 'V') && TagIn(r.F1, "TS") && TagIs(r.F2, 'N')) Say(m.io, {"Yes.\n"}, voices::kYes);
  return AfterMatch(m);
}

// Code 134: will X be Y.
ActionResult DecidedLater(RuleMatch& m) {
  const in_word* f = m.first_word;
  // The fixed reply needs F to be tagged Q, U or x or to be one of do/did/does, and F1 to be
  // tagged N or R. Nothing else in the match is checked.
  if (IsQuestion(m) && (TagIn(f, "QUx") || DidDoDoes(f)) && TagIn(Next(f, 1), "NR"))
    PrintPiece(m.io, "That will be decided later.\n");
  return AfterMatch(m);
}

// Code 135: where is a capital, and islands.
ActionResult CapitalsAndIslands(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // The capital table is scanned only when F1 is in kCountry. L's text is compared exactly, and
  // since the texts differ at most one entry prints.
  if (Has(r.F1, kCountry)) {
    static constexpr struct {
      const char* capital;
      const char* answer;
    } kCapitals[] = {{"london", "In Britain.\n"},
                     {"paris", "In France.\n"},
                     {"berlin", "In Germany.\n"},
                     {"moscow", "In Russia.\n"},
                     {"washington", "In the USA.\n"}};
    for (const auto& c : kCapitals) {
      if (TextIs(r.L, c.capital)) PrintPiece(io, c.answer);
    }
    // A mountain-class L ending in "lps" gets a fixed answer that names two countries.
    if (Has(r.L, kMountain) && TextEndsWith(r.L, "lps")) PrintPiece(io, "In Switzerland and Austria.\n");
  }
  // F1 must be in kLake and end in "cean". The island name may sit at f3 or f4, in singular or
  // plural form.
  if (Has(r.F1, kLake) && TextEndsWith(r.F1, "cean")) {
    const in_word* f3 = Next(r.F, 3);
    const in_word* f4 = Next(r.F, 4);
    // The else-if means these two branches print the Atlantic line at most once. A plural name at
    // f4 also needs L to end in one of those forms or to be in kIsland.
    if (TextEndsWith(f3, "ermuda") || TextEndsWith(f4, "ermuda") || TextEndsWith(f3, "ermudas")) {
      PrintPiece(io, "In Atlantic Ocean.\n");
    } else if (TextEndsWith(f4, "ermudas") && (EndsIn(r.L, {"ermuda", "ermudas"}) || Has(r.L, kIsland))) {
      PrintPiece(io, "In Atlantic Ocean.\n");
    }
    if (Has(r.L, kIsland) && TextEndsWith(r.L, "hristmas islands")) PrintPiece(io, "In Indian Ocean.\n");
  }
  // This is unrelated to places: "who else" with a G-tagged L gets a plain don't-know.
  if (TextIs(r.F, "who") && TextIs(r.F1, "else") && TagIs(r.L, 'G'))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// These two tag groups are shared by the tests of code 136.
bool AnyTagOf(const in_word* w) { return TagIn(w, "ANED"); }
bool ArticleOrPronoun(const in_word* w) { return TagIn(w, "TSMO"); }

// Code 136: are you a Y.
ActionResult AreYouA(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // kDoNotAnswer on F silences every branch of code 136.
  if (!IsQuestion(m) || HasFlag(r.F, flags::kDoNotAnswer)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f3 = Next(r.F, 3);
  const in_word* f4 = Next(r.F, 4);
  // x records whether F is tagged X. Most branches below split on it.
  bool x = TagIs(r.F, 'X');
  // The main block needs F1 tagged R or N, F2 not tagged X, and L tagged A, N, E or D. With x,
  // "you" and "i" swap person and get "No". A P-tagged F2 is echoed before L.
  if (!TagIs(r.F2, 'X') && TagIn(r.F1, "RN") && AnyTagOf(r.L)) {
    bool you = TextIs(r.F1, "you");
    bool i = TextIs(r.F1, "i");
    if (x && TagIs(r.F2, 'P')) {
      if (you) Say(io, {"No, I am not ", r.F2, r.L}, voices::kNo);
      if (i) Say(io, {"No, you are not ", r.F2, r.L}, voices::kNo);
    }
    if (x && !TagIs(r.F2, 'P')) {
      if (you) Say(io, {"No, I am not ", r.L}, voices::kNo);
      if (i) Say(io, {"No, you are not ", r.L}, voices::kNo);
    }
    // Other subjects get "Perhaps" unless they are nation or country words, which get nothing from
    // this line.
    if (x && !Has(r.F1, kNation) && !Has(r.F1, kCountry) && !TextIn(r.F1, {"i", "you", "your"}))
      Say(io, {"Perhaps, ", r.F1, r.F, r.L}, voices::kPerhaps);
    // Without x, "you" gets "Yes" unless L is tagged D. Every other F1, "i" included, gets
    // "Perhaps".
    if (!x && you && !TagIs(r.L, 'D')) Say(io, {"Yes, I ", r.F, r.L}, voices::kYes);
    if (!x && !you) Say(io, {"Perhaps, ", r.F1, r.F, r.L}, voices::kPerhaps);
  }
  // This and the next test allow the subject one or two words further in, and move it before F in
  // the echo.
  if (!x && TagIn(r.F2, "NR") && TagIs(f3, 'X') && TagIs(r.L, 'N'))
    Say(io, {"Perhaps, ", r.F2, r.F, f3, r.L}, voices::kPerhaps);
  if (!x && TagIn(f3, "NR") && TagIs(f4, 'X') && TagIs(r.L, 'N'))
    Say(io, {"Perhaps, ", f3, r.F, f4, r.L}, voices::kPerhaps);
  // An animal-class F2 with an L in kBird, kInsect or kFish gets a negated "Probably". The
  // following test covers the non-animal case, but only when x holds.
  if (!TagIs(f3, 'X') && ArticleOrPronoun(r.F1) && TagIs(r.F2, 'N') && Has(r.F2, kAnimal) && AnyTagOf(r.L) &&
      (Has(r.L, kBird) || Has(r.L, kInsect) || Has(r.L, kFish)))
    Say(io, {"Probably ", r.F1, r.F2, r.F, "not ", r.L}, voices::kNo);
  if (x && !TagIs(f3, 'X') && ArticleOrPronoun(r.F1) && TagIs(r.F2, 'N') && !Has(r.F2, kAnimal) &&
      AnyTagOf(r.L))
    Say(io, {"I don't remember well.\n"}, voices::kDontKnow);
  if (TagIs(r.F, 'Y') && TagIs(r.F2, 'X') && TagIn(r.F1, "RN") && !TagIs(f3, 'P') && AnyTagOf(r.L))
    Say(io, {"Perhaps, ", r.F1, r.F, r.F2, r.L}, voices::kPerhaps);
  // Both lines print together: a hedge, then a promise to check again.
  if (TagIs(r.F, 'Y') && TagIs(f3, 'X') && ArticleOrPronoun(r.F1) && TagIs(r.F2, 'N') && AnyTagOf(r.L)) {
    Say(io, {"Perhaps, ", r.F1, r.F2, r.F, f3, r.L}, voices::kPerhaps);
    Say(io, {"I will check again if ", r.F1, r.F2, r.F, f3, r.L});
  }
  // For do/did/does questions, an N-tagged L with a V-tagged L1 gets the "died" line or the
  // "ended" line, chosen by L1's class.
  if (DidDoDoes(r.F)) {
    if (TagIs(r.L, 'N') && TagIs(r.L1, 'V')) {
      if (Has(r.L1, kKilling) && Has(r.L1, kVariantA))
        Say(io, {"I don't know whether ", r.L, "has died.\n"}, voices::kDontKnow);
      if (Has(r.L1, kEnd)) Say(io, {"I don't know whether ", r.L, "has ended.\n"}, voices::kDontKnow);
    }
    // plain_verb and plain_next keep bad, killing and ending meanings, and an L1 tagged D, T, S, O
    // or M, away from the yes replies.
    bool plain_verb = TagIs(r.L, 'V') && !Has(r.L, kBad) && !Has(r.L, kKilling);
    bool plain_next = !Has(r.L1, kEnd) && !Has(r.L1, kBad) && !Has(r.L1, kKilling) && !TagIn(r.L1, "DTSOM");
    if (TextIs(r.F1, "you") && plain_verb && plain_next) Say(io, {"Yes, I ", r.F, r.L}, voices::kYes);
    if (TextIs(r.F1, "i") && plain_verb && plain_next) Say(io, {"Yes, you ", r.F, r.L}, voices::kYes);
    // Subjects other than "i" and "you" get the think line unless L1 is in kEnd or kKilling or is
    // tagged D.
    if (!TextIn(r.F1, {"i", "you"}) && !Has(r.L1, kEnd) && !Has(r.L1, kKilling) && !TagIs(r.L1, 'D'))
      Say(io, {"I don't know. I will think about it.\n"}, voices::kDontKnow);
  }
  // For an x-tagged F, the six tests can add several lines. A subject at F1 or f3 gets kThink, and
  // a subject at F2 gets kAsk, except that F2 tagged T followed by a subject at f3 gets kThink.
  if (TagIs(r.F, 'x')) {
    constexpr const char* kThink = "I don't know. I will think about it.\n";
    constexpr const char* kAsk = "I don't know. I will ask around.\n";
    bool verb = TagIn(r.L, "Vu") || Tense1(r.L);
    bool das = TagIn(r.L, "DAS");
    if (TagIn(r.F1, "RN") && verb) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(r.F1, "RN") && TagIs(r.F2, 'X') && das) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(r.F2, "RN") && TagIs(f3, 'X') && das) Say(io, {kAsk}, voices::kDontKnow);
    if (TagIs(f3, 'N') && TagIs(f4, 'X') && das) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(r.F2, "RN") && verb) Say(io, {kAsk}, voices::kDontKnow);
    if (TagIs(r.F2, 'T') && TagIn(f3, "RN") && verb) Say(io, {kThink}, voices::kDontKnow);
  }
  // For an F tagged X or x, the hedge moves the subject in front and keeps the X word after it,
  // giving statement order.
  if (TagIn(r.F, "Xx")) {
    if (TagIn(r.F1, "RN") && TagIs(r.F2, 'X') && VerbOrTense1(r.L))
      Say(io, {"Perhaps, ", r.F1, r.F, r.F2, r.L}, voices::kPerhaps);
    if (TagIn(r.F1, "TS") && TagIn(r.F2, "RN") && TagIs(f3, 'X') && VerbOrTense1(r.L))
      Say(io, {"Perhaps, ", r.F1, r.F2, r.F, f3, r.L}, voices::kPerhaps);
  }
  return AfterMatch(m);
}

// Code 137: is this person Y.
ActionResult IsThisPerson(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && !HasFlag(r.F, flags::kDoNotAnswer)) {
    // IsPerson at F1 or F2 with a G-tagged L gives a promise to check. Plural(L) chooses between
    // "these people are" and "this person is".
    if ((IsPerson(r.F1) || IsPerson(r.F2)) && TagIs(r.L, 'G')) {
      if (Plural(r.L)) {
        Say(m.io, {"I will check again if these people are ", r.L});
      } else {
        Say(m.io, {"I will check again if this person is ", r.L});
      }
    }
    if (TagIn(r.F1, "TS") && TagIs(r.F2, 'N') && VerbOrTense1(r.L))
      Say(m.io, {"Perhaps ", r.F1, r.F2, r.F, r.L});
  }
  return AfterMatch(m);
}

// Code 138: don't know, and not to.
ActionResult NotTo(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // These two don't-know tests look for an N at F2 when f3 is not P, or an N at f3. They are
  // independent, so either or both can fire.
  if (TagIs(r.F2, 'N') && !TagIs(f3, 'P')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  if (TagIs(f3, 'N')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  // A V P V pattern gives "I F1 not to f3". A last word "me" is turned into "you".
  if (TagIs(r.F1, 'V') && TagIs(r.F2, 'P') && TagIs(f3, 'V')) {
    if (TextIs(r.L, "me")) {
      Say(io, {"I ", r.F1, "not to ", f3, "you.\n"});
    } else {
      Say(io, {"I ", r.F1, "not to ", f3, r.L});
    }
  }
  // With a B or b word at F2, an F of "you" gets a first-person echo, and any other F gets "Yes,
  // only ...".
  if (TagIs(r.F1, 'V') && TagIn(r.F2, "Bb") && TagIs(f3, 'V')) {
    if (TextIs(r.F, "you")) {
      Say(io, {"I ", r.F1, r.F2, f3});
    } else {
      Say(io, {"Yes, only ", r.F2, f3}, voices::kYesLong);
    }
  }
  return AfterMatch(m);
}

// Code 139: where is X.
ActionResult WhereIsIn(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // F must be tagged N and is printed last, after L. Plural(L) chooses between "are" and "is".
  if (IsQuestion(m) && TagIs(r.F, 'N'))
    Say(m.io, {"The ", r.L, Plural(r.L) ? "are in the " : "is in the ", r.F});
  return AfterMatch(m);
}

// Code 140: who invented X.
ActionResult WhoInvented(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  constexpr const char* kBomb =
      "Otto Hahn, Lise Meitner and Fritz Strassmann, who discovered nuclear fission in 1938.\n";
  if (TextIn(r.F, {"who", "who's"})) {
    // inventing is true when F1 is in kMaking, or in both kSeeing and kVariantA.
    bool inventing = Has(r.F1, kMaking) || (Has(r.F1, kSeeing) && Has(r.F1, kVariantA));
    bool weapon = Has(r.L, kWeapon);
    bool vehicle = Has(r.L, kVehicle);
    // famous marks the three topics that have fixed inventor answers, so that the generic
    // don't-know lines below skip them.
    bool famous = EndsIn(r.L, {"elevision", "lectricity"}) || TextIs(r.L, "radio");
    if (inventing) {
      if (TextEndsWith(r.L, "elevision")) PrintPiece(io, "John Logie Baird.\n");
      if (TextEndsWith(r.L, "lectricity")) PrintPiece(io, "Michael Faraday.\n");
      if (TextIs(r.L, "radio")) PrintPiece(io, "Guglielmo Marconi.\n");
      if (TextEndsWith(r.L, "enicillin")) PrintPiece(io, "Alexander Fleming.\n");
      // The fission answer needs a weapon-class L in kVariantA whose text ends in "bomb". It is
      // also printed for "discovered" or "invented" with a weapon in kElement.
      if (weapon && Has(r.L, kVariantA) && TextEndsWith(r.L, "bomb")) PrintPiece(io, kBomb);
      // kBird splits vehicles between the two fixed vehicle answers.
      if (vehicle && !Has(r.L, kBird)) PrintPiece(io, "Karl Benz.\n");
      if (vehicle && Has(r.L, kBird)) PrintPiece(io, "The Wright brothers.\n");
    }
    if (TextIn(r.F1, {"discovered", "invented"}) && weapon && Has(r.L, kElement)) PrintPiece(io, kBomb);
    // With "discovered", every L gets this don't-know line. With "invented", only an L that is not
    // famous, a weapon or a vehicle gets it. F1 must also be in kSeeing or kMaking.
    if ((Has(r.F1, kSeeing) || Has(r.F1, kMaking)) &&
        (TextIs(r.F1, "discovered") || (TextIs(r.F1, "invented") && !weapon && !vehicle && !famous)))
      Say(io, {"I don't know who discovered ", r.L}, voices::kDontKnow);
    // Any other F1 verb is echoed in the don't-know reply, unless L is famous, a weapon or a
    // vehicle.
    if (!TextIn(r.F1, {"discovered", "invented"}) && !famous && !weapon && !vehicle)
      Say(io, {"I don't know who ", r.F1, r.L}, voices::kDontKnow);
    if (Has(r.F1, kAcquaintance) && TagIs(r.L, 'P') && !TagIn(r.L1, "TS"))
      Say(io, {"I don't know who ", r.F1, r.L, r.L1}, voices::kDontKnow);
  }
  // These two tests sit outside the who-block: "what is ..." ending in a P word, and "why" with a
  // V F1 and an N-tagged L.
  if (TextIn(r.F, {"what", "what's"}) && TagIs(r.F1, 'X') && TagIs(r.L, 'P'))
    PrintPiece(io, "Nothing special.\n");
  if (TextIs(r.F, "why") && TagIs(r.F1, 'V') && TagIn(r.F2, "SMOTs") && TagIs(r.L, 'N'))
    Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
  return AfterMatch(m);
}

// This table maps codes 125 to 140 to a label and a handler, in code order. PersonaAndFactRows
// returns a view of it.
constexpr std::array<ActionRow, 16> kRows = {{
    {RuleTable::kPhrase, 125, "how many", HowMany},
    {RuleTable::kPhrase, 126, "how much does one", HowMuchDoes},
    {RuleTable::kPhrase, 127, "do you like me", DoYouLikeMe},
    {RuleTable::kPhrase, 128, "whether", Whether},
    {RuleTable::kPhrase, 129, "what exactly", WhatExactly},
    {RuleTable::kPhrase, 130, "name and age", NameAndAge},
    {RuleTable::kPhrase, 131, "languages", Languages},
    {RuleTable::kPhrase, 132, "who won", WhoWon},
    {RuleTable::kPhrase, 133, "who won, second form", WhoWonSecond},
    {RuleTable::kPhrase, 134, "decided later", DecidedLater},
    {RuleTable::kPhrase, 135, "capitals and islands", CapitalsAndIslands},
    {RuleTable::kPhrase, 136, "are you a", AreYouA},
    {RuleTable::kPhrase, 137, "is this person", IsThisPerson},
    {RuleTable::kPhrase, 138, "not to", NotTo},
    {RuleTable::kPhrase, 139, "where is it in", WhereIsIn},
    {RuleTable::kPhrase, 140, "who invented", WhoInvented},
}};

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const ActionRow> PersonaAndFactRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
