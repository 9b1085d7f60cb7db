// Output assembly: the translated sentence in the word queue becomes one
// output text, with the delimiters' spacing, the translations' capitals,
// untranslated words in their source form and alternatives between marks.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "kernel/charclass.h"
#include "kernel/compare.h"
#include "kernel/dic_system.h"
#include "kernel/typed_text.h"
#include "kernel/word.h"
#include "kernel/word_gloss.h"

namespace {

// Appends to a fixed buffer; what does not fit goes on in the overflow
// string when there is one, else it is cut.
class Appender {
 public:
  Appender(char* out, size_t size, std::string* overflow)
      : out_(out), size_(size), used_(strnlen(out, size)), overflow_(overflow) {}
  // As many Add(char) calls, one for each character, with one copy.
  void Add(const char* text) {
    if (text == nullptr || *text == '\0') return;
    Add(text, std::strlen(text));
  }
  // The n characters at text (no NUL among them).
  void Add(const char* text, size_t n) {
    if (n == 0) return;
    if (overflow_ == nullptr || overflow_->empty()) {
      const size_t room = used_ + 1 < size_ ? size_ - 1 - used_ : 0;
      const size_t fits = n < room ? n : room;
      std::memcpy(out_ + used_, text, fits);
      used_ += fits;
      out_[used_] = '\0';
      text += fits;
      n -= fits;
    }
    if (n > 0 && overflow_ != nullptr) overflow_->append(text, n);
  }
  void Add(char c) {
    if (used_ + 1 >= size_ || (overflow_ != nullptr && !overflow_->empty())) {
      if (overflow_ != nullptr) *overflow_ += c;
      return;
    }
    out_[used_++] = c;
    out_[used_] = '\0';
  }

