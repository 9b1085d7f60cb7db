// Actions of the sentence rules: what a word means.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> WordMeaningActions() { return {}; }

}  // namespace qx::rules
