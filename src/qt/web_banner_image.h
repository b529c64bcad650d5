#pragma once

#include <QLabel>
#include <functional>
#include <optional>

#include "core/graphics/bitmap32.h"

namespace glimmer {

// imgBanner of the configuration panel's band: the web banner picture centred in 468 x 60, the
// hand pointer when the banner has a link, and clicks reported to `clicked` (imgBannerClick).
class WebBannerImage : public QLabel {
 public:
  explicit WebBannerImage(QWidget* parent);

  void LoadBannerImage(const std::optional<Bitmap32>& picture, bool hasLink);
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace glimmer
