// The main window's logic driven directly on headless services: monitors, roles and closing.
#include <gtest/gtest.h>

#include "core/app/saver_main.h"
#include "core/package/damaged_package.h"
#include "core/package/package_trailer.h"
#include "core/package/temp_folder.h"
#include "core/platform/unavailable_media.h"
#include "core/settings/memory_settings_store.h"
#include "core/settings/saver_settings.h"
#include "headless/event_log.h"
#include "headless/headless_dispatcher.h"
#include "headless/headless_services.h"
#include "headless/headless_window.h"
#include "headless/virtual_timers.h"
#include "headless_harness.h"
#include "virtual_services.h"

namespace glimmer::test {
namespace {

// A headless window with further monitors of the same size in a row to its right (one by
// default), which remembers the mirror and the cover windows it has open.
class MonitorRowWindow : public HeadlessWindow {
 public:
  explicit MonitorRowWindow(Size size)
      : HeadlessWindow(size, {}), mirror(size.width, size.height) {}
  int monitorCount() const override { return monitors; }
  Rect monitorGeometry(int index) const override {
    const Size size = clientSize();
    return {index * size.width, 0, (index + 1) * size.width, size.height};
  }
  WindowSurface* openMirrorWindow(const Rect&) override {
    mirrorOpen = true;
    return &mirror;
  }
  void closeMirrorWindow() override { mirrorOpen = false; }
  void openCoverWindow(const Rect& geometry) override { covers.push_back(geometry); }
  void closeCoverWindows() override { covers.clear(); }

