/*
 * Tests the label tables an engine keeps: adding and finding labels with their numbers, use counts
 * and bit masks, skipping labels that end in ')' at the start of a text, rebuilding a word's
 * translation, collecting masks over a queue of words, sorting, finding by mask and topic
 * filtering. The LabelTest fixture gives a zeroed engine settings block with labels on, two label
 * tables of exactly kLabelTableSize entries, and installs the engine as g_kernel_engine for calls
 * that take no engine argument, restoring the previous one afterwards. Labels are numbered from 1,
 * so label n sits at entry n - 1 of its table.
 */
#include "kernel/labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"

namespace {

// An engine with both label tables allocated at exactly their size, so a
// write past a table is caught by the address sanitizer.
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // calloc zeroes every setting, so only use_labels differs from zero.
    settings_ = static_cast<ENGINE_SETTINGS*>(std::calloc(1, sizeof(ENGINE_SETTINGS)));
    settings_->use_labels = 1;
    engine_.settings = settings_;
    for (auto& t : engine_.label_tables)
      t = static_cast<LABEL_ITEM*>(std::calloc(kLabelTableSize, sizeof(LABEL_ITEM)));
    // sem_parse and srt_tab take no engine, so the global must point at this one during a test.
    saved_engine_ = g_kernel_engine;
    g_kernel_engine = &engine_;
  }
  void TearDown() override {
    // The global is restored before the tables it points into are freed.
    g_kernel_engine = saved_engine_;
    for (auto& t : engine_.label_tables) std::free(t);
    std::free(settings_);
  }
  // Entry takes a zero-based index: label n is Entry(t, n - 1).
  LABEL_ITEM& Entry(int t, int i) { return engine_.label_tables[t][i]; }

  CKernelEngine engine_;
  ENGINE_SETTINGS* settings_ = nullptr;
  CKernelEngine* saved_engine_ = nullptr;
};

// Distinct names such as "lab4" for filling a table.
std::string Name(int i) { return "lab" + std::to_string(i); }

TEST_F(LabelTest, NewLabelsGetNumbersAndMasksInOrder) {
  // Label 1 gets mask 1 and label n > 1 gets bit n, so bit 1 is never given: masks 1, 4, 8.
  EXPECT_EQ(AddLabel(&engine_, 0, "med", 0, 0), 1);
  EXPECT_EQ(AddLabel(&engine_, 0, "law", 0, 0), 2);
  EXPECT_EQ(AddLabel(&engine_, 0, "comp", 0, 0), 3);
  EXPECT_EQ(Entry(0, 0).mask, 1u);
  EXPECT_EQ(Entry(0, 1).mask, 4u);
  EXPECT_EQ(Entry(0, 2).mask, 8u);
  EXPECT_STREQ(Entry(0, 2).name, "comp");
  EXPECT_EQ(Entry(0, 2).used, 1);
  EXPECT_EQ(Entry(0, 2).count, 1u);
  for (int i = 4; i <= 32; ++i) ASSERT_EQ(AddLabel(&engine_, 0, Name(i).c_str(), 0, 0), i);
  EXPECT_EQ(Entry(0, 30).mask, 0x80000000u) << "label 31";
  // Bit 32 wraps to bit 0, the same mask as label 1.
  EXPECT_EQ(Entry(0, 31).mask, 1u) << "label 32 shares label 1's bit";
  EXPECT_EQ(AddLabel(&engine_, 1, "x", 0x40, 0), 1) << "a given mask is used as it is";
  EXPECT_EQ(Entry(1, 0).mask, 0x40u);
}

