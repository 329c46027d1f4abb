// SPDX-License-Identifier: GPL-3.0-or-later
// One rule of form_rule.h applied to a word being built: the stem-level and spelling
// rules change the stem, or the first letter of the ending, by the letters around
// them alone. Windows-1252 text.
#pragma once

#include <string>

#include "form_rule.h"

namespace parlavo {

// A word as stem + ending ("tien" + "es").
struct WordParts {
  std::string stem, ending;
  std::string Word() const { return stem + ending; }
};

// Applies `rule` to `word`; false, leaving `word` as it was, when the letters do not
// allow it (e>ie on a stem without e, c>qu before a). Only the rules IsWordRule names:
// the derived ones (from-yo-present, strong-preterite...) build their words elsewhere.
bool ApplyWordRule(FormRule rule, WordParts& word);

// Whether ApplyWordRule knows the rule.
bool IsWordRule(FormRule rule);

// Where the stem's vowel is: its last vowel, a silent u (gu, qu) not counted; npos
// for a stem without one.
std::size_t StemVowelAt(const std::string& stem);

}  // namespace parlavo
