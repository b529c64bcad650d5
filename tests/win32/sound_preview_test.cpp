// The playlist editor's sound preview through the media control interface, in the editor's
// modal run over a window of the test, as "Edit My Playlist..." opens it over the dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/settings/custom_playlist.h"
#include "core/settings/memory_settings_store.h"
#include "core/text/utf8_path.h"
#include "support/recording_services.h"
#include "support/test_support.h"
#include "win32/handler_window.h"
#include "win32/mci_media_player_factory.h"
#include "win32/modal_window.h"
#include "win32/short_wave.h"
#include "win32/win32_playlist_window.h"
#include "win32/win32_timer_factory.h"

namespace glimmer {
namespace {

using namespace std::chrono_literals;
using test::RecordedMessages;

constexpr int PlayButtonId = 206;

// Message boxes of this thread, closed as soon as they show, with their texts kept: a box would
// otherwise wait for a click that never comes.
BOOL CALLBACK closeMessageBox(HWND window, LPARAM seen) {
  wchar_t className[16]{};
  ::GetClassNameW(window, className, 16);
  if (std::wstring(className) != L"#32770") return TRUE;
  reinterpret_cast<std::vector<HWND>*>(seen)->push_back(window);
  ::PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

// What one preview saw, from Play to the window's close.
struct PreviewRun {
  bool ownerDisabledWhileShown = false;
  bool windowStayedAfterTheSound = false;
  std::vector<HWND> messageBoxes;
};

PreviewRun previewOnce(HWND owner, PlaylistEditor& editor, SettingsStore& store) {
  PreviewRun run;
  RecordedMessages messages;
  MessagePump pump;
  Win32TimerFactory timers;
  const auto started = std::chrono::steady_clock::now();
  HWND modal = nullptr;
  auto steps = timers.createTimer([&] {
    ::EnumThreadWindows(::GetCurrentThreadId(), &closeMessageBox,
                        reinterpret_cast<LPARAM>(&run.messageBoxes));
    const auto elapsed = std::chrono::steady_clock::now() - started;
    if (modal == nullptr) {
      modal = activeModalWindow();
      if (modal == nullptr) return;
      run.ownerDisabledWhileShown = ::IsWindowEnabled(owner) == FALSE;
      ::SendMessageW(::GetDlgItem(modal, PlayButtonId), BM_CLICK, 0, 0);
      return;
    }
    // The sound lasts 300 ms; its device has ended it well before this.
    if (elapsed < 900ms) return;
    run.windowStayedAfterTheSound = ::IsWindow(modal) && ::IsWindowVisible(modal);
    ::PostMessageW(modal, WM_CLOSE, 0, 0);
  });
  steps->start(50);
  showPlaylistWindow(owner, editor, store, "Saver", messages, "Saver", pump);
  EXPECT_EQ(messages.shown, "") << "the editor's own message";
  return run;
}

// The fault: the preview's end reached an empty handler, whose exception ended the editor's run,
// showed its bare name and left the owner disabled. Three runs in a row, as it failed each time.
TEST(Win32SoundPreview, TheEditorAndItsOwnerOutliveTheEndOfTheSound) {
  test::ScratchDir folder;
  const auto wave = folder.path() / "preview.wav";
  test::writeFileBytes(wave, test::shortWave());
  MemorySettingsStore store;
  SaveCustomPlaylist(store, "Saver", {utf8FromPath(wave)});
  MciMediaPlayerFactory factory;
  const auto preview = factory.createPlayer({});
  RecordedMessages messages;
  PlaylistEditor editor(*preview, messages, "Saver");
  HandlerWindow owner({WS_POPUP | WS_CAPTION, 0, nullptr, {50, 50, 450, 350}}, L"Settings", {});
  ::ShowWindow(owner.handle(), SW_SHOWNA);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const PreviewRun run = previewOnce(owner.handle(), editor, store);
    EXPECT_TRUE(run.ownerDisabledWhileShown) << "attempt " << attempt;
    EXPECT_TRUE(run.windowStayedAfterTheSound) << "attempt " << attempt;
    EXPECT_TRUE(run.messageBoxes.empty()) << "attempt " << attempt << ": a message box showed";
    EXPECT_TRUE(::IsWindowEnabled(owner.handle())) << "attempt " << attempt;
    EXPECT_EQ(LoadCustomPlaylistRows(store, "Saver"), std::vector<std::string>{utf8FromPath(wave)})
        << "attempt " << attempt << ": the rows are saved as they were";
  }
  EXPECT_EQ(messages.shown, "");
}

}  // namespace
}  // namespace glimmer
