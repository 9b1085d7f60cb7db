// Singly linked queues of records that begin with a QUE node. A node has two
// independent forward links, so one record can sit in two queues at once.
//
// The empty queue is head == NULL and tail == the header's own address: the
// header's head field sits where a node's next field sits, so the header can
// stand for the node before the first one. Emptiness is decided by head only.
// The functions link and unlink; they never allocate or free a node.
#pragma once

#include <cstdint>

#include "kernel/qx_export.h"

struct QUE {
  QUE* next;     // first queue's forward link; must stay the first field
  QUE* next2;    // second queue's forward link (enque_back and friends)
  int16_t id;    // search key; enque_prio writes the priority it assigns here
  int16_t did;   // second search key
  int16_t seq;   // arrival number written by enque
  uint8_t prio;  // priority for enque_prio; 255 = after everything queued
};

struct QUE_HEAD {
  QUE* head;  // first node, NULL when empty; must stay the first field
  QUE* tail;  // last node, or the header itself when empty
};

// The node that stands for "before the first node" of an empty queue.
inline QUE* que_head_as_node(QUE_HEAD* q) { return reinterpret_cast<QUE*>(q); }

QX_API QUE_HEAD* initque(QUE_HEAD* q);
QX_API QUE* enque(QUE_HEAD* q, QUE* node);
QX_API void enque_back(QUE_HEAD* q, QUE* node);
QX_API void enque_prio(QUE_HEAD* q, QUE* node);
QX_API void enque_prio_back(QUE_HEAD* q, QUE* node);
QX_API QUE* deque(QUE_HEAD* q);
QX_API QUE* deque_back(QUE_HEAD* q);
// Predecessor: the node itself for a head match, the node before the match
// otherwise, the last node when nothing matches, NULL for an empty queue.
QX_API QUE* id_in_que(QUE_HEAD* q, short id, QUE** prev);
QX_API QUE* did_in_que(QUE_HEAD* q, short did, QUE** prev);
// Unlinks node from the next chain; prev as id_in_que gives it.
QX_API void delque(QUE_HEAD* q, QUE* node, QUE* prev);
QX_API QUE* del_in_que(QUE_HEAD* q, short id);
QX_API QUE* del_did_in_que(QUE_HEAD* q, short did);
