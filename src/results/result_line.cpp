// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_line.h"

#include "number_text.h"
#include "token_reader.h"

namespace parlavo {

bool ParseResultFields(std::string_view line, ResultFields& out, std::string& error) {
  // Resetting first means a blank line, which never enters the loop, succeeds with empty texts and
  // zero numbers.
  out = ResultFields{};
  std::string_view rest = line;
  auto integer = [&](std::int32_t& field) {
    const std::string_view token = NextTokenView(rest, ',');
    const auto value = ParseInteger(token);
    if (!value) {
      error = "'" + std::string(token) + "' is not a valid integer value";
      return false;
    }
    field = *value;
    return true;
  };
  // Each pass reads seven fields. A line with fourteen fields overwrites the first record with the
  // second, and a short line fails at its first missing number, because that field is read as
  // empty text.
  while (!rest.empty()) {
    out.answer = NextTokenView(rest, ',');
    out.infinitive = NextTokenView(rest, ',');
    if (!integer(out.person) || !integer(out.tense) || !integer(out.irregular) || !integer(out.score) ||
        !integer(out.seconds))
      return false;
  }
  return true;
}

}  // namespace parlavo
