// SPDX-License-Identifier: GPL-3.0-or-later
#include "stress.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

// Each expected value is the zero-based position of the stressed vowel group, counted from the
// start of the word. So "hablo" (groups a, o) gives 0 and "hablad" gives 1, and nullopt means the
// word has no vowel group at all.
TEST(StressedNucleus, FollowsTheSpellingRule) {
  struct Case {
    const char* word;
    std::optional<std::size_t> nucleus;
    const char* why;
  };
  const Case cases[] = {
      {"hablo", 0, "vowel ending: second to last"},
      {"hablan", 0, "n ending: second to last"},
      {"hablas", 0, "s ending: second to last"},
      {"hablad", 1, "other consonant: last"},
      {"hablar", 1, "r: last"},
      {"estoy", 1, "a final y is a vowel but no vowel ending"},
      {"habl\xF3", 1, "written accent on the last"},
      {"habl\xE1" "bamos", 1, "written accent three from the end"},
      {"cre\xED" "a", 1, "accented weak vowel in hiatus"},
      {"act\xFA" "a", 1, "accented weak vowel in hiatus"},
      {"tienen", 0, "a diphthong is one syllable"},
      {"averig\xFC\xE9is", 3, "\xFC sounds, ue\xED is one syllable"},
      {"sigue", 0, "the u of gue is silent"},
      {"da", 0, "one syllable"},
      {"HABL\xD3", 1, "capital letters"},
      {"pst", std::nullopt, "no vowel"},
      {"", std::nullopt, "empty"},
  };
  // Every row shares this one assertion, so the streamed word and reason name the row that failed.
  for (const Case& c : cases) EXPECT_EQ(StressedNucleus(c.word), c.nucleus) << c.word << ": " << c.why;
}

}  // namespace
}  // namespace parlavo
