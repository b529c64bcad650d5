#include "qt/qt_saver_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <vector>

#include "qt/qt_text.h"

namespace glimmer {
namespace {

// The system's monitor list: the primary monitor first, then the others in Qt's order.
std::vector<QScreen*> monitorsPrimaryFirst() {
  std::vector<QScreen*> monitors;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) monitors.push_back(primary);
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) monitors.push_back(screen);
  }
  return monitors;
}

Rect toRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QColor fromColorRef(std::uint32_t colorRef) {
  return QColor(static_cast<int>(colorRef & 0xFFu), static_cast<int>((colorRef >> 8) & 0xFFu),
                static_cast<int>((colorRef >> 16) & 0xFFu));
}

void setCursorShape(QWidget& widget, bool visible) {
  if (visible)
    widget.unsetCursor();
  else
    widget.setCursor(Qt::BlankCursor);
}

// A Wayland compositor places a client's windows itself: a window covers an output only when it
// asks to be full screen there.
bool windowsPlacedByCompositor() {
  return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

QScreen* screenOf(const Rect& geometry) {
  const QRect wanted(geometry.left, geometry.top, geometry.width(), geometry.height());
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry() == wanted) return screen;
  return QGuiApplication::screenAt(wanted.center());
}

// Shows a covering window, already placed over its area, on `screen`: full screen there on
// Wayland, where the compositor ignores the placement.
void showCovering(QWidget& window, QScreen* screen) {
  if (screen != nullptr) {
    const QRect placed = window.geometry();
    window.setScreen(screen);
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setScreen(screen);
    window.setGeometry(placed);
  }
  if (windowsPlacedByCompositor())
    window.showFullScreen();
  else
    window.show();
}

}  // namespace

QtSaverWindow::QtSaverWindow(MainWindowEvents& events)
    : events_(events),
      surface_(new SurfaceWidget(this)),
      presPanel_(new PresPanel(this, [this](PresAction action) { events_.action(action); })) {
  setWindowTitle(qtText("Screen Saver"));
  setMouseTracking(true);
  const auto monitorsChanged = [this] {
    retired_.clear();
    events_.monitorsChanged();
  };
  // Queued: the screen list is settled only once the change that signals it is done.
  connect(qApp, &QGuiApplication::screenAdded, this, monitorsChanged, Qt::QueuedConnection);
  connect(qApp, &QGuiApplication::screenRemoved, this, monitorsChanged, Qt::QueuedConnection);
}

QtSaverWindow::~QtSaverWindow() = default;

void QtSaverWindow::useConfigurationLayout() {
  setWindowFlags(Qt::Dialog);
  surface_->hide();
  configurationPanel_ = new ConfigurationPanel(this);
  configurationPanel_->handlers().close = [this] { events_.closeRequested(); };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(configurationPanel_);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(escape, &QShortcut::activated, this, [this] { events_.closeRequested(); });
  setMinimumWidth(320);
}

void QtSaverWindow::placeWindow(const QRect& geometry) {
  setGeometry(geometry);
  if (configurationPanel_ == nullptr)
    surface_->setGeometry(0, 0, geometry.width(), geometry.height());
}

void QtSaverWindow::retranslate() {
  const QRect placed = presPanel_->geometry();
  presPanel_->retranslate();
  // The translation runs after the presentation placed the panel: it stays centred, with its
  // bottom edge where it was.
  presPanel_->move((width() - presPanel_->width()) / 2, placed.bottom() + 1 - presPanel_->height());
  if (configurationPanel_ != nullptr) configurationPanel_->retranslate();
}

// In the display's pixels, as the slideshow composes for the surface (see SurfaceWidget).
Size QtSaverWindow::clientSize() const {
  const qreal scale = devicePixelRatioF();
  return {qRound(width() * scale), qRound(height() * scale)};
}

// Screen positions are in the display's pixels too, so that the toolbar's bounds (the origin
// plus client sizes) and the cursor compare in one unit.
Point QtSaverWindow::clientOrigin() const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  const qreal scale = devicePixelRatioF();
  return {qRound(origin.x() * scale), qRound(origin.y() * scale)};
}

int QtSaverWindow::monitorCount() const {
  return offeredMonitors().count();
}

Rect QtSaverWindow::monitorGeometry(int index) const {
  return offeredMonitors().geometry(index);
}

OfferedMonitors QtSaverWindow::offeredMonitors() const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  std::vector<Rect> monitors;
  for (const QScreen* screen : monitorsPrimaryFirst())
    monitors.push_back(toRect(screen->geometry()));
  return {!singleMonitor_,
          {origin.x(), origin.y(), origin.x() + width(), origin.y() + height()},
          std::move(monitors)};
}

