// The word record of the sentence under analysis and the functions that
// make, copy, edit and free word records.
//
// Records are allocated with calloc and released with free (clrque frees
// plain nodes with free too), never with new/delete. in_word is trivially
// copyable: enque_word2 copies a whole record and then re-points the fields
// the copy must not share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "kernel/gram_record.h"
#include "kernel/queue.h"
#include "kernel/qx_export.h"

class CKernelEngine;

// One word model of a dictionary article: a context pattern and the text
// applied when it matches.
struct WORD_MODEL {
  char pattern[80];
  char replacement[255];
};

constexpr int kMaxWordModels = 30;

// One variant of a word's translation, introduced by a grammar letter.
struct TRANSLATION_VARIANT {
  uint8_t used;        // 1 when text is set
  uint8_t code;        // the variant's grammar letter ('#' or upper case)
  uint8_t w_flag;      // 2 when the letter was preceded by 'W'
  uint8_t text_block;  // 1 when text is a block of qx::new_word_text
  // Where the generator's split made text: the classes of characters
  // (translation/generator/text_classes.h) it surely lacks, and its length
  // plus 1. 0 and 0 when not known.
  uint8_t lacks;
  uint8_t length;
  char* text;           // owned copy of the variant's text
  uint32_t label_mask;  // OR of the masks of the variant's leading labels
};

constexpr int kMaxVariants = 10;   // variants used
constexpr int kVariantSlots = 11;  // slots allocated (zeroed)
static_assert(kVariantSlots > kMaxVariants);

// The slot after the kMaxVariants that hold variants holds none: its `used`
// counts the leading slots that may hold one, so that walks over the slots
// stop there (0: not counted, every slot may hold one). Whoever fills a slot
// at or past the count raises it.
inline int variant_extent(const TRANSLATION_VARIANT* v) {
  const int n = v[kMaxVariants].used;
  return n != 0 && n < kMaxVariants ? n : kMaxVariants;
}
inline void set_variant_extent(TRANSLATION_VARIANT* v, int n) {
  v[kMaxVariants].used = static_cast<uint8_t>(n > 0 && n < kMaxVariants ? n : 0);
}
// Counts slot k in, where a count stands.
inline void extend_variants(TRANSLATION_VARIANT* v, int k) {
  const int n = v[kMaxVariants].used;
  if (n != 0 && k >= n) set_variant_extent(v, k + 1);
}

// A model mark taken from a dictionary article: the node, the mark's
// character and an owned copy of the whole entry text. Allocated with
// calloc; clrwque frees the text and the node.
struct WORD_MARK {
  QUE que;
  uint8_t code;
  char* text;
};

// A bit of in_word.gen_flags: the generator wrote the word's text as it was
// typed, with its own capitals, which the output assembly keeps.
inline constexpr uint8_t kWrittenAsTyped = 4;
// Bits of in_word.gen_flags that the agreement rows set on an English verb
// typed in the present in a form that does not agree with its subject: the
// generator writes the verb's third person singular, or its plural form.
inline constexpr uint8_t kAgreesSingular = 8;
inline constexpr uint8_t kAgreesPlural = 16;
// A bit of in_word.gen_flags: English output writes the word after the
// word that follows it (the "not" of "Don't you know?" after "you"); the
// generator moves it there once every word is inflected.
inline constexpr uint8_t kWrittenAfterNextWord = 32;

constexpr int kMaxWords = 512;  // entries of a sentence word array (+ NULL)

