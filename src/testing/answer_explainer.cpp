// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_explainer.h"

#include "form_explanation.h"
#include "result_line.h"
#include "verb_forms.h"

namespace parlavo {

ExplanationLine ExplainItem(const VerbList& items, std::string_view infinitive, int tense, int person) {
  ExplanationLine line;
  const VerbForms verb = FormsOfVerb(items, infinitive);
  const FormExplanation e = ExplainForm(verb, tense, person);
  if (e.form.empty()) return line;
  line.visible = true;
  line.text = ExplanationSentence(e, verb);
  // The form as the sentence names it: at the end of the chain, before the colon.
  const std::size_t at = line.text.find(e.form + ":");
  if (at != std::string::npos && e.irregularEnd > e.irregularBegin) {
    line.highlightBegin = at + e.irregularBegin;
    line.highlightEnd = at + e.irregularEnd;
  }
  return line;
}

void AnswerExplainer::Explain(std::string_view infinitive, int tense, int person) {
  line_ = ExplainItem(*items_, infinitive, tense, person);
}

const ExplanationLine& AnswerExplainer::AfterEvent(const QuestionLoop& loop, const std::string* recordedLine) {
  ResultFields fields;
  if (recordedLine != nullptr && ParseResultFields(*recordedLine, fields)) {
    revealed_ = nullptr;
    ofRecorded_ = fields.score < 10;
    if (ofRecorded_)
      Explain(fields.infinitive, fields.tense, fields.person);
    else
      line_ = {};
    return line_;
  }
  const TVerb* item = loop.CurrentItem();
  if (item != nullptr && loop.View().lbAnswerVisible) {
    // "Answer" shows the form: the line may say why, until the question changes.
    if (revealed_ != item || !line_.visible) Explain(item->Infinitive(), item->Tense, item->Person);
    revealed_ = item;
    ofRecorded_ = false;
    return line_;
  }
  revealed_ = nullptr;
  // A recorded answer's line waits through the pause and the next question's empty
  // box; the first letter typed is an answer in progress.
  if (!(ofRecorded_ && (loop.Pausing() || loop.View().boxText.empty()))) {
    ofRecorded_ = false;
    line_ = {};
  }
  return line_;
}

}  // namespace parlavo
