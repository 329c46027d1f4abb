// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the navigation strip, the page stack and the place where
// the pages and the session meet. What the program holds and decides is the
// session's; the pages lay out and show; this class wires them and carries out what
// only a window can (timers, beeps, message boxes, focus).
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "answer_explainer.h"
#include "item_index.h"
#include "pattern_tests.h"
#include "session.h"
#include "tester_speech.h"

class QTimer;

namespace parlavo {

class AdvancedTestsPage;
class CaptionButtons;
class ConjugatorPage;
class HelpPage;
class NavigationStrip;
class OptionsPage;
class Platform;
class RegularEndingsPage;
class StatisticsPage;
class TesterPage;
class TfrmLoading;
class TPageControl;
struct TFilter;

class TfrmVerbTester : public QWidget {
  Q_OBJECT
 public:
  // Builds the window and runs the start-up. `platform` must outlive the window.
  explicit TfrmVerbTester(Platform& platform, QWidget* parent = nullptr);
  // The shutdown of CLOSE, unless EndQuietly ran it.
  ~TfrmVerbTester() override;

  // Page indexes of tsParlavo.
  enum Page { kVerbPage, kConjugationPage, kAdvancedPage, kOptionsPage, kHelpPage, kConjugatorPage, kStatsPage };

  parlavo::Session& Session() { return *session_; }

  // The page the navigation strip shows as current.
  int ShownPage() const;
  // The strip follows the page stack (after a change made in code).
  void UpdateNavigationButtons();
  // Ctrl+Shift+S and the tester's "Statistics" button: the statistics page, rebuilt,
  // reached as a keyboard page change is, so the question clock pauses.
  void ShowStatistics();

  // The shutdown of CLOSE for a logout or a signal: everything saved, and what the
  // learner would be told goes to the log instead of a message box nobody answers.
  void EndQuietly();
  // Results and settings saved now, with no message box (the session manager asks
  // before a logout); the program runs on.
  void SaveQuietly();

  // ---- State, to look at ----
  bool StartingUp() const { return startingUp_; }
  bool CloseAtShow() const { return closeAtShow_; }           // no verbs: the window closes as soon as it shows
  int FirstPresetIndex() const { return firstPresetIndex_; }  // positions of the MULTI test list
  int FirstReviewIndex() const { return firstReviewIndex_; }
  bool CopyingOptions() const { return copyingOptions_; }  // options and controls being copied
  bool ResultsShown() const { return resultsShown_; }      // the results' load has ended and is shown

  static constexpr int kSaverInterval = 50000;  // ms; every answer is saved at once anyway
  static constexpr int kRetryInterval = 2000;   // ms, while answers wait for the disk

 signals:
  // The window was closed: the program ends even while other windows (help) are open.
  void Closed();
  // The results have loaded (after the first show) and the pages that need them show them.
  void resultsLoaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  void Wire();
  void WireTester();
  void WireSettings();
  void WireSpeech();  // main_window_speech.cpp
  void StartUp();
  void Shutdown();
  // CLOSE with answers that cannot be saved asks the learner: Retry, Save As (a
  // file of their choice) or Close Anyway; nothing is asked at a quiet end.
  void SaveBeforeClose();

  // ---- Navigation and the question clock ----
  void PageChangedByUser();
  void FrmActivate();
  void FrmDeactivate();

  // ---- Options, settings and results (main_window_settings.cpp) ----
  void OptionsToControls();
  void OptionsFromControls();
  void OptionClicked();    // any option check box or radio button
  void AdvancedClicked();  // "Display advanced tab"
  void DailyGoalEdited();  // a count outside 1 to 1,000 is told and never taken
  void SetAdvancedTabVisible(bool visible);
  // An option or the Advanced page changed: the settings are written shortly, a
  // burst of changes coalesced into one write.
  void SettingsChanged();
  void WriteSettingsNow();
  TFilter CurrentFilter() const;  // the Advanced page as the filter kept with the settings
  void LoadCurrentFilter();       // "Current Filter" on the Advanced page, lists rebuilt
  void RefreshFilterLists();      // the MULTI test list and the saved filters
  void SaveFilterClicked();       // "Save"
  // Puts the answers not yet saved on the disk (after every recorded answer, and by
  // tmSaver); while they wait for the disk the saver tries again every few seconds.
  bool SaveResults();
  void PaceSaver(bool saved);  // after a save: retry soon while answers wait
  // A message to the learner, or to the log while ending quietly.
  void Tell(const Notices& notices);

