// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped verbs for the benchmarks that measure real forms: loaded once from the
// verb.ini of the current folder (`make bench` runs in the run folder), empty without one.
#pragma once

#include <unistd.h>

#include "verb_list.h"
#include "verb_maker.h"

namespace parlavo {

inline const VerbList& ShippedVerbs() {
  static const VerbList verbs = [] {
    VerbList list;
    TVerbMaker maker;
    if (::access("verb.ini", R_OK) == 0) maker.LoadVerbFile("verb.ini", list);
    return list;
  }();
  return verbs;
}

}  // namespace parlavo
