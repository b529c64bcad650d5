#pragma once

#include <QObject>

#include "core/platform/ui_dispatcher.h"

namespace glimmer {

// Hands calls to the GUI thread through Qt's event queue. Construct it on the GUI thread.
class QtUiDispatcher final : public UiDispatcher {
 public:
  // Waits on the caller for the GUI thread; a call from the GUI thread itself runs at once, since
  // it would otherwise wait for itself.
  void synchronize(const std::function<void()>& call) override;
  void post(std::function<void()> call) override;
  void processMessages() override;

 private:
  bool onGuiThread() const;

  // Lives in the GUI thread: calls queued to it run there.
  QObject receiver_;
};

}  // namespace glimmer
