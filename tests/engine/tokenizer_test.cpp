// The tokenizer's word queue: tags, delimiters, positions and lengths, and
// the sentence translation around it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernel/queue.h"
#include "kernel/word.h"
#include "tests/engine/open_engine_fixture.h"

namespace {

// A record as text: words as their tag and text ("?cat"), after a '+' when
// they are attached to the record before without a blank; delimiters as
// 'D', their tag and character, with '_' for a blank before them ("D,," or
// "D\"\"_").
std::string Describe(const in_word* w) {
  if (w->kind == 'D') {
    std::string d = "D";
    d += static_cast<char>(w->tag);
    d += w->text[0];
    if (w->spacing == ' ') d += '_';
    return d;
  }
  return (w->spacing == ' ' ? "+" : "") + std::string(1, static_cast<char>(w->tag)) + w->text;
}

class Tokenizer : public qxtest::OpenEngine {
 protected:
  std::vector<std::string> Lexicon() const override { return {"known*A[]bekannt", "well-known*A[]bekannt"}; }

  void TearDown() override {
    clrtrans(&queue_);
    OpenEngine::TearDown();
  }

  // Tokenizes text into the test's queue (emptied first) in the translation
  // mode; returns the records as text.
  std::vector<std::string> Tokens(const std::string& text, char mode = '\n') {
    clrtrans(&queue_);
    text_ = text;
    words_ = engine().Tokenize(text_.data(), &queue_, mode);
    std::vector<std::string> out;
    for (QUE* q = queue_.head; q != nullptr; q = q->next) out.push_back(Describe(wrd_from_que(q)));
    return out;
  }
  in_word* Record(int i) {
    QUE* q = queue_.head;
    for (; q != nullptr && i > 0; --i) q = q->next;
    return q != nullptr ? wrd_from_que(q) : nullptr;
  }

  QUE_HEAD queue_{nullptr, reinterpret_cast<QUE*>(&queue_)};
  std::string text_;
  short words_ = 0;
};

using Records = std::vector<std::string>;

TEST_F(Tokenizer, WordsAndACommaDelimiter) {
  EXPECT_EQ(Tokens("The cat, sat"), (Records{"?The", "?cat", "D,,", "?sat"}));
  EXPECT_EQ(words_, 3);
}

TEST_F(Tokenizer, TagsOfNumbersMixedAndPlainWords) {
  struct Case {
    const char* text;
    Records records;
    short words;
  };
  const Case cases[] = {
      {"1,000.50", {"H1,000.50"}, 0},
      {"3rd", {"#3rd"}, 0},
      {"well-known", {"?well-known"}, 1},
      {"word2vec", {"#word2vec"}, 0},
      {"_under", {"?_under"}, 0},
      {"xyz", {"#xyz"}, 0},  // a not-word
      {".net", {"#.net"}, 0},
      {"a,b", {"?a", "D,,", "?b"}, 2},
      {"A/B", {"?A/B"}, 1},
      {"3-4", {"H3", "D--", "H4"}, 1},
      {"Mr.", {"?Mr."}, 1},  // a '.' after a letter belongs to the word
      {"5.", {"H5", "D#."}, 0},
      {"(word)", {"D((_", "?word", "D))"}, 1},
      {"\"quoted\"", {"D\"\"_", "?quoted", "D\"\""}, 1},
      {"'quoted'", {"D''_", "?quoted", "D''"}, 1},
      {"don't", {"?don't"}, 1},
      {"?!", {"D??_", "D!!"}, 0},  // marks alone keep the blank before them
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokens(c.text), c.records) << c.text;
    EXPECT_EQ(words_, c.words) << c.text;
  }
}

TEST_F(Tokenizer, ALeadingDelimiterAttachesTheWordAfterIt) {
  Tokens("(word)");
  EXPECT_EQ(Record(0)->mark, ' ');
  EXPECT_EQ(Record(0)->spacing, ' ');
  EXPECT_EQ(Record(2)->spacing, 0);
}

