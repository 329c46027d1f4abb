// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronominal_verbs.h"

#include <gtest/gtest.h>

#include <string>

#include "text.h"
#include "verb.h"
#include "verb_fixtures.h"

namespace parlavo {
namespace {

using fixtures::CrLf;
using fixtures::ItemsOf;

// Converts stored CP1252 forms to UTF-8 so they compare with the literals below.
std::string U(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// The form of `infinitive`'s item (tense, person) in `items`, or "missing".
std::string FormOf(const VerbList& items, std::string_view infinitive, int tense, int person) {
  // A linear scan that takes the first matching item. Returning "missing" shows an absent item
  // plainly in the failure message instead of an empty string.
  for (const TVerb& item : items)
    if (item.Infinitive() == infinitive && item.Tense == tense && item.Person == person) return U(item.Form());
  return "missing";
}

VerbList Listed(const std::vector<std::string>& blocks) { return ItemsOf(blocks); }

// Base verbs: levantar has an empty block, so all of its forms are built. poner supplies its own
// participle and irregular present, imperative and subjunctive forms.
class PronominalVerbs : public ::testing::Test {
 protected:
  // Base verbs: a regular one and one whose irregular forms must carry over.
  VerbList verbs_ = ItemsOf({"@levantar;to lift", "", "@poner;to put", "-2:puesto", "00:,pon,ponga,,pongan,",
                             "01:pongo,,,,,", "06:ponga,pongas,ponga,pongamos,pongan,pong\xE1is"});
};

TEST_F(PronominalVerbs, TakeTheirBaseVerbsFormsWithThePronoun) {
  const VerbList listed = Listed({"@levantarse;to get up", "", "@ponerse;to put on, to become"});
  VerbList out;
  AddPronominalVerbs(verbs_, listed, out);
  // Each listed pronominal verb adds exactly kItemsPerVerb items, and adds nothing else.
  ASSERT_EQ(out.size(), 2u * kItemsPerVerb);
  EXPECT_EQ(out.front().Infinitive(), "levantarse");
  // The translation comes from the pronominal list, not from the base verb.
  EXPECT_EQ(out.front().Translation(), "to get up");
  struct Case {
    const char* verb;
    int tense, person;
    const char* form;
  };
  const Case cases[] = {
      {"levantarse", kPresent, kYo, "me levanto"},
      {"levantarse", kPerfect, kYo, "me he levantado"},
      {"levantarse", kImperative, kTu, "lev\u00e1ntate"},
      {"levantarse", kImperative, kVosotros, "levantaos"},
      {"levantarse", kGerund, kYo, "levant\u00e1ndose"},
      {"ponerse", kPresent, kYo, "me pongo"},
      {"ponerse", kPerfect, kNosotros, "nos hemos puesto"},
      {"ponerse", kImperative, kTu, "ponte"},
      {"ponerse", kImperative, kUsted, "p\u00f3ngase"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormOf(out, c.verb, c.tense, c.person), c.form) << c.verb << " " << c.tense << "/" << c.person;
  // Checks the Irregular flag on ponerse's present yo item, which is built on poner's irregular
  // pongo.
  for (const TVerb& item : out) {
    if (item.Infinitive() == "ponerse" && item.Tense == kPresent && item.Person == kYo) {
      EXPECT_TRUE(item.Irregular) << "the base's irregular mark carries over";
    }
  }
}

// quejarse has no base among verbs_ and an empty block, so its forms are built regularly from its
// own infinitive. abstenerse also has no base, so the irregular forms in its own block are used.
TEST_F(PronominalVerbs, WithoutABaseUseTheirOwnBlock) {
  // quejar is not a listed verb; abstenerse gives its base's irregular forms itself.
  const VerbList listed = Listed({"@abstenerse;to abstain", "00:,abst\xE9n,abstenga,,abstengan,",
                                  "01:abstengo,abstienes,abstiene,,abstienen,", "", "@quejarse;to complain"});
  VerbList out;
  AddPronominalVerbs(verbs_, listed, out);
  EXPECT_EQ(FormOf(out, "quejarse", kPresent, kYo), "me quejo");
  EXPECT_EQ(FormOf(out, "quejarse", kImperative, kTu), "qu\u00e9jate");
  EXPECT_EQ(FormOf(out, "abstenerse", kPresent, kYo), "me abstengo");
  EXPECT_EQ(FormOf(out, "abstenerse", kImperative, kTu), "abstente");
}

TEST_F(PronominalVerbs, AMissingFileAddsNothingAndSaysWhy) {
  VerbList out;
  // The path does not exist. The failure status must name the file, and nothing is appended to
  // out.
  const Status status = LoadPronominalVerbs("/nonexistent/pronominal.ini", verbs_, out);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("pronominal.ini"), std::string::npos) << status;
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace parlavo
