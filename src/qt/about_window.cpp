#include "qt/about_window.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>
#include <utility>

#include "core/windows/about_window.h"
#include "core/windows/open_package_link.h"
#include "qt/qt_text.h"

namespace glimmer {
namespace {

constexpr int TextWidth = 281;

// A label that reports a left click.
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(QWidget* parent, std::function<void()> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      clicked_();
  }

 private:
  std::function<void()> clicked_;
};

QFrame* bevelLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setGeometry(8, 164, 337, 2);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

TAboutWindow::TAboutWindow(QWidget* parent, const QIcon& programIcon, Shell& shell,
                           SaverEvents& events)
    : QDialog(parent),
      shell_(shell),
      events_(events),
      imgIcon_(new QLabel(this)),
      Title_(new QLabel(this)),
      ScrollBox1_(new QScrollArea(this)),
      Text_(new QLabel),
      Link_(new ClickableLabel(this, [this] { LinkClick(); })),
      btnClose_(new QPushButton(this)) {
  setFont(QFont("Tahoma", 8));
  setFixedSize(354, 211);
  imgIcon_->setGeometry(16, 16, 32, 32);
  if (!programIcon.isNull()) imgIcon_->setPixmap(programIcon.pixmap(32, 32));
  Title_->move(64, 16);
  Title_->setFont(QFont("Tahoma", 12, QFont::Bold));
  ScrollBox1_->setGeometry(64, 48, TextWidth, 85);
  ScrollBox1_->setFrameShape(QFrame::NoFrame);
  ScrollBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Sized by hand: a resizable widget would widen to a word longer than the box, which must be
  // cut at the box's edge instead.
  ScrollBox1_->setWidgetResizable(false);
  Text_->setWordWrap(true);
  Text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Text_->setTextFormat(Qt::PlainText);
  ScrollBox1_->setWidget(Text_);
  Link_->move(64, 136);
  Link_->setTextFormat(Qt::PlainText);
  Link_->setCursor(Qt::PointingHandCursor);
  QFont linkFont = font();
  linkFont.setUnderline(true);
  Link_->setFont(linkFont);
  Link_->setStyleSheet("color: blue");
  bevelLine(this);
  btnClose_->setGeometry(264, 176, 82, 25);
  btnClose_->setDefault(true);
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutWindow::FormShow(const TSCVarSizeInfo& strings) {
  const AboutWindowContent content = aboutWindowContent(strings);
  setWindowTitle(qtText(content.caption));
  btnClose_->setText(qtText(content.closeCaption));
  Title_->setText(qtText(content.title));
  Title_->adjustSize();
  Text_->setText(qtText(content.text));
  fitTextIntoBox();
  website_ = content.link;
  Link_->setVisible(!website_.empty());
  Link_->setText(qtText(website_));
  const int textWidth = Link_->fontMetrics().horizontalAdvance(Link_->text());
  Link_->resize(aboutLinkWidth(textWidth), Link_->sizeHint().height());
}

// The text takes the box's width, less the vertical scroll bar's when it does not fit in height.
void TAboutWindow::fitTextIntoBox() {
  int width = TextWidth;
  int height = Text_->heightForWidth(width);
  if (height > ScrollBox1_->height()) {
    width -= ScrollBox1_->verticalScrollBar()->sizeHint().width();
    height = Text_->heightForWidth(width);
  }
  Text_->setFixedSize(width, height);
}

void TAboutWindow::LinkClick() {
  openPackageLink(shell_, events_, website_);
}

void showAboutWindow(QWidget* parent, const TSCVarSizeInfo& strings, Shell& shell,
                     SaverEvents& events) {
  TAboutWindow window(parent, QApplication::windowIcon(), shell, events);
  window.FormShow(strings);
  window.exec();
}

}  // namespace glimmer
