// SPDX-License-Identifier: GPL-3.0-or-later
// The "By Verb" view of the statistics: one row per verb answered, weakest first,
// so the verbs that need work head the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history.h"
#include "local_day.h"
#include "statistics.h"

namespace parlavo {

// Whole-number sums, so two verbs compare by their exact averages: an average
// computed in floating point can put 10/1 and 30/3 apart.
struct VerbRow {
  std::string infinitive;
  std::int64_t answers = 0;
  std::int64_t scoreSum = 0;
  std::int64_t secondsSum = 0;
  std::int64_t rightFirstTry = 0;  // answers scored 10: no letter wrong, no help
  Day lastDay = kUndated;          // the latest day the verb was answered, when known
};

// Whether `a` is weaker than `b`: the lower exact average score, then the slower
// exact average time, then the infinitive.
bool WeakerVerb(const VerbRow& a, const VerbRow& b);

// Every verb with results, weakest first (WeakerVerb). `days` holds the day of each line
// (ResultDays). Lines that do not parse are left out and counted in `bad`, as the
// other grids leave them out.
std::vector<VerbRow> VerbRows(const std::vector<std::string>& resultLines, const std::vector<Day>& days,
                              BadLineReport& bad);

// Row 0 "Verb", "#Tested", "Ave.Score", "Ave.Time", "% right at first try",
// "Last Practised", "Comments"; then one row per verb: the averages with one
// decimal (FormatFixed), the share of answers scored 10 in whole percent, the day
// as "2026-12-10" or "-", the comment by the rule of the other grids. One decimal
// because with many answers nearly every verb averages between 8 and 9.
StatisticsGrid VerbGrid(const std::vector<VerbRow>& rows);

// Parses every line afresh, dates it by the history, builds the grid from the good
// lines; `Error` reports the others as the other grids do.
StatisticsTable BuildVerbStatistics(const std::vector<std::string>& resultLines,
                                    const std::vector<HistoryEntry>& history,
                                    std::string_view fileName = "Results.txt");

}  // namespace parlavo
