// The configuration panel's widgets bound to its settings model, on the offscreen platform.
#include "qt/configuration_panel.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "core/config/config_preparation.h"

namespace glimmer::test {
namespace {

// A package with melodies and the user's own playlist allowed, no banner, one monitor.
class ConfigurationPanelTest : public testing::Test {
 protected:
  ConfigurationPanelTest() {
    trailer_.MelodyCount = 2;
    trailer_.AllowCustomPlaylist = true;
  }

  void bind(int monitors = 1) {
    panel_.bind(model_, PrepareConfigPanel(trailer_, strings_, monitors, model_));
    panel_.show();
  }

  template <typename Widget>
  Widget& control(const char* name) {
    auto* widget = panel_.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  TPackageTrailer trailer_;
  TSCVarSizeInfo strings_;
  SettingsPanel model_;
  ConfigurationPanel panel_{nullptr};
};

TEST_F(ConfigurationPanelTest, ASizeClickChangesTheModelAndTheModelDisablesThePositionGroup) {
  bind();
  EXPECT_FALSE(control<QGroupBox>("gbPosition").isEnabled());
  control<QRadioButton>("rbSizeNone").click();
  EXPECT_EQ(model_.size(), SizeButton::None);
  EXPECT_EQ(model_.gbSizeTag(), 2);
  EXPECT_TRUE(control<QGroupBox>("gbPosition").isEnabled());
  EXPECT_TRUE(control<QRadioButton>("rbPosRandom").isEnabled());
  control<QRadioButton>("rbPosRandom").click();
  EXPECT_EQ(model_.gbPositionTag(), 1);
  control<QRadioButton>("rbSizeStretch").click();
  EXPECT_FALSE(control<QGroupBox>("gbPosition").isEnabled());
  control<QRadioButton>("rbSizeResizeBig").click();
  EXPECT_TRUE(control<QGroupBox>("gbPosition").isEnabled());
  EXPECT_TRUE(control<QRadioButton>("rbPosRandom").isChecked()) << "the earlier choice stays";
  EXPECT_EQ(model_.stretchCode(), 5);
}

TEST_F(ConfigurationPanelTest, TheLastExitConditionCannotBeUnchecked) {
  bind();
  for (const char* name : {"cbExitMouseMove", "cbExitMouseButton", "cbExitKeyboard"})
    QTest::mouseClick(&control<QCheckBox>(name), Qt::LeftButton);
  EXPECT_FALSE(model_.cbExitKeyboard());
  auto& escape = control<QCheckBox>("cbExitEscape");
  QTest::mouseClick(&escape, Qt::LeftButton);
  EXPECT_TRUE(escape.isChecked());
  EXPECT_TRUE(model_.cbExitEscape());
}

TEST_F(ConfigurationPanelTest, ControlsEditTheirSettings) {
  bind();
  control<QRadioButton>("rbMixed").click();
  control<QSpinBox>("edSeconds").setValue(12);
  control<QSlider>("tbEffectSpeed").setValue(9);
  control<QCheckBox>("cbMute").click();
  control<QRadioButton>("rbPlayMyOwn").click();
  EXPECT_EQ(model_.gbOrderTag(), 2);
  EXPECT_EQ(model_.edSeconds(), 12);
  EXPECT_EQ(model_.tbEffectSpeed(), 9);
  EXPECT_TRUE(model_.cbMute());
  EXPECT_TRUE(model_.rbPlayMyOwn());
  EXPECT_EQ(control<QSpinBox>("edSeconds").maximum(), 60);
}

// Typed as a user types: 99 is past the range and shows 60 at once (it once kept the 9), and 0
// becomes 1 when the field is left.
TEST_F(ConfigurationPanelTest, TypedSecondsAreLimitedToTheRangeAndShownSo) {
  bind();
  auto& seconds = control<QSpinBox>("edSeconds");
  seconds.setFocus();
  seconds.selectAll();
  QTest::keyClicks(&seconds, "99");
  EXPECT_EQ(seconds.text(), "60");
  EXPECT_EQ(model_.edSeconds(), 60);
  seconds.selectAll();
  QTest::keyClicks(&seconds, "0");
  QTest::keyClick(&seconds, Qt::Key_Return);
  EXPECT_EQ(seconds.text(), "1");
  EXPECT_EQ(model_.edSeconds(), 1);
  seconds.selectAll();
  QTest::keyClicks(&seconds, "7");
  EXPECT_EQ(model_.edSeconds(), 7);
}

TEST_F(ConfigurationPanelTest, SelectAllAndNoneCheckTheWholeEffectList) {
  bind();
  QListWidget& list = panel_.effectList();
  ASSERT_EQ(list.count(), 120);
  EXPECT_EQ(list.item(0)->text(), "Slide From Up Left");
  control<QPushButton>("btnSelectAll").click();
  EXPECT_TRUE(std::ranges::all_of(model_.lbEffects(), [](bool on) { return on; }));
  EXPECT_EQ(list.item(119)->checkState(), Qt::Checked);
  list.item(3)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(model_.lbEffects()[3]);
  control<QPushButton>("btnSelectNone").click();
  EXPECT_TRUE(std::ranges::none_of(model_.lbEffects(), [](bool on) { return on; }));
  EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
}

TEST_F(ConfigurationPanelTest, CaptionsKeepTheirAccelerators) {
  bind();
  EXPECT_EQ(control<QRadioButton>("rbPlayMyOwn").text(), "Us&e my own playlist");
  EXPECT_EQ(control<QCheckBox>("cbDesktop").text(), "S&tart image painting on Desktop");
  EXPECT_EQ(control<QLabel>("Label12").buddy(), &control<QSpinBox>("edSeconds"));
  EXPECT_EQ(panel_.pageControl().tabText(4), "Behavior");
}

TEST_F(ConfigurationPanelTest, WithoutABannerThePanelIsLowerByTheBandAndTheBottomLine) {
  bind();
  EXPECT_EQ(panel_.size(), QSize(513, 381 - 69 - 15));
  EXPECT_TRUE(panel_.bannerBand().isHidden());
  EXPECT_EQ(control<QTabWidget>("PageControl").geometry(), QRect(10, 7, 399, 281));
}

TEST_F(ConfigurationPanelTest, ABannerBandTakesItsPlaceAboveTheTabs) {
  trailer_.WebBannerSize = 100;
  strings_.BannerUrl = "http://example.org";
  bind();
  int clicks = 0;
  panel_.handlers().bannerClick = [&] { ++clicks; };
  EXPECT_EQ(panel_.size(), QSize(513, 381 - 15));
  EXPECT_FALSE(panel_.bannerBand().isHidden());
  EXPECT_EQ(panel_.imgBanner().cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(control<QWidget>("ConfigControlsPanel").y(), 69);
  QTest::mouseClick(&panel_.imgBanner(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ConfigurationPanelTest, OneMelodyWithoutOwnPlaylistLeavesMuteAndRepeat) {
  trailer_.MelodyCount = 1;
  trailer_.AllowCustomPlaylist = false;
  bind();
  EXPECT_EQ(control<QGroupBox>("gbPlaylist").height(), 111);
  for (const char* name : {"rbPlayBuiltIn", "rbPlayMyOwn", "cbShuffle", "cbPlayOneRandom"})
    EXPECT_TRUE(control<QAbstractButton>(name).isHidden()) << name;
  EXPECT_TRUE(control<QPushButton>("btnPlaylistEditor").isHidden());
  EXPECT_FALSE(control<QCheckBox>("cbLoop").isHidden());
  EXPECT_FALSE(control<QCheckBox>("cbMute").isHidden());
}

TEST_F(ConfigurationPanelTest, NoMelodiesLeaveOnlyTheOwnPlaylist) {
  trailer_.MelodyCount = 0;
  bind();
  EXPECT_TRUE(control<QRadioButton>("rbPlayMyOwn").isChecked());
  EXPECT_FALSE(control<QRadioButton>("rbPlayBuiltIn").isEnabled());
}

TEST_F(ConfigurationPanelTest, HiddenTabsAndTheDualMonitorGroupFollowThePreparation) {
  trailer_.HideGeneralTab = trailer_.HidePositionTab = trailer_.HideEffectsTab = true;
  trailer_.HideSoundTab = trailer_.HideBehaviorTab = true;
  bind(2);
  for (int tab = 0; tab < 5; ++tab) EXPECT_FALSE(panel_.pageControl().isTabVisible(tab));
  EXPECT_FALSE(control<QGroupBox>("gbDualMonitor").isHidden());
}

TEST_F(ConfigurationPanelTest, HooksAreCalledOnlyWhenSet) {
  bind();
  control<QPushButton>("btnAbout").click();  // nothing set: nothing happens
  int about = 0, editor = 0;
  panel_.handlers().about = [&] { ++about; };
  panel_.handlers().playlistEditor = [&] { ++editor; };
  control<QPushButton>("btnAbout").click();
  control<QPushButton>("btnPlaylistEditor").click();
  EXPECT_EQ(about, 1);
  EXPECT_EQ(editor, 1);
}

}  // namespace
}  // namespace glimmer::test
