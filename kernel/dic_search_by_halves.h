// The search of a range of article lines that stand in the order of their
// headwords: by halves in the range's bytes, with no index and nothing kept.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::dic {

// The offset in data (size bytes) of the first line feed in [begin, end)
// at which the key_len bytes of key follow, with all of them before end;
// -1 when there is none, or when the range or the key is none
// (SearchableRange). The lines of [begin, end) stand in headword order
// (the order a sort by LineKey gives).
// When later (later_len bytes, a line feed first) is given, *later_absent
// tells, on a miss, whether the search has shown that no line of the range
// matches later whole either; false when it has not, or on a hit. later
// must sort at or after key (an exact key "\nword*" and the prefix
// "\nword "): the lines that could match it then stand where the search
// stopped or after.
int64_t FirstMatchByHalves(const char* data, size_t size, int32_t begin, int32_t end, const char* key,
                           size_t key_len, const char* later = nullptr, size_t later_len = 0,
                           bool* later_absent = nullptr);

}  // namespace qx::dic
