// The parser frame: construction, binding to the engine, Parse, the building
// of the word array, the masking of meta brackets, the splicing back of
// segment groups and the list edits on the arrays.
#include "translation/parser/parser.h"

#include <cstring>
#include <new>

#ifdef QX_CHECK_REBUILD_SKIPS
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#endif

#include "kernel/kernel_globals.h"
#include "kernel/word.h"

namespace {

// Backquote, '~', '<', '[' and '!' cut tag runs after a gap in patterns.
constexpr char kPatternDelimiters[] = "`~<[!";

// The meta-bracket mask of the tag string.
constexpr unsigned char kMaskedTag = 0xA9;

}  // namespace

CParser::CParser(const char* n) : lex(kPatternDelimiters) {
  if (n != nullptr) {
    std::strncpy(name, n, sizeof name - 1);
    name[sizeof name - 1] = '\0';
  }
}

// A parser destroyed while open frees its tag strings.
CParser::~CParser() { CloseParser(); }

short CParser::OpenParser(CKernelEngine* e) {
  if (is_open) CloseParser();
  if (!Bind(e)) return 1;  // nothing bound, the parser stays closed
  tags_store_.reset(new (std::nothrow) char[kParserTagBytes]());
  tags2_store_.reset(new (std::nothrow) char[kParserTagBytes]());
  tags = tags_store_.get();
  tags2 = tags2_store_.get();
  if (tags == nullptr || tags2 == nullptr) {
    CloseParser();
    return 0;
  }
  is_open = 1;
  return 1;
}

void CParser::CloseParser() {
  tags = tags2 = nullptr;
  tags_store_.reset();
  tags2_store_.reset();
  is_open = 0;
}

const qx::parser::ParseContext& CParser::context() const {
  static const qx::parser::ParseContext kDefaults;
  return run_context != nullptr ? *run_context : kDefaults;
}

void CParser::Parse(short fc, short arg2) {
  using qx::parser::ParsePass;
  final_char = fc;
  parse_arg2 = arg2;
  if (!is_open) return;  // a parser opened without an engine has no tag strings
  const qx::parser::ParseContext& ctx = context();
  auto observe = [&](ParsePass pass) {
    if (ctx.pass_observer) ctx.pass_observer(*this, pass);
  };
  const short result = ApplySentenceRules();
  observe(ParsePass::kSentenceRules);
  if (result != 1 || !ctx.late_passes) return;
  ApplyCorrectionRules();
  observe(ParsePass::kCorrection);
  ApplyWordModels();
  observe(ParsePass::kWordModels);
  ApplyFinalRules();
  observe(ParsePass::kFinal);
}

short CParser::ApplySentenceRules() { return 0; }
short CParser::ApplyQuestionRules() { return 0; }
short CParser::ApplyCorrectionRules() { return 0; }
short CParser::ApplyFinalRules() { return 0; }
short CParser::ApplyWordModels() { return 0; }
short CParser::Reserved7() { return 0; }
short CParser::Reserved8() { return 0; }
short CParser::Reserved9(short, short, short) { return 1; }
void CParser::Reserved10(short) {}
void CParser::ApplySegmentRules() {}
void CParser::NormalizeWordTag(in_word*) {}

void CParser::MaskMetaTags() {
  if (tags == nullptr) return;
  for (short i = 1; i <= count - 2; ++i) {
    in_word* w = words[i];
    if (w == nullptr) break;
    if (w->tag == '[' || w->tag == ']' || w->tag == '<' || w->tag == '>') {
      w->tag = kMaskedTag;
      tags[i] = static_cast<char>(kMaskedTag);
    }
  }
}

WordBuildInputs WordBuildInputs::Of(const in_word* w) {
  WordBuildInputs in;
  if (w == nullptr) return in;
  in.word = w;
  in.next = w->que.next;
  in.egram6 = w->egram.w[6];
  in.egram8 = w->egram.w[8];
  in.tag = w->tag;
  in.prev_tag = w->prev_tag;
  in.head_tag = w->head_tag;
  return in;
}

short CParser::BuildWordArray(QUE_HEAD* q, in_word** w, char* t) {
  return BuildWith(q, w, t, [this](in_word* word) { NormalizeWordTag(word); });
}

short CParser::RebuildWords() {
  if (!is_open) return 0;
  return BuildWordArray(queue, words, tags);
}

