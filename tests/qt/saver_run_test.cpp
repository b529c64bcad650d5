// Whole runs of the Qt front end on the offscreen platform: a saver package built with the
// writer, the main window's logic, the Qt services, input through QTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>

#include "core/package/damaged_package.h"
#include "core/pictures/picture_writers.h"
#include "core/settings/file_settings_store.h"
#include "core/system/termination_signals.h"
#include "package/package_fixture.h"
#include "qt/qt_front_end.h"
#include "qt/qt_test_support.h"
#include "qt/run_qt_saver.h"

namespace glimmer::test {
namespace {

constexpr Pixel32 ItemColor = 0xFF20C040;
constexpr const char* ExitLink = "https://example.org/bye";
constexpr const char* SaverName = "Qt Run Saver";

Bitmap32 filledPicture(int width, int height, Pixel32 color) {
  Bitmap32 picture(width, height);
  std::ranges::fill(picture.pixels(), color);
  return picture;
}

// One green picture that fills the screen; any key ends the saver.
PackageContents oneItemSaver() {
  PackageContents contents;
  contents.executable = fakeProgram();
  contents.trailer.Seconds = 30;
  contents.trailer.Stretch = 1;
  contents.trailer.ExitKeyboard = true;
  contents.trailer.ExitESC = true;
  contents.trailer.AllowPresentation = true;
  contents.strings.SaverName = SaverName;
  contents.strings.ExitUrl = ExitLink;
  TItemRecord item;
  item.Extension = ".png";
  contents.items.push_back({item, encodePng(filledPicture(8, 6, ItemColor)), true});
  return contents;
}

constexpr Pixel32 SecondColor = 0xFFC82828;

// Two pictures, the second brought in by a transition after a second.
PackageContents twoItemSaver(std::int32_t effectSpeed) {
  PackageContents contents = oneItemSaver();
  contents.trailer.Seconds = 1;
  contents.trailer.EffectSpeed = effectSpeed;
  contents.strings.EffectSet = "\x01";
  TItemRecord item;
  item.Extension = ".png";
  contents.items.push_back({item, encodePng(filledPicture(8, 6, SecondColor)), true});
  return contents;
}

std::size_t countPixels(const Bitmap32& bitmap, Pixel32 color) {
  return static_cast<std::size_t>(std::ranges::count(bitmap.pixels(), color));
}

// A run with its own settings folder and an xdg-open double.
class SaverRunTest : public testing::Test {
 protected:
  std::filesystem::path writeSaverFile(const PackageContents& contents,
                                       const std::string& name = "saver.scr") {
    return writeSaver(dir_, contents, name);
  }

  std::unique_ptr<QtFrontEnd> frontEnd(std::vector<std::string> arguments,
                                       const std::filesystem::path& saver) {
    arguments.push_back("--file");
    arguments.push_back(saver.string());
    const RunMode mode = DecideRunMode("/usr/bin/glimmer", arguments);
    return std::make_unique<QtFrontEnd>(mode, saver);
  }

  std::filesystem::path settingsFile() const {
    return FileSettingsStore(dir_ / "config" / "glimmer")
        .fileForKey(std::string("\\Software\\Glimmerbox\\") + SaverName);
  }

  // The opener is started detached; waiting for it also keeps the test's folder until it ran.
  void expectExitLinkOpened() {
    ASSERT_TRUE(opener_.waitForLog());
    EXPECT_EQ(opener_.log(), std::string(ExitLink) + "\n");
  }

