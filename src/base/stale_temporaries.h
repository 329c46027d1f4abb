// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files that a killed whole-file write left behind would pile up forever.
// The program removes them at start-up, while it holds the folders' instance lock,
// so no other copy of it can be in the middle of a save. Only a name the program
// alone makes is taken for one: the file's name, ".parlavo-save-", six letters or
// digits and ".tmp" ("Results.txt.parlavo-save-Ab3xZ9.tmp"). A learner's own
// copies ("Results.txt.backup", "Results.txt.200101") are never touched, nor are
// the temporaries of earlier builds, whose plain ".Ab3xZ9" a person could choose.
#pragma once

#include <string>
#include <vector>

namespace parlavo {

// The mkstemps template for a temporary beside `path`, and the length of its
// suffix after the "XXXXXX".
std::string TemporaryTemplateFor(const std::string& path);
inline constexpr int kTemporarySuffixLength = 4;

// Whether `candidate` (a bare file name) is a temporary of a whole-file write of
// `name` (a bare file name).
bool IsTemporaryOf(const std::string& candidate, const std::string& name);

// Removes from `folder` the regular files that are temporaries of one of `names`
// (bare file names). Anything else, even a similar name, stays. Returns the paths
// removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

}  // namespace parlavo
