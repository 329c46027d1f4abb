// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "presets.h"
#include "testing_fixtures.h"
#include "unused_items.h"

namespace parlavo {
namespace {

using fixtures::FindItem;
using fixtures::SmallVerbList;

// The filter ResetFilter(true) gives, which lets every item through in the tests below.
TFilter Everything() { return ResetFilter(true); }

// Only Yo and Present are set, so each of SmallVerbList's five verbs gives one row, in the order
// the list was built.
TEST(SelectTest, KeepsPassingItemsInFileOrder) {
  const VerbList verbs = SmallVerbList();
  TFilter f = ResetFilter(false);
  f.People[kYo - 1] = true;
  f.Tenses[kPresent - 1] = true;
  f.Verbs = {true, true, true};
  f.Irreg = 2;
  const TestList test = SelectTest(f, verbs, nullptr, false);
  ASSERT_EQ(test.size(), 5u);
  const std::vector<std::string> forms = {"hablo", "como", "tengo", "vivo", "abro"};
  for (std::size_t i = 0; i < test.size(); ++i) EXPECT_EQ(test[i]->Form(), forms[i]);
  // Rows point into the verb list itself, so the third row is the very item FindItem returns.
  EXPECT_EQ(test[2], FindItem(verbs, "tener", kPresent, kYo)) << "rows refer to the list's items";
}

// The callback counts items examined, not items kept: it fires once per list item whatever the
// filter passes, with done rising by one from 1.
TEST(SelectTest, ReportsProgressOncePerItem) {
  const VerbList verbs = SmallVerbList();
  std::size_t calls = 0, last = 0;
  SelectTest(ResetFilter(false), verbs, nullptr, false, [&](std::size_t done, std::size_t total) {
    ++calls;
    EXPECT_EQ(total, verbs.size());
    EXPECT_EQ(done, last + 1);
    last = done;
  });
  EXPECT_EQ(calls, verbs.size());
}

TEST(SelectTest, EmptyVerbListGivesEmptyTest) {
  EXPECT_TRUE(SelectTest(Everything(), VerbList{}, nullptr, true).empty());
}

// soler's future, conditional and imperative and haber's imperative stay in the
// list (the conjugator shows them) but no test asks them, however it was chosen.
TEST(SelectTest, NeverAsksUnusedItems) {
  // soler and haber carry the unused tenses; hablar has none.
  VerbList verbs;
  TVerbMaker maker;
  for (const char* verb : {"haber", "soler", "hablar"}) maker.BuildVerbItems(verb, "to test", EmptyFormTable(), verbs);
  const AdvancedPage everything = ClearedAdvancedPage();
  const SavedFilterReader savedSoler = [](const std::string&) {
    TFilter f = ResetFilter(true);
    f.Extra.Verb = "soler";
    return f;
  };
  // Index 0 reads the Advanced page and 1 a saved filter, as the last cases show; a preset's index
  // is kFirstPreset plus its offset.
  constexpr int kFirstPreset = 2, kFutureAllVerbs = 30, kImperativeAllVerbs = 42;
  constexpr int kImperativePosition = 9;  // in cbTenses
  // Counts use 11 items per verb for Future and Conditional and 9 for Imperative: Future keeps 2 ×
  // 11 without soler's; Imperative keeps only hablar's 9; everything loses soler's 11 + 11 + 9 and
  // haber's 9.
  struct Case {
    const char* path;
    TFilter criteria;
    std::size_t expected;
  } cases[] = {
      {"preset Future, all verbs",
       ApplyPreset(kFirstPreset + kFutureAllVerbs, kFirstPreset, "", everything, kAllCountries, savedSoler), 2 * 11},
      {"preset Imperative, all verbs",
       ApplyPreset(kFirstPreset + kImperativeAllVerbs, kFirstPreset, "", everything, kAllCountries, savedSoler), 9},
      {"single-verb button Haber, Imperative", StartSingleVerbTest("haber", kImperativePosition, kAllCountries), 0},
      {"Advanced page, everything", ApplyPreset(0, kFirstPreset, "", everything, kAllCountries, savedSoler),
       3 * kItemsPerVerb - (11 + 11 + 9) - 9},
      {"saved filter, all of soler", ApplyPreset(1, kFirstPreset, "mine", everything, kAllCountries, savedSoler),
       kItemsPerVerb - (11 + 11 + 9)},
  };
  // Without a results file only the criteria and the unused-item rule decide what is kept.
  for (const Case& c : cases) {
    const TestList test = fixtures::Select(c.criteria, verbs);
    EXPECT_EQ(test.size(), c.expected) << c.path;
    for (const TVerb* item : test)
      EXPECT_FALSE(IsUnusedItem(item->Infinitive(), item->Tense))
          << c.path << ": " << item->Infinitive() << ", " << item->TenseName();
  }
}

// Each test gets its own temporary folder, a TFileMan on Results.txt inside it and a fresh
// SmallVerbList; tests set ResultLines directly rather than answering questions.
class UntestedOnly : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name in the folder name keep tests and runs apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("parlavo_selection_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    results_ = std::make_unique<TFileMan>((dir_ / "Results.txt").string());
  }
  void TearDown() override {
    results_.reset();
    std::filesystem::remove_all(dir_);
  }

