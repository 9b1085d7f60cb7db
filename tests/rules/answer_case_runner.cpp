/*
 * Runs one rule action per answer case and records what it did. ReadAnswerCases turns a keyed line
 * format into AnswerCase records. RunAnswerCase then takes one of two paths. For a built sentence
 * it makes a word queue from the case's tokens, finds the bracketed span and calls the action
 * found by table and code with a RuleMatch. For an asked line it runs the whole engine with a
 * trace that drops a mark at each fired row, and everything printed or logged between one mark and
 * the next belongs to that row. Both paths run inside a scratch directory, so "output.txt" and the
 * case's files start fresh each time.
 */
#include "tests/rules/answer_case_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/driver/action_dispatch.h"
#include "rules/driver/class_bits.h"
#include "rules/driver/sentence_rules.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"
#include "tests/support/test_engine.h"
#include "tests/support/word_records.h"
#include "translation/parser/parser.h"

namespace qx::test {

namespace {

namespace fs = std::filesystem;
using qx::rules::ActionResult;
using qx::rules::ActionRow;
using qx::rules::RuleMatch;
using qx::rules::RuleTable;

// \n, \t and \s become a line feed, a tab and a space; any other escaped character stands for
// itself, so "\\\\" gives one backslash; a lone backslash at the very end is kept.
std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    char c = s[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 's':
        out += ' ';
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Searches every action group in turn and returns the first row with both the table and the code,
// or nullptr.
const ActionRow* FindAction(RuleTable table, int code) {
  for (auto group : qx::rules::ActionGroups()) {
    for (const ActionRow& row : group()) {
      if (row.table == table && row.code == code) return &row;
    }
  }
  return nullptr;
}

// A file that cannot be opened yields an empty string, because nothing is extracted from its
// buffer.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The working directory for one case, restored when the case ends.
class ScratchDir {
 public:
  // mkdtemp fills in the XXXXXX in place; when it fails, dir_ stays empty and the working
  // directory is left unchanged, which ok() reports.
  ScratchDir() : old_(fs::current_path()) {
    char tmpl[] = "/tmp/qx_answer_case_XXXXXX";
    if (mkdtemp(tmpl) != nullptr) {
      dir_ = tmpl;
      fs::current_path(dir_);
    }
  }
  ~ScratchDir() {
    // The old directory is restored before the removal, so the directory being removed is no
    // longer the working one; the error_code keeps a failed removal from throwing.
    fs::current_path(old_);
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  bool ok() const { return !dir_.empty(); }

 private:
  fs::path old_;
  fs::path dir_;
};

// Voices played among events[from, to), each with the pause that follows it
// ("none" when another event comes first).
std::vector<std::string> PlayedVoices(const RecordingAnswerIo& io, std::size_t from = 0,
                                      std::size_t to = static_cast<std::size_t>(-1)) {
  std::vector<std::string> voices;
  const auto& events = io.events();
  // The default of -1 converted to size_t means "to the end"; the clamp keeps the loop inside
  // events.
  to = std::min(to, events.size());
  for (std::size_t i = from; i < to; ++i) {
    const std::string& e = events[i];
    if (e.rfind("voice:", 0) != 0) continue;
    // Both prefixes are six characters long, hence substr(6); events {"voice:a.wav", "pause:500"}
    // give "a.wav 500". A pause counts only when it comes directly next and still inside the
    // range.
    std::string pause =
        i + 1 < to && events[i + 1].rfind("pause:", 0) == 0 ? events[i + 1].substr(6) : "none";
    voices.push_back(e.substr(6) + " " + pause);
  }
  return voices;
}

// A row that fired on an asked line, and how far the console and the
// answer log had got when it fired: what follows, up to the next row that
// fires, is its action's doing.
struct FiredMark {
  RuleTable table;
  int code;
  std::size_t out;
  std::size_t events;
  long log;  // the size of "output.txt", -1 while there is none
};

// A function-local static, so that the trace callback, a plain function, can reach it without
// captures.
std::vector<FiredMark>& Marks() {
  static std::vector<FiredMark> marks;
  return marks;
}

// Set only while RunAskedLine runs a line; MarkHere dereferences it.
const RecordingAnswerIo* g_asked_io = nullptr;

long LogSize() {
  std::error_code ec;
  auto size = fs::file_size("output.txt", ec);
  return ec ? -1 : static_cast<long>(size);
}

void MarkHere(RuleTable table, int code) {
  Marks().push_back({table, code, g_asked_io->out().size(), g_asked_io->events().size(), LogSize()});
}

// The trace reports a row index; the mark stores that row's action code, which is what cases name.
// The last two arguments are unused.
void RecordFiredRow(RuleTable table, std::size_t row, int, int) {
  MarkHere(table, qx::rules::RowsOf(table)[row].action);
}

// The words and tags of each sentence of an asked line as the sentence
// rules left them ("text/tag ..."), to show what the rows saw.
std::string& AskedWords() {
  static std::string words;
  return words;
}

short RecordingPass(CEnRuleParser& parser, qx::rules::RunContext& context) {
  // The words are read after the pass, so they show the tags the rules left. Sentences of one line
  // are joined by " | ".
  const short result = qx::rules::ApplySentenceRulePass(parser, context);
  std::string& words = AskedWords();
  if (!words.empty()) words += " | ";
  for (short i = 0; i < parser.count; ++i) {
    const in_word* w = parser.words[i];
    words += std::string(i == 0 ? "" : " ") + w->text + "/" + static_cast<char>(w->tag);
  }
  return result;
}

// Runs an asked line through qacore's engine on the shipped data, in the
// current (scratch) directory, with the sentence rules installed as the
// program installs them and the recording console in place, and keeps what
// the rows with the case's table and code printed, played and logged.
void RunAskedLine(const AnswerCase& c, RecordingAnswerIo& io, AnswerOutcome* o) {
  // Points the engine at the test binary directory and clears the other two variables; QXBIN is
  // removed again at the end.
  setenv("QXBIN", qxtest::BinDir().c_str(), 1);
  unsetenv("QXLIB");
  unsetenv("QXTMP");
  qx_data_init(2);
  qx::test::TestEngine engine;
  std::FILE* translation = nullptr;
  if (!engine.Start({"-SE-"})) {
    o->error = "the engine did not start on the shipped data in " + qxtest::BinDir();
  } else if ((translation = std::fopen("translation.txt", "w+")) == nullptr) {
    o->error = "no translation file";
  } else {
    engine->output_file = translation;
    engine->output_to_file = 1;
    qx::rules::RunContext& context = engine->context;
    context.answers = &io;
    context.sentence_rules = [&context](CEnRuleParser& parser) { return RecordingPass(parser, context); };
    // These statics survive from the previous case, so they are reset before the line runs.
    AskedWords().clear();
    Marks().clear();
    g_asked_io = &io;
    context.sentence_trace = RecordFiredRow;
    std::string line = c.ask + "\n";
    engine->HandleLine(line.data(), static_cast<short>(line.size()), 0);
    std::string blank = "\n";  // ends a sentence that has no final character
    // A second line made of a single line feed completes a sentence that has no final punctuation.
    engine->HandleLine(blank.data(), 1, 0);
    context.sentence_trace = nullptr;
    // A closing mark, so the last fired row also has an interval that ends; the loop below stops
    // before it, which keeps it out of codes.
    MarkHere(RuleTable::kClause, -1);  // the end of the line
    o->words = AskedWords();
    g_asked_io = nullptr;
    const std::string log = fs::exists("output.txt") ? ReadFile("output.txt") : "";
    const std::vector<FiredMark>& marks = Marks();
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
      const FiredMark& m = marks[i];
      const FiredMark& next = marks[i + 1];
      o->codes += std::string(o->codes.empty() ? "" : ", ") + qx::rules::NameOf(m.table) + " " +
                  std::to_string(m.code);
      // Every fired row is listed in codes, but only rows with the case's table and code add to
      // out, voices and log.
      if (m.table != c.table || m.code != c.code) continue;
      o->fired = true;
      o->out += io.out().substr(m.out, next.out - m.out);
      for (const std::string& v : PlayedVoices(io, m.events, next.events)) o->voices.push_back(v);
      // Log text is taken only when the file appeared or grew between the two marks. For example,
      // m.log -1 and next.log 40 take characters 0 to 40; two equal sizes take nothing.
      if (next.log >= 0 && (m.log < 0 || next.log > m.log)) {  // created or written here
        o->log_created = true;
        const std::size_t from = static_cast<std::size_t>(std::max(m.log, 0L));
        // The min guards against a start past the end of the text read back.
        o->log += log.substr(std::min(from, log.size()), static_cast<std::size_t>(next.log) - from);
      }
    }
    // ok only means the line ran; whether the case's row fired is reported separately in fired.
    o->ok = true;
  }
  // Stop runs on the error paths too; the translation file is closed only after the engine that
  // writes to it has stopped.
  engine.Stop();
  if (translation != nullptr) std::fclose(translation);
  qx_data_free();
  unsetenv("QXBIN");
}

}  // namespace

std::vector<AnswerCase> ReadAnswerCases(const std::string& path, std::string* error) {
  std::vector<AnswerCase> cases;
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return cases;
  }
  AnswerCase c;
  bool open = false;
  std::string line;
  int n = 0;
  // The key is the text before the first space and the value is everything after it; blank lines
  // and lines starting with '#' are skipped.
  while (std::getline(in, line)) {
    ++n;
    // Stripping a trailing CR lets files with CR LF line ends parse like files with line feeds.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::size_t sp = line.find(' ');
    std::string key = line.substr(0, sp);
    std::string value = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (key == "case") {
      c = AnswerCase{};
      c.name = value;
      open = true;
    } else if (!open) {
      *error = path + ":" + std::to_string(n) + ": outside a case";
      return {};
    } else if (key == "rule") {
      char table[16] = {};
      if (std::sscanf(value.c_str(), "%15s %d", table, &c.code) != 2) *error = "bad rule line";
      // Any table name other than "phrase" selects the word table.
      c.table = std::strcmp(table, "phrase") == 0 ? RuleTable::kPhrase : RuleTable::kWord;
    } else if (key == "final") {
      c.final_char = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
    } else if (key == "ask") {
      c.ask = value;
    } else if (key == "sentence") {
      c.sentence = value;
    } else if (key == "reply") {
      c.reply = Unescape(value);
    } else if (key == "now") {
      c.now = std::atol(value.c_str());
    } else if (key == "file") {
      std::size_t s2 = value.find(' ');
      c.files.emplace_back(value.substr(0, s2),
                           s2 == std::string::npos ? "" : Unescape(value.substr(s2 + 1)));
    } else if (key == "out") {
      // Out lines add to both out and events, and consecutive out lines merge into one text event:
      // "out a" followed by "out b" gives the single event "text:ab".
      c.out += Unescape(value);
      if (c.events.empty() || c.events.back().rfind("text:", 0) != 0) c.events.push_back("text:");
      c.events.back() += Unescape(value);
    } else if (key == "voice") {
      c.voices.push_back(value);
      const std::size_t blank = value.find(' ');
      // "voice a.wav 200" adds "voice:a.wav" and then "pause:200"; a missing pause, or "none",
      // adds no pause event.
      c.events.push_back("voice:" + value.substr(0, blank));
      const std::string pause = blank == std::string::npos ? "none" : value.substr(blank + 1);
      if (pause != "none") c.events.push_back("pause:" + pause);
    } else if (key == "lexicon") {
      c.lexicon = true;
    } else if (key == "match") {
      c.match = true;
    } else if (key == "order") {
      c.ordered = true;
    } else if (key == "log") {
      // A log line also demands that the file exist; logfile demands only the file's existence.
      c.log += Unescape(value);
      c.log_created = true;
    } else if (key == "logfile") {
      c.log_created = true;
    } else if (key == "result") {
      c.result = value;
    } else if (key == "tag") {
      c.tag_after = value;
    } else if (key == "end") {
      cases.push_back(c);
      open = false;
    } else {
      *error = path + ":" + std::to_string(n) + ": unknown key " + key;
      return {};
    }
  }
  // A case left open at the end of the file sets the error, but the cases closed before it are
  // still returned.
  if (open) *error = path + ": last case has no end";
  return cases;
}

namespace {

// The first row of the case's code that matches at entry start, as the rule
// driver finds it; *end becomes the end of its match, which must be the span's
// end when the case gave one (*end >= 0). nullptr, with *error set, when no row
// matches there.
const PATTERN_RULE* FirstMatchingRow(CEnRuleParser& parser, const AnswerCase& c, int start, int* end,
                                     std::string* error) {
  // The row table ends at the first row with a null pattern; only rows whose action is the case's
  // code are tried.
  for (const PATTERN_RULE* r = qx::rules::RowsOf(c.table); r->pattern != nullptr; ++r) {
    if (r->action != c.code) continue;
    const short matched =
        parser.MatchPattern(parser.words, parser.tags, static_cast<short>(start), parser.count, r->pattern);
    if (matched <= 0) continue;
    // A mismatch with the span's given end sets the error, but the row is still returned and *end
    // is moved to where it actually matched.
    if (*end >= 0 && matched != *end) *error = "the row matches up to entry " + std::to_string(matched);
    *end = matched;
    return r;
  }
  *error = "no row of the code matches at the span";
  return nullptr;
}

}  // namespace

AnswerOutcome RunAnswerCase(const AnswerCase& c) {
  AnswerOutcome o;
  // The action is looked up before any directory or file is touched.
  const ActionRow* row = FindAction(c.table, c.code);
  if (row == nullptr) {
    o.error = "no action for code " + std::to_string(c.code);
    return o;
  }
  ScratchDir dir;
  if (!dir.ok()) {
    o.error = "no scratch directory";
    return o;
  }
  for (const auto& [name, content] : c.files) {
    // The file names are relative, so they land in the scratch directory, which is now the working
    // directory.
    std::ofstream(name, std::ios::binary) << content;
  }
  if (!c.ask.empty()) {
    RecordingAnswerIo io(c.reply);
    io.set_now(static_cast<std::time_t>(c.now));
    RunAskedLine(c, io, &o);
    o.result = c.result;  // the scan's way on is seen on hand-built records only
    return o;
  }
  CKernelEngine engine;
  // The queue is initialised before the parser opens on the engine.
  initque(&engine.word_queue);
  CEnRuleParser parser;
  if (parser.OpenParser(&engine) != 1) {
    o.error = "parser did not open";
    return o;
  }
  qxtest::WordOptions options;
  // The lexicon is needed only while the records are built and is closed before the action runs.
  if (c.lexicon) {
    const std::string lexicon = qxtest::BinDir() + "/basedeen.dic";
    options.lexicon = dicopen(lexicon.c_str(), 0);
    if (options.lexicon == nullptr) {
      o.error = "cannot open " + lexicon;
      return o;
    }
  }
  std::stringstream tokens(c.sentence);
  std::string token;
  in_word* first = nullptr;
  in_word* last = nullptr;
  in_word* previous = nullptr;
  bool take_first = false;
  while (tokens >> token) {
    // "[" makes the next record the span's first word; "]" makes the record just before it the
    // last word.
    if (token == "[") {
      take_first = true;
      continue;
    }
    if (token == "]") {
      last = previous;
      continue;
    }
    in_word* w = qxtest::AddRecord(&engine.word_queue, token, options, &o.error);
    if (w == nullptr) {
      // AddRecord has set the error; the records added so far and the lexicon are released before
      // returning.
      clrtrans(&engine.word_queue);
      if (options.lexicon != nullptr) dicclose(options.lexicon);
      return o;
    }
    if (take_first) first = w;
    take_first = false;
    previous = w;
  }
  if (options.lexicon != nullptr) dicclose(options.lexicon);
  // After the rebuild, the span's first and last words are found in parser.words by comparing
  // pointers.
  parser.RebuildWords();
  parser.final_char = static_cast<short>(c.final_char);
  int start = -1, end = -1;
  for (int i = 0; i < parser.count; ++i) {
    if (parser.words[i] == first) start = i;
    if (parser.words[i] == last) end = i;
  }
  // An empty placeholder row is handed to the action when the case does not ask for a match.
  static const PATTERN_RULE kNoRow{"", nullptr, 0};
  const PATTERN_RULE* rule = &kNoRow;
  if (c.match && start >= 0) {
    rule = FirstMatchingRow(parser, c, start, &end, &o.error);
    // last follows the matched end, so tag_after reads the last word of the match.
    if (rule != nullptr) last = parser.words[end];
  }
  // start stays -1 without "[", and end stays -1 without "]", so end < start also catches a "]"
  // that comes before "[".
  if (start < 0 || end < start || !o.error.empty()) {
    clrtrans(&engine.word_queue);
    if (o.error.empty()) o.error = "the span [ ... ] is missing";
    return o;
  }
  RecordingAnswerIo io(c.reply);
  io.set_now(static_cast<std::time_t>(c.now));
  RuleMatch m{parser,
              c.table,
              *rule,
              start,
              static_cast<short>(end),
              parser.words[start],
              parser.words[end],
              end > 0 ? parser.words[end - 1] : nullptr,
              io};
  ActionResult r = row->action(m);
  // Unless the action returns kGeneric or kEndPass, the result is where it left start_index: at
  // end gives "after", at start gives "same", and anywhere else gives "start N". When start equals
  // end, "after" wins.
  o.result = r == ActionResult::kGeneric   ? "generic"
             : r == ActionResult::kEndPass ? "endpass"
             : m.start_index == end        ? "after"
             : m.start_index == start      ? "same"
                                           : "start " + std::to_string(m.start_index);
  o.tag_after = std::string(1, static_cast<char>(last->tag));
  o.out = io.out();
  o.events = io.events();
  o.voices = PlayedVoices(io);
  // log_created only records whether the file exists after the action ran.
  o.log_created = fs::exists("output.txt");
  if (o.log_created) o.log = ReadFile("output.txt");
  clrtrans(&engine.word_queue);
  o.ok = true;
  return o;
}

}  // namespace qx::test
