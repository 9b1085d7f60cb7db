/*
 * Tests the dictionary system: creating it with or without buffers, loading dictionaries into
 * lists by kind and priority, reusing unchanged files, clearing by language, the
 * English-into-English switch, and the search cursors. Each test builds a fresh system with
 * NewSystem and writes its dictionaries into a scratch directory with MakeDic. dic_load files each
 * handle into the list of its kind and into list 0, and ListOf reads a list back in order. The
 * search test depends on the search_c cursors that dic_find sets and that dic_get_next and
 * dic_find_rest read.
 */
#include "kernel/dic_system.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <string>
#include <vector>

#include "kernel/dic_handles.h"
#include "tests/kernel/dic_fixture.h"

namespace {

using qxtest::DicOptions;
using qxtest::MakeDic;
using qxtest::ScratchDir;

using SystemPtr = qx::DicSystemPtr;

// Flag 1 asks for the buffers that the first test checks for, and "EN" is the system's language
// code.
SystemPtr NewSystem() { return SystemPtr(CreateDictionarySystem(1, "EN")); }

// A failed ASSERT here only returns from this helper, so the calling test runs on with the old
// times.
void SetMtime(const std::string& path, time_t seconds) {
  // The first entry is the access time and the second the modification time, both with zero
  // microseconds.
  struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
}

// The dictionaries of a list in order; list 0 follows the second link.
std::vector<DIC_HANDLE*> ListOf(DIC_SYSTEM* system, short list) {
  std::vector<DIC_HANDLE*> dics;
  // The following calls take only the system, so the walk position is kept in the system between
  // calls; the walk ends at the first null handle.
  for (DIC_HANDLE* d = dic_que_first(system, list); d;
       d = list == 0 ? dic_que_next_back(system) : dic_que_next(system))
    dics.push_back(d);
  return dics;
}

TEST(DicSystem, CreatesItsBuffersOnlyWithTheFlag) {
  SystemPtr with = NewSystem();
  ASSERT_TRUE(with);
  EXPECT_EQ(with->has_buffers, 1);
  EXPECT_STREQ(with->code, "EN");
  EXPECT_NE(kv_dic_get_gbuf(with.get()), nullptr);
  EXPECT_NE(kv_dic_get_ebuf(with.get()), nullptr);
  EXPECT_NE(with->read_buffer, nullptr);
  SystemPtr without(CreateDictionarySystem(0, "RUSSIAN"));
  ASSERT_TRUE(without);
  EXPECT_EQ(kv_dic_get_gbuf(without.get()), nullptr);
  // The language code keeps only four characters, so "RUSSIAN" is stored as "RUSS".
  EXPECT_STREQ(without->code, "RUSS");
  EXPECT_EQ(DestroyDictionarySystem(nullptr), 0);
  // On a system with no dictionaries, asking for list 4 or list 1 gives null.
  EXPECT_EQ(dic_que_first(with.get(), 4), nullptr);
  EXPECT_EQ(dic_que_first(with.get(), 1), nullptr);
}

TEST(DicSystem, ListsByKindLanguageAndPriority) {
  ScratchDir dir;
  SystemPtr system = NewSystem();
  // Kind 'C' files go to list 1, 'S' to list 2 and 'G' to list 3, as the ListOf checks below show.
  const std::string c1 = MakeDic(dir, "c1.dic", {"ab*N"}, DicOptions(2, "EN", 'C'));
  const std::string c2 = MakeDic(dir, "c2.dic", {"ab*N"}, DicOptions(2, "EN", 'C'));
  const std::string c3 = MakeDic(dir, "c3.dic", {"ab*N"}, DicOptions(2, "EN", 'C'));
  const std::string ru = MakeDic(dir, "ru.dic", {"\240\241*N"}, DicOptions(2, "RU", 'S'));
  const std::string en = MakeDic(dir, "en.dig", {"ab*N"}, DicOptions(2, "EN", 'G'));
  DIC_HANDLE* d1 = dic_load(system.get(), 5, c1.c_str(), 0);
  DIC_HANDLE* d2 = dic_load(system.get(), 3, c2.c_str(), 0);
  DIC_HANDLE* d3 = dic_load(system.get(), 5, c3.c_str(), 0);
  DIC_HANDLE* dr = dic_load(system.get(), 1, ru.c_str(), 0);
  // The last argument 1 loads this dictionary into memory, which the in_memory check confirms.
  DIC_HANDLE* de = dic_load(system.get(), 2, en.c_str(), 1);
  ASSERT_TRUE(d1 && d2 && d3 && dr && de);
  // The second argument of dic_load becomes both the id and the priority.
  EXPECT_EQ(d1->que.id, 5);
  EXPECT_EQ(d1->que.prio, 5);
  EXPECT_EQ(ListOf(system.get(), 1), (std::vector<DIC_HANDLE*>{d2, d1, d3}));  // equal priorities in order
  EXPECT_EQ(ListOf(system.get(), 2), (std::vector<DIC_HANDLE*>{dr}));
  EXPECT_EQ(ListOf(system.get(), 3), (std::vector<DIC_HANDLE*>{de}));
  // List 0 orders every kind by priority, with lower numbers first: dr 1, de 2, d2 3, then d1 and
  // d3 at 5 in load order.
  EXPECT_EQ(ListOf(system.get(), 0), (std::vector<DIC_HANDLE*>{dr, de, d2, d1, d3}));
  EXPECT_EQ(de->in_memory, 1);
  EXPECT_EQ(dicopensys(nullptr, c1.c_str(), 0), nullptr);
  EXPECT_EQ(dic_load(system.get(), 1, (dir / "missing.dic").c_str(), 0), nullptr);
  EXPECT_EQ(g_dic_errno, 195);
  // The failed load leaves the five loaded dictionaries as they were.
  EXPECT_EQ(ListOf(system.get(), 0).size(), 5u);
  EXPECT_EQ(clr_dic_que(system.get()), 0);
  EXPECT_TRUE(ListOf(system.get(), 0).empty());
  EXPECT_TRUE(ListOf(system.get(), 1).empty());
}

TEST(DicSystem, ReusesAnUnchangedFileByNameAndMode) {
  ScratchDir dir, other;
  SystemPtr system = NewSystem();
  const std::string path = MakeDic(dir, "same.dic", {"ab*Nfirst"}, DicOptions());
  const std::string twin = MakeDic(other, "SAME.DIC", {"ab*Nsecond"}, DicOptions());
  // Both files get the same modification time, because reuse compares the time as well as the
  // name.
  SetMtime(path, 1000000);
  SetMtime(twin, 1000000);
  DIC_HANDLE* first = dic_load(system.get(), 1, path.c_str(), 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dic_load(system.get(), 1, path.c_str(), 2), first);  // same mode
  EXPECT_EQ(dic_load(system.get(), 1, path.c_str(), 6), first);  // mode 6 takes any
  // Another directory, the same name (case aside) and time: the same dictionary.
  EXPECT_EQ(dic_load(system.get(), 1, twin.c_str(), 6), first);
  EXPECT_EQ(ListOf(system.get(), 0).size(), 1u);
  EXPECT_EQ(is_dic_que_dirty(system.get()), 0);
  // Mode 0 always opens anew.
  DIC_HANDLE* reopened = dic_load(system.get(), 1, path.c_str(), 0);
  ASSERT_NE(reopened, nullptr);
  // Reopening replaces the old entry instead of adding a second one, so each list still holds a
  // single dictionary.
  EXPECT_EQ(ListOf(system.get(), 0).size(), 1u);
  EXPECT_EQ(ListOf(system.get(), 1).size(), 1u);
  // A file changed on disk is dirty and is not reused.
  SetMtime(path, 2000000);
  EXPECT_EQ(is_dic_que1_dirty(system.get(), 1), 1);
  EXPECT_EQ(is_dic_que_dirty(system.get()), 1);
  // The language is unchanged, but a dirty list is still cleared, and the call returns 1.
  EXPECT_EQ(qx_dict_clr_dic_que(system.get(), "EN"), 1);
  EXPECT_TRUE(ListOf(system.get(), 0).empty());
  DIC_HANDLE* fresh = dic_load(system.get(), 1, path.c_str(), 6);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->mod_time, 2000000);
  // Unloading with mode 6 returns the handle it removed.
  EXPECT_EQ(dic_unload(system.get(), path.c_str(), 6), fresh);
  EXPECT_EQ(dic_unload(system.get(), path.c_str(), 0), nullptr);  // closed
  EXPECT_TRUE(ListOf(system.get(), 0).empty());
}

