// Project files: a whole configuration (the settings record, the dictionary
// list and, optionally, the place reached in the input file) kept in one
// file. Little-endian, fields back to back:
//
//   offset  size  field
//   0       176   PROJECT_HEADER
//   176     6279  PROJECT_RECORD: magic 0xCACE, text length, input position,
//                 the whole settings record
//   6455    n     texts: the dictionary-list option text and its NUL, then,
//                 when the settings' save-position word is set, the input
//                 line and its NUL (n is the record's text length)
//   end     2     two zero bytes
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kernel/engine_settings.h"

constexpr size_t kBannerTextSize = 81;

#pragma pack(push, 1)
struct PROJECT_HEADER {
  char signature[20];  // "QX Project 2.50 " and four NUL bytes
  char name[30];       // "Common" when none was set
  char name2[30];
  uint8_t eof_mark;  // 0x1A
  uint8_t banner_byte;
  uint16_t version;  // 592
  int32_t banner_number;
  char banner_text[kBannerTextSize];
  uint8_t zero;
  uint32_t file_size;  // size of the whole file
  uint16_t checksum;   // sum of bytes 0 to 169
};

// The fixed part of the record; the texts follow it.
struct PROJECT_RECORD {
  uint16_t magic;  // 0xCACE
  uint16_t text_length;
  int32_t input_position;
  ENGINE_SETTINGS settings;
};
#pragma pack(pop)

static_assert(sizeof(PROJECT_HEADER) == 176);
static_assert(offsetof(PROJECT_HEADER, signature) == 0);
static_assert(offsetof(PROJECT_HEADER, name) == 20);
static_assert(offsetof(PROJECT_HEADER, name2) == 50);
static_assert(offsetof(PROJECT_HEADER, eof_mark) == 80);
static_assert(offsetof(PROJECT_HEADER, banner_byte) == 81);
static_assert(offsetof(PROJECT_HEADER, version) == 82);
static_assert(offsetof(PROJECT_HEADER, banner_number) == 84);
static_assert(offsetof(PROJECT_HEADER, banner_text) == 88);
static_assert(offsetof(PROJECT_HEADER, zero) == 169);
static_assert(offsetof(PROJECT_HEADER, file_size) == 170);
static_assert(offsetof(PROJECT_HEADER, checksum) == 174);
static_assert(sizeof(PROJECT_RECORD) == 6279);
static_assert(offsetof(PROJECT_RECORD, magic) == 0);
static_assert(offsetof(PROJECT_RECORD, text_length) == 2);
static_assert(offsetof(PROJECT_RECORD, input_position) == 4);
static_assert(offsetof(PROJECT_RECORD, settings) == 8);

constexpr char kProjectSignature[] = "QX Project 2.50 ";  // 16 characters
constexpr size_t kProjectSignatureLength = 16;
constexpr uint16_t kProjectVersion = 592;
constexpr uint16_t kProjectMagic = 0xCACE;
constexpr uint8_t kProjectEofMark = 0x1A;
constexpr size_t kProjectSumLength = 170;  // bytes 0 to 169
constexpr size_t kProjectTrailer = 2;      // two zero bytes end the record
// The largest file the format can describe: header, record, the longest
// texts (the text length is 16-bit) and the trailer.
constexpr size_t kProjectMaxFileSize =
    sizeof(PROJECT_HEADER) + sizeof(PROJECT_RECORD) + UINT16_MAX + kProjectTrailer;

// Status codes of the project functions.
constexpr short kProjectDone = 0;
constexpr short kProjectCannotOpen = 195;
constexpr short kProjectNoMemory = 196;
constexpr short kProjectBadFile = 202;
constexpr short kProjectWrongVersion = 205;

// The unsigned 16-bit sum of the header's bytes 0 to 169.
uint16_t project_header_sum(const PROJECT_HEADER* header);
// 1 when the stored checksum equals that sum.
short project_header_ok(const PROJECT_HEADER* header);

// What a project file holds, checked and ready to apply. Every text is
// terminated within its field.
struct PROJECT_CONTENTS {
  PROJECT_HEADER header;
  bool has_record;  // false when only the header was taken
  int32_t input_position;
  ENGINE_SETTINGS settings;
  std::string list_text;  // the dictionary-list option text
  std::string line_text;  // the input line, when the file carries it
};

// Checks the bytes of a project file and takes them apart; with_record false
// takes the header alone. Refused (nothing in out is to be used): 202 for a
// short header, a wrong signature or checksum, a missing or short record, a
// wrong magic, a text length beyond the file or texts without their NUL;
// 205 for another version.
short ParseProjectFile(const uint8_t* data, size_t size, bool with_record, PROJECT_CONTENTS* out);
