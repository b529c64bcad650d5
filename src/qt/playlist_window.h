#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <string_view>

#include "core/platform/message_boxes.h"
#include "core/platform/settings_store.h"
#include "core/windows/playlist_editor.h"

namespace glimmer {

// The file-open dialog of Add: several files at once, the melody file types, opening in
// `folder` when one is given.
std::unique_ptr<QFileDialog> makeOpenMelodyDialog(QWidget* parent, const QString& folder);

// "My Playlist": the editor's rows, buttons and preview bound to Qt widgets. Every rule is the
// editor's; this window only shows its state after each click.
class TPlaylistWindow : public QDialog {
 public:
  // Add's file choice: gets the folder to open in, returns full paths in the dialog's order, none
  // when cancelled.
  using FileChoice = std::function<QStringList(const QString& folder)>;

  // `chooseFiles` is the file-open dialog unless a test gives another.
  TPlaylistWindow(QWidget* parent, PlaylistEditor& editor, FileChoice chooseFiles = {});

  QListWidget& lbMelodies() { return *lbMelodies_; }
  QPushButton& button(std::string_view name);

 private:
  void FormCreate();
  void bindButtons();
  void showEditorState();
  void btnMelodyAddClick();

  PlaylistEditor& editor_;
  FileChoice chooseFiles_;
  QListWidget* lbMelodies_;
  QPushButton* btnMelodyAdd_;
  QPushButton* btnMelodyDelete_;
  QPushButton* btnMelodyDelAll_;
  QPushButton* btnMelodyUp_;
  QPushButton* btnMelodyDown_;
  QLabel* lblSoundPreview_;
  QPushButton* btnPlay_;
  QPushButton* btnStop_;
  QPushButton* btnClose_;
  bool showing_ = false;
};

// btnPlaylistEditorClick: loads the user's playlist into the editor, shows the window modally
// and saves the rows however it was closed. A playlist that cannot be read is reported and the
// window not shown. The editor (with its preview player) lives as long as the program, so a
// preview plays on after the window closes.
void showPlaylistWindow(QWidget* parent, PlaylistEditor& editor, SettingsStore& store,
                        std::string_view saverName, MessageBoxes& messages,
                        std::string_view applicationTitle);

}  // namespace glimmer
