// SPDX-License-Identifier: GPL-3.0-or-later
#include "daily_practice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlavo {
namespace {

using Lines = std::vector<std::string>;

TEST(DailyPractice, AnswersAndAverageByDay) {
  // Line a is undated, so day 5 gets only b and c. The broken line, with q in its third field, is
  // not counted. The sixth fields 7 and 9 give the sum 16 and the average 8.0, and day 7 has -10
  // alone.
  const Lines lines = {"a,x,1,1,0,10,4", "b,x,1,1,0,7,3", "c,x,1,1,0,9,3", "broken,x,q,1,0,9,3", "d,x,1,1,0,-10,30"};
  // One day per line, at the same index as in `lines`.
  const std::vector<Day> days = {kUndated, 5, 5, 5, 7};
  EXPECT_EQ(AnswersByDay(lines, days), (std::vector<DayFigures>{{5, 2, 8.0, 16}, {7, 1, -10.0, -10}}));
  EXPECT_EQ(AnswersOn(5, lines, days), (DayFigures{5, 2, 8.0, 16}));
  // A day without lines still gets figures for the day asked, all zero.
  EXPECT_EQ(AnswersOn(6, lines, days), (DayFigures{6, 0, 0, 0}));
  EXPECT_EQ(AnswersOn(kUndated, lines, days).answers, 0);  // long ago is never a day
}

// Against the daily goal, the average rounded as every average the learner reads:
// the exact quotient, half to even.
TEST(DailyPractice, TodayText) {
  // The rounding cases hand over the sum and the count as well. 33/4 shows 8.2 and 167/20 shows
  // 8.4, so the exact quotient is rounded and not the stored average.
  const struct {
    DayFigures today;
    std::int32_t goal;
    const char* text;
  } cases[] = {
      {{1, 0, 0, 0}, 50, "0 of 50 today"},
      {{1, 1, 10, 10}, 50, "1 of 50 today, average 10.0"},
      {{1, 12, 8.4166, 101}, 50, "12 of 50 today, average 8.4"},
      {{1, 2, -2.5, -5}, 50, "2 of 50 today, average -2.5"},
      {{1, 4, 8.25, 33}, 50, "4 of 50 today, average 8.2"},
      {{1, 20, 8.35, 167}, 50, "20 of 50 today, average 8.4"},
      {{1, 50, 9, 450}, 50, "Goal reached: 50 today, average 9.0"},
      {{1, 61, 9, 549}, 50, "Goal reached: 61 today, average 9.0"},
      {{1, 3, 10, 30}, 1, "Goal reached: 3 today, average 10.0"},
  };
  // Zero answers leave out the average. Reaching or passing the goal switches to the "Goal
  // reached" wording, even with a goal of 1.
  for (const auto& c : cases) EXPECT_EQ(TodayText(c.today, c.goal), c.text);
}

TEST(DailyPractice, StreakOfConsecutiveDays) {
  // Streaks are counted back from day 100.
  const Day today = 100;
  const struct {
    const char* name;
    std::vector<Day> days;  // days with answers
    int streak;
    const char* text;
  } cases[] = {
      {"no answers", {}, 0, ""},
      {"today only", {100}, 1, ""},
      {"three days up to today", {98, 99, 100}, 3, "3-day streak"},
      {"up to yesterday: not broken yet today", {97, 98, 99}, 3, "3-day streak"},
      {"ended the day before yesterday", {96, 97, 98}, 0, ""},
      {"a gap ends it", {95, 96, 98, 99, 100}, 3, "3-day streak"},
      {"a day after today is left out", {99, 100, 101}, 2, "2-day streak"},
  };
  // A streak may end yesterday and still count. It is cut by a gap or by a last day two days back,
  // and it ignores days after today. A one-day streak has no text.
  for (const auto& c : cases) {
    std::vector<DayFigures> byDay;
    // One answer averaging 10 per day: only the day matters to the streak.
    for (Day day : c.days) byDay.push_back({day, 1, 10});
    EXPECT_EQ(StreakDays(byDay, today), c.streak) << c.name;
    EXPECT_EQ(StreakText(StreakDays(byDay, today)), c.text) << c.name;
  }
}

}  // namespace
}  // namespace parlavo
