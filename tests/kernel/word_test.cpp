#include "kernel/word.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"

namespace {

// A sentence queue with its word array, freed with clrtrans at the end.
class Sentence {
 public:
  Sentence() { initque(&q); }
  ~Sentence() { clrtrans(&q); }

  in_word* Add(const char* text, int tag = 'N') {
    in_word* w = enque_word(&q, '?', text);
    w->tag = static_cast<uint8_t>(tag);
    return w;
  }
  short Build() { return copysynw(&q, words, tags); }
  // The texts of the queue in link order, checking that the tail is last.
  std::string Order() {
    std::string out;
    QUE* last = nullptr;
    int guard = 0;
    for (QUE* p = q.head; p != nullptr && guard < 2000; p = p->next, ++guard) {
      out += wrd_from_que(p)->text;
      last = p;
    }
    EXPECT_EQ(q.tail, last != nullptr ? last : que_head_as_node(&q)) << "tail after " << out;
    return out;
  }

  QUE_HEAD q;
  in_word* words[kMaxWords + 1];
  char tags[kMaxWords + 1];
};

// A sentence "*abcde" of one-letter words behind the opening delimiter.
void Fill(Sentence& s, const char* letters) {
  enque_dlm(&s.q, '*', '*');
  for (const char* p = letters; *p != '\0'; ++p) {
    char text[2] = {*p, '\0'};
    s.Add(text);
  }
  s.Build();
}

TEST(WordTest, Creation) {
  in_word* w = enque_word(nullptr, '?', "");
  EXPECT_EQ(w->len, 0);
  EXPECT_STREQ(w->text, "");
  EXPECT_EQ(w->kind, 'W');
  EXPECT_EQ(w->hash_num, -1);
  EXPECT_EQ(w->tran, w->tran_buf);
  std::free(w);

  w = enque_word(nullptr, 'P', "to");
  EXPECT_STREQ(w->text, "");
  EXPECT_STREQ(w->tran_buf, "to");
  EXPECT_EQ(w->len, 2);
  EXPECT_EQ(w->syntax[0], 'P');
  std::free(w);

  struct Case {
    size_t length;
    int letter;
    uint8_t tag;
    int16_t len;
  } cases[] = {
      {100, '?', '#', 79},
      {79, '?', '#', 79},
      {78, '?', '?', 78},
      {100, 'H', '#', 79},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    w = enque_word(nullptr, c.letter, text.c_str());
    EXPECT_EQ(w->tag, c.tag) << c.length;
    EXPECT_EQ(w->len, c.len) << c.length;
    EXPECT_EQ(std::strlen(w->text), std::min<size_t>(c.length, 79)) << c.length;
    std::free(w);
  }
  // A translation text is cut to its buffer.
  w = enque_word(nullptr, 'N', std::string(400, 't').c_str());
  EXPECT_EQ(std::strlen(w->tran_buf), 254u);
  std::free(w);

  QUE_HEAD q;
  initque(&q);
  w = enque_word(&q, '?', nullptr);  // no text: not queued even with a queue
  EXPECT_EQ(q.head, nullptr);
  std::free(w);

  in_word* d = enque_dlm(&q, '*', '*');
  EXPECT_EQ(q.head, &d->que);
  EXPECT_EQ(d->kind, 'D');
  EXPECT_EQ(d->tag, '*');
  EXPECT_STREQ(d->text, "*");
  EXPECT_EQ(d->len, 1);
  EXPECT_EQ(d->spacing, '*');
  EXPECT_EQ(d->hash_num, 0);
  EXPECT_EQ(d->tran, d->tran_buf);
  clrtrans(&q);
  EXPECT_EQ(q.head, nullptr);
  EXPECT_EQ(q.tail, que_head_as_node(&q));
}

// A record made of the first n bytes of a longer text is the record that
// text cut to n bytes makes, byte for byte, at the bounds of both buffers.
TEST(WordTest, RecordOfAPartIsTheRecordOfThePartAlone) {
  const std::string source = std::string(300, 'q') + "tail";
  const size_t lengths[] = {0, 1, 5, 78, 79, 80, 253, 254, 255, 300};
  for (int letter : {'?', '#', 'H', 'N'}) {
    for (size_t n : lengths) {
      SCOPED_TRACE(testing::Message() << "letter " << static_cast<char>(letter) << " length " << n);
      const std::string part = source.substr(0, n);
      in_word* whole = enque_word(nullptr, letter, part.c_str());
      in_word* cut = qx::enque_word_part(nullptr, letter, source.c_str(), n);
      ASSERT_NE(whole, nullptr);
      ASSERT_NE(cut, nullptr);
      EXPECT_EQ(cut->tran, cut->tran_buf);
      cut->tran = whole->tran;  // each points into its own record
      EXPECT_EQ(std::memcmp(whole, cut, sizeof(in_word)), 0);
      std::free(whole);
      std::free(cut);
    }
  }
}

// Released records and variant slots are used again for new ones: a new
// record starts cleared whatever the released one held, also when more
// records are released than are kept for reuse, and blocks released with
// free() or from calloc mix with them.
TEST(WordTest, RecordsMadeAfterReleasedOnesStartCleared) {
  for (int round = 0; round < 3; ++round) {
    QUE_HEAD q;
    initque(&q);
    for (int i = 0; i < 600; ++i) {
      in_word* w = i % 3 == 0 ? enque_dlm(&q, ',', 0) : enque_word(&q, '?', "old");
      std::memset(w->rule_flags, 0xAB, sizeof w->rule_flags);
      std::memset(w->post_out, 'x', sizeof w->post_out - 1);
      w->variants = qx::new_variant_slots();
      ASSERT_NE(w->variants, nullptr);
      w->variants[3].used = 1;
      w->variants[3].text = ::strdup("variant");
    }
    // A record from calloc joins the queue and is released with the rest.
    auto* foreign = static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    ASSERT_NE(foreign, nullptr);
    enque(&q, &foreign->que);
    clrtrans(&q);

    in_word* w = enque_word(nullptr, 'N', "new");
    in_word* zero = static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(0, std::memcmp(w->rule_flags, zero->rule_flags, sizeof w->rule_flags));
    EXPECT_STREQ(w->post_out, "");
    EXPECT_EQ(w->variants, nullptr);
    EXPECT_STREQ(w->tran_buf, "new");
    TRANSLATION_VARIANT* slots = qx::new_variant_slots();
    ASSERT_NE(slots, nullptr);
    for (int k = 0; k < kVariantSlots; ++k) {
      EXPECT_EQ(slots[k].used, 0);
      EXPECT_EQ(slots[k].text, nullptr);
    }
    std::free(slots);  // a reused block may go back with free()
    std::free(zero);
    std::free(w);
  }
}

TEST(WordTest, ArrayHoldsAtMost512Words) {
  Sentence s;
  enque_dlm(&s.q, '*', '*');
  for (int i = 0; i < 599; ++i) s.Add("w", i % 7 == 3 ? ' ' : 'N');
  short n = s.Build();
  EXPECT_EQ(n, 512);
  EXPECT_EQ(s.words[512], nullptr);
  EXPECT_EQ(s.tags[512], '\0');
  EXPECT_EQ(std::strchr(s.tags, ' '), nullptr);
  s.Order();  // the tail is still the real last record
}

TEST(WordTest, DeletedLastWordDoesNotLeaveADanglingTail) {
  Sentence s;
  Fill(s, "abc");
  s.words[3]->tag = ' ';
  s.words[1]->tag = ' ';
  EXPECT_EQ(s.Build(), 2);
  EXPECT_EQ(s.Order(), "*b");
  s.Add("z");  // appended behind the real last record
  EXPECT_EQ(s.Order(), "*bz");
}

TEST(WordTest, DeletedGroupHeadReleasesItsMembers) {
  Sentence s;
  Fill(s, "ab");
  in_word* head = s.words[2];
  initque(&head->members);
  enque(&head->members, &enque_word(nullptr, '?', "m1")->que);
  enque(&head->members, &enque_word(nullptr, '?', "m2")->que);
  head->tag = ' ';
  EXPECT_EQ(s.Build(), 2);  // the sanitizer build shows no leak
  // A group still standing at the end of the sentence goes with clrtrans.
  in_word* a = s.words[1];
  initque(&a->members);
  enque(&a->members, &enque_word(nullptr, '?', "m3")->que);
}

TEST(WordTest, SwapWords) {
  Sentence s;
  Fill(s, "abcd");
  EXPECT_EQ(change_wrd(s.words, s.tags, 0, 2), 5);  // the opening delimiter stays
  EXPECT_EQ(change_wrd(s.words, s.tags, 1, 5), 5);  // past the end
  EXPECT_EQ(s.Order(), "*abcd");

  EXPECT_EQ(change_wrd(s.words, s.tags, 2, 3, &s.q), 5);  // neighbours
  EXPECT_EQ(s.Order(), "*acbd");
  EXPECT_STREQ(s.words[2]->text, "c");
  EXPECT_EQ(change_wrd(s.words, s.tags, 1, 4, &s.q), 5);  // apart, with the tail
  EXPECT_EQ(s.Order(), "*dcba");
  EXPECT_EQ(change_wrd(s.words, s.tags, 3, 2, &s.q), 5);  // given in reverse
  EXPECT_EQ(s.Order(), "*dbca");

  // Without the queue the next rebuild puts the tail right.
  change_wrd(s.words, s.tags, 1, 4);
  s.Build();
  EXPECT_EQ(s.Order(), "*abcd");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.tags[i], static_cast<char>(s.words[i]->tag));
}