  ScratchDir dir_;
  ScopedEnvironment config_{"XDG_CONFIG_HOME", (dir_ / "config").string()};
  ProgramDouble opener_{dir_, "xdg-open"};
};

TEST_F(SaverRunTest, FullScreenShowsTheFirstItemAndAKeyEndsItWithTheExitLink) {
  auto run = frontEnd({"/s"}, writeSaverFile(oneItemSaver()));
  ASSERT_TRUE(run->start());
  QtSaverWindow& window = run->window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(window.cursor().shape(), Qt::BlankCursor);
  const Bitmap32& shown = window.surface().shown();
  ASSERT_FALSE(shown.empty());
  // The item's file is written on a worker while the window shows; the item follows.
  EXPECT_TRUE(waitUntil([&] { return countPixels(shown, ItemColor) == shown.pixels().size(); }));

  QTest::keyClick(window.windowHandle(), Qt::Key_A);
  EXPECT_TRUE(window.isDestroyed());
  EXPECT_FALSE(window.isVisible());
  run->runUntilClosed();  // returns at once: the window is gone
  expectExitLinkOpened();
}

TEST_F(SaverRunTest, TheNextItemArrivesThroughATransitionPaintedFromItsWorker) {
  auto run = frontEnd({"/s"}, writeSaverFile(twoItemSaver(7)));
  ASSERT_TRUE(run->start());
  const TransitionControl& transitions = run->saver().transitionControl();
  ASSERT_TRUE(waitUntil([&] { return transitions.TransRunning.load(); }));
  const Bitmap32& shown = run->window().surface().shown();
  ASSERT_TRUE(waitUntil([&] { return countPixels(shown, SecondColor) == shown.pixels().size(); }));
  EXPECT_TRUE(waitUntil([&] { return !transitions.TransRunning.load(); }));
  EXPECT_FALSE(run->window().isDestroyed());
}

TEST_F(SaverRunTest, AKeyDuringATransitionEndsTheSaverOnceTheTransitionHasStopped) {
  // At the smoothest speed the transition takes seconds: the key surely comes during it.
  auto run = frontEnd({"/s"}, writeSaverFile(twoItemSaver(1)));
  ASSERT_TRUE(run->start());
  const TransitionControl& transitions = run->saver().transitionControl();
  ASSERT_TRUE(waitUntil([&] { return transitions.TransRunning.load(); }));
  QTest::keyClick(run->window().windowHandle(), Qt::Key_Space);
  run->runUntilClosed();
  EXPECT_TRUE(run->window().isDestroyed());
  EXPECT_FALSE(transitions.TransRunning.load());
  expectExitLinkOpened();
}

TEST_F(SaverRunTest, WindowActivationDoesNotEndASaverThatEndsOnMouseButtons) {
  PackageContents contents = oneItemSaver();
  contents.trailer.ExitMouseButton = true;
  auto run = frontEnd({"/s"}, writeSaverFile(contents));
  ASSERT_TRUE(run->start());
  run->window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&run->window()));
  QTest::qWait(50);
  EXPECT_FALSE(run->window().isDestroyed());
  QTest::mouseClick(run->window().windowHandle(), Qt::RightButton);
  EXPECT_TRUE(run->window().isDestroyed());
  expectExitLinkOpened();
}