TEST(DicSystem, ClearsWhenTheLanguageChanges) {
  ScratchDir dir;
  SystemPtr system = NewSystem();
  // An empty system also returns 1.
  EXPECT_EQ(qx_dict_clr_dic_que(system.get(), "EN"), 1);  // empty
  ASSERT_NE(dic_load(system.get(), 1, MakeDic(dir, "c.dic", {"ab*N"}, DicOptions()).c_str(), 6), nullptr);
  // The language comparison ignores case, so "en" keeps the lists and returns 0.
  EXPECT_EQ(qx_dict_clr_dic_que(system.get(), "en"), 0);
  EXPECT_EQ(qx_dict_clr_dic_que(system.get(), "RU"), 1);
  EXPECT_TRUE(ListOf(system.get(), 0).empty());
}

// The one switch between English output and the generator written for
// other languages: a lexicon's language is the pair English into English.
TEST(DicSystem, ALexiconSaysThatItTranslatesEnglishIntoEnglishByItsLanguagePair) {
  ScratchDir dir;
  const struct {
    const char* language;
    bool english_into_english;
  } kLanguages[] = {{"ENEN", true},  {"enEn", true},  {"EN", false},  {"E", false},
                    {"DEEN", false}, {"ENDE", false}, {"ENE", false}, {"ENRU", false}};
  // Each language gets a fresh system, so lexicons from earlier cases do not affect the switch.
  for (const auto& c : kLanguages) {
    SystemPtr system = NewSystem();
    const std::string path = MakeDic(dir, "lex.dic", {"ab*Nab"}, DicOptions(2, c.language, 'C'));
    DIC_HANDLE* dic = dic_load(system.get(), 1, path.c_str(), 0);
    ASSERT_NE(dic, nullptr) << c.language;
    // Only a four-letter pair of EN then EN, in any case, counts; "EN", "ENE" and "ENDE" do not.
    EXPECT_EQ(qx::dic::TranslatesEnglishIntoEnglish(dic), c.english_into_english) << c.language;
    EXPECT_EQ(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()), c.english_into_english)
        << c.language;
  }
  EXPECT_FALSE(qx::dic::TranslatesEnglishIntoEnglish(nullptr));
  EXPECT_FALSE(qx::dic::LexiconsTranslateEnglishIntoEnglish(nullptr));

  // Only the finder's lexicons (kind 'C') count, and all of them must say so;
  // without one the switch is off.
  SystemPtr system = NewSystem();
  EXPECT_FALSE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  const std::string forms = MakeDic(dir, "forms.dig", {"ab*Nab"}, DicOptions(2, "EN", 'G'));
  ASSERT_NE(dic_load(system.get(), 2, forms.c_str(), 0), nullptr);
  // A 'G' dictionary in list 3 leaves the switch off, since only list 1 lexicons count.
  EXPECT_FALSE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  const std::string english = MakeDic(dir, "english.dic", {"ab*Nab"}, DicOptions(2, "ENEN", 'C'));
  ASSERT_NE(dic_load(system.get(), 1, english.c_str(), 0), nullptr);
  EXPECT_TRUE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  const std::string other = MakeDic(dir, "other.dic", {"ab*Nxy"}, DicOptions(2, "EN", 'C'));
  ASSERT_NE(dic_load(system.get(), 3, other.c_str(), 0), nullptr);
  // One list 1 lexicon with another language is enough to turn the switch off.
  EXPECT_FALSE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  dic_unload(system.get(), other.c_str(), 0);
  EXPECT_TRUE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  // Clearing the lists turns it off; a lexicon loaded again turns it on.
  clr_dic_que(system.get());
  EXPECT_FALSE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
  ASSERT_NE(dic_load(system.get(), 1, english.c_str(), 0), nullptr);
  EXPECT_TRUE(qx::dic::LexiconsTranslateEnglishIntoEnglish(system.get()));
}