TEST(WordTest, SwapRuns) {
  struct Case {
    short i, j, n;
    const char* want;
  } cases[] = {
      {1, 3, 2, "*cdabe"},  // neighbouring runs
      {1, 4, 2, "*decab"},  // apart, the second run at the tail
      {2, 4, 2, "*adebc"},  // neighbouring runs at the tail
      {1, 3, 1, "*cbade"},  // one word: a plain swap
      {0, 3, 2, "*abcde"},  // refused: the opening delimiter
      {3, 4, 2, "*abcde"},  // refused: overlapping runs
      {1, 4, 3, "*abcde"},  // refused: past the end
  };
  for (const Case& c : cases) {
    Sentence s;
    Fill(s, "abcde");
    EXPECT_EQ(change_seg(&s.q, s.words, s.tags, c.i, c.j, c.n), 6);
    EXPECT_EQ(s.Order(), c.want) << c.i << ' ' << c.j << ' ' << c.n;
    EXPECT_STREQ(s.words[1]->text, std::string(1, c.want[1]).c_str());
  }
}

TEST(WordTest, MoveRuns) {
  struct Case {
    short i, j, n;
    const char* want;
  } cases[] = {
      {1, 3, 2, "*cdabe"},                       // to the front
      {1, 4, 2, "*deabc"},                       // the run at the tail moves away
      {2, 3, 1, "*acbde"}, {5, 1, 2, "*cdabe"},  // behind the run
      {3, 2, 2, "*abcde"},                       // refused: inside the run
      {4, 2, 2, "*abcde"},                       // refused: directly behind the run
      {1, 5, 2, "*abcde"},                       // refused: past the end
  };
  for (const Case& c : cases) {
    Sentence s;
    Fill(s, "abcde");
    EXPECT_EQ(move_seg(&s.q, s.words, s.tags, c.i, c.j, c.n), 6);
    EXPECT_EQ(s.Order(), c.want) << c.i << ' ' << c.j << ' ' << c.n;
  }
}

