/*
 * Builds queues of word records from the compact token notation. AddRecords splits the notation on
 * whitespace and passes each token to AddRecord, which makes a delimiter or a word record and
 * appends it to the queue. A word's fields come first from its lexicon article (FillFromLexicon),
 * then from options.person, then from each ',' attribute in order (ApplyAttribute), so later
 * sources win.
 */
#include "tests/support/word_records.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "kernel/gram_fields.h"
#include "rules/driver/class_bits.h"

namespace qxtest {

namespace {

std::string Unblank(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An empty string is not a number.
bool IsNumber(const std::string& v) {
  return !v.empty() &&
         std::all_of(v.begin(), v.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A class by its name or the first words of it ("name" for "name,
// addressee", "good" for "good (modifier)"), in any case; a two-bit field
// gets the value 1.
bool SetClassByName(in_word* w, const std::string& name) {
  // head is the name up to whichever of ',' or " (" comes first, or the whole name when neither
  // occurs: "name, addressee" gives "name". The first matching row wins.
  const std::string wanted = Lower(Unblank(name));
  for (const auto& row : qx::rules::kClassRows) {
    const std::string full = Lower(row.name);
    const std::string head = full.substr(0, std::min(full.find(','), full.find(" (")));
    if (wanted == full || wanted == head) {
      w->egram.w[row.word] |= 1u << row.bit;
      return true;
    }
  }
  return false;
}

}  // namespace

bool ApplyAttribute(in_word* w, const std::string& a) {
  // A key with no value, such as "s", is rejected.
  if (a.size() < 2) return false;
  const char k = a[0];
  const std::string v = Unblank(a.substr(1));
  // atoi gives 0 for a value that is not a number; the cases that need a number check IsNumber
  // first.
  const int n = std::atoi(v.c_str());
  switch (k) {
    case '+':
      return SetClassByName(w, v);
    case 'E': {
      // "4.12" gives egram word 4 and bit 12. atoi on the whole value stops at the dot, so the
      // first atoi reads only the word.
      const std::size_t dot = v.find('.');
      if (dot == std::string::npos || !IsNumber(v.substr(0, dot)) || !IsNumber(v.substr(dot + 1)))
        return false;
      const int word = std::atoi(v.c_str());
      const int bit = std::atoi(v.c_str() + dot + 1);
      if (word > 10 || bit > 31) return false;
      w->egram.w[word] |= 1u << bit;
      return true;
    }
    case 's':
      if (!IsNumber(v) || n > 31) return false;
      w->sem |= 1u << n;
      return true;
    case 'f':
      // Rule flags are numbered 1 to 32.
      if (!IsNumber(v) || n < 1 || n > 32) return false;
      qx::rules::RuleFlag(*w, n) = 1;
      return true;
    case 'n':
    case 't':
    case 'p':
    case 'g':
    case 'T':
    case 'S': {
      if (!IsNumber(v)) return false;
      // The value is truncated to a byte: "n300" stores 44.
      const auto value = static_cast<std::uint8_t>(n);
      (k == 'n'   ? w->number
       : k == 't' ? w->tense
       : k == 'p' ? w->person
       : k == 'g' ? w->gender
       : k == 'T' ? w->tf
                  : w->status) = value;
      return true;
    }
    case 'm':
      // Only the value's first character is used.
      w->mark = static_cast<std::uint8_t>(v[0]);
      return true;
    case 'v':
      w->prev_tag = static_cast<std::uint8_t>(v[0]);
      return true;
    case 'r':
      // snprintf truncates to the buffer and always terminates it; tran then points at the
      // record's own buffer.
      std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", v.c_str());
      w->tran = w->tran_buf;
      return true;
    case 'x':
      std::snprintf(w->prefix_tran, sizeof w->prefix_tran, "%s", v.c_str());
      return true;
    case 'L':
      // Parsed as hex, shifted left by 15 bits and ORed into egram word 9. A value that is not hex
      // parses to 0 and sets nothing.
      w->egram.w[9] |= static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 16)) << 15;
      return true;
    case 'P':
      if (!IsNumber(v)) return false;
      qx::rules::SetFieldValue(w->egram, qx::rules::classes::kGrammaticalPerson, static_cast<unsigned>(n));
      return true;
    default:
      return false;
  }
}

// The lowercased text is looked up. An article counts only when its text before the first '*'
// equals that key exactly. The character after the '*' is the tag ('N' when absent), and a '['
// right after it starts the grammar read by er_get_wgram. For "ab*N[S]ab" the tag is 'N', the
// grammar comes from "[S]ab" and the translation is "ab", the text after the ']'.
void FillFromLexicon(DIC_HANDLE* lexicon, in_word* w, unsigned char tag) {
  const std::string key = Lower(w->text);
  const char* article = dicfind(lexicon, key.c_str(), 0);
  const std::string text = article != nullptr ? article : "";
  const std::size_t star = text.find('*');
  const bool found = article != nullptr && star != std::string::npos && text.substr(0, star) == key;
  const unsigned char letter =
      found && star + 1 < text.size() ? static_cast<unsigned char>(text[star + 1]) : 'N';
  w->tag = letter;
  if (found && star + 2 < text.size() && text[star + 2] == '[') {
    er_get_wgram(1, text.c_str() + star + 2, w, letter);
  }
  // A caller's tag replaces the article's, and a caller's 'n' also becomes 'N' with number 1 just
  // below.
  if (tag != 0) w->tag = tag;
  // The finder's letter for a plural noun.
  if (w->tag == 'n') {
    w->tag = 'N';
    w->number = 1;
  }
  // A word that is not found gets an empty translation.
  std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s",
                found ? text.substr(text.find(']', star) + 1).c_str() : "");
  w->tran = w->tran_buf;
}

in_word* AddRecord(QUE_HEAD* q, const std::string& token, const WordOptions& options, std::string* error) {
  // A delimiter passes its character in both arguments of enque_dlm.
  if (token.size() == 1 && std::strchr("*,;.", token[0]) != nullptr) {
    in_word* d = enque_dlm(q, token[0], token[0]);
    if (d == nullptr) *error = "no memory";
    return d;
  }
  // "text/TAG,attributes", or "text,attributes" with a lexicon.
  // "/TAG" alone is a word without a text.
  const std::size_t slash =
      token.size() >= 2 && token[0] == '/' && (token.size() == 2 || token[2] == ',') ? 0 : token.find('/', 1);
  // The tag is exactly one character, so attributes start two after the slash: in "go/V,t1" slash
  // is 2 and comma is 4.
  std::size_t comma = slash != std::string::npos ? slash + 2 : token.find(',', 1);
  // Rejected: a slash with no tag after it, a tag followed by something other than ',' ("go/VB"),
  // or a word with no slash and no lexicon.
  if (slash != std::string::npos ? slash + 1 >= token.size() || (comma < token.size() && token[comma] != ',')
                                 : options.lexicon == nullptr) {
    *error = "bad word " + token;
    return nullptr;
  }
  if (comma >= token.size()) comma = std::string::npos;
  const std::string text = token.substr(0, slash != std::string::npos ? slash : comma);
  const unsigned char tag = slash != std::string::npos ? static_cast<unsigned char>(token[slash + 1]) : 0;
  // With a lexicon the tag starts as 'N' and FillFromLexicon then sets the real one.
  in_word* w = enque_word(nullptr, options.lexicon != nullptr ? 'N' : tag, nullptr);
  if (w == nullptr) {
    *error = "no memory";
    return nullptr;
  }
  std::snprintf(w->text, sizeof w->text, "%s", Unblank(text).c_str());
  w->len = static_cast<int16_t>(std::strlen(w->text));
  // The record joins q before the lexicon fill and the attributes, so it stays in q even when a
  // later attribute is rejected.
  enque(q, &w->que);
  if (options.lexicon != nullptr) FillFromLexicon(options.lexicon, w, tag);
  // Applied after the lexicon fill but before the attributes, so a "p" attribute still wins.
  w->person = options.person != 0 ? options.person : w->person;
  while (comma != std::string::npos) {
    const std::size_t next = token.find(',', comma + 1);
    const std::string a =
        token.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    // Empty attributes, as in "a,,n1", are skipped.
    if (!a.empty() && !ApplyAttribute(w, a)) {
      *error = "unknown attribute " + a + " in " + token;
      return nullptr;
    }
    comma = next;
  }
  return w;
}

std::vector<in_word*> AddRecords(QUE_HEAD* q, const std::string& notation, const WordOptions& options,
                                 std::string* error) {
  std::vector<in_word*> made;
  std::stringstream tokens(notation);
  for (std::string token; tokens >> token;) {
    in_word* w = AddRecord(q, token, options, error);
    // On a failure the result is empty, though the records made before it remain in q.
    if (w == nullptr) return {};
    made.push_back(w);
  }
  return made;
}

}  // namespace qxtest
