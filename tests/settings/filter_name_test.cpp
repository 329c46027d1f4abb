// SPDX-License-Identifier: GPL-3.0-or-later
#include "filter_name.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

TEST(FilterNameTest, TrimsOnceThenChecks) {
  // Saved names are Windows-1252, typed text UTF-8.
  const std::vector<std::string> saved = {"Mine", "Caf\xE9"};
  const struct {
    const char* typed;
    const char* name;
    FilterNameVerdict verdict;
  } cases[] = {
      {"Foo", "Foo", FilterNameVerdict::kAccepted},
      {"  Foo \t", "Foo", FilterNameVerdict::kAccepted},  // never "Foo PEOPLE" keys
      {"Two words", "Two words", FilterNameVerdict::kAccepted},
      {"x]y", "x]y", FilterNameVerdict::kAccepted},
      {"a;b", "a;b", FilterNameVerdict::kAccepted},  // ";" only counts at the start
      {"Current Filter", "Current Filter", FilterNameVerdict::kReserved},  // the page's own autosave
      {" current FILTER ", "current FILTER", FilterNameVerdict::kReserved},
      {"Current Filters", "Current Filters", FilterNameVerdict::kAccepted},
      {"Ma\xC3\xB1" "ana \xE2\x82\xAC", "Ma\xF1" "ana \x80", FilterNameVerdict::kAccepted},  // Windows-1252 has both
      {"", "", FilterNameVerdict::kEmpty},
      {"   ", "", FilterNameVerdict::kEmpty},
      {"\t\r\n", "", FilterNameVerdict::kEmpty},
      {"[Options]", "[Options]", FilterNameVerdict::kUnsafeCharacters},
      {" [x", "[x", FilterNameVerdict::kUnsafeCharacters},
      {";note", ";note", FilterNameVerdict::kUnsafeCharacters},
      {"a=b", "a=b", FilterNameVerdict::kUnsafeCharacters},
      {"=", "=", FilterNameVerdict::kUnsafeCharacters},
      {"one,two", "one,two", FilterNameVerdict::kUnsafeCharacters},
      {",", ",", FilterNameVerdict::kUnsafeCharacters},
      {"mine", "mine", FilterNameVerdict::kDuplicate},
      {" MINE ", "MINE", FilterNameVerdict::kDuplicate},
      {"CAF\xC3\x89", "CAF\xC9", FilterNameVerdict::kDuplicate},  // accented letters fold too
  };
  for (const auto& c : cases) {
    const CheckedFilterName checked = CheckNewFilterName(c.typed, saved);
    EXPECT_EQ(checked.name, c.name) << '"' << c.typed << '"';
    EXPECT_EQ(checked.verdict, c.verdict) << '"' << c.typed << '"';
  }
}

// What Windows-1252 cannot store (it would become one stand-in byte, so two
// different emoji would collide) and control characters inside the name are
// refused, the message naming the character; invisible ones by number alone.
TEST(FilterNameTest, RefusesCharactersTheFileCannotHoldNamingThem) {
  const struct {
    const char* typed;
    const char* told;
  } cases[] = {
      {"\xCE\xA9mega", "the character \"\xCE\xA9\" (U+03A9)"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "the character \"\xE6\x97\xA5\" (U+65E5)"},
      {"Fun \xF0\x9F\x98\x80", "the character \"\xF0\x9F\x98\x80\" (U+1F600)"},
      {"abc\xE2\x80\xAE" "def", "the character U+202E."},
      {"a\tb", "the character U+0009."},
      {"a\x7F" "b", "the character U+007F."},
      {"broken \xE9 byte", "the character U+FFFD."},
  };
  for (const auto& c : cases) {
    const CheckedFilterName checked = CheckNewFilterName(c.typed, {});
    EXPECT_EQ(checked.verdict, FilterNameVerdict::kUnstorable) << c.typed;
    EXPECT_NE(RefusedFilterNameText(checked).find(c.told), std::string::npos) << RefusedFilterNameText(checked);
  }
  EXPECT_NE(CheckNewFilterName("\xF0\x9F\x98\x80", {}).character,
            CheckNewFilterName("\xF0\x9F\x98\x81", {}).character)
      << "two emoji are told apart";
}

}  // namespace
}  // namespace parlavo
