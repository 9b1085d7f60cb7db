// Word combinations: headwords of several words that begin with a found word
// are matched against the sentence; unmatched ones stay on the word as models
// and marks for the second, looser pass.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/fnv_hash.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"
#include "translation/finder/finder.h"

namespace {

// Copies at most n characters.
void CopyN(char* out, size_t size, const char* src, size_t n) {
  if (n > size - 1) n = size - 1;
  n = strnlen(src, n);
  std::memmove(out, src, n);
  out[n] = '\0';
}

in_word* NextWord(in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

}  // namespace

// Different words after one key in one dictionary that the walk reads one
// by one. Under a key followed by more of them (a common word opens hundreds
// of combinations in a full lexicon), only the articles whose next word is
// the sentence's next word, in lower case or as typed, or the free word '~',
// are read, from the first time the key is met: the others cannot match,
// and the marks they would leave for the model loop cost more than the word
// loop itself.
constexpr int kLongCombinationRun = 1;

// Hash of a word (FNV-1a), up to a blank, '*' or its end.
uint32_t WordHash(const char* p) {
  uint32_t h = qx::kFnvBasis;
  for (; *p != '\0' && *p != ' ' && *p != '*'; ++p) h = qx::FnvStep(h, static_cast<unsigned char>(*p));
  return h;
}

namespace {

// The hash of an empty word: an article's headword that ends after a word
// has it as the hash of the word after that one.
constexpr uint32_t kNoWordHash = qx::kFnvBasis;

// Reads a word of a headword from p on (blanks before it skipped): its
// hash, as WordHash gives it, and where it ends.
uint32_t HeadwordWord(const char** p) {
  const char* q = *p;
  while (*q == ' ') ++q;
  uint32_t h = kNoWordHash;
  for (; *q != '\0' && *q != ' ' && *q != '*'; ++q) h = qx::FnvStep(h, static_cast<unsigned char>(*q));
  *p = q;
  return h;
}

uint64_t PairHash(uint32_t first, uint32_t second) { return static_cast<uint64_t>(first) << 32 | second; }

}  // namespace

namespace {

// Filter keys of the two kinds a run holds: a word after the key, and that
// word with the word after it.
constexpr uint64_t kNextKey = 0x8000000000000000ull;
uint64_t NextKey(uint32_t first) { return kNextKey | first; }

// Spreads a filter key over 64 bits (the finaliser of splitmix64).
uint64_t Mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A filter of words (a power of two of them): each key sets two bits of
// the word that its mixed value chooses.
uint64_t FilterBits(uint64_t mixed) {
  return (uint64_t{1} << (mixed & 63)) | (uint64_t{1} << ((mixed >> 6) & 63));
}

void FilterAdd(uint64_t* words, size_t count, uint64_t key) {
  const uint64_t m = Mix(key);
  words[(m >> 12) & (count - 1)] |= FilterBits(m);
}

bool FilterMayHave(const uint64_t* words, size_t count, uint64_t key) {
  const uint64_t m = Mix(key);
  const uint64_t bits = FilterBits(m);
  return (words[(m >> 12) & (count - 1)] & bits) == bits;
}

// The shared filter: 4,096 words.
constexpr size_t kSharedFilterWords = size_t{1} << 12;

// A run's key in the shared filter.
uint64_t SharedKey(uint32_t id, uint64_t key) { return key ^ (uint64_t{id} * 0x9E3779B97F4A7C15ull); }

}  // namespace

void CFinder::FreeWithFree::operator()(void* p) const { std::free(p); }

bool CFinder::RunMayHave(uint32_t id, const CombRun& run, uint64_t key) const {
  if (comb_filter_ && !FilterMayHave(comb_filter_.get(), kSharedFilterWords, SharedKey(id, key)))
    return false;
  return !run.filter.empty() && FilterMayHave(run.filter.data(), run.filter.size(), key);
}

// The words that follow the key (n characters) in the articles of dic that
// begin with it, and those words with the word after each, in a run's
// filter: read on from art when it is the dictionary's current article,
// as the walk would read them, else from the first article that begins with
// the key. The run is long when more than kLongCombinationRun different
// words follow the key; only a long run keeps its filter.
CFinder::CombRun CFinder::ReadCombRun(DIC_HANDLE* dic, char* art, const char* key, size_t n) {
  std::vector<uint32_t> next;
  std::vector<uint64_t> pairs;
  if (art == nullptr || art != dic->current) art = dicfind(dic, key, 1);
  for (; art != nullptr && SameStart(art, key, n); art = dicnext(dic)) {
    const char* p = art + n;
    const uint32_t first = HeadwordWord(&p);
    next.push_back(first);
    pairs.push_back(PairHash(first, HeadwordWord(&p)));
  }
  std::sort(next.begin(), next.end());
  next.erase(std::unique(next.begin(), next.end()), next.end());
  CombRun run;
  run.narrow = next.size() > static_cast<size_t>(kLongCombinationRun);
  if (!run.narrow) return run;
  run.free_next = std::binary_search(next.begin(), next.end(), WordHash("~"));
  run.id = static_cast<uint32_t>(runs_by_id_.size());  // FindWordComb lists it there
  // About 32 bits of the run's filter for each key it holds.
  const size_t keys = next.size() + pairs.size();
  size_t words = 1;
  while (words * 2 < keys) words *= 2;
  run.filter.assign(words, 0);
  if (!comb_filter_)
    comb_filter_.reset(static_cast<uint64_t*>(std::calloc(kSharedFilterWords, sizeof(uint64_t))));
  auto add = [&](uint64_t key) {
    FilterAdd(run.filter.data(), run.filter.size(), key);
    if (comb_filter_) FilterAdd(comb_filter_.get(), kSharedFilterWords, SharedKey(run.id, key));
  };
  for (const uint32_t first : next) {
    add(NextKey(first));
    const unsigned bit = NextBit(first);
    run.next_bits[bit >> 6] |= uint64_t{1} << (bit & 63);
  }
  for (const uint64_t pair : pairs) add(pair);
  return run;
}

namespace {

// The words an article read narrowly may have after the key, for the
// record after it: its text in lower case, as typed, and the free word
// '~', in byte order and each once.
struct NextWords {
  char lower[sizeof(in_word::text)];
  const char* words[3];
  size_t count = 0;
  explicit NextWords(const in_word* next) {
    qx::CopyText(lower, sizeof lower, next->text);
    for (char* p = lower; *p != '\0'; ++p) *p = static_cast<char>(tooemlower(static_cast<unsigned char>(*p)));
    const char* all[] = {lower, next->text, "~"};
    std::sort(std::begin(all), std::end(all),
              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
    for (const char* word : all)
      if (word[0] != '\0' && (count == 0 || std::strcmp(word, words[count - 1]) != 0)) words[count++] = word;
  }
};

// Whether any of the hashes of a record's text, as typed or in lower case,
// worked out in one pass as WordHash would give them for the texts
// NextWords holds, is one that holds() accepts.
template <typename Holds>
bool AnyTextHash(const in_word* w, Holds holds) {
  if (w == nullptr || w->text[0] == '\0') return false;
  const unsigned char* lower_of = qx::OemLowerTable();
  uint32_t typed = kNoWordHash, lower = kNoWordHash;
  for (const char* p = w->text; *p != '\0' && *p != ' ' && *p != '*'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    typed = qx::FnvStep(typed, c);
    lower = qx::FnvStep(lower, lower_of[c]);
  }
  return holds(typed) || (lower != typed && holds(lower));
}

constexpr size_t kCombStartSlots = size_t{1} << 10;
// Slots in a set: a word may stand in any slot of the set its hash gives,
// so words whose hashes meet keep their searches side by side instead of
// pushing each other out at every meeting.
constexpr size_t kCombStartWays = 4;

}  // namespace

CFinder::CombStart* CFinder::CombStartSlot(uint64_t serial, short flag, const char* word, size_t len,
                                           bool* holds) {
  *holds = false;
  if (len == 0 || len >= CombStart::kWord) return nullptr;
  if (!comb_starts_) {
    // Zeroed by calloc: the slots a run never uses are never touched.
    comb_starts_.reset(static_cast<CombStart*>(std::calloc(kCombStartSlots, sizeof(CombStart))));
    if (!comb_starts_) return nullptr;
  }
  uint64_t h = 14695981039346656037ull ^ serial ^ (static_cast<uint64_t>(static_cast<uint16_t>(flag)) << 48);
  for (size_t i = 0; i < len; ++i) h = (h ^ static_cast<unsigned char>(word[i])) * 1099511628211ull;
  h ^= h >> 29;
  CombStart* set = &comb_starts_[(h * kCombStartWays) & (kCombStartSlots - 1)];
  CombStart* empty = nullptr;
  for (size_t way = 0; way < kCombStartWays; ++way) {
    CombStart& slot = set[way];
    if (slot.len == 0) {
      if (empty == nullptr) empty = &slot;
    } else if (slot.len == len && slot.serial == serial && slot.flag == flag &&
               std::memcmp(slot.word, word, len) == 0) {
      *holds = true;
      return &slot;
    }
  }
  // A new word takes an empty slot of the set, else one that more bits of
  // its hash choose.
  return empty != nullptr ? empty : &set[(h >> 40) % kCombStartWays];
}

bool CFinder::SameStart(const char* art, const char* key, size_t n) const {
  // Equal bytes are the common case and compare equal in any case.
  return std::strncmp(art, key, n) == 0 || stroemancmp(art, key, n, lang) == 0;
}

bool CFinder::PairMayGoOn(uint32_t id, const CombRun& run, uint32_t first, const in_word* after) const {
  auto holds = [&](uint32_t second) { return RunMayHave(id, run, PairHash(first, second)); };
  static const uint32_t free_word = WordHash("~");
  return holds(kNoWordHash) || holds(free_word) || AnyTextHash(after, holds);
}

const CFinder::CombRun* CFinder::KeptRun(const KeptSearch& kept) const {
  return kept.kind == KeptSearch::kLong && kept.run_id < runs_by_id_.size() ? runs_by_id_[kept.run_id]
                                                                            : nullptr;
}

bool CFinder::LongRunMayMatch(const KeptSearch& kept, const in_word* next) const {
  if (next == nullptr) return false;
  if (kept.free_next) return true;
  const CombRun* long_run = KeptRun(kept);
  if (long_run == nullptr) return true;  // not known: read the run
  const CombRun& run = *long_run;
  const in_word* after = NextWord(const_cast<in_word*>(next));
  return AnyTextHash(next, [&](uint32_t h) {
    const unsigned bit = NextBit(h);
    return ((kept.next_bits[bit >> 6] >> (bit & 63)) & 1) != 0 && RunMayHave(kept.run_id, run, NextKey(h)) &&
           PairMayGoOn(kept.run_id, run, h, after);
  });
}

CFinder::CombNote* CFinder::NoteOf(DIC_HANDLE* hit, const char* word) {
  static_assert(sizeof(CombNote) <= kDicSearchNoteSize && alignof(CombNote) <= 8);
  return reinterpret_cast<CombNote*>(dic_search_note(hit, word, 0));
}

// The state of FindWordComb across the dictionaries of the list: the key
// (the headword matched so far and a blank), the last matched record and
// the key word it took.
struct CFinder::CombWalk {
  char key[kFinderBufSize];
  size_t klen = 0;          // the headword's rest starts after klen characters
  size_t prefix = 0;        // the articles read begin with prefix characters of key
  bool whole_word = false;  // and a blank or the '*' follows them
  in_word* w = nullptr;
  in_word* pos = nullptr;
  in_word* result = nullptr;
  in_word* kw = nullptr;
  in_word* kw_prev = nullptr;
  char* art_buf = nullptr;
  bool narrow = false;  // read only articles whose words all follow
};

namespace {

// Whether the words of a headword's rest (up to '*') can follow pos in the
// sentence: each equals the next record's text ignoring case, or is the free
// word '~', which only the full match can place.
bool MayFollow(const in_word* pos, const char* rest) {
  char tok[kFinderBufSize];
  for (const char* p = rest;;) {
    while (*p == ' ') ++p;
    if (*p == '*' || *p == '\0') return true;
    const size_t n = std::strcspn(p, " *");
    if (n == 1 && *p == '~') return true;
    pos = NextWord(const_cast<in_word*>(pos));
    if (pos == nullptr || n >= sizeof tok) return false;
    std::memcpy(tok, p, n);
    tok[n] = '\0';
    if (stroemicmp(pos->text, tok) != 0) return false;
    p += n;
  }
}

}  // namespace

// Reads the articles from art on while they begin with the walk's key: a
// model is kept on the word; a headword whose rest matches the sentence
// becomes the result, and then only longer headwords can follow.
void CFinder::WalkCombinations(char* art, DIC_HANDLE* dic, CombWalk* cw) {
  while (art != nullptr && cw->kw == nullptr && SameStart(art, cw->key, cw->prefix) &&
         (!cw->whole_word || art[cw->prefix] == ' ' || art[cw->prefix] == '*')) {
    const char* rest = art + cw->klen;
    if (cw->narrow && !MayFollow(cw->pos, rest)) {
      art = dicnext(dic);
      continue;
    }
    const char* star = std::strchr(art, '*');
    if (star != nullptr && star[1] == '$') {
      // A word model: kept on the word for the parser's model pass.
      GetModel(cw->w, rest);
    } else {
      in_word* found_kw = nullptr;
      in_word* found_prev = nullptr;
      in_word* m = FindWcImpl(cw->pos, rest, &found_kw, &found_prev, false);
      if (m != nullptr) {
        cw->result = m;
        cw->pos = m;
        cw->kw = found_kw;
        cw->kw_prev = found_prev;
        qx::CopyText(cw->art_buf, kArticleBufSize, art);
        size_t hl = star != nullptr ? static_cast<size_t>(star - art) : std::strlen(art);
        if (hl + 2 <= sizeof cw->key) {
          std::memcpy(cw->key, art, hl);
          cw->key[hl] = ' ';
          cw->key[hl + 1] = '\0';
          cw->klen = cw->prefix = hl + 1;
          cw->whole_word = false;
        }
        if (cw->kw != nullptr) break;
      }
    }
    art = dic != nullptr ? dicnext(dic) : nullptr;
  }
}

in_word* CFinder::FindWordComb(char* article, char* key_in, short key_len, char* art_buf, in_word* w,
                               in_word** prev, short flag) {
  CombWalk cw;
  qx::CopyText(cw.key, sizeof cw.key, key_in);
  cw.klen = std::min(static_cast<size_t>(key_len > 0 ? key_len : 0), std::strlen(cw.key));
  cw.prefix = cw.klen;
  const size_t first_len = cw.klen;
  cw.w = w;
  cw.pos = w;
  cw.art_buf = art_buf;
  DIC_HANDLE* dic = ListHit();
  char* art = article;
  std::string& run = run_key_;
  CombHint hint = comb_hint_;
  comb_hint_ = CombHint{};
  for (;;) {
    // The run of this key: none in this dictionary when the article found
    // does not begin with the key (most words open no combination).
    const bool has_run = art != nullptr && SameStart(art, cw.key, cw.klen);
    if (has_run && dic != nullptr) {
      run.assign(reinterpret_cast<const char*>(&dic->serial), sizeof dic->serial);
      run.append(cw.key, cw.klen);
    }
    const in_word* next = NextWord(w);
    // The kept run, or NULL for a run read in order.
    const CombRun* long_run = nullptr;
    if (has_run && dic != nullptr && hint.set && hint.serial == dic->serial) {
      long_run = hint.run;
    } else if (has_run && dic != nullptr) {
      auto known = comb_runs_.find(run);
      if (known == comb_runs_.end()) {
        // A run met for the first time: the words after its key are read in
        // one pass; a long run is then read narrowly from the start, as it
        // will be each later time. Another run is read in order, from its
        // first article again.
        CombRun found =
            ReadCombRun(dic, art, run.data() + sizeof dic->serial, run.size() - sizeof dic->serial);
        if (!found.narrow) art = dicfind(dic, cw.key, 1);
        known = comb_runs_.emplace(run, std::move(found)).first;
        if (known->second.narrow) runs_by_id_.push_back(&known->second);
      }
      if (known->second.narrow) long_run = &known->second;
    }
    hint.set = false;  // the hint is for the first dictionary only
    if (!has_run) {
      // Nothing to read here.
    } else if (long_run != nullptr) {
      // A long run: the articles whose next word is the sentence's next
      // word in lower case, as typed, and the free word, in the order of
      // the dictionary, each group found by a search of its own. A match
      // ends the walk as it would in the articles read in order. With no
      // next word nothing can match.
      if (next != nullptr) {
        const NextWords nw(next);
        const size_t base_len = cw.klen;
        for (size_t i = 0; i < nw.count && cw.result == nullptr; ++i) {
          const char* word = nw.words[i];
          const size_t n = std::strlen(word);
          if (base_len + n + 1 > sizeof cw.key ||
              !RunMayHave(long_run->id, *long_run, NextKey(WordHash(word))) ||
              (std::strcmp(word, "~") != 0 &&
               !PairMayGoOn(long_run->id, *long_run, WordHash(word), NextWord(const_cast<in_word*>(next)))))
            continue;
          std::memcpy(cw.key + base_len, word, n + 1);
          cw.prefix = base_len + n;
          cw.whole_word = true;
          cw.narrow = true;
          WalkCombinations(dicfind(dic, cw.key, 1), dic, &cw);
          cw.narrow = false;
          if (cw.result == nullptr) {
            cw.key[base_len] = '\0';
            cw.prefix = base_len;
            cw.whole_word = false;
          }
        }
      }
    } else {
      WalkCombinations(art, dic, &cw);
    }
    if (cw.result != nullptr) {
      if (cw.kw != nullptr) {
        UnlinkAfter(cw.kw_prev, cw.kw);
        cw.kw->mark = 'W';
      }
      char* t = art_buf + std::min(first_len, std::strlen(art_buf));
      key_word_taken = false;
      in_word* r = HandleWc(t, w, prev, cw.result, cw.kw, flag);
      // Not handled: the key word returns to its place.
      if (r == nullptr && cw.kw != nullptr && !key_word_taken) LinkAfter(cw.kw_prev, cw.kw);
      cur_dic = dic;
      return r;
    }
    dic = dic_get_next(dicsys, dic_list);
    if (dic == nullptr) return nullptr;
    art = dicfind(dic, cw.key, 1);
  }
}

in_word* CFinder::FindWcImpl(in_word* w, const char* rest, in_word** key_word, in_word** key_prev,
                             bool loose) {
  *key_word = nullptr;
  *key_prev = nullptr;
  char tok[kFinderBufSize];
  if (lex.First(rest, tok, sizeof tok) == nullptr) return nullptr;
  auto matches = [&](in_word* r, const char* token) {
    if (!loose) return stricmp(r->text, token) == 0;
    if (stroemaicmp(r->text, token, lang) == 0) return true;
    return r->kind == 'W' && r->text2 != nullptr && std::strcmp(r->text2, token) == 0;
  };
  auto fail = [&]() -> in_word* {
    if (!loose) GetModel(w, rest);
    return nullptr;
  };
  in_word* cur = w;
  for (;;) {
    in_word* r = NextWord(cur);
    if (r == nullptr) return nullptr;
    if (std::strcmp(tok, "~") == 0) {
      if (lex.Next(tok, sizeof tok) == nullptr) return nullptr;
      if (matches(r, tok)) {
        cur = r;  // the free word is not needed: no key word
      } else {
        in_word* after = NextWord(r);
        if (after == nullptr || *key_word != nullptr || !matches(after, tok)) return fail();
        *key_word = r;
        *key_prev = cur;
        cur = after;
      }
    } else {
      if (!matches(r, tok)) return fail();
      cur = r;
    }
    const char* e = lex.LastEnd();
    while (e != nullptr && *e == ' ') ++e;
    if (e == nullptr || *e == '*' || *e == '\0') break;
    if (lex.Next(tok, sizeof tok) == nullptr) break;
  }
  return cur;
}

in_word* CFinder::FindWc(in_word* w, const char* rest, in_word** key_word) {
  in_word* kw_prev = nullptr;
  in_word* kw = nullptr;
  in_word* last = FindWcImpl(w, rest, &kw, &kw_prev, false);
  if (last != nullptr && kw != nullptr) {
    UnlinkAfter(kw_prev, kw);
    kw->mark = 'W';
  }
  if (key_word != nullptr) *key_word = kw;
  return last;
}

// The key word of a loose match is handed back but stays in the sentence;
// FindWordw takes out only the key word of the match it keeps.
in_word* CFinder::FindWcw(in_word* w, const char* rest, in_word** key_word) {
  in_word* kw_prev = nullptr;
  in_word* kw = nullptr;
  in_word* last = FindWcImpl(w, rest, &kw, &kw_prev, true);
  if (key_word != nullptr) *key_word = last != nullptr ? kw : nullptr;
  return last;
}

short CFinder::GetModel(in_word* w, const char* text) {
  if (w == nullptr || w->kind != 'W' || text == nullptr || text[0] == '\0') return 0;
  if (text[0] == ' ') ++text;
  const char* star = std::strrchr(text, '*');
  if (star == nullptr) return 1;
  if (star[1] == '$') {
    if (w->model_count >= kMaxWordModels) return 1;
    if (w->models == nullptr) {
      w->models = static_cast<WORD_MODEL*>(std::calloc(kMaxWordModels, sizeof(WORD_MODEL)));
      if (w->models == nullptr) return 0;
      w->model_count = 0;
    }
    WORD_MODEL& model = w->models[w->model_count++];
    CopyN(model.pattern, sizeof model.pattern, text, static_cast<size_t>(star - text));
    qx::CopyText(model.replacement, sizeof model.replacement, star + 2);
    return 1;
  }
  if (star[1] == 'w' || star[1] == '\0') return 1;
  auto* mark = static_cast<WORD_MARK*>(std::calloc(1, sizeof(WORD_MARK)));
  if (mark == nullptr) return 0;
  mark->code = static_cast<uint8_t>(star[1]);
  mark->text = strdup(text);
  if (mark->text == nullptr) {
    std::free(mark);
    return 0;
  }
  enque(&w->marks, &mark->que);
  return 1;
}

in_word* CFinder::FindWordw(short m, in_word* w, in_word** prev) {
  mode = m;
  in_word* best = nullptr;
  in_word* best_kw = nullptr;
  int best_reach = -1;
  std::string best_text;
  for (QUE* q = w->marks.head; q != nullptr; q = q->next) {
    auto* mark = reinterpret_cast<WORD_MARK*>(q);
    if (mark->text == nullptr || mark->text[0] == '\0') break;
    in_word* kw = nullptr;
    in_word* last = FindWcw(w, mark->text, &kw);
    if (last == nullptr) continue;
    // How far the match reaches, counted in records from w: the farthest
    // wins, the first on ties.
    int reach = 0;
    for (in_word* r = w; r != nullptr && r != last; r = NextWord(r)) ++reach;
    if (reach > best_reach) {
      best = last;
      best_kw = kw;
      best_reach = reach;
      best_text = mark->text;
    }
  }
  if (best != nullptr) {
    in_word* kw_prev = w;
    if (best_kw != nullptr) {
      while (kw_prev != nullptr && NextWord(kw_prev) != best_kw) kw_prev = NextWord(kw_prev);
      if (kw_prev != nullptr) {
        UnlinkAfter(kw_prev, best_kw);
        best_kw->mark = 'W';
      } else {
        best_kw = nullptr;
      }
    }
    key_word_taken = false;
    in_word* r = HandleWc(best_text.data(), w, prev, best, best_kw, 2);
    if (r != nullptr) return r;
    if (best_kw != nullptr && !key_word_taken) LinkAfter(kw_prev, best_kw);
  }
  *prev = w;
  return NextWord(w);
}
