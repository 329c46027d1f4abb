// SPDX-License-Identifier: GPL-3.0-or-later
// The "Progress" view of the statistics: answers and average score on a real
// calendar, day by day or week by week, for a chart of bars and a line; a day
// without practice is a gap, not a bar left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daily_practice.h"
#include "history.h"

namespace parlavo {

inline constexpr std::size_t kProgressDays = 60;
inline constexpr std::size_t kProgressWeeks = 26;

enum class ProgressScale { kDays, kWeeks };

// What the page says instead of an empty chart.
inline constexpr std::string_view kNoProgressYet =
    "No dated answers yet. From now on each day you practise adds a bar of its answers "
    "and a point of its average score here.";

// The Monday of the week `day` is in.
Day WeekStart(Day day);

// One entry per day (or per week, from its Monday) of the last kProgressDays days
// (kProgressWeeks weeks) up to today, oldest first, those without answers included
// with 0 answers; the entries before the first with answers are left out, so a new
// learner's chart starts at the first day. Nothing when no answer is dated;
// answers dated after today (a clock set wrong) are not part of it.
std::vector<DayFigures> ProgressSeries(const std::vector<std::string>& resultLines,
                                       const std::vector<HistoryEntry>& history, Day today,
                                       ProgressScale scale = ProgressScale::kDays);

// The label of a day (or a week's Monday) under its bar: "10 Dec".
std::string DayAxisLabel(Day day);
// The tooltip of a bar: "2026-12-10: 25 answers, average score 8.4",
// "2026-12-09: no answers"; a week: "Week of 2026-12-07: 120 answers, ...".
std::string DayTooltip(const DayFigures& figures, ProgressScale scale = ProgressScale::kDays);
// The answers a bar aims at: the daily goal, or seven of them for a week.
std::int64_t GoalPerBar(std::int32_t dailyGoal, ProgressScale scale);

}  // namespace parlavo
