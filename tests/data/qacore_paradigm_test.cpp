// The generated text (-F) of sentences that the test makes from word lists,
// on the shipped lexicon: English in, every word comes back as it was typed.
// The verbs are every verb of the lexicon's list of irregular verbs, so a
// verb added to that list is tested at once; the nouns and names are small
// lists of regular and irregular words.
//
// A failure shows how many sentences of each kind came back changed and the
// first few of them, not thousands of lines.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/generated_text.h"

namespace {

// The differences shown for each kind of sentence.
constexpr std::size_t kShownPerKind = 5;

struct Sentence {
  std::string kind;
  std::string text;
};

// The sentences of a test, each with its kind, in the order they are made.
class Sentences {
 public:
  void Add(const std::string& kind, const std::string& text) { list_.push_back({kind, text}); }
  const std::vector<Sentence>& list() const { return list_; }

 private:
  std::vector<Sentence> list_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The generated text of the lines, one line each: one run from an input file,
// whose generated text goes to the output file while the answers stay on the
// console.
std::vector<std::string> Generated(const std::vector<std::string>& lines) {
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  return Lines(qxtest::GeneratedFromFile(input));
}

// Runs the sentences, one run per kind (so that a sentence that came back as
// more or fewer lines misplaces no other kind), and tells which came back
// changed: nothing when all came back as typed, else the count per kind and
// the first few of each.
std::string Differences(const Sentences& sentences) {
  std::vector<std::string> kinds;
  std::map<std::string, std::vector<std::string>> by_kind;
  for (const Sentence& s : sentences.list()) {
    if (by_kind.find(s.kind) == by_kind.end()) kinds.push_back(s.kind);
    by_kind[s.kind].push_back(s.text);
  }
  std::ostringstream report;
  std::size_t changed_in_all = 0;
  for (const std::string& kind : kinds) {
    const std::vector<std::string>& typed = by_kind[kind];
    const std::vector<std::string> written = Generated(typed);
    std::vector<std::pair<std::string, std::string>> changed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const std::string out = i < written.size() ? written[i] : "(no line)";
      if (out != typed[i]) changed.emplace_back(typed[i], out);
    }
    if (changed.empty() && written.size() == typed.size()) continue;
    changed_in_all += changed.size();
    report << kind << ": " << changed.size() << " of " << typed.size() << " changed";
    if (written.size() != typed.size()) {
      report << " (" << typed.size() << " lines in, " << written.size() << " out: the lines after the first "
             << "difference may be misplaced)";
    }
    report << "\n";
    for (std::size_t i = 0; i < changed.size() && i < kShownPerKind; ++i) {
      report << "  \"" << changed[i].first << "\" -> \"" << changed[i].second << "\"\n";
    }
  }
  if (report.str().empty()) return "";
  return std::to_string(changed_in_all) + " of " + std::to_string(sentences.list().size()) +
         " sentences came back changed:\n" + report.str();
}

// ---------------------------------------------------------------------------
// Verbs

struct IrregularVerb {
  std::string base;
  std::vector<std::string> pasts;
  std::vector<std::string> participles;
};

std::vector<std::string> Variants(const std::string& field) {
  std::vector<std::string> variants;
  std::istringstream in(field);
  for (std::string v; std::getline(in, v, '/');) {
    if (!v.empty()) variants.push_back(v);
  }
  return variants;
}

// The lexicon generator's list of irregular verbs: "base past participle"
// a line, variants parted by '/', comment lines opened by '*'.
std::vector<IrregularVerb> ReadIrregularVerbs() {
  std::vector<IrregularVerb> verbs;
  std::ifstream in(std::string(QX_LEXICON_SOURCE_DIR) + "/irregular_verbs.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '*') continue;
    std::istringstream fields(line);
    std::string base, past, participle;
    if (!(fields >> base >> past >> participle)) continue;
    verbs.push_back({base, Variants(past), Variants(participle)});
  }
  return verbs;
}

// Verbs that take no object here, with what follows them instead; they have
// no passive and no participle clause. Every other verb of the list is
// written with "it" as its object.
const std::map<std::string, std::string>& IntransitiveVerbs() {
  static const std::map<std::string, std::string> verbs = {
      {"arise", ""}, {"awake", ""}, {"be", "here"}, {"become", "rich"}, {"cling", "to it"}, {"come", ""},
      {"creep", ""}, {"dwell", ""}, {"fall", ""},   {"go", ""},         {"kneel", ""},      {"lie", ""},
      {"rise", ""},  {"sit", ""},   {"sleep", ""},  {"speed", ""},      {"stink", ""},      {"strive", ""},
      {"swell", ""}, {"swim", ""},  {"weep", ""},
  };
  return verbs;
}

// Participles that English uses in the passive only ("It was born.").
const std::set<std::string>& PassiveOnlyParticiples() {
  static const std::set<std::string> participles = {"born"};
  return participles;
}

TEST(QacoreParadigm, EveryIrregularParticipleInEveryCompoundTense) {
  const std::vector<IrregularVerb> verbs = ReadIrregularVerbs();
  ASSERT_GT(verbs.size(), 100u) << "the list of irregular verbs was not read";
  Sentences sentences;
  for (const IrregularVerb& verb : verbs) {
    const auto intransitive = IntransitiveVerbs().find(verb.base);
    const bool transitive = intransitive == IntransitiveVerbs().end();
    std::string rest = " it";
    if (!transitive) rest = intransitive->second.empty() ? "" : " " + intransitive->second;
    for (const std::string& pp : verb.participles) {
      if (transitive) {
        sentences.Add("passive", "It was " + pp + ".");
        sentences.Add("participle clause", "The thing " + pp + " by them was new.");
      }
      if (PassiveOnlyParticiples().count(pp) != 0) continue;
      sentences.Add("perfect", "We have " + pp + rest + ".");
      sentences.Add("perfect", "She has " + pp + rest + ".");
      sentences.Add("pluperfect", "We had " + pp + rest + ".");
      sentences.Add("future perfect", "She will have " + pp + rest + ".");
      sentences.Add("conditional perfect", "We would have " + pp + rest + ".");
    }
  }
  // The perfect of have itself: both words of "had had" stay.
  for (const char* text : {"They had had enough.", "We have had a good time.", "We might have had it.",
                           "She has had a cold.", "He will have had it.", "We would have had enough."}) {
    sentences.Add("perfect of have", text);
  }
  const std::string differences = Differences(sentences);
  EXPECT_TRUE(differences.empty()) << differences;
}

// ---------------------------------------------------------------------------
// Nouns

struct Noun {
  const char* article;  // the indefinite article that the singular takes
  const char* singular;
  const char* plural;
};

// Regular plurals of each spelling, irregular ones, and nouns whose plural is
// the singular (they may take either verb).
constexpr Noun kNouns[] = {
    {"a", "dog", "dogs"},
    {"a", "box", "boxes"},
    {"a", "church", "churches"},
    {"a", "glass", "glasses"},
    {"a", "city", "cities"},
    {"a", "key", "keys"},
    {"a", "bus", "buses"},
    {"a", "hero", "heroes"},
    {"a", "file", "files"},
    {"an", "owner", "owners"},
    {"an", "apple", "apples"},
    {"an", "hour", "hours"},
    {"a", "university", "universities"},
    {"a", "knife", "knives"},
    {"a", "leaf", "leaves"},
    {"a", "man", "men"},
    {"a", "woman", "women"},
    {"a", "child", "children"},
    {"a", "mouse", "mice"},
    {"a", "foot", "feet"},
    {"a", "tooth", "teeth"},
    {"a", "goose", "geese"},
    {"an", "ox", "oxen"},
    {"a", "person", "people"},
    {"a", "crisis", "crises"},
    {"a", "criterion", "criteria"},
    {"a", "sheep", "sheep"},
    {"a", "fish", "fish"},
};

std::string Capitalised(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

std::string InCapitals(std::string word) {
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

TEST(QacoreParadigm, NounsInBothNumbersWithTheirVerbs) {
  Sentences sentences;
  const std::size_t count = std::size(kNouns);
  for (std::size_t i = 0; i < count; ++i) {
    const Noun& n = kNouns[i];
    const Noun& next = kNouns[(i + 1) % count];
    const std::string s = n.singular;
    const std::string p = n.plural;
    const std::string a = n.article;
    sentences.Add("subject and verb", "The " + s + " is here.");
    sentences.Add("subject and verb", "The " + p + " are here.");
    sentences.Add("subject and verb", "The " + s + " was old.");
    sentences.Add("subject and verb", "The " + p + " were old.");
    sentences.Add("subject and verb", "The " + s + " looks old.");
    sentences.Add("subject and verb", "The " + p + " look old.");
    sentences.Add("subject and verb", Capitalised(a) + " " + s + " is here.");
    sentences.Add("after a numeral", "There are 3 " + p + ".");
    sentences.Add("after a numeral", "I saw two " + p + ".");
    sentences.Add("after a numeral", "We have 12 " + p + ".");
    sentences.Add("after one", "There is one " + s + ".");
    sentences.Add("after one", "I saw one " + s + ".");
    sentences.Add("after one", "One " + s + " is here.");
    sentences.Add("there is/are", "There is " + a + " " + s + " here.");
    sentences.Add("there is/are", "There are " + p + " here.");
    sentences.Add("there is/are", "There was " + a + " " + s + " here.");
    sentences.Add("there is/are", "There were " + p + " here.");
    sentences.Add("thousands of", "Thousands of " + p + " were there.");
    sentences.Add("thousands of", "Hundreds of " + p + " are here.");
    sentences.Add("X of Y", "The " + p + " of the house are away.");
    sentences.Add("X of Y", "The " + s + " of the owners is away.");
    sentences.Add("X of Y", "The list of " + p + " is long.");
    sentences.Add("joined by and", "The " + s + " and the " + std::string(next.singular) + " are here.");
    sentences.Add("joined by and",
                  Capitalised(a) + " " + s + " and " + next.article + " " + next.singular + " were there.");
  }
  const std::string differences = Differences(sentences);
  EXPECT_TRUE(differences.empty()) << differences;
}

// ---------------------------------------------------------------------------
// Possessives

// Names typed in capitals.
constexpr const char* kCapitalNames[] = {"NASA", "IBM", "BBC", "NATO", "UNESCO"};

TEST(QacoreParadigm, PossessivesInCapitals) {
  Sentences sentences;
  for (const Noun& n : kNouns) {
    const std::string s = n.singular;
    const std::string p = n.plural;
    // The possessive of a plural in -s is its apostrophe alone.
    const std::string ps = p.back() == 's' ? p + "'" : p + "'s";
    sentences.Add("possessive in capitals", "It is the big " + InCapitals(s) + "'S.");
    sentences.Add("possessive in capitals", "The " + InCapitals(s) + "'S bed is here.");
    sentences.Add("possessive in capitals", "This is the " + InCapitals(ps) + " room.");
    sentences.Add("possessive in capitals", "It is the big " + InCapitals(ps) + ".");
    // The same in small letters: a difference only in capitals shows here.
    sentences.Add("possessive", "It is the big " + s + "'s.");
    sentences.Add("possessive", "The " + s + "'s bed is here.");
    sentences.Add("possessive", "This is the " + ps + " room.");
    sentences.Add("possessive", "It is the big " + ps + ".");
  }
  for (const std::string name : kCapitalNames) {
    sentences.Add("name in capitals with 's", name + "'s rockets are expensive.");
    sentences.Add("name in capitals with 's", "It is " + name + "'s.");
    sentences.Add("name in capitals with 's", "We saw " + name + "'S office.");
  }
  const std::string differences = Differences(sentences);
  EXPECT_TRUE(differences.empty()) << differences;
}

}  // namespace