TEST_F(LabelTest, AThirtyThirdLabelIsRefusedWithoutWritingPastTheTable) {
  for (int i = 1; i <= 32; ++i) ASSERT_EQ(AddLabel(&engine_, 1, Name(i).c_str(), 0, 0), i);
  // Once 32 labels exist, new names are refused with 0.
  for (int i = 33; i <= 40; ++i) EXPECT_EQ(AddLabel(&engine_, 1, Name(i).c_str(), 0, 0), 0);
  EXPECT_EQ(engine_.label_counts[1], 32);
  EXPECT_EQ(Entry(1, 32).used, 0) << "the 33rd entry stays empty";
  // Table 0 is freed and nulled; with it gone and table 1 full, a new name gets mask 0.
  std::free(engine_.label_tables[0]);
  engine_.label_tables[0] = nullptr;
  EXPECT_EQ(GetLabMask(&engine_, "newname", 0), 0u) << "further labels get mask 0";
  EXPECT_EQ(AddLabel(&engine_, 1, Name(5).c_str(), 0, 0), 5) << "known labels are still found";
  // A refused table still finds its labels and counts the use: label 5 goes from 1 to 2.
  EXPECT_EQ(Entry(1, 4).count, 2u);
}

TEST_F(LabelTest, FoundLabelCountsAUseAndTakesANewMask) {
  AddLabel(&engine_, 0, "med", 0, 0);
  // A found label returns its number and counts a use; with mask 0 its mask is kept.
  EXPECT_EQ(AddLabel(&engine_, 0, "med", 0, 1), 1);
  EXPECT_EQ(Entry(0, 0).count, 2u);
  EXPECT_EQ(Entry(0, 0).mask, 1u);
  // A nonzero mask replaces the stored one.
  EXPECT_EQ(AddLabel(&engine_, 0, "med", 0x100, 0), 1);
  EXPECT_EQ(Entry(0, 0).mask, 0x100u);
}

TEST_F(LabelTest, LookupOnlyDoesNotGrowTheTable) {
  AddLabel(&engine_, 0, "med", 0, 0);
  // With the last argument 1 a missing name is only looked up: 0 is returned and nothing is added.
  EXPECT_EQ(AddLabel(&engine_, 0, "law", 0, 1), 0);
  EXPECT_EQ(engine_.label_counts[0], 1);
  EXPECT_EQ(Entry(0, 1).used, 0);
  EXPECT_EQ(FindLabel(&engine_, 0, "med"), 1);
  EXPECT_EQ(FindLabel(&engine_, 0, "law"), 0);
  EXPECT_EQ(Entry(0, 0).count, 1u) << "FindLabel counts nothing";
}

TEST_F(LabelTest, LongNamesAreCutAtEightCharacters) {
  // Only the first eight characters are kept, so a name differing after them finds the same label.
  EXPECT_EQ(AddLabel(&engine_, 0, "abcdefghij", 0, 0), 1);
  EXPECT_STREQ(Entry(0, 0).name, "abcdefgh");
  EXPECT_EQ(AddLabel(&engine_, 0, "abcdefghXY", 0, 0), 1);
  EXPECT_EQ(engine_.label_counts[0], 1);
}

TEST_F(LabelTest, MaskOfALabelKnownInTableZeroGoesToTableOne) {
  AddLabel(&engine_, 0, "med", 0, 0);
  AddLabel(&engine_, 0, "law", 0, 0);  // mask 4
  // A name known to table 0 is copied into table 1 with table 0's mask, 4.
  EXPECT_EQ(GetLabMask(&engine_, "law", 1), 4u);
  EXPECT_EQ(engine_.label_counts[1], 1);
  EXPECT_STREQ(Entry(1, 0).name, "law");
  EXPECT_EQ(Entry(1, 0).mask, 4u);
  // Unknown to table 0 with lookup only: table 1 numbers it itself.
  EXPECT_EQ(GetLabMask(&engine_, "bio", 1), 4u) << "table 1's second label";
  EXPECT_EQ(engine_.label_counts[0], 2);
  EXPECT_EQ(GetLabMask(&engine_, "x", 0), 0u) << "names shorter than 2 characters";
  EXPECT_EQ(GetLabMask(nullptr, "med", 0), 0u);
}

