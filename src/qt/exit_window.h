#pragma once

#include <QDialog>
#include <QLabel>

#include "core/graphics/bitmap32.h"
#include "core/windows/exit_banner_window.h"

namespace glimmer {

// The exit banner: a borderless window the size of its picture, with the close mark near its
// top right corner. Clicks go to the core's rules, which close it.
class TExitWindow : public QDialog {
 public:
  TExitWindow(const Bitmap32& picture, const ExitBannerGeometry& geometry,
              ExitBannerClicks& clicks);

  QLabel& imgBanner() { return *imgBanner_; }
  QLabel& imgClose() { return *imgClose_; }

 private:
  QLabel* imgBanner_;
  QLabel* imgClose_;
};

class QtExitBannerWindow final : public ExitBannerWindow {
 public:
  void showModal(const Bitmap32& picture, const ExitBannerGeometry& geometry,
                 ExitBannerClicks& clicks) override;
};

}  // namespace glimmer
