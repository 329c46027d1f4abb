// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_text.h"

#include <algorithm>

namespace parlavo {

namespace {

using Wide = __int128;

// numerator / denominator (denominator > 0) rounded half to even.
Wide RoundedQuotient(Wide numerator, Wide denominator) {
  // C++ division truncates toward zero: -7 / 2 gives -3 with remainder -1, which is corrected to
  // -4 with remainder 1.
  Wide quotient = numerator / denominator;
  Wide remainder = numerator % denominator;
  if (remainder < 0) {  // floor division, so the halves below compare alike for negatives
    quotient -= 1;
    remainder += denominator;
  }
  const Wide twice = 2 * remainder;
  // Rounding half to even: 33/4 at one decimal is 330/4, giving 82 with remainder 2; twice 2
  // equals 4 and 82 is even, so "8.2". 167/20 is 1670/20, giving 83 with remainder 10, which is
  // odd, so 84 and "8.4".
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
  return quotient;
}

std::string WideText(Wide value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::string text;
  // Digits are produced from the lowest one up, each inserted at the front.
  for (Wide v = negative ? -value : value; v > 0; v /= 10) text.insert(text.begin(), static_cast<char>('0' + v % 10));
  return negative ? "-" + text : text;
}

}  // namespace

std::string AverageText(std::int64_t sum, std::int64_t count, int decimals) {
  if (count <= 0) return "N/A";
  // Decimals are clamped to 0..6, so scale is at most 10^6 and sum * scale stays well inside 128
  // bits.
  decimals = std::clamp(decimals, 0, 6);
  Wide scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const Wide scaled = RoundedQuotient(Wide{sum} * scale, count);
  const bool negative = scaled < 0;
  const Wide magnitude = negative ? -scaled : scaled;
  std::string text = WideText(magnitude / scale);
  if (decimals > 0) {
    std::string fraction = WideText(magnitude % scale);
    // Pads the fraction with leading zeros: 805 at two decimals splits into "8" and "5", padded to
    // "8.05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    text += "." + fraction;
  }
  return negative ? "-" + text : text;
}

std::string CountText(std::int64_t count) {
  // The value is negated in 128 bits, so the most negative int64 does not overflow.
  const std::string digits = WideText(count < 0 ? -Wide{count} : Wide{count});
  // Built by appending: GCC 12 misreads repeated inserts as overlapping copies.
  std::string text = count < 0 ? "-" : "";
  // lead is the size of the first digit group: 66360 has 5 digits, so lead is 2 and the text is
  // "66,360".
  const std::size_t lead = (digits.size() - 1) % 3 + 1;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i >= lead && (i - lead) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::int64_t PercentOf(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  // 1 of 8 is 12.5 percent, which rounds to the even 12.
  return static_cast<std::int64_t>(RoundedQuotient(Wide{part} * 100, whole));
}

bool LessFraction(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  // Cross-multiplying keeps the comparison exact, and its direction is right only when b and d are
  // positive.
  return Wide{a} * d < Wide{c} * b;
}

}  // namespace parlavo
