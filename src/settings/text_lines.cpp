// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_lines.h"

namespace parlavo {

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Only the one CR directly before the LF goes: "a\r\r\n" gives the line "a\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    // Text ending in LF leaves nothing here, so the loop ends and "a\n" gives one line, not a
    // trailing empty one.
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

void WriteLinesCrLf(std::ostream& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
  }
}

}  // namespace parlavo
