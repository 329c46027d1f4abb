// The tester's line that says why the right form is what it is: the core decides
// when and what (answer_explainer.h), the page shows it.
#include "answer_explainer.h"
#include "main_window.h"
#include "session.h"
#include "tester_page.h"

namespace parlavo {

void TfrmVerbTester::ShowExplanation(const QuizUpdate& shown) {
  if (!session_->HasLoop()) return;
  if (!explainer_) explainer_ = std::make_unique<AnswerExplainer>(session_->Verbs());
  const std::vector<std::string>& lines = session_->ResultLines();
  const std::string* recorded = shown.recorded && !lines.empty() ? &lines.back() : nullptr;
  const ExplanationLine& line = explainer_->AfterEvent(session_->Loop(), recorded);
  tsVerb->ShowExplanation(line.visible ? std::string_view(line.text) : std::string_view(), line.highlightBegin,
                          line.highlightEnd);
}

}  // namespace parlavo
