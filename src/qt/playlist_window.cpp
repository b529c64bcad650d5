#include "qt/playlist_window.h"

#include <QFont>
#include <utility>

#include "core/windows/file_dialog_filter.h"
#include "qt/picture_button_icons.h"
#include "qt/qt_name_filters.h"
#include "qt/qt_text.h"

namespace glimmer {
namespace {

QPushButton* textButton(QWidget* parent, int left, int top) {
  auto* button = new QPushButton(parent);
  button->setGeometry(left, top, 89, 25);
  return button;
}

QPushButton* pictureButton(QWidget* parent, int left, int top, ButtonPicture picture) {
  auto* button = new QPushButton(parent);
  button->setGeometry(left, top, 41, 25);
  button->setIcon(buttonPictureIcon(picture));
  button->setIconSize({16, 16});
  return button;
}

std::string localPath(const QString& file) {
  return file.toLocal8Bit().toStdString();
}

}  // namespace

std::unique_ptr<QFileDialog> makeOpenMelodyDialog(QWidget* parent, const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setFileMode(QFileDialog::ExistingFiles);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setSizeGripEnabled(true);
  dialog->setNameFilters(qtNameFilters(parseFileDialogFilter(OpenMelodyFilter)));
  if (!folder.isEmpty()) dialog->setDirectory(folder);
  return dialog;
}

TPlaylistWindow::TPlaylistWindow(QWidget* parent, PlaylistEditor& editor, FileChoice chooseFiles)
    : QDialog(parent),
      editor_(editor),
      chooseFiles_(std::move(chooseFiles)),
      lbMelodies_(new QListWidget(this)),
      btnMelodyAdd_(textButton(this, 384, 16)),
      btnMelodyDelete_(textButton(this, 384, 48)),
      btnMelodyDelAll_(textButton(this, 384, 80)),
      btnMelodyUp_(pictureButton(this, 384, 112, ButtonPicture::ArrowUp)),
      btnMelodyDown_(pictureButton(this, 432, 112, ButtonPicture::ArrowDown)),
      lblSoundPreview_(new QLabel(this)),
      btnPlay_(pictureButton(this, 384, 208, ButtonPicture::Play)),
      btnStop_(pictureButton(this, 432, 208, ButtonPicture::Stop)),
      btnClose_(textButton(this, 384, 280)) {
  setFont(QFont("MS Sans Serif", 8));
  setFixedSize(486, 320);
  lbMelodies_->setGeometry(16, 16, 353, 289);
  lbMelodies_->setUniformItemSizes(true);
  lbMelodies_->setSelectionMode(QAbstractItemView::SingleSelection);
  lblSoundPreview_->setGeometry(392, 184, 80, 13);
  if (!chooseFiles_) {
    chooseFiles_ = [this](const QString& folder) {
      const auto dialog = makeOpenMelodyDialog(this, folder);
      return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList{};
    };
  }
  FormCreate();
  bindButtons();
  showEditorState();
}

void TPlaylistWindow::FormCreate() {
  const PlaylistWindowCaptions captions = translatedPlaylistWindowCaptions();
  setWindowTitle(qtText(captions.window));
  btnMelodyAdd_->setText(qtText(captions.add));
  btnMelodyDelete_->setText(qtText(captions.remove));
  btnMelodyDelAll_->setText(qtText(captions.removeAll));
  lblSoundPreview_->setText(qtText(captions.soundPreview));
  btnClose_->setText(qtText(captions.close));
}

QPushButton& TPlaylistWindow::button(std::string_view name) {
  if (name == "btnMelodyAdd") return *btnMelodyAdd_;
  if (name == "btnMelodyDelete") return *btnMelodyDelete_;
  if (name == "btnMelodyDelAll") return *btnMelodyDelAll_;
  if (name == "btnMelodyUp") return *btnMelodyUp_;
  if (name == "btnMelodyDown") return *btnMelodyDown_;
  if (name == "btnPlay") return *btnPlay_;
  if (name == "btnStop") return *btnStop_;
  return *btnClose_;
}

void TPlaylistWindow::bindButtons() {
  const auto bind = [this](QPushButton* button, auto step) {
    connect(button, &QPushButton::clicked, this, [this, step] {
      step();
      showEditorState();
    });
  };
  bind(btnMelodyAdd_, [this] { btnMelodyAddClick(); });
  bind(btnMelodyDelete_, [this] { editor_.btnMelodyDeleteClick(); });
  bind(btnMelodyDelAll_, [this] { editor_.btnMelodyDelAllClick(); });
  bind(btnMelodyUp_, [this] { editor_.btnMelodyUpClick(); });
  bind(btnMelodyDown_, [this] { editor_.btnMelodyDownClick(); });
  bind(btnPlay_, [this] { editor_.btnPlayClick(); });
  bind(btnStop_, [this] { editor_.btnStopClick(); });
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
  connect(lbMelodies_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (showing_) return;
    editor_.select(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
  });
}

void TPlaylistWindow::btnMelodyAddClick() {
  std::vector<std::string> files;
  for (const QString& file : chooseFiles_(QString::fromLocal8Bit(editor_.initialFolder())))
    files.push_back(localPath(file));
  editor_.addChosenFiles(files);
}

void TPlaylistWindow::showEditorState() {
  showing_ = true;
  lbMelodies_->clear();
  for (const std::string& row : editor_.rows()) lbMelodies_->addItem(QString::fromLocal8Bit(row));
  const auto selected = editor_.selected();
  lbMelodies_->setCurrentRow(selected ? static_cast<int>(*selected) : -1);
  const PlaylistButtons buttons = editor_.buttons();
  btnMelodyDelete_->setEnabled(buttons.remove);
  btnMelodyDelAll_->setEnabled(buttons.removeAll);
  btnMelodyUp_->setEnabled(buttons.up);
  btnMelodyDown_->setEnabled(buttons.down);
  btnPlay_->setEnabled(buttons.play);
  btnStop_->setEnabled(buttons.stop);
  showing_ = false;
}

void showPlaylistWindow(QWidget* parent, PlaylistEditor& editor, SettingsStore& store,
                        std::string_view saverName, MessageBoxes& messages,
                        std::string_view applicationTitle) {
  editCustomPlaylist(editor, store, saverName, messages, applicationTitle, [&] {
    TPlaylistWindow window(parent, editor);
    window.exec();
  });
}

}  // namespace glimmer
