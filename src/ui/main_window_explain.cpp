// SPDX-License-Identifier: GPL-3.0-or-later
// Why a form is what it is, in the window: the tester's line (the core decides when
// and what, answer_explainer.h; the page shows it), and practice and statistics by
// the patterns of the forms.
#include "answer_explainer.h"
#include "main_window.h"
#include "pattern_statistics.h"
#include "review.h"
#include "statistics_page.h"
#include "session.h"
#include "tester_page.h"

namespace parlavo {

void TfrmVerbTester::ShowExplanation(const QuizUpdate& shown) {
  if (!session_->HasLoop()) return;
  if (!explainer_) explainer_ = std::make_unique<AnswerExplainer>(session_->Verbs());
  // The result lines only when an answer was recorded: asking for them waits for the
  // results' load, which must not happen before the start-up has opened them.
  const std::string* recorded = nullptr;
  if (shown.recorded && !session_->ResultLines().empty()) recorded = &session_->ResultLines().back();
  const ExplanationLine& line = explainer_->AfterEvent(session_->Loop(), recorded);
  tsVerb->ShowExplanation(line.visible ? std::string_view(line.text) : std::string_view(), line.highlightBegin,
                          line.highlightEnd);
}

void TfrmVerbTester::WirePatterns() {
  tsStats->SetPatternTable([this](const std::vector<std::string>& lines) {
    if (!itemIndex_) itemIndex_ = std::make_unique<ItemIndex>(session_->Verbs());
    return BuildPatternStatistics(lines, *itemIndex_, Patterns(), session_->ResultsFileName());
  });
  connect(tsStats, &StatisticsPage::practisePatternRequested, this, [this](const std::string& caption) {
    if (const std::optional<RuleFamily> family = FamilyOfCaption(caption)) PractisePattern(*family);
  });
}

const PatternIndex& TfrmVerbTester::Patterns() {
  if (!patterns_) patterns_ = std::make_unique<PatternIndex>(session_->Verbs());
  return *patterns_;
}

bool TfrmVerbTester::ApplyPattern(int position) {
  // Before the list is filled there are no pattern entries to be at.
  if (position < 0 || firstReviewIndex_ <= 0) return false;
  const int firstPattern = firstReviewIndex_ + static_cast<int>(kReviewCaptions.size());
  const std::optional<RuleFamily> family = PatternAtPosition(position, firstPattern);
  if (!family) return false;
  PractisePattern(*family);
  return true;
}

void TfrmVerbTester::PractisePattern(RuleFamily family) {
  const std::optional<int> limit = VerbsInTest();
  if (!limit) return;
  StartTestOf(Patterns().Select(family, session_->Options().country), session_->Options().random, std::string(),
              *limit);
  UpdateNavigationButtons();
}

}  // namespace parlavo
