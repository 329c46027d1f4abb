// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace parlavo {
namespace {

// Checks that a default-built TVerb and one put back by ResetVerb read the same: "ERROR" for every
// text, not irregular, person and tense 1, class 0.
TEST(TVerb, NewItemHoldsDefaults) {
  VerbList list;
  const TVerb fresh;
  // The item starts with values that differ from every default, so the checks below pass only if
  // ResetVerb overwrites each field.
  TVerb& reset = list.Add("hablar", "hablo", true, 2, 3, "to speak");
  reset.ResetVerb();
  // Both items go through one loop of const pointers, and the cast gives the initializer list a
  // single element type.
  for (const TVerb* v : {&fresh, static_cast<const TVerb*>(&reset)}) {
    EXPECT_EQ(v->Infinitive(), "ERROR");
    EXPECT_EQ(v->Form(), "ERROR");
    EXPECT_EQ(v->Translation(), "ERROR");
    EXPECT_FALSE(v->Irregular);
    EXPECT_EQ(v->Person, 1);
    EXPECT_EQ(v->Tense, 1);
    EXPECT_EQ(v->VerbClass, 0);
  }
}

// An item holds its form as a short offset from its verb's texts: a verb whose forms
// run over the list's blocks, or farther than an offset reaches, keeps every form.
TEST(VerbList, FormsBeyondABlockAndTheOffsetsReach) {
  // Each case sets a form length and an item count for one verb; formBytes 0 makes every form
  // empty.
  const struct {
    const char* what;
    std::size_t formBytes;
    int items;
  } cases[] = {
      {"many short forms", 7, 40000},  // 280 KB: several blocks for one verb
      {"long forms", 1024, 300},       // each crossing the reach of the one before
      {"empty forms among others", 0, 5},
  };
  for (const auto& c : cases) {
    VerbList list;
    std::vector<std::string> expected;
    for (int i = 0; i < c.items; ++i) {
      std::string form = std::to_string(i);
      // Pads the index text with 'x' up to formBytes and never cuts it: with 7 bytes, i = 12 gives
      // "12xxxxx"; with 1024 bytes, i = 299 gives "299" and 1021 x's; with 0, max(0, 0) leaves "".
      form.resize(std::max(c.formBytes, c.formBytes ? form.size() : 0), 'x');
      expected.push_back(form);
      list.Add("hablar", form, false, 1, 1, "to speak");
    }
    // A second verb after the long run checks that the run's texts do not reach into the next
    // verb's item.
    list.Add("comer", "como", false, 1, 1, "to eat");
    for (int i = 0; i < c.items; ++i) {
      // ASSERT ends the whole test at the first mismatch, so thousands of broken items log one
      // failure.
      ASSERT_EQ(list[i].Form(), expected[i]) << c.what << " " << i;
      ASSERT_EQ(list[i].Infinitive(), "hablar") << c.what << " " << i;
      ASSERT_EQ(list[i].Translation(), "to speak") << c.what << " " << i;
    }
    EXPECT_EQ(list.back().Form(), "como") << c.what;
    EXPECT_EQ(list.back().Infinitive(), "comer") << c.what;
  }
}

// Each verb's texts sit in the list before its items: walking, indexing and slots
// must all see the items alone, in order, whatever the runs look like.
TEST(VerbList, ItemsAloneInOrderAcrossVerbs) {
  // itemsPerVerb holds the item count of each verb added in turn; zero entries make verbs that
  // have texts and no items.
  const struct {
    const char* what;
    std::vector<int> itemsPerVerb;
  } cases[] = {
      {"empty list", {}},
      {"one verb", {3}},
      {"verbs without items among others", {0, 2, 0, 0, 1, 0}},
      {"runs longer than an item can look back", {600, 1, 300}},
  };
  for (const auto& c : cases) {
    VerbList list;
    std::vector<std::string> expected;
    for (std::size_t v = 0; v < c.itemsPerVerb.size(); ++v) {
      const std::string infinitive = "v" + std::to_string(v) + "ar";
      std::string forms;
      // Each item points into the verb's joined forms by offset and length: for "v0ar", item 0 is
      // offset 0 and length 5, and item 1 is offset 5 and length 5.
      std::vector<VerbList::NewItem> items;
      for (int i = 0; i < c.itemsPerVerb[v]; ++i) {
        const std::string form = infinitive + std::to_string(i);
        items.push_back({static_cast<std::uint32_t>(forms.size()), static_cast<std::uint32_t>(form.size()), false,
                         i % 2 == 0, kEl, kPresent});
        forms += form;
        expected.push_back(form);
      }
      list.AddVerb(infinitive, "to " + std::to_string(v), forms, items, 0);
    }
    ASSERT_EQ(list.size(), expected.size()) << c.what;
    EXPECT_EQ(list.empty(), expected.empty()) << c.what;
    std::size_t i = 0;
    std::set<std::size_t> slots;
    for (const TVerb& item : list) {
      ASSERT_LT(i, expected.size()) << c.what;
      EXPECT_EQ(item.Form(), expected[i]) << c.what << " " << i;
      // Indexing by position must give the very object the walk yields, not an equal copy.
      EXPECT_EQ(&list[i], &item) << c.what << " " << i;
      // By construction each expected form starts with its infinitive, so comparing that prefix
      // checks the infinitive without rebuilding it.
      EXPECT_EQ(item.Infinitive(), expected[i].substr(0, item.Infinitive().size())) << c.what << " " << i;
      // NumberOf and ItemNumbered must round-trip, and each number must stay below NumberBound;
      // the set below checks that no two items share a number.
      EXPECT_EQ(&list.ItemNumbered(list.NumberOf(item)), &item) << c.what;
      EXPECT_LT(list.NumberOf(item), list.NumberBound()) << c.what;
      slots.insert(list.NumberOf(item));
      ++i;
    }
    EXPECT_EQ(i, expected.size()) << c.what;
    EXPECT_EQ(slots.size(), expected.size()) << c.what;
  }
}

// A verb's items found by position must be the items walked in order, and only a
// range that really lies side by side may be read so.
TEST(VerbList, SideBySideRangesAreReadByPosition) {
  // sideBySide says whether SideBySide must accept a range of that many "hablar" items.
  const struct {
    const char* what;
    int items;
    bool sideBySide;
  } cases[] = {
      {"a verb of the loader's size", 153, true},
      {"one item", 1, true},
      {"more items than can look back to one slot of texts", 300, false},
  };
  for (const auto& c : cases) {
    VerbList list;
    // "comer" before the run and "vivir" after it put other verbs' items on both sides, so the
    // range runs from begin()+1 to just before "vivir".
    list.Add("comer", "como", false, 1, 1, "to eat");
    for (int i = 0; i < c.items; ++i) list.Add("hablar", std::to_string(i), false, 1, 1, "to speak");
    list.Add("vivir", "vivo", false, 1, 1, "to live");
    auto first = std::next(list.begin());
    const ItemRange range{first, std::next(first, c.items), static_cast<std::size_t>(c.items)};
    EXPECT_EQ(list.SideBySide(range), c.sideBySide) << c.what;
    // Nth is only used on ranges that SideBySide accepted, so the rejected case stops here.
    if (!c.sideBySide) continue;
    std::size_t n = 0;
    for (const TVerb& item : range) EXPECT_EQ(&VerbList::Nth(range, n++), &item) << c.what;
  }
  VerbList list;
  // A range of no items counts as side by side.
  EXPECT_TRUE(list.SideBySide({list.begin(), list.end(), 0})) << "an empty range";
  // Two verbs' items together share no slot of texts.
  list.Add("hablar", "hablo", false, 1, 1, "to speak");
  list.Add("comer", "como", false, 1, 1, "to eat");
  // The range covers the whole list and the items are neighbours in the walk, yet it must still be
  // refused.
  EXPECT_FALSE(list.SideBySide({list.begin(), list.end(), 2}));
}

// The expected values show how class and ending follow from the infinitive. A trailing "se" is
// dropped before the last two bytes become the ending: "lavarse" gives "ar" and "vise" gives "vi".
// A shorter rest is kept whole, as with "x", and "se" leaves "". Infinitives such as "x" and
// "vise" fall to class 2.
TEST(TVerb, ClassAndEndingFromInfinitive) {
  struct Case {
    const char* infinitive;
    int verbClass;
    const char* ending;
  };
  const Case cases[] = {
      {"lavarse", 0, "ar"},     {"re\xEDr", 2, "\xEDr"}, {"ver", 1, "er"}, {"vivir", 2, "ir"},   {"o\xEDr", 2, "\xEDr"},
      {"hablar", 0, "ar"},      {"x", 2, "x"},           {"se", 2, ""},    {"ponerse", 1, "er"}, {"r\xE1r", 0, "\xE1r"},
      {"xyz\xE9r", 1, "\xE9r"}, {"vise", 2, "vi"},
  };
  VerbList list;
  for (const Case& c : cases) {
    const TVerb& v = list.Add(c.infinitive, "f", false, 1, 1, "t");
    EXPECT_EQ(v.VerbClass, c.verbClass) << c.infinitive;
    EXPECT_EQ(v.Ending(), c.ending) << c.infinitive;
  }
}

// Person names stop at code 11 and tense names at 15, so 12 is bad only for persons; 0 and other
// out-of-range codes give "ERROR".
TEST(TVerb, NamesOfCodes) {
  EXPECT_EQ(PersonNameOf(2), "T\xFA");
  EXPECT_EQ(PersonNameOf(4), "\xC9l");
  EXPECT_EQ(PersonNameOf(11), "Ustedes");
  EXPECT_EQ(TenseNameOf(12), "Subjunctive - Pluperfect");
  EXPECT_EQ(TenseNameOf(15), "Gerund");
  for (int bad : {0, 12, 255, -1}) EXPECT_EQ(PersonNameOf(bad), "ERROR") << bad;
  for (int bad : {0, 16, 255}) EXPECT_EQ(TenseNameOf(bad), "ERROR") << bad;
}

// DisplayLine is the person name, a tab and the form, plus a tab and "(Irregular)" for irregular
// items; the gerund's person name is empty. ResultLine joins form, infinitive, person, tense, 0 or
// 1 for irregular, and the number passed in. The last check shows kVos as 3 and kPerfect as 4.
TEST(TVerb, DisplayAndResultLines) {
  VerbList list;
  list.Add("hablar", "hablo", false, kYo, kPresent, "to speak");
  list.Add("ser", "soy", true, kYo, kPresent, "to be");
  list.Add("ir", "yendo", true, kYo, kGerund, "to go");
  list.Add("ir", "has ido", false, kVos, kPerfect, "to go");
  EXPECT_EQ(list[0].DisplayLine(), "Yo\thablo");
  EXPECT_EQ(list[0].ResultLine(10), "hablo,hablar,1,1,0,10");
  EXPECT_EQ(list[1].DisplayLine(), "Yo\tsoy\t(Irregular)");
  EXPECT_EQ(list[1].ResultLine(-5), "soy,ser,1,1,1,-5");
  EXPECT_EQ(list[2].DisplayLine(), "\tyendo\t(Irregular)");
  EXPECT_EQ(list[3].DisplayLine(), "Vos\thas ido");
  EXPECT_EQ(list[3].ResultLine(7), "has ido,ir,3,4,0,7");
}

// Every person, tense and class flag starts true, so each test switches off only what it probes.
class MatchesFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    people.fill(true);
    tenses.fill(true);
    classes.fill(true);
  }
  // The fourth item's infinitive holds a non-ASCII byte, for the upper-casing test.
  static VerbList Items() {
    VerbList list;
    list.Add("hablar", "hablo", false, kYo, kPresent, "to speak");
    list.Add("estar", "est\xE1", true, kEl, kPresent, "to be");
    list.Add("comer", "comiendo", false, kYo, kGerund, "to eat");
    list.Add("est\xE1", "x", false, kYo, kPresent, "t");
    return list;
  }
  // Mode 2 lets regular and irregular items through, as RegularityModes shows.
  bool Passes(const TVerb& v, int mode = 2, const std::string& extra = "") const {
    return v.MatchesFilter(people, tenses, classes, mode, TExtra{extra});
  }
  PeopleFlags people{};
  TenseFlags tenses{};
  ClassFlags classes{};
  VerbList list = Items();
  // regular is a non-const reference so that OutOfRangeCodesNeverPass can change its codes;
  // members initialise in declaration order, so list exists before these references bind.
  TVerb& regular = list[0];
  const TVerb &irregular = list[1], &gerund = list[2], &accented = list[3];
};

