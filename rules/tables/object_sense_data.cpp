// The lexicons of the verb-object and noun-phrase senses. Texts keep their
// collected spelling, slips included ("dispatcheds", "breaked", "brayes").
#include "rules/tables/object_sense_data.h"

#include "rules/answers/answer_output.h"
#include "rules/driver/class_bits.h"
#include "rules/tag_sense/sense_effects.h"

namespace qx::rules::object_sense {

namespace {

using namespace sense;  // the word tests the rows are written in
using W = const in_word*;

W Nx(W w) { return Next(w, 1); }
// A bird, an animal or a person.
bool Creature(W w) { return E(w, 5, 8) || E(w, 3, 6) || E(w, 1, 10); }
bool Bitter(W f) { return E(f, 3, 5) || EndsIn(f, "itter") || Is(f, "sour"); }

constexpr const char kFishing[] =
    "fish|angle|prawn|trawl|fished|angled|prawned|trawled|fishes|angles|prawns|trawls|fishing|angling|"
    "prawning|"
    "trawling";
// The verb or the word after it speaks of fishing, eating or cooking.
bool FishingOrEating(W f) {
  W n = Nx(f);
  return E(f, 5, 18) || E(f, 2, 18) || E(n, 2, 18) || E(n, 5, 18) || Is(f, kFishing) || EndsIn(f, "fish") ||
         EndsIn(f, "fished") || EndsIn(f, "fishes") || EndsIn(f, "fishing") ||
         Is(n, "fishing|angling|prawning|trawling") || EndsIn(n, "fishing");
}

const Row kAdjectiveNounRows[] = {
    {[](W f, W l) { return E(l, 1, 11) && Is(f, "caustic"); }, "+E3:5"},
    {[](W f, W l) { return Is(f, "lip") && Is(l, "service"); }, "-E3:9 -E2:22 +E3:18"},
    {[](W f, W l) { return Is(f, "wild") && Is(l, "game"); }, "L -E3:27"},
    {[](W f, W l) { return E(f, 3, 11) && Is(l, "arms"); }, "L -E3:9 +E4:29"},
    {[](W f, W l) { return E(f, 4, 7) && Is(l, "stream|streams"); }, "tag=A L tag=N -E5:7 +E1:21"},
    {[](W f, W l) { return Bitter(f) && ((Food(l) == 1) || (Plant(l) == 1) || E(l, 4, 2)); }, "flag29"},
    {[](W f, W l) { return Bitter(f) && (E(l, 1, 11) || E(l, 3, 9) || Is(l, "face")); }, "+E3:5 +E2:11"},
    {[](W f, W l) { return E(f, 4, 7) && Is(l, "pass|passes"); }, "tag=A L tag=N -E5:7 +E5:17"},
    {[](W f, W l) {
       return (Tag(f, 'O') || Tag(f, 'M')) && E(l, 2, 6) && (EndsIn(l, "oal") || EndsIn(l, "oals"));
     },
     "L -E2:6 +E3:21"},
    {[](W f, W l) { return Is(f, "last") && EndsIn(l, "traw"); }, "tag=A L +E2:6"},
    {[](W f, W l) { return Is(f, "blue") && E(l, 3, 9) && EndsIn(l, "lood"); },
     "-E5:4 +E4:10 L -E3:9 +E1:10"},
    {[](W f, W l) { return E(f, 6, 3) && Is(l, "mine"); }, "tag=A L tag=N -E4:29 +E4:22"},
    {[](W f, W l) { return Tag(f, 'K') && TranHas(l, 'V') && Tag(Nx(l), '*'); }, "L tag=V"},
    {[](W f, W l) { return Is(f, "very") && TranHas(l, 'V') && Tag(Nx(l), '*'); }, "L tag=D"},
    {[](W f, W l) { return Tag(f, 'B') && TranHas(l, 'N'); }, "L tag=V"},
    {[](W f, W l) { return (Tag(f, 'd') || Tag(f, 'D')) && TranHas(l, 'A'); }, "L tag=A"},
    // An adjective, noun or possible adjective before a word in "-ies" that
    // ends the clause: the "-ies" word is a plural noun, not a verb. (The
    // ending and the clause end bind every alternative for F: a noun before
    // any verb is no adjective.)
    {[](W f, W l) {
       return (Tag(f, 'A') || Tag(f, 'N') || TranHas(f, 'A')) && EndsIn(l, "ies") &&
              (Tag(Nx(l), ';') || Tag(Nx(l), ',') || Tag(Nx(l), '*'));
     },
     "tag=A L tag=N"},
};

const Row kVerbObjectRows[] = {
    {[](W f, W l) { return E(f, 1, 11) && (E(l, 5, 13) || Is(Nx(f), "with|of")); }, "vf=1"},
    {[](W f, W l) { return E(f, 1, 22) && Is(l, "spell|spells"); }, "L flag20"},
    {[](W f, W l) { return Is(f, "spell") || (Is(f, "spells") && Is(l, "word|letter|check")); }, "+E3:31"},
    {[](W f, W l) { return Is(l, "present|gift") && (E(f, 2, 16) || E(f, 3, 3)); }, "L vf=1"},
    {[](W, W l) { return Is(l, "still|stills"); }, "L flag20"},
    {[](W f, W l) {
       return Is(f,
                 "save|salvage|redeem|rescue|saves|salvages|redeems|rescues|saving|salvaging|redeeming|"
                 "rescuing|"
                 "saved|salvaged|redeemed|rescued") &&
              (E(l, 4, 12) || E(l, 4, 26) || E(l, 5, 26) || E(l, 3, 7) || E(l, 4, 11) || E(l, 5, 30) ||
               E(l, 3, 20) || Creature(l));
     },
     "vf=1"},
    {[](W f, W l) {
       return Is(f,
                 "raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented") &&
              Creature(l);
     },
     "vf=1"},
    {[](W f, W l) { return Is(f, "top|topped|topping|tops") && (E(l, 3, 10) || (Plant(l) == 1)); },
     "-E1:12 +E2:14"},
    {[](W f, W l) {
       return E(l, 2, 17) && E(l, 3, 31) && EndsIn(l, "aw") && Is(f, "break|breaks|broke|broken|breaking");
     },
     "-E2:9 -E2:12 -E3:29 +E2:31 L -E2:17 -E3:31 +E3:22"},
    {[](W f, W l) {
       return Is(f, "dump|dumped|dumps|dumping|deck|decked|decks|decking") && (E(l, 3, 6) || E(l, 1, 10));
     },
     "-E3:27 +E2:22"},
    {[](W f, W l) {
       return Is(f, "dispatch|dispatched|dispatcheds|dispatching") && (E(l, 3, 16) || Creature(l));
     },
     "-E1:30 +E3:13"},
    {[](W f, W) { return Is(Nx(f), "on|to|for|towards") && Is(f, "head|headed|heading|heads"); },
     "-E3:11 +E5:7"},
    {[](W f, W l) { return Is(f, "hunt|hunted|hunts") && Is(l, "game|games"); }, "L flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "dunk|dunked|dunks|dunking") && EndsIn(l, "ball"); }, "+E4:29"},
    {[](W f, W l) { return Is(l, "drag|drags") && Is(f, "dress|dressed|dresses|wear|wears|wore"); },
     "L +E5:31"},
    {[](W f, W l) { return Is(f, "full|fulled|fulls|fulling") && (E(l, 5, 6) || E(l, 5, 31)); }, "+E5:20"},
    {[](W f, W l) { return E(l, 1, 10) && Is(f, "succeed|succeeds|succeeded|succeeding"); }, "vf=1"},
    {[](W f, W l) { return Is(f, "entitle|entitles|entitled|entitling") && Creature(l); }, "vf=1"},
    {[](W f, W l) {
       return Is(f, "tail|tailed|tailing|tails") && (E(l, 3, 10) || E(l, 4, 2) || (Plant(l) == 1));
     },
     "-E5:7 -E5:3 +E2:14"},
    {[](W f, W l) { return Is(f, "wound|wind|winds|winding") && Creature(l); }, "vf=1"},
    {[](W f, W l) { return E(l, 1, 11) && Is(f, "snap|snapped|snaps"); }, "flag20 -E5:21 +E1:11"},
    {[](W f, W l) {
       return E(f, 3, 3) && (EndsIn(l, "billing") || EndsIn(l, "billed") || EndsIn(l, "bills") ||
                             Is(l, "bill|billed|billing"));
     },
     "L vf=1"},
    {[](W f, W l) {
       return E(f, 2, 31) && (EndsIn(l, "leading") || EndsIn(l, "leads") || EndsIn(l, "lead") ||
                              Is(l, "lead|leads|leading"));
     },
     "L vf=1"},
    {[](W f, W l) {
       return E(f, 2, 31) && (E(l, 3, 7) || E(l, 4, 12) || E(l, 4, 22) || E(l, 5, 26) || E(l, 3, 23));
     },
     "vf=1"},
    {[](W f, W l) {
       return Is(f, "acquire|acquired|acquires|acquiring") &&
              (E(l, 5, 12) || E(l, 5, 13) || E(l, 2, 30) || E(l, 1, 24));
     },
     "+E1:24"},
    {[](W f, W l) { return Is(f, "acquire|acquired|acquires|acquiring") && (E(l, 5, 11) || E(l, 4, 12)); },
     "vf=1"},
    {[](W f, W l) {
       return Is(f, "join|enlist|joined|enlisted|joins|enlists|joining|enlisting") &&
              (E(l, 5, 11) || E(l, 2, 21) || E(l, 5, 29) || E(l, 1, 10));
     },
     "vf=1"},
    {[](W f, W l) {
       return Is(f, "pass|passed|passes|passing") &&
              (E(l, 5, 0) || E(l, 4, 0) || E(l, 4, 2) || E(l, 5, 15) || E(l, 4, 1) || E(l, 5, 14) ||
               E(l, 5, 25) || E(l, 3, 23) || (Food(l) == 1) || Is(l, "ball"));
     },
     "vf=1"},
    {[](W f, W l) { return Is(f, "break|breaks|breaked|breaking") && (E(l, 5, 26) || E(l, 3, 7)); }, "vf=1"},
    {[](W f, W l) { return Is(f, "draw|drawn|draws|drew|drawing") && (E(l, 5, 26) || E(l, 3, 7)); }, "vf=1"},
    {[](W f, W l) {
       return Is(f, "draw|drawn|draws|drew|drawing") && (E(l, 4, 1) || Is(l, "benefit|benefits"));
     },
     "+E5:21"},
    {[](W f, W l) { return Is(f, "pipe|pipes|piped|piping") && (E(l, 4, 9) || E(l, 3, 28)); }, "vf=1"},
    {[](W f, W l) { return Is(f, "let|lets|letting") && (E(l, 4, 12) || E(l, 6, 0)); }, "vf=1"},
    {[](W f, W l) { return Is(f, "say") && Is(l, "mass"); }, "L vf=1"},
    {[](W f, W l) {
       return Is(f, "service|servicing|services|serviced") && (E(l, 5, 0) || E(l, 5, 26) || E(l, 5, 25));
     },
     "vf=1"},
    {[](W f, W l) { return Is(f, "spend|spends|spent|spending") && (E(l, 4, 5) || E(l, 3, 29)); },
     "vf=1 -E2:16"},
    {[](W f, W l) { return Is(f, "board|boarded|boards|boarding") && (E(l, 5, 26) || E(l, 3, 7)); },
     "flag20"},
    {[](W f, W l) { return Is(f, "hail|hailed|hailing|hails") && (E(l, 4, 26) || E(l, 5, 30)); },
     "+E5:7 +E2:12"},
    {[](W f, W l) { return Is(f, "hail|hailed|hailing|hails") && (E(l, 5, 26) || E(l, 3, 7)); },
     "+E3:2 +E2:12"},
    {[](W f, W l) { return Is(f, "fix|fixed|fixing|fixes") && (E(l, 5, 25) || E(l, 5, 26) || E(l, 3, 7)); },
     "flag20"},
    {[](W f, W l) { return Is(f, "fix|fixed|fixing|fixes") && (E(l, 2, 4) || E(l, 3, 29) || E(l, 2, 26)); },
     "vf=1"},
    {[](W f, W l) { return Is(f, "boot|booted|boots|booting") && (E(l, 5, 26) || E(l, 5, 25)); }, "flag20"},
    {[](W f, W l) {
       return Is(f, "bray|brayes|brays|braying") && ((Plant(l) == 1) || E(l, 4, 2) || E(l, 5, 23));
     },
     "flag20"},
    {[](W f, W l) {
       return Is(f, "fulminate|fulminated|fulminates|fulminating") &&
              (E(l, 4, 26) || E(l, 2, 21) || E(l, 1, 10));
     },
     "flag20"},
    {[](W f, W l) {
       return Is(f, "employ|hire|engage|employed|hired|engaged|employs|hires|engages") &&
              (E(l, 4, 26) || E(l, 2, 21) || E(l, 1, 10));
     },
     "flag20"},
    {[](W f, W l) {
       return Is(f, "snort|snorted|snorting|snorts") && (E(l, 4, 25) || E(l, 2, 1) || Is(l, "snow"));
     },
     "+E2:1 -E3:2"},
    {[](W f, W l) { return Is(f, "fuss|fussed|fusses|fussing") && Creature(l); }, "+E4:6 -E3:5"},
    {[](W f, W l) { return Is(l, "hash|hashes") && (E(f, 5, 18) || E(f, 2, 18)); }, "L food=1 -E4:25"},
    {[](W f, W l) { return Is(f, "press|pressed|presses|pressing") && (E(l, 5, 6) || E(l, 5, 31)); },
     "flag20"},
    {[](W f, W l) { return E(l, 5, 17) && Is(f, "mince|minced|minces|mincing"); }, "+E5:7 -E2:14"},
    {[](W f, W l) { return E(l, 6, 4) && Is(f, "resume|resumed|resumes|resuming"); }, "+E5:21 -E3:12"},
    {[](W f, W l) { return E(l, 4, 30) && Is(f, "resume|resumed|resumes|resuming"); }, "-E5:21 +E3:12"},
    {[](W f, W l) { return E(l, 1, 28) && Is(f, "rig|rigged|rigs|rigging"); }, "-E4:22 +E3:18"},
    {[](W f, W l) {
       return Is(l, "toe|toes") && Is(f, "step|trample|tread|stepped|trampled|treaded|steps|tramples|treads");
     },
     "+E2:11 +E3:5 -E5:7 -E2:24 L drop"},
    {[](W f, W l) { return E(l, 3, 16) && E(l, 1, 25) && E(l, 3, 6) && FishingOrEating(f); },
     "L -E1:25 -E3:6 +E3:16"},
    {[](W f, W l) { return E(l, 3, 16) && E(l, 5, 14) && FishingOrEating(f); }, "L -E5:14 +E3:16"},
    {[](W f, W l) { return E(f, 5, 7) && E(l, 6, 0) && E(l, 3, 7); }, "-E6:0"},
    {[](W f, W l) { return E(l, 5, 8) && (Plant(l) == 1) && (E(f, 2, 8) || E(f, 5, 18)); }, "-E5:8"},
    {[](W f, W l) { return E(l, 5, 8) && E(l, 3, 10) && (E(f, 5, 3) || E(f, 5, 7)); }, "-E3:10"},
    {[](W f, W l) { return E(f, 4, 30) && E(l, 5, 8) && E(l, 3, 23); }, "-E5:8"},
    {[](W f, W l) { return E(f, 4, 30) && E(l, 5, 8) && E(l, 4, 22); }, "-E5:8"},
    {[](W f, W l) { return E(l, 5, 8) && E(l, 5, 31) && Is(f, "wear|wears|wore|worn|wearing"); }, "L -E5:8"},
    {[](W f, W l) { return Is(l, "rock") && (E(f, 5, 0) || E(f, 3, 26) || E(f, 2, 23)); }, "L -E3:25"},
    {[](W f, W l) { return E(l, 5, 25) && Is(f, "charge|charged|charges"); }, "-E3:14"},
    {[](W f, W l) { return Is(l, "plant|plants") && (E(f, 3, 19) || E(f, 4, 22) || E(f, 2, 31)); },
     "L plant=0 -E1:12"},
    {[](W f, W l) {
       return Is(l, "plant|plants") && (E(f, 2, 8) || E(f, 5, 23) || E(f, 4, 9) || E(f, 3, 1) || E(f, 5, 18));
     },
     "L plant=1 -E1:12 -E4:12 -E4:30"},
    {[](W f, W l) { return E(l, 1, 15) && Is(f, "pose|posed|posing|poses"); }, "-E1:12 -E1:19 +E2:31"},
    {[](W f, W l) { return E(l, 1, 11) && Is(f, "pose|posed|posing|poses"); }, "+E1:12 -E1:19"},
    {[](W f, W l) { return E(l, 2, 19) && Is(f, "pose|posed|posing|poses"); }, "+E1:12 -E1:19"},
    {[](W f, W l) { return E(l, 3, 29) && Is(f, "pose|posed|posing|poses"); }, "-E1:12 -E1:19 +E2:6 +E2:12"},
    {[](W f, W l) { return Is(f, "pose|posed|posing|poses") && (E(l, 1, 10) || E(l, 4, 11)); },
     "+E1:12 +E2:28 -E1:19"},
    {[](W f, W) { return Is(f, "pose|posed|posing|poses") && Is(Nx(f), "as"); }, "-E1:12 +E1:19"},
    {[](W f, W l) { return Is(f, "score|scored|scoring|scores") && (EndsIn(l, "oals") || EndsIn(l, "oal")); },
     "L -E2:6"},
};

const Row kNounPhraseRows[] = {
    {[](W f, W l) { return Is(f, "his|her|your|my|their") && Is(l, "tear|tears"); }, "L vf=1"},
    {[](W f, W l) { return Is(l, "eyes") && Is(f, "tear|tears"); }, "vf=1"},
    {[](W f, W l) { return Is(l, "face") && Is(f, "tear|tears"); }, "vf=1"},
    {[](W f, W l) { return Is(f, "full") && Is(l, "tear|tears"); }, "L vf=1"},
    {[](W f, W l) { return Is(f, "on") && Is(l, "leave"); }, "L +E4:5 -E2:24"},
    {[](W f, W l) { return Is(f, "on") && Is(l, "lounge"); }, "L -E6:0"},
    {[](W f, W l) { return Is(f, "sour") && Is(l, "face|look"); }, "+E2:11 +E3:5"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "lounge"); }, "L -E6:4"},
    {[](W f, W l) { return E(l, 4, 11) && E(l, 1, 10) && Is(f, "miss|misses|mr|mrs|sir"); }, "drop"},
    {[](W f, W l) { return Is(f, "school") && Is(Nx(f), "of") && (E(l, 5, 8) || E(l, 3, 4) || E(l, 3, 16)); },
     "flag20 -E4:12 -E2:30"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "nick"); }, "L +E4:12 +E3:22 -E2:14"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "spring"); }, "L flag20 -E3:12"},
    {[](W f, W l) { return (Plant(l) == 1) || (Is(f, "spring") && (Is(l, "time|weather") || E(l, 3, 29))); },
     "flag20 -E3:12"},
    {[](W f, W l) { return E(f, 4, 9) && Is(l, "spring"); }, "L flag21 -E3:12 -E3:29"},
    {[](W f, W l) { return Is(f, "game") && (E(l, 5, 8) || E(l, 3, 6)); }, "flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "wild") && Is(l, "game"); }, "L flag22 -E3:27"},
    {[](W f, W l) { return Is(f, "in") && Is(l, "sentence"); }, "L -E2:17 -E2:27"},
    {[](W f, W l) { return Is(f, "lifelong") && Is(l, "sentence"); }, "L +E2:17 -E3:31"},
    {[](W f, W l) { return E(f, 5, 26) && Is(l, "overhaul|overhauled|overhauling|overhauls"); },
     "L flag20 -E2:31"},
    {[](W f, W l) { return Is(f, "cold|warm") && Is(l, "spell|spells"); }, "L vf=1"},
    {[](W f, W l) { return Is(l, "plant|plants") && (E(f, 4, 25) || E(f, 4, 3) || E(f, 6, 3)); },
     "L -E1:12 plant=0 +E4:12"},
    {[](W f, W l) { return E(f, 1, 10) && Is(Nx(f), "of") && Is(l, "means"); }, "L +E4:10"},
    {[](W f, W l) { return E(l, 5, 7) && Is(f, "means") && Is(Nx(f), "of"); }, "+E5:26"},
    {[](W f, W l) { return !E(l, 5, 7) && Is(f, "means") && Is(Nx(f), "of"); }, "+E3:23"},
    {[](W f, W l) { return Is(f, "means") && Is(Nx(f), "to") && (E(l, 3, 0) || E(l, 1, 23)); }, "+E4:1"},
    {[](W f, W l) { return E(l, 5, 7) && !E(l, 1, 23) && !E(l, 3, 0) && Is(f, "means") && Is(Nx(f), "to"); },
     "+E5:26"},
    {[](W f, W l) { return E(f, 5, 7) && Is(l, "means"); }, "L +E5:26"},
    {[](W f, W l) { return E(f, 5, 30) && EndsIn(l, "apital"); }, "L -E4:1"},
    {[](W f, W l) { return Is(f, "tank") && (E(l, 5, 11) || E(l, 5, 29)); }, "-E4:0"},
    {[](W f, W) { return Is(f, "n501y|d614g|p314l"); }, "+E5:28"},
    {[](W f, W l) {
       return E(f, 3, 9) && EndsIn(f, "eart") && (E(l, 5, 9) || E(l, 4, 26) || E(l, 3, 20) || E(l, 5, 30));
     },
     "-E3:9 tran=center"},
    {[](W f, W l) {
       return E(f, 5, 30) && EndsIn(f, "ettlement") && Is(Nx(f), "between") &&
              (E(l, 4, 26) || E(l, 2, 21) || E(l, 1, 10));
     },
     "-E5:30 +E2:26"},
    {[](W f, W l) { return Is(f, "term") && Is(Nx(f), "of") && (E(l, 4, 12) || E(l, 3, 30)); },
     "-E3:31 +E3:29"},
    {[](W f, W l) { return BeginsUpper(l) && Is(f, "book") && Is(Nx(f), "of") && Is(l, "job"); },
     "L -E4:30 -E2:22 +E4:11"},
};

}  // namespace

std::span<const Row> AdjectiveNounRows() { return kAdjectiveNounRows; }
std::span<const Row> VerbObjectRows() { return kVerbObjectRows; }
std::span<const Row> NounPhraseRows() { return kNounPhraseRows; }

void ApplyRows(std::span<const Row> rows, in_word* f, in_word* l) {
  for (const Row& row : rows) {
    if (row.holds(f, l)) sense::ApplyChange(row.change, f, sense::After(f), l);
  }
}

}  // namespace qx::rules::object_sense
