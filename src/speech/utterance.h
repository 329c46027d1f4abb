// SPDX-License-Identifier: GPL-3.0-or-later
// What the speech program is asked to say for an item or a verb, and in which voice.
#pragma once

#include <string>
#include <string_view>

#include "options.h"
#include "verb.h"

namespace parlavo {

// The speech program's voices: Spain's (hace with /θ/) and Latin America's (/s/).
inline constexpr std::string_view kSpainVoice = "es";
inline constexpr std::string_view kLatinAmericaVoice = "es-419";

struct Utterance {
  std::string text;  // Windows-1252, respelled where the voice would mis-stress it
  std::string_view voice;
  bool operator==(const Utterance&) const = default;
};

// The voice of the country setting; vos is spoken in Latin America's voice whatever
// the setting, since Spain does not use it.
std::string_view VoiceOf(Country country, int person = 0);

// The infinitive alone: what the tester may say before the form is answered.
Utterance InfinitiveUtterance(std::string_view infinitive, Country country);

// The form with its subject pronoun in lower case ("yo tengo", "ellos tuvieron");
// the Gerund and the Imperative have no subject and are said without one.
Utterance FormUtterance(const TVerb& item, Country country);

}  // namespace parlavo
