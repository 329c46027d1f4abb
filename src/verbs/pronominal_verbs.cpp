// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronominal_verbs.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "pronominal.h"
#include "verb.h"
#include "verb_maker.h"

namespace parlavo {

namespace {

using Items = std::array<const TVerb*, kItemsPerVerb>;

// The items of each verb in `list`, by infinitive, for the infinitives `wanted`
// names (the others are stepped over).
void CollectVerbs(const VerbList& list, std::map<std::string_view, Items>& wanted) {
  // `current` starts as an empty view, so the first item opens a verb. `n` counts the items taken
  // for the open verb. Reaching kItemsPerVerb also opens a new verb, so two verbs that share one
  // view are still split after 153 items.
  std::string_view current;
  Items* items = nullptr;
  std::size_t n = 0;
  for (const TVerb& item : list) {
    // A verb's items share one view of its infinitive, so a new verb shows as new data.
    if (item.Infinitive().data() != current.data() || n == kItemsPerVerb) {
      current = item.Infinitive();
      const auto found = wanted.find(current);
      // Only a wanted infinitive whose slots are still empty is filled. A later block with the
      // same infinitive finds slot 0 already set and is stepped over, so the first block wins.
      items = found == wanted.end() || found->second[0] != nullptr ? nullptr : &found->second;
      n = 0;
    }
    if (items && n < kItemsPerVerb) (*items)[n++] = &item;
  }
  // A verb cut short has no items to build on.
  for (auto& [name, verbItems] : wanted)
    if (verbItems.back() == nullptr) verbItems.fill(nullptr);
}

// Builds one verb into `out`. Each base item's form is turned into its pronominal form and
// appended to `forms`, and the item records its offset and size there. Infinitive, translation and
// class come from `first`; person, tense and Irregular come from the base item. Clearing `forms`
// makes each verb's offsets start at 0.
void AddPronominalVerb(const TVerb& first, const Items& base, std::string& forms, VerbList& out) {
  std::array<VerbList::NewItem, kItemsPerVerb> items;
  forms.clear();
  for (std::size_t k = 0; k < kItemsPerVerb; ++k) {
    const TVerb& from = *base[k];
    const std::size_t start = forms.size();
    forms += PronominalForm(from.Tense, from.Person, from.Form());
    items[k].formOffset = static_cast<std::uint32_t>(start);
    items[k].formSize = static_cast<std::uint32_t>(forms.size() - start);
    items[k].irregular = from.Irregular;
    items[k].person = from.Person;
    items[k].tense = from.Tense;
  }
  out.AddVerb(first.Infinitive(), first.Translation(), forms, items, first.VerbClass);
}

}  // namespace

// The first pass records each listed infinitive once, in list order, treating consecutive items
// with the same data pointer as one verb. It marks that infinitive, and its base with "se"
// dropped, as wanted.
void AddPronominalVerbs(const VerbList& verbs, const VerbList& listed, VerbList& out) {
  std::map<std::string_view, Items> own, bases;
  std::vector<std::string_view> order;  // infinitives as listed
  std::string_view last;
  for (const TVerb& item : listed) {
    if (item.Infinitive().data() == last.data()) continue;
    last = item.Infinitive();
    order.push_back(last);
    own[last] = {};
    bases[BaseOf(last)] = {};
  }
  CollectVerbs(listed, own);
  CollectVerbs(verbs, bases);
  std::string forms;
  out.ReserveMore(order.size() * kItemsPerVerb, order.size());
  for (std::string_view infinitive : order) {
    const Items& ownItems = own[infinitive];
    // A listed verb whose own items were cut short has all slots null and is left out, even when
    // its base is complete.
    if (ownItems[0] == nullptr) continue;
    const Items& baseItems = bases[BaseOf(infinitive)];
    // levantarse builds on levantar's items. quejarse, whose base is absent from `verbs`, builds
    // on its own block's items, which also go through PronominalForm.
    AddPronominalVerb(*ownItems[0], baseItems[0] ? baseItems : ownItems, forms, out);
  }
}

Status LoadPronominalVerbs(const std::string& fileName, const VerbList& verbs, VerbList& out) {
  VerbList listed;
  TVerbMaker maker;
  // On a load failure the maker's status is returned and `out` is left untouched.
  if (!maker.LoadVerbFile(fileName, listed)) return maker.LoadStatus();
  AddPronominalVerbs(verbs, listed, out);
  return Status::Ok();
}

}  // namespace parlavo
