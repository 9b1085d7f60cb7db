// What the action families of the final pass share. The families register
// their actions by table and code (late_action.h): the word actions of
// table 1, and the verb readings and segment actions of table 2.
#pragma once

#include "translation/parser/action_kit.h"
#include "translation/parser/late_action.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

// The generic replacement of table 2 (only where the row has one, then a
// rebuild when something changed), followed by the end of the row's scan.
inline RuleNext ReplaceAndStop(kit::Roles& r) {
  r.Replace();
  if (r.p.changed) r.Rebuild();
  return RuleNext::EndRow();
}

}  // namespace qx::parser
