// SPDX-License-Identifier: GPL-3.0-or-later
#include <iomanip>
#include <sstream>

#include "form_explanation.h"
#include "text.h"
#include "verb.h"
#include "verb_lookup.h"
#include "verb_maker.h"
#include "verb_patterns.h"
#include "verbdata_commands.h"

namespace parlavo {

int ExplainVerbData(const std::string& verb, bool tsv, const std::string& dataFile, std::ostream& out,
                    std::ostream& err) {
  VerbList items;
  TVerbMaker maker;
  // The load failure message is passed through Cp1252ToUtf8, like all other output of this
  // command.
  if (!maker.LoadVerbFile(dataFile, items)) {
    err << "Cannot read the verbs of '" << dataFile << "': " << Cp1252ToUtf8(maker.LoadStatus().message()) << '\n';
    return 1;
  }
  // The name is typed in the terminal's UTF-8; the data holds Windows-1252.
  const std::optional<std::string> typed = Utf8ToCp1252(verb);
  // A name with no Windows-1252 spelling cannot be in the data, so it is reported like an unknown
  // verb.
  const std::string infinitive = typed ? FindInfinitive(items, *typed) : std::string();
  if (infinitive.empty()) {
    err << "No verb '" << verb << "' in '" << dataFile << "'\n";
    return 1;
  }
  const VerbForms forms = FormsOfVerb(items, infinitive);
  std::ostringstream text;
  if (!tsv) text << PatternLine(forms) << '\n';
  // lastTense starts at 0, which no tense equals, so the first tense that has forms always gets
  // its heading; later headings appear only when t changes.
  int lastTense = 0;
  for (int t = 1; t <= kTenseCount; ++t) {
    for (int p = 1; p <= kPersonCount; ++p) {
      if (!forms.Has(t, p)) continue;
      const FormExplanation e = ExplainForm(forms, t, p);
      if (tsv) {
        text << TenseNameOf(t) << '\t' << PersonNameOf(p) << '\t' << e.form << '\t' << e.Ids() << '\n';
        continue;
      }
      if (t != lastTense) text << '\n' << TenseNameOf(t) << '\n';
      lastTense = t;
      text << "  " << std::left << std::setw(10) << PersonNameOf(p) << std::setw(22) << e.form << e.Ids() << '\n';
    }
  }
  out << Cp1252ToUtf8(text.str());
  // A failed write gives 2, kept apart from the 1 for unreadable data or an unknown verb.
  return out ? 0 : 2;
}

}  // namespace parlavo