  // ---- Tests and the question loop (main_window_quiz.cpp) ----
  void ApplyPreset();  // builds the test chosen in the MULTI list
  void SelectTest(const TFilter& criteria);
  bool ApplyReview(int position);  // builds it when `position` is a review entry
  void PractiseVerb(const std::string& infinitive);
  // "Verbs in test" for a new test. A field holding no count from 1 to 1,000 is
  // told, shows the count in force again, and gives nothing: no test is built.
  std::optional<int> VerbsInTest();
  // A test of `items`, at most `limit` of them, shown as a selection is; `title`
  // replaces the usual count when given.
  void StartTestOf(TestList items, bool shuffle, const std::string& title, int limit);
  void FillQuestionList(bool shuffle, int limit);
  void Randomise();
  // What the session made of a learner's event: beeps, the pause timer, the view,
  // a save's notices and the day's figures, then the summary of a test just done.
  void ApplyUpdate(const QuizUpdate& shown);
  void ShowQuestionView();
  // The tester's line saying why the right form is what it is (main_window_explain.cpp).
  void ShowExplanation(const QuizUpdate& shown);
  // Practice and statistics by pattern (main_window_explain.cpp).
  void WirePatterns();
  bool ApplyPattern(int position);  // builds it when `position` is a pattern test
  void PractisePattern(RuleFamily family);
  const PatternIndex& Patterns();
  void ShowTestSummary();  // the test is done
  void UpdateToday();
  // "Results.txt" loads on a thread of its own from the first show on; when it ends
  // its notices are told and the statistics page takes the lines.
  void LoadResults();
  void ResultsLoaded();
  // The question list's rows, as "Listen and write" allows them to be seen.
  void ShowQuestionRows(const TestList& rows);
  // Says it when there is something to say and a speech program to say it.
  void Say(const std::optional<Utterance>& utterance);
  // The progress window of a test build, or null while starting up.
  std::unique_ptr<TfrmLoading> OpenProgress(const QString& title, int maximum, bool counterText);

  Platform& platform_;
  std::unique_ptr<parlavo::Session> session_;
  std::unique_ptr<AnswerExplainer> explainer_;  // made at the first event of a test
  std::unique_ptr<PatternIndex> patterns_;      // made by the first pattern test or "By Pattern"
  std::unique_ptr<ItemIndex> itemIndex_;        // made by the first "By Pattern"

  NavigationStrip* strip_ = nullptr;
  CaptionButtons* captionButtons_ = nullptr;
  TPageControl* tsParlavo = nullptr;
  TesterPage* tsVerb = nullptr;
  RegularEndingsPage* tsConjugation = nullptr;
  AdvancedTestsPage* tsAdvanced = nullptr;
  OptionsPage* tsOptions = nullptr;
  HelpPage* tsHelp = nullptr;
  ConjugatorPage* tsConjugator = nullptr;
  StatisticsPage* tsStats = nullptr;
  QTimer* tm500 = nullptr;       // the pause after a right answer
  QTimer* tmSaver = nullptr;     // the safety net of the results' saves
  QTimer* tmSettings = nullptr;  // coalesces settings changes into one write

  bool startingUp_ = false;
  bool resultsShown_ = false;
  bool closeAtShow_ = false;
  int firstPresetIndex_ = 0;
  int firstReviewIndex_ = 0;
  bool copyingOptions_ = false;  // re-entry guard of the copy between options and controls
  bool centred_ = false;
  QWidget* loadedSplash_ = nullptr;  // the splash of a good load, freed once the window shows
  bool quietEnd_ = false;            // ending at a logout or a signal: no message boxes
  TesterSpeech testerSpeech_;
  bool speechNoted_ = false;  // a failing speech program was told about once
  bool listening_ = false;    // the question list shows "Listen and write" rows
};

}  // namespace parlavo
