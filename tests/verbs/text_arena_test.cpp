// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlavo {
namespace {

// Views the arena gave must keep their bytes however much is kept after them, and
// texts kept one after another must lie one after another within a block: the verb
// list reaches all of a verb's forms from the first one's address.
TEST(TextArena, KeptTextsStayAndFollowEachOther) {
  TextArena arena;
  std::vector<std::pair<std::string, std::string_view>> kept;
  for (int i = 0; i < 20000; ++i) {  // about 100 KB: more than one block
    std::string text = "form" + std::to_string(i);
    kept.emplace_back(text, arena.Keep(text));
  }
  for (const auto& [text, view] : kept) ASSERT_EQ(view, text);
  EXPECT_EQ(kept[1].second.data(), kept[0].second.data() + kept[0].second.size());
  EXPECT_GE(arena.BytesUsed(), 100'000u);
}

TEST(TextArena, EdgeSizes) {
  TextArena arena;
  EXPECT_TRUE(arena.Keep("").empty());
  EXPECT_EQ(arena.BytesUsed(), 0u) << "an empty text needs no block";
  // Longer than a block: kept whole in a block of its own size.
  const std::string huge(200 * 1024, 'x');
  EXPECT_EQ(arena.Keep(huge), huge);
  EXPECT_EQ(arena.Keep("after"), "after");
  arena.clear();
  EXPECT_LT(arena.BytesUsed(), 1024u) << "the blocks are given back";
  EXPECT_EQ(arena.Keep("again"), "again");
}

TEST(TextArena, MovedArenaKeepsItsViews) {
  TextArena arena;
  const std::string_view view = arena.Keep("tener");
  TextArena moved = std::move(arena);
  EXPECT_EQ(view, "tener");
  EXPECT_EQ(moved.Keep("tengo"), "tengo");
}

}  // namespace
}  // namespace parlavo
