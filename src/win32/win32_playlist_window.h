#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/message_boxes.h"
#include "core/platform/settings_store.h"
#include "core/windows/playlist_editor.h"
#include "win32/gdi_handles.h"
#include "win32/handler_window.h"
#include "win32/message_pump.h"

namespace glimmer {

// "My Playlist": the editor's rows, buttons and sound preview bound to Win32 controls. Every
// rule is the editor's; this window only shows its state after each click.
class TPlaylistWindow {
 public:
  // Add's file choice: gets the folder to open in, returns full paths (UTF-8) in the dialog's
  // order, none when cancelled.
  using FileChoice = std::function<std::vector<std::string>(const std::string& folder)>;

  // `chooseFiles` is the system's file-open dialog unless a test gives another.
  TPlaylistWindow(HWND owner, PlaylistEditor& editor, FileChoice chooseFiles = {});
  ~TPlaylistWindow();
  TPlaylistWindow(const TPlaylistWindow&) = delete;
  TPlaylistWindow& operator=(const TPlaylistWindow&) = delete;

  HWND handle() const { return window_.handle(); }
  HWND lbMelodies() const { return lbMelodies_; }
  HWND lblSoundPreview() const { return lblSoundPreview_; }
  // A button by its control name ("btnMelodyAdd", ..., "btnClose"); none for another name.
  HWND button(std::string_view name) const;
  bool closed() const { return closed_; }

 private:
  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void createControls();
  void FormCreate();
  void onCommand(int id, int notification);
  void btnMelodyAddClick();
  void showEditorState();
  void close();

  PlaylistEditor& editor_;
  FileChoice chooseFiles_;
  FontHandle font_;
  std::array<IconHandle, 4> pictures_;
  HandlerWindow window_;
  HWND lbMelodies_ = nullptr;
  HWND lblSoundPreview_ = nullptr;
  std::vector<HWND> buttons_;
  bool closed_ = false;
};

// btnPlaylistEditorClick: loads the user's playlist into the editor, shows the window modally
// over `owner` and saves the rows however it was closed. A playlist that cannot be read is
// reported and the window not shown. The editor (with its preview player) lives as long as the
// program, so a preview plays on after the window closes.
void showPlaylistWindow(HWND owner, PlaylistEditor& editor, SettingsStore& store,
                        std::string_view saverName, MessageBoxes& messages,
                        std::string_view applicationTitle, MessagePump& pump);

}  // namespace glimmer
