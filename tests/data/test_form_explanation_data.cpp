// SPDX-License-Identifier: GPL-3.0-or-later
// Why each form of the shipped data is what it is: every form explained by the
// rules, every explanation rebuilding its form.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "form_explanation.h"
#include "text.h"
#include "verb.h"
#include "verb_maker.h"

namespace parlavo {
namespace {

// The data is Windows-1252 while the table is UTF-8; Cp gives "?" for text that is not valid UTF-8
// or has no Windows-1252 form, and such a name then finds no verb.
std::string U8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }
std::string Cp(std::string_view utf8) { return Utf8ToCp1252(utf8).value_or("?"); }

// The shipped verb file is loaded once for the suite into a list its tests share and read; loaded_
// records whether the load succeeded, so a test that asserts it stops at once instead of reporting
// many unrelated mismatches.
class ExplanationData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    items_ = new VerbList;
    TVerbMaker maker;
    loaded_ = maker.LoadVerbFile(PARLAVO_VERB_INI, *items_);
  }
  static void TearDownTestSuite() { delete items_; }
  static inline bool loaded_ = false;
  static inline VerbList* items_ = nullptr;
};

// One expected explanation; ids is the expected Ids() text, rule ids joined by '+', in the order
// that function gives them.
struct Case {
  const char* verb;
  int tense, person;
  const char* form;  // UTF-8
  const char* ids;   // UTF-8
};

