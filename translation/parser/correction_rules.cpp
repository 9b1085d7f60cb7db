// The correction pass: table 1 over the words, table 2 over the segment heads
// after grouping (with the question pass for questions), table 3 over the
// words again after ungrouping. The actions settle agreement, verb readings,
// adverb and particle readings and the case of prepositions.
//
// The article words that codes 4 and 5 of table 3 would build are never
// placed in the sentence, so they are not built at all.
#include "translation/parser/correction_rules.h"

#include <cctype>
#include <cstring>

#include "translation/parser/correction_tables.h"
#include "translation/parser/late_action.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

using namespace qx::parser;
namespace kit = qx::kit;

namespace {

// "a" before a plural noun reads as "the".
RuleNext ArticleABeforePluralAsThe(kit::Roles& r) {
  if (kit::TextIs(r.F, "a") && r.L->number != 0) {
    kit::SetTran(r.F, "the");
    r.Rebuild();
  }
  return r.ToE();
}

// A noun-or-verb word 'Z' after a noun: with the noun's number it is a noun
// beside it, else a verb. Its number is that of its noun reading, and in
// English the noun's plural -s is the verb's singular -s ("dogs sleep", "dog
// sleeps"); read as a verb, it takes the number of the noun before it, so that
// the verb agrees with its subject.
void ReadNounOrVerb(Act& a, in_word* w, const in_word* noun) {
  if (noun != nullptr && noun->number == w->number) {
    a.Tag(w, 'N');
    return;
  }
  a.Tag(w, 'V');
  if (noun != nullptr) w->number = noun->number;
}

RuleNext Table1(Act& a, int code) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  switch (code) {
    case 1: {
      in_word* f1 = Act::Next(F);
      if (E(f1, 4, 11) && (E(f1, 4, 26) || E(f1, 3, 20) || E(f1, 1, 21) || E(f1, 4, 7))) {
        if (P) P->spacing = '=';
        F->spacing = '=';
      }
      return a.ToE();
    }
    case 2: {
      const short k = a.First(s, 'G');
      in_word* w = a.W(k);
      if (w != nullptr) {
        if (!E(w, 8, 8) || a.T(k + 1) == '*') {
          if (!E(w, 7, 30)) a.Tag(w, 'N');
        } else {
          a.Tag(w, 'A');
        }
        a.Rebuild();
      }
      return a.ToE();
    }
    case 3:
      if (F->tag == 'V' && (E(F, 8, 2) || E(F, 8, 12))) return a.ToE();
      return RuleNext::Generic();
    case 4:
      L->spacing = '=';
      if (in_word* f1 = Act::Next(F)) f1->spacing = '=';
      return a.ToE();
    case 5:
      return L->prev_tag == 's' ? a.ToE() : RuleNext::Generic();
    case 7:
      if (F->tense == 1) {
        a.Tag(F, 'E');
        a.Rebuild();
      }
      return a.ToE();
    case 8:
      if (L->number == 0) {
        a.Tag(L, 'V');
      } else {
        a.Tag(L, 'N');
        a.Tag(F, 'P');
      }
      a.Rebuild();
      return a.ToE();
    case 9:
      a.Tag(F, 'U');
      a.Tag(L, ' ');
      a.Rebuild();
      return a.ToE();
    case 10:
      if (F->tag == 'P' || F->prev_tag == 'P') {
        L->prev_tag = 'K';
        a.Rebuild();
      }
      return a.ToE();
    case 12:
      if (TranHas(L, 'Z') && TranHas(L, 'N')) {
        a.Tag(L, 'N');
        L->rule_flags[11] = 1;
        a.Rebuild();
      }
      return a.ToE();
    case 13: {
      in_word* f1 = Act::Next(F);
      if (f1 != nullptr && f1->number == 0 && L->number != 0) return RuleNext::Generic();
      return a.ToE();
    }
    case 14:
      if (TranHas(L, 'Z') && TranHas(L, 'N')) {
        a.Tag(L, 'V');
        L->rule_flags[12] = 1;
        a.Rebuild();
      }
      return a.ToE();
    case 15:
      if (E(a.W(s + 1), 8, 15)) {
        a.Tag(a.W(s + 1), 'l');
        a.Tag(a.W(e - 1), 's');
        a.Rebuild();
      }
      return a.ToE();
    case 16:
      if (Sem(F, 6)) L->sem |= 1u << 6;
      return a.ToE();
    case 18: {
      in_word* w = a.W(e - 2);
      if (E(w, 8, 15) && E(w, 8, 12)) {
        a.Tag(w, 'D');
        L->tense = 2;
        L->tf = 1;
        L->person = F->person != 0 ? F->person : 3;
        L->number = F->number;
        a.Rebuild();
      }
      return a.ToE();
    }
    case 20:
      return a.ToE();
    case 23:
      if (E(F, 1, 7)) {
        L->prev_tag = 'V';
        a.Rebuild();
      }
      return a.ToE();
    case 24:
    case 48:
      L->person = 1;
      L->number = 0;
      a.Rebuild();
      return a.ToE();
    case 25:
    case 49:
      L->person = 3;
      L->number = 0;
      a.Rebuild();
      return a.ToE();
    case 26: {
      in_word* w = a.W(s + 1);
      if (w != nullptr && w->person == 0) {
        L->tense = 0;
        a.Tag(L, 'V');
        L->prev_tag = 'E';
        SetE(L, 6, 11);
        change_wrd(a.p.words, a.p.tags, static_cast<short>(s + 2), e, a.p.queue);
        a.Rebuild();
      }
      return a.ToE();
    }
    case 28:
      a.Tag(F, 'r');
      a.Tag(P, 'x');
      a.Rebuild();
      return a.ToE();
    case 30:
      L->person = 1;
      L->number = 1;
      a.Rebuild();
      return a.ToE();
    case 32:
      if (F->prev_tag == 'e' || F->subcode == 'n' || E(F, 6, 10)) {
        a.Tag(F, 'e');
        a.Rebuild();
      }
      return a.ToE();
    case 33: {
      if (F->tag == 'p') F->h_flag = 1;
      in_word* w = a.W(a.First(static_cast<short>(s + 1), 'E'));
      if (w != nullptr) {
        if (!E(w, 8, 1)) {
          w->tf = 1;
          w->voice = 1;
          w->h_flag = 1;
          a.Tag(w, 'e');
        } else {
          a.Tag(w, 'V');
          w->tense = 0;
          w->verb_flags = 1;
          w->person = 3;
        }
      }
      a.Rebuild();
      return a.ToE();
    }
    case 34:
      if (in_word* w = a.W(e - 1)) w->h_flag = 1;
      return a.ToE();
    case 35:
      a.Tag(a.W(a.First(s, 'E')), 'e');
      a.Rebuild();
      return a.ToE();
    case 37:
      if (E(F, 6, 14)) L->verb_flags |= 2;
      return RuleNext::Generic();
    case 39:
      if (E(F, 8, 2)) {
        a.Tag(L, 'g');
        a.Rebuild();
      }
      return a.ToE();
    case 42:
      // A name is written with a capital; a noun for a person ("woman",
      // "mother") only becomes a noun.
      if (E(F, 8, 24) || E(F, 1, 10)) {
        if (E(F, 8, 24)) F->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(F->text[0])));
        a.Tag(F, 'N');
        a.Rebuild();
      }
      return a.ToE();
    case 43:
      if ((E(P, 8, 25) && E(P, 7, 22)) || E(P, 8, 9)) {
        a.Tag(L, 'g');
        a.Rebuild();
      }
      return a.ToE();
    case 44:
    case 54:
      if (F->number == 1) {
        L->number = 1;
        a.Rebuild();
      }
      return a.ToE();
    case 45:
      if (in_word* w = a.W(s + 1)) w->voice = 1;
      return RuleNext::Generic();
    case 47: {
      in_word* w = a.W(s + 1);
      if (w != nullptr) {
        if (!Sem(w, 6)) {
          a.Tag(w, 'U');
          SetTran(w, "have");
          if (E(F, 6, 14)) w->verb_flags |= 2;
        } else {
          w->tense = 2;
        }
        a.Rebuild();
      }
      return a.ToE();
    }
    case 50:
      L->number = 1;
      a.Rebuild();
      return a.ToE();
    case 51:
      // "to" before an infinitive is kept: English writes it.
      if (TextIs(F, "be") || TextIs(F, "can") || TextIs(F, "do")) return RuleNext::Generic();
      return a.ToE();
    case 53:
      if (TextIs(P, "did") || TextIs(P, "do") || TextIs(P, "does") || TextIs(P, "done") || !E(L, 1, 18))
        return RuleNext::Generic();
      L->prev_tag = 'F';
      a.Rebuild();
      return a.ToE();
    case 55:
      if (TextIs(L, "are") && F->number == 0) {
        SetTran(L, "is");
        a.Rebuild();
      }
      return a.ToE();
    case 57:
      if (TranHas(F, 'A')) {
        a.Tag(F, 'A');
        a.Rebuild();
      }
      return a.ToE();
    case 58:
      if (F->person == 1) L->person = 1;
      if (F->person == 3) L->person = 3;
      a.Rebuild();
      return a.ToE();
    case 59:
      if (TextIs(F, "more") || (TextIs(F, "most") && E(L, 5, 24))) {
        a.Tag(F, ' ');
        a.Rebuild();
      }
      return a.ToE();
    case 60:
      if (F->number == 0) {
        L->number = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 61:
      if (L->number == 1) {
        F->number = 1;
        a.Rebuild();
      }
      return a.ToE();
    case 62:
      if (TextIs(F, "i")) return RuleNext::Generic();
      if (TextIs(L, "have") && F->number == 0) {
        SetTran(L, "has");
      } else if (TextIs(L, "has") && F->number == 1) {
        SetTran(L, "have");
      }
      a.Rebuild();
      return a.ToE();
    case 64:
      if (F->number == 1) {
        L->number = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 65:
      if (F->number == 1 && TextIs(L, "is")) {
        SetTran(L, "are");
        a.Rebuild();
      }
      return a.ToE();
    case 66:
      if (F->number == 0 && TextIs(L, "are")) {
        SetTran(L, "is");
        a.Rebuild();
      }
      return a.ToE();
    default:
      return RuleNext::Generic();
  }
}

