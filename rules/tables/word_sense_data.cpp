// The word-sense lexicon's data. The plain rows give each change with the
// texts it applies to, grouped by the tag the word must carry; no word is
// touched by two plain rows in contradicting ways, so their order does not
// matter. The context rows that follow run in order: a later row sees the
// tag and bits that an earlier one left. Texts keep their collected
// spelling, slips included ("levys", "tripple", "shyed", "stomaches",
// "brayes", "solty").
#include "rules/tables/word_sense_data.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "rules/driver/class_bits.h"
#include "rules/driver/word_text.h"
#include "rules/tag_sense/sense_effects.h"

namespace qx::rules::word_sense {

namespace {

using namespace sense;  // the word tests the rows are written in

// Each row gives a change string followed by four text columns of '|'-separated forms. The columns
// are the groups for the tag the word must carry; a nullptr column holds no texts. The same form
// may sit in several rows ("lay" has +E1:12 in one column and +E3:26 in another), so each change
// is tied to the column it is listed under. Changes may carry field tokens such as plant=0 or
// food=0 next to the class-bit tokens.
constexpr PlainRow kPlainRows[] = {
    {"+E1:11", nullptr, "lobby|lobbies|philander|philanders|yarn|yarns", nullptr, nullptr},  // speech
    {"+E1:11 +E2:29", nullptr, nullptr, nullptr,
     "riposte|riposted|ripostes|riposting"},  // speech, variant mark C
    {"-E1:11",
     "accent|accented|accenting|accents|mouth|mouths|state|states|address|addressed|addressing|addresses|"
     "advice|adviced|advicing|advices|advise|advised|advising|advises|balk|balks|jaw|jaws|brief|briefs|peach|"
     "peaches|commune|communes|descant|descants|ejaculate|ejaculates",
     "patter|patters|proctor|proctors|row|rows", nullptr,
     "affiance|affianced|affiancing|affiances"},                         // speech
    {"-E1:11 +E1:14", "converse|converses", nullptr, nullptr, nullptr},  // speech, change
    {"-E1:11 -E2:26 +E5:0", "consort|consorts", nullptr, nullptr,
     nullptr},  // speech, agreement, musical instrument
    {"+E1:12", nullptr, "lay|lays|lodge|lodges|lodged|rack|racks|wedge|wedges", nullptr, nullptr},  // put
    {"-E1:12",
     "brim|brims|fuel|fuels|sandwich|sandwiches|space|spaces|stick|sticks|tuck|tucks|couch|couches|pin|pins|"
     "place|places|station|stations|top|tops",
     "spare|spares", nullptr, nullptr},                            // put
    {"-E1:12 +E1:19", "pose|poses", nullptr, nullptr, nullptr},    // put, show
    {"-E1:12 +E3:27", "farce|farces", nullptr, nullptr, nullptr},  // put, game
    {"-E1:12 -E2:8", "clap", nullptr, nullptr, nullptr},           // put, gathering
    {"+E1:13", "japan|japans|palm|ruffle|pin|pins",
     "flight|flighted|flighting|flights|flounce|flounced|flouncing|flounces|flour|floured|flouring|flours|"
     "rubric",
     nullptr, nullptr},                                                           // decoration
    {"+E1:13 +E5:22", nullptr, "flag|flagged|flagging|flags", nullptr, nullptr},  // decoration, decrease
    {"-E1:13", "egg|eggs|panel|panels|stucco|stuccos|face|faces|gild|gilds|grace|graces",
     "pommel|pommels|cordon|cordons", nullptr, nullptr},                                 // decoration
    {"-E1:13 +E3:12", nullptr, "broach|broached|broaching|broaches", nullptr, nullptr},  // decoration, start
    {"-E1:16", "guy|guys|hale", "might", nullptr, nullptr},                              // power
    {"+E1:19", nullptr, "instance|instances|point|points", nullptr, nullptr},            // show
    {"+E1:19 -E4:10", "flourish", nullptr, nullptr, nullptr},                            // show, wealth
    {"-E1:19", "gesture|gestures|highlight|highlights|present|presents|stage|stages",
     "mimic|mimics|mime|mimes", nullptr, nullptr},                                                // show
    {"+E1:20", nullptr, "bug|bugged|bugging|bugs", nullptr, nullptr},                             // hearing
    {"+E1:22", nullptr, "oust|ousted|ousting|ousts|precipitate|precipitates", nullptr, nullptr},  // throw
    {"-E1:22", "chuck|chucks|jilt|jilts|junk|junks|ditch|ditches|shed|sheds|trash|trashes", nullptr, nullptr,
     nullptr},                                                             // throw
    {"-E1:22 +E2:5", "slough|sloughs", nullptr, nullptr, nullptr},         // throw, cover
    {"-E1:22 +E4:29", "sling|slings", nullptr, nullptr, nullptr},          // throw, weapon
    {"+E1:23 -E4:30", nullptr, "stint|stints", nullptr, nullptr},          // live, work
    {"-E1:23", nullptr, "mate|mates|partner|partners", nullptr, nullptr},  // live
    {"+E1:28", nullptr, "source|sources", nullptr, nullptr},               // choice
    {"+E1:30", nullptr, "channel|channelled|channelling|channels|shunt|shunts", nullptr,
     nullptr},                                                                                    // transfer
    {"-E1:30", "delegate|delegates|fax|faxes|post|posts|ship|ships", nullptr, nullptr, nullptr},  // transfer
    {"+E1:31", nullptr, "huff|huffs", nullptr, nullptr},                                          // blow
    {"+E2:1 +E2:22", nullptr, "whiff|whiffs", nullptr, nullptr},                          // smell, hit
    {"-E2:1", "nose|noses", nullptr, nullptr, nullptr},                                   // smell
    {"+E2:3", "coax|coaxes", nullptr, nullptr, "contour|contoured|contouring|contours"},  // border
    {"+E2:5", nullptr,
     "asphalt|asphalted|asphalting|asphalts|line|lines|lining|lined|slime|tar|tars|turf|turfs|candy", nullptr,
     nullptr},  // cover
    {"-E2:5", "mist|paper|papers|plank|planks|prime|primes|tile|tiles",
     "concrete|concretes|muff|muffs|peel|peels|shuck|shucks", nullptr, nullptr},  // cover
    {"-E2:5 -E1:12", "paste|pastes", nullptr, nullptr, nullptr},                  // cover, put
    {"-E2:5 -E3:1", "wax|waxes", nullptr, nullptr, nullptr},                      // cover, increase
    {"plant=0 +E2:5", nullptr, "grass|grassed|grassing|grasses", nullptr,
     nullptr},                                                        // vegetation field 0, cover
    {"+E2:6", "last|lasts", "graduate|graduates", nullptr, nullptr},  // end
    {"-E2:6", "bottle|bottles|hamper|hampers|stifle|stifles|stub|stubs|stunt|stunts|coop|coops", nullptr,
     nullptr, nullptr},                                                              // end
    {"+E2:8", nullptr, "pearl|pearls|pool|pools|sinter|sinters", nullptr, nullptr},  // gathering
    {"-E2:8", "cog|cogs|harvest|harvests", nullptr, nullptr, nullptr},               // gathering
    {"plant=0 +E2:8", nullptr, "hay|hays", nullptr, nullptr},  // vegetation field 0, gathering
    {"-E2:9", "conk|conks|mangle|mangles|renegade|renegades|gut|guts|hamstring", nullptr, nullptr,
     nullptr},                                                                          // damage
    {"-E2:10", "court|courts|fable|fables|fawn|fawns", nullptr, nullptr, nullptr},      // good (modifier)
    {"-E2:11", "badger|badgers|nerve|nerves|rag|rags", nullptr, nullptr, nullptr},      // feeling
    {"-E2:11 -E2:27", nullptr, "fidget|fidgeted|fidgeting|fidgets", nullptr, nullptr},  // feeling, thought
    {"+E2:14", nullptr, "gammon|gammons|rebate|rebates", nullptr, "curb|curbed|curbing|curbs"},  // cut
    {"+E2:14 +E2:25", nullptr, "grave|graved|graving|graves", nullptr, nullptr},                 // cut, shape
    {"+E2:14 +E5:7", nullptr, "plane|planes", nullptr, nullptr},  // cut, movement
    {"-E2:14",
     "chamfer|chamfers|hash|hashes|shred|shreds|neuter|pinion|pinions|weed|weeds|core|cores|part|parts|pip|"
     "pips|filet|filets|fork|forks|gin|gins|parcel|parcels|spud|spuds|zone|zones",
     nullptr, nullptr, nullptr},                                 // cut
    {"-E2:14 +E4:12", "mow|mows", nullptr, nullptr, nullptr},    // cut, building
    {"-E2:14 -E2:22", "maul|mauls", nullptr, nullptr, nullptr},  // cut, hit
    {"-E2:14 -E3:2", "pink|pinks", nullptr, nullptr, nullptr},   // cut, sound
    {"-E2:14 -E5:7", "bob|bobs", nullptr, nullptr, nullptr},     // cut, movement
    {"+E2:16", nullptr, "kit|kits|portion|portions|relay|relayed|relaying|relays", nullptr,
     nullptr},                                                                                     // delivery
    {"-E2:16", "earmark|earmarks|hand|hands|huckster|market|markets", nullptr, nullptr, nullptr},  // delivery
    {"+E2:17", nullptr, "doom|doomed|dooming|dooms", nullptr, nullptr},                            // law
    {"-E2:17", nullptr, "bar|bars|charter|charters|counsel|counsels|court|courts|decree|decrees", nullptr,
     nullptr},                                                                                // law
    {"-E2:17 +E3:31", nullptr, "bill|billed|billing|bills", nullptr, nullptr},                // law, writing
    {"-E2:17 +E5:21", nullptr, "bench|benched|benching|benches", nullptr, nullptr},           // law, taking
    {"-E2:17 -E1:11", nullptr, "advocate|advocated|advocating|advocates", nullptr, nullptr},  // law, speech
    {"+E2:18", "spit|spits", "zest|zests", nullptr, nullptr},                                 // cooking
    {"-E2:18", "lard|lards|sauce|sauces|saute|sautes|steam|steams|stew|stews", "brew|brews", nullptr,
     nullptr},                                                                   // cooking
    {"-E2:18 -E3:14", "nuke|nukes", nullptr, nullptr, nullptr},                  // cooking, attack
    {"+E2:20", nullptr, "glower|glowered|glowering|glowers", nullptr, nullptr},  // seeing
    {"-E2:20",
     "comb|combs|grub|grubs|peer|peers|pore|pores|prospect|prospects|pries|pry|eye|eyes|ferret|ferrets|"
     "finger|fingers|gloat|gloats|spot|spots|stag|stags",
     nullptr, "spotted", nullptr},                               // seeing
    {"-E2:20 -E3:31", "page|pages", nullptr, nullptr, nullptr},  // seeing, writing
    {"-E2:21", "ally|allies|fuse|fuses",
     "block|blocked|blocking|blocks|flock|flocked|flocking|flocks|trust|trusts|concern|concerns", nullptr,
     nullptr},  // union
    {"+E2:22", "counter|counters|serve|serves|gouge|gouges",
     "butt|butts|conk|conked|conking|conks|swig|swigged|swigging|swigs", nullptr, nullptr},  // hit
    {"-E2:22",
     "baste|bastes|shoulder|shoulders|slug|slugs|baton|batons|beak|bludgeon|bludgeons|paw|paws|buff|buffs|"
     "buffet|buffets|elbow|elbows|fist|fists|sock|socks",
     "blow|blowed|blowing|blows|fray|frays", nullptr, nullptr},              // hit
    {"-E2:23", "bump|bumps", nullptr, nullptr, nullptr},                     // dance
    {"+E2:24", nullptr, "strand|strands", nullptr, nullptr},                 // departure
    {"-E2:24", "defect|defects|desert|deserts", nullptr, nullptr, nullptr},  // departure
    {"+E2:26 +E2:12", nullptr, "second|seconds", nullptr, nullptr},          // agreement, variant mark A
    {"-E2:26", "jibe|jibes", nullptr, nullptr, nullptr},                     // agreement
    {"-E2:27", "brood|broods", nullptr, nullptr, nullptr},                   // thought
    {"+E2:28 +E2:20", nullptr, "scout|scouts", nullptr, nullptr},            // variant mark B, seeing
    {"-E2:30", "train|trains", nullptr, nullptr, nullptr},                   // education
    {"+E2:31", nullptr,
     "fare|fared|faring|fares|father|fathered|fathering|fathers|rail|rails|sole|speck|specks|stove|stoves|"
     "stage|stages",
     nullptr, nullptr},                                                // making
    {"+E2:31 +E2:12", nullptr, "hale|haled|hales", nullptr, nullptr},  // making, variant mark A
    {"-E2:31", "adze|adzed|adzing|adzes|institute|institutes|mint|mints|wage|wages|coin|coins", nullptr,
     nullptr, nullptr},                                                            // making
    {"-E2:31 -E2:22", "hammer|hammering|hammers", nullptr, nullptr, nullptr},      // making, hit
    {"-E2:31 -E3:11", "conduct|conducts", nullptr, nullptr, nullptr},              // making, management
    {"+E3:0", nullptr, "bung|bunged|bunging|bungs", nullptr, nullptr},             // payment
    {"+E3:0 +E5:7", nullptr, "foot|footed|footing|foots", nullptr, nullptr},       // payment, movement
    {"+E3:0 -E5:21", "bribe|bribes", nullptr, nullptr, nullptr},                   // payment, taking
    {"-E3:0", nullptr, "grant|grants|levy|levys|price|prices", nullptr, nullptr},  // payment
    {"+E3:1 -E5:26", nullptr,
     "sky-rocket|sky-rocketed|sky-rockets|sky-rocketing|skyrocket|skyrocketed|skyrockets|skyrocketing",
     nullptr, nullptr},  // increase, vehicle
    {"-E3:1",
     "bulb|bulbs|jack|jacks|lift|lifts|mushroom|mushrooms|rocket|rockets|trice|heft|hefts|peak|peaks|"
     "pinnacle|pinnacles|shin|shins",
     nullptr, nullptr, nullptr},                                      // increase
    {"-E3:1 +E3:30", "tripple|tripples", nullptr, nullptr, nullptr},  // increase, measure
    {"+E3:2", nullptr, "quack|quacks", nullptr, nullptr},             // sound
    {"-E3:2", "knoll|knolls|grouch|mews|grouches|grouse|grouses|low|snarl|snarls|yawl|yawls",
     "grate|grates|splatter|splatters", nullptr, nullptr},                                    // sound
    {"-E3:3", "entrance|entrances|lasso|lassos|sire|sires", "wage|wages", nullptr, nullptr},  // getting
    {"+E3:7", "launch|launches", nullptr, nullptr, nullptr},                                  // ship
    {"+E3:11", nullptr, "chance|chances|chanced|chancing|corner|corners|lead|leads", nullptr,
     nullptr},  // management
    {"-E3:11", "guide|guides|harness|harnesses|moderate", "boss|bosses|troll|dwarf|dwarfs", nullptr,
     nullptr},                                                                      // management
    {"-E3:11 +E2:20", nullptr, "divine|divines", nullptr, nullptr},                 // management, seeing
    {"-E3:11 -E5:11", nullptr, "board|boarded|boarding|boards", nullptr, nullptr},  // management, group
    {"+E3:12", nullptr, "occasion|occasions|shy|shyed|shys|spud|spudded|spuds", nullptr, nullptr},  // start
    {"-E3:12", nullptr, "tee|tees", nullptr, nullptr},                                              // start
    {"-E3:12 -E2:14", "precipitate|precipitates", nullptr, nullptr, nullptr},  // start, cut
    {"-E3:12 -E2:6", "stem|stems", nullptr, nullptr, nullptr},                 // start, end
    {"-E3:12 -E3:1", "loom|looms", nullptr, nullptr, nullptr},                 // start, increase
    {"+E3:13", nullptr, "girdle|girdled|girdling|girdles|throttle|throttled", nullptr, nullptr},  // killing
    {"-E3:13", "croak|croaks", nullptr, nullptr, nullptr},                                        // killing
    {"+E3:14", "fit|fits", nullptr, nullptr, nullptr},                                            // attack
    {"-E3:14", "gas|gases|mortar|mortars", nullptr, nullptr, nullptr},                            // attack
    {"+E3:18", "hustle|hustles", "chisel|chiselled|chiselling|chisels", nullptr, nullptr},        // lie
    {"-E3:18", "duff|duffs|gull|gulls|rook|rooks", nullptr, nullptr, nullptr},                    // lie
    {"-E3:18 +E1:13", "fob|fobs", nullptr, nullptr, nullptr},  // lie, decoration
    {"-E3:18 +E4:0", "cod|cods", nullptr, nullptr, nullptr},   // lie, container
    {"+E3:19", "puncture|punctures|shunt|shunts", "draft|drafted|drafting|drafts", nullptr,
     nullptr},  // entrance
    {"-E3:19", "yaw|yaws",
     "exit|exits|mouth|mouths|pore|pores|sluice|sluices|spout|spouts|tailgate|tailgates", nullptr,
     nullptr},                                                                   // entrance
    {"+E3:21", nullptr, "exact|exacted|exacting|exacts", nullptr, nullptr},      // desire
    {"+E3:22", "caper|capers", nullptr, nullptr, nullptr},                       // crime
    {"+E3:22 +E5:7", nullptr, "forge|forged|forging|forges", nullptr, nullptr},  // crime, movement
    {"-E3:22", nullptr, "gaol|gaols|jail|jails", nullptr, nullptr},              // crime
    {"-E3:22 +E2:8", nullptr, "gang|gangs", nullptr, nullptr},                   // crime, gathering
    {"-E3:22 +E5:15", "bootleg|bootlegs", nullptr, nullptr, nullptr},            // crime, drink
    {"-E3:22 -E5:21", "mug|mugs", nullptr, nullptr, nullptr},                    // crime, taking
    {"+E3:25", "clinker|clinkers|cobble|cobbles", nullptr, nullptr, nullptr},    // stone
    {"+E3:26", "lay|lays", nullptr, nullptr, nullptr},                           // music
    {"-E3:26", "belt|belts", nullptr, nullptr, nullptr},                         // music
    {"+E3:27", "contract|contracts",
     "clown|clowns|ruff|ruffs|flirt|flirted|flirting|flirts|frisk|frisked|frisking|frisks|game|games|posture|"
     "postures",
     nullptr, nullptr},                                                // game
    {"-E3:27", "bowl|bowls", nullptr, nullptr, nullptr},               // game
    {"-E3:27 plant=0", nullptr, "squash|squashes", nullptr, nullptr},  // vegetation field 0, game
    {"+E3:28", "exhaust|exhausts", nullptr, nullptr, nullptr},         // gas
    {"-E3:29", nullptr, "age|aged|aging|ages", nullptr, nullptr},      // time (hour
    {"+E3:30", "mesh|pole", nullptr, nullptr, nullptr},                // measure
    {"+E3:30 -E5:18", "peck|pecks", nullptr, nullptr, nullptr},        // measure, eating
    {"-E3:30", "gauge|gauges", nullptr, nullptr, nullptr},             // measure
    {"-E3:30 -E3:31", nullptr, "article|articled|articling|articles", nullptr, nullptr},  // measure, writing
    {"+E3:31", "resume", "billet|billeted|billeting|billets|spell", nullptr, nullptr},    // writing
    {"+E3:31 +E5:10", "log|logs", nullptr, nullptr, nullptr},                             // writing, gauge
    {"-E3:31", "chalk|chalks|pencil|pencils",
     "certificate|certificates|paper|papers|permit|permits|warrant|warrants", nullptr, nullptr},  // writing
    {"-E3:31 -E1:30", "mail|mails", nullptr, nullptr, nullptr},  // writing, transfer
    {"+E4:0", "flute|flutes|stoop|stoops|mortar|mortars|tidy|tidies", nullptr, nullptr,
     nullptr},                                                        // container
    {"+E4:0 +E1:13", "console|consoles", nullptr, nullptr, nullptr},  // container, decoration
    {"+E4:0 +E4:12 -E3:31", "pen|pens", nullptr, nullptr, nullptr},   // container, building, writing
    {"-E4:0", nullptr,
     "bath|baths|kit|kits|mug|mugs|pod|pods|tart|tarts|tender|tenders|churn|churns|sink|sinks|till|tills|"
     "tote|totes",
     nullptr, nullptr},                                                                  // container
    {"-E4:0 +E2:18", nullptr, "griddle|griddled|griddling|griddles", nullptr, nullptr},  // container, cooking
    {"-E4:0 -E3:19", nullptr, "scuttle|scuttles", nullptr, nullptr},    // container, entrance
    {"+E4:1 -E4:30", "till|tills", nullptr, nullptr, nullptr},          // money, work
    {"-E4:1", nullptr, "pound|pounds|purse|purses", nullptr, nullptr},  // money
    {"+E4:6", nullptr, "intermediate|intermediated|intermediating|intermediates", nullptr, nullptr},  // help
    {"-E4:6", "back|backs", nullptr, nullptr, nullptr},                                               // help
    {"+E4:10", "flush", nullptr, nullptr, nullptr},  // wealth
    {"-E4:12", nullptr,
     "garage|garages|grill|grills|institute|institutes|jail|jails|kip|kips|premise|premises|school|schools|"
     "shed|sheds|stall|stalls",
     nullptr, nullptr},                                              // building
    {"-E4:12 -E3:22", nullptr, "remand|remands", nullptr, nullptr},  // building, crime
    {"+E4:13", nullptr, "fiddle|fiddled|fiddling|fiddles|trifle|trifles", nullptr, nullptr},  // sport
    {"-E4:13", nullptr, "champ|champed|champing|champs|tackle|tackles", nullptr, nullptr},    // sport
    {"+E4:15", "digest|digests", nullptr, nullptr, nullptr},                                  // book
    {"-E4:15 -E3:31", nullptr, "book|books", nullptr, nullptr},                               // book, writing
    {"+E4:24", nullptr, "spirit|spirits", nullptr, nullptr},                                  // joy
    {"+E4:24 -E3:22", nullptr, "racket|rackets", nullptr, nullptr},                           // joy, crime
    {"+E4:29", "brand|brands", "inject|injected|injecting|injects|snipe|sniped|snipes", nullptr,
     nullptr},                                                 // weapon
    {"+E4:29 +E3:13", nullptr, "pip|pips", nullptr, nullptr},  // weapon, killing
    {"-E4:29", nullptr, "bow|bowed|bowing|bows|sabre|sabres|spear|spears", nullptr, nullptr},  // weapon
    {"-E4:29 +E5:21 +E3:22", nullptr, "rifle|rifles", nullptr, nullptr},  // weapon, taking, crime
    {"+E4:30", nullptr, "intern|interned|interning|interns|partner|partners", nullptr, nullptr},  // work
    {"-E4:30", "fag|fags|farm|farms|garden|gardens|harrow|harrows|tool|tools",
     "career|careered|careering|careers|gyp|gyps|shift|shifts|stint|stints|swagger|swaggers|thrall|thralls",
     nullptr, nullptr},                                                  // work
    {"-E4:30 +E2:14", nullptr, "hack|hacks", nullptr, nullptr},          // work, cut
    {"-E4:30 -E4:12 plant=0", nullptr, "mint|mints", nullptr, nullptr},  // vegetation field 0, work, building
    {"+E4:31", nullptr, "earth|earthed|earthing|earths", nullptr, nullptr},      // connection
    {"-E4:31", "tee|tees", "consort|consorts", nullptr, nullptr},                // connection
    {"+E5:0", nullptr, "spiel|spiels", nullptr, nullptr},                        // musical instrument
    {"-E5:0", nullptr, "bard|bards", nullptr, nullptr},                          // musical instrument
    {"-E5:0 -E5:11", nullptr, "band|bands", nullptr, nullptr},                   // musical instrument, group
    {"-E5:3", "dog|dogs", nullptr, nullptr, nullptr},                            // speed
    {"-E5:4", "checker|checkers|pale|pales", "jade|spotted", nullptr, nullptr},  // colour
    {"+E5:5", "pave", nullptr, nullptr, nullptr},                                // gem
    {"+E5:7", nullptr,
     "beard|bearded|bearding|beards|fluff|fluffed|fluffing|fluffs|puddle|puddles|rim|rims|shrug|shrugs|up-"
     "stage|hitch|hitched|hitches|hitching",
     nullptr, nullptr},                                      // movement
    {"+E5:7 +E5:3", nullptr, "dog|dogs", nullptr, nullptr},  // movement, speed
    {"-E5:7",
     "bristle|bristles|jib|jibs|loaf|loaves|loft|lofts|lounge|lounges|lumber|lumbers|mope|mopes|pad|pads|"
     "pilot|pilots|stooge|stooges|trundle|trundles|bum|bums|flick|flicks|pan|pans|snake|snakes|bus|buses|"
     "fleet|fleets|gad|gads|jibe|jibes|career|careered|careering|careers|scuttle|scuttles|worm|worms|tote|"
     "totes",
     "flounder|flounders", nullptr, nullptr},                                         // movement
    {"-E5:7 +E3:27", "flirt|flirts", nullptr, nullptr, nullptr},                      // movement, game
    {"-E5:7 -E1:11", "falter|falters", nullptr, nullptr, nullptr},                    // movement, speech
    {"-E5:7 -E4:24", "lark|larks", nullptr, nullptr, nullptr},                        // movement, joy
    {"-E5:7 -E5:3", "shadow|shadows|tailgate|tailgates", nullptr, nullptr, nullptr},  // movement, speed
    {"-E5:7 food=0", nullptr, nullptr, nullptr, "loaf of"},  // food field 0, movement
    {"-E5:11", nullptr, "commune|communes|institute|institutes|lobby|lobbies|shift|shifts", nullptr,
     nullptr},                                                               // group
    {"-E5:11 +E3:2", nullptr, "gaggle|gaggles", nullptr, nullptr},           // group, sound
    {"-E5:11 -E2:17", nullptr, "panel", nullptr, nullptr},                   // group, law
    {"-E5:11 -E3:11", nullptr, "commission|commissions", nullptr, nullptr},  // group, management
    {"-E5:11 -E4:12", nullptr, "station|stations", nullptr, nullptr},        // group, building
    {"-E5:11 -E4:13", nullptr, "form|forms|gild|gilds", nullptr, nullptr},   // group, sport
    {"+E5:12", nullptr, "verse|verses", nullptr, nullptr},                   // science
    {"-E5:12", "examine|examines", nullptr, nullptr, nullptr},               // science
    {"+E5:15", "hock|hocks|sour|shake|shakes", nullptr, nullptr, nullptr},   // drink
    {"+E5:15 +E3:26", "pop|pops", nullptr, nullptr, nullptr},                // drink, music
    {"-E5:15", "bib|bibs|hose|hoses|sop|steep|steeps|tope|topes|dunk|dunks|sheet|sheets|splatter|splatters",
     "fizz|fizzed|fizzing|fizzes|flip|flips|gin|gins", nullptr, nullptr},                 // drink
    {"-E5:15 +E1:10", "tope|topes", nullptr, nullptr, nullptr},                           // drink, person
    {"-E5:15 -E1:11", "spout|spouts", nullptr, nullptr, nullptr},                         // drink, speech
    {"+E5:18", nullptr, "digest|digested|digesting|digests|pig|pigs", nullptr, nullptr},  // eating
    {"-E5:18",
     "champ|champs|gorge|gorges|gulf|gulfs|stomach|stomaches|wolf|wolves|wolfs|corn|corns|fodder|fodders|"
     "glut|gluts|gobble|gobbles",
     nullptr, nullptr, nullptr},                                   // eating
    {"-E5:18 -E3:22", "raven|ravens", nullptr, nullptr, nullptr},  // eating, crime
    {"+E5:20", nullptr, "core|cores|husk|husked|husking|husks|towel|towels|tidy|tidies", nullptr,
     nullptr},                                                   // cleaning
    {"+E5:20 -E3:31", nullptr, "ream|reams", nullptr, nullptr},  // cleaning, writing
    {"-E5:20", "bream|breams|scum|scums|willow|willows|broom|brooms|brush|brushes", nullptr, nullptr,
     nullptr},                                                       // cleaning
    {"-E5:20 -E5:31", "spruce|spruces", nullptr, nullptr, nullptr},  // cleaning, clothes
    {"plant=0 +E5:20", nullptr, "burr|burrs", nullptr, nullptr},     // vegetation field 0, cleaning
    {"+E5:21", nullptr, "cop|cops|hog|hogged|hogs|hogging|spoon|spoons", nullptr, nullptr},  // taking
    {"+E5:21 +E2:12", nullptr, "clinker|clinkered|clinkering|clinkers", nullptr,
     nullptr},                                                                      // taking, variant mark A
    {"+E5:21 +E3:22", nullptr, "foray|forayed|foraying|forays", nullptr, nullptr},  // taking, crime
    {"-E5:21",
     "annex|annexes|shop|shops|siphon|siphons|snag|snags|board|boards|pod|pods|excise|excises|stole|import|"
     "imports|shuck|shucks|snare|snares",
     nullptr, nullptr, nullptr},                                        // taking
    {"-E5:21 +E3:2", "aspirate|aspirates", nullptr, nullptr, nullptr},  // taking, sound
    {"-E5:21 -E3:12", nullptr, "resume|resumes", nullptr, nullptr},     // taking, start
    {"+E5:22", nullptr,
     "plummet|plummeted|plummeting|plummets|plump|plumped|plumping|plumps|plunk|plunked|plunking|plunks",
     nullptr, nullptr},                                                     // decrease
    {"+E5:22 +E2:28", nullptr, "trip|trips", nullptr, nullptr},             // decrease, variant mark B
    {"-E5:22", "dwarf|dwarfs|sink|sinks", "reef|reefs", nullptr, nullptr},  // decrease
    {"+E5:23", nullptr, "sow|sows", nullptr, nullptr},                      // seed
    {"-E5:26", nullptr,
     "litter|litters|panzer|panzers|plane|planes|rig|rigs|shuttle|shuttles|van|vans|train|trains", nullptr,
     nullptr},                                                                               // vehicle
    {"+E5:28", "clap|claps", nullptr, nullptr, nullptr},                                     // illness
    {"-E5:28", "ail|ailed|ailing|ails", nullptr, nullptr, "blind|blinded|blinding|blinds"},  // illness
    {"+E5:31", "shimmy|shimmys|shimmies", nullptr, nullptr, nullptr},                        // clothes
    {"+E5:31 -E2:22", "pelt|pelts", nullptr, nullptr, nullptr},                              // clothes, hit
    {"-E5:31", "groom|grooms",
     "array|arrayed|arraying|arrays|pants|hose|hoses|pique|piques|tie|ties|boot|boots|pall|palls|bustle|"
     "bustles|skirt|skirts|clout|clouts|suit|suits|sock|socks",
     nullptr, nullptr},                                            // clothes
    {"+E6:1", "attribute|attributes", nullptr, nullptr, nullptr},  // human character
    {"-E6:13 -E3:21", "pine|pines", nullptr, nullptr, nullptr},    // expectation, desire
    {"plant=0", nullptr,
     "ail|ailed|ailing|ails|hop|hops|mung|mungs|rape|mushroom|mushrooms|pepper|peppers|tang|tangs|weld|welds|"
     "broom|brooms|spice|spices|bugle|bugles|bush|bushes|caper|capers",
     nullptr, nullptr},  // vegetation field 0
};

// True when f carries any one of the nation, country or language classes. The three flag25 to
// flag27 rows below combine this with bare word endings, so an ordinary word that merely ends the
// same way but has none of these classes is not flagged.
bool Nation(const in_word* f) {
  return Has(f, classes::kNation) || Has(f, classes::kCountry) || Has(f, classes::kLanguage);
}
// Matches a word ending in "ssumption", whatever its first letter's case, or one of the four verb
// forms. The rows for "that" and for any other following word pair it with different changes, so
// the noun and the verb share one test.
bool Assumption(const in_word* f) {
  return EndsIn(f, "ssumption") || Is(f, "assume|assumed|assuming|assumes");
}
// Any one of the three tag checks is enough. The "grand" and "bucks" rows use it with kAnyText,
// because the numeral before them can begin and end with any byte.
bool Numeral(const in_word* f) { return TranHas(f, 'I') || Tag(f, 'H') || Tag(f, 'I'); }

using F = const in_word*;

// Each row is a test on the word f and the word after it n, the change to apply when the test
// holds, a flag that only the unknown-word row below sets (its change is empty), and a TextKey.
// The key lists the first and last bytes the test can accept; nullptr leaves that end open.
// RowsByFirstByte uses the key to pick candidate rows, so a key must admit every text its test
// accepts. For example, {"f", "dgsx"} covers fix, fixed, fixing and fixes by their last bytes x,
// d, g and s.
const ContextRow kContextRows[] = {
    {[](F f, F n) { return Is(f, "would") && Is(n, "like"); }, "F+ +E3:21", false, {"w", "d"}},
    {[](F f, F n) { return Is(f, "bearing") && Is(n, "to"); }, "+E4:31", false, {"b", "g"}},
    {[](F f, F) { return (Tag(f, 'V') && Is(f, "bore")) || Is(f, "inch|inches|scruple|scruples"); },
     "-E3:30",
     false,
     {"bis", "ehs"}},
    {[](F f, F) { return Flag(f, 20) && Is(f, "bray|brayes|brays|braying"); }, "-E3:2", false, {"b", "gsy"}},
    {[](F f, F) { return (Tag(f, 'N') && Is(f, "burke")) || Is(f, "harpoon|harpoons|scrag|scrags"); },
     "-E3:13",
     false,
     {"bhs", "egns"}},
    {[](F f, F n) { return Tag(f, 'V') && Is(n, "from|since") && Is(f, "date|dated|dating|dates"); },
     "+E3:12",
     false,
     {"d", "degs"}},
    {[](F f, F) { return (Tag(f, 'V') && Is(f, "dock")) || Is(f, "dodder|dodders"); },
     "plant=0",
     false,
     {"d", "krs"}},
    {[](F f, F) { return (Tag(f, 'V') && Is(f, "dose")) || Is(f, "plague|plagues"); },
     "-E5:28",
     false,
     {"dp", "es"}},
    {[](F f, F) {
       // The row demands that f be tagged V, that verb_flags not equal 1, and that flag 20 be
       // clear. Any one of these failing leaves "fix" without the +E1:12 change.
       return Tag(f, 'V') && f->verb_flags != 1 && !Flag(f, 20) && Is(f, "fix|fixed|fixing|fixes");
     },
     "+E1:12",
     false,
     {"f", "dgsx"}},
    {[](F f, F) {
       // This row needs flag 20 set, the reverse of the "fix" row above. Its key {"f", "degs"}
       // covers the four forms by their last bytes: e, d, g and s.
       return Flag(f, 20) && Tag(f, 'V') && Is(f, "fulminate|fulminated|fulminating|fulminates");
     },
     "-E6:11",
     false,
     {"f", "degs"}},
    {[](F f, F) { return (Tag(f, 'V') && Is(f, "funk")) || Is(f, "medley"); }, "-E3:26", false, {"fm", "ky"}},
    {[](F f, F) { return (Tag(f, 'N') && Is(f, "goose")) || Is(f, "initiate|initiates|offset|offsets"); },
     "-E3:12",
     false,
     {"gio", "est"}},
    {[](F f, F) { return Tag(f, 'V') && Flag(f, 20) && Is(f, "press|pressed|presses|pressing"); },
     "-E1:12",
     false,
     {"p", "dgs"}},
    {[](F f, F) { return !Tag(f, 'V') && Is(f, "long"); }, "-E3:21", false, {"l", "g"}},
    {[](F f, F n) { return Tag(f, 'N') && Is(f, "scores") && Is(n, "of"); },
     "-E2:31 -E5:11",
     false,
     {"s", "s"}},
    {[](F f, F n) { return Tag(f, 'N') && Is(f, "scraps") && Is(n, "of"); }, "-E1:22", false, {"s", "s"}},
    {[](F f, F n) { return Tag(f, 'N') && Is(f, "pinch") && Is(n, "of"); },
     "-E5:21 -E5:18 -E3:22",
     false,
     {"p", "h"}},
    {[](F f, F n) { return Tag(f, 'N') && Is(f, "seat") && Is(n, "of"); }, "-E6:4", false, {"s", "t"}},
    {[](F f, F) { return !Flag(f, 20) && Is(f, "snap|snapped|snapping|snaps"); },
     "+E2:9 +E2:12",
     false,
     {"s", "dgps"}},
    // From here on the order matters.
    {[](F f, F) { return Tag(f, 'N') && (Is(f, "dog") || EndsIn(f, "dog")); },
     "-E5:3 -E5:7",
     false,
     {nullptr, "g"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "nice"); }, "+E5:30 +E4:11 tag=N", false, {"n", "e"}},
    {[](F f, F) { return BeginsLower(f) && Is(f, "nice"); }, "ptag=A -E5:30", false, {"n", "e"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "mum"); }, "plant=1 +E2:12", false, {"m", "m"}},
    {[](F f, F) { return Is(f, "strike off|strike out"); }, "-E2:22", false, {"s", "ft"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "buckram"); }, "-E1:16", false, {"b", "m"}},
    {[](F f, F n) { return Is(f, "according") && Is(n, "to"); }, "-E2:26", false, {"a", "g"}},
    {[](F f, F) {
       // All four conditions must hold: flag 21, both the drink and the alcohol classes, and the
       // "ake" ending. The key leaves the first byte open because the ending test does not fix it,
       // and gives only "e" as the last byte.
       return Flag(f, 21) && Has(f, classes::kDrink) && Has(f, classes::kAlcohol) && EndsIn(f, "ake");
     },
     "-E5:15 -E2:15",
     false,
     {nullptr, "e"}},
    {[](F f, F n) { return Is(n, "that") && Assumption(f); }, "-E5:21", false, {nullptr, "degns"}},
    {[](F f, F n) { return n != nullptr && !Is(n, "that") && Assumption(f); },
     "-E2:27",
     false,
     {nullptr, "degns"}},
    {[](F f, F n) { return EndsIn(f, "ssumption") && Has(n, classes::kTime); },
     "-E5:21 -E2:27",
     false,
     {nullptr, "n"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "nix|nixed|nixes"); }, "+E2:6", false, {"n", "dsx"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "arab"); }, "-E1:10 -E2:7", false, {"a", "b"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "arabic"); }, "-E5:13", false, {"a", "c"}},
    {[](F f, F) { return Tag(f, '#') && EndsIn(f, "th"); }, "tag=H", false, {nullptr, "h"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "may"); }, "tag=N", false, {"m", "y"}},
    {[](F f, F) { return Tag(f, 'N') && BeginsUpper(f) && Is(f, "trump"); },
     "-E5:0 -E3:2 +E1:10 +E3:11",
     false,
     {"t", "p"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "us"); }, "tag=N +E4:26 +E4:19", false, {"u", "s"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "nato"); }, "tag=N +E2:21 +E5:29", false, {"n", "o"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "fig"); }, "-E3:10", false, {"f", "g"}},
    {[](F f, F) { return Has(f, classes::kCountry) && EndsIn(f, "s") && BeginsUpper(f); },
     "tag=N",
     false,
     {nullptr, "s"}},
    {[](F f, F) { return Has(f, classes::kCountry) && Has(f, classes::kAmerica) && EndsIn(f, "s.a"); },
     "+E4:19 tag=N",
     false,
     {nullptr, "a"}},
    {[](F f, F n) {
       // Any one of the four classes on n, or the text "race", is enough. With "arms race", this
       // row changes "arms" first. The later arms-race row, after the unknown-word report, then
       // adds its F+ change, so both apply in that order.
       return Tag(f, 'N') && Is(f, "arms") &&
              (Has(n, classes::kAgreement) || Has(n, classes::kMilitary) || Has(n, classes::kDelivery) ||
               Has(n, classes::kEnd) || Is(n, "race"));
     },
     "-E3:9 +E4:29",
     false,
     {"a", "s"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "nob|nobs"); }, "-E2:22", false, {"n", "bs"}},
    {[](F f, F n) { return EndsIn(f, "udience") && Is(n, "with"); },
     "-E5:11 +E2:20 +E2:29",
     false,
     {nullptr, "e"}},
    {[](F f, F) { return (Tag(f, 'A') || Tag(f, 'N')) && Is(f, "stray"); }, "-E5:7", false, {"s", "y"}},
    {[](F f, F n) { return EndsIn(f, "onsumption") && Is(n, "of"); }, "-E5:28 +E2:29", false, {nullptr, "n"}},
    {[](F f, F n) { return EndsIn(f, "isposal") && Is(n, "of"); }, "+E5:21 +E2:12", false, {nullptr, "l"}},
    {[](F f, F n) { return Is(f, "well") && Is(n, "disposed"); },
     "F+ -E5:21 -E2:12 flag20",
     false,
     {"w", "l"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "short"); }, "-E3:30 -E3:29", false, {"s", "t"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "proceeds"); }, "-E2:4 -E5:7", false, {"p", "s"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "proceeds"); }, "-E4:1 -E3:3", false, {"p", "s"}},
    {[](F f, F n) { return EndsIn(f, "istinction") && Is(n, "between"); }, "flag20", false, {nullptr, "n"}},
    {[](F f, F) { return EndsInAny(f, "tate of events|tate of affairs"); },
     "-E1:11 -E4:26",
     false,
     {nullptr, "s"}},
    {[](F f, F) { return EndsInAny(f, "ommitments|ngagements"); }, "+E4:30", false, {nullptr, "s"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "beak|beaks"); }, "-E2:22", false, {"b", "ks"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "bull|bulls"); }, "-E2:22", false, {"b", "ls"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "detour|detours"); }, "-E5:7 -E2:24", false, {"d", "rs"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "sustained"); }, "-E3:3 +E2:4", false, {"s", "d"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "breakout"); }, "-E2:24 +E3:12", false, {"b", "t"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "beef"); }, "food=0 +E2:11 +E3:5", false, {"b", "f"}},
    {[](F f, F) { return Tag(f, 'A') && Has(f, classes::kMoney) && EndsIn(f, "eal"); },
     "-E4:1",
     false,
     {nullptr, "l"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "lame"); }, "-E2:9 -E3:5", false, {"l", "e"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "toe"); }, "-E2:22", false, {"t", "e"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "bill"); }, "-E2:17 -E3:31 -E3:9 +E4:11", false, {"b", "l"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "gates"); }, "-E3:19 +E4:11", false, {"g", "s"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "jack"); }, "-E3:1 +E1:10 +E4:11", false, {"j", "k"}},
    {[](F f, F) { return BeginsUpper(f) && Is(f, "lion"); }, "-E3:6", false, {"l", "n"}},
    {[](F f, F) { return EndsIn(f, "oliday") && BeginsUpper(f); },
     "-E4:5 +E1:10 +E4:11",
     false,
     {nullptr, "y"}},
    {[](F f, F) { return Tag(f, 'N') && BeginsUpper(f) && Is(f, "hull"); },
     "-E5:21 +E4:11",
     false,
     {"h", "l"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "hull|hulls"); }, "-E5:21", false, {"h", "ls"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "put"); }, "-E1:12 +E1:28", false, {"p", "t"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "lump"); }, "-E3:30 -E3:16", false, {"l", "p"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "aids"); }, "-E4:6 +E5:28", false, {"a", "s"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "aids"); }, "+E4:6 -E5:28", false, {"a", "s"}},
    {[](F f, F) {
       // The endings leave off the first letter, so matching them never depends on that letter's
       // case. Their last bytes give the key's lasts: n (cuadorian, uban, olombian, ...), r
       // (cuador), a (uba, olivia, rgentina), e (hile), o (exico) and h (panish). Together these
       // make "aehnor".
       return Nation(f) && EndsInAny(f,
                                     "cuadorian|cuador|uban|uba|olombian|olombia|hilean|hile|olivian|olivia|"
                                     "rgentinian|rgentina|exican|exico|panish|pain");
     },
     "flag25",
     false,
     {nullptr, "aehnor"}},
    {[](F f, F) {
       // The last bytes of these endings are n (hroatian, erbian, ussian, ...), a (hroatia,
       // zechia, ...), h (olish) and d (oland). That gives the key's lasts, "adhn"; the first byte
       // stays open for the reason given on the flag25 row.
       return Nation(f) &&
              EndsInAny(f,
                        "hroatian|hroatia|zechian|zechia|ovenian|ovenia|erbian|erbia|olish|oland|"
                        "ulgarian|ulgaria|ussian|ussia");
     },
     "flag26",
     false,
     {nullptr, "adhn"}},
    {[](F f, F) {
       // The last bytes of these endings are u (bissau), n (ozambican, razilian, ngolan), e
       // (ozambique, ortuguese), l (razil, ortugal) and a (ngola). That gives the key's lasts,
       // "aelnu".
       return Nation(f) &&
              EndsInAny(f, "bissau|ozambican|ozambique|razilian|razil|ngolan|ngola|ortuguese|ortugal");
     },
     "flag27",
     false,
     {nullptr, "aelnu"}},
    {[](F f, F n) {
       // The verb forms count only when the next word is "against"; the key {"d", "degs"} covers
       // the last bytes of all four forms.
       return Is(n, "against") && Is(f, "demonstrate|demonstrated|demonstrating|demonstrates");
     },
     "-E1:19",
     false,
     {"d", "degs"}},
    {[](F f, F n) { return Tag(f, 'N') && Is(f, "reason|reasons") && Is(n, "for|that|to|why"); },
     "-E2:27",
     false,
     {"r", "ns"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "express"); }, "-E1:19 -E1:11 +E5:26", false, {"e", "s"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "express"); }, "-E5:3 -E1:11 -E1:30", false, {"e", "s"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "poached"); }, "+E2:18 -E3:22", false, {"p", "d"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "express"); }, "+E5:3 -E1:11 -E1:30 -E1:19", false, {"e", "s"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "expresses"); }, "-E5:3 -E1:11 -E1:30", false, {"e", "s"}},
    {[](F f, F) { return Tag(f, 'A') && (Has(f, classes::kPerson) || Has(f, classes::kName)); }, "tag=N",
     false, kAnyText},
    {[](F f, F) { return EndsInAny(f, "hampionship|ournament|ompetition") || Is(f, "award|contest|prize"); },
     "flag32",
     false,
     {nullptr, "denpt"}},
    {[](F f, F) {
       // The key is built from this list: the first bytes p, s, t, u, v and z give "pstuvz", and
       // the last bytes t, s, y and d give "dsty". A word added to the list needs its first and
       // last bytes added to the key, or RowsByFirstByte will never offer it this row.
       return Is(f, "piquant|savorless|savourless|savoury|solty|spicy|tasty|untasty|vapid|zesty");
     },
     "flag29",
     false,
     {"pstuvz", "dsty"}},
    {[](F f, F) { return EndsInAny(f, "uclear bomb|tomic bomb|tom bomb"); },
     "+E4:29 +E3:8",
     false,
     {nullptr, "b"}},
    {[](F f, F n) { return Is(f, "you") && Is(n, "all"); }, "number=1", false, {"y", "u"}},
    {[](F f, F n) { return EndsIn(f, "onvention") && Is(n, "of"); },
     "-E2:26 +E5:11 +E2:8",
     false,
     {nullptr, "n"}},
    {[](F f, F) { return Tag(f, 'N') && Is(f, "fly"); }, "-E5:8 -E5:7 +E3:4", false, {"f", "y"}},
    {[](F f, F n) { return Tag(n, 'N') && Is(f, "sole"); }, "-E3:9 -E3:16 flag15", false, {"s", "e"}},
    {[](F f, F n) { return Has(f, classes::kTown) && EndsIn(f, "apital") && Is(n, "of"); },
     "-E4:1",
     false,
     {nullptr, "l"}},
    {[](F f, F) { return EndsInAny(f, "cov-2|id-2|id-19"); }, "tag=N +E5:28", false, {nullptr, "2"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "tank"); },
     "-E5:26 -E5:29 -E4:0 +E1:12 +E3:5",
     false,
     {"t", "k"}},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "like"); }, "+E2:10", false, {"l", "e"}},
    {[](F f, F) { return Tag(f, 'A') && Is(f, "vice"); }, "-E3:5", false, {"v", "e"}},
    {[](F f, F n) { return Has(n, classes::kWork) && Is(f, "ft"); }, "-E3:30 +E3:29", false, {"f", "t"}},
    {[](F f, F n) { return Has(n, classes::kRoom) && Is(f, "master"); }, "-E1:10 -E3:11", false, {"m", "r"}},
    {[](F f, F n) { return Has(n, classes::kRoom) && Is(f, "study"); }, "-E2:30 -E5:12", false, {"s", "y"}},
    {[](F f, F n) { return Numeral(f) && Is(n, "grand"); }, "F+ +E4:1", false, kAnyText},
    {[](F f, F n) { return Numeral(f) && Is(n, "bucks"); }, "F+ +E4:1 -E3:6 -E4:0 -E1:11", false, kAnyText},
    {[](F f, F n) {
       // The explicit nullptr check on n comes before the direct reads of n->tense and n->tag,
       // which would dereference a missing next word. Either value on n is enough once f has the
       // illness class and ends in "ll".
       return Has(f, classes::kIllness) && EndsIn(f, "ll") && n != nullptr &&
              (n->tense == 1 || n->tag == 'E');
     },
     "-E5:28 +E3:5",
     false,
     {nullptr, "l"}},
    {[](F f, F n) { return Is(f, "black") && Is(n, "humour|humor"); }, "-E5:4 +E3:5", false, {"b", "k"}},
    {[](F f, F n) { return Has(n, classes::kTime) && EndsIn(n, "riday") && Is(f, "black"); },
     "-E5:4 F+ +E4:16",
     false,
     {"b", "k"}},
    // A word that the lookup left unknown is reported here, before the rows
    // below may retag it.
    {[](F f, F) { return Tag(f, '#') || Tag(f, '?') || Tag(f, 0x89); }, "", true, kAnyText},
    {[](F f, F n) { return (Is(f, "of|full") || Has(f, classes::kBuilding)) && Is(n, "term"); },
     "F+ -E3:31 +E3:29", false, kAnyText},
    {[](F f, F n) { return Is(f, "arms") && Is(n, "race"); }, "F+ -E5:11 -E1:10", false, {"a", "s"}},
    {[](F f, F n) { return Has(f, classes::kVehicle) && Is(n, "race"); }, "F+ -E5:11 -E1:10 +E4:13", false,
     kAnyText},
    {[](F f, F n) { return Has(f, classes::kAnimal) && Is(n, "race"); }, "F+ -E1:10 +E4:13", false, kAnyText},
    {[](F f, F n) { return Is(f, "look|looks|looked") && Is(n, "forward|ahead"); },
     "+E6:13",
     false,
     {"l", "dks"}},
    {[](F f, F) {
       // The key's lasts "gnrs" come from spring (g), autumn and season (n), seasons (s), and
       // summer and winter (r). The first byte stays open because any word ending in "utumn"
       // counts.
       return Tag(f, 'N') && (EndsIn(f, "utumn") || Is(f, "spring|season|seasons|summer|winter"));
     },
     "flag30",
     false,
     {nullptr, "gnrs"}},
    {[](F f, F) { return Tag(f, 'N') && Has(f, classes::kTime) && EndsInAny(f, "eek|day"); },
     "flag31",
     false,
     {nullptr, "ky"}},
    {[](F f, F n) { return (EndsIn(f, "micron") && EndsIn(n, "ariant")) || EndsIn(f, "elta"); },
     "-E3:31 -E1:21 +E5:28",
     false,
     {nullptr, "an"}},
    {[](F f, F n) { return Is(f, "kind") && Is(n, "of"); }, "-E2:10 tag=N", false, {"k", "d"}},
    {[](F f, F) { return Is(f, "b&b"); }, "tag=A food=1 +E4:12", false, {"b", "b"}},
    {[](F f, F n) { return Tag(f, 'P') && (Tag(n, 'L') || Tag(n, 'J') || Tag(n, 'Q')); }, "F+ flag16", false,
     kAnyText},
    {[](F f, F n) { return Has(f, classes::kUnion) && Has(n, classes::kPlanet); }, "F+ -E3:17 +E4:11", false,
     kAnyText},
    {[](F f, F) { return Tag(f, 'V') && Is(f, "arm"); }, "-E3:9 +E4:29", false, {"a", "m"}},
    {[](F f, F) { return (Tag(f, 'A') || Tag(f, 'N')) && Is(f, "cast"); },
     "-E1:22 +E2:25",
     false,
     {"c", "t"}},
    {[](F f, F) { return Tag(f, 'N') && BeginsUpper(f) && SecondUpper(f) && Is(f, "coo"); },
     "-E3:2 -E2:29 +E1:10 +E3:11",
     false,
     {"c", "o"}},
    {[](F f, F) { return Is(f, "u.s|u.k.|u.s.a|u.s.|u.s.a.|g.b."); }, "tag=N +E4:26", false, {"gu", ".as"}},
    {[](F f, F) { return Is(f, "u.n.|b.b.c.|c.i.a.|e.e.c.|e.u.|f.a.o.|f.b.i.|n.b.c."); },
     "tag=N +E2:21",
     false,
     {"bcefnu", "."}},
    {[](F f, F) {
       // The first byte stays open because EndsInAny accepts any word ending in "walk" or
       // "walked". The lasts must cover every listed form, including the multi-word ones such as
       // "moon about" (t) and "mooned around" (d). A new form ending in a byte not in
       // "bdefghklmnprsty" would need that byte added to the key.
       return EndsInAny(f, "walked|walk") ||
              Is(f,
                 "walk|prance|waddle|trudge|wade|toddle|stalk|tread|trample|shamble|swagger|dodder|puddle|"
                 "stumble|stroll|tiptoe|stride|stomp|stagger|saunter|strut|promenade|loaf|keel|prowl|roam|"
                 "pace|rove|plod|clump|scuff|pedestrianise|mouch|flounce|mosey|moon about|perambulate|"
                 "moon around|lurch|lollop|loiter|lob|limp|hoof|hike|shuffle|hobble|walks|shambles|"
                 "waddles|trudges|wades|toddles|stalks|treads|tramples|paces|swaggers|flounces|stumbles|"
                 "strolls|tiptoes|strides|staggers|stomps|shuffles|struts|saunters|scuffs|promenades|roams|"
                 "loafs|keels|clumps|prowls|prances|roves|plods|mouches|moseys|lurches|loiters|lobs|limps|"
                 "hoofs|lollops|perambulates|hobbles|hikes|walking|waddling|wading|trudging|toddling|"
                 "trampling|stalking|flouncing|shambling|swaggering|strolling|striding|stomping|"
                 "staggering|strutting|keeling|prowling|prancing|plodding|pacing|moseying|lolloping|"
                 "loitering|lurching|mouching|limping|hiking|walked|paced|waddled|trudged|waded|"
                 "toddled|shambled|trampled|tramped|flounced|traipsed|toed|stumped|treaded|stumbled|"
                 "strolled|strode|tiptoed|stalked|stomped|stridden|strided|strutted|staggered|slunk|"
                 "shuffled|swaggered|sauntered|scuffed|loafed|roamed|roved|promenaded|clumped|keeled|"
                 "prowled|plodded|padded|mouched|moseyed|mooned about|mooned around|perambulated|"
                 "pedestrianised|lurched|lolloped|loitered|lobbed|limped|hoofed|pranced|hobbled|hiked");
     },
     "flag28",
     false,
     {nullptr, "bdefghklmnprsty"}},
};