TEST(WordTest, InsertBeforeAWord) {
  Sentence s;
  Fill(s, "ab");
  in_word* x = enque_word(nullptr, '?', "x");
  EXPECT_EQ(insert_wrd(&s.q, s.words, s.tags, x, 1), 0);  // refused: the caller still owns x
  EXPECT_EQ(s.Order(), "*ab");
  EXPECT_EQ(insert_wrd(&s.q, s.words, s.tags, x, 2), 1);
  EXPECT_EQ(s.Order(), "*axb");
  EXPECT_EQ(s.words[2], x);
  EXPECT_EQ(s.words[3]->text[0], 'b');
  in_word* y = enque_word(nullptr, '?', "y");
  EXPECT_EQ(insert_wrd(&s.q, s.words, s.tags, y, 4), 0);  // past the end
  free_wrd(y);
  std::free(y);
}

// Everything a record owns, filled in the way the finder and the generator
// fill it; the sanitizer build proves each block is freed once.
in_word* RichWord(QUE_HEAD* q, CKernelEngine* engine) {
  in_word* w = enque_word(q, 'N', "house");
  w->alt_text = ::strdup("alt");
  w->inf = ::strdup("inf");
  w->text2 = ::strdup("house");
  w->models = static_cast<WORD_MODEL*>(std::calloc(kMaxWordModels, sizeof(WORD_MODEL)));
  w->model_count = 1;
  std::strcpy(w->models[0].pattern, "N");
  initque(&w->marks);
  for (int i = 0; i < 2; ++i) {
    WORD_MARK* m = static_cast<WORD_MARK*>(std::calloc(1, sizeof(WORD_MARK)));
    m->code = 'x';
    m->text = ::strdup("house of*x");
    enque(&w->marks, &m->que);
  }
  w->variants = static_cast<TRANSLATION_VARIANT*>(std::calloc(kVariantSlots, sizeof(TRANSLATION_VARIANT)));
  w->variants[0].text = ::strdup("v0");
  w->variants[9].text = ::strdup("v9");
  // Two alternatives chained through alts; one owns a text of its own.
  in_word* a1 = enque_word2r(engine, w, "med)pill", 1);
  in_word* a2 = enque_word2r(engine, w, "cure", 2);
  a1->alt_text = ::strdup("a1");
  a2->text2 = ::strdup("own");
  w->alts = a1;
  a1->alts = a2;
  return w;
}

class WordCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = static_cast<ENGINE_SETTINGS*>(std::calloc(1, sizeof(ENGINE_SETTINGS)));
    engine.settings = settings;
  }
  void TearDown() override { std::free(settings); }
  ENGINE_SETTINGS* settings = nullptr;
  CKernelEngine engine;
};

TEST_F(WordCopyTest, CopyHasItsOwnTranslationAndSharesTheRest) {
  QUE_HEAD q;
  initque(&q);
  in_word* w = RichWord(&q, &engine);
  in_word* a1 = w->alts;
  EXPECT_STREQ(a1->tran, "pill");  // the Latin label is skipped
  EXPECT_GE(a1->tran, a1->tran_buf);
  EXPECT_LT(a1->tran, a1->tran_buf + sizeof a1->tran_buf);
  EXPECT_EQ(a1->inf, w->inf);
  EXPECT_EQ(a1->marks.head, w->marks.head);
  EXPECT_EQ(a1->models, nullptr);
  EXPECT_EQ(a1->model_count, 0);
  EXPECT_EQ(a1->variants, nullptr);
  EXPECT_EQ(a1->var_index, 1);
  EXPECT_EQ(a1->que.next, nullptr);
  EXPECT_STREQ(a1->text, w->text);
  EXPECT_EQ(enque_word2(&engine, nullptr, "x", 0), nullptr);

  in_word* c = enque_word2(&engine, w, std::string(400, 'k').c_str(), 0);
  EXPECT_EQ(std::strlen(c->tran_buf), 254u);
  std::free(c);
  clrtrans(&q);
}

TEST_F(WordCopyTest, FreeingReleasesEveryOwnedBlockOnce) {
  QUE_HEAD q;
  initque(&q);
  in_word* w = RichWord(&q, &engine);
  free_mm(w);
  EXPECT_EQ(w->alts, nullptr);
  EXPECT_EQ(w->alt_text, nullptr);
  clrwque(w);
  EXPECT_EQ(w->models, nullptr);
  EXPECT_EQ(w->marks.head, nullptr);
  EXPECT_EQ(w->text2, nullptr);
  free_wrd(w);  // twice in a row is harmless: everything was reset
  free_wrd(w);
  EXPECT_EQ(w->inf, nullptr);
  EXPECT_EQ(w->variants, nullptr);
  RichWord(&q, &engine);
  RichWord(&q, &engine);
  clrmque(&q);
  clrtrans(&q);
  EXPECT_EQ(q.head, nullptr);

  // clrque frees plain nodes.
  for (int i = 0; i < 3; ++i) enque(&q, static_cast<QUE*>(std::calloc(1, sizeof(QUE))));
  clrque(&q);
  EXPECT_EQ(q.tail, que_head_as_node(&q));
}

