// SPDX-License-Identifier: GPL-3.0-or-later
#include "utterance.h"

#include "respellings.h"

namespace parlavo {

namespace {

// The subject pronouns as said in a sentence, by person code; PersonNameOf gives the
// capitalised labels the window shows.
constexpr std::string_view kSpokenPronouns[] = {
    "yo", "t\xFA", "vos", "\xE9l", "ella", "usted", "nosotros", "vosotros", "ellos", "ellas", "ustedes"};
static_assert(std::size(kSpokenPronouns) == kPersonCount);

bool SaidWithPronoun(const TVerb& item) {
  return item.Tense != kGerund && item.Tense != kImperative && item.Person >= 1 && item.Person <= kPersonCount;
}

}  // namespace

std::string_view VoiceOf(Country country, int person) {
  if (person == kVos) return kLatinAmericaVoice;
  return country == kLatinAmerica || country == kArgentina ? kLatinAmericaVoice : kSpainVoice;
}

Utterance InfinitiveUtterance(std::string_view infinitive, Country country) {
  return {Respelled(infinitive), VoiceOf(country)};
}

Utterance FormUtterance(const TVerb& item, Country country) {
  std::string text;
  if (SaidWithPronoun(item)) {
    text = kSpokenPronouns[item.Person - 1];
    text += ' ';
  }
  item.AppendForm(text);
  return {Respelled(text), VoiceOf(country, item.Person)};
}

}  // namespace parlavo