// The classes of byte that a key tells apart: a letter (either case), any
// other byte, and no byte at all (the end of an empty text).
constexpr int kOtherByte = 26;
// The class of an empty text, which has no first or last byte. ByteClass never returns it, so no
// byte list in a key can set this bit.
constexpr int kNoByte = 27;
// 26 letter classes plus kOtherByte and kNoByte; this is also the number of buckets in the
// first-byte index.
constexpr int kByteClasses = 28;
// The low 28 bits set, one per class, including kNoByte; this fits easily in 32 bits.
constexpr std::uint32_t kAllClasses = (std::uint32_t{1} << kByteClasses) - 1;

// Upper and lower case fold together: 'N' and 'n' both give 13. Digits, punctuation and bytes of
// 0x80 and above all give 26. A key's "2" therefore also admits a text ending in '9', so "id-19"
// passes the "cov-2|id-2|id-19" row's key.
int ByteClass(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return kOtherByte;
}
// last selects the final byte, otherwise the first. An empty text gets kNoByte, which only an open
// (nullptr) list admits.
int ClassOf(std::string_view text, bool last) {
  if (text.empty()) return kNoByte;
  return ByteClass(static_cast<unsigned char>(last ? text.back() : text.front()));
}

// The classes a list of a key admits; every class, the empty text's too,
// for an open end.
std::uint32_t ClassMask(const char* bytes) {
  // An open list admits all 28 classes, so a row whose firsts is nullptr lands in every bucket of
  // the index, the empty-text bucket included.
  if (bytes == nullptr) return kAllClasses;
  std::uint32_t mask = 0;
  // Each byte sets its class bit, and repeats are harmless. For example, "dgsx" sets bits 3, 6, 18
  // and 23, and ".as" sets bits 26, 0 and 18.
  for (const char* p = bytes; *p != '\0'; ++p)
    mask |= std::uint32_t{1} << ByteClass(static_cast<unsigned char>(*p));
  return mask;
}

