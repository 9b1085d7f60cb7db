// Header of a project file, the first 176 bytes of the file.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct PROJECT_HEADER {
  char signature[20];  // "QX Project 2.50 " and four NUL bytes
  char name[30];       // "Common" when none was set
  char name2[30];
  uint8_t eof_mark;  // 0x1A
  uint8_t banner_byte;
  uint16_t version;  // 592
  int32_t banner_number;
  char banner_text[81];
  uint8_t zero;
  uint32_t file_size;
  uint16_t checksum;  // sum of bytes 0 to 169
};
#pragma pack(pop)

static_assert(sizeof(PROJECT_HEADER) == 176);
static_assert(offsetof(PROJECT_HEADER, banner_text) == 88);
static_assert(offsetof(PROJECT_HEADER, file_size) == 170);
