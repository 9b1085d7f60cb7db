// The phrasal-verb sense entries. Rows whose change reads the verb as a
// different action class (break, die, explode, refuse, ...) are the telling
// ones; the other rows give the verb the class of its phrasal reading in the
// same way (give up: refuse; hunt down: find; switch off: end), one or two
// bits each. Verb forms and particles stay as they were collected, slips
// included ("butted", "adjar", "lents", "spellt", "off" among the spirit
// forms, "strang"), since they only ever fail to match.
#include "rules/tables/phrasal_verb_data.h"

namespace qx::rules::phrasal {

namespace {

// Rows are plain aggregates of the Entry fields in declaration order: the lists bits, the
// '|'-separated verb forms tested against F, the particles or words tested against L (nullptr
// leaves L's text untested), the Cond, the change for both lists, and an optional list-B change.
// ApplyEntries walks the rows of one list in array order, so a row sees what earlier matching rows
// changed. For example, with "pulled down" the two leading pull rows share verb and particle and
// are told apart only by kNextBuilding or kNextClothes. If both conditions held, both changes
// would apply, building first. For turn, walk and whisk, the list-B rows test L by Cond alone,
// while their list-A twins test L's text directly.
constexpr Entry kEntries[] = {
    {kA, "pull|pulled|pulling|pulls", "down", Cond::kNextBuilding, "+E2:9 +E2:12", nullptr},  // 1
    {kA, "pull|pulled|pulling|pulls", "down", Cond::kNextClothes, "+E5:22 +E2:12", nullptr},  // 2
    {kAB, "back|backed|backing|backs", "down", Cond::kNone, "+E2:24", nullptr},               // 3
    {kB, "pen|penned|pens|pent|penning", "up", Cond::kNone, "-E3:31 +E2:6 +E2:29", nullptr},  // list B only
    {kA, "team|teamed|teaming|teams", "up", Cond::kNone, "-E4:13 +E2:8", nullptr},            // 4
    {kA, "pass|passed|passing|passes", "on", Cond::kNone, "+E2:16", nullptr},                 // 5
    {kA, "pass|passed|passing|passes", "away", Cond::kNone, "-E5:7 +E3:13 +E2:12", nullptr},  // 6
    {kAB, "back|backed|backing|backs", "up", Cond::kNone, "+E4:6", nullptr},                  // 7
    {kAB, "bail|bailed|bailing|bails", "out", Cond::kNone, "+E4:6", nullptr},                 // 8
    {kAB, "band|banded|bound|banding|bounds", "together", Cond::kNone, "+E2:8", nullptr},     // 9
    {kAB, "bend|bends|bending|bent", "apart", Cond::kNone, "+E2:14", nullptr},                // 10
    {kAB, "billet|billeted|billeting|billets", "out", Cond::kNone, "+E4:12", nullptr},        // 11
    {kAB, "blow|blew|blowing|blows|blown", "apart|up", Cond::kNone, "+E6:11 -E2:22 -E1:31", nullptr},  // 12
    {kAB, "bow|bowed|bowing|bows", "down", Cond::kNone, "+E5:22", nullptr},                            // 13
    {kAB, "bowl|bowled|bowling|bowls", "over", Cond::kNone, "+E2:22", nullptr},                        // 14
    {kAB, "branch|branched|branching|branches|break|broke|broken|breaking|breaks", "out|away|off",
     Cond::kNone, "+E2:14 +E2:12 -E2:9", nullptr},                                                     // 15
    {kAB, "break|broke|broken|breaking|breaks", "open", Cond::kNone, "+E3:19", nullptr},               // 16
    {kAB, "break|broke|broken|breaking|breaks", "out", Cond::kNone, "+E3:12", nullptr},                // 17
    {kAB, "brush|brushed|brushing|brushes", "aside|away|off", Cond::kNone, "+E1:11 +E2:28", nullptr},  // 18
    {kAB, "buck|bucked|bucking|bucks", "off", Cond::kNone, "+E1:22", nullptr},                         // 19
    {kAB, "buck|bucked|bucking|bucks", "up", Cond::kNone, "+E4:24", nullptr},                          // 20
    {kAB, "buckle|buckled|buckling|buckles", "down", Cond::kNone, "+E4:30", nullptr},                  // 21
    {kAB, "bump|bumped|bumping|bumps", "off", Cond::kNone, "+E3:13", nullptr},                         // 22
    {kAB, "burst|bursting|bursts", "open", Cond::kNone, "+E3:19", nullptr},                            // 23
    {kAB, "but|butted|butting|buts", "in", Cond::kNone, "+E1:11", nullptr},                            // 24
    {kAB, "butter|buttered|buttering|butters", "up", Cond::kNone, "+E2:10", nullptr},                  // 25
    {kAB, "call|called|calling|calls", "off", Cond::kNone, "+E2:6", nullptr},                          // 26
    {kAB, "carry|carried|carrying|carries", "out|off|through", Cond::kNone, "+E2:31", nullptr},        // 27
    {kAB, "carry|carried|carrying|carries", "on", Cond::kNone, "+E2:4", nullptr},                      // 28
    {kAB, "check|checked|checking|checks", "in", Cond::kNone, "+E5:7", nullptr},                       // 29
    {kAB, "check|checked|checking|checks", "out", Cond::kNone, "+E2:24", nullptr},                     // 30
    {kAB, "climb|climbed|climbing|climbs", "down", Cond::kNone, "+E5:22 -E3:1", nullptr},              // 31
    {kAB, "club|clubbed|clubbing|clubs", "together", Cond::kNone, "+E2:8", nullptr},                   // 32
    {kAB, "bring|brings|bringing|brought", "up", Cond::kNone, "+E3:1 -E5:21", nullptr},                // 33
    {kAB, "conjure|conjured|conjuring|conjures", "up", Cond::kNone, "+E2:31", nullptr},                // 34
    {kAB, "cordon|cordoned|cordoning|cordons", "off", Cond::kNone, "+E2:3", nullptr},                  // 35
    {kAB, "cough|coughed|coughing|coughs", "up", Cond::kNone, "+E3:0", nullptr},                       // 36
    {kAB, "court|courted|courting|courts", "favour|favor", Cond::kNone, "+E2:10", nullptr},            // 37
    {kAB, "crock|crocked|crocking|crocks", "up", Cond::kNone, "+E2:9", nullptr},                       // 38
    {kAB, "cross|crossed|crossing|crosses", "out|off", Cond::kNone, "+E2:6", nullptr},                 // 39
    {kAB, "curtain|curtained|curtaining|curtains", "off", Cond::kNone, "+E2:5", nullptr},              // 40
    {kAB, "dole|doled|doling|doles", "out", Cond::kNone, "+E2:16", nullptr},                           // 41
    {kAB, "drop|dropped|dropping|drops", "line", Cond::kNone, "+E3:31", nullptr},                      // 42
    {kAB, "drop|dropped|dropping|drops", "hint", Cond::kNone, "+E1:11", nullptr},                      // 43
    {kAB, "drive|drove|driven|driving|drives", "crazy|insane", Cond::kNone, "+E2:11 +E3:5", nullptr},  // 44
    {kAB, "drive|drove|driven|driving|drives", "off|out", Cond::kNone, "+E1:22", nullptr},             // 45
    {kAB, "egg|egged|egging|eggs", "on", Cond::kNone, "+E2:31", nullptr},                              // 46
    {kAB, "elbow|elbowed|elbowing|elbows", "aside", Cond::kNone, "+E2:22", nullptr},                   // 47
    {kAB, "fire|fired|firing|fires", "job|work", Cond::kNone, "-E4:29 +E5:21 +E2:12", nullptr},        // 48
    {kAB, "flake|flaked|flaking|flakes", "away|off", Cond::kNone, "+E5:22", nullptr},                  // 49
    {kAB, "fling|flinged|flinging|flings", "open", Cond::kNone, "+E3:19", nullptr},                    // 50
    {kAB, "flop|flopped|flopping|flops", "down", Cond::kNone, "+E5:22", nullptr},                      // 51
    {kAB, "fluff|fluffed|fluffing|fluffs", "lines", Cond::kNone, "+E2:9", nullptr},                    // 52
    {kAB, "fob|fobbed|fobbing|fobs", "off", Cond::kNone, "+E3:18", nullptr},                           // 53
    {kAB, "follow|followed|following|follows", "advice", Cond::kNone, "+E2:26", nullptr},              // 54
    {kAB, "fork|forked|forking|forks", "out", Cond::kNone, "+E3:0", nullptr},                          // 55
    {kAB, "fritter|frittered|frittering|fritters", "away", Cond::kNone, "+E3:0 +E3:5", nullptr},       // 56
    {kAB, "gloss|glossed|glossing|glosses", "over", Cond::kNone, "+E2:5", nullptr},                    // 57
    {kAB, "grease|greased|greasing|greases", "palm", Cond::kNone, "+E3:0 +E3:22", nullptr},            // 58
    {kAB, "hack|hacked|hacking|hacks", "pieces", Cond::kNone, "+E2:14", nullptr},                      // 59
    {kAB, "hack|hacked|hacking|hacks", "death", Cond::kNone, "+E3:13", nullptr},                       // 60
    {kAB, "had|has|have|having", "mind", Cond::kNone, "+E2:27", nullptr},                              // 61
    {kAB, "hang|hanged|hung|hanging|hangs", "out", Cond::kNone, "+E1:23", nullptr},                    // 62
    {kAB, "hang|hanged|hung|hanging|hangs", "up", Cond::kNone, "+E2:6", nullptr},                      // 63
    {kAB, "haul|hauled|hauling|hauls", "heels", Cond::kNone, "+E2:4", nullptr},                        // 64
    {kAB, "hunt|hunted|hunting|hunts", "down", Cond::kNone, "+E2:20", nullptr},                        // 65
    {kAB, "jog|jogged|jogging|hanging|jogs", "memory", Cond::kNone, "+E2:27", nullptr},                // 66
    {kAB, "keep|kept|keeping|keeps", "bay", Cond::kNone, "+E1:22", nullptr},                           // 67
    {kAB, "keep|kept|keeping|keeps", "mind", Cond::kNone, "+E2:27", nullptr},                          // 68
    {kAB, "keep|kept|keeping|keeps", "shut", Cond::kNone, "+E2:6", nullptr},                           // 69
    {kAB, "keep|kept|keeping|keeps", "eye", Cond::kNone, "+E2:20", nullptr},                           // 70
    {kAB, "kick|kicked|kicking|kicks", "out", Cond::kNone, "+E1:22", nullptr},                         // 71
    {kAB, "kick|kicked|kicking|kicks", "open", Cond::kNone, "+E3:19", nullptr},                        // 72
    {kAB, "kick|kicked|kicking|kicks", "off", Cond::kNone, "+E3:12", nullptr},                         // 73
    {kAB, "knock|knocked|knocking|knocks", "out", Cond::kNone, "+E2:22 +E2:12", nullptr},              // 74
    {kAB, "lay|laid|laying|lays", "open", Cond::kNone, "+E3:19", nullptr},                             // 75
    {kAB, "lay|laid|laying|lays", "eyes", Cond::kNone, "+E2:20", nullptr},                             // 76
    {kAB, "lay|laid|laying|lays", "barren|waste", Cond::kNone, "+E2:9 +E2:28", nullptr},               // 77
    {kAB, "lay|laid|laying|lays", "foundations", Cond::kNone, "+E3:12 +E2:31", nullptr},               // 78
    {kA, "change|changed|changes|changing", "hands", Cond::kNone, "+E2:16", nullptr},                  // 79
    {kAB, "lay|laid|laying|lays", "hands", Cond::kNone, "+E5:21", nullptr},                            // 80
    {kAB, "lay|laid|laying|lays", "off", Cond::kNone, "-E1:12 +E5:21 +E2:12", nullptr},                // 81
    {kAB, "lead|led|leading|leads", "off", Cond::kNone, "+E3:12", nullptr},                            // 82
    {kAB, "lead|leading|leads", "in|over|at|against", Cond::kNone, "+E3:11", nullptr},                 // 83
    {kAB, "ladle|ladled|ladles", "out", Cond::kNone, "+E5:21 +E2:12 L drop", "+E5:21 +E2:12"},         // 84
    {kAB, "leave|left|leaving|leaves", "adjar|open", Cond::kNone, "+E3:19", nullptr},                  // 85
    {kAB, "leave|left|leaving|leaves", "shut|closed", Cond::kNone, "+E2:6", nullptr},                  // 86
    {kAB, "lend|lent|lending|lents", "hand", Cond::kNone, "+E4:6", nullptr},                           // 87
    {kAB, "lock|locked|locking|locks", "out", Cond::kNone, "+E1:22", nullptr},                         // 88
    {kAB, "nip|nipped|nipping|nips", "bud", Cond::kNone, "+E2:6", nullptr},                            // 89
    {kAB, "pay|paid|paying|pays", "compliment|honour|honor", Cond::kNone, "+E2:10", nullptr},          // 90
    {kAB, "pay|paid|paying|pays", "visit|call", Cond::kNone, "+E2:20", nullptr},                       // 91
    {kAB, "phase|phased|phasing|phases", "out", Cond::kNone, "+E2:6", nullptr},                        // 92
    {kAB, "pick|picked|picking|picks", "out", Cond::kNone, "+E1:28", nullptr},                         // 93
    {kAB, "plug|plugged|plugging|plugs", "out", Cond::kNone, "+E2:6", nullptr},                        // 94
    {kAB, "plug|plugged|plugging|plugs", "in", Cond::kNone, "+E4:31", nullptr},                        // 95
    {kAB, "plug|plugged|plugging|plugs", "away", Cond::kNone, "+E4:30", nullptr},                      // 96
    {kAB, "pop|popped|popping|pops", "off", Cond::kNone, "+E3:13", nullptr},                           // 97
    {kAB, "pop|popped|popping|pops", "in", Cond::kNone, "+E2:20", nullptr},                            // 98
    {kAB, "pop|popped|popping|pops", "up", Cond::kNone, "+E1:19", nullptr},                            // 99
    {kA, "pull|pulled|pulling|pulls", "out", Cond::kNone, "+E2:24", nullptr},                          // 100
    {kAB, "pull|pulled|pulling|pulls", "apart", Cond::kNone, "+E2:14", nullptr},                       // 101
    {kAB, "pull|pulled|pulling|pulls", "shut", Cond::kNone, "+E2:6", nullptr},                         // 102
    {kAB, "pull|pulled|pulling|pulls", "up", Cond::kNone, "+E2:6", nullptr},                           // 103
    {kAB, "pump|pumped|pumping|pumps", "dry", Cond::kNone, "+E5:21", nullptr},                         // 104
    {kAB, "pump|pumped|pumping|pumps", "bullets", Cond::kNone, "+E4:29", nullptr},                     // 105
    {kAB, "push|pushed|pushing|pushes", "open", Cond::kNone, "+E3:19", nullptr},                       // 106
    {kAB, "push|pushed|pushing|pushes", "shut", Cond::kNone, "+E2:6", nullptr},                        // 107
    {kAB, "push|pushed|pushing|pushes", "death", Cond::kNone, "+E3:13", nullptr},                      // 108
    {kAB, "put|putting|puts", "effect", Cond::kNone, "+E3:12", nullptr},                               // 109
    {kAB, "put|putting|puts", "asunder", Cond::kNone, "+E2:14", nullptr},                              // 110
    {kAB, "put|putting|puts", "bars", Cond::kNone, "+E2:17", nullptr},                                 // 111
    {kAB, "put|putting|puts", "practice", Cond::kNone, "+E3:12", nullptr},                             // 112
    {kAB, "put|putting|puts", "paper", Cond::kNone, "+E3:31", nullptr},                                // 113
    {kAB, "put|putting|puts", "spot|death|gallows", Cond::kNone, "+E3:13", nullptr},                   // 114
    {kAB, "raffle|raffled|raffling|raffles", "off", Cond::kNone, "+E2:16", nullptr},                   // 115
    {kAB, "rake|raked|raking|rakes", "up", Cond::kNone, "+E2:27", nullptr},                            // 116
    {kAB, "ring|rang|ringing|rung|rings", "off", Cond::kNone, "+E2:6", nullptr},                       // 117
    {kAB, "round|rounded|rounding|rounds", "up", Cond::kNone, "+E2:8", nullptr},                       // 118
    {kAB, "rub|rubbed|rubbing|rubs", "off|out", Cond::kNone, "+E5:20", nullptr},                       // 119
    {kAB, "rub|rubbed|rubbing|rubs", "up", Cond::kNone, "+E5:20", nullptr},                            // 120
    {kAB, "run|ran|running|runs", "dry", Cond::kNone, "+E5:22", nullptr},                              // 121
    {kAB, "run|ran|running|runs", "high", Cond::kNone, "+E3:1", nullptr},                              // 122
    {kAB, "send|sent|sending|sends", "packing", Cond::kNone, "+E1:22", nullptr},                       // 123
    {kAB, "serve|served|serving|serves", "time", Cond::kNone, "+E2:17", nullptr},                      // 124
    {kAB, "set|setting|sets", "alight|flames", Cond::kNone, "+E2:9", nullptr},                         // 125
    {kAB, "set|setting|sets", "free|large|loose", Cond::kNone, "+E5:19", nullptr},                     // 126
    {kAB, "set|setting|sets", "off|sail", Cond::kNone, "+E2:24", nullptr},                             // 127
    {kAB, "set|setting|sets", "out|forth", Cond::kNone, "+E2:24", nullptr},                            // 128
    {kAB, "set|setting|sets", "up", Cond::kNone, "+E3:12 +E2:31", nullptr},                            // 129
    {kAB, "set|setting|sets", "apart", Cond::kNone, "+E2:14", nullptr},                                // 130
    {kAB, "settle|settled|settling|settles", "hash", Cond::kNone, "+E2:6", nullptr},                   // 131
    {kAB, "shoot|shot|shooting|shoots", "spot|dead", Cond::kNone, "+E3:13", nullptr},                  // 132
    {kAB, "shoot|shot|shooting|shoots", "up|upwards", Cond::kNone, "+E3:1", nullptr},                  // 133
    {kAB, "show|shown|showed|showing|shows", "door", Cond::kNone, "+E1:22", nullptr},                  // 134
    {kAB, "show|shown|showed|showing|shows", "up", Cond::kNone, "+E5:7", nullptr},                     // 135
    {kAB, "sign|signed|signing|signs", "off", Cond::kNone, "+E2:24", "+E2:24 L drop"},                 // 136
    {kAB, "single|singled|singling|singles", "out", Cond::kNone, "+E1:28", nullptr},                   // 137
    {kAB, "size|sized|sizing|sizes", "up", Cond::kNone, "+E3:30", nullptr},                            // 138
    {kAB, "snap|snapped|snapping|snaps", "shut", Cond::kNone, "+E2:6", nullptr},                       // 139
    {kAB, "sound|sounded|sounding|sounds", "out", Cond::kNone, "+E1:11 +E2:12", nullptr},              // 140
    {kAB, "spare|spares|sparing|spared", "time|life", Cond::kNone, "+E2:26 +E2:12 -E1:12",
     "+E5:19 -E1:12"},                                                                            // 141
    {kAB, "spell|spelled|spellt|spelling|spells", "out", Cond::kNone, "+E1:11", nullptr},         // 142
    {kAB, "off|spirits|spiriting|spirited|spirit", "away", Cond::kNone, "+E5:21", nullptr},       // 143
    {kAB, "spit|spat|spitting|spits", "out", Cond::kNone, "+E1:22", nullptr},                     // 144
    {kAB, "splash|splashed|splashing|splashes", "down", Cond::kNone, "+E5:22", nullptr},          // 145
    {kAB, "spoon|spooned|spooning|spoons", "up", Cond::kNone, "+E5:18", nullptr},                 // 146
    {kAB, "stab|stabbed|stabbing|stabs", "death", Cond::kNone, "+E3:13", nullptr},                // 147
    {kAB, "stack|stacked|stacking|stacks", "up", Cond::kNone, "+E2:8", nullptr},                  // 148
    {kAB, "stamp|stamped|stamping|stamps", "out", Cond::kNone, "+E2:6", nullptr},                 // 149
    {kAB, "string|strang|strung|stringing|strings", "along", Cond::kNone, "+E3:18", nullptr},     // 150
    {kAB, "string|strang|strung|stringing|strings", "up", Cond::kNone, "+E3:13", nullptr},        // 151
    {kAB, "strip|stripped|stripping|strips", "off", Cond::kNone, "+E5:21", nullptr},              // 152
    {kAB, "suck|sucked|sucking|sucks", "dry", Cond::kNone, "+E5:21", nullptr},                    // 153
    {kAB, "suss|sussed|sussing|susses", "out", Cond::kNone, "+E1:24", nullptr},                   // 154
    {kAB, "sweep|swept|sweeping|sweeps", "past|along", Cond::kNone, "+E5:7", nullptr},            // 155
    {kAB, "switch|switched|switching|switches", "on", Cond::kNone, "+E3:12", nullptr},            // 156
    {kAB, "switch|switched|switching|switches", "off", Cond::kNone, "+E2:6", nullptr},            // 157
    {kAB, "tag|tagged|tagging|tags", "on", Cond::kNone, "+E1:12", nullptr},                       // 158
    {kAB, "take|taken|took|taking|takes", "storm", Cond::kNone, "+E5:21 +E3:14", nullptr},        // 159
    {kAB, "take|taken|took|taking|takes", "ride", Cond::kNone, "+E3:18", nullptr},                // 160
    {kAB, "tart|tarted|tarting|taking|tarts", "up", Cond::kNone, "+E1:13", nullptr},              // 161
    {kAB, "tear|tore|torn|tearing|taking|tears", "open", Cond::kNone, "+E3:19", nullptr},         // 162
    {kAB, "tell|told|telling|tells", "apart", Cond::kNone, "+E2:14", nullptr},                    // 163
    {kAB, "tell|told|telling|tells", "off", Cond::kNone, "+E1:11 +E3:5", nullptr},                // 164
    {kAB, "thrash|thrashed|thrashing|thrashes", "out", Cond::kNone, "+E2:26", nullptr},           // 165
    {kAB, "thrust|thrusted|thrusting|thrusts", "aside|forward", Cond::kNone, "+E2:22", nullptr},  // 166
    {kAB, "tip|tipped|tipping|tips", "off", Cond::kNone, "+E1:11", nullptr},                      // 167
    {kAB, "top|topped|topping|tops", "off", Cond::kNone, "+E1:12", nullptr},                      // 168
    {kAB, "trace|traced|tracing|traces", "back", Cond::kNone, "+E2:20", nullptr},                 // 169
    {kAB, "track|tracked|tracking|tracks", "down", Cond::kNone, "+E2:20", nullptr},               // 170
    {kAB, "trip|tripped|tripping|trips", "up", Cond::kNone, "+E5:22 +E2:28", nullptr},            // 171
    {kAB, "truss|trussed|trussing|trusses", "up", Cond::kNone, "+E4:31", nullptr},                // 172
    {kAB, "turf|turfed|turfing|turfs", "out", Cond::kNone, "+E1:22", nullptr},                    // 173
    {kAB, "turn|turned|turning|turns", "out", Cond::kNone, "+E1:19", nullptr},                    // 174
    {kB, "turn|turned|turning|turns", nullptr, Cond::kLastAwayOrNextDown, "+E1:11 +E2:28",
     nullptr},                                                                              // list B only
    {kA, "turn|turned|turning|turns", "away|down", Cond::kNone, "+E1:11 +E2:28", nullptr},  // 175
    {kA, "team|teamed|teaming|teams", "up", Cond::kNone, "-E4:13 +E2:8", nullptr},          // 176
    {kAB, "turn|turned|turning|turns", "off", Cond::kNone, "+E2:6", nullptr},               // 177
    {kAB, "turn|turned|turning|turns", "on", Cond::kNone, "+E3:12", nullptr},               // 178
    {kAB, "type|typed|typing|types", "in", Cond::kNone, "+E3:31", nullptr},                 // 179
    {kAB, "use|used|using|uses", "up", Cond::kNone, "+E3:0", nullptr},                      // 180
    {kAB, "usher|ushered|ushering|ushers", "out", Cond::kNone, "+E1:22", nullptr},          // 181
    {kAB, "vote|voted|voting|votes", "down", Cond::kNone, "+E1:11 +E2:28", nullptr},        // 182
    {kB, "walk|walked|walking|walks", nullptr, Cond::kLastAwayOrNextOffOut, "+E2:24",
     nullptr},                                                                          // list B only
    {kA, "walk|walked|walking|walks", "away|off|out", Cond::kNone, "+E2:24", nullptr},  // 183
    {kAB, "wall|walled|walling|walls", "in|up", Cond::kNone, "+E2:5", nullptr},         // 184
    {kAB, "ward|warded|warding|wards", "off", Cond::kNone, "+E1:22", nullptr},          // 185
    {kAB, "wear|wore|worn|wearing|wears", "thin", Cond::kNone, "+E5:22", nullptr},      // 186
    {kAB, "weed|weeded|weeding|weeds", "out", Cond::kNone, "+E5:21", nullptr},          // 187
    {kAB, "weigh|weighed|weighing|weighs", "down", Cond::kNone, "+E5:22", nullptr},     // 188
    {kAB, "whip|whipped|whipping|whips", "up", Cond::kNone, "+E2:31", nullptr},         // 189
    {kB, "whisk|whisked|whisking|whisks", nullptr, Cond::kLastAwayOrNextOffOut, "+E5:21",
     nullptr},                                                                              // list B only
    {kA, "whisk|whisked|whisking|whisks", "away|off|out", Cond::kNone, "+E5:21", nullptr},  // 190
    {kAB, "wipe|wiped|wiping|wipes", "out", Cond::kNone, "+E2:9 +E2:28", nullptr},          // 191
    {kAB, "wrench|wrenched|wrenching|wrenches", "open", Cond::kNone, "+E3:19", nullptr},    // 192
    {kAB, "write|written|wrote|writing|writes", "off", Cond::kNone, "+E2:6", nullptr},      // 193
    {kAB, "zip|zipped|zipping|zips", "up", Cond::kNone, "+E2:6", nullptr},                  // 194
    {kAB, "figure|figured|figuring|figures", "out", Cond::kNone, "+E1:24", nullptr},        // 195
    {kB, "give|gives|giving|gave|given", "up", Cond::kNextNotM, "+E1:11 +E2:28 -E2:16",
     nullptr},  // list B only
    {kA, "raise|rear|parent|raises|rears|raising|rearing|parenting|parents|raised|reared|parented", nullptr,
     Cond::kLastRaised, "-E3:1 -E2:31 +E2:8", nullptr},                                 // 196
    {kA, "have|has|had", "nerve", Cond::kNextIsThe, "L flag20 -E3:9", nullptr},         // 197
    {kA, "take|takes|took|taken|taking", "off", Cond::kNextTime, "F+ +E4:5", nullptr},  // 198
    {kA, "disposed", "to|towards", Cond::kNone, "-E5:21 +E2:10 flag20", nullptr},       // 199
    {kA, "evacuate|evacuated|evacuating|evacuates", nullptr, Cond::kLastOrgan, "-E2:12 +E3:5",
     nullptr},  // 200
    {kA, "cut|cuts|cutting", "budget|wage|wages|benefits|price|prices", Cond::kNone, "-E2:14 +E5:22",
     nullptr},                                                                         // 201
    {kA, "fell", nullptr, Cond::kLastTree, "-E5:22 +E2:14", nullptr},                  // 202
    {kA, "rein|reined|reining|reins", "in", Cond::kNone, "+E3:11", nullptr},           // 203
    {kA, "lag|lagged|lags|pent|lagging", "behind", Cond::kNone, "-E5:3", nullptr},     // 204
    {kA, "piece|pieced|piecing|pieces", "together", Cond::kNone, "+E2:31", nullptr},   // 205
    {kAB, "step|stepped|stepping|steps", "up", Cond::kNone, "+E3:1", nullptr},         // 206
    {kAB, "step|stepped|stepping|steps", "down", Cond::kNone, "+E2:24", nullptr},      // 207
    {kAB, "wear|wears|wearing|wore|worn", "down|out", Cond::kNone, "+E2:9", nullptr},  // 208
    {kA, "rule|ruled|ruling|rules", "out", Cond::kNone, "+E2:6", nullptr},             // 209
    {kA, "rule|ruled|ruling|rules", "against", Cond::kNone, "+E2:17", nullptr},        // 210
};

}  // namespace

// The span takes its length from the array, so adding or removing a row needs no count kept
// elsewhere. Callers pass this whole span to ApplyEntries with kA or kB, and ApplyEntries picks
// out the rows whose lists bits include that list. A kAB row (value 3) therefore serves both
// lists.
std::span<const Entry> Entries() { return kEntries; }

}  // namespace qx::rules::phrasal
