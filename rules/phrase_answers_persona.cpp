// Phrase answers about amounts, the persona's name and age, languages,
// contests, capitals and islands, inventors, and the don't-know answers that
// repeat a question in statement order.
#include <array>

#include "rules/answer_shorthands.h"
#include "rules/phrase_answers.h"
#include "rules/topic_offer.h"

namespace qx::rules::phrase_answers {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// True when w's text is one of "did", "do" or "does"; several actions accept these words as an
// alternative to the tag tests on the first word.
bool DidDoDoes(const in_word* w) { return TextIn(w, {"did", "do", "does"}); }

// Code 125: how many, how much.
ActionResult HowMany(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Only questions that start with "how" and whose third word carries tag N or A get a reply. The
  // second word then chooses between the counting and the measuring answer, and any other second
  // word prints nothing.
  if (IsQuestion(m) && TextIs(f, "how") && TagIn(Next(f, 2), "NA")) {
    if (TextIs(Next(f, 1), "many"))
      Say(m.io, {"I do not know. I have not counted them.\n"}, voices::kDontKnow);
    if (TextIs(Next(f, 1), "much"))
      Say(m.io, {"I do not know. I have not measured it.\n"}, voices::kDontKnow);
  }
  // Each action here writes its replies to m.io and then returns whatever AfterMatch gives for the
  // match, whether or not anything was said.
  return AfterMatch(m);
}

// Code 126: how much does one ...
ActionResult HowMuchDoes(RuleMatch& m) {
  // Anything that is not a question prints nothing and goes straight to AfterMatch.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // l1 is Next(l, 1). Its tag, together with the tag and text of l, chooses which "how much" echo
  // below is printed.
  const in_word* l1 = Next(l, 1);
  if (TextIs(f, "how") && TextIs(f1, "much")) {
    // A "you" tagged R and followed by a V word is turned back in the first person: "I", then l1,
    // then "not", then f1.
    if (TextIs(l, "you") && TagIs(l, 'R') && TagIs(l1, 'V')) Say(io, {"I ", l1, "not ", f1});
    if (TagIs(l, 'R') && !TextIs(l, "you") && TagIs(l1, 'V'))
      Say(io, {"I do not know exactly ", f, f1, f2, l, l1}, voices::kDontKnow);
    // When l1 is neither N nor V, it is left out of the echo.
    if (!TagIn(l1, "NV")) Say(io, {"I do not know exactly ", f, f1, f2, l}, voices::kDontKnow);
    if (!TagIs(l, 'R') && TagIs(l1, 'V'))
      Say(io, {"I do not know exactly ", f, f1, f2, l, l1}, voices::kDontKnow);
    // When a noun follows l, "the " is placed before l so that the echo reads as a noun phrase.
    if (TagIs(l1, 'N')) Say(io, {"I do not know exactly ", f, f1, f2, "the ", l, l1}, voices::kDontKnow);
  }
  // A "what" question that joins two colour words through a making word gets the fixed mixture
  // reply.
  if (TextIs(f, "what") && Has(f1, kColour) && Has(f2, kMaking) && Has(l, kColour))
    PrintPiece(io, "Mixture of different colours.\n");
  if (TextIs(f, "why") && TagIs(f2, 'U') && TagIs(l, 'V')) Say(io, {"I don't know ", f}, voices::kDontKnow);
  // This test does not depend on f being "how", "what" or "why", so it can add a second reply
  // after one of the replies above.
  if (TagIn(f1, "NR") && TagIs(f3, 'P') && TagIs(l, 'N'))
    Say(io, {"I don't know ", f, f1, f2, f3, l}, voices::kDontKnow);
  return AfterMatch(m);
}

// Step 2 of code 127 for a subject and a last word of the listed tags.
void DoYouLikeSubject(AnswerIo& io, const in_word* f, const in_word* l) {
  const in_word* s = Next(f, 1);
  const in_word* v = Next(f, 2);
  const in_word* o = Next(f, 3);
  bool you = TextIs(s, "you");
  bool i = TextIs(s, "i");
  // o_most holds when o carries M, O, S or T. It decides between replies that repeat o and replies
  // that leave it out.
  bool o_most = TagIn(o, "MOST");
  bool l_noun = TagIs(l, 'N');
  // v_bad combines the two verb classes that turn a reply negative or into the nationality reply.
  bool v_bad = Has(v, kBad) || Has(v, kKilling);
  if (i && TextIs(l, "you")) Say(io, {"You ", f, v, "me by improving me.\n"});
  if (you && TextIs(l, "yourself")) Say(io, {"I ", f, v, "myself.\n"});
  if (you && TextIs(o, "me")) {
    if (o_most) Say(io, {"I ", f, v, "you.\n"});
    if (!o_most && l_noun) {
      if (Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, l});
      } else {
        Say(io, {"I ", f, v, l});
      }
    }
    // This test excludes P as well as M, O, S and T, so a P-tagged o with a non-noun l prints
    // nothing in this block.
    if (!TagIn(o, "MOPST") && !l_noun) Say(io, {"I ", f, v, l});
  }
  // Here o is not "me" and l is not "yourself". The four sub-blocks split on whether l is a noun
  // and whether o has a MOST tag.
  if (you && !TextIs(l, "yourself") && !TextIs(o, "me")) {
    if (l_noun && o_most) {
      // A bad or killing verb aimed at a nation word gets a refusal followed by the fixed
      // nationalities line.
      if (v_bad && Has(l, kNation)) {
        Say(io, {"I ", f, "not ", v, o, l, "I like all nationalities.\n"});
      } else if (!Has(v, kBad) && !Has(l, kNation) && !Has(l, kBad)) {
        Say(io, {"I ", f, v, o, l});
      } else if (!Has(v, kBad) && !Has(l, kNation) && Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, o, l});
      }
    }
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
  // An "i" subject with l tagged M, S, O or D (and l not "you") is echoed back in the second
  // person.
  if (i && !TextIs(l, "you") && TagIn(l, "MSOD")) Say(io, {"You ", f, v, l});
  // This block is a second pass for a "you" subject with a noun l. Nation words and bad or killing
  // verbs are left to the blocks above.
  if (you && l_noun && !Has(l, kNation) && !v_bad) {
    if (o_most) {
      if (Has(l, kBad)) {
        Say(io, {"I ", f, "not ", v, o, l});
      } else {
        Say(io, {"I ", f, v, o, l});
      }
    }
    // This test requires that o carries none of M, P, O, S or T.
    if (!TagIn(o, "MPOST") && !Has(l, kBad)) Say(io, {"I ", f, v});
    if (!o_most && Has(l, kBad)) Say(io, {"I ", f, "not ", v, Piece("%s ", l), "and all negative.\n"});
  }
  // A D-tagged last word gets an undecided reply. For other subjects, the number field of s
  // chooses "have" when it is 1 and "has" when it is 0, and s is checked for null before that
  // field is read.
  if (TagIs(l, 'D')) {
    if (you) PrintPiece(io, "I have not decided.\n");
    if (!you && s != nullptr && s->number == 1) Say(io, {s, "have not decided.\n"});
    if (!you && !i && s != nullptr && s->number == 0) Say(io, {s, "has not decided.\n"});
  }
  // A third-party subject gets the plain echo s, f, v, unless l is tagged R, M, O or D.
  if (!i && !you && !TagIn(l, "RMOD")) Say(io, {s, f, v});
  // An X word at v followed by a P word echoes the whole phrase. "the " is added before l when
  // Next(f, 4) is tagged T.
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
  const in_word* f = m.first_word;
  const in_word* s = Next(f, 1);
  const in_word* v = Next(f, 2);
  const in_word* l = m.last_word;
  // This first block gives a definite answer about subjects in class kApparatus whose last word is
  // D or d. A subject also in kVariantA or kCleverness is told "never"; any other subject is told
  // "eventually".
  if (IsQuestion(m) && TagIn(f, "xU") && TagIn(s, "NR") && TagIs(v, 'V') && TagIn(l, "Dd") &&
      Has(s, kApparatus)) {
    if (Has(s, kVariantA) || Has(s, kCleverness)) {
      Say(io, {"No, ", s, f, "never ", v, l}, voices::kNo);
    } else {
      Say(io, {"Yes, ", s, f, "eventually ", v, l}, voices::kYes);
    }
  }
  // This block does not depend on the first one, and a kDoNotAnswer flag on f skips it. To enter
  // it, f must be tagged U, Y or x, be a form of "do", or Next(l, 1) must be tagged D.
  if (IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) &&
      (TagIn(f, "UYx") || DidDoDoes(f) || TagIs(Next(l, 1), 'D'))) {
    const in_word* o = Next(f, 3);
    // The detailed subject logic runs only when both s and l carry one of the listed tags.
    if (TagIn(s, "NRMOS") && TagIn(l, "NDMOS")) DoYouLikeSubject(io, f, l);
    // An A-tagged s whose first character is an uppercase ASCII letter is treated as a name. l is
    // then echoed bare if it is in kName, and with "the " otherwise.
    if (TagIs(s, 'A') && s->text[0] >= 'A' && s->text[0] <= 'Z') {
      if (Has(l, kName)) {
        Say(io, {s, f, v, l});
      } else {
        Say(io, {s, f, v, "the ", l});
      }
    }
    // l is formatted into the %s slot, so the reply is the text of l followed by the fixed phrase.
    if (TagIs(l, 'N') && Has(l, kEating)) PrintPiece(io, "%s with toasted bread.\n", *l);
    if (TagIs(f, 'Y') && TagIn(s, "Ss") && TagIs(v, 'X')) Say(io, {s, f, v, l});
    if (TagIs(f, 'Y') && TagIn(s, "SRN") && TagIs(v, 'X') && TagIs(l, 'G'))
      Say(io, {"Perhaps, ", s, f, v, l}, voices::kPerhaps);
    if (TagIs(f, 'Y') && TagIn(s, "SRN") && TagIs(v, 'Y') && TagIs(o, 'X') && TagIs(l, 'G'))
      Say(io, {"Perhaps, ", s, f, v, o, l}, voices::kPerhaps);
  }
  // OfferTopics runs on every call, question or not, after any replies above, and is keyed on the
  // last word.
  OfferTopics(io, l, OfferCopy::kPhraseAnswer);
  return AfterMatch(m);
}