// Table 2 runs on segment heads.
RuleNext Table2(Act& a, int code) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  switch (code) {
    case 1: {
      in_word* w = a.W(s + 1);
      if (E(w, 8, 19) || E(w, 8, 18)) {
        SetE(w, 8, 2);
        a.Tag(w, 'F');
        a.Rebuild();
      }
      return a.ToE();
    }
    case 2:
      if ((E(F, 8, 12) || E(F, 8, 13)) && L->number == 0) {
        if (L->tag == 'Z') {
          a.Tag(L, 'V');
          a.Rebuild();
        }
        F->subcode = 0xA1;
      }
      if (E(F, 8, 13) && L->number == 0) {
        if (F->tense == 1) F->tf = 1;
        if (TagIs(P, 'R')) {
          a.Tag(P, 'M');
          a.Rebuild();
        }
        L->verb_flags = 8;
      }
      return a.ToE();
    case 3:
      if (E(F, 8, 5) && (E(F, 8, 18) || E(F, 8, 19))) {
        a.Tag(F, 'V');
        if (L->tag == 'X') EmptyTran(L);
        a.Tag(P, 's');
        in_word* w = a.W(s + 1);
        if (TagIs(w, 'M') || TagIs(w, 0xAC)) a.Tag(w, 'R');
        a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 1), 1);
      }
      return a.ToE();
    case 4:
      if (E(F, 8, 19) || E(F, 8, 18)) {
        a.Tag(F, 'V');
        a.Tag(L, 'J');
        SetE(F, 6, 7);
        F->voice = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 5:
      if (!E(F, 8, 19) && !E(F, 8, 18) && !E(F, 8, 5) && L->head_tag != 'T') {
        a.Tag(a.W(s + 1), 'O');
        if (L->tag == 'Z') a.Tag(L, 'N');
        a.Rebuild();
      }
      return a.ToE();
    case 6: {
      if (L->tag == 'X' && a.T(e + 1) == 'E') return a.ToE();
      if (L->tag == 'Z') a.Tag(L, 'V');
      if (E(F, 8, 12)) {
        short k = static_cast<short>(e - 1);
        while (k > s + 1 && a.T(k) != 'B') --k;
        if (a.T(k) != 'B') k = s;
        a.Tag(a.W(k), 'b');
        F->subcode = 0xA1;
      }
      a.Rebuild();
      return RuleNext::Resume(static_cast<short>(e - 1));
    }
    case 7:
      return E(F, 8, 12) ? RuleNext::Generic() : a.ToE();
    case 8:
      if (L->tag == 'Z') a.Tag(L, 'V');
      F->subcode = 0xA1;
      if (E(F, 8, 12)) return RuleNext::Generic();
      a.Rebuild();
      return a.ToE();
    case 9: {
      short k = static_cast<short>(s + 1);
      while (k < e && a.T(k) != 's') ++k;
      if (!E(F, 8, 19) && !E(F, 8, 18) && !E(F, 6, 10)) {
        a.Tag(a.W(k), 'L');
        SetE(L, 6, 7);
      } else {
        a.Tag(a.W(k), 'J');
        SetE(F, 6, 7);
      }
      a.Rebuild();
      return a.ToE();
    }
    case 10:
      if (Sem(F, 19) && E(F, 8, 20)) return a.ToE();
      if (E(F, 8, 7)) {
        L->person = F->person;
        a.Tag(F, 'l');
        a.Rebuild();
      } else if (E(F, 8, 5) && E(F, 8, 19)) {
        a.Tag(P, 's');
        L->tense = 2;
        L->tf = 1;
        a.Rebuild();
      }
      return a.ToE();
    case 11:
      if (E(F, 8, 19) || E(F, 8, 18)) {
        SetE(F, 6, 7);
        if (E(P, 6, 14)) {
          short k = static_cast<short>(s + 1);
          while (k < e && a.T(k) != 's') ++k;
          a.Tag(a.W(k), 'J');
          L->tense = 2;
          L->tf = 1;
          a.Rebuild();
        }
      }
      return a.ToE();
    case 12:
      return !E(F, 8, 19) && !E(F, 8, 18) ? RuleNext::Generic() : a.ToE();
    case 13: {
      in_word* k = Key(F);
      if (E(k, 8, 18) || E(k, 8, 19)) {
        k->subcode = 0xA9;
        in_word* w = a.W(s + 1);
        a.Tag(w, 'J');
        if (E(k, 8, 18)) {
          SetTran(w, ", that");
          L->tense = 1;
        }
        a.Rebuild();
      }
      return a.ToE();
    }
    case 14:
      if (L->prev_tag != 'G' && !TagIs(P, 'b') && ((F->verb_flags & 2) != 0 || E(F, 8, 5) || E(F, 8, 12)))
        L->tf = 1;
      L->tense = 0;
      return a.ToE();
    case 15:
      L->tense = F->tense;
      L->person = 3;
      a.Tag(L, 'V');
      a.Rebuild();
      return a.ToE();
    case 16:
      SetE(F, 6, 10);
      return RuleNext::Generic();
    case 17: {
      in_word* f1 = Act::Next(F);
      if (!E(F, 8, 22) && F->person == 0 && (E(F, 6, 24) || TagIs(f1, 'P'))) {
        a.Tag(F, 'V');
      } else {
        a.Tag(F, 'v');
        F->tf = 1;
        F->number = 1;
        F->voice = 0;
        if (F->rule_mark != 0) {
          F->rule_mark = 0;
          F->tf = 0;
          F->h_flag = 0;
        }
        F->verb_flags = 0;
      }
      if (E(F, 8, 3)) {
        ClearE(F, 6, 10);
        F->rule_mark = 0;
        F->tf = 0;
        F->h_flag = 0;
        F->voice = 0;
        F->verb_flags = 0;
      }
      SetE(F, 6, 10);
      a.Rebuild();
      return a.ToE();
    }
    case 18:
      if (E(F, 8, 22)) {
        a.Tag(F, 'v');
        F->tf = 1;
        F->number = 1;
        F->person = 3;
        F->voice = 0;
        F->verb_flags = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 19: {
      in_word* f1 = Act::Next(F);
      if (E(f1, 8, 15)) a.Tag(f1, 'U');
      a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(s + 2), static_cast<short>(e - s - 2));
      return a.ToE();
    }
    case 23:
      L->person = F->person;
      L->number = F->number;
      return RuleNext::Generic();
    case 24:
      if (F->case_bits != 0 && F->h_flag == 0 && e - s > 1) {
        if (E(F, 3, 29) && E(L, 3, 29)) F->subcode = 0x92;
        return RuleNext::Generic();
      }
      return a.ToE();
    case 25:
      if (F->h_flag == 0) {
        in_word* w = a.W(a.First(s, 'E'));
        a.Tag(F, 'J');
        if (w != nullptr) {
          a.Tag(w, 'V');
          w->gender = 0;
          w->verb_flags = 1;
          w->person = 3;
        }
        a.Rebuild();
      }
      return a.ToE();
    case 26:
      if (E(F, 8, 13)) {
        a.Tag(a.W(s + 1), 'M');
        a.Rebuild();
      }
      return a.ToE();
    case 27:
      if (E(F, 8, 19)) {
        if (L->tag == 'X') EmptyTran(L);
        a.Tag(P, 's');
        in_word* w = a.W(s + 1);
        if (TagIs(w, 'M') || TagIs(w, 0xAC)) {
          a.Tag(w, 'R');
        } else if (TagIs(w, 'O')) {
          a.Tag(w, 'S');
        }
        a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 1), 1);
      }
      return a.ToE();
    case 30:
      if (Key(F) == nullptr || Key(F)->prev_tag != 'G') {
        a.Tag(L, F->head_tag == 'T' ? 0x99 : 'O');
        change_wrd(a.p.words, a.p.tags, s, e, a.p.queue);
        a.Rebuild();
      } else {
        a.Tag(L, 'M');
      }
      return a.ToE();
    case 31: {
      short k = e;
      while (k > s && a.T(k) != 'G') --k;
      if (k != s) {
        a.Tag(a.W(k), 'N');
        a.Rebuild();
      }
      return a.ToE();
    }
    case 32:
      a.Replace();
      return RuleNext::Resume(static_cast<short>(e - 2));
    case 33: {
      if (F->prev_tag == 'e') F->prev_tag = 'E';
      if (L->tag == F->prev_tag && !(a.T(e + 1) == 'B' || (F->verb_flags == 1 && L->tag != 'E'))) {
        a.Tag(L, 'V');
        L->voice = 0;
        a.Rebuild();
      }
      return a.ToE();
    }
    case 34:
      if ((F->person == L->person || F->mark == 'p') && F->prev_tag != 'E' && F->prev_tag != 'G') {
        a.Tag(L, 'V');
        a.Rebuild();
      }
      return a.ToE();
    case 35:
      if (in_word* w = a.W(a.First(static_cast<short>(s + 1), 'E'))) {
        a.Tag(w, 'V');
        w->voice = 0;
      }
      a.Rebuild();
      return a.ToE();
    case 36:
      L->tense = 2;
      return RuleNext::Generic();
    case 37:
      a.Tag(P, E(P, 8, 11) ? 'P' : 'A');
      a.Rebuild();
      return a.ToE();
    case 38:
      a.Tag(a.W(a.First(s, 'Z')), 'N');
      a.Rebuild();
      return RuleNext::EndRow();
    case 39:
      if (Key(L) != nullptr && !E(Key(L), 3, 29) && (L->head_tag == 'T' || L->head_tag == 'O')) {
        a.Tag(P, 'V');
        a.Rebuild();
      }
      return a.ToE();
    case 40: {
      in_word* w = a.W(a.First(s, 'Z'));
      in_word* k = Key(a.W(s + 1));
      if (w != nullptr) ReadNounOrVerb(a, w, k);
      a.Rebuild();
      return RuleNext::EndRow();
    }
    case 41:
      a.Tag(L, L->number == 0 ? 'V' : 'N');
      a.Rebuild();
      return RuleNext::EndRow();
    case 42: {
      in_word* w = a.W(a.First(s, 'Z'));
      if (w != nullptr && w->number == 0) {
        a.Tag(w, 'V');
        a.Rebuild();
      }
      return RuleNext::EndRow();
    }
    case 43:
      if (TranHas(F, 'N')) {
        a.Tag(F, 'N');
        SetE(F, 8, 12);
      } else if (TranHas(F, 'D')) {
        a.Tag(F, 'D');
      }
      a.Rebuild();
      return a.ToE();
    case 44: {
      const short k = a.First(static_cast<short>(s + 1), 'Z');
      short k2 = static_cast<short>(s + 1);
      while (k2 < k && a.T(k2) != 'N') ++k2;
      in_word* w = a.W(k);
      in_word* key = Key(a.W(k2));
      if (w != nullptr) ReadNounOrVerb(a, w, key);
      a.Rebuild();
      return a.ToS();
    }
    case 45:
      a.Tag(L, TranHas(L, 'N') || TranHas(L, 'n') ? 'N' : 'A');
      a.Rebuild();
      return a.ToS();
    case 46:
      a.Tag(P, 'P');
      change_wrd(a.p.words, a.p.tags, s, static_cast<short>(e - 1), a.p.queue);
      a.Rebuild();
      return a.ToE();
    case 47: {
      in_word* w = a.W(a.First(s, 'Z'));
      if (w != nullptr && w->number != 0) a.Tag(w, 'V');
      a.Rebuild();
      return RuleNext::EndRow();
    }
    case 48:
      a.Tag(P, E(F, 6, 10) ? 'g' : 'N');
      a.Rebuild();
      return RuleNext::EndRow();
    case 49:
      if (TagIs(Key(F), 'N') && Sem(Key(F), 6)) {
        if (in_word* w = a.W(a.First(s, 'X'))) w->sem |= 1u << 6;
      }
      return a.ToE();
    case 50:
      SetE(F, 6, 7);
      if (P) P->spacing = '=';
      if (in_word* f1 = Act::Next(F)) f1->spacing = '=';
      if (F->tag == 'X' && F->person != 0 && F->tense == 0) {
        a.Tag(F, 'V');
        F->egram.w[7] = (F->egram.w[7] & ~(63u << 24)) | (16u << 24);
        a.Rebuild();
      }
      return a.ToE();
    case 51: {
      short k = static_cast<short>(s + 1);
      while (k < e && a.T(k) != ',' && a.T(k) != 'C') ++k;
      a.Tag(a.W(k), ';');
      if (a.T(k + 1) == 'C') a.Tag(a.W(k + 1), ';');
      a.Rebuild();
      return a.ToE();
    }
    case 52:
      for (short k = static_cast<short>(s + 1); k <= e; ++k)
        if (a.T(k) == ',' && a.W(k) != nullptr) a.W(k)->spacing = '=';
      return a.ToE();
    case 53: {
      const short k = a.First(static_cast<short>(s + 1), 'V');
      in_word* w = a.W(k);
      if (E(w, 6, 7) && !E(w, 6, 10)) a.MoveSeg(k, static_cast<short>(k + 1), static_cast<short>(e - k));
      return a.ToE();
    }
    case 54: {
      in_word* w = a.W(e - 1);
      return w == nullptr || w->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
    }
    case 55:
      if (E(L, 6, 9)) F->tense = 1;
      return a.ToE();
    case 56:
      if (Sem(F, 19) && E(F, 8, 20)) {
        EmptyTran(L);
        SetE(L, 7, 16);
        a.Rebuild();
      }
      return a.ToE();
    case 57:
      if (E(L, 8, 22)) {
        a.Tag(F, 'v');
        F->egram.w[7] = (F->egram.w[7] & ~63u) | 2u;
        SetE(F, 8, 22);
        a.Tag(L, 'V');
        F->number = 1;
        L->tense = 0;
        L->voice = 0;
        if (L->rule_mark != 0) {
          L->rule_mark = 0;
          L->tf = 0;
          L->h_flag = 0;
        }
        L->verb_flags = 8;
        a.Rebuild();
      }
      return a.ToE();
    case 58: {
      a.Tag(F, 'V');
      in_word* l1 = Act::Next(L);
      a.Tag(L, l1 == nullptr || l1->tag == 'C' || l1->tag == ',' ? 0x87 : 'V');
      SetE(F, 6, 10);
      SetE(L, 6, 10);
      L->number = F->number;
      L->tense = F->tense;
      a.Rebuild();
      return a.ToS1();
    }
    case 60:
      for (short k = s; k < e - 1 && a.T(k) != '*'; ++k) {
        in_word* w = a.W(k);
        if ((a.T(k) == ',' || a.T(k) == 'C') && w->spacing != '=' && a.T(k - 1) != 'V') a.Tag(w, '&');
      }
      a.Rebuild();
      return a.ToE();
    case 61: {
      const short from = static_cast<short>(F->tag == 'N' || F->tag == 'P' ? s + 1 : s + 2);
      for (short k = from; k < e - 1 && a.T(k) != '*'; ++k) {
        in_word* w = a.W(k);
        if ((a.T(k) == ',' || a.T(k) == 'C') && w->spacing != '=' && !std::strchr("EGFgPpSJ", a.T(k + 1)) &&
            a.T(k + 2) != 'E' && !std::strchr("EFVM", a.T(k - 1)))
          a.Tag(w, '&');
      }
      a.Rebuild();
      return RuleNext::Resume(static_cast<short>(e - 1));
    }
    case 63: {
      in_word* w = a.W(a.First(s, 'E'));
      if (w != nullptr) {
        a.Tag(w, 'e');
        if (w->prev_tag == 'e') w->subcode = 'n';
      }
      a.Rebuild();
      return a.ToE();
    }
    case 64:
      if (F->case_bits == 0) {
        a.Tag(F, 'J');
        a.Rebuild();
      }
      return a.ToE();
    case 65:
      a.Tag(L, 'V');
      L->voice = 0;
      L->tense = 1;
      L->tf = 1;
      a.MoveSeg(static_cast<short>(s + 1), e, 1);
      return a.ToE();
    case 66: {
      in_word* w = a.W(s + 1);
      if (TagIs(w, 'N') && Key(w) != nullptr && !E(Key(w), 8, 24) && !E(Key(w), 7, 31)) return a.ToE();
      if (F->tag == 'Y') a.Tag(F, 'V');
      if (TagIs(P, 'B')) a.Tag(P, 'b');
      F->subcode = 0xE5;
      if (F->tense != 0) F->tf = 1;
      a.Rebuild();
      return a.ToE();
    }
    case 67: {
      in_word* w = a.W(s + 2);
      return w == nullptr || w->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
    }
    case 69:
      if (Key(F) == nullptr || (!E(Key(F), 8, 19) && !E(Key(F), 8, 18))) {
        a.Tag(P, 'L');
      } else {
        a.Tag(P, 'J');
        Key(F)->subcode = 0xA9;
      }
      a.Rebuild();
      return a.ToE();
    case 70:
      return L->head_tag != 'T' ? RuleNext::Generic() : a.ToE();
    default:
      return RuleNext::Generic();
  }
}

