// SPDX-License-Identifier: GPL-3.0-or-later
#include "verb_list.h"

#include <algorithm>
#include <stdexcept>

namespace parlavo {

namespace {
// How many slots an item can look back to its verb's texts.
constexpr std::size_t kLongestRun = 0xFF;
}  // namespace

// The run is recorded at the slot index its texts will take, with the number of items placed
// before it.
void VerbList::StartRun(const VerbText& texts) {
  runs_.push_back({slots_.size(), itemCount_});
  slots_.emplace_back(&verbs_.emplace_back(texts));
}

inline TVerb& VerbList::Place(std::size_t formOffset, std::size_t formSize, bool withAuxiliary, bool irregular,
                              int person, int tense, std::uint8_t verbClass) {
  // back_ has 8 bits. With texts at slot 0, items fill slots 1..255; the next item would be 256
  // back, so it opens a new run that copies the texts.
  if (slots_.size() - runs_.back().textsSlot > kLongestRun) StartRun(verbs_.back());
  ++itemCount_;
  const TVerb item(static_cast<std::uint8_t>(slots_.size() - runs_.back().textsSlot),
                   static_cast<std::uint32_t>(formOffset), static_cast<std::uint32_t>(formSize), withAuxiliary,
                   irregular, static_cast<std::uint8_t>(person), static_cast<std::uint8_t>(tense), verbClass);
  return slots_.emplace_back(item).item;
}

void VerbList::AddVerb(std::string_view infinitive, std::string_view translation, std::string_view forms,
                       std::span<const NewItem> items, std::uint8_t verbClass) {
  // Both checks come before anything is kept, so a throw leaves the list unchanged.
  if (forms.size() > kFormReach) throw std::length_error("a verb's forms are longer than its items can reach");
  for (const NewItem& item : items)
    if (item.formSize > kLongestForm) throw std::length_error("a form is longer than an item can hold");
  const std::string_view keptInfinitive = Keep(infinitive);
  const std::string_view keptTranslation = Keep(translation);
  StartRun({keptInfinitive, keptTranslation, Keep(forms).data()});
  for (const NewItem& item : items)
    Place(item.formOffset, item.formSize, item.withAuxiliary, item.irregular, item.person, item.tense, verbClass);
}

bool VerbList::LastRunTakes(std::string_view form) const {
  // An empty form is placed at offset 0, which every run can reach.
  if (form.empty()) return true;
  const char* forms = verbs_.back().Forms;
  if (forms == nullptr) return false;
  // Compared as numbers: the form may lie in another block than the verb's forms.
  const auto base = reinterpret_cast<std::uintptr_t>(forms);
  const auto start = reinterpret_cast<std::uintptr_t>(form.data());
  // Reachable when the form starts within kFormReach bytes after the run's Forms.
  return start >= base && start - base <= kFormReach;
}

TVerb& VerbList::Add(std::string_view infinitive, std::string_view form, bool irregular, int person, int tense,
                     std::string_view translation) {
  if (form.size() > kLongestForm) throw std::length_error("a form is longer than an item can hold");
  // Texts are compared by content, so consecutive items with equal texts share one run even when
  // their strings live elsewhere.
  const bool sameTexts =
      !runs_.empty() && verbs_.back().Infinitive == infinitive && verbs_.back().Translation == translation;
  if (!sameTexts) StartRun({Keep(infinitive), Keep(translation), nullptr});
  const std::string_view kept = Keep(form);
  if (!kept.empty() && verbs_.back().Forms == nullptr) {
    // The run's first form: its earlier items have empty forms, which any start serves.
    verbs_.back().Forms = kept.data();
  } else if (!LastRunTakes(kept)) {
    VerbText texts = verbs_.back();
    texts.Forms = kept.data();
    StartRun(texts);
  }
  const std::size_t offset = kept.empty() ? 0 : static_cast<std::size_t>(kept.data() - verbs_.back().Forms);
  return Place(offset, kept.size(), false, irregular, person, tense, VerbClassOf(infinitive));
}

// Precondition: i < size(). Example: runs {slot 0, 0 before} and {slot 256, 255 before}. Item 255
// finds the second run and lies at slot 256 + 1 + 0 = 257.
const TVerb& VerbList::operator[](std::size_t i) const {
  // The last run that starts at or before item i holds it (runs may be empty).
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), i,
                                    [](std::size_t item, const Run& r) { return item < r.itemsBefore; }) -
                   1;
  return slots_[run->textsSlot + 1 + (i - run->itemsBefore)].item;
}

void VerbList::ReserveMore(std::size_t items, std::size_t verbs) {
  // One extra slot per verb holds its texts.
  slots_.reserve(slots_.size() + items + verbs);
  runs_.reserve(runs_.size() + verbs);
}

std::size_t VerbList::BytesUsed() const {
  // Vectors count their capacity; the deque counts only its elements.
  return slots_.capacity() * sizeof(VerbSlot) + runs_.capacity() * sizeof(Run) + verbs_.size() * sizeof(VerbText) +
         texts_.BytesUsed();
}

bool VerbList::SideBySide(const ItemRange& range) const {
  if (range.empty()) return true;
  // Side by side when every item looks back to the first one's slot of texts.
  const TVerb& first = range.front();
  if (first.back_ == 0) return false;
  // Every item of a single run steps back to the same slot of texts. Matching slots mean no texts
  // slot lies between the items, so Nth can index by pointer.
  const VerbSlot* texts = AsSlot(first) - first.back_;
  for (const TVerb& item : range)
    if (item.back_ == 0 || AsSlot(item) - item.back_ != texts) return false;
  return true;
}

void VerbList::clear() {
  slots_.clear();
  runs_.clear();
  itemCount_ = 0;
  // verbs_ is cleared after slots_, whose texts slots point into it.
  verbs_.clear();
  texts_.clear();
}

}  // namespace parlavo