TEST_F(LabelTest, TwoLabelsAreSkippedAndTheirMasksCollected) {
  // Cyrillic labels (CP866): "\254\245\244)" and "\257\340\240\242)".
  char text[] = "\254\245\244)\257\340\240\242)\242\340\240\347";
  uint32_t mask = 0;
  // skipsems takes non-Latin labels and adds each to table 0, so the two get labels 1 and 2, masks
  // 1 | 4.
  char* rest = skipsems(&engine_, text, &mask, 0);
  EXPECT_STREQ(rest, "\242\340\240\347");
  EXPECT_EQ(mask, 1u | 4u);
  in_word w{};
  std::strcpy(w.tran_buf, "med)law)doctor");
  w.tran = w.tran_buf;
  uint32_t m2 = 0;
  // skipsemr skips Latin labels in the word's translation and moves w.tran past "med)law)", eight
  // characters.
  EXPECT_STREQ(skipsemr(&engine_, &w, &m2, 0), "doctor");
  EXPECT_EQ(w.tran, w.tran_buf + 8);
  // Table 0 already holds two labels, so these become labels 3 and 4 with bits 3 and 4.
  EXPECT_EQ(m2, 8u | 0x10u) << "labels 3 and 4 of table 0";
}

TEST_F(LabelTest, LabelsAreSkippedEvenWhenLabelsAreOff) {
  settings_->use_labels = 0;
  char text[] = "med)law)doctor";
  uint32_t mask = 0;
  // Labels are still skipped, but no mask is collected and no label is added.
  EXPECT_STREQ(skipsemsr(&engine_, text, &mask, 0), "doctor");
  EXPECT_EQ(mask, 0u);
  EXPECT_EQ(engine_.label_counts[0], 0);
  // A null engine and a null mask still skip the labels.
  EXPECT_STREQ(skipsemsr(nullptr, text, nullptr, 0), "doctor");
}

TEST_F(LabelTest, ScanEndsAtNineCharactersOrAForeignCharacter) {
  struct Case {
    const char* text;
    const char* rest;
  } cases[] = {
      {"abcdefghi)x", "abcdefghi)x"},  // nine characters: no label
      {"abcdefgh)x", "x"},             // eight: a label
      {"med)abcdefghi)x", "abcdefghi)x"},
      {"med) doctor", " doctor"},
      {"med)law", "law"},  // end of text without ')'
      {"me-d)x", "me-d)x"},
      {"\254\245\244)x", "\254\245\244)x"},  // Cyrillic is no Latin label
      {"", ""},
  };
  // A label is at most eight characters of the right script ending in ')' or at the end of the
  // text; nine characters or a '-' leave the text unchanged, and skipping stops at the first part
  // that is no label.
  for (const Case& c : cases) {
    std::string buf = c.text;
    EXPECT_STREQ(skipsemsr(&engine_, buf.data(), nullptr, 0), c.rest) << c.text;
  }
  char latin[] = "med)x";
  EXPECT_STREQ(skipsems(&engine_, latin, nullptr, 0), "med)x") << "Latin is no Cyrillic label";
  char digits[] = "12)x";
  // Digits are accepted by skipsems.
  EXPECT_STREQ(skipsems(&engine_, digits, nullptr, 0), "x");
}

TEST_F(LabelTest, SemParseFindsTheFirstKnownLabel) {
  AddLabel(&engine_, 0, "med", 0, 0);
  AddLabel(&engine_, 0, "law", 0, 0);
  char text[] = "one;law)two;med)three";
  // Entries are tried in table order, not in text order.
  EXPECT_EQ(sem_parse(text), text + 12);
  EXPECT_EQ(Entry(0, 0).count, 2u);
}

TEST_F(LabelTest, SemParseTriesTableOneFirstAndCountsUses) {
  AddLabel(&engine_, 0, "med", 0, 0);
  AddLabel(&engine_, 0, "law", 0, 0);
  Entry(0, 0).count = 5;
  char text[] = "one;law)two";
  // text + 4 is "law)"; law's count rises to 2 and med's falls from 5 to 4.
  EXPECT_EQ(sem_parse(text), text + 4);
  EXPECT_EQ(Entry(0, 1).count, 2u);
  EXPECT_EQ(Entry(0, 0).count, 4u) << "a hit on another entry takes a use from the first";
  AddLabel(&engine_, 1, "two", 0, 0);
  char text2[] = "law)x;two)y";
  // text2 + 6 is "two)": table 1 is tried before table 0, although "law)" comes first.
  EXPECT_EQ(sem_parse(text2), text2 + 6);
  EXPECT_EQ(Entry(1, 0).count, 2u);
  char none[] = "nothing";
  // Text with no known label comes back unchanged.
  EXPECT_EQ(sem_parse(none), none);
  g_kernel_engine = nullptr;
  // With no global engine the text comes back unchanged; TearDown restores the global.
  EXPECT_EQ(sem_parse(text), text);
}

