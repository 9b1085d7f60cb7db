// Actions of the sentence rules: conversational and persona answers.
//
// The small talk of the program, which speaks as the chatbot Zundo: how it
// is, what its watch says, who and where it is, who other people are, and
// the don't-know answers that repeat the question's words. Every answer is
// given only for a question; the scan goes on after the match, except after
// the what-is-someone action, which leaves start_index as it was.
#include <array>
#include <cstring>

#include "rules/answer_shorthands.h"
#include "rules/rule_action.h"

namespace qx::rules {

namespace {

using namespace qx::rules::answers;
using namespace qx::rules::classes;

// The persona's nationality, the maker's country and where it lives.
constexpr const char* kWhoAreYou = "I am Zundo. I am Swiss. I am a member of a chatbot team.\n";
// Printed by WhatIsSomeone when the last word is "you".
constexpr const char* kWhatAreYou = "I am a chatbot, produced by Velmora, Switzerland.\n";
// Printed by WhereYouLive when the question asks about "your" region, town or country.
constexpr const char* kWhereDoYouLive = "I am living in Switzerland, in a small town.\n";

// These four lines are shared through AboutPronoun by the who, where and what-is answers.
constexpr const char* kAboutHim = "I don't really know. I have to find out about him.\n";
constexpr const char* kAboutHer = "I don't really know. I have to find out about her.\n";
constexpr const char* kAboutThem = "I don't really know. I have to find out about them.\n";
constexpr const char* kAboutIt = "I don't really know. I have to find out about it.\n";

// The find-out line for a pronoun he, she, they (and it where asked);
// nullptr for any other word.
const char* AboutPronoun(const in_word* w, bool with_it) {
  // Callers decide whether "it" counts. WhoIs and WhatIsSomeone pass false, so "who is it" gets
  // nothing from here, while the where-branch of WhatHowWhoWhere passes true and answers with
  // kAboutIt.
  if (TextIs(w, "he")) return kAboutHim;
  if (TextIs(w, "she")) return kAboutHer;
  if (TextIs(w, "they")) return kAboutThem;
  if (with_it && TextIs(w, "it")) return kAboutIt;
  return nullptr;
}

// Code 213: conditions.
ActionResult Conditions(RuleMatch& m) {
  // Only a question whose first word is one of these texts is answered. Either way the scan
  // continues after the match.
  if (IsQuestion(m) && TextIn(m.first_word, {"if", "in case", "in case of", "on condition that",
                                             "on the understanding that", "provided that"}))
    Say(m.io, {"I dont't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 215: how, and what one thinks of someone.
ActionResult HowAndThink(RuleMatch& m) {
  // Only the three "think" answers are appended to the log; answers given through Say are not.
  AnswerLog log;
  // A statement returns before anything is printed.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // The key answer needs both F3 and L to carry the entrance class, plus F1 tagged U or V or
  // having tense 1.
  if (TextIs(f, "how") && (TagIn(f1, "UV") || Tense1(f1)) && Has(f3, kEntrance) && Has(l, kEntrance))
    PrintPiece(io, "With a key.\n");
  // The answer echoes F1's text, so it is printed only when F1 is tagged 'I'.
  if (TextIs(f, "how") && TagIs(f1, 'I') && VerbOrTense1(f3) && TagIs(Next(f, 4), 'P'))
    PrintPiece(io, "Not %s.\n", TextOf(f1));
  // The chain checks male before female, and female before plural. The final branch needs no
  // "think": a non-person L gets the don't-know answer whenever F3 is a verb, while a person L
  // with some other verb gets nothing.
  if (VerbOrTense1(f3)) {
    bool think = TextIs(f3, "think");
    if (think && IsPerson(l) && Has(l, kMale) && l->number != 1) {
      PrintPiece(io, "\n He is a nice chap.\n");
      log.Append("He is a nice chap.\n");
    } else if (think && IsPerson(l) && Has(l, kFemale) && l->number != 1) {
      PrintPiece(io, "\n She is a nice person.\n");
      log.Append("She is a nice person.\n");
    } else if (think && IsPerson(l) && Plural(l)) {
      PrintPiece(io, "\n They are nice people.\n");
      log.Append("They are nice people.\n");
    } else if (!IsPerson(l)) {
      Say(io, {"\n I do not know what to say.\n"}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Block 2 of code 224: how someone or something is; the first that holds.
void HowIs(AnswerIo& io, const in_word* f, const in_word* l) {
  // Only the first branch that holds answers. Every branch after the third is reached only when F1
  // is "are". For example, "how is she" takes the "Quite well" branch and never reaches "She is
  // well".
  const in_word* f1 = Next(f, 1);
  bool are = TextIs(f1, "are");
  bool person = IsPerson(l);
  bool beast = Has(l, kAnimal) || Has(l, kBird);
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
  // The first surname equal to the word's text wins. A name not in the table makes WhoIs fall back
  // to its find-out answer.
  static constexpr struct {
    const char* surname;
    const char* answer;
  } kFigures[] = {
      {"washington", "Former president.\n"}, {"lincoln", "Former president.\n"},
      {"roosevelt", "Former president.\n"},  {"kissinger", "High official.\n"},
      {"annan", "High official.\n"},         {"macron", "A president.\n"},
  };
  for (const auto& fig : kFigures) {
    if (TextIs(w, fig.surname)) return fig.answer;
  }
  return nullptr;
}

// The three top-level tests are separate ifs. The first and second cannot both hold because of the
// named flag; the third needs the word to be neither named, a person, nor tagged R.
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
  // These tests are independent, so several can print together. For example, a person L with the
  // sport class prints "A sportsman." and skips the final don't-know, which excludes that class.
  if (!named && (person || r)) {
    if (TextIs(l, "you")) PrintPiece(io, kWhoAreYou);
    if (TextIs(l, "i")) PrintPiece(io, "You are a clever person.\n");
    if (const char* about = AboutPronoun(l, false)) Say(io, {about}, voices::kDontKnow);
    if (person && Has(l, kMusicalInstrument)) PrintPiece(io, "A musician.\n");
    if (person && Has(l, kSport)) PrintPiece(io, "A sportsman.\n");
    if (person && Has(l, kScience)) PrintPiece(io, "A scientist.\n");
    if (Has(l, kGroup) && Has(l, kMusicalInstrument)) PrintPiece(io, "A musical group.\n");
    // Both are suffix tests on the text, each joined to a class test.
    if ((Has(l, kInsect) && TextEndsWith(l, "eatles")) || (Has(l, kStone) && TextEndsWith(l, "tones")))
      PrintPiece(io, "A famous musical group.\n");
    if (!TextIn(l, {"you", "i", "he", "she", "they"}) && !Has(l, kMusicalInstrument) && !Has(l, kSport) &&
        !Has(l, kScience))
      Say(io, {"I don't know ", f, f1, l}, voices::kDontKnow);
  }
  if (!named && !person && !r) Say(io, {"I must find out about ", l});
}

// Code 224: what, how, who and where.
ActionResult WhatHowWhoWhere(RuleMatch& m) {
  // A statement returns before anything is printed.
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // A non-time noun gets the don't-know answer, and a time noun gets the watch and clock. "season"
  // has the time class but gets neither.
  if (TextIn(f, {"what", "what's"}) && TagIs(l, 'N')) {
    if (!Has(l, kTime)) {
      Say(io, {"I don't know what ", l}, voices::kDontKnow);
    } else if (!TextIs(l, "season")) {
      PrintPiece(io, "My watch says: \n");
      PrintClock(io);
    }
  }
  // HowIs answers at most once, through its first matching branch.
  if (TextIs(f, "how") && TagIs(f1, 'X')) HowIs(io, f, l);
  if (TextIs(f, "how") && TextIs(f1, "old") && TagIs(f2, 'X') && IsPerson(l))
    PrintPiece(io, "\n Fourty five.\n");
  if (TextIs(f, "how") && TextIs(f1, "far") && TagIs(f2, 'X') && Has(l, kTown))
    PrintPiece(io, "\n Fifty miles.\n");
  if (TextIs(f, "how's") && TagIs(l, 'N')) Say(io, {"Well. Thank you for asking.\n"}, voices::kWell);
  // This line does not stop the next test. A "who" question can get this find-out line and then
  // WhoIs's answers as well.
  if (!TextIs(l, "you") && (TextIs(f, "who") || (TextIs(f, "who's") && TagIs(l, 'G'))))
    Say(io, {"I don't know. I will find out ", f}, voices::kDontKnow);
  if (TextIs(f, "who") || (TextIs(f, "who's") && TagIs(f1, 'X'))) WhoIs(io, f, l);
  // Requires the sentence to end right after L, and L to be a name or tagged 'R'.
  if ((TextIn(f, {"where", "where're"}) || (TextIs(f, "where's") && TagIs(f1, 'X'))) && IsSentenceEnd(l1) &&
      (Has(l, kName) || TagIs(l, 'R'))) {
    bool person = IsPerson(l);
    if (person && TextIs(l, "you")) PrintPiece(io, "I am here. I am reading what you have just written.\n");
    if (person && TextIn(l, {"i", "we"})) PrintPiece(io, "You are here, talking with me.\n");
    // Here "it" is included, so "where is it" gets kAboutIt when L is a person.
    const char* about = AboutPronoun(l, true);
    if (person && about != nullptr) Say(io, {about}, voices::kDontKnow);
    // Any other word gets the find-out line. It carries the don't-know voice only when L is a
    // person.
    if (!TextIn(l, {"you", "i", "we", "he", "it", "she", "they"})) {
      if (person) {
        Say(io, {"I don't really know. I have to find out about ", l}, voices::kDontKnow);
      } else {
        Say(io, {"I don't really know. I have to find out about ", l});
      }
    }
  }
  // This block is independent of the one above. Only where's is barred from names and R tags, so a
  // plain "where" question can get an answer from both blocks.
  bool where = TextIn(f, {"where", "where're"});
  bool wheres = TextIs(f, "where's") && TagIs(f1, 'X') && TagIn(l, "NMO") && !Has(l, kName) &&
                !TagIs(l, 'R') && !TextIn(l, {"you", "i", "he", "she", "they"});
  if ((where || wheres) && !TextIs(l, "my") && !TextIn(l1, {"key", "first", "last"}) &&
      !Has(l1, kMedicament) && !Has(l1, kMoney)) {
    if (TextIn(l, {"i", "we"})) {
      Say(io, {"I have no idea. I saw you ", "last week.\n"}, voices::kDontKnow);
    } else if (TagIs(l, 'N')) {
      Say(io, {"I have no idea. I saw ", Piece("%s ", l), "last week.\n"}, voices::kDontKnow);
    } else {
      Say(io, {"I have no idea.\n"}, voices::kDontKnow);
    }
  }
  // Runs for any question whose last word is tagged 'S', after whatever the tests above printed.
  if (TagIs(l, 'S')) Say(io, {"I don't really know. I have to find out about ", l}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 225: birthdays.
ActionResult Birthdays(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* l = m.last_word;
  // The date class on F is checked before the time class, so an F holding both gets the "when"
  // line, not the "exactly when" line.
  if (IsQuestion(m) && TextIs(Next(f, 2), "born") && IsPerson(l)) {
    if (Has(f, kDate)) {
      Say(m.io, {"I do not know when ", Piece("%s was born.\n", l)}, voices::kDontKnow);
    } else if (Has(f, kTime)) {
      Say(m.io, {"I do not know exactly when ", Piece("%s was born.\n", l)}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Code 235: what is someone. Retags the last word a noun when its
// translation has an 'N' or 'n' (statements too), answers a question,
// rebuilds, and leaves start_index where it was.
ActionResult WhatIsSomeone(RuleMatch& m) {
  // The retag happens for statements too, before the question test. Null word or translation
  // leaves the tag unchanged.
  in_word* l = m.last_word;
  if (l != nullptr && l->tran != nullptr && std::strpbrk(l->tran, "Nn") != nullptr) l->tag = 'N';
  if (IsQuestion(m)) {
    AnswerIo& io = m.io;
    const in_word* f = m.first_word;
    const in_word* l1 = Next(l, 1);
    bool noun = TagIn(l, "RN");
    // Whether the word after L is tagged G or g splits the noun case: not G or g gives the
    // who-answers, G or g gives "Nothing special."
    if (noun && !TagIn(l1, "Gg")) {
      if (TextIs(l, "you")) {
        PrintPiece(io, kWhatAreYou);
      } else if (TextIs(l, "i")) {
        PrintPiece(io, "You are the person who asks me.\n");
      } else if (const char* about = AboutPronoun(l, false)) {
        PrintPiece(io, about);
      } else {
        Say(io, {"I will ask around ", f, Next(f, 1), l});
      }
    }
    if (noun && TagIn(l1, "Gg")) PrintPiece(io, "Nothing special.\n");
    // This test is separate from the noun tests. The same question can print "Nothing special."
    // twice, once from each line.
    if (TagIs(Next(f, 1), 'X') && (TagIs(l, 'S') || TextIs(l, "that"))) PrintPiece(io, "Nothing special.\n");
  }
  // RebuildWords runs on every call, question or not, and whether or not anything was retagged.
  m.parser.RebuildWords();
  return ActionResult::kContinue;
}

// Code 237: where do you live, and your telephone.
ActionResult WhereYouLive(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  // Every condition must hold. For example, with "your" as F2, a last word "key" or "name", or a
  // noun right after L, the whole block is skipped.
  if (TagIn(f1, "XY") && !TextIs(f2, "my") && TagIn(f2, "NMORA") && !TextIn(f3, {"first", "last"}) &&
      TagIs(l, 'N') && !TextIn(l, {"key", "name"}) && !TextEndsWith(l, "name") && !Has(l, kMedicament) &&
      !Has(l, kMoney) && !TagIs(Next(l, 1), 'N')) {
    // For "i" or "we" the answer turns the question toward the user with "you are", keeping F3 and
    // L.
    if (TextIn(f2, {"i", "we"})) {
      Say(io, {"I do not know exactly ", f, "you are ", f3, l}, voices::kDontKnow);
    } else if (!TextIs(f2, "your")) {
      // F3 is repeated in the answer only when it is tagged 'P'.
      if (TagIs(f3, 'P')) {
        Say(io, {"I do not know exactly ", f, f1, f2, f3, l}, voices::kDontKnow);
      } else {
        Say(io, {"I do not know exactly ", f, f1, f2, l}, voices::kDontKnow);
      }
    } else if (Has(l, kRegion) || Has(l, kTown) || Has(l, kCountry)) {
      PrintPiece(io, kWhereDoYouLive);
    } else if (TextIn(l, {"telephone", "address", "phone", "e-mail"})) {
      Say(io, {"I don't tell my ", Piece("%s ", l), "because they send me SPAM.\n"});
    } else {
      Say(io, {"I do not know exactly ", f, f1, "my ", l}, voices::kDontKnow);
    }
  }
  // Runs whether or not the block above answered, so a who's, where's or how's question can get
  // two lines.
  if (!TextIs(l, "name") && TextIn(f, {"who's", "where's", "how's"}))
    Say(io, {"I do not know exactly.\n"}, voices::kDontKnow);
  // Both F2 and L must be tagged 'D'; this also runs independently of the tests above.
  if (TagIs(f2, 'D') && TagIs(l, 'D')) Say(io, {"I don't know.\n"}, voices::kDontKnow);
  return AfterMatch(m);
}

// Code 238: living and morality.
ActionResult LivingAndMorality(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* l = m.last_word;
  // The two tests are independent, so both answers can print for one question.
  if (IsQuestion(m) && TextIn(f, {"what", "why"})) {
    if (TextIs(f1, "living") && Has(l, kBad) && TextEndsWith(l, "orality"))
      Say(m.io, {"I do not know.\n"}, voices::kDontKnow);
    if (Has(f1, kColour) && Has(l, kAnimal)) PrintPiece(m.io, "Animals have natural colour.\n");
  }
  return AfterMatch(m);
}

// Code 242: wh-questions in general.
ActionResult WhQuestions(RuleMatch& m) {
  if (!IsQuestion(m)) return AfterMatch(m);
  AnswerIo& io = m.io;
  const in_word* f = m.first_word;
  const in_word* f1 = Next(f, 1);
  const in_word* f2 = Next(f, 2);
  const in_word* f3 = Next(f, 3);
  const in_word* l = m.last_word;
  const in_word* l1 = Next(l, 1);
  // A who-question with these tags can match both tests when L and the word after it are both
  // tagged 'V'.
  if (TextIn(f, {"who", "who's"}) && TagIn(f1, "XV") && TagIn(f2, "NMOS")) {
    if (TagIn(l, "NPD") || TagIs(l1, 'V')) Say(io, {"I don't know ", f, f1, f2, l, l1}, voices::kDontKnow);
    if (TagIs(l, 'V')) Say(io, {"I don't know ", f, f1, f2, l}, voices::kDontKnow);
  }
  // A "where" question runs through this block and then also through the "where" block below.
  if (TextIn(f, {"what", "where", "when"})) {
    if (TagIn(f1, "XV") && !TextIs(f2, "your") && TagIn(f2, "NMOAS") && TagIn(l, "NPD") && TagIs(l1, 'V'))
      Say(io, {"I don't know ", f, f1, f2, l, l1}, voices::kDontKnow);
    if (TagIn(f1, "Ux") && (TagIn(f2, "RNA") || TagIs(f3, 'N')) && TagIn(l, "VZ"))
      Say(io, {"I don't know.\n", "A person cannot know everything.\n"}, voices::kDontKnow);
    if (TagIs(f1, 'Y') && (TagIn(f2, "RN") || TagIs(f3, 'N')) && VerbOrTense1(l))
      Say(io, {"I don't know.\n", "A person cannot know everything.\n"}, voices::kDontKnow);
    if (TagIs(f1, 'Y') && TagIn(f2, "RN") && TagIs(f3, 'X') && TagIn(l, "Dd") && TagIs(l1, 'P'))
      Say(io, {"Just thinking ", f}, voices::kDontKnow);
  }
  // The three tests are independent, so one why-question can print more than one answer.
  if (TextIs(f, "why")) {
    if (TagIn(l, "Dd")) PrintPiece(io, "Just to have a look.\n");
    if (TagIn(f1, "Xx") && (TagIn(l, "VEG") || Tense1(l))) Say(io, {"I don't know ", f}, voices::kDontKnow);
    if (TagIn(l, "NS")) Say(io, {"I don't know ", f}, voices::kDontKnow);
  }
  // Skips "my", "key", medicine and money, matching the exclusions in WhereYouLive.
  if (TextIs(f, "where")) {
    if (TextIs(l, "from")) PrintPiece(io, "From a well known place.\n");
    if (TagIs(f1, 'X') && TagIn(f2, "NMOS") && TagIs(l, 'N') && !TextIs(f2, "my") &&
        !TextIn(f3, {"first", "last"}) && !TextIs(l, "key") && !Has(l, kMedicament) && !Has(l, kMoney))
      Say(io, {"I don't know ", f, f1, f2, l}, voices::kDontKnow);
  }
  return AfterMatch(m);
}

// Code 243: what one does.
ActionResult WhatOneDoes(RuleMatch& m) {
  const in_word* f = m.first_word;
  const in_word* f4 = Next(f, 4);
  const in_word* l = m.last_word;
  if (IsQuestion(m) && TagIn(f4, "NRI")) {
    if (TextIs(f4, "you")) {
      Say(m.io, {"I do not know precisely ", f, "I ", l}, voices::kDontKnow);
    } else {
      Say(m.io, {"I do not know ", f, Next(f, 1), f4, l}, voices::kDontKnow);
    }
  }
  return AfterMatch(m);
}

// Nine rows, one per code. Every action here answers only questions, except WhatIsSomeone, whose
// retag and rebuild also run for statements.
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

// The span views the static array, so it stays valid for the life of the program.
std::span<const ActionRow> PersonaActions() { return kRows; }

}  // namespace qx::rules