struct in_word {
  QUE que;  // link into the sentence word queue; id = word number in lookup
  uint8_t status;
  uint8_t tag;        // part-of-speech letter; ' ' marks a deleted word
  uint8_t spacing;    // output spacing mark
  uint8_t head_tag;   // own tag while heading a segment group
  uint8_t seg_type;   // segment letter of the group it heads, 0 when none
  uint8_t kind;       // 'W' word, 'D' delimiter
  uint8_t mark;       // origin mark
  int16_t pos;        // offset of the token in the input line
  QUE_HEAD members;   // words merged into this one while it heads a group
  in_word* key_word;  // key word of the segment it heads (not owned)
  char text[80];
  // The word as it was typed: the text the record was made with, or, for a
  // word that the changes buffer respelt for the lookup, the spelling typed.
  // Empty for records made from no text. The lookup and the rules may change
  // the case or the letters of text; the typed word keeps them.
  char typed[80];
  uint8_t gen_flags;
  uint8_t subcode;
  uint8_t rule_mark;
  uint8_t prev_tag;
  uint8_t egram_code;
  uint8_t rgram_code;
  GRAM_RECORD egram;
  GRAM_RECORD rgram;
  uint32_t sem;
  uint32_t sem2;
  uint8_t number;
  uint8_t tense;
  uint8_t person;
  uint8_t pron_flag;
  uint8_t rule_flags[32];  // rule flag N is rule_flags[N - 1]
  uint8_t tf;
  uint8_t case_bits;
  uint8_t gender;
  uint8_t verb_flags;
  uint8_t gov_case;
  uint8_t voice;
  uint8_t h_flag;
  char label[2];
  int16_t hash_num;
  int16_t len;
  uint8_t var_count;
  uint8_t var_index;
  uint8_t has_labels;
  char* alt_text;  // owned
  char* inf;       // owned
  char syntax[9];
  in_word* alts;   // owned chain of alternatives, linked through alts
  QUE_HEAD marks;  // owned WORD_MARK nodes
  uint8_t model_count;
  WORD_MODEL* models;  // owned array of kMaxWordModels, NULL when none
  char* tran;          // current translation; tran_buf at creation
  char* text2;         // owned base form
  char tran_buf[255];
  uint32_t label_mask;
  TRANSLATION_VARIANT* variants;  // owned array of kVariantSlots, or NULL
  char prefix[40];
  char prefix_tran[60];
  char pre_out[4];
  char post_out[4];
};

static_assert(std::is_trivially_copyable_v<in_word>);
static_assert(std::is_standard_layout_v<in_word>);

inline in_word* wrd_from_que(QUE* q) { return reinterpret_cast<in_word*>(q); }

// Creation. A NULL queue leaves the record unlinked.
QX_API in_word* enque_word(QUE_HEAD* q, int letter, const char* text);
QX_API in_word* enque_dlm(QUE_HEAD* q, int ch, int spacing);

// Copies of a word with a new translation text, unlinked; the leading
// semantic labels of the text are stripped (Cyrillic labels for enque_word2,
// Latin labels for enque_word2r). The copy shares inf, marks, members and
// key_word with its source: it belongs in the source's alts chain, whose
// release frees only the copy's alt_text and the copy.
QX_API in_word* enque_word2(CKernelEngine* engine, in_word* src, const char* text, int index);
QX_API in_word* enque_word2r(CKernelEngine* engine, in_word* src, const char* text, int index);

// Freeing.
QX_API void free_wrd(in_word* w);  // everything the record owns
QX_API void free_mm(in_word* w);   // the alts chain and alt_text
QX_API void clrwque(in_word* w);   // models, marks and text2
QX_API void clrmque(QUE_HEAD* q);  // models of every record of a queue
QX_API void clrque(QUE_HEAD* q);   // free() every node, then empty
// free_wrd + free every word (with the members of a group head), then empty.
QX_API void clrtrans(QUE_HEAD* q);

