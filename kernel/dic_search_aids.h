// What a dictionary read from its file keeps to speed up its searches, one
// part for each job: the groups' line indexes, the searches remembered with
// how they ended, the letter index's answers and the index of exact
// searches from the file beside the dictionary. Searches by halves keep
// nothing. None of it changes what a search finds.
#pragma once

#include <cstddef>

#include "kernel/dic_exact_index.h"
#include "kernel/dic_group_index.h"
#include "kernel/dic_letter_index_cache.h"
#include "kernel/dic_remembered_searches.h"

namespace qx::dic {

struct SearchAids {
  // data holds the whole dictionary file, size bytes; it must outlive the
  // aids.
  SearchAids(const char* data, size_t size) : groups(data, size) {}

  GroupIndex groups;
  RememberedSearches remembered;
  LetterIndexCache letter_cache;
  ExactIndex exact;
};

}  // namespace qx::dic
