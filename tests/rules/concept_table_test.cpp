// The concept table's shape: segments, entries and rows, the concept texts in
// their order, the entries given in full row by row, the pauses and the
// special line formats.
#include "rules/meaning/concept_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace qx::concepts {
namespace {

// Pause-only rows belong to no entry, so they print as "(pause)". Any other row's entry value is
// used directly as an index into ConceptEntries(), so it must be a valid index.
std::string EntryText(const ConceptRow& row) {
  return row.entry == kPauseOnly ? "(pause)" : ConceptEntries()[static_cast<size_t>(row.entry)].text;
}

// The error text from CompileCondition is streamed only when a row's condition fails, naming what
// went wrong for that row.
TEST(ConceptTable, EveryConditionCompiles) {
  for (const auto& row : ConceptRows()) {
    Condition c;
    std::string error;
    EXPECT_TRUE(CompileCondition(row.condition, &c, &error)) << error;
  }
}

// Each entry owns a contiguous run of rows, starting at first_row and row_count long. Every row in
// that run must point back at the entry's own index.
TEST(ConceptTable, RowsFollowTheirEntriesAndSegmentsNeverGoBack) {
  auto rows = ConceptRows();
  auto entries = ConceptEntries();
  size_t covered = 0;
  int pause_only = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    // ASSERT rather than EXPECT: an empty or overrunning run would make the indexing below read
    // past the rows.
    ASSERT_GT(e.row_count, 0) << e.text;
    ASSERT_LE(e.first_row + e.row_count, rows.size());
    // Only an entry's first row must be in the entry's segment. Its later rows may fall in a later
    // segment, as "play music" does across segments 5 and 6.
    EXPECT_EQ(rows[e.first_row].segment, e.segment) << e.text;
    // The end of the run is computed in size_t, the same type as r.
    for (size_t r = e.first_row; r < size_t{e.first_row} + e.row_count; ++r) {
      // Because each row names exactly one entry, two entries' runs can never overlap.
      EXPECT_EQ(rows[r].entry, static_cast<int16_t>(i));
    }
    // Together with the last two checks, every row is either in exactly one run or is one of the
    // two pause-only rows. For example, 10 rows with two pauses need runs summing to 8.
    covered += e.row_count;
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].entry == kPauseOnly) ++pause_only;
    if (r > 0) {
      // Segments never decrease, so each segment's rows form one unbroken stretch of the table.
      EXPECT_LE(rows[r - 1].segment, rows[r].segment) << r;
    }
    EXPECT_GE(rows[r].segment, 1);
    EXPECT_LE(rows[r].segment, 6);
  }
  EXPECT_EQ(pause_only, 2);
  EXPECT_EQ(covered + 2, rows.size());
}

// The word-list concept texts at their first entries, per segment: exact
// counts, and the first and last of each segment's list.
TEST(ConceptTable, WordListConceptTextsInOrderPerSegment) {
  // A text repeated in later entries is counted only at its first word-list entry, and only in
  // that entry's segment.
  std::set<std::string> seen;
  std::map<int, std::vector<std::string>> firsts;
  for (const auto& e : ConceptEntries()) {
    if (e.kind != EntryKind::kWordList) continue;
    if (seen.insert(e.text).second) firsts[e.segment].push_back(e.text);
  }
  EXPECT_EQ(seen.size(), 1302u);
  struct Expect {
    int segment;
    size_t count;
    const char* first;
    const char* last;
  };
  // The counts 1050 + 7 + 183 + 5 + 1 + 56 add up to the 1302 distinct texts, so each distinct
  // text lands in exactly one segment's list.
  for (const Expect& x : {Expect{1, 1050, "objection", "thank"}, Expect{2, 7, "atom", "competition"},
                          Expect{3, 183, "gun", "direction"}, Expect{4, 5, "amenity", "britain"},
                          Expect{5, 1, "know", "know"}, Expect{6, 56, "ice", "bewitch"}}) {
    // operator[] creates an empty list for a missing segment. The size assert therefore runs
    // before front() and back() could be called on an empty vector.
    const auto& list = firsts[x.segment];
    ASSERT_EQ(list.size(), x.count) << "segment " << x.segment;
    EXPECT_EQ(list.front(), x.first);
    EXPECT_EQ(list.back(), x.last);
  }
  const std::vector<std::string> start = {"objection", "ripe",  "mad",      "adjusting", "nice",
                                          "beautiful", "dirty", "thankful", "future",    "option"};
  // Taking the first ten is in range because segment 1's list was already asserted to hold 1050
  // texts.
  EXPECT_EQ(std::vector<std::string>(firsts[1].begin(), firsts[1].begin() + 10), start);
  const std::vector<std::string> seg2 = {"atom",  "covid virus", "glass",      "newspaper",
                                         "deity", "god",         "competition"};
  EXPECT_EQ(firsts[2], seg2);
  const std::vector<std::string> seg4 = {"amenity", "principality", "france", "germany", "britain"};
  EXPECT_EQ(firsts[4], seg4);
}

