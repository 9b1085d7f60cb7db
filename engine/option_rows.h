// The option letters as a table of rows read by a short interpreter
// (CEngine::OptionLetter, option_table.cpp). A row names the letter, the
// character after it that selects the row (compared upper-cased; or any
// character, for the row after a letter's selected ones), the field of the
// settings record it sets and how it sets it. The help-page test walks the
// same rows.
#pragma once

#include <cstdint>
#include <span>

class CEngine;

struct OptionRow {
  static constexpr int kAnySelector = 0x100;

  enum class Kind : uint8_t {
    kFlag1,     // 1 unless the character after the letter is '-'
    kFlag2,     // 1 unless the character after the selector is '-'
    kValue,     // the row's value
    kNumber,    // the number from the character after the selector on, within value..high
    kCodePage,  // the code page named from the second character after the selector on
    kUpper2,    // the character after the selector upper-cased; '-' gives 0
    kMarker,    // the two characters after the letter (two-byte marker fields)
    kHelp,      // asks for the help page
    kNothing,   // accepted, changes nothing
    kHandler,   // the row's handler: values that do more than set one field
  };
  using Handler = short (*)(CEngine& engine, const char* text);

  char letter;      // upper-cased
  int selector;     // the upper-cased character after the letter, or kAnySelector
  uint16_t offset;  // of the field in ENGINE_SETTINGS
  uint8_t size;     // of the field: 1 or 2 bytes (markers: their array)
  Kind kind;
  int16_t value;  // kValue: the value; kNumber: the lowest accepted
  int16_t high;   // kNumber: the highest accepted
  Handler handler;
};

// Every row, in the order the interpreter reads them.
std::span<const OptionRow> OptionRows();
