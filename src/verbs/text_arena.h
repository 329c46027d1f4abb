// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes that live as long as their owner, copied into a few large blocks: the
// verb list keeps its 1,100 infinitives, translations and 170,000 forms here,
// so a load makes a few dozen allocations instead of several per item.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace parlavo {

class TextArena {
 public:
  TextArena() = default;
  // The blocks move with the arena, so views it gave stay valid.
  TextArena(TextArena&&) noexcept = default;
  TextArena& operator=(TextArena&&) noexcept = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  // A copy of `text` that stays where it is until clear() or the arena's end.
  // Texts kept one after another lie one after another while a block has room,
  // which the verb list relies on to reach a verb's forms from one start. An
  // empty text gives an empty view (its data may be null).
  std::string_view Keep(std::string_view text);
  // Bytes of all blocks, used or not.
  std::size_t BytesUsed() const;
  void clear();

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t blockBytes_ = 0;  // bytes of all blocks
  char* free_ = nullptr;        // the unused rest of the last block
  std::size_t left_ = 0;
};

}  // namespace parlavo
