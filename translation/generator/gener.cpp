// The generator frame: binding to the engine and the two passes.
#include "translation/generator/gener.h"

#include <cstdlib>
#include <cstring>

#include "kernel/charclass.h"
#include "kernel/dic_system.h"
#include "kernel/engine_settings.h"
#include "kernel/kernel_globals.h"
#include "kernel/labels.h"
#include "kernel/word.h"
#include "kernel/word_gloss.h"
#include "translation/generator/label_skip.h"

namespace {

constexpr uint8_t kNotInDictionary = 0x89;

// The words both walks of Generate work on: translated words (or
// no-translate ones) that are neither unknown nor, unless no-translate,
// tagged '#'.
bool IsChosen(const in_word* w) {
  if (w->kind != 'W') return false;
  if (w->status <= 1 && w->mark != '=') return false;
  if (w->tag == '?') return false;
  return w->tag != '#' || w->mark == '=';
}

short UpperCount(const char* text, size_t n) {
  short count = 0;
  for (size_t i = 0; i < n && text[i] != '\0'; ++i)
    count += isoemupper(static_cast<unsigned char>(text[i])) ? 1 : 0;
  return count;
}

// The lookup lower-cases the first letter of a noun's text (a name keeps
// its capital), so the case that the output copies from the text onto the
// translation would be lost: a first letter typed as a capital gets it back.
// Where the record still holds the word typed, that word says so. Else the
// tokenizer's count of the token's capitals (que.did) does: when the text's
// first word holds fewer, its first letter was a capital. A prefix split off
// the token ("Anti" of "Anticat") holds its own capitals, which are not the
// text's.
void RestoreTypedCapital(in_word* w, CFindBuffer* changes) {
  const auto first = static_cast<unsigned char>(w->text[0]);
  if (w->que.did <= 0 || first == 0 || isoemupper(first) || !isoemalpha(first)) return;
  char typed[sizeof w->prefix + sizeof w->typed];
  bool capital = false;
  if (qx::TypedLetters(w, changes, typed, sizeof typed)) {
    // The word split off at a hyphen or slash counted the capitals of the
    // whole token: "gdb/NEWS" has four, none of them on "gdb".
    capital = isoemupper(static_cast<unsigned char>(typed[strnlen(w->prefix, sizeof w->prefix)])) != 0;
  } else {
    const size_t word_len = std::strcspn(w->text, " ");
    const short prefix_capitals = UpperCount(w->prefix, sizeof w->prefix);
    capital = UpperCount(w->text, word_len) + prefix_capitals < w->que.did;
  }
  if (capital) w->text[0] = static_cast<char>(tooemupper(first));
}

}  // namespace

CGener::CGener(const char* l) {
  if (l != nullptr) {
    std::strncpy(lang, l, sizeof lang - 1);
    lang[sizeof lang - 1] = '\0';
  }
}

CGener::~CGener() = default;

short CGener::OpenGener(CKernelEngine* e) {
  if (is_open) CloseGener();
  if (Bind(e)) is_open = 1;
  return is_open;
}

void CGener::CloseGener() { is_open = 0; }

void CGener::Generate(short m) {
  mode = m;
  if (queue == nullptr) return;
  if (settings != nullptr && settings->label_sort_count == 7) {
    settings->label_sort_count = 0;
    srt_tab(0);
  }

  for (QUE* n = queue->head; n != nullptr; n = n->next) {
    in_word* w = wrd_from_que(n);
    if (w->kind == 'W') RestoreTypedCapital(w, engine != nullptr ? engine->changes : nullptr);
    if (w->tag == kNotInDictionary) {
      if (w->prev_tag == 'Z' || w->prev_tag == 'z') w->prev_tag = 'N';
      if (w->prev_tag == '?' || w->tran == nullptr || w->tran[0] == '\0') w->status = 0;
    }
    if (w->tran == nullptr) w->tran = w->tran_buf;
    // Most translations of the words split below hold none of '{', ';' and
    // ')': one scan tells, and spares the label skips and the test for
    // further meanings.
    const bool chosen = IsChosen(w);
    const bool plain = chosen && w->tran[std::strcspn(w->tran, "{;)")] == '\0';
    if (w->label[0] == '\0' && !plain)
      w->tran = qx::gener::SkipCyrillicLabels(engine, w->tran, &w->label_mask, 0);
    if (chosen) {
      has_alternatives = !plain && std::strpbrk(w->tran, "{;") != nullptr ? 1 : 0;
      plain_text_ = plain ? w->tran : nullptr;
      SplitVariants(w, mode);
      plain_text_ = nullptr;
    }
  }

  uint32_t mask = 0;
  SetWordLabelMask(queue, &mask);
  if (dicsys != nullptr) {
    dicsys->search_others = {};
    dicsys->search_russian = {};
  }

  for (QUE* n = queue->head; n != nullptr; n = n->next) {
    in_word* w = wrd_from_que(n);
    if (w->kind != 'W') continue;
    if (w->tag == 'H') {
      GenerateNumber(w);
    } else if (IsChosen(w)) {
      ChooseVariant(w, mask);
    }
  }
}

in_word* CGener::PostGenerate() {
  if (queue == nullptr || queue->head == nullptr) return nullptr;
  // The first record, the opening bound, is never deleted.
  QUE* prev = queue->head;
  for (QUE* n = prev->next; n != nullptr;) {
    in_word* w = wrd_from_que(n);
    QUE* next = n->next;
    if (w->tag == ' ') {
      prev->next = next;
      if (queue->tail == n) queue->tail = prev;
      qx::free_word_record(w);
      n = next;
      continue;
    }
    // A word tagged 'T' is tagged ' ' here, after the check above: it stays.
    if (w->kind == 'W' && w->status > 1 && w->tag != '#' && w->tag != 'H') {
      InflectWord(w);
      if (InflectAlternatives() != 0) {
        for (in_word* alt = w->alts; alt != nullptr; alt = alt->alts) InflectWord(alt);
      }
    }
    prev = n;
    n = next;
  }
  // A word that English output writes after the word following it goes
  // there now that every word is inflected.
  for (QUE* before = queue->head; before->next != nullptr; before = before->next) {
    QUE* n = before->next;
    QUE* next = n->next;
    if ((wrd_from_que(n)->gen_flags & kWrittenAfterNextWord) == 0 || next == nullptr ||
        wrd_from_que(next)->kind != 'W')
      continue;
    before->next = next;
    n->next = next->next;
    next->next = n;
    if (queue->tail == next) queue->tail = n;
    if (prev == next) prev = n;
    before = next;
  }
  return wrd_from_que(prev);
}

void CGener::InflectWord(in_word*) {}
void CGener::GenerateNumber(in_word*) {}
short CGener::InflectAlternatives() { return 0; }
short CGener::ChooseVariant(in_word*, uint32_t) { return 0; }
short CGener::SplitVariants(in_word*, short) { return 0; }

CEnGener::CEnGener() : CGener("EN") {}
CEnGener::~CEnGener() = default;
short CEnGener::InflectAlternatives() { return 1; }
