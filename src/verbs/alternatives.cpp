// SPDX-License-Identifier: GPL-3.0-or-later
#include "alternatives.h"

#include <algorithm>

#include "syllables.h"

namespace parlavo {
namespace {

// Verbs with two participles the RAE accepts, the data holding either of them.
struct ParticiplePair {
  std::string_view infinitive, one, other;
};
// clang-format off
constexpr ParticiplePair kParticiplePairs[] = {
    {"imprimir", "impreso", "imprimido"},
    {"fre\xEDr", "frito", "fre\xED" "do"},
    {"proveer", "provisto", "prove\xED" "do"},
    {"sofre\xEDr", "sofrito", "sofre\xED" "do"},
};
// clang-format on

// A form of one verb that has a second accepted form: the form's `from` at its start
// may be written `to` instead. Person 0 stands for every person of the tense.
struct ListedForm {
  std::string_view infinitive;
  Tense tense;
  std::uint8_t person;
  std::string_view from, to;
};
// clang-format off
constexpr ListedForm kListedForms[] = {
    {"satisfacer", kImperative, kTu, "satisfaz", "satisface"},
    {"predecir", kFuture, 0, "predir", "predecir"},
    {"predecir", kConditional, 0, "predir", "predecir"},
    {"contradecir", kFuture, 0, "contradir", "contradecir"},
    {"contradecir", kConditional, 0, "contradir", "contradecir"},
};
// clang-format on

// Verbs whose stressed i or u stands in hiatus within a one-syllable stem: before the
// 2010 rules their one-syllable forms were written with an accent (crió, guié, huí).
constexpr std::string_view kAccentedBefore2010[] = {
    "criar", "fiar", "guiar", "liar", "piar", "ciar", "re\xEDr", "fre\xEDr", "huir", "fluir",
};

bool HasAccent(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return PlainOf(c) != c; });
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void AddOnce(std::vector<Alternative>& out, std::string_view mainForm, std::string form, AlternativeKind kind) {
  if (form == mainForm) return;
  for (const Alternative& known : out)
    if (known.form == form) return;
  out.push_back({std::move(form), kind});
}

// The -se twin of a simple or compound form: the auxiliary carries the ending of a
// compound one.
std::optional<std::string> SeTwin(std::string_view form) {
  const std::size_t blank = form.find(' ');
  if (blank == std::string_view::npos) return SeFormOf(form);
  auto auxiliary = SeFormOf(form.substr(0, blank));
  if (!auxiliary) return std::nullopt;
  return *auxiliary + std::string(form.substr(blank));
}

// The compound form with the verb's other participle, if it has one.
std::optional<std::string> OtherParticiple(std::string_view infinitive, std::string_view form) {
  const std::size_t blank = form.rfind(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view participle = form.substr(blank + 1);
  for (const ParticiplePair& pair : kParticiplePairs) {
    if (pair.infinitive != infinitive) continue;
    if (participle == pair.one) return std::string(form.substr(0, blank + 1)) + std::string(pair.other);
    if (participle == pair.other) return std::string(form.substr(0, blank + 1)) + std::string(pair.one);
  }
  return std::nullopt;
}

// evacuo / evacúo: the -cuar verbs may stress their u where the stress falls on the
// stem (not in the nosotros and vosotros forms, nor where the ending has the accent).
std::optional<std::string> StressedCuarForm(std::string_view infinitive, int tense, int person, std::string_view form) {
  if (!EndsWith(infinitive, "cuar") || (tense != kPresent && tense != kSubjPresent && tense != kImperative) ||
      person == kNosotros || person == kVosotros)
    return std::nullopt;
  const std::string_view stem = infinitive.substr(0, infinitive.size() - 2);  // "evacu"
  if (form.substr(0, stem.size()) != stem || HasAccent(form.substr(stem.size()))) return std::nullopt;
  std::string stressed(form);
  stressed[stem.size() - 1] = AccentedOf('u');
  return stressed;
}

// crio -> crió, hui -> huí: the accent a one-syllable form of a hiatus verb carried
// before 2010, on the strong vowel of its vowels, else on the last of them.
std::optional<std::string> SpellingBefore2010(std::string_view infinitive, std::string_view form) {
  if (std::find(std::begin(kAccentedBefore2010), std::end(kAccentedBefore2010), infinitive) ==
      std::end(kAccentedBefore2010))
    return std::nullopt;
  if (form.empty() || form.find(' ') != std::string_view::npos || HasAccent(form) || !IsSingleSyllable(form))
    return std::nullopt;
  const char last = form.back();
  const std::vector<Nucleus> nuclei = NucleiOf(form);
  if (nuclei.size() != 1 || nuclei[0].first == nuclei[0].last) return std::nullopt;
  if (last != 'n' && last != 's' && nuclei[0].last != form.size() - 1) return std::nullopt;
  std::size_t at = nuclei[0].last;
  for (std::size_t i = nuclei[0].first; i <= nuclei[0].last; ++i)
    if (IsStrongVowel(form[i])) at = i;
  std::string accented(form);
  accented[at] = AccentedOf(accented[at]);
  return accented;
}

}  // namespace

std::optional<std::string> SeFormOf(std::string_view raForm) {
  // hablara, hablaras, habláramos, hablaran, hablarais
  for (std::string_view rest : {"", "s", "mos", "n", "is"}) {
    const std::string ending = "ra" + std::string(rest);
    if (raForm.size() > ending.size() && EndsWith(raForm, ending))
      return std::string(raForm.substr(0, raForm.size() - ending.size())) + "se" + std::string(rest);
  }
  return std::nullopt;
}

std::vector<Alternative> AlternativesOf(std::string_view infinitive, int tense, int person, std::string_view form) {
  std::vector<Alternative> out;
  const bool subjunctiveRa = tense == kSubjImperfect || tense == kSubjPluperfect;
  if (subjunctiveRa)
    if (auto twin = SeTwin(form)) AddOnce(out, form, std::move(*twin), AlternativeKind::kSubjunctiveSe);
  if (IsCompoundTense(tense)) {
    if (auto other = OtherParticiple(infinitive, form)) {
      if (subjunctiveRa) {
        auto twin = SeTwin(*other);
        AddOnce(out, form, *other, AlternativeKind::kParticiple);
        if (twin) AddOnce(out, form, std::move(*twin), AlternativeKind::kParticiple);
      } else {
        AddOnce(out, form, std::move(*other), AlternativeKind::kParticiple);
      }
    }
  }
  for (const ListedForm& listed : kListedForms) {
    if (listed.infinitive != infinitive || listed.tense != tense || (listed.person != 0 && listed.person != person) ||
        form.substr(0, listed.from.size()) != listed.from)
      continue;
    AddOnce(out, form, std::string(listed.to) + std::string(form.substr(listed.from.size())), AlternativeKind::kListed);
  }
  if (auto stressed = StressedCuarForm(infinitive, tense, person, form))
    AddOnce(out, form, std::move(*stressed), AlternativeKind::kListed);
  if (!IsCompoundTense(tense))
    if (auto older = SpellingBefore2010(infinitive, form))
      AddOnce(out, form, std::move(*older), AlternativeKind::kSpellingBefore2010);
  return out;
}

std::vector<Alternative> AlternativesOf(const TVerb& item) {
  return AlternativesOf(item.Infinitive(), item.Tense, item.Person, item.Form());
}

std::string DisplayLineWithAlternatives(const TVerb& item) {
  std::string line = item.DisplayLine();
  const std::string form = item.Form();
  // DisplayLine is the person, a tab, the form, then any mark.
  const std::size_t formEnd = line.find('\t') + 1 + form.size();
  std::string shown;
  for (const Alternative& alternative : AlternativesOf(item.Infinitive(), item.Tense, item.Person, form)) {
    if (alternative.kind == AlternativeKind::kSpellingBefore2010) continue;
    shown += " / ";
    shown += alternative.form;
  }
  line.insert(formEnd, shown);
  return line;
}

}  // namespace parlavo
