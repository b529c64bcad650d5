#pragma once

#include "core/platform/saver_window.h"

namespace glimmer {

// What a front end's main window reports to the slideshow's logic, given to the window when it
// is made. An event nobody needs does nothing.
class MainWindowEvents {
 public:
  virtual void action(PresAction) {}
  // The close box, Alt+F4; in the configuration dialog also Close, Enter and Esc.
  virtual void closeRequested() {}
  virtual void minimized() {}
  // The slideshow's area changed size.
  virtual void resized() {}
  // A monitor was added or removed.
  virtual void monitorsChanged() {}
  // The window a preview lives in has gone, for a front end that learns of it through the main
  // window (Win32); the Qt front end watches the host window itself (ForeignParent).
  virtual void parentGone() {}
  // destroyWindow has run: the event loop may end.
  virtual void destroyed() {}

 protected:
  ~MainWindowEvents() = default;
};

// The events of a main window made before the run it reports to: they reach the run while one is
// connected and go nowhere before or after.
class MainWindowEventRelay final : public MainWindowEvents {
 public:
  void connect(MainWindowEvents* target) { target_ = target; }

  void action(PresAction action) override {
    if (target_ != nullptr) target_->action(action);
  }
  void closeRequested() override {
    if (target_ != nullptr) target_->closeRequested();
  }
  void minimized() override {
    if (target_ != nullptr) target_->minimized();
  }
  void resized() override {
    if (target_ != nullptr) target_->resized();
  }
  void monitorsChanged() override {
    if (target_ != nullptr) target_->monitorsChanged();
  }
  void parentGone() override {
    if (target_ != nullptr) target_->parentGone();
  }
  void destroyed() override {
    if (target_ != nullptr) target_->destroyed();
  }

 private:
  MainWindowEvents* target_ = nullptr;
};

}  // namespace glimmer
