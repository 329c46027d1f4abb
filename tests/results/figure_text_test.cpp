// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace parlavo {
namespace {

// Halves go to the even digit on the exact quotient: a binary fraction would round
// 8.35 down and 8.25 up or down by chance of representation.
TEST(FigureText, RoundsTheExactQuotientHalfToEven) {
  const struct {
    std::int64_t sum, count;
    int decimals;
    const char* text;
  } cases[] = {
      {33, 4, 1, "8.2"},     // 8.25
      {167, 20, 1, "8.4"},   // 8.35
      {17, 2, 0, "8"},       // 8.5
      {19, 2, 0, "10"},      // 9.5
      {-33, 4, 1, "-8.2"},   // -8.25
      {-1, 20, 1, "0.0"},    // -0.05: no "-0.0"
      {-3, 20, 1, "-0.2"},   // -0.15
      {10, 1, 2, "10.00"},
      {2, 3, 1, "0.7"},
      {1, 200, 2, "0.00"},   // 0.005
      {3, 200, 2, "0.02"},   // 0.015
      {5, 0, 1, "N/A"},
      {std::numeric_limits<std::int64_t>::max(), 1, 1, "9223372036854775807.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AverageText(c.sum, c.count, c.decimals), c.text) << c.sum << "/" << c.count;
}

TEST(FigureText, PercentagesAndComparisons) {
  EXPECT_EQ(PercentOf(1, 8), 12);   // 12.5
  EXPECT_EQ(PercentOf(3, 8), 38);   // 37.5
  EXPECT_EQ(PercentOf(2, 3), 67);
  EXPECT_EQ(PercentOf(0, 0), 0);
  EXPECT_FALSE(LessFraction(10, 1, 30, 3));
  EXPECT_FALSE(LessFraction(30, 3, 10, 1));
  EXPECT_TRUE(LessFraction(2, 1, 20, 3));
  // Sums near the 64-bit limit compare without overflow.
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  EXPECT_TRUE(LessFraction(big - 1, big, big, big));
}

TEST(FigureText, CountsGroupTheirThousands) {
  const struct {
    std::int64_t count;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {66360, "66,360"}, {1234567, "1,234,567"}, {-1000, "-1,000"}};
  for (const auto& c : cases) EXPECT_EQ(CountText(c.count), c.text);
}

}  // namespace
}  // namespace parlavo