TEST_F(SaverRunTest, KeysDoNothingBeyondTheExitSettings) {
  PackageContents contents = oneItemSaver();
  contents.trailer.ExitKeyboard = false;
  auto run = frontEnd({"/s"}, writeSaverFile(contents));
  ASSERT_TRUE(run->start());
  QTest::keyClick(run->window().windowHandle(), Qt::Key_A);
  QTest::mouseClick(run->window().windowHandle(), Qt::LeftButton);
  EXPECT_FALSE(run->window().isDestroyed());
  QTest::keyClick(run->window().windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(run->window().isDestroyed());
  expectExitLinkOpened();
}

TEST_F(SaverRunTest, PresentationToolbarCloseEndsTheShow) {
  auto run = frontEnd({}, writeSaverFile(oneItemSaver(), "show.exe"));
  ASSERT_TRUE(run->start());
  EXPECT_TRUE(run->saver().PresentationMode());
  EXPECT_TRUE(run->window().presPanel().isHidden());
  // Only Esc ends a presentation; other keys do not.
  QTest::keyClick(run->window().windowHandle(), Qt::Key_A);
  EXPECT_FALSE(run->window().isDestroyed());
  run->window().presPanel().action(PresAction::Close).trigger();
  EXPECT_TRUE(run->window().isDestroyed());
  expectExitLinkOpened();
}

// Translated captions longer than the English ones widen the toolbar; it stays whole and stays
// where the presentation places it, centred above the bottom edge.
TEST_F(SaverRunTest, PresentationToolbarFitsItsTranslatedCaptions) {
  PackageContents contents = oneItemSaver();
  contents.strings.TranslationText =
      "Screen Saver\r\n&Play=&Wiedergabe fortsetzen\r\nP&ause=&Anhalten und warten\r\n"
      "&Back=&Zur\xFC"
      "ck zum vorigen Bild\r\n&Next=&Weiter zum n\xE4"
      "chsten Bild\r\n&Close=&Pr\xE4sentation schlie\xDF"
      "en";
  auto run = frontEnd({}, writeSaverFile(contents, "show.exe"));
  ASSERT_TRUE(run->start());
  QtSaverWindow& window = run->window();
  PresPanel& panel = window.presPanel();
  panel.show();
  QCoreApplication::processEvents();
  EXPECT_GE(panel.width(), panel.sizeHint().width());
  EXPECT_EQ(panel.x(), (window.width() - panel.width()) / 2);
  EXPECT_EQ(panel.y(), window.height() - panel.height() - 20);
  for (PresAction action : {PresAction::Play, PresAction::Pause, PresAction::Back, PresAction::Next,
                            PresAction::Close}) {
    QWidget* button = panel.toolBar().widgetForAction(&panel.action(action));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << static_cast<int>(action);
    const QRect inPanel(button->mapTo(&panel, QPoint(0, 0)), button->size());
    EXPECT_TRUE(panel.rect().contains(inPanel)) << static_cast<int>(action);
    const int textWidth = button->fontMetrics().horizontalAdvance(
        panel.action(action).text().remove(QLatin1Char('&')));
    EXPECT_GT(button->width(), textWidth) << static_cast<int>(action);
  }
  panel.action(PresAction::Close).trigger();
  expectExitLinkOpened();
}

struct DialogCloseCase {
  const char* name;
  std::function<void(QtSaverWindow&)> close;
};

// Names the case in test listings (the default would print the struct's raw bytes).
void PrintTo(const DialogCloseCase& c, std::ostream* out) {
  *out << c.name;
}

class ConfigurationRunTest : public SaverRunTest,
                             public testing::WithParamInterface<DialogCloseCase> {};

TEST_P(ConfigurationRunTest, EveryWayOfClosingTheDialogSavesTheSettings) {
  auto run = frontEnd({}, writeSaverFile(oneItemSaver()));
  ASSERT_TRUE(run->start());
  QtSaverWindow& window = run->window();
  EXPECT_EQ(run->layout().placement, WindowPlacement::Dialog);
  EXPECT_TRUE(window.windowTitle().startsWith(SaverName));
  EXPECT_FALSE(std::filesystem::exists(settingsFile()));
  GetParam().close(window);
  EXPECT_TRUE(window.isDestroyed());
  EXPECT_TRUE(std::filesystem::exists(settingsFile()));
  EXPECT_TRUE(opener_.log().empty()) << "the dialog opens no link";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ConfigurationRunTest,
    testing::Values(DialogCloseCase{"CloseButton",
                                    [](QtSaverWindow& window) {
                                      window.configurationPanel()->closeButton().click();
                                    }},
                    DialogCloseCase{"Escape",
                                    [](QtSaverWindow& window) {
                                      window.activateWindow();
                                      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                                      QTest::keyClick(&window, Qt::Key_Escape);
                                    }},
                    DialogCloseCase{"CloseBox", [](QtSaverWindow& window) { window.close(); }}),
    [](const testing::TestParamInfo<DialogCloseCase>& testCase) {
      return std::string(testCase.param.name);
    });

std::int32_t storedInteger(SettingsKey& key, std::string_view name) {
  const auto value = key.readValue(name);
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value)
                                                               : -1;
}