#ifdef QX_CHECK_REBUILD_SKIPS
namespace {

// Everything a build of the primary array can change: the queue's links,
// the records it holds, the array, the tag string and the count.
struct BuiltState {
  QUE* head = nullptr;
  QUE* tail = nullptr;
  std::vector<const in_word*> queue;
  // The records' bytes and texts: a rebuild frees the deleted words.
  std::vector<std::array<unsigned char, sizeof(in_word)>> records;
  std::vector<std::string> texts;
  std::vector<const in_word*> words;
  std::string tags;

  static BuiltState Of(const CParser& p) {
    BuiltState s;
    s.head = p.queue->head;
    s.tail = p.queue->tail;
    for (QUE* q = p.queue->head; q != nullptr; q = q->next) {
      const in_word* w = wrd_from_que(q);
      s.queue.push_back(w);
      s.records.emplace_back();
      std::memcpy(s.records.back().data(), w, sizeof(in_word));
      s.texts.emplace_back(w->text);
    }
    for (short i = 0; i <= p.count; ++i) s.words.push_back(p.words[i]);
    s.tags.assign(p.tags, static_cast<std::size_t>(p.count) + 1);
    return s;
  }
};

// The first difference between the state kept and the state rebuilt, or
// an empty text.
std::string FirstDifference(const BuiltState& kept, const BuiltState& built) {
  char line[256];
  if (kept.queue != built.queue || kept.head != built.head || kept.tail != built.tail) {
    for (std::size_t k = 0; k < kept.queue.size(); ++k) {
      if (std::find(built.queue.begin(), built.queue.end(), kept.queue[k]) == built.queue.end()) {
        std::snprintf(line, sizeof line, "the deleted word \"%s\" stayed in the queue",
                      kept.texts[k].c_str());
        return line;
      }
    }
    return "the queue's links changed";
  }
  if (kept.words.size() != built.words.size()) {
    std::snprintf(line, sizeof line, "%zu entries kept, %zu rebuilt", kept.words.size() - 1,
                  built.words.size() - 1);
    return line;
  }
  for (std::size_t i = 0; i < kept.words.size(); ++i) {
    if (kept.words[i] != built.words[i]) {
      std::snprintf(line, sizeof line, "entry %zu holds another word", i);
      return line;
    }
    if (kept.tags[i] != built.tags[i]) {
      std::snprintf(line, sizeof line, "entry %zu (\"%s\"): tag '%c' kept, '%c' rebuilt", i,
                    built.words[i] != nullptr ? built.words[i]->text : "", kept.tags[i], built.tags[i]);
      return line;
    }
  }
  for (std::size_t k = 0; k < kept.queue.size(); ++k) {
    const in_word* w = kept.queue[k];
    in_word before;
    std::memcpy(static_cast<void*>(&before), kept.records[k].data(), sizeof(in_word));
    auto field = [&](const char* name, unsigned long was, unsigned long now) {
      std::snprintf(line, sizeof line, "the word \"%s\": %s %#lx kept, %#lx rebuilt", w->text, name, was,
                    now);
    };
    if (before.tag != w->tag) {
      field("tag", before.tag, w->tag);
    } else if (before.prev_tag != w->prev_tag) {
      field("prev_tag", before.prev_tag, w->prev_tag);
    } else if (before.head_tag != w->head_tag) {
      field("head_tag", before.head_tag, w->head_tag);
    } else if (before.egram.w[6] != w->egram.w[6]) {
      field("egram word 6", before.egram.w[6], w->egram.w[6]);
    } else if (before.egram.w[8] != w->egram.w[8]) {
      field("egram word 8", before.egram.w[8], w->egram.w[8]);
    } else if (std::memcmp(kept.records[k].data(), w, sizeof(in_word)) != 0) {
      std::snprintf(line, sizeof line, "the word \"%s\": its record changed", w->text);
    } else {
      continue;
    }
    return line;
  }
  return {};
}

}  // namespace

