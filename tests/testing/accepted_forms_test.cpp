// SPDX-License-Identifier: GPL-3.0-or-later
#include "accepted_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace parlavo {
namespace {

// evacuo and evacúo differ by an accent only: the letters typed so far choose.
TEST(AcceptedForms, FollowsTheFormTheLettersAreNearest) {
  const AcceptedForms forms("evacuo", AlternativesOf("evacuar", kPresent, kYo, "evacuo"));
  const TOptions options;
  struct Case {
    const char* typed;
    const char* followed;
    int scoreCap;
  };
  // clang-format off
  for (const Case& c : {Case{"", "evacuo", 10},
                        Case{"evacu", "evacuo", 10},        // the asked form when both fit
                        Case{"evac\xFA", "evac\xFAo", 10},  // the accent leads to the other
                        Case{"evacuox", "evacuo", 7},
                        Case{"ebac\xFA", "evac\xFAo", 7}}) {
    // clang-format on
    SCOPED_TRACE(c.typed);
    const AcceptedForms::Followed followed = forms.Follow(c.typed, options);
    EXPECT_EQ(*followed.form, c.followed);
    EXPECT_EQ(followed.check.scoreCap, c.scoreCap);
  }
}

TEST(AcceptedForms, AlsoRightNamesEveryOtherCurrentForm) {
  const char* asked = "hubi\xE9ramos impreso";
  const AcceptedForms forms(asked, AlternativesOf("imprimir", kSubjPluperfect, kNosotros, asked));
  ASSERT_EQ(forms.Matching("hubi\xE9semos imprimido"), 3);
  EXPECT_EQ(forms.AlsoRight(3), "Also right: hubi\xE9ramos impreso / hubi\xE9semos impreso / hubi\xE9ramos imprimido");
  EXPECT_EQ(forms.Matching("hubieramos impreso"), -1);
  EXPECT_EQ(forms.AlsoRight(-1), "");
  EXPECT_EQ(forms.LongestSize(), std::string("hubi\xE9semos imprimido").size());
  // A form with nothing beside it has nothing to say.
  EXPECT_EQ(AcceptedForms("hablo", {}).AlsoRight(0), "");
}

}  // namespace
}  // namespace parlavo
