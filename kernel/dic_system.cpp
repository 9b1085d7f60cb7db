/*
 * Keeps the open dictionaries of a dictionary system in four queues and searches them in order.
 * Each dictionary sits in the list of all dictionaries, chained by the second link, and in one
 * kind list chosen by its kind and language, chained by the first link; loading adds it to both
 * and unloading takes it out of both. Each kind list has a cursor holding its last hit and the
 * dictionary after it, so dic_find asks the last hit first, and dic_get_next and dic_find_rest go
 * on from it. A separate system cursor, set by dic_que_first, walks one list. After each change of
 * the lists the English-into-English switch is worked out again.
 */
#include "kernel/dic_system.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace {

DIC_HANDLE* AsDic(QUE* q) { return reinterpret_cast<DIC_HANDLE*>(q); }
QUE* AsQue(DIC_HANDLE* d) { return reinterpret_cast<QUE*>(d); }

const char* BaseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Kind 'C' is checked before language, so a Russian dictionary of kind 'C' goes in kind_c; only
// the first byte of each field is looked at.
QUE_HEAD* KindListOf(DIC_SYSTEM* system, const DIC_HANDLE* dic) {
  if (dic->kind[0] == 'C') return &system->kind_c;
  if (dic->language[0] == 'R') return &system->russian;
  return &system->others;
}

// Unlinks a node from a queue chained by the first link.
void UnlinkFirst(QUE_HEAD* list, QUE* node) {
  QUE* prev = nullptr;
  for (QUE* p = list->head; p; prev = p, p = p->next) {
    if (p == node) {
      // With no node before it, the node itself is passed where delque takes the one before; a
      // node not found is left alone.
      delque(list, node, prev ? prev : node);
      return;
    }
  }
}

// Unlinks a node from a queue chained by the second link.
void UnlinkSecond(QUE_HEAD* list, QUE* node) {
  QUE* prev = nullptr;
  for (QUE* p = list->head; p; prev = p, p = p->next2) {
    if (p != node) continue;
    if (prev)
      prev->next2 = node->next2;
    else
      list->head = node->next2;
    // Removing the tail moves the tail back to the node before it, or to the head seen as a node
    // when there is none.
    if (list->tail == node) list->tail = prev ? prev : que_head_as_node(list);
    if (!list->head) list->tail = que_head_as_node(list);
    node->next2 = nullptr;
    return;
  }
}

void ForgetInCursor(DIC_CURSOR* cursor, DIC_HANDLE* dic) {
  if (cursor->hit == dic) cursor->hit = nullptr;
  if (cursor->next == dic) cursor->next = nullptr;
}

bool FileChanged(const DIC_HANDLE* dic) {
  struct stat st;
  // A file that can no longer be stat'ed counts as changed; the time is compared after a cast to
  // int32_t, the width of mod_time.
  return ::stat(dic->path, &st) != 0 || static_cast<int32_t>(st.st_mtime) != dic->mod_time;
}

// The switch of English output, after a change of the lists: there is a
// lexicon of kind 'C', and each of them translates English into English.
void SetLanguagePairSwitch(DIC_SYSTEM* system) {
  // An empty kind_c list leaves the switch off, and one dictionary that is not ENEN turns it off
  // and ends the loop.
  bool english = system->kind_c.head != nullptr;
  for (const QUE* q = system->kind_c.head; english && q != nullptr; q = q->next)
    english = qx::dic::TranslatesEnglishIntoEnglish(reinterpret_cast<const DIC_HANDLE*>(q));
  system->english_into_english = english ? 1 : 0;
}

// Walks the kind list by the first link, skipping skip, which is the hit already asked. A hit
// leaves the cursor on that dictionary and the one after it. A miss everywhere clears both, so
// dic_find_rest and dic_get_next then find nothing.
char* FindFrom(DIC_CURSOR* cursor, QUE* start, DIC_HANDLE* skip, const char* word, short mode) {
  for (QUE* p = start; p; p = p->next) {
    if (AsDic(p) == skip) continue;
    char* line = dicfind(AsDic(p), word, mode);
    if (line) {
      cursor->hit = AsDic(p);
      cursor->next = AsDic(p->next);
      return line;
    }
  }
  cursor->hit = cursor->next = nullptr;
  return nullptr;
}

}  // namespace

