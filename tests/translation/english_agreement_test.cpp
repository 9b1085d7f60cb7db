// The reading of an English verb's subject and the agreement of the verb
// with it, on word arrays written as the finder and the rules leave them:
// each word with its tag, and where the reading looks at them its base
// form, translation, own letter and lexicon marks.
#include "translation/parser/english_agreement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/translation/parser_fixture.h"
#include "translation/parser/class_bits.h"
#include "translation/parser/english_subject.h"
#include "translation/parser/gram_bits.h"

namespace {

using qx::parser::EnglishSubject;
using qx::parser::EnglishVerbAgreement;
using qx::parser::ReadEnglishSubject;
using qx::parser::SubjectEvidence;
using qx::parser::SubjectNumber;
using qx::parser::VerbAgreement;
using qxtest::ParserTest;
namespace classes = qx::parser::classes;
namespace gram = qx::parser::gram;

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A sentence of words "text/T" ('_' for a blank in a merged combination's
// text), each optionally followed by its marks in
// brackets, separated by ';': base=TEXT (the base form the lookup found),
// tran=TEXT (the translation, "Vrun/Nrun"; by default the tag's letter
// and the base form or the text), own=L (the lexicon's letter of
// the word; the tag by default), did=N (the capitals typed in the token),
// S and P (the number a code marks), and the classes name, group, money,
// time, uninflected. The verb whose subject is read is marked '^'. A token
// "text/T" whose tag is one of ",;:\"-/" is a sign (a delimiter record).
// Tokens stand one blank apart in the typed line; one marked '+' was typed
// right after the token before it ("client/N +// +server/N").
class EnglishAgreement : public ParserTest {
 protected:
  int Build(const std::string& sentence) {
    clrtrans(Queue());
    enque_dlm(Queue(), '*', '*');
    int verb = -1;
    int index = 1;
    int typed_at = 0;
    for (std::string token : Split(sentence, ' ')) {
      if (token.empty()) continue;
      if (token[0] == '+') {
        --typed_at;
        token.erase(0, 1);
      }
      if (token[0] == '^') {
        verb = index;
        token.erase(0, 1);
      }
      std::string marks;
      if (const std::size_t open = token.find('['); open != std::string::npos) {
        marks = token.substr(open + 1, token.size() - open - 2);
        token.erase(open);
      }
      // The slash sign "//" is the one token whose text is its separator.
      const std::size_t slash = token == "//" ? 0 : token.rfind('/');
      EXPECT_NE(slash, std::string::npos) << token;
      std::string text = token == "//" ? "/" : token.substr(0, slash);
      for (char& c : text)
        if (c == '_') c = ' ';
      const auto tag = static_cast<unsigned char>(token[slash + 1]);
      ++index;
      const int pos = typed_at;
      typed_at += static_cast<int>(text.size()) + 1;
      if (std::string(",;:\"-/").find(static_cast<char>(tag)) != std::string::npos) {
        in_word* d = enque_dlm(Queue(), text[0], ' ');
        d->tag = tag;
        d->pos = static_cast<int16_t>(pos);
        continue;
      }
      in_word* w = MakeWord(Queue(), tag, text);
      w->pos = static_cast<int16_t>(pos);
      w->egram_code = w->prev_tag = tag;
      if (!marks.empty())
        for (const std::string& mark : Split(marks, ';')) Mark(w, mark);
      // A word of the lexicon is glossed by its base form.
      if (w->tran == nullptr || w->tran[0] == '\0') {
        const std::string gloss =
            std::string(1, static_cast<char>(std::toupper(tag))) + (w->text2 != nullptr ? w->text2 : text);
        Mark(w, "tran=" + gloss);
      }
    }
    enque_dlm(Queue(), '*', '*');
    parser_.RebuildWords();
    EXPECT_GT(verb, 0) << sentence;
    return verb;
  }

  static void Mark(in_word* w, const std::string& mark) {
    const std::size_t eq = mark.find('=');
    const std::string key = mark.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : mark.substr(eq + 1);
    if (key == "base") {
      w->text2 = qx::copy_word_text(value.c_str());
    } else if (key == "tran") {
      std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", value.c_str());
      w->tran = w->tran_buf;
    } else if (key == "own") {
      w->egram_code = w->prev_tag = static_cast<unsigned char>(value[0]);
    } else if (key == "did") {
      w->que.did = static_cast<short>(std::atoi(value.c_str()));
    } else if (key == "S") {
      qx::parser::Set(w, classes::kSingular);
    } else if (key == "P") {
      qx::parser::Set(w, classes::kPlural);
    } else if (key == "name") {
      qx::parser::Set(w, classes::kName);
    } else if (key == "group") {
      qx::parser::Set(w, classes::kGroup);
    } else if (key == "money") {
      qx::parser::Set(w, classes::kMoney);
    } else if (key == "time") {
      qx::parser::Set(w, classes::kTime);
    } else if (key == "uninflected") {
      qx::parser::Set(w, classes::kUninflected);
    } else if (key == "past") {
      w->tense = 1;
    } else {
      ADD_FAILURE() << "no mark " << mark;
    }
  }

  EnglishSubject Subject(const std::string& sentence) {
    const int verb = Build(sentence);
    return ReadEnglishSubject(parser_.words, parser_.count, verb);
  }

  VerbAgreement Agreement(const std::string& sentence) {
    const int verb = Build(sentence);
    return EnglishVerbAgreement(parser_.words, parser_.count, verb);
  }
};

constexpr SubjectNumber kSingular = SubjectNumber::kSingular;
constexpr SubjectNumber kPlural = SubjectNumber::kPlural;
constexpr SubjectNumber kEither = SubjectNumber::kUnknown;
constexpr SubjectEvidence kPronoun = SubjectEvidence::kPronoun;
constexpr SubjectEvidence kGroup = SubjectEvidence::kNounGroup;
constexpr SubjectEvidence kMarked = SubjectEvidence::kMarked;
constexpr SubjectEvidence kBare = SubjectEvidence::kBareNoun;
constexpr SubjectEvidence kNone = SubjectEvidence::kNone;

struct SubjectCase {
  const char* sentence;
  SubjectNumber number;
  SubjectEvidence evidence;
};

// Nouns as the finder leaves them: a plural with its base and its letter.
#define DOGS "dogs/N[base=dog;own=n]"
#define CATS "cats/N[base=cat;own=n]"

TEST_F(EnglishAgreement, TheSubjectOfEveryKindAndItsNumber) {
  const SubjectCase cases[] = {
      // Pronouns by the number their code marks; "I" apart.
      {"He/R[S] ^are/X", kSingular, kPronoun},
      {"They/R[P] ^is/X", kPlural, kPronoun},
      {"you/R[P] ^is/X", kPlural, kPronoun},
      {"I/R[S] ^has/Y", SubjectNumber::kFirstSingular, kPronoun},
      // After an auxiliary the pronoun is its subject, not the verb's.
      {"Why/Q did/x he/R[S] ^leave/V", kEither, kNone},
      // The head of the noun group, through prepositions.
      {"The/T terms/N[base=term;own=n] of/P this/S[S] License/N ^are/X", kPlural, kMarked},
      {"The/T list/N of/P files/N[base=file;own=n] ^is/X", kSingular, kGroup},
      // A count noun in its base form after "the", a possessive, or alone.
      {"The/T boy/N ^are/X", kSingular, kGroup},
      {"My/M brother/N ^are/X", kSingular, kGroup},
      {"A/T[S] boy/N ^are/X", kSingular, kMarked},
      {"water/N ^are/X", kSingular, kBare},
      // What the lexicon says may take either number.
      {"The/T sheep/N[S] ^are/X", kEither, kNone},
      {"The/T people/N[group] ^is/X", kEither, kNone},
      {"The/T fish/Z[tran=Nfish3fish/Vfish] ^are/X", kEither, kNone},
      {"The/T oxen/N[tran=Noxen3oxen] ^are/X", kEither, kNone},
      {"The/T Alps/N[P;name] ^is/X", kEither, kNone},
      // A gerund with its object, or an -ing form before a noun.
      {"Reading/G[base=read] the/T books/N[base=book;own=n] ^is/X", kSingular, kGroup},
      {"Reading/A[base=read;own=G] books/N[base=book;own=n] ^is/X", kEither, kNone},
      {"Swimming/N[base=swim;own=G] ^are/X", kSingular, kBare},
      // An amount of money, time or distance is one sum or many.
      {"Ten/I[P] dollars/N[base=dollar;own=n;money] ^is/X", kEither, kNone},
      {"Two/I[P] hours/N[base=hour;own=n;time] ^is/X", kEither, kNone},
      {"Ten/I[P] " DOGS " ^is/X", kPlural, kMarked},
      {"A_couple_of/A minutes/N[base=minute;own=n;time] ^is/X", kEither, kNone},
      {"The/T dollars/N[base=dollar;own=n;money] ^is/X", kPlural, kMarked},
      // After a numeral other than one, a base form is a label.
      {"The/T 64/H version/N ^are/X", kEither, kNone},
      {"One/I dog/N ^are/X", kSingular, kMarked},
      // Names: singular, also those that end in s, unless the lexicon
      // marks them plural.
      {"John/N[name] ^are/X", kSingular, kBare},
      {"Wales/N[name] ^are/X", kSingular, kBare},
      {"General/A[did=1] Motors/N[base=motor;own=z;did=1] ^build/V", kEither, kNone},
      {"Cygnus/A[did=1] solutions/N[base=solution;own=n;did=1] ^is/X", kEither, kNone},
      {"The/T dogs/N[base=dog;own=n;did=1] ^sleeps/V", kPlural, kMarked},
      // "a number of" takes the number of the noun after it; "the number
      // of" is singular.
      {"A/T[S] number/N of/P users/N[base=user;own=n] ^has/Y", kPlural, kMarked},
      {"The/T number/N of/P users/N[base=user;own=n] ^are/X", kSingular, kGroup},
      {"One/I of/P the/T " DOGS " ^are/X", kSingular, kMarked},
      {"Most/s of/P the/T community/N ^are/X", kEither, kNone},
      {"ten_percent/N of/P the/T users/N[base=user;own=n] ^is/X", kPlural, kMarked},
      // Subjects joined by "and"; clauses joined by it.
      {"The/T dog/N and/P the/T cat/N ^is/X", kPlural, kMarked},
      {"John/N[name] and/C Mary/N[name] ^is/X", kPlural, kMarked},
      {"Every/s[S] user/N and/C every/s[S] group/N ^have/Y", kSingular, kMarked},
      {"The/T quality/N and/C performance/N ^are/X", kEither, kNone},
      {"Packages/N[base=package;own=n] for/P Debian/N[name] and/C Ubuntu/N[name] ^is/X", kPlural, kMarked},
      {"Packages/V[base=package;own=z] for/P Debian/N[name] and/C Ubuntu/N[name] ^is/X", kEither, kNone},
      {"He/R[S] bought/V apples/N[base=apple;own=n] and/C the/T dog/N ^are/X", kSingular, kGroup},
      // Either ... or, neither ... nor: the nearer subject; a bare "or"
      // leaves it open.
      {"Either/s[S] the/T dog/N or/C the/T " CATS " ^is/X", kPlural, kMarked},
      {"Neither/k John/N[name] nor/C Mary/N[name] ^are/X", kSingular, kBare},
      {"The/T dog/N or/C the/T " CATS " ^is/X", kEither, kNone},
      // The noun before a relative clause, with or without a relative word.
      {"The/T car/N which/L runs/N[base=run;tran=Vrun/Nrun;own=z] ^are/X", kSingular, kGroup},
      {"The/T man/N who/L owns/V the/T " DOGS " ^are/X", kSingular, kGroup},
      {"The/T " DOGS " the/T boy/N feeds/V ^barks/V", kPlural, kMarked},
      {"The/T car/N I/R drive/N[tran=Vdrive/Ndrive;own=Z] ^are/X", kSingular, kGroup},
      {"The/T man/N who/L lives/V here/D ^are/X", kSingular, kGroup},
      {"Those/S[P] that/J work/N[tran=Vwork/Nwork;own=Z] ^is/X", kPlural, kMarked},
      {"Whatever/A works/N[base=work;tran=Vwork/Nwork;own=z] ^are/X", kEither, kNone},
      // The noun after "there is"; "there is no" leaves it open.
      {"There/S ^is/X 3/H " DOGS, kPlural, kMarked},
      {"There/S ^are/X a/T[S] dog/N", kSingular, kMarked},
      {"There/S ^is/X no/D dog/N", kEither, kNone},
      {"There/S ^is/X a/T[S] number/N of/P options/N[base=option;own=n]", kPlural, kMarked},
      {"There/S ^are/X some/s optional/N[own=A] features/V[base=feature;own=z]", kPlural, kMarked},
      // The examples after "such as" are no subject.
      {"properties/N[base=property;own=n] such/s as/J Lu/N ^is/X", kPlural, kMarked},
      // Words the rules read as nouns against the lexicon, and groups that
      // a sign cuts, give no reading.
      {"How/N[own=Q] ^are/X", kEither, kNone},
      {"the/T \"/\" configure/N \"/\" script/N ^are/X", kEither, kNone},
      {"For/P 64/H +-/- +bit/A windows/N[base=window;own=n] ^builds/V", kEither, kNone},
      // A demonstrative after a preposition opens the group, whatever its
      // tag; an -ing form before a noun without a determiner is no gerund.
      {"sections/N[base=section;own=n] of/P that/J work/N[tran=Vwork/Nwork;own=Z] ^is/X", kPlural, kMarked},
      {"or/C processing/G[base=process] tools/N[base=tool;own=z] ^is/X", kEither, kNone},
      // The parts of a word split at a hyphen or a slash typed without
      // blanks stand inside the group, whose head is its last noun; a dash
      // between blanks ends it.
      {"There/S ^is/X a_few/A client/N +// +server/A tools/N[base=tool;own=n]", kPlural, kMarked},
      {"There/S ^are/X a/T[S] client/N +// +server/A tool/N", kSingular, kMarked},
      {"There/S ^is/X several/s 64/H +-/- +bit/A tools/N[base=tool;own=n]", kPlural, kMarked},
      {"There/S ^are/X a/T[S] dog/N -/- the/T " CATS, kSingular, kMarked},
      {"The/T client/N +// +server/A tools/N[base=tool;own=n] ^is/X", kPlural, kMarked},
      {"A/T[S] read/N +-/- +write/N lock/N ^are/X", kSingular, kMarked},
      // A word the lexicon does not hold (an acronym, a name) before the
      // head is a modifier inside the group.
      {"Note/N[own=Z;tran=Vnote/Nnote] that/J the/T GTK/\211[own=?;did=3] "
       "tests/N[base=test;own=n;tran=Vtest/Ntest] ^is/X",
       kPlural, kMarked},
      {"that/J Qt/\211[own=?;did=1] " DOGS " ^is/X", kPlural, kMarked},
      {"The/T GTK/\211[own=?;did=3] test/N ^are/X", kSingular, kGroup},
      // Subjects joined by "and" after an adverb, or whose first group is
      // opened by a modifier after a preposition; a first subject typed
      // plural makes both plural, a plural after a singular under one
      // determiner may be one thing.
      {"No/D other/A tools/N[base=tool;own=n] and/P library/N ^is/X", kPlural, kMarked},
      {"Only/D the/T dog/N and/C the/T cat/N ^is/X", kPlural, kMarked},
      {"The/T " DOGS " and/C cat/N ^is/X", kPlural, kMarked},
      {"Their/M syntax/N and/C contents/N[base=content;own=n] ^are/X", kEither, kNone},
      {"A/T[S] list/N of/P open/V[tran=Vopen/Aopen] bugs/N[base=bug;own=n] and/P "
       "patches/N[base=patch;own=n] ^are/X",
       kSingular, kMarked},
      {"The/T number/N of/P updated/E[base=update] files/N[base=file;own=n] and/C " DOGS " ^are/X", kSingular,
       kGroup},
      {"A/T[S] number/N of/P users/N[base=user;own=n] and/C groups/N[base=group;own=n] ^has/Y", kPlural,
       kMarked},
      {"One/I of/P the/T " DOGS " and/C cats/N[base=cat;own=n] ^are/X", kSingular, kMarked},
      {"A/T[S] lot/N of/P time/N and/C effort/N ^are/X", kEither, kNone},
      {"He/R[S] likes/V[base=like;tran=Vlike/Alike] apples/N[base=apple;own=n] and/C the/T dog/N ^are/X",
       kSingular, kGroup},
      // A noun added by "as well as", "along with", "together with" or "in
      // addition to" leaves the number to the subject before it.
      {"The/T tools/N[base=tool;own=n] as/d well/w as/J the/T manual/N ^is/X", kPlural, kMarked},
      {"The/T manual/N as/d well/w as/J the/T " DOGS " ^are/X", kSingular, kGroup},
      {"The/T " DOGS " along/D with/P the/T man/N ^is/X", kPlural, kMarked},
      {"The/T man/N together/D with/P the/T " DOGS " ^are/X", kSingular, kGroup},
      {"The/T " DOGS " in/P addition/N to/P the/T man/N ^is/X", kPlural, kMarked},
      {"The/T " DOGS " as_well_as/P the/T man/N ^is/X", kPlural, kMarked},
      {"as/J well/D as/J the/T man/N ^are/X", kEither, kNone},
      // A word before "not" that may be a verb is an auxiliary.
      {"The/T source/A need/N[tran=Vneed/Nneed;own=Z] not/K ^include/V", kEither, kNone},
      {"the/T releaser/N[base=release] ^removes/V", kEither, kNone},
      // A list of three or more, with or without a comma before "and", and
      // in capitals; pronouns and names joined by "and".
      {"Tom/N[did=1] ,/, Anna/N[did=1] and/C Peter/N[did=1] ^is/X", kPlural, kMarked},
      {"tom/N ,/, anna/N ,/, and/C peter/N ^is/X", kPlural, kMarked},
      {"TOM/N ,/, ANNA/N AND/C PETER/N ^IS/X", kPlural, kMarked},
      {"You/R[P] and/C he/R[S] ^is/X", kPlural, kMarked},
      {"Tom/N[did=1] and/C I/R[S] ^is/X", kPlural, kMarked},
      // A comma before "and" that ends no list joins two clauses.
      {"He/R[S] saw/V the/T file/N ,/, and/C the/T dog/N ^are/X", kSingular, kGroup},
      // After a word that opens a clause, or a conjunction that may be a
      // preposition, two groups with determiners may be one subject or a
      // clause and another's subject; a bare group after a verb's object
      // may be part of that object.
      {"provided/E the/T notice/N and/C this/O notice/N ^is/X", kEither, kNone},
      {"as/J[tran=Jas/Pas] a/T[S] command/N and/C all/s output/N ^are/X", kEither, kNone},
      {"to/P create/V users/N[base=user;own=n] and/C groups/N[base=group;own=n] ^is/X", kEither, kNone},
      // Groups with determiners of their own after a preposition may be
      // subjects of their own beside a singular noun before it.
      {"the/T character/N to/P the/T left/N and/C the/T character/N to/P the/T right/N ^is/X", kEither,
       kNone},
      {"The/T name/N of/P each/O[own=s] call/N ,/, its/M arguments/N[base=argument;own=n] and/C its/M "
       "value/N ^is/X",
       kEither, kNone},
      {"the/T names/N[base=name;own=n] in/P the/T header/N and/C the/T line/N ^is/X", kPlural, kMarked},
      // A gerund with its object is one subject; before nouns without a
      // determiner the -ing form may be an adjective.
      {"Reading/G[base=read] the/T books/N[base=book;own=n] and/C the/T papers/N[base=paper;own=n] ^are/X",
       kSingular, kGroup},
      {"Putting/G[base=put] inputs/N[base=input;own=n] and/C outputs/N[base=output;own=z] on/P tmpfs/N "
       "^avoid/V",
       kEither, kNone},
      // Quantities before "of" with a number of their own.
      {"Both/N[own=s] of/P my/M sisters/N[base=sister;own=n] ^is/X", kPlural, kMarked},
      {"Half/N of/P the/T users/N[base=user;own=n] ^is/X", kPlural, kMarked},
      {"None/O of/P the/T " DOGS " ^is/X", kEither, kNone},
      // The pronoun or noun before a relative clause whose verb the rules
      // read as a noun or an adjective; "that" after a verb in the
      // imperative opens no relative clause, and the verb of one is no
      // plural subject ("the only line that matches is").
      {"Those/O[P;own=S] who/Q fear/A[tran=Nfear/Vfear] change/N[own=Z;tran=Vchange/Nchange] ^is/X", kPlural,
       kMarked},
      {"Note/N[own=Z;tran=Vnote/Nnote] that/J loops/N[base=loop;own=z;tran=Vloop/Nloop] ^is/X", kPlural,
       kMarked},
      {"The/T only/D line/N that/J matches/N[base=match;own=z;tran=Vmatch/Nmatch] ^are/X", kEither, kNone},
      // A participle after a noun belongs to it, with its preposition.
      {"the/T values/N[base=value;own=n] used/E[base=use;past] in/P sorting/N ^is/X", kPlural, kMarked},
      // A quantifier after "there is/are" with a number of its own, and an
      // -ing form between nouns; "both ... and" there may take either.
      {"There/S ^is/X several/s package/V[own=Z;tran=Npackage/Vpackage] specific/A configure/V "
       "options/N[base=option;own=n]",
       kPlural, kMarked},
      {"There/S ^is/X few/s text/N processing/G[base=process] tools/N[base=tool;own=n]", kPlural, kMarked},
      {"There/S ^are/X both/s a/T[S] function/N and/C an/T object/N", kEither, kNone},
      {"There/S ^is/X people/N[P;group] using/G[base=use] pip/N", kPlural, kMarked},
      // Number: an irregular plural, also in a sentence in capitals; a
      // noun only plural; a word in capitals alone is a name; the plural of
      // an acronym; a plural of a letter; a name in s that is also a plural
      // takes either number; a word joined by a hyphen without a
      // determiner names one thing.
      {"The/T children/N[base=child;tran=Nchild3children] ^is/X", kPlural, kMarked},
      {"THE/T CHILDREN/N[base=child;tran=Nchild3children] ^IS/X", kPlural, kMarked},
      {"The/T file/N LICENSES/N[base=license;own=n] ^have/Y", kEither, kNone},
      {"The/T people/N[P;group] ^is/X", kPlural, kMarked},
      {"new/A APIs/N ^has/Y", kPlural, kMarked},
      {"ps/N[base=p;own=n] ^is/X", kEither, kNone},
      {"Windows/N[base=window;own=n;S;P;did=1] ^are/X", kEither, kNone},
      {"If/J max/N +-/- +lines/N[base=line;own=n] ^is/X", kEither, kNone},
      {"Some/s regexp/N edge/N +-/- +cases/N[base=case;own=n] ^depends/V", kPlural, kMarked},
  };
  for (const SubjectCase& c : cases) {
    const EnglishSubject s = Subject(c.sentence);
    EXPECT_EQ(s.number, c.number) << c.sentence;
    EXPECT_EQ(s.evidence, c.evidence) << c.sentence;
  }
}

struct AgreementCase {
  const char* sentence;
  VerbAgreement expected;
};

constexpr VerbAgreement kAsTyped = VerbAgreement::kAsTyped;
constexpr VerbAgreement kThird = VerbAgreement::kThirdSingular;
constexpr VerbAgreement kOther = VerbAgreement::kOther;

TEST_F(EnglishAgreement, AVerbChangesOnlyWhereItDisagrees) {
  const AgreementCase cases[] = {
      // be and have, after every kind of subject that shows its number.
      {"He/R[S] ^are/X[tran=Xare]", kThird},
      {"He/R[S] ^is/X[tran=Xis]", kAsTyped},
      {"The/T boy/N ^are/X[tran=Xare]", kThird},
      {"The/T " DOGS " ^is/X[tran=Xis]", kOther},
      {"The/T " CATS " ^has/Y[tran=Yhas]", kOther},
      {"The/T man/N ^have/Y[tran=Yhave]", kThird},
      {"msvc/N folder/N ^have/Y[tran=Yhave]", kThird},
      {"I/R[S] ^has/Y[tran=Yhas]", kOther},
      // "am" is no form that a row writes.
      {"I/R[S] ^is/X[tran=Xis]", kAsTyped},
      {"The/T sheep/N[S] ^are/X[tran=Xare]", kAsTyped},
      // A present verb after a pronoun, whatever else the word may be.
      {"He/R[S] ^go/V[tran=Vgo]", kThird},
      {"He/R[S] ^walk/V[own=Z;tran=Vwalk/Nwalk]", kThird},
      {"She/R[S] ^like/V[own=P;tran=Plike/Vlike/Jlike/Alike]", kThird},
      {"They/R[P] ^goes/V[base=go;own=v;tran=Vgo]", kOther},
      {"I/R[S] ^goes/V[base=go;own=v;tran=Vgo]", kOther},
      {"He/R[S] ^goes/V[base=go;own=v;tran=Vgo]", kAsTyped},
      // A form that is also the past is that past after he or she.
      {"She/R[S] ^read/V[own=e;tran=Vread]", kAsTyped},
      {"He/R[S] ^hit/V[own=Z;uninflected;tran=Vhit/Nhit]", kAsTyped},
      // A modal the rules read as a verb, and a verb used as one before
      // "not".
      {"it/R[S] ^will/V[own=x;tran=Vwill/Nwill]", kAsTyped},
      {"it/R[S] ^need/V[own=Z;tran=Vneed/Nneed] not/K", kAsTyped},
      // After a noun: only a word that is nothing but a verb, after a group
      // that shows its number.
      {"A/T[S] man/N ^want/V[tran=Vwant] food/N", kThird},
      // "the" or a possessive does not tell a verb's number, which may
      // stand in a heading or a list ("the part's part partake").
      {"The/T man/N ^want/V[tran=Vwant]", kAsTyped},
      {"part's/N part/N ^partake/V[tran=Vpartake]", kAsTyped},
      {"The/T " DOGS " ^wants/V[base=want;own=v;tran=Vwant]", kOther},
      {"The/T dog/N ^run/V[own=Z;tran=Vrun/Nrun]", kAsTyped},
      {"The/T stable/N ^Free/V[own=A;tran=Afree/Vfree]", kAsTyped},
      {"The/T thing/N ^overcome/V[own=u;tran=Vovercome]", kAsTyped},
      {"pip/N ^install/V[tran=Vinstall]", kAsTyped},
      // A verb that agrees inside the classes above stays; one that does
      // not is mended.
      {"There/S ^are/X[tran=Xare] a_few/A client/N +// +server/A tools/N[base=tool;own=n]", kAsTyped},
      {"There/S ^is/X[tran=Xis] a_few/A client/N +// +server/A tools/N[base=tool;own=n]", kOther},
      {"No/D other/A tools/N[base=tool;own=n] and/P library/N ^is/X[tran=Xis]", kOther},
      {"The/T tools/N[base=tool;own=n] as/d well/w as/J the/T manual/N ^are/X[tran=Xare]", kAsTyped},
      {"A/T[S] list/N of/P open/V[tran=Vopen/Aopen] bugs/N[base=bug;own=n] and/P "
       "patches/N[base=patch;own=n] ^is/X[tran=Xis]",
       kAsTyped},
      // A verb that another language translates is none of English's.
      {"He/R[S] ^go/V[tran=Vgehen]", kAsTyped},
      // An irregular plural, and a noun only plural.
      {"The/T children/N[base=child;tran=Nchild3children] ^is/X[tran=Xis]", kOther},
      {"The/T women/N[base=woman;tran=Nwoman3women] ^has/Y[tran=Yhas]", kOther},
      {"The/T people/N[P;group] ^is/X[tran=Xis]", kOther},
      // A word that the rows read as a present verb but that is the object
      // of a relative clause's verb, or the end of a preposition's object.
      {"applications/N[base=application;own=n] which/L use/N[own=Z;tran=Vuse/Nuse] ^grabs/V[base=grab;own=v;"
       "tran=Vgrab]",
       kAsTyped},
      {"a/T[S] library/N in/P your/M UNIX/N ^install/V[tran=Vinstall]", kAsTyped},
  };
  for (const AgreementCase& c : cases) EXPECT_EQ(Agreement(c.sentence), c.expected) << c.sentence;
}

// A base form right after a noun that ends the group read as its subject
// is the group's last noun, which takes no -s: at the end of the sentence
// or a clause, or before a word that may be the group's own verb, after any
// further nouns. With an object after it, it is the verb.
TEST_F(EnglishAgreement, ABaseFormThatEndsTheNounGroupIsItsLastNoun) {
  const AgreementCase cases[] = {
      {"before/J a/T[S] translation/N ^update/V[tran=Vupdate]", kAsTyped},
      {"a/T[S] security/N ^update/V[tran=Vupdate] ,/, then/D reboot/V", kAsTyped},
      {"An/T[S] entry/N ^swap/V[tran=Vswap] denotes/V[base=denote;own=v;tran=Vdenote] a/T[S] file/N",
       kAsTyped},
      {"A/T[S] policy/N ^manifest/V[tran=Vmanifest] resource/N had/Y[tran=Yhad] a/T[S] value/N", kAsTyped},
      {"a/T[S] base/N ^merge/V[tran=Vmerge] works/N[base=work;own=z;tran=Vwork/Nwork] by/P replaying/G",
       kAsTyped},
      {"A/T[S] dog/N ^want/V[tran=Vwant] food/N", kThird},
      {"A/T[S] dog/N ^want/V[tran=Vwant] the/T food/N in/P the/T house/N", kThird},
      // Not after a pronoun.
      {"He/R[S] ^walk/V[tran=Vwalk]", kThird},
  };
  for (const AgreementCase& c : cases) EXPECT_EQ(Agreement(c.sentence), c.expected) << c.sentence;
}

TEST_F(EnglishAgreement, ReadsNoWordBeyondTheSentence) {
  // A verb at either end of the array, and an index outside it.
  const int verb = Build("^are/X[tran=Xare] he/R[S]");
  EXPECT_EQ(EnglishVerbAgreement(parser_.words, parser_.count, verb), kAsTyped);
  EXPECT_EQ(EnglishVerbAgreement(parser_.words, parser_.count, 0), kAsTyped);
  EXPECT_EQ(EnglishVerbAgreement(parser_.words, parser_.count, parser_.count), kAsTyped);
  EXPECT_EQ(ReadEnglishSubject(parser_.words, parser_.count, 0).number, kEither);
}

}  // namespace
