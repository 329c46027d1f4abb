// SPDX-License-Identifier: GPL-3.0-or-later
#include "respellings.h"

#include <utility>

namespace parlavo {

namespace {

// Found by the check of every shipped one-word form against the speech program's
// phonemes (tests/speech): the forms it stresses on a syllable the spelling rule
// does not. Only the subjunctive forms in -mente are hit; -mentes, -menten and
// -mentemos are read right.
constexpr std::pair<std::string_view, std::string_view> kRespellings[] = {
    {"alimente", "alim\xE9nte"},
    {"argumente", "argum\xE9nte"},
    {"experimente", "experim\xE9nte"},
    {"incremente", "increm\xE9nte"},
};

}  // namespace

std::optional<std::string_view> RespellingOf(std::string_view word) {
  for (const auto& [written, spoken] : kRespellings) {
    if (word == written) return spoken;
  }
  return std::nullopt;
}

std::string Respelled(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 1);
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t blank = text.find(' ', start);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    const std::string_view word = text.substr(start, end - start);
    out += RespellingOf(word).value_or(word);
    if (blank == std::string_view::npos) break;
    out += ' ';
    start = blank + 1;
  }
  return out;
}

}  // namespace parlavo
