// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_forms.h"

#include "verb.h"

namespace parlavo {

namespace {
// An empty string that lives for the program, so Form can return a reference for a tense or person
// out of range.
const std::string kNoForm;
}  // namespace

const VerbForms::Slot* VerbForms::At(int tense, int person) const {
  // Tense and person are 1-based; anything outside the range has no slot.
  if (tense < 1 || tense > kTenseCount || person < 1 || person > kPersonCount) return nullptr;
  return &slots_[tense - 1][person - 1];
}

const std::string& VerbForms::Form(int tense, int person) const {
  const Slot* slot = At(tense, person);
  return slot ? slot->form : kNoForm;
}

bool VerbForms::Irregular(int tense, int person) const {
  const Slot* slot = At(tense, person);
  return slot && slot->irregular;
}

bool VerbForms::Has(int tense, int person) const {
  const Slot* slot = At(tense, person);
  return slot && slot->present;
}

void VerbForms::Set(int tense, int person, std::string_view form, bool irregular) {
  // A tense or person out of range is ignored silently.
  if (At(tense, person) == nullptr) return;
  Slot& slot = slots_[tense - 1][person - 1];
  slot.form.assign(form);
  slot.irregular = irregular;
  slot.present = true;
}

void VerbForms::Set(const TVerb& item) {
  std::string form = item.Form();
  const std::string_view auxiliary = CompoundAuxiliary(item.Tense, item.Person);
  // The participle alone: what the data gives and the rules explain.
  if (!auxiliary.empty() && form.size() > auxiliary.size() && form.compare(0, auxiliary.size(), auxiliary) == 0)
    form.erase(0, auxiliary.size() + 1);
  Set(item.Tense, item.Person, form, item.Irregular);
}

VerbForms FormsOfVerb(const VerbList& items, std::string_view infinitive) {
  VerbForms forms(infinitive);
  bool inVerb = false;
  for (const TVerb& item : items) {
    if (item.Infinitive() == infinitive) {
      // A repeated block starts again at the first item: the first block wins.
      if (inVerb && item.Tense == kPresent && item.Person == kYo) break;
      inVerb = true;
      forms.Set(item);
    } else if (inVerb) {
      // The verb's items are consecutive, so the first item of another infinitive ends it.
      break;
    }
  }
  return forms;
}

void ForEachVerb(const VerbList& items, const std::function<void(const VerbForms&)>& each) {
  VerbForms forms;
  bool any = false;
  for (const TVerb& item : items) {
    // A new verb starts when the infinitive changes or a present-yo item appears, so adjacent
    // repeated blocks come out separately.
    if (!any || item.Infinitive() != forms.Infinitive() || (item.Tense == kPresent && item.Person == kYo)) {
      if (any) each(forms);
      forms = VerbForms(item.Infinitive());
      any = true;
    }
    forms.Set(item);
  }
  if (any) each(forms);
}

}  // namespace parlavo
