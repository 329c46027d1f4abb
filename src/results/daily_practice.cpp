// SPDX-License-Identifier: GPL-3.0-or-later
#include "daily_practice.h"

#include <algorithm>
#include <map>

#include "figure_text.h"
#include "result_line.h"

namespace parlavo {

namespace {

// Sum keeps the answer count and the integer total of the scores for one day, so the texts can
// later round the exact quotient rather than a stored double.
struct Sum {
  std::int64_t answers = 0;
  std::int64_t score = 0;
  void Add(int value) {
    ++answers;
    score += value;
  }
  DayFigures Figures(Day day) const {
    // A day with no answers gets an average of 0 here instead of dividing by zero.
    return {day, answers, answers ? static_cast<double>(score) / static_cast<double>(answers) : 0, score};
  }
};

}  // namespace

std::vector<DayFigures> AnswersByDay(const std::vector<std::string>& resultLines, const std::vector<Day>& days) {
  std::map<Day, Sum> sums;
  ResultFields fields;
  // Only the indexes present in both vectors are read, so a `days` shorter than the lines leaves
  // the extra lines out.
  const std::size_t count = std::min(resultLines.size(), days.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (days[i] == kUndated || !ParseResultFields(resultLines[i], fields)) continue;
    sums[days[i]].Add(fields.score);
  }
  std::vector<DayFigures> byDay;
  byDay.reserve(sums.size());
  // std::map visits its keys in ascending Day order, so byDay comes out oldest first, which
  // StreakDays' binary search relies on.
  for (const auto& [day, sum] : sums) byDay.push_back(sum.Figures(day));
  return byDay;
}

DayFigures AnswersOn(Day day, const std::vector<std::string>& resultLines, const std::vector<Day>& days) {
  Sum sum;
  ResultFields fields;
  const std::size_t count = std::min(resultLines.size(), days.size());
  for (std::size_t i = 0; i < count; ++i)
    if (days[i] == day && day != kUndated && ParseResultFields(resultLines[i], fields)) sum.Add(fields.score);
  return sum.Figures(day);
}

std::string TodayText(const DayFigures& today, std::int32_t goal) {
  const std::string count = std::to_string(today.answers);
  // Returns early because AverageText would give "N/A" for a count of 0.
  if (today.answers == 0) return "0 of " + std::to_string(goal) + " today";
  const std::string average = ", average " + AverageText(today.scoreSum, today.answers, 1);
  if (today.answers >= goal) return "Goal reached: " + count + " today" + average;
  return count + " of " + std::to_string(goal) + " today" + average;
}

int StreakDays(const std::vector<DayFigures>& byDay, Day today) {
  // Newest first; days after today (a clock put back) are not part of it.
  auto it = std::upper_bound(byDay.begin(), byDay.end(), today,
                             [](Day day, const DayFigures& figures) { return day < figures.day; });
  // upper_bound finds the first entry after today, so the entry just before it is the latest day
  // at or before today; with none, there is no streak.
  if (it == byDay.begin()) return 0;
  --it;
  // The latest day may be today or yesterday; for example, with today 20 and latest 18, the streak
  // is 0.
  if (it->day < today - 1) return 0;
  int streak = 1;
  // Walks back while each earlier entry is exactly one day before; days 10, 11 and 12 with today
  // 12 give 3.
  while (it != byDay.begin() && std::prev(it)->day == it->day - 1) {
    --it;
    ++streak;
  }
  return streak;
}

// Streaks of 0 or 1 day show no text.
std::string StreakText(int days) { return days >= 2 ? std::to_string(days) + "-day streak" : ""; }

}  // namespace parlavo
