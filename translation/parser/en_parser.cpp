// The English tag conventions of the parser: meta brackets and '_' words,
// the number and tense bytes kept consistent when a word becomes a verb, and
// the tag bookkeeping at every array build.
#include "kernel/word.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/parser.h"

namespace {

constexpr unsigned char kMaskedTag = 0xA9;

}  // namespace

CEnParser::CEnParser() : CParser(nullptr) {}
CEnParser::~CEnParser() = default;

void CEnParser::MaskMetaTags() {
  if (tags == nullptr) return;
  for (short i = 1; i <= count - 2; ++i) {
    in_word* w = words[i];
    if (w == nullptr) break;
    if (w->tag == '[' || w->tag == ']') {
      w->tag = kMaskedTag;
      tags[i] = static_cast<char>(kMaskedTag);
    } else if (w->tag == '?' && w->text[0] == '_') {
      w->tag = '_';
      tags[i] = '_';
    }
  }
}

void CEnParser::SetTag(short i, const char* c) {
  in_word* w = SetterWord(i);
  if (w == nullptr || c == nullptr) return;
  const unsigned char tag = static_cast<unsigned char>(*c);
  if (w->head_tag == 0) {
    if (tag == 'V' && w->prev_tag == 'z') w->number = 0;
    if (qx::takes_prev_tag(w, w->tag)) w->prev_tag = w->tag;
  }
  w->tag = tag;
  if (w->head_tag != 0) {
    if (tag == 'V' && w->head_tag == 'Z') w->number = 0;
    w->prev_tag = w->head_tag;
    w->head_tag = tag;
  }
}

void CEnParser::BeforeSetTag(short i, const char* c) {
  in_word* w = SetterWord(i);
  if (w == nullptr || c == nullptr || *c != 'V') return;
  if (w->prev_tag == 'u' && !qx::parser::Has(w->egram, qx::parser::gram::kAlsoGivesTf)) w->tense = 0;
  if (w->prev_tag == 'z') w->number = 0;
}

namespace {

// The tag bookkeeping of one word at an array build; only nouns, verbs and
// the 'G', 'E' and 'S' words have any. The tag itself stays. Every field it
// reads or writes is among a word's WordBuildInputs (parser.h), by which a
// rebuild that would change nothing is left out.
inline void Normalize(in_word* w) {
  switch (w->tag) {
    case 'N':
      if (w->prev_tag == 'Z' || w->prev_tag == 'z') {
        namespace gram = qx::parser::gram;
        for (const qx::parser::ClassBit bit :
             {gram::kPlacedInClause, gram::kClearsVerbFlag1, gram::kPerfectClauseVerb, gram::kNounReading,
              gram::kThatClauseVerb})
          qx::parser::Clear(w->egram, bit);
      }
      return;
    case 'G':
    case 'E':
      if (w->prev_tag == 'Z' || w->prev_tag == 'V') w->prev_tag = w->tag;
      return;
    case 'V':
      if (w->prev_tag == 'u') w->prev_tag = 'V';
      w->head_tag = 'V';
      return;
    case 'S':
      w->head_tag = 'S';
      return;
    default:
      return;
  }
}

}  // namespace

void CEnParser::NormalizeWordTag(in_word* w) {
  if (w != nullptr) Normalize(w);
}

short CEnParser::BuildWordArray(QUE_HEAD* q, in_word** w, char* t) { return BuildWith(q, w, t, Normalize); }