// clang-format off
const Case kCases[] = {
    {"hablar", kPresent, kYo, "hablo", "regular"},
    {"comer", kSubjImperfect, kNosotros, "comiéramos", "regular"},
    {"vivir", kPerfect, kEllos, "han vivido", "regular"},
    {"tener", kPresent, kTu, "tienes", "stem-e-ie"},
    {"pensar", kSubjPresent, kEllos, "piensen", "stem-e-ie"},
    {"querer", kPresent, kVos, "querés", "regular"},
    {"poder", kPresent, kEl, "puede", "stem-o-ue"},
    {"volver", kImperative, kTu, "vuelve", "stem-o-ue"},
    {"pedir", kPresent, kYo, "pido", "stem-e-i"},
    {"servir", kSimplePast, kEllos, "sirvieron", "stem-e-i"},
    {"pedir", kGerund, kYo, "pidiendo", "stem-e-i"},
    {"dormir", kSimplePast, kEl, "durmió", "stem-o-u"},
    {"dormir", kSubjPresent, kNosotros, "durmamos", "stem-o-u"},
    {"poder", kGerund, kYo, "pudiendo", "stem-o-u"},
    {"jugar", kPresent, kEllos, "juegan", "stem-u-ue"},
    {"adquirir", kPresent, kYo, "adquiero", "stem-i-ie"},
    {"buscar", kSimplePast, kYo, "busqué", "spelling-c-qu"},
    {"tocar", kSubjPresent, kUsted, "toque", "spelling-c-qu"},
    {"pagar", kSimplePast, kYo, "pagué", "spelling-g-gu"},
    {"llegar", kSubjPresent, kNosotros, "lleguemos", "spelling-g-gu"},
    {"empezar", kSimplePast, kYo, "empecé", "spelling-z-c"},
    {"coger", kPresent, kYo, "cojo", "spelling-g-j"},
    {"averiguar", kSimplePast, kYo, "averigüé", "spelling-gu-gü"},
    {"vencer", kPresent, kYo, "venzo", "spelling-c-z"},
    {"distinguir", kSubjPresent, kEl, "distinga", "spelling-gu-g"},
    {"tener", kPresent, kYo, "tengo", "yo-g"},
    {"salir", kPresent, kYo, "salgo", "yo-g"},
    {"caer", kPresent, kYo, "caigo", "yo-g"},
    {"hacer", kPresent, kYo, "hago", "yo-g"},
    {"conocer", kPresent, kYo, "conozco", "yo-zc"},
    {"construir", kPresent, kYo, "construyo", "y-inserted"},
    {"leer", kSimplePast, kEl, "leyó", "y-inserted"},
    {"leer", kGerund, kYo, "leyendo", "y-inserted"},
    {"oír", kPresent, kTu, "oyes", "y-inserted"},
    {"enviar", kPresent, kYo, "envío", "accent-i"},
    {"leer", kSimplePast, kTu, "leíste", "accent-i"},
    {"leer", kPerfect, kYo, "he leído", "accent-i"},
    {"actuar", kPresent, kEllos, "actúan", "accent-u"},
    {"reunir", kSubjPresent, kYo, "reúna", "accent-u"},
    {"tener", kSubjPresent, kYo, "tenga", "from-yo-present+yo-g"},
    {"conocer", kImperative, kUsted, "conozca", "from-yo-present+yo-zc"},
    {"caber", kSubjPresent, kEllos, "quepan", "from-yo-present+unique"},
    {"decir", kSubjPresent, kTu, "digas", "from-yo-present+stem-e-i+yo-g"},
    {"tener", kSubjImperfect, kYo, "tuviera", "from-preterite+strong-preterite"},
    {"ser", kSubjImperfect, kNosotros, "fuéramos", "from-preterite+unique"},
    {"pedir", kSubjImperfect, kEl, "pidiera", "from-preterite+stem-e-i"},
    {"leer", kSubjImperfect, kEllos, "leyeran", "from-preterite+y-inserted"},
    {"tener", kFuture, kYo, "tendré", "future-stem"},
    {"caber", kConditional, kEl, "cabría", "future-stem"},
    {"hacer", kFuture, kNosotros, "haremos", "future-stem"},
    {"decir", kConditional, kYo, "diría", "future-stem+stem-e-i"},
    {"tener", kSimplePast, kYo, "tuve", "strong-preterite"},
    {"poder", kSimplePast, kTu, "pudiste", "strong-preterite"},
    {"decir", kSimplePast, kEllos, "dijeron", "strong-preterite"},
    {"hacer", kSimplePast, kEl, "hizo", "strong-preterite+spelling-c-z"},
    {"almorzar", kSubjPresent, kYo, "almuerce", "stem-o-ue+spelling-z-c"},
    {"colgar", kSimplePast, kYo, "colgué", "spelling-g-gu"},
    {"colgar", kSubjPresent, kEl, "cuelgue", "stem-o-ue+spelling-g-gu"},
    {"seguir", kPresent, kYo, "sigo", "stem-e-i+spelling-gu-g"},
    {"elegir", kSubjPresent, kEllos, "elijan", "stem-e-i+spelling-g-j"},
    {"decir", kPresent, kYo, "digo", "stem-e-i+yo-g"},
    {"reír", kPresent, kYo, "río", "stem-e-i+accent-i"},
    {"reír", kGerund, kYo, "riendo", "stem-e-i"},
    {"avergonzar", kPresent, kYo, "avergüenzo", "stem-o-ue+spelling-gu-gü"},
    {"ser", kPresent, kYo, "soy", "unique"},
    {"ir", kGerund, kYo, "yendo", "unique"},
    {"tener", kImperative, kTu, "ten", "unique"},
    {"hacer", kPerfect, kTu, "has hecho", "unique"},
    {"ser", kPresent, kVos, "sos", "unique"},
};
// clang-format on

TEST_F(ExplanationData, TableOfRules) {
  ASSERT_TRUE(loaded_);
  // For each case: find the verb by its Windows-1252 infinitive, require the item to exist,
  // compare the explained form and its ids in UTF-8, and require CheckExplanation to pass,
  // printing its converted message otherwise.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.form);
    const VerbForms verb = FormsOfVerb(*items_, Cp(c.verb));
    ASSERT_TRUE(verb.Has(c.tense, c.person));
    const FormExplanation e = ExplainForm(verb, c.tense, c.person);
    EXPECT_EQ(U8(e.form), c.form);
    EXPECT_EQ(U8(e.Ids()), c.ids);
    EXPECT_TRUE(CheckExplanation(e, verb).ok()) << U8(CheckExplanation(e, verb).message());
  }
}

