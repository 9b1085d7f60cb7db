// Bullet detection on a line's token queue: whether the line begins with a
// bullet or an enumeration mark, the index of the mark's last token and the
// line position where the text after it begins.
#include <cstring>
#include <vector>

#include "kernel/charclass.h"
#include "kernel/word.h"
#include "translation/parser/bullet_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/pattern_elements.h"

namespace {

// The longest first token a bullet can begin with.
constexpr short kMaxBulletTokenLength = 79;

in_word* Following(const in_word* w) { return w->que.next != nullptr ? wrd_from_que(w->que.next) : nullptr; }

std::size_t TextLength(const in_word* w) { return strnlen(w->text, sizeof w->text); }

bool EndsWithPeriod(const in_word* w) {
  const std::size_t n = TextLength(w);
  return n > 0 && w->text[n - 1] == '.';
}

// A word of unknown tag of two letters or more is no enumeration letter.
bool IsLongUnknown(const in_word* w) { return w->tag == '?' && w->kind == 'W' && w->len >= 2; }

// A position computed past the mark's last token is held at that token's
// end, so it never lies beyond the line.
short Clamp(int position, const in_word* last) {
  const int end = last->pos + (last->len > 0 ? last->len : 1);
  return static_cast<short>(position < end ? position : end);
}

// The rows' patterns read once, in the rows' order: the detection runs on
// every short line, and a program matches as its pattern text does.
const std::vector<qx::pattern::PatternProgram>& BulletPrograms() {
  static const std::vector<qx::pattern::PatternProgram> programs = [] {
    std::vector<qx::pattern::PatternProgram> read;
    for (const TYPED_PATTERN* row = g_bullet_patterns; row->pattern != nullptr; ++row)
      read.emplace_back(row->pattern);
    return read;
  }();
  return programs;
}

// The rows in order over the token array built in the parser.
short DetectOnArray(CParser& parser, short* pos) {
  in_word** const words = parser.words;
  const std::vector<qx::pattern::PatternProgram>& programs = BulletPrograms();
  for (const TYPED_PATTERN* row = g_bullet_patterns; row->pattern != nullptr; ++row) {
    const qx::pattern::PatternProgram& program = programs[static_cast<std::size_t>(row - g_bullet_patterns)];
    const short r = program.Match(words, parser.tags, 0, 0, parser.count);
    if (r == 0) continue;
    in_word* w = words[0];
    if (w == nullptr || w->len < 0 || w->len > kMaxBulletTokenLength) return 0;
    in_word* last = words[r];
    switch (row->type) {
      case 0:
        *pos = last->pos;
        return r;
      case 1:
      case 2:
        if (w->tag == '(') {
          w = words[1];
          if (w == nullptr) return 0;
        }
        if (IsLongUnknown(w)) break;
        if (row->type == 1) {
          *pos = last->pos;
          return r;
        }
        if (const in_word* after = Following(last)) {
          *pos = after->pos;
        } else {
          *pos = Clamp(w->kind == 'W' ? w->pos + 2 + w->len : w->pos + 3, last);
        }
        return r;
      case 3:
        if (const in_word* after = Following(last)) {
          *pos = after->pos;
        } else {
          *pos = Clamp(last->pos + 2, last);
        }
        return r;
      case 4:
        return -1;
      case 10:
        if (w->len < 3 && EndsWithPeriod(w)) {
          *pos = last->pos;
          return r;
        }
        break;
      case 11: {
        const in_word* after = Following(w);
        if (std::strchr(w->text, '.') != nullptr && after != nullptr &&
            isoemupper(static_cast<unsigned char>(after->text[0]))) {
          *pos = last->pos;
          return r;
        }
        break;
      }
      case 12: {
        const in_word* after = Following(w);
        if (w->len < 3 && EndsWithPeriod(w) && after != nullptr && after->spacing != '*') {
          *pos = after->pos;
          return r;
        }
        break;
      }
      case 22:
        if (w->tag == '(') {
          w = words[1];
          if (w == nullptr) return 0;
        }
        if (const in_word* after = Following(last)) {
          *pos = after->pos;
        } else {
          *pos = Clamp(w->pos + 2 + w->len, last);
        }
        return r;
      default:  // 99 and unknown types: no bullet by this row
        break;
    }
  }
  return 0;
}

}  // namespace

short CParser::DetectBullet(QUE** const token_queue, short* pos) {
  if (token_queue == nullptr || !is_open) return 0;
  short unused = 0;
  short result = 0;
  // An empty queue has no bullet; its header is not touched.
  if (*token_queue != nullptr && BuildWordArray(reinterpret_cast<QUE_HEAD*>(token_queue), words, tags) >= 3)
    result = DetectOnArray(*this, pos != nullptr ? pos : &unused);
  // The caller frees the tokens next: the array must not keep pointing at
  // them.
  count = 0;
  words[0] = nullptr;
  tags[0] = '\0';
  return result;
}
