// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_statistics.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "figure_text.h"
#include "result_line.h"

namespace parlavo {

// Each pair of LessFraction calls tests both orders, so a later key decides only when neither
// verb's average is below the other's; 10 over 1 answer and 30 over 3 answers fall through to the
// time.
bool WeakerVerb(const VerbRow& a, const VerbRow& b) {
  if (LessFraction(a.scoreSum, a.answers, b.scoreSum, b.answers)) return true;
  if (LessFraction(b.scoreSum, b.answers, a.scoreSum, a.answers)) return false;
  // The arguments are swapped here: the verb with the higher average seconds counts as weaker, so
  // the slower of two equal scorers sorts first.
  if (LessFraction(b.secondsSum, b.answers, a.secondsSum, a.answers)) return true;
  if (LessFraction(a.secondsSum, a.answers, b.secondsSum, b.answers)) return false;
  // The infinitive breaks the last tie, which keeps the order the same whatever order the
  // unordered map yields its rows in.
  return a.infinitive < b.infinitive;
}

std::vector<VerbRow> VerbRows(const std::vector<std::string>& resultLines, const std::vector<Day>& days,
                              BadLineReport& bad) {
  std::unordered_map<std::string_view, VerbRow> byVerb;
  ResultFields fields;
  std::string fault;
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    // A line that does not parse is recorded in `bad` under its own index and adds nothing to any
    // row.
    if (!ParseResultFields(resultLines[i], fields, fault)) {
      bad.Add(i, fault);
      continue;
    }
    VerbRow& row = byVerb[fields.infinitive];
    ++row.answers;
    row.scoreSum += fields.score;
    row.secondsSum += fields.seconds;
    // Only a score of exactly 10 counts toward "% right at first try".
    if (fields.score == 10) ++row.rightFirstTry;
    // Lines past the end of `days` leave lastDay as it was; otherwise the latest day seen for the
    // verb is kept.
    if (i < days.size()) row.lastDay = std::max(row.lastDay, days[i]);
  }
  std::vector<VerbRow> rows;
  rows.reserve(byVerb.size());
  for (auto& [infinitive, row] : byVerb) {
    // The map's key is a view; the row's owned string is filled from it before the row leaves the
    // map.
    row.infinitive = infinitive;
    rows.push_back(std::move(row));
  }
  std::sort(rows.begin(), rows.end(), WeakerVerb);
  return rows;
}

StatisticsGrid VerbGrid(const std::vector<VerbRow>& rows) {
  StatisticsGrid grid;
  grid.reserve(rows.size() + 1);
  grid.push_back({"Verb", "#Tested", "Ave.Score", "Ave.Time", "% right at first try", "Last Practised", "Comments"});
  for (const VerbRow& row : rows) {
    grid.push_back({row.infinitive, std::to_string(row.answers), AverageText(row.scoreSum, row.answers, 1),
                    AverageText(row.secondsSum, row.answers, 1), std::to_string(PercentOf(row.rightFirstTry, row.answers)),
                    FormatDay(row.lastDay),
                    CommentText(1, static_cast<float>(row.answers), static_cast<float>(row.scoreSum),
                                static_cast<float>(row.secondsSum))});
  }
  return grid;
}

StatisticsTable BuildVerbStatistics(const std::vector<std::string>& resultLines,
                                    const std::vector<HistoryEntry>& history, std::string_view fileName) {
  StatisticsTable table;
  BadLineReport bad;
  // ResultDays dates each line from the history before the rows are built, so lastDay follows the
  // same dating as the other grids.
  table.Cells = VerbGrid(VerbRows(resultLines, ResultDays(resultLines.size(), history), bad));
  table.Error = bad.Message(fileName);
  return table;
}

}  // namespace parlavo
