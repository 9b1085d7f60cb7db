#include "tests/rules/answer_case_runner.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kernel/kernel_globals.h"
#include "kernel/word.h"
#include "rules/class_bits.h"
#include "tests/rules/recording_answer_io.h"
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
  for (std::size_t i = 0; i < io.events().size(); ++i) {
    const std::string& e = io.events()[i];
    if (e.rfind("voice:", 0) != 0) continue;
    std::string pause = i + 1 < io.events().size() && io.events()[i + 1].rfind("pause:", 0) == 0
                            ? io.events()[i + 1].substr(6)
                            : "none";
    o.voices.push_back(e.substr(6) + " " + pause);
  }
  o.log_created = fs::exists("output.txt");
  if (o.log_created) o.log = ReadFile("output.txt");
  clrtrans(&engine.word_queue);
  o.ok = true;
  return o;
}

}  // namespace qx::test
