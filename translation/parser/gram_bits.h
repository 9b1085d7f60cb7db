// Names of the grammar bits of words 7 to 10 of a word's egram record that
// the passes test or set, of the fields packed there, and of the sub-code
// bytes they store.
//
// Usage: a grammar bit is a ClassBit (the same word-and-bit pair as the class
// bits of words 1 to 6), so it is read and written with the class-bit
// functions: Has(w, gram::kThatClauseVerb), Set(w, gram::kPassiveReading),
// Clear(...); on the target side (rgram) with HasTarget/SetTarget of
// action_kit.h. A field is read with FieldOf(g, gram::kGovernedCase) and
// written with SetFieldOf. A sub-code is a byte: w->subcode =
// subcodes::kVariantBe.
//
// Most bits of words 7 to 10 are set by no code character of the dictionary
// but by the passes themselves, to carry a reading from one rule to a later
// one; the comment of each says what the passes read it as.
#pragma once

#include <cstdint>

#include "kernel/gram_record.h"
#include "translation/parser/class_bits.h"

namespace qx::parser {

// Bits `shift` to `shift` + `width` - 1 of word `word` of a grammar record.
struct GramField {
  std::uint8_t word;
  std::uint8_t shift;
  std::uint8_t width;
  constexpr std::uint32_t Mask() const { return ((std::uint32_t{1} << width) - 1u) << shift; }
};

inline constexpr std::uint32_t FieldOf(const GRAM_RECORD& g, GramField f) {
  return (g.w[f.word] & f.Mask()) >> f.shift;
}
inline constexpr void SetFieldOf(GRAM_RECORD& g, GramField f, std::uint32_t value) {
  g.w[f.word] = (g.w[f.word] & ~f.Mask()) | ((value << f.shift) & f.Mask());
}

namespace gram {

// Bits of words 1 to 6 that carry no class: code characters and the verb
// properties that the grammar fields are set from.
// 'l' in a verb's code.
inline constexpr ClassBit kVerbCodeL{1, 18};
// A word that "most" before it makes a superlative.
inline constexpr ClassBit kTakesMost{5, 24};
// Words that pair with each other (the second takes the variant subcodes::kVariantA).
inline constexpr ClassBit kPairing{5, 27};
// A word the passes have placed in its clause (as a subject, a link or a
// verb with its object).
inline constexpr ClassBit kPlacedInClause{6, 7};
// Verb properties: tense 1 (past), voice 1 (passive), verb_flags 4 ('!' in
// the code), verb_flags 2 (progressive).
inline constexpr ClassBit kPastTense{6, 9};
inline constexpr ClassBit kPassiveVoice{6, 10};
inline constexpr ClassBit kVerbFlagFour{6, 11};
inline constexpr ClassBit kProgressive{6, 14};
// A word that makes the word before it an adjective.
inline constexpr ClassBit kMakesAdjectiveBefore{6, 23};
// A verb that takes a prepositional object.
inline constexpr ClassBit kTakesPreposition{6, 24};
// Bits of words 6 that a verb's reading takes its fields from (tf, h_flag),
// and marks of the target side.
inline constexpr ClassBit kGivesTf{6, 8};
inline constexpr ClassBit kGivesHFlag{6, 12};
inline constexpr ClassBit kDroppedBeforeVerb{6, 22};
inline constexpr ClassBit kClearsTf{6, 26};
inline constexpr ClassBit kClearsVerbFlag1{6, 28};
inline constexpr ClassBit kNegativeWord{6, 30};
// The verb's record adds 1 to its verb_flags.
inline constexpr ClassBit kGivesVerbFlag1{6, 21};
// The verb's target-side record sets 1 in its verb_flags: an active reading
// (kClearsVerbFlag1: a passive one).
inline constexpr ClassBit kSetsVerbFlag1{6, 27};
// A '.' in the word's grammar code (word 0).
inline constexpr ClassBit kCodeDot{0, 3};
// A second mark that gives the verb tf 1 from its record; a word after a
// modal ('u') that becomes a verb keeps its tense when it has it.
inline constexpr ClassBit kAlsoGivesTf{6, 25};
// The bit a pattern's grammar test asks of a noun; on a pronoun with
// classes::kFemale it marks the possessive "her" (kPairing on the words that
// pair).
inline constexpr ClassBit kGrammarTest{5, 27};

// Word 7.
// The cases a verb governs (its 'C' sequence): 2 genitive, 8 accusative, 16
// instrumental.
inline constexpr GramField kGovernedCase{7, 0, 6};
// The number after '#' in an adjective's code (its declension group).
inline constexpr GramField kAdjectiveGroup{7, 8, 7};
// The second governed case, after the ':' that ends a verb's 'C' sequence.
inline constexpr GramField kSecondGovernedCase{7, 24, 6};
// A word after a linking word (tagged 'K', or marked for it in word 6).
inline constexpr ClassBit kAfterLinkingWord{7, 7};
// 'x' of the pronoun group; set on a word whose translation a copula-like
// verb before it has emptied.
inline constexpr ClassBit kPronounX{7, 16};
// 'z' of the pronoun group; with kProperName a name the generator marks.
inline constexpr ClassBit kPronounZ{7, 18};
// A word that takes no plural form.
inline constexpr ClassBit kNoPluralForm{7, 21};
// With kGerundAfterPart: the verb after the word reads as an -ing form.
inline constexpr ClassBit kGerundAfterWhole{7, 22};
// An -ing word that stays as it is where others become nouns; a verb that
// takes the variant of its object's case.
inline constexpr ClassBit kKeepsIngReading{7, 30};
// A capitalised word that is a proper name (tag 0x89) where it stands.
inline constexpr ClassBit kNameWord{7, 31};

// Word 8.
// A verb form read as the simple past: no perfect reading.
inline constexpr ClassBit kSimplePastReading{8, 1};
// A verb form read as passive (or as a participle 'F').
inline constexpr ClassBit kPassiveReading{8, 2};
// A verb form read as a past participle after its subject.
inline constexpr ClassBit kParticipleAfterSubject{8, 3};
// A clause verb read in the perfect before its clause.
inline constexpr ClassBit kPerfectClauseVerb{8, 5};
// A verb whose object takes no case variant.
inline constexpr ClassBit kNoObjectVariant{8, 6};
// A verb that passes its person to the word after it.
inline constexpr ClassBit kPassesPerson{8, 7};
// An -ing form read as an adjective before a noun.
inline constexpr ClassBit kAdjectiveIng{8, 8};
// An -ing form or verb read as a noun.
inline constexpr ClassBit kNounIng{8, 9};
// A word that makes the word before it an adverb.
inline constexpr ClassBit kMakesAdverbBefore{8, 10};
// A preposition bound to the word before it (the end of a word model, or
// set by the preposition case).
inline constexpr ClassBit kBoundPreposition{8, 11};
// A noun reading: a word whose translation is a noun, or a noun that takes
// the preposition before it as a particle ('b').
inline constexpr ClassBit kNounReading{8, 12};
// A verb whose next word reads as a pronoun object ('M').
inline constexpr ClassBit kPronounObjectAfter{8, 13};
// A word that reads as a verb after its subject.
inline constexpr ClassBit kVerbAfterSubject{8, 14};
// A verb form with a participle reading ('U').
inline constexpr ClassBit kParticipleReading{8, 15};
// A verb that takes a clause with "that".
inline constexpr ClassBit kThatClauseVerb{8, 18};
// A verb that takes a clause.
inline constexpr ClassBit kClauseVerb{8, 19};
// A copula-like verb (with semantic bit 19).
inline constexpr ClassBit kCopulaLike{8, 20};
// A verb that takes a clause with "as".
inline constexpr ClassBit kAsClauseVerb{8, 21};
// A verb read as an infinitive or -ing form ('v').
inline constexpr ClassBit kInfinitiveReading{8, 22};
// A preposition that reads like "of".
inline constexpr ClassBit kOfLike{8, 23};
// A proper noun, written with a capital.
inline constexpr ClassBit kProperName{8, 24};
// With kGerundAfterWhole: the verb after the word reads as an -ing form.
inline constexpr ClassBit kGerundAfterPart{8, 25};
// A noun ending in "s" that is not a plural.
inline constexpr ClassBit kSingularInS{8, 27};
// 'S', or 'P' after '-', in a noun's code: a noun used in the singular.
using gram_bits::kSingularNoun;

// Word 9.
// 'P' in a noun's code: a noun used in the plural.
using gram_bits::kPluralNoun;
// 'f' in a verb's code, and 'f' after '-'.
inline constexpr ClassBit kVerbCodeF{9, 2};
inline constexpr ClassBit kVerbCodeDashF{9, 3};
// A word that gives the verb before it the perfect.
inline constexpr ClassBit kGivesPerfect{9, 4};
// A word read as an adverb ('D').
inline constexpr ClassBit kAdverbReading{9, 11};
// A word read as an adjective ('A', 'd'); with kVerbReadingAfterTense a
// verb form.
inline constexpr ClassBit kAdjectiveReading{9, 12};
// With kAdjectiveReading: a participle after a tensed verb ('v').
inline constexpr ClassBit kVerbReadingAfterTense{9, 13};
// A word that links a clause ('J').
inline constexpr ClassBit kClauseLink{9, 23};
// 'm' in an adjective's code.
inline constexpr ClassBit kAdjectiveCodeM{9, 25};
// A word that reads as an adverb in a pair of them.
inline constexpr ClassBit kAdverbPair{9, 27};
// The grammar letter after '&' (a byte of the internal code page).
inline constexpr GramField kLetter{9, 15, 8};
// The case a preposition governs: genitive (0x90 after '&'), dative,
// accusative (0x82), instrumental (0x92), prepositional.
inline constexpr ClassBit kGovernsGenitive{9, 29};
inline constexpr ClassBit kGovernsDative{9, 30};
inline constexpr ClassBit kGovernsAccusative{9, 31};

// Word 10.
inline constexpr ClassBit kGovernsInstrumental{10, 0};
inline constexpr ClassBit kGovernsPrepositional{10, 1};
// The number after '&' (0 to 31): the variant of a preposition's case.
inline constexpr GramField kVariantNumber{10, 2, 5};

}  // namespace gram

// The sub-code bytes the passes store: the grammar letter (a byte of the
// internal code page) of the translation variant the generator chooses for
// the word, or a mark of its reading.
namespace subcodes {

inline constexpr unsigned char kVariantA = 0x80;        // '\200'
inline constexpr unsigned char kVariantV = 0x82;        // '\202'
inline constexpr unsigned char kVariantD = 0x84;        // '\204'
inline constexpr unsigned char kVariantI = 0x88;        // '\210'
inline constexpr unsigned char kVariantM = 0x8C;        // '\214'
inline constexpr unsigned char kVariantN = 0x8D;        // '\215'
inline constexpr unsigned char kVariantP = 0x8F;        // '\217'
inline constexpr unsigned char kVariantR = 0x90;        // '\220'
inline constexpr unsigned char kVariantT = 0x92;        // '\222'
inline constexpr unsigned char kVariantYa = 0x9F;       // '\237'
inline constexpr unsigned char kVariantSmallA = 0xA0;   // '\240'
inline constexpr unsigned char kVariantBe = 0xA1;       // '\241': the prefix translation follows the word
inline constexpr unsigned char kVariantGe = 0xA3;       // '\243'
inline constexpr unsigned char kVariantDe = 0xA4;       // '\244'
inline constexpr unsigned char kVariantYe = 0xA5;       // '\245'
inline constexpr unsigned char kVariantSmallI = 0xA8;   // '\250'
inline constexpr unsigned char kVariantShortI = 0xA9;   // '\251'
inline constexpr unsigned char kVariantKha = 0xE5;      // '\345'
inline constexpr unsigned char kPastParticiple = 'n';   // the participle reading of an 'E' verb
inline constexpr unsigned char kFirstVariant = '1';     // the first variant of the translation
inline constexpr unsigned char kVariantEn = 0xAD;       // '\255'
inline constexpr unsigned char kSecondVariant = '2';    // the second variant of the translation
inline constexpr unsigned char kVariantSmallO = 0xAE;   // '\256'
inline constexpr unsigned char kVariantSmallPe = 0xAF;  // '\257'
inline constexpr unsigned char kQuoted = '"';           // a participle in quotes

}  // namespace subcodes

}  // namespace qx::parser
