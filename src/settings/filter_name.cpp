// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter_name.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "filter.h"
#include "text.h"

namespace parlavo {

namespace {

// "=" would split the key, "[" and ";" at the start turn the key line into a
// section header or a comment, and "," splits the name into pieces in "List".
bool HasUnsafeCharacters(std::string_view name) {
  return name.front() == '[' || name.front() == ';' || name.find_first_of("=,") != std::string_view::npos;
}

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// "Ω" (U+03A9) for the UTF-8 character at `offset`; characters that show nothing or
// turn the text around (controls, marks of direction and width) by their number only.
std::string DescribeCharacterAt(std::string_view utf8, std::size_t offset) {
  char32_t code = 0xFFFD;
  std::size_t length = DecodeUtf8(utf8, offset, code);
  if (length == 0) {
    code = 0xFFFD;  // broken UTF-8: the byte stands for itself
    length = 1;
  }
  const std::string character(utf8.substr(offset, length));
  char number[16];
  std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
  const bool invisible = code < 0x20 || (code >= 0x7F && code < 0xA0) || (code >= 0x2000 && code <= 0x206F) ||
                         code == 0xFEFF || code == 0xFFFD;
  return invisible ? std::string(number) : "\"" + std::string(character) + "\" (" + number + ")";
}

}  // namespace

CheckedFilterName CheckNewFilterName(std::string_view typedUtf8, const std::vector<std::string>& saved) {
  const std::string trimmed = Trim(typedUtf8);
  CheckedFilterName checked;
  std::size_t bad = 0;
  const std::optional<std::string> stored = Utf8ToCp1252(trimmed, &bad);
  if (!stored) {
    checked.name = trimmed;
    checked.verdict = FilterNameVerdict::kUnstorable;
    checked.character = DescribeCharacterAt(trimmed, bad);
    return checked;
  }
  checked.name = *stored;
  const auto control = std::find_if(checked.name.begin(), checked.name.end(),
                                    [](char c) { return IsControl(static_cast<unsigned char>(c)); });
  if (checked.name.empty()) {
    checked.verdict = FilterNameVerdict::kEmpty;
  } else if (HasUnsafeCharacters(checked.name)) {
    checked.verdict = FilterNameVerdict::kUnsafeCharacters;
  } else if (EqualsIgnoringCase(checked.name, kCurrentFilterName)) {
    checked.verdict = FilterNameVerdict::kReserved;
  } else if (control != checked.name.end()) {
    checked.verdict = FilterNameVerdict::kUnstorable;
    // Below 0x80, so the same byte in UTF-8.
    checked.character = DescribeCharacterAt(checked.name, static_cast<std::size_t>(control - checked.name.begin()));
  } else if (std::any_of(saved.begin(), saved.end(),
                         [&](const std::string& old) { return EqualsIgnoringCase(old, checked.name); })) {
    checked.verdict = FilterNameVerdict::kDuplicate;
  }
  return checked;
}

std::string RefusedFilterNameText(const CheckedFilterName& checked) {
  if (checked.verdict == FilterNameVerdict::kReserved)
    return "\"" + std::string(kCurrentFilterName) +
           "\" is the name the Advanced page keeps its own settings under.\n"
           "Please choose another name for your new filter.";
  return "A filter name cannot contain the character " + checked.character +
         ".\nPlease choose another name for your new filter.";
}

}  // namespace parlavo
