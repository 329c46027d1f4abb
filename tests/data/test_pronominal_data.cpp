// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped pronominal verbs as the program builds them: each rests on a base,
// its accents follow the rule for attached pronouns, and the forms of a verb with no
// base in the verb list agree with the Spanish generator.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "generator_witness.h"
#include "pronominal.h"
#include "pronominal_verbs.h"
#include "text.h"
#include "verb.h"
#include "verb_maker.h"

namespace parlavo::verbdata {
namespace {

std::string U8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

bool IsAccented(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 0xE1 || b == 0xE9 || b == 0xED || b == 0xF3 || b == 0xFA;
}

int AccentsIn(std::string_view word) {
  int n = 0;
  for (char c : word) n += IsAccented(c) ? 1 : 0;
  return n;
}

class PronominalData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    verbs_ = new VerbList;
    listed_ = new VerbList;
    built_ = new VerbList;
    TVerbMaker maker;
    loaded_ = maker.LoadVerbFile(PARLAVO_VERB_INI, *verbs_) && maker.LoadVerbFile(PARLAVO_PRONOMINAL_INI, *listed_);
    AddPronominalVerbs(*verbs_, *listed_, *built_);
    for (const TVerb& item : *verbs_) infinitives_.insert(std::string(item.Infinitive()));
  }
  static void TearDownTestSuite() {
    delete verbs_;
    delete listed_;
    delete built_;
  }

  static inline bool loaded_ = false;
  static inline VerbList *verbs_ = nullptr, *listed_ = nullptr, *built_ = nullptr;
  static inline std::set<std::string> infinitives_;
};

// The verbs whose base the verb list lacks: they give their base's forms themselves.
const std::set<std::string> kOwnForms = {"abstenerse", "apoderarse",  "arrepentirse", "atreverse",
                                         "comportarse", "desmayarse", "jactarse",     "percatarse",
                                         "quejarse",   "rebelarse",  "suicidarse"};

TEST_F(PronominalData, EveryVerbIsPronominalAndRestsOnAListedBaseOrItsOwnForms) {
  ASSERT_TRUE(loaded_);
  EXPECT_EQ(built_->size(), listed_->size()) << "every listed verb is built";
  EXPECT_GE(built_->size() / kItemsPerVerb, 130u);
  std::set<std::string> seen;
  for (const TVerb& item : *listed_) {
    const std::string infinitive(item.Infinitive());
    const bool hasBase = infinitives_.count(std::string(BaseOf(infinitive))) > 0;
    if (seen.insert(infinitive).second) {
      EXPECT_TRUE(infinitive.ends_with("se")) << U8(infinitive);
      EXPECT_EQ(hasBase, kOwnForms.count(infinitive) == 0) << U8(infinitive) << ": base listed or own forms";
      EXPECT_FALSE(infinitives_.count(infinitive)) << U8(infinitive) << " is also a verb of the verb list";
    }
    // A second copy of a listed base's forms would drift from it.
    EXPECT_FALSE(hasBase && item.Irregular) << U8(infinitive) << " repeats forms its base gives";
  }
}

// Where the pronoun is attached, the accent is the one the stress rule asks for,
// checked by the shape of the word rather than by the rule's code.
TEST_F(PronominalData, AttachedPronounsCarryTheAccentTheRuleAsksFor) {
  for (const TVerb& item : *built_) {
    const std::string form = item.Form();
    const std::string what = U8(item.Infinitive()) + " " + std::string(item.TenseName()) + " " +
                             std::string(item.PersonName()) + ": " + U8(form);
    std::istringstream words(form);
    for (std::string word; words >> word;) EXPECT_LE(AccentsIn(word), 1) << what;
    if (item.Tense == kGerund) {
      // -ándose, -iéndose, -yéndose: always stressed third from the end.
      EXPECT_TRUE(form.ends_with("se") && AccentsIn(form) == 1) << what;
    } else if (item.Tense == kImperative) {
      ASSERT_EQ(form.find(' '), std::string::npos) << what;
      switch (item.Person) {
        case kVosotros:  // -aos, -eos, -idos, or -íos for the hiatus
          EXPECT_TRUE(form.ends_with("os") && AccentsIn(form) == (form.ends_with("\xEDos") ? 1 : 0)) << what;
          break;
        case kVos:  // levantate, ponete; reíte keeps its hiatus
          EXPECT_TRUE(form.ends_with("te") && AccentsIn(form) == (form.ends_with("\xEDte") ? 1 : 0)) << what;
          break;
        case kTu:  // accented unless the command has one syllable (ponte, vete, hazte)
          EXPECT_TRUE(form.ends_with("te")) << what;
          EXPECT_LE(AccentsIn(form), 1) << what;
          break;
        default:  // usted and ustedes: a subjunctive of two syllables or more, plus se
          EXPECT_TRUE(form.ends_with("se") && AccentsIn(form) == 1) << what;
      }
    } else {
      EXPECT_TRUE(form.starts_with(std::string(ReflexivePronoun(item.Person)) + " ")) << what;
    }
  }
}

// The generator knows abstener and comportar; the others are checked against a
// verb it knows that is conjugated the same way.
const std::map<std::string, std::string> kModels = {
    {"abstener", "abstener"}, {"arrepentir", "sentir"}, {"atrever", "temer"}, {"apoderar", "hablar"},
    {"comportar", "comportar"}, {"desmayar", "hablar"}, {"jactar", "hablar"}, {"percatar", "hablar"},
    {"quejar", "hablar"}, {"rebelar", "hablar"}, {"suicidar", "hablar"}};

TEST_F(PronominalData, OwnFormsAgreeWithTheGenerator) {
  std::vector<Query> queries;
  struct Check {
    std::string infinitive, base, model, ours, what;
  };
  std::vector<Check> checks;
  for (const TVerb& item : *listed_) {
    const std::string infinitive(item.Infinitive()), base(BaseOf(infinitive));
    if (!kOwnForms.count(infinitive)) continue;
    const int t = item.Tense, p = item.Person;
    if (p == kVos && (t == kPresent || t == kImperative)) continue;  // built by the engine
    const std::string model = kModels.at(base);
    std::string form = item.Form(), tags = TenseTag(t) + PersonTags(t, p);
    if (IsCompoundTense(t)) {
      form = form.substr(form.find(' ') + 1);
      tags = "<pp><m><sg>";
    }
    if (t == kGerund) tags = "<ger>";
    queries.push_back({model, "<vblex>" + tags});
    checks.push_back({infinitive, base, model, form,
                      U8(infinitive) + " " + std::string(item.TenseName()) + " " + std::string(item.PersonName())});
  }
  ASSERT_FALSE(checks.empty());
  const auto answers = GenerateAll(queries);
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const Check& c = checks[i];
    ASSERT_TRUE(answers[i].has_value()) << c.what;
    std::istringstream alternatives(*answers[i]);
    std::string offered;
    bool agrees = false;
    for (std::string alt; std::getline(alternatives, alt, '/');) {
      const std::string moved =
          c.model == c.base ? alt : TransferForm(alt, c.model, c.base).value_or("#" + alt);
      agrees = agrees || moved == c.ours;
      offered += " " + U8(moved);
    }
    EXPECT_TRUE(agrees) << c.what << ": ours " << U8(c.ours) << ", generator" << offered;
  }
}

}  // namespace
}  // namespace parlavo::verbdata
