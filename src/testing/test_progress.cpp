// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_progress.h"

#include <algorithm>

#include "figure_text.h"

namespace parlavo {

namespace {

// "75 s" below two minutes, else "3 min 05 s".
std::string Duration(std::int64_t seconds) {
  // Below two minutes the seconds stand alone (119 gives "119 s"); from 120 on, the remainder is
  // zero-padded to two digits, so 185 gives 3 min and rest 5, "3 min 05 s".
  if (seconds < 120) return std::to_string(seconds) + " s";
  const std::int64_t rest = seconds % 60;
  return std::to_string(seconds / 60) + " min " + (rest < 10 ? "0" : "") + std::to_string(rest) + " s";
}

}  // namespace

// Must be called with the list's size before any Record: on an empty list every row is out of
// range, so nothing is counted and Done stays false.
void TestProgress::Start(std::size_t questions) {
  questions_.assign(questions, QuestionRecord{});
  unanswered_ = questions;
  answers_ = scoreSum_ = seconds_ = 0;
  done_ = false;
}

bool TestProgress::Record(int row, int score, int seconds) {
  // An out-of-range row is ignored whole: it touches neither the question nor the totals.
  if (row < 0 || row >= static_cast<int>(questions_.size())) return false;
  QuestionRecord& question = questions_[static_cast<std::size_t>(row)];
  // Only the first answer to a question sets firstScore and counts it off unanswered_; later
  // answers can only raise bestScore.
  if (question.answers == 0) {
    question.firstScore = question.bestScore = score;
    --unanswered_;
  } else {
    question.bestScore = std::max(question.bestScore, score);
  }
  ++question.answers;
  // Sticky: a question once scored below 10 stays missed even if a later answer scores 10.
  question.missed = question.missed || score < 10;
  ++answers_;
  scoreSum_ += score;
  seconds_ += seconds;
  // done_ makes the true return happen once: the answer that brings unanswered_ to 0 returns true,
  // and every answer after it returns false.
  if (done_ || unanswered_ > 0) return false;
  done_ = true;
  return true;
}

TestSummary Summarise(const TestList& rows, const TestProgress& progress) {
  TestSummary summary;
  const std::vector<QuestionRecord>& questions = progress.Questions();
  summary.questions = questions.size();
  summary.answers = progress.Answers();
  summary.totalSeconds = progress.Seconds();
  summary.scoreSum = progress.ScoreSum();
  // With no answers the averages stay 0 rather than dividing by zero.
  if (summary.answers > 0) {
    summary.averageScore = static_cast<double>(progress.ScoreSum()) / static_cast<double>(summary.answers);
    summary.averageSeconds = static_cast<double>(progress.Seconds()) / static_cast<double>(summary.answers);
  }
  for (std::size_t row = 0; row < questions.size(); ++row) {
    const QuestionRecord& question = questions[row];
    if (question.answers > 0 && question.firstScore == 10) ++summary.rightFirstTime;
    // The row checks keep a list shorter than the progress, or a null entry, from being read.
    if (question.missed && row < rows.size() && rows[row]) summary.missed.push_back({rows[row], question.bestScore});
  }
  return summary;
}

std::vector<std::string> SummaryLines(const TestSummary& summary) {
  return {
      "Questions: " + std::to_string(summary.questions),
      "Right at the first try: " + std::to_string(summary.rightFirstTime) + " of " + std::to_string(summary.questions),
      "Average score: " + AverageText(summary.scoreSum, summary.answers, 1),
      "Average time: " + AverageText(summary.totalSeconds, summary.answers, 1) + " s",
      "Total time: " + Duration(summary.totalSeconds),
  };
}

std::string MissedFormText(const MissedForm& missed) {
  if (!missed.item) return "";
  return RowText(*missed.item) + "  -  " + std::string(missed.item->Form()) + "  (best score " +
         std::to_string(missed.bestScore) + ")";
}

TestList MissedTest(const TestSummary& summary, bool shuffle, std::mt19937& random) {
  TestList missed;
  missed.reserve(summary.missed.size());
  for (const MissedForm& form : summary.missed) missed.push_back(form.item);
  // The limit is the full size, so every missed item is kept and FillQuestionList only reorders
  // them when shuffle is set.
  return FillQuestionList(missed, static_cast<int>(missed.size()), shuffle, random);
}

}  // namespace parlavo
