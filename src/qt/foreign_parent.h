#pragma once

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "qt/x11_destroy_watch.h"

namespace glimmer {

// Another program's X window that the main window lives in: the preview window of a settings
// dialog or the window xscreensaver hands over. When that window goes away, so must the saver,
// or it would keep running with nothing to show: the server's DestroyNotify tells at once, and
// the window is also looked for once a second in case that event never comes.
class ForeignParent {
 public:
  ForeignParent(std::uint64_t windowId, std::function<void()> onGone);
  // Destroy only after the adopted widget's window: the foreign window owns it as a child.
  ~ForeignParent();
  ForeignParent(const ForeignParent&) = delete;
  ForeignParent& operator=(const ForeignParent&) = delete;

  // Makes the widget's native window a child of the foreign window.
  void adopt(QWidget& child);

 private:
  void checkStillThere();
  void reportGone();

  std::uint64_t windowId_;
  std::unique_ptr<QWindow> window_;
  std::function<void()> onGone_;
  QTimer watch_;
  X11DestroyWatch destroyWatch_;
  bool gone_ = false;
};

}  // namespace glimmer
