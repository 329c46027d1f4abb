// SPDX-License-Identifier: GPL-3.0-or-later
// Tests and the question loop: the choice in the MULTI list (or the Advanced page, a
// SINGLE verb button, a review, a verb of the statistics) becomes the test, and the
// learner's events on the tester page go to the loop, whose steps are carried out here.
#include <QTimer>
#include <algorithm>
#include <random>

#include "advanced_tests_page.h"
#include "loading_progress.h"
#include "main_window.h"
#include "options_page.h"
#include "page_control.h"
#include "platform.h"
#include "presets.h"
#include "session.h"
#include "test_summary_dialog.h"
#include "tester_page.h"
#include "text_codec.h"
#include "today_line.h"

namespace parlavo {

void TfrmVerbTester::WireTester() {
  // Each of these asks the session, then the answer box takes the keyboard back.
  const auto asked = [this](auto ask) {
    return [this, ask](auto... arguments) {
      ApplyUpdate(ask(arguments...));
      tsVerb->FocusAnswer();
    };
  };
  connect(tsVerb, &TesterPage::answerEdited, this,
          [this](const std::string& text, int caret) { ApplyUpdate(session_->TextChanged(text, caret)); });
  connect(tsVerb, &TesterPage::answerKeyDown, this, [this](int caret, int key) { session_->KeyDown(caret, key); });
  connect(tsVerb, &TesterPage::accentClicked, this, [this](const std::string& accent, int start, int length) {
    ApplyUpdate(session_->InsertAccent(accent, start, length));
  });
  connect(tsVerb, &TesterPage::nextLetterClicked, this,
          [this](int caret) { ApplyUpdate(session_->NextLetterClicked(caret)); });
  connect(tsVerb, &TesterPage::answerClicked, this, asked([this] { return session_->AnswerClicked(); }));
  connect(tsVerb, &TesterPage::moveClicked, this, asked([this](int step) { return session_->MoveQuestion(step); }));
  connect(tsVerb, &TesterPage::rowClicked, this, asked([this](int row) { return session_->RowClicked(row); }));
  connect(tm500, &QTimer::timeout, this, [this] { ApplyUpdate(session_->PauseEnded()); });

  connect(tsVerb, &TesterPage::goClicked, this, &TfrmVerbTester::ApplyPreset);
  connect(tsVerb, &TesterPage::randomiseClicked, this, &TfrmVerbTester::Randomise);
  connect(tsVerb, &TesterPage::singleVerbClicked, this, [this](const std::string& verb, int tensePosition) {
    SelectTest(StartSingleVerbTest(verb, tensePosition, session_->Options().country));
  });
  connect(tsAdvanced, &AdvancedTestsPage::updateVerbsClicked, this, [this] {
    const TFilter criteria = BuildFilterFromControls(tsAdvanced->Read());
    tsVerb->ChooseTest(0);
    SelectTest(criteria);
    UpdateNavigationButtons();
  });
}

// ---------------------------------------------------------------- building a test

std::unique_ptr<TfrmLoading> TfrmVerbTester::OpenProgress(const QString& title, int maximum, bool counterText) {
  if (startingUp_) return nullptr;
  auto progress = std::make_unique<TfrmLoading>(this);
  progress->ShowProgress(title, 0, maximum, counterText, true);
  return progress;
}

void TfrmVerbTester::ApplyPreset() {
  const int position = tsVerb->ChosenEntry();
  if (ApplyReview(position) || ApplyPattern(position)) return;
  SelectTest(parlavo::ApplyPreset(position, firstPresetIndex_, tsVerb->ChosenTestText(), tsAdvanced->Read(),
                                  session_->Options().country,
                                  [this](const std::string& name) { return session_->ReadFilter(name); }));
}

void TfrmVerbTester::SelectTest(const TFilter& criteria) {
  const std::optional<int> limit = VerbsInTest();
  if (!limit) return;  // the test on display stays
  tsVerb->ShowRows({});
  TestList selected;
  {
    std::unique_ptr<TfrmLoading> progress =
        OpenProgress("Selecting verbs", static_cast<int>(session_->Verbs().size()), false);
    selected = session_->Select(criteria, ProgressStepper(progress.get()));
  }
  StartTestOf(std::move(selected), session_->Options().random, std::string(), *limit);
}

bool TfrmVerbTester::ApplyReview(int position) {
  // Before the list is filled there are no review entries to be at.
  if (position < 0 || firstReviewIndex_ <= 0) return false;
  const std::optional<ReviewKind> kind = ReviewAtPosition(position, firstReviewIndex_);
  if (!kind) return false;
  const std::optional<int> limit = VerbsInTest();
  if (!limit) return true;
  ReviewList review = session_->Review(*kind, *limit);
  const std::string title = ReviewTitle(*kind, review);
  StartTestOf(std::move(review.rows), false, title, *limit);  // the review's order is the point
  return true;
}

void TfrmVerbTester::PractiseVerb(const std::string& infinitive) {
  if (!session_->ResultsOpen()) return;
  const std::optional<int> limit = VerbsInTest();
  if (!limit) return;
  StartTestOf(session_->Practise(infinitive), session_->Options().random, std::string(), *limit);
  UpdateNavigationButtons();
}

std::optional<int> TfrmVerbTester::VerbsInTest() {
  std::int32_t& inForce = session_->Options().verbsintest;
  // An Options page not made yet shows the count in force.
  const std::optional<std::int32_t> typed = tsOptions->TypedVerbsInTest();
  if (!typed || *typed == inForce) return inForce;
  if (IsVerbsInTest(*typed)) {
    inForce = *typed;
    SettingsChanged();
    return inForce;
  }
  tsOptions->ShowVerbsInTest(inForce);
  Tell({{"Verbs in test", VerbsInTestMessage(inForce), NoticeKind::kExclamation}});
  return std::nullopt;
}

void TfrmVerbTester::StartTestOf(TestList items, bool shuffle, const std::string& title, int limit) {
  session_->NewTest(std::move(items));
  FillQuestionList(shuffle, limit);
  tsVerb->ShowTitle(title.empty() ? VerbTitle(static_cast<std::size_t>(tsVerb->RowCount()), session_->Test().size())
                                  : title);
  ApplyUpdate(session_->StartTest());
  tsParlavo->setCurrentWidget(tsVerb);
  tsVerb->ShowQuestionList();
  tsVerb->FocusAnswer();
  tsVerb->ClearAnswer();
}

void TfrmVerbTester::FillQuestionList(bool shuffle, int limit) {
  std::unique_ptr<TfrmLoading> progress =
      OpenProgress("Updating conjugation : ", static_cast<int>(session_->Test().size()), true);
  const TestList& rows = session_->FillQuestionList(limit, shuffle, ProgressStepper(progress.get()));
  progress.reset();
  // The rows are only text: the session's question loop holds the items they stand for.
  ShowQuestionRows(rows);
}

void TfrmVerbTester::Randomise() {
  // The new row 0 is selected, so its question is the one asked: a list whose
  // selection disagrees with the question shown invites answers to the wrong one.
  const std::optional<int> limit = VerbsInTest();
  if (!limit) return;
  FillQuestionList(true, *limit);
  ApplyUpdate(session_->StartTest());
  tsVerb->FocusAnswer();
}

// ---------------------------------------------------------------- the question loop

void TfrmVerbTester::ApplyUpdate(const QuizUpdate& shown) {
  for (int beep = 0; beep < shown.beeps; ++beep) platform_.Beep();
  if (shown.pauseMs > 0) tm500->start(shown.pauseMs);
  // The view before any message box: a box takes the focus from the answer box,
  // which then hands its text in again, and that text must already be the next
  // question's empty box, not the answer just recorded.
  ShowQuestionView();
  Say(testerSpeech_.After(session_->Loop(), shown.completed, session_->Options()));
  ShowExplanation(shown);
  if (shown.recorded) {
    PaceSaver(shown.saved);
    Tell(shown.notices);
    UpdateToday();
  }
  if (shown.testDone) ShowTestSummary();
}

void TfrmVerbTester::ShowQuestionView() {
  tsVerb->Show(testerSpeech_.Shown(session_->View(), session_->Loop(), session_->Options()));
}

void TfrmVerbTester::UpdateToday() {
  if (!session_->ResultsOpen()) return;
  tsVerb->Today()->ShowFigures(session_->FiguresOfToday(), session_->Options().dailygoal);
}

void TfrmVerbTester::ShowTestSummary() {
  const TestSummary summary = session_->Summary();
  // Every form due, whatever the limit: the line says how much is waiting.
  const std::size_t due = session_->Review(ReviewKind::kDue, kMostVerbsInTest).wanted;
  auto* dialog = new TestSummaryDialog(summary, due, this);
  // The next question is on display behind the summary: its clock waits for the learner.
  FrmDeactivate();
  connect(dialog, &TestSummaryDialog::chosen, this, [this, summary](SummaryChoice choice) {
    FrmActivate();
    if (choice == SummaryChoice::kPractiseMissed) {
      static std::mt19937 random(std::random_device{}());
      // Every form missed, whatever "Verbs in test" became meanwhile: the test
      // itself held no more than the limit allows.
      StartTestOf(MissedTest(summary, session_->Options().random, random), false, std::string(), kMostVerbsInTest);
    } else if (choice == SummaryChoice::kReviewDue) {
      const int position = firstReviewIndex_ + 1;  // "Review - due today"
      tsVerb->ChooseTest(position);
      ApplyReview(position);
    } else if (choice == SummaryChoice::kRepeatTest) {
      ApplyUpdate(session_->StartTest());
    }
    // Close: the list goes on wrapping round as before.
    tsVerb->FocusAnswer();
  });
  dialog->open();
}

}  // namespace parlavo
