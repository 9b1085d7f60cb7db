// The sentence word array over the word queue, and the list edits that keep
// queue, array and tag string in step. Every edit keeps the queue's tail on
// its last node.
#include <cstring>
#include <utility>
#include <vector>

#include "kernel/run_context.h"
#include "kernel/word.h"

namespace {

QUE* Node(in_word* w) { return &w->que; }

short Length(const char* tags) { return static_cast<short>(std::strlen(tags)); }

}  // namespace

void qx::drop_unlinked_word(in_word* w) {
  if (std::vector<in_word*>* held = CurrentKernelRunContext().dropped_words; held != nullptr) {
    w->que.next = nullptr;  // out of the queue: no link leads back into it
    held->push_back(w);
  } else {
    qx::free_word_record(w);
  }
}

void qx::repair_queue_tail(QUE_HEAD* q, QUE* last) {
  QUE* p = last != nullptr ? last : q->head;
  if (p == nullptr) {
    initque(q);
    return;
  }
  while (p->next != nullptr) p = p->next;
  q->tail = p;
}

short copysynw(QUE_HEAD* q, in_word** words, char* tags) {
  return qx::copy_word_array(q, words, tags, [](in_word*) {});
}

void swab1(in_word* a_prev, in_word* a, in_word* b_prev, in_word* b) {
  QUE* a_next = a->que.next;
  QUE* b_next = b->que.next;
  a_prev->que.next = Node(b);
  b_prev->que.next = Node(a);
  a->que.next = b_next;
  b->que.next = a == b_prev ? Node(a) : a_next;
}

short change_wrd(in_word** words, char* tags, short i, short j, QUE_HEAD* q) {
  short length = Length(tags);
  if (i > j) std::swap(i, j);  // the relinking needs i before j
  if (i <= 0 || j >= length || i == j) return length;
  in_word* a = words[i];
  in_word* b = words[j];
  swab1(words[i - 1], a, words[j - 1], b);
  std::swap(tags[i], tags[j]);
  std::swap(words[i], words[j]);
  if (q != nullptr && q->tail == Node(b)) q->tail = Node(a);
  return length;
}

short change_seg(QUE_HEAD* q, in_word** words, char* tags, short i, short j, short n) {
  if (n == 1) return change_wrd(words, tags, i, j, q);
  short length = Length(tags);
  int ei = i + n - 1;
  int ej = j + n - 1;
  if (n > 1 && 0 < i && i < j && j < length && ej < length && ei < j) {
    in_word* wi = words[i];
    in_word* wei = words[ei];
    in_word* wj = words[j];
    in_word* wej = words[ej];
    QUE* after_ei = wei->que.next;
    QUE* after_ej = wej->que.next;
    bool neighbours = ei + 1 == j;
    words[i - 1]->que.next = Node(wj);
    wej->que.next = neighbours ? Node(wi) : after_ei;
    words[j - 1]->que.next = Node(wi);  // for neighbours this is wei, set below
    wei->que.next = after_ej;
    if (q->tail == Node(wej)) q->tail = Node(wei);
  }
  return copysynw(q, words, tags);
}

short insert_wrd(QUE_HEAD* q, in_word** words, char* tags, in_word* word, short i) {
  short length = Length(tags);
  short linked = 0;
  if (word != nullptr && 1 < i && i < length) {
    words[i - 1]->que.next = Node(word);
    word->que.next = Node(words[i]);
    linked = 1;
  }
  copysynw(q, words, tags);
  return linked;
}

short move_seg(QUE_HEAD* q, in_word** words, char* tags, short i, short j, short n) {
  short length = Length(tags);
  int ej = j + n - 1;
  // The target must lie before the run or after the word behind it.
  bool target_ok = i < j || i > ej + 1;
  if (n >= 1 && i > 0 && j > 0 && i < length && j < length && ej < length && target_ok) {
    in_word* before_run = words[j - 1];
    in_word* wej = words[ej];
    before_run->que.next = wej->que.next;
    wej->que.next = Node(words[i]);
    words[i - 1]->que.next = Node(words[j]);
    if (q->tail == Node(wej)) q->tail = Node(before_run);
  }
  return copysynw(q, words, tags);
}
