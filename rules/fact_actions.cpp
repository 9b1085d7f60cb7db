// Actions of the sentence rules: facts, stored user data and where-is.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> FactActions() { return {}; }

}  // namespace qx::rules