TEST_F(SaverRunTest, TheDialogShowsTheStoredSettingsAndClosingSavesWhatTheControlsSay) {
  auto run = frontEnd({}, writeSaverFile(oneItemSaver()));
  ASSERT_TRUE(run->start());
  ConfigurationPanel& panel = *run->window().configurationPanel();
  EXPECT_EQ(panel.findChild<QSpinBox*>("edSeconds")->value(), 30);
  EXPECT_TRUE(panel.findChild<QRadioButton*>("rbSizeStretch")->isChecked());
  panel.findChild<QSpinBox*>("edSeconds")->setValue(12);
  panel.findChild<QRadioButton*>("rbSizeNone")->click();
  panel.findChild<QRadioButton*>("rbPosRandom")->click();
  panel.findChild<QRadioButton*>("rbMixed")->click();
  panel.findChild<QPushButton*>("btnSelectAll")->click();
  panel.closeButton().click();
  ASSERT_TRUE(run->window().isDestroyed());

  auto key = FileSettingsStore(dir_ / "config" / "glimmer")
                 .openKey(std::string("\\Software\\Glimmerbox\\") + SaverName, false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(storedInteger(*key, "Seconds"), 12);
  EXPECT_EQ(storedInteger(*key, "Stretch"), 3);
  EXPECT_EQ(storedInteger(*key, "DisplayOrder"), 2);
  const auto effects = key->readValue("Effect");
  ASSERT_TRUE(effects && std::holds_alternative<std::string>(*effects));
  EXPECT_EQ(std::get<std::string>(*effects).size(), 120u);
}

TEST_F(SaverRunTest, AClickInTheEffectListPlaysThatEffectInThePreview) {
  auto run = frontEnd({}, writeSaverFile(oneItemSaver()));
  ASSERT_TRUE(run->start());
  ConfigurationPanel& panel = *run->window().configurationPanel();
  EffectPreview* preview = panel.effectPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->timer().enabled());
  panel.pageControl().setCurrentIndex(2);
  const Bitmap32& shown = panel.ImgPreviewTrans().shown();
  EXPECT_TRUE(std::ranges::equal(shown.pixels(), preview->ImgPT2().pixels()));
  QListWidget& list = panel.effectList();
  const QRect item = list.visualItemRect(list.item(2));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
  EXPECT_TRUE(preview->PreviewPending());
  ASSERT_TRUE(waitUntil([&] { return preview->PreviewSecond(); }));
  ASSERT_TRUE(waitUntil([&] { return !preview->transitionControl().TransRunning.load(); }));
  EXPECT_TRUE(
      std::ranges::equal(panel.ImgPreviewTrans().shown().pixels(), preview->ImgPT1().pixels()));
  EXPECT_FALSE(list.item(2)->checkState() == Qt::Checked) << "playing an effect does not tick it";
  panel.closeButton().click();
}

struct CloseCaptionCase {
  const char* name;
  const char* table;
  const char* caption;
};

void PrintTo(const CloseCaptionCase& c, std::ostream* out) {
  *out << c.name;
}

class CloseCaptionTest : public SaverRunTest,
                         public testing::WithParamInterface<CloseCaptionCase> {};

