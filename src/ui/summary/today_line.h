// SPDX-License-Identifier: GPL-3.0-or-later
// "32 of 50 today, average 8.4" and "D-day streak" on the tester page's header,
// beside the Statistics button; the figures come from the results and their days.
#pragma once

#include <QLabel>
#include <cstdint>

#include "today_figures.h"

namespace parlavo {

class TodayLine : public QLabel {
  Q_OBJECT
 public:
  // Object name "lbToday".
  explicit TodayLine(QWidget* parent = nullptr);

  // Shows today's answers against the daily `goal` and the streak.
  void ShowFigures(const TodayFigures& figures, std::int32_t goal);
};

}  // namespace parlavo
