// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_arena.h"

#include <algorithm>
#include <cstring>

namespace parlavo {

namespace {
// Large enough that the shipped data fills a few dozen blocks, small enough that a
// test list wastes little.
constexpr std::size_t kBlockBytes = 64 * 1024;
}  // namespace

std::string_view TextArena::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > left_) {
    // A text longer than a block gets a block of its own size.
    const std::size_t bytes = std::max(kBlockBytes, text.size());
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    free_ = blocks_.back().get();
    left_ = bytes;
    blockBytes_ += bytes;
  }
  const std::string_view kept(free_, text.size());
  std::memcpy(free_, text.data(), text.size());
  free_ += text.size();
  left_ -= text.size();
  return kept;
}

std::size_t TextArena::BytesUsed() const { return blockBytes_ + blocks_.capacity() * sizeof(blocks_[0]); }

void TextArena::clear() {
  blocks_.clear();
  blockBytes_ = 0;
  free_ = nullptr;
  left_ = 0;
}

}  // namespace parlavo
