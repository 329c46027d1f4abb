// SPDX-License-Identifier: GPL-3.0-or-later
#include "history.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "number_text.h"
#include "result_line.h"
#include "token_reader.h"
#include "text.h"

namespace parlavo {

namespace {

std::optional<std::int64_t> ParseCount(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number: an empty field, trailing text or an out-of-range value gives
  // nothing.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseAverage(std::string_view text) {
  double value = 0;
  // Only fixed notation is accepted, with no exponent; the negated range test also rejects NaN.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !(value >= -10 && value <= 10))
    return std::nullopt;
  return value;
}

}  // namespace

std::string FormatHistoryLine(const HistoryEntry& entry) {
  // Five comma-separated fields, in the order ParseHistoryLine reads them back, with the average
  // at two decimals.
  return FormatDateTime(entry.start) + "," + std::to_string(entry.firstLine) + "," + std::to_string(entry.lastLine) +
         "," + std::to_string(entry.count) + "," + FormatFixed(entry.average, 2);
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
  std::string_view fields[5];
  std::string_view rest = TrimmedView(line);
  // Each field is cut at the next comma and trimmed; an extra comma leaves text in `rest`, which
  // the check after the loop rejects.
  for (std::string_view& field : fields) {
    const std::size_t cut = rest.find(',');
    field = TrimmedView(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    // Only the fifth field may end without a comma; fewer than five fields fail.
    if (cut == std::string_view::npos && &field != &fields[4]) return std::nullopt;
  }
  if (!TrimmedView(rest).empty()) return std::nullopt;
  const auto start = ParseDateTime(fields[0]);
  const auto first = ParseCount(fields[1]), last = ParseCount(fields[2]);
  const auto count = ParseCount(fields[3]);
  const auto average = ParseAverage(fields[4]);
  // first must be at least 1 and last no less than first; count is not checked against the line
  // span.
  if (!start || !first || !last || !count || !average || *first < 1 || *last < *first || *count < 0)
    return std::nullopt;
  return HistoryEntry{*start, *first, *last, *count, *average};
}

HistoryLines ParseHistory(const std::vector<std::string>& lines) {
  HistoryLines history;
  history.entries.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank lines are skipped and not counted as damaged.
    if (TrimmedView(lines[i]).empty()) continue;
    if (auto entry = ParseHistoryLine(lines[i])) {
      history.entries.push_back(*entry);
    } else if (history.damaged++ == 0) {
      history.firstDamaged = i + 1;
    }
  }
  return history;
}

std::string DamagedHistoryMessage(const HistoryLines& history, const std::string& fileName) {
  if (history.damaged == 0) return "";
  const std::string lines = history.damaged == 1 ? "line " + std::to_string(history.firstDamaged) + " is"
                                                 : std::to_string(history.damaged) + " lines (the first is line " +
                                                       std::to_string(history.firstDamaged) + ") are";
  return "\"" + fileName + "\": " + lines +
         " damaged and left out, so some answers may count as long ago. The file keeps "
         "them as they are.";
}

namespace {

// The entry of the result lines [first, end) (indexes from 0).
HistoryEntry EntryOf(const LocalDateTime& start, const std::vector<std::string>& resultLines, std::size_t first,
                     std::size_t end) {
  HistoryEntry entry;
  entry.start = start;
  entry.firstLine = static_cast<std::int64_t>(first) + 1;
  entry.lastLine = static_cast<std::int64_t>(end);
  entry.count = static_cast<std::int64_t>(end - first);
  double sum = 0;
  std::int64_t scored = 0;
  ResultFields fields;
  for (std::size_t i = first; i < end; ++i) {
    // Lines that do not parse still count in `count` but not in the average; with none scored, the
    // average keeps its initial value.
    if (!ParseResultFields(resultLines[i], fields)) continue;
    sum += fields.score;
    ++scored;
  }
  // Scores are -10..10 on every line the program writes; a hand-edited line
  // outside them must not make the history line unreadable.
  if (scored > 0) entry.average = std::clamp(sum / static_cast<double>(scored), -10.0, 10.0);
  return entry;
}

}  // namespace

HistoryEntry RunEntry(const LocalDateTime& start, const std::vector<std::string>& resultLines, std::size_t runCount) {
  // Clamping runCount keeps the subtraction below from wrapping.
  runCount = std::min(runCount, resultLines.size());
  return EntryOf(start, resultLines, resultLines.size() - runCount, resultLines.size());
}

void RunHistory::Answer(const LocalDateTime& when) {
  ++count_;
  // Only the day is compared, so an answer after midnight opens a new group and the history line
  // it becomes.
  if (!days_.empty() && days_.back().start.day == when.day) {
    ++days_.back().count;
    return;
  }
  // The run's start dates its first line, unless the first answer came on a later day.
  const bool startDay = days_.empty() && runStart_.day == when.day;
  // Groups after the first, or a first answer on a later day than the run's start, are dated by
  // the answer itself.
  days_.push_back({startDay ? runStart_ : when, 1});
}

std::vector<HistoryEntry> RunHistory::Entries(const std::vector<std::string>& resultLines) const {
  std::vector<HistoryEntry> entries;
  entries.reserve(days_.size());
  // The run's answers end the results (earlier lines may have been put before
  // them since, when a file unreadable at the start could be read again).
  std::size_t first = resultLines.size() - std::min(count_, resultLines.size());
  for (const DayRun& day : days_) {
    const std::size_t end = std::min(first + day.count, resultLines.size());
    // Stops once the results run out, so no entry has zero lines.
    if (end == first) break;
    entries.push_back(EntryOf(day.start, resultLines, first, end));
    first = end;
  }
  return entries;
}

std::vector<HistoryEntry> EntriesUpTo(const std::vector<HistoryEntry>& entries, const LocalDateTime& now,
                                      std::size_t* future) {
  std::vector<HistoryEntry> kept;
  kept.reserve(entries.size());
  std::size_t left = 0;
  for (const HistoryEntry& entry : entries) {
    // Entries dated after `now` are dropped and counted for FutureHistoryMessage.
    if (entry.start > now)
      ++left;
    else
      kept.push_back(entry);
  }
  if (future) *future = left;
  return kept;
}

std::string FutureHistoryMessage(std::size_t future, const std::string& fileName) {
  if (future == 0) return "";
  const std::string lines = future == 1 ? "1 line is" : std::to_string(future) + " lines are";
  return "\"" + fileName + "\": " + lines +
         " dated after now (the clock was set wrong when they were written), so their answers count as long ago. "
         "The file keeps them as they are.";
}

std::vector<Day> ResultDays(std::size_t resultCount, const std::vector<HistoryEntry>& entries) {
  std::vector<Day> days(resultCount, kUndated);
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Latest first: each line takes the day of the first entry here that covers it.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Sorted newest start first, with later entries first on equal starts, so where entries
    // overlap the newest one dates the shared lines.
    return entries[a].start != entries[b].start ? entries[a].start > entries[b].start : a > b;
  });
  // nextFree[i]: the first line at or after i still without a day (path-halved), so
  // overlapping claims cost nothing for lines already dated.
  std::vector<std::size_t> nextFree(resultCount + 1);
  std::iota(nextFree.begin(), nextFree.end(), std::size_t{0});
  auto find = [&](std::size_t i) {
    while (nextFree[i] != i) i = nextFree[i] = nextFree[nextFree[i]];
    return i;
  };
  const auto count = static_cast<std::int64_t>(resultCount);
  for (std::size_t e : order) {
    const HistoryEntry& entry = entries[e];
    // An entry starting beyond the results is skipped, and its end is clamped to the result count.
    if (entry.firstLine > count) continue;
    const auto first = static_cast<std::size_t>(entry.firstLine - 1);
    const auto end = static_cast<std::size_t>(std::min(entry.lastLine, count));
    for (std::size_t i = find(first); i < end; i = find(i)) {
      days[i] = entry.start.day;
      nextFree[i] = i + 1;
    }
  }
  return days;
}

}  // namespace parlavo