// Class entries of one segment are returned in table order, with duplicates kept. A split or
// repeated entry therefore shows more than once.
std::vector<std::string> ClassTexts(int segment) {
  std::vector<std::string> out;
  for (const auto& e : ConceptEntries()) {
    if (e.kind == EntryKind::kClass && e.segment == segment) out.push_back(e.text);
  }
  return out;
}

// The texts of one line of data/concept_texts.txt after "KIND N: ".
std::vector<std::string> Split(const std::string& list, char separator) {
  std::vector<std::string> out;
  // Each item has its leading spaces dropped but keeps any trailing ones. For example, "a, b" with
  // ',' gives "a" and "b".
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, separator)) out.push_back(item.substr(item.find_first_not_of(' ')));
  return out;
}

// Every concept text in table order, per segment: the word-list texts at
// their first entries exactly; the class texts in order, where an entry split
// by the rows of others (the plural "chief" after "teacher") or given to a
// second segment ("look" among the verbs) may come between.
TEST(ConceptTable, ConceptTextsInTableOrder) {
  std::map<int, std::vector<std::string>> firsts;
  std::set<std::string> word_list;
  std::set<std::string> all;
  // Builds the same first-entry word-list lists as the previous test, and also collects every
  // distinct text of any kind.
  for (const auto& e : ConceptEntries()) {
    all.insert(e.text);
    if (e.kind == EntryKind::kWordList && word_list.insert(e.text).second)
      firsts[e.segment].push_back(e.text);
  }
  // Each line that is not blank and not a '#' comment has the form "KIND N: texts".
  std::istringstream lines(qxtest::ReadFile(std::string(QX_RULES_CASE_DIR) + "/concept_texts.txt"));
  std::string line;
  int lists = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    ++lists;
    const size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    // rfind at position 0 tests whether the line starts with "class ".
    const bool is_class = line.rfind("class ", 0) == 0;
    // The segment is the single digit just before the colon; for example, "class 2: ..." gives 2.
    const int segment = line[colon - 1] - '0';
    SCOPED_TRACE(line.substr(0, colon));
    // Class lists are separated by ';', while word-list lists are separated by ','.
    const std::vector<std::string> texts = Split(line.substr(colon + 1), is_class ? ';' : ',');
    if (!is_class) {
      // Word-list lines must match exactly, in count and in order.
      EXPECT_EQ(firsts[segment], texts);
      continue;
    }
    // Class lines are only required to be an ordered subsequence of the table's class texts.
    // Entries that are not in the file may sit between the matched ones.
    const std::vector<std::string> ours = ClassTexts(segment);
    size_t at = 0;
    for (const std::string& text : texts) {
      while (at < ours.size() && ours[at] != text) ++at;
      ASSERT_LT(at, ours.size()) << "missing or out of order: " << text;
      // Steps past the match, so a text listed twice in the file needs two occurrences in the
      // table.
      ++at;
    }
  }
  EXPECT_EQ(lists, 10);
  // The sums of distinct texts: word-list, class, both kinds, all.
  std::set<std::string> classes;
  for (const auto& e : ConceptEntries()) {
    if (e.kind == EntryKind::kClass) classes.insert(e.text);
  }
  int shared = 0;
  // Counts the class texts that also appear as word-list texts.
  for (const std::string& t : classes) shared += word_list.count(t) != 0;
  EXPECT_EQ(word_list.size(), 1302u);
  EXPECT_EQ(classes.size(), 388u);
  EXPECT_EQ(shared, 87);
  // 1302 + 388 − 87 = 1603, so every distinct text in the table is of one of these two kinds.
  EXPECT_EQ(all.size(), 1603u);
}

