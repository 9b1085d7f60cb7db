#include "rules/tag_sense/sense_effects.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "rules/driver/class_bits.h"
#include "rules/driver/word_text.h"

namespace qx::rules::sense {

// The text test of TextIs, on each alternative where it stands: the
// lengths first, then the bytes ignoring ASCII case.
bool TextIn(const in_word* w, const char* alternatives) {
  if (w == nullptr || alternatives == nullptr) return false;
  const std::string_view text = WordText(*w);
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  const char* p = alternatives;
  const char* const last = p + std::strlen(p);
  for (;;) {
    const char* end = static_cast<const char*>(std::memchr(p, '|', static_cast<std::size_t>(last - p)));
    if (end == nullptr) end = last;
    if (static_cast<std::size_t>(end - p) == text.size()) {
      std::size_t k = 0;
      while (k < text.size() &&
             lower(static_cast<unsigned char>(text[k])) == lower(static_cast<unsigned char>(p[k])))
        ++k;
      if (k == text.size()) return true;
    }
    if (end == last) return false;
    p = end + 1;
  }
}

// The sets are kept per thread, by the list's address: a TextList is made
// only from constant text, which stays where it is for the whole run.
bool TextList::InIndex(const in_word* w) const {
  thread_local std::unordered_map<const char*, std::unordered_set<std::string>> sets;
  auto [found, added] = sets.try_emplace(text_);
  if (added)
    ForEachAlternative(text_, [&set = found->second](std::string_view alt) { set.insert(LowerAscii(alt)); });
  return found->second.count(LowerAscii(WordText(*w))) != 0;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

void ForEachAlternative(const char* list, const std::function<void(std::string_view)>& each) {
  if (list == nullptr) return;
  std::string_view rest(list);
  for (;;) {
    const std::size_t bar = rest.find('|');
    each(rest.substr(0, bar));
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

bool EndsIn(const in_word* w, const char* ending) { return TextEndsWith(w, ending); }

unsigned Food(const in_word* w) { return w != nullptr ? FieldValue(w->egram, classes::kFood) : 0; }
unsigned Plant(const in_word* w) { return w != nullptr ? FieldValue(w->egram, classes::kVegetation) : 0; }
bool Flag(const in_word* w, int n) { return w != nullptr && RuleFlag(*w, n) != 0; }
bool BeginsUpper(const in_word* w) {
  return w != nullptr && w->len > 0 && std::isupper(static_cast<unsigned char>(w->text[0]));
}
bool BeginsLower(const in_word* w) {
  return w != nullptr && w->len > 0 && std::islower(static_cast<unsigned char>(w->text[0]));
}
bool SecondUpper(const in_word* w) {
  return w != nullptr && w->len > 1 && std::isupper(static_cast<unsigned char>(w->text[1]));
}
bool EndsInAny(const in_word* w, const char* endings) {
  if (w == nullptr || endings == nullptr) return false;
  // The word's scope is measured once for all the endings, and only the
  // endings whose last byte is the word's last byte are compared: where that
  // byte stands before a '|' or at the list's end. No ending holds a '|'.
  const std::string_view scope = EndingScope(*w);
  if (scope.empty() || scope.back() == '|') return false;
  const char* const end = endings + std::strlen(endings);
  char last = scope.back();
  const char* from = endings;
  for (;;) {
    const char* hit = static_cast<const char*>(std::memchr(from, last, static_cast<std::size_t>(end - from)));
    if (hit == nullptr) {
      // A text of several words may end in the other case of an ending's
      // last letter, which an ending of several words does not tell apart:
      // the list is searched once more for those endings.
      const auto folded = qx::text::ascii_tolower(static_cast<unsigned char>(last));
      if (last != scope.back() || folded < 'a' || folded > 'z' ||
          std::memchr(scope.data(), ' ', scope.size()) == nullptr)
        return false;
      last = static_cast<char>(last ^ 0x20);
      from = endings;
      continue;
    }
    from = hit + 1;
    if (from != end && *from != '|') continue;
    const char* start = hit;
    while (start != endings && start[-1] != '|') --start;
    if (ScopeEndsWith(scope, start, static_cast<std::size_t>(from - start))) return true;
  }
}

void ChangeBits(in_word* w, std::initializer_list<BitStep> steps) {
  if (w == nullptr) return;
  for (const BitStep& step : steps) step.set ? Set(w->egram, step.bit) : Clear(w->egram, step.bit);
}

namespace {

// The "drop" step. Kept words stay in the sentence for the rows too, unless
// another word follows: the rows then go on without the word as they do in
// every dictionary, and its typed text is written in front of the word
// after it, where it stood ("Sir Edward", "sign off on").
void DropWord(in_word* w, Drop drop) {
  if (drop == Drop::kDrop) {
    w->tag = ' ';
    return;
  }
  in_word* next = After(w);
  if (next == nullptr || next->kind != 'W') return;
  const char* source = w->typed[0] != '\0' ? w->typed : w->text;
  std::string typed(source, strnlen(source, sizeof w->typed));
  typed += ' ';
  kit::PrependPrefixTran(next, typed);
  // Characters held back before the word go before the next one.
  const std::string held = std::string(w->pre_out, strnlen(w->pre_out, sizeof w->pre_out)) +
                           std::string(next->pre_out, strnlen(next->pre_out, sizeof next->pre_out));
  if (held.size() < sizeof next->pre_out) std::memcpy(next->pre_out, held.c_str(), held.size() + 1);
  w->tag = ' ';
}

// One step of a change; Apply with a null word only checks the step.
bool Step(std::string_view step, in_word* w, Drop drop) {
  auto number = [](std::string_view digits, int limit, int* out) {
    if (digits.empty() || digits.size() > 3) return false;
    int n = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n > limit) return false;
    *out = n;
    return true;
  };
  int n = 0;
  if ((step[0] == '+' || step[0] == '-') && step.size() >= 5 && step[1] == 'E') {
    std::size_t colon = step.find(':');
    int word = 0;
    if (colon == std::string_view::npos || !number(step.substr(2, colon - 2), 10, &word) ||
        !number(step.substr(colon + 1), 31, &n))
      return false;
    if (w != nullptr) {
      ClassBit bit{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(n)};
      step[0] == '+' ? Set(w->egram, bit) : Clear(w->egram, bit);
    }
    return true;
  }
  auto value = [&](std::string_view name, std::string_view* rest) {
    if (step.substr(0, name.size()) != name) return false;
    *rest = step.substr(name.size());
    return true;
  };
  std::string_view rest;
  if (value("food=", &rest) || value("plant=", &rest)) {
    if (!number(rest, 3, &n)) return false;
    if (w != nullptr) SetFieldValue(w->egram, step[0] == 'f' ? classes::kFood : classes::kVegetation, n);
    return true;
  }
  if (value("tag=", &rest) || value("ptag=", &rest)) {
    if (rest.size() != 1) return false;
    if (w != nullptr) (step[0] == 't' ? w->tag : w->prev_tag) = static_cast<unsigned char>(rest[0]);
    return true;
  }
  if (step == "drop") {
    if (w != nullptr) DropWord(w, drop);
    return true;
  }
  if (value("flag", &rest)) {
    if (!number(rest, 32, &n) || n < 1) return false;
    if (w != nullptr) RuleFlag(*w, n) = 1;
    return true;
  }
  if (value("tran=", &rest)) {
    if (rest.empty()) return false;
    kit::SetTran(w, rest);
    return true;
  }
  if (value("number=", &rest) || value("vf=", &rest)) {
    if (!number(rest, 255, &n)) return false;
    if (w != nullptr) (step[0] == 'n' ? w->number : w->verb_flags) = static_cast<std::uint8_t>(n);
    return true;
  }
  return false;
}

// Walks the steps; with apply false it only checks them.
bool Walk(const char* change, in_word* f, in_word* f_next, in_word* l, bool apply, Drop drop) {
  if (change == nullptr) return false;
  std::string_view rest(change);
  in_word* target = f;
  while (!rest.empty()) {
    std::size_t blank = rest.find(' ');
    std::string_view step = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    if (step.empty()) continue;
    if (step == "F" || step == "F+" || step == "L") {
      target = step == "F" ? f : step == "L" ? l : f_next;
      continue;
    }
    if (!apply) {
      if (!Step(step, nullptr, drop)) return false;
    } else if (target != nullptr) {
      Step(step, target, drop);
    }
  }
  return true;
}

}  // namespace

bool ApplyChange(const char* change, in_word* f, in_word* f_next, in_word* l, Drop drop) {
  if (!ChangeIsValid(change)) return false;
  return Walk(change, f, f_next, l, true, drop);
}

bool ChangeIsValid(const char* change) { return Walk(change, nullptr, nullptr, nullptr, false, Drop::kDrop); }

}  // namespace qx::rules::sense
