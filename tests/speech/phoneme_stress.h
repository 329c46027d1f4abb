// SPDX-License-Identifier: GPL-3.0-or-later
// Reads where the speech program put the stress, from its phoneme mnemonics
// (`espeak-ng -x`: hablo is 'aBlo, habló aBl'o, ' the primary stress, , a secondary).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace parlavo::speech_check {

// How many syllables follow the one with the primary stress, or nothing when the word
// has no primary stress or more than one (alimente read as an adverb: 'alim'ente).
// Counted from the end because the two sides may split diphthongs differently before
// the stress (frió is one spelling syllable, two of the voice's), never after it.
std::optional<std::size_t> SyllablesAfterStress(std::string_view phonemes);

}  // namespace parlavo::speech_check
