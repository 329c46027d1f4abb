// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_patterns.h"

#include <algorithm>

#include "form_explanation.h"
#include "verb.h"

namespace parlavo {

namespace {

// Caps how many by-heart forms PatternLine names: with six distinct stored forms it shows the
// first four, then "...".
constexpr std::size_t kMostUniqueNamed = 4;

// These rules repeat one already named, or, for kUnique, are shown through uniqueForms instead, so
// PatternsOf keeps them out of rules.
bool Derived(FormRule rule) {
  return rule == FormRule::kFromYoPresent || rule == FormRule::kFromPreterite || rule == FormRule::kUnique;
}

}  // namespace

VerbPatterns PatternsOf(const VerbForms& verb) {
  VerbPatterns patterns;
  // std::exchange returns the old value, so only the first irregular compound-tense form is
  // explained and every later one is skipped.
  bool participleSeen = false;
  // Tenses and persons count from 1, and the walk goes tense by tense, so each list keeps the
  // order in which items are first met.
  for (int t = 1; t <= kTenseCount; ++t) {
    for (int p = 1; p <= kPersonCount; ++p) {
      // Only forms that exist and are irregular count; a verb with none gives empty patterns,
      // which PatternLine prints as "regular".
      if (!verb.Has(t, p) || !verb.Irregular(t, p)) continue;
      // Every compound tense repeats the one participle.
      if (IsCompoundTense(t) && std::exchange(participleSeen, true)) continue;
      const FormExplanation e = ExplainForm(verb, t, p);
      for (const RuleStep& step : e.steps) {
        if (!Derived(step.rule) &&
            std::find(patterns.rules.begin(), patterns.rules.end(), step.rule) == patterns.rules.end())
          patterns.rules.push_back(step.rule);
      }
      // The first stem met wins; a later form from the same source does not overwrite it.
      if (e.source == WordSource::kStrongStem && patterns.strongStem.empty()) patterns.strongStem = e.stem;
      if (e.source == WordSource::kFutureStem && patterns.futureStem.empty()) patterns.futureStem = e.stem;
      if (e.source == WordSource::kStored) {
        const std::string& form = verb.Form(t, p);
        // An empty stored form is skipped, and a form already listed is not added twice.
        if (!form.empty() &&
            std::find(patterns.uniqueForms.begin(), patterns.uniqueForms.end(), form) == patterns.uniqueForms.end())
          patterns.uniqueForms.push_back(form);
      }
    }
  }
  return patterns;
}

std::string PatternLine(const VerbForms& verb) {
  const VerbPatterns patterns = PatternsOf(verb);
  std::string line = verb.Infinitive() + ": ";
  if (patterns.rules.empty() && patterns.uniqueForms.empty()) return line + "regular";
  // first stays true when rules is empty, so the by-heart part then starts without the "; "
  // separator.
  bool first = true;
  for (const FormRule rule : patterns.rules) {
    if (!first) line += ", ";
    first = false;
    // A named stem says the rest: "future tendr-".
    if (rule == FormRule::kStrongPreterite && !patterns.strongStem.empty())
      line += "strong preterite " + patterns.strongStem + "-";
    else if (rule == FormRule::kFutureStem && !patterns.futureStem.empty())
      line += "future " + patterns.futureStem + "-";
    else
      line += RuleName(rule);
  }
  if (!patterns.uniqueForms.empty()) {
    line += first ? "by heart: " : "; by heart: ";
    // For example, six unique forms give named = 4: forms 0 to 3 are joined by ", ", then "..."
    // follows because 6 > 4.
    const std::size_t named = std::min(patterns.uniqueForms.size(), kMostUniqueNamed);
    for (std::size_t n = 0; n < named; ++n) {
      if (n > 0) line += ", ";
      line += patterns.uniqueForms[n];
    }
    if (patterns.uniqueForms.size() > named) line += "...";
  }
  return line;
}

}  // namespace parlavo
