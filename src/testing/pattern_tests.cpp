// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_tests.h"

#include <map>
#include <utility>

#include "filter.h"
#include "form_explanation.h"
#include "presets.h"
#include "verb_forms.h"

namespace parlavo {

namespace {

// Each step's rule family sets bit (1 << family); steps of kOther add nothing, so a form made only
// by unique rules gives 0, the same as a regular form.
std::uint16_t MaskOf(const FormExplanation& e) {
  std::uint16_t mask = 0;
  for (const RuleStep& step : e.steps) {
    const RuleFamily family = FamilyOf(step.rule);
    if (family != RuleFamily::kOther) mask |= static_cast<std::uint16_t>(1u << static_cast<int>(family));
  }
  return mask;
}

}  // namespace

std::vector<std::string> PatternCaptions() {
  std::vector<std::string> captions;
  for (const RuleFamily family : kPatternTests) captions.emplace_back(FamilyName(family));
  return captions;
}

// n is the offset into kPatternTests, e.g. firstPatternPosition 53 and position 55 give n = 2,
// kStemEI; a negative firstPatternPosition gives nothing for every position.
std::optional<RuleFamily> PatternAtPosition(int position, int firstPatternPosition) {
  const int n = position - firstPatternPosition;
  if (firstPatternPosition < 0 || n < 0 || n >= static_cast<int>(kPatternTests.size())) return std::nullopt;
  return kPatternTests[n];
}

std::optional<RuleFamily> FamilyOfCaption(const std::string& caption) {
  for (const RuleFamily family : kPatternTests)
    if (FamilyName(family) == caption) return family;
  return std::nullopt;
}

// families_ starts all 0, one slot per NumberOf, so regular items and items never reached keep no
// family.
PatternIndex::PatternIndex(const VerbList& items) : items_(&items), families_(items.NumberBound(), 0) {
  std::vector<const TVerb*> verb;
  VerbForms forms;
  // Persons that share a form share its explanation, and every compound tense has the
  // one participle: each is explained once per verb.
  std::map<std::pair<int, std::string>, std::uint16_t> explained;
  // Builds the group's VerbForms from all its items first, since an explanation may need other
  // forms of the verb, then explains only the irregular items.
  const auto finishVerb = [&] {
    if (verb.empty()) return;
    forms = VerbForms(verb.front()->Infinitive());
    for (const TVerb* item : verb) forms.Set(*item);
    explained.clear();
    for (const TVerb* item : verb) {
      if (!item->Irregular) continue;
      // All compound tenses share key 0, so the participle they share is explained once; simple
      // tenses key by their own tense plus the form.
      const int tense = IsCompoundTense(item->Tense) ? 0 : item->Tense;
      auto [at, added] = explained.try_emplace({tense, forms.Form(item->Tense, item->Person)}, 0);
      if (added) at->second = MaskOf(ExplainForm(forms, item->Tense, item->Person));
      families_[items.NumberOf(*item)] = at->second;
    }
    verb.clear();
  };
  // Items are grouped in list order; a group ends when the infinitive changes or the Present yo
  // item comes again, so each verb's items must stand together.
  for (const TVerb& item : items) {
    const bool nextVerb = !verb.empty() && (item.Infinitive() != verb.front()->Infinitive() ||
                                            (item.Tense == kPresent && item.Person == kYo));
    if (nextVerb) finishVerb();
    verb.push_back(&item);
  }
  finishVerb();
}

// An item whose number falls beyond the slots built counts for no family.
std::uint16_t PatternIndex::FamiliesOf(const TVerb& item) const {
  const std::size_t slot = items_->NumberOf(item);
  return slot < families_.size() ? families_[slot] : 0;
}

// Persons come from CountryPeople; the range check keeps person - 1 inside People.
TestList PatternIndex::Select(RuleFamily family, Country country) const {
  TFilter persons;
  CountryPeople(country, persons);
  TestList test;
  for (const TVerb& item : *items_)
    if (Makes(item, family) && item.Person >= 1 && item.Person <= kPersonCount && persons.People[item.Person - 1])
      test.push_back(&item);
  return test;
}

}  // namespace parlavo
