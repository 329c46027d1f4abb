// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_lookup.h"

#include <gtest/gtest.h>

#include "verb_maker.h"

namespace parlavo {
namespace {

// Fills a list with four regular verbs, hablar twice, built by BuildVerbItems from an empty form
// table. FindInfinitive must ignore surrounding blanks and letter case, returning the stored
// spelling or an empty string when no infinitive matches exactly, as the misspelled, unaccented,
// prefix and blank entries show.
TEST(FindInfinitive, TrimmedAndInAnyCase) {
  VerbList items;
  TVerbMaker maker;
  for (const char* verb : {"hablar", "re\xEDr", "ir", "hablar"})
    maker.BuildVerbItems(verb, "to", EmptyFormTable(), items);
  const struct {
    const char* typed;
    const char* found;
  } cases[] = {
      // clang-format off
      {"hablar", "hablar"},     {"Hablar", "hablar"},   {" hablar ", "hablar"}, {"HABLAR\t", "hablar"},
      {"RE\xCDR", "re\xEDr"},  {"Re\xEDr", "re\xEDr"}, {"IR", "ir"},           {"hablr", ""},
      {"reir", ""},             {"", ""},               {"   ", ""},            {"habla", ""},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(FindInfinitive(items, c.typed), c.found) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace parlavo