RuleNext Table3(Act& a, int code) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  switch (code) {
    case 1:
      L->tf = 1;
      return a.ToE();
    case 2:
      if (E(F, 8, 12)) {
        a.Tag(L, 'b');
        F->subcode = 0xA1;
        a.Rebuild();
      }
      return a.ToE();
    case 3:
      if (E(F, 7, 31) && E(L, 6, 24) && E(L, 8, 24) && Sem(L, 20)) {
        a.Tag(P, 'w');
        a.Tag(L, 'w');
        F->subcode = '1';
        a.Rebuild();
      }
      return a.ToS1();
    case 4:
    case 5:
      return a.ToE();
    case 7:
      SetE(L, 8, 2);
      L->voice = 1;
      L->tense = 0;
      return RuleNext::Generic();
    case 9:
      if (in_word* w = a.W(s + 1); w != nullptr && w->mark != 'w') w->subcode = 0x8D;
      return a.ToE();
    case 12:
      SetE(L, 8, 18);
      L->subcode = 0xA3;
      a.Rebuild();
      return a.ToE();
    case 13: {
      in_word* w = a.W(e - 1);
      if (w != nullptr && w->mark != 'w') {
        w->tf = 1;
        w->tense = 1;
        w->h_flag = 1;
        w->voice = 1;
        return RuleNext::Generic();
      }
      return a.ToE();
    }
    case 14:
      if (E(F, 5, 27) && E(L, 5, 27)) L->subcode = 0x80;
      return a.ToE();
    case 17:
      return F->case_bits != 0 ? RuleNext::Generic() : a.ToE();
    case 18:
      return !E(P, 7, 30) ? RuleNext::Generic() : a.ToE();
    case 21:
      if (E(P, 9, 11)) {
        a.Tag(P, 'D');
        a.Rebuild();
      }
      return a.ToE();
    case 24:
      ApplyPrepositionCase(a, kCorrectionPrepositionCases, CaseOf::kCorrection);
      if (F->tag == 'N' && L->mark == 'P') L->tf = 1;
      return a.ToE();
    case 26:
      if (E(P, 6, 23)) {
        a.Tag(P, 'A');
        a.Rebuild();
      }
      return a.ToE();
    case 27:
      L->mark = 'K';
      return a.ToE();
    case 28:
      if (in_word* w = a.W(e - 1)) {
        a.Tag(w, 'F');
        w->tf = 0;
        w->tense = 0;
        w->voice = 1;
      }
      a.Rebuild();
      return a.ToE();
    case 29:
      a.Tag(F, F->prev_tag);
      a.Rebuild();
      return a.ToE();
    case 30: {
      const short k = a.First(static_cast<short>(s + 1), 'P');
      if (a.T(k) == 'P') {
        in_word* w = a.W(k);
        a.Tag(w, 'p');
        w->tf = 1;
        a.Rebuild();
      }
      return a.ToE();
    }
    case 32:
      if (E(F, 9, 2) && E(P, 8, 10)) {
        a.Tag(P, 'D');
        a.Rebuild();
      }
      return a.ToE();
    case 33:
      if (E(P, 8, 10)) {
        a.Tag(P, 'D');
        a.Rebuild();
      }
      return a.ToE();
    case 35:
      if (L->mark != 'w') a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 3), 3);
      return a.ToE();
    case 37:
      L->mark = '%';
      a.MoveSeg(s, e, 1);
      return a.ToE();
    case 40:
      if (Letter(F) == 0xA8 || Letter(F) == 0xE4) {
        F->subcode = 0x8C;
        SetE(F, 6, 7);
      }
      return a.ToE();
    case 43:
      F->subcode = 0x92;
      return a.ToE();
    case 44:
      if (Sem(L, 8) && Sem(L, 27)) F->case_bits = 8;
      return a.ToE();
    case 45:
      if (E(F, 3, 29) && E(L, 3, 29) && F->mark != 'w') {
        F->subcode = 0x92;
        F->tense = 1;
      } else if (Sem(F, 12) && Sem(L, 12)) {
        F->subcode = '1';
      } else if ((Letter(F) == 0xA8 || Letter(F) == 0xA3) && (Sem(L, 18) || Sem2(L, 0))) {
        F->subcode = 0x8C;
      } else if (Letter(F) == 0xA7 && E(L, 3, 30)) {
        F->subcode = 0x8C;
      }
      return a.ToE();
    case 46:
      if (E(L, 3, 29) || L->prev_tag == 'I') {
        SetE(F, 3, 29);
        F->mark = '%';
      }
      return a.ToE();
    case 47:
      if ((L->prev_tag == 'I' || E(L, 3, 29)) && F->mark != 'w') F->subcode = 0x92;
      return a.ToE();
    case 48:
      if (E(L, 3, 29) || L->prev_tag == 'I') EmptyTran(F);
      return a.ToE();
    case 50:
      if (Sem(F, 11) && Sem(L, 31)) {
        F->subcode = 0x9F;
      } else if (F->prev_tag == 'B' && Sem(L, 31)) {
        F->case_bits = 8;
        F->mark = 'l';
        F->tf = 1;
      }
      return a.ToE();
    case 52:
    case 53: {
      const short k = a.First(s, 'N');
      in_word* w = a.W(k);
      if (w != nullptr && w->number == 0 && (w->rule_flags[14] != 0 || a.T(k) == 'A') &&
          (code == 52 || w->prev_tag != 'G')) {
        a.Tag(w, 'A');
        a.Rebuild();
      }
      return code == 52 ? a.ToS() : a.ToE();
    }
    case 54: {
      in_word* w = a.W(e - 1);
      return w == nullptr || w->prev_tag != 'N' ? RuleNext::Generic() : a.ToE();
    }
    case 55:
      if (Sem2(F, 0) && L->number != 0) {
        a.Tag(F, 'i');
        a.Rebuild();
      }
      return a.ToE();
    case 57:
      if (E(F, 8, 24) && Sem(F, 8)) a.MoveSeg(s, static_cast<short>(e - 2), 3);
      return a.ToE();
    case 58:
      if (E(F, 8, 24) && Sem(F, 8)) change_wrd(a.p.words, a.p.tags, s, static_cast<short>(e - 1), a.p.queue);
      return a.ToE();
    case 60:
      if (E(L, 8, 24) && Sem(L, 8)) {
        a.Tag(F, 'T');
        EmptyTran(F);
        a.Rebuild();
      }
      return a.ToE();
    case 61:
      return E(L, 6, 23) ? RuleNext::Generic() : a.ToE();
    case 62:
      if (L->number != 0) {
        for (short k = s; k < e && a.T(k) != '*'; ++k)
          if (a.T(k) == 'A') SetE(a.W(k), 1, 6);
      }
      return a.ToE();
    case 64:
      SetE(L, 6, 7);
      return a.ToE();
    case 65:
      if (E(F, 9, 3)) F->mark = 0;
      return a.ToE();
    case 66:
      return L->number == 0 ? RuleNext::Generic() : a.ToE();
    default:
      return RuleNext::Generic();
  }
}

}  // namespace

