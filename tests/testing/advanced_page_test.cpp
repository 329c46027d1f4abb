// SPDX-License-Identifier: GPL-3.0-or-later
#include "advanced_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "selection.h"
#include "testing_fixtures.h"

namespace parlavo {
namespace {

using fixtures::InfinitivesOf;
using fixtures::PeopleOf;
using fixtures::Select;
using fixtures::SmallVerbList;
using fixtures::TensesOf;

// A common tense group's checkbox index, the tenses a selection from SmallVerbList then holds, and
// the filter slot that records the group.
struct CommonTenseCase {
  int item;
  std::set<int> tenses;
  int marker;
};

class CommonTenseGroups : public ::testing::TestWithParam<CommonTenseCase> {};

TEST_P(CommonTenseGroups, SelectTheGroupsTensesAndMarkTheGroup) {
  const CommonTenseCase& c = GetParam();
  // ClearedAdvancedPage selects every item (see ClearSettings), so only the controls changed here
  // decide the result.
  AdvancedPage page = ClearedAdvancedPage();
  page.tenses = RadioChoice::Common;
  page.cbCommonTense[c.item] = true;
  const TFilter f = BuildFilterFromControls(page);

  // Slots 17 to 23 hold one flag per common group, item 0 at 17 through item 6 at 23, and only the
  // ticked group's slot may be set.
  for (int slot = 17; slot <= 23; ++slot) EXPECT_EQ(f.Tenses[slot], slot == c.marker) << slot;
  EXPECT_FALSE(f.Tenses[24]) << "no common group asks the Gerund";
  const VerbList verbs = SmallVerbList();
  // Select expands the group into its tenses, and TensesOf collects the distinct tenses of the
  // selected items.
  EXPECT_EQ(TensesOf(Select(f, verbs)), c.tenses);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AllGroups, CommonTenseGroups,
    ::testing::Values(
        CommonTenseCase{0, {kPresent}, 17},
        CommonTenseCase{1, {kSimplePast, kImperfect}, 18},
        CommonTenseCase{2, {kSimplePast, kImperfect, kPerfect, kPluperfect}, 19},
        CommonTenseCase{3, {kFuture, kConditional}, 20},
        CommonTenseCase{4, {kImperative}, 21},
        CommonTenseCase{5,
                        {kPresent, kSimplePast, kImperfect, kPerfect, kPluperfect, kFuture,
                         kConditional, kImperative, kCondPerfect, kFuturePerfect},
                        22},
        CommonTenseCase{6, {kImperative, kSubjPresent, kSubjImperfect, kSubjPerfect,
                            kSubjPluperfect},
                        23}),
    [](const auto& info) { return "Group" + std::to_string(info.param.item); });
// clang-format on

TEST(BuildFilterFromControls, OnlyTheFirstTickedCommonGroupCounts) {
  AdvancedPage page = ClearedAdvancedPage();
  page.tenses = RadioChoice::Common;
  page.cbCommonTense[6] = true;  // All Subjunctive
  page.cbCommonTense[3] = true;  // Future/Conditional, first in list order
  page.people = RadioChoice::Common;
  page.cbCommonPeople[2] = true;  // Spain: no Vos
  page.cbCommonPeople[1] = true;  // Argentina, first: no Tú, no Vosotros
  const VerbList verbs = SmallVerbList();
  const TestList test = Select(BuildFilterFromControls(page), verbs);

  // Future/Conditional is item 3, ahead of item 6 in list order, so only its tenses are asked
  // although both groups are ticked.
  EXPECT_EQ(TensesOf(test), (std::set<int>{kFuture, kConditional}));
  // Argentina's group, item 1, wins over Spain's item 2, giving every person except Tu and
  // Vosotros.
  EXPECT_EQ(PeopleOf(test), (std::set<int>{kYo, kVos, kEl, kElla, kUsted, kNosotros, kEllos, kEllas, kUstedes}));
}

TEST(BuildFilterFromControls, CommonChoiceWithNothingTicked) {
  AdvancedPage page = ClearedAdvancedPage();
  page.tenses = RadioChoice::Common;  // no tense group: nothing asked
  page.people = RadioChoice::Common;  // no person group: every person
  const TFilter f = BuildFilterFromControls(page);
  // An empty tense choice asks nothing, while an empty common people choice falls back to the full
  // set of people in ResetFilter(true).
  EXPECT_EQ(f.Tenses, TenseFlags{});
  EXPECT_EQ(f.People, ResetFilter(true).People);
}

TEST(BuildFilterFromControls, TheGerundOnlyByAllTensesOrItsOwnTick) {
  const VerbList verbs = SmallVerbList();
  AdvancedPage page = ClearedAdvancedPage();
  // The cleared page's tense choice covers the Gerund without any tick.
  EXPECT_TRUE(TensesOf(Select(BuildFilterFromControls(page), verbs)).contains(kGerund));

  page.tenses = RadioChoice::Specific;
  page.cbSpecificTense.fill(true);
  // Display item 14 is the Gerund's own tick, so with every other specific tense ticked the Gerund
  // stays out.
  page.cbSpecificTense[14] = false;
  EXPECT_FALSE(TensesOf(Select(BuildFilterFromControls(page), verbs)).contains(kGerund));

  page.cbSpecificTense = {};
  page.cbSpecificTense[14] = true;
  // Its tick alone asks only the Gerund.
  EXPECT_EQ(TensesOf(Select(BuildFilterFromControls(page), verbs)), std::set<int>{kGerund});
}

TEST(BuildFilterFromControls, SpecificTensesFollowTheDisplayOrder) {
  AdvancedPage page = ClearedAdvancedPage();
  page.tenses = RadioChoice::Specific;
  page.cbSpecificTense[6] = true;  // "Future - Perfect" (code 14)
  page.cbSpecificTense[8] = true;  // "Conditional - Perfect" (code 13)
  // The expectation is a set of tense codes: display indexes 6 and 8 hold codes 14 and 13, so
  // index and code run in different orders.
  EXPECT_EQ(TensesOf(Select(BuildFilterFromControls(page), SmallVerbList())),
            (std::set<int>{kCondPerfect, kFuturePerfect}));
}

TEST(BuildFilterFromControls, SpecificPersonsExpandGroupedItems) {
  AdvancedPage page = ClearedAdvancedPage();
  page.people = RadioChoice::Specific;
  page.cbSpecificPeople[3] = true;  // "Él, Ella, Usted"
  page.cbSpecificPeople[6] = true;  // "Ustedes, Ellos, Ellas"
  const TFilter f = BuildFilterFromControls(page);
  // Slot 13 records the Specific people choice, which RadioButtonsFollowTheirSlots also relies on.
  EXPECT_TRUE(f.People[13]);
  // Each of these display items stands for three persons, so two ticks ask six.
  EXPECT_EQ(PeopleOf(Select(f, SmallVerbList())), (std::set<int>{kEl, kElla, kUsted, kEllos, kEllas, kUstedes}));
}

TEST(BuildFilterFromControls, NoRadioButtonSelectsNothing) {
  AdvancedPage page = ClearedAdvancedPage();
  // None leaves nothing to select; this is checked once for tenses and once for people, each from
  // a fresh cleared page.
  page.tenses = RadioChoice::None;
  EXPECT_TRUE(Select(BuildFilterFromControls(page), SmallVerbList()).empty());
  page = ClearedAdvancedPage();
  page.people = RadioChoice::None;
  EXPECT_TRUE(Select(BuildFilterFromControls(page), SmallVerbList()).empty());
}

// Ticks of the two verb kinds and the Irreg mode they must give: 0 for regular only, 1 for
// irregular only and 2 for both.
struct VerbKindCase {
  bool regular, irregular;
  std::uint8_t irreg;
};

class VerbKinds : public ::testing::TestWithParam<VerbKindCase> {};

TEST_P(VerbKinds, TicksGiveTheRegularityMode) {
  const VerbKindCase& c = GetParam();
  AdvancedPage page = ClearedAdvancedPage();
  page.cbVerbType[kRegularVerbs] = c.regular;
  page.cbVerbType[kIrregularVerbs] = c.irregular;
  EXPECT_EQ(BuildFilterFromControls(page).Irreg, c.irreg);
  // The selection filter and the saved form must agree on this mode.
  EXPECT_EQ(FilterFromControls(page).Irreg, c.irreg);
}

// Neither tick gives 1, the same as irregular only; NeitherVerbKindAsksIrregularItemsOnly checks
// this against the items.
INSTANTIATE_TEST_SUITE_P(AllTicks, VerbKinds,
                         ::testing::Values(VerbKindCase{true, true, 2}, VerbKindCase{true, false, 0},
                                           VerbKindCase{false, true, 1}, VerbKindCase{false, false, 1}),
                         [](const auto& info) {
                           return std::string(info.param.regular ? "Regular" : "NoRegular") +
                                  (info.param.irregular ? "Irregular" : "NoIrregular");
                         });

TEST(BuildFilterFromControls, NeitherVerbKindAsksIrregularItemsOnly) {
  AdvancedPage page = ClearedAdvancedPage();
  page.cbVerbType[kRegularVerbs] = false;
  page.cbVerbType[kIrregularVerbs] = false;
  const VerbList verbs = SmallVerbList();
  const TestList test = Select(BuildFilterFromControls(page), verbs);
  // Without this assertion an empty selection would pass the loop below with nothing checked.
  ASSERT_FALSE(test.empty());
  for (const TVerb* item : test) EXPECT_TRUE(item->Irregular) << item->Form();
}

TEST(BuildFilterFromControls, EndingsLimitTheVerbs) {
  const VerbList verbs = SmallVerbList();
  AdvancedPage page = ClearedAdvancedPage();
  page.cbVerbType[kArVerbs] = page.cbVerbType[kErVerbs] = false;
  // With the -ar and -er ticks cleared only the -ir infinitives remain, and clearing the third
  // ending too leaves none.
  EXPECT_EQ(InfinitivesOf(Select(BuildFilterFromControls(page), verbs)), (std::set<std::string>{"vivir", "abrir"}));
  page.cbVerbType[kIrVerbs] = false;
  EXPECT_TRUE(Select(BuildFilterFromControls(page), verbs).empty());
}

TEST(BuildFilterFromControls, SpecificVerbAsTyped) {
  const VerbList verbs = SmallVerbList();
  struct Case {
    const char* typed;
    std::set<std::string> infinitives;
  };
  // Matching ignores letter case but not spaces. A leading or trailing space matches no
  // infinitive, and an empty text places no limit on the verb.
  for (const Case& c : {Case{"ABRIR", {"abrir"}}, Case{"Abrir", {"abrir"}}, Case{" abrir", {}}, Case{"abrir ", {}},
                        Case{"", {"hablar", "comer", "tener", "vivir", "abrir"}}}) {
    AdvancedPage page = ClearedAdvancedPage();
    page.edSpecVerb = c.typed;
    const TFilter f = BuildFilterFromControls(page);
    // The filter keeps the text exactly as typed, spaces included.
    EXPECT_EQ(f.Extra.Verb, c.typed);
    EXPECT_EQ(InfinitivesOf(Select(f, verbs)), c.infinitives) << "'" << c.typed << "'";
  }
}

TEST(ClearSettings, SelectsEveryItem) {
  const VerbList verbs = SmallVerbList();
  // The count is compared with the whole list, so any item the cleared page leaves out fails the
  // test.
  EXPECT_EQ(Select(BuildFilterFromControls(ClearedAdvancedPage()), verbs).size(), verbs.size());
}

// ---- The saved form ----

AdvancedPage BusyPage() {
  // Every control gets a mix of ticked and clear values, and the verb text has spaces and an
  // accent, so a round trip that dropped or trimmed anything would show.
  AdvancedPage page;
  page.tenses = RadioChoice::Common;
  page.people = RadioChoice::Specific;
  page.cbCommonTense = {false, true, false, false, false, true, true};
  page.cbSpecificTense[6] = page.cbSpecificTense[14] = true;
  page.cbCommonPeople = {true, false, true};
  page.cbSpecificPeople[3] = page.cbSpecificPeople[6] = true;
  page.cbVerbType = {true, false, true, false, true};
  page.edSpecVerb = " ten\xE9r ";
  return page;
}

TEST(SavedForm, KeepsEveryControlUnexpanded) {
  // FilterFromControls gives the saved form. Unlike BuildFilterFromControls, it records each
  // control as it stands and does not turn groups into tenses.
  const TFilter f = FilterFromControls(BusyPage());
  // Slot 15 records the Common tense choice, and its neighbours 14 and 16 stay clear.
  EXPECT_TRUE(f.Tenses[15]);
  EXPECT_FALSE(f.Tenses[14] || f.Tenses[16]);
  EXPECT_TRUE(f.Tenses[18] && f.Tenses[22] && f.Tenses[23]) << "every ticked group, not the first";
  EXPECT_FALSE(f.Tenses[1] || f.Tenses[2]) << "groups are not expanded into tenses";
  // Slot 13 is display item 6's tense (code 14, one lower), and slot 24 is the Gerund's, from item
  // 14.
  EXPECT_TRUE(f.Tenses[13] && f.Tenses[24]);
  // People slot 13 is the Specific choice, and slots 14 and 16 are the first and third common
  // people groups.
  EXPECT_TRUE(f.People[13] && f.People[14] && f.People[16]);
  EXPECT_TRUE(f.People[3] && f.People[4] && f.People[5] && f.People[8] && f.People[10]);
  EXPECT_FALSE(f.People[0]);
  EXPECT_EQ(f.Verbs, (ClassFlags{true, false, true}));
  // Irreg 0 is the regular-only mode of the VerbKinds table.
  EXPECT_EQ(f.Irreg, 0);
  EXPECT_EQ(f.Extra.Verb, " ten\xE9r ");
}

TEST(SavedForm, RoundTripsThePage) {
  // Each page starts from a different base: a busy page, a cleared page and a default-constructed
  // one. allRadios then moves both radios and clears the regular tick.
  std::vector<AdvancedPage> pages = {BusyPage(), ClearedAdvancedPage(), AdvancedPage{}};
  AdvancedPage allRadios = ClearedAdvancedPage();
  allRadios.tenses = RadioChoice::Specific;
  allRadios.people = RadioChoice::Common;
  allRadios.cbVerbType[kRegularVerbs] = false;
  pages.push_back(allRadios);
  // Each page is a copy, so the neither-kind case can be made to match what comes back: mode 1
  // reads back with only the irregular tick set.
  for (AdvancedPage page : pages) {
    if (!page.cbVerbType[kRegularVerbs] && !page.cbVerbType[kIrregularVerbs])
      page.cbVerbType[kIrregularVerbs] = true;  // the one thing that does not come back
    EXPECT_EQ(FilterToControls(FilterFromControls(page)), page);
  }
}

TEST(SavedForm, NeitherVerbKindComesBackAsIrregular) {
  AdvancedPage page = ClearedAdvancedPage();
  page.cbVerbType[kRegularVerbs] = page.cbVerbType[kIrregularVerbs] = false;
  const AdvancedPage back = FilterToControls(FilterFromControls(page));
  EXPECT_FALSE(back.cbVerbType[kRegularVerbs]);
  EXPECT_TRUE(back.cbVerbType[kIrregularVerbs]);
}

TEST(SavedForm, RadioButtonsFollowTheirSlots) {
  // ResetFilter(false) sets no slot, so both radios read back as None.
  TFilter f = ResetFilter(false);
  EXPECT_EQ(FilterToControls(f).tenses, RadioChoice::None);
  EXPECT_EQ(FilterToControls(f).people, RadioChoice::None);
  // A hand-edited file may set several; they are set in order, so the last wins.
  f.Tenses[14] = f.Tenses[15] = true;
  f.People[11] = f.People[13] = true;
  // Tense slots 14 then 15 leave 15, Common; people slots 11 then 13 leave 13, Specific.
  EXPECT_EQ(FilterToControls(f).tenses, RadioChoice::Common);
  EXPECT_EQ(FilterToControls(f).people, RadioChoice::Specific);
}

TEST(SavedForm, GroupedPersonItemTickedWhenAnySlotIs) {
  TFilter f = ResetFilter(false);
  // Person codes start at 1, so kElla - 1 is Ella's slot, and one person of a group is enough to
  // tick its display item.
  f.People[kElla - 1] = true;
  f.People[kUstedes - 1] = true;
  const AdvancedPage page = FilterToControls(f);
  // Ella falls under display item 3 and Ustedes under item 6.
  EXPECT_EQ(page.cbSpecificPeople, (std::array<bool, 7>{false, false, false, true, false, false, true}));
}

TEST(SavedForm, IrregularModesShowAsTicks) {
  struct Case {
    std::uint8_t irreg;
    bool regular, irregular;
  };
  // Any mode other than 0, 1 or 2 shows neither tick, as 7 does here.
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{7, false, false}}) {
    TFilter f = ResetFilter(false);
    f.Irreg = c.irreg;
    const AdvancedPage page = FilterToControls(f);
    EXPECT_EQ(page.cbVerbType[kRegularVerbs], c.regular) << int(c.irreg);
    EXPECT_EQ(page.cbVerbType[kIrregularVerbs], c.irregular) << int(c.irreg);
  }
}

}  // namespace
}  // namespace parlavo
