// SPDX-License-Identifier: GPL-3.0-or-later
#include "accepted_forms.h"

#include <algorithm>

namespace parlavo {

// Delegates to the two-argument constructor, taking the main form from the item and the other
// right forms from AlternativesOf.
AcceptedForms::AcceptedForms(const TVerb& item) : AcceptedForms(item.Form(), AlternativesOf(item)) {}

AcceptedForms::AcceptedForms(std::string mainForm, std::vector<Alternative> alternatives) {
  // Index 0 is always the item's own form, marked kListed, and the alternatives follow in the
  // order given; Matching's 0 and AlsoRight's forms_[0] rely on this order.
  forms_.reserve(alternatives.size() + 1);
  forms_.push_back({std::move(mainForm), AlternativeKind::kListed});
  for (Alternative& alternative : alternatives) forms_.push_back(std::move(alternative));
}

std::size_t AcceptedForms::LongestSize() const {
  std::size_t longest = 0;
  for (const Alternative& form : forms_) longest = std::max(longest, form.form.size());
  return longest;
}

// Linear search for an exact match; if a form appears twice, the lower index wins.
int AcceptedForms::Matching(std::string_view typed) const {
  for (std::size_t i = 0; i < forms_.size(); ++i)
    if (forms_[i].form == typed) return static_cast<int>(i);
  return -1;
}

namespace {

std::size_t LettersInPlace(std::string_view typed, std::string_view form) {
  std::size_t same = 0;
  for (std::size_t i = 0; i < typed.size() && i < form.size(); ++i) same += typed[i] == form[i];
  return same;
}

}  // namespace

// kNone is a sentinel that the first candidate always replaces. With no forms, the result checks
// against "" and points at kNone, not null.
AcceptedForms::Followed AcceptedForms::Follow(std::string_view typed, const TOptions& options) const {
  static const std::string kNone;
  Followed best{&kNone, CheckLetters(typed, kNone, options)};
  std::size_t bestInPlace = 0;
  for (const Alternative& candidate : forms_) {
    LetterCheck check = CheckLetters(typed, candidate.form, options);
    const std::size_t inPlace = LettersInPlace(typed, candidate.form);
    // Ties keep the earlier form, since both tests are strict. For example, "hablas" against
    // "hablara" gets a red 's' (cap 7), but against "hablase" every letter is black (cap 10), so
    // "hablase" is followed.
    const bool better = best.form == &kNone || check.scoreCap > best.check.scoreCap ||
                        (check.scoreCap == best.check.scoreCap && inPlace > bestInPlace);
    if (!better) continue;
    best = {&candidate.form, std::move(check)};
    bestInPlace = inPlace;
  }
  return best;
}

// An out-of-range index gives "". A pre-2010 spelling names only forms_[0]. Otherwise every other
// form is joined with " / ", and pre-2010 spellings are skipped.
std::string AcceptedForms::AlsoRight(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= forms_.size()) return {};
  if (forms_[index].kind == AlternativeKind::kSpellingBefore2010)
    return "Also right: " + forms_[0].form + " (since 2010, no accent)";
  std::string others;
  for (std::size_t i = 0; i < forms_.size(); ++i) {
    if (static_cast<int>(i) == index || forms_[i].kind == AlternativeKind::kSpellingBefore2010) continue;
    others += others.empty() ? "Also right: " : " / ";
    others += forms_[i].form;
  }
  return others;
}

}  // namespace parlavo
