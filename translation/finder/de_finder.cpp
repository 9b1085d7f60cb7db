// The German-to-English finder: opening with its prefix list, words that no
// dictionary holds, accents and no-translate entries.
#include "translation/finder/de_finder.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "kernel/charclass.h"
#include "kernel/engine_settings.h"
#include "kernel/text_copy.h"
#include "kernel/translit.h"
#include "kernel/word.h"

namespace {

constexpr char kPrefixFile[] = "prefde.pre";

}  // namespace

CDeFinder::CDeFinder() : CFinder("DE") {}

CDeFinder::~CDeFinder() = default;

short CDeFinder::OpenFinder(CKernelEngine* e) {
  if (!CFinder::OpenFinder(e)) return 0;
  const char* dir = settings != nullptr ? settings->library_dir : nullptr;
  prefix_status = prefix_list.Load(kPrefixFile, dir);
  // On failure errno is read at once, before CloseFinder runs, and the base opening is undone, so
  // the finder is left closed.
  if (prefix_status != 0) {
    // The library directory is the last place looked in.
    prefix_error = errno;
    prefix_path = dir != nullptr ? std::string(dir) + kPrefixFile : std::string(kPrefixFile);
    CloseFinder();
    return 0;
  }
  return 1;
}

void CDeFinder::DefUnknownWord(in_word* w) {
  const auto* t = reinterpret_cast<const unsigned char*>(w->text);
  // Two to four characters whose first two bytes are equal give '#'; a capital then a lower-case
  // letter gives 'N', which wins when both hold.
  if (w->len > 1 && w->len < 5 && t[0] == t[1]) w->tag = '#';
  if (isoemupper(t[0]) && t[1] != 0 && isoemlower(t[1])) w->tag = 'N';
  // The other tags copy the final tag, or the incoming one when neither test held.
  w->prev_tag = w->egram_code = w->tag;
  w->person = 3;
  w->gender = 1;
}

short CDeFinder::SetDicMode() { return 1; }

short CDeFinder::ContinueSearchAfterMorphAnalys(in_word* w) { return w->tag == 'b' ? 0 : 1; }

short CDeFinder::ConvertAccent(const char* word, char* out) {
  short n = 0;
  size_t i = 0;
  // Each 0x82 byte becomes 'e' and is counted; i + 1 < kFinderBufSize keeps room for the
  // terminator, so longer words are cut.
  for (; word[i] != '\0' && i + 1 < kFinderBufSize; ++i) {
    if (static_cast<unsigned char>(word[i]) == 0x82) {
      out[i] = 'e';
      ++n;
    } else {
      out[i] = word[i];
    }
  }
  out[i] = '\0';
  return n;
}

void CDeFinder::XLiterate(const char* text, char* out, size_t size, const char* word) {
  if (text == nullptr || text[0] != '=' || size == 0) return;
  const auto next = static_cast<unsigned char>(text[1]);
  // The text after '=' is copied when there are no settings, transliteration is off, or it begins
  // with a letter or digit, e.g. "=5x" gives "5x"; otherwise word is transliterated instead.
  bool copy = settings == nullptr || settings->transliterate == 0 ||
              (next != 0 && (isruoemalpha(next) || (next >= '0' && next <= '9')));
  if (copy) {
    qx::CopyText(out, size, text + 1);
    return;
  }
  char tmp[sizeof(in_word::tran_buf)];
  tmp[0] = '\0';
  // A null word is transliterated as an empty one.
  xliterate(tmp, word != nullptr ? word : "", 1, sizeof tmp);
  qx::CopyText(out, size, tmp);
}
