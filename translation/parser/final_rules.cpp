// The final pass: table 1 over the words, table 2 over the segment heads of
// the final grouping (each row's scan may be stopped by an action), the 'g'
// tags made 'G', and the agreement of label digits.
//
// The words that some actions of table 2 would build (an article, ", that",
// a comma) have no place in the sentence and nothing links them, so they are
// not built at all: the sentence stays as it is.
#include "translation/parser/final_rules.h"

#include <cctype>
#include <cstring>

#include "translation/parser/final_tables.h"
#include "translation/parser/parser.h"
#include "translation/parser/rule_actions.h"
#include "translation/parser/rule_pass.h"

using namespace qx::parser;

namespace {

RuleNext Table1(Act& a, int code) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  switch (code) {
    case 3:
      if (F->prev_tag == 'Z' || (F->tag == 'Z' && TranHas(F, 'N'))) {
        a.Tag(F, 'N');
        a.Rebuild();
      }
      return a.ToE();
    case 4:
      if (P != nullptr && P->number == 0 && !E(P, 3, 29)) {
        a.Tag(F, 'A');
        a.Rebuild();
      }
      return a.ToE();
    case 5:
      if (E(F, 5, 13) && E(L, 5, 13)) {
        a.Tag(F, 'a');
        a.Rebuild();
      }
      return a.ToE();
    case 6: {
      in_word* w = a.W(s + 1);
      if ((F->person != 0 || F->number != 0) && !E(w, 8, 18) && !E(w, 8, 19) && F->tran != nullptr &&
          F->tran[0] != '\0')
        return RuleNext::Generic();
      return a.ToE();
    }
    case 7:
      if (Sem(F, 6)) {
        a.Tag(L, 'b');
        SetTran(L, "that");
        a.Rebuild();
      }
      return a.ToE();
    case 8: {
      const WordBuildInputs before = a.Inputs(F);
      a.Tag(F, F->prev_tag);
      a.FinalRebuild(before);
      return a.ToE();
    }
    case 9: {
      in_word* f1 = Act::Next(F);
      const WordBuildInputs before = a.Inputs(f1);
      if (f1 != nullptr) a.Tag(f1, f1->prev_tag);
      a.FinalRebuild(before);
      return a.ToE();
    }
    case 10:
      if (F->tag == F->prev_tag) {
        a.Tag(F, 'C');
        a.Rebuild();
      }
      return a.ToE();
    case 11:
      if (E(F, 9, 23) || E(F, 6, 22)) {
        L->verb_flags |= 16;
        if (E(F, 6, 22)) EmptyTran(F);
        a.Rebuild();
      }
      return a.ToE();
    case 12:
      if (E(F, 8, 15) && !E(F, 8, 12)) {
        a.Tag(F, 'J');
        a.Tag(P, 'b');
        L->verb_flags |= 16;
        a.Rebuild();
      }
      return a.ToE();
    case 13:
      if (E(L, 8, 1)) {
        a.Tag(L, 'F');
        L->tense = 0;
        L->voice = 0;
        L->h_flag = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 14:
      if (F->prev_tag == 'B') {
        if (L->prev_tag == 'Z') {
          a.Tag(L, 'N');
        } else {
          SetTran(F, ", that");
        }
        a.Tag(F, F->prev_tag);
        a.Rebuild();
      }
      return a.ToE();
    case 15:
      L->tf = 1;
      return a.ToE();
    case 16:
      // "one" after an adjective ("the old one") is left out where the
      // adjective stands alone; in English it stays, so its translation is
      // kept.
      return a.ToE();
    case 17: {
      const WordBuildInputs before = a.Inputs(L);
      L->h_flag = 1;
      a.FinalRebuild(before);
      return a.ToE();
    }
    case 18:
      a.FinalRebuild();
      return a.ToE();
    case 20:
      return F->prev_tag == 'G' ? RuleNext::Generic() : a.ToE();
    case 21:
      if (E(F, 8, 15) && E(F, 8, 7)) {
        a.Tag(F, 'U');
        a.Rebuild();
      }
      return a.ToE();
    case 24:
      if (E(F, 8, 18)) L->subcode = 0xA9;
      return a.ToE();
    case 25:
      if (E(L, 6, 30) && E(F, 6, 23)) {
        a.Tag(F, 'f');
        F->case_bits = 2;
        a.Rebuild();
      }
      return a.ToE();
    case 26:
      if (E(L, 6, 30)) PrefixInFront(F, "no ");
      return a.ToE();
    case 27: {
      in_word* w = a.W(s + 1);
      if (TagIs(w, 'x') && !E(w, 6, 14) && P != nullptr) {
        P->tense = 2;
        P->person = 3;
      }
      a.Tag(F, 'r');
      if (P != nullptr) a.Tag(P, P->tense == 0 ? 'y' : 'x');
      a.Rebuild();
      return a.ToE();
    }
    case 28:
      if (E(P, 6, 30) || (P != nullptr && P->prev_tag == 'K')) {
        a.Tag(L, 'f');
        a.Rebuild();
      }
      return a.ToE();
    case 29:
      if (E(P, 6, 30) || (P != nullptr && P->prev_tag == 'K')) SetE(L, 7, 7);
      return a.ToE();
    case 30:
      if (P != nullptr && P->number != 0) {
        P->mark = '%';
        a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 1), 1);
      }
      return a.ToE();
    case 31:
      if (in_word* w = a.W(s + 1)) w->mark = '%';
      a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 2), 2);
      return a.ToE();
    case 32:
      a.MoveSeg(static_cast<short>(s + 1), static_cast<short>(e - 2), 3);
      return a.ToE();
    case 34:
      a.Tag(L, 'V');
      L->number = F->number;
      L->tense = F->tense;
      L->person = F->person;
      ClearE(L, 8, 20);
      a.Rebuild();
      return a.ToE();
    case 36:
      L->mark = '%';
      if (F->tag == 'A') a.MoveSeg(s, e, 1);
      return a.ToE();
    case 38:
      if (E(L, 9, 4)) {
        F->tf = 1;
      } else if (E(L, 8, 1)) {
        F->tf = 0;
      }
      return a.ToE();
    case 39:
      if (E(F, 9, 4)) {
        L->tf = 1;
      } else if (E(F, 8, 1)) {
        L->tf = 0;
        SetE(L, 8, 1);
      }
      return a.ToE();
    case 41:
      if (Sem(F, 25)) {
        if (in_word* w = a.W(s + 1)) {
          w->case_bits = 4;
          w->h_flag = 1;
        }
        L->case_bits = 2;
        L->h_flag = 1;
      }
      return a.ToE();
    case 45: {
      if (E(F, 8, 15) && !E(F, 8, 7) && a.T(s + 1) == 'K') {
        a.Tag(F, 'V');
        F->tense = 1;
        ClearE(F, 8, 15);
        ClearE(F, 6, 14);
      } else if (E(F, 8, 15)) {
        a.Tag(F, 'U');
      } else {
        L->person = 3;
        if (L->rule_mark == 0 && L->prev_tag != 'E' && a.T(e + 1) != 'C' && a.T(e + 1) != ',') {
          L->tense = 2;
          L->tf = 1;
        } else {
          L->rule_mark = 'F';
          L->verb_flags |= 8;
        }
      }
      a.Rebuild();
      return a.ToE();
    }
    default:
      return RuleNext::Generic();
  }
}

