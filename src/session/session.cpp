// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "file_man.h"
#include "filter_name.h"
#include "history_file.h"
#include "ini_manage.h"
#include "item_index.h"
#include "results_prefetch.h"
#include "verb_maker.h"
#include "verb_prefetch.h"

namespace parlavo {

namespace {

// Every notice built here has the title "Error" and the error kind.
Notice Error(std::string text) { return {"Error", std::move(text), NoticeKind::kError}; }

// The count is used as a sentence's subject: 1 gives "1 answer", 3 gives "3 answers", 0 gives "0
// answers".
std::string AnswerCount(std::size_t count) {
  return count == 1 ? std::string("1 answer") : std::to_string(count) + " answers";
}

// A missing file is the classic case, told as ever; a file that is there but cannot
// be read or used says why, or the learner would look for a file that exists.
std::string VerbFileProblem(const std::string& path, const Status& loaded) {
  // The error_code overload never throws; only a path that is known to be absent gets the classic
  // message, and any other outcome, a dangling link included, reports the load's own reason.
  std::error_code ec;
  if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
    return "No verb datafile found.  Unable to continue";
  return "The verb datafile '" + path + "' cannot be used (" + loaded.message() + ").  Unable to continue";
}

}  // namespace

// A calendar that holds no function falls back to LocalNow.
Session::Session(SessionFiles files, TimeOfDay clock, DateClock calendar)
    : files_(std::move(files)), clock_(std::move(clock)), calendar_(calendar ? std::move(calendar) : LocalNow) {}

Session::~Session() = default;

// ---------------------------------------------------------------- start-up

Notices Session::OpenResults(bool loadLater) {
  Notices notices;
  // opened_ is set first: WaitForResults does nothing until it is true.
  opened_ = true;
  // With loadLater the results are loaded by LoadResultsInBackground or by the first
  // WaitForResults, and their notices wait in resultNotices_ for TakeResultNotices.
  if (!loadLater) {
    WaitForResults();
    notices = TakeResultNotices();
  }
  history_ = std::make_unique<THistoryFile>(files_.history);
  const LocalDateTime runStart = calendar_();
  runHistory_ = RunHistory(runStart);
  std::size_t future = 0;
  // The run's start splits the history: entries up to it are kept, and those after it are only
  // counted in `future`.
  earlierHistory_ = EntriesUpTo(history_->Entries(), runStart, &future);
  // Told as information, not as an error: the answers of this run are safe either way.
  if (!history_->LoadStatus())
    notices.push_back({"Information", history_->LoadStatus().message(), NoticeKind::kInformation});
  if (!history_->LoadNote().empty()) notices.push_back({"Information", history_->LoadNote(), NoticeKind::kInformation});
  if (future > 0)
    notices.push_back({"Information", FutureHistoryMessage(future, history_->FileName()), NoticeKind::kInformation});
  loop_ = std::make_unique<QuestionLoop>(options_, clock_);
  return notices;
}

void Session::LoadResultsInBackground(std::function<void()> loaded, std::function<void()> beforeLoad) {
  // A prefetch starts only after OpenResults, and only while nothing is loaded or loading, so a
  // second call is ignored.
  if (!opened_ || results_ || resultsPrefetch_) return;
  resultsPrefetch_ = std::make_unique<ResultsPrefetch>(files_.results, std::move(loaded), std::move(beforeLoad));
}

// False also when no prefetch was ever started or it has already been taken.
bool Session::ResultsLoading() const { return resultsPrefetch_ && !resultsPrefetch_->Finished(); }

// Declared const so that const readers can load on demand; the members it sets are changed from
// const methods.
void Session::WaitForResults() const {
  if (!opened_ || results_) return;
  if (resultsPrefetch_) {
    // Take joins the thread, and loads on this thread if the background load produced nothing; the
    // prefetch is then dropped, so later calls stop at the results_ check.
    results_ = resultsPrefetch_->Take();
    resultsPrefetch_.reset();
  } else {
    results_ = std::make_unique<TFileMan>(files_.results);
  }
  // Load problems are queued, not returned: they reach the learner through TakeResultNotices.
  if (!results_->LoadStatus())
    resultNotices_.push_back(Error(results_->LoadStatus().message() +
                                   "\n\nThe file is not overwritten. Results of this run are kept and saved as soon "
                                   "as the file can be read again."));
  if (!results_->LoadNote().empty())
    resultNotices_.push_back({"Information", results_->LoadNote(), NoticeKind::kInformation});
}

Notices Session::TakeResultNotices() {
  WaitForResults();
  // The list is emptied as it is handed out, so each notice is told once.
  return std::exchange(resultNotices_, {});
}

std::optional<Notice> Session::CodePageNotice(int codePage) {
  // Only code pages 437 and 850 pass; any other page yields an exclamation notice.
  if (codePage == 437 || codePage == 850) return std::nullopt;
  return Notice{"Error",
                "You must be using an ASCII code 437 or 850 Code Page.  This error is being shown "
                "because the keyboard and language settings are not necessarily compatible.  Please set "
                "the PC in a mode where the language and keyboard are English.",
                NoticeKind::kExclamation};
}

void Session::ReadSettings() {
  // SaveFilter, DeleteFilter, ReadFilter and the name lists dereference settings_ without a check,
  // so ReadSettings must run before them.
  settings_ = std::make_unique<TIniManage>(files_.settings);
  settings_->ReadOptions(options_);
}

std::optional<TFilter> Session::KeptCurrentFilter() {
  if (!settings_ || !settings_->HasFilter(kCurrentFilterName)) return std::nullopt;
  return settings_->ReadFilter(kCurrentFilterName);
}

void Session::PrefetchVerbs() {
  // The verb prefetch starts once; LoadVerbs consumes it.
  if (!prefetch_) prefetch_ = std::make_unique<VerbPrefetch>(files_.verbs);
}

bool Session::LoadVerbs(LoadObserver* observer, Notices& notices) {
  // Both lists are cleared first, so a failed load leaves no verbs from an earlier one.
  verbs_.clear();
  test_.clear();
  Status loaded;
  if (prefetch_) {
    // The prefetch serves one load only; a later LoadVerbs reads the file through TVerbMaker on
    // this thread.
    loaded = prefetch_->Take(verbs_, observer);
    prefetch_.reset();
  } else {
    TVerbMaker maker;
    maker.LoadVerbFile(files_.verbs, verbs_, observer);
    loaded = maker.LoadStatus();
  }
  verbsLoaded_ = loaded.ok();
  if (!verbsLoaded_) notices.push_back({"Error", VerbFileProblem(files_.verbs, loaded), NoticeKind::kExclamation});
  return verbsLoaded_;
}

// ---------------------------------------------------------------- running

QuizUpdate Session::Apply(const LoopUpdate& update) {
  QuizUpdate shown;
  shown.completed = update.correct;
  // For example, steps Beep, Beep, StartPause give beeps 2 and the update's pauseMs; without
  // StartPause pauseMs stays at its default.
  for (Step step : update.steps) {
    if (step == Step::Beep) ++shown.beeps;
    if (step == Step::StartPause) shown.pauseMs = update.pauseMs;
    if (step == Step::TestDone) shown.testDone = true;
  }
  // With nothing recorded, or no results opened, neither the wait nor a save happens.
  if (update.recorded.empty() || !opened_) return shown;
  // An answer given while the results load waits for them, so it joins them once.
  WaitForResults();
  for (const std::string& line : update.recorded) {
    results_->ResultLines.push_back(line);
    // Each appended line gets one history answer, stamped with the calendar's time when it is
    // added.
    runHistory_.Answer(calendar_());
  }
  shown.recorded = true;
  // The results are saved after every update that records answers.
  shown.saved = SaveResults(shown.notices);
  return shown;
}

bool Session::SaveResults(Notices& notices) {
  // Answers wait for the load (Apply): while it runs there is nothing to save.
  if (!results_ || closed_) return true;
  const Status saved = results_->SaveNew();
  if (saved) {
    SaveHistory(notices);
    return true;
  }
  // A file unreadable since start-up was reported then; its saves fail alike.
  if (results_->SaveFailedNewly() && !saved.IsLeftUnread())
    notices.push_back(
        Error(saved.message() + "\n\nYour answers are kept and are saved as soon as the file can be written."));
  return false;
}

void Session::SaveHistory(Notices& notices) {
  // History is written only once this run has answers and both files are open.
  if (!history_ || !results_ || runHistory_.Count() == 0) return;
  // The earlier status is read before Save, so only the first of a series of failures is told.
  const bool failedBefore = !history_->SaveStatus();
  if (const Status saved = history_->Save(runHistory_.Entries(results_->ResultLines)); !saved && !failedBefore)
    notices.push_back(Error(saved.message() +
                            "\n\nYour answers are safe in the results file; only the days they were given may be "
                            "missing from the review."));
}

std::string Session::UnsavedAnswersText() const {
  if (!results_) return {};
  return AnswerCount(results_->UnsavedLines().size()) + " of this session could not be saved in '" +
         results_->FileName() + "' (" + results_->SaveStatus().message() +
         ").\n\nRetry, save them in a file of your choice, or close anyway: they are then written into a file "
         "of their own beside the results if that can be done, and are lost if not.";
}

std::string Session::UnsavedAnswersFileName() const {
  // localtime_r gives the local time that names the file.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return UnsavedLinesFileName(local);
}

bool Session::SaveUnsavedAnswersAs(const std::string& path, Notices& notices) {
  if (!results_) return true;
  // With no results there is nothing to write, which counts as success.
  if (Status written = results_->WriteUnsavedLinesTo(path); !written) {
    notices.push_back(Error(written.message()));
    return false;
  }
  return true;
}

void Session::SaveUnsavedResults(Notices& notices) {
  // Reached only from Close when the results file itself could not be closed, so results_ is set.
  const std::vector<std::string> unsaved = results_->UnsavedLines();
  if (unsaved.empty()) return;
  const std::string count = AnswerCount(unsaved.size());
  const std::string& file = results_->FileName();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  const TFileMan::UnsavedLinesFile written = results_->WriteUnsavedLines(local);
  const std::string& saveError = results_->SaveStatus().message();
  // If the lines went into a file of their own, the notice names it; otherwise it says they are
  // lost.
  if (written.status) {
    notices.push_back(Error(count + " of this session could not be saved in '" + file + "' (" + saveError +
                            ").\n\nThey have been saved in '" + written.path + "' instead."));
    return;
  }
  notices.push_back(Error(count + " of this session could not be saved in '" + file + "' (" + saveError +
                          "), nor in a file of their own (" + written.status.message() + ").\n\nThey are lost."));
}

void Session::CheckSettingsWrite(const Status& written, Notices& notices) {
  // A success clears the flag: fail, fail, succeed, fail gives notices at the first and the fourth
  // write.
  if (written) {
    settingsWriteFailed_ = false;
    return;
  }
  if (settingsWriteFailed_) return;
  settingsWriteFailed_ = true;
  notices.push_back(Error(written.message()));
}

void Session::WriteSettings(const TFilter& currentFilter, Notices& notices) {
  // Once the session is closed, settings are written only by Close.
  if (!closed_) WriteSettingsFile(currentFilter, notices);
}

void Session::WriteSettingsFile(const TFilter& currentFilter, Notices& notices) {
  // Without ReadSettings there is no settings file to write.
  if (!settings_) return;
  // A missing settings file started with the installed presets; it gets them back.
  const Status presets = settings_->RestoreInstalledPresets();
  const Status filter = settings_->WriteFilter(kCurrentFilterName, currentFilter);
  const Status options = settings_->WriteOptions(options_);
  // One write of the settings, told by its first failure: presets that needed no
  // writing are no success that would make a lasting failure news again.
  CheckSettingsWrite(!presets ? presets : !filter ? filter : options, notices);
}

bool Session::SaveFilter(const std::string& name, const TFilter& filter, Notices& notices) {
  // Trimmed once here: the name compared, stored under and listed is the same text.
  const CheckedFilterName checked = CheckNewFilterName(name, settings_->SavedFilterNames());
  switch (checked.verdict) {
    case FilterNameVerdict::kEmpty:
      notices.push_back({"Error - No Filter Name", "Please enter a name for your new filter", NoticeKind::kPlain});
      return false;
    case FilterNameVerdict::kUnsafeCharacters:
      notices.push_back({std::string(kUnsafeFilterNameTitle), std::string(kUnsafeFilterNameText), NoticeKind::kPlain});
      return false;
    case FilterNameVerdict::kReserved:
    case FilterNameVerdict::kUnstorable:
      notices.push_back({std::string(kUnsafeFilterNameTitle), RefusedFilterNameText(checked), NoticeKind::kPlain});
      return false;
    case FilterNameVerdict::kDuplicate:
      notices.push_back({"Duplicate Name Error", "Please enter a unique name for your new filter", NoticeKind::kPlain});
      return false;
    // Only an accepted name goes on to be written.
    case FilterNameVerdict::kAccepted: break;
  }
  // A name is listed only once its filter is stored.
  Status written = settings_->WriteFilter(checked.name, filter);
  // The name joins the list only after its filter was written.
  if (written) written = settings_->AppendSavedFilterName(checked.name);
  CheckSettingsWrite(written, notices);
  // True once the name is accepted, even if a write failed; that failure arrives as a notice.
  return true;
}

void Session::DeleteFilter(const std::string& name, Notices& notices) {
  CheckSettingsWrite(settings_->DeleteSavedFilterName(name), notices);
}

TFilter Session::ReadFilter(const std::string& name) { return settings_->ReadFilter(name); }

std::vector<std::string> Session::SavedFilterNames() { return settings_->SavedFilterNames(); }

std::vector<std::string> Session::PresetNames() { return settings_->ReadPresetNames(); }

std::vector<HistoryEntry> Session::HistoryNow() const {
  if (!opened_ || !history_) return {};
  // A copy is returned, so the stored earlier entries never include this run's.
  std::vector<HistoryEntry> entries = earlierHistory_;
  // Without answers yet the run adds no line, and the results need not be loaded.
  if (runHistory_.Count() == 0) return entries;
  // The run's entries are built from the result lines, which must be loaded first.
  WaitForResults();
  // Every earlier line started no later than the run (EntriesUpTo), and of equal
  // starts the later entry wins: where they overlap, the run's own days win.
  for (const HistoryEntry& entry : runHistory_.Entries(results_->ResultLines)) entries.push_back(entry);
  return entries;
}

TodayFigures Session::FiguresOfToday() const {
  // While the results are not in memory the figures come from the file's bytes, so the first
  // screen does not wait for the full load; before OpenResults, ResultLines gives the empty list.
  if (opened_ && !results_) return TodayFiguresFromFile(files_.results, HistoryNow(), Today());
  return FiguresForToday(ResultLines(), HistoryNow(), Today());
}

const TFileMan* Session::Results() const {
  // Null before OpenResults.
  WaitForResults();
  return results_.get();
}

const std::vector<std::string>& Session::ResultLines() const {
  // A static empty list lets a reference be returned when no results exist.
  static const std::vector<std::string> kNone;
  WaitForResults();
  return results_ ? results_->ResultLines : kNone;
}

const std::string& Session::ResultsFileName() const {
  static const std::string kNone;
  // Empty until OpenResults.
  return opened_ ? files_.results : kNone;
}

// ---------------------------------------------------------------- tests

TestList Session::Select(const TFilter& criteria, const SelectionProgress& progress) {
  // Only "Only ask untested verbs" reads the results.
  if (options_.untested) WaitForResults();
  // Otherwise results_ is passed as it stands, possibly null while the load is still running.
  return SelectTest(criteria, verbs_, results_.get(), options_.untested, progress);
}

ReviewList Session::Review(ReviewKind kind, int limit) {
  WaitForResults();
  const std::vector<HistoryEntry> history = HistoryNow();
  ReviewInput input;
  // Null only before OpenResults.
  input.resultLines = results_ ? &results_->ResultLines : nullptr;
  input.history = &history;
  input.today = Today();
  input.country = options_.country;
  input.limit = limit;
  return BuildReview(kind, ItemIndex(verbs_), input);
}

TestList Session::Practise(const std::string& infinitive) {
  WaitForResults();
  // Before OpenResults there are no results to practise from.
  if (!results_) return {};
  return PractiseVerb(infinitive, ItemIndex(verbs_), results_->ResultLines, options_.country);
}

const TestList& Session::FillQuestionList(int limit, bool shuffle, const SelectionProgress& progress) {
  // Fills from test_; loop_ exists only after OpenResults.
  loop_->ReplaceRows(parlavo::FillQuestionList(test_, limit, shuffle, progress));
  return loop_->Rows();
}

QuizUpdate Session::StartTest() {
  // Rows returns a const reference, so a copy is made to hand to StartTest.
  TestList rows = loop_->Rows();
  return Apply(loop_->StartTest(std::move(rows)));
}

// ---------------------------------------------------------------- shutdown

Notices Session::Close(const TFilter& currentFilter) {
  Notices notices;
  // A second Close does nothing.
  if (closed_) return notices;
  WaitForResults();  // the load ends before the close, so nothing is read after it
  // closed_ is set only after the wait; from then on SaveResults and WriteSettings do nothing.
  closed_ = true;
  if (results_) {
    // If the results close cleanly the history is saved; otherwise the unsaved lines go into a
    // file of their own.
    if (results_->Close())
      SaveHistory(notices);
    else
      SaveUnsavedResults(notices);
  }
  // The items, the results and the loop stay in memory until the session goes:
  // the window may still show a question while it closes, and nothing is saved
  // after this point.
  WriteSettingsFile(currentFilter, notices);
  return notices;
}

}  // namespace parlavo