TEST_F(LabelTest, GetSem1RebuildsTheTranslation) {
  in_word w{};
  std::strcpy(w.tran_buf, ".med)doctor");
  w.tran = w.tran_buf;
  char text[64] = "first";
  // The leading '.' and the "med)" label are dropped from the translation, the text is put in
  // front with ';', the text is emptied and no label is added.
  EXPECT_EQ(get_sem1r(&engine_, text, &w), 0);
  EXPECT_STREQ(w.tran, "first;doctor");
  EXPECT_EQ(w.tran, w.tran_buf);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(engine_.label_counts[0], 0) << "no masks are taken";

  struct Case {
    const char* text;
    const char* tran;
  } cases[] = {
      {"a;Wb", "a;Wb/;x"},      // a 'W' right after the last ';'
      {"a;c)Wb", "a;c)Wb/;x"},  // a 'W' right after a ')'
      {"Wb;c", "Wb;c;x"},       // the 'W' is before the last ';'
      {"a;", "a;x"},           {"Wb/", "Wb/;x"}, {"", "x"},
  };
  // The text and the translation "x" are joined with ';', or with "/;" when a 'W' follows the
  // text's last ';' or ')'; a text ending in ';' adds none, and an empty text leaves just "x".
  for (const Case& c : cases) {
    std::strcpy(w.tran_buf, "x");
    w.tran = w.tran_buf;
    std::string t = c.text;
    get_sem1r(&engine_, t.data(), &w);
    EXPECT_STREQ(w.tran, c.tran) << c.text;
  }
}

TEST_F(LabelTest, RebuiltTranslationStaysInsideTheBuffer) {
  in_word w{};
  std::memset(w.tran_buf, 'y', 200);
  w.tran = w.tran_buf;
  std::string text(300, 'a');
  // A 300-character text over an unterminated 200-byte translation is cut so the result plus its
  // NUL fills tran_buf exactly.
  get_sem1(&engine_, text.data(), &w);
  EXPECT_EQ(std::strlen(w.tran_buf), sizeof w.tran_buf - 1);
  EXPECT_EQ(w.tran_buf[253], 'a');
}

TEST_F(LabelTest, TextThatIsTheTranslationItselfIsReadBeforeItIsEmptied) {
  in_word w{};
  std::strcpy(w.tran_buf, "med)doctor");
  w.tran = w.tran_buf;
  // The text is read in full before the translation is rebuilt: "med)doctor" is kept whole and the
  // label-stripped "doctor" follows.
  get_sem1r(&engine_, w.tran_buf, &w);
  EXPECT_STREQ(w.tran, "med)doctor;doctor");
}

// A zeroed word of kind 'W' enqueued on q; FreeQueue releases it.
in_word* Word(QUE_HEAD* q, uint8_t status, uint8_t tag, uint32_t mask, uint8_t has_labels) {
  in_word* w = static_cast<in_word*>(std::calloc(1, sizeof(in_word)));
  w->kind = 'W';
  w->status = status;
  w->tag = tag;
  w->label_mask = mask;
  w->has_labels = has_labels;
  enque(q, &w->que);
  return w;
}

void FreeQueue(QUE_HEAD* q) {
  while (QUE* n = deque(q)) std::free(n);
}

