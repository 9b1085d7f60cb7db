// qacore with the layout setting (-F) on the shipped lexicon writes tokens
// longer than a word record's text (79 characters) whole: addresses, rules
// of dashes, keys and long words come back as typed, and the answers and
// the counts of their sentences are those of a token that fits its record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/generated_text.h"

namespace {

using qxtest::FileRun;
using qxtest::RunFromFile;
using qxtest::WordCounts;

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const std::string kHex = "0123456789abcdef";
std::string Hex(size_t n) {
  std::string text;
  while (text.size() < n) text += kHex;
  return text.substr(0, n);
}

const std::string kAddress =
    "https://example.org/a/very/long/path/that/does/not/fit/on/one/row/of/the/layout/at/all.html";

TEST(QacoreLongTokenText, LongTokensComeBackAsTyped) {
  // Each line as typed; a right margin that holds every line keeps each on
  // its row. Every long token came back cut at 79 characters, and an
  // address cut inside a word split at its hyphen came back with the part
  // before written twice ("maintaining-depen-dependencies").
  const std::vector<std::string> lines = {
      // Lines of documentation.
      "[Maintaining Dependencies](https://github.com/nodejs/node/blob/main/doc/contributing/maintaining/"
      "maintaining-dependencies.md#updating-dependencies).",
      "consult [the relevant guide](https://github.com/nodejs/node/blob/HEAD/doc/contributing/"
      "adding-new-napi-api.md).",
      ".. _our survey on upgrades that create conflicts: "
      "https://docs.google.com/forms/d/e/1FAIpQLSeBkbhuIlSofXqCyhi3kGkLmtrpPOEBwr6iJA6SzHdxWKfqdA/viewform",
      "[git-node-metadata]: "
      "https://github.com/nodejs/node-core-utils/blob/HEAD/docs/git-node.md#git-node-metadata",
      "[\"Merge pull request\"]: "
      "https://help.github.com/articles/merging-a-pull-request/#merging-a-pull-request-on-github",
      "[unreliable tests]: "
      "https://github.com/nodejs/node/issues?q=is%3Aopen+is%3Aissue+label%3A%22CI+%2F+flaky+test%22",
      "BENCHMARK(BM_func)->Arg(1)->Arg(3)->Threads(16)->Threads(32)->Setup(DoSetup)->Teardown(DoTeardown);",
      // Rules of dashes and of '=' signs.
      std::string(87, '-'),
      std::string(90, '='),
      // A long word without punctuation.
      "The longest word in Greek comedy is "
      "Lopadotemachoselachogaleokranioleipsanodrimhypotrimmatosilphiokarabomelitokatakechymenokichlepikossyph"
      "ophat"
      "toperisteralektryonoptekephalliokigklopeleiolagoiosiraiobaphetraganopterygon in one play.",
      // Tokens of exactly 79, 80 and 160 characters.
      "The key " + Hex(79) + " has 79 characters.",
      "The key " + Hex(80) + " has 80 characters.",
      "The key " + Hex(160) + " has 160 characters.",
      "The hash " + std::string(80, 'd') + " has 80 letters.",
      // At a sentence end with its '.', in brackets, in quotes, and in a
      // question.
      "Read more at " + kAddress + ".",
      "The guide (" + kAddress + ") helps.",
      "He said \"" + kAddress + "\" twice.",
      "Is " + kAddress + " a page?",
  };
  EXPECT_EQ(RunFromFile(Lines(lines), {"-SE-", "-R", "3072"}).generated, Lines(lines));
}

TEST(QacoreLongTokenText, TheLayoutWritesALongTokenAsOneWord) {
  // At the default margin a token longer than a row goes whole on a row of
  // its own, never broken where its records meet.
  const std::string key = Hex(160);
  EXPECT_EQ(
      RunFromFile("Read more at " + kAddress + " today.\nThe key " + key + " is long.\n", {"-SE-"}).generated,
      "Read more at\n" + kAddress + "\ntoday.\nThe key\n" + key + "\nis long.\n");
}

// The statistics line of a run's output: "Lines: ..." up to "Time".
TEST(QacoreLongTokenText, ALongTokenChangesNoAnswerAndNoCount) {
  // The finder, the rules and the generator see a long token as the one
  // untranslated word that its first 79 characters make: the answers, the
  // unknown-word line (once, with those 79 characters) and the counts of
  // words and words found are those of the same sentences with the token
  // cut to 79 characters, while the generated text holds all of it.
  const std::string word =
      "Lopadotemachoselachogaleokranioleipsanodrimhypotrimmatosilphiokarabomelitokatakechymeno"
      "kichlepikossyphophattoperisteralektryonoptekephalliokigklopeleiolagoiosiraiobaphetraganop"
      "terygon";
  auto sentences = [](const std::string& token, const std::string& address) {
    return "Is " + address + " a page?\nThe dog likes " + token + " and sleeps.\nWhat is " + token + "?\n";
  };
  const std::string cut_address = kAddress.substr(kAddress.find("example"), 79);
  const std::string whole_address = kAddress.substr(kAddress.find("example"));
  const FileRun whole = RunFromFile(sentences(word, kAddress), {});
  const FileRun cut = RunFromFile(sentences(word.substr(0, 79), kAddress.substr(0, 8) + cut_address), {});
  EXPECT_EQ(whole.answers, cut.answers);
  EXPECT_NE(whole.answers.find("Unknown word: " + word.substr(0, 79) + ".\n"), std::string::npos)
      << whole.answers;
  EXPECT_EQ(whole.answers.find(word.substr(79)), std::string::npos) << whole.answers;
  EXPECT_EQ(WordCounts(whole.generated), WordCounts(cut.generated));
  // The address's first part ("https:") counts as a word; each long word
  // counts once among the words not found (the rules' unknown-word reading),
  // never once for each of its records.
  EXPECT_EQ(WordCounts(whole.generated), "Words: 11 Found: 9 (81 %)");
  EXPECT_NE(whole.generated.find(word), std::string::npos) << whole.generated;
  EXPECT_NE(whole.generated.find(whole_address), std::string::npos) << whole.generated;
}

}  // namespace
