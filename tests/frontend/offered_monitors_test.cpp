#include "core/frontend/offered_monitors.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimmer {
namespace {

TEST(OfferedMonitors, OnlyAWindowOverThePrimaryMonitorOffersThemAll) {
  for (const auto placement :
       {WindowPlacement::RootCovering, WindowPlacement::Windowed, WindowPlacement::Embedded,
        WindowPlacement::StandalonePreview, WindowPlacement::ParentGone, WindowPlacement::Dialog})
    EXPECT_FALSE(offersEveryMonitor(placement)) << static_cast<int>(placement);
  EXPECT_TRUE(offersEveryMonitor(WindowPlacement::FullScreen));
}

TEST(OfferedMonitors, EveryMonitorPrimaryFirstOrTheWindowsOwnArea) {
  const Rect own{50, 60, 350, 260};
  const std::vector<Rect> system{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
  const OfferedMonitors every(true, own, system);
  EXPECT_EQ(every.count(), 2);
  EXPECT_EQ(every.geometry(1), system[1]);
  EXPECT_EQ(every.geometry(2), Rect{});
  EXPECT_EQ(every.geometry(-1), Rect{});
  const OfferedMonitors single(false, own, system);
  EXPECT_EQ(single.count(), 1);
  EXPECT_EQ(single.geometry(0), own);
}

}  // namespace
}  // namespace glimmer
