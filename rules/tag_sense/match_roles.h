// The roles of a sentence-rule match as the action toolkit reads them.
#pragma once

#include "rules/driver/rule_action.h"
#include "translation/parser/action_kit.h"

namespace qx::rules {

// F, L, P, s, e and the neighbours, taken as the match was made; an action
// whose last step leaves the array current marks it on the match.
inline kit::Roles RolesOf(RuleMatch& m) {
  return kit::Roles(m.parser, static_cast<short>(m.start_index), m.end_index, m.first_word, m.last_word,
                    m.prev_word, m.leaves_words_current, m.words_current);
}

}  // namespace qx::rules
