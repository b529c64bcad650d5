#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/media_player.h"
#include "core/platform/message_boxes.h"
#include "core/platform/settings_store.h"

namespace glimmer {

inline constexpr std::string_view MissingPreviewFileMessage = "Specified file does not exist.";

// The captions of "My Playlist", through the translation table. The add button's key has no
// dots, so without a translation it reads "Add".
struct PlaylistWindowCaptions {
  std::string window;
  std::string add;
  std::string remove;
  std::string removeAll;
  std::string soundPreview;
  std::string close;
};
PlaylistWindowCaptions translatedPlaylistWindowCaptions();

// The buttons that UpdateButtons switches together; Add and Close are always enabled.
struct PlaylistButtons {
  bool remove = false;
  bool removeAll = false;
  bool up = false;
  bool down = false;
  bool play = false;
  bool stop = false;
  bool operator==(const PlaylistButtons&) const = default;
};

// The rules of the playlist editor: its rows, the selected row, the enabled buttons and the sound
// preview. A window shows rows(), selected() and buttons() after every call and reports the
// user's selection through select().
class PlaylistEditor {
 public:
  using FileExists = std::function<bool(const std::filesystem::path&)>;

  // The preview player and the message boxes outlive the editor. `applicationTitle` captions the
  // editor's message.
  PlaylistEditor(MediaPlayer& preview, MessageBoxes& messages, std::string applicationTitle,
                 FileExists fileExists = defaultFileExists);

  // Reads the rows from the store (empty entries left out), then UpdateButtons. Throws
  // SettingsStoreError: the caller reports it and does not show the editor.
  void LoadCustomPlayList(SettingsStore& store, std::string_view saverName);
  void SaveCustomPlayList(SettingsStore& store, std::string_view saverName) const;

  const std::vector<std::string>& rows() const { return rows_; }
  std::optional<std::size_t> selected() const { return selected_; }
  PlaylistButtons buttons() const { return buttons_; }
  // The folder where the next Add opens (empty: the dialog's own choice).
  const std::string& initialFolder() const { return initialFolder_; }

  void select(std::optional<std::size_t> row);

  // The end of btnMelodyAddClick: the files the dialog returned, in its order (none when it was
  // cancelled).
  void addChosenFiles(const std::vector<std::string>& files);
  void btnMelodyDeleteClick();
  void btnMelodyDelAllClick();
  void btnMelodyUpClick();
  void btnMelodyDownClick();
  void btnPlayClick();
  void btnStopClick();

  static bool defaultFileExists(const std::filesystem::path& file);

 private:
  void UpdateButtons();

  MediaPlayer& preview_;
  MessageBoxes& messages_;
  std::string applicationTitle_;
  FileExists fileExists_;
  std::vector<std::string> rows_;
  std::optional<std::size_t> selected_;
  PlaylistButtons buttons_;
  std::string initialFolder_;
};

// One editing of the own playlist: its rows read from the store, the editor's window shown
// (`showModal` returns once it is closed), the rows written back. A store that cannot be read or
// written is told in a box; one that cannot be read shows no editor.
void editCustomPlaylist(PlaylistEditor& editor, SettingsStore& store, std::string_view saverName,
                        MessageBoxes& messages, std::string_view applicationTitle,
                        const std::function<void()>& showModal);

}  // namespace glimmer