 private:
  char* out_;
  size_t size_;
  size_t used_;
  std::string* overflow_;
};

unsigned char Byte(const char* text, size_t i = 0) { return static_cast<unsigned char>(text[i]); }

// isoemupper, without a call for the ASCII bytes: of those, the letters A
// to Z alone are capitals in the internal code. Every word is asked.
bool IsCapital(unsigned char c) {
  return c < 0x80 ? static_cast<unsigned>(c - 'A') < 26u : isoemupper(c) != 0;
}

short UpperCount(const char* text) {
  short n = 0;
  for (; *text != '\0'; ++text) n += IsCapital(static_cast<unsigned char>(*text)) ? 1 : 0;
  return n;
}

void UpperFirst(char* text) {
  if (text[0] != '\0') text[0] = static_cast<char>(tooemupper(Byte(text)));
}

// Upper-cases the first letter (n < 2) or the whole text.
void Capitalise(char* text, short n) {
  if (n < 2) {
    UpperFirst(text);
  } else {
    stroemupr(text);
  }
}

// A word combination merged into one record ("Great Britain") takes the
// capitals of its words one by one: counted over the whole text, the
// capitals of two words would write the whole name in capitals.
void CapitaliseWords(char* tran, const char* text) {
  while (*tran != '\0' && *text != '\0') {
    char* tran_end = tran + std::strcspn(tran, " ");
    const std::string word(text, std::strcspn(text, " "));
    const short n = UpperCount(word.c_str());
    const char kept = *tran_end;
    *tran_end = '\0';
    if (n >= 2 || (n == 1 && IsCapital(Byte(word.c_str())))) Capitalise(tran, n);
    *tran_end = kept;
    tran = tran_end;
    text += word.size();
    while (*tran == ' ') ++tran;
    while (*text == ' ') ++text;
  }
}

// A word-model alternative ("W..."): upper-case ASCII letters become
// blanks, the first group '#...#' or '{...}' a blank and its contents, and
// the text ends after that group.
std::string ModelText(const char* text) {
  std::string shown;
  for (const char* p = text + 1; *p != '\0'; ++p) {
    if (*p == '#' || *p == '{') {
      const char close = *p == '#' ? '#' : '}';
      shown += ' ';
      for (++p; *p != '\0' && *p != close; ++p) shown += *p;
      break;
    }
    shown += (*p >= 'A' && *p <= 'Z') ? ' ' : *p;
  }
  if (!shown.empty() && shown[0] == ' ') shown.erase(0, 1);
  return shown;
}

// A delimiter's text as its spacing asks; a marked delimiter puts a
// blank before the word after it. The text is one character but for the
// "--" that the lookup splits a word at, which is written whole.
void AddDelimiter(Appender& output, const in_word* r, in_word* next) {
  const size_t n = strnlen(r->text, sizeof r->text);
  if (r->spacing == ' ') {
    output.Add(' ');
    output.Add(r->text, n);
  } else if (r->spacing != '*' && r->spacing != '^' && r->spacing != '|') {
    output.Add(r->text, n);
  }
  if (r->mark != 0 && next != nullptr && next->kind == 'W') next->spacing = ' ';
}

// The capitals of a translation and its prefix's: from the word before in a
// combination, from the opening bound for the sentence's first word, else
// from the source word's own capitals.
void CapitaliseTranslation(in_word* r, const in_word* prev, char* tran, short capitals,
                           bool* first_word_pending) {
  if (r->tag == '?' || (tran[0] == '\0' && r->prefix_tran[0] == '\0')) return;
  const bool keep_counts =
      !((r->mark == '=' || r->mark == '%') && !(IsCapital(Byte(r->text)) && !IsCapital(Byte(tran))));
  // Words of one word-by-word combination pass their capitals on. A record
  // that holds a whole merged combination is a word of its own, so a
  // capital of "Thank you" does not spill onto "very much" after it.
  const bool combined = prev != nullptr && (r->mark == 'w' || r->mark == 'W') &&
                        (prev->mark == 'w' || prev->mark == 'W') && std::strchr(r->text, ' ') == nullptr &&
                        std::strchr(prev->text, ' ') == nullptr;
  // A word combination merged into this record takes its capitals word by word.
  const bool merged = keep_counts && std::strchr(r->text, ' ') != nullptr;
  if (combined) {
    const char* prev_tran = prev->tran != nullptr ? prev->tran : prev->tran_buf;
    if (IsCapital(Byte(prev_tran)) || IsCapital(Byte(r->text))) {
      Capitalise(tran, UpperCount(prev->text));
    }
  } else if (*first_word_pending && capitals > 0) {
    *first_word_pending = false;
    if (r->prefix_tran[0] != '\0') {
      short n = std::max(capitals, UpperCount(r->prefix));
      Capitalise(r->prefix_tran, n);
    }
    if (merged) CapitaliseWords(tran, r->text);
    short n = keep_counts ? std::max(capitals, merged ? short{0} : UpperCount(r->text)) : 0;
    if (n >= 2) {
      stroemupr(tran);
    } else if (r->prefix_tran[0] == '\0') {
      // Behind a prefix's text the capital is that text's ("Anticat" gives
      // "Protivokot").
      char* p = tran;
      if (*p == ',') ++p;
      if (*p == ' ') ++p;
      UpperFirst(p);
    } else if (!merged && tran[0] != '\0' && IsCapital(Byte(r->text))) {
      // The text in front is a word the rules moved there ("Hello Anna."
      // writes "hello" before "Anna"): it takes the sentence's capital, and
      // the word keeps the capitals it was typed with.
      Capitalise(tran, keep_counts ? UpperCount(r->text) : 0);
    }
  } else {
    if (r->prefix_tran[0] != '\0' && IsCapital(Byte(r->prefix))) {
      Capitalise(r->prefix_tran, keep_counts ? UpperCount(r->prefix) : 0);
    }
    if (tran[0] != '\0' && merged) {
      CapitaliseWords(tran, r->text);
    } else if (tran[0] != '\0' && IsCapital(Byte(r->text))) {
      Capitalise(tran, keep_counts ? UpperCount(r->text) : 0);
    }
  }
}

// A word that stayed untranslated is written in its source form.
bool Untranslated(const in_word* r, const char* tran, const ENGINE_SETTINGS& s) {
  return r->status < 2 || (tran[0] != '\0' && qx_codr_is_spec_char(Byte(tran), s.language_pair));
}

// The words that the rules moved in front of r (an adverb, a preposition),
// each with its blank behind it: the prefix translation up to its last
// blank. What follows is the counterpart of a prefix split off the typed
// word, which has no blank.
std::string MovedInFront(const in_word* r) {
  const std::string prefix(r->prefix_tran, strnlen(r->prefix_tran, sizeof r->prefix_tran));
  const std::size_t blank = prefix.rfind(' ');
  return blank == std::string::npos ? std::string() : prefix.substr(0, blank + 1);
}

// The "'s" that the rules split off a typed possessive into a word of its
// own, written after r: a word that was not typed and writes "'s".
bool PossessiveSplitOff(const in_word* next) {
  return next != nullptr && next->kind == 'W' && next->text[0] == '\0' && next->tran != nullptr &&
         std::strcmp(next->tran, "'s") == 0;
}

// The word itself: its source form when it stayed untranslated, else its
// translation behind the prefix's. True when the word counts as unknown.
// In English output (a lexicon of English into English) the source form is
// the word as it was typed: the changes buffer respelt it only to look it
// up, and the lookup may have set the case of its first letter. Any other
// dictionary writes the source form the lookup left.
bool AddWord(Appender& output, const in_word* r, const in_word* prev, const in_word* next, const char* tran,
             bool untranslated, bool english, CFindBuffer* changes) {
  // A record that the rows made without a text or a translation writes
  // nothing, not even the blank before it: "A "bond0 " interface" had one
  // before the closing quote.
  if (untranslated && r->text[0] == '\0' && r->typed[0] == '\0' && r->prefix_tran[0] == '\0') return false;
  if (untranslated) {
    if (r->spacing == 0) output.Add(' ');
    char typed[sizeof r->prefix + sizeof r->typed];
    const bool has_typed = english && qx::TypedLetters(r, changes, typed, sizeof typed);
    const size_t prefix_len = strnlen(r->prefix, sizeof r->prefix);
    if (r->prefix_tran[0] != '\0') {
      if (r->tag == '#' && std::strchr(r->prefix_tran, '-') != nullptr) {
        output.Add(r->prefix_tran);
      } else {
        // The words moved in front of it stay, before the prefix as typed.
        output.Add(MovedInFront(r).c_str());
        output.Add(has_typed ? std::string(typed, prefix_len).c_str() : r->prefix);
      }
    }
    // A possessive whose "'s" the next word writes is written without it.
    const char* text = has_typed ? typed + prefix_len : r->text;
    if (PossessiveSplitOff(next)) {
      output.Add(std::string(qx::text::WithoutPossessive({text, std::strlen(text)})).c_str());
    } else {
      output.Add(text);
    }
    return r->tag != 'H' && r->tag != '#' && r->text[0] != '_';
  }
  if (tran[0] != '\0') {
    if (r->spacing == 0 && tran[0] != ',' && tran[0] != ':') output.Add(' ');
    output.Add(r->prefix_tran);
    const char* shown = tran;
    if (shown[0] == ',' && prev != nullptr && prev->kind == 'D') {
      if (prev->spacing == '*' || prev->text[0] == '(') {
        ++shown;
        if (*shown == ' ') ++shown;
      } else if (prev->text[0] == ',') {
        ++shown;
      }
    }
    output.Add(shown);
  }
  return false;
}

// The word's alternatives between the marks, separated by ';', with the
// translation's capitals.
void AddAlternatives(Appender& output, const in_word* r, const char* tran, const ENGINE_SETTINGS& s) {
  output.Add(std::string(s.open_mark, strnlen(s.open_mark, sizeof(s.open_mark) - 1)).c_str());
  bool first_alt = true;
  for (in_word* alt = r->alts; alt != nullptr; alt = alt->alts) {
    const char* alt_tran = alt->tran != nullptr ? alt->tran : alt->tran_buf;
    const char* source = alt->alt_text != nullptr ? alt->alt_text : alt_tran;
    std::string shown = source[0] == 'W' ? ModelText(source) : std::string(source);
    if (!shown.empty() && IsCapital(Byte(tran))) {
      if (tran[0] != '\0' && IsCapital(Byte(tran, 1))) {
        stroemupr(shown.data());
      } else {
        UpperFirst(shown.data());
      }
    }
    if (!first_alt) output.Add(';');
    first_alt = false;
    output.Add(r->prefix_tran);
    output.Add(shown.c_str());
  }
  output.Add(std::string(s.close_mark, strnlen(s.close_mark, sizeof(s.close_mark) - 1)).c_str());
}

// The capitals of the sentence's first unknown word, which the tokenizer
// counted over its whole token. In English output a first word that the
// lookup split at a hyphen or a slash has the capitals typed in its own
// part: "The-Dog" is not written "THE-Dog".
short SentenceCapitals(const QUE_HEAD* queue, bool english) {
  const short counted = wrd_from_que(queue->head)->que.did;
  if (!english || counted < 2) return counted;
  QUE* first = queue->head->next;
  while (first != nullptr && wrd_from_que(first)->kind != 'W') first = first->next;
  if (first == nullptr || first->next == nullptr) return counted;
  const in_word* after = wrd_from_que(first->next);
  const bool split = after->kind == 'D' && (after->mark == '/' || after->mark == '!');
  return split ? std::min(counted, wrd_from_que(first)->que.did) : counted;
}

}  // namespace

