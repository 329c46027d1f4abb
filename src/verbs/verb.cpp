// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb.h"

#include "text.h"

namespace parlavo {

namespace {

// clang-format off
constexpr std::string_view kPersonNames[] = {
    "Yo", "T\xFA", "Vos", "\xC9l", "Ella", "Usted", "Nosotros", "Vosotros", "Ellos", "Ellas", "Ustedes"};

// Both tables are indexed by code minus 1, in the order of the Tense and Person enums.
constexpr std::string_view kTenseNames[] = {
    "Present", "Simple Past", "Imperfect", "Perfect", "Pluperfect", "Future", "Conditional",
    "Imperative", "Subjunctive - Present", "Subjunctive - Imperfect", "Subjunctive - Perfect",
    "Subjunctive - Pluperfect", "Conditional - Perfect", "Future - Perfect", "Gerund"};
// clang-format on

constexpr std::string_view kIrregularTag = "\t(Irregular)";
// This only sizes DisplayLine's reservation; a longer auxiliary would merely cost a regrowth.
constexpr std::size_t kLongestAuxiliary = 10;  // "hubiéramos"

}  // namespace

std::string_view PersonNameOf(int person) {
  return person >= 1 && person <= kPersonCount ? kPersonNames[person - 1] : kError;
}

std::string_view TenseNameOf(int tense) { return tense >= 1 && tense <= kTenseCount ? kTenseNames[tense - 1] : kError; }

bool IsCompoundTense(int tense) {
  switch (tense) {
    case kPerfect:
    case kPluperfect:
    case kSubjPerfect:
    case kSubjPluperfect:
    case kCondPerfect:
    case kFuturePerfect: return true;
    default: return false;
  }
}

bool ItemExists(int tense, int person) {
  if (tense < 1 || tense > kTenseCount || person < 1 || person > kPersonCount) return false;
  // One Gerund item under Yo and nine Imperative persons make 13 x 11 + 9 + 1 = 153 items per
  // verb.
  if (tense == kGerund) return person == kYo;
  if (tense == kImperative) return person != kYo && person != kNosotros;
  return true;
}

std::string_view BaseOf(std::string_view infinitive) {
  // A single final "se" is removed: "levantarse" gives "levantar", and "se" alone gives "".
  if (infinitive.size() >= 2 && infinitive.substr(infinitive.size() - 2) == "se") infinitive.remove_suffix(2);
  return infinitive;
}

std::string EndingOf(std::string_view infinitive) {
  const std::string_view base = BaseOf(infinitive);
  // "levantarse" gives base "levantar" and ending "ar". A base of two or fewer bytes comes back
  // whole.
  return std::string(base.size() > 2 ? base.substr(base.size() - 2) : base);
}

std::uint8_t VerbClassOf(std::string_view infinitive) {
  std::string_view base = BaseOf(infinitive);
  if (base.size() > 2) base = base.substr(base.size() - 2);
  // Only -ar/-ár and -er/-ér are tested, so "vivir" and "reír" both fall to class 2.
  if (base == "ar" || base == "\xE1r") return 0;
  if (base == "er" || base == "\xE9r") return 1;
  return 2;
}

void TVerb::ResetVerb() {
  back_ = 0;
  formOffset_ = 0;
  withAuxiliary_ = 0;
  // An item of no verb reads kNoVerb's Forms at offset 0 with this size, so Form() gives "ERROR".
  formSize_ = kError.size() & kLongestForm;
  Irregular = false;
  Person = 1;
  Tense = 1;
  VerbClass = 0;
}

void TVerb::AppendForm(std::string& out) const {
  const std::string_view kept = KeptForm();
  // A compound item keeps only the participle. The auxiliary comes from Tense and Person and is
  // joined with one blank, which is dropped when either part is empty.
  if (withAuxiliary_) {
    const std::string_view auxiliary = CompoundAuxiliary(Tense, Person);
    out += auxiliary;
    if (!auxiliary.empty() && !kept.empty()) out += ' ';
  }
  out += kept;
}

std::string TVerb::Form() const {
  std::string form;
  AppendForm(form);
  return form;
}

std::string TVerb::DisplayLine() const {
  // A Gerund line has no person name, so it starts with the tab.
  const std::string_view head = Tense == kGerund ? std::string_view() : PersonName();
  std::string line;
  line.reserve(head.size() + 1 + kLongestAuxiliary + 1 + formSize_ + kIrregularTag.size());
  line += head;
  line += '\t';
  AppendForm(line);
  if (Irregular) line += kIrregularTag;
  return line;
}

std::string TVerb::ResultLine(int number) const {
  std::string line;
  AppendForm(line);
  line += ',';
  line += Infinitive();
  line += ',';
  line += std::to_string(Person);
  line += ',';
  line += std::to_string(Tense);
  // For a regular Yo present item numbered 7, the line reads "hablo,hablar,1,1,0,7".
  line += Irregular ? ",1," : ",0,";
  line += std::to_string(number);
  return line;
}

bool TVerb::MatchesFilter(const PeopleFlags& people, const TenseFlags& tenses, const ClassFlags& classes, int irregMode,
                          const TExtra& extra) const {
  if (Person < 1 || Person > kPersonCount || !people[Person - 1]) return false;
  if (Tense < 1 || Tense > kTenseCount) return false;
  // The Gerund (tense 15) reads the last slot, 24, not slot 14; slots 14..23 are never read here.
  if (!tenses[Tense == kGerund ? tenses.size() - 1 : Tense - 1]) return false;
  if (VerbClass > 2 || !classes[VerbClass]) return false;
  // Mode 0 keeps regular items only, 1 irregular only, 2 both; any other mode rejects every item.
  switch (irregMode) {
    case 0:
      if (Irregular) return false;
      break;
    case 1:
      if (!Irregular) return false;
      break;
    case 2: break;
    default: return false;
  }
  // An empty filter matches every verb; otherwise the infinitive must pass EqualsUpperAZ against
  // it.
  return extra.Verb.empty() || EqualsUpperAZ(Infinitive(), extra.Verb);
}

}  // namespace parlavo
