#include "qt/qt_saver_window.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "qt/qt_test_support.h"

namespace glimmer::test {
namespace {

// The main window's events, counted.
class CountedEvents final : public MainWindowEvents {
 public:
  void action(PresAction action) override { actions.push_back(action); }
  void closeRequested() override { ++closeRequests; }
  void minimized() override { ++minimizes; }
  void destroyed() override { ++destroys; }

  std::vector<PresAction> actions;
  int closeRequests = 0;
  int minimizes = 0;
  int destroys = 0;
};

class QtSaverWindowTest : public testing::Test {
 protected:
  QtSaverWindowTest() { window_.placeWindow({0, 0, 320, 240}); }

  CountedEvents events_;
  QtSaverWindow window_{events_};
  const int& closeRequests_ = events_.closeRequests;
  const int& minimizes_ = events_.minimizes;
  const int& destroys_ = events_.destroys;
};

TEST_F(QtSaverWindowTest, SurfaceHasTheClientSizeBeforeTheWindowIsShown) {
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.clientSize(), (Size{320, 240}));
  EXPECT_EQ(window_.surface().shown().width(), 320);
  EXPECT_EQ(window_.surface().shown().height(), 240);
}

TEST_F(QtSaverWindowTest, CloseBoxAsksTheSlideshowAndLeavesTheWindowToIt) {
  window_.show();
  window_.close();
  EXPECT_EQ(closeRequests_, 1);
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(QtSaverWindowTest, DestroyingHidesTheWindowOnceAndClosesTheMirror) {
  window_.show();
  window_.openMirrorWindow({400, 0, 600, 100});
  window_.destroyWindow();
  window_.destroyWindow();
  EXPECT_EQ(destroys_, 1);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.mirror(), nullptr);
  window_.close();
  EXPECT_EQ(closeRequests_, 0) << "a destroyed window asks nothing any more";
}

TEST_F(QtSaverWindowTest, MinimisingIsReported) {
  window_.show();
  window_.showMinimized();
  EXPECT_EQ(minimizes_, 1);
}

TEST_F(QtSaverWindowTest, HiddenCursorIsBlankOnTheWindowAndTheMirrorOpenedLater) {
  window_.showCursor(false);
  window_.openMirrorWindow({400, 0, 600, 100});
  EXPECT_EQ(window_.cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(window_.mirror()->cursor().shape(), Qt::BlankCursor);
  window_.showCursor(true);
  EXPECT_EQ(window_.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(window_.mirror()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QtSaverWindowTest, CoversAreBlackBorderlessWindowsThatHideTheCursorToo) {
  window_.openCoverWindow({600, 0, 700, 80});
  window_.showCursor(false);
  window_.openCoverWindow({700, 0, 760, 40});
  ASSERT_EQ(window_.covers().size(), 2u);
  for (const auto& cover : window_.covers()) {
    EXPECT_EQ(cover->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(cover->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->shown().pixel(5, 5) & 0xFFFFFFu, 0u) << "black";
  }
  EXPECT_EQ(window_.covers()[1]->geometry(), QRect(700, 0, 60, 40));
  window_.closeCoverWindows();
  EXPECT_TRUE(window_.covers().empty());
}

TEST_F(QtSaverWindowTest, MirrorIsABorderlessWindowWhoseSurfaceShowsCopies) {
  WindowSurface* surface = window_.openMirrorWindow({400, 10, 600, 110});
  ASSERT_NE(surface, nullptr);
  SurfaceWidget* mirror = window_.mirror();
  EXPECT_TRUE(mirror->isWindow());
  EXPECT_TRUE(mirror->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(mirror->geometry(), QRect(400, 10, 200, 100));
  Bitmap32 picture(1, 1);
  picture.setPixel(0, 0, 0x00ABCDEF);
  surface->copyRect({0, 0, 200, 100}, picture, {0, 0, 1, 1});
  EXPECT_EQ(mirror->shown().pixel(199, 99), 0xFFABCDEFu);
}

TEST_F(QtSaverWindowTest, WindowColourIsTheColorRefsRedGreenBlue) {
  window_.setWindowColor(0x00302010);
  EXPECT_EQ(window_.surface().shown().pixel(0, 0), 0xFF102030u);
  EXPECT_NE(window_.presPanel().palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30))
      << "the toolbar keeps the desktop's colours";
}

TEST_F(QtSaverWindowTest, ToolbarIsPlacedInClientPositionsAndShownOnRequest) {
  const Size panel = window_.presPanelSize();
  EXPECT_GT(panel.width, 0);
  EXPECT_GT(panel.height, 0);
  window_.placePresPanel({10, 150});
  EXPECT_EQ(window_.presPanel().pos(), QPoint(10, 150));
  window_.show();
  EXPECT_FALSE(window_.presPanel().isVisible());
  window_.setPresPanelVisible(true);
  EXPECT_TRUE(window_.presPanel().isVisible());
  window_.setActionEnabled(PresAction::Play, true);
  window_.setActionEnabled(PresAction::Pause, false);
  EXPECT_TRUE(window_.presPanel().action(PresAction::Play).isEnabled());
  EXPECT_FALSE(window_.presPanel().action(PresAction::Pause).isEnabled());
}

TEST_F(QtSaverWindowTest, ToolbarActionsReachTheHandler) {
  window_.presPanel().action(PresAction::Back).trigger();
  EXPECT_EQ(events_.actions, std::vector<PresAction>{PresAction::Back});
}

TEST_F(QtSaverWindowTest, MonitorsArePrimaryFirstUnlessTheWindowIsASingleMonitorOne) {
  ASSERT_GE(window_.monitorCount(), 1);
  const QRect primary = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window_.monitorGeometry(0),
            (Rect{primary.left(), primary.top(), primary.right() + 1, primary.bottom() + 1}));
  EXPECT_EQ(window_.monitorGeometry(99), Rect{});
  window_.setSingleMonitor(true);
  window_.placeWindow({50, 60, 300, 200});
  EXPECT_EQ(window_.monitorCount(), 1);
  EXPECT_EQ(window_.monitorGeometry(0), (Rect{50, 60, 350, 260}));
  EXPECT_EQ(window_.clientOrigin(), (Point{50, 60}));
}

TEST_F(QtSaverWindowTest, TitleComesFromThePackagesCodePage) {
  window_.setTitle("Caf\xE9 Saver");
  EXPECT_EQ(window_.windowTitle(), QString::fromUtf8("Caf\u00E9 Saver"));
}

class ConfigurationDialogTest : public testing::Test {
 protected:
  ConfigurationDialogTest() {
    window_.useConfigurationLayout();
    window_.show();
  }
  CountedEvents events_;
  QtSaverWindow window_{events_};
  const int& closeRequests_ = events_.closeRequests;
};

TEST_F(ConfigurationDialogTest, CloseButtonEscAndCloseBoxAllAskToClose) {
  ASSERT_NE(window_.configurationPanel(), nullptr);
  window_.configurationPanel()->closeButton().click();
  EXPECT_EQ(closeRequests_, 1);
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  QTest::keyClick(&window_, Qt::Key_Escape);
  EXPECT_EQ(closeRequests_, 2);
  window_.close();
  EXPECT_EQ(closeRequests_, 3);
}

TEST_F(ConfigurationDialogTest, IsADialogWithoutTheSlideshowSurface) {
  EXPECT_EQ(window_.windowType(), Qt::Dialog);
  EXPECT_FALSE(window_.surface().isVisible());
  EXPECT_EQ(window_.configurationPanel()->closeButton().text(), "Close");
}

}  // namespace
}  // namespace glimmer::test