DIC_SYSTEM* CreateDictionarySystem(short flag, const char* code) {
  auto* system = static_cast<DIC_SYSTEM*>(std::calloc(1, sizeof(DIC_SYSTEM)));
  if (!system) return nullptr;
  initque(&system->all);
  initque(&system->kind_c);
  initque(&system->russian);
  initque(&system->others);
  // The low byte of flag is both the flag and whether the system owns the three work buffers; for
  // example, flag 0x100 gives 0 and no buffers.
  system->flag = system->has_buffers = static_cast<uint8_t>(flag & 0xFF);
  // The zeroed allocation plus a copy one byte short of the field's size keeps code
  // NUL-terminated.
  if (code) std::strncpy(system->code, code, sizeof system->code - 1);
  if (system->has_buffers) {
    system->read_buffer = static_cast<char*>(std::calloc(1, g_dic_buf_size + 16));
    system->gbuf = static_cast<char*>(std::calloc(1, kDicWorkBufferSize));
    system->ebuf = static_cast<char*>(std::calloc(1, kDicWorkBufferSize));
    // If any buffer failed, all are freed (free of NULL does nothing) and no system is returned.
    if (!system->read_buffer || !system->gbuf || !system->ebuf) {
      std::free(system->read_buffer);
      std::free(system->gbuf);
      std::free(system->ebuf);
      std::free(system);
      return nullptr;
    }
  }
  return system;
}

short DestroyDictionarySystem(DIC_SYSTEM* system) {
  if (!system) return 0;
  clr_dic_que(system);
  if (system->has_buffers) {
    std::free(system->read_buffer);
    std::free(system->gbuf);
    std::free(system->ebuf);
  }
  std::free(system);
  return 0;
}

short clr_dic_que(DIC_SYSTEM* system) {
  if (!system) return 0;
  for (QUE* p = system->all.head; p;) {
    // The second link is read before dicclose, so the walk does not touch the closed record; the
    // kind lists are only reset, not walked.
    QUE* next = p->next2;
    dicclose(AsDic(p));
    p = next;
  }
  initque(&system->all);
  initque(&system->kind_c);
  initque(&system->russian);
  initque(&system->others);
  // Every cursor is cleared, since each one would otherwise point at a closed dictionary.
  system->search_c = system->search_others = system->search_russian = DIC_CURSOR{nullptr, nullptr};
  system->cursor = nullptr;
  system->english_into_english = 0;
  return 0;
}

DIC_HANDLE* dic_load(DIC_SYSTEM* system, short priority, const char* path, short mode) {
  if (!system || !path) {
    g_dic_errno = kDicErrMemory;
    return nullptr;
  }
  // An unchanged dictionary of the same base name comes back as it is, with its priority and place
  // kept; an outdated one is closed there and opened again below.
  if (DIC_HANDLE* reused = dic_unload(system, path, mode)) return reused;
  DIC_HANDLE* dic = dicopensys(system, path, mode);
  if (!dic) return nullptr;
  // Only the low byte of priority is kept, as both the id and the queue priority.
  dic->que.id = static_cast<int16_t>(priority & 0xFF);
  dic->que.prio = static_cast<uint8_t>(priority & 0xFF);
  enque_prio(KindListOf(system, dic), AsQue(dic));
  enque_prio_back(&system->all, AsQue(dic));
  SetLanguagePairSwitch(system);
  return dic;
}

DIC_HANDLE* dic_unload(DIC_SYSTEM* system, const char* path, short mode) {
  if (!system || !path) return nullptr;
  const char* name = BaseName(path);
  for (QUE* p = system->all.head; p; p = p->next2) {
    DIC_HANDLE* dic = AsDic(p);
    // The base name is compared with case ignored, so /a/X.DIC matches /b/x.dic; only the first
    // match is handled.
    if (strcasecmp(BaseName(dic->path), name) != 0) continue;
    struct stat st;
    // A dictionary is reused only when the mode asked for is nonzero and equal to its own, or is
    // 6, and the file still has the modification time seen at opening; mode 0 never reuses.
    if (((mode != 0 && mode == dic->mode) || mode == 6) && ::stat(path, &st) == 0 &&
        static_cast<int32_t>(st.st_mtime) == dic->mod_time)
      return dic;
    // The record leaves both lists and every cursor before dicclose, so no later search or walk
    // meets it.
    UnlinkSecond(&system->all, p);
    UnlinkFirst(KindListOf(system, dic), p);
    ForgetInCursor(&system->search_c, dic);
    ForgetInCursor(&system->search_others, dic);
    ForgetInCursor(&system->search_russian, dic);
    if (system->cursor == dic) system->cursor = nullptr;
    dicclose(dic);
    SetLanguagePairSwitch(system);
    return nullptr;
  }
  return nullptr;
}

