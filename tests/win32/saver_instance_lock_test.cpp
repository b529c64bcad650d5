// The one full-screen saver of the session.
#include "win32/saver_instance_lock.h"

#include <gtest/gtest.h>

#include <memory>

namespace glimmer {
namespace {

TEST(SaverInstanceLock, OnlyTheFirstSaverHoldsItUntilItEnds) {
  auto first = std::make_unique<SaverInstanceLock>();
  ASSERT_TRUE(first->held());
  {
    const SaverInstanceLock second;
    EXPECT_FALSE(second.held()) << "a second saver while the first runs";
  }
  EXPECT_TRUE(first->held());
  first.reset();
  const SaverInstanceLock next;
  EXPECT_TRUE(next.held()) << "a saver after the first has ended";
}

}  // namespace
}  // namespace glimmer
