// SPDX-License-Identifier: GPL-3.0-or-later
// Orthographic syllable count of a Spanish word, for the spelling rule that a
// word of one syllable carries no written accent (das, ves, crias, hui).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

// True when the Windows-1252 word has exactly one vowel nucleus, counted the
// way spelling counts it: a, e, o are strong and i, u, ü weak; two strong
// vowels, or an accented í/ú beside a strong one, are two nuclei; any other
// pair of vowels is one. A silent u (gue, gui, que, qui) is no vowel, and a
// final y is a weak one.
bool IsSingleSyllable(std::string_view cp1252Word);

// Where one vowel nucleus lies in a word: bytes first..last, both included.
struct Nucleus {
  std::size_t first = 0, last = 0;
  bool operator==(const Nucleus&) const = default;
};
// The word's vowel nuclei in order, split as IsSingleSyllable splits them.
std::vector<Nucleus> NucleiOf(std::string_view cp1252Word);

// a, e, o, plain or accented, either case.
bool IsStrongVowel(char c);
// The accented letter of a plain vowel (a -> \xE1), or the byte itself.
char AccentedOf(char c);
// The plain letter of an accented vowel, or the byte itself.
char PlainOf(char c);

// Replaces the last accented vowel (á é í ó ú, either case) by its plain letter.
void DropLastAccent(std::string& cp1252Word);

}  // namespace parlavo
