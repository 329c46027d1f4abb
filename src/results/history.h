// SPDX-License-Identifier: GPL-3.0-or-later
// "History.txt": one line per program run that recorded answers, beside
// "Results.txt", which has no dates. A line reads
//   2026-12-10T14:02:10,101,125,25,8.40
// the run's local start, the first and last line numbers (from 1) of "Results.txt"
// that the run wrote, how many answers that is, and their average score. With it
// every result line has a day; lines that no history line covers count as
// answered long ago.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "local_day.h"

namespace parlavo {

struct HistoryEntry {
  LocalDateTime start;
  std::int64_t firstLine = 0;  // from 1
  std::int64_t lastLine = 0;   // inclusive
  std::int64_t count = 0;
  double average = 0;
  bool operator==(const HistoryEntry&) const = default;
};

std::string FormatHistoryLine(const HistoryEntry& entry);
// Nothing for a damaged line: not five fields, a start that is no date-time, a
// range that does not start at 1 or later or ends before it starts, a count below
// 0, or an average that is no number from -10 to 10.
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

struct HistoryLines {
  std::vector<HistoryEntry> entries;  // the readable lines, file order
  std::size_t damaged = 0;            // lines skipped
  std::size_t firstDamaged = 0;       // its line number (from 1), 0 when none
};

// Blank lines are no entries and no damage.
HistoryLines ParseHistory(const std::vector<std::string>& lines);

// The one report of damaged lines, naming the file ("" when there are none).
std::string DamagedHistoryMessage(const HistoryLines& history, const std::string& fileName);

// The entry of a run that started at `start` and wrote the last `runCount` lines
// of `resultLines` (lines that do not parse add nothing to the average).
HistoryEntry RunEntry(const LocalDateTime& start, const std::vector<std::string>& resultLines, std::size_t runCount);

// The lines of "History.txt" one run writes: one per calendar day it answered on,
// so every answer has its own day even when a run goes on past midnight. The
// first line is dated at the run's start, or at its first answer when that came
// on a later day; each later day's line at its first answer of that day. The
// run's answers are the last lines of the results, in the order given.
class RunHistory {
 public:
  explicit RunHistory(LocalDateTime runStart = {}) : runStart_(runStart) {}
  // One more answer, appended at the end of the results, given at `when`.
  void Answer(const LocalDateTime& when);
  std::size_t Count() const { return count_; }
  // The run's history lines over `resultLines` (oldest first); none without answers.
  std::vector<HistoryEntry> Entries(const std::vector<std::string>& resultLines) const;

 private:
  struct DayRun {
    LocalDateTime start;
    std::size_t count = 0;
  };
  LocalDateTime runStart_;
  std::vector<DayRun> days_;
  std::size_t count_ = 0;
};

// The entries that date answers as of `now`: a line dated after `now` (written
// while the clock was set wrong) would take the place of the days it overlaps, so
// it dates nothing, as if it were damaged; `*future` counts those left out.
std::vector<HistoryEntry> EntriesUpTo(const std::vector<HistoryEntry>& entries, const LocalDateTime& now,
                                      std::size_t* future);
// The one report of the lines left out by EntriesUpTo ("" when none).
std::string FutureHistoryMessage(std::size_t future, const std::string& fileName);

// The day of each of `resultCount` result lines. Where entries overlap (a
// "Results.txt" that was emptied or restored and written again), the entry that
// started last wins, and of two that started at the same moment the later in the
// list. Claims beyond the end of the file are ignored; uncovered lines are kUndated.
std::vector<Day> ResultDays(std::size_t resultCount, const std::vector<HistoryEntry>& entries);

}  // namespace parlavo