TEST_F(Tokenizer, PositionsAndLengthsAreThoseOfTheText) {
  Tokens("  Big (dogs) bark.");
  // Big, '(', dogs, ')', bark.
  const short positions[] = {2, 6, 7, 11, 13};
  const short lengths[] = {3, 1, 4, 1, 5};
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(Record(i), nullptr);
    EXPECT_EQ(Record(i)->pos, positions[i]) << i;
    EXPECT_EQ(Record(i)->len, lengths[i]) << i;
  }
  EXPECT_EQ(Record(0)->que.did, 1);  // upper-case letters
  EXPECT_EQ(Record(5), nullptr);
  EXPECT_STREQ(Record(4)->text, "bark.");
}

TEST_F(Tokenizer, SeparatorsInsideAWordGetTheirOwnTags) {
  // A comma before a letter and a dash after digits split the token.
  Tokens("ab,cd 12-ab");
  EXPECT_EQ(Tokens("ab,cd 12-ab"), (Records{"?ab", "D,,", "?cd", "H12", "D--", "?ab"}));
  EXPECT_EQ(Record(1)->mark, ' ');
  EXPECT_EQ(Record(1)->pos, 2);
  EXPECT_EQ(Record(4)->pos, 8);
}

TEST_F(Tokenizer, TheOpeningBoundCarriesTheCapitalsOfTheFirstWord) {
  clrtrans(&queue_);
  enque_dlm(&queue_, '*', '*');
  std::string text = "NASA flies";
  engine().Tokenize(text.data(), &queue_, '\n');
  EXPECT_EQ(queue_.head->did, 4);
  // With -TU a word of several capitals is left untranslated.
  settings().caps_untranslated = 'Y';
  EXPECT_EQ(Tokens("NASA flies"), (Records{"#NASA", "?flies"}));
  EXPECT_EQ(words_, 1);
}

TEST_F(Tokenizer, AWordSplitAtALineEndIsJoined) {
  // With the dash when the joined form is in the dictionary, else without.
  EXPECT_EQ(Tokens("a well-\nknown fact"), (Records{"?a", "?well-known", "?fact"}));
  EXPECT_EQ(Tokens("a fine-\nly cut"), (Records{"?a", "?finely", "?cut"}));
  EXPECT_EQ(words_, 3);
  // The dictionary's headwords are in small letters.
  EXPECT_EQ(Tokens("a Well-\nknown fact"), (Records{"?a", "?Well-known", "?fact"}));
  // A dash that joins two words keeps its place when no headword is the
  // word joined without it.
  EXPECT_EQ(Tokens("a fine-\nknown cut"), (Records{"?a", "?fine-known", "?cut"}));
  // A split word that ends the text keeps its dash rather than vanishing.
  EXPECT_EQ(Tokens("the end-\n"), (Records{"?the", "?end-"}));
  // Inside a line the dash is a plain separator.
  EXPECT_EQ(Tokens("fine- ly"), (Records{"?fine", "D--", "?ly"}));
  // A dash with a closing quote or bracket after it ends a word typed
  // whole: nothing is held, and the quote stays after the word.
  EXPECT_EQ(Tokens("the `fine-`\nlabel"), (Records{"?the", "D'`_", "?fine", "D--", "D'`", "?label"}));
  EXPECT_EQ(Tokens("(fine-)\nly"), (Records{"D((_", "?fine", "D--", "D))", "?ly"}));
}

TEST_F(Tokenizer, TheMarksBeforeATokensLastPeriodAreMade) {
  // A '.' after a bracket, a quote or a slash ends the token with the marks
  // before it, a full stop to the rules; a '.' after a letter belongs to
  // the word, and one after a digit takes the unknown word's tag.
  EXPECT_EQ(Tokens("is (big). so"), (Records{"?is", "D((_", "?big", "D))", "D..", "?so"}));
  EXPECT_EQ(Tokens("at /usr/. so"), (Records{"?at", "#/usr", "D//", "D..", "?so"}));
  EXPECT_EQ(Tokens("is big. so"), (Records{"?is", "?big.", "?so"}));
  EXPECT_EQ(Tokens("is 3., so"), (Records{"?is", "H3", "D#.", "D,,", "?so"}));
  // The bullet check reads the line's tokens as the text counts them.
  EXPECT_EQ(Tokens("is (big). so", '='), (Records{"?is", "D((_", "?big", "?so"}));
}

