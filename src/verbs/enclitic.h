// SPDX-License-Identifier: GPL-3.0-or-later
// Pronouns written onto the end of a verb form (levanta + te = levántate), with the
// written accent the longer word then needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlavo {

// The Windows-1252 form with `pronoun` attached. The stress stays on the syllable it
// had in `form`, and the accent follows the general rules for the new word: a word
// stressed on the third syllable from the end or earlier is accented; one stressed on
// the second is not, as every pronoun ends in a vowel or s; a stressed i or u beside
// a, e or o keeps its accent to mark the hiatus (reíos, vestíos). An accent `form`
// had only for its own sake goes (vos levantá + te = levantate, pon + te = ponte).
// Before nos a form in -mos drops its s (levantémonos); before os a form in -d drops
// its d (sentaos), save "id" (idos).
std::string WithEnclitic(std::string_view form, std::string_view pronoun);

// The byte index of the stressed vowel of a one-word form: the accented one, else
// by the rule that a word ending in a vowel, n or s is stressed on its second
// syllable from the end and any other on its last. In a diphthong the stress falls
// on the strong vowel, or on the second of two weak ones (cuida). npos for a word
// without a vowel.
std::size_t StressedVowel(std::string_view form);

}  // namespace parlavo
