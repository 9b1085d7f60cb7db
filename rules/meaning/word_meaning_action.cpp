// Actions of the sentence rules: what a word means. A "what" question ("What
// is a gripe?", "What's thriving?") prints a header and one line for every
// concept of the concept table that the asked word stands for, the
// "Unknown word" line for a word no dictionary holds, and then offers the
// topics of a noun.
#include <cstdio>

#include "platform/paths.h"
#include "rules/answers/answer_output.h"
#include "rules/answers/topic_offer.h"
#include "rules/driver/rule_action.h"
#include "rules/meaning/concept_table.h"
#include "translation/parser/action_kit.h"
#include "translation/parser/parser.h"

namespace qx::rules {

namespace {

// "meaning.txt" and "theme.txt", opened for appending while the action runs
// (created when missing, never written) and closed in that order on every
// path. A file that cannot be opened, or is no regular file (a FIFO would
// hold the answer), is left out.
class MeaningFiles {
 public:
  MeaningFiles()
      : meaning_(platform::OpenRegularFile("meaning.txt", "a")),
        theme_(platform::OpenRegularFile("theme.txt", "a")) {}
  ~MeaningFiles() {
    if (meaning_ != nullptr) std::fclose(meaning_);
    if (theme_ != nullptr) std::fclose(theme_);
  }
  MeaningFiles(const MeaningFiles&) = delete;
  MeaningFiles& operator=(const MeaningFiles&) = delete;

 private:
  std::FILE* meaning_;
  std::FILE* theme_;
};

// The questions that get no meaning: the first guard that holds refuses.
bool Refused(const RuleMatch& m) {
  const in_word* what = m.first_word;
  const in_word* asked = m.last_word;
  return !IsQuestion(m.parser.final_char) || kit::TagIn(Next(what, 1), "YUNVAx") || TextIs(asked, "your") ||
         TextIs(Next(asked, 1), "name") || TextEndsWith(asked, "name") || TextIs(Next(what, 1), "about") ||
         TextIs(Next(what, 1), "do") || (!TextIs(what, "what") && !TextIs(what, "what's"));
}

void PrintMeaning(AnswerIo& io, const in_word& asked) {
  PrintPiece(io, "\n This word means: \n");
  const in_word* next = Next(&asked, 1);
  for (const qx::concepts::ConceptLine& line : qx::concepts::ConceptLinesFor(asked, next)) {
    if (line.pause_ms != 0) PauseSilently(io, line.pause_ms);
    if (line.text != nullptr) PrintPiece(io, qx::concepts::FormatConceptLine(line, asked, next));
  }
  if (asked.tag == '#' || asked.tag == '?') PrintPiece(io, "\\%s\\=> Unknown word\n", asked);
}

ActionResult WordMeaning(RuleMatch& m) {
  {
    MeaningFiles files;
    if (!Refused(m)) PrintMeaning(m.io, *m.last_word);
    OfferTopics(m.io, m.last_word, OfferCopy::kAfterMeaning);
  }
  m.start_index = m.end_index;
  return ActionResult::kContinue;
}

constexpr ActionRow kRows[] = {
    {RuleTable::kWord, 255, "word meaning", WordMeaning},
};

}  // namespace

std::span<const ActionRow> WordMeaningActions() { return kRows; }

}  // namespace qx::rules
