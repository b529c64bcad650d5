#include "core/config/config_preparation.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace glimmer {
namespace {

struct PackageShape {
  std::function<void(TPackageTrailer&, TSCVarSizeInfo&)> change;
  int monitors = 1;
};

struct PreparationCase {
  const char* name;
  PackageShape package;
  std::function<void(const ConfigPreparation&, const SettingsPanel&)> expect;
};

void PrintTo(const PreparationCase& c, std::ostream* out) {
  *out << c.name;
}

// A package with a banner and a link, melodies and the user's own playlist allowed: nothing hidden.
void fullPackage(TPackageTrailer& trailer, TSCVarSizeInfo& strings) {
  trailer.WebBannerSize = 1200;
  trailer.MelodyCount = 3;
  trailer.AllowCustomPlaylist = true;
  strings.BannerUrl = "http://example.org/banner";
  strings.WebsiteUrl = "www.example.org";
}

class PreparationTest : public testing::TestWithParam<PreparationCase> {};

TEST_P(PreparationTest, ShapesThePanelFromThePackageAndTheSystem) {
  TPackageTrailer trailer;
  TSCVarSizeInfo strings;
  fullPackage(trailer, strings);
  GetParam().package.change(trailer, strings);
  SettingsPanel panel;
  const ConfigPreparation prepared =
      PrepareConfigPanel(trailer, strings, GetParam().package.monitors, panel);
  GetParam().expect(prepared, panel);
}

void noChange(TPackageTrailer&, TSCVarSizeInfo&) {}

INSTANTIATE_TEST_SUITE_P(
    Packages, PreparationTest,
    testing::Values(
        PreparationCase{"EverythingShows",
                        {noChange, 1},
                        [](const ConfigPreparation& p, const SettingsPanel& panel) {
                          EXPECT_EQ(p.tabVisible, (std::array{true, true, true, true, true}));
                          EXPECT_TRUE(p.bannerVisible);
                          EXPECT_TRUE(p.bannerHandCursor);
                          EXPECT_TRUE(p.btnWebsiteVisible);
                          EXPECT_EQ(p.windowWidth, 513);
                          EXPECT_EQ(p.windowHeight, 381 - 15);
                          EXPECT_EQ(p.gbPlaylistHeight, 159);
                          EXPECT_TRUE(p.playlistChoiceVisible);
                          EXPECT_TRUE(p.rbPlayBuiltInEnabled);
                          EXPECT_TRUE(p.cbShuffleVisible && p.cbPlayOneRandomVisible);
                          EXPECT_FALSE(p.gbDualMonitorVisible);
                          EXPECT_FALSE(panel.rbPlayMyOwn());
                        }},
        PreparationCase{
            "NoBannerMakesTheWindowLowerByTheBandAndTheBottomLine",
            {[](TPackageTrailer& trailer, TSCVarSizeInfo&) { trailer.WebBannerSize = 0; }, 1},
            [](const ConfigPreparation& p, const SettingsPanel&) {
              EXPECT_FALSE(p.bannerVisible);
              EXPECT_FALSE(p.bannerHandCursor);
              EXPECT_EQ(p.windowHeight, 381 - 69 - 15);
            }},
        PreparationCase{
            "BannerWithoutLinkHasTheNormalCursor",
            {[](TPackageTrailer&, TSCVarSizeInfo& strings) { strings.BannerUrl.clear(); }, 1},
            [](const ConfigPreparation& p, const SettingsPanel&) {
              EXPECT_TRUE(p.bannerVisible);
              EXPECT_FALSE(p.bannerHandCursor);
              EXPECT_EQ(p.windowHeight, 381 - 15);
            }},
        PreparationCase{
            "NoWebsiteHidesItsButton",
            {[](TPackageTrailer&, TSCVarSizeInfo& strings) { strings.WebsiteUrl.clear(); }, 1},
            [](const ConfigPreparation& p, const SettingsPanel&) {
              EXPECT_FALSE(p.btnWebsiteVisible);
            }},
        PreparationCase{"AllFiveHideFieldsLeaveNoTab",
                        {[](TPackageTrailer& trailer, TSCVarSizeInfo&) {
                           trailer.HideGeneralTab = trailer.HidePositionTab =
                               trailer.HideEffectsTab = true;
                           trailer.HideSoundTab = trailer.HideBehaviorTab = true;
                         },
                         1},
                        [](const ConfigPreparation& p, const SettingsPanel&) {
                          EXPECT_EQ(p.tabVisible, (std::array{false, false, false, false, false}));
                        }},
        PreparationCase{"EachHideFieldHidesItsOwnTab",
                        {[](TPackageTrailer& trailer, TSCVarSizeInfo&) {
                           trailer.HidePositionTab = trailer.HideSoundTab = true;
                         },
                         1},
                        [](const ConfigPreparation& p, const SettingsPanel&) {
                          EXPECT_EQ(p.tabVisible, (std::array{true, false, true, false, true}));
                          EXPECT_FALSE(p.tabShown(ConfigTab::Sound));
                        }},
        PreparationCase{"TwoMonitorsShowTheDualMonitorGroup",
                        {noChange, 2},
                        [](const ConfigPreparation& p, const SettingsPanel&) {
                          EXPECT_TRUE(p.gbDualMonitorVisible);
                        }},
        PreparationCase{
            "NoOwnPlaylistHidesTheChoiceInALowerGroup",
            {[](TPackageTrailer& trailer, TSCVarSizeInfo&) { trailer.AllowCustomPlaylist = false; },
             1},
            [](const ConfigPreparation& p, const SettingsPanel&) {
              EXPECT_EQ(p.gbPlaylistHeight, 95);
              EXPECT_FALSE(p.playlistChoiceVisible);
              EXPECT_TRUE(p.cbShuffleVisible && p.cbPlayOneRandomVisible);
            }},
        PreparationCase{"OneMelodyWithoutOwnPlaylistLeavesOnlyRepeat",
                        {[](TPackageTrailer& trailer, TSCVarSizeInfo&) {
                           trailer.AllowCustomPlaylist = false;
                           trailer.MelodyCount = 1;
                         },
                         1},
                        [](const ConfigPreparation& p, const SettingsPanel&) {
                          EXPECT_EQ(p.gbPlaylistHeight, 111);
                          EXPECT_FALSE(p.playlistChoiceVisible);
                          EXPECT_FALSE(p.cbShuffleVisible);
                          EXPECT_FALSE(p.cbPlayOneRandomVisible);
                        }},
        PreparationCase{
            "OneMelodyWithOwnPlaylistKeepsEverything",
            {[](TPackageTrailer& trailer, TSCVarSizeInfo&) { trailer.MelodyCount = 1; }, 1},
            [](const ConfigPreparation& p, const SettingsPanel&) {
              EXPECT_EQ(p.gbPlaylistHeight, 159);
              EXPECT_TRUE(p.cbShuffleVisible && p.cbPlayOneRandomVisible);
            }},
        PreparationCase{
            "NoMelodiesLeaveTheOwnPlaylistAsTheOnlyChoice",
            {[](TPackageTrailer& trailer, TSCVarSizeInfo&) { trailer.MelodyCount = 0; }, 1},
            [](const ConfigPreparation& p, const SettingsPanel& panel) {
              EXPECT_TRUE(panel.rbPlayMyOwn());
              EXPECT_FALSE(p.rbPlayBuiltInEnabled);
              EXPECT_TRUE(p.playlistChoiceVisible);
            }}),
    [](const testing::TestParamInfo<PreparationCase>& testCase) {
      return std::string(testCase.param.name);
    });

}  // namespace
}  // namespace glimmer