// The negation case (code 87): F the conjunction or negation word, L the verb.
void Negation(Act& a) {
  in_word* F = a.F;
  in_word* L = a.L;
  if (E(F, 6, 7) && a.s >= 6) {
    F->subcode = '1';
  } else if (F->prev_tag == 's') {
    a.Tag(F, F->prev_tag);
    a.Rebuild();
  } else if (E(F, 3, 29) && E(F, 6, 9)) {
    if (L->tense == 0) {
      L->tense = 2;
      L->tf = 1;
    }
  } else {
    if (L->tag == 'V' && E(F, 8, 18) && E(F, 6, 9)) {
      L->tense = 1;
    } else if (L->tag == 'x' && E(F, 8, 18) && E(F, 6, 9)) {
      a.Tag(L, 'X');
      L->tense = 1;
      a.Rebuild();
    } else if (L->tense == 1) {
      L->verb_flags &= static_cast<std::uint8_t>(~2u);
    } else {
      if (E(F, 6, 30)) {
        PrefixInFront(L, "no ");
      } else if (E(F, 7, 31) && F->tense != 2) {
        PrefixInFront(L, "nor ");
        L->tense = 1;
        L->tf = 1;
      } else if (E(F, 6, 22) && L->tag != 'X') {
        L->verb_flags |= 16;
        EmptyTran(F);
      }
      if (F->tense == 2) {
        L->tense = 2;
        if (L->tag == 'y') {
          a.Tag(L, 'x');
          a.Rebuild();
        }
        L->tf = 1;
        L->rule_mark = 'F';
      }
    }
  }
}