TEST(WordTest, SemanticOverlap) {
  in_word a{}, b{};
  a.sem = 0x6;
  b.sem = 0x3;
  EXPECT_EQ(wrdsemcmp(&a, &b), 0x2u);
  EXPECT_EQ(wrdsemcmp(nullptr, &b), 0u);
  EXPECT_EQ(wrdsemcmp(&a, nullptr), 0u);
  EXPECT_EQ(in_wordlex(), 0);
  short old = qx_wrds_get_max_words();
  EXPECT_EQ(old, 512);
  EXPECT_EQ(qx_wrds_set_max_words(100), 100);
  EXPECT_EQ(qx_wrds_get_max_words(), 100);
  qx_wrds_set_max_words(old);
}

class NewWordListTest : public WordCopyTest {
 protected:
  void SetUp() override {
    WordCopyTest::SetUp();
    for (int n = 0; n < 3; ++n) {
      engine.new_word_lists[n] = items[n];
      engine.new_word_capacity[n] = 3;
    }
  }
  void TearDown() override {
    for (int n = 0; n < 3; ++n) {
      for (int k = 0; k < engine.new_word_count[n]; ++k) std::free(items[n][k].text);
    }
    WordCopyTest::TearDown();
  }
  std::vector<std::string> List(int n) {
    std::vector<std::string> out;
    for (int k = 0; k < engine.new_word_count[n]; ++k) {
      EXPECT_EQ(items[n][k].flag, 1);
      out.push_back(items[n][k].text);
    }
    return out;
  }
  NEW_WORD_ITEM items[3][3] = {};
};

TEST(NewWordListsTest, NothingIsStoredWithoutLists) {
  CKernelEngine engine;
  EXPECT_EQ(save_entry(&engine, "word", 'N'), 0);
  EXPECT_EQ(save_new(&engine, "word"), 0);
  EXPECT_EQ(save_rus(&engine, "word", 'N'), 0);
  EXPECT_EQ(save_entry(nullptr, "word", 'N'), 0);
}

TEST_F(NewWordListTest, EntriesFollowThePartOfSpeechFilter) {
  EXPECT_EQ(save_entry(&engine, "house", 'N'), 1);  // empty filter
  EXPECT_EQ(save_entry(&engine, "house", 'N'), 0);  // present
  EXPECT_EQ(save_entry(&engine, "", 'N'), 0);
  std::strcpy(settings->save_pos_filter, "ALL");
  EXPECT_EQ(save_entry(&engine, "go", 'V'), 1);
  std::strcpy(settings->save_pos_filter, "NV");
  EXPECT_EQ(save_entry(&engine, "red", 'A'), 0);
  EXPECT_EQ(save_entry(&engine, "and", 'w'), 1);
  EXPECT_EQ(save_entry(&engine, "more", 'N'), 0);  // the list is full
  EXPECT_EQ(List(0), (std::vector<std::string>{"house", "go", "and"}));
  // A filter that fills its field without a terminator is read in bounds.
  std::memset(settings->save_pos_filter, 'Q', sizeof settings->save_pos_filter);
  EXPECT_EQ(save_entry(&engine, "x", 'Q'), 0);
}

TEST_F(NewWordListTest, UnknownWordsAreKeptOnlyWhenAsked) {
  EXPECT_EQ(save_new(&engine, "blorp"), 0);
  settings->keep_unknown = 1;
  EXPECT_EQ(save_new(&engine, "blorp"), 1);
  std::memcpy(settings->source_language, "DE", 2);
  EXPECT_EQ(save_rus(&engine, "blorp", 'N'), 1);
  std::string long_word(200, 'l');
  EXPECT_EQ(save_new(&engine, long_word.c_str()), 1);
  std::memcpy(settings->source_language, "RU", 2);
  EXPECT_EQ(save_rus(&engine, "other", 'N'), 0);
  EXPECT_EQ(List(1)[0], "blorp*");
  EXPECT_EQ(List(1)[1].size(), 87u);  // bounded text
  EXPECT_EQ(List(2), (std::vector<std::string>{"blorp*N"}));
}

}  // namespace
