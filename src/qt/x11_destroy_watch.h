#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

namespace glimmer {

// Tells when another program's X window is destroyed, from the server's DestroyNotify, as soon
// as the event arrives. Does nothing where the display is not X11. The callback runs from the
// event loop, never inside the native event filter.
class X11DestroyWatch : public QAbstractNativeEventFilter {
 public:
  X11DestroyWatch(std::uint64_t windowId, std::function<void()> onDestroyed);
  ~X11DestroyWatch() override;
  X11DestroyWatch(const X11DestroyWatch&) = delete;
  X11DestroyWatch& operator=(const X11DestroyWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::uint32_t windowId_;
  std::function<void()> onDestroyed_;
  bool installed_ = false;
  bool reported_ = false;
  // Cancels a pending callback when the watch goes first.
  QObject context_;
};

}  // namespace glimmer
