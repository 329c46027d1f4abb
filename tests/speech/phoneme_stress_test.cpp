// SPDX-License-Identifier: GPL-3.0-or-later
#include "phoneme_stress.h"

#include <gtest/gtest.h>

namespace parlavo::speech_check {
namespace {

// Each case gives the voice's phonemes, the expected count of syllables after the one primary
// stress, and the word for the failure message.
TEST(SyllablesAfterStress, CountsTheVoicesSyllablesAfterThePrimaryStress) {
  struct Case {
    const char* phonemes;
    std::optional<std::size_t> after;
    const char* word;
  };
  // In "pas'eo" the e and then the strong o after a vowel make two nuclei, giving 1; in
  // ",aka**'iTja" the T ends the run and j is no vowel, so i and a also give 1.
  const Case cases[] = {
      {"'aBlo", 1, "hablo"},
      {"aBl'o", 0, "hablo with an accent"},
      {"k,omplaTe**'an", 0, "complacer\xE1n: a secondary stress is no stress"},
      {"'aI", 0, "hay: falling diphthong"},
      {"R2i;'aIs", 0, "ri\xE1is: the i; before the stress does not matter"},
      {",aBe**,iQu'eis", 0, "averig\xFC\xE9is"},
      {"akt'ua", 1, "act\xFA" "a: a strong vowel after a stressed weak one"},
      {"k**e'i;a", 1, "cre\xED" "a: i in hiatus"},
      {"pas'eo", 1, "paseo: two strong vowels"},
      {",aka**'iTja", 1, "acaricia: a glide is no vowel"},
      {"'aTe", 1, "hace"},
      {"'alim'ente", std::nullopt, "alimente read as an adverb"},
      {"aBlo", std::nullopt, "no stress at all"},
      {"'", std::nullopt, "a mark and no vowel"},
      {"", std::nullopt, "nothing"},
  };
  // The phonemes and word label each failure, since all cases share one assertion.
  for (const Case& c : cases) EXPECT_EQ(SyllablesAfterStress(c.phonemes), c.after) << c.phonemes << ": " << c.word;
}

}  // namespace
}  // namespace parlavo::speech_check
