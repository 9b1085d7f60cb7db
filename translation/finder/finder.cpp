// The finder's frame: binding to the engine, buffers, the word loop and the
// model loop, and the small default steps that language classes override.
#include "translation/finder/finder.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_search.h"
#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/text_copy.h"
#include "kernel/word.h"

namespace {

// Blank and '*' take combination headwords apart.
constexpr char kCombinationDelimiters[] = " *";

}  // namespace

// The lexer splits on blank and '*'. Without a code, lang stays all zero.
CFinder::CFinder(const char* code) : lex(kCombinationDelimiters) {
  if (code != nullptr) qx::CopyText(lang, sizeof lang, code);
}

CFinder::~CFinder() { CloseFinder(); }

short CFinder::OpenFinder(CKernelEngine* e) {
  // Reopening first drops the buffers and run data of the previous binding.
  if (is_open) CloseFinder();
  if (!Bind(e)) return 0;
  // The slots line up with buffers_. The first three are article buffers of 336 bytes, the rest
  // are 591 bytes, and all are zero-filled.
  char** slots[] = {&art_bufs[0], &art_bufs[1], &art_bufs[2], &key_buf, &comb_buf, &comb_buf2};
  for (size_t i = 0; i < buffers_.size(); ++i) {
    size_t size = i < 3 ? kArticleBufSize : kFinderBufSize;
    buffers_[i].reset(new (std::nothrow) char[size]());
    if (buffers_[i] == nullptr) {
      // Frees the buffers allocated so far and clears every pointer, so a failed open leaves the
      // finder closed.
      CloseFinder();
      return 0;
    }
    *slots[i] = buffers_[i].get();
  }
  is_open = 1;
  return 1;
}

void CFinder::CloseFinder() {
  runs_.Clear();
  for (char*& buf : art_bufs) buf = nullptr;
  key_buf = comb_buf = comb_buf2 = nullptr;
  for (auto& buf : buffers_) buf.reset();
  is_open = 0;
}

short CFinder::IsValidWordBegin(const char* word) { return qx_dict_is_valid_en_word_begin(word); }

short CFinder::stricmp(const char* a, const char* b) { return stroemicmp(a, b); }

// Words that no dictionary holds: doubled first letters make a token, a
// capitalised word a name.
void CFinder::DefUnknownWord(in_word* w) {
  const auto* t = reinterpret_cast<const unsigned char*>(w->text);
  // A word of 2 to 4 characters whose first two characters match, such as "mmm", becomes '#'.
  // prev_tag and egram_code are set to 0x89 in every case.
  if (w->len > 1 && w->len < 5 && t[0] == t[1]) w->tag = '#';
  if (isoemupper(t[0]) && t[1] != 0 && isoemlower(t[1])) w->tag = 0x89;
  w->prev_tag = w->egram_code = 0x89;
  w->person = 3;
  w->gender = 1;
}

// These three default steps answer 1 and change nothing.
short CFinder::SetDicMode() { return 1; }

short CFinder::ContinueSearchAfterMorphAnalys(in_word*) { return 1; }

short CFinder::DefineFindWc(short) { return 1; }

void CFinder::SetDicQue() { dic_list = dicsys != nullptr ? &dicsys->kind_c : nullptr; }

char* CFinder::StrLwr(char* text) { return stroemlwr(text); }

void CFinder::SetAccent(short n) { accent = n; }

short CFinder::GetAccent() { return accent; }

// The default makes no conversion: it copies the word as it stands and reports 0.
short CFinder::ConvertAccent(const char* word, char* out) {
  qx::CopyText(out, kFinderBufSize, word);
  return 0;
}

// The default analyses find nothing and return nullptr.
char* CFinder::ContrAnalys(char*, short, in_word*) { return nullptr; }

char* CFinder::MorphAnalys(char*, short, in_word*, void*) { return nullptr; }

void CFinder::MorphMerge(in_word*) {}

uint8_t CFinder::MorphCorr(uint8_t, uint8_t, in_word* w, const char*) { return w->tag; }

