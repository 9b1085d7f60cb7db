// Actions of the sentence rules: phrasal-verb senses.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> PhrasalVerbActions() { return {}; }

}  // namespace qx::rules
