// The word records of one token's word part: numbers, words for the
// dictionary lookup, untranslated words, and words split at separators.
#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "kernel/byte_class.h"
#include "kernel/charclass.h"
#include "kernel/word.h"

namespace {

using qx::IsDigit;
bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Characters of one part of a word, by class.
struct PartCounts {
  short latin = 0;
  short upper = 0;
  short digits = 0;
  short russian = 0;
  short other = 0;

  bool OnlyLatin() const { return latin > 0 && digits == 0 && russian == 0 && other == 0; }
};

// Digits, '.' and ',' alone.
bool IsNumber(const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!IsDigit(c) && c != '.' && c != ',') return false;
  }
  return true;
}

// The opening bound carries the capitals of the sentence's first word.
void MarkFirstWord(QUE_HEAD* queue, short word_count, char tag, short upper) {
  if (word_count != 1 || tag != '?' || queue->head == nullptr) return;
  in_word* bound = wrd_from_que(queue->head);
  if (bound->kind == 'D' && bound->tag == '*') bound->que.did = upper;
}

}  // namespace

in_word* CEngine::MakeTextRecords(QUE_HEAD* queue, const char* text, size_t length, uint8_t tag, short pos,
                                  in_word** first) {
  // A record's text holds 79 characters; enque_word cuts a longer one.
  constexpr size_t kPiece = sizeof(in_word::text) - 1;
  in_word* last = nullptr;
  *first = nullptr;
  for (size_t offset = 0; offset == 0 || offset < length; offset += kPiece) {
    const size_t n = std::min(kPiece, length - offset);
    in_word* record = nullptr;
    if (counting_.on) {
      // enque_word makes a word too long for its record an untranslated one.
      record = CountRecord('W', offset > 0 || n >= kPiece ? '#' : tag);
    } else {
      record = qx::enque_word_part(queue, offset == 0 ? tag : '#', text + offset, n);
      if (record == nullptr) return nullptr;
    }
    record->pos = static_cast<short>(pos + offset);
    if (offset > 0) {
      // The rest of the token: attached to the record before without a blank.
      record->spacing = ' ';
      record->que.did = 0;
    } else {
      *first = record;
    }
    if (record->tag == '#') {
      record->gender = 1;
      record->person = 3;
    }
    last = record;
  }
  return last;
}

in_word* CEngine::MakeWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper,
                               short pos) {
  in_word* first = nullptr;
  in_word* last = MakeTextRecords(queue, text, length, static_cast<uint8_t>(tag), pos, &first);
  if (last == nullptr) return nullptr;
  // The capitals are those of the record's own text: the generator gives a
  // text that holds fewer than its count a capital first letter back.
  if (first != last) {
    upper = 0;
    for (const char* p = first->text; *p != '\0'; ++p)
      upper += isoemupper(static_cast<unsigned char>(*p)) ? 1 : 0;
  }
  first->que.did = upper;
  TakeHeldBack(first);
  return last;
}

in_word* CEngine::MakeUntranslatedWord(QUE_HEAD* queue, const char* text, size_t length, char tag,
                                       short pos) {
  in_word* record = MakeWordPart(queue, text, length, tag, 0, pos);
  if (record != nullptr) {
    record->gender = 1;
    record->person = 3;
  }
  return record;
}

in_word* CEngine::MakeLastWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper,
                                   short* word_count, short pos) {
  in_word* record = MakeWordPart(queue, text, length, tag, upper, pos);
  if (record == nullptr) return nullptr;
  if (record->tag == '?') {
    ++*word_count;
    MarkFirstWord(queue, *word_count, '?', upper);
  }
  return record;
}

in_word* CEngine::CreatePlainWord(QUE_HEAD* queue, const char* text, size_t length, short upper,
                                  short* word_count, short pos) {
  // Letters alone are no number and begin with no mark; they hold no
  // separator, and their tag is that of Latin letters.
  if (IsNotWord(text, length)) return MakeUntranslatedWord(queue, text, length, '#', pos);
  const char tag = settings->caps_untranslated && upper > 1 ? '#' : '?';
  return MakeLastWordPart(queue, text, length, tag, upper, word_count, pos);
}

