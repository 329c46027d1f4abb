// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_day.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace parlavo {

namespace {

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
  // A text too short fails before any character is read, and a sign or space among the digits
  // fails too.
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// sys_days counts days from 1970-01-01, so 1970-01-02 gives 1 and 1969-12-31 gives -1; the date
// itself is not checked here.
Day DayOf(int year, int month, int dayOfMonth) {
  using namespace std::chrono;
  const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(dayOfMonth)}};
  return static_cast<Day>(days.time_since_epoch().count());
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
  // The separators sit at fixed places, so only the exact 19-character form written by
  // FormatDateTime reaches the digit checks.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), mday = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  if (!year || !month || !mday || !hour || !minute || !second) return std::nullopt;
  // date.ok() turns down impossible days such as February 30, which DayOf would not check.
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*mday)}};
  // A leap second (":60") is a real local time; it is read as the second before.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  // For 14:02:10 this gives (14 * 60 + 2) * 60 + 10 = 50530; a second of 60 becomes 59, keeping
  // the value below 86400.
  return LocalDateTime{DayOf(*year, *month, *mday), (*hour * 60 + *minute) * 60 + std::min(*second, 59)};
}

std::string FormatDay(Day day) {
  if (day == kUndated) return "-";
  // The Day count is read as days since 1970-01-01 and turned back into year, month and day.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::string FormatDateTime(const LocalDateTime& when) {
  char time[40];
  // From 50530: 50530 / 3600 = 14, 50530 / 60 % 60 = 2, 50530 % 60 = 10, giving "T14:02:10".
  std::snprintf(time, sizeof time, "T%02d:%02d:%02d", when.secondOfDay / 3600, when.secondOfDay / 60 % 60,
                when.secondOfDay % 60);
  return FormatDay(when.day) + time;
}

LocalDateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 below; a tm_sec of 60 is
  // clamped as in ParseDateTime.
  localtime_r(&now, &local);
  return LocalDateTime{DayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                       (local.tm_hour * 60 + local.tm_min) * 60 + std::min(local.tm_sec, 59)};
}

}  // namespace parlavo