std::span<const LateActionRow> qx::parser::CorrectionActions() {
  static constexpr LateActionRow kRows[] = {
      {LateTable::kCorrection1, 6, "article a before a plural as the", ArticleABeforePluralAsThe},
  };
  return kRows;
}

RuleNext qx::parser::CorrectionAction(int table, CParser& parser, const RuleMatch& m) {
  constexpr LateTable kTables[] = {LateTable::kCorrection1, LateTable::kCorrection2, LateTable::kCorrection3};
  const LateTable late = kTables[table == 1 ? 0 : table == 2 ? 1 : 2];
  if (HasLateAction(late, m.row->action)) {
    bool leaves_current = false;
    return RunLateAction(late, parser, m, false, leaves_current);
  }
  Act a(parser, m);
  switch (table) {
    case 1:
      return Table1(a, m.row->action);
    case 2:
      return Table2(a, m.row->action);
    default:
      return Table3(a, m.row->action);
  }
}

short CEnRuleParser::ApplyCorrectionRules() {
  RebuildWords();
  const RuleScan words_scan{0, -1};
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules1), words_scan,
              [this](const RuleMatch& m) { return CorrectionAction(1, *this, m); });
  if (changed) RebuildWords();
  count = GroupSegmentsAlt(queue, words, tags);
  if (final_char == '?') {
    changed = ApplyQuestionRules();
    if (changed) RebuildWords();
  }
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules2), words_scan,
              [this](const RuleMatch& m) { return CorrectionAction(2, *this, m); });
  if (changed) RebuildWords();
  UnmergeSentence();
  RebuildWords();
  RunRulePass(*this, CompiledRuleTable::Of(g_correction_rules3), words_scan,
              [this](const RuleMatch& m) { return CorrectionAction(3, *this, m); });
  if (changed) RebuildWords();
  return 1;
}

short CEnRuleParser::ApplyQuestionRules() {
  changed = 0;
  RunRulePass(*this, CompiledRuleTable::Of(g_question_rules), RuleScan{0, -1});
  return changed;
}