// The generic replacement of table 2 (only where the row has one, then a
// rebuild when something changed), followed by the end of the row's scan.
RuleNext GenericStop(Act& a) {
  a.Replace();
  if (a.p.changed) a.Rebuild();
  return RuleNext::EndRow();
}

RuleNext Table2(Act& a, int code) {
  in_word* F = a.F;
  in_word* L = a.L;
  in_word* P = a.P;
  const short s = a.s;
  const short e = a.e;
  switch (code) {
    case 1:
      a.Tag(L, 'b');
      a.Rebuild();
      return a.ToE();
    case 2:
      if (F->head_tag != 'Q' || E(F, 8, 12)) {
        a.Tag(L, 'b');
        a.Rebuild();
      }
      return a.ToE();
    case 3:
      L->tf = 1;
      L->tense = 1;
      return GenericStop(a);
    case 4: {
      if (TagIs(P, 'P') && P->mark == 'P') return a.ToE();
      ApplyPrepositionCase(a, kFinalPrepositionCases, CaseOf::kFinal);
      if (E(L, 6, 7)) SetE(F, 6, 7);
      if (F->mark != 'w' && !E(F, 6, 10) && !E(F, 6, 7) && !E(F, 8, 2) && F->h_flag == 0 && F->tag != 'e' &&
          F->tag != 'E' && !TagIs(P, 'M') && !TagIs(P, 'N')) {
        if (L->mark == 'P' && !E(F, 9, 2)) {
          F->mark = 0xA8;
        } else if (!E(F, 9, 2)) {
          F->subcode = 0xA8;
        }
      }
      in_word* l1 = a.W(e + 1);
      if (L->mark == 'P' && TagIs(l1, 'M') && E(l1, 9, 3)) EmptyTran(L);
      return a.ToE();
    }
    case 5:
      L->verb_flags |= 8;
      if (in_word* w = a.W(s + 1)) L->tf = w->tf;
      return RuleNext::EndRow();
    case 6: {
      in_word* key = Key(a.W(s + 1));
      if (key == nullptr || key->tag != 'N' || !E(key, 8, 12)) return GenericStop(a);
      a.Tag(a.W(e - 1), 'b');
      a.Rebuild();
      return a.ToE();
    }
    case 7: {
      in_word* w = a.W(a.First(s, 'V'));
      if (w != nullptr) {
        if ((w->verb_flags & 4) != 0) {
          L->verb_flags = w->verb_flags;
        } else if (w->tense == 2) {
          L->verb_flags |= w->verb_flags & 8;
        } else if (E(w, 6, 10) && L->prev_tag == 'E') {
          SetE(L, 6, 10);
          L->tf = 1;
          L->voice = w->voice;
          L->h_flag = w->h_flag;
        }
        L->tense = w->tense;
      }
      return a.ToS();
    }
    case 9:
      if (L->person != 0) {
        a.Tag(Act::Next(F), 'N');
        a.Rebuild();
      }
      return a.ToE();
    case 10:
      if (F->subcode == 'n' || Sem(F, 19)) {
        a.Tag(F, 'e');
        a.Rebuild();
      }
      if (E(F, 6, 9)) {
        a.Tag(F, 'V');
        a.Rebuild();
      }
      return a.ToS1();
    case 11:
      if (E(F, 8, 15)) {
        a.Tag(F, 'U');
        a.Rebuild();
      }
      return a.ToE();
    case 12: {
      const short k = a.First(s, 'l');
      if (a.T(k) == 'l') a.MoveSeg(s, k, static_cast<short>(e - k + 1));
      return a.ToE();
    }
    case 13:
      if (!E(F, 8, 2) && !E(F, 6, 7) && F->voice == 0) F->subcode = 0xA8;
      return a.ToE();
    case 14:
      if ((E(F, 8, 1) || E(F, 7, 30)) && F->mark != 'w' && F->voice == 0 && F->h_flag == 0) F->subcode = 0xA8;
      return a.ToE();
    case 15:
      if (E(F, 8, 12)) {
        a.Tag(L, 'V');
        L->tense = 0;
        a.Rebuild();
      }
      return RuleNext::EndRow();
    case 17:
      if (E(L, 8, 15)) a.Tag(L, 'U');
      a.Rebuild();
      return a.ToE();
    case 19:
      if (F->tag == 'E' || F->tag == 'e') return RuleNext::Generic();
      return RuleNext::EndRow();
    case 20: {
      in_word* f1 = Act::Next(F);
      if (f1 != nullptr && f1->tense == 0) {
        a.Tag(f1, 'V');
        f1->rgram.w[7] = (f1->rgram.w[7] & ~63u) | 16u;
        f1->rgram.w[7] |= 1u << 16;
        a.Rebuild();
      }
      return a.ToE();
    }
    case 21: {
      short k = static_cast<short>(s + 1);
      while (k <= e && a.T(k) != 'E') ++k;
      if (in_word* w = k <= e ? a.W(k) : nullptr) {
        a.Tag(w, 'V');
        w->head_tag = 'V';
        w->voice = 0;
        w->tense = 1;
      }
      a.Rebuild();
      return a.ToE();
    }
    case 22:
    case 38:
    case 43:
    case 66:
    case 75:
      return RuleNext::EndRow();
    case 23:
      if (E(F, 8, 20)) SetE(F, 6, 7);
      return RuleNext::EndRow();
    case 24:
      if (E(L, 8, 10) || E(L, 8, 19) || E(L, 8, 18)) {
        EmptyTran(F);
        F->gender = 0;
        a.Tag(L, 'D');
        if (a.T(e + 1) == 'B') a.Tag(a.W(e + 1), 'b');
        a.Rebuild();
      }
      return a.ToE();
    case 25:
      if ((E(F, 8, 1) || E(F, 7, 30)) && F->voice == 0 && F->h_flag == 0) F->subcode = 0xA8;
      return a.ToE();
    case 26: {
      in_word* w = a.W(s + 1);
      if (E(w, 8, 13) && E(w, 6, 11) && w->person == 0) {
        L->tf = 1;
        L->person = 1;
        L->number = 1;
        L->tense = 2;
        return RuleNext::Generic();
      }
      return a.ToE();
    }
    case 27:
      if (L->prev_tag == 'V' && !E(L, 8, 1) && !E(F, 8, 1) && L->subcode != 0xA8) L->tf = 1;
      return a.ToE();
    case 28:
      if (F->prev_tag == 'E' && F->voice == 0) {
        a.Tag(L, 'V');
        L->head_tag = 'V';
        L->voice = 0;
        a.Rebuild();
      }
      return a.ToE();
    case 29: {
      const unsigned bits = (L->egram.w[1] >> 8) & 3u;
      if (L->person == 0 && bits != 0) {
        L->person = static_cast<std::uint8_t>(bits);
      } else if (E(L, 6, 11) || (L->prev_tag != 'E' && L->person == 0 && bits == 0)) {
        if (a.T(e - 1) != 'K' && !E(L, 8, 1) && !E(L, 6, 26)) L->tf = 1;
        L->verb_flags |= 4;
      }
      return a.ToE();
    }
    case 30:
      if (E(F, 6, 11)) {
        if (!E(L, 8, 1) && !E(L, 6, 26)) L->tf = 1;
        L->verb_flags |= 4;
      }
      return a.ToE();
    case 31:
      if (E(L, 8, 22)) F->case_bits = static_cast<std::uint8_t>(L->egram.w[7] & 63u);
      return GenericStop(a);
    case 32:
      if (E(F, 9, 27)) L->tf = 1;
      return GenericStop(a);
    case 35:
      if (F->subcode == 0xA9) L->tense = 1;
      return a.ToE();
    case 36:
      L->seg_type = 'R';
      return RuleNext::EndRow();
    case 37:
      if (L->tf != 0) a.MoveSeg(s, e, 1);
      return RuleNext::EndRow();
    case 39:
    case 41: {
      in_word* w = a.W(s + 1);
      if (L->seg_type == 'R' || a.p.final_char == '?' || (w != nullptr && w->head_tag == 'Q'))
        return RuleNext::Generic();
      return RuleNext::EndRow();
    }
    case 40: {
      L->person = 3;
      in_word* key = Key(F);
      if (TagIs(key, 'N') && key->number == 2 && L->number == 0) {
        key->number = 1;
        L->number = 1;
      }
      return a.ToE();
    }
    case 42: {
      in_word* w = a.W(s + 1);
      if (w != nullptr && w->head_tag == 'Q') SetE(L, 6, 7);
      return RuleNext::EndRow();
    }
    case 44: {
      F->subcode = 0xA9;
      in_word* w = a.W(s + 1);
      if (E(F, 8, 18)) {
        SetTran(w, ", that");
        L->tense = 1;
      }
      if (E(F, 8, 21)) {
        SetTran(w, "as");
        L->tense = 1;
      }
      if (E(F, 8, 5) && E(F, 8, 19) && !E(F, 8, 21) && L->tag != 'X' && L->tense == 0) {
        L->tense = 2;
        L->tf = 1;
      }
      return RuleNext::EndRow();
    }
    case 45:
      if (E(F, 6, 7)) SetE(L, 6, 7);
      if (E(F, 6, 23)) L->tf = 1;
      L->person = 0;
      return a.ToE();
    case 46:
      if (a.p.final_char == '?' || a.p.final_char == ':') {
        short k = e;
        while (k >= s && a.T(k) != 'V') --k;
        if (k >= s) SetE(a.W(k), 6, 7);
      }
      return a.ToE();
    case 49:
      if (!(F->tag == 'L' && s > 1 && a.T(s - 1) == 'p')) SetE(L, 6, 7);
      return a.ToE();
    case 50:
      if (!E(F, 6, 7) && !E(F, 6, 10) && !E(L, 8, 15) && !E(L, 9, 23) && !E(L, 6, 7) &&
          (!E(F, 8, 20) || E(F, 8, 11)) && !E(F, 8, 2) && F->mark != 'w' &&
          (F->verb_flags == 0 || (F->verb_flags & (8 | 4 | 2)) != 0))
        F->subcode = 0xA8;
      return a.ToE();
    case 51:
      if ((F->verb_flags & 1) == 0 && F->voice == 0 && !E(F, 6, 28) && !E(F, 8, 20) && !E(F, 6, 7) &&
          !E(F, 8, 2) && !E(F, 8, 6) && (L->voice != 0 || L->subcode == 0xA8))
        F->subcode = 0xA8;
      return a.ToE();
    case 53:
      PrefixInFront(L, "no ");
      if (L->tense == 1) L->tf = 0;
      return a.ToE();
    case 54:
      PrefixInFront(F, "no ");
      if (F->tense == 1) F->tf = 0;
      return a.ToE();
    case 55:
      if (E(L, 9, 12)) {
        a.Tag(L, 'A');
        a.Rebuild();
      }
      return a.ToE();
    case 56:
      if (F->tag == 'b' && F->case_bits != 0 && F->prev_tag != 'p') EmptyTran(F);
      L->person = 0;
      L->number = 0;
      L->tense = 0;
      return a.ToE();
    case 58:
      if (F->prev_tag == 'd') SetE(L, 6, 7);
      return a.ToE();
    case 59:
      if (E(F, 9, 23)) {
        a.Tag(F, 'J');
        L->verb_flags |= 16;
        if (a.T(s + 1) == 'B') a.Tag(a.W(s + 1), 'b');
        a.Rebuild();
      }
      return a.ToE();
    case 61:
      SetE(F, 6, 14);
      F->verb_flags = 2;
      L->number = 0;
      L->person = 0;
      return a.ToE();
    case 64:
      if (Sem(F, 23) && Sem(F, 29)) {
        a.Tag(F, 'A');
        a.Rebuild();
        return RuleNext::Resume(3);
      }
      {
        in_word* f1 = Act::Next(F);
        if (TagIs(f1, 'N') || TagIs(f1, 'W')) {
          F->tf = 0;
          F->voice = 0;
          ClearE(F, 6, 8);
          ClearE(F, 6, 12);
          F->prev_tag = 'F';
          a.Tag(F, 'F');
          F->head_tag = 'F';
        } else {
          F->voice = 1;
          F->tf = 1;
        }
        if (F->tag == 'e') {
          F->prev_tag = 'E';
          a.Tag(F, 'E');
          F->head_tag = 'E';
          a.Rebuild();
        }
      }
      return a.ToS1();
    case 65:
      a.Tag(P, 'D');
      a.Rebuild();
      return a.ToE();
    case 67:
      if (F->prev_tag == 'E' && F->voice == 0 && F->verb_flags == 0) {
        if (E(L, 8, 1)) {
          F->tf = 0;
        } else if (E(L, 9, 4)) {
          F->tf = 1;
        }
      }
      if (E(F, 7, 31) && E(L, 9, 23)) a.Rebuild();
      return a.ToE();
    case 68:
      if (E(a.W(s + 1), 7, 7)) a.Rebuild();
      return a.ToE();
    case 69:
      SetE(F, 8, 1);
      return a.ToE();
    case 70: {
      bool star = false;
      for (short k = s; k < e - 1; ++k) star = star || a.T(k) == '*';
      in_word* w = a.W(e - 1);
      if (!star && w != nullptr && (w->tag == ',' || w->tag == 'C') && w->spacing != '=') a.Tag(w, '&');
      a.Rebuild();
      return a.ToE();
    }
    case 71:
    case 72:
      return a.ToE();
    case 73: {
      for (short k = static_cast<short>(s + 1); k < e && static_cast<unsigned char>(a.T(k)) != 0xA3; ++k)
        if (a.T(k) == 'E') a.Tag(a.W(k), 'e');
      a.Rebuild();
      return a.ToE();
    }
    case 74: {
      bool any = false;
      for (short k = static_cast<short>(s + 2); k < a.e && k < a.p.count; ++k) {
        if (a.T(k) == 'E') {
          a.Tag(a.W(k), 'e');
          any = true;
        }
        if (any) a.Rebuild();
      }
      return a.ToE();
    }
    case 77:
      if (L->prev_tag == 'e') {
        if (in_word* w = a.W(s + 1)) L->tense = w->tense;
      }
      return a.ToE();
    case 78:
      if (F->mark == 0 && F->subcode == 0 && L->mark == 0 && L->subcode == 0 && Letter(F) == 0xA4 &&
          Letter(L) == 0xA0) {
        L->case_bits = 2;
        F->case_bits = 2;
        L->mark = 'P';
        F->mark = 'P';
        SetTran(F, "from");
        SetTran(L, "to");
      }
      return a.ToE();
    case 80:
      if (in_word* w = a.W(s + 1)) {
        if (L->tense == 1) w->tense = 1;
        SetTran(w, "be");
      }
      return a.ToE();
    case 81:
      if (in_word* w = a.W(s + 1); w != nullptr && w->tense != 0 && L->tense == 0) {
        L->tense = w->tense;
        L->tf = w->tf;
      }
      return a.ToE();
    case 82:
      if (E(F, 6, 9) && L->tense == 1) L->tf = 1;
      return a.ToE();
    case 87:
      Negation(a);
      return a.ToE();
    case 88:
      if (E(F, 6, 30)) PrefixInFront(L, "no ");
      return a.ToE();
    case 90:
      if (Sem(F, 11) && Sem(L, 11)) {
        L->subcode = 0xA4;
      } else if (E(F, 5, 27) && E(L, 5, 27)) {
        L->subcode = 0x80;
      } else if (Sem(F, 27) && Sem(L, 27)) {
        L->subcode = '1';
      } else if (Sem(F, 28) && Sem(L, 28)) {
        L->subcode = '2';
      }
      if (L->tag == 'd') {
        a.Tag(L, 'D');
        a.Rebuild();
      }
      return a.ToE();
    case 91:
      if (E(L, 4, 26) || E(L, 3, 20) || E(L, 5, 30)) L->subcode = 0xAD;
      return a.ToE();
    case 95:
      a.Tag(F, 'M');
      a.Tag(L, 'P');
      a.MoveSeg(s, e, 1);
      return RuleNext::EndRow();
    default:
      return RuleNext::Generic();
  }
}

