// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress.h"

#include <vector>

#include "syllables.h"

namespace parlavo {

namespace {

// A character counts as accented when PlainOf changes it.
bool IsAccented(char c) { return PlainOf(c) != c; }

// Needs a non-empty word, since back() is read unchecked; StressedNucleus calls it only once a
// nucleus has been found.
bool EndsInVowelNOrS(std::string_view word) {
  switch (word.back()) {
    // clang-format off
    case 'a': case 'e': case 'i': case 'o': case 'u': case 'n': case 's':
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'N': case 'S':
      return true;
    // clang-format on
    default: return false;
  }
}

}  // namespace

std::optional<std::size_t> StressedNucleus(std::string_view word) {
  const std::vector<Nucleus> nuclei = NucleiOf(word);
  if (nuclei.empty()) return std::nullopt;
  for (std::size_t n = nuclei.size(); n-- > 0;) {
    for (std::size_t i = nuclei[n].first; i <= nuclei[n].last; ++i) {
      if (IsAccented(word[i])) return n;
    }
  }
  // With two nuclei, a word ending in o gives 0 and one ending in r gives 1; a single nucleus
  // gives 0 whatever the ending.
  return nuclei.size() > 1 && EndsInVowelNOrS(word) ? nuclei.size() - 2 : nuclei.size() - 1;
}

}  // namespace parlavo
