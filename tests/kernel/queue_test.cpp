/*
 * Tests for the two-link intrusive queue, using nodes that each carry next and next2 links plus
 * seq, prio, id and did fields. The plain calls (enque, deque, enque_prio, the id and did searches
 * and deletes) work on the next chain. The _back calls work on next2, so one node can sit in two
 * queues at once. Each test starts from a queue reset by initque and six zeroed nodes. ExpectChain
 * and ChainVia2 read the links directly to check head, tail and order.
 */
#include "kernel/queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the whole first-link chain, head, tail and the empty form.
void ExpectChain(QUE_HEAD* q, const std::vector<QUE*>& nodes) {
  // An empty queue has a null head, and its tail is the head itself viewed as a node; only that
  // exact form passes.
  if (nodes.empty()) {
    EXPECT_EQ(q->head, nullptr);
    EXPECT_EQ(q->tail, que_head_as_node(q));
    return;
  }
  std::vector<QUE*> seen;
  // The walk stops one node past the expected count, so a cycle or an overlong chain fails the
  // comparison instead of looping forever.
  for (QUE* p = q->head; p != nullptr && seen.size() <= nodes.size(); p = p->next) seen.push_back(p);
  EXPECT_EQ(seen, nodes);
  EXPECT_EQ(q->tail, nodes.back());
  EXPECT_EQ(q->tail->next, nullptr);
}

std::vector<QUE*> ChainVia2(QUE_HEAD* q) {
  std::vector<QUE*> seen;
  // Same guard for the next2 chain: at most 100 steps, so a cycle cannot hang the test.
  for (QUE* p = q->head; p != nullptr && seen.size() < 100; p = p->next2) seen.push_back(p);
  return seen;
}

class QueueTest : public ::testing::Test {
 protected:
  void SetUp() override { initque(&q); }
  QUE_HEAD q;
  // Zero-initialised so prio, id, did and seq start at 0 in every test.
  QUE n[6] = {};
};

TEST_F(QueueTest, ArrivalNumbersRestartOnlyWhenEmpty) {
  EXPECT_EQ(deque(&q), nullptr);
  ExpectChain(&q, {});

  enque(&q, &n[0]);
  enque(&q, &n[1]);
  enque(&q, &n[2]);
  EXPECT_EQ(n[0].seq, 1);
  EXPECT_EQ(n[2].seq, 3);
  ExpectChain(&q, {&n[0], &n[1], &n[2]});

  // Taking from the front does not reset the numbering.
  EXPECT_EQ(deque(&q), &n[0]);
  enque(&q, &n[3]);
  EXPECT_EQ(n[3].seq, 4);
  ExpectChain(&q, {&n[1], &n[2], &n[3]});

  EXPECT_EQ(deque(&q), &n[1]);
  EXPECT_EQ(deque(&q), &n[2]);
  EXPECT_EQ(deque(&q), &n[3]);
  ExpectChain(&q, {});
  // Once the queue is empty again, numbering restarts: n[4] gets 1, not 5.
  enque(&q, &n[4]);
  EXPECT_EQ(n[4].seq, 1);
  ExpectChain(&q, {&n[4]});
}

TEST_F(QueueTest, PriorityKeepsArrivalOrderWithinEqualPriorities) {
  const uint8_t prios[] = {5, 3, 5, 3};
  for (int i = 0; i < 4; ++i) {
    n[i].prio = prios[i];
    n[i].id = static_cast<int16_t>(100 + i);
    enque_prio(&q, &n[i]);
  }
  // A lower prio value goes first, and equal values keep arrival order: prios 5,3,5,3 give n[1],
  // n[3], n[0], n[2].
  ExpectChain(&q, {&n[1], &n[3], &n[0], &n[2]});
  // Only priority 255 is rewritten.
  EXPECT_EQ(n[1].id, 101);
}

TEST_F(QueueTest, Priority255GoesLastAndTakesTailPlusOne) {
  n[0].prio = 255;
  enque_prio(&q, &n[0]);
  // On an empty queue a 255 becomes 1, and id takes the same value.
  EXPECT_EQ(n[0].prio, 1);
  EXPECT_EQ(n[0].id, 1);

  n[1].prio = 7;
  enque_prio(&q, &n[1]);
  n[2].prio = 255;
  enque_prio(&q, &n[2]);
  // Behind a tail of priority 7, the newcomer becomes 7 + 1 = 8 and is appended last.
  EXPECT_EQ(n[2].prio, 8);
  EXPECT_EQ(n[2].id, 8);
  ExpectChain(&q, {&n[0], &n[1], &n[2]});

  // Eight-bit arithmetic: behind a tail of 255 the newcomer gets 0.
  n[3].prio = 255;
  n[4].prio = 255;
  QUE_HEAD r;
  initque(&r);
  n[5].prio = 254;
  enque_prio(&r, &n[5]);
  enque_prio(&r, &n[3]);  // 255 after a tail of 254: 255
  EXPECT_EQ(n[3].prio, 255);
  enque_prio(&r, &n[4]);
  // 255 + 1 wraps to 0 in eight bits, yet the node is still appended after the tail, not sorted to
  // the front.
  EXPECT_EQ(n[4].prio, 0);
  ExpectChain(&r, {&n[5], &n[3], &n[4]});
}

