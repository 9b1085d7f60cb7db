// The actions of the final tables, by table (1 or 2), for a match of one of
// their rows, and the agreement of label digits that ends the final pass.
#pragma once

#include "translation/parser/parser.h"
#include "translation/parser/rule_pass.h"

namespace qx::parser {

class CurrentWords;

// With `current`, the actions of table 1 leave out a closing rebuild that
// would change nothing (one tracker per run of the table).
RuleNext FinalAction(int table, CParser& parser, const PassMatch& m, CurrentWords* current = nullptr);

// Each word whose label letter is upper case takes the digit of the nearest
// word below it with the same letter in lower case, else of the nearest
// above; the words joined get sem2 bit 1.
void AgreeLabels(CParser& parser);

}  // namespace qx::parser
