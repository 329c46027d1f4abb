// SPDX-License-Identifier: GPL-3.0-or-later
#include "today_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_man.h"
#include "temp_files.h"

namespace parlavo {
namespace {

constexpr Day kToday = 500;

HistoryEntry RunOn(Day day, std::int64_t first, std::int64_t last) {
  return HistoryEntry{{day, 9 * 3600}, first, last, last - first + 1, 10};
}

// The figures read from the bytes are the figures of the lines the full load
// makes of the same bytes, whatever the file's line ends, its last line and how
// the history covers it.
TEST(TodayFigures, FromTheBytesAsFromTheLoadedLines) {
  const std::string a = "ser,x,1,1,0,10,4";
  const std::string b = "ir,x,1,1,0,7,3";
  const std::string c = "dar,x,1,1,0,9,3";
  const struct {
    const char* name;
    std::string bytes;
    std::vector<HistoryEntry> history;
    TodayFigures expected;
  } cases[] = {
      {"empty file", "", {RunOn(kToday, 1, 2)}, {{kToday, 0, 0, 0}, 0}},
      {"no run today", a + "\r\n" + b + "\r\n", {RunOn(kToday - 1, 1, 2)}, {{kToday, 0, 0, 0}, 1}},
      {"today's run at the end, a streak of three",
       a + "\r\n" + b + "\r\n" + c + "\r\n" + a + "\r\n",
       {RunOn(kToday - 2, 1, 1), RunOn(kToday - 1, 2, 2), RunOn(kToday, 3, 4)},
       {{kToday, 2, 9.5, 19}, 3}},
      {"LF line ends", a + "\n" + b + "\n" + c + "\n", {RunOn(kToday, 2, 3)}, {{kToday, 2, 8, 16}, 1}},
      {"a last line without its end that reads as an answer", a + "\r\n" + c, {RunOn(kToday, 1, 2)},
       {{kToday, 2, 9.5, 19}, 1}},
      {"a damaged last line is no answer", a + "\r\n" + b + "\r\nda", {RunOn(kToday, 2, 3)}, {{kToday, 1, 7, 7}, 1}},
      {"a claim beyond the end of the file", a + "\r\n", {RunOn(kToday, 1, 5)}, {{kToday, 1, 10, 10}, 1}},
      {"today's lines in the middle (a file written again)",
       a + "\r\n" + b + "\r\n" + c + "\r\n",
       {RunOn(kToday - 1, 1, 3), RunOn(kToday, 1, 1)},
       {{kToday, 1, 10, 10}, 2}},
      {"a line that does not parse counts for no score", a + "\r\nbroken,x,q\r\n" + c + "\r\n", {RunOn(kToday, 1, 3)},
       {{kToday, 2, 9.5, 19}, 1}},
      {"undated lines before today's", a + "\r\n" + b + "\r\n" + c + "\r\n", {RunOn(kToday, 3, 3)},
       {{kToday, 1, 9, 9}, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FiguresForToday(c.bytes, c.history, kToday), c.expected) << c.name;
    EXPECT_EQ(FiguresForToday(ResultLinesFromBytes(c.bytes), c.history, kToday), c.expected) << c.name;
  }
}

class TodayFiguresFile : public fixtures::ScratchFileTest {};

TEST_F(TodayFiguresFile, MissingFileHasNoAnswersAndAFileItsLines) {
  EXPECT_EQ(TodayFiguresFromFile(path_, {RunOn(kToday, 1, 1)}, kToday), (TodayFigures{{kToday, 0, 0, 0}, 0}));
  Put("ser,x,1,1,0,10,4\r\nir,x,1,1,0,6,3\r\n");
  EXPECT_EQ(TodayFiguresFromFile(path_, {RunOn(kToday - 1, 1, 1), RunOn(kToday, 2, 2)}, kToday),
            (TodayFigures{{kToday, 1, 6, 6}, 2}));
}

// A year's file: today's lines are found past the offsets the reading keeps, on
// either side of one, and the figures are those of the loaded lines.
TEST_F(TodayFiguresFile, ALargeFileAgreesWithItsLoadedLines) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "f" + std::to_string(i) + ",v,1,1,0," + std::to_string(i % 10) + ",3\r\n";
  Put(bytes + "g,v,1,1,0,4,3");
  const std::vector<std::string> lines = ResultLinesFromBytes(bytes + "g,v,1,1,0,4,3");
  for (const std::int64_t first : {1, 1024, 1025, 2047, 2049, 4097, 5001}) {
    const std::vector<HistoryEntry> history = {RunOn(kToday - 1, 1, first - 1), RunOn(kToday, first, 5001)};
    EXPECT_EQ(TodayFiguresFromFile(path_, history, kToday), FiguresForToday(lines, history, kToday)) << first;
  }
}

}  // namespace
}  // namespace parlavo
