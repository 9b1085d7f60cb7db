// Actions of the sentence rules: word-rule tag actions.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> WordTagActions() { return {}; }

}  // namespace qx::rules
