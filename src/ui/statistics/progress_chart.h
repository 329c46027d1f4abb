// SPDX-License-Identifier: GPL-3.0-or-later
// The "Progress" view of the Statistics page: answers as bars and the average
// score as a line on a 0-10 axis, on a real calendar day by day or week by week
// (the learner's choice, "rbProgressDays" and "rbProgressWeeks"), with the daily
// goal as a line; a plain sentence while no answer has a day.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "chart_drawing.h"
#include "daily_practice.h"
#include "history.h"
#include "progress_series.h"

class QLabel;
class QRadioButton;

namespace parlavo {

// What the chart is drawn against: the day it ends with and the daily goal.
struct ProgressFrame {
  Day today = 0;
  std::int32_t dailyGoal = 50;
};

class ProgressChart : public QWidget {
  Q_OBJECT
 public:
  // The chart view is "chProgress", the sentence "lbNoProgress".
  explicit ProgressChart(QWidget* parent = nullptr);

  // Draws `resultLines` dated by `history` at the scale chosen; the choice of scale
  // draws them again. `resultLines` must outlive the next Show.
  void Show(const std::vector<std::string>& resultLines, const std::vector<HistoryEntry>& history,
            const ProgressFrame& frame);

  ProgressScale Scale() const;
  // The bars as ProgressSeries gave them.
  const std::vector<DayFigures>& Days() const { return days_; }
  // What the tooltip of bar `index` says ("" outside the bars).
  QString BarTooltip(int index) const;

 private:
  void Draw();

  const std::vector<std::string>* lines_ = nullptr;
  std::vector<HistoryEntry> history_;
  ProgressFrame frame_;
  std::vector<DayFigures> days_;
  ChartDrawing* drawing_ = nullptr;  // null when the charts' module is missing
  QRadioButton* rbProgressDays = nullptr;
  QRadioButton* rbProgressWeeks = nullptr;
  QWidget* view_ = nullptr;  // the chart view, or the notice in its place
  QLabel* empty_ = nullptr;
};

}  // namespace parlavo
