#pragma once

#include "core/app/window/video_item.h"

namespace glimmer {

// The desktop's taskbar ("Shell_TrayWnd"), hidden while a finished video's device closes and
// shown again without being activated. Without a taskbar both steps do nothing.
class Win32Taskbar final : public TaskbarHook {
 public:
  void hideTaskbar() override;
  void showTaskbarWithoutActivating() override;
};

}  // namespace glimmer