TEST_P(CloseCaptionTest, TheDialogsCloseButtonIsLookedUpUnderItsCaption) {
  PackageContents contents = oneItemSaver();
  contents.strings.TranslationText = GetParam().table;
  auto run = frontEnd({}, writeSaverFile(contents));
  ASSERT_TRUE(run->start());
  EXPECT_EQ(run->window().configurationPanel()->closeButton().text(),
            QString::fromUtf8(GetParam().caption));
  run->window().configurationPanel()->closeButton().click();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CloseCaptionTest,
    testing::Values(
        CloseCaptionCase{"Translated", "Screen Saver\r\nClose=Schliessen", "Schliessen"},
        CloseCaptionCase{"TranslationMayAddAnAccelerator", "Screen Saver\r\nClose=&Schliessen",
                         "&Schliessen"},
        CloseCaptionCase{"AcceleratorFormIsAnotherKey", "Screen Saver\r\n&Close=Schliessen",
                         "Close"},
        CloseCaptionCase{"OtherSectionIsIgnored", "Other\r\nClose=Schliessen", "Close"}),
    [](const testing::TestParamInfo<CloseCaptionCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST_F(SaverRunTest, ADamagedPackageIsReportedAndTheRunEndsWithStatusOne) {
  const auto damaged = dir_ / "damaged.scr";
  writeFileBytes(damaged, bytesOf("not a saver at all"));
  MessageBoxDismisser dismisser;
  auto run = frontEnd({"/s"}, damaged);
  EXPECT_FALSE(run->start());
  EXPECT_EQ(run->failedStartStatus(), 1);
  const std::string shown = dismisser.reported().toStdString();
  EXPECT_EQ(shown.rfind(std::string(DamagedPackageMessage) + "\r\n\r\nFile: " + damaged.string() +
                            "\r\nReason: ",
                        0),
            0u)
      << shown;
  EXPECT_FALSE(run->window().isVisible());
}

// A host waits for the roles it starts: no box may block it, standard error names the file and
// the run ends with status 1.
TEST_F(SaverRunTest, ADamagedPackageOnTheRootWindowShowsNoBoxAndEndsWithStatusOne) {
  const auto damaged = dir_ / "damaged.scr";
  writeFileBytes(damaged, bytesOf("not a saver at all"));
  for (const char* option : {"-root", "--root"}) {
    MessageBoxDismisser dismisser;
    testing::internal::CaptureStderr();
    auto run = frontEnd({option}, damaged);
    EXPECT_FALSE(run->start()) << option;
    const std::string told = testing::internal::GetCapturedStderr();
    QTest::qWait(30);
    EXPECT_TRUE(dismisser.reported().isEmpty()) << option;
    EXPECT_EQ(run->failedStartStatus(), 1) << option;
    EXPECT_NE(told.find("glimmer: " + damaged.string() + ": "), std::string::npos) << told;
    EXPECT_FALSE(run->window().isVisible()) << option;
  }
}

// The preview of a package that cannot be read stays black, as always; standard error says why.
TEST_F(SaverRunTest, ADamagedPackageInThePreviewShowsNoBoxAndIsNamedOnStandardError) {
  const auto damaged = dir_ / "damaged.scr";
  writeFileBytes(damaged, bytesOf("not a saver at all"));
  MessageBoxDismisser dismisser;
  testing::internal::CaptureStderr();
  auto run = frontEnd({"/p"}, damaged);
  EXPECT_TRUE(run->start());
  const std::string told = testing::internal::GetCapturedStderr();
  QTest::qWait(30);
  EXPECT_TRUE(dismisser.reported().isEmpty());
  EXPECT_NE(told.find("glimmer: " + damaged.string() + ": "), std::string::npos) << told;
  run->saver().Close();
}

// Stored settings that cannot be used end the run like a damaged package; standard error says
// where they are.
TEST_F(SaverRunTest, UnusableStoredSettingsAreNamedOnStandardError) {
  const auto saver = writeSaverFile(oneItemSaver());
  const std::filesystem::path file = settingsFile();
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { std::filesystem::create_directories(file); }, "cannot read " + file.string()},
      {[&] { writeFileBytes(file, bytesOf("Seconds=sz:\"ten\"\n")); },
       std::string("\\Software\\Glimmerbox\\") + SaverName + ": setting Seconds is not an integer"},
  };
  for (const auto& [spoil, named] : cases) {
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    spoil();
    MessageBoxDismisser dismisser;
    testing::internal::CaptureStderr();
    auto run = frontEnd({"/s"}, saver);
    EXPECT_FALSE(run->start());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dismisser.reported().toStdString().rfind(std::string(DamagedPackageMessage), 0), 0u);
    EXPECT_NE(dismisser.reported().toStdString().find(named), std::string::npos);
    EXPECT_NE(told.find(named), std::string::npos) << told;
  }
}

