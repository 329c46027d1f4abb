// SPDX-License-Identifier: GPL-3.0-or-later
// The "By Pattern" view of the statistics: the answers of "Results.txt" counted by
// the rule families that make their forms, the weakest pattern first, so a learner
// sees which rule they keep missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form_rule.h"
#include "item_index.h"
#include "pattern_tests.h"
#include "statistics.h"

namespace parlavo {

// Whole-number sums, compared by their exact averages as the "By Verb" rows are.
struct PatternRow {
  RuleFamily family = RuleFamily::kOther;
  std::int64_t answers = 0;
  std::int64_t scoreSum = 0;
  std::int64_t secondsSum = 0;
  bool operator==(const PatternRow&) const = default;
};

// Every family of kPatternTests with answers, weakest first: the lower exact average
// score, then the slower exact average time, then the list order. An answer counts
// for each family in its form's chain (almuerce: o>ue and spelling). Lines that do
// not parse are counted in `bad`; a line whose form the data no longer holds, or
// whose form is regular, counts for no pattern.
std::vector<PatternRow> PatternRows(const std::vector<std::string>& resultLines, const ItemIndex& items,
                                    const PatternIndex& patterns, BadLineReport& bad);

// Row 0 "Pattern", "#Tested", "Ave.Score", "Ave.Time", "Comments"; then one row per
// pattern: its caption, the averages with one decimal, the comment by the rule of the
// other grids.
StatisticsGrid PatternGrid(const std::vector<PatternRow>& rows);

StatisticsTable BuildPatternStatistics(const std::vector<std::string>& resultLines, const ItemIndex& items,
                                       const PatternIndex& patterns, std::string_view fileName = "Results.txt");

}  // namespace parlavo
