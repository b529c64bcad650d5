// The configuration panel's Win32 controls bound to its settings model, in a window of the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/config_preparation.h"
#include "core/platform/system_tick_clock.h"
#include "core/transitions/effect_registry.h"
#include "win32/win32_configuration_panel.h"
#include "win32/win32_test_pump.h"
#include "win32/win32_ui_dispatcher.h"

namespace glimmer::test {
namespace {

// A package with melodies and the user's own playlist allowed, no banner, one monitor.
class Win32ConfigurationPanelTest : public testing::Test {
 protected:
  Win32ConfigurationPanelTest() {
    trailer_.MelodyCount = 2;
    trailer_.AllowCustomPlaylist = true;
  }

  void bind(int monitors = 1) {
    panel_.bind(model_, PrepareConfigPanel(trailer_, strings_, monitors, model_));
  }

  HWND control(const char* name) {
    HWND found = panel_.control(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { ::SendMessageW(control(name), BM_CLICK, 0, 0); }
  bool checked(const char* name) {
    return ::SendMessageW(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  bool enabled(const char* name) { return ::IsWindowEnabled(control(name)) != FALSE; }
  // Hidden by its own style; a control on a page that is not shown is not hidden.
  static bool styleHidden(HWND window) {
    return (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) == 0;
  }
  bool hidden(const char* name) { return styleHidden(control(name)); }
  bool bandHidden() { return styleHidden(::GetParent(control("imgBanner"))); }
  bool pageOfHidden(const char* name) { return styleHidden(::GetParent(control(name))); }
  std::wstring text(const char* name) {
    wchar_t buffer[128]{};
    ::GetWindowTextW(control(name), buffer, 128);
    return buffer;
  }
  // Where a control sits in its parent.
  RECT placed(const char* name) {
    RECT rect{};
    ::GetWindowRect(control(name), &rect);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(control(name)), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  std::wstring tabText(int index) {
    wchar_t buffer[64]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 64;
    TabCtrl_GetItem(control("PageControl"), index, &item);
    return buffer;
  }

  // What the effect preview runs on; they outlive the panel and its preview.
  MessagePump pump_;
  Win32UiDispatcher ui_{pump_};
  SystemTickClock clock_;
  Win32TimerFactory timers_;
  SurfaceWindow host_{{WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {0, 0, 513, 366}}, L"dialog"};
  TPackageTrailer trailer_;
  TSCVarSizeInfo strings_;
  SettingsPanel model_;
  Win32ConfigurationPanel panel_{host_.handle()};
};

TEST_F(Win32ConfigurationPanelTest, ASizeClickChangesTheModelAndTheModelDisablesThePositionGroup) {
  bind();
  EXPECT_FALSE(enabled("gbPosition"));
  EXPECT_FALSE(enabled("rbPosRandom"));
  click("rbSizeNone");
  EXPECT_EQ(model_.size(), SizeButton::None);
  EXPECT_EQ(model_.gbSizeTag(), 2);
  EXPECT_TRUE(checked("rbSizeNone"));
  EXPECT_FALSE(checked("rbSizeResize"));
  EXPECT_TRUE(enabled("gbPosition"));
  click("rbPosRandom");
  EXPECT_EQ(model_.gbPositionTag(), 1);
  click("rbSizeStretch");
  EXPECT_FALSE(enabled("gbPosition"));
  EXPECT_FALSE(enabled("rbPosCenter"));
  click("rbSizeResizeBig");
  EXPECT_TRUE(enabled("rbPosRandom"));
  EXPECT_TRUE(checked("rbPosRandom")) << "the earlier choice stays";
  EXPECT_EQ(model_.stretchCode(), 5);
}

TEST_F(Win32ConfigurationPanelTest, TheLastExitConditionCannotBeUnchecked) {
  bind();
  for (const char* name : {"cbExitMouseMove", "cbExitMouseButton", "cbExitKeyboard"}) {
    click(name);
    EXPECT_FALSE(checked(name)) << name;
  }
  EXPECT_FALSE(model_.cbExitKeyboard());
  click("cbExitEscape");
  EXPECT_TRUE(checked("cbExitEscape"));
  EXPECT_TRUE(model_.cbExitEscape());
}

TEST_F(Win32ConfigurationPanelTest, ControlsEditTheirSettings) {
  bind();
  click("rbMixed");
  click("cbMute");
  click("rbPlayMyOwn");
  // A number beyond the spin box's range is taken as its highest, and the field shows that.
  ::SetWindowTextW(control("edSeconds"), L"99");
  EXPECT_EQ(model_.edSeconds(), 60);
  EXPECT_EQ(text("edSeconds"), L"60");
  // One below it waits while it is typed (0 may become 05) and is the lowest once left.
  ::SetWindowTextW(control("edSeconds"), L"0");
  EXPECT_EQ(model_.edSeconds(), 60);
  EXPECT_EQ(text("edSeconds"), L"0");
  ::SendMessageW(::GetParent(control("edSeconds")), WM_COMMAND,
                 MAKEWPARAM(::GetDlgCtrlID(control("edSeconds")), EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(control("edSeconds")));
  EXPECT_EQ(model_.edSeconds(), 1);
  EXPECT_EQ(text("edSeconds"), L"1");
  ::SetWindowTextW(control("edSeconds"), L"12");
  // The track bar moved by the keyboard, as a user does.
  ::SendMessageW(control("tbEffectSpeed"), WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(model_.gbOrderTag(), 2);
  EXPECT_TRUE(checked("rbMixed"));
  EXPECT_FALSE(checked("rbSequential"));
  EXPECT_TRUE(model_.cbMute());
  EXPECT_TRUE(model_.rbPlayMyOwn());
  EXPECT_FALSE(checked("rbPlayBuiltIn"));
  EXPECT_EQ(model_.edSeconds(), 12);
  EXPECT_EQ(model_.tbEffectSpeed(), 10);
  INT low = 0;
  INT high = 0;
  ::SendMessageW(control("edSecondsSpin"), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                 reinterpret_cast<LPARAM>(&high));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 60);
}

TEST_F(Win32ConfigurationPanelTest, SelectAllAndNoneCheckTheWholeEffectList) {
  bind();
  HWND list = control("lbEffects");
  ASSERT_EQ(ListView_GetItemCount(list), 120);
  wchar_t caption[64]{};
  ListView_GetItemText(list, 0, 0, caption, 64);
  EXPECT_EQ(std::wstring(caption), L"Slide From Up Left");
  click("btnSelectAll");
  EXPECT_TRUE(std::ranges::all_of(model_.lbEffects(), [](bool on) { return on; }));
  EXPECT_TRUE(ListView_GetCheckState(list, 119));
  // The list's own check box, as a click on it changes it.
  ListView_SetCheckState(list, 3, FALSE);
  EXPECT_FALSE(model_.lbEffects()[3]);
  EXPECT_TRUE(model_.lbEffects()[4]);
  click("btnSelectNone");
  EXPECT_TRUE(std::ranges::none_of(model_.lbEffects(), [](bool on) { return on; }));
  EXPECT_FALSE(ListView_GetCheckState(list, 0));
}

TEST_F(Win32ConfigurationPanelTest, CaptionsKeepTheirAcceleratorsAndLabelsLeadToTheirFields) {
  bind();
  EXPECT_EQ(text("rbPlayMyOwn"), L"Us&e my own playlist");
  EXPECT_EQ(text("cbDesktop"), L"S&tart image painting on Desktop");
  EXPECT_EQ(text("rbSizeResizeBig"), L"Resize &only if too big to fit screen *");
  EXPECT_EQ(text("btnAbout"), L"About...");
  EXPECT_EQ(text("gbDualMonitor"), L"Dual Monitor Support");
  EXPECT_EQ(tabText(4), L"Behavior");
  // A label's accelerator focuses the next control in the tab order.
  EXPECT_EQ(::GetWindow(control("Label12"), GW_HWNDNEXT), control("edSeconds"));
}

TEST_F(Win32ConfigurationPanelTest, WithoutABannerThePanelIsLowerByTheBandAndTheBottomLine) {
  bind();
  EXPECT_EQ(panel_.size(), (Size{513, 381 - 69 - 15}));
  const RECT tabs = placed("PageControl");
  EXPECT_EQ(tabs.left, 10);
  EXPECT_EQ(tabs.top, 7);
  EXPECT_EQ(tabs.right - tabs.left, 399);
  EXPECT_EQ(tabs.bottom - tabs.top, 281);
  EXPECT_TRUE(bandHidden());
  const RECT closeButton = placed("btnClose");
  EXPECT_EQ(closeButton.top, 263);
  EXPECT_TRUE(hidden("btnWebsite")) << "the package has no website";
}

TEST_F(Win32ConfigurationPanelTest, ABannerBandTakesItsPlaceAboveTheTabsAndLinksWhenItHasALink) {
  trailer_.WebBannerSize = 100;
  strings_.BannerUrl = "http://example.org";
  strings_.WebsiteUrl = "example.org";
  bind();
  int clicks = 0;
  panel_.handlers().bannerClick = [&] { ++clicks; };
  EXPECT_EQ(panel_.size(), (Size{513, 381 - 15}));
  EXPECT_FALSE(bandHidden());
  RECT client{};
  ::GetClientRect(control("imgBanner"), &client);
  EXPECT_EQ(client.right, 468);
  EXPECT_EQ(client.bottom, 60);
  RECT band{};
  ::GetWindowRect(control("imgBanner"), &band);
  RECT tabs{};
  ::GetWindowRect(control("PageControl"), &tabs);
  EXPECT_EQ(tabs.top - band.top, 69 + 7 - 5) << "the tabs sit below the band";
  EXPECT_FALSE(hidden("btnWebsite"));
  ::SendMessageW(::GetParent(control("imgBanner")), WM_SETCURSOR,
                 reinterpret_cast<WPARAM>(control("imgBanner")),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
  ::SendMessageW(control("imgBanner"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  ::SendMessageW(control("imgBanner"), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(clicks, 1);
}

// The banner's picture is drawn centred in the band's 468 x 60 (read back from the X server
// under Wine): a 20 x 10 picture, red on its left half and blue on its right.
TEST_F(Win32ConfigurationPanelTest, TheBannerPictureIsDrawnCentredInTheBand) {
  trailer_.WebBannerSize = 100;
  bind();
  Bitmap32 picture(20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) picture.row(y)[x] = x < 10 ? 0xFFFF0000u : 0xFF0000FFu;
  }
  panel_.LoadBannerImage(picture);
  ::ShowWindow(host_.handle(), SW_SHOWNA);
  pumpUntil(
      pump_, [] { return false; }, std::chrono::milliseconds(300));
  HDC screen = ::GetDC(nullptr);
  if (::GetPixel(screen, 0, 0) == CLR_INVALID) {
    ::ReleaseDC(nullptr, screen);
    GTEST_SKIP() << "no screen to read back";
  }
  const auto shownAt = [&](int x, int y) {
    POINT at{x, y};
    ::ClientToScreen(control("imgBanner"), &at);
    return ::GetPixel(screen, at.x, at.y);
  };
  // The picture covers 224..243 by 25..34 of the band.
  EXPECT_EQ(shownAt(225, 30), RGB(255, 0, 0));
  EXPECT_EQ(shownAt(242, 30), RGB(0, 0, 255));
  EXPECT_EQ(shownAt(222, 30), ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(shownAt(234, 36), ::GetSysColor(COLOR_BTNFACE));
  ::ReleaseDC(nullptr, screen);
}

TEST_F(Win32ConfigurationPanelTest, OneMelodyWithoutOwnPlaylistLeavesMuteAndRepeat) {
  const RECT designed = placed("cbLoop");
  const RECT designedGroup = placed("gbPlaylist");
  trailer_.MelodyCount = 1;
  trailer_.AllowCustomPlaylist = false;
  bind();
  const RECT group = placed("gbPlaylist");
  EXPECT_EQ(group.bottom - group.top, 111);
  for (const char* name :
       {"rbPlayBuiltIn", "rbPlayMyOwn", "btnPlaylistEditor", "cbShuffle", "cbPlayOneRandom"})
    EXPECT_TRUE(hidden(name)) << name;
  EXPECT_FALSE(hidden("cbLoop"));
  EXPECT_FALSE(hidden("cbMute"));
  EXPECT_EQ(group.bottom - placed("cbLoop").top, designedGroup.bottom - designed.top)
      << "the check boxes keep their distance to the group's bottom edge";
}

// The shown controls of a page in the page's pixels, with whether each is a group box (which
// lies around the controls of its group).
struct PlacedControl {
  HWND window;
  std::wstring name;
  RECT place;
  bool groupBox;
};

std::vector<PlacedControl> shownControls(HWND page) {
  std::vector<PlacedControl> controls;
  for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    const auto style = ::GetWindowLongPtrW(child, GWL_STYLE);
    if ((style & WS_VISIBLE) == 0) continue;
    wchar_t className[32]{};
    ::GetClassNameW(child, className, 32);
    wchar_t text[64]{};
    ::GetWindowTextW(child, text, 64);
    RECT place{};
    ::GetWindowRect(child, &place);
    ::MapWindowPoints(HWND_DESKTOP, page, reinterpret_cast<POINT*>(&place), 2);
    const bool groupBox =
        std::wstring(className) == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
    controls.push_back({child, std::wstring(className) + L" \"" + text + L"\"", place, groupBox});
  }
  return controls;
}

bool overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// An up-down control lies over its field's right edge by the system's own design.
bool upDownOf(const PlacedControl& upDown, const PlacedControl& field) {
  return upDown.name.starts_with(UPDOWN_CLASSW) &&
         reinterpret_cast<HWND>(::SendMessageW(upDown.window, UDM_GETBUDDY, 0, 0)) == field.window;
}

bool contains(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// No control lies over another, so each takes its own clicks (the user's own playlist's radio
// button once lay over most of "Edit My Playlist..."); a group box holds its controls whole.
// Every page, in each shape the package gives the sound page.
TEST_F(Win32ConfigurationPanelTest, NoTwoControlsOnAPageOverlap) {
  struct Shape {
    int melodies;
    bool ownPlaylist;
    int monitors;
  };
  for (const Shape shape :
       {Shape{2, true, 1}, Shape{1, false, 2}, Shape{0, true, 1}, Shape{3, false, 1}}) {
    trailer_.MelodyCount = shape.melodies;
    trailer_.AllowCustomPlaylist = shape.ownPlaylist;
    SurfaceWindow host{{WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {0, 0, 513, 366}}, L"dialog"};
    Win32ConfigurationPanel panel{host.handle()};
    SettingsPanel model;
    panel.bind(model, PrepareConfigPanel(trailer_, strings_, shape.monitors, model));
    for (const char* onPage : {"edSeconds", "gbSize", "lbEffects", "cbMute", "GroupBox12"}) {
      ASSERT_NE(panel.control(onPage), nullptr) << onPage;
      const auto controls = shownControls(::GetParent(panel.control(onPage)));
      EXPECT_GT(controls.size(), 2u) << onPage;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          const PlacedControl& a = controls[i];
          const PlacedControl& b = controls[j];
          if (!overlap(a.place, b.place)) continue;
          const bool held = (a.groupBox && !b.groupBox && contains(a.place, b.place)) ||
                            (b.groupBox && !a.groupBox && contains(b.place, a.place)) ||
                            upDownOf(a, b) || upDownOf(b, a);
          EXPECT_TRUE(held) << "on the page of " << onPage << " with " << shape.melodies
                            << " melodies: " << testing::PrintToString(a.name) << " and "
                            << testing::PrintToString(b.name) << " overlap";
        }
      }
    }
  }
}

TEST_F(Win32ConfigurationPanelTest, NoMelodiesLeaveOnlyTheOwnPlaylist) {
  trailer_.MelodyCount = 0;
  bind();
  EXPECT_TRUE(checked("rbPlayMyOwn"));
  EXPECT_FALSE(enabled("rbPlayBuiltIn"));
}

TEST_F(Win32ConfigurationPanelTest, HiddenTabsAreLeftOutAndTheFirstShownTabIsActive) {
  trailer_.HideGeneralTab = trailer_.HideSoundTab = true;
  bind(2);
  HWND tabs = control("PageControl");
  ASSERT_EQ(TabCtrl_GetItemCount(tabs), 3);
  EXPECT_EQ(tabText(0), L"Position");
  EXPECT_EQ(panel_.tabAt(2), ConfigTab::Behavior);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 0);
  EXPECT_FALSE(hidden("gbDualMonitor")) << "two monitors";
  // The page shown is the active tab's.
  EXPECT_FALSE(pageOfHidden("gbSize"));
  EXPECT_TRUE(pageOfHidden("cbExitEscape"));
  EXPECT_TRUE(pageOfHidden("cbMute"));
  // A click on the third tab shows its page instead.
  ::SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(76 * 2 + 38, 10));
  ::SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(76 * 2 + 38, 10));
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  EXPECT_FALSE(pageOfHidden("cbExitEscape"));
  EXPECT_TRUE(pageOfHidden("gbSize"));

  trailer_.HideBehaviorTab = trailer_.HideEffectsTab = trailer_.HidePositionTab = true;
  bind(1);
  EXPECT_EQ(TabCtrl_GetItemCount(tabs), 0);
  EXPECT_TRUE(hidden("gbDualMonitor"));
  EXPECT_TRUE(pageOfHidden("gbSize")) << "no tab, no page";
}

// Ctrl+Tab steps through the shown tabs and wraps; Ctrl+Shift+Tab goes back; Tab alone is the
// dialog's move to the next control.
TEST_F(Win32ConfigurationPanelTest, CtrlTabStepsThroughTheShownTabs) {
  trailer_.HidePositionTab = true;
  bind();
  HWND tabs = control("PageControl");
  BYTE keys[256]{};
  ::GetKeyboardState(keys);
  const BYTE saved[2] = {keys[VK_CONTROL], keys[VK_SHIFT]};
  const MSG tabKey{control("rbRandom"), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_FALSE(panel_.handleTabKey(tabKey));
  keys[VK_CONTROL] = 0x80;
  ::SetKeyboardState(keys);
  struct Step {
    bool shift;
    int tab;
  };
  for (const Step step : {Step{false, 1}, Step{false, 2}, Step{false, 3}, Step{false, 0},
                          Step{true, 3}, Step{true, 2}}) {
    keys[VK_SHIFT] = step.shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    EXPECT_TRUE(panel_.handleTabKey(tabKey));
    EXPECT_EQ(TabCtrl_GetCurSel(tabs), step.tab);
  }
  EXPECT_EQ(panel_.tabAt(2), ConfigTab::Sound);
  EXPECT_FALSE(pageOfHidden("cbMute"));
  EXPECT_TRUE(pageOfHidden("rbRandom"));
  keys[VK_CONTROL] = saved[0];
  keys[VK_SHIFT] = saved[1];
  ::SetKeyboardState(keys);
}

TEST_F(Win32ConfigurationPanelTest, HooksAreCalledOnlyWhenSet) {
  bind();
  click("btnAbout");  // nothing set: nothing happens
  int about = 0, editor = 0, closes = 0;
  panel_.handlers().about = [&] { ++about; };
  panel_.handlers().playlistEditor = [&] { ++editor; };
  panel_.handlers().close = [&] { ++closes; };
  click("btnAbout");
  click("btnPlaylistEditor");
  click("btnClose");
  EXPECT_EQ(about, 1);
  EXPECT_EQ(editor, 1);
  EXPECT_EQ(closes, 1);
}

// The preview's frame sits inside the selection group, below the group box in the z-order: the
// screen shows the preview's picture, not the group box's face (read back from the X server
// under Wine).
TEST_F(Win32ConfigurationPanelTest, ThePreviewIsOnTheScreenInsideItsGroup) {
  bind();
  panel_.startEffectPreview(EffectPreviewServices{ui_, clock_, timers_, RunEffect});
  ::ShowWindow(host_.handle(), SW_SHOWNA);
  pumpUntil(
      pump_, [] { return false; }, std::chrono::milliseconds(300));
  // The Effects tab chosen on the dialog on screen, as a user does.
  HWND tabs = control("PageControl");
  ::SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(76 * 2 + 38, 10));
  ::SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(76 * 2 + 38, 10));
  pumpUntil(
      pump_, [] { return false; }, std::chrono::milliseconds(300));
  HDC screen = ::GetDC(nullptr);
  if (::GetPixel(screen, 0, 0) == CLR_INVALID) {
    ::ReleaseDC(nullptr, screen);
    GTEST_SKIP() << "no screen to read back";
  }
  const Bitmap32& picture = panel_.effectPreview()->ImgPT2();
  for (const POINT at : {POINT{20, 20}, POINT{59, 47}, POINT{100, 80}}) {
    POINT onScreen = at;
    ::ClientToScreen(control("ImgPreviewTrans"), &onScreen);
    const COLORREF shown = ::GetPixel(screen, onScreen.x, onScreen.y);
    const Pixel32 expected = picture.pixel(at.x, at.y);
    EXPECT_EQ(shown, RGB((expected >> 16) & 0xFF, (expected >> 8) & 0xFF, expected & 0xFF))
        << at.x << "," << at.y;
  }
  ::ReleaseDC(nullptr, screen);
}

// The preview plays the highlighted effect through the transition engine, alternating the two
// sample pictures; highlighting an effect does not tick it.
TEST_F(Win32ConfigurationPanelTest, TheHighlightedEffectPlaysInThePreview) {
  bind();
  panel_.startEffectPreview(EffectPreviewServices{ui_, clock_, timers_, RunEffect});
  EffectPreview& preview = *panel_.effectPreview();
  EXPECT_TRUE(preview.timer().enabled());
  const Bitmap32& shown = panel_.ImgPreviewTrans().shown();
  ASSERT_EQ(shown.width(), 119);
  ASSERT_EQ(shown.height(), 95);
  EXPECT_TRUE(std::ranges::equal(shown.pixels(), preview.ImgPT2().pixels()));

  ListView_SetItemState(control("lbEffects"), 2, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_TRUE(preview.PreviewPending());
  ASSERT_TRUE(pumpUntil(pump_, [&] { return preview.PreviewSecond(); }));
  ASSERT_TRUE(pumpUntil(pump_, [&] { return !preview.transitionControl().TransRunning.load(); }));
  EXPECT_TRUE(
      std::ranges::equal(panel_.ImgPreviewTrans().shown().pixels(), preview.ImgPT1().pixels()));
  EXPECT_FALSE(model_.lbEffects()[2]);
}

}  // namespace
}  // namespace glimmer::test