TEST_F(QueueTest, PredecessorConventionOfKeySearch) {
  QUE* prev = &n[5];
  EXPECT_EQ(id_in_que(&q, 1, &prev), nullptr);
  // A miss in an empty queue sets the predecessor to null.
  EXPECT_EQ(prev, nullptr);

  for (int i = 0; i < 3; ++i) {
    n[i].id = static_cast<int16_t>(10 + i);
    n[i].did = static_cast<int16_t>(-10 - i);
    enque(&q, &n[i]);
  }
  EXPECT_EQ(id_in_que(&q, 10, &prev), &n[0]);
  EXPECT_EQ(prev, &n[0]);  // a head match is its own predecessor
  EXPECT_EQ(id_in_que(&q, 12, &prev), &n[2]);
  EXPECT_EQ(prev, &n[1]);
  EXPECT_EQ(did_in_que(&q, -11, &prev), &n[1]);
  EXPECT_EQ(prev, &n[0]);
  EXPECT_EQ(id_in_que(&q, 99, &prev), nullptr);
  // On a miss the predecessor is the last node searched.
  EXPECT_EQ(prev, &n[2]);

  // Deleting a missing id returns null and leaves the chain unchanged.
  EXPECT_EQ(del_in_que(&q, 99), nullptr);
  ExpectChain(&q, {&n[0], &n[1], &n[2]});
}

// Every unlink keeps head and tail right: head, middle, tail, only node.
TEST_F(QueueTest, UnlinkKeepsHeadAndTail) {
  for (int i = 0; i < 4; ++i) {
    n[i].id = static_cast<int16_t>(i);
    n[i].did = static_cast<int16_t>(i);
    enque(&q, &n[i]);
  }
  EXPECT_EQ(del_in_que(&q, 3), &n[3]);  // tail
  ExpectChain(&q, {&n[0], &n[1], &n[2]});
  EXPECT_EQ(del_did_in_que(&q, 1), &n[1]);  // middle
  ExpectChain(&q, {&n[0], &n[2]});
  EXPECT_EQ(del_in_que(&q, 0), &n[0]);  // head
  ExpectChain(&q, {&n[2]});
  EXPECT_EQ(del_in_que(&q, 2), &n[2]);  // only node
  ExpectChain(&q, {});
  enque(&q, &n[4]);
  ExpectChain(&q, {&n[4]});

  // delque with a predecessor found by hand.
  enque(&q, &n[5]);
  // n[5] is the tail, so delque must move the tail back to n[4]; the next enque then checks that
  // the tail really was moved.
  delque(&q, &n[5], &n[4]);
  ExpectChain(&q, {&n[4]});
  enque(&q, &n[0]);
  ExpectChain(&q, {&n[4], &n[0]});
}

TEST_F(QueueTest, RecordInTwoQueuesLeavesEitherIndependently) {
  QUE_HEAD second;
  initque(&second);
  for (int i = 0; i < 3; ++i) {
    n[i].id = static_cast<int16_t>(i);
    enque(&q, &n[i]);
  }
  // enque_back links through next2 and sets second.tail, leaving the next chain of q alone.
  enque_back(&second, &n[2]);
  enque_back(&second, &n[0]);
  EXPECT_EQ(ChainVia2(&second), (std::vector<QUE*>{&n[2], &n[0]}));
  EXPECT_EQ(second.tail, &n[0]);

  EXPECT_EQ(del_in_que(&q, 2), &n[2]);
  ExpectChain(&q, {&n[0], &n[1]});
  // Unlinking n[2] from q leaves the next2 chain of the second queue as it was.
  EXPECT_EQ(ChainVia2(&second), (std::vector<QUE*>{&n[2], &n[0]}));

  EXPECT_EQ(deque_back(&second), &n[2]);
  EXPECT_EQ(deque_back(&second), &n[0]);
  EXPECT_EQ(deque_back(&second), nullptr);
  // Emptying through deque_back restores the empty form of the tail.
  EXPECT_EQ(second.tail, que_head_as_node(&second));
  ExpectChain(&q, {&n[0], &n[1]});
}

TEST_F(QueueTest, PriorityOnTheSecondLink) {
  const uint8_t prios[] = {2, 1, 2};
  for (int i = 0; i < 3; ++i) {
    n[i].prio = prios[i];
    // next points at n[5] to show that enque_prio_back links only through next2.
    n[i].next = &n[5];  // the first link is left alone
    enque_prio_back(&q, &n[i]);
  }
  EXPECT_EQ(ChainVia2(&q), (std::vector<QUE*>{&n[1], &n[0], &n[2]}));
  EXPECT_EQ(q.tail, &n[2]);
  EXPECT_EQ(n[0].next, &n[5]);
}

}  // namespace
