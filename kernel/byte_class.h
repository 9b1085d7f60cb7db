// Classes of single bytes that every layer asks about: ASCII digits, white
// space and line ends. Bytes of 0x80 and above belong to none of them.
#pragma once

namespace qx {

constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Blank, TAB, LF, VT, FF and CR.
constexpr bool IsWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// CR or LF.
constexpr bool IsLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }

}  // namespace qx
