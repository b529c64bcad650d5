#include "core/app/front_end_support.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

TEST(FrontEndSupport, ToolbarActionsAreKnownByTheirExactNames) {
  struct Case {
    const char* name;
    std::optional<PresAction> action;
  };
  const Case cases[] = {
      {"Play", PresAction::Play}, {"Pause", PresAction::Pause}, {"Back", PresAction::Back},
      {"Next", PresAction::Next}, {"Close", PresAction::Close}, {"play", std::nullopt},
      {"&Play", std::nullopt},    {"", std::nullopt},           {"Stop", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(presActionNamed(c.name), c.action) << c.name;
}

}  // namespace
}  // namespace glimmer
