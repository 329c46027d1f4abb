// SPDX-License-Identifier: GPL-3.0-or-later
#include "accepted_differences.h"

#include <sstream>
#include <stdexcept>

#include "text.h"

namespace parlavo::verbdata {

namespace {

// "*" matches any value; otherwise the match is exact and case-sensitive, byte for byte.
bool FieldMatches(const std::string& pattern, const std::string& value) { return pattern == "*" || pattern == value; }

}  // namespace

bool AcceptedDifference::Matches(const Difference& d) const {
  // All five fields must match; the reason plays no part.
  return FieldMatches(what.verb, d.verb) && FieldMatches(what.tense, d.tense) && FieldMatches(what.person, d.person) &&
         FieldMatches(what.ours, d.ours) && FieldMatches(what.generator, d.generator);
}

std::vector<AcceptedDifference> ReadAcceptedDifferences(const std::string& utf8Text) {
  std::vector<AcceptedDifference> list;
  std::istringstream lines(utf8Text);
  std::string line;
  // The counter advances on every line, blank and comment lines included, so error messages name
  // the line as it stands in the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    auto text = Utf8ToCp1252(line);
    if (!text) throw std::runtime_error("line " + std::to_string(number) + ": not Windows-1252");
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Only the first five semicolons split fields; the rest of the line is the reason, so a reason
    // may itself contain ';'. For "tener;1;1;tengo;#;no form" the reason is "no form".
    for (int i = 0; i < 5; ++i) {
      std::size_t end = text->find(';', start);
      if (end == std::string::npos) {
        throw std::runtime_error("line " + std::to_string(number) + ": fewer than six fields");
      }
      fields.push_back(Trim(std::string_view(*text).substr(start, end - start)));
      start = end + 1;
    }
    std::string reason = Trim(std::string_view(*text).substr(start));
    // Only the verb and the reason must be non-empty; tense, person and both forms may be blank.
    if (reason.empty() || fields[0].empty()) {
      throw std::runtime_error("line " + std::to_string(number) + ": no verb or no reason");
    }
    list.push_back({{fields[0], fields[1], fields[2], fields[3], fields[4]}, reason});
  }
  return list;
}

std::string ListLine(const Difference& d) {
  // The trailing ';' leaves the line ready for a reason to be appended.
  return Cp1252ToUtf8(d.verb + ";" + d.tense + ";" + d.person + ";" + d.ours + ";" + d.generator + ";");
}

}  // namespace parlavo::verbdata
