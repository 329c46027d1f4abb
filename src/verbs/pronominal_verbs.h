// SPDX-License-Identifier: GPL-3.0-or-later
// The pronominal verbs as verbs of their own (levantarse, "to get up"), each built
// from its base verb's items rather than kept as a second copy of its forms.
#pragma once

#include <string>

#include "status.h"
#include "verb_list.h"

namespace parlavo {

// The file beside "verb.ini" that lists them, in the same stored format: a block per
// verb, with tense lines only for a verb whose base "verb.ini" lacks (quejarse).
inline constexpr const char* kPronominalVerbFile = "pronominal.ini";

// Appends to `out` the 153 items of each pronominal verb of `listed` (the items a
// loader built from the pronominal file's blocks, one verb after another): from the
// items of its base in `verbs` (levantar for levantarse) when `verbs` holds it,
// otherwise from its own block's items. Items keep the base item's Irregular mark.
void AddPronominalVerbs(const VerbList& verbs, const VerbList& listed, VerbList& out);

// Loads `fileName` and appends its pronominal verbs, built on `verbs`, to `out`.
// A file that fails to load adds nothing and says why.
Status LoadPronominalVerbs(const std::string& fileName, const VerbList& verbs, VerbList& out);

}  // namespace parlavo
