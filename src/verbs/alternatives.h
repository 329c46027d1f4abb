// SPDX-License-Identifier: GPL-3.0-or-later
// Other right forms of an item beside the one the data holds: a learner who writes
// "hablase" for "hablara" is right. The data keeps one form per item (and "verb.ini"
// keeps its format), so the others are found here when asked for: by rule where
// Spanish has one (-se beside -ra in every imperfect subjunctive), from a short table
// where it has none (double participles, a few verbs with two accepted forms, the
// accented spellings of one-syllable forms used before 2010). Text is Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "verb.h"

namespace parlavo {

enum class AlternativeKind : std::uint8_t {
  kSubjunctiveSe,      // hablase beside hablara, hubiese hablado beside hubiera hablado
  kParticiple,         // he imprimido beside he impreso
  kListed,             // satisface beside satisfaz, predeciré beside prediré, evacúo beside evacuo
  kSpellingBefore2010  // crió beside crio: accepted, but the current spelling drops the accent
};

struct Alternative {
  std::string form;
  AlternativeKind kind = AlternativeKind::kListed;
  bool operator==(const Alternative&) const = default;
};

// The forms accepted for the item besides `form` (its form in the data, the
// auxiliary included in a compound tense), each once and never `form` itself:
// first the -se twin, then the other participle (with its own -se twin), then the
// listed forms, then the spellings before 2010.
std::vector<Alternative> AlternativesOf(std::string_view infinitive, int tense, int person, std::string_view form);
std::vector<Alternative> AlternativesOf(const TVerb& item);

// The -se form of an imperfect subjunctive in -ra (tuviera -> tuviese, habláramos ->
// hablásemos, hubierais -> hubieseis), or nothing for a form without that ending.
std::optional<std::string> SeFormOf(std::string_view raForm);

// The conjugator's line for an item: DisplayLine() with the current alternatives
// after the form ("Yo\thablara / hablase"); the spellings before 2010 are not shown.
std::string DisplayLineWithAlternatives(const TVerb& item);

}  // namespace parlavo
