// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the tester's answer box that says why the right form is what it
// is. It is shown once the answer is out and never for a question still being
// answered, which it would give away: after "Answer" revealed the form, or when an
// answer that scored below 10 was recorded. The line of a recorded answer stays
// through the pause and while the next question waits, and goes with the first
// letter typed for it.
#pragma once

#include <cstddef>
#include <string>

#include "question_loop.h"
#include "verb_list.h"

namespace parlavo {

struct ExplanationLine {
  bool visible = false;
  std::string text;  // Windows-1252: "tener \xBB tuvieron \xBB tuviera: the imperfect..."
  // The irregular part of the explained form within `text`: [begin, end).
  std::size_t highlightBegin = 0, highlightEnd = 0;
  bool operator==(const ExplanationLine&) const = default;
};

// The line of one item, visible.
ExplanationLine ExplainItem(const VerbList& items, std::string_view infinitive, int tense, int person);

class AnswerExplainer {
 public:
  // The list must outlive the explainer.
  explicit AnswerExplainer(const VerbList& items) : items_(&items) {}

  // After every event of the question loop: `recordedLine` is the last result line
  // the event recorded, or null when it recorded none.
  const ExplanationLine& AfterEvent(const QuestionLoop& loop, const std::string* recordedLine);
  const ExplanationLine& Line() const { return line_; }

 private:
  void Explain(std::string_view infinitive, int tense, int person);

  const VerbList* items_;
  ExplanationLine line_;
  // What the line explains: the question revealed (a TVerb of the list), or an
  // answer recorded, which the loop may already have left.
  const TVerb* revealed_ = nullptr;
  bool ofRecorded_ = false;
};

}  // namespace parlavo
