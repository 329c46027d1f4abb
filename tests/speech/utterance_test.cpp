// SPDX-License-Identifier: GPL-3.0-or-later
#include "utterance.h"

#include <gtest/gtest.h>

#include "respellings.h"
#include "verb_fixtures.h"

namespace parlavo {
namespace {

// Vos always takes the Latin America voice, whatever the country. Other persons follow the
// country: Spain, all countries and any unknown number give the Spain voice, while Latin America
// and Argentina give the Latin America one.
TEST(VoiceOf, FollowsTheCountryAndGivesVosLatinAmericasVoice) {
  struct Case {
    Country country;
    int person;
    std::string_view voice;
  };
  const Case cases[] = {
      {kSpain, kYo, kSpainVoice},
      {kAllCountries, kVosotros, kSpainVoice},
      {kLatinAmerica, kUstedes, kLatinAmericaVoice},
      {kArgentina, kYo, kLatinAmericaVoice},
      {kArgentina, kVos, kLatinAmericaVoice},
      {kAllCountries, kVos, kLatinAmericaVoice},
      {kSpain, kVos, kLatinAmericaVoice},
      {static_cast<Country>(7), kYo, kSpainVoice},  // any other number asks every person, like "ALL"
  };
  for (const Case& c : cases) EXPECT_EQ(VoiceOf(c.country, c.person), c.voice) << c.country << " " << c.person;
}

TEST(FormUtterance, SaysThePronounExceptForTheGerundAndTheImperative) {
  // alimentar is here for the Respelled table, whose subjunctive and usted imperative forms come
  // back respelled. "alimenten" is a different word and is said as it is.
  const VerbList hablar = fixtures::ItemsOf({"@hablar;to speak"});
  const VerbList alimentar = fixtures::ItemsOf({"@alimentar;to feed"});
  struct Case {
    const VerbList* verb;
    int tense, person;
    Country country;
    Utterance said;
  };
  const Case cases[] = {
      {&hablar, kPresent, kYo, kSpain, {"yo hablo", kSpainVoice}},
      {&hablar, kSimplePast, kEl, kSpain, {"\xE9l habl\xF3", kSpainVoice}},
      {&hablar, kPresent, kTu, kLatinAmerica, {"t\xFA hablas", kLatinAmericaVoice}},
      {&hablar, kPresent, kVos, kArgentina, {"vos habl\xE1s", kLatinAmericaVoice}},
      {&hablar, kPresent, kVos, kAllCountries, {"vos habl\xE1s", kLatinAmericaVoice}},
      {&hablar, kSimplePast, kEllas, kAllCountries, {"ellas hablaron", kSpainVoice}},
      {&hablar, kPerfect, kUstedes, kSpain, {"ustedes han hablado", kSpainVoice}},
      {&hablar, kGerund, kYo, kLatinAmerica, {"hablando", kLatinAmericaVoice}},
      {&hablar, kImperative, kTu, kSpain, {"habla", kSpainVoice}},
      {&hablar, kImperative, kVosotros, kSpain, {"hablad", kSpainVoice}},
      {&alimentar, kSubjPresent, kUsted, kSpain, {"usted alim\xE9nte", kSpainVoice}},
      {&alimentar, kImperative, kUsted, kArgentina, {"alim\xE9nte", kLatinAmericaVoice}},
      {&alimentar, kSubjPresent, kEllos, kSpain, {"ellos alimenten", kSpainVoice}},
  };
  for (const Case& c : cases) {
    // Find looks up the fixture's item for this tense and person. A null means the fixture lacks
    // that form, and the assertion stops the case before it is dereferenced.
    const TVerb* item = fixtures::Find(*c.verb, c.tense, c.person);
    ASSERT_NE(item, nullptr) << c.tense << " " << c.person;
    EXPECT_EQ(FormUtterance(*item, c.country), c.said) << c.said.text;
  }
}

TEST(FormUtterance, AnItemOfNoVerbSaysWhatItHolds) {
  // A default item belongs to no verb; the speaker gets its text and never reads
  // past the pronoun table.
  TVerb none;
  // 200 lies outside every person code, so the text must come from the item itself rather than
  // from a pronoun looked up by person.
  none.Person = 200;
  none.Tense = kPresent;
  EXPECT_EQ(FormUtterance(none, kSpain).text, "ERROR");
}

TEST(InfinitiveUtterance, IsTheInfinitiveAloneInTheCountrysVoice) {
  // The infinitive never takes a pronoun; the country only chooses the voice.
  EXPECT_EQ(InfinitiveUtterance("tener", kSpain), (Utterance{"tener", kSpainVoice}));
  EXPECT_EQ(InfinitiveUtterance("levantarse", kLatinAmerica), (Utterance{"levantarse", kLatinAmericaVoice}));
}

// Only whole words are matched. A table word inside a longer word, or with a letter after it, is
// left alone, and spaces around words are kept.
TEST(Respelled, ChangesOnlyTheWordsOfTheTable) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"alimente", "alim\xE9nte"},
      {"que ella argumente", "que ella argum\xE9nte"},
      {"experimente incremente", "experim\xE9nte increm\xE9nte"},
      {"alimentes", "alimentes"},
      {"realimente", "realimente"},
      {"alimente ", "alim\xE9nte "},
      {"  ", "  "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Respelled(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace parlavo