// Code 128: whether.
ActionResult Whether(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  if (IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer) && (TagIn(f, "UXYx") || DidDoDoes(f))) {
    const in_word* f1 = Next(f, 1);
    const in_word* f2 = Next(f, 2);
    const in_word* f3 = Next(f, 3);
    if (TagIn(f2, "NA")) {
      Say(m.io, {"I do not know whether ", f1, f2, f, l}, voices::kDontKnow);
    } else if (TagIn(f3, "NA")) {
      Say(m.io, {"I do not know whether ", f1, f2, f3, f, l}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 129: what exactly.
ActionResult WhatExactly(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // Only last words tagged N, R, M, O or A get a reply. R, M and O are echoed without "the "; N
  // and A get "the " before them.
  if (IsQuestion(m) && TagIn(l, "NRMOA")) {
    bool pronoun = TagIn(l, "RMO");
    if (!TagIs(l1, 'N') && pronoun) Say(m.io, {"I do not know exactly ", f, f1, f2, l}, voices::kDontKnow);
    if (!TagIs(l1, 'N') && !pronoun)
      Say(m.io, {"I do not know exactly ", f, f1, f2, "the ", l}, voices::kDontKnow);
    // When Next(l, 1) is tagged N, it is appended after l.
    if (TagIs(l1, 'N') && pronoun) Say(m.io, {"I do not know exactly ", f, f1, f2, l, l1}, voices::kDontKnow);
    if (TagIs(l1, 'N') && !pronoun)
      Say(m.io, {"I do not know exactly ", f, f1, f2, "the ", l, l1}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 130: the persona's name and age.
ActionResult NameAndAge(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // x1 means f1 is tagged X. Most name tests below need it, as in "what is your name".
  bool x1 = TagIs(f1, 'X');
  bool your = TextIs(f2, "your");
  // The persona's first name is given when f3 is not tagged A, or is "first", or ends in
  // "hristian", and NameWord accepts l. The reply is followed by a question asking for the user's
  // name.
  if (x1 && your && (!TagIs(f3, 'A') || TextIs(f3, "first") || TextEndsWith(f3, "hristian")) && NameWord(l)) {
    PrintPiece(io, "My name is Zundo.\n");
    PrintPiece(io, "May I ask you, in return, what is your name?\n");
  }
  // Other adjectives ("second", words ending in "amily", or kConnection words) with l exactly
  // "name" get the fixed surname. The reply echoes f3, l and f1 around it.
  if (x1 && your && TagIs(f3, 'A') &&
      (TextIs(f3, "second") || TextEndsWith(f3, "amily") || Has(f3, kConnection)) && TextIs(l, "name"))
    Say(io, {"My ", f3, Piece("%s ", l), Piece("%s ", f1), "Velmora.\n"});
  if (x1 && TagIs(f3, 'A') && NameWord(l)) {
    // With f2 "my", the reply answers with "Your" and a fixed name. Any owner word other than
    // "your" or "my" is echoed as it stands.
    if (TextIs(f2, "my")) Say(io, {"Your ", Piece("%s ", l), Piece("%s ", f1), "Kodrel.\n"});
    if (!TextIn(f2, {"your", "my"})) Say(io, {f2, Piece("%s ", l), Piece("%s ", f1), "Kodrel.\n"});
  }
  // This test does not need x1: it covers questions ending in "named" or "called" whose second and
  // third words are "am i" or "i am".
  if (TextIn(l, {"named", "called"})) {
    if (TextIs(f1, "am") && TextIs(f2, "i")) PrintPiece(io, "I don't know. Tell me, please.\n");
    if (TextIs(f1, "i") && TextIs(f2, "am")) PrintPiece(io, "I don't know. Tell me, please.\n");
  }
  // "what's" enters here through f alone, while other questions need f1 to be "is". Owner words
  // "your" and "my" are left to the tests above.
  if ((TextIs(f1, "is") || TextIs(f, "what's")) && NameWord(l) && !TextIn(f2, {"your", "my"}))
    PrintPiece(io, "I don't know. I will ask.\n");
  // Person words other than "name" itself get undecided replies. l equal to "name" is left to the
  // name tests above.
  bool person = IsPerson(l) && !TextIs(l, "name");
  if ((x1 || TextIs(f, "what's")) && your && person) {
    // kScience is tested before kWork, so a word in both classes gets the scientist wording.
    if (Has(l, kScience)) {
      Say(io, {"I know many scientists. I have not decided yet ", f, f1, "my ", l});
    } else if (Has(l, kWork)) {
      Say(io, {"I have not decided yet ", f, f1, "my ", l});
    } else {
      Say(io, {"I know many people. I have not decided yet ", f, f1, "my ", l});
    }
  }
  // Without "your", kScience and kWork words share one reply, and any other person word gets a
  // plain echo.
  if ((x1 || TextIn(f, {"what's", "who's"})) && !your && person) {
    if (Has(l, kScience) || Has(l, kWork)) {
      Say(io, {"I don't know if this scientist ", f1, f2, l}, voices::kDontKnow);
    } else {
      Say(io, {"I don't know ", f, f1, f2, l}, voices::kDontKnow);
    }
  }
  // Each of these two questions gets its own fixed age. The first needs "what" plus an X second
  // word ending in "age"; the second needs "how old" plus an X third word and an N or R last word.
  if (TextIs(f, "what") && x1 && TextIs(l, "age")) PrintPiece(io, "Sixty years old.\n");
  if (TextIs(f, "how") && TextIs(f1, "old") && TagIs(f2, 'X') && TagIn(l, "NR"))
    PrintPiece(io, "Seventeen years old.\n");
  return AfterMatch(m);
}

// Code 131: languages.
ActionResult Languages(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // f must be in kSpeech or kLanguage. The world flags of l are checked in the order Spanish,
  // Portuguese, Slavic, and only the first flag that is set prints.
  if (Has(f, kSpeech) || Has(f, kLanguage)) {
    if (HasFlag(l, flags::kSpanishWorld)) {
      PrintPiece(m.io, "Spanish.\n");
    } else if (HasFlag(l, flags::kPortugueseWorld)) {
      PrintPiece(m.io, "Portuguese.\n");
    } else if (HasFlag(l, flags::kSlavicWorld)) {
      PrintPiece(m.io, "Slavic.\n");
    }
  }
  // This test is separate from the one above. A verb or Tense1 f, a P second word and an M or N
  // last word give a guessing reply that ends with l and a question mark.
  if (VerbOrTense1(f) && TagIs(Next(f, 1), 'P') && TagIn(l, "MN"))
    Say(m.io, {"Perhaps, ", f, Next(f, 1), Piece("%s?\n", l)}, voices::kPerhaps);
  return AfterMatch(m);
}

// Accepts the texts "won", "win" or "wins", or any word in kGetting.
bool WinVerb(const in_word* w) { return TextIn(w, {"won", "win", "wins"}) || Has(w, kGetting); }

// Code 132: who won.
ActionResult WhoWon(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // Only questions starting with "who" or "who's" go on; all others go straight to AfterMatch.
  if (!IsQuestion(m) || !TextIn(f, {"who", "who's"})) return AfterMatch(m);
  // The competition flag is read from Next(l, 1), and the win verb may be either the second or the
  // third word.
  if (HasFlag(Next(l, 1), flags::kCompetitionWord) && (WinVerb(Next(f, 1)) || WinVerb(Next(f, 2)))) {
    // A word in both kSport and kScience prints both the player line and the scientist line.
    if (Has(l, kSport) || TextIn(l, {"film", "game", "gaming", "match"}))
      PrintPiece(m.io, "The best player.\n");
    if (Has(l, kScience)) PrintPiece(m.io, "The best scientist.\n");
  }
  // PrintFollowUpLine runs for every "who" question that gets this far, whether or not a winner
  // line was printed.
  PrintFollowUpLine(m.io, *l);
  return AfterMatch(m);
}

// Code 133: who won, second form.
ActionResult WhoWonSecond(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  if (!IsQuestion(m)) return AfterMatch(m);
  // The competition flag may be on any of the three words after f.
  bool contest = HasFlag(Next(f, 1), flags::kCompetitionWord) ||
                 HasFlag(Next(f, 2), flags::kCompetitionWord) || HasFlag(Next(f, 3), flags::kCompetitionWord);
  if (WinVerb(f) && contest) {
    if (Has(l, kSport) || TextIs(l, "match")) PrintPiece(m.io, "Probably the best player.\n");
    if (Has(l, kScience)) PrintPiece(m.io, "Probably the best scientist.\n");
  }
  // This test is separate from the one above: a V first word, a T or S second word and an N third
  // word give a plain yes.
  if (TagIs(f, 'V') && TagIn(Next(f, 1), "TS") && TagIs(Next(f, 2), 'N')) Say(m.io, {"Yes.\n"}, voices::kYes);
  return AfterMatch(m);
}

// Code 134: will X be Y.
ActionResult DecidedLater(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Accepts Q, U or x first words, or a form of "do", followed by an N or R word.
  if (IsQuestion(m) && (TagIn(f, "QUx") || DidDoDoes(f)) && TagIn(Next(f, 1), "NR"))
    PrintPiece(m.io, "That will be decided later.\n");
  return AfterMatch(m);
}

// Code 135: where is a capital, and islands.
ActionResult CapitalsAndIslands(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  // l must equal one capital text exactly. The whole table is scanned, and since all texts differ,
  // at most one entry prints. For example, l "paris" prints "In France.".
  if (Has(f1, kCountry)) {
    static constexpr struct {
      const char* capital;
      const char* answer;
    } kCapitals[] = {{"london", "In Britain.\n"},
                     {"paris", "In France.\n"},
                     {"berlin", "In Germany.\n"},
                     {"moscow", "In Russia.\n"},
                     {"washington", "In the USA.\n"}};
    for (const auto& c : kCapitals) {
      if (TextIs(l, c.capital)) PrintPiece(io, c.answer);
    }
    // A kMountain word ending in "lps" gets the fixed two-country reply.
    if (Has(l, kMountain) && TextEndsWith(l, "lps")) PrintPiece(io, "In Switzerland and Austria.\n");
  }
  // f1 must be in kLake and end in "cean". The island name is looked for in the fourth and fifth
  // words, f3 and f4.
  if (Has(f1, kLake) && TextEndsWith(f1, "cean")) {
    const in_word* f3 = Next(f, 3);
    const in_word* f4 = Next(f, 4);
    if (TextEndsWith(f3, "ermuda") || TextEndsWith(f4, "ermuda") || TextEndsWith(f3, "ermudas")) {
      PrintPiece(io, "In Atlantic Ocean.\n");
    } else if (TextEndsWith(f4, "ermudas") && (EndsIn(l, {"ermuda", "ermudas"}) || Has(l, kIsland))) {
      PrintPiece(io, "In Atlantic Ocean.\n");
    }
    // The text of l is compared to a two-word suffix, so one word's text can contain a space.
    if (Has(l, kIsland) && TextEndsWith(l, "hristmas islands")) PrintPiece(io, "In Indian Ocean.\n");
  }
  // This test is separate from the ocean and country tests and needs a G last word.
  if (TextIs(f, "who") && TextIs(f1, "else") && TagIs(l, 'G'))
    Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// True when w carries tag A, N, E or D.
bool AnyTagOf(const in_word* w) { return TagIn(w, "ANED"); }
// True when w carries tag T, S, M or O.
bool ArticleOrPronoun(const in_word* w) { return TagIn(w, "TSMO"); }

// Code 136: are you a Y.
ActionResult AreYouA(RuleMatch& m) {
  const in_word* f = m.first_word;
  // Questions whose first word is flagged kDoNotAnswer get no reply here.
  if (!IsQuestion(m) || HasFlag(f, flags::kDoNotAnswer)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* f4 = Next(f, 4);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // x means f is tagged X. The first block below also needs f2 not tagged X, f1 tagged R or N, and
  // l tagged A, N, E or D.
  bool x = TagIs(f, 'X');
  if (!TagIs(f2, 'X') && TagIn(f1, "RN") && AnyTagOf(l)) {
    bool you = TextIs(f1, "you");
    bool i = TextIs(f1, "i");
    // When f2 is tagged P, it is kept before l in the denial. Without P, only l is repeated.
    if (x && TagIs(f2, 'P')) {
      if (you) Say(io, {"No, I am not ", f2, l}, voices::kNo);
      if (i) Say(io, {"No, you are not ", f2, l}, voices::kNo);
    }
    if (x && !TagIs(f2, 'P')) {
      if (you) Say(io, {"No, I am not ", l}, voices::kNo);
      if (i) Say(io, {"No, you are not ", l}, voices::kNo);
    }
    // Third-party subjects other than nation or country words and "i", "you" or "your" get a guess
    // in the order f1, f, l.
    if (x && !Has(f1, kNation) && !Has(f1, kCountry) && !TextIn(f1, {"i", "you", "your"}))
      Say(io, {"Perhaps, ", f1, f, l}, voices::kPerhaps);
    // With a non-X f and "you", the reply is "Yes, I" followed by f and l, unless l is tagged D.
    if (!x && you && !TagIs(l, 'D')) Say(io, {"Yes, I ", f, l}, voices::kYes);
    if (!x && !you) Say(io, {"Perhaps, ", f1, f, l}, voices::kPerhaps);
  }
  // These two tests cover a subject at f2 or f3 followed by an X word; they need f not tagged X.
  if (!x && TagIn(f2, "NR") && TagIs(f3, 'X') && TagIs(l, 'N'))
    Say(io, {"Perhaps, ", f2, f, f3, l}, voices::kPerhaps);
  if (!x && TagIn(f3, "NR") && TagIs(f4, 'X') && TagIs(l, 'N'))
    Say(io, {"Perhaps, ", f3, f, f4, l}, voices::kPerhaps);
  // An animal noun set against a bird, insect or fish word gets a probable no. This test does not
  // check x.
  if (!TagIs(f3, 'X') && ArticleOrPronoun(f1) && TagIs(f2, 'N') && Has(f2, kAnimal) && AnyTagOf(l) &&
      (Has(l, kBird) || Has(l, kInsect) || Has(l, kFish)))
    Say(io, {"Probably ", f1, f2, f, "not ", l}, voices::kNo);
  if (x && !TagIs(f3, 'X') && ArticleOrPronoun(f1) && TagIs(f2, 'N') && !Has(f2, kAnimal) && AnyTagOf(l))
    Say(io, {"I don't remember well.\n"}, voices::kDontKnow);
  if (TagIs(f, 'Y') && TagIs(f2, 'X') && TagIn(f1, "RN") && !TagIs(f3, 'P') && AnyTagOf(l))
    Say(io, {"Perhaps, ", f1, f, f2, l}, voices::kPerhaps);
  // Both replies print one after the other for the same match.
  if (TagIs(f, 'Y') && TagIs(f3, 'X') && ArticleOrPronoun(f1) && TagIs(f2, 'N') && AnyTagOf(l)) {
    Say(io, {"Perhaps, ", f1, f2, f, f3, l}, voices::kPerhaps);
    Say(io, {"I will check again if ", f1, f2, f, f3, l});
  }
  // For forms of "do", the death and ending replies come first, and then yes or don't-know replies
  // by subject.
  if (DidDoDoes(f)) {
    if (TagIs(l, 'N') && TagIs(l1, 'V')) {
      if (Has(l1, kKilling) && Has(l1, kVariantA))
        Say(io, {"I don't know whether ", l, "has died.\n"}, voices::kDontKnow);
      if (Has(l1, kEnd)) Say(io, {"I don't know whether ", l, "has ended.\n"}, voices::kDontKnow);
    }
    bool plain_verb = TagIs(l, 'V') && !Has(l, kBad) && !Has(l, kKilling);
    // plain_next excludes an l1 in kEnd, kBad or kKilling, or tagged D, T, S, O or M.
    bool plain_next = !Has(l1, kEnd) && !Has(l1, kBad) && !Has(l1, kKilling) && !TagIn(l1, "DTSOM");
    if (TextIs(f1, "you") && plain_verb && plain_next) Say(io, {"Yes, I ", f, l}, voices::kYes);
    if (TextIs(f1, "i") && plain_verb && plain_next) Say(io, {"Yes, you ", f, l}, voices::kYes);
    // Third parties get the think-about-it reply unless l1 is an end or killing word or tagged D.
    // Other tags on l1 do not stop it.
    if (!TextIn(f1, {"i", "you"}) && !Has(l1, kEnd) && !Has(l1, kKilling) && !TagIs(l1, 'D'))
      Say(io, {"I don't know. I will think about it.\n"}, voices::kDontKnow);
  }
  if (TagIs(f, 'x')) {
    constexpr const char* kThink = "I don't know. I will think about it.\n";
    constexpr const char* kAsk = "I don't know. I will ask around.\n";
    // verb holds for an l tagged V or u, or for Tense1.
    bool verb = TagIn(l, "Vu") || Tense1(l);
    bool das = TagIn(l, "DAS");
    if (TagIn(f1, "RN") && verb) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(f1, "RN") && TagIs(f2, 'X') && das) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(f2, "RN") && TagIs(f3, 'X') && das) Say(io, {kAsk}, voices::kDontKnow);
    if (TagIs(f3, 'N') && TagIs(f4, 'X') && das) Say(io, {kThink}, voices::kDontKnow);
    if (TagIn(f2, "RN") && verb) Say(io, {kAsk}, voices::kDontKnow);
    if (TagIs(f2, 'T') && TagIn(f3, "RN") && verb) Say(io, {kThink}, voices::kDontKnow);
  }
  // An X or x first word followed by a subject and an X word gets a guessing reply in statement
  // order.
  if (TagIn(f, "Xx")) {
    if (TagIn(f1, "RN") && TagIs(f2, 'X') && VerbOrTense1(l))
      Say(io, {"Perhaps, ", f1, f, f2, l}, voices::kPerhaps);
    if (TagIn(f1, "TS") && TagIn(f2, "RN") && TagIs(f3, 'X') && VerbOrTense1(l))
      Say(io, {"Perhaps, ", f1, f2, f, f3, l}, voices::kPerhaps);
  }
  return AfterMatch(m);
}

// Code 137: is this person Y.
ActionResult IsThisPerson(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  if (IsQuestion(m) && !HasFlag(f, flags::kDoNotAnswer)) {
    const in_word* f1 = Next(f, 1);
    const in_word* f2 = Next(f, 2);
    // The person may be the second or the third word. Plural(l) chooses between the "these people
    // are" wording and the "this person is" wording.
    if ((IsPerson(f1) || IsPerson(f2)) && TagIs(l, 'G')) {
      if (Plural(l)) {
        Say(m.io, {"I will check again if these people are ", l});
      } else {
        Say(m.io, {"I will check again if this person is ", l});
      }
    }
    // A T or S word followed by an N word and a verb last word gives a guess that starts with the
    // subject.
    if (TagIn(f1, "TS") && TagIs(f2, 'N') && VerbOrTense1(l)) Say(m.io, {"Perhaps ", f1, f2, f, l});
  }
  return AfterMatch(m);
}

// Code 138: don't know, and not to.
ActionResult NotTo(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  if (TagIs(f2, 'N') && !TagIs(f3, 'P')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  if (TagIs(f3, 'N')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  // In the V, P, V pattern, l "me" is replaced by "you"; any other last word is echoed.
  if (TagIs(f1, 'V') && TagIs(f2, 'P') && TagIs(f3, 'V')) {
    if (TextIs(l, "me")) {
      Say(io, {"I ", f1, "not to ", f3, "you.\n"});
    } else {
      Say(io, {"I ", f1, "not to ", f3, l});
    }
  }
  // A B or b middle word gives a first-person echo when f is "you", and a yes with f2 and f3
  // otherwise.
  if (TagIs(f1, 'V') && TagIn(f2, "Bb") && TagIs(f3, 'V')) {
    if (TextIs(f, "you")) {
      Say(io, {"I ", f1, f2, f3});
    } else {
      Say(io, {"Yes, only ", f2, f3}, voices::kYesLong);
    }
  }
  return AfterMatch(m);
}

// Code 139: where is X.
ActionResult WhereIsIn(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // The last word comes first and f last, as in "The <l> is in the <f>"; Plural(l) chooses between
  // "are" and "is".
  if (IsQuestion(m) && TagIs(f, 'N')) Say(m.io, {"The ", l, Plural(l) ? "are in the " : "is in the ", f});
  return AfterMatch(m);
}

// Code 140: who invented X.
ActionResult WhoInvented(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  constexpr const char* kBomb =
      "Otto Hahn, Lise Meitner and Fritz Strassmann, who discovered nuclear fission in 1938.\n";
  if (TextIn(f, {"who", "who's"})) {
    // inventing holds for an f1 in kMaking, or for an f1 in both kSeeing and kVariantA.
    bool inventing = Has(f1, kMaking) || (Has(f1, kSeeing) && Has(f1, kVariantA));
    bool weapon = Has(l, kWeapon);
    bool vehicle = Has(l, kVehicle);
    // Together with weapon and vehicle, famous keeps the don't-know replies below away from words
    // that have a known answer.
    bool famous = EndsIn(l, {"elevision", "lectricity"}) || TextIs(l, "radio");
    if (inventing) {
      // Each known text is tested on its own, so the checks do not form a chain.
      if (TextEndsWith(l, "elevision")) PrintPiece(io, "John Logie Baird.\n");
      if (TextEndsWith(l, "lectricity")) PrintPiece(io, "Michael Faraday.\n");
      if (TextIs(l, "radio")) PrintPiece(io, "Guglielmo Marconi.\n");
      if (TextEndsWith(l, "enicillin")) PrintPiece(io, "Alexander Fleming.\n");
      if (weapon && Has(l, kVariantA) && TextEndsWith(l, "bomb")) PrintPiece(io, kBomb);
      // Vehicles are split on kBird: a flying vehicle gets the flying answer and any other vehicle
      // gets the car answer.
      if (vehicle && !Has(l, kBird)) PrintPiece(io, "Karl Benz.\n");
      if (vehicle && Has(l, kBird)) PrintPiece(io, "The Wright brothers.\n");
    }
    if (TextIn(f1, {"discovered", "invented"}) && weapon && Has(l, kElement)) PrintPiece(io, kBomb);
    // "discovered" always gets this reply when f1 is in kSeeing or kMaking. "invented" gets it
    // only when l is not a weapon, a vehicle or a famous word.
    if ((Has(f1, kSeeing) || Has(f1, kMaking)) &&
        (TextIs(f1, "discovered") || (TextIs(f1, "invented") && !weapon && !vehicle && !famous)))
      Say(io, {"I don't know who discovered ", l}, voices::kDontKnow);
    // Verbs other than "discovered" and "invented" echo f1 and l when l has no known answer.
    if (!TextIn(f1, {"discovered", "invented"}) && !famous && !weapon && !vehicle)
      Say(io, {"I don't know who ", f1, l}, voices::kDontKnow);
    // A kAcquaintance f1 with a P last word echoes l1 as well, unless l1 is tagged T or S.
    if (Has(f1, kAcquaintance) && TagIs(l, 'P') && !TagIn(l1, "TS"))
      Say(io, {"I don't know who ", f1, l, l1}, voices::kDontKnow);
  }
  // "what" or "what's" with an X second word and a P last word gets the fixed "Nothing special."
  // reply.
  if (TextIn(f, {"what", "what's"}) && TagIs(f1, 'X') && TagIs(l, 'P')) PrintPiece(io, "Nothing special.\n");
  if (TextIs(f, "why") && TagIs(f1, 'V') && TagIn(f2, "SMOTs") && TagIs(l, 'N'))
    Say(io, {"I don't know ", f, f1, f2, l}, voices::kDontKnow);
  return AfterMatch(m);
}

// This table binds codes 125 to 140 to their actions. The array size must match the 16 entries:
// extra entries would not compile, and missing ones would be value-initialized rows.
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

// kRows has static storage, so the returned span stays valid for the whole run.
std::span<const ActionRow> PersonaAndFactRows() { return kRows; }

}  // namespace qx::rules::phrase_answers
