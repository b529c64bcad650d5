#include "core/app/window/monitor_roles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace glimmer {
namespace {

using enum MonitorRole;

struct RolesCase {
  const char* name;
  std::vector<Rect> monitors;
  bool mirrorAllowed;
  std::vector<MonitorRole> expected;
};

void PrintTo(const RolesCase& c, std::ostream* out) {
  *out << c.name;
}

class MonitorRolesTest : public testing::TestWithParam<RolesCase> {};

TEST_P(MonitorRolesTest, GivesEachMonitorItsRole) {
  const RolesCase& c = GetParam();
  EXPECT_EQ(MonitorRoles(c.monitors, c.mirrorAllowed), c.expected);
}

const Rect left{0, 0, 1280, 1024};
const Rect right{1280, 0, 2560, 1024};
const Rect third{2560, 0, 3840, 1024};
const Rect smallAbove{0, -768, 1024, 0};

INSTANTIATE_TEST_SUITE_P(
    Table, MonitorRolesTest,
    testing::Values(
        RolesCase{"none", {}, true, {}}, RolesCase{"one", {left}, true, {Main}},
        RolesCase{"two", {left, right}, true, {Main, Mirror}},
        RolesCase{"two_mirror_disabled", {left, right}, false, {Main, Cover}},
        RolesCase{"three", {left, right, third}, true, {Main, Mirror, Cover}},
        RolesCase{"three_mirror_disabled", {left, right, third}, false, {Main, Cover, Cover}},
        RolesCase{"different_sizes", {left, smallAbove, right}, true, {Main, Mirror, Cover}},
        RolesCase{"clone_of_primary", {left, left, right}, true, {Main, None, Mirror}},
        RolesCase{"inside_primary", {left, {100, 100, 800, 600}}, true, {Main, None}},
        RolesCase{"empty_second", {left, {}, right}, true, {Main, None, Mirror}},
        RolesCase{"primary_not_at_origin", {right, left}, true, {Main, Mirror}}),
    [](const testing::TestParamInfo<RolesCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace glimmer
