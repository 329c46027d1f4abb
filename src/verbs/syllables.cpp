// SPDX-License-Identifier: GPL-3.0-or-later
#include "syllables.h"

#include <cstddef>

namespace parlavo {

namespace {

// Written by hand: the rule is a few lines and no packaged library counts
// Spanish spelling syllables on Windows-1252 bytes.
enum class Vowel { kNone, kStrong, kWeak, kAccentedWeak };

// The plain letter of an accented vowel, or 0.
char PlainLetter(unsigned char c) {
  // Only the acute vowels map. ü (0xFC) returns 0, so PlainOf and DropLastAccent leave a diaeresis
  // in place.
  switch (c) {
    case 0xE1: return 'a';
    case 0xE9: return 'e';
    case 0xED: return 'i';
    case 0xF3: return 'o';
    case 0xFA: return 'u';
    case 0xC1: return 'A';
    case 0xC9: return 'E';
    case 0xCD: return 'I';
    case 0xD3: return 'O';
    case 0xDA: return 'U';
    default: return 0;
  }
}

char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  // Windows-1252 upper-case letters 0xC0..0xDE lie 0x20 below their lower-case ones. 0xD7, the
  // multiplication sign, is not a letter and is kept.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 0x20);
  return static_cast<char>(c);
}

bool IsLetter(unsigned char c) {
  // Every byte from 0xC0 up counts as a letter except × and ÷. This decides only whether a y ends
  // a word.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsFrontVowel(unsigned char c) {
  const auto l = static_cast<unsigned char>(Lower(c));
  return l == 'e' || l == 'i' || l == 0xE9 || l == 0xED;
}

Vowel VowelAt(std::string_view word, std::size_t i) {
  const auto c = static_cast<unsigned char>(Lower(static_cast<unsigned char>(word[i])));
  switch (c) {
    // clang-format off
    case 'a': case 'e': case 'o': case 0xE1: case 0xE9: case 0xF3:
      return Vowel::kStrong;
    case 0xED: case 0xFA:
      return Vowel::kAccentedWeak;
    // ü is always a weak vowel, so the u of güe still counts, unlike the silent u of gue.
    case 'i': case 0xFC:
      return Vowel::kWeak;
    // clang-format on
    case 'u': {
      // The u of gue, gui, que, qui only marks the sound of the consonant.
      const bool afterGQ = i > 0 && (Lower(static_cast<unsigned char>(word[i - 1])) == 'g' ||
                                     Lower(static_cast<unsigned char>(word[i - 1])) == 'q');
      // In "que" the u follows q and precedes e, so it is no vowel and only e is a nucleus. In
      // "guapo" the u precedes a, so it is weak and joins a as one nucleus.
      const bool beforeFront = i + 1 < word.size() && IsFrontVowel(static_cast<unsigned char>(word[i + 1]));
      return afterGQ && beforeFront ? Vowel::kNone : Vowel::kWeak;
    }
    case 'y': {
      // A y followed by a letter is a consonant (yo, ayer). At the word's end or before a
      // non-letter (hoy, rey) it is a weak vowel that joins the vowel before it.
      const bool wordEnd = i + 1 == word.size() || !IsLetter(static_cast<unsigned char>(word[i + 1]));
      return wordEnd ? Vowel::kWeak : Vowel::kNone;
    }
    default: return Vowel::kNone;
  }
}

// Hiatus: two strong vowels, or an accented weak one beside a strong one.
bool SplitsNuclei(Vowel a, Vowel b) {
  const bool strongA = a == Vowel::kStrong, strongB = b == Vowel::kStrong;
  // Weak beside weak (ui in hui) and plain weak beside strong (ia in crias) stay one nucleus.
  return (strongA && strongB) || (strongA && b == Vowel::kAccentedWeak) || (a == Vowel::kAccentedWeak && strongB);
}

// Calls `onNucleus` with each nucleus in order until it returns false.
template <typename OnNucleus>
void ForEachNucleus(std::string_view word, OnNucleus onNucleus) {
  Vowel previous = Vowel::kNone;
  Nucleus open;
  bool inNucleus = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Vowel v = VowelAt(word, i);
    // A nucleus opens after a non-vowel or where a vowel splits from the one before. The open
    // nucleus is reported only when the next one starts, so the callback can stop the scan. For
    // "leer", {1,1} is reported when the second e opens {2,2}, and {2,2} is reported after the
    // loop.
    if (v != Vowel::kNone && (previous == Vowel::kNone || SplitsNuclei(previous, v))) {
      if (inNucleus && !onNucleus(open)) return;
      open = {i, i};
      inNucleus = true;
    } else if (v != Vowel::kNone) {
      // For "hui", u opens {1,1} and i, weak after weak, extends it to {1,2}: one nucleus.
      open.last = i;
    }
    previous = v;
  }
  // The final nucleus is reported here; the callback's result no longer matters.
  if (inNucleus) onNucleus(open);
}

}  // namespace

bool IsSingleSyllable(std::string_view cp1252Word) {
  int nuclei = 0;
  // The callback returns false once it has counted two, so the scan stops there. A word with no
  // vowel counts 0 and is not single-syllable.
  ForEachNucleus(cp1252Word, [&](const Nucleus&) { return ++nuclei < 2; });
  return nuclei == 1;
}

std::vector<Nucleus> NucleiOf(std::string_view cp1252Word) {
  std::vector<Nucleus> nuclei;
  ForEachNucleus(cp1252Word, [&](const Nucleus& n) {
    nuclei.push_back(n);
    return true;
  });
  return nuclei;
}

bool IsStrongVowel(char c) {
  const auto l = static_cast<unsigned char>(Lower(static_cast<unsigned char>(c)));
  return l == 'a' || l == 'e' || l == 'o' || l == 0xE1 || l == 0xE9 || l == 0xF3;
}

char AccentedOf(char c) {
  switch (c) {
    case 'a': return '\xE1';
    case 'e': return '\xE9';
    case 'i': return '\xED';
    case 'o': return '\xF3';
    case 'u': return '\xFA';
    case 'A': return '\xC1';
    case 'E': return '\xC9';
    case 'I': return '\xCD';
    case 'O': return '\xD3';
    case 'U': return '\xDA';
    default: return c;
  }
}

char PlainOf(char c) {
  const char plain = PlainLetter(static_cast<unsigned char>(c));
  return plain ? plain : c;
}


void DropLastAccent(std::string& cp1252Word) {
  // The scan runs from the end, and `i-- > 0` reaches index 0 without wrapping. Only one accent is
  // removed, and a word without one is unchanged.
  for (std::size_t i = cp1252Word.size(); i-- > 0;) {
    if (const char plain = PlainLetter(static_cast<unsigned char>(cp1252Word[i]))) {
      cp1252Word[i] = plain;
      return;
    }
  }
}

}  // namespace parlavo
