#pragma once

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "core/events/saver_events.h"
#include "core/package/saver_strings.h"
#include "core/platform/shell.h"

namespace glimmer {

// The About window: the program's icon, the saver's name, its text in a box that scrolls
// vertically, and its link cut at the link's greatest width.
class TAboutWindow : public QDialog {
 public:
  TAboutWindow(QWidget* parent, const QIcon& programIcon, Shell& shell, SaverEvents& events);

  // Sets the package's texts anew, as each showing does.
  void FormShow(const TSCVarSizeInfo& strings);

  QLabel& title() { return *Title_; }
  QLabel& text() { return *Text_; }
  QLabel& link() { return *Link_; }
  QScrollArea& scrollBox() { return *ScrollBox1_; }
  QPushButton& closeButton() { return *btnClose_; }
  void LinkClick();

 private:
  void fitTextIntoBox();

  Shell& shell_;
  SaverEvents& events_;
  std::string website_;
  QLabel* imgIcon_;
  QLabel* Title_;
  QScrollArea* ScrollBox1_;
  QLabel* Text_;
  QLabel* Link_;
  QPushButton* btnClose_;
};

// btnAboutClick: shows the About window modally with the package's texts.
void showAboutWindow(QWidget* parent, const TSCVarSizeInfo& strings, Shell& shell,
                     SaverEvents& events);

}  // namespace glimmer
