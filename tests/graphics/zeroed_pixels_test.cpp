/*
 * Checks that zeroed pixel blocks start and restart as zeros, and that copying and moving them
 * keeps size and ownership straight. The tests run over the same list of sizes, from an empty
 * block to several million pixels. Blocks are filled with a visible pattern first, so stale or
 * shared memory shows up.
 */
#include "core/graphics/zeroed_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace glimmer {
namespace {

// An empty span counts as all zero, which lets the size 0 case run through the same checks.
bool allZero(const ZeroedPixels& pixels) {
  return std::all_of(pixels.span().begin(), pixels.span().end(),
                     [](std::uint32_t p) { return p == 0; });
}

// Sizes on both sides of the point where the allocator switches to fresh pages from the system.
constexpr std::size_t kCounts[] = {0, 1, 1000, (512u << 10) - 1, 512u << 10, 3000001, 4u << 20};

TEST(ZeroedPixels, EveryNewOrResizedBlockReadsAsZero) {
  for (const std::size_t count : kCounts) {
    ZeroedPixels pixels(count);
    ASSERT_EQ(pixels.size(), count);
    EXPECT_TRUE(allZero(pixels));
    std::fill(pixels.span().begin(), pixels.span().end(), 0xDEADBEEFu);
    pixels.assignZeros(count);  // kept memory is cleared
    EXPECT_TRUE(allZero(pixels));
    std::fill(pixels.span().begin(), pixels.span().end(), 0xDEADBEEFu);
    // For a count of 524287 this asks for 524294, so the block grows past 512u << 10 in one step.
    pixels.assignZeros(count + 7);  // new memory is zeroed
    ASSERT_EQ(pixels.size(), count + 7);
    EXPECT_TRUE(allZero(pixels));
  }
}

TEST(ZeroedPixels, CopiesAreWholeAndIndependentMovesEmptyTheSource) {
  for (const std::size_t count : kCounts) {
    ZeroedPixels original(count);
    // Neighbouring values differ, so a shifted or shortened copy is noticed as well as a missing
    // one.
    for (std::size_t i = 0; i < count; ++i) original.span()[i] = static_cast<std::uint32_t>(i * 3);
    ZeroedPixels copied(original);
    // Starting with five elements makes the assignment replace a block of another size, and shrink
    // to nothing when count is 0.
    ZeroedPixels assigned(5);
    assigned = original;
    // Written after both copies were made: a copy sharing the memory would show 99 at index 0. An
    // empty block has no element to change.
    if (count > 0) original.span()[0] = 99;
    for (const ZeroedPixels* copy : {&copied, &assigned}) {
      ASSERT_EQ(copy->size(), count);
      for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(copy->span()[i], static_cast<std::uint32_t>(i * 3));
    }
    ZeroedPixels moved(std::move(copied));
    EXPECT_EQ(moved.size(), count);
    EXPECT_EQ(copied.size(), 0u);  // NOLINT(bugprone-use-after-move): the state a move leaves
    assigned = std::move(moved);
    EXPECT_EQ(assigned.size(), count);
    EXPECT_EQ(moved.size(), 0u);  // NOLINT(bugprone-use-after-move)
  }
}

}  // namespace
}  // namespace glimmer