TEST_F(SaverRunTest, APreviewIntoAWindowThatDoesNotExistEndsAtOnce) {
  // The offscreen platform has no X11 windows: the window cannot be found, as when it is gone.
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"/p", "1234"}, {"--window-id", "0x400007"}}) {
    auto run = frontEnd(arguments, writeSaverFile(oneItemSaver()));
    EXPECT_FALSE(run->start());
    EXPECT_EQ(run->failedStartStatus(), 0);
    EXPECT_FALSE(run->window().isVisible());
  }
}

// A run with its own temporary folder and the termination signals caught.
class TerminationRunTest : public SaverRunTest {
 protected:
  std::vector<std::string> temporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime_))
      if (!entry.is_directory()) names.push_back(entry.path().filename().string());
    return names;
  }

  std::filesystem::path runtime_ = makeRuntimeFolder(dir_ / "runtime");
  ScopedEnvironment runtimeVariable_{"XDG_RUNTIME_DIR", runtime_.string()};

 private:
  static std::filesystem::path makeRuntimeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
  }
};

TEST_F(TerminationRunTest, ASignalClosesTheSaverTheNormalWay) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    TerminationSignals stopSignals;
    auto run = frontEnd({"/s"}, writeSaverFile(twoItemSaver(7)));
    run->closeOnTermination(stopSignals);
    ASSERT_TRUE(run->start());
    std::raise(signal);
    // Ends by itself: the signal reaches the event loop through the pipe.
    run->runUntilClosed();
    EXPECT_TRUE(run->window().isDestroyed()) << signal;
    EXPECT_EQ(TerminationSignals::received(), signal);
    EXPECT_TRUE(temporaryFiles().empty()) << testing::PrintToString(temporaryFiles());
  }
  // The saver ended as on input: the exit link is opened.
  ASSERT_TRUE(opener_.waitForLog());
  EXPECT_TRUE(opener_.log().starts_with(std::string(ExitLink) + "\n"));
}

TEST_F(TerminationRunTest, ASignalDuringATransitionEndsTheSaverOnceItHasStopped) {
  TerminationSignals stopSignals;
  auto run = frontEnd({"/s"}, writeSaverFile(twoItemSaver(1)));
  run->closeOnTermination(stopSignals);
  ASSERT_TRUE(run->start());
  ASSERT_TRUE(waitUntil([&] { return run->saver().transitionRunning(); }));
  std::raise(SIGTERM);
  run->runUntilClosed();
  EXPECT_TRUE(run->window().isDestroyed());
  EXPECT_TRUE(temporaryFiles().empty()) << testing::PrintToString(temporaryFiles());
}

TEST_F(TerminationRunTest, ASignalWhileAMessageBoxWaitsClosesTheBoxAndEndsTheRun) {
  const auto damaged = dir_ / "damaged.scr";
  writeFileBytes(damaged, bytesOf("not a saver at all"));
  TerminationSignals stopSignals;
  auto run = frontEnd({"/s"}, damaged);
  run->closeOnTermination(stopSignals);
  // The box waits for the user: only the signal can end it.
  QTimer::singleShot(100, [] { std::raise(SIGTERM); });
  bool rescued = false;
  QTimer rescue;
  rescue.setSingleShot(true);
  QObject::connect(&rescue, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      rescued = true;
      modal->close();
    }
  });
  rescue.start(20000);
  EXPECT_FALSE(run->start());
  EXPECT_FALSE(rescued) << "the message box outlived the signal";
  EXPECT_FALSE(run->window().isVisible());
}

TEST_F(SaverRunTest, ThePasswordRoleHasNothingToDo) {
  char program[] = "glimmer";
  char* arguments[] = {program, nullptr};
  const RunMode mode = DecideRunMode("/opt/s.scr", std::vector<std::string>{"/a", "123"});
  ASSERT_EQ(mode.role, RunRole::PasswordChange);
  EXPECT_EQ(runQtSaver(1, arguments, mode, writeSaverFile(oneItemSaver())), 0);
}

}  // namespace
}  // namespace glimmer::test
