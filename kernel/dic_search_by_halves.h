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
int64_t FirstMatchByHalves(const char* data, size_t size, int32_t begin, int32_t end, const char* key,
                           size_t key_len);

}  // namespace qx::dic
