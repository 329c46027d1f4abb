// SPDX-License-Identifier: GPL-3.0-or-later
// Practice by pattern: tests of the forms one rule family makes ("Stem change o>ue",
// "Strong preterites"), at the end of the MULTI list after the review tests, so the
// positions a settings file keeps still name the tests they named.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form_rule.h"
#include "options.h"
#include "selection.h"
#include "verb_list.h"

namespace parlavo {

// The pattern tests in list order.
inline constexpr std::array<RuleFamily, 8> kPatternTests = {
    RuleFamily::kStemEIe, RuleFamily::kStemOUe,         RuleFamily::kStemEI,     RuleFamily::kSpelling,
    RuleFamily::kYoForms, RuleFamily::kStrongPreterite, RuleFamily::kFutureStem, RuleFamily::kFromPreterite};

// Their captions, in that order (FamilyName).
std::vector<std::string> PatternCaptions();
// The pattern test at `position` of the MULTI list, whose pattern tests start at
// `firstPatternPosition`; nothing for any other position.
std::optional<RuleFamily> PatternAtPosition(int position, int firstPatternPosition);
// The family a caption names ("Strong preterites"); nothing for another text.
std::optional<RuleFamily> FamilyOfCaption(const std::string& caption);

// Which rule families make each item's form, worked out for the whole list at once
// (the first pattern test or "By Pattern" asks for it, never the start-up). The list
// must outlive the index and not change while it lives.
class PatternIndex {
 public:
  explicit PatternIndex(const VerbList& items);

  // A bit (1 << family) for each family in the chain of the item's form; 0 for a
  // regular form or one only unique rules make.
  std::uint16_t FamiliesOf(const TVerb& item) const;
  bool Makes(const TVerb& item, RuleFamily family) const { return (FamiliesOf(item) >> static_cast<int>(family)) & 1u; }
  // The items of `family` in the persons `country` asks, in list order.
  TestList Select(RuleFamily family, Country country) const;

 private:
  const VerbList* items_;
  std::vector<std::uint16_t> families_;  // by NumberOf
};

}  // namespace parlavo
