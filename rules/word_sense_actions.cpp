// Actions of the sentence rules: the word-sense lexicon.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> WordSenseActions() { return {}; }

}  // namespace qx::rules
