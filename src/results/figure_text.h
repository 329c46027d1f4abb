// SPDX-License-Identifier: GPL-3.0-or-later
// Figures as the learner reads them. Averages of whole numbers (scores, seconds,
// answers) follow one rounding rule: the exact quotient, rounded half to even, so an
// average of 8.25 reads "8.2" and 8.35 reads "8.4" whatever binary fractions make
// of them, and equal figures always read alike.
#pragma once

#include <cstdint>
#include <string>

namespace parlavo {

// sum / count with `decimals` digits after the "." (0 to 6); "N/A" when count is 0.
std::string AverageText(std::int64_t sum, std::int64_t count, int decimals);

// "66,360": a count with its thousands grouped.
std::string CountText(std::int64_t count);

// part / whole as a whole percentage, by the same rule; 0 when whole is 0.
std::int64_t PercentOf(std::int64_t part, std::int64_t whole);

// Whether a / b < c / d exactly (b and d above 0).
bool LessFraction(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d);

}  // namespace parlavo
