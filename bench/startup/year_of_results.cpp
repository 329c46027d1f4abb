// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out a learner's year for the start-up benchmark: "Results.txt" with LINES
// answers and "History.txt" with one run a day over the 100 days up to today, each
// of an equal share of the lines (none with fewer than 100 lines), in FOLDER
// (created when missing).
//   year_of_results LINES FOLDER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "history.h"
#include "local_day.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atol(argv[1]) < 0) {
    std::fprintf(stderr, "usage: year_of_results LINES FOLDER (LINES from 0)\n");
    return 2;
  }
  const long lines = std::atol(argv[1]);
  const std::filesystem::path folder = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  static const char* const kScores[] = {"10", "9", "7", "-5", "-10"};
  {
    std::ofstream out(folder / "Results.txt", std::ios::binary | std::ios::trunc);
    for (long i = 0; i < lines; ++i)
      out << "form" << i % 3000 << ",verbo" << i % 400 << "r," << 1 + i % 11 << ',' << 1 + i % 15 << ',' << i % 2
          << ',' << kScores[i % 5] << ',' << i % 31 << "\r\n";
    if (!out) return 1;
  }
  constexpr int kDays = 100;
  const parlavo::Day today = parlavo::LocalNow().day;
  const long perDay = lines / kDays;
  std::ofstream out(folder / "History.txt", std::ios::binary | std::ios::trunc);
  for (int run = 0; lines >= kDays && run < kDays; ++run) {
    const long first = run * perDay + 1;
    const long last = run == kDays - 1 ? lines : first + perDay - 1;
    // Each run starts at midnight, so even today's is never dated after the start.
    const parlavo::HistoryEntry entry{{today - (kDays - 1) + run, 0}, first, last, last - first + 1, 6.2};
    out << parlavo::FormatHistoryLine(entry) << "\r\n";
  }
  return out ? 0 : 1;
}
