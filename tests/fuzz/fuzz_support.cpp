/*
 * Sets up what the fuzz targets share: a scratch directory made on first use and removed at exit,
 * the engine's data files written into it, and one engine kept for the whole process. The data
 * files are either compiled from the small built-in lexicon or copied from the shipped data.
 * PrepareEngineFiles runs once, so UseShippedLexicon and UseLexiconOfAnotherLanguage only take
 * effect if called before it. Engine() copies the settings taken right after start-up back in on
 * every call, so each input starts alike. TranslateInput turns a flag byte into settings, hands
 * the text to the line handler piece by piece, and FinishLines translates whatever is left.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/engine_limits.h"
#include "engine/line_pieces.h"
#include "kernel/kernel_globals.h"
#include "tools/qxdict/dict_builder.h"
#include "tools/qxdict/dict_source.h"

namespace qxfuzz {

namespace {

// mkdtemp replaces the trailing XXXXXX in place and creates the directory; no target can run
// without it, so failure aborts.
std::string MakeScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qxfuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("qxfuzz: mkdtemp");
    std::abort();
  }
  return pattern;
}

// Runs at exit through ScratchDir's atexit registration; errors are ignored because nothing can be
// done about them then.
void RemoveScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchDir(), ignored);
}

// Enough to reach the finder's paths: plain articles, word forms with
// their base, references, combinations of several words, a word model.
const char* const kLexicon[] = {
    "a*O[]Oa",
    "ahead*D[]Dahead",
    "and*C[]Cand",
    "bank*N[]Nbank",
    "be*V[]Vbe",
    "blue*A[]Ablue",
    "bowl*N[]Nbowl",
    "cat*N[M]Ncat",
    "cat food*N[]Ncatfood",
    "cat food bowl*N[]Nbowl",
    "cat ~ n*$V.",
    "catalog*N[]Ncatalog",
    "cats*N[]Ncat\\cat\\",
    "colour*N[]Ncolour",
    "dish*N[]Ndish",
    "dog*N[]Ndog",
    "food*N[]Nfood",
    "go*V[]Vgo",
    "go on ahead*WV[]proceed",
    "happy*A[]Ahappy",
    "is*V[]Vis\\be\\",
    "are*X[P]Xare",
    "it*R[]Rit",
    "kitty*=cat",
    "make*V[]Vmake",
    "making*V[]Vmake\\make\\",
    "not*D[]Dnot",
    "off*D[]Doff",
    "on*P[]Pon",
    "or*C[]Cor",
    "ox*N[]Nox",
    "ping*=pong",
    "pong*=ping",
    "run*V[]Vrun/Nrun",
    "ran*V[]Vrun\\run\\",
    "sleep*V[]Vsleep",
    "take*V[]Vtake",
    "the*T[]the",
    "turn*V[]Vturn",
    "turn up*WV[]arrive D[]here C[]now/ly;soon\\turn_up",
    "well*D[]Dwell",
    "well-known*A[]Awellknown",
    "what*Q[]Qwhat",
    "you*R[]Ryou",
    "zeta*N=Zeta",
    "1st*A[#]first",
    "12*Itwelve",
};

// Made lazily by Engine() and kept until the process ends; only one engine may be alive at a time.
std::unique_ptr<StartedEngine> g_engine;
// Read only by PrepareEngineFiles, which runs once, so changing it later has no effect.
bool g_shipped_lexicon = false;
const char* g_lexicon_language = "ENEN";

// Returns false on any filesystem error, e.g. the file is missing from QX_SHIPPED_DATA_DIR; an
// existing copy is overwritten.
bool CopyShippedFile(const std::string& name, const std::string& dir) {
  std::error_code error;
  std::filesystem::copy_file(std::filesystem::path(QX_SHIPPED_DATA_DIR) / name,
                             std::filesystem::path(dir) / name,
                             std::filesystem::copy_options::overwrite_existing, error);
  return !error;
}

// A byte copy of the settings taken once, right after the first start; Engine() restores it before
// each input.
ENGINE_SETTINGS g_settings_after_start;

}  // namespace

void PrepareEngineFiles() {
  // Later calls return at once, so the files and environment are set up only once per process.
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  const std::string& dir = ScratchDir();
  bool written = true;
  if (g_shipped_lexicon) {
    for (const char* name :
         {"basedeen.dic", "baseen.dig", "prefde.pre", "prefdeen.pre", "words.not", "changes.cha"})
      written = written && CopyShippedFile(name, dir);
  } else {
    // The lexicon glosses its words with themselves, as the shipped one
    // does, and says so: the targets reach English output as typed, and
    // the generated words of the translations that are other words. Said
    // to be of another language, it runs the rows as written for one.
    const std::string lexicon = DictionaryImage(LexiconLines(), 3, g_lexicon_language, 'C');
    // The forms dictionary is built with index depth 2 and kind 'G', the lexicon with depth 3 and
    // kind 'C'; an empty image means the compiler refused the lines and counts as failure.
    const std::string forms = DictionaryImage(LexiconLines(), 2, "EN", 'G');
    written = !lexicon.empty() && !forms.empty() &&
              WriteFile(dir + "/prefde.pre", std::string("ab\nan\nun\n")) &&
              WriteFile(dir + "/words.not", std::string("\r\nxyz\r\n")) &&
              WriteFile(dir + "/changes.cha", std::string("\r\ncolour=color\r\n")) &&
              WriteFile(dir + "/basedeen.dic", lexicon) && WriteFile(dir + "/baseen.dig", forms);
  }
  // The engine finds its files by relative name, so the scratch directory must become the working
  // directory.
  if (!written || chdir(dir.c_str()) != 0) {
    std::fputs("qxfuzz: cannot prepare the engine's files\n", stderr);
    std::abort();
  }
  // QXBIN points at the scratch directory, and QXLIB and QXTMP are removed so no value from
  // outside the process applies.
  setenv("QXBIN", dir.c_str(), 1);
  unsetenv("QXLIB");
  unsetenv("QXTMP");
  qx_data_init(2);
}

void UseShippedLexicon() { g_shipped_lexicon = true; }

void UseLexiconOfAnotherLanguage() { g_lexicon_language = "EN"; }

// The files are prepared before Start, which needs them; the answers then go to the quiet console,
// and output goes to /dev/null.
StartedEngine::StartedEngine() {
  PrepareEngineFiles();
  g_help_requested = 0;
  null_output_ = std::fopen("/dev/null", "w");
  if (!engine_.Start({"-SE-"}) || null_output_ == nullptr) {
    std::fputs("qxfuzz: the engine does not start\n", stderr);
    std::abort();
  }
  console_.Quiet();
  console_.ReadThrough(engine_->context);
  engine_->context.answers = &console_;
  engine_->output_file = null_output_;
  engine_->output_to_file = 1;
}

// null_output_ is closed only after Stop, because the engine's output_file still points at it
// until then.
StartedEngine::~StartedEngine() {
  engine_->input_file = nullptr;
  engine_.Stop();
  std::fclose(null_output_);
}

const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string made = MakeScratchDir();
    return made;
  }();
  // Registered once, after the directory exists, so RemoveScratchDir always has a directory to
  // remove.
  static const bool registered = std::atexit(RemoveScratchDir) == 0;
  (void)registered;
  return dir;
}

std::string ScratchPath(const std::string& name) { return ScratchDir() + "/" + name; }

bool WriteFile(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // An empty size writes an empty file without calling fwrite; fclose is checked too, since
  // buffered bytes are flushed there.
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

const std::vector<std::string>& LexiconLines() {
  static const std::vector<std::string> lines(std::begin(kLexicon), std::end(kLexicon));
  return lines;
}

std::string DictionaryImage(const std::vector<std::string>& lines, int depth, const std::string& language,
                            char kind) {
  qxdict::DictOptions options;
  options.kind = std::string(1, kind);
  options.language = language;
  options.title = "fuzz";
  options.short_name = "fuzz";
  options.index_depth = depth;
  // A fixed file time means the image depends only on the lines and options.
  options.file_time = 1000000;
  if (!qxdict::CheckOptions(&options).empty()) return "";
  std::vector<qxdict::ArticleLine> articles;
  // Articles are numbered from 1 in lexicon order.
  for (size_t n = 0; n < lines.size(); ++n) articles.push_back({lines[n], n + 1});
  std::string image, error;
  if (!qxdict::BuildDictionary(articles, options, "fuzz", &image, &error)) return "";
  return image;
}

// Cuts to max bytes, then at the first NUL; for example "ab\0cd" with max 10 gives "ab".
std::string Text(const uint8_t* data, size_t size, size_t max) {
  if (size > max) size = max;
  std::string text(reinterpret_cast<const char*>(data), size);
  // A C string ends at its first NUL, as the readers' texts do.
  text.resize(std::strlen(text.c_str()));
  return text;
}

CEngine& Engine() {
  if (!g_engine) {
    g_engine = std::make_unique<StartedEngine>();
    std::memcpy(&g_settings_after_start, (*g_engine)->settings, sizeof(ENGINE_SETTINGS));
  }
  CEngine& e = **g_engine;
  std::memcpy(e.settings, &g_settings_after_start, sizeof(ENGINE_SETTINGS));
  // The restored flag is also applied through SetTabEndsSentence, not only copied.
  e.SetTabEndsSentence(e.settings->tab_ends_sentence);
  e.ResetLines();
  e.output_overflow.clear();
  e.output_file = g_engine->null_output();
  e.output_to_file = 1;
  e.input_file = nullptr;
  e.end_of_input = 0;
  e.option_file_depth = 0;
  e.input_options_only = 0;
  g_help_requested = 0;
  return e;
}

void FinishLines(CEngine& engine) {
  // With an empty table nothing is translated or written.
  if (engine.line_count <= 0) return;
  const short count = engine.line_count;
  engine.TranslateLines(0, count, '\n');
  engine.WriteSentence(0, 0, "\n", count);
  // Clearing the count keeps the next input from seeing these lines again.
  engine.line_count = 0;
}

void TranslateInput(const uint8_t* data, size_t size) {
  // At least one text byte is needed after the flag byte.
  if (size < 2) return;
  const uint8_t flags = data[0];
  const std::string text = Text(data + 1, size - 1, size - 1);
  CEngine& e = Engine();
  ENGINE_SETTINGS& s = *e.settings;
  // Each bit sets one setting; for example flags 0x41 give output_format 1 and line_mode 1, and
  // 0x80 sets code page 6.
  s.output_format = flags & 0x01 ? 1 : 0;
  s.multi_meanings = flags & 0x02 ? 1 : 0;
  s.mark_alternatives = flags & 0x04 ? 1 : 0;
  s.no_parse = flags & 0x08 ? 1 : 0;
  s.latin_output = flags & 0x10 ? 1 : 0;
  s.keep_unknown = flags & 0x20 ? 1 : 0;
  s.line_mode = flags & 0x40 ? 1 : 0;
  s.output_code_page = flags & 0x80 ? 6 : 0;
  // A longer line arrives in pieces that end at a blank, as the readers hand
  // it on; each piece ends with a '\n'.
  std::string copy = text;
  // fmemopen takes a mutable buffer, so it reads from a copy rather than from the const text.
  FILE* in = fmemopen(copy.data(), copy.size(), "rb");
  if (in == nullptr) return;
  engine::LinePieces pieces;
  char line[kTextBufferSize];
  for (;;) {
    const engine::LinePieces::Piece piece = pieces.Read(in, line, kTextBufferSize - 1, true);
    // A zero-length piece means the input is used up.
    if (piece.length == 0) break;
    size_t n = piece.length;
    if (line[n - 1] != '\n') line[n++] = '\n';
    line[n] = '\0';
    e.HandleLine(line, static_cast<short>(n), 0);
  }
  std::fclose(in);
  // Input has ended, so any sentence still open in the line table is translated now.
  FinishLines(e);
}

}  // namespace qxfuzz