TEST(ConceptTable, ClassEntriesOfTheQualitiesAndPersonsInOrder) {
  const std::vector<std::string> qualities = {
      "number",     "negative", "negative character", "injurious", "strong",
      "stupid",     "clever",   "criminal",           "untrue",    "increasing",
      "decreasing", "rich",     "following",          "speedy",    "language",
      "helpful",    "end",      "measurable",         "attacking", "emotional",
      "poor",       "taste",    "sounding",           "clean",     "thinking",
      "coloured",   "medical"};
  // The qualities are compared exactly, so segment 1 may hold no other class entries.
  EXPECT_EQ(ClassTexts(1), qualities);
  for (const auto& e : ConceptEntries()) {
    if (e.kind == EntryKind::kClass && e.segment == 1) {
      EXPECT_EQ(e.row_count, 1) << e.text;
    }
  }
  // "name", "chief" and "lier" each appear twice, once for each of their class entries or row runs
  // in segment 2.
  const std::vector<std::string> persons = {"bad",
                                            "name",
                                            "clever",
                                            "stupid",
                                            "sportsman",
                                            "relative",
                                            "chief",
                                            "ill",
                                            "officer",
                                            "student",
                                            "speaker",
                                            "teacher",
                                            "chief",
                                            "worker",
                                            "lawyer",
                                            "lier",
                                            "doctor",
                                            "helper",
                                            "lier",
                                            "witness",
                                            "police",
                                            "writer",
                                            "driver",
                                            "acquaintance",
                                            "name",
                                            "man",
                                            "woman",
                                            "person",
                                            "nun",
                                            "killer",
                                            "aggressor",
                                            "criminal",
                                            "doctrinaire",
                                            "priest",
                                            "soldier",
                                            "musician",
                                            "scientist",
                                            "rich",
                                            "poor",
                                            "dead",
                                            "Artificial Intelligence",
                                            "blow"};
  auto seg2 = ClassTexts(2);
  // Guards the iterator arithmetic on the next line; segment 2 may hold further class texts after
  // these.
  ASSERT_GE(seg2.size(), persons.size());
  EXPECT_EQ(std::vector<std::string>(seg2.begin(), seg2.begin() + persons.size()), persons);
  EXPECT_EQ(ClassTexts(3), std::vector<std::string>{"time"});
  EXPECT_EQ(ClassTexts(6), std::vector<std::string>{});  // "play music" begins in segment 5
  auto seg5 = ClassTexts(5);
  // Guards front() and back() against an empty list.
  ASSERT_FALSE(seg5.empty());
  EXPECT_EQ(seg5.front(), "injure");
  EXPECT_EQ(seg5.back(), "play music");
}

// Segment 2 opens with three word-list rows; segment 6 with the last two rows
// of the class entry "play music".
TEST(ConceptTable, SegmentBoundaries) {
  std::map<int, std::vector<std::string>> texts;
  // One text is pushed per row, so an entry with several rows appears once for each of them.
  for (const auto& row : ConceptRows()) texts[row.segment].push_back(EntryText(row));
  ASSERT_GE(texts[2].size(), 4u);
  // The extra parentheses keep the commas inside the braced list from splitting the macro's
  // arguments.
  EXPECT_EQ((std::vector<std::string>(texts[2].begin(), texts[2].begin() + 4)),
            (std::vector<std::string>{"atom", "covid virus", "glass", "bad"}));
  EXPECT_EQ((std::vector<std::string>(texts[6].begin(), texts[6].begin() + 3)),
            (std::vector<std::string>{"play music", "play music", "ice"}));
  // Segment 4 has exactly five rows, one for each of its five word-list texts.
  EXPECT_EQ(texts[4].size(), 5u);
  EXPECT_EQ(texts[5].back(), "play music");
}

TEST(ConceptTable, PausesAndSpecialFormats) {
  std::vector<std::pair<std::string, int>> pauses;
  std::map<LineFormat, std::vector<std::string>> formats;
  for (const auto& row : ConceptRows()) {
    // Pauses are gathered in row order, so the expected list below is in table order too.
    if (row.pause_ms != 0) pauses.emplace_back(EntryText(row), row.pause_ms);
    if (row.format != LineFormat::kPlain)
      formats[row.format].push_back(EntryText(row) + "/" + std::to_string(row.segment));
  }
  // The two pause-only rows come first, ahead of every entry row that carries a pause.
  const std::vector<std::pair<std::string, int>> expected = {
      {"(pause)", 1100},      {"(pause)", 1300},      {"ring", 1100},        {"ring", 1200},
      {"ring", 1200},         {"ring", 1200},         {"ring", 1100},        {"ring", 1300},
      {"construction", 1500}, {"construction", 1700}, {"temperature", 1900}, {"firm", 1100},
      {"year", 1100},         {"year", 1300},         {"thank", 1200},       {"installation", 1350}};
  EXPECT_EQ(pauses, expected);
  // Each special-format row is keyed as text/segment; "name" appears twice because two of its
  // segment-2 rows carry this format.
  EXPECT_EQ(formats[LineFormat::kBlankBefore], (std::vector<std::string>{"objection/1", "name/2", "name/2"}));
  EXPECT_EQ(formats[LineFormat::kTwoBlanks], std::vector<std::string>{"bad/1"});
  EXPECT_EQ(formats[LineFormat::kArtificialIntelligence],
            std::vector<std::string>{"Artificial Intelligence/2"});
}

