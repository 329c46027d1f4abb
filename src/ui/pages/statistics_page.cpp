// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics_page.h"

#include <QLabel>

namespace parlavo {

StatisticsPage::StatisticsPage(QWidget* parent) : LazyPage(parent) {}

void StatisticsPage::ShowResults(const std::vector<std::string>& resultLines, const std::string& fileName,
                                 std::function<std::vector<HistoryEntry>()> history,
                                 std::function<ProgressFrame()> frame) {
  // Only the address of `resultLines` is stored, and MakeView reads the vector through it, so the
  // caller's vector must outlive the view.
  resultLines_ = &resultLines;
  fileName_ = fileName;
  history_ = std::move(history);
  frame_ = std::move(frame);
  // Once built, each call replaces the current view; before that, Build makes it.
  if (Built()) MakeView();
}

void StatisticsPage::SetPatternTable(std::function<StatisticsTable(const std::vector<std::string>&)> build) {
  patternTable_ = std::move(build);
  // Kept for every later view, and also handed to the current one if it exists.
  if (view_) view_->SetPatternTable(patternTable_);
}

void StatisticsPage::PageShown() {
  // Showing builds the page if needed; the view hears of it only when results have already
  // arrived.
  EnsureBuilt();
  if (view_) view_->PageShown();
}

void StatisticsPage::Build(QWidget* holder) {
  controls_ = CreateStatisticsControls(holder);
  if (resultLines_) {
    MakeView();
    return;
  }
  auto* loading = new QLabel(QStringLiteral("Reading the results..."), holder);
  loading->setObjectName(QStringLiteral("lbReadingResults"));
  loading->setAlignment(Qt::AlignCenter);
  loading->setGeometry(holder->rect());
  // Filled and raised so it covers the controls beneath until MakeView deletes it.
  loading->setAutoFillBackground(true);
  loading->raise();
  loading_ = loading;
}

void StatisticsPage::MakeView() {
  // Removes the placeholder if it is still there; later calls delete nullptr, which does nothing.
  delete std::exchange(loading_, nullptr);
  delete view_;
  // The old view is deleted and a new one made over the same controls, so every callback below is
  // attached again for each set of results.
  view_ = new StatisticsView(controls_, *resultLines_, this);
  view_->SetFileName(fileName_);
  view_->SetErrorReporter([this](const QString& text) { emit errorFound(text); });
  view_->SetHistory(history_);
  view_->SetProgressFrame(frame_);
  view_->SetPractiseVerb([this](const std::string& infinitive) { emit practiseVerbRequested(infinitive); });
  view_->SetPatternTable(patternTable_);
  view_->SetPractisePattern([this](const std::string& caption) { emit practisePatternRequested(caption); });
}

}  // namespace parlavo
