// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_series.h"

#include <array>
#include <chrono>

#include "figure_text.h"

namespace parlavo {

Day WeekStart(Day day) {
  // 1970-01-01 was a Thursday: day 4 is a Monday.
  const int sinceMonday = ((day - 4) % 7 + 7) % 7;
  // C++ % keeps the sign of negative days, so adding 7 and taking % again keeps sinceMonday in
  // 0..6. For day 0, a Thursday: ((0 - 4) % 7 + 7) % 7 = 3, so its week starts on day -3.
  return day - sinceMonday;
}

std::vector<DayFigures> ProgressSeries(const std::vector<std::string>& resultLines,
                                       const std::vector<HistoryEntry>& history, Day today, ProgressScale scale) {
  // Result lines that no entry covers are dated kUndated, far below `first`, so the loop below
  // skips them.
  const std::vector<DayFigures> byDay = AnswersByDay(resultLines, ResultDays(resultLines.size(), history));
  const bool weeks = scale == ProgressScale::kWeeks;
  const int width = weeks ? 7 : 1;
  const Day last = weeks ? WeekStart(today) : today;
  // With days, first is today minus 59; with weeks, the Monday 25 weeks before this week's Monday.
  // Either way the series holds exactly kProgressDays or kProgressWeeks bars.
  const Day first = last - width * static_cast<int>((weeks ? kProgressWeeks : kProgressDays) - 1);
  std::vector<DayFigures> series;
  for (Day start = first; start <= last; start += width) series.push_back({start, 0, 0, 0});
  bool any = false;
  for (const DayFigures& day : byDay) {
    if (day.day > today || day.day < first) continue;
    // Integer division finds the bar: with weeks, a Wednesday is 2 days after its Monday bar and 2
    // / 7 = 0 puts it in that bar.
    DayFigures& bar = series[static_cast<std::size_t>((day.day - first) / width)];
    bar.answers += day.answers;
    bar.scoreSum += day.scoreSum;
    any = true;
  }
  // With no answer in range, the empty list comes only when byDay has no entries at all; otherwise
  // the bars of zero answers are kept.
  if (!any) return byDay.empty() ? std::vector<DayFigures>{} : series;
  // Only bars with answers get an average, so empty bars keep the value they were created with.
  for (DayFigures& bar : series)
    if (bar.answers > 0) bar.averageScore = static_cast<double>(bar.scoreSum) / static_cast<double>(bar.answers);
  // Here at least one bar has answers, so this loop stops before the end.
  auto firstAnswered = series.begin();
  while (firstAnswered->answers == 0) ++firstAnswered;
  series.erase(series.begin(), firstAnswered);
  return series;
}

std::string DayAxisLabel(Day day) {
  static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  // Months 1 to 12 map to indexes 0 to 11 of kMonths.
  return std::to_string(static_cast<unsigned>(date.day())) + " " +
         std::string(kMonths[(static_cast<unsigned>(date.month()) + 11) % 12]);
}

std::string DayTooltip(const DayFigures& figures, ProgressScale scale) {
  const std::string when = (scale == ProgressScale::kWeeks ? "Week of " : "") + FormatDay(figures.day) + ": ";
  if (figures.answers == 0) return when + "no answers";
  return when + CountText(figures.answers) + (figures.answers == 1 ? " answer" : " answers") + ", average score " +
         AverageText(figures.scoreSum, figures.answers, 1);
}

std::int64_t GoalPerBar(std::int32_t dailyGoal, ProgressScale scale) {
  // The goal is widened to 64 bits before multiplying by 7, so a large int32 goal cannot overflow.
  return static_cast<std::int64_t>(dailyGoal) * (scale == ProgressScale::kWeeks ? 7 : 1);
}

}  // namespace parlavo
