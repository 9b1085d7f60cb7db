// The list of action groups that the rule driver collects its dispatch from.
#include "rules/driver/rule_action.h"

namespace qx::rules {

std::span<std::span<const ActionRow> (*const)()> ActionGroups() {
  static constexpr std::span<const ActionRow> (*const kGroups[])() = {
      WordTagActions,     ContractionActions,  PhrasalVerbActions,  WordSenseActions,
      ObjectSenseActions, PhraseClauseActions, ReplyActions,        FactActions,
      PersonaActions,     YesNoActions,        PhraseAnswerActions, WordMeaningActions,
  };
  return kGroups;
}

}  // namespace qx::rules
