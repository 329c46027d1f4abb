// SPDX-License-Identifier: GPL-3.0-or-later
// Why a form is what it is: regular (stem + ending), or the chain of rules of
// form_rule.h that builds it from the infinitive or from another form of the verb
// ("tener -> tuvieron -> tuviera"). Computed from the verb's stored forms and the
// rules, and checked: an explanation is only given when applying it rebuilds the
// stored form; a form no rule rebuilds is `unique`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "form_rule.h"
#include "status.h"
#include "verb_forms.h"

namespace parlavo {

// One rule of a chain and the form it starts from: the infinitive, or the verb's
// form it builds on (tengo, tuvieron).
struct RuleStep {
  FormRule rule = FormRule::kRegular;
  std::string from;
  bool operator==(const RuleStep&) const = default;
};

// Where the rules of an explanation start.
enum class WordSource : std::uint8_t {
  kInfinitiveStem,  // the regular stem and ending
  kYoPresent,       // the yo present without its o, and the item's ending
  kPreterite,       // the preterite ellos form without its ron, and ra, ras...
  kStrongStem,      // the preterite yo form without its e, and the strong endings
  kFutureStem,      // the infinitive stem without its theme vowel, in one of three ways
  kStored           // nothing rebuilds it: a unique form
};

struct FormExplanation {
  int tense = 0, person = 0;
  // The item's form as a learner sees it (a compound tense's with its auxiliary).
  std::string form;
  // The rules, the one that makes this form first, then those that made the form
  // it starts from; empty for a regular form.
  std::vector<RuleStep> steps;
  // A regular form split: stem and ending (the form's word, without an auxiliary).
  std::string stem, ending;
  // The part of `form` that differs from the regular conjugation: [begin, end).
  std::size_t irregularBegin = 0, irregularEnd = 0;

  // How the word is rebuilt: where it starts, the word rules in the order they are
  // applied, and for kFutureStem which way the stem is shortened.
  WordSource source = WordSource::kInfinitiveStem;
  std::vector<FormRule> wordRules;
  int futureWay = 0;

  bool IsRegular() const { return steps.empty(); }
  bool Has(FormRule rule) const;
  // The rule ids joined by "+" ("from-preterite+strong-preterite"; "regular").
  std::string Ids() const;
};

// Explains the item (tense, person) of the verb. An item the verb lacks gets an
// explanation with an empty form and no steps.
FormExplanation ExplainForm(const VerbForms& verb, int tense, int person);

// Applies the explanation's own rules to the verb's forms again and compares with
// the stored form: ok, or what differs.
Status CheckExplanation(const FormExplanation& explanation, const VerbForms& verb);

// One sentence in plain words, Windows-1252: "tener \xBB tuvieron \xBB tuviera: the
// imperfect subjunctive is built from the preterite ellos form; ...".
std::string ExplanationSentence(const FormExplanation& explanation, const VerbForms& verb);

}  // namespace parlavo