// The chain names the forms each step starts from, and the part that differs from
// the regular form is the irregular one.
TEST_F(ExplanationData, ChainsStartFromTheFormsTheyBuildOn) {
  const VerbForms tener = FormsOfVerb(*items_, "tener");
  const FormExplanation tuviera = ExplainForm(tener, kSubjImperfect, kYo);
  // The first step starts from the preterite ellos form and the second from the infinitive; the
  // sentence below lists the same forms the other way round, infinitive first.
  ASSERT_EQ(tuviera.steps.size(), 2u);
  EXPECT_EQ(tuviera.steps[0].from, "tuvieron");
  EXPECT_EQ(tuviera.steps[1].from, "tener");
  // irregularBegin and irregularEnd mark a half-open byte range of form: in "tuviera" the part
  // "uv" sits at [1, 3).
  EXPECT_EQ(tuviera.form.substr(tuviera.irregularBegin, tuviera.irregularEnd - tuviera.irregularBegin), "uv");
  EXPECT_EQ(ExplanationSentence(tuviera, tener),
            "tener \xBB tuvieron \xBB tuviera: the imperfect subjunctive is built from the preterite ellos form; "
            "the preterite has a strong stem and unstressed endings.");

  const FormExplanation tengo = ExplainForm(tener, kPresent, kYo);
  // In "tengo" only the "g" counts as irregular, the range [3, 4).
  EXPECT_EQ(tengo.form.substr(tengo.irregularBegin, tengo.irregularEnd - tengo.irregularBegin), "g");
  const FormExplanation tendre = ExplainForm(tener, kFuture, kYo);
  // The future is explained on the irregular stem "tendr" rather than on the infinitive.
  EXPECT_EQ(tendre.stem, "tendr");

  const FormExplanation hablo = ExplainForm(FormsOfVerb(*items_, "hablar"), kPresent, kYo);
  EXPECT_EQ(hablo.stem, "habl");
  EXPECT_EQ(hablo.ending, "o");
  // A regular form has an empty irregular range, its begin equal to its end.
  EXPECT_EQ(hablo.irregularBegin, hablo.irregularEnd);

  const FormExplanation heHecho = ExplainForm(FormsOfVerb(*items_, "hacer"), kPerfect, kYo);
  // The range runs to the end of "he hecho" and starts after the auxiliary "he ", at byte 3.
  EXPECT_EQ(heHecho.form.substr(heHecho.irregularBegin), "hecho") << "the auxiliary is never the irregular part";
}

// Over the whole shipped file: every form the data gives is explained by a chain
// that rebuilds it, no generated form is explained as irregular, and few forms are
// left to learn by heart. A compound tense repeats its participle under 66 items,
// so the participle counts once per verb.
TEST_F(ExplanationData, EveryShippedFormIsExplained) {
  ASSERT_TRUE(loaded_);
  // items counts every form present, irregular the irregular ones that are counted, and unique
  // those among them whose explanation has the unique rule.
  int irregular = 0, unique = 0, verbs = 0, items = 0;
  ForEachVerb(*items_, [&](const VerbForms& verb) {
    ++verbs;
    for (int t = 1; t <= kTenseCount; ++t) {
      for (int p = 1; p <= kPersonCount; ++p) {
        if (!verb.Has(t, p)) continue;
        ++items;
        const FormExplanation e = ExplainForm(verb, t, p);
        const std::string where = U8(verb.Infinitive()) + " " + std::string(TenseNameOf(t)) + " " +
                                  U8(PersonNameOf(p)) + " " + U8(e.form) + " " + U8(e.Ids());
        const Status check = CheckExplanation(e, verb);
        EXPECT_TRUE(check.ok()) << where << ": " << U8(check.message());
        // A form the data does not mark as irregular must be explained as regular, and its
        // irregular counting is skipped.
        if (!verb.Irregular(t, p)) {
          EXPECT_TRUE(e.IsRegular()) << where;
          continue;
        }
        EXPECT_FALSE(e.form.empty()) << where;
        // Compound tenses repeat one participle, so among them only the Perfect yo item is
        // counted, standing for the participle once per verb; simple tenses all count.
        const bool counted = !IsCompoundTense(t) || (t == kPerfect && p == kYo);
        if (!counted) continue;
        ++irregular;
        if (e.Has(FormRule::kUnique)) ++unique;
      }
    }
  });
  EXPECT_GE(verbs, 1000);
  // Every verb must carry the full set of items: 1000 verbs would need 1000 × kItemsPerVerb
  // present forms.
  EXPECT_EQ(items, verbs * kItemsPerVerb);
  ASSERT_GT(irregular, 0);
  // The integer form of "unique below 5% of irregular": with 2000 irregular forms, unique must
  // stay under 100, with no rounding from division.
  EXPECT_LT(unique * 100, irregular * 5) << unique << " unique of " << irregular << " irregular forms";
}

}  // namespace
}  // namespace parlavo
