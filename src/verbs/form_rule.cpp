// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_rule.h"

#include <array>

namespace parlavo {

namespace {

// The three texts of one rule: the id files use, a short name for lists, and a clause a sentence
// can carry.
struct RuleText {
  std::string_view id, name, words;
};

// In the order of FormRule.
// clang-format off
constexpr std::array<RuleText, kFormRuleCount> kRules = {{
    {"regular", "regular", "stem and regular ending"},
    {"stem-e-ie", "e>ie", "the stem's e becomes ie where the stress falls on it"},
    {"stem-o-ue", "o>ue", "the stem's o becomes ue where the stress falls on it"},
    {"stem-e-i", "e>i", "the stem's e becomes i"},
    {"stem-o-u", "o>u", "the stem's o becomes u"},
    {"stem-u-ue", "u>ue", "the stem's u becomes ue where the stress falls on it"},
    {"stem-i-ie", "i>ie", "the stem's i becomes ie where the stress falls on it"},
    {"spelling-c-qu", "c>qu", "c is written qu before e to keep the sound k"},
    {"spelling-g-gu", "g>gu", "g is written gu before e to keep the hard g"},
    {"spelling-z-c", "z>c", "z is written c before e"},
    {"spelling-g-j", "g>j", "g is written j before a or o to keep its sound"},
    {"spelling-gu-g\xFC", "gu>g\xFC", "gu is written g\xFC before e so that the u is still heard"},
    {"spelling-c-z", "c>z", "c is written z before a or o to keep its sound"},
    {"spelling-gu-g", "gu>g", "gu is written g before a or o"},
    {"spelling-qu-c", "qu>c", "qu is written c before a or o"},
    {"yo-g", "g in yo", "the yo form of the present takes a g"},
    {"yo-zc", "zc in yo", "the yo form of the present writes c as zc"},
    {"y-inserted", "y inserted", "a y comes between two vowels"},
    {"accent-i", "accent \xED", "the i is stressed and written \xED"},
    {"accent-u", "accent \xFA", "the u is stressed and written \xFA"},
    {"from-yo-present", "from the yo present", "it is built from the yo form of the present"},
    {"from-preterite", "from the preterite", "the imperfect subjunctive is built from the preterite ellos form"},
    {"future-stem", "future stem", "the future and the conditional share an irregular stem"},
    {"strong-preterite", "strong preterite", "the preterite has a strong stem and unstressed endings"},
    {"unique", "unique", "a form of its own, to learn by heart"},
}};

// Indexed by RuleFamily. The last entry, kOther's, is empty, so FamilyName gives "" for rules no
// practice groups.
constexpr std::array<std::string_view, kRuleFamilyCount> kFamilyNames = {
    "Stem change e>ie", "Stem change o>ue", "Stem change e>i", "Spelling changes", "Yo forms with g or zc",
    "Strong preterites", "Irregular futures", "From the preterite", ""};
// clang-format on

const RuleText& TextOf(FormRule rule) {
  // A value past the table falls back to the last entry, the unique rule's texts, so RuleId,
  // RuleName and RuleWords never read out of range. kRules is sized by kFormRuleCount and listed
  // in FormRule's order, so each enumerator's number is its row.
  const auto n = static_cast<std::size_t>(rule);
  return kRules[n < kRules.size() ? n : kRules.size() - 1];
}

}  // namespace

std::string_view RuleId(FormRule rule) { return TextOf(rule).id; }
std::string_view RuleName(FormRule rule) { return TextOf(rule).name; }
std::string_view RuleWords(FormRule rule) { return TextOf(rule).words; }

// Walks the table in order and turns the matching row's index back into a FormRule, which holds
// only because kRules follows FormRule's order: "stem-e-ie" sits at index 1 and gives kStemEIe.
// The match is exact, so an id in other case or with spaces gives nothing.
std::optional<FormRule> RuleFromId(std::string_view id) {
  for (std::size_t n = 0; n < kRules.size(); ++n)
    if (kRules[n].id == id) return static_cast<FormRule>(n);
  return std::nullopt;
}

// Every rule not named here goes to kOther: kRegular, o>u, u>ue, i>ie, the y, both accents,
// from-yo-present and unique.
RuleFamily FamilyOf(FormRule rule) {
  switch (rule) {
    case FormRule::kStemEIe: return RuleFamily::kStemEIe;
    case FormRule::kStemOUe: return RuleFamily::kStemOUe;
    case FormRule::kStemEI: return RuleFamily::kStemEI;
    case FormRule::kSpellingCQu:
    case FormRule::kSpellingGGu:
    case FormRule::kSpellingZC:
    case FormRule::kSpellingGJ:
    case FormRule::kSpellingGuGu:
    case FormRule::kSpellingCZ:
    case FormRule::kSpellingGuG:
    case FormRule::kSpellingQuC: return RuleFamily::kSpelling;
    case FormRule::kYoG:
    case FormRule::kYoZc: return RuleFamily::kYoForms;
    case FormRule::kStrongPreterite: return RuleFamily::kStrongPreterite;
    case FormRule::kFutureStem: return RuleFamily::kFutureStem;
    case FormRule::kFromPreterite: return RuleFamily::kFromPreterite;
    default: return RuleFamily::kOther;
  }
}

// Bounds-checked like TextOf, but any value outside the table gives an empty view rather than the
// last caption.
std::string_view FamilyName(RuleFamily family) {
  const auto n = static_cast<std::size_t>(family);
  return n < kFamilyNames.size() ? kFamilyNames[n] : std::string_view();
}

}  // namespace parlavo
