// The answer actions of the phrase rule table, in three families: questions
// about the persona, amounts, languages, contests and inventors (codes 125
// to 140); short replies, don't-know answers and a few fixed facts (141 to
// 159); and yes/no and don't-know answers over longer question shapes (160
// to 187 and the seven further answer codes).
#pragma once

#include <span>

#include "rules/driver/rule_action.h"

namespace qx::rules::phrase_answers {

std::span<const ActionRow> PersonaAndFactRows();  // codes 125 to 140
std::span<const ActionRow> ShortReplyRows();      // codes 141 to 159
std::span<const ActionRow> YesNoRows();           // codes 160 to 187 and 191, 204, 219, 227, 233, 234, 237

}  // namespace qx::rules::phrase_answers
