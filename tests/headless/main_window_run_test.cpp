// The order of a run's start in every front end, driven through a toolkit that records what it
// is asked to do, on headless services.
#include "core/frontend/main_window_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "headless/headless_window.h"
#include "headless_harness.h"
#include "virtual_services.h"

namespace glimmer::test {
namespace {

// The toolkit's steps in the order they were asked for.
class RecordingToolkit final : public FrontEndToolkit {
 public:
  bool prepareMainWindow(const WindowLayout&) override {
    calls.push_back("prepareMainWindow");
    return windowPrepared;
  }
  int systemMonitorCount() const override { return 2; }
  void prepareConfigurationDialog(const ConfigurationDialogSetup& setup) override {
    calls.push_back("prepareConfigurationDialog");
    dialogPanel = &setup.panel;
    bannerLinked = setup.bannerLinked;
    dualMonitorShown = setup.preparation.gbDualMonitorVisible;
  }
  void showMainWindow(const WindowLayout&) override { calls.push_back("showMainWindow"); }
  void runEventStep(const std::function<void()>& step) override {
    calls.push_back("eventStep");
    step();
  }
  void mainWindowDestroyed() override { calls.push_back("mainWindowDestroyed"); }

  bool windowPrepared = true;
  std::vector<std::string> calls;
  const SettingsPanel* dialogPanel = nullptr;
  bool bannerLinked = false;
  bool dualMonitorShown = false;
};

class RecordedShell final : public Shell {
 public:
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void startProgram(const std::filesystem::path&, const std::vector<std::string>&) override {}
  std::vector<std::string> opened;
};

// The services of a run on virtual time, with a package of two pictures.
class RunRig : public VirtualServices {
 public:
  RunRig() : saverFile_(dir_.path() / "rig.scr") {
    HeadlessHarness source;
    source.contents.strings.EffectSet.clear();
    source.contents.trailer.AllowPresentation = 1;
    source.contents.strings.WebsiteUrl = "example.org";
    source.contents.strings.BannerUrl = "https://example.org/banner";
    source.addPicture(Red);
    source.addPicture(Green);
    contents = source.contents;
  }

  MainWindowRun& make(RunRole role, WindowPlacement placement = WindowPlacement::FullScreen) {
    if (damaged) {
      writeFileBytes(saverFile_, {'n', 'o'});
    } else {
      writeSaverPackage(contents, saverFile_);
    }
    RunMode mode;
    mode.role = role;
    mode.hostLetter = role == RunRole::FullScreen ? 'S' : (role == RunRole::Preview ? 'P' : 'C');
    WindowLayout layout;
    layout.placement = placement;
    run_.emplace(with(window, messages, shell), mode, saverFile_, layout, toolkit, events);
    return *run_;
  }
  void end() { run_.reset(); }

  PackageContents contents;
  bool damaged = false;
  HeadlessWindow window{{64, 48}, {}};
  HeadlessMessageBoxes messages{log};
  RecordedShell shell;
  RecordingToolkit toolkit;
  MainWindowEventRelay events;

