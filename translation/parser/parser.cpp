// The parser frame: construction, binding to the engine and Parse.
#include "translation/parser/parser.h"

#include <cstring>
#include <new>

#include "kernel/kernel_globals.h"

namespace {

// Backquote, '~', '<', '[' and '!' cut tag runs after a gap in patterns.
constexpr char kPatternDelimiters[] = "`~<[!";

}  // namespace

CParser::CParser(const char* n) : lex(kPatternDelimiters) {
  if (n != nullptr) {
    std::strncpy(name, n, sizeof name - 1);
    name[sizeof name - 1] = '\0';
  }
}

// A parser destroyed while open frees its tag strings.
CParser::~CParser() { CloseParser(); }

short CParser::OpenParser(CKernelEngine* e) {
  if (is_open) CloseParser();
  if (!Bind(e)) return 1;  // nothing bound, the parser stays closed
  tags_store_.reset(new (std::nothrow) char[kParserTagBytes]());
  tags2_store_.reset(new (std::nothrow) char[kParserTagBytes]());
  tags = tags_store_.get();
  tags2 = tags2_store_.get();
  if (tags == nullptr || tags2 == nullptr) {
    CloseParser();
    return 0;
  }
  is_open = 1;
  return 1;
}

void CParser::CloseParser() {
  tags = tags2 = nullptr;
  tags_store_.reset();
  tags2_store_.reset();
  is_open = 0;
}

void CParser::Parse(short fc, short arg2) {
  final_char = fc;
  parse_arg2 = arg2;
  if (!is_open) return;  // a parser opened without an engine has no tag strings
  if (ApplySentenceRules() != 1) return;
  ApplyCorrectionRules();
  ApplyWordModels();
  ApplyFinalRules();
}

short CParser::ApplySentenceRules() { return 0; }
short CParser::ApplyQuestionRules() { return 0; }
short CParser::ApplyCorrectionRules() { return 0; }
short CParser::ApplyFinalRules() { return 0; }
short CParser::ApplyWordModels() { return 0; }
void CParser::ApplySegmentRules() {}
short CParser::DetectBullet(QUE** const, short*) { return 0; }

CEnParser::CEnParser() : CParser(nullptr) {}
CEnParser::~CEnParser() = default;
