#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace glimmer {

enum class DisplayOrder : std::int32_t { Sequential = 0, Random = 1, Shuffle = 2 };

// Which item the slideshow shows next. Every order cycles for as long as the saver runs.
class ItemSequencer {
 public:
  // `random(n)` is a uniform integer 0 to n - 1 from the process-wide generator.
  using RandomSource = std::function<int(int)>;

  ItemSequencer(int itemCount, bool introItem, std::int32_t displayOrder, RandomSource random);

  // Advances ItemCounter. Returns true when the global effect set must be cleared: a lone
  // repeating item is then repainted without a transition.
  bool ChooseNextCounter();

  std::int32_t ItemCounter = -1;
  std::int32_t LastCounter = 0;
  bool GoBack = false;
  std::vector<std::int32_t> OrderBag;

 private:
  void stepSequential();
  void stepFromBag(std::int32_t current, bool shuffle);
  void refillBag(std::int32_t current);

  int itemCount_;
  bool introItem_;
  DisplayOrder order_;
  RandomSource random_;
};

}  // namespace glimmer
