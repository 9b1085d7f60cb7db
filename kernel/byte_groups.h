// Items grouped by one byte each, for lookups that try only the items of
// the byte at hand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qx {

// Where each byte's items begin in a grouping: the items of byte c are at
// positions begins[c] to begins[c + 1] - 1.
using ByteGroupBegins = std::array<std::uint32_t, 257>;

// A counting sort of the items 0 .. n - 1 by byte_of(item), keeping their
// order inside each byte: returns the items in that order and fills begins.
template <typename ByteOf>
std::vector<std::uint32_t> GroupByByte(std::size_t n, ByteOf byte_of, ByteGroupBegins& begins) {
  begins.fill(0);
  for (std::size_t i = 0; i < n; ++i) ++begins[static_cast<unsigned char>(byte_of(i)) + 1];
  for (std::size_t c = 1; c < begins.size(); ++c) begins[c] += begins[c - 1];
  std::array<std::uint32_t, 256> next;
  for (std::size_t c = 0; c < next.size(); ++c) next[c] = begins[c];
  std::vector<std::uint32_t> order(n);
  for (std::size_t i = 0; i < n; ++i)
    order[next[static_cast<unsigned char>(byte_of(i))]++] = static_cast<std::uint32_t>(i);
  return order;
}

}  // namespace qx
