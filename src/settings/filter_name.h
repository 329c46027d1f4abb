// SPDX-License-Identifier: GPL-3.0-or-later
// Names of saved filters. A name is the first part of five keys of section "Filter"
// and one item of the comma-separated "List", so characters that the settings file
// or the list read as structure cannot be part of it; it is stored in Windows-1252,
// so a character that code page lacks cannot be part of it either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlavo {

enum class FilterNameVerdict {
  kAccepted,
  kEmpty,
  kUnsafeCharacters,  // "=", ",", or "[" or ";" at the start
  kReserved,          // the name the Advanced page keeps itself under
  kUnstorable,        // a character Windows-1252 lacks, or a control character
  kDuplicate,
};

struct CheckedFilterName {
  // The typed text trimmed once, in Windows-1252: what is compared, stored and listed.
  std::string name;
  FilterNameVerdict verdict = FilterNameVerdict::kAccepted;
  // With kUnstorable: the character refused, as the learner is told it (UTF-8).
  std::string character;
};

// Takes the typed text as UTF-8, trims it (blanks and control characters at both
// ends) and checks the result: not empty; no "=" or "," and no "[" or ";" at its
// start; not "Current Filter" (the page's own autosave would overwrite it); every
// character in Windows-1252 and none a control character; equal to none of
// `saved` ignoring case.
CheckedFilterName CheckNewFilterName(std::string_view typedUtf8, const std::vector<std::string>& saved);

// The message box for a name refused for its characters.
inline constexpr std::string_view kUnsafeFilterNameTitle = "Filter Name Error";
inline constexpr std::string_view kUnsafeFilterNameText =
    "A filter name cannot contain \"=\" or \",\" and cannot begin with \"[\" or \";\".\n"
    "Please choose another name for your new filter.";
// For kReserved and kUnstorable, under the same title.
std::string RefusedFilterNameText(const CheckedFilterName& checked);

}  // namespace parlavo
