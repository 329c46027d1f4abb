// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program holds while it runs, without a window: the verb items, the
// results and their history, the settings store and its options, the current test
// and the question loop. The window shows it and forwards the learner's events; the
// start-up and the shutdown are steps here, so they are tested without widgets.
// Every step that may fail hands back Notices for the window to show, in order.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "filter.h"
#include "history.h"
#include "local_day.h"
#include "notice.h"
#include "options.h"
#include "question_loop.h"
#include "review.h"
#include "selection.h"
#include "today_figures.h"
#include "verb_list.h"

namespace parlavo {

class LoadObserver;
class ResultsPrefetch;
class TFileMan;
class THistoryFile;
class TIniManage;
class VerbPrefetch;

// What the window carries out after an event of the question loop, besides showing
// the loop's view: the beeps and the pause the loop asked for, a save's notices,
// the day's figures when answers were recorded, and the summary of a test just done
// (after everything else).
struct QuizUpdate {
  int beeps = 0;
  int pauseMs = 0;        // > 0: start the pause timer, whose timeout is the loop's PauseEnded
  bool recorded = false;  // answers were recorded: the day's figures changed
  bool saved = true;      // the results file holds every answer; false: some wait in memory
  bool testDone = false;
  bool completed = false;  // the event completed the answer (said aloud with its option)
  Notices notices;
};

// Where the session keeps its files (paths in the system's encoding).
struct SessionFiles {
  std::string results;   // "Results.txt"
  std::string history;   // "History.txt"
  std::string settings;  // "Parlavo.ini"
  std::string verbs;     // "verb.ini"
};

class Session {
 public:
  // `clock` times the questions; `calendar` dates the answers.
  Session(SessionFiles files, TimeOfDay clock, DateClock calendar = LocalNow);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- Start-up, in this order ----
  // Reads "Results.txt" and "History.txt" (a damaged or unreadable file is told and
  // kept, never overwritten), starts the run's clock and makes the question loop.
  // With `loadLater` only "History.txt" is read now: "Results.txt" loads when
  // LoadResultsInBackground starts it or, before that, when something first needs
  // its lines, and what its load tells comes from TakeResultNotices.
  Notices OpenResults(bool loadLater = false);
  // Starts loading "Results.txt" on a thread of its own (after OpenResults(true));
  // `loaded` is called on that thread when the load has ended. Whatever needs the
  // lines meanwhile waits for them, as LoadVerbs waits for the verbs. `beforeLoad`
  // runs on the loading thread first (tests hold the load with it).
  void LoadResultsInBackground(std::function<void()> loaded, std::function<void()> beforeLoad = {});
  // Whether the background load is still running: using the lines would wait.
  bool ResultsLoading() const;
  // Waits for the results' load; what it told (an unreadable file, a damaged last
  // line), once.
  Notices TakeResultNotices();
  // The keyboard's code page warning, when it is neither 437 nor 850.
  static std::optional<Notice> CodePageNotice(int codePage);
  // Opens "Parlavo.ini" and reads the options from it.
  void ReadSettings();
  // The "Current Filter" kept from an earlier run, if any.
  std::optional<TFilter> KeptCurrentFilter();
  // Starts reading "verb.ini" in the background, as early as the files are known:
  // LoadVerbs then only waits for what is left of it.
  void PrefetchVerbs();
  // Loads "verb.ini"; false (with its notice) when there is no usable file.
  bool LoadVerbs(LoadObserver* observer, Notices& notices);

  // ---- While running ----
  // Takes what an event of the question loop did: the answers it recorded join the
  // results, each dated the day it was given, and are put on the disk at once, so a
  // crash or a power cut loses at most the answer being typed. A failed save keeps
  // them in memory for the next save and is told as SaveResults tells it.
  QuizUpdate Apply(const LoopUpdate& update);
  // Puts the unsaved answers on the disk, then the run's line of "History.txt". A
  // failure is told once until a save succeeds again (a file unreadable since the
  // start was told then). Returns whether the results file holds every answer.
  bool SaveResults(Notices& notices);
  // The options and `currentFilter` written to the settings file now (with the
  // installed presets when the file had lost them).
  void WriteSettings(const TFilter& currentFilter, Notices& notices);
  // "Save": the name (UTF-8, as typed) checked, the filter stored and then listed.
  // A name refused (empty, unsafe, reserved, unstorable, a duplicate) or a failed
  // write is told in `notices`; false when the name was refused and nothing was written.
  bool SaveFilter(const std::string& name, const TFilter& filter, Notices& notices);
  void DeleteFilter(const std::string& name, Notices& notices);
  TFilter ReadFilter(const std::string& name);
  std::vector<std::string> SavedFilterNames();
  std::vector<std::string> PresetNames();
  // "History.txt" as it was read, without lines dated after the run's start, and
  // this run's lines: what dates the answers.
  std::vector<HistoryEntry> HistoryNow() const;
  // The calendar day now.
  Day Today() const { return calendar_().day; }
  // The "Today" line's figures and the streak: while the results load, from
  // "History.txt" and the lines of today's runs read from the file's end.
  TodayFigures FiguresOfToday() const;

