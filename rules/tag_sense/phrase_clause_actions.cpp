// Actions of the sentence rules: the phrase and clause actions, from their
// families. They correct tags, grammatical bytes and flags of the matched
// words, move translation text between words, and hand the match to the
// generic replacement after adjusting it. Two of them end the whole sentence
// pass.
#include <vector>

#include "rules/driver/rule_action.h"
#include "rules/tag_sense/phrase_clause_words.h"

namespace qx::rules {

std::span<const ActionRow> PhraseClauseActions() {
  static const std::vector<ActionRow> rows = [] {
    std::vector<ActionRow> all;
    for (auto family : {phrase_clause::VerbReadingRows, phrase_clause::WordClassRows,
                        phrase_clause::FunctionWordRows, phrase_clause::ClauseRows}) {
      std::span<const ActionRow> part = family();
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return rows;
}

}  // namespace qx::rules
