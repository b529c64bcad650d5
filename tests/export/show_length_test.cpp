#include "export/show_length.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimmer {
namespace {

struct Step {
  std::uint64_t t;
  int item;   // -1: no item
  int sound;  // -1: no change, 0 stops, 1 starts
};

TEST(ShowLength, OnePassAndTheMusicsEndWithinASecondPass) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::optional<std::uint64_t> end;
  };
  const std::vector<Case> cases = {
      {"no music", {{0, 0, -1}, {4000, 1, -1}, {8000, 2, -1}, {12000, 0, -1}}, 12000},
      {"music ends in the pass", {{0, 0, 1}, {3000, -1, 0}, {4000, 1, -1}, {8000, 0, -1}}, 8000},
      {"music ends after the pass",
       {{0, 0, 1}, {4000, 1, -1}, {8000, 0, -1}, {11000, -1, 0}},
       11000},
      {"music longer than two passes",
       {{0, 0, 1}, {4000, 1, -1}, {8000, 0, -1}, {17000, -1, 0}},
       16000},
      {"one item never comes round", {{0, 0, -1}}, std::nullopt},
  };
  for (const auto& c : cases) {
    ShowLength length;
    for (const auto& step : c.steps) {
      if (step.sound >= 0) length.soundChanged(step.t, step.sound == 1);
      if (step.item >= 0) length.itemShown(step.t, step.item);
    }
    EXPECT_EQ(length.endMs(), c.end) << c.name;
  }
}

}  // namespace
}  // namespace glimmer
