#pragma once

#include <cstdint>

namespace glimmer {

// What the system's screen-saver host does around a run: Windows facilities with no Linux
// counterpart. A Windows front end implements them; on Linux every step is a documented no-op
// (see LinuxScreenSaverHost).
class ScreenSaverHost {
 public:
  virtual ~ScreenSaverHost() = default;

  // Claims the Print Screen hot keys (plain and Ctrl+Alt) for the main window, so that they
  // make no screen copy while it exists; ReleaseHotKeys gives them back.
  virtual void RegisterHotKeys() = 0;
  virtual void ReleaseHotKeys() = 0;
  // Tells the system that a screen saver runs (full-screen start) or stopped (teardown).
  virtual void SaverRunning(bool running) = 0;
  // Configuration started with "C": the system's display settings window is disabled while the
  // dialog is open and enabled again at teardown.
  virtual void DisableDisplayProperties() = 0;
  virtual void EnableDisplayProperties() = 0;
  // The system's screen-saver password check when the full-screen saver is about to end.
  virtual bool VerifyPassword() = 0;
  // The password change role ("A"), owned by the given window (0: none).
  virtual void ChangePassword(std::uint64_t ownerWindow) = 0;
};

// Linux: the screen locker owns passwords and the desktop owns its keys and settings windows.
class LinuxScreenSaverHost final : public ScreenSaverHost {
 public:
  void RegisterHotKeys() override {}
  void ReleaseHotKeys() override {}
  void SaverRunning(bool) override {}
  void DisableDisplayProperties() override {}
  void EnableDisplayProperties() override {}
  bool VerifyPassword() override { return true; }
  void ChangePassword(std::uint64_t) override {}
};

}  // namespace glimmer
