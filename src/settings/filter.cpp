// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter.h"

namespace parlavo {

// Fills the whole flag arrays, so the radio-button, common-group and Gerund slots take `value`
// along with the person, tense and class codes.
TFilter ResetFilter(bool value) {
  TFilter filter;
  filter.People.fill(value);
  filter.Tenses.fill(value);
  filter.Verbs.fill(value);
  filter.Irreg = value ? kRegularAndIrregular : kIrregularOnly;
  filter.Extra = TExtra{};
  return filter;
}

}  // namespace parlavo
