// Actions of the sentence rules: conversational and persona answers.
//
// The small talk of the program, which speaks as the chatbot Zundo: how it
// is, what its watch says, who and where it is, who other people are, and
// the don't-know answers that repeat the question's words. Every answer is
// given only for a question; the scan goes on after the match, except after
// the what-is-someone action, which leaves start_index as it was.
#include <array>
#include <cstring>

#include "rules/answers/answer_shorthands.h"
#include "rules/driver/rule_action.h"

namespace qx::rules {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// The persona's nationality, the maker's country and where it lives.
constexpr const char* kWhoAreYou = "I am Zundo. I am Swiss. I am a member of a chatbot team.\n";
// Each of these three lines is printed plainly, with no voice. WhoIs uses kWhoAreYou,
// WhatIsSomeone uses kWhatAreYou, and WhereYouLive uses kWhereDoYouLive.
constexpr const char* kWhatAreYou = "I am a chatbot, produced by Velmora, Switzerland.\n";
constexpr const char* kWhereDoYouLive = "I am living in Switzerland, in a small town.\n";

// These four find-out lines differ only in the pronoun. They reach the user through AboutPronoun:
// WhoIs and the where block of code 224 print them with the kDontKnow voice, and WhatIsSomeone
// prints them plainly.
constexpr const char* kAboutHim = "I don't really know. I have to find out about him.\n";
constexpr const char* kAboutHer = "I don't really know. I have to find out about her.\n";
constexpr const char* kAboutThem = "I don't really know. I have to find out about them.\n";
constexpr const char* kAboutIt = "I don't really know. I have to find out about it.\n";

// The find-out line for a pronoun he, she, they (and it where asked);
// nullptr for any other word.
const char* AboutPronoun(const in_word* w, bool with_it) {
  // The pronouns are tested in the order he, she, they. Only the where block of code 224 passes
  // with_it as true, so in WhoIs and WhatIsSomeone the word "it" yields nullptr and falls through
  // to their other answers.
  if (TextIs(w, "he")) return kAboutHim;
  if (TextIs(w, "she")) return kAboutHer;
  if (TextIs(w, "they")) return kAboutThem;
  if (with_it && TextIs(w, "it")) return kAboutIt;
  return nullptr;
}

// Code 213: conditions.
ActionResult Conditions(RuleMatch& m) {
  // Only the first word of a question is compared with the six openers. A statement, or any other
  // opener, says nothing, but AfterMatch is still returned, so the scan goes on either way.
  if (IsQuestion(m) && TextIn(m.first_word, {"if", "in case", "in case of", "on condition that",
                                             "on the understanding that", "provided that"}))
    Say(m.io, {"I dont't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 215: how, and what one thinks of someone.
ActionResult HowAndThink(RuleMatch& m) {
  // The log is created before the question test. Only the three nice-person answers are appended
  // to it, without the leading newline and space that their printed form carries.
  AnswerLog log(m.io);
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // f3 is the word three places after the first word F, that is, the fourth word of the sentence.
  const in_word* f3 = Next(r.F, 3);
  // This needs "how" first, a second word tagged 'U' or 'V' or in tense 1, and kEntrance on both
  // the fourth word and the last word.
  if (TextIs(r.F, "how") && (TagIn(r.F1, "UV") || Tense1(r.F1)) && Has(f3, kEntrance) && Has(r.L, kEntrance))
    PrintPiece(io, "With a key.\n");
  // This answer repeats the second word, so "how" followed by an 'I'-tagged word prints "Not <that
  // word>.". It also needs a verb or tense-1 fourth word and a 'P' fifth word.
  if (TextIs(r.F, "how") && TagIs(r.F1, 'I') && VerbOrTense1(f3) && TagIs(Next(r.F, 4), 'P'))
    PrintPiece(io, "Not %s.\n", TextOf(r.F1));
  // The branches are tried in order once the fourth word is a verb or tense 1. The three nice
  // answers need "think" there and a person as the last word. A person that matches none of them
  // gets no answer, and only a non-person gets the don't-know line.
  if (VerbOrTense1(f3)) {
    bool think = TextIs(f3, "think");
    // A male person qualifies only when its number differs from 1. A female is tested only if the
    // male test fails, and plural persons come last.
    if (think && IsPerson(r.L) && Has(r.L, kMale) && r.L->number != 1) {
      PrintPiece(io, "\n He is a nice chap.\n");
      log.Append("He is a nice chap.\n");
    } else if (think && IsPerson(r.L) && Has(r.L, kFemale) && r.L->number != 1) {
      PrintPiece(io, "\n She is a nice person.\n");
      log.Append("She is a nice person.\n");
    } else if (think && IsPerson(r.L) && Plural(r.L)) {
      PrintPiece(io, "\n They are nice people.\n");
      log.Append("They are nice people.\n");
    } else if (!IsPerson(r.L)) {
      Say(io, {"\n I do not know what to say.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Block 2 of code 224: how someone or something is; the first that holds.
void HowIs(AnswerIo& io, const in_word* f, const in_word* l) {
  const in_word* f1 = Next(f, 1);
  bool are = TextIs(f1, "are");
  bool person = IsPerson(l);
  bool beast = Has(l, kAnimal) || Has(l, kBird);
  // The first branch gives two lines: the voiced well answer, then a printed question asked back.
  if (person && are && TextIs(l, "you")) {
    Say(io, {"I am well. Thank you for asking.\n"}, voices::kWell);
    PrintPiece(io, "May I ask, in return, how are you?.\n");
  } else if (person && l->number == 1 && are) {
    Say(io, {"Well. Thank you for asking.\n"}, voices::kWell);
  } else if (!are) {
    Say(io, {"Quite well.\n"}, voices::kWell);
  } else if (person && Has(l, kFemale) && !Has(l, gram::kPluralNoun)) {
    Say(io, {"\n She is well. Thank you for asking.\n"}, voices::kWell);
  } else if (person && Has(l, kMale) && !Has(l, gram::kPluralNoun)) {
    Say(io, {"\n He is well. Thank you for asking.\n"}, voices::kWell);
  } else if (TextIs(Next(f, 2), "your")) {
    Say(io, {"\n Well. Thank you for asking.\n"}, voices::kWell);
  } else if (beast && Plural(l)) {
    Say(io, {"\n They are well. Thank you for asking.\n"}, voices::kWell);
  } else if (beast && !Has(l, gram::kPluralNoun)) {
    Say(io, {"\n It is well. Thank you for asking.\n"}, voices::kWell);
  } else if (Has(l, kFood) || Has(l, kFruit) || Has(l, kEating)) {
    PrintPiece(io, "\n Tasty. Thank you for asking.\n");
  }
}

// Who someone is (block 7 of code 224): six public figures by surname.
const char* KnownFigure(const in_word* w) {
  // The surnames are matched in table order, and the first match wins. Several surnames share the
  // same answer text.
  static constexpr struct {
    const char* surname;
    const char* answer;
  } kFigures[] = {
      {"washington", "Former president.\n"}, {"lincoln", "Former president.\n"},
      {"roosevelt", "Former president.\n"},  {"kissinger", "High official.\n"},
      {"annan", "High official.\n"},         {"macron", "A president.\n"},
  };
  // This is a linear scan of the six rows. When nothing matches, the nullptr result makes WhoIs
  // fall back to its echoed don't-know line.
  for (const auto& fig : kFigures) {
    if (TextIs(w, fig.surname)) return fig.answer;
  }
  return nullptr;
}

// The three blocks below are separate ifs, not an else chain, and they are governed by named,
// person and the 'R' tag. A named word that is neither a person nor 'R' matches none of them and
// prints nothing.
void WhoIs(AnswerIo& io, const in_word* f, const in_word* l) {
  const in_word* f1 = Next(f, 1);
  bool named = Has(l, kName);
  bool person = IsPerson(l);
  bool r = TagIs(l, 'R');
  if (named && person && !r) {
    if (const char* answer = KnownFigure(l)) {
      PrintPiece(io, answer);
    } else {
      Say(io, {"I don't know. I will find out ", f, f1, l}, voices::kDontKnow);
    }
  }
  // Inside this block several lines can print for one word. For example, a person carrying both
  // kSport and kScience prints "A sportsman." and then "A scientist.".
  if (!named && (person || r)) {
    if (TextIs(l, "you")) PrintPiece(io, kWhoAreYou);
    if (TextIs(l, "i")) PrintPiece(io, "You are a clever person.\n");
    if (const char* about = AboutPronoun(l, false)) Say(io, {about}, voices::kDontKnow);
    if (person && Has(l, kMusicalInstrument)) PrintPiece(io, "A musician.\n");
    if (person && Has(l, kSport)) PrintPiece(io, "A sportsman.\n");
    if (person && Has(l, kScience)) PrintPiece(io, "A scientist.\n");
    if (Has(l, kGroup) && Has(l, kMusicalInstrument)) PrintPiece(io, "A musical group.\n");
    // These checks pair a word class with the word's ending rather than its whole text, so any
    // insect or stone word with that ending qualifies.
    if ((Has(l, kInsect) && TextEndsWith(l, "eatles")) || (Has(l, kStone) && TextEndsWith(l, "tones")))
      PrintPiece(io, "A famous musical group.\n");
    // The echoed fallback is skipped for the listed pronouns and for any instrument, sport or
    // science word. "it" is not in the list, so it still gets the fallback here.
    if (!TextIn(l, {"you", "i", "he", "she", "they"}) && !Has(l, kMusicalInstrument) && !Has(l, kSport) &&
        !Has(l, kScience))
      Say(io, {"I don't know ", f, f1, l}, voices::kDontKnow);
  }
  // This is the only voiceless answer in WhoIs. It covers last words that are not named, not
  // persons and not tagged 'R'.
  if (!named && !person && !r) Say(io, {"I must find out about ", l});
}

// Code 224: what, how, who and where.
ActionResult WhatHowWhoWhere(RuleMatch& m) {
  // Every block below is an independent if, so one question can print several answers. For
  // example, "who" with a last word other than "you" prints the line at the "who" check and may
  // then print more through WhoIs.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  // A 'N' last word after "what" splits three ways. A non-time word gets the don't-know line, a
  // time word gets the clock, and "season" falls through both and prints nothing here.
  if (TextIn(r.F, {"what", "what's"}) && TagIs(r.L, 'N')) {
    if (!Has(r.L, kTime)) {
      Say(io, {"I don't know what ", r.L}, voices::kDontKnow);
    } else if (!TextIs(r.L, "season")) {
      PrintPiece(io, "My watch says: \n");
      PrintClock(io);
    }
  }
  if (TextIs(r.F, "how") && TagIs(r.F1, 'X')) HowIs(io, r.F, r.L);
  // The age and distance answers are fixed texts. They need the third word tagged 'X', and a
  // person or a town respectively as the last word.
  if (TextIs(r.F, "how") && TextIs(r.F1, "old") && TagIs(r.F2, 'X') && IsPerson(r.L))
    PrintPiece(io, "\n Fourty five.\n");
  if (TextIs(r.F, "how") && TextIs(r.F1, "far") && TagIs(r.F2, 'X') && Has(r.L, kTown))
    PrintPiece(io, "\n Fifty miles.\n");
  if (TextIs(r.F, "how's") && TagIs(r.L, 'N')) Say(io, {"Well. Thank you for asking.\n"}, voices::kWell);
  if (!TextIs(r.L, "you") && (TextIs(r.F, "who") || (TextIs(r.F, "who's") && TagIs(r.L, 'G'))))
    Say(io, {"I don't know. I will find out ", r.F}, voices::kDontKnow);
  if (TextIs(r.F, "who") || (TextIs(r.F, "who's") && TagIs(r.F1, 'X'))) WhoIs(io, r.F, r.L);
  // Requiring L1 to be a sentence end makes L the final word, and that word must be a name or
  // tagged 'R'.
  if ((TextIn(r.F, {"where", "where're"}) || (TextIs(r.F, "where's") && TagIs(r.F1, 'X'))) &&
      IsSentenceEnd(r.L1) && (Has(r.L, kName) || TagIs(r.L, 'R'))) {
    bool person = IsPerson(r.L);
    if (person && TextIs(r.L, "you")) PrintPiece(io, "I am here. I am reading what you have just written.\n");
    if (person && TextIn(r.L, {"i", "we"})) PrintPiece(io, "You are here, talking with me.\n");
    const char* about = AboutPronoun(r.L, true);
    // Here with_it is true, so "it" gets its find-out line, but only when the word is also classed
    // as a person.
    if (person && about != nullptr) Say(io, {about}, voices::kDontKnow);
    // This exclusion list adds "we" and "it" to the pronouns. Any other last word gets the
    // find-out line, voiced only when it is a person.
    if (!TextIn(r.L, {"you", "i", "we", "he", "it", "she", "they"})) {
      if (person) {
        Say(io, {"I don't really know. I have to find out about ", r.L}, voices::kDontKnow);
      } else {
        Say(io, {"I don't really know. I have to find out about ", r.L});
      }
    }
  }
  bool where = TextIn(r.F, {"where", "where're"});
  // The where's form is accepted only when the last word is tagged 'N', 'M' or 'O' and is not a
  // name, not 'R' and not one of the listed pronouns. Plain where or where're takes any last word.
  bool wheres = TextIs(r.F, "where's") && TagIs(r.F1, 'X') && TagIn(r.L, "NMO") && !Has(r.L, kName) &&
                !TagIs(r.L, 'R') && !TextIn(r.L, {"you", "i", "he", "she", "they"});
  // The whole block is skipped when the last word is "my", or when L1 is key, first or last, or
  // carries medicament or money.
  if ((where || wheres) && !TextIs(r.L, "my") && !TextIn(r.L1, {"key", "first", "last"}) &&
      !Has(r.L1, kMedicament) && !Has(r.L1, kMoney)) {
    if (TextIn(r.L, {"i", "we"})) {
      Say(io, {"I have no idea. I saw you ", "last week.\n"}, voices::kDontKnow);
    } else if (TagIs(r.L, 'N')) {
      Say(io, {"I have no idea. I saw ", Piece("%s ", r.L), "last week.\n"}, voices::kDontKnow);
    } else {
      Say(io, {"I have no idea.\n"}, voices::kDontKnow);
    }
  }
  // This check ignores the first word entirely. Any question whose last word is tagged 'S' gets
  // the find-out line, even after earlier answers.
  if (TagIs(r.L, 'S')) Say(io, {"I don't really know. I have to find out about ", r.L}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 225: birthdays.
ActionResult Birthdays(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TextIs(r.F2, "born") && IsPerson(r.L)) {
    // kDate is tested before kTime, so a first word carrying both classes gets the line without
    // "exactly".
    if (Has(r.F, kDate)) {
      Say(m.io, {"I do not know when ", Piece("%s was born.\n", r.L)}, voices::kDontKnow);
    } else if (Has(r.F, kTime)) {
      Say(m.io, {"I do not know exactly when ", Piece("%s was born.\n", r.L)}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 235: what is someone. Retags the last word a noun when its
// translation has an 'N' or 'n' (statements too), answers a question,
// rebuilds, and leaves start_index where it was.
ActionResult WhatIsSomeone(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // The retag runs before the question test, so statements are changed too. strpbrk finds any 'N'
  // or 'n' anywhere in the translation, and a null last word or null translation skips the retag.
  if (r.L != nullptr && r.L->tran != nullptr && std::strpbrk(r.L->tran, "Nn") != nullptr) r.L->tag = 'N';
  if (IsQuestion(m)) {
    AnswerIo& io = m.io;
    // noun is read after the retag, so a word just retagged to 'N' counts here.
    bool noun = TagIn(r.L, "RN");
    // When L1 is tagged 'G' or 'g', the whole chain is replaced by "Nothing special." further
    // down.
    if (noun && !TagIn(r.L1, "Gg")) {
      if (TextIs(r.L, "you")) {
        PrintPiece(io, kWhatAreYou);
      } else if (TextIs(r.L, "i")) {
        PrintPiece(io, "You are the person who asks me.\n");
      } else if (const char* about = AboutPronoun(r.L, false)) {
        PrintPiece(io, about);
      } else {
        Say(io, {"I will ask around ", r.F, r.F1, r.L});
      }
    }
    if (noun && TagIn(r.L1, "Gg")) PrintPiece(io, "Nothing special.\n");
    if (TagIs(r.F1, 'X') && (TagIs(r.L, 'S') || TextIs(r.L, "that"))) PrintPiece(io, "Nothing special.\n");
  }
  // The parser rebuilds its words after any retag, so rules that run later see the new tag.
  m.parser.RebuildWords();
  return ActionResult::kContinue;
}

// Code 237: where do you live, and your telephone.
ActionResult WhereYouLive(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // The guard needs all of its conditions at once. The second word must be tagged 'X' or 'Y', and
  // the third word must not be "my" and must be tagged 'N', 'M', 'O', 'R' or 'A'. The fourth word
  // must not be first or last. The last word must be a noun other than key, name or any word
  // ending in "name", with no medicament or money, and must not be followed by an 'N'-tagged word.
  if (TagIn(r.F1, "XY") && !TextIs(r.F2, "my") && TagIn(r.F2, "NMORA") && !TextIn(f3, {"first", "last"}) &&
      TagIs(r.L, 'N') && !TextIn(r.L, {"key", "name"}) && !TextEndsWith(r.L, "name") &&
      !Has(r.L, kMedicament) && !Has(r.L, kMoney) && !TagIs(r.L1, 'N')) {
    // An "i" or "we" as the third word is answered with "you are". Other third words are echoed
    // back, and the fourth word is included only when it is tagged 'P'.
    if (TextIn(r.F2, {"i", "we"})) {
      Say(io, {"I do not know exactly ", r.F, "you are ", f3, r.L}, voices::kDontKnow);
    } else if (!TextIs(r.F2, "your")) {
      if (TagIs(f3, 'P')) {
        Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, f3, r.L}, voices::kDontKnow);
      } else {
        Say(io, {"I do not know exactly ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
      }
    } else if (Has(r.L, kRegion) || Has(r.L, kTown) || Has(r.L, kCountry)) {
      PrintPiece(io, kWhereDoYouLive);
    } else if (TextIn(r.L, {"telephone", "address", "phone", "e-mail"})) {
      Say(io, {"I don't tell my ", Piece("%s ", r.L), "because they send me SPAM.\n"});
    } else {
      Say(io, {"I do not know exactly ", r.F, r.F1, "my ", r.L}, voices::kDontKnow);
    }
  }
  // This check is independent of the block above. Any who's, where's or how's question also prints
  // this line unless its last word is "name".
  if (!TextIs(r.L, "name") && TextIn(r.F, {"who's", "where's", "how's"}))
    Say(io, {"I do not know exactly.\n"}, voices::kDontKnow);
  if (TagIs(r.F2, 'D') && TagIs(r.L, 'D')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 238: living and morality.
ActionResult LivingAndMorality(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  if (IsQuestion(m) && TextIn(r.F, {"what", "why"})) {
    // The two checks are separate, so a question that meets both prints both answers.
    if (TextIs(r.F1, "living") && Has(r.L, kBad) && TextEndsWith(r.L, "orality"))
      Say(m.io, {"I do not know.\n"}, voices::kDontKnow);
    if (Has(r.F1, kColour) && Has(r.L, kAnimal)) PrintPiece(m.io, "Animals have natural colour.\n");
  }
  return AfterMatch(m);
}

// Code 242: wh-questions in general.
ActionResult WhQuestions(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const kit::Roles r = RolesOf(m);
  const in_word* f3 = Next(r.F, 3);
  // These two ifs can both fire. A last word tagged 'V' that is followed by another 'V'-tagged
  // word prints two echoes, one of them longer.
  if (TextIn(r.F, {"who", "who's"}) && TagIn(r.F1, "XV") && TagIn(r.F2, "NMOS")) {
    if (TagIn(r.L, "NPD") || TagIs(r.L1, 'V'))
      Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L, r.L1}, voices::kDontKnow);
    if (TagIs(r.L, 'V')) Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
  }
  if (TextIn(r.F, {"what", "where", "when"})) {
    if (TagIn(r.F1, "XV") && !TextIs(r.F2, "your") && TagIn(r.F2, "NMOAS") && TagIn(r.L, "NPD") &&
        TagIs(r.L1, 'V'))
      Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L, r.L1}, voices::kDontKnow);
    // The two "cannot know everything" answers are reached by different second-word tags: 'U' or
    // 'x' here, and 'Y' in the next check, which accepts a verb or tense-1 last word instead of
    // 'V' or 'Z'.
    if (TagIn(r.F1, "Ux") && (TagIn(r.F2, "RNA") || TagIs(f3, 'N')) && TagIn(r.L, "VZ"))
      Say(io, {"I don't know.\n", "A person cannot know everything.\n"}, voices::kDontKnow);
    if (TagIs(r.F1, 'Y') && (TagIn(r.F2, "RN") || TagIs(f3, 'N')) && VerbOrTense1(r.L))
      Say(io, {"I don't know.\n", "A person cannot know everything.\n"}, voices::kDontKnow);
    if (TagIs(r.F1, 'Y') && TagIn(r.F2, "RN") && TagIs(f3, 'X') && TagIn(r.L, "Dd") && TagIs(r.L1, 'P'))
      Say(io, {"Just thinking ", r.F}, voices::kDontKnow);
  }
  if (TextIs(r.F, "why")) {
    // A "why" question can collect several answers. For example, a last word tagged 'D' or 'd'
    // prints the look answer, and the 'Xx' check may add its don't-know line.
    if (TagIn(r.L, "Dd")) PrintPiece(io, "Just to have a look.\n");
    if (TagIn(r.F1, "Xx") && (TagIn(r.L, "VEG") || Tense1(r.L)))
      Say(io, {"I don't know ", r.F}, voices::kDontKnow);
    if (TagIn(r.L, "NS")) Say(io, {"I don't know ", r.F}, voices::kDontKnow);
  }
  if (TextIs(r.F, "where")) {
    if (TextIs(r.L, "from")) PrintPiece(io, "From a well known place.\n");
    // This mirrors the guard used for code 237: "my", first or last, key, medicament and money all
    // keep the echoed answer from printing.
    if (TagIs(r.F1, 'X') && TagIn(r.F2, "NMOS") && TagIs(r.L, 'N') && !TextIs(r.F2, "my") &&
        !TextIn(f3, {"first", "last"}) && !TextIs(r.L, "key") && !Has(r.L, kMedicament) && !Has(r.L, kMoney))
      Say(io, {"I don't know ", r.F, r.F1, r.F2, r.L}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 243: what one does.
ActionResult WhatOneDoes(RuleMatch& m) {
  const kit::Roles r = RolesOf(m);
  // f4 is the fifth word. It must be tagged 'N', 'R' or 'I', and when it is "you" the echo swaps
  // it for "I".
  const in_word* f4 = Next(r.F, 4);
  if (IsQuestion(m) && TagIn(f4, "NRI")) {
    if (TextIs(f4, "you")) {
      Say(m.io, {"I do not know precisely ", r.F, "I ", r.L}, voices::kDontKnow);
    } else {
      Say(m.io, {"I do not know ", r.F, r.F1, f4, r.L}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Each row ties a rule code in the word table to its action, with a short description. The codes
// must match those used by the word rules so that each action is found.
constexpr std::array<ActionRow, 9> kRows = {{
    {RuleTable::kWord, 213, "conditions", Conditions},
    {RuleTable::kWord, 215, "how, and what one thinks of someone", HowAndThink},
    {RuleTable::kWord, 224, "what, how, who and where", WhatHowWhoWhere},
    {RuleTable::kWord, 225, "birthdays", Birthdays},
    {RuleTable::kWord, 235, "what is someone", WhatIsSomeone},
    {RuleTable::kWord, 237, "where do you live", WhereYouLive},
    {RuleTable::kWord, 238, "living and morality", LivingAndMorality},
    {RuleTable::kWord, 242, "wh-questions", WhQuestions},
    {RuleTable::kWord, 243, "what one does", WhatOneDoes},
}};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
std::span<const ActionRow> PersonaActions() { return kRows; }

}  // namespace qx::rules
