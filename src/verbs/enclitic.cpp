// SPDX-License-Identifier: GPL-3.0-or-later
#include "enclitic.h"

#include <vector>

#include "syllables.h"

namespace parlavo {

namespace {

bool IsAccented(char c) { return PlainOf(c) != c; }

bool IsVowelByte(char c) {
  const char plain = PlainOf(c);
  return IsStrongVowel(plain) || plain == 'i' || plain == 'u' || plain == 'I' || plain == 'U' || c == '\xFC';
}

// Whether a vowel ending the word keeps the word's stress on its second syllable.
bool EndsInVowelNOrS(std::string_view word) {
  if (word.empty()) return false;
  const char last = word.back();
  return IsVowelByte(last) || last == 'n' || last == 's' || last == 'N' || last == 'S';
}

// The stressed vowel of one nucleus: the strong one, or the last weak one.
std::size_t StressedIn(std::string_view word, const Nucleus& n) {
  for (std::size_t i = n.first; i <= n.last; ++i)
    if (IsAccented(word[i])) return i;
  for (std::size_t i = n.first; i <= n.last; ++i)
    if (IsStrongVowel(word[i])) return i;
  return n.last;
}

// Whether a weak vowel at `i` stands beside a strong one (an h between them does not
// part them), so that stress on it is a hiatus the accent must show.
bool InHiatus(std::string_view word, std::size_t i) {
  if (IsStrongVowel(word[i])) return false;
  const auto strongAt = [&](std::size_t j, int step) {
    if (j < word.size() && (word[j] == 'h' || word[j] == 'H')) j += step;
    return j < word.size() && IsStrongVowel(word[j]);
  };
  return strongAt(i + 1, 1) || (i > 0 && strongAt(i - 1, -1));
}

}  // namespace

std::size_t StressedVowel(std::string_view form) {
  const std::vector<Nucleus> nuclei = NucleiOf(form);
  if (nuclei.empty()) return std::string_view::npos;
  for (const Nucleus& n : nuclei)
    for (std::size_t i = n.first; i <= n.last; ++i)
      if (IsAccented(form[i])) return i;
  const bool penultimate = nuclei.size() >= 2 && EndsInVowelNOrS(form);
  return StressedIn(form, nuclei[nuclei.size() - (penultimate ? 2 : 1)]);
}

std::string WithEnclitic(std::string_view form, std::string_view pronoun) {
  const std::size_t stressed = StressedVowel(form);
  // levantemos + nos = levantémonos, sentad + os = sentaos; only "id" keeps its d,
  // as "ios" would be no word.
  if (pronoun == "nos" && form.ends_with("mos")) form.remove_suffix(1);
  if (pronoun == "os" && form.ends_with('d') && form != "id") form.remove_suffix(1);
  std::string word(form);
  word += pronoun;
  if (stressed == std::string_view::npos) return word;
  word[stressed] = PlainOf(word[stressed]);
  bool accent = InHiatus(word, stressed);
  if (!accent) {
    const std::vector<Nucleus> nuclei = NucleiOf(word);
    std::size_t fromEnd = 0;
    for (std::size_t k = nuclei.size(); k-- > 0;) {
      ++fromEnd;
      if (nuclei[k].first <= stressed && stressed <= nuclei[k].last) break;
    }
    accent = fromEnd >= 3 || (fromEnd == 2 && !EndsInVowelNOrS(word)) || (fromEnd == 1 && EndsInVowelNOrS(word));
  }
  if (accent) word[stressed] = AccentedOf(word[stressed]);
  return word;
}

}  // namespace parlavo