TEST_F(MatchesFilterTest, AllFlagsModeTwoPassEverything) {
  EXPECT_TRUE(Passes(regular));
  EXPECT_TRUE(Passes(irregular));
  EXPECT_TRUE(Passes(gerund));
}

TEST_F(MatchesFilterTest, RegularityModes) {
  struct Case {
    int mode;
    bool regularPasses;
    bool irregularPasses;
  };
  // Mode 0 keeps only regular items, 1 only irregular items, 2 both, and any other value,
  // including -1, neither.
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{3, false, false},
                        Case{-1, false, false}}) {
    EXPECT_EQ(Passes(regular, c.mode), c.regularPasses) << c.mode;
    EXPECT_EQ(Passes(irregular, c.mode), c.irregularPasses) << c.mode;
  }
}

// The gerund is matched through tense flag index 24; with indexes 24 and 14 both off, it fails.
TEST_F(MatchesFilterTest, GerundUsesTheLastTenseSlot) {
  tenses.fill(false);
  // With only slot 24 on, the gerund passes and the present-tense item does not.
  tenses[24] = true;
  EXPECT_TRUE(Passes(gerund));
  EXPECT_FALSE(Passes(regular));
  tenses.fill(true);
  tenses[24] = false;
  tenses[14] = false;
  EXPECT_FALSE(Passes(gerund));
}

