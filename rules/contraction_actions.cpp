// Actions of the sentence rules: contraction expansion.
#include "rules/rule_action.h"

namespace qx::rules {

std::span<const ActionRow> ContractionActions() { return {}; }

}  // namespace qx::rules