// A one-bit mask for the class of the first byte of f's text, ready to be ANDed with a firsts
// mask.
std::uint32_t FirstClass(const in_word& f) { return std::uint32_t{1} << ClassOf(WordText(f), false); }

// The context rows by the class of the first byte that their keys admit,
// built on first use.
const std::array<std::vector<KeyedRow>, kByteClasses>& RowsByFirstClass() {
  // The function-local static is built once, on first use, and C++ makes that initialisation
  // thread-safe. Later calls return the same index.
  static const auto index = [] {
    std::array<std::vector<KeyedRow>, kByteClasses> built;
    // Rows are visited in rising order, so each bucket keeps the table order. The later rows
    // depend on that order, since each sees what earlier rows left.
    for (std::size_t r = 0; r < std::size(kContextRows); ++r) {
      const TextKey& key = kContextRows[r].key;
      // A row is appended to every bucket its firsts admit. {"gu", ".as"} puts the row into
      // buckets 6 and 20, and a nullptr firsts puts it into all 28.
      const std::uint32_t firsts = ClassMask(key.firsts);
      for (int c = 0; c < kByteClasses; ++c)
        if ((firsts >> c & 1) != 0) built[c].push_back({static_cast<std::uint16_t>(r), ClassMask(key.lasts)});
    }
    return built;
  }();
  return index;
}

}  // namespace

