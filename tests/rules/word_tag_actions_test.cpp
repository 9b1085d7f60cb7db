// The word-rule tag actions: for every code a sentence on which one of its
// rows matches, and what the action leaves in the words.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "rules/driver/rule_action.h"
#include "rules/tables/sentence_tables.h"
#include "tests/rules/word_rule_fixture.h"

namespace qx::test {
namespace {

// Value for a case's question field: a case marked Q runs with the sentence ending in '?'.
constexpr bool Q = true;
// Value for a case's question field: a case marked S runs with the sentence ending in '.'. Several
// codes answer differently on the two, e.g. code 84 on "can birds fly" leaves "birds" 'N' in a
// question and makes it 'V' in a statement.
constexpr bool S = false;
// The case runs under English output (a lexicon of English into English).
constexpr bool E = true;

// Each case: code, sentence, start entry, question, checks.
const ActionCase kCases[] = {
    {1, "John/N", 0, S, "1.f24=1 s=1"},
    {2, "the/T Paris/N", 2, S, "2.tag=N 2.E4.11=1 s=2"},
    {2, "the/T Paris/Z,f24", 2, S, "2.tag=Z 2.E4.11=0"},
    {2, "the/T PARIS/Z", 2, S, "2.tag=Z"},
    {3, "jam/N,+hit sweet/A", 1, S, "1.E2.22=0 1.f22=1 s=2"},
    {3, "club/N,+hit,+union,+group,+tool trump/N", 1, S,
     "1.E2.22=0 1.E2.21=0 1.E5.11=0 1.E3.23=0 1.f22=1 1.E4.12=1"},
    {3, "clubs/N,+tool London/N,+town", 1, S, "1.E3.23=0 1.E4.12=1 1.f22=0"},
    {3, "apple/N,+fruit bitter/A", 1, S, "2.f29=1"},
    {3, "sour/V up/P him/O", 1, S, "1.E3.5=1 1.E2.11=1"},
    {3, "he's/R like/A", 1, S, "2.tag=J"},
    {3, "is/X the/T car/N park/V,rNV", 1, S, "4.tag=N"},
    {4, "two/I walk/V,rN in/P red/A", 1, S, "2.tag=N s=1"},
    {5, "want/V to/P work/N,rNV", 1, S, "3.tag=V s=3"},
    {5, "talk/V to/P people/N,rN", 1, S, "3.tag=N"},  // a noun-only word stays a noun
    {5, "go/V,+movement to/P school/Z,rN", 1, S, "3.tag=N"},
    {5, "no/A to/P matter/Z,rN", 1, S, "1.tag=N 3.tag=N"},
    {5, "to/P go/Z,rV", 0, S, "1.tag=B 2.tag=V"},
    {5, "fast/Z,rA now/D", 0, S, "1.tag=D"},
    {5, "do/V work/Z", 1, S, "1.tag=V 2.tag=V"},
    {8, "can/U dog/Z,rN cat/N,rN the/T", 1, Q, "2.tag=N s=1"},
    {8, "can/U dog/Z,rN cat/N,rN the/T", 1, S, "2.tag=Z"},
    {8, "two/I walk/V,rN in/P the/T", 1, S, "2.tag=N"},
    {8, "walk/V,rN fast/D ,/,", 0, S, "1.tag=N"},
    {8, "quick/Z,rA to/P the/T", 0, S, "1.tag=A"},
    {8, "walk/Z,rNV dog/N,rN ,/,", 0, S, "1.tag=V 2.tag=N"},
    {8, "dogs/N,rN run/Z,rVN ,/,", 0, S, "1.tag=N 2.tag=Z"},  // a noun-only word is no verb
    {8, "walk/Z,rN dogs/N the/T", 0, S, "1.tag=V"},
    {8, "go/Z,rV in/P the/T", 0, S, "1.tag=V"},
    {8, "quick/Z,rA like/J the/T", 0, S, "1.tag=A 2.tag=J"},
    {8, "walk/Z,rN he/R in/P", 0, S, "1.tag=V"},
    {8, "walk/Z,rN fast/D and/C run/Z,rN", 0, S, "1.tag=V 4.tag=V"},
    {9, "a/H dog/N in/P", 1, S, "1.tag=I s=3"},
    {9, "a/H dogs/N,n1 in/P", 1, S, "1.tag=H"},
    {9, "one/I walk/Z in/P", 1, S, "2.tag=V"},
    {10, "the/T,E9.2 more/A,E9.27 ,/, the/T,E9.2 better/A,E9.27", 1, S,
     "1.tag=J 2.tag=D 4.tag=j 5.tag=D s=5"},
    {10, "the/T more/A ,/, the/T better/A", 1, S, "1.tag=T 2.tag=A"},
    {11, "time/Z flies/u,rN", 0, S, "1.tag=V 2.tag=N s=3"},
    {12, "red/A cars/N", 1, S, "2.n=1 s=2"},
    // As written, "'s" before any verb form of tense 0 or 1 is has (flag
    // 20), before an -ing form is (flags 20 and 21): "he's gone", "he's
    // going". English output reads "'s" before a participle as has only
    // where the participle reads as a perfect: before its object, of a verb
    // that takes no object, after "been"; before any other participle
    // (passive or adjective) it is is.
    {14, "he's/R taken/V,t1 it/R", 1, S, "1.f20=1 2.f20=1 1.f21=0"},
    {14, "he's/R taken/V,t1 it/R", 1, S, "1.f20=1 2.f20=1 1.f21=0", E},
    {14, "it's/R come/u", 1, S, "1.f20=1 2.f20=1", E},  // a participle that is its base
    {14, "it's/R done/V,t1", 1, S, "1.f20=1 1.f21=0"},
    {14, "it's/R done/V,t1", 1, S, "1.f20=0 1.f21=0", E},
    {14, "it's/R recommended/V,t1 to/B", 1, S, "1.f20=0", E},
    {14, "it's/R been/X raining/Z", 1, S, "1.f20=1 1.f21=1 3.tag=G"},
    {14, "it's/R been/X raining/Z", 1, S, "1.f20=1 1.f21=0 3.tag=Z", E},
    {14, "IT'S/R BEEN/X DONE/V,t1", 1, S, "1.f20=0"},
    {14, "IT'S/R BEEN/X DONE/V,t1", 1, S, "1.f20=1", E},
    {14, "it's/R part/Z of/P", 1, S, "1.f20=1"},
    {14, "it's/R part/Z of/P", 1, S, "1.f20=0", E},  // a base form is no participle
    {14, "he's/R going/Z", 1, S, "1.f20=1 1.f21=1 2.f21=1 2.tag=G"},
    {14, "he's/R going/Z", 1, S, "1.f20=1 1.f21=1 2.f21=1 2.tag=G", E},
    {14, "I'd/R go/Z", 1, S, "1.f21=1 2.f21=1 2.tag=V 1.f20=0"},
    {14, "I'D/R LIKE/V", 1, S, "1.f21=1"},
    {15, "speak/V fluent/A,s20,s19,E8.10", 1, S, "2.tag=D s=2"},
    {15, "speak/V fluent/A,s20,E8.10", 1, S, "2.tag=A"},
    {16, "has/V cars/N", 1, S, "2.f20=1 s=2"},
    {16, "John's/N car/N", 1, S, "1.tag=A 1.f20=1"},
    {16, "added/V,+put,+variant_mark_a John/N,+person", 1, S, "1.E1.12=0 1.E2.12=0 1.E1.11=1"},
    {17, "speak/V English/N,s20,s19,E8.10", 1, S, "2.tag=D count=4 Q=*_speak_English_*"},
    {17, "speak/V English/N,s20,s19", 1, S, "2.tag=N count=4 Q=*_speak_English_*"},
    {18, "non/N,s20,s31,E8.10 -/- speaking/G", 1, S,
     "Q=*_speaking_-_non_* 1.tag=N 1.sub=1 3.sub=1 3.tag=D count=5 s=3"},
    {18, "non/N,s20 -/- speaking/G", 1, S, "Q=*_non_-_speaking_* 3.tag=G"},
    {19, "time/Z in/P the/T", 0, S, "1.tag=V s=3"},
    {19, "time/Z,n1 in/P the/T", 0, S, "1.tag=Z"},
    {21, "he's/R been/X", 1, S, "1.f20=1 2.f20=1"},
    {21, "that's/J not/K allowed/V,t1", 1, S, "1.f20=1"},
    {21, "that's/J not/K allowed/V,t1", 1, S, "1.f20=0", E},
    {21, "who's/Q done/V,t1 this/S", 1, S, "1.f20=1", E},
    {21, "what's/Q become/V,t1", 1, S, "1.f20=1", E},
    {21, "you'd/R never/D know/V", 1, S, "1.f21=1 1.f20=0"},
    {21, "you'd/R better/D go/V", 1, S, "1.f21=0"},
    // The rows as written put the parts of a hyphenated word, its hyphen or
    // a word for its suffix into the prefix text of a word ("like old",
    // "halfbig", "-x", "well-", "two-"); English output writes the word as
    // typed and puts nothing there.
    {22, "child/N,xold -/- like/A", 1, S, "1.m=f 1.case=2 1.x=like_old s=3"},
    {22, "child/N,xold -/- like/A", 1, S, "1.m=f 1.case=2 1.x=old s=3", E},
    {23, "half/A the/T cake/N,xbig", 1, S, "3.h=1 3.case=2 3.x=halfbig s=3"},
    {23, "half/A the/T cake/N,xbig", 1, S, "3.h=1 3.case=2 3.x=big s=3", E},
    {24, "sugar/N -/- free/Z", 1, S, "3.tag=A 1.T=1 1.m=f 1.case=2"},
    {25, "the/T fish/Z,E6.7 in/P", 1, S, "2.tag=N s=3"},
    {26, "his/S,n1 friends/Z,n1 they/R,n1", 1, S, "1.tag=O 2.tag=Z"},
    {26, "his/S book/Z", 1, S, "1.tag=O 2.tag=N"},
    {27, "John's/\224 two/H cars/Z", 1, S, "3.tag=N s=3"},
    {29, "big/A ,/, red/A ,/,", 1, S, "2.tag=& 3.tag=A s=2"},
    {33, "English/N,+language -/- French/N,+language,xx", 1, S, "1.tag=a 3.x=-x 3.sub=1 s=2"},
    {33, "English/N,+language -/- French/N,+language,xx", 1, S, "1.tag=a 3.x=x 3.sub=1 s=2", E},
    {33, "English/N -/- French/N,+language", 1, S, "1.tag=N 3.x= s=2"},
    {34, "English/N,+language,+country and/C French/N,+language,+country", 1, S,
     "1.sub=1 3.sub=1 2.tag=& s=2"},
    {35, "English/N,+language to/B French/N,+language,+country", 1, S, "1.sub=1 3.sub=1 2.tag=P s=2"},
    {36, "John/N,+name and/C Mary/N,+name Smith/N", 1, S, "1.tag=A 2.tag=& 3.tag=A"},
    {37, "big/Z,rA dog/Z,rN can/U", 2, S, "1.tag=A 2.tag=N s=5"},
    {38, "what/Q is/X", 1, Q, "2.f23=1 s=1"},
    {38, "what/Q big/A is/X", 1, Q, "2.f23=0 3.f23=1"},
    {38, "what/Q is/X", 1, S, "2.f23=0"},
    {39, "go/V where/Q,s28 the/T", 1, S, "2.tag=J s=3"},
    {39, "go/V where/Q,s28 the/T", 1, Q, "2.tag=L"},
    {41, "eating/G the/T cooking/G,E8.8 oil/Z", 1, S, "3.tag=A 4.tag=N"},
    {41, "eating/G the/T cooking/G oil/Z", 1, S, "3.tag=N"},
    {42, "sun/Z,xold -/- dried/E,E8.23,rVpgetrocknet", 1, S, "1.tag=N 1.x=getrocknet_old 1.m=f 1.case=2"},
    {43, "so/\227 ,/,", 1, S, "1.tag=d 1.E9.12=1 s=2"},
    {45, "well/D -/- known/E", 1, S, "3.tag=A 3.x=well- s=3"},
    {45, "well/D -/- known/E", 1, S, "3.tag=A 3.x= s=3", E},
    {46, "two/H -/- door/Z,rA car/N", 1, S, "3.tag=A 3.x=two-"},
    {46, "two/H -/- door/Z", 1, S, "3.tag=N 3.x=two-"},
    {46, "two/H -/- door/Z", 1, S, "3.tag=N 3.x=", E},
    {48, "red/A cars/N", 1, S, "2.n=1 s=2"},
    {48, "RED/A CARS/N", 1, S, "2.n=1"},  // the -s of a word in capitals
    {48, "red/A Cars/N", 1, S, "2.n=1"},
    {48, "red/A CAR/N,n1", 1, S, "2.n=0"},
    {48, "red/A glass/N,+singular,n1", 1, S, "2.n=0"},
    {48, "mountain/N,+mountain stream/N,+movement", 1, S, "1.tag=A 2.tag=N 2.E5.7=0 2.E1.21=1"},
    {48, "bitter/A apple/N,+fruit", 1, S, "1.f29=1"},
    {48, "sour/A face/N", 1, S, "1.E3.5=1 1.E2.11=1"},
    {48, "sour/A stomach/N", 1, S, "1.E5.28=1"},
    {48, "mountain/N,+mountain pass/N,+movement", 1, S, "1.tag=A 2.E5.7=0 2.E5.17=1"},
    {48, "blue/A,+colour blood/N,+organ", 1, S, "1.E5.4=0 1.E4.10=1 2.E3.9=0 2.E1.10=1"},
    {48, "being/G mine/N", 1, S, "2.tag=O"},
    {48, "firm/A,+connection,+union laughter/N", 1, S, "1.E4.31=0 1.E2.21=0"},
    {49, "two/H \"/\" ,/, dogs/Z", 1, S, "4.tag=N s=4"},
    {50, "two/H \"/\" ]/] dogs/Z", 1, S, "4.tag=N s=4"},
    {52, "John's/\224,vN walk/Z", 1, S, "2.tag=N 2.v=N"},
    {52, "John's/\224 walk/Z", 1, S, "2.tag=\211 2.v=N"},
    {53, "boys/N,n1,vn '/'", 1, S, "1.tag=\224 1.v=N 1.m=' s=2"},
    {53, "boy/N,vn '/'", 1, S, "1.tag=N 1.v=n"},
    {54, "I/R,p1,S3 ;/;", 1, S, "1.tag=# 1.S=0 s=2 count=4"},
    {54, "him/R,E8.13 ;/;", 1, S, "1.tag=M s=2 count=4"},
    {54, "it/R,mw ;/;", 1, S, "1.tag=R s=1"},
    {55, "'s/\217 car/Z", 1, S, "1.tag=w 2.tag=N s=2"},
    {56, "word/N -/- two/H", 1, S, "res=c s=2"},
    {56, "word/N -/- word/N", 1, S, "res=g"},
    {60, "a/T,S3 ,/,", 1, S, "res=g 1.S=0"},
    {60, "a/T,S3,mw ,/,", 1, S, "res=c s=2 1.S=3"},
    {61, "\"/\" a/T,S3 \"/\"", 1, S, "res=g 2.S=0"},
    {62, "the/T to/P,S3", 1, S, "res=g 2.S=0 2.m=="},
    {63, "John's/\224,rA", 1, S, "1.tag=A 1.rm=A s=1"},
    {63, "John's/\224", 1, S, "1.tag=N"},
    {64, ",/, can/x", 1, Q, "1.tag=; s=2"},
    {64, ",/, can/x", 1, S, "1.tag=,"},
    {65, "xyz/\211 Paris/N", 1, S, "2.tag=\211 s=1"},
    {65, "xyz/\211 Monday/N,+time", 1, S, "2.tag=N"},
    {66, "saw/V the/T big/A fish/Z,rN", 1, S, "4.tag=N s=1"},
    {67, "they/Z do/V", 1, S, "1.tag=N s=2"},
    {70, "to/B test/Z,n1 xyz/\211", 1, S, "2.tag=N 1.tag=P"},
    {70, "to/B test/Z xyz/\211", 1, S, "2.tag=V 1.tag=B"},
    {71, "_/_ b/N,S3 _/_", 1, S, "2.tag=\211 2.S=0 1.tag={ 3.tag=} 1.T=1 s=3"},
    {72, "word/N,E7.31 xyz/\211", 1, S, "1.tag=\211 s=2"},
    {74, "say/Z No/D", 2, S, "2.tag=# 1.tag=N s=2"},
    {74, "say/Z no/D", 2, S, "2.tag=D 1.tag=Z"},
    {77, "one/H Paris/N", 1, S, "1.tag=; s=2"},
    {79, "will/x run/Z", 1, S, "2.tag=V s=2"},
    {79, "will/x,mw,E6.23 run/Z", 1, S, "2.tag=N"},
    {80, "want/V,E7.21,La4 to/P,La4 being/G", 1, S, "1.sub=\241 2.tag=b 3.tag=V"},
    {83, "for/P now/D going/G", 1, S, "1.tag=B 3.tag=V s=3"},
    {84, "walk/Z,rN right/Z in/P", 1, S, "1.tag=V 2.tag=N s=1"},
    {84, "does/V it/R rain/Z,rN", 1, Q, "2.tag=N"},
    {84, "want/V to/P work/Z,rNV", 1, S, "2.tag=B 3.tag=V"},
    {84, "went/V to/P London/N,rN", 1, S, "2.tag=P 3.tag=N"},  // a noun-only word stays a noun
    {84, "he/R still/D works/Z,rN", 1, S, "2.tag=D 3.tag=V"},
    {84, "John's/N cat/Z,rN fast/D", 1, S, "2.tag=N"},
    {84, "dog/N bark/Z,rN fast/D", 1, S, "2.tag=V"},
    {84, "one/I walked/Z,t1 ,/,", 1, S, "1.tag=N 1.E1.10=1 2.tag=V"},
    {84, "this/S door/N,rN closed/E,rAV", 1, Q, "2.tag=V 3.tag=A"},
    {84, "the/T door/N,rN closed/E,rAV", 1, Q, "2.tag=N 3.tag=E"},  // after an article: no verb
    {84, "can/U birds/N,rN fly/Z,rNV", 1, S, "2.tag=V"},
    {84, "can/U birds/N,rN fly/Z,rNV", 1, Q, "2.tag=N"},  // a modal opening a question: its subject
    {84, "we/R can/U fish/N,rN there/N,rN", 2, Q, "3.tag=V"},
    {85, "book/N (/( s/# )/)", 2, S, "1.T=1 2.tag={ 3.tag== 3.S=3 4.tag=} s=4"},
    {85, "book/N (/( x/# )/)", 2, S, "1.T=0 3.tag=\211 2.tag={"},
    {86, "Xyz/?,S1", 1, S, "1.tag=\211 1.v=? 1.E8.24=1 1.S=0 s=1"},
    {86, "abc's/#", 1, S, "1.tag=N"},
    {88, "John/N,+name Smith/N,S3", 1, S, "1.tag=\211 2.tag=\211 1.v=\211 2.S=0 s=1"},
    {89, "Abc/# Def/Z,S3", 1, S, "1.tag=\211 2.tag=\211 2.S=0 s=2"},
    {90, "Bank/N,E8.24,E7.18 of/P", 1, S, "1.sub=\210 s=1"},
    {90, "ABC/N,+name,S1 of/P", 1, S, "1.tag=\211 1.S=0"},
    {90, "ABC/N,+name,S3 of/P", 1, S, "1.tag=N 1.S=3"},
    {90, "big/N,s14,r(A) of/P", 1, S, "1.E8.8=1"},
    {90, "big/N,rA. of/P", 1, S, "1.E8.8=1"},
    {90, "big/N,rWA of/P", 1, S, "1.E8.8=0"},
    {90, "big/N,r(WA) of/P", 1, S, "1.E8.8=0"},
    {91, "dog/N of/P big/A,rA size/Z,rN", 1, S, "4.tag=N s=1"},
    {91, "he/R will/U go/V home/Z,rN", 1, S, "4.tag=N"},
    {91, "dog/N walk/Z,rN park/N,rN today/D,rD", 1, S, "2.tag=V 4.tag=D"},
    {91, "the/T dog/N,rN barks/V,rV loud/Z,rN now/D", 1, S, "3.tag=N 4.tag=V"},
    {92, "}/} ,/, {/{", 1, S, "2.tag=& s=2"},
    {93, ",/, Paris/N London/N,S1 ,/,", 1, S, "2.tag=\211 3.tag=\211 3.S=0 s=4"},
    // A word the lookup found keeps its reading; the other is still marked.
    {93, ",/, Paris/N London/N,S3 ,/,", 1, S, "2.tag=\211 3.tag=N 3.S=3 s=4"},
    {93, ",/, Paris/N,+country London/N ,/,", 1, S, "2.tag=N"},
    {97, "fond/A,E8.12 of/P going/G", 1, S, "3.tag=V 2.tag=b s=3"},
    {99, "The/T dog/Z and/C Run/V", 0, S, "4.tag=\211 s=4"},
    {100, "ABC/t", 1, S, "1.tag=\211 s=1"},
    {100, "Abc/t", 1, S, "1.tag=t"},
    {100, "E\220/t", 1, S, "1.tag=\211"},  // an accented capital
    {101, "a/t and/C b/t", 1, S, "1.n=1 3.n=1 res=g"},
    {102, "he/t,g1 Paris/N,S3", 1, S, "2.tag=\211 2.S=0 s=1"},
    {102, "he/t,g1 Paris/N,S3,E8.24", 1, S, "2.tag=\211 2.S=3"},
    {103, "the/T Smith/\205,+name,S3", 2, S, "2.tag=\211 2.E8.24=1 2.S=0 s=2"},
    {103, "the/T made/\205", 2, S, "2.tag=E"},
    {104, "to/B France/N,+country", 1, S, "1.tag=P s=1"},
    {105, "general/N", 0, S, "1.sub=\" s=2"},
    {108, "x/\250 big/N the/T man/N made/\233,t1", 1, S, "2.tag=A 5.t=0 5.m=w s=5"},
    {109, "x/\250 big/N made/\233,t1", 1, S, "2.tag=A 3.t=0 3.m=w s=3"},
    {110, "in/P made/\233", 1, S, "Q=*_made_in_* 1.tag=D s=2"},
    {112, "some/H of/P you/R", 1, S, "3.n=1 s=3"},
    {112, "some/H to/P you/R", 1, S, "3.n=0"},
    {113, "you/R are/X the/T best/N,n1", 1, S, "1.n=1 s=4"},
    {115, "will/x,p2 be/X going/G", 1, S, "3.t=2 3.p=2 3.vf=8 3.rm=F res=g"},
    {115, "will/x be/X going/G,E6.8", 1, S, "3.T=0 3.vf=8"},
    {116, "will/x have/Y done/E", 1, S, "3.tag=V 3.T=1 3.t=2 s=3"},
    {116, "will/x,E6.14 have/Y done/E", 1, S, "3.tag=E"},
    {117, "is/X,n1,t1,p2 _/_ done/E", 1, S, "3.vf=1 3.n=1 3.t=1 3.p=2 res=g"},
    {120, "x/\242,t1,p2 go/Z", 1, S, "2.tag=V 2.t=1 2.p=2 2.m=p s=2"},
    {120, "x/\242 go/Z,n1", 1, S, "2.tag=Z"},
    {128, "has/Y gone/E", 1, S, "2.f11=1 s=2"},
    {130, "is/X no/D,rN", 1, S, "2.tag=K s=2"},
    {130, "Is/X no/D,rN", 1, S, "2.tag=N"},
    {130, "is/X over/P", 1, S, "2.E2.6=1"},
    {130, "is/X x/N,La8", 1, S, "2.tag=D"},
    {177, "man/N,+person which/Q wife/N,+person", 1, S, "2.r=whose s=3"},
    {177, "man/N,+person which/Q,rQ wife/N", 1, S, "2.r=Q res=g"},
    {178, "man/N,+person which/Q runs/V", 1, S, "2.r=who s=3"},
    {178, "car/N which/Q runs/V", 1, S, "res=g"},
    {179, "car/N which/Q runs/V", 1, S, "2.r=that s=3"},
    {179, "car/N,P1 which/Q runs/V", 1, S, "2.r="},
    {180, "since/P five/H years/N", 1, S, "1.r=for_the_past s=3"},
    {181, "since_the_last/P five/H years/N", 1, S, "1.r=for_the_past s=3"},
    // "the ditch" reads as the English Channel; English output keeps its
    // words, and only its class changes.
    {183, "the/T ditch/N,+sound", 1, S, "2.r=english-channel 2.E3.2=0 s=2"},
    {183, "the/T ditch/N,+sound,rNditch", 1, S, "2.r=Nditch 2.E3.2=0 s=2", E},
    {183, "all/H us/R", 1, S, "2.tag=N 2.E4.26=1"},
    {183, "under/P stress/N,+speech", 1, S, "2.E1.11=0"},
    {183, "the/T can/N", 1, S, "2.E4.0=1"},
    {184, "was/X sold/V,t1,rF,E1.17", 1, S, "2.tag=E 2.f11=1 s=2"},
    {184, "was/X sold/V,t1,E1.17", 1, S, "2.tag=V 2.f11=0"},
    {185, "two/I cars/z,n1", 1, S, "2.n=1 2.tag=n s=2"},
    {185, "two/I cars/z", 1, S, "res=g"},
    {185, "two/I prism/z,n1", 1, S, "res=g"},
    {186, "bass/N,+fish,+voice,+animal electric/A guitar/N,+musical_instrument", 1, S,
     "1.E3.6=0 1.E3.16=0 1.E1.25=1 s=3"},
    {187, "bee/N,+insect", 1, S, "1.f17=1 1.f4=1 1.f18=0 s=1"},
    {187, "ship/N,+ship", 1, S, "1.f19=1 1.f4=0"},
    {187, "dog/N,+animal", 1, S, "1.f18=1 1.f4=1"},
    {188, "am/X going/G,n1", 1, S, "1.p=1 1.n=0 2.n=0 s=2"},
    {188, "was/X going/G,n1", 1, S, "1.p=3 2.n=0"},
    {188, "were/X going/G", 1, S, "1.p=1 2.n=1"},
    {189, "they/R are/X,n1 going/G", 1, S, "3.p=1 3.n=1 3.f14=1 2.f14=1 s=3"},
    {189, "he/R can/U,p3 running/N", 1, S, "3.p=3 3.n=0 3.f14=1 2.tag=V 2.E4.0=1"},
    {189, "I/R am/X,p1 running/G", 1, S, "3.p=1 3.n=0"},
    {189, "he/R is/X gone/V", 1, S, "res=g"},
    {190, "I/R am/X,p1 going/G", 1, S, "3.p=1 3.n=0 3.f10=1 2.f10=1 s=3"},
    {193, "is/X nice/N,rA", 1, S, "2.f15=1 2.tag=A s=2"},
    {193, "is/X Nice/N,rA,+town", 1, S, "2.f15=0 2.tag=N"},  // a town by its capital letter
    {193, "is/X Nice/N,rA", 1, S, "2.f15=1 2.tag=A"},
    {193, "speak/V,+speech French/N,+nation", 1, S, "2.E5.13=1"},
    {193, "lie/V,+lie,+bad on/P", 1, S, "1.E3.18=0 1.E3.5=0 1.E1.12=1"},
    {193, "liing/V,+lie on/P", 1, S, "1.E3.18=0 1.E1.12=1"},
    {193, "liing/V,+lie nice/A", 1, S, "1.E3.18=1"},
    {194, "big/A,rA dog/Z the/T house/Z,rN", 1, S, "4.tag=N s=4"},
    {194, "man/N,+person speaks/V French/Z,+language", 1, S, "3.tag=N"},
    {194, "he/R saw/Z to/P,rV film/Z,rN", 1, S, "3.tag=V 4.tag=N"},
    {194, "mum/N,+person,+connection grows/V,+variant_mark_a,+increase tall/A lilies/N,+vegetation", 1, S,
     "1.E1.10=0 1.E4.31=0 1.E1.4=1 1.E1.5=0"},
};

// Subclass of the word-rule fixture with no members of its own, so these cases report under their
// own suite name while using the parser, lexicon output and helpers of WordRuleTest.
class WordTagActionTest : public WordRuleTest {};

// Runs every case of kCases in turn inside one fixture object. Each case sets its output language,
// its sentence and its closing character before its code runs, so those three come from the case
// itself and not from the one before it.
TEST_F(WordTagActionTest, EveryCaseMatchesARowOfItsCodeAndHasItsEffect) {
  // Cases run in table order; the first case whose code matches no row stops the whole loop,
  // because of the ASSERT below.
  for (const ActionCase& c : kCases) {
    // All cases share one test, so each failure is labelled with its code, its sentence and
    // whether English output was on. Two cases can differ only in that last flag, as the pairs for
    // codes 14, 22 and 183 do.
    SCOPED_TRACE("code " + std::to_string(c.code) + ": " + c.sentence +
                 (c.english ? " (English output)" : ""));
    // Called for every case, with false as well as true, so a case marked E does not leave English
    // output on for the cases after it.
    EnglishOutput(c.english);
    // The sentence is written as space-separated word/tag items, each with optional
    // comma-separated attributes after the tag, for example "park/V,rNV".
    Sentence(c.sentence);
    // The closing character is the only thing the Q and S markers change. Code 38 relies on it: on
    // "what is" it sets flag 23 of "is" in a question and leaves it 0 in a statement.
    parser_.final_char = c.question ? '?' : '.';
    // The start entry gives the word position the code's rows are tried from (0, 1 or 2 in the
    // table). If no row of the code matches there, the checks would only read words the action
    // never touched, so the test stops instead of reporting them.
    ASSERT_TRUE(RunCode(c.code, c.start)) << "no row of the code matched";
    // The space-separated checks of the case are read against the words the action left, with word
    // positions counted from 1 as in the sentence.
    Check(c.checks);
  }
}

// The list of codes: each has a row in the word rules and a case above.
TEST(WordTagActionRows, EveryCodeHasARowAndACase) {
  // The codes that must appear in the tag-action table, in ascending order. Each one needs a row
  // of the word rules that carries it and at least one case in kCases.
  const int kCodes[] = {
      1,   2,   3,   4,   5,   8,   9,   10,  11,  12,  14,  15,  16,  17,  18,  19,  21,  22,  23,  24,  25,
      26,  27,  29,  33,  34,  35,  36,  37,  38,  39,  41,  42,  43,  45,  46,  48,  49,  50,  52,  53,  54,
      55,  56,  60,  61,  62,  63,  64,  65,  66,  67,  70,  71,  72,  74,  77,  79,  80,  83,  84,  85,  86,
      88,  89,  90,  91,  92,  93,  97,  99,  100, 101, 102, 103, 104, 105, 108, 109, 110, 112, 113, 115, 116,
      117, 120, 128, 130, 177, 178, 179, 180, 181, 183, 184, 185, 186, 187, 188, 189, 190, 193, 194};
  // Fixes the count at 103, so adding a code to the list or dropping one from it fails to compile
  // until this number is changed as well.
  static_assert(sizeof kCodes / sizeof kCodes[0] == 103);
  // Collects the code of every row of the tag-action table, so it can be compared with kCodes
  // below.
  std::set<int> listed;
  // Every row must belong to the word-rule table, carry a code no other row carries, and have an
  // action to call.
  for (const qx::rules::ActionRow& row : qx::rules::WordTagActions()) {
    EXPECT_EQ(row.table, qx::rules::RuleTable::kWord);
    // insert returns false in its second member when the code is already in the set, which marks a
    // duplicate row. The int cast makes the code print as a number even if its type is a character
    // type.
    EXPECT_TRUE(listed.insert(row.code).second) << "code listed twice: " << int(row.code);
    // A row whose action is null would match its code and then have nothing to run.
    EXPECT_NE(row.action, nullptr);
  }
  // Comparing the two sets fails both on an action whose code is missing from kCodes and on a
  // listed code that has no action.
  EXPECT_EQ(listed, std::set<int>(std::begin(kCodes), std::end(kCodes)));
  // Records each code that has at least one case in kCases; a code with several cases is counted
  // once.
  std::set<int> tested;
  for (const ActionCase& c : kCases) tested.insert(c.code);
  // For each listed code, checks that it has a case above and that some row of the word rules
  // carries it.
  for (int code : kCodes) {
    EXPECT_TRUE(tested.count(code)) << "no case for code " << code;
    // A code that has an action but appears on no word-rule row would never be reached when the
    // rules run, so this is checked separately from the table above.
    bool has_row = false;
    // Walks g_word_rules up to the first entry whose pattern is null, which ends the table. A row
    // carries the code when its action field equals it, and any one such row is enough.
    for (int r = 0; g_word_rules[r].pattern != nullptr; ++r) has_row |= g_word_rules[r].action == code;
    // Only reports the failure; the loop goes on, so every code without a row is listed in one
    // run.
    EXPECT_TRUE(has_row) << "no row carries code " << code;
  }
}

}  // namespace
}  // namespace qx::test
