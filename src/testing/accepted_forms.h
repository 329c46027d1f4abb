// SPDX-License-Identifier: GPL-3.0-or-later
// The forms the answer box accepts for one question: the item's form, then the other
// right forms of it (alternatives.h). The check follows whichever of them the typed
// letters are nearest to, so a learner on the way to "hablase" is not told "hablara"
// letter by letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alternatives.h"
#include "answer_check.h"
#include "options.h"
#include "verb.h"

namespace parlavo {

class AcceptedForms {
 public:
  AcceptedForms() = default;
  // The item's form and its alternatives.
  explicit AcceptedForms(const TVerb& item);
  AcceptedForms(std::string mainForm, std::vector<Alternative> alternatives);

  bool empty() const { return forms_.empty(); }
  // The longest of the forms, for a box cut to the answer's length.
  std::size_t LongestSize() const;

  // Which form `typed` is, whole: 0 for the item's own, -1 for none.
  int Matching(std::string_view typed) const;

  // The form the typed letters are checked against and the check itself: of the
  // forms, the one whose check caps the score least, then the one with the most
  // letters in place, then the item's own before its alternatives.
  struct Followed {
    const std::string* form = nullptr;
    LetterCheck check;
  };
  Followed Follow(std::string_view typed, const TOptions& options) const;

  // The line shown once the answer is form `index`: "Also right: hablara" and the
  // like, with the other current forms; for a spelling from before 2010, today's
  // spelling and why. "" when nothing else is right.
  std::string AlsoRight(int index) const;

 private:
  std::vector<Alternative> forms_;  // the item's form first
};

}  // namespace parlavo
