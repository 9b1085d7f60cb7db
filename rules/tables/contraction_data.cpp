// The contraction rows, in the order they are tried. A contraction with
// n't keeps the verb before it ("does" of doesn't, "are" of arn't).
#include "rules/tables/contraction_table.h"

namespace qx::rules {

namespace {

using C = ContractionCondition;
// Short names for the conditions, so that the rows of a two-reading token line up.
constexpr C kAll = C::kAlways;
// kIsA and kHasA split on flag 20 ("'s" as is or as has).
constexpr C kIsA = C::kReadingANotSet;
constexpr C kHasA = C::kReadingASet;
// kHad and kWould split on flag 21 ("'d" as had or as would).
constexpr C kHad = C::kReadingBNotSet;
constexpr C kWould = C::kReadingBSet;

// The form cases match on the token's tag, not its text. The '#', '$' or 'I' case inserts a word
// with letter 'H' and final tag 'H' and leaves the token tagged 'I'. The 'N' case inserts "'s"
// with letter 'N' and final tag 'M' and keeps the token tagged 'N'.
constexpr ContractionFormCase kFormCases[] = {
    {0, "#$I", 'H', "", 'H', 'I'},
    {1, "N", 'N', "'s", 'M', 'N'},
};

// keep is the length of the token's part before the apostrophe, for example 3 for "she'd", 2 for
// "don't" and 4 for "doesn't". Rows 39 to 42 keep 0 and write a replacement verb instead ("won't"
// gives "will", then "not" tagged 'K'). Paired cases carry complementary conditions, so only one
// can apply: kIsA with kHasA, kHad with kWould, and kHas with kIs, which covers the rest.
// "which's" and "i'd" take their two readings under row numbers 3 and 4 and 5 and 6, while the
// other paired tokens share one number. These 70 cases, with the 2 form cases, make the 72 of
// kContractionCases over row numbers 0 to 56.
constexpr ContractionCase kCases[] = {
    {2, "i'm", kAll, 1, nullptr, 'R', "am", 'X'},
    {3, "which's", kIsA, 5, nullptr, 'Q', "is", 'X'},
    {4, "which's", kHasA, 5, nullptr, 'Q', "has", 'Y'},
    {5, "i'd", kHad, 1, nullptr, 'R', "had", 'Y'},
    {6, "i'd", kWould, 1, nullptr, 'R', "would", 'U'},
    {7, "he'd", kHad, 2, nullptr, 'R', "had", 'Y'},
    {7, "he'd", kWould, 2, nullptr, 'R', "would", 'U'},
    {8, "she'd", kHad, 3, nullptr, 'R', "had", 'Y'},
    {8, "she'd", kWould, 3, nullptr, 'R', "would", 'U'},
    {9, "we'd", kHad, 2, nullptr, 'R', "had", 'Y'},
    {9, "we'd", kWould, 2, nullptr, 'R', "would", 'U'},
    {10, "you'd", kHad, 3, nullptr, 'R', "had", 'Y'},
    {10, "you'd", kWould, 3, nullptr, 'R', "would", 'U'},
    {11, "they'd", kHad, 4, nullptr, 'R', "had", 'Y'},
    {11, "they'd", kWould, 4, nullptr, 'R', "would", 'U'},
    {12, "i've", kAll, 1, nullptr, 'R', "have", 'Y'},
    {13, "you've", kAll, 3, nullptr, 'R', "have", 'Y'},
    {14, "here's", kIsA, 4, nullptr, 'D', "is", 'X'},
    {14, "here's", kHasA, 4, nullptr, 'D', "has", 'Y'},
    {15, "they've", kAll, 4, nullptr, 'R', "have", 'Y'},
    {16, "i'll", kAll, 1, nullptr, 'R', "will", 'x'},
    {17, "it'll", kAll, 2, nullptr, 'R', "will", 'x'},
    {18, "he'll", kAll, 2, nullptr, 'R', "will", 'x'},
    {19, "she'll", kAll, 3, nullptr, 'R', "will", 'x'},
    {20, "they'll", kAll, 4, nullptr, 'R', "will", 'x'},
    {21, "you'll", kAll, 3, nullptr, 'R', "will", 'x'},
    {22, "we'll", kAll, 2, nullptr, 'R', "will", 'x'},
    {23, "we're", kAll, 2, nullptr, 'R', "are", 'X'},
    {24, "we've", kAll, 2, nullptr, 'R', "have", 'Y'},
    {25, "he's", C::kHas, 2, nullptr, 'R', "has", 'Y'},
    {25, "he's", C::kIs, 2, nullptr, 'R', "is", 'X'},
    {26, "it's", C::kHas, 2, nullptr, 'R', "has", 'Y'},
    {26, "it's", C::kIs, 2, nullptr, 'R', "is", 'X'},
    {27, "she's", C::kHas, 3, nullptr, 'R', "has", 'Y'},
    {27, "she's", C::kIs, 3, nullptr, 'R', "is", 'X'},
    {28, "what's", kIsA, 4, nullptr, 'Q', "is", 'X'},
    {28, "what's", kHasA, 4, nullptr, 'Q', "has", 'Y'},
    {29, "that's", kIsA, 4, nullptr, 'J', "is", 'X'},
    {29, "that's", kHasA, 4, nullptr, 'J', "has", 'Y'},
    {30, "you're", kAll, 3, nullptr, 'R', "are", 'X'},
    {31, "they're", kAll, 4, nullptr, 'R', "are", 'X'},
    {32, "can't", kAll, 3, nullptr, 'U', "not", 'K'},
    {33, "couldn't", kAll, 5, nullptr, 'U', "not", 'K'},
    {34, "wasn't", kAll, 3, nullptr, 'X', "not", 'K'},
    {35, "wouldn't", kAll, 5, nullptr, 'x', "not", 'K'},
    {36, "didn't", kAll, 3, nullptr, 'x', "not", 'K'},
    {37, "aren't", kAll, 3, nullptr, 'X', "not", 'K'},
    {38, "isn't", kAll, 2, nullptr, 'X', "not", 'K'},
    {39, "arn't", kAll, 0, "are", 'X', "not", 'K'},
    {40, "shan't", kAll, 0, "shall", 'x', "not", 'K'},
    {41, "was't", kAll, 0, "was", 'X', "not", 'K'},
    {42, "won't", kAll, 0, "will", 'x', "not", 'K'},
    {43, "hadn't", kAll, 3, nullptr, 'Y', "not", 'K'},
    {44, "hasn't", kAll, 3, nullptr, 'Y', "not", 'K'},
    {45, "haven't", kAll, 4, nullptr, 'Y', "not", 'K'},
    {46, "where're", kAll, 5, nullptr, 'Q', "are", 'X'},
    {47, "don't", kAll, 2, nullptr, 'x', "not", 'K'},
    {48, "doesn't", kAll, 4, nullptr, 'x', "not", 'K'},
    {49, "where's", kIsA, 5, nullptr, 'Q', "is", 'X'},
    {49, "where's", kHasA, 5, nullptr, 'Q', "has", 'Y'},
    {50, "how's", kIsA, 3, nullptr, 'Q', "is", 'X'},
    {50, "how's", kHasA, 3, nullptr, 'Q', "has", 'Y'},
    {51, "who're", kAll, 3, nullptr, 'Q', "are", 'X'},
    {52, "who's", kIsA, 3, nullptr, 'Q', "is", 'X'},
    {52, "who's", kHasA, 3, nullptr, 'Q', "has", 'Y'},
    {53, "let's", kAll, 3, nullptr, 'V', "us", 'M'},
    {54, "there're", kAll, 5, nullptr, 'S', "are", 'X'},
    {55, "there's", kIsA, 5, nullptr, 'S', "is", 'X'},
    {55, "there's", kHasA, 5, nullptr, 'S', "has", 'Y'},
    {56, "weren't", kAll, 4, nullptr, 'X', "not", 'K'},
};

}  // namespace

// The two form rows, which the header puts before the text cases.
std::span<const ContractionFormCase> ContractionFormCases() { return kFormCases; }
// The text cases in the order they are tried, paired readings next to each other.
std::span<const ContractionCase> ContractionCases() { return kCases; }

}  // namespace qx::rules
