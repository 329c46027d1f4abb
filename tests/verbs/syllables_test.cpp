// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syllables.h"

namespace parlavo {
namespace {

// Checks three spelling helpers against tables of words written as byte strings, with accented
// letters as hex escapes: IsSingleSyllable, which decides whether a word has exactly one vowel
// nucleus; DropLastAccent, which edits a word in place; and NucleiOf, which lists where each vowel
// group lies. Each row is checked on its own and carries its word in the failure message.
TEST(IsSingleSyllable, CountsSpellingNuclei) {
  struct Case {
    const char* word;
    bool single;
    const char* why;
  };
  // The empty string, words with no vowel and bytes that are no letters all expect false, so false
  // also means there was nothing to count.
  const Case cases[] = {
      {"d\xE1s", true, "one vowel"},
      {"v\xE9", true, "one vowel"},
      {"cri\xE1s", true, "unaccented weak + strong is a diphthong"},
      {"fi\xE1s", true, "diphthong"},
      {"gui\xE1s", true, "u of gui is silent"},
      {"gui\xE1", true, "u of gui is silent"},
      {"flu\xEDs", true, "weak + weak is one nucleus even when accented"},
      {"hu\xED", true, "h is no break and ui is one nucleus"},
      {"ui", true, "weak + weak"},
      {"iu", true, "weak + weak"},
      {"buey", true, "final y is weak: triphthong"},
      {"Uruguay", false, "three nuclei"},
      {"hoy", true, "final y joins the vowel"},
      {"CRI\xC1S", true, "upper case"},
      {"habl\xE1s", false, "two groups"},
      {"am\xE1s", false, "two groups"},
      {"le\xE9s", false, "strong + strong is a hiatus"},
      {"ca\xE9s", false, "hiatus"},
      {"o\xEDs", false, "accented weak beside strong is a hiatus"},
      {"re\xEDs", false, "hiatus"},
      {"fre\xEDs", false, "hiatus"},
      {"\xFAo", false, "accented weak before strong"},
      {"ois", true, "unaccented weak joins the strong vowel"},
      {"ayer", false, "y inside a word is a consonant"},
      {"y", true, "a lone final y"},
      {"guerra", false, "two groups behind the silent u"},
      {"que", true, "u of que is silent"},
      {"g\xFC\xE9", true, "u with diaeresis is a sounded weak vowel"},
      {"arg\xFC\xEDs", false, "two groups; \xFC\xED is weak + weak"},
      {"", false, "no vowel"},
      {"pst", false, "no vowel"},
      {"\x80\xFF", false, "bytes that are no letters"},
  };
  // The reason text goes into the failure message, so a broken row names the spelling rule it
  // stands for.
  for (const Case& c : cases) EXPECT_EQ(IsSingleSyllable(c.word), c.single) << c.word << ": " << c.why;
}

// Only the final accent goes, as the two-accent row shows; the last row comes back unchanged, so a
// diaeresis is not an accent to drop.
TEST(DropLastAccent, TakesOffTheLastAccentOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      // clang-format off
      {"d\xE1s", "das"}, {"v\xE9", "ve"}, {"hu\xED", "hui"}, {"t\xFA", "tu"},
      {"\xF3", "o"}, {"D\xC1S", "DAS"}, {"\xE1" "rbol\xE9", "\xE1" "rbole"},
      {"plain", "plain"}, {"", ""}, {"ping\xFC" "ino", "ping\xFC" "ino"},
      // clang-format on
  };
  for (const Case& c : cases) {
    // DropLastAccent changes its argument, so each case works on its own copy of the literal.
    std::string word = c.in;
    DropLastAccent(word);
    EXPECT_EQ(word, c.out) << c.in;
  }
}

// Each expected nucleus is the first and last byte index of a vowel group, both inclusive: in
// durmiendo, i is byte 4 and e is byte 5, so ie gives {4, 5}; the silent u of quitate is left out,
// so its first group is {2, 2}.
TEST(NucleiOf, SplitsWhereSpellingSplits) {
  struct Case {
    const char* word;
    std::vector<Nucleus> nuclei;
  };
  const Case cases[] = {
      {"levantaos", {{1, 1}, {3, 3}, {6, 6}, {7, 7}}},  // a-o is a hiatus
      {"durmiendo", {{1, 1}, {4, 5}, {8, 8}}},          // ie is one
      {"quitate", {{2, 2}, {4, 4}, {6, 6}}},            // the u of qui is silent
      {"re\xEDos", {{1, 1}, {2, 2}, {3, 3}}},           // accented i parts e and o
      {"reios", {{1, 3}}},                              // without it, one triphthong
      {"cuidate", {{1, 2}, {4, 4}, {6, 6}}},
      {"pst", {}},
  };
  // A word with no vowel, such as pst, gives an empty list.
  for (const Case& c : cases) EXPECT_EQ(NucleiOf(c.word), c.nuclei) << c.word;
}

}  // namespace
}  // namespace parlavo
