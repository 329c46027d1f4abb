// SPDX-License-Identifier: GPL-3.0-or-later
// The patterns of one verb at a glance: the rules its forms follow, in the order a
// conjugation table meets them ("tener: g in yo, e>ie, strong preterite tuv-,
// future tendr-"), and the forms it has to be learnt by heart.
#pragma once

#include <string>
#include <vector>

#include "form_rule.h"
#include "verb_forms.h"

namespace parlavo {

struct VerbPatterns {
  // The verb's own rules, each once, in item order; no derived rule (from the yo
  // present, from the preterite: those repeat a rule already named) and no unique.
  std::vector<FormRule> rules;
  std::string strongStem, futureStem;  // "tuv", "tendr"; "" when the verb has none
  // Distinct forms no rule rebuilds, in item order.
  std::vector<std::string> uniqueForms;
};

VerbPatterns PatternsOf(const VerbForms& verb);

// "tener: g in yo, e>ie, strong preterite tuv-, future tendr-", "hablar: regular";
// forms by heart follow after "; by heart: " (at most four). Windows-1252.
std::string PatternLine(const VerbForms& verb);

}  // namespace parlavo