TEST_F(Tokenizer, UmlautSpellingsAndTheChangesBuffer) {
  EXPECT_EQ(Tokens("colour"), (Records{"?color"}));
  EXPECT_EQ(Tokens("Ma\"dchen"), (Records{"#Ma\"dchen"}));
  settings().paragraph_mode = 1;
  EXPECT_EQ(Tokens("Ma\"dchen"), (Records{"?M\204dchen"}));
  // Tokens of 80 characters or more skip both steps.
  std::string longer(80, 'a');
  EXPECT_EQ(Tokens(longer + "colour"), (Records{"#" + std::string(79, 'a'), "+#acolour"}));
}

TEST_F(Tokenizer, ATokenLongerThanARecordGoesOnInAttachedRecords) {
  // A record's text holds 79 characters: the rest of a longer token follows
  // in '#' records of at most 79 characters, attached without a blank. It
  // was cut at 79. The records of the rest count as no word: the count is
  // what it was (a long word counts only as a part before a separator).
  const std::string a79(79, 'a');
  struct Case {
    std::string text;
    Records records;
    short words = 2;
  };
  const Case cases[] = {
      {a79, {"#" + a79}},
      {a79 + "b", {"#" + a79, "+#b"}},
      {a79 + a79 + "bb", {"#" + a79, "+#" + a79, "+#bb"}},
      // A '.' after a letter belongs to the word; other punctuation is
      // delimiters around it.
      {a79 + "bb.", {"#" + a79, "+#bb."}},
      {"(" + a79 + "bb),", {"D((_", "#" + a79, "+#bb", "D))", "D,,"}},
      {"\"" + a79 + "bb\"", {"D\"\"_", "#" + a79, "+#bb", "D\"\""}},
      // A number, letters with digits, and a word of hyphens and slashes
      // that no separator splits.
      {std::string(100, '7'), {"#" + std::string(79, '7'), "+#" + std::string(21, '7')}},
      {"x1" + a79, {"#x1" + std::string(77, 'a'), "+#aa"}},
      {"a-" + a79 + "/b", {"#a-" + std::string(77, 'a'), "+#aa/b"}},
      // A long word between separators keeps its place among the parts.
      {"12-" + a79 + "bb,cd", {"H12", "D--", "#" + a79, "+#bb", "D,,", "?cd"}, 5},
  };
  for (const Case& c : cases) {
    Records expected{"?go"};
    expected.insert(expected.end(), c.records.begin(), c.records.end());
    expected.push_back("?on");
    EXPECT_EQ(Tokens("go " + c.text + " on"), expected) << c.text;
    EXPECT_EQ(words_, c.words) << c.text;
  }
}

TEST_F(Tokenizer, TheRecordsOfALongTokenHoldItsPositionsAndCapitals) {
  Tokens("Go " + std::string(78, 'a') + "BCD.");
  ASSERT_NE(Record(2), nullptr);
  EXPECT_EQ(Record(1)->pos, 3);
  EXPECT_EQ(Record(1)->len, 79);
  EXPECT_EQ(Record(1)->gender, 1);
  EXPECT_EQ(Record(1)->person, 3);
  // Each record counts the capitals of its own text.
  EXPECT_EQ(Record(1)->que.did, 1);
  EXPECT_EQ(Record(2)->pos, 3 + 79);
  EXPECT_EQ(Record(2)->len, 3);
  EXPECT_STREQ(Record(2)->text, "CD.");
  EXPECT_EQ(Record(2)->tag, '#');
  EXPECT_EQ(Record(2)->gender, 1);
  EXPECT_EQ(Record(2)->person, 3);
}

