// SPDX-License-Identifier: GPL-3.0-or-later
// What the "VERB TESTER" page says and when. Asked (Ctrl+L, the speaker button) it
// never gives the answer away: the infinitive until the form is complete or shown by
// "Answer", the form with its pronoun after. Unasked it says the form just completed
// with "Speak each right answer", and each new question's form with "Listen and
// write", where the learner writes what they hear.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options.h"
#include "question_loop.h"
#include "utterance.h"

namespace parlavo {

// Whether the learner already knows the current question's form: completed, or
// shown by "Answer".
bool FormKnown(const QuestionLoop& loop);

// The texts of the question list for `rows`: RowText, or while listening only
// "Question 1", "Question 2"..., since "tener : Present , Yo" would give it away.
std::vector<std::string> QuestionListTexts(const TestList& rows, const TOptions& options);

// What the verb's place shows while listening.
inline constexpr const char* kListeningPrompt = "Listen (Ctrl+L says it again)";

class TesterSpeech {
 public:
  // What Ctrl+L says now; nothing without a question.
  std::optional<Utterance> Asked(const QuestionLoop& loop, const TOptions& options) const;

  // What is said unasked after an event of the loop; `completed`: the event
  // completed the answer (LoopUpdate::correct). Told of every event the window
  // applies, so it follows the question on display.
  std::optional<Utterance> After(const QuestionLoop& loop, bool completed, const TOptions& options);

  // `view` as the page shows it: while listening, the verb, tense, person and
  // translation stay hidden until the form is known, since they would give it away.
  QuestionView Shown(const QuestionView& view, const QuestionLoop& loop, const TOptions& options) const;

 private:
  const TVerb* onDisplay_ = nullptr;  // the question after the last update
  bool knownOnDisplay_ = false;
};

}  // namespace parlavo
