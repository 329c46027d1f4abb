// SPDX-License-Identifier: GPL-3.0-or-later
#include "alternatives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verb_fixtures.h"

namespace parlavo {
namespace {

using Kind = AlternativeKind;

// One row of the table: the form the program shows for an infinitive at a tense and person, and
// the exact list AlternativesOf must return for it, each entry with its kind. An empty list means
// the form has no alternative.
struct Case {
  const char* infinitive;
  int tense, person;
  const char* form;
  std::vector<Alternative> expected;
};

// clang-format off
const Case kCases[] = {
    // -se beside -ra, in every person and in the compound tense on hubiera
    {"hablar", kSubjImperfect, kYo, "hablara", {{"hablase", Kind::kSubjunctiveSe}}},
    {"hablar", kSubjImperfect, kVos, "hablaras", {{"hablases", Kind::kSubjunctiveSe}}},
    {"hablar", kSubjImperfect, kNosotros, "habl\xE1ramos", {{"habl\xE1semos", Kind::kSubjunctiveSe}}},
    {"hablar", kSubjImperfect, kVosotros, "hablarais", {{"hablaseis", Kind::kSubjunctiveSe}}},
    {"tener", kSubjImperfect, kEllos, "tuvieran", {{"tuviesen", Kind::kSubjunctiveSe}}},
    {"hablar", kSubjPluperfect, kYo, "hubiera hablado", {{"hubiese hablado", Kind::kSubjunctiveSe}}},
    {"hablar", kSubjPresent, kYo, "hable", {}},
    {"hablar", kImperfect, kYo, "hablaba", {}},
    // double participles, in either direction, and with hubiese
    {"imprimir", kPerfect, kYo, "he impreso", {{"he imprimido", Kind::kParticiple}}},
    {"imprimir", kFuturePerfect, kEllos, "habr\xE1n imprimido", {{"habr\xE1n impreso", Kind::kParticiple}}},
    {"fre\xEDr", kPluperfect, kTu, "hab\xED" "as frito", {{"hab\xED" "as fre\xED" "do", Kind::kParticiple}}},
    {"proveer", kCondPerfect, kEl, "habr\xED" "a provisto", {{"habr\xED" "a prove\xED" "do", Kind::kParticiple}}},
    {"sofre\xEDr", kSubjPerfect, kYo, "haya sofrito", {{"haya sofre\xED" "do", Kind::kParticiple}}},
    {"imprimir", kSubjPluperfect, kNosotros, "hubi\xE9ramos impreso",
     {{"hubi\xE9semos impreso", Kind::kSubjunctiveSe}, {"hubi\xE9ramos imprimido", Kind::kParticiple},
      {"hubi\xE9semos imprimido", Kind::kParticiple}}},
    {"imprimir", kPresent, kYo, "imprimo", {}},
    {"escribir", kPerfect, kYo, "he escrito", {}},
    // listed by hand
    {"satisfacer", kImperative, kTu, "satisfaz", {{"satisface", Kind::kListed}}},
    {"satisfacer", kImperative, kUsted, "satisfaga", {}},
    {"predecir", kFuture, kYo, "predir\xE9", {{"predecir\xE9", Kind::kListed}}},
    {"predecir", kConditional, kNosotros, "predir\xED" "amos", {{"predecir\xED" "amos", Kind::kListed}}},
    {"contradecir", kFuture, kEllos, "contradir\xE1n", {{"contradecir\xE1n", Kind::kListed}}},
    {"predecir", kPresent, kYo, "predigo", {}},
    // -cuar: the stressed u where the stress falls on the stem
    {"evacuar", kPresent, kYo, "evacuo", {{"evac\xFAo", Kind::kListed}}},
    {"evacuar", kPresent, kEllos, "evacuan", {{"evac\xFA" "an", Kind::kListed}}},
    {"evacuar", kSubjPresent, kTu, "evacues", {{"evac\xFA" "es", Kind::kListed}}},
    {"evacuar", kImperative, kUsted, "evacue", {{"evac\xFA" "e", Kind::kListed}}},
    {"evacuar", kPresent, kNosotros, "evacuamos", {}},
    {"evacuar", kPresent, kVos, "evacu\xE1s", {}},
    {"evacuar", kImperative, kVosotros, "evacuad", {}},
    {"evacuar", kSimplePast, kYo, "evacu\xE9", {}},
    // one-syllable forms of hiatus verbs, accented before 2010
    {"criar", kSimplePast, kYo, "crie", {{"cri\xE9", Kind::kSpellingBefore2010}}},
    {"criar", kSimplePast, kEl, "crio", {{"cri\xF3", Kind::kSpellingBefore2010}}},
    {"criar", kPresent, kVosotros, "criais", {{"cri\xE1is", Kind::kSpellingBefore2010}}},
    {"guiar", kSimplePast, kEl, "guio", {{"gui\xF3", Kind::kSpellingBefore2010}}},
    {"guiar", kSimplePast, kYo, "guie", {{"gui\xE9", Kind::kSpellingBefore2010}}},
    {"huir", kSimplePast, kYo, "hui", {{"hu\xED", Kind::kSpellingBefore2010}}},
    {"huir", kPresent, kVosotros, "huis", {{"hu\xEDs", Kind::kSpellingBefore2010}}},
    {"re\xEDr", kSimplePast, kEl, "rio", {{"ri\xF3", Kind::kSpellingBefore2010}}},
    {"fiar", kSimplePast, kYo, "fie", {{"fi\xE9", Kind::kSpellingBefore2010}}},
    {"criar", kPresent, kNosotros, "criamos", {}},
    {"huir", kImperative, kVosotros, "huid", {}},
    {"dar", kSimplePast, kEl, "dio", {}},  // never written with an accent
    {"ver", kSimplePast, kYo, "vi", {}},
};
// clang-format on

TEST(Alternatives, EachKindFromItsRuleOrTable) {
  // Every row is checked on its own. SCOPED_TRACE puts the infinitive and the form into any
  // failure message, so a broken row can be found in the long table.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.infinitive) + " " + c.form);
    // Whole vectors are compared, so both count and order matter. For example, imprimir in the
    // subjunctive pluperfect for nosotros expects three entries in this order: the -se auxiliary,
    // then the other participle, then both changes together.
    EXPECT_EQ(AlternativesOf(c.infinitive, c.tense, c.person, c.form), c.expected);
  }
}

// Only a trailing -ra group is swapped, even when a person ending follows it: "fuera" becomes
// "fuese" and "hubierais" becomes "hubieseis". A form already in -se, a bare "ra" with no stem
// before it, and the empty text all give nullopt.
TEST(Alternatives, SeFormOnlyFromAnRaEnding) {
  EXPECT_EQ(SeFormOf("fuera"), "fuese");
  EXPECT_EQ(SeFormOf("hubierais"), "hubieseis");
  EXPECT_EQ(SeFormOf("hablase"), std::nullopt);
  EXPECT_EQ(SeFormOf("ra"), std::nullopt);
  EXPECT_EQ(SeFormOf(""), std::nullopt);
}

// Four items are built by hand. Only the first two are subjunctive imperfects, so they are the
// only ones expected to gain a " / " part.
TEST(Alternatives, ConjugatorLineShowsTheCurrentFormsOnly) {
  VerbList items;
  items.Add("hablar", "hablara", false, kYo, kSubjImperfect, "to speak");
  items.Add("tener", "tuviera", true, kYo, kSubjImperfect, "to have");
  items.Add("criar", "crio", true, kEl, kSimplePast, "to raise");
  items.Add("hablar", "hablado", false, kYo, kGerund, "to speak");
  // The alternative is appended after the form as " / hablase", following the person label and its
  // tab.
  EXPECT_EQ(DisplayLineWithAlternatives(items[0]), "Yo\thablara / hablase");
  // For an irregular item the tab and "(Irregular)" come after the alternative, not between the
  // form and it.
  EXPECT_EQ(DisplayLineWithAlternatives(items[1]), "Yo\ttuviera / tuviese\t(Irregular)");
  // crio does have a pre-2010 spelling alternative, but the line must equal the plain DisplayLine.
  // Only current forms are added, so kind kSpellingBefore2010 never shows here.
  EXPECT_EQ(DisplayLineWithAlternatives(items[2]), items[2].DisplayLine());
  // A gerund item has no alternative, so its line is left unchanged.
  EXPECT_EQ(DisplayLineWithAlternatives(items[3]), items[3].DisplayLine());
}

}  // namespace
}  // namespace parlavo
