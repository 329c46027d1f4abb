// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include <array>
#include <cmath>

#include "result_line.h"
#include "verb.h"

namespace parlavo {

namespace {

// The arrays below have one slot more than the codes, so a code indexes them directly and slot 0
// stays unused.
constexpr int kTenses = kTenseCount;    // codes 1..15
constexpr int kPersons = kPersonCount;  // codes 1..11
const std::string kNA = "N/A";

// Halves go to the even neighbour (std::nearbyint in the default rounding mode).
long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::string RoundedText(double value) { return std::to_string(RoundHalfEven(value)); }

// Count adds each row's count rounded to a whole number, while Score and Time stay float sums like
// those of Accumulator.
struct Totals {
  long long Count = 0;
  float Score = 0;
  float Time = 0;
  void Add(const Accumulator& row) {
    // A row without results adds nothing, not even rounding.
    if (row.Count == 0) return;
    Count += RoundHalfEven(row.Count);
    Score += row.SumScore;
    Time += row.SumSeconds;
  }
};

StatisticsGrid EmptyGrid(std::size_t rows, std::size_t columns) {
  return StatisticsGrid(rows, std::vector<std::string>(columns));
}

// The person and tense grids: one row per code, then the totals.
template <std::size_t N>
StatisticsGrid SingleGrid(const std::array<Accumulator, N + 1>& rows, std::string_view countHeading,
                          std::string_view (*nameOf)(int)) {
  // The grid has N + 2 rows: the headings, one row per code, then TOTAL.
  StatisticsGrid grid = EmptyGrid(N + 2, 5);
  grid[0][1] = countHeading;
  grid[0][2] = "Ave.Score";
  grid[0][3] = "Ave.Time";
  grid[0][4] = "Comments";
  Totals totals;
  for (std::size_t code = 1; code <= N; ++code) {
    const Accumulator& row = rows[code];
    std::vector<std::string>& cells = grid[code];
    cells[0] = nameOf(static_cast<int>(code));
    cells[1] = RoundedText(row.Count);
    cells[2] = RowAverageText(row.SumScore, row.Count);
    cells[3] = RowAverageText(row.SumSeconds, row.Count);
    // With a minCount of 1, a row with a single result still reads "More Data Needed".
    cells[4] = CommentText(1, row.Count, row.SumScore, row.SumSeconds);
    totals.Add(row);
  }
  std::vector<std::string>& last = grid[N + 1];
  const float count = static_cast<float>(totals.Count);
  last[0] = "TOTAL";
  // A count divided by 1 prints the count itself, or "N/A" when there are no results at all.
  last[1] = RatioText(count, 1);
  last[2] = RatioText(totals.Score, count);
  last[3] = RatioText(totals.Time, count);
  return grid;
}

bool InRange(std::int32_t code, int last) { return code >= 1 && code <= last; }

}  // namespace

bool ParseResultLine(std::string_view line, TOutData& out, std::string& error) {
  ResultFields fields;
  // out is filled even on failure, from whatever fields were read before the fault; callers go by
  // the return value.
  const bool ok = ParseResultFields(line, fields, error);
  out = TOutData{std::string(fields.answer),
                 std::string(fields.infinitive),
                 fields.person,
                 fields.tense,
                 fields.irregular,
                 fields.score,
                 fields.seconds};
  return ok;
}

void Accumulator::Add(std::int32_t score, std::int32_t seconds) {
  Count += 1;
  SumScore += static_cast<float>(score);
  SumSeconds += static_cast<float>(seconds);
}

std::string RatioText(float x, float y) {
  // A zero numerator gives "N/A" too, so a total score of 0 shows "N/A" rather than 0.
  if (x == 0 || y == 0) return kNA;
  return RoundedText(static_cast<double>(x) / static_cast<double>(y));
}

double RowAverage(float sum, float count) {
  // For sum 7 and count 2 this is about 3.4999999, which rounds to 3, where an exact 3.5 would
  // round half to even to 4.
  return (static_cast<double>(sum) + 0.0000001) / (static_cast<double>(count) + 0.0000001);
}

std::string RowAverageText(float sum, float count) { return count != 0 ? RoundedText(RowAverage(sum, count)) : kNA; }

std::string CommentText(int minCount, float count, float sumScore, float sumSeconds) {
  // The test is <=, so a row needs more than minCount results for a verdict.
  if (count <= static_cast<float>(minCount)) return "More Data Needed";
  const float score = static_cast<float>(RowAverage(sumScore, count));
  const float time = static_cast<float>(RowAverage(sumSeconds, count));
  // "Perfect" needs both an average score above 9 and an average time under 5 seconds; any other
  // row gets the two-part verdict.
  if (score > 9 && time < 5) return "Perfect";

  // For example, an average score of 7.5 and time of 9 give "Very Good accuracy - Good speed".
  std::string text = score > 8   ? "Excellent"
                     : score > 7 ? "Very Good"
                     : score > 6 ? "Good"
                     : score > 5 ? "Average"
                     : score > 4 ? "Low"
                     : score > 3 ? "Poor"
                                 : "Very Poor";
  text += " accuracy - ";
  text += time < 5    ? "Amazing"
          : time < 6  ? "Excellent"
          : time < 8  ? "Very Good"
          : time < 10 ? "Good"
          : time < 14 ? "Average"
          : time < 16 ? "Low"
          : time < 20 ? "Poor"
                      : "Very Poor";
  text += " speed";
  return text;
}

StatisticsGrid PersonGrid(const std::vector<TOutData>& records) {
  std::array<Accumulator, kPersons + 1> rows{};
  // Records whose person code is outside 1..kPersons are left out of every row and of the total.
  for (const TOutData& r : records)
    if (InRange(r.person, kPersons)) rows[r.person].Add(r);
  return SingleGrid<kPersons>(rows, "#Tested", &PersonNameOf);
}

StatisticsGrid TenseGrid(const std::vector<TOutData>& records) {
  std::array<Accumulator, kTenses + 1> rows{};
  for (const TOutData& r : records)
    if (InRange(r.tense, kTenses)) rows[r.tense].Add(r);
  return SingleGrid<kTenses>(rows, "# Tested", &TenseNameOf);
}

StatisticsGrid DoubleGrid(const std::vector<TOutData>& records) {
  // Indexed as [tense][person]. A record is counted only when both codes are in range.
  std::array<std::array<Accumulator, kPersons + 1>, kTenses + 1> cells{};
  for (const TOutData& r : records)
    if (InRange(r.tense, kTenses) && InRange(r.person, kPersons)) cells[r.tense][r.person].Add(r);

  StatisticsGrid grid = EmptyGrid(kTenses + 2, kPersons + 1);
  for (int tense = 1; tense <= kTenses; ++tense) grid[tense][0] = TenseNameOf(tense);
  grid[kTenses + 1][0] = "TOTAL";
  for (int person = 1; person <= kPersons; ++person) {
    Totals totals;
    grid[0][person] = PersonNameOf(person);
    for (int tense = 1; tense <= kTenses; ++tense) {
      const Accumulator& cell = cells[tense][person];
      totals.Add(cell);
      // A cell reads count/score/time: 3 results summing 25 points and 18 seconds give "3/8/6",
      // since 25 / 3 rounds to 8.
      grid[tense][person] = RoundHalfEven(cell.Count) > 0
                                ? RoundedText(cell.Count) + "/" + RoundedText(RowAverage(cell.SumScore, cell.Count)) +
                                      "/" + RoundedText(RowAverage(cell.SumSeconds, cell.Count))
                                : kNA;
    }
    const float count = static_cast<float>(totals.Count);
    // The TOTAL row is built per person column from that column's totals, and shows "N/A" when the
    // column has no results or a zero score or time sum.
    grid[kTenses + 1][person] =
        (totals.Count == 0 || totals.Score == 0 || totals.Time == 0)
            ? kNA
            : std::to_string(totals.Count) + "/" + RatioText(totals.Score, count) + "/" + RatioText(totals.Time, count);
  }
  return grid;
}

void BadLineReport::Add(std::size_t index, const std::string& fault) {
  // Every bad line is counted, but only the first one's index and fault are kept for the message.
  if (bad_++ > 0) return;
  firstIndex_ = index;
  firstFault_ = fault;
}

std::string BadLineReport::Message(std::string_view fileName) const {
  if (bad_ == 0) return "";
  // The stored index counts from 0, so 1 is added for the line number shown.
  std::string message =
      "Line " + std::to_string(firstIndex_ + 1) + " of \"" + std::string(fileName) + "\": " + firstFault_;
  if (bad_ == 1) return message + "\nThe statistics leave this line out.";
  return message + "\nThe statistics leave out this line and " + std::to_string(bad_ - 1) + " more that are not valid.";
}

StatisticsTable BuildStatistics(const std::vector<std::string>& resultLines, StatisticsKind kind,
                                std::string_view fileName) {
  StatisticsTable table;
  std::vector<TOutData> records;
  records.reserve(resultLines.size());
  BadLineReport bad;
  std::string fault;
  // A line that fails is counted and skipped rather than stopping the loop, so the grid still
  // covers every good line.
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    TOutData record;
    if (ParseResultLine(resultLines[i], record, fault))
      records.push_back(std::move(record));
    else
      bad.Add(i, fault);
  }
  table.Error = bad.Message(fileName);
  switch (kind) {
    case StatisticsKind::kPerson: table.Cells = PersonGrid(records); break;
    case StatisticsKind::kTense: table.Cells = TenseGrid(records); break;
    case StatisticsKind::kDouble: table.Cells = DoubleGrid(records); break;
  }
  return table;
}

}  // namespace parlavo