// Makes the rebuild that was to be left out and stops the program when it
// changed anything. The check copies the whole sentence at every left-out
// rebuild, so a sentence grows its cost with the square of its length:
// sentences longer than any that a test or an ordinary text holds (as a
// fuzzer makes them) are not checked.
void CParser::CheckLeftOutRebuild() {
  constexpr short kLongestChecked = 64;
  if (count > kLongestChecked) return;
  const BuiltState kept = BuiltState::Of(*this);
  RebuildWords();
  const std::string difference = FirstDifference(kept, BuiltState::Of(*this));
  if (difference.empty()) return;
  std::fprintf(stderr,
               "qacore: a rebuild of the word array was left out that changes it: %s (tags kept \"%s\", "
               "rebuilt \"%s\"); the action of rule row %zu, code %d, pattern \"%s\"\n",
               difference.c_str(), kept.tags.c_str(), tags, acting_row.index, acting_row.code,
               acting_row.pattern != nullptr ? acting_row.pattern : "");
  std::abort();
}
#endif

void CParser::RebuildUnlessUnchanged(bool was_current, std::span<const WordBuildInputs> before) {
  bool same = was_current && is_open;
  for (std::size_t k = 0; same && k < before.size(); ++k)
    same = WordBuildInputs::Of(before[k].word) == before[k];
  if (same) {
#ifdef QX_CHECK_REBUILD_SKIPS
    CheckLeftOutRebuild();
#endif
    changed = 0;
  } else {
    RebuildWords();
  }
}

void CParser::UnmergeGroups(QUE_HEAD* q) {
  if (q == nullptr) return;
  ++regroupings;
  for (QUE* p = q->head; p != nullptr;) {
    in_word* w = wrd_from_que(p);
    w->seg_type = 0;
    w->key_word = nullptr;
    if (w->members.head == nullptr) {
      p = p->next;
      continue;
    }
    if (w->head_tag != 0) w->tag = w->head_tag;
    QUE* first = w->members.head;
    QUE* last = first;
    while (last->next != nullptr) last = last->next;
    last->next = p->next;
    p->next = first;
    // A group at the end of the list leaves its last member as the tail.
    if (q->tail == p) q->tail = last;
    w->head_tag = 0;
    w->members.head = nullptr;
    w->members.tail = nullptr;
    p = last->next;
  }
}

void CParser::UnmergeSentence() { UnmergeGroups(queue); }
void CParser::UnmergeList(QUE_HEAD* q) { UnmergeGroups(q); }

short CParser::GroupSegmentsPlain(QUE_HEAD* q, in_word** w, char* t) {
  count2 = BuildWordArray(q, w, t);
  return count2;
}

short CParser::GroupSegmentsAlt(QUE_HEAD* q, in_word** w, char* t) { return GroupSegmentsPlain(q, w, t); }
short CParser::GroupSegments(QUE_HEAD* q, in_word** w, char* t) { return GroupSegmentsPlain(q, w, t); }
short CParser::GroupSegmentsAltSecondary() { return GroupSegmentsAlt(queue, words2, tags2); }
short CParser::GroupSegmentsPlainSecondary() { return GroupSegmentsPlain(queue, words2, tags2); }
short CParser::GroupSegmentsSecondary() { return GroupSegments(queue, words2, tags2); }

// The list edits need a built array: while closed there is none.
short CParser::ChangeSegPrimary(short i, short j, short n) {
  if (!is_open) return 0;
  if (n == 1) return change_wrd(words, tags, i, j, queue);
  return change_seg(queue, words, tags, i, j, n);
}

short CParser::ChangeSegSecondary(short i, short j, short n) {
  if (!is_open) return 0;
  if (n == 1) return change_wrd(words2, tags2, i, j, queue);
  return change_seg(queue, words2, tags2, i, j, n);
}

short CParser::InsertWordPrimary(in_word* word, short i) {
  return is_open ? insert_wrd(queue, words, tags, word, i) : 0;
}

short CParser::InsertWordSecondary(in_word* word, short i) {
  return is_open ? insert_wrd(queue, words2, tags2, word, i) : 0;
}

short CParser::MoveSegPrimary(short i, short j, short n) {
  return is_open ? move_seg(queue, words, tags, i, j, n) : 0;
}
short CParser::MoveSegSecondary(short i, short j, short n) {
  return is_open ? move_seg(queue, words2, tags2, i, j, n) : 0;
}
short CParser::MoveSegPrimary2(short i, short j, short n) { return MoveSegPrimary(i, j, n); }
short CParser::MoveSegSecondary2(short i, short j, short n) { return MoveSegSecondary(i, j, n); }