TEST(DicSystem, SearchTriesTheLastHitFirst) {
  ScratchDir dir;
  SystemPtr system = NewSystem();
  DIC_HANDLE* one =
      dic_load(system.get(), 1, MakeDic(dir, "1.dic", {"ab*None", "cd*None"}, DicOptions()).c_str(), 0);
  DIC_HANDLE* two =
      dic_load(system.get(), 2, MakeDic(dir, "2.dic", {"ab*Ntwo", "ef*Ntwo"}, DicOptions()).c_str(), 0);
  DIC_HANDLE* three =
      dic_load(system.get(), 3, MakeDic(dir, "3.dic", {"ab*Nthree"}, DicOptions()).c_str(), 0);
  ASSERT_TRUE(one && two && three);
  QUE_HEAD* list = &system->kind_c;
  // "ef" is only in the second dictionary, so the hit is two and the next cursor points at three.
  EXPECT_STREQ(dic_find(system.get(), list, "ef", 0), "ef*Ntwo");
  EXPECT_EQ(system->search_c.hit, two);
  EXPECT_EQ(system->search_c.next, three);
  // The second dictionary answered last, so it is asked first.
  EXPECT_STREQ(dic_find(system.get(), list, "ab", 0), "ab*Ntwo");
  EXPECT_STREQ(dic_find(system.get(), list, "cd", 0), "cd*None");
  EXPECT_EQ(system->search_c.hit, one);
  // Moving on to the following dictionaries.
  EXPECT_EQ(dic_get_next(system.get(), list), two);
  EXPECT_STREQ(dic_find_rest(system.get(), list, "ab", 0), "ab*Ntwo");
  EXPECT_EQ(dic_get_next(system.get(), list), three);
  EXPECT_STREQ(dic_find_rest(system.get(), list, "ab", 0), "ab*Nthree");
  EXPECT_EQ(dic_get_next(system.get(), list), nullptr);
  // A miss clears both cursors.
  EXPECT_EQ(dic_find(system.get(), list, "zz", 0), nullptr);
  EXPECT_EQ(system->search_c.hit, nullptr);
  EXPECT_EQ(system->search_c.next, nullptr);
  // Without a last hit there is no dictionary to go on from: the list is
  // not searched again from its head.
  EXPECT_EQ(dic_find_rest(system.get(), list, "ab", 0), nullptr);
  EXPECT_EQ(system->search_c.hit, nullptr);
  // Unloading a dictionary clears the cursors that point at it.
  EXPECT_STREQ(dic_find(system.get(), list, "ef", 0), "ef*Ntwo");
  // Unloading with mode 0 returns null here even though the dictionary is removed, as the lists
  // below show.
  EXPECT_EQ(dic_unload(system.get(), (dir / "2.dic").c_str(), 0), nullptr);
  EXPECT_EQ(system->search_c.hit, nullptr);
  EXPECT_EQ(ListOf(system.get(), 1), (std::vector<DIC_HANDLE*>{one, three}));
  // The unloaded dictionary is gone from list 0 as well as from its kind list.
  EXPECT_EQ(ListOf(system.get(), 0), (std::vector<DIC_HANDLE*>{one, three}));
}

}  // namespace