void CEngine::AssembleOutput(QUE_HEAD* queue, char* out, short mode, size_t size) {
  const ENGINE_SETTINGS& s = *settings;
  // The output text holds 2049 bytes; the rest of a longer sentence's
  // output goes on in output_overflow, so the layout writes it whole.
  Appender output(out, size, out == output_text ? &output_overflow : nullptr);
  unknown_flag = 0;
  if (queue == nullptr || queue->head == nullptr) return;
  const bool english = qx::dic::LexiconsTranslateEnglishIntoEnglish(dic_system);
  const short capitals = SentenceCapitals(queue, english);
  bool first_word_pending = true;
  const bool alternatives_shown =
      (mode == 0 || s.keep_unknown) && (s.multi_meanings || s.mark_alternatives || s.no_parse);

  in_word* prev = nullptr;
  for (QUE* node = queue->head; node != nullptr; node = node->next) {
    in_word* r = wrd_from_que(node);
    in_word* next = node->next != nullptr ? wrd_from_que(node->next) : nullptr;
    if (r->pre_out[0] != '\0') {
      output.Add(r->pre_out);
      r->pre_out[0] = '\0';
    }
    if (r->kind == 'D') {
      AddDelimiter(output, r, next);
    } else {
      char* tran = r->tran != nullptr ? r->tran : r->tran_buf;
      // A word that English output writes as typed has the capitals typed,
      // and so has a prefix split off it; a word the rows put in front
      // takes the sentence's capital.
      if ((r->gen_flags & kWrittenAsTyped) != 0) {
        const bool put_in_front = r->prefix[0] == '\0' || !MovedInFront(r).empty();
        if (r->prefix_tran[0] != '\0' && put_in_front && first_word_pending && capitals > 0)
          UpperFirst(r->prefix_tran);
        first_word_pending = false;
      } else {
        CapitaliseTranslation(r, prev, tran, capitals, &first_word_pending);
      }
      // A word written as it was typed shows its own capitals, so it uses
      // up the sentence's: "Zorbo is here." does not pass the capital of an
      // unknown first word on to "is".
      const bool untranslated = Untranslated(r, tran, s);
      if (r->text[0] != '\0' && untranslated) first_word_pending = false;
      if (AddWord(output, r, prev, next, tran, untranslated, english, changes)) {
        settings->run_counters.unknown_words = qx::CountedUp(settings->run_counters.unknown_words, 1);
        unknown_flag = 1;
      }
      const bool shows_alternatives = alternatives_shown && (r->alts != nullptr || r->alt_text != nullptr);
      if (shows_alternatives) {
        unknown_flag = 1;
        AddAlternatives(output, r, tran, s);
      }
      // A word attached to the delimiter before it ("binary-only") that
      // writes nothing, its text moved in front of the next word, passes the
      // attachment on: "binary-only version" is not written "binary- only
      // version".
      if (r->spacing == ' ' && !untranslated && tran[0] == '\0' && !shows_alternatives &&
          r->post_out[0] == '\0' && next != nullptr && next->kind == 'W') {
        next->spacing = ' ';
      }
    }
    if (r->post_out[0] != '\0') {
      output.Add(r->post_out);
      r->post_out[0] = '\0';
    }
    prev = r;
  }
}
