// SPDX-License-Identifier: GPL-3.0-or-later
// Spellings that make the speech program stress a form the way Spanish does, for the
// few forms it reads wrongly: it takes alimente for an adverb in -mente and stresses
// it twice. A written accent on the stressed vowel puts it right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlavo {

// The respelling of one Windows-1252 word, or nothing when it is read right as written.
std::optional<std::string_view> RespellingOf(std::string_view cp1252Word);

// `cp1252Text` with each blank-separated word respelled where the table says so.
std::string Respelled(std::string_view cp1252Text);

}  // namespace parlavo