WindowSurface* QtSaverWindow::openMirrorWindow(const Rect& geometry) {
  if (geometry.isEmpty()) return nullptr;
  mirror_ = std::make_unique<SurfaceWidget>();
  mirror_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  mirror_->setWindowTitle(windowTitle());
  mirror_->setGeometry(geometry.left, geometry.top, geometry.width(), geometry.height());
  setCursorShape(*mirror_, !cursorHidden_);
  showCovering(*mirror_, screenOf(geometry));
  return mirror_.get();
}

void QtSaverWindow::closeMirrorWindow() {
  retire(std::move(mirror_));
}

// The close often comes from an input event of the very window that goes (a mouse move over the
// mirror ends the saver): Qt is still delivering that event, so the window is only hidden here
// and deleted when no event of it can be under way.
void QtSaverWindow::retire(std::unique_ptr<SurfaceWidget> window) {
  if (!window) return;
  window->hide();
  retired_.push_back(std::move(window));
}

// A surface that is never painted shows its fill: black, like the main window's background.
void QtSaverWindow::openCoverWindow(const Rect& geometry) {
  if (geometry.isEmpty()) return;
  auto cover = std::make_unique<SurfaceWidget>();
  cover->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  cover->setWindowTitle(windowTitle());
  cover->setGeometry(geometry.left, geometry.top, geometry.width(), geometry.height());
  setCursorShape(*cover, !cursorHidden_);
  showCovering(*cover, screenOf(geometry));
  covers_.push_back(std::move(cover));
}

void QtSaverWindow::closeCoverWindows() {
  for (auto& cover : covers_) retire(std::move(cover));
  covers_.clear();
}

void QtSaverWindow::showCursor(bool visible) {
  cursorHidden_ = !visible;
  setCursorShape(*this, visible);
  if (mirror_) setCursorShape(*mirror_, visible);
  for (auto& cover : covers_) setCursorShape(*cover, visible);
}

// This window goes full screen on the primary output; the mirror and the black covers of the
// other outputs are opened by the slideshow's monitor rule (openMirrorWindow, openCoverWindow).
void QtSaverWindow::showFullScreenOnEveryOutput() {
  // Elsewhere the window was placed on the primary screen already; moving a made window to a
  // screen recreates it.
  if (QScreen* primary = QGuiApplication::primaryScreen(); primary && windowsPlacedByCompositor())
    setScreen(primary);
  showFullScreen();
}

Point QtSaverWindow::cursorPosition() const {
  return cursorInDisplayPixels();
}

// The toolbar is placed in the client area's pixels, like everything the slideshow lays out.
Size QtSaverWindow::presPanelSize() const {
  const qreal scale = devicePixelRatioF();
  return {qRound(presPanel_->width() * scale), qRound(presPanel_->height() * scale)};
}

void QtSaverWindow::placePresPanel(Point topLeft) {
  const qreal scale = devicePixelRatioF();
  presPanel_->move(qRound(topLeft.x / scale), qRound(topLeft.y / scale));
}

void QtSaverWindow::setPresPanelVisible(bool visible) {
  presPanel_->setVisible(visible);
  if (visible) presPanel_->raise();
}

void QtSaverWindow::setActionEnabled(PresAction action, bool enabled) {
  presPanel_->action(action).setEnabled(enabled);
}

// The slideshow surface covers the whole window, so the colour is its fill. The window's own
// palette stays as it is: the toolbar and the dialog inherit it.
void QtSaverWindow::setWindowColor(std::uint32_t colorRef) {
  surface_->setFillColor(fromColorRef(colorRef));
}

void QtSaverWindow::setTitle(const std::string& title) {
  // The saver's name is the application's title as well; Qt would otherwise add the default
  // title after it in every window caption.
  QApplication::setApplicationDisplayName(qtText(title));
  setWindowTitle(qtText(title));
  if (mirror_) mirror_->setWindowTitle(windowTitle());
}

void QtSaverWindow::hideWindow() {
  hide();
  for (const auto& cover : covers_) cover->hide();
}

void QtSaverWindow::destroyWindow() {
  if (destroyed_) return;
  destroyed_ = true;
  hide();
  closeMirrorWindow();
  closeCoverWindows();
  // Its picture goes with the window; the panel itself stays until the window object goes, since
  // the close may have come from one of its own buttons.
  if (configurationPanel_ != nullptr) configurationPanel_->stopEffectPreview();
  events_.destroyed();
}

void QtSaverWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (configurationPanel_ != nullptr) return;
  surface_->setGeometry(rect());
  events_.resized();
}

void QtSaverWindow::closeEvent(QCloseEvent* event) {
  // The window goes only through the slideshow's own close steps, which end in destroyWindow.
  event->ignore();
  if (!destroyed_) events_.closeRequested();
}

void QtSaverWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) events_.minimized();
}

}  // namespace glimmer
