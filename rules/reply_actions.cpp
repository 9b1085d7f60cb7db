// Actions of the sentence rules: replies and the situation log.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> ReplyActions() { return {}; }

}  // namespace qx::rules