void CFinder::MorphCorr1(uint8_t, short, in_word* w) {
  if (w->tag == 'A' && w->gender == 0) w->gender = 1;
}

uint8_t CFinder::WcMorphCorr(uint8_t letter, in_word*, uint8_t, uint8_t) { return letter; }

short CFinder::IsSynMorphOk(uint8_t, uint8_t) { return 1; }

short CFinder::WordMorphFlexFound(uint8_t, const char*, const char*, const char*) { return -1; }

int CFinder::LongestStemRest(uint8_t) { return -1; }

void CFinder::PrefAnalysCorr(const char*, in_word*) {}

// Drops the '=' and copies the rest, so "=abc" gives "abc". Text without '=' leaves out untouched.
void CFinder::XLiterate(const char* text, char* out, size_t size, const char*) {
  if (text == nullptr || text[0] != '=' || size == 0) return;
  qx::CopyText(out, size, text + 1);
}

// The base class merges nothing and leaves key_word_taken as it was.
in_word* CFinder::HandleWc(char*, in_word*, in_word**, in_word*, in_word*, short) { return nullptr; }

short CFinder::FindWords(short m, QUE_HEAD* q) {
  // A queue handed in is used for this run only; the finder's own queue is put back afterwards,
  // and 1 comes back in every case.
  QUE_HEAD* saved = queue;
  if (q != nullptr) queue = q;
  if (is_open && queue != nullptr) {
    int n = 0;
    // prev starts at the queue head, so the first word can be linked after or unlinked like any
    // other.
    in_word* prev = reinterpret_cast<in_word*>(que_head_as_node(queue));
    in_word* w = queue->head != nullptr ? wrd_from_que(queue->head) : nullptr;
    while (w != nullptr) {
      // Ids wrap at 256: the 257th word gets id 0 again.
      w->que.id = static_cast<int16_t>(n % 256);
      ++n;
      // Only unresolved words (tag '?' or status 1) of kind 'W' and 1 to 39 characters are looked
      // up. FindWord returns the next word to visit and moves prev.
      if (w->kind == 'W' && (w->tag == '?' || w->status == 1) && w->len >= 1 && w->len <= kMaxLookupLength &&
          IsValidWordBegin(w->text)) {
        w = FindWord(m, w, &prev);
      } else {
        prev = w;
        w = w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
      }
    }
  }
  queue = saved;
  return 1;
}

short CFinder::FindWordsw(short m, QUE_HEAD* q) {
  QUE_HEAD* saved = queue;
  if (q != nullptr) queue = q;
  // Unlike FindWords, this keeps the mode for the later steps.
  mode = m;
  if (is_open && queue != nullptr) {
    in_word* prev = reinterpret_cast<in_word*>(que_head_as_node(queue));
    in_word* w = queue->head != nullptr ? wrd_from_que(queue->head) : nullptr;
    while (w != nullptr) {
      // Only a word that the combination search left marks on can match
      // loosely; the others are passed over.
      if (w->kind == 'W' && w->mark != 'w' && w->mark != 'W' && w->marks.head != nullptr) {
        w = FindWordw(m, w, &prev);
      } else {
        prev = w;
        w = w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr;
      }
    }
  }
  queue = saved;
  return 1;
}

char* CFinder::strflx(const char* a, const char* b, char* out, size_t size) {
  if (out == nullptr || size == 0) return out;
  // With a = "walked" and b = "walking", the common prefix is "walk", and out becomes "ing*ed",
  // cut to size.
  size_t i = 0;
  while (a[i] != '\0' && a[i] == b[i]) ++i;
  size_t n = 0;
  for (const char* s : {b + i, static_cast<const char*>("*"), a + i}) {
    for (; *s != '\0' && n + 1 < size; ++s) out[n++] = *s;
  }
  out[n] = '\0';
  return out;
}

