// The bullet patterns, in the order they are tried; every one is matched
// from the line's first token.
#include "translation/parser/bullet_tables.h"

const TYPED_PATTERN g_bullet_patterns[] = {
    {"`.``.``.`", 99},     {"[*-][?#H]", 0},   {"--[?#H]", 0},     {"//[?#H]", 0},       {"/*[?#H]", 0},
    {"[H?#])`.`[?#H]", 1}, {"[H?#])[?#H]", 1}, {"[H?#][?#H]", 10}, {"[H?#]`.`[?#H]", 1}, {"([H?#])[?#H]", 1},
    {"[H?#])`.`", 2},      {"(`ii`)", 22},     {"(`iii`)", 22},    {"[H?#])", 2},        {"[H?#]", 12},
    {"[H?#]`.`", 2},       {"H[?#H]", 11},     {nullptr, 0},
};
