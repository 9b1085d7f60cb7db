// Segment grouping: the sentence queue folded into segments whose heads hang
// the other words in their members list, and the segment rules that act on
// the heads after the generator ran.
#include <array>
#include <cstdint>
#include <cstring>

#include "kernel/word.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"
#include "translation/parser/segment_tables.h"

namespace {

// Head 0 is the opening delimiter; the last head is the closing one. Words
// that would start a segment beyond the word array's capacity join the
// segment before instead, and the closing delimiter always gets the place
// after the last content head.
constexpr short kLastContentHead = kParserMaxEntries - 2;
constexpr short kLastHead = kParserMaxEntries - 1;

bool Bit(std::uint32_t word, int bit) { return (word & (1u << bit)) != 0; }

// A set of tag bytes, made when the program is compiled from the text that
// lists them: the tests run for every word at every grouping.
struct TagSet {
  std::array<std::uint64_t, 4> bits{};
  consteval TagSet(const char* set) {  // NOLINT(google-explicit-constructor): written as a text
    for (; *set != '\0'; ++set) {
      const auto c = static_cast<unsigned char>(*set);
      bits[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
  }
};

// c is one of the (ASCII) characters of set; the tag 0 is in no set.
bool In(unsigned char c, const TagSet& set) { return c != 0 && ((set.bits[c >> 6] >> (c & 63)) & 1) != 0; }

unsigned char Tag(const in_word* w) { return w != nullptr ? w->tag : 0; }

bool IsClosing(const in_word* w) { return w != nullptr && w->tag == '*' && w->spacing == '*'; }

// Appends a node to a list through its first link; seq stays as it was, so
// that ungrouping gives the sentence back unchanged.
void Append(QUE_HEAD* list, in_word* w) {
  w->que.next = nullptr;
  if (list->head == nullptr) {
    list->head = &w->que;
  } else {
    list->tail->next = &w->que;
  }
  list->tail = &w->que;
}

// The frame both groupers share.
class Grouping {
 public:
  Grouping(CParser& parser, QUE_HEAD* q, in_word** w, char* t) : parser_(parser), q_(q), w_(w), t_(t) {}

  // Head 0 from the opening delimiter; false when the sentence has no words.
  bool Begin() {
    parser_.count2 = 0;
    if (q_ == nullptr || w_ == nullptr || t_ == nullptr) return false;
    QUE* first = q_->head;
    if (first == nullptr || first->next == nullptr || IsClosing(wrd_from_que(first->next))) {
      w_[0] = nullptr;
      t_[0] = '\0';
      return false;
    }
    next_ = first->next;
    in_word* open = wrd_from_que(first);
    heads_ = {nullptr, nullptr};
    Append(&heads_, open);
    w_[0] = open;
    open->head_tag = open->tag;
    open->seg_type = '*';
    t_[0] = '*';
    head = prev = open;
    return true;
  }

  // The next node off the sentence, with the node that followed it in nn.
  in_word* Take() {
    if (next_ == nullptr) return nullptr;
    in_word* n = wrd_from_que(next_);
    next_ = next_->next;
    nn = next_ != nullptr ? wrd_from_que(next_) : nullptr;
    n->que.next = nullptr;
    return n;
  }

  void Join(in_word* n) { Append(&head->members, n); }

  // n heads a new segment; false when the array has no place for it, and n
  // has joined the current segment instead.
  bool Start(in_word* n, unsigned char seg_type) {
    if (parser_.count2 >= (IsClosing(n) ? kLastHead : kLastContentHead)) {
      Join(n);
      return false;
    }
    const short k = ++parser_.count2;
    Append(&heads_, n);
    head = n;
    w_[k] = n;
    n->head_tag = n->tag;
    t_[k] = static_cast<char>(n->tag);
    n->seg_type = seg_type;
    n->members = {nullptr, nullptr};
    joined_p = joined_amp = 0;
    return true;
  }

  // The current segment's tag, in its head and the tag string.
  void SetHeadTag(unsigned char c) {
    head->tag = c;
    t_[parser_.count2] = static_cast<char>(c);
  }

  // The queue header describes the heads from here on.
  short Finish() {
    const short k = ++parser_.count2;
    w_[k] = nullptr;
    t_[k] = '\0';
    q_->head = heads_.head;
    q_->tail = heads_.tail;
    return k;
  }

  short Index() const { return parser_.count2; }

  in_word* head = nullptr;  // H, the current segment's head
  in_word* prev = nullptr;  // the last word placed
  in_word* nn = nullptr;    // the node after the one taken
  int joined_p = 0;         // 'P' words joined to the current segment
  int joined_amp = 0;       // '&' words joined to the current segment

 private:
  CParser& parser_;
  QUE_HEAD* q_;
  in_word** w_;
  char* t_;
  QUE_HEAD heads_{nullptr, nullptr};
  QUE* next_ = nullptr;
};

bool IsContentTag(unsigned char c) { return In(c, "TNAOIH#?SRrPi$-/&%Qath") || c == 0x89; }

// What an apostrophe, a quote or a delimiter that starts a segment becomes.
unsigned char QuoteSegment(const in_word* nn) { return In(Tag(nn), "N#?AOT") ? 'W' : 'D'; }

// Runs a grouper's rules on every node of the sentence.
template <typename Place>
short GroupWith(CParser& parser, QUE_HEAD* q, in_word** w, char* t, Place place) {
  ++parser.regroupings;
  Grouping g(parser, q, w, t);
  if (!g.Begin()) return 0;
  while (in_word* n = g.Take()) place(g, n);
  return g.Finish();
}

// The rules of the alternative grouper for one node.
void PlaceAlt(Grouping& g, in_word* n) {
  const unsigned char c = n->tag;
  in_word* const h = g.head;
  const in_word* const prev = g.prev;
  const in_word* const nn = g.nn;
  if (g.Index() == 0 &&
      (In(c, ",C){/") || (c == 'D' && !qx::parser::Has(n->egram, qx::parser::gram::kClauseLink)) ||
       (c == 'H' && In(Tag(nn), ".)")) || (c == '#' && In(Tag(nn), "/)}")))) {
    g.Join(n);
    return;
  }
  if (IsContentTag(c)) {
    const bool excluded =
        (c == 'P' && (n->tf == 0 || h->tag == 'A')) ||
        (c == 'T' && !In(Tag(prev), "PI&") && prev->prev_tag != 'G') || (c == 'H' && Tag(prev) == 'N') ||
        (c == 'Q' && Tag(prev) != 'P') || (c == 'R' && Tag(prev) != '&') || (c == 'S' && Tag(prev) != 'P') ||
        (c == 'O' && Tag(prev) == 'N' && prev->prev_tag != 'G' && n->mark != '%') ||
        (Tag(prev) == 'R' && c != '&') || (c == 'A' && Tag(prev) == 'N' && h->tag == 'P' && g.Index() <= 2);
    if (In(h->seg_type, "WwKk") && !excluded) {
      g.Join(n);
      if (In(c, "Ph&") || In(h->tag, "PNtW") || In(h->seg_type, "Kw")) {
        if (c == 'P' && h->seg_type != 'k' && h->tag != 'O') h->seg_type = 'w';
        if (c == '&' && h->tag == 'N') g.SetHeadTag('W');
      } else {
        g.SetHeadTag(c);
      }
    } else {
      g.Start(n, c == '&' && Tag(prev) != 'R' ? '&' : 'W');
    }
    g.prev = n;
    if (c == 'I' || c == 'H') g.head->seg_type = 'K';
    if (c == 'O' && n->tf != 0) g.head->seg_type = 'k';
    if (c == 'N' && g.head->seg_type != 'w') g.head->key_word = n;
    return;
  }
  if (c == '"' || c == '\'') {
    if (In(h->seg_type, "KWw") && h->tag != 'S') {
      g.Join(n);
    } else {
      g.Start(n, QuoteSegment(nn));
    }
    return;
  }
  if (c == 'D' || c == 'K') {
    if (In(h->seg_type, "KWw") && h->tag != 'R' &&
        !qx::parser::Has(n->egram, qx::parser::gram::kClauseLink) &&
        !qx::parser::Has(n->egram, qx::parser::gram::kVerbAfterSubject) && Tag(nn) != 'V' &&
        !Bit(n->sem, 11) && !Bit(n->sem, 9)) {
      g.Join(n);
    } else {
      g.Start(n, QuoteSegment(nn));
    }
    return;
  }
  if (g.Index() == 1 && (c == 'C' || c == ',')) {
    g.prev = n;
    if (In(h->tag, "NWI?#A") && !In(Tag(nn), "EeFGJDSQTsLgP") && n->mark != '=') {
      if (g.nn != nullptr && g.nn->tag == 'Z') g.nn->tag = 'N';
      n->tag = '&';
      g.SetHeadTag('W');
      g.Join(n);
    } else if (h->tag == 'P' && c == 'C') {
      n->tag = '&';
      g.Join(n);
    } else {
      g.Start(n, c);
    }
    return;
  }
  if (In(c, "wc}") || (c == '{' && h->tag != 'G') || (c == 'M' && Tag(prev) == '&')) {
    g.Join(n);
    return;
  }
  if (IsClosing(n)) {
    g.Start(n, '*');
    return;
  }
  if (g.Start(n, c) && c == 'Z') n->key_word = n;
}

// The rules of the grouper of the final and segment passes for one node.
void Place(Grouping& g, in_word* n) {
  const unsigned char c = n->tag;
  in_word* const h = g.head;
  const in_word* const prev = g.prev;
  in_word* const nn = g.nn;
  if (g.Index() == 0 &&
      (In(c, ",C)/D") || (c == 'H' && In(Tag(nn), ".)")) || (c == '#' && In(Tag(nn), "/)")))) {
    g.Join(n);
    return;
  }
  if (IsContentTag(c) || c == '{') {
    // A preposition of a combination before an 's' leaves the sentence.
    if (c == 'P' && n->mark == 'w' && Tag(nn) == 's') {
      qx::free_word_record(n);
      return;
    }
    if (c == 'N' && nn != nullptr && nn->tag == 'P' && nn->tf != 0) n->subcode = 'p';
    const bool excluded = (c == 'P' && (n->tf == 0 || h->tag == 'A' || Tag(nn) == 'M')) ||
                          (c == 'T' && !In(Tag(prev), "PI&") && prev->prev_tag != 'G') ||
                          (c == 'Q' && Tag(prev) != 'P') || (c == 'R' && Tag(prev) != '&') ||
                          (c == 'H' && Tag(prev) == 'N') ||
                          (c == 'S' && !In(Tag(prev), "T&P") && !In(h->tag, "TO")) ||
                          (c == 'O' && Tag(prev) == 'N' && prev->prev_tag != 'G' && n->mark != '%') ||
                          (c == 'a' && Tag(prev) == 'N' && prev->prev_tag != 'G') ||
                          (c == 'A' && Tag(prev) == 'N' && Tag(nn) == 'N');
    if (In(h->seg_type, "WwKk") && !excluded) {
      g.Join(n);
      const in_word* key = h->key_word;
      if (c == 'A' && !In(h->tag, "NW") && !(key != nullptr && In(key->tag, "AN"))) h->key_word = n;
      if (c == 'N' && h->tag != 'W' && !(key != nullptr && key->tag == 'N')) h->key_word = n;
      if (In(c, "Ph&") || In(h->tag, "PNtW") || In(h->seg_type, "Kw")) {
        if (c == 'P') {
          ++g.joined_p;
          if (h->seg_type != 'k' && h->tag != 'O') h->seg_type = 'w';
        } else if (c == '&' && In(h->tag, "NR")) {
          ++g.joined_amp;
          if (h->seg_type == 'W') h->verb_flags = 1;
          if (h->verb_flags != 0) g.SetHeadTag('W');
        } else if (c == '&' && h->tag == 'P' && Tag(prev) != 'A' && Tag(nn) != 'C' && h->verb_flags == 0) {
          h->verb_flags = 1;
        } else if (c == 'R') {
          h->seg_type = 'R';
        }
      } else {
        g.SetHeadTag(c);
      }
      if (h->tag == 'N' && g.joined_amp >= 1 && g.joined_p > 1) g.SetHeadTag('W');
    } else if (g.Start(n, c == 'S' ? 'S' : 'W') && (c == 'A' || c == 'N')) {
      n->key_word = n;
    }
    g.prev = n;
    if (In(c, "IiH")) g.head->seg_type = 'K';
    if (In(c, "ORS") && qx::parser::Has(n->egram, qx::parser::gram::kNegativeWord)) g.head->seg_type = 'k';
    return;
  }
  if (c == '"' || c == '\'') {
    if (In(h->seg_type, "KWw")) {
      g.Join(n);
    } else {
      g.Start(n, QuoteSegment(nn));
    }
    return;
  }
  if (c == 'D' || c == 'K') {
    if (Tag(prev) == 'N' || h->tag == 'R') {
      g.Start(n, c);
    } else {
      g.Join(n);
    }
    return;
  }
  if (In(c, "wc}")) {
    g.Join(n);
    return;
  }
  if (c == 'M' && Tag(prev) == '&') {
    g.Join(n);
    if (h->seg_type != 'V') h->seg_type = 'M';
    return;
  }
  if (IsClosing(n)) {
    if (In(Tag(prev), "SO")) h->seg_type = 'O';
    g.Start(n, '*');
    return;
  }
  if (In(Tag(prev), "SO") && h->seg_type != 'k') h->seg_type = 'O';
  unsigned char seg_type = c;
  if (c == 'M' && qx::parser::Has(n->egram, qx::parser::gram::kNegativeWord)) {
    seg_type = 'k';
  } else if (c == 'M' && Tag(nn) == '&') {
    seg_type = 'W';
  }
  if (g.Start(n, seg_type) && c == 'Z') n->key_word = n;
}

}  // namespace

short CEnParser::GroupSegmentsAlt(QUE_HEAD* q, in_word** w, char* t) {
  return GroupWith(*this, q, w, t, PlaceAlt);
}

short CEnParser::GroupSegments(QUE_HEAD* q, in_word** w, char* t) { return GroupWith(*this, q, w, t, Place); }

namespace {

void EmptyTranslation(in_word* w) {
  if (w->tran == nullptr) w->tran = w->tran_buf;
  w->tran[0] = '\0';
}

// The change a segment rule makes where it matched segments i..d.
void ApplySegmentType(CParser& parser, short type, short i, short d) {
  in_word* a = parser.words2[i];
  in_word* b = parser.words2[d];
  switch (type) {
    case kSegmentDropBefore: {
      in_word* before = parser.words2[d - 1];
      before->head_tag = ' ';
      EmptyTranslation(before);
      break;
    }
    case kSegmentSwapNext:
      parser.ChangeSegSecondary(static_cast<short>(i + 1), d, 1);
      break;
    case kSegmentSwap:
      parser.ChangeSegSecondary(i, d, 1);
      break;
    case kSegmentMoveText: {
      // The last head takes the first head's translation into its own
      // buffer, cut to the buffer's size.
      char text[sizeof b->tran_buf];
      const char* from = a->tran != nullptr ? a->tran : "";
      std::size_t n = strnlen(from, sizeof text - 1);
      std::memcpy(text, from, n);
      text[n] = '\0';
      std::memcpy(b->tran_buf, text, n + 1);
      b->tran = b->tran_buf;
      a->head_tag = ' ';
      EmptyTranslation(a);
      free_mm(b);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void CEnRuleParser::ApplySegmentRules() {
  if (!is_open) return;
  count2 = GroupSegments(queue, words2, tags2);
  if (count2 < 3) {
    UnmergeSentence();
    return;
  }
  RuleScan scan;
  scan.first_start = 1;
  scan.bound_from_count = -1;
  scan.segments = true;
  // Every row moves a segment, or the text of one, to where another
  // language places it ("for seperately negotiating" would read "for
  // negotiating seperately"): English output keeps the words where they
  // were typed.
  const bool english = qx::kit::EnglishOutput(*this);
  RunRulePass(*this, CompiledRuleTable::Of(g_segment_rules), scan, [this, english](const PassMatch& m) {
    if (!english) ApplySegmentType(*this, m.row->type, m.start, m.end);
    return RuleNext::Resume(m.end);
  });
  UnmergeSentence();
}
