// Actions of the sentence rules: verb-object and noun-phrase senses.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> ObjectSenseActions() { return {}; }

}  // namespace qx::rules
