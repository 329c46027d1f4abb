// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress_series.h"

namespace parlavo {
namespace {

using Lines = std::vector<std::string>;
using Row = std::vector<std::string>;

const Day kDec10 = DayOf(2026, 12, 10);

TEST(VerbStatistics, WeakestFirstWithCountAveragesLastDayAndComment) {
  const Lines lines = {
      // clang-format off
      "hablo,hablar,1,1,0,10,3",  // undated: before the history
      "como,comer,1,1,0,7,9",     "comes,comer,2,1,0,7,5",
      "vivo,vivir,1,1,0,7,12",    "vives,vivir,2,1,0,7,8",
      "tengo,tener,1,1,1,-10,30",
      "hablas,hablar,2,1,0,10,4",
      "abro,abrir,1,1,0,7,9",     "abres,abrir,2,1,0,7,5",
      // clang-format on
  };
  const std::vector<HistoryEntry> history = {{{kDec10 - 2, 0}, 2, 6, 5, 4.0}, {{kDec10, 0}, 8, 9, 2, 7.0}};
  const StatisticsTable table = BuildVerbStatistics(lines, history);
  ASSERT_EQ(table.Error, "");
  EXPECT_EQ(table.Cells, (std::vector<Row>{
                             {"Verb", "#Tested", "Ave.Score", "Ave.Time", "% right at first try", "Last Practised",
                              "Comments"},
                             {"tener", "1", "-10.0", "30.0", "0", "2026-12-08", "More Data Needed"},
                             // Equal scores: the slower first; equal times too: by infinitive.
                             {"vivir", "2", "7.0", "10.0", "0", "2026-12-08", "Good accuracy - Average speed"},
                             {"abrir", "2", "7.0", "7.0", "0", "2026-12-10", "Good accuracy - Very Good speed"},
                             {"comer", "2", "7.0", "7.0", "0", "2026-12-08", "Good accuracy - Very Good speed"},
                             {"hablar", "2", "10.0", "3.5", "100", "-", "Perfect"},
                         }));
}

// Verbs that share an average score are ordered by their average time, whatever
// their counts: an average computed with a small constant added to sum and count
// made 10/1 and 30/3 differ and hid the time.
TEST(VerbStatistics, EqualAveragesAreOrderedByTimeWhateverTheCount) {
  const struct {
    const char* name;
    Lines lines;
    std::vector<std::string> verbs;  // weakest first
  } cases[] = {
      {"all right, the one answer fastest",
       {"miro,mirar,1,1,0,10,2", "tomo,tomar,1,1,0,10,20", "tomas,tomar,2,1,0,10,20", "toma,tomar,3,1,0,10,20"},
       {"tomar", "mirar"}},
      {"negative averages alike, the many slower",
       {"miro,mirar,1,1,0,-5,9", "tomo,tomar,1,1,0,-5,10", "tomas,tomar,2,1,0,-5,10"},
       {"tomar", "mirar"}},
      {"7/2 and 21/6: one average, the time decides",
       {"a,uno,1,1,0,7,4", "b,uno,2,1,0,0,4", "c,dos,1,1,0,7,1", "d,dos,2,1,0,0,1", "e,dos,3,1,0,7,1",
        "f,dos,4,1,0,0,1", "g,dos,5,1,0,7,1", "h,dos,6,1,0,0,1"},
       {"uno", "dos"}},
      {"one average, one time: by infinitive",
       {"b,beber,1,1,0,8,4", "a,amar,1,1,0,8,2", "a2,amar,2,1,0,8,6"},
       {"amar", "beber"}},
  };
  for (const auto& c : cases) {
    const StatisticsTable table = BuildVerbStatistics(c.lines, {});
    ASSERT_EQ(table.Cells.size(), c.verbs.size() + 1) << c.name;
    for (std::size_t i = 0; i < c.verbs.size(); ++i) EXPECT_EQ(table.Cells[i + 1][0], c.verbs[i]) << c.name;
  }
}

// One decimal, the exact quotient rounded half to even; the share of answers
// scored 10 in whole percent.
TEST(VerbStatistics, AveragesWithOneDecimalAndTheShareRightFirstTime) {
  const StatisticsTable table = BuildVerbStatistics(
      {"a,ir,1,1,0,10,1", "b,ir,2,1,0,10,1", "c,ir,3,1,0,7,2", "d,ir,4,1,0,6,1", "e,ir,5,1,0,10,1", "f,ir,6,1,0,10,1",
       "g,ir,1,3,0,10,1", "h,ir,2,3,0,10,1"},
      {});
  ASSERT_EQ(table.Cells.size(), 2u);
  // 73/8 = 9.125 -> "9.1"; 9/8 = 1.125 -> "1.1"; 6 of 8 = 75%.
  EXPECT_EQ(table.Cells[1][2], "9.1");
  EXPECT_EQ(table.Cells[1][3], "1.1");
  EXPECT_EQ(table.Cells[1][4], "75");
}

TEST(VerbStatistics, NoResultsAndBadLines) {
  const StatisticsTable empty = BuildVerbStatistics({}, {});
  EXPECT_EQ(empty.Cells.size(), 1u);  // the headings only
}

// A bad line never hides the verbs of all the good ones; it is named as the other
// grids name it.
TEST(VerbStatistics, BadLinesAreLeftOutAndNamed) {
  const struct {
    Lines lines;
    std::vector<std::string> verbs;  // the grid's rows, in order
    std::string error;
  } cases[] = {
      {{"hablo,hablar,1,1,0,10,3", "x,y,1,z,0,10,3"},
       {"hablar"},
       "Line 2 of \"Results.txt\": 'z' is not a valid integer value\nThe statistics leave this line out."},
      {{"garbage", "como,comer,1,1,0,7,3", "x,y,1,1,0,10,q", "hablo,hablar,1,1,0,10,3"},
       {"comer", "hablar"},
       "Line 1 of \"Results.txt\": '' is not a valid integer value\n"
       "The statistics leave out this line and 1 more that are not valid."},
      {{"x,y,1,z,0,10,3"},
       {},
       "Line 1 of \"Results.txt\": 'z' is not a valid integer value\n"
       "The statistics leave this line out."},
  };
  for (const auto& c : cases) {
    const StatisticsTable table = BuildVerbStatistics(c.lines, {});
    EXPECT_EQ(table.Error, c.error);
    ASSERT_EQ(table.Cells.size(), c.verbs.size() + 1);
    for (std::size_t i = 0; i < c.verbs.size(); ++i) EXPECT_EQ(table.Cells[i + 1][0], c.verbs[i]);
  }
}

// A real calendar: the last 60 days up to today, a day without practice a gap of
// 0 answers, the days before the first answer left out.
TEST(ProgressSeriesTest, DaysOnARealCalendar) {
  const Lines lines = {"a,x,1,1,0,10,3", "b,x,1,1,0,10,3", "c,x,1,1,0,7,3", "d,x,1,1,0,10,3", "e,x,1,1,0,9,3"};
  const std::vector<HistoryEntry> history = {
      {{kDec10 - 100, 0}, 1, 1, 1, 10},  // too old for the chart
      {{kDec10 - 3, 0}, 2, 3, 2, 8.5},
      {{kDec10 - 1, 0}, 4, 4, 1, 10},
      {{kDec10 + 5, 0}, 5, 5, 1, 9},  // after today: a clock set wrong
  };
  EXPECT_EQ(ProgressSeries(lines, history, kDec10),
            (std::vector<DayFigures>{{kDec10 - 3, 2, 8.5, 17}, {kDec10 - 2, 0, 0, 0}, {kDec10 - 1, 1, 10, 10},
                                     {kDec10, 0, 0, 0}}));
  // One day of practice is one bar, today's.
  EXPECT_EQ(ProgressSeries(lines, {{{kDec10, 0}, 1, 2, 2, 10}}, kDec10),
            (std::vector<DayFigures>{{kDec10, 2, 10, 20}}));
  EXPECT_TRUE(ProgressSeries(lines, {}, kDec10).empty()) << "nothing dated: the page says so instead";
  // Practice long ago only: the last 60 days, all empty.
  const std::vector<DayFigures> old = ProgressSeries(lines, {history[0]}, kDec10);
  ASSERT_EQ(old.size(), kProgressDays);
  EXPECT_EQ(old.back().day, kDec10);
}

TEST(ProgressSeriesTest, WeeksFromTheirMonday) {
  EXPECT_EQ(FormatDay(WeekStart(kDec10)), "2026-12-07");  // a Thursday
  EXPECT_EQ(WeekStart(DayOf(2026, 12, 7)), DayOf(2026, 12, 7));
  EXPECT_EQ(FormatDay(WeekStart(DayOf(2026, 12, 13))), "2026-12-07");  // a Sunday
  EXPECT_EQ(FormatDay(WeekStart(DayOf(1969, 12, 31))), "1969-12-29");
  Lines lines;
  std::vector<HistoryEntry> history;
  // One answer a day for 400 days, scored 10 on weekdays and 7 at weekends.
  for (int d = 0; d < 400; ++d) {
    const Day day = kDec10 - 399 + d;
    const bool weekend = day - WeekStart(day) >= 5;
    lines.push_back(weekend ? "a,x,1,1,0,7,3" : "a,x,1,1,0,10,3");
    history.push_back({{day, 0}, d + 1, d + 1, 1, 0});
  }
  const std::vector<DayFigures> weeks = ProgressSeries(lines, history, kDec10, ProgressScale::kWeeks);
  ASSERT_EQ(weeks.size(), kProgressWeeks);
  EXPECT_EQ(weeks.back(), (DayFigures{DayOf(2026, 12, 7), 4, 10, 40}));  // Monday to Thursday
  EXPECT_EQ(weeks[weeks.size() - 2], (DayFigures{DayOf(2026, 11, 30), 7, 64.0 / 7, 64}));
  EXPECT_EQ(GoalPerBar(50, ProgressScale::kDays), 50);
  EXPECT_EQ(GoalPerBar(50, ProgressScale::kWeeks), 350);
}

TEST(ProgressSeriesTest, LabelsAndTooltips) {
  EXPECT_EQ(DayAxisLabel(kDec10), "10 Dec");
  EXPECT_EQ(DayAxisLabel(DayOf(2027, 1, 1)), "1 Jan");
  EXPECT_EQ(DayTooltip({kDec10, 25, 8.44, 211}), "2026-12-10: 25 answers, average score 8.4");
  EXPECT_EQ(DayTooltip({kDec10, 1, -10, -10}), "2026-12-10: 1 answer, average score -10.0");
  EXPECT_EQ(DayTooltip({kDec10, 0, 0, 0}), "2026-12-10: no answers");
  EXPECT_EQ(DayTooltip({DayOf(2026, 12, 7), 1200, 8.25, 9900}, ProgressScale::kWeeks),
            "Week of 2026-12-07: 1,200 answers, average score 8.2");
}

}  // namespace
}  // namespace parlavo
