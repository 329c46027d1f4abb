// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_rules.h"

#include <string_view>

#include "syllables.h"

namespace parlavo {

namespace {

bool IsPlainVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool IsVowel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xFA:
    case 0xFC: return true;
    default: return false;
  }
}

// e, i, plain or accented: the vowels that soften c and g.
bool IsFrontVowel(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 'e' || b == 'i' || b == 0xE9 || b == 0xED;
}
bool IsBackVowel(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 'a' || b == 'o' || b == 0xE1 || b == 0xF3;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && std::string_view(text).substr(text.size() - tail.size()) == tail;
}

// The stem's vowel `from` becomes `to`.
bool ChangeStemVowel(WordParts& word, char from, std::string_view to) {
  const std::size_t at = StemVowelAt(word.stem);
  if (at == std::string::npos || word.stem[at] != from) return false;
  word.stem.replace(at, 1, to);
  return true;
}

// The stem's last letters `from` become `to` when the ending starts with a vowel
// that `before` accepts.
bool Respell(WordParts& word, std::string_view from, std::string_view to, bool (*before)(char)) {
  if (word.ending.empty() || !before(word.ending.front()) || !EndsWith(word.stem, from)) return false;
  word.stem.replace(word.stem.size() - from.size(), from.size(), to);
  return true;
}

// A gue inside the stem, left by a stem change (avergonzar: avergu-enz), whose u is
// heard: g\xFCe.
bool HearU(WordParts& word) {
  const std::size_t at = word.stem.rfind("gue");
  if (at == std::string::npos) return false;
  word.stem[at + 1] = '\xFC';
  return true;
}

bool EndsWithSilentU(const std::string& stem) { return EndsWith(stem, "gu") || EndsWith(stem, "qu"); }

// The stressed i or u of hiatus: the stem's own (env\xEDo, act\xFAo), or for i the
// ending's first letter after a stem ending in a vowel (le\xEDste, ca\xEDdo).
bool Accent(WordParts& word, char vowel) {
  const std::size_t at = StemVowelAt(word.stem);
  if (at != std::string::npos && word.stem[at] == vowel) {
    word.stem[at] = static_cast<char>(vowel == 'i' ? 0xED : 0xFA);
    return true;
  }
  if (vowel == 'i' && !word.stem.empty() && IsVowel(word.stem.back()) && !word.ending.empty() &&
      word.ending.front() == 'i') {
    word.ending.front() = static_cast<char>(0xED);
    return true;
  }
  return false;
}

// The yo present's g: after n or l (tengo, salgo), for a final c (hago), or as ig
// after a vowel (caigo, oigo).
bool YoG(WordParts& word) {
  if (word.ending != "o" || word.stem.empty()) return false;
  const char last = word.stem.back();
  if (last == 'n' || last == 'l')
    word.stem += 'g';
  else if (last == 'c')
    word.stem.back() = 'g';
  else if (IsPlainVowel(last) && !EndsWithSilentU(word.stem))
    word.stem += "ig";
  else
    return false;
  return true;
}

// c after a vowel is zc in the yo present (conozco, conduzco).
bool YoZc(WordParts& word) {
  const std::size_t n = word.stem.size();
  if (word.ending != "o" || n < 2 || word.stem[n - 1] != 'c' || !IsVowel(word.stem[n - 2])) return false;
  word.stem.insert(n - 1, "z");
  return true;
}

// A y between the stem's last vowel and the ending's: inserted before a, e, o
// (construyo, oyes), or in place of an unstressed i before a vowel (ley\xF3, leyendo).
bool InsertY(WordParts& word) {
  if (word.stem.empty() || !IsVowel(word.stem.back()) || EndsWithSilentU(word.stem) || word.ending.empty())
    return false;
  if (word.ending.size() >= 2 && word.ending[0] == 'i' && IsVowel(word.ending[1])) {
    word.ending[0] = 'y';
    return true;
  }
  const char next = PlainOf(word.ending[0]);
  if (word.stem.back() == 'i' || !IsPlainVowel(next) || next == 'i' || next == 'u') return false;
  word.stem += 'y';
  return true;
}

}  // namespace

std::size_t StemVowelAt(const std::string& stem) {
  for (std::size_t n = stem.size(); n-- > 0;) {
    if (!IsVowel(stem[n])) continue;
    if (stem[n] == 'u' && n > 0 && (stem[n - 1] == 'g' || stem[n - 1] == 'q')) continue;
    return n;
  }
  return std::string::npos;
}

bool IsWordRule(FormRule rule) { return rule >= FormRule::kStemEIe && rule <= FormRule::kAccentU; }

bool ApplyWordRule(FormRule rule, WordParts& word) {
  switch (rule) {
    case FormRule::kStemEIe: return ChangeStemVowel(word, 'e', "ie");
    case FormRule::kStemOUe: return ChangeStemVowel(word, 'o', "ue");
    case FormRule::kStemEI: return ChangeStemVowel(word, 'e', "i");
    case FormRule::kStemOU: return ChangeStemVowel(word, 'o', "u");
    case FormRule::kStemUUe: return ChangeStemVowel(word, 'u', "ue");
    case FormRule::kStemIIe: return ChangeStemVowel(word, 'i', "ie");
    case FormRule::kSpellingCQu: return Respell(word, "c", "qu", IsFrontVowel);
    case FormRule::kSpellingGGu: return !EndsWithSilentU(word.stem) && Respell(word, "g", "gu", IsFrontVowel);
    case FormRule::kSpellingZC: return Respell(word, "z", "c", IsFrontVowel);
    case FormRule::kSpellingGJ: return Respell(word, "g", "j", IsBackVowel);
    case FormRule::kSpellingGuGu: return Respell(word, "gu", "g\xFC", IsFrontVowel) || HearU(word);
    case FormRule::kSpellingCZ: return Respell(word, "c", "z", IsBackVowel);
    case FormRule::kSpellingGuG: return Respell(word, "gu", "g", IsBackVowel);
    case FormRule::kSpellingQuC: return Respell(word, "qu", "c", IsBackVowel);
    case FormRule::kYoG: return YoG(word);
    case FormRule::kYoZc: return YoZc(word);
    case FormRule::kYInserted: return InsertY(word);
    case FormRule::kAccentI: return Accent(word, 'i');
    case FormRule::kAccentU: return Accent(word, 'u');
    default: return false;
  }
}

}  // namespace parlavo
