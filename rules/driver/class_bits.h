// The class bits and rule flags of a word, under the names the rules use.
#pragma once

#include "translation/parser/class_bits.h"

namespace qx::rules {

namespace classes = qx::parser::classes;
namespace flags = qx::parser::flags;
using qx::parser::ClassBit;
using qx::parser::ClassField;
using qx::parser::ClassRow;
using qx::parser::Clear;
using qx::parser::FieldValue;
using qx::parser::Has;
using qx::parser::kClassRows;
using qx::parser::kRuleFlagRows;
using qx::parser::RuleFlag;
using qx::parser::RuleFlagRow;
using qx::parser::Set;
using qx::parser::SetFieldValue;

}  // namespace qx::rules