TEST(SetWordLabelMask, CountsTranslatedWordsWithMasks) {
  struct Case {
    const char* name;
    std::initializer_list<std::tuple<uint8_t, uint8_t, uint32_t, uint8_t>>
        words;  // status, tag, mask, labels
    uint32_t want;
  } cases[] = {
      {"single word with variant labels", {{3, 'N', 0x4, 1}}, 0},
      {"single word without variant labels", {{3, 'N', 0x4, 0}}, 0x4},
      {"two words with variant labels", {{3, 'N', 0x4, 1}, {3, 'V', 0x8, 1}}, 0xC},
      {"unknown word and untranslated word do not count",
       {{3, '?', 0x4, 0}, {1, 'N', 0x8, 0}, {3, 'A', 0x10, 1}},
       0},
      {"word without a mask does not count", {{3, 'N', 0, 0}, {3, 'A', 0x10, 1}}, 0},
  };
  for (const Case& c : cases) {
    QUE_HEAD q;
    initque(&q);
    for (auto [status, tag, mask, labels] : c.words) Word(&q, status, tag, mask, labels);
    uint32_t out = 0x100;
    // The masks are ORed into out, so its 0x100 stays.
    SetWordLabelMask(&q, &out);
    EXPECT_EQ(out, 0x100u | c.want) << c.name;
    FreeQueue(&q);
  }
  QUE_HEAD q;
  initque(&q);
  // A status-0 word marked '=' still counts, adding its mask 0x2.
  in_word* w = Word(&q, 0, 'N', 0x2, 0);
  w->mark = '=';
  uint32_t out = 0;
  SetWordLabelMask(&q, &out);
  EXPECT_EQ(out, 0x2u) << "a no-translate word counts";
  FreeQueue(&q);
}

TEST_F(LabelTest, SortByUseCount) {
  AddLabel(&engine_, 0, "a1", 0, 0);
  AddLabel(&engine_, 0, "b2", 0, 0);
  AddLabel(&engine_, 0, "c3", 0, 0);
  Entry(0, 2).count = 9;
  Entry(0, 1).count = 4;
  // Counts 1, 4 and 9 sort descending, and the three entries are reported.
  EXPECT_EQ(srt_tab(0), 3);
  EXPECT_STREQ(Entry(0, 0).name, "c3");
  EXPECT_STREQ(Entry(0, 1).name, "b2");
  EXPECT_STREQ(Entry(0, 2).name, "a1");
  EXPECT_EQ(Entry(0, 0).number, 3) << "numbers stay with their labels";
  // A sorted label keeps its own mask.
  EXPECT_EQ(GetLabMask(&engine_, "a1", 1), 1u);
  EXPECT_EQ(print_tab(0), 3);
  // A table index outside the two tables sorts nothing and reports 0.
  EXPECT_EQ(srt_tab(5), 0);
}

TEST_F(LabelTest, FindByMask) {
  AddLabel(&engine_, 0, "a1", 0, 0);  // 1
  AddLabel(&engine_, 0, "b2", 0, 0);  // 4
  AddLabel(&engine_, 0, "c3", 0, 0);  // 8
  // Mask 4 belongs to label 2; a mask no label has gives 0.
  EXPECT_EQ(FindLabelByMask(&engine_, 0, 0, 4), 2);
  EXPECT_EQ(FindLabelByMask(&engine_, 0, 0, 0x1000), 0);
  EXPECT_EQ(FindLabelByMask(&engine_, 0, 40, 4), 0);
}

TEST_F(LabelTest, TopicFilter) {
  // Each list is read in 9-byte slots, the second name starting at offset 9.
  char list1[16 * 9] = {};
  char list2[16 * 9] = {};
  engine_.topic_list = list1;
  engine_.topic_list2 = list2;
  // With both lists empty no label is filtered.
  EXPECT_EQ(IsLabelFiltered(&engine_, "med"), 0) << "both lists empty";
  std::strcpy(list1, "law");
  std::strcpy(list1 + 9, "med");
  EXPECT_EQ(IsLabelFiltered(&engine_, "med"), 0);
  // Once the first list has names, a name in it passes and any other is filtered.
  EXPECT_EQ(IsLabelFiltered(&engine_, "bio"), 1);
  std::strcpy(list2, "med");
  // A name in the second list is filtered even if the first list holds it.
  EXPECT_EQ(IsLabelFiltered(&engine_, "med"), 1);
  // The lists are local arrays, so the engine must not keep pointing at them.
  engine_.topic_list = nullptr;
  engine_.topic_list2 = nullptr;
}

}  // namespace
