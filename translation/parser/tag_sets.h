// Named sets of tag letters that the reading of an English sentence's
// subject and the agreement of its verb test (tag letters are those of the
// lexicon's legend; the rules set the lower-case and punctuation ones).
#pragma once

#include <cstring>
#include <string_view>

#include "kernel/word.h"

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
// used as modifiers ("the Free Software Foundation") and words the lexicon
// does not hold ('#', '?', and 0x89 for a name or an acronym: "the GTK
// tests", "the context diff header").
inline constexpr std::string_view kNounGroupWords = "TMOIHAsSNnZz#?\211";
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
// The same without the participle of the final rules ('F').
inline constexpr std::string_view kFiniteVerbs = "VvXxUYEeh";
// Nouns, and words the lexicon does not hold, which may end a noun group.
inline constexpr std::string_view kNounsOrUnknown = "NnZz#?\211";
// Where a clause ends after a word: the sentence bound, punctuation, a
// closing bracket.
inline constexpr std::string_view kClauseEnds = "*,;:)";
// An -ing form read as a verb.
inline constexpr std::string_view kIngForms = "Gg";
// Past participles: the participle of the lexicon, and the one the final
// rules make of it before its object.
inline constexpr std::string_view kParticiples = "EF";
// Determiners that open a noun group: articles, possessives,
// demonstratives and quantifiers.
inline constexpr std::string_view kGroupOpeners = "TMSs";
// A determiner that gives a group of joined ones a determiner of its own:
// an article, a possessive, a numeral, a quantifier or a demonstrative.
inline constexpr std::string_view kOwnDeterminers = "TMIHsS";
// Determiners that make an amount things of their own ("the dollars",
// "these minutes", "my hours"): articles, demonstratives, possessives.
inline constexpr std::string_view kDefiniteOpeners = "TSM";
// Determiners whose own number, or the singular, a noun in its base form
// after them takes: articles, demonstratives and quantifiers.
inline constexpr std::string_view kArticlesAndQuantifiers = "TSs";
// Quantifiers and numerals ("several", "many", "one").
inline constexpr std::string_view kQuantifiers = "sI";
// A demonstrative, or "there", which a noun may follow.
inline constexpr std::string_view kDemonstrativeTags = "Ss";
// The heads of groups that "and" joins: nouns and personal pronouns.
inline constexpr std::string_view kJoinedHeads = "NnZzR";
// A word that may head a group before "of": a noun, a quantifier, another
// pronoun or a numeral ("most", "none", "one").
inline constexpr std::string_view kQuantityHeads = "NnZzsOI";
// Commas between the groups of a list: a comma, or one the rules mark as
// joining the parts of a list.
inline constexpr std::string_view kListCommas = ",&";
// Signs that join the parts of a word typed without blanks ("64-bit",
// "client/server").
inline constexpr std::string_view kJoiningSigns = "-/";
// Where a relative clause ends, looking back: the sentence bound,
// punctuation, a conjunction.
inline constexpr std::string_view kClauseBounds = "*,;:C";
// Words that open a subordinate clause: conjunctions, relative and
// question words.
inline constexpr std::string_view kSubordinators = "JLQ";

// The lexicon's own letters of a word (in_word.egram_code), which the
// rules do not change.
// A noun, a pronoun, a demonstrative or a quantifier: a word that may head
// a subject.
inline constexpr std::string_view kOwnNounLetters = "NnZzROSs";
// A noun, its plural, and their readings that may be verbs.
inline constexpr std::string_view kOwnNounsOnly = "NnZz";
// A plural and the -s form of a noun that may be a verb (also as the tags
// that the rules give plurals).
inline constexpr std::string_view kOwnPluralLetters = "nz";
// No letter of the lexicon: a word that it does not hold ('?', '#', 0x89
// for a name or an acronym), and an -ing form.
inline constexpr std::string_view kOwnOpenLetters = "?#\211G";
// A verb: its base, third person, noun-or-verb forms, and the bases that
// are also the past or the participle.
inline constexpr std::string_view kOwnVerbLetters = "VvZzeu";
// The third person of a verb, and the -s form of a noun that may be a verb.
inline constexpr std::string_view kOwnThirdPersonLetters = "vz";
// A form of do, will or would, a modal, a form of be or have.
inline constexpr std::string_view kOwnAuxiliaryLetters = "xUXY";

// The lexicon's own letter of w (in_word.egram_code) is one of `letters`.
inline bool OwnLetterIn(const in_word* w, std::string_view letters) {
  return w != nullptr && w->egram_code != 0 && std::strchr(letters.data(), w->egram_code) != nullptr;
}

}  // namespace qx::parser::tag_sets
