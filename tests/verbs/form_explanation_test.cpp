// SPDX-License-Identifier: GPL-3.0-or-later
// The rules behind a form, on small verbs made in memory: what the rules accept,
// what they refuse, and that a wrong chain never passes its check.
#include <gtest/gtest.h>

#include "form_explanation.h"
#include "verb.h"
#include "verb_fixtures.h"
#include "word_rules.h"

namespace parlavo {
namespace {

TEST(FormRule, EveryIdNamesItsRule) {
  for (int n = 0; n < kFormRuleCount; ++n) {
    const auto rule = static_cast<FormRule>(n);
    EXPECT_EQ(RuleFromId(RuleId(rule)), rule) << RuleId(rule);
    EXPECT_FALSE(RuleName(rule).empty());
    EXPECT_FALSE(RuleWords(rule).empty());
  }
  EXPECT_EQ(RuleFromId("stem-e-ie"), FormRule::kStemEIe);
  EXPECT_EQ(RuleFromId("spelling-gu-g\xFC"), FormRule::kSpellingGuGu);
  EXPECT_FALSE(RuleFromId("stem-a-ie").has_value());
  EXPECT_FALSE(RuleFromId("").has_value());
  EXPECT_EQ(FamilyOf(FormRule::kSpellingQuC), RuleFamily::kSpelling);
  EXPECT_EQ(FamilyOf(FormRule::kYoZc), RuleFamily::kYoForms);
  EXPECT_EQ(FamilyOf(FormRule::kUnique), RuleFamily::kOther);
  EXPECT_EQ(FamilyName(RuleFamily::kStemOUe), "Stem change o>ue");
}

struct WordCase {
  FormRule rule;
  const char *stem, *ending;
  const char* word;  // nullptr: the rule does not apply
};

TEST(WordRules, ApplyOnlyWhereTheLettersAllow) {
  // clang-format off
  const WordCase cases[] = {
      {FormRule::kStemEIe, "pens", "o", "pienso"},
      {FormRule::kStemEIe, "habl", "o", nullptr},
      {FormRule::kStemOUe, "pod", "e", "puede"},
      {FormRule::kStemEI, "segu", "i\xF3", "sigui\xF3"},  // the u of gu is silent, not the stem's vowel
      {FormRule::kStemUUe, "jug", "a", "juega"},
      {FormRule::kSpellingCQu, "busc", "\xE9", "busqu\xE9"},
      {FormRule::kSpellingCQu, "busc", "a", nullptr},
      {FormRule::kSpellingGGu, "pag", "e", "pague"},
      {FormRule::kSpellingGGu, "segu", "e", nullptr},
      {FormRule::kSpellingZC, "empez", "e", "empece"},
      {FormRule::kSpellingGJ, "cog", "o", "cojo"},
      {FormRule::kSpellingGJ, "cog", "e", nullptr},
      {FormRule::kSpellingGuGu, "averigu", "\xE9", "averig\xFC\xE9"},
      {FormRule::kSpellingCZ, "venc", "a", "venza"},
      {FormRule::kSpellingGuG, "distingu", "o", "distingo"},
      {FormRule::kSpellingQuC, "delinqu", "o", "delinco"},
      {FormRule::kYoG, "ten", "o", "tengo"},
      {FormRule::kYoG, "hac", "o", "hago"},
      {FormRule::kYoG, "tra", "o", "traigo"},
      {FormRule::kYoG, "ten", "a", nullptr},
      {FormRule::kYoZc, "conoc", "o", "conozco"},
      {FormRule::kYoZc, "venc", "o", nullptr},
      {FormRule::kYInserted, "constru", "o", "construyo"},
      {FormRule::kYInserted, "le", "i\xF3", "ley\xF3"},
      {FormRule::kYInserted, "habl", "o", nullptr},
      {FormRule::kAccentI, "envi", "o", "env\xEDo"},
      {FormRule::kAccentI, "le", "iste", "le\xEDste"},
      {FormRule::kAccentU, "actu", "a", "act\xFA" "a"},
      {FormRule::kAccentU, "habl", "a", nullptr},
      {FormRule::kFromPreterite, "tuv", "iera", nullptr},  // not a word rule
  };
  // clang-format on
  for (const WordCase& c : cases) {
    WordParts word{c.stem, c.ending};
    const bool applied = ApplyWordRule(c.rule, word);
    SCOPED_TRACE(std::string(RuleId(c.rule)) + " on " + c.stem + "+" + c.ending);
    if (c.word == nullptr) {
      EXPECT_FALSE(applied);
      EXPECT_EQ(word.Word(), std::string(c.stem) + c.ending) << "a refused rule leaves the word alone";
    } else {
      EXPECT_TRUE(applied);
      EXPECT_EQ(word.Word(), c.word);
    }
  }
}

VerbForms Forms(const VerbList& items) { return FormsOfVerb(items, items.front().Infinitive()); }

TEST(FormExplanation, ItemsTheVerbLacksExplainNothing) {
  const VerbList items = fixtures::ItemsOf({"@hablar;to speak"});
  const VerbForms verb = Forms(items);
  for (const auto& [tense, person] : {std::pair{0, 1}, {kPresent, 0}, {kPresent, 99}, {kImperative, kYo}, {99, 1}}) {
    const FormExplanation e = ExplainForm(verb, tense, person);
    EXPECT_TRUE(e.form.empty());
    EXPECT_TRUE(e.steps.empty());
    EXPECT_FALSE(CheckExplanation(e, verb).ok());
  }
  const VerbForms none = FormsOfVerb(items, "tener");
  EXPECT_TRUE(ExplainForm(none, kPresent, kYo).form.empty());
}

// A form no rule rebuilds is unique, whole; the data's forms built on it say so.
TEST(FormExplanation, NonsenseFormsAreUnique) {
  const VerbList items = fixtures::ItemsOf({"@hablar;to speak", "01:xyz,,,,,", "03:,,,,zzz,"});
  const VerbForms verb = Forms(items);
  const FormExplanation yo = ExplainForm(verb, kPresent, kYo);
  EXPECT_EQ(yo.Ids(), "unique");
  EXPECT_EQ(yo.irregularBegin, 0u);
  EXPECT_EQ(yo.irregularEnd, 3u);
  EXPECT_TRUE(CheckExplanation(yo, verb).ok());
  // "zzz" does not end in -ron, so the imperfect subjunctive cannot be built on it.
  EXPECT_EQ(ExplainForm(verb, kSubjImperfect, kYo).Ids(), "regular");
}

// The check applies the chain again: a chain that does not rebuild the form fails.
TEST(FormExplanation, AWrongChainFailsItsCheck) {
  const VerbList items =
      fixtures::ItemsOf({"@pensar;to think", "01:pienso,piensas,piensa,,piensan,", "06:piense,,,,,"});
  const VerbForms verb = Forms(items);
  FormExplanation e = ExplainForm(verb, kPresent, kYo);
  ASSERT_EQ(e.Ids(), "stem-e-ie");
  ASSERT_TRUE(CheckExplanation(e, verb).ok());
  e.wordRules = {FormRule::kStemEI};
  EXPECT_FALSE(CheckExplanation(e, verb).ok());
  e.wordRules = {FormRule::kSpellingCQu};  // does not apply at all
  EXPECT_FALSE(CheckExplanation(e, verb).ok());

  FormExplanation regular = ExplainForm(verb, kPresent, kNosotros);
  ASSERT_TRUE(regular.IsRegular());
  regular.ending = "os";
  EXPECT_FALSE(CheckExplanation(regular, verb).ok());
  // A form the data gives differently is never passed off as regular.
  FormExplanation pienso = ExplainForm(verb, kPresent, kYo);
  pienso.steps.clear();
  pienso.stem = "piens";
  pienso.ending = "o";
  EXPECT_FALSE(CheckExplanation(pienso, verb).ok());
}

}  // namespace
}  // namespace parlavo