  int monitors = 2;
  HeadlessSurface mirror;
  bool mirrorOpen = false;
  std::vector<Rect> covers;
};

// Message boxes remembered by caption and text.
class RecordedMessages : public MessageBoxes {
 public:
  void showError(std::string_view caption, std::string_view text) override {
    shown.emplace_back(caption, text);
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

// Every service of a main window, on virtual time, with a package written from `contents`.
class MainWindowRig : public VirtualServices {
 public:
  explicit MainWindowRig(const PackageContents& contents) : saverFile_(dir_ / "rig.scr") {
    writeSaverPackage(contents, saverFile_);
  }

  TSSWindow& create(RunRole role, ScreenSaverHost* host = nullptr) {
    RunMode mode;
    mode.role = role;
    mode.hostLetter = role == RunRole::FullScreen ? 'S' : (role == RunRole::Preview ? 'P' : 'C');
    saver_.emplace(with(window, messages, shell, host), mode, saverFile_);
    return *saver_;
  }
  const std::filesystem::path& saverFile() const { return saverFile_; }
  // Moves virtual time to the next timer and fires it, waiting for any transition it starts.
  void tick() {
    clock.advanceTo(*timers.nextDue());
    timers.fireDue();
    while (saver_->transitionControl().LiveThreads.load() > 0)
      dispatcher.processMessagesFor(std::chrono::milliseconds(20));
  }

  MonitorRowWindow window{{64, 48}};
  RecordedMessages messages;
  HeadlessShell shell{log};

 private:
  ScratchDir dir_;
  std::filesystem::path saverFile_;
  std::optional<TSSWindow> saver_;
};

PackageContents threeItems() {
  HeadlessHarness source;
  source.contents.strings.EffectSet.clear();  // no transitions: every item is copied at once
  source.contents.trailer.Stretch = 1;
  source.addPicture(Red);
  source.addPicture(Green);
  source.addPicture(Blue);
  return source.contents;
}

TEST(MainWindow, StillItemsAlternateBetweenTheMonitorsAfterTheFirst) {
  MainWindowRig rig(threeItems());
  TSSWindow& saver = rig.create(RunRole::FullScreen);
  ASSERT_TRUE(saver.FormCreate());
  ASSERT_TRUE(saver.SecondMonitorOn());
  const auto primary = [&] { return rig.window.surface().screen().pixel(10, 10); };
  const auto second = [&] { return rig.window.mirror.screen().pixel(10, 10); };
  EXPECT_EQ(primary(), Red);
  EXPECT_EQ(second(), Red) << "the first item goes to both monitors";
  rig.tick();
  EXPECT_EQ(primary(), Red);
  EXPECT_EQ(second(), Green);
  rig.tick();
  EXPECT_EQ(primary(), Blue);
  EXPECT_EQ(second(), Green);
}

TEST(MainWindow, DisableTwoMonitorsKeepsTheSecondMonitorOff) {
  PackageContents contents = threeItems();
  contents.trailer.DisableTwoMonitors = true;
  MainWindowRig rig(contents);
  TSSWindow& saver = rig.create(RunRole::FullScreen);
  ASSERT_TRUE(saver.FormCreate());
  EXPECT_FALSE(saver.SecondMonitorOn());
  rig.tick();
  EXPECT_EQ(rig.window.surface().screen().pixel(10, 10), Green);
}

TEST(MainWindow, MonitorsAfterTheSecondAreCoveredBlack) {
  for (const bool mirrorDisabled : {false, true}) {
    PackageContents contents = threeItems();
    contents.trailer.DisableTwoMonitors = mirrorDisabled;
    MainWindowRig rig(contents);
    rig.window.monitors = 4;
    TSSWindow& saver = rig.create(RunRole::FullScreen);
    ASSERT_TRUE(saver.FormCreate());
    EXPECT_EQ(rig.window.mirrorOpen, !mirrorDisabled);
    const int firstCovered = mirrorDisabled ? 1 : 2;
    ASSERT_EQ(rig.window.covers.size(), static_cast<std::size_t>(4 - firstCovered));
    EXPECT_EQ(rig.window.covers.front(), rig.window.monitorGeometry(firstCovered));
    saver.Close();
    EXPECT_FALSE(rig.window.mirrorOpen);
    EXPECT_TRUE(rig.window.covers.empty());
  }
}

TEST(MainWindow, TheMirrorFollowsTheSecondMonitorGoingAndComingBack) {
  MainWindowRig rig(threeItems());
  TSSWindow& saver = rig.create(RunRole::FullScreen);
  ASSERT_TRUE(saver.FormCreate());
  rig.tick();
  ASSERT_EQ(rig.window.mirror.screen().pixel(10, 10), Green);

  rig.window.monitors = 1;
  saver.MonitorsChanged();
  EXPECT_FALSE(saver.SecondMonitorOn());
  EXPECT_FALSE(rig.window.mirrorOpen);
  rig.tick();
  EXPECT_EQ(rig.window.surface().screen().pixel(10, 10), Blue) << "every item on the one left";

  rig.window.monitors = 2;
  saver.MonitorsChanged();
  EXPECT_TRUE(saver.SecondMonitorOn());
  EXPECT_EQ(rig.window.mirror.screen().pixel(10, 10), Blue) << "the main picture until the next";
  rig.tick();
  EXPECT_EQ(rig.window.mirror.screen().pixel(10, 10), Red);
  EXPECT_EQ(rig.window.surface().screen().pixel(10, 10), Blue);
}

// The transition paints into the mirror's surface: the mirror goes only once it has ended.
TEST(MainWindow, AMonitorGoingDuringATransitionClosesTheMirrorAfterIt) {
  HeadlessHarness source;
  source.contents.trailer.Stretch = 1;
  source.addPicture(Red);
  source.addPicture(Green);
  MainWindowRig rig(source.contents);
  TSSWindow& saver = rig.create(RunRole::FullScreen);
  ASSERT_TRUE(saver.FormCreate());
  rig.clock.advanceTo(*rig.timers.nextDue());
  rig.timers.fireDue();
  ASSERT_TRUE(saver.transitionRunning()) << "the next item goes to the mirror by a transition";

  rig.window.monitors = 1;
  saver.MonitorsChanged();
  EXPECT_TRUE(rig.window.mirrorOpen);
  while (saver.transitionControl().LiveThreads.load() > 0)
    rig.dispatcher.processMessagesFor(std::chrono::milliseconds(20));
  EXPECT_FALSE(rig.window.mirrorOpen);
  EXPECT_FALSE(saver.SecondMonitorOn());
}

TEST(MainWindow, ClosingTheConfigurationWritesTheSettingsAndOpensNoLink) {
  PackageContents contents = threeItems();
  contents.strings.SaverName = "Rig Saver";
  contents.strings.ExitUrl = "https://example.org/bye";
  contents.trailer.Seconds = 9;
  MainWindowRig rig(contents);
  TSSWindow& saver = rig.create(RunRole::Configuration);
  ASSERT_TRUE(saver.FormCreate());
  EXPECT_FALSE(saver.inputFilterInstalled());
  saver.panel().setSeconds(17);
  saver.Close();
  const auto* stored = rig.settings.key(settingsKeyPath("Rig Saver"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->at("Seconds"), SettingsValue(17));
  EXPECT_TRUE(rig.window.destroyed());
}

TEST(MainWindow, AFullScreenCloseWritesNoSettingsAndDeletesTheDataFile) {
  PackageContents contents = threeItems();
  contents.strings.SaverName = "Rig Saver";
  MainWindowRig rig(contents);
  TSSWindow& saver = rig.create(RunRole::FullScreen);
  ASSERT_TRUE(saver.FormCreate());
  const auto dataFile = std::filesystem::path(GetTempFolder()) / "SSDATA.DAT";
  writeFileBytes(dataFile, {1, 2, 3});
  saver.DeactivateScrSaver({WindowMessage::KeyDown, {}, VkEscape});
  EXPECT_TRUE(saver.closing());
  EXPECT_FALSE(std::filesystem::exists(dataFile));
  EXPECT_EQ(rig.settings.key(settingsKeyPath("Rig Saver")), nullptr);
  EXPECT_TRUE(saver.CursorShown());
}

TEST(MainWindow, EveryRoleDeletesTheDataFileOnClose) {
  for (const RunRole role : {RunRole::FullScreen, RunRole::Configuration, RunRole::Preview}) {
    MainWindowRig rig(threeItems());
    TSSWindow& saver = rig.create(role);
    ASSERT_TRUE(saver.FormCreate());
    const auto dataFile = std::filesystem::path(GetTempFolder()) / "SSDATA.DAT";
    writeFileBytes(dataFile, {1, 2, 3});
    saver.Close();
    EXPECT_FALSE(std::filesystem::exists(dataFile)) << static_cast<int>(role);
  }
}

void damageItemTable(const std::filesystem::path& saverFile) {
  auto bytes = readFileBytes(saverFile);
  const auto tail = std::span(bytes).last(TrailerAndMagicSize).first(TrailerSize);
  TPackageTrailer trailer = decodeTrailer(tail);
  trailer.ItemCount = 1000;  // far more records than the table holds
  encodeTrailer(trailer, tail);
  writeFileBytes(saverFile, bytes);
}

// The caption is the saver's name once the strings are read, whatever is found damaged later.
TEST(MainWindow, DamageIsReportedUnderTheSaversNameOnceItIsKnown) {
  const struct {
    const char* damage;
    RunRole role;
    std::function<void(MainWindowRig&)> spoil;
    const char* caption;
  } cases[] = {
      {"no package", RunRole::FullScreen,
       [](MainWindowRig& rig) {
         writeFileBytes(rig.saverFile(), {'n', 'o'});
       },
       "Screen Saver"},
      {"item table", RunRole::FullScreen,
       [](MainWindowRig& rig) { damageItemTable(rig.saverFile()); }, "Rig Saver"},
      {"stored setting", RunRole::FullScreen,
       [](MainWindowRig& rig) {
         rig.settings.setValue(settingsKeyPath("Rig Saver"), "Seconds", std::string("9"));
       },
       "Rig Saver"},
      {"stored setting", RunRole::Configuration,
       [](MainWindowRig& rig) {
         rig.settings.setValue(settingsKeyPath("Rig Saver"), "Seconds", std::string("9"));
       },
       "Rig Saver"},
  };
  for (const auto& c : cases) {
    PackageContents contents = threeItems();
    contents.strings.SaverName = "Rig Saver";
    MainWindowRig rig(contents);
    c.spoil(rig);
    TSSWindow& saver = rig.create(c.role);
    EXPECT_FALSE(saver.FormCreate()) << c.damage;
    ASSERT_EQ(rig.messages.shown.size(), 1u) << c.damage;
    EXPECT_EQ(rig.messages.shown[0].first, c.caption) << c.damage;
    const std::string& text = rig.messages.shown[0].second;
    EXPECT_EQ(text.rfind(std::string(DamagedPackageMessage) +
                             "\r\n\r\nFile: " + rig.saverFile().string() + "\r\nReason: ",
                         0),
              0u)
        << c.damage << ": " << text;
  }
}

// A Windows-like host whose password check refuses until told otherwise.
class PasswordHost : public ScreenSaverHost {
 public:
  void RegisterHotKeys() override { ++hotKeys; }
  void ReleaseHotKeys() override { --hotKeys; }
  void SaverRunning(bool running) override { saverRunning = running; }
  void DisableDisplayProperties() override {}
  void EnableDisplayProperties() override {}
  bool VerifyPassword() override {
    ++checks;
    return accept;
  }
  void ChangePassword(std::uint64_t) override {}

  bool accept = false;
  int checks = 0;
  int hotKeys = 0;
  bool saverRunning = false;
};

TEST(MainWindow, AFailedPasswordCheckKeepsTheSaverRunning) {
  PackageContents contents = threeItems();
  contents.trailer.ExitESC = true;
  MainWindowRig rig(contents);
  PasswordHost host;
  TSSWindow& saver = rig.create(RunRole::FullScreen, &host);
  ASSERT_TRUE(saver.FormCreate());
  EXPECT_TRUE(host.saverRunning);
  EXPECT_EQ(host.hotKeys, 1);

  saver.DeactivateScrSaver({WindowMessage::KeyDown, {}, VkEscape});
  EXPECT_EQ(host.checks, 1);
  EXPECT_FALSE(saver.closing());
  EXPECT_TRUE(saver.slideshowTimer().enabled()) << "Resume switches the timer on again";
  EXPECT_FALSE(saver.HookSuspended());

  host.accept = true;
  saver.DeactivateScrSaver({WindowMessage::KeyDown, {}, VkEscape});
  EXPECT_TRUE(saver.closing());
  EXPECT_FALSE(host.saverRunning);
  EXPECT_EQ(host.hotKeys, 0);
}

// A store that fails every access: the preview must not touch the settings at all.
class ForbiddenStore : public SettingsStore {
 public:
  std::unique_ptr<SettingsKey> openKey(std::string_view, bool) override {
    ADD_FAILURE() << "the preview opened the settings store";
    return nullptr;
  }
};

TEST(MainWindow, ThePreviewReadsNoSettingsAndInstallsNoInputFilter) {
  MainWindowRig rig(threeItems());
  ForbiddenStore forbidden;
  RunMode mode;
  mode.role = RunRole::Preview;
  TSSWindow saver(SaverServices{rig.window, rig.timers, rig.dispatcher, rig.clock, rig.messages,
                                forbidden, rig.desktop, rig.shell, rig.wallpaper, rig.log,
                                rig.media, rig.moviePanel, rig.flash},
                  mode, std::filesystem::path("/nonexistent/rig.scr"));
  ASSERT_TRUE(saver.FormCreate());
  EXPECT_FALSE(saver.inputFilterInstalled());
  EXPECT_FALSE(rig.timers.nextDue());
  saver.Close();
}

}  // namespace
}  // namespace glimmer::test