  // ---- Tests ----
  // The items passing `criteria` (untested only when the option says so).
  TestList Select(const TFilter& criteria, const SelectionProgress& progress = {});
  // A review of the learner's own results; `limit` is "Verbs in test".
  ReviewList Review(ReviewKind kind, int limit);
  // "Practise this verb".
  TestList Practise(const std::string& infinitive);
  // `items` become the test being asked, whole, before the "Verbs in test" cut.
  void NewTest(TestList items) { test_ = std::move(items); }
  const TestList& Test() const { return test_; }
  // The question list drawn from the test: at most `limit` items, shuffled when
  // asked. The loop takes them as its rows; the question on display stays until
  // StartTest.
  const TestList& FillQuestionList(int limit, bool shuffle, const SelectionProgress& progress = {});
  // The rows asked from the first (a new test, "Randomise", the summary's "Repeat").
  QuizUpdate StartTest();

  // ---- The question loop ----
  // The learner's events on the tester page, each passed to the loop's event of that
  // name (see QuestionLoop) and its update taken by Apply.
  QuizUpdate TextChanged(const std::string& text, int caret = -1) { return Apply(loop_->TextChanged(text, caret)); }
  void KeyDown(int caretPosition, int virtualKey) { loop_->KeyDown(caretPosition, virtualKey); }
  QuizUpdate InsertAccent(const std::string& caption, int selectionStart, int selectionLength) {
    return Apply(loop_->InsertAccent(caption, selectionStart, selectionLength));
  }
  QuizUpdate NextLetterClicked(int caretPosition) { return Apply(loop_->NextLetterClicked(caretPosition)); }
  QuizUpdate AnswerClicked() { return Apply(loop_->AnswerClicked()); }
  QuizUpdate MoveQuestion(int delta) { return Apply(loop_->MoveQuestion(delta)); }
  QuizUpdate RowClicked(int row) { return Apply(loop_->RowClicked(row)); }
  QuizUpdate PauseEnded() { return Apply(loop_->PauseEnded()); }
  QuizUpdate OptionsChanged() { return Apply(loop_->OptionsChanged()); }
  // The question's clock stops while the learner is away from the tester page.
  void Deactivate() { loop_->Deactivate(); }
  void Activate(bool testerPageCurrent) { loop_->Activate(testerPageCurrent); }
  // What the question panel and the answer box show.
  const QuestionView& View() const { return loop_->View(); }
  // The test just completed, for its summary.
  TestSummary Summary() const { return loop_->Summary(); }

  // ---- Shutdown ----
  // Answers that SaveResults could not put in the results file, before CLOSE: how
  // many and why, as the learner is asked about them; a file name to suggest for
  // them; and writing them into a file of the learner's choice, after which the
  // close does not write them again. False (and told) when that file cannot be written.
  std::string UnsavedAnswersText() const;
  std::string UnsavedAnswersFileName() const;
  bool SaveUnsavedAnswersAs(const std::string& path, Notices& notices);
  // What CLOSE saves: the results (or the unsaved answers into a file of their own),
  // the run's history line, then the settings with `currentFilter`. Nothing is
  // written after it; a second call does nothing.
  Notices Close(const TFilter& currentFilter);
  bool Closed() const { return closed_; }

  // ---- State ----
  TOptions& Options() { return options_; }
  const TOptions& Options() const { return options_; }
  const VerbList& Verbs() const { return verbs_; }
  bool VerbsLoaded() const { return verbsLoaded_; }
  // Every result line, file order (none before OpenResults; waits for the load), and
  // the file's name.
  const std::vector<std::string>& ResultLines() const;
  const std::string& ResultsFileName() const;
  bool ResultsOpen() const { return opened_; }
  // For tests and diagnostics, to look; every change goes through the events above.
  // Null before OpenResults; waits for the load.
  const TFileMan* Results() const;
  const QuestionLoop& Loop() const { return *loop_; }
  bool HasLoop() const { return loop_ != nullptr; }

 private:
  void WriteSettingsFile(const TFilter& currentFilter, Notices& notices);
  void SaveHistory(Notices& notices);
  // The results in memory: after OpenResults(true), takes them from the background
  // load (waiting for it) or loads them now; keeps what the load told.
  void WaitForResults() const;
  void SaveUnsavedResults(Notices& notices);
  // After a write to the settings file: a failure is told once, until a write
  // succeeds again.
  void CheckSettingsWrite(const Status& written, Notices& notices);

  SessionFiles files_;
  TimeOfDay clock_;
  DateClock calendar_;
  TOptions options_;
  std::unique_ptr<VerbPrefetch> prefetch_;
  VerbList verbs_;
  bool verbsLoaded_ = false;
  TestList test_;
  bool opened_ = false;
  mutable std::unique_ptr<ResultsPrefetch> resultsPrefetch_;
  mutable std::unique_ptr<TFileMan> results_;  // null until loaded
  mutable Notices resultNotices_;              // what the load told, until taken
  std::unique_ptr<THistoryFile> history_;
  std::vector<HistoryEntry> earlierHistory_;  // the file's lines that date answers
  RunHistory runHistory_;
  std::unique_ptr<TIniManage> settings_;
  std::unique_ptr<QuestionLoop> loop_;
  bool settingsWriteFailed_ = false;
  bool closed_ = false;
};

}  // namespace parlavo
