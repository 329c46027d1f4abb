// SPDX-License-Identifier: GPL-3.0-or-later
// The stored forms of one verb, by tense and person: what an explanation reads to
// find the forms another form is built from (tengo for tenga, tuvieron for tuviera).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "verb_list.h"

namespace parlavo {

class VerbForms {
 public:
  VerbForms() = default;
  explicit VerbForms(std::string_view infinitive) : infinitive_(infinitive) {}

  const std::string& Infinitive() const { return infinitive_; }
  // The form of an item without its auxiliary (the participle for a compound tense);
  // "" for an item the verb lacks.
  const std::string& Form(int tense, int person) const;
  // Whether the data gives the item's form rather than the regular conjugation.
  bool Irregular(int tense, int person) const;
  bool Has(int tense, int person) const;

  // Records an item (a compound form with its auxiliary, as TVerb::Form gives it).
  void Set(const TVerb& item);
  void Set(int tense, int person, std::string_view form, bool irregular);

 private:
  struct Slot {
    std::string form;
    bool irregular = false, present = false;
  };
  const Slot* At(int tense, int person) const;

  std::string infinitive_;
  std::array<std::array<Slot, 11>, 15> slots_{};
};

// The forms of the verb `infinitive` (its first block when the list repeats it);
// empty forms for a verb the list lacks.
VerbForms FormsOfVerb(const VerbList& items, std::string_view infinitive);

// Calls `each` with the forms of every verb of the list in order: consecutive items
// of one infinitive make one verb.
void ForEachVerb(const VerbList& items, const std::function<void(const VerbForms&)>& each);

}  // namespace parlavo
