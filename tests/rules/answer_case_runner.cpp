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
#include "rules/action_dispatch.h"
#include "rules/class_bits.h"
#include "rules/sentence_rules.h"
#include "tests/rules/recording_answer_io.h"
#include "tests/support/files.h"
#include "tests/support/test_engine.h"
#include "translation/parser/parser.h"

namespace qx::test {

namespace {

namespace fs = std::filesystem;
using qx::rules::ActionResult;
using qx::rules::ActionRow;
using qx::rules::RuleMatch;
using qx::rules::RuleTable;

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

std::string Underscores(std::string s) {
  for (char& c : s) {
    if (c == '_') c = ' ';
  }
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool SetClass(in_word* w, const std::string& mark) {
  int word = 0, bit = 0;
  if (std::sscanf(mark.c_str(), "w%d.%d", &word, &bit) == 2 && word >= 0 && word <= 10 && bit >= 0 &&
      bit < 32) {
    w->egram.w[word] |= 1u << bit;
    return true;
  }
  // A class by the first words of its name ("name" for "name, addressee",
  // "good" for "good (modifier)"), in any case.
  std::string name = Lower(Underscores(mark));
  for (const auto& row : qx::rules::kClassRows) {
    std::string full = Lower(row.name);
    std::string shortname = full.substr(0, std::min(full.find(','), full.find(" (")));
    if (name == full || name == shortname) {
      w->egram.w[row.word] |= 1u << row.bit;  // a two-bit field holds 1
      return true;
    }
  }
  return false;
}

// Builds one word from "text/TAG:mark:mark".
bool AddWord(QUE_HEAD* q, const std::string& token, in_word** made, std::string* error) {
  if (token == "*" || token == "," || token == ";") {
    *made = enque_dlm(q, token[0], token[0]);
    return *made != nullptr;
  }
  std::size_t colon = token.find(':');
  std::string head = token.substr(0, colon);
  std::size_t slash = head.rfind('/');
  if (slash == std::string::npos || slash + 2 != head.size()) {
    *error = "bad word " + token;
    return false;
  }
  in_word* w = enque_word(q, static_cast<unsigned char>(head[slash + 1]), nullptr);
  if (w == nullptr) return false;
  std::string text = Underscores(head.substr(0, slash));
  std::snprintf(w->text, sizeof w->text, "%s", text.c_str());
  w->len = static_cast<int16_t>(std::strlen(w->text));
  w->kind = 'W';
  enque(q, &w->que);
  *made = w;
  std::string rest = colon == std::string::npos ? "" : token.substr(colon + 1);
  std::stringstream marks(rest);
  std::string mark;
  while (std::getline(marks, mark, ':')) {
    if (mark.empty()) continue;
    if (mark[0] == '=') {
      std::snprintf(w->tran_buf, sizeof w->tran_buf, "%s", Underscores(mark.substr(1)).c_str());
      w->tran = w->tran_buf;
    } else if (mark.size() > 1 && mark[0] == 'f' && std::isdigit(static_cast<unsigned char>(mark[1]))) {
      qx::rules::RuleFlag(*w, std::atoi(mark.c_str() + 1)) = 1;
    } else if (mark.size() > 1 && mark[0] == 'n' && std::isdigit(static_cast<unsigned char>(mark[1]))) {
      w->number = static_cast<uint8_t>(std::atoi(mark.c_str() + 1));
    } else if (mark.size() > 1 && mark[0] == 't' && std::isdigit(static_cast<unsigned char>(mark[1]))) {
      w->tense = static_cast<uint8_t>(std::atoi(mark.c_str() + 1));
    } else if (!SetClass(w, mark)) {
      *error = "unknown mark " + mark + " in " + token;
      return false;
    }
  }
  return true;
}

const ActionRow* FindAction(RuleTable table, int code) {
  for (auto group : qx::rules::ActionGroups()) {
    for (const ActionRow& row : group()) {
      if (row.table == table && row.code == code) return &row;
    }
  }
  return nullptr;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The working directory for one case, restored when the case ends.
class ScratchDir {
 public:
  ScratchDir() : old_(fs::current_path()) {
    char tmpl[] = "/tmp/qx_answer_case_XXXXXX";
    if (mkdtemp(tmpl) != nullptr) {
      dir_ = tmpl;
      fs::current_path(dir_);
    }
  }
  ~ScratchDir() {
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
  to = std::min(to, events.size());
  for (std::size_t i = from; i < to; ++i) {
    const std::string& e = events[i];
    if (e.rfind("voice:", 0) != 0) continue;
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

std::vector<FiredMark>& Marks() {
  static std::vector<FiredMark> marks;
  return marks;
}

const RecordingAnswerIo* g_asked_io = nullptr;

long LogSize() {
  std::error_code ec;
  auto size = fs::file_size("output.txt", ec);
  return ec ? -1 : static_cast<long>(size);
}

void MarkHere(RuleTable table, int code) {
  Marks().push_back({table, code, g_asked_io->out().size(), g_asked_io->events().size(), LogSize()});
}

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
    AskedWords().clear();
    Marks().clear();
    g_asked_io = &io;
    context.sentence_trace = RecordFiredRow;
    std::string line = c.ask + "\n";
    engine->HandleLine(line.data(), static_cast<short>(line.size()), 0);
    std::string blank = "\n";  // ends a sentence that has no final character
    engine->HandleLine(blank.data(), 1, 0);
    context.sentence_trace = nullptr;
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
      if (m.table != c.table || m.code != c.code) continue;
      o->fired = true;
      o->out += io.out().substr(m.out, next.out - m.out);
      for (const std::string& v : PlayedVoices(io, m.events, next.events)) o->voices.push_back(v);
      if (next.log >= 0 && (m.log < 0 || next.log > m.log)) {  // created or written here
        o->log_created = true;
        const std::size_t from = static_cast<std::size_t>(std::max(m.log, 0L));
        o->log += log.substr(std::min(from, log.size()), static_cast<std::size_t>(next.log) - from);
      }
    }
    o->ok = true;
  }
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
  while (std::getline(in, line)) {
    ++n;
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
      c.out += Unescape(value);
    } else if (key == "voice") {
      c.voices.push_back(value);
    } else if (key == "log") {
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
  if (open) *error = path + ": last case has no end";
  return cases;
}

AnswerOutcome RunAnswerCase(const AnswerCase& c) {
  AnswerOutcome o;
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
  initque(&engine.word_queue);
  CEnRuleParser parser;
  if (parser.OpenParser(&engine) != 1) {
    o.error = "parser did not open";
    return o;
  }
  std::stringstream tokens(c.sentence);
  std::string token;
  in_word* first = nullptr;
  in_word* last = nullptr;
  in_word* previous = nullptr;
  bool take_first = false;
  while (tokens >> token) {
    if (token == "[") {
      take_first = true;
      continue;
    }
    if (token == "]") {
      last = previous;
      continue;
    }
    in_word* w = nullptr;
    if (!AddWord(&engine.word_queue, token, &w, &o.error) || w == nullptr) {
      clrtrans(&engine.word_queue);
      if (o.error.empty()) o.error = "no memory";
      return o;
    }
    if (take_first) first = w;
    take_first = false;
    previous = w;
  }
  parser.RebuildWords();
  parser.final_char = static_cast<short>(c.final_char);
  int start = -1, end = -1;
  for (int i = 0; i < parser.count; ++i) {
    if (parser.words[i] == first) start = i;
    if (parser.words[i] == last) end = i;
  }
  if (start < 0 || end < start) {
    clrtrans(&engine.word_queue);
    o.error = "the span [ ... ] is missing";
    return o;
  }
  static const PATTERN_RULE kRule{"", nullptr, 0};
  RecordingAnswerIo io(c.reply);
  io.set_now(static_cast<std::time_t>(c.now));
  RuleMatch m{parser,
              c.table,
              kRule,
              start,
              static_cast<short>(end),
              parser.words[start],
              parser.words[end],
              end > 0 ? parser.words[end - 1] : nullptr,
              io};
  ActionResult r = row->action(m);
  o.result = r == ActionResult::kGeneric   ? "generic"
             : r == ActionResult::kEndPass ? "endpass"
             : m.start_index == end        ? "after"
             : m.start_index == start      ? "same"
                                           : "start " + std::to_string(m.start_index);
  o.tag_after = std::string(1, static_cast<char>(last->tag));
  o.out = io.out();
  o.voices = PlayedVoices(io);
  o.log_created = fs::exists("output.txt");
  if (o.log_created) o.log = ReadFile("output.txt");
  clrtrans(&engine.word_queue);
  o.ok = true;
  return o;
}

}  // namespace qx::test
