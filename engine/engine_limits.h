// Sizes of the engine's fixed buffers and the limits of its options.
#pragma once

#include <cstddef>

constexpr size_t kTextBufferSize = 2049;     // line buffer, sentence and output texts
constexpr size_t kPrefixBufferSize = 512;    // previous line prefix, sentence-end text
constexpr size_t kCommandLineSize = 512;     // the joined command line
constexpr size_t kOptionSize = 272;          // one option cut from a text
constexpr size_t kOptionFileLineSize = 268;  // one line of an option file
constexpr size_t kHelpLineSize = 80;         // one read of the help pager
constexpr size_t kPathSize = 260;            // file-name fields of the settings
constexpr size_t kRateTextSize = 80;
constexpr size_t kTagFilterSize = 65;

constexpr short kMinLines = 5;  // option -LH
constexpr short kMaxLines = 25;
constexpr short kMinLineLength = 81;  // option -LS: stored as n + 1
constexpr short kMaxLineLength = 3072;
constexpr short kDefaultMaxLineLength = 3073;
constexpr short kMaxMargin = 3072;
constexpr short kMinRightMargin = 25;
constexpr short kMinGap = 3;  // option -ES
constexpr short kMaxGap = 15;

constexpr int kMaxOptionFileDepth = 8;  // option files naming option files
constexpr int kMaxOptionFiles = 1000;   // option files read in one run
constexpr int kLabelTableEntries = 33;
