#include "core/windows/playlist_editor.h"

#include <system_error>
#include <utility>

#include "core/package/translation.h"
#include "core/settings/custom_playlist.h"
#include "core/text/utf8_path.h"

namespace glimmer {

PlaylistWindowCaptions translatedPlaylistWindowCaptions() {
  return {TranslateText("My Playlist"), TranslateText("Add"),           TranslateText("Remove"),
          TranslateText("Remove All"),  TranslateText("Sound Preview"), TranslateText("Close")};
}

PlaylistEditor::PlaylistEditor(MediaPlayer& preview, MessageBoxes& messages,
                               std::string applicationTitle, FileExists fileExists)
    : preview_(preview),
      messages_(messages),
      applicationTitle_(std::move(applicationTitle)),
      fileExists_(std::move(fileExists)) {}

bool PlaylistEditor::defaultFileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

void PlaylistEditor::LoadCustomPlayList(SettingsStore& store, std::string_view saverName) {
  rows_.clear();
  selected_.reset();
  rows_ = LoadCustomPlaylistRows(store, saverName);
  UpdateButtons();
}

void PlaylistEditor::SaveCustomPlayList(SettingsStore& store, std::string_view saverName) const {
  SaveCustomPlaylist(store, saverName, rows_);
}

void PlaylistEditor::select(std::optional<std::size_t> row) {
  if (row && *row >= rows_.size()) row.reset();
  selected_ = row;
}

void PlaylistEditor::UpdateButtons() {
  const bool any = !rows_.empty();
  if (any && !selected_) selected_ = 0;
  buttons_ = {any, any, any, any, any, any};
}

void PlaylistEditor::addChosenFiles(const std::vector<std::string>& files) {
  rows_.insert(rows_.end(), files.begin(), files.end());
  if (!files.empty()) initialFolder_ = utf8FromPath(pathFromUtf8(files.front()).parent_path());
  UpdateButtons();
}

void PlaylistEditor::btnMelodyDeleteClick() {
  if (selected_) {
    const std::size_t row = *selected_;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    selected_.reset();
    if (row < rows_.size())
      selected_ = row;
    else if (!rows_.empty())
      selected_ = rows_.size() - 1;
  }
  UpdateButtons();
}

void PlaylistEditor::btnMelodyDelAllClick() {
  rows_.clear();
  selected_.reset();
  UpdateButtons();
}

void PlaylistEditor::btnMelodyUpClick() {
  if (!selected_ || *selected_ == 0) return;
  std::swap(rows_[*selected_], rows_[*selected_ - 1]);
  --*selected_;
}

void PlaylistEditor::btnMelodyDownClick() {
  if (!selected_ || *selected_ + 1 >= rows_.size()) return;
  std::swap(rows_[*selected_], rows_[*selected_ + 1]);
  ++*selected_;
}

void PlaylistEditor::btnPlayClick() {
  if (!selected_) return;
  const std::filesystem::path file = pathFromUtf8(rows_[*selected_]);
  if (!(fileExists_ ? fileExists_(file) : defaultFileExists(file))) {
    messages_.showError(applicationTitle_, MissingPreviewFileMessage);
    return;
  }
  // The preview's end is not followed: nothing comes after it. The switch holds for one
  // command only, so it goes right before the play.
  try {
    preview_.close();
    preview_.open(file);
    preview_.setNotify(false);
    preview_.play();
  } catch (const MediaError& error) {
    messages_.showError(applicationTitle_, error.what());
  }
}

void PlaylistEditor::btnStopClick() {
  preview_.close();
}

void editCustomPlaylist(PlaylistEditor& editor, SettingsStore& store, std::string_view saverName,
                        MessageBoxes& messages, std::string_view applicationTitle,
                        const std::function<void()>& showModal) {
  try {
    editor.LoadCustomPlayList(store, saverName);
  } catch (const SettingsStoreError& error) {
    messages.showError(applicationTitle, error.what());
    return;
  }
  showModal();
  try {
    editor.SaveCustomPlayList(store, saverName);
  } catch (const SettingsStoreError& error) {
    messages.showError(applicationTitle, error.what());
  }
}

}  // namespace glimmer
