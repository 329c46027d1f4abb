// SPDX-License-Identifier: GPL-3.0-or-later
#include "phoneme_stress.h"

namespace parlavo::speech_check {

namespace {

bool IsStrong(char c) { return c == 'a' || c == 'e' || c == 'E' || c == 'o' || c == 'O'; }
// The Spanish voice writes i and u for vowels, j and w for glides, I and U for the
// closing half of a falling diphthong (hay: 'aI), and i; for an i in hiatus (creía).
bool IsVowel(char c) { return IsStrong(c) || c == 'i' || c == 'u' || c == 'I' || c == 'U'; }

}  // namespace

std::optional<std::size_t> SyllablesAfterStress(std::string_view phonemes) {
  const std::size_t mark = phonemes.find('\'');
  if (mark == std::string_view::npos || phonemes.find('\'', mark + 1) != std::string_view::npos) return std::nullopt;
  std::size_t nuclei = 0;
  bool afterVowel = false;
  for (std::size_t i = mark + 1; i < phonemes.size(); ++i) {
    const char c = phonemes[i];
    if (c == ';') continue;  // marks the i before it as a syllable of its own
    if (!IsVowel(c)) {
      afterVowel = false;
      continue;
    }
    const bool inHiatus = i + 1 < phonemes.size() && phonemes[i + 1] == ';';
    // After the stress the voice writes a rising diphthong with a glide (acaricia:
    // 'iTja), so a strong vowel right after another vowel is a syllable of its own
    // (actua: 'ua, paseo: 'eo), and a weak one closes the syllable before it ('aIs).
    if (!afterVowel || inHiatus || IsStrong(c)) ++nuclei;
    afterVowel = true;
  }
  if (nuclei == 0) return std::nullopt;
  return nuclei - 1;
}

}  // namespace parlavo::speech_check
