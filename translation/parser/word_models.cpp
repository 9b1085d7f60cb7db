// The word-model pass: each word's models (rules that its dictionary article
// carries) are tried on the words after it; the model whose match ends
// earliest is applied (the first of equal ones), and every word's models are
// released at the end.
//
// A model text has up to four parts split at backslashes: the word's new tag
// and translation, a replacement for the matched words, a condition letter,
// and a headword whose article gives the word's translation.
#include <cstdlib>
#include <cstring>

#include "kernel/dic_system.h"
#include "kernel/gram_fields.h"
#include "kernel/word.h"
#include "translation/parser/gram_bits.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"

using namespace qx::parser;

namespace {

struct ModelParts {
  char text[sizeof WORD_MODEL::replacement];
  const char* part[4] = {nullptr, nullptr, nullptr, nullptr};
  int count = 0;
};

// Splits a copy of the model text at its backslashes. The fourth part is
// what follows the last backslash when there are at least three.
void SplitModel(const char* model_text, ModelParts& out) {
  const std::size_t n = strnlen(model_text, sizeof out.text - 1);
  std::memcpy(out.text, model_text, n);
  out.text[n] = '\0';
  char* slashes[sizeof out.text];
  int k = 0;
  for (char* p = out.text; *p != '\0'; ++p)
    if (*p == '\\') slashes[k++] = p;
  out.part[0] = out.text;
  out.count = 1;
  if (k >= 1) out.part[1] = slashes[0] + 1;
  if (k >= 2) out.part[2] = slashes[1] + 1;
  if (k >= 3) out.part[3] = slashes[k - 1] + 1;
  for (int i = 0; i < k; ++i) *slashes[i] = '\0';
  out.count = 1 + (k >= 1) + (k >= 2) + (k >= 3);
}

// The condition of a model on its word M and the last matched entry e.
bool ConditionHolds(CParser& p, char letter, in_word* M, short e) {
  in_word* E = p.words[e];
  switch (letter) {
    case '2':
      return E->number != 0;
    case '3':
      return M->tag == 'J';
    case 'a':
      return E->tag == 'P';
    case 'b':
      return E->tag != 'P';
    case 'c':
      M->verb_flags |= 2;
      return true;
    case 'e':
      // No entry after the closing bound: the sentence end is not there.
      return e + 1 < p.count && p.tags[e + 1] == '*';
    case 'f':
      M->status = 0;
      return true;
    case 'n':
      if (M->mark != 'w') M->subcode = E->number == 0 ? 0x8D : 0x8A;
      return true;
    case 's':
      if (E->tag != 'P') return false;
      M->tag = 'A';
      M->subcode = 0xAF;
      return true;
    case 't':
      return E->tag == 'N';
    case 'w':
      return M->mark != 'w' &&
             !(E->mark == 'w' && !qx::parser::Has(E->egram, qx::parser::gram::kBoundPreposition));
    default:
      return true;
  }
}

// The article text of a headword in the kind-'C' dictionaries, from two
// characters after its first '*'; NULL when not found or without a '*'.
const char* HeadwordArticle(DIC_SYSTEM* dicsys, const char* headword) {
  if (dicsys == nullptr) return nullptr;
  dicsys->search_c.hit = nullptr;
  const char* article = dic_find(dicsys, &dicsys->kind_c, headword, 0);
  if (article == nullptr) return nullptr;
  const char* star = std::strchr(article, '*');
  if (star == nullptr || star[1] == '\0') return nullptr;
  return star + 2;
}

}  // namespace

short CEnRuleParser::ApplyWordModels() {
  RebuildWords();
  for (short i = 1; i < count; ++i) {
    in_word* M = words[i];
    if (M == nullptr || M->kind != 'W' || M->models == nullptr || M->model_count == 0 || M->mark == 'W' ||
        M->tag == 'g')
      continue;
    short best = 512;
    int chosen = -1;
    const int models = M->model_count < kMaxWordModels ? M->model_count : kMaxWordModels;
    for (int k = 0; k < models; ++k) {
      WORD_MODEL& model = M->models[k];
      model.pattern[sizeof model.pattern - 1] = '\0';
      const short e = MatchPattern(words, tags, static_cast<short>(i + 1), count, model.pattern);
      if (e == 0 || e >= best) continue;
      chosen = k;
      best = e;
      const std::size_t len = std::strlen(model.pattern);
      if (tags[e] == 'P' && len > 0 && model.pattern[len - 1] == ']')
        qx::parser::Set(words[e]->egram, qx::parser::gram::kBoundPreposition);
    }
    if (chosen < 0) continue;
    const WORD_MODEL& model = M->models[chosen];
    ModelParts parts;
    SplitModel(model.replacement, parts);
    const char* article = nullptr;
    if (parts.part[3] != nullptr) {
      std::free(M->text2);
      M->text2 = strdup(parts.part[3]);
      article = HeadwordArticle(dicsys, parts.part[3]);
    }
    const char letter = parts.part[2] != nullptr ? parts.part[2][0] : '\0';
    if (!ConditionHolds(*this, letter, M, best)) continue;
    tags[i] = static_cast<char>(M->tag);
    in_word* E = words[best];
    const char* part1 = parts.part[0];
    if (*part1 == ' ') {
      changed = 1;
      ++part1;
    } else if (*part1 == '?' || *part1 == '@') {
      ++part1;
    } else if (*part1 != '\0') {
      M->prev_tag = M->tag;
      M->tag = static_cast<unsigned char>(*part1);
      tags[i] = *part1;
      ++part1;
    }
    if (*part1 == '\0' && article != nullptr && *article != '\0') {
      EmptyTran(M);
      if (*article == '[') {
        const char* rest = er_get_wgram(3, article, M, M->tag);
        if (rest != nullptr) SetTran(M, rest);
      }
    } else if (*part1 != '\0') {
      SetTran(M, part1);
    }
    if (M->tag == 'P') {
      M->mark = 'w';
    } else if (E->tag == 'P' && !qx::parser::Has(E->egram, qx::parser::gram::kBoundPreposition)) {
      E->mark = 'w';
    }
    if (parts.part[1] != nullptr && parts.part[1][0] != '\0') {
      if (ApplyReplacement(words, tags, static_cast<short>(i + 1), best, model.pattern, parts.part[1]) == 1)
        changed = 1;
    }
  }
  clrmque(queue);
  return changed;
}
