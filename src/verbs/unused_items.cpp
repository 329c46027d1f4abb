// SPDX-License-Identifier: GPL-3.0-or-later
#include "unused_items.h"

namespace parlavo {

// Linear scan: tense and infinitive must both match exactly, and every person of a listed tense
// counts.
bool IsUnusedItem(std::string_view infinitive, int tense) {
  for (const UnusedTense& unused : kUnusedTenses)
    if (unused.tense == tense && unused.infinitive == infinitive) return true;
  return false;
}

}  // namespace parlavo
