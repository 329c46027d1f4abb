// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the verb data tool. Each returns the process exit status
// and writes messages to the streams given.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace parlavo {

// Source (UTF-8) -> scrambled data file, written atomically.
int CompileVerbData(const std::string& source, const std::string& dataFile, std::ostream& err);
// Data file -> source; to `out` when `source` is not given.
int DecompileVerbData(const std::string& dataFile, const std::optional<std::string>& source, std::ostream& out,
                      std::ostream& err);
// Prints "valid", or "invalid: " and every reason; 0 only when valid.
int CheckVerbData(const std::string& dataFile, std::ostream& out);
// Every item of a verb with the rules that make its form, UTF-8: the verb's
// patterns, then a block per tense; with `tsv` one line per item, "tense<TAB>person
// <TAB>form<TAB>rule ids joined by +", in the tense and person names of the exports.
// 1 when the data cannot be read or holds no such verb (said on `err`).
int ExplainVerbData(const std::string& verb, bool tsv, const std::string& dataFile, std::ostream& out,
                    std::ostream& err);

}  // namespace parlavo
