// The playlist editor, About and exit banner windows bound to their core rules, on real Win32
// windows.
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/package/translation.h"
#include "core/platform/silent_media_player.h"
#include "core/windows/about_window.h"
#include "core/windows/exit_banner.h"
#include "support/recording_services.h"
#include "win32/open_melody_dialog.h"
#include "win32/win32_about_window.h"
#include "win32/win32_exit_window.h"
#include "win32/win32_playlist_window.h"

namespace glimmer {
namespace {

using test::OpenedLinks;
using test::RecordedMessages;
using test::RecordingPlayer;

using namespace std::string_literals;

std::wstring windowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

Rect windowRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// A control's place in its parent's client area.
Rect placeInParent(HWND control) {
  RECT rect{};
  ::GetWindowRect(control, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

Bitmap32 filled(int width, int height, Pixel32 color) {
  Bitmap32 picture(width, height);
  std::fill(picture.pixels().begin(), picture.pixels().end(), color);
  return picture;
}

void click(HWND window, POINT press, POINT release) {
  ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
  ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(release.x, release.y));
}

// ---- exit banner ----------------------------------------------------------------------------

TEST(Win32ExitWindow, SizedAndCentredByThePictureWithTheCloseMarkAtItsCorner) {
  struct Case {
    Size picture;
    Size screen;
    Rect window;
  };
  const Case cases[] = {
      {{800, 600}, {1024, 768}, {112, 84, 912, 684}},
      // Larger than the screen: negative coordinates, still centred.
      {{1300, 900}, {1024, 768}, {-138, -66, 1162, 834}},
  };
  for (const Case& c : cases) {
    OpenedLinks links;
    ExitBannerClicks clicks(links, links, "https://example.com/offer");
    const ExitBannerGeometry geometry = exitBannerGeometry(c.picture, c.screen);
    TExitWindow window(filled(c.picture.width, c.picture.height, 0xFF0000FFu), geometry, clicks);
    EXPECT_EQ(windowRect(window.handle()), c.window);
    const LONG_PTR style = ::GetWindowLongPtrW(window.handle(), GWL_STYLE);
    const LONG_PTR extended = ::GetWindowLongPtrW(window.handle(), GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION) << "no border";
    EXPECT_TRUE(extended & WS_EX_TOPMOST);
    EXPECT_EQ(geometry.closeMark.right, c.picture.width - 9);
    EXPECT_EQ(geometry.closeMark.top, 8);
  }
}

// The face shows the picture over white with a black outline: where the picture is transparent
// the white shows.
TEST(Win32ExitWindow, ThePictureLiesOverAWhiteFaceWithABlackOutline) {
  OpenedLinks links;
  ExitBannerClicks clicks(links, links, "");
  Bitmap32 picture = filled(60, 40, 0xFF0000FFu);
  for (int x = 0; x < 60; ++x) picture.row(20)[x] = 0x00FF0000u;  // a transparent row
  TExitWindow window(picture, exitBannerGeometry({60, 40}, {1024, 768}), clicks);
  const Bitmap32& face = window.face();
  EXPECT_EQ(face.pixel(30, 10), 0xFF0000FFu);
  EXPECT_EQ(face.pixel(30, 20), 0xFFFFFFFFu);
  EXPECT_EQ(face.pixel(0, 20), 0xFF000000u);
}

TEST(Win32ExitWindow, ClicksFollowTheRulesOfPictureAndCloseMark) {
  struct Case {
    const char* what;
    std::string link;
    POINT press;
    POINT release;
    bool closed;
    std::size_t opened;
  };
  // On a 300 x 200 picture the close mark covers (270, 8) to (291, 29).
  const Case cases[] = {
      {"close mark", "https://example.com/offer", {280, 18}, {280, 18}, true, 0},
      {"picture", "https://example.com/offer", {100, 100}, {100, 100}, true, 1},
      {"picture without a link", "", {100, 100}, {100, 100}, true, 0},
      {"pressed on the mark, released on the picture",
       "https://example.com/offer",
       {280, 18},
       {100, 100},
       false,
       0},
  };
  for (const Case& c : cases) {
    OpenedLinks links;
    ExitBannerClicks clicks(links, links, c.link);
    TExitWindow window(filled(300, 200, 0xFF0000FFu), exitBannerGeometry({300, 200}, {1024, 768}),
                       clicks);
    ::ShowWindow(window.handle(), SW_SHOWNA);
    click(window.handle(), c.press, c.release);
    EXPECT_EQ(window.closed(), c.closed) << c.what;
    EXPECT_EQ(!!::IsWindowVisible(window.handle()), !c.closed) << c.what;
    EXPECT_EQ(links.opened.size(), c.opened) << c.what;
  }
}

// DisplayExitBanner waits in the message loop until the banner closes.
HWND bannerSeen = nullptr;
void CALLBACK clickCloseMark(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND banner = ::FindWindowW(L"GlimmerHandlerWindow", L"Exit Banner");
  if (banner == nullptr || !::IsWindowVisible(banner)) return;
  ::KillTimer(nullptr, timer);
  bannerSeen = banner;
  // On the picture: the link opens, then the window closes.
  ::PostMessageW(banner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 40));
  ::PostMessageW(banner, WM_LBUTTONUP, 0, MAKELPARAM(30, 40));
}

TEST(Win32ExitWindow, ShowModalRunsTheLoopUntilTheBannerCloses) {
  MessagePump pump;
  Win32ExitBannerWindow banner(pump);
  OpenedLinks links;
  ExitBannerClicks clicks(links, links, "https://example.com/offer");
  ::SetTimer(nullptr, 0, 20, &clickCloseMark);
  banner.showModal(filled(120, 60, 0xFF00FF00u), exitBannerGeometry({120, 60}, {1024, 768}),
                   clicks);
  ASSERT_NE(bannerSeen, nullptr);
  EXPECT_FALSE(::IsWindow(bannerSeen)) << "the window goes once it has closed";
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://example.com/offer"});
}

// ---- playlist editor ------------------------------------------------------------------------

std::vector<std::wstring> listed(HWND list) {
  std::vector<std::wstring> rows;
  const auto count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring row(static_cast<std::size_t>(::SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
    ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()));
    rows.push_back(row);
  }
  return rows;
}

bool enabled(const TPlaylistWindow& window, const char* button) {
  return ::IsWindowEnabled(window.button(button)) != FALSE;
}

void press(const TPlaylistWindow& window, const char* button) {
  ::SendMessageW(window.button(button), BM_CLICK, 0, 0);
}

void chooseRow(const TPlaylistWindow& window, int row) {
  ::SendMessageW(window.lbMelodies(), LB_SETCURSEL, row, 0);
  ::SendMessageW(window.handle(), WM_COMMAND, MAKEWPARAM(200, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(window.lbMelodies()));
}

TEST(Win32PlaylistWindow, ButtonsAndSelectionFollowTheEditor) {
  RecordingPlayer player;
  RecordedMessages messages;
  PlaylistEditor editor(player, messages, "Saver", [](const auto& file) {
    return file != std::filesystem::path("C:\\m\\gone.wav");
  });
  TPlaylistWindow window(nullptr, editor, [](const std::string&) {
    return std::vector<std::string>{"C:\\m\\a.mid", "C:\\m\\b.mp3", "C:\\m\\gone.wav"};
  });
  ::ShowWindow(window.handle(), SW_SHOWNA);
  EXPECT_EQ(windowText(window.handle()), L"My Playlist");
  EXPECT_EQ(windowText(window.button("btnMelodyAdd")), L"Add");
  EXPECT_EQ(placeInParent(window.lbMelodies()), (Rect{16, 16, 369, 305}));
  EXPECT_EQ(placeInParent(window.button("btnMelodyDown")), (Rect{432, 112, 473, 137}));
  for (const char* button :
       {"btnMelodyDelete", "btnMelodyDelAll", "btnMelodyUp", "btnMelodyDown", "btnPlay", "btnStop"})
    EXPECT_FALSE(enabled(window, button)) << button;
  EXPECT_TRUE(enabled(window, "btnMelodyAdd"));
  EXPECT_TRUE(enabled(window, "btnClose"));

  press(window, "btnMelodyAdd");
  EXPECT_EQ(listed(window.lbMelodies()),
            (std::vector<std::wstring>{L"C:\\m\\a.mid", L"C:\\m\\b.mp3", L"C:\\m\\gone.wav"}));
  EXPECT_EQ(::SendMessageW(window.lbMelodies(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(enabled(window, "btnMelodyDelete"));
  EXPECT_TRUE(enabled(window, "btnStop"));

  chooseRow(window, 2);
  EXPECT_EQ(editor.selected(), 2u) << "the user's choice of row reaches the editor";
  press(window, "btnPlay");
  EXPECT_EQ(messages.shown, "Specified file does not exist.");
  EXPECT_FALSE(player.playing);
  press(window, "btnMelodyUp");
  EXPECT_EQ(listed(window.lbMelodies()),
            (std::vector<std::wstring>{L"C:\\m\\a.mid", L"C:\\m\\gone.wav", L"C:\\m\\b.mp3"}));
  EXPECT_EQ(::SendMessageW(window.lbMelodies(), LB_GETCURSEL, 0, 0), 1);
  press(window, "btnMelodyDown");
  press(window, "btnMelodyDown");
  EXPECT_EQ(listed(window.lbMelodies()),
            (std::vector<std::wstring>{L"C:\\m\\a.mid", L"C:\\m\\b.mp3", L"C:\\m\\gone.wav"}))
      << "down on the last row changes nothing";
  EXPECT_EQ(::SendMessageW(window.lbMelodies(), LB_GETCURSEL, 0, 0), 2);
  chooseRow(window, 1);
  press(window, "btnPlay");
  EXPECT_EQ(player.fileName(), std::filesystem::path("C:\\m\\b.mp3"));
  EXPECT_TRUE(player.playing);
  press(window, "btnStop");
  EXPECT_FALSE(player.playing);

  press(window, "btnMelodyDelete");
  EXPECT_EQ(listed(window.lbMelodies()).size(), 2u);
  EXPECT_EQ(::SendMessageW(window.lbMelodies(), LB_GETCURSEL, 0, 0), 1) << "the row at its place";
  press(window, "btnMelodyDelAll");
  EXPECT_TRUE(listed(window.lbMelodies()).empty());
  EXPECT_FALSE(enabled(window, "btnMelodyDown"));
  EXPECT_FALSE(enabled(window, "btnPlay"));
  EXPECT_FALSE(window.closed());
  press(window, "btnClose");
  EXPECT_TRUE(window.closed());
}

TEST(Win32AuxiliaryWindows, CaptionsComeThroughTheTranslationTable) {
  LoadTranslation(
      "Screen Saver\nMy Playlist=Meine Liste\nAdd=Neu...\nSound Preview=Vorh\xF6"
      "ren\n"
      "About=Info\nClose=Schliessen",
      "Screen Saver");
  RecordingPlayer player;
  RecordedMessages messages;
  PlaylistEditor editor(player, messages, "Saver");
  TPlaylistWindow playlist(nullptr, editor);
  OpenedLinks links;
  TAboutWindow about(nullptr, nullptr, links, links);
  about.FormShow({});
  FreeTranslation();
  EXPECT_EQ(windowText(playlist.handle()), L"Meine Liste");
  EXPECT_EQ(windowText(playlist.button("btnMelodyAdd")), L"Neu...");
  EXPECT_EQ(windowText(playlist.lblSoundPreview()), L"Vorh\u00f6ren");
  EXPECT_EQ(windowText(playlist.button("btnClose")), L"Schliessen");
  EXPECT_EQ(windowText(about.handle()), L"Info");
  EXPECT_EQ(windowText(about.closeButton()), L"Schliessen");
}

// The filter string in the dialog's own form keeps every pattern as it was, and the system's
// matching of those patterns agrees with the file types' matcher: "*wma" takes names without a
// dot.
TEST(Win32OpenMelodyDialog, TheFilterKeepsWhatEachFileTypeMatches) {
  const auto filters = parseFileDialogFilter(OpenMelodyFilter);
  const std::wstring filter = win32FileFilter(filters);
  const std::wstring expected =
      L"Audio Files (*.mid;*.mp3;*wma;*.wav)\0*.wav;*.mid;*.mp3;*wma\0"
      L"MIDI Files (*.mid)\0*.mid\0MP3 Files (*.mp3)\0*.mp3\0Wave Files (*.wav)\0*.wav\0"
      L"Windows Media Audio (*wma)\0*wma\0\0"s;
  EXPECT_EQ(filter, expected);
  for (const char* name :
       {"a.mid", "b.MP3", "c.wav", "d.wma", "ewma", "f.txt", "wma", "g.mid.txt"}) {
    for (const FileTypeFilter& type : filters) {
      std::wstring patterns;
      for (const std::string& pattern : type.patterns)
        patterns += (patterns.empty() ? L"" : L";") + std::wstring(pattern.begin(), pattern.end());
      const std::wstring wideName(name, name + std::strlen(name));
      // The system's own matcher of ";"-separated patterns, as its file dialog filters names.
      const bool system = ::PathMatchSpecW(wideName.c_str(), patterns.c_str()) != FALSE;
      EXPECT_EQ(system, matchesFileTypeFilter(name, type)) << name << " / " << type.label;
    }
  }
}

TEST(Win32OpenMelodyDialog, ChosenFilesComeAsFullPathsInTheDialogsOrder) {
  struct Case {
    std::wstring answer;
    std::vector<std::wstring> paths;
  };
  const Case cases[] = {
      {std::wstring(L"C:\\Music\\one.mid\0", 17), {L"C:\\Music\\one.mid"}},
      {std::wstring(L"C:\\Music\0b.mp3\0a.wav\0\0", 22),
       {L"C:\\Music\\b.mp3", L"C:\\Music\\a.wav"}},
      {std::wstring(L"C:\\\0x.wma\0y.wma\0\0", 17), {L"C:\\x.wma", L"C:\\y.wma"}},
      // An answer without its ending stops at the buffer's end.
      {std::wstring(L"C:\\Music\0cut", 12), {L"C:\\Music\\cut"}},
      {std::wstring(L"\0", 1), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(chosenFilePaths(c.answer.data(), c.answer.size()), c.paths);
}

// ---- About ----------------------------------------------------------------------------------

TEST(Win32AboutWindow, DefaultsWithoutStringsAndNoLink) {
  OpenedLinks links;
  TAboutWindow window(nullptr, ::LoadIconW(nullptr, IDI_APPLICATION), links, links);
  window.FormShow({});
  EXPECT_EQ(windowText(window.handle()), L"About");
  EXPECT_EQ(windowText(window.title()), L"Screen Saver");
  EXPECT_EQ(windowText(window.text()), L"Version 1.0");
  EXPECT_FALSE(::GetWindowLongPtrW(window.link(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_TRUE((::GetWindowLongPtrW(window.closeButton(), GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON);
  EXPECT_FALSE(::GetWindowLongPtrW(window.text(), GWL_STYLE) & WS_VSCROLL);
  RECT client{};
  ::GetClientRect(window.handle(), &client);
  EXPECT_EQ(client.right, 354);
  EXPECT_EQ(client.bottom, 211);
}

TEST(Win32AboutWindow, LongTextScrollsAndALongLinkIsCutAndOpenedAsStored) {
  OpenedLinks links;
  TAboutWindow window(nullptr, nullptr, links, links);
  TSCVarSizeInfo strings;
  strings.SaverName = "Aquarium";
  strings.AboutText = "Words that wrap inside the box, " + std::string(6, 'w') +
                      "\r\nLine\r\nLine\r\nLine\r\nLine\nLine\nLine\r\nLine\r\nLine";
  strings.WebsiteUrl = "https://example.com/" + std::string(80, 'x');
  window.FormShow(strings);
  ::ShowWindow(window.handle(), SW_SHOWNA);
  EXPECT_EQ(windowText(window.title()), L"Aquarium");
  EXPECT_EQ(placeInParent(window.link()).width(), AboutLinkMaxWidth);
  EXPECT_EQ(placeInParent(window.link()).left, 64);
  EXPECT_TRUE(::IsWindowVisible(window.link()));
  EXPECT_TRUE(::GetWindowLongPtrW(window.text(), GWL_STYLE) & WS_VSCROLL);
  EXPECT_FALSE(::GetWindowLongPtrW(window.text(), GWL_STYLE) & WS_HSCROLL);
  EXPECT_EQ(placeInParent(window.text()), (Rect{64, 48, 345, 133}));
  ::SendMessageW(window.link(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageW(window.link(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(links.opened, std::vector<std::string>{strings.WebsiteUrl});

  // A short link keeps the width of its text.
  strings.WebsiteUrl = "https://a.b/";
  window.FormShow(strings);
  EXPECT_LT(placeInParent(window.link()).width(), AboutLinkMaxWidth);
  EXPECT_GT(placeInParent(window.link()).width(), 0);
}

}  // namespace
}  // namespace glimmer
