/*
 * Links caller-owned QUE nodes into singly linked queues through either the next or the next2
 * field, which each algorithm receives as a member pointer, so the exported pairs differ only in
 * the link they pass. An empty queue has a null head and a tail pointing at the header itself.
 * Searches and deletions walk only the next chain. enque writes seq, and priority insertion can
 * rewrite prio and id.
 */
#include "kernel/queue.h"

#include <cstddef>

// Both layouts must hold for que_head_as_node, which lets the header pass as the node before the
// first one.
static_assert(offsetof(QUE, next) == 0, "the header stands for a node: next first");
static_assert(offsetof(QUE_HEAD, head) == 0, "the header stands for a node: head first");

namespace {

// Both links share every algorithm; only the field that chains nodes differs.
using Link = QUE* QUE::*;

void AppendVia(QUE_HEAD* q, QUE* node, Link link) {
  if (q->head == nullptr) {
    q->head = node;
  } else {
    q->tail->*link = node;
  }
  q->tail = node;
  // Cleared last, so a node that was linked elsewhere does not keep its old successor.
  node->*link = nullptr;
}

void PrioVia(QUE_HEAD* q, QUE* node, Link link) {
  if (q->head == nullptr) {
    q->head = node;
    q->tail = node;
    // On an empty queue, priority 255 becomes 1 and id gets the same number.
    if (node->prio == 255) {
      node->prio = 1;
      node->id = 1;
    }
    node->*link = nullptr;
    return;
  }
  QUE* prev = nullptr;
  for (QUE* p = q->head; p != nullptr; prev = p, p = p->*link) {
    // The comparison is strict, so a new node goes after every node of equal priority; with
    // priorities 1, 2, 2, a new 2 lands after the second 2.
    if (p->prio > node->prio) {
      node->*link = p;
      if (p == q->head) {
        q->head = node;
      } else {
        prev->*link = node;
      }
      return;
    }
  }
  // Reached only when no queued node has a higher priority; 255 becomes the tail's priority plus
  // one, so a tail of 3 gives 4.
  if (node->prio == 255) {
    node->prio = static_cast<uint8_t>(q->tail->prio + 1);
    node->id = node->prio;
  }
  q->tail->*link = node;
  q->tail = node;
  node->*link = nullptr;
}

QUE* DequeVia(QUE_HEAD* q, Link link) {
  QUE* p = q->head;
  if (p != nullptr) {
    q->head = p->*link;
    // Without this reset, tail would still point at the node just removed.
    if (p == q->tail) {
      initque(q);
    }
  }
  return p;
}

QUE* FindKey(QUE_HEAD* q, short key, QUE** prev, int16_t QUE::*field) {
  QUE* before = q->head;
  QUE* found = nullptr;
  for (QUE* p = q->head; p != nullptr; p = p->next) {
    if (p->*field == key) {
      found = p;
      break;
    }
    // before starts at head, so a match at the head reports the head as its own predecessor, and
    // delque ignores prev in that case.
    before = p;
  }
  if (prev != nullptr) {
    *prev = before;
  }
  return found;
}

}  // namespace

QUE_HEAD* initque(QUE_HEAD* q) {
  q->head = nullptr;
  q->tail = que_head_as_node(q);
  return q;
}

QUE* enque(QUE_HEAD* q, QUE* node) {
  // Arrival numbers start at 1 on an empty queue and otherwise follow the tail's, so a tail seq of
  // 4 gives 5.
  node->seq = q->head == nullptr ? 1 : static_cast<int16_t>(q->tail->seq + 1);
  AppendVia(q, node, &QUE::next);
  return node;
}

void enque_back(QUE_HEAD* q, QUE* node) { AppendVia(q, node, &QUE::next2); }

void enque_prio(QUE_HEAD* q, QUE* node) { PrioVia(q, node, &QUE::next); }

void enque_prio_back(QUE_HEAD* q, QUE* node) { PrioVia(q, node, &QUE::next2); }

QUE* deque(QUE_HEAD* q) { return DequeVia(q, &QUE::next); }

QUE* deque_back(QUE_HEAD* q) { return DequeVia(q, &QUE::next2); }

QUE* id_in_que(QUE_HEAD* q, short id, QUE** prev) { return FindKey(q, id, prev, &QUE::id); }

QUE* did_in_que(QUE_HEAD* q, short did, QUE** prev) { return FindKey(q, did, prev, &QUE::did); }

void delque(QUE_HEAD* q, QUE* node, QUE* prev) {
  if (node == q->head) {
    q->head = node->next;
  } else {
    // prev must be the node before node in the next chain.
    prev->next = node->next;
  }
  if (node == q->tail) {
    if (q->head == nullptr) {
      initque(q);
    } else {
      // The predecessor becomes the new tail when the last node is removed.
      q->tail = prev;
    }
  }
}

// Returns the unlinked node so the caller can free it; NULL when no node has the id.
QUE* del_in_que(QUE_HEAD* q, short id) {
  QUE* prev = nullptr;
  QUE* node = id_in_que(q, id, &prev);
  if (node != nullptr) {
    delque(q, node, prev);
  }
  return node;
}

QUE* del_did_in_que(QUE_HEAD* q, short did) {
  QUE* prev = nullptr;
  QUE* node = did_in_que(q, did, &prev);
  if (node != nullptr) {
    delque(q, node, prev);
  }
  return node;
}