namespace qx {
// The record enque_word(q, letter, T) makes for T, the first n bytes of
// text (which hold no NUL): the text need not be terminated.
in_word* enque_word_part(QUE_HEAD* q, int letter, const char* text, size_t n);
// Releases a word record that is out of every queue: what it owns, the
// members hanging on it while it heads a segment group (their only owner),
// and the record itself.
void free_word_record(in_word* w);
// An uninitialized block for a word record, from the stock of released
// records when it has one; NULL when there is no memory. It is released like
// every record (free_word_record, clrtrans) or with free().
in_word* new_word_block();
// The kVariantSlots zeroed variant slots of a record (its variants), NULL
// when there is no memory; released with the record or with free().
TRANSLATION_VARIANT* new_variant_slots();
// Room for a text a word owns (a variant's text, a base form) of n bytes
// and its terminator, NULL when there is no memory. Short texts take a
// block from a stock of released ones. Every block is a malloc block, so
// free() releases it too.
char* new_word_text(size_t n);
// A copy of text in such a block (strdup for the texts a word owns); NULL
// when there is no memory.
char* copy_word_text(const char* text);
// The same for text of n bytes (its terminator follows them).
char* copy_word_text(const char* text, size_t n);
// Releases a text a word owns (NULL does nothing). Any malloc block may be
// given: one large enough joins the stock, others are freed.
void free_word_text(char* text);
// A blank-tagged word the array build has unlinked: to the run context's
// dropped words while they are collected (KernelRunContext), or freed.
void drop_unlinked_word(in_word* w);
// Points the queue's tail at the last node from last on (the head when last
// is NULL), or empties the queue when there is none.
void repair_queue_tail(QUE_HEAD* q, QUE* last);

// Whether `tag`, the tag a word is about to leave, may take the place of its
// previous tag. An -s form of a word that is both noun and verb keeps 'z'
// there while it stands at its dictionary reading 'Z': a later verb reading
// reads the 'z' to drop the plural that the noun reading gave.
inline bool takes_prev_tag(const in_word* w, uint8_t tag) { return !(w->prev_tag == 'z' && tag == 'Z'); }

// The build of copysynw, calling visit(w) on every word it enters before
// the word's tag is copied into the tag string.
template <typename Visit>
short copy_word_array(QUE_HEAD* q, in_word** words, char* tags, Visit&& visit) {
  short i = 0;
  QUE* prev = nullptr;
  QUE* p = q->head;
  while (p != nullptr && i < kMaxWords) {
    QUE* next = p->next;
    in_word* w = wrd_from_que(p);
    if (w->tag == ' ') {
      if (prev == nullptr) {
        q->head = next;
      } else {
        prev->next = next;
      }
      drop_unlinked_word(w);
    } else {
      visit(w);
      words[i] = w;
      tags[i] = static_cast<char>(w->tag);
      ++i;
      prev = p;
    }
    p = next;
  }
  words[i] = nullptr;
  tags[i] = '\0';
  // A deleted last record must not stay the tail.
  repair_queue_tail(q, prev);
  return i;
}
}  // namespace qx

// The sentence word array: words needs kMaxWords + 1 slots, tags as many
// bytes. Entry 0 is the opening delimiter.
QX_API short copysynw(QUE_HEAD* q, in_word** words, char* tags);
// Swaps words i and j (0 < i < j < length); returns the length of the tag
// string. The array has no header, so the queue's tail is repaired only when
// q is given (and by the next copysynw in any case).
QX_API short change_wrd(in_word** words, char* tags, short i, short j, QUE_HEAD* q = nullptr);
// Swaps the runs of n words at i and at j; returns the number of words.
QX_API short change_seg(QUE_HEAD* q, in_word** words, char* tags, short i, short j, short n);
// Links an unlinked record in front of word i and rebuilds the array.
// Returns 1 when linked, 0 when the position was refused: the caller still
// owns (and must free) a refused record.
QX_API short insert_wrd(QUE_HEAD* q, in_word** words, char* tags, in_word* word, short i);
// Moves the run of n words at j in front of word i; returns the number of words.
QX_API short move_seg(QUE_HEAD* q, in_word** words, char* tags, short i, short j, short n);
QX_API void swab1(in_word* a_prev, in_word* a, in_word* b_prev, in_word* b);

QX_API uint32_t wrdsemcmp(const in_word* a, const in_word* b);
QX_API short in_wordlex(void);

// New-word lists of the engine (stored only when the engine has lists).
QX_API short save_entry(CKernelEngine* engine, const char* word, int letter);
QX_API short save_new(CKernelEngine* engine, const char* word);
QX_API short save_rus(CKernelEngine* engine, const char* word, int letter);

QX_API short qx_wrds_set_max_words(short n);
QX_API short qx_wrds_get_max_words(void);
extern "C" QX_EXPORT short g_max_words;
