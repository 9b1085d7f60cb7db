// The project file format: the header checksum and the checks of a file's
// bytes. Every field is read from a copy of its bytes after the size that
// holds it has been checked, so no file can make the reader look past it.
#include <cstring>

#include "engine/engine_limits.h"
#include "engine/project_header.h"

namespace {

template <size_t N>
void Terminate(char (&text)[N]) {
  text[N - 1] = '\0';
}

// A stored record comes from outside: its pointer slots are cleared and
// every text is terminated within its field. False when a value is outside
// the range that the options accept (the line table, the sentence gap, the
// margins, the code pages), so no file can set what no option could.
bool CheckSettings(ENGINE_SETTINGS& s) {
  s.owned_buffers[0] = s.owned_buffers[1] = 0;
  s.input_path_ptr = s.output_path_ptr = 0;
  s.pair_end = 0;
  Terminate(s.active_pair);
  Terminate(s.direction);
  for (char* path :
       {s.user_dic_file, s.prefix_file, s.not_words_file, s.user_file2, s.input_path, s.output_path,
        s.project_path, s.program_dir, s.library_dir, s.help_file, s.start_dir, s.temp_dir,
        s.unknown_log_file, s.unknown_log_file2, s.changes_file, s.spell_file, s.spell_file2}) {
    path[kSettingsPathSize - 1] = '\0';
  }
  Terminate(s.gap_text);
  Terminate(s.tag_filter);
  Terminate(s.save_pos_filter);
  Terminate(s.begin_marker);
  Terminate(s.end_marker);
  Terminate(s.open_mark);
  Terminate(s.close_mark);
  Terminate(s.rate_text);
  for (auto& list : s.topic_lists) {
    for (TOPIC_ENTRY& entry : list) entry.zero = 0;
    list[kTopicEntries - 1].name[0] = '\0';  // every list ends within its entries
  }

  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return in(s.max_lines, kMinLines, kMaxLines) &&
         in(s.max_line_length, kMinLineLength + 1, kDefaultMaxLineLength) &&
         (s.gap_length == 0 || in(s.gap_length, kMinGap, kMaxGap)) && in(s.left_margin, 0, kMaxMargin) &&
         in(s.right_margin, kMinRightMargin, kMaxMargin) && in(s.input_left_margin, 0, kMaxMargin) &&
         in(s.input_right_margin, 0, kMaxMargin) && s.indent_limit >= 0 && in(s.input_code_page, 0, 6) &&
         in(s.output_code_page, 0, 6);
}

// The text that starts at text and ends at a NUL within size bytes; false
// when there is no NUL.
bool TakeText(const uint8_t* text, size_t size, std::string* out) {
  const void* end = std::memchr(text, '\0', size);
  if (end == nullptr) return false;
  out->assign(reinterpret_cast<const char*>(text), static_cast<const uint8_t*>(end) - text);
  return true;
}

}  // namespace

uint16_t project_header_sum(const PROJECT_HEADER* header) {
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(header);
  uint16_t sum = 0;
  for (size_t i = 0; i < kProjectSumLength; ++i) sum = static_cast<uint16_t>(sum + bytes[i]);
  return sum;
}

short project_header_ok(const PROJECT_HEADER* header) {
  return header->checksum == project_header_sum(header) ? 1 : 0;
}

short ParseProjectFile(const uint8_t* data, size_t size, bool with_record, PROJECT_CONTENTS* out) {
  if (data == nullptr || size < sizeof(PROJECT_HEADER) || size > kProjectMaxFileSize) {
    return kProjectBadFile;
  }
  PROJECT_HEADER& header = out->header;
  std::memcpy(&header, data, sizeof(header));
  if (std::memcmp(header.signature, kProjectSignature, kProjectSignatureLength) != 0) return kProjectBadFile;
  if (header.version != kProjectVersion) return kProjectWrongVersion;
  if (!project_header_ok(&header)) return kProjectBadFile;
  Terminate(header.name);
  Terminate(header.name2);
  Terminate(header.banner_text);
  out->has_record = with_record;
  out->input_position = 0;
  out->list_text.clear();
  out->line_text.clear();
  if (!with_record) return kProjectDone;

  const uint8_t* record = data + sizeof(PROJECT_HEADER);
  const size_t record_size = size - sizeof(PROJECT_HEADER);
  if (record_size < sizeof(PROJECT_RECORD)) return kProjectBadFile;
  PROJECT_RECORD fixed;
  std::memcpy(&fixed, record, sizeof(fixed));
  if (fixed.magic != kProjectMagic) return kProjectBadFile;
  // The texts, with the NUL of at least the list text, and the trailer
  // must lie within the file.
  const size_t text_length = fixed.text_length;
  if (text_length == 0 || sizeof(PROJECT_RECORD) + text_length + kProjectTrailer > record_size) {
    return kProjectBadFile;
  }
  const uint8_t* texts = record + sizeof(PROJECT_RECORD);
  if (!TakeText(texts, text_length, &out->list_text)) return kProjectBadFile;
  if (fixed.settings.save_position != 0) {
    size_t used = out->list_text.size() + 1;
    if (!TakeText(texts + used, text_length - used, &out->line_text)) return kProjectBadFile;
  }
  if (!CheckSettings(fixed.settings)) return kProjectBadFile;
  out->input_position = fixed.input_position;
  std::memcpy(&out->settings, &fixed.settings, sizeof(out->settings));
  return kProjectDone;
}
