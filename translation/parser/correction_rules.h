// The actions of the correction tables, by table (1, 2 or 3), for a match of
// one of their rows; codes without an action hand the match to the generic
// replacement.
#pragma once

#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

RuleNext CorrectionAction(int table, CParser& parser, const PassMatch& m);

}  // namespace qx::parser