TEST_F(Tokenizer, ALongNoTranslateTokenIsKeptWhole) {
  const std::string a79(79, 'a');
  EXPECT_EQ(Tokens("one {~" + a79 + "bc~} two"), (Records{"?one", "#" + a79, "+#bc", "?two"}));
  // Transliterated, each record holds the transliteration of its text.
  Tokens("{~=" + a79 + "bc~} two");
  ASSERT_NE(Record(1), nullptr);
  EXPECT_EQ(std::string(Record(0)->tran_buf), std::string(79, '\240'));
  EXPECT_STREQ(Record(1)->tran_buf, "\241\252");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Record(i)->status, 3) << i;
    EXPECT_EQ(Record(i)->mark, '=') << i;
  }
}

TEST_F(Tokenizer, ARespeltWordKeepsTheSpellingTyped) {
  // The changes buffer respells the token for the lookup; the record keeps
  // the word part as typed, without the punctuation around it.
  EXPECT_EQ(Tokens("(colours), colourful"), (Records{"D((_", "?colors", "D))", "D,,", "?colorful"}));
  EXPECT_STREQ(Record(1)->typed, "colours");
  EXPECT_STREQ(Record(4)->typed, "colourful");
  // A word the buffer leaves alone keeps the text it was made with; a word
  // part that becomes several records keeps the respelt parts.
  EXPECT_EQ(Tokens("Colour 3colour colour,red"), (Records{"?Colour", "#3color", "?color", "D,,", "?red"}));
  EXPECT_STREQ(Record(0)->typed, "Colour");
  EXPECT_STREQ(Record(1)->typed, "3colour");
  EXPECT_STREQ(Record(2)->typed, "color");
  EXPECT_STREQ(Record(4)->typed, "red");
}

TEST_F(Tokenizer, NoTranslateStretchesInsideASentence) {
  EXPECT_EQ(Tokens("one {~keep this~} two"), (Records{"?one", "#keep", "#this", "?two"}));
  EXPECT_EQ(words_, 2);
  EXPECT_EQ(Record(1)->gender, 1);
  EXPECT_EQ(Record(1)->person, 3);
  // With '=' the stretch is transliterated into the translation.
  Tokens("{~=hello~} two");
  EXPECT_STREQ(Record(0)->text, "hello");
  EXPECT_STREQ(Record(0)->tran_buf, "\345\245\253\253\256");
  EXPECT_EQ(Record(0)->status, 3);
  EXPECT_EQ(Record(0)->mark, '=');
  EXPECT_EQ(Record(1)->status, 0);
}

TEST_F(Tokenizer, TheBulletModeNotesMarkersAndStripsThem) {
  engine().marker_flag = 0;
  EXPECT_EQ(Tokens("1. {~item", '='), (Records{"H1", "D#.", "?item"}));
  EXPECT_EQ(engine().marker_flag, 1);
  EXPECT_EQ(engine().block_seen, 0);
}

TEST_F(Tokenizer, AnsiControlCharactersAreHeldForTheNextRecord) {
  settings().input_code_page = 1;
  Tokens("\x1f\x1fword");
  ASSERT_NE(Record(0), nullptr);
  EXPECT_STREQ(Record(0)->text, "word");
  EXPECT_STREQ(Record(0)->pre_out, "\x1f\x1f");
  // Three are held; three more go after the record before; the next one is
  // a delimiter that takes the held ones, and the last is held again.
  EXPECT_EQ(Tokens("ab " + std::string(8, '\x1f') + "word"), (Records{"?ab", "D\x1f\x1f", "?word"}));
  EXPECT_STREQ(Record(0)->post_out, "\x1f\x1f\x1f");
  EXPECT_STREQ(Record(1)->pre_out, "\x1f\x1f\x1f");
  EXPECT_STREQ(Record(2)->pre_out, "\x1f");
  // Held characters go to the next record made, whatever it is.
  EXPECT_EQ(Tokens("\x1f {~keep~} word"), (Records{"#keep", "?word"}));
  EXPECT_STREQ(Record(0)->pre_out, "\x1f");
  EXPECT_STREQ(Record(1)->pre_out, "");
  // Other input code pages keep the character as a delimiter.
  settings().input_code_page = 0;
  EXPECT_EQ(Tokens("\x1fword"), (Records{"D\x1f\x1f_", "?word"}));
}

