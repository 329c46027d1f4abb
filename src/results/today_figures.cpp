// SPDX-License-Identifier: GPL-3.0-or-later
#include "today_figures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "file_man.h"
#include "result_line.h"

namespace parlavo {

namespace {

// The streak from the days alone: StreakDays only looks at which days have lines.
int StreakOf(const std::vector<Day>& days, Day today) {
  std::vector<DayFigures> byDay;
  std::vector<Day> dated;
  dated.reserve(days.size());
  // Runs of lines share their day: only the first of each is kept before sorting.
  for (Day day : days)
    if (day != kUndated && (dated.empty() || dated.back() != day)) dated.push_back(day);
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
  // Streamed through one small buffer, twice: a year's file read whole would touch
  // its megabytes of fresh memory, which costs more than the reading itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) return FiguresForToday(std::string_view(), history, today);
  constexpr std::size_t kEvery = 1024;  // the offset of every 1024th line is kept
  std::vector<std::uint64_t> starts{0};
  std::uint64_t offset = 0;
  std::size_t ends = 0;
  std::string open;  // the bytes after the last line end, while few
  std::vector<char> buffer(64 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    for (const char* at = buffer.data(); (at = static_cast<const char*>(std::memchr(
                                              at, '\n', static_cast<std::size_t>(buffer.data() + got - at))));) {
      ++at;
      if (++ends % kEvery == 0) starts.push_back(offset + static_cast<std::uint64_t>(at - buffer.data()));
    }
    const std::string_view chunk(buffer.data(), got);
    const std::size_t lastEnd = chunk.find_last_of('\n');
    if (lastEnd != std::string_view::npos) open.clear();
    const std::string_view rest = chunk.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    if (open.size() < 4096) open.append(rest.substr(0, 4096 - std::min<std::size_t>(4096, open.size())));
    offset += got;
  }
  std::string_view last = open;
  if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
  ResultFields fields;
  const std::size_t count = ends + (!last.empty() && ParseResultFields(last, fields) ? 1 : 0);
  const std::vector<Day> days = ResultDays(count, history);
  const std::size_t first = FirstLineOf(days, today);
  if (first >= count) return Figures(days, first, {}, today);
  // Today's lines, read from the kept offset before them.
  std::size_t line = first / kEvery * kEvery;
  in.clear();
  in.seekg(static_cast<std::streamoff>(starts[first / kEvery]));
  std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t at = 0;
  for (; line < first && at < tail.size(); ++line) {
    const std::size_t end = tail.find('\n', at);
    at = end == std::string::npos ? tail.size() : end + 1;
  }
  return Figures(days, first, ResultLinesFromBytes(std::string_view(tail).substr(at)), today);
}

}  // namespace parlavo