 private:
  ScratchDir dir_;
  std::filesystem::path saverFile_;
  std::optional<MainWindowRun> run_;
};

using Calls = std::vector<std::string>;

struct StartCase {
  const char* name;
  RunRole role;
  WindowPlacement placement;
  bool windowPrepared;
  bool started;
  Calls calls;
};

class StartOrder : public testing::TestWithParam<StartCase> {};

TEST_P(StartOrder, EachRoleTakesItsSteps) {
  const StartCase& c = GetParam();
  RunRig rig;
  rig.toolkit.windowPrepared = c.windowPrepared;
  MainWindowRun& run = rig.make(c.role, c.placement);
  EXPECT_EQ(run.start(), c.started);
  EXPECT_EQ(run.started(), c.started && c.role != RunRole::PasswordChange);
  EXPECT_EQ(rig.toolkit.calls, c.calls);
  // Window creation ran only where the toolkit had the window ready.
  const bool created = c.windowPrepared && c.placement != WindowPlacement::ParentGone;
  EXPECT_EQ(run.saver().SaverActive(),
            created && c.role != RunRole::Configuration && c.role != RunRole::PasswordChange);
}

const Calls Shown{"prepareMainWindow", "showMainWindow"};

INSTANTIATE_TEST_SUITE_P(
    Roles, StartOrder,
    testing::Values(
        StartCase{"FullScreen", RunRole::FullScreen, WindowPlacement::FullScreen, true, true,
                  Shown},
        StartCase{"Presentation", RunRole::Presentation, WindowPlacement::FullScreen, true, true,
                  Shown},
        StartCase{"Preview", RunRole::Preview, WindowPlacement::Embedded, true, true, Shown},
        StartCase{"Configuration",
                  RunRole::Configuration,
                  WindowPlacement::Dialog,
                  true,
                  true,
                  {"prepareMainWindow", "prepareConfigurationDialog", "showMainWindow"}},
        StartCase{"PasswordChange",
                  RunRole::PasswordChange,
                  WindowPlacement::Dialog,
                  true,
                  false,
                  {"prepareMainWindow"}},
        StartCase{"PreviewIntoAGoneWindow",
                  RunRole::Preview,
                  WindowPlacement::ParentGone,
                  true,
                  false,
                  {}},
        StartCase{"WindowNotPrepared",
                  RunRole::FullScreen,
                  WindowPlacement::FullScreen,
                  false,
                  false,
                  {"prepareMainWindow"}}),
    [](const testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

TEST(MainWindowRun, ATerminationDuringWindowCreationClosesBeforeTheWindowIsShown) {
  RunRig rig;
  MainWindowRun& run = rig.make(RunRole::FullScreen);
  run.requestTermination();
  EXPECT_TRUE(run.start());
  EXPECT_TRUE(run.saver().closing());
  EXPECT_EQ(rig.toolkit.calls, Calls{"prepareMainWindow"});
}

TEST(MainWindowRun, ADamagedPackageEndsTheStartWithStatusOne) {
  RunRig rig;
  rig.damaged = true;
  MainWindowRun& run = rig.make(RunRole::FullScreen);
  EXPECT_FALSE(run.start());
  EXPECT_EQ(run.failedStartStatus(false), 1);
}

TEST(MainWindowRun, AForbiddenPresentationEndsSilentlyUnlessAnErrorWasShown) {
  RunRig rig;
  rig.contents.trailer.AllowPresentation = 0;
  MainWindowRun& run = rig.make(RunRole::Presentation);
  EXPECT_FALSE(run.start());
  EXPECT_EQ(run.failedStartStatus(false), 0);
  EXPECT_EQ(run.failedStartStatus(true), 1);
}

TEST(MainWindowRun, TheConfigurationDialogIsPreparedFromThePackageAndItsButtonsOpenItsLinks) {
  RunRig rig;
  MainWindowRun& run = rig.make(RunRole::Configuration, WindowPlacement::Dialog);
  ASSERT_TRUE(run.start());
  EXPECT_EQ(rig.toolkit.dialogPanel, &run.saver().panel());
  EXPECT_TRUE(rig.toolkit.bannerLinked);
  EXPECT_TRUE(rig.toolkit.dualMonitorShown) << "the system's two monitors";
  run.openWebsite();
  run.openWebsite();
  run.openBannerLink();
  EXPECT_EQ(rig.shell.opened, (std::vector<std::string>{"http://example.org", "http://example.org",
                                                        "https://example.org/banner"}));
  EXPECT_EQ(&run.playlistEditor(), &run.playlistEditor()) << "one editor for the run";
}

TEST(MainWindowRun, WindowEventsReachTheirStepsWhileTheRunLives) {
  RunRig rig;
  MainWindowRun& run = rig.make(RunRole::FullScreen);
  rig.events.resized();
  EXPECT_TRUE(rig.toolkit.calls.empty()) << "window creation lays out for the size itself";
  ASSERT_TRUE(run.start());
  rig.toolkit.calls.clear();
  rig.events.resized();
  rig.events.closeRequested();
  EXPECT_TRUE(run.saver().closing());
  rig.events.destroyed();
  EXPECT_EQ(rig.toolkit.calls, (Calls{"eventStep", "eventStep", "mainWindowDestroyed"}));
  rig.end();
  rig.toolkit.calls.clear();
  rig.events.closeRequested();
  EXPECT_TRUE(rig.toolkit.calls.empty()) << "nothing reaches a run that has ended";
}

TEST(MainWindowRun, AGoneHostWindowClosesOnceTheCurrentEventIsOver) {
  RunRig rig;
  MainWindowRun& run = rig.make(RunRole::Preview, WindowPlacement::Embedded);
  ASSERT_TRUE(run.start());
  rig.events.parentGone();
  EXPECT_FALSE(run.saver().closing());
  rig.dispatcher.processPendingMessages();
  EXPECT_TRUE(run.saver().closing());
}

}  // namespace
}  // namespace glimmer::test