in_word* CEngine::CreateWord(QUE_HEAD* queue, const char* text, size_t length, short* word_count, short pos) {
  const ENGINE_SETTINGS& s = *settings;
  const unsigned char first = length > 0 ? static_cast<unsigned char>(text[0]) : 0;

  // A number: digits with '.' and ','.
  if (IsDigit(first) && IsNumber(text, length)) {
    return MakeWordPart(queue, text, length, 'H', 0, pos);
  }
  // Untranslated: a leading '.', '#', '_' or '?', or a word of the not-words
  // buffer; '_' words go to the lookup whole.
  if (first == '.' || first == '#' || first == '_' || first == '?' || IsNotWord(text, length)) {
    return MakeUntranslatedWord(queue, text, length, first == '_' ? '?' : '#', pos);
  }

  // Asked only at the first byte above ASCII.
  auto russian_source = [this, known = -1]() mutable {
    if (known < 0) known = IsSourceRussian() ? 1 : 0;
    return known != 0;
  };
  auto tag_of = [&s](const PartCounts& c) {
    if ((c.latin > 0 && c.digits > 0) || c.russian > 0 || c.other > 0 ||
        (s.caps_untranslated && c.upper > 1)) {
      return '#';
    }
    return c.digits > 0 && c.latin == 0 ? 'H' : '?';
  };

  PartCounts counts;
  size_t part_start = 0;
  in_word* last = nullptr;
  size_t i = 0;
  if (first == '/') {
    ++counts.other;
    i = 1;
  }
  const unsigned char* classes = qx::SourceClasses();
  // The leading run of Latin letters, most often the whole word, is counted
  // in a tight loop; the loop below goes on from its end.
  constexpr unsigned char kSpecial = qx::kSourceApostrophe | qx::kSourceDash | qx::kSourceComma;
  for (; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!IsAsciiLetter(c) || (classes[c] & kSpecial) != 0) break;
    ++counts.latin;
    if (c <= 'Z') ++counts.upper;
  }
  for (; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0x02 || c == 0x1F || c == '.' || (classes[c] & qx::kSourceApostrophe) != 0) continue;
    const bool dash = (classes[c] & qx::kSourceDash) != 0;
    const bool comma = (classes[c] & qx::kSourceComma) != 0;
    const unsigned char next = i + 1 < length ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (dash || c == '(' || c == '[' || c == '/' || (comma && next != '\0' && !IsDigit(next))) {
      char tag = tag_of(counts);
      // Hyphenated and slashed words of Latin letters stay whole.
      if (counts.OnlyLatin() && (dash || c == '/') && tag == '?') continue;
      if (i > part_start) {
        last = MakeWordPart(queue, text + part_start, i - part_start, tag, counts.upper,
                            static_cast<short>(pos + part_start));
        if (last == nullptr) return nullptr;
        ++*word_count;
        MarkFirstWord(queue, *word_count, tag, counts.upper);
      }
      in_word* separator = NewDelimiterRecord(queue, c, 0);
      if (separator == nullptr) return nullptr;
      separator->mark = ' ';
      separator->pos = static_cast<short>(pos + i);
      if (dash) separator->tag = '-';
      if (comma) separator->tag = ',';
      last = separator;
      counts = PartCounts{};
      part_start = i + 1;
      continue;
    }
    if (IsAsciiLetter(c)) {
      ++counts.latin;
      if (c <= 'Z') ++counts.upper;
    } else if (IsDigit(c)) {
      ++counts.digits;
    } else if (c >= 0x80 && !russian_source() && isoemalpha(c)) {
      // Accented Latin letters of the internal code.
      ++counts.latin;
      if (isoemupper(c)) ++counts.upper;
    } else if (c >= 0x80 && isruoemalpha(c)) {
      ++counts.russian;
    } else {
      ++counts.other;
    }
  }
  if (part_start >= length) return last;
  return MakeLastWordPart(queue, text + part_start, length - part_start, tag_of(counts), counts.upper,
                          word_count, static_cast<short>(pos + part_start));
}
