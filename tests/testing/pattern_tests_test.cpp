// SPDX-License-Identifier: GPL-3.0-or-later
// Practice and statistics by pattern, on a few verbs made in memory.
#include "pattern_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_index.h"
#include "pattern_statistics.h"
#include "verb_maker.h"

namespace parlavo {
namespace {

// Rows of a FormTable: file tense code + 2; columns yo, tú, él, nosotros, ellos, vosotros.
constexpr int kPresentRow = 1 + 2, kPreteriteRow = 3 + 2, kSubjPresentRow = 6 + 2, kImperativeRow = 0 + 2;

VerbList PatternVerbs() {
  VerbList list;
  TVerbMaker maker;
  maker.BuildVerbItems("hablar", "to speak", EmptyFormTable(), list);
  FormTable tener = EmptyFormTable();
  // tener gets present forms only for tengo, tienes, tiene and tienen, the other two cells holding
  // "ERROR", plus a full present subjunctive; tengo and tenga are the forms the yo-forms family is
  // expected to pick up.
  tener[kPresentRow] = {"tengo", "tienes", "tiene", "ERROR", "tienen", "ERROR"};
  tener[kSubjPresentRow] = {"tenga", "tengas", "tenga", "tengamos", "tengan", "teng\xE1is"};
  maker.BuildVerbItems("tener", "to have", tener, list);
  FormTable volver = EmptyFormTable();
  // volver's present, subjunctive and imperative each have four real forms; the count of 23 o>ue
  // questions below is reached from these cells alone.
  volver[kPresentRow] = {"vuelvo", "vuelves", "vuelve", "ERROR", "vuelven", "ERROR"};
  volver[kSubjPresentRow] = {"vuelva", "vuelvas", "vuelva", "ERROR", "vuelvan", "ERROR"};
  volver[kImperativeRow] = {"ERROR", "vuelve", "vuelva", "ERROR", "vuelvan", "ERROR"};
  maker.BuildVerbItems("volver", "to return", volver, list);
  FormTable buscar = EmptyFormTable();
  // buscar's single preterite yo cell is its only special form, so it is the one question expected
  // in the spelling-changes family.
  buscar[kPreteriteRow][0] = "busqu\xE9";
  maker.BuildVerbItems("buscar", "to look for", buscar, list);
  return list;
}

// PatternAtPosition takes a list position and the position of the first pattern. With the first at
// 60, position 60 is the first family and 67 the eighth and last; 59 and 68 fall outside. A first
// position of -1 gives nothing, even for position 0.
TEST(PatternTests, SitAfterTheReviewsInTheirOwnOrder) {
  EXPECT_EQ(PatternCaptions(),
            (std::vector<std::string>{"Stem change e>ie", "Stem change o>ue", "Stem change e>i", "Spelling changes",
                                      "Yo forms with g or zc", "Strong preterites", "Irregular futures",
                                      "From the preterite"}));
  EXPECT_EQ(PatternAtPosition(60, 60), RuleFamily::kStemEIe);
  EXPECT_EQ(PatternAtPosition(67, 60), RuleFamily::kFromPreterite);
  for (int position : {59, 68, -1}) EXPECT_FALSE(PatternAtPosition(position, 60).has_value()) << position;
  EXPECT_FALSE(PatternAtPosition(0, -1).has_value());
  // Each caption must map back to a family whose FamilyName is that same caption. A review caption
  // or an empty string maps to no family.
  for (const std::string& caption : PatternCaptions()) {
    ASSERT_TRUE(FamilyOfCaption(caption).has_value()) << caption;
    EXPECT_EQ(FamilyName(*FamilyOfCaption(caption)), caption);
  }
  EXPECT_FALSE(FamilyOfCaption("Review - due today").has_value());
  EXPECT_FALSE(FamilyOfCaption("").has_value());
}

// Turns a test into "infinitive:form" strings, so a selection can be compared with plain string
// vectors.
std::vector<std::string> FormsOf(const TestList& test) {
  std::vector<std::string> forms;
  for (const TVerb* item : test) forms.push_back(std::string(item->Infinitive()) + ":" + item->Form());
  return forms;
}

TEST(PatternTests, AskOnlyTheFormsOfTheirPatternInTheCountrysPersons) {
  const VerbList items = PatternVerbs();
  const PatternIndex patterns(items);
  // Spain's o>ue test must contain only volver forms that hold "ue", and none for vos.
  const TestList oUe = patterns.Select(RuleFamily::kStemOUe, kSpain);
  ASSERT_FALSE(oUe.empty());
  for (const TVerb* item : oUe) {
    EXPECT_EQ(item->Infinitive(), "volver");
    EXPECT_NE(item->Form().find("ue"), std::string::npos) << item->Form();
    EXPECT_NE(item->Person, kVos) << "Spain asks no vos";
  }
  // Present 8 (tú, él, ella, usted, ellos, ellas, ustedes, yo), imperative 7, subjunctive 8.
  EXPECT_EQ(oUe.size(), 8u + 7u + 8u);

  // Argentina asks vos and no tú: the vos of the subjunctive is the tú form.
  const TestList argentina = patterns.Select(RuleFamily::kStemOUe, kArgentina);
  // Argentina swaps tú for vos. The vos question of the subjunctive expects the tú cell's form,
  // vuelvas.
  EXPECT_TRUE(std::none_of(argentina.begin(), argentina.end(), [](const TVerb* i) { return i->Person == kTu; }));
  EXPECT_TRUE(std::any_of(argentina.begin(), argentina.end(),
                          [](const TVerb* i) { return i->Person == kVos && i->Form() == "vuelvas"; }));

  // tenga is built on tengo: it is practised with the yo forms.
  const std::vector<std::string> yo = FormsOf(patterns.Select(RuleFamily::kYoForms, kSpain));
  // tengo and tenga both land in the yo-forms family, while tienes does not.
  EXPECT_NE(std::find(yo.begin(), yo.end(), "tener:tengo"), yo.end());
  EXPECT_NE(std::find(yo.begin(), yo.end(), "tener:tenga"), yo.end());
  EXPECT_EQ(std::find(yo.begin(), yo.end(), "tener:tienes"), yo.end());
  EXPECT_EQ(FormsOf(patterns.Select(RuleFamily::kSpelling, kSpain)), (std::vector<std::string>{"buscar:busqu\xE9"}));
  // No verb here has a future form set, so the future-stem family selects nothing, even for every
  // country.
  EXPECT_TRUE(patterns.Select(RuleFamily::kFutureStem, kAllCountries).empty());
  // hablar was built from an empty table, and FamiliesOf must return 0 for each of its items.
  for (const TVerb& item : items) {
    if (item.Infinitive() == "hablar") {
      EXPECT_EQ(patterns.FamiliesOf(item), 0) << item.Form();
    }
  }
}

// A small results file counted by hand.
TEST(PatternStatistics, CountByPatternWeakestFirst) {
  const VerbList items = PatternVerbs();
  const PatternIndex patterns(items);
  const ItemIndex index(items);
  // Worked by hand. The three o>ue lines have scores 7, -5 and 10 (sum 12) and times 6, 10 and 2
  // (sum 18), averaging 4.0 and 6.0. The two yo-form lines sum to 17 and 12, averaging 8.5 and
  // 6.0. The single spelling line gives 9 and 3. Sorted weakest first by average score, the order
  // is o>ue, yo forms, spelling. hablo counts in no row. "x,y,z" and the sido line are skipped and
  // reported.
  const std::vector<std::string> lines = {
      "tengo,tener,1,1,1,10,4",      // yo forms
      "vuelves,volver,2,1,1,7,6",    // o>ue
      "vuelvo,volver,1,1,1,-5,10",   // o>ue
      "busqu\xE9,buscar,1,2,1,9,3",  // spelling
      "hablo,hablar,1,1,0,10,2",     // regular: no pattern
      "x,y,z",                       // not a result line
      "tenga,tener,1,9,1,7,8",       // built on tengo: yo forms
      "vuelva,volver,1,9,1,10,2",    // o>ue
      "sido,ser,1,4,1,10,2",         // a verb the data no longer holds
  };
  BadLineReport bad;
  const std::vector<PatternRow> rows = PatternRows(lines, index, patterns, bad);
  EXPECT_EQ(rows, (std::vector<PatternRow>{{RuleFamily::kStemOUe, 3, 12, 18},
                                           {RuleFamily::kYoForms, 2, 17, 12},
                                           {RuleFamily::kSpelling, 1, 9, 3}}));
  // The unreadable line and the line for an unknown verb are gathered in the report, whose message
  // for a named file is not empty.
  EXPECT_NE(bad.Message("Results.txt"), "");

  const StatisticsTable table = BuildPatternStatistics(lines, index, patterns);
  // The table has a header row plus one row per pattern; the Comments column is left out of the
  // comparisons below.
  ASSERT_EQ(table.Cells.size(), 4u);
  EXPECT_EQ(table.Cells[0], (std::vector<std::string>{"Pattern", "#Tested", "Ave.Score", "Ave.Time", "Comments"}));
  const auto firstFour = [](const std::vector<std::string>& row) {
    return std::vector<std::string>(row.begin(), row.begin() + 4);
  };
  EXPECT_EQ(firstFour(table.Cells[1]), (std::vector<std::string>{"Stem change o>ue", "3", "4.0", "6.0"}));
  EXPECT_EQ(firstFour(table.Cells[2]), (std::vector<std::string>{"Yo forms with g or zc", "2", "8.5", "6.0"}));
  EXPECT_EQ(firstFour(table.Cells[3]), (std::vector<std::string>{"Spelling changes", "1", "9.0", "3.0"}));
  // The table carries its bad-line report in Error, naming the results file.
  EXPECT_NE(table.Error.find("Results.txt"), std::string::npos) << table.Error;

  // Equal averages: the slower pattern first.
  const std::vector<PatternRow> tied =
      PatternRows({"busqu\xE9,buscar,1,2,1,9,3", "tengo,tener,1,1,1,9,5"}, index, patterns, bad);
  // Both patterns average 9. tengo took 5 seconds against 3, so the yo-forms row comes first.
  ASSERT_EQ(tied.size(), 2u);
  EXPECT_EQ(tied[0].family, RuleFamily::kYoForms);
  // No result lines give no rows at all, rather than rows with zero counts.
  EXPECT_TRUE(PatternRows({}, index, patterns, bad).empty());
}

}  // namespace
}  // namespace parlavo
