// Named sets of tag letters that the reading of an English sentence's
// subject and the agreement of its verb test (tag letters are those of the
// lexicon's legend; the rules set the lower-case and punctuation ones).
#pragma once

#include <string_view>

namespace qx::parser::tag_sets {

// A noun: a noun, a noun that may be a verb, and their plurals before the
// finder made them 'N' and 'Z'.
inline constexpr std::string_view kNouns = "NnZz";
// A word that may head a subject of its own: a noun, a personal pronoun
// (he), another pronoun (something) or a demonstrative (these).
inline constexpr std::string_view kSubjectHeads = "NnZzROS";
// A pronoun that stands for a noun group: personal, other, demonstrative.
inline constexpr std::string_view kPronouns = "ROS";
// Words that may stand before the head noun inside its group: articles,
// possessives, quantifiers and demonstratives, numerals, adjectives, nouns
// used as modifiers ("the Free Software Foundation") and unknown words.
inline constexpr std::string_view kNounGroupWords = "TMOIHAsSNnZz#";
// Words that open a noun group and tell its number: articles,
// demonstratives, quantifiers and numerals.
inline constexpr std::string_view kDeterminers = "TSsIH";
// Numerals, in words or in digits.
inline constexpr std::string_view kNumerals = "IH";
// Where a clause, and so a subject's noun group, may begin: the sentence
// bound, punctuation, conjunctions, relative and question words.
inline constexpr std::string_view kClauseOpeners = "*,;:JLQCpj";
// Adverbs and "not", which may stand between a subject and its verb.
inline constexpr std::string_view kAdverbs = "DK";
// Auxiliaries and "to": a pronoun after one of them is its subject, and
// the verb after the pronoun is a bare infinitive ("Why did he leave?").
inline constexpr std::string_view kAuxiliaries = "xUXYB";
// Finite verbs and the forms of be, have, do and the modals.
inline constexpr std::string_view kVerbs = "VvEehFXYxU";
// An -ing form read as a verb.
inline constexpr std::string_view kIngForms = "Gg";

}  // namespace qx::parser::tag_sets
