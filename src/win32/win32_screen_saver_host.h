#pragma once

#include <windows.h>

#include <functional>

#include "core/platform/screen_saver_host.h"

namespace glimmer {

// The Windows screen-saver host: the running flag, the Print Screen hot keys, the display
// settings window of a "C" configuration, and the password calls where the system still has
// them. `mainWindow` gives the main window's handle at the moment it is needed.
class Win32ScreenSaverHost final : public ScreenSaverHost {
 public:
  explicit Win32ScreenSaverHost(std::function<HWND()> mainWindow);

  void RegisterHotKeys() override;
  void ReleaseHotKeys() override;
  void SaverRunning(bool running) override;
  void DisableDisplayProperties() override;
  void EnableDisplayProperties() override;
  bool VerifyPassword() override;
  void ChangePassword(std::uint64_t ownerWindow) override;

 private:
  std::function<HWND()> mainWindow_;
  HWND hotKeyWindow_ = nullptr;
  bool running_ = false;
};

}  // namespace glimmer