  // tener's single-verb test at tense position 0: 11 items, the Present forms such as tengo,
  // tienes and tiene.
  TestList SelectTener(bool untestedOnly) {
    return SelectTest(StartSingleVerbTest("tener", 0, kAllCountries), verbs_, results_.get(), untestedOnly);
  }

  static std::set<std::string> Forms(const TestList& test) {
    std::set<std::string> forms;
    for (const TVerb* item : test) forms.emplace(item->Form());
    return forms;
  }

  std::filesystem::path dir_;
  std::unique_ptr<TFileMan> results_;
  VerbList verbs_ = SmallVerbList();
};

TEST_F(UntestedOnly, LeavesOutEveryItemWhoseFormWasAnswered) {
  // "tiene" is the form of Él, Ella and Usted; the result was for Él only, and in capitals.
  results_->ResultLines = {"TIENE,tener,4,1,1,10,3", "tengo,otro,5,9,0,7,2"};
  // Results match by form alone, ignoring case: TIENE removes tiene for Él, Ella and Usted, and
  // tengo, recorded for another verb, removes tengo, leaving 11 − 4 = 7.
  const TestList test = SelectTener(true);
  const std::set<std::string> forms = Forms(test);
  EXPECT_FALSE(forms.contains("tiene"));
  EXPECT_FALSE(forms.contains("tengo")) << "whatever verb, person or tense the result was for";
  EXPECT_TRUE(forms.contains("tienes"));
  EXPECT_EQ(test.size(), 11u - 4u);
}

TEST_F(UntestedOnly, IsOffWithoutTheOption) {
  results_->ResultLines = {"tiene,tener,4,1,1,10,3"};
  EXPECT_EQ(SelectTener(false).size(), 11u);
}

// Results are read at each selection: a line added after the first call removes tienes from the
// second, 11 then 10.
TEST_F(UntestedOnly, ResultsOfThisRunCountAtTheNextSelection) {
  EXPECT_EQ(SelectTener(true).size(), 11u);
  results_->ResultLines.push_back("tienes,tener,2,1,1,10,3");
  EXPECT_EQ(SelectTener(true).size(), 10u);
}

TEST_F(UntestedOnly, AgreesWithTheResultsIndexOnEveryKindOfLetter) {
  // clang-format off
  results_->ResultLines = {"TEN\xCD" "A,tener,1,3,0,10,1", "HA HABLADO,hablar,4,4,0,9,2",
                           "\x8A" "x,x,1,1,0,10,1", "\x9F" "y,x,1,1,0,10,1",
                           "  sol  ,x,1,1,0,10,1", "caf\xC9,x,1,1,0,10,1"};
  // All candidates share verb, person and tense, so only the tested check decides which stay.
  VerbList candidates;
  for (const char* form : {"ten\xED" "a", "tenia", "ha hablado", "hahablado", "\x9A" "x",
                           "\xFF" "Y", "\xFF" "x", "sol", " sol", "caf\xE9", "cafe", "caf\xC8",
                           "tengo"})
    fixtures::AddItem(candidates, "tener", form, false, kYo, kPresent);
  // clang-format on
  const TestList test = SelectTest(ResetFilter(true), candidates, results_.get(), true);
  const std::set<const TVerb*> kept(test.begin(), test.end());
  // An item is kept exactly when IsTested says its form was not answered; 7 of the 13 pass.
  for (const TVerb& item : candidates) EXPECT_EQ(kept.contains(&item), !results_->IsTested(item.Form())) << item.Form();
  EXPECT_EQ(kept.size(), 7u);
}

// Builds n items with distinct infinitives v0, v1 … but one form, person and tense, plus pointers
// to them in order; storage is cleared first and must outlive the returned list.
TestList Numbered(std::size_t n, VerbList& storage) {
  storage.clear();
  for (std::size_t i = 0; i < n; ++i) fixtures::AddItem(storage, "v" + std::to_string(i), "f", false, 1, 1);
  TestList test;
  for (const TVerb& item : storage) test.push_back(&item);
  return test;
}

// Rows are the smaller of limit and list size, and none for a limit of zero or below, shuffled or
// not.
TEST(FillQuestionList, LimitCapsTheRows) {
  VerbList storage;
  const TestList test = Numbered(40, storage);
  struct Case {
    int limit;
    std::size_t rows;
  };
  for (bool shuffle : {false, true})
    for (const Case& c :
         {Case{1000, 40}, Case{40, 40}, Case{39, 39}, Case{1, 1}, Case{0, 0}, Case{-1, 0}, Case{-29999, 0}})
      EXPECT_EQ(FillQuestionList(test, c.limit, shuffle).size(), c.rows) << c.limit << (shuffle ? " shuffled" : "");
}

TEST(FillQuestionList, WithoutShuffleTheFirstItemsInFileOrder) {
  VerbList storage;
  const TestList test = Numbered(40, storage);
  const TestList rows = FillQuestionList(test, 7, false);
  EXPECT_EQ(rows, TestList(test.begin(), test.begin() + 7));
}

TEST(FillQuestionList, ShuffleDrawsDistinctItemsFromTheWholeList) {
  VerbList storage;
  const TestList test = Numbered(40, storage);
  std::mt19937 random(7);
  // With a limit above the list size, shuffling returns all 40 items once each, for seed 7 in an
  // order unlike the list's.
  const TestList all = FillQuestionList(test, 1000, true, random);
  EXPECT_EQ(std::set<const TVerb*>(all.begin(), all.end()), std::set<const TVerb*>(test.begin(), test.end()));
  EXPECT_NE(all, test);

  // A subset reaches beyond the first items.
  std::set<const TVerb*> seen;
  // Fifty draws of five distinct rows must together reach both ends of the list, so draws are not
  // confined to its front.
  for (int round = 0; round < 50; ++round) {
    const TestList rows = FillQuestionList(test, 5, true, random);
    EXPECT_EQ(std::set<const TVerb*>(rows.begin(), rows.end()).size(), 5u);
    seen.insert(rows.begin(), rows.end());
  }
  EXPECT_TRUE(seen.contains(test.back()));
  EXPECT_TRUE(seen.contains(test.front()));
}

TEST(FillQuestionList, ShuffleIsUniform) {
  // Each of 4 items should head the list about a quarter of the time; a biased draw
  // (one that never picks the last index, or favours the first) falls far outside.
  VerbList storage;
  const TestList test = Numbered(4, storage);
  std::mt19937 random(12345);
  std::map<const TVerb*, int> first;
  // Each of 4 items should head about 8000 / 4 = 2000 draws; the bounds allow 1751 to 2249.
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++first[FillQuestionList(test, 2, true, random).front()];
  for (const TVerb* item : test) {
    EXPECT_GT(first[item], kDraws / 4 - 250) << item->Infinitive();
    EXPECT_LT(first[item], kDraws / 4 + 250) << item->Infinitive();
  }
}

// Equal seeds give equal rows, so the order depends only on the generator passed in.
TEST(FillQuestionList, SameSeedSameOrder) {
  VerbList storage;
  const TestList test = Numbered(100, storage);
  std::mt19937 a(99), b(99);
  EXPECT_EQ(FillQuestionList(test, 30, true, a), FillQuestionList(test, 30, true, b));
}

// Progress counts rows made: 12 calls, each with total 12, not the list's 40.
TEST(FillQuestionList, ProgressOncePerRow) {
  VerbList storage;
  const TestList test = Numbered(40, storage);
  std::size_t calls = 0;
  FillQuestionList(test, 12, true, [&](std::size_t, std::size_t total) {
    ++calls;
    EXPECT_EQ(total, 12u);
  });
  EXPECT_EQ(calls, 12u);
}

// A row is infinitive, " : ", tense name, " , " and person; the Gerund row has no person part.
TEST(RowText, InfinitiveTenseAndPerson) {
  const VerbList verbs = SmallVerbList();
  EXPECT_EQ(RowText(*FindItem(verbs, "tener", kPresent, kYo)), "tener : Present , Yo");
  EXPECT_EQ(RowText(*FindItem(verbs, "hablar", kSubjPerfect, kTu)), "hablar : Subjunctive - Perfect , T\xFA");
  EXPECT_EQ(RowText(*FindItem(verbs, "hablar", kGerund, kYo)), "hablar : Gerund") << "no person";
}

// The first count is the rows in the test, the second the items that passed the filter; only a
// second count of 0 adds the nothing-matches note.
TEST(VerbTitle, CountsTheRowsAndSaysWhenNothingMatches) {
  EXPECT_EQ(VerbTitle(40, 40), "40 conjugations in the test");
  EXPECT_EQ(VerbTitle(40, 900), "40 conjugations in the test");
  EXPECT_EQ(VerbTitle(1, 900), "1 conjugation in the test");
  EXPECT_EQ(VerbTitle(0, 900), "0 conjugations in the test") << "a limit of 0 is no empty filter";
  EXPECT_EQ(VerbTitle(0, 0), "0 conjugations in the test - nothing matches this filter");
}

}  // namespace
}  // namespace parlavo