// A token of plain letters takes a shorter way to its record: it gives the
// records, the word count and the opening bound's capitals that the word
// scan by classes gives the same text.
TEST_F(Tokenizer, APlainWordGivesTheRecordsOfTheFullScan) {
  const std::string words[] = {"cat",
                               "Cat",
                               "CAT",
                               "NASA",
                               "xyz",
                               "Xyz",
                               std::string(79, 'q'),
                               std::string(80, 'Q'),
                               "qQ" + std::string(170, 'r') + "Zz"};
  auto fields = [](const in_word* w) {
    return std::string(1, static_cast<char>(w->kind)) + static_cast<char>(w->tag) +
           static_cast<char>(w->spacing) + w->text + "|" + w->typed + "|" + std::to_string(w->que.did) + " " +
           std::to_string(w->pos) + " " + std::to_string(w->len) + " " + std::to_string(w->gender) + " " +
           std::to_string(w->person);
  };
  auto records = [&](const QUE_HEAD& q) {
    std::vector<std::string> out;
    for (QUE* p = q.head; p != nullptr; p = p->next) out.push_back(fields(wrd_from_que(p)));
    return out;
  };
  for (const char caps : {'\0', 'Y'}) {
    settings().caps_untranslated = caps;
    for (const std::string& word : words) {
      QUE_HEAD plain{nullptr, reinterpret_cast<QUE*>(&plain)};
      QUE_HEAD scanned{nullptr, reinterpret_cast<QUE*>(&scanned)};
      enque_dlm(&plain, '*', '*');
      enque_dlm(&scanned, '*', '*');
      std::string text = word;
      const short plain_words = engine().Tokenize(text.data(), &plain, '\n');
      short scanned_words = 0;
      ASSERT_NE(engine().CreateWord(&scanned, word.data(), word.size(), &scanned_words, 0), nullptr);
      EXPECT_EQ(records(plain), records(scanned)) << word << " caps " << caps;
      EXPECT_EQ(plain_words, scanned_words) << word;
      clrtrans(&plain);
      clrtrans(&scanned);
    }
  }
}

TEST_F(Tokenizer, TranslateSentenceCountsAndFreesTheRecords) {
  std::string text = "zorbs blick flumen";
  EXPECT_EQ(engine().TranslateSentence(text.data(), &engine().word_queue, '.', 0), 2);
  EXPECT_EQ(engine().word_queue.head, nullptr);
  EXPECT_EQ(+settings().run_counters.words, 3);
  EXPECT_EQ(+settings().run_counters.sentences, 1);
  EXPECT_STREQ(engine().output_text, " zorbs blick flumen");
}

TEST_F(Tokenizer, TranslateSentenceWritesALongTokenWhole) {
  // The word count and the output of a token of 160 characters are those
  // of a token that fits its record, but all of it is written.
  std::string text = "zorbs " + std::string(160, 'q') + " flumen";
  EXPECT_EQ(engine().TranslateSentence(text.data(), &engine().word_queue, '.', 0), 2);
  EXPECT_EQ(engine().word_queue.head, nullptr);
  EXPECT_EQ(+settings().run_counters.words, 2);
  EXPECT_EQ(std::string(engine().output_text), " zorbs " + std::string(160, 'q') + " flumen");
}

TEST_F(Tokenizer, AThousandTokenSentence) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += (i % 10 == 9) ? ", " : "ab ";
  text.pop_back();
  EXPECT_EQ(engine().TranslateSentence(text.data(), &engine().word_queue, '.', 0), 2);
  EXPECT_EQ(engine().word_queue.head, nullptr);
  EXPECT_LT(std::strlen(engine().output_text), kTextBufferSize);
}

}  // namespace
