#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

namespace glimmer {

// Runs `painted` once, on the UI thread, as soon as the first paint of `window` (or of a widget
// in it) has gone to the display, or `deadline` after the window was shown when no paint comes
// (a window that is never exposed). What waits for it starts after the picture, not in its way.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& window, std::chrono::milliseconds deadline,
                  std::function<void()> painted);
  ~FirstPaintWatch() override;
  FirstPaintWatch(const FirstPaintWatch&) = delete;
  FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

  bool fired() const { return fired_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stopWatching();
  void fire();

  QWidget& window_;
  std::function<void()> painted_;
  QTimer deadline_;
  bool watching_ = true;
  bool fired_ = false;
};

}  // namespace glimmer
