// Whole runs of the Win32 configuration dialog: a saver package built with the writer, the main
// window's logic, the Windows services with the registry as the settings store.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/pictures/picture_writers.h"
#include "core/settings/saver_settings.h"
#include "package/package_fixture.h"
#include "platform/win32/registry_settings_store.h"
#include "win32/handler_window.h"
#include "win32/win32_front_end.h"

namespace glimmer::test {
namespace {

constexpr const char* SaverName = "Glimmer Win32 Dialog Check";

// One picture; the package's settings differ from the designed defaults.
PackageContents dialogSaver() {
  PackageContents contents;
  contents.executable = fakeProgram();
  contents.trailer.Seconds = 30;
  contents.trailer.Stretch = 1;
  contents.trailer.ExitKeyboard = true;
  contents.trailer.ExitESC = true;
  contents.trailer.MelodyCount = 0;
  contents.strings.SaverName = SaverName;
  Bitmap32 picture(8, 6);
  TItemRecord item;
  item.Extension = ".png";
  contents.items.push_back({item, encodePng(picture), true});
  return contents;
}

void deleteSettingsKey() {
  const std::wstring key =
      std::wstring(L"Software\\Glimmerbox\\") +
      std::wstring(SaverName, SaverName + std::char_traits<char>::length(SaverName));
  ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

std::int32_t storedInteger(const SettingsKey& key, std::string_view name) {
  const auto value = key.readValue(name);
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value)
                                                               : -1;
}

struct DialogCloseCase {
  const char* name;
  void (*close)(Win32FrontEnd& run);
};

void PrintTo(const DialogCloseCase& c, std::ostream* out) {
  *out << c.name;
}

void pressKey(Win32FrontEnd& run, WPARAM key) {
  ::PostMessageW(run.window().handle(), WM_KEYDOWN, key, 0);
}

class Win32ConfigurationRunTest : public testing::TestWithParam<DialogCloseCase> {
 protected:
  Win32ConfigurationRunTest() { deleteSettingsKey(); }
  ~Win32ConfigurationRunTest() override { deleteSettingsKey(); }

  ScratchDir dir_;
};

// The dialog shows the package's settings; whichever way it closes, what the controls say is
// in the registry, all sixteen values.
TEST_P(Win32ConfigurationRunTest, EveryWayOfClosingTheDialogSavesWhatTheControlsSay) {
  const auto saver = writeSaver(dir_, dialogSaver());
  {
    Win32FrontEnd run(RunMode{}, saver);
    ASSERT_TRUE(run.start());
    ASSERT_EQ(run.layout().placement, WindowPlacement::Dialog);
    Win32ConfigurationPanel& panel = *run.window().configurationPanel();
    RECT client{};
    ::GetClientRect(run.window().handle(), &client);
    EXPECT_EQ(client.right, 513);
    EXPECT_EQ(client.bottom, 381 - 69 - 15);
    EXPECT_EQ(::SendMessageW(panel.control("rbSizeStretch"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageW(panel.control("rbPlayMyOwn"), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "a package without melodies";
    EXPECT_NE(panel.effectPreview(), nullptr);
    ::SetWindowTextW(panel.control("edSeconds"), L"12");
    ::SendMessageW(panel.control("rbSizeNone"), BM_CLICK, 0, 0);
    ::SendMessageW(panel.control("rbPosRandom"), BM_CLICK, 0, 0);
    ::SendMessageW(panel.control("cbMute"), BM_CLICK, 0, 0);
    ::SendMessageW(panel.control("btnSelectAll"), BM_CLICK, 0, 0);
    GetParam().close(run);
    run.runUntilClosed();
    EXPECT_TRUE(run.window().isDestroyed());
  }
  RegistrySettingsStore store;
  const auto key = store.openKey(settingsKeyPath(SaverName), false);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(storedInteger(*key, "Seconds"), 12);
  EXPECT_EQ(storedInteger(*key, "Stretch"), 3);
  EXPECT_EQ(storedInteger(*key, "Mute"), 1);
  EXPECT_EQ(storedInteger(*key, "UseCustomPlaylist"), 1);
  const auto effects = key->readValue("Effect");
  ASSERT_TRUE(effects && std::holds_alternative<std::string>(*effects));
  EXPECT_EQ(std::get<std::string>(*effects).size(), 120u);
  for (const char* name :
       {"DisplayOrder", "DesktopStart", "Loop", "ShuffleMelody", "EffectSpeed", "PlayOneRandom",
        "ExitMouseMove", "ExitMouseButton", "ExitKeyboard", "ExitESC", "DisableTwoMonitors"})
    EXPECT_NE(storedInteger(*key, name), -1) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Win32ConfigurationRunTest,
    testing::Values(DialogCloseCase{"CloseButton",
                                    [](Win32FrontEnd& run) {
                                      ::SendMessageW(
                                          run.window().configurationPanel()->control("btnClose"),
                                          BM_CLICK, 0, 0);
                                    }},
                    DialogCloseCase{"Escape", [](Win32FrontEnd& run) { pressKey(run, VK_ESCAPE); }},
                    DialogCloseCase{"Enter", [](Win32FrontEnd& run) { pressKey(run, VK_RETURN); }},
                    DialogCloseCase{"CloseBox",
                                    [](Win32FrontEnd& run) {
                                      ::PostMessageW(run.window().handle(), WM_CLOSE, 0, 0);
                                    }}),
    [](const testing::TestParamInfo<DialogCloseCase>& testCase) {
      return std::string(testCase.param.name);
    });

// The Screen Saver control panel opens the settings with its own window after the letter
// (/c:HWND): the dialog is that window's, modal to it, and gives it back when it closes.
TEST(Win32ConfigurationRun, TheDialogIsModalToTheWindowNamedAfterC) {
  deleteSettingsKey();
  ScratchDir dir;
  const auto saver = writeSaver(dir, dialogSaver());
  HandlerWindow host({WS_OVERLAPPEDWINDOW, 0, nullptr, {40, 40, 440, 340}},
                     L"Screen Saver Settings", {});
  ::ShowWindow(host.handle(), SW_SHOWNA);
  const std::vector<std::string> arguments{
      "/c:" + std::to_string(reinterpret_cast<std::uintptr_t>(host.handle()))};
  {
    Win32FrontEnd run(DecideRunMode("saver.scr", arguments), saver);
    ASSERT_TRUE(run.start());
    ASSERT_EQ(run.layout().placement, WindowPlacement::Dialog);
    EXPECT_EQ(::GetWindow(run.window().handle(), GW_OWNER), host.handle());
    EXPECT_FALSE(::IsWindowEnabled(host.handle())) << "the owner waits while the dialog runs";
    pressKey(run, VK_ESCAPE);
    run.runUntilClosed();
    EXPECT_TRUE(run.window().isDestroyed());
    EXPECT_TRUE(::IsWindowEnabled(host.handle())) << "the owner comes back once the dialog closes";
  }
  EXPECT_TRUE(::IsWindowEnabled(host.handle()));
  deleteSettingsKey();
}

}  // namespace
}  // namespace glimmer::test
