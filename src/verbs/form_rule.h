// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that make a Spanish verb form differ from stem + regular ending: a fixed
// vocabulary, so that explanations, practice by pattern and statistics name the same
// things with the same ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace parlavo {

// clang-format off
enum class FormRule : std::uint8_t {
  kRegular,
  kStemEIe, kStemOUe, kStemEI, kStemOU, kStemUUe, kStemIIe,
  kSpellingCQu, kSpellingGGu, kSpellingZC, kSpellingGJ, kSpellingGuGu, kSpellingCZ, kSpellingGuG, kSpellingQuC,
  kYoG, kYoZc, kYInserted, kAccentI, kAccentU,
  kFromYoPresent, kFromPreterite, kFutureStem, kStrongPreterite,
  kUnique
};
// clang-format on
inline constexpr int kFormRuleCount = static_cast<int>(FormRule::kUnique) + 1;

// The rule's id as files and the data tool write it ("stem-e-ie").
std::string_view RuleId(FormRule rule);
// The rule of an id, nothing for an unknown one.
std::optional<FormRule> RuleFromId(std::string_view id);
// A short name for lists ("e>ie", "g in yo"), Windows-1252.
std::string_view RuleName(FormRule rule);
// The rule in plain words, one clause a sentence can carry, Windows-1252.
std::string_view RuleWords(FormRule rule);

// The groups a learner practises and the statistics count: several rules that a
// learner meets as one pattern (all spelling changes, g and zc in yo).
enum class RuleFamily : std::uint8_t {
  kStemEIe,
  kStemOUe,
  kStemEI,
  kSpelling,
  kYoForms,
  kStrongPreterite,
  kFutureStem,
  kFromPreterite,
  kOther  // rules no practice test groups (unique forms, accents, y, u>ue, i>ie, o>u, from the yo form)
};
inline constexpr int kRuleFamilyCount = static_cast<int>(RuleFamily::kOther) + 1;

RuleFamily FamilyOf(FormRule rule);
// The family's caption ("Stem change e>ie"); "" for kOther.
std::string_view FamilyName(RuleFamily family);

}  // namespace parlavo
