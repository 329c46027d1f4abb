#include "today_figures.h"

#include <algorithm>
#include <cstring>

#include "atomic_file.h"
#include "file_man.h"
#include "result_line.h"

namespace parlavo {

namespace {

// The streak from the days alone: StreakDays only looks at which days have lines.
int StreakOf(const std::vector<Day>& days, Day today) {
  std::vector<DayFigures> byDay;
  std::vector<Day> dated;
  dated.reserve(days.size());
  for (Day day : days)
    if (day != kUndated) dated.push_back(day);
  std::sort(dated.begin(), dated.end());
  dated.erase(std::unique(dated.begin(), dated.end()), dated.end());
  byDay.reserve(dated.size());
  for (Day day : dated) byDay.push_back({day, 1, 0, 0});
  return StreakDays(byDay, today);
}

std::size_t FirstLineOf(const std::vector<Day>& days, Day today) {
  const auto it = std::find(days.begin(), days.end(), today);
  return static_cast<std::size_t>(it - days.begin());
}

// `lines` are the lines from `first` on.
TodayFigures Figures(const std::vector<Day>& days, std::size_t first, const std::vector<std::string>& lines,
                     Day today) {
  const std::vector<Day> tailDays(days.begin() + static_cast<std::ptrdiff_t>(std::min(first, days.size())), days.end());
  return {AnswersOn(today, lines, tailDays), StreakOf(days, today)};
}

}  // namespace

TodayFigures FiguresForToday(const std::vector<std::string>& resultLines, const std::vector<HistoryEntry>& history,
                             Day today) {
  const std::vector<Day> days = ResultDays(resultLines.size(), history);
  const std::size_t first = FirstLineOf(days, today);
  const std::vector<std::string> tail(resultLines.begin() + static_cast<std::ptrdiff_t>(first), resultLines.end());
  return Figures(days, first, tail, today);
}

TodayFigures FiguresForToday(std::string_view bytes, const std::vector<HistoryEntry>& history, Day today) {
  // As ResultLinesFromBytes counts them: every line that ends, and a last line
  // without its end when it reads as an answer.
  std::size_t count = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  const std::size_t lastEnd = bytes.find_last_of('\n');
  std::string_view open = bytes.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
  if (!open.empty() && open.back() == '\r') open.remove_suffix(1);
  ResultFields fields;
  if (!open.empty() && ParseResultFields(open, fields)) ++count;
  const std::vector<Day> days = ResultDays(count, history);
  const std::size_t first = FirstLineOf(days, today);
  std::size_t offset = 0;
  for (std::size_t line = 0; line < first && offset < bytes.size(); ++line) {
    const void* end = std::memchr(bytes.data() + offset, '\n', bytes.size() - offset);
    offset = end ? static_cast<std::size_t>(static_cast<const char*>(end) - bytes.data()) + 1 : bytes.size();
  }
  return Figures(days, first, ResultLinesFromBytes(bytes.substr(offset)), today);
}

TodayFigures TodayFiguresFromFile(const std::string& path, const std::vector<HistoryEntry>& history, Day today) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, kLargestResultsFile)) bytes.clear();
  return FiguresForToday(bytes, history, today);
}

}  // namespace parlavo