// A word's label letter, or 0.
char LabelLetter(const in_word* w) { return w != nullptr ? w->label[0] : '\0'; }

void Join(in_word* word, in_word* from) {
  word->label[1] = from->label[1];
  word->sem2 |= 2u;
  from->sem2 |= 2u;
}

}  // namespace

RuleNext qx::parser::FinalAction(int table, CParser& parser, const RuleMatch& m, CurrentWords* current) {
  Act a(parser, m);
  if (table != 1) return Table2(a, m.row->action);
  if (current != nullptr) a.words_current = current->At(m);
  const RuleNext next = Table1(a, m.row->action);
  if (current != nullptr) current->After(m, a.leaves_current, next);
  return next;
}

void qx::parser::AgreeLabels(CParser& p) {
  for (short i = 1; i < p.count - 1; ++i) {
    in_word* w = p.words[i];
    const unsigned char up = static_cast<unsigned char>(LabelLetter(w));
    if (up < 'A' || up > 'Z') continue;
    const char c = static_cast<char>(std::tolower(up));
    short d = 1;
    for (;; ++d) {
      if (i - d < 1 || i + d >= p.count) break;
      const bool below = LabelLetter(p.words[i - d]) == c;
      if (below || LabelLetter(p.words[i + d]) == c) {
        Join(w, below ? p.words[i - d] : p.words[i + d]);
        break;
      }
    }
    if (i - d >= 1) {
      for (short k = static_cast<short>(i - d); k >= 1; --k) {
        if (LabelLetter(p.words[k]) == c) {
          Join(w, p.words[k]);
          break;
        }
      }
    } else if (i + d < p.count) {
      for (short k = static_cast<short>(i + d); k < p.count; ++k) {
        if (LabelLetter(p.words[k]) == c) {
          Join(w, p.words[k]);
          break;
        }
      }
    }
  }
}

short CEnRuleParser::ApplyFinalRules() {
  RebuildWords();
  const RuleScan words_scan{0, -1};
  CurrentWords current;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules1), words_scan,
              [this, &current](const RuleMatch& m) { return FinalAction(1, *this, m, &current); });
  if (changed) RebuildWords();
  count = GroupSegments(queue, words, tags);
  RuleScan heads_scan{0, -1};
  heads_scan.in_place = true;
  RunRulePass(*this, CompiledRuleTable::Of(g_final_rules2), heads_scan,
              [this](const RuleMatch& m) { return FinalAction(2, *this, m); });
  UnmergeList(queue);
  RebuildWords();
  for (short i = 1; i < count; ++i)
    if (tags[i] == 'g') {
      words[i]->tag = 'G';
      tags[i] = 'G';
    }
  RebuildWords();
  AgreeLabels(*this);
  return changed;
}
