// SPDX-License-Identifier: GPL-3.0-or-later
#include "stale_temporaries.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace parlavo {

namespace {
constexpr std::string_view kInfix = ".parlavo-save-";
constexpr std::string_view kSuffix = ".tmp";
// mkstemps' replacement for "XXXXXX".
constexpr std::size_t kRandomLength = 6;

// The characters accepted in the random part: ASCII letters and digits, which IsTemporaryOf
// requires of each of the six.
bool IsRandomChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::string TemporaryTemplateFor(const std::string& path) {
  // Ties the header's suffix length, which is passed to mkostemps, to the ".tmp" actually
  // appended, so changing one without the other does not compile.
  static_assert(kSuffix.size() == kTemporarySuffixLength);
  return path + std::string(kInfix) + "XXXXXX" + std::string(kSuffix);
}

bool IsTemporaryOf(const std::string& candidate, const std::string& name) {
  const std::string_view text(candidate);
  // The length is checked first: for "Results.txt" a match is 11 + 14 + 6 + 4 = 35 characters
  // long.
  if (text.size() != name.size() + kInfix.size() + kRandomLength + kSuffix.size()) return false;
  if (!text.starts_with(name) || text.substr(name.size(), kInfix.size()) != kInfix || !text.ends_with(kSuffix))
    return false;
  const std::string_view random = text.substr(name.size() + kInfix.size(), kRandomLength);
  return std::all_of(random.begin(), random.end(), IsRandomChar);
}

std::vector<std::string> RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> removed;
  std::error_code ec;
  // A folder that cannot be opened leaves ec set, so the loop never runs and the empty list is
  // returned.
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  // increment(ec) ends the loop on an error instead of throwing; files already removed stay in the
  // result.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string file = it->path().filename().string();
    const bool ours =
        std::any_of(names.begin(), names.end(), [&file](const std::string& name) { return IsTemporaryOf(file, name); });
    std::error_code typeError;
    // A symbolic link is never followed: only what the write itself made goes.
    if (!ours || !it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    std::error_code removeError;
    // A file that cannot be removed is passed over and left out of the result.
    if (std::filesystem::remove(it->path(), removeError)) removed.push_back(it->path().string());
  }
  return removed;
}

}  // namespace parlavo
