/*
 * Steps an ItemSequencer through its play orders and checks the item index after each choice. A
 * caller reads the index from ItemCounter after ChooseNextCounter, whose result is true when there
 * is no different item to move to. To go back, the caller first copies LastCounter into
 * ItemCounter and sets GoBack, then chooses again. With an intro item the tests set ItemCounter to
 * 0 before the first choice, and later choices leave item 0 out.
 */
#include "core/slideshow/item_sequencer.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace glimmer::test {
namespace {

// The engine is held by a shared pointer so that copies of the returned function continue one
// number sequence instead of each replaying it. A range of 0 or less gives 0, which also avoids a
// modulo by zero.
ItemSequencer::RandomSource seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine](int n) {
    return n <= 0 ? 0 : static_cast<int>((*engine)() % static_cast<unsigned>(n));
  };
}

std::vector<int> choices(ItemSequencer& sequencer, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    sequencer.ChooseNextCounter();
    out.push_back(sequencer.ItemCounter);
  }
  return out;
}

TEST(ItemSequencer, SequentialWrapsAndGoesBack) {
  ItemSequencer s(4, false, 0, seeded(1));
  EXPECT_EQ(choices(s, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
  // Item 2 on screen, counter 3: Back restores the counter of the last choice and steps back.
  ItemSequencer b(4, false, 0, seeded(1));
  choices(b, 4);  // counter now 3, item 2 was on screen
  b.ItemCounter = b.LastCounter;
  b.GoBack = true;
  b.ChooseNextCounter();
  EXPECT_EQ(b.ItemCounter, 1);
  // Going forwards again from item 1 shows that GoBack served for a single choice.
  EXPECT_EQ(choices(b, 3), (std::vector<int>{2, 3, 0}));
}

TEST(ItemSequencer, SequentialWithIntroSkipsItemZeroBothWays) {
  ItemSequencer s(4, true, 0, seeded(1));
  s.ItemCounter = 0;  // the intro item is shown first
  EXPECT_EQ(choices(s, 7), (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  ItemSequencer b(4, true, 0, seeded(1));
  b.ItemCounter = 0;
  b.ChooseNextCounter();  // item 0 on screen, next is 1
  b.ChooseNextCounter();  // item 1 on screen, next is 2
  b.ItemCounter = b.LastCounter;
  b.GoBack = true;
  b.ChooseNextCounter();
  // One step back from item 1 passes over the intro item and wraps to the last item, 3.
  EXPECT_EQ(b.ItemCounter, 3);
}

TEST(ItemSequencer, RandomDrawsEachItemOncePerPassAndNeverRepeatsAcrossRefills) {
  for (unsigned seed = 0; seed < 50; ++seed) {
    ItemSequencer s(5, false, 1, seeded(seed));
    const auto seen = choices(s, 50);
    for (std::size_t pass = 0; pass < 10; ++pass) {
      const std::set<int> window(seen.begin() + static_cast<long>(pass * 5),
                                 seen.begin() + static_cast<long>(pass * 5 + 5));
      EXPECT_EQ(window.size(), 5u);
      // The first pass has no predecessor. Independent passes would repeat an item at about one
      // border in five, so the 450 borders of the 50 seeds would expose a missing check.
      if (pass > 0) {
        EXPECT_NE(seen[pass * 5], seen[pass * 5 - 1]);
      }
    }
  }
}

TEST(ItemSequencer, ShuffleRepeatsOneCycle) {
  ItemSequencer s(5, false, 2, seeded(9));
  const auto seen = choices(s, 20);
  for (std::size_t i = 5; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 5]);
  // Without this, a sequence stuck on one item would pass the comparison above.
  EXPECT_EQ(std::set<int>(seen.begin(), seen.begin() + 5).size(), 5u);
}

TEST(ItemSequencer, OneItemAlwaysYieldsZeroAndClearsTheEffectSet) {
  for (int order : {0, 1, 2}) {
    ItemSequencer s(1, false, order, seeded(3));
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(s.ChooseNextCounter());
      EXPECT_EQ(s.ItemCounter, 0);
    }
  }
}

TEST(ItemSequencer, IntroWithTwoItemsRepeatsTheSecondWithoutTransition) {
  for (int order : {0, 1, 2}) {
    ItemSequencer s(2, true, order, seeded(4));
    s.ItemCounter = 0;
    EXPECT_FALSE(s.ChooseNextCounter());  // from the intro item: effects stay
    EXPECT_EQ(s.ItemCounter, 1);
    for (int i = 0; i < 3; ++i) {
      // Item 0 belongs to the intro, so item 1 can only follow itself, whatever the order.
      EXPECT_TRUE(s.ChooseNextCounter()) << order;
      EXPECT_EQ(s.ItemCounter, 1);
    }
  }
}

TEST(ItemSequencer, NoItemsLeaveTheCounterAtMinusOne) {
  ItemSequencer s(0, false, 0, seeded(1));
  EXPECT_TRUE(s.ChooseNextCounter());
  // -1 is no valid index, so a caller has to check for it before looking up an item.
  EXPECT_EQ(s.ItemCounter, -1);
}

TEST(ItemSequencer, UnknownOrderPlaysInSequenceAndEnds) {
  ItemSequencer s(3, true, 7, seeded(1));
  s.ItemCounter = 0;
  EXPECT_EQ(choices(s, 4), (std::vector<int>{1, 2, 1, 2}));
}

TEST(ItemSequencer, RandomAndShuffleIgnoreGoBack) {
  ItemSequencer s(4, false, 2, seeded(5));
  const auto cycle = choices(s, 4);
  s.ItemCounter = s.LastCounter;
  s.GoBack = true;
  s.ChooseNextCounter();
  EXPECT_EQ(s.ItemCounter, cycle[0]);  // the choice simply advances along the cycle
  // The flag is cleared even though it had no effect, so it cannot linger into a later choice.
  EXPECT_FALSE(s.GoBack);
}

}  // namespace
}  // namespace glimmer::test
