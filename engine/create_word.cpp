// The word records of one token's word part: numbers, words for the
// dictionary lookup, untranslated words, and words split at separators.
#include <cstring>
#include <string>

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

}  // namespace

in_word* CEngine::MakeWordPart(QUE_HEAD* queue, const char* text, size_t length, char tag, short upper,
                               short pos) {
  in_word* record = nullptr;
  if (counting_.on) {
    // enque_word makes a word too long for its record an untranslated one.
    record = CountRecord('W', length >= sizeof(record->text) - 1 ? '#' : static_cast<uint8_t>(tag));
  } else {
    // A part that runs to the end of the word is terminated already.
    const bool terminated = text[length] == '\0';
    std::string part;
    if (!terminated) part.assign(text, length);
    record = enque_word(queue, static_cast<unsigned char>(tag), terminated ? text : part.c_str());
    if (record == nullptr) return nullptr;
  }
  record->pos = pos;
  record->que.did = upper;
  // enque_word makes a word too long for its record an untranslated one.
  if (record->tag == '#') {
    record->gender = 1;
    record->person = 3;
  }
  TakeHeldBack(record);
  return record;
}

in_word* CEngine::CreateWord(QUE_HEAD* queue, char* text, short* word_count, short pos) {
  const ENGINE_SETTINGS& s = *settings;
  const size_t length = std::strlen(text);
  const unsigned char first = static_cast<unsigned char>(text[0]);

  // A number: digits with '.' and ','.
  if (IsDigit(first) && std::strspn(text, "0123456789.,") == length) {
    return MakeWordPart(queue, text, length, 'H', 0, pos);
  }
  // Untranslated: a leading '.', '#', '_' or '?', or a word of the not-words
  // buffer; '_' words go to the lookup whole.
  if (first == '.' || first == '#' || first == '_' || first == '?' || IsNotWord(text)) {
    in_word* record = MakeWordPart(queue, text, length, first == '_' ? '?' : '#', 0, pos);
    if (record != nullptr) {
      record->gender = 1;
      record->person = 3;
    }
    return record;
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
  // The opening bound carries the capitals of the sentence's first word.
  auto mark_first_word = [queue, word_count](char tag, short upper) {
    if (*word_count != 1 || tag != '?' || queue->head == nullptr) return;
    in_word* bound = wrd_from_que(queue->head);
    if (bound->kind == 'D' && bound->tag == '*') bound->que.did = upper;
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
    const unsigned char next = static_cast<unsigned char>(text[i + 1]);
    if (dash || c == '(' || c == '[' || c == '/' || (comma && next != '\0' && !IsDigit(next))) {
      char tag = tag_of(counts);
      // Hyphenated and slashed words of Latin letters stay whole.
      if (counts.OnlyLatin() && (dash || c == '/') && tag == '?') continue;
      if (i > part_start) {
        last = MakeWordPart(queue, text + part_start, i - part_start, tag, counts.upper,
                            static_cast<short>(pos + part_start));
        if (last == nullptr) return nullptr;
        ++*word_count;
        mark_first_word(tag, counts.upper);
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
  char tag = tag_of(counts);
  in_word* record = MakeWordPart(queue, text + part_start, length - part_start, tag, counts.upper,
                                 static_cast<short>(pos + part_start));
  if (record == nullptr) return nullptr;
  if (record->tag == '?') {
    ++*word_count;
    mark_first_word('?', counts.upper);
  }
  return record;
}