TEST_F(MatchesFilterTest, PersonTenseAndClassFlags) {
  // Index 0 of each flag array stands for the first code: people[0] off rejects the Yo item but
  // not the El one, and classes[0] off rejects both -ar verbs but keeps comer.
  people[0] = false;
  EXPECT_FALSE(Passes(regular));
  EXPECT_TRUE(Passes(irregular));
  people.fill(true);
  tenses[0] = false;
  EXPECT_FALSE(Passes(regular));
  tenses[0] = true;
  classes[0] = false;
  EXPECT_FALSE(Passes(regular));
  EXPECT_FALSE(Passes(irregular));  // estar is -ar too
  EXPECT_TRUE(Passes(gerund));
}

TEST_F(MatchesFilterTest, OutOfRangeCodesNeverPass) {
  // Person 12, tense 16 and tense 0 lie outside the named codes, and each must fail the filter.
  regular.Person = 12;
  EXPECT_FALSE(Passes(regular));
  regular.Person = kYo;
  regular.Tense = 16;
  EXPECT_FALSE(Passes(regular));
  regular.Tense = 0;
  EXPECT_FALSE(Passes(regular));
}

// The extra text matches the infinitive without regard to ASCII case: "HABLAR" and "hablar" both
// match and a prefix does not. A non-ASCII byte must match exactly, because it is not upper-cased.
TEST_F(MatchesFilterTest, SingleVerbUpperCasesOnlyAsciiLetters) {
  EXPECT_TRUE(Passes(regular, 2, "HABLAR"));
  EXPECT_TRUE(Passes(regular, 2, "hablar"));
  EXPECT_FALSE(Passes(regular, 2, "HABLA"));
  EXPECT_FALSE(Passes(accented, 2, "EST\xC1"));
  EXPECT_TRUE(Passes(accented, 2, "EST\xE1"));
}

}  // namespace
}  // namespace parlavo