short CFinder::lexcmp(const char* word, const char* pattern, const char* set) {
  const auto* s = reinterpret_cast<const unsigned char*>(word);
  const auto* p = reinterpret_cast<const unsigned char*>(pattern);
  auto in_set = [set](unsigned char c) {
    return set != nullptr && c != 0 && std::strchr(set, static_cast<char>(c)) != nullptr;
  };
  // '?' matches any character, '&' any character of set, and two set characters match when their
  // base members agree. The word may run on past the pattern: "ab" matches "abc".
  for (; *p != 0; ++p, ++s) {
    if (*s == 0) return 0;
    if (*p == '?') continue;
    if (*p == '&' && set != nullptr) {
      if (!in_set(*s)) return 0;
      continue;
    }
    if (*p == *s) continue;
    if (in_set(*p) && in_set(*s) && qx_codr_base_member(*p, lang) == qx_codr_base_member(*s, lang)) continue;
    return 0;
  }
  return 1;
}

// --- dictionary list cursor -------------------------------------------------

char* CFinder::ReadPastHeadword(DIC_HANDLE* dic, const char* head, size_t n) {
  char* art = dicnext(dic);
  while (art != nullptr && std::strncmp(art, head, n) == 0 && art[n] == '*') art = dicnext(dic);
  return art;
}

// --- queue edits ------------------------------------------------------------

void CFinder::LinkAfter(in_word* after, in_word* node) {
  node->que.next = after->que.next;
  after->que.next = &node->que;
  // When after was the last node, node becomes the tail.
  if (queue != nullptr && queue->tail == &after->que) queue->tail = &node->que;
}

void CFinder::UnlinkAfter(in_word* before, in_word* node) {
  before->que.next = node->que.next;
  if (queue != nullptr && queue->tail == &node->que) queue->tail = &before->que;
  node->que.next = nullptr;
}

void CFinder::MergeInto(in_word* w, in_word* before, in_word* end, in_word** key_word) {
  constexpr size_t kText = sizeof(in_word::text);
  // With end null, everything up to the queue's end is merged.
  while (before->que.next != nullptr && before->que.next != (end != nullptr ? &end->que : nullptr)) {
    in_word* r = wrd_from_que(before->que.next);
    size_t n = std::strlen(w->text);
    // The blank and the next text are added only while room is left, and the copy is cut at the
    // field.
    if (n + 1 < kText) {
      w->text[n++] = ' ';
      w->text[n] = '\0';
      qx::CopyText(w->text + n, kText - n, r->text);
    }
    // The words typed are joined alike; a word that was not typed leaves
    // the group none.
    const size_t typed = strnlen(w->typed, kText);
    if (typed == 0 || r->typed[0] == '\0' || typed + 1 >= kText) {
      w->typed[0] = '\0';
    } else {
      w->typed[typed] = ' ';
      qx::CopyText(w->typed + typed + 1, kText - typed - 1, r->typed);
    }
    // len spans from w's start to r's end: w at pos 0 and r at pos 6 with len 4 give 10.
    w->len = static_cast<int16_t>(r->pos - w->pos + r->len);
    UnlinkAfter(before, r);
    // The caller's key pointer is cleared before the record is freed, so it never names a freed
    // word.
    if (key_word != nullptr && *key_word == r) *key_word = nullptr;
    free_wrd(r);
    std::free(r);
  }
}

void CFinder::SetText2(in_word* w, const char* text) {
  // A null text frees the base form.
  if (text == nullptr) {
    qx::free_word_text(w->text2);
    w->text2 = nullptr;
    return;
  }
  SetText2(w, text, std::strlen(text));
}

void CFinder::SetText2(in_word* w, const char* text, size_t n) {
  // A base form that fits the one the word owns is written over it.
  if (w->text2 != nullptr && n <= std::strlen(w->text2)) {
    std::memmove(w->text2, text, n + 1);
    return;
  }
  char* copy = qx::copy_word_text(text, n);
  // When allocation fails, the old base form stays.
  if (copy == nullptr) return;  // keep the old base form
  qx::free_word_text(w->text2);
  w->text2 = copy;
}
