// SPDX-License-Identifier: GPL-3.0-or-later
// The tester page's "Today" line and streak. They need the number of result lines
// (which, with the history, dates them) and today's lines only, so they are read
// straight from the file's bytes at start-up, before the whole results are loaded,
// and give the same figures as the loaded lines do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "daily_practice.h"
#include "history.h"
#include "local_day.h"

namespace parlavo {

struct TodayFigures {
  DayFigures today;
  int streak = 0;  // StreakDays: a day counts when the history dates lines to it
  bool operator==(const TodayFigures&) const = default;
};

// From the result lines in memory, dated by `history` (the run's own lines included).
TodayFigures FiguresForToday(const std::vector<std::string>& resultLines, const std::vector<HistoryEntry>& history,
                             Day today);
// From the results file's bytes: the lines ResultLinesFromBytes would read, without
// making or parsing any line before today's first.
TodayFigures FiguresForToday(std::string_view bytes, const std::vector<HistoryEntry>& history, Day today);
// From the results file at `path`; a file that is missing or cannot be read has no
// answers (its load reports why).
TodayFigures TodayFiguresFromFile(const std::string& path, const std::vector<HistoryEntry>& history, Day today);

}  // namespace parlavo
