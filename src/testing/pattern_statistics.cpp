// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_statistics.h"

#include <algorithm>
#include <array>

#include "figure_text.h"
#include "result_line.h"

namespace parlavo {

namespace {

// Whether `a` is weaker than `b`: averages compared exactly, by cross-multiplying.
bool WeakerPattern(const PatternRow& a, const PatternRow& b) {
  const auto compare = [](std::int64_t sumA, std::int64_t countA, std::int64_t sumB, std::int64_t countB) {
    // Cross-multiplying compares the averages without division. For example, 15/2 against 22/3
    // becomes 45 against 44, so b is weaker.
    const std::int64_t left = sumA * countB, right = sumB * countA;
    return left < right ? -1 : left > right ? 1 : 0;
  };
  // A lower average score is weaker first. On equal scores, a longer average time is weaker. Last,
  // a family listed earlier in kPatternTests comes first.
  if (const int score = compare(a.scoreSum, a.answers, b.scoreSum, b.answers); score != 0) return score < 0;
  if (const int time = compare(a.secondsSum, a.answers, b.secondsSum, b.answers); time != 0) return time > 0;
  const auto place = [](RuleFamily family) {
    return std::find(kPatternTests.begin(), kPatternTests.end(), family) - kPatternTests.begin();
  };
  return place(a.family) < place(b.family);
}

}  // namespace

// A line can count towards several families. Unparseable lines are reported with their index;
// lines whose item is not found are skipped silently.
std::vector<PatternRow> PatternRows(const std::vector<std::string>& resultLines, const ItemIndex& items,
                                    const PatternIndex& patterns, BadLineReport& bad) {
  std::array<PatternRow, kRuleFamilyCount> byFamily{};
  ResultFields fields;
  std::string fault;
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    if (!ParseResultFields(resultLines[i], fields, fault)) {
      bad.Add(i, fault);
      continue;
    }
    const TVerb* item = items.Find(fields.infinitive, fields.person, fields.tense);
    if (item == nullptr) continue;
    const std::uint16_t mask = patterns.FamiliesOf(*item);
    // The loop ends once no higher bit is left; for example, mask 0b101 visits families 0 and 2.
    for (int family = 0; mask >> family; ++family) {
      if (!((mask >> family) & 1u)) continue;
      PatternRow& row = byFamily[family];
      ++row.answers;
      row.scoreSum += fields.score;
      row.secondsSum += fields.seconds;
    }
  }
  std::vector<PatternRow> rows;
  // Only families listed in kPatternTests that have at least one answer get a row.
  for (const RuleFamily family : kPatternTests) {
    PatternRow row = byFamily[static_cast<int>(family)];
    if (row.answers == 0) continue;
    row.family = family;
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), WeakerPattern);
  return rows;
}

StatisticsGrid PatternGrid(const std::vector<PatternRow>& rows) {
  StatisticsGrid grid;
  grid.reserve(rows.size() + 1);
  // The header is row 0, followed by one row per pattern in the sorted order.
  grid.push_back({"Pattern", "#Tested", "Ave.Score", "Ave.Time", "Comments"});
  for (const PatternRow& row : rows)
    grid.push_back({std::string(FamilyName(row.family)), std::to_string(row.answers),
                    AverageText(row.scoreSum, row.answers, 1), AverageText(row.secondsSum, row.answers, 1),
                    CommentText(1, static_cast<float>(row.answers), static_cast<float>(row.scoreSum),
                                static_cast<float>(row.secondsSum))});
  return grid;
}

StatisticsTable BuildPatternStatistics(const std::vector<std::string>& resultLines, const ItemIndex& items,
                                       const PatternIndex& patterns, std::string_view fileName) {
  StatisticsTable table;
  BadLineReport bad;
  // Rows are built first, so the bad-line report is complete before its message is read.
  table.Cells = PatternGrid(PatternRows(resultLines, items, patterns, bad));
  table.Error = bad.Message(fileName);
  return table;
}

}  // namespace parlavo
