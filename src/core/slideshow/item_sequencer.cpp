#include "core/slideshow/item_sequencer.h"

#include <algorithm>
#include <utility>

namespace glimmer {

ItemSequencer::ItemSequencer(int itemCount, bool introItem, std::int32_t displayOrder,
                             RandomSource random)
    : itemCount_(itemCount), introItem_(introItem), random_(std::move(random)) {
  // Codes other than the three orders would repeat one item forever (and, with an intro item,
  // never end the choice); they play in sequence instead.
  order_ = (displayOrder == 1 || displayOrder == 2) ? static_cast<DisplayOrder>(displayOrder)
                                                    : DisplayOrder::Sequential;
}

void ItemSequencer::stepSequential() {
  const int n = itemCount_;
  if (!GoBack) {
    ItemCounter = (ItemCounter + 1) % n;
  } else {
    ItemCounter = (ItemCounter - 1) % n;  // C++ keeps the dividend's sign, as wanted here
    if (ItemCounter < 0) ItemCounter = n - 1;
  }
}

void ItemSequencer::refillBag(std::int32_t current) {
  const int n = itemCount_;
  OrderBag.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) OrderBag[static_cast<std::size_t>(i)] = i;
  // Mix until well shuffled and the last element (drawn first) is not the item on screen.
  for (long exchange = 1;; ++exchange) {
    const int i = random_(n);
    const int j = random_(n);
    std::swap(OrderBag[static_cast<std::size_t>(i)], OrderBag[static_cast<std::size_t>(j)]);
    if (n == 1) break;
    if (exchange > 3L * n && OrderBag.back() != current) break;
  }
}

void ItemSequencer::stepFromBag(std::int32_t current, bool shuffle) {
  if (OrderBag.empty()) refillBag(current);
  ItemCounter = OrderBag.back();
  if (shuffle) {
    std::rotate(OrderBag.begin(), OrderBag.begin() + 1, OrderBag.end());
  } else {
    OrderBag.pop_back();
  }
}

bool ItemSequencer::ChooseNextCounter() {
  const int n = itemCount_;
  const std::int32_t previous = ItemCounter;
  LastCounter = ItemCounter;
  if (n > 0) {
    do {
      switch (order_) {
        case DisplayOrder::Sequential:
          stepSequential();
          break;
        case DisplayOrder::Random:
          stepFromBag(previous, false);
          break;
        case DisplayOrder::Shuffle:
          stepFromBag(previous, true);
          break;
      }
    } while (n > 1 && introItem_ && ItemCounter <= 0);
  }
  const bool clearEffectSet = n < 2 || (introItem_ && n == 2 && previous != 0);
  GoBack = false;
  return clearEffectSet;
}

}  // namespace glimmer
