// Rows of the parser's rule tables. Every rule table of the system (sentence
// rules, correction and final rules, bullets, segments) is an array of these
// rows ended by a row whose pattern is NULL. The tables are constant data
// built into the program; nothing reads them from or writes them to a file,
// so the records keep their natural alignment and their pointers can be read
// and referenced directly.
#pragma once

#include <cstdint>

// A pattern, the replacement applied when it matches (NULL for none) and the
// action code: 0 applies the replacement, any other value selects an action
// of the pass that owns the table.
struct PATTERN_RULE {
  const char* pattern;
  const char* replacement;
  std::uint8_t action;
  // The replacement that English output takes instead of `replacement`, or
  // NULL when it takes the same: the row keeps a word that the replacement
  // as written deletes for a target language that leaves it out.
  const char* english = nullptr;

  const char* ReplacementFor(bool english_output) const {
    return english_output && english != nullptr ? english : replacement;
  }
};

// A pattern and the result type that the owning pass acts on.
struct TYPED_PATTERN {
  const char* pattern;
  short type;
};