// Rows of entries that are given in full, compared condition by condition.
std::vector<std::string> RowsOf(const std::string& text, int segment) {
  // Only the first word-list entry with this text and segment is used. An entry in another
  // segment, or of the class kind, is skipped.
  for (const auto& e : ConceptEntries()) {
    if (e.text == text && e.segment == segment && e.kind == EntryKind::kWordList) {
      std::vector<std::string> out;
      for (size_t r = e.first_row; r < size_t{e.first_row} + e.row_count; ++r)
        out.push_back(ConceptRows()[r].condition);
      return out;
    }
  }
  // No matching entry yields an empty list, which fails any expected row list or non-zero size
  // check.
  return {};
}

TEST(ConceptTable, EntriesGivenInFull) {
  // Two condition tails are appended to an -ing row, so each verb given in full has two -ing rows,
  // one with each tail.
  const std::string ing1 = ";!rf:14=1;num:1,per:1";
  const std::string ing2 = ";rf:14=1;num:0;per:3";
  const std::string catch_ing =
      "w:catching,clenching,clinching,grasping,gining,ginning,gripping,trammelling,hitching,trapping";
  EXPECT_EQ(
      RowsOf("catch", 1),
      (std::vector<std::string>{
          "w:catch,clench,clinch,gin,grasp,grip,hitch,trammel,trammell,mesh,enmesh,ensnarl,entangle,juggle,"
          "trepan,trap",
          "w:catches,clenches,clinches,gins,grasps,grips,meshes,enmeshes,ensnarls,entangles,juggles,trammels,"
          "trammells,hitches,traps",
          catch_ing + ing1, catch_ing + ing2,
          "w:caught,clenched,clinched,gined,grasped,gripped,meshed,enmeshed,ensnarled,entangled,juggled,"
          "ginned,"
          "hitched,trammeled,trammelled,trapped"}));
  EXPECT_EQ(RowsOf("lead", 1), (std::vector<std::string>{"t:V;w:lead", "w:leads", "w:leading" + ing1,
                                                         "w:leading" + ing2, "w:led"}));
  EXPECT_EQ(RowsOf("lead", 6),
            (std::vector<std::string>{"w:head;!nw:for", "w:heads;!nw:for", "w:headed;!nw:for"}));
  // Only the row count is pinned for these entries.
  EXPECT_EQ(RowsOf("swim", 1).size(), 6u);
  EXPECT_EQ(RowsOf("flourish", 1).size(), 6u);
  EXPECT_EQ(RowsOf("ring", 1), (std::vector<std::string>{"w:hoop,ring", "w:rings", "w:ringing" + ing1,
                                                         "w:ringing" + ing2, "w:rang", "w:rung"}));
  EXPECT_EQ(RowsOf("live", 6).size(), 3u);
  EXPECT_EQ(RowsOf("get", 6).size(), 3u);
  EXPECT_EQ(RowsOf("engage", 6).size(), 4u);
  EXPECT_EQ(RowsOf("bewitch", 6).size(), 4u);
  EXPECT_EQ(RowsOf("objection", 1),
            std::vector<std::string>{
                "!w:demonstration;e:bjection,bjections,xpostulation,w:gripe,e:emonstrance,emonstration"});
  EXPECT_EQ(
      RowsOf("principality", 4),
      std::vector<std::string>{"b:4.11;b:4.26;e:ndorra,onaco,an-marino,iechtenstein,uxembourg,atican,alta"});
  // Two "bed" entries of one row each, with other entries between them.
  int beds = 0;
  // Entries of any kind are counted here, not just word-list entries.
  for (const auto& e : ConceptEntries()) beds += std::string(e.text) == "bed";
  EXPECT_EQ(beds, 2);
}

// Transcription guard: counts that follow from the word lists, recorded and
// bounded loosely so that a generator that lost its word lists shows.
TEST(ConceptTable, CountsFromTheWordLists) {
  // Rows are counted per segment and written into the test report with RecordProperty.
  std::map<int, int> rows;
  for (const auto& row : ConceptRows()) ++rows[row.segment];
  for (const auto& [segment, n] : rows) RecordProperty("rows_segment_" + std::to_string(segment), n);
  // The lower bounds are loose: they catch a table that lost most of its rows, not small changes.
  EXPECT_GT(rows[1], 3000);
  // Segment 4 is checked exactly, since its five texts each have one row.
  EXPECT_EQ(rows[4], 5);
  EXPECT_GT(ConceptRows().size(), 4400u);
}

}  // namespace
}  // namespace qx::concepts