char* dic_find(DIC_SYSTEM* system, QUE_HEAD* list, const char* word, short mode) {
  if (!system || !list) return nullptr;
  // For example, with last hit B in A,B,C, B is asked first; on a miss A and then C are asked, and
  // B is skipped.
  DIC_CURSOR* cursor = DicCursorOf(system, list);
  DIC_HANDLE* hit = cursor->hit;
  if (hit) {
    if (char* line = dicfind(hit, word, mode)) {
      cursor->next = AsDic(hit->que.next);
      return line;
    }
  }
  return FindFrom(cursor, list->head, hit, word, mode);
}

char* dic_find_rest(DIC_SYSTEM* system, QUE_HEAD* list, const char* word, short mode) {
  if (!system || !list) return nullptr;
  DIC_CURSOR* cursor = DicCursorOf(system, list);
  // The search starts at the last hit: without one there is nothing to
  // search, and the dictionaries before it are never asked again.
  return FindFrom(cursor, cursor->hit ? AsQue(cursor->hit) : nullptr, nullptr, word, mode);
}

DIC_HANDLE* dic_get_next(DIC_SYSTEM* system, QUE_HEAD* list) {
  if (!system || !list) return nullptr;
  DIC_CURSOR* cursor = DicCursorOf(system, list);
  // Nothing follows when there was no hit, or when the hit was the last of its list.
  if (!cursor->hit || !cursor->next) return nullptr;
  cursor->hit = cursor->next;
  cursor->next = AsDic(cursor->hit->que.next);
  return cursor->hit;
}

short is_dic_que1_dirty(DIC_SYSTEM* system, short list) {
  if (!system) return 0;
  // The list of all dictionaries is chained by the second link.
  for (DIC_HANDLE* dic = dic_que_first(system, list); dic;
       dic = list == 0 ? dic_que_next_back(system) : dic_que_next(system)) {
    // The walk moves the system cursor, so a walk begun with dic_que_first elsewhere is lost.
    if (FileChanged(dic)) return 1;
  }
  return 0;
}

short is_dic_que_dirty(DIC_SYSTEM* system) {
  // Only the three kind lists are checked; each loaded dictionary is in one of them.
  for (short list = 1; list <= 3; ++list)
    if (is_dic_que1_dirty(system, list)) return 1;
  return 0;
}

short qx_dict_clr_dic_que(DIC_SYSTEM* system, const char* code) {
  // Returns 1 when the lists are empty or have just been emptied, and 0 when they are kept.
  if (!system || !system->all.head) return 1;
  const DIC_HANDLE* first_c = AsDic(system->kind_c.head);
  // The lists are dropped when the first kind 'C' dictionary's language differs from code, with
  // case ignored.
  if (first_c && strcasecmp(first_c->language, code ? code : "") != 0) {
    clr_dic_que(system);
    return 1;
  }
  if (is_dic_que_dirty(system)) {
    clr_dic_que(system);
    return 1;
  }
  return 0;
}

DIC_HANDLE* dic_que_first(DIC_SYSTEM* system, short list) {
  if (!system) return nullptr;
  QUE_HEAD* heads[] = {&system->all, &system->kind_c, &system->russian, &system->others};
  system->cursor_list = list;
  // List 0 is all, 1 kind_c, 2 russian and 3 others; any other number leaves the cursor NULL, and
  // the next-calls then return NULL.
  system->cursor = (list >= 0 && list <= 3) ? AsDic(heads[list]->head) : nullptr;
  return system->cursor;
}

DIC_HANDLE* dic_que_next(DIC_SYSTEM* system) {
  if (!system || !system->cursor) return nullptr;
  // Follows the first link, which fits the kind lists; the all list needs dic_que_next_back.
  return system->cursor = AsDic(system->cursor->que.next);
}

DIC_HANDLE* dic_que_next_back(DIC_SYSTEM* system) {
  if (!system || !system->cursor) return nullptr;
  return system->cursor = AsDic(system->cursor->que.next2);
}

char* kv_dic_get_gbuf(DIC_SYSTEM* system) { return system ? system->gbuf : nullptr; }

char* kv_dic_get_ebuf(DIC_SYSTEM* system) { return system ? system->ebuf : nullptr; }

namespace qx::dic {

bool TranslatesEnglishIntoEnglish(const DIC_HANDLE* dic) {
  if (dic == nullptr) return false;
  // The four letters, each in either case.
  const char* l = dic->language;
  // Clearing bit 0x20 turns a lower-case ASCII letter into upper case, e.g. 'e' (0x65) into 'E'
  // (0x45); the fifth byte must end the string, so "ENENX" fails.
  auto is = [](char c, char upper) { return (c & ~0x20) == upper; };
  return is(l[0], 'E') && is(l[1], 'N') && is(l[2], 'E') && is(l[3], 'N') && l[4] == '\0';
}

}  // namespace qx::dic
