// SPDX-License-Identifier: GPL-3.0-or-later
// Which syllable of a written Spanish word carries the stress, by the spelling rule:
// the one with the written accent, otherwise the second to last for a word ending in
// a vowel, n or s, otherwise the last.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace parlavo {

// The index of the stressed nucleus among NucleiOf(word), or nothing for a word
// without a vowel. A word with two accents (no real word has) takes the last.
std::optional<std::size_t> StressedNucleus(std::string_view cp1252Word);

}  // namespace parlavo
