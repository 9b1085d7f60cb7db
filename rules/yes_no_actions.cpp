// Actions of the sentence rules: yes/no reasoning over semantic classes.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> YesNoActions() { return {}; }

}  // namespace qx::rules