// The whole plain table; its length comes from the array.
std::span<const PlainRow> PlainRows() { return kPlainRows; }
// The context rows in order, for callers that walk them all instead of using RowsByFirstByte.
std::span<const ContextRow> ContextRows() { return kContextRows; }

// A key's lasts may match either of two texts' last bytes: the word text and EndingScope.
std::uint32_t LastClasses(const in_word& f) {
  // << binds tighter than |, so this is (1 << a) | (1 << b). The result has two bits when the two
  // texts end in different classes, and one bit when they end in the same class.
  return std::uint32_t{1} << ClassOf(WordText(f), true) | std::uint32_t{1} << ClassOf(EndingScope(f), true);
}

// Both ends must be admitted. "Fixes" against {"f", "dgsx"} passes: F folds to f (class 5), and s
// (class 18) is in the lasts. Unlike the index, this rebuilds both masks on each call.
bool KeyAdmits(const TextKey& key, const in_word& f) {
  return (ClassMask(key.firsts) & FirstClass(f)) != 0 && (ClassMask(key.lasts) & LastClasses(f)) != 0;
}

// Only the first byte is filtered here. The returned rows still carry their precomputed lasts
// mask, and their tests have not run. A word with empty text gets bucket 27, which holds only the
// rows with an open firsts list.
std::span<const KeyedRow> RowsByFirstByte(const in_word& f) {
  return RowsByFirstClass()[ClassOf(WordText(f), false)];
}

}  // namespace qx::rules::word_sense
